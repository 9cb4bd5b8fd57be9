// The steps of an FBD HMI field's edit on the status screen, over values
// held from the program (cell = line x 16 + column): reading a marker
// field's state, holding a preset line's constant or the source wired in its
// place, stepping the source through constant, V01, A01, AT01, AQ01 and the
// other blocks. Nothing here reads a value back from the LCD.
#pragma once

#include "panel/CPanelLcd.h"
#include "panel/PanelFieldEditor.h"
#include "platform/Types.h"

#include <string>
#include <vector>

class CFBDProgram;
class CItemBase;

// The codes of screen n, held by the HMI element "H" and n as two
// upper-case hexadecimal digits; null when no element holds it.
const BYTE* FbdHmiScreenCodes(const CFBDProgram& p, int screen);
// Browsing shows the screens of the first mode only.
bool FbdHmiScreenBrowsed(const CFBDProgram& p, int screen);
// The block a field line names (its letter and number), the last that
// matches; null for none.
const CItemBase* FbdHmiFieldBlock(const CFBDProgram& p, const BYTE* line);

// The M or N operand of the field at the cursor (its line's bit field, or
// an inline field starting at the cursor): its letter and two digits; null
// for none.
const BYTE* HmiBitOperand(const BYTE* screen, int cursor);
// The state of that operand; 0 for none.
int HmiReadFieldValue(const CFBDProgram& p, const BYTE* screen, int cursor);
// The function blocks other than `item`, by number.
std::vector<CString> OtherBlockNames(const CFBDProgram& p, const CItemBase* item);
// The constant a source choice falls back to, laid out by the element's
// kind for its field on `line` (the page shown by `lastCell`, '1' or '2',
// on a two-page block's page): the field's cells from its first.
std::string FbdConstantLayout(const CItemBase* item, int line, char lastCell, int width);

// Sources a setting may be wired to, as kind x 1000 + number (the kind an
// element kind, or FBD_SOURCE_BLOCK / FBD_SOURCE_BLOCK2 for a block's first
// and second output); -1 for the constant.
// The source after `source` in SEL's order for element `e`: constant, V01,
// A01, AT01, AQ01 (AQ02 for AQ01 itself), the first other block (its second
// output after it when it has one), the constant again.
int FbdNextPinSource(const CFBDProgram& p, const CItemBase& e, int source);
// The source four cells name (" V01", "AT01", "B001", "b001"); -1 for none.
int FbdSourceOfText(const std::string& text);
// The four cells a source shows.
CString FbdSourceText(int source);

// A preset line's value being edited, loaded from the program when its edit
// begins and stored by OK: the constant's digits (and a register's sign) in
// the field editor with the layout of its cells from `first` (its point and
// blanks), or the source named in its place.
struct FbdHmiFieldEdit {
    int line = -1;     // the line's first cell; -1: no value held
    char letter = 0;   // T, C, G, D or O
    int first = 0;     // the value's first cell
    int width = 0;     // the cells the value takes
    int signCell = -1; // a register's sign
    PanelFieldEditor fields;
    std::string layout;
    std::string zeros; // the constant SEL falls back to, laid out by the block's kind
    int source = -1;
};

// The held value of the preset line at `cursor`: the source wired to its
// setting (a comparator's compared value with none: A01), else its constant
// as `drawn` shows it (the screen drawn from the program with every setting
// a constant); FALSE for a line that holds no such value.
bool HmiLoadFieldEdit(const CFBDProgram& p, const BYTE* screen, int cursor, const int* drawn, FbdHmiFieldEdit& edit);
// The held value into its line's cells.
void HmiRenderFieldEdit(const FbdHmiFieldEdit& edit, CPanelLcd& lcd);
// SEL: the next source of the held value for element `item`; the cell the
// cursor goes to.
int HmiCycleFieldSource(const CFBDProgram& p, const CItemBase& item, FbdHmiFieldEdit& edit, int cursor);
// Up or Down on the held value at `cursor`: a source's number, a digit
// (a register's within its range, an output's within its limit), the sign.
void HmiStepHeldValue(FbdHmiFieldEdit& edit, int cursor, bool up, bool signedRegisters, bool currentOutput);
// Left or Right: the next cell of the held value holding a digit; `cursor`
// when none.
int HmiWalkHeldValue(const FbdHmiFieldEdit& edit, int cursor, bool right);
// The number the held constant stands for (its sign applied, a point where
// its layout has one).
double HmiHeldNumber(const FbdHmiFieldEdit& edit);
// Where the mark refusing the held source goes: the blank before a
// one-letter operand, else left of the reference's first cell.
int HmiRefusalMarkCell(const FbdHmiFieldEdit& edit);
