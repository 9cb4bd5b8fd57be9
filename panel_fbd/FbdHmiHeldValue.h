// The value of a preset line on a browsed FBD HMI screen while it is
// edited (cell = line x 16 + column): loaded from the program when its edit
// begins, stepped by the keys, stored by OK. The constant's digits (and a
// register's sign) sit in the field editor with the layout of its cells from
// `first` (its point and blanks); or a source is named in its place. Nothing
// here reads a value back from the LCD.
#pragma once

#include "panel/CPanelLcd.h"
#include "panel/PanelFieldEditor.h"
#include "platform/Types.h"

#include <string>

class IFbdHmiScreens;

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
// setting, else its constant as `drawn` shows it (the screen drawn from the
// program with every setting a constant); FALSE for a line that holds no
// such value.
bool HmiLoadFieldEdit(const IFbdHmiScreens& screens, const BYTE* screen, int cursor, const int* drawn,
                      FbdHmiFieldEdit& edit);
// The held value into its line's cells.
void HmiRenderFieldEdit(const IFbdHmiScreens& screens, const FbdHmiFieldEdit& edit, CPanelLcd& lcd);
// SEL: `next`, the source after the held one (-1: the constant again); the
// cell the cursor goes to.
int HmiCycleFieldSource(const IFbdHmiScreens& screens, FbdHmiFieldEdit& edit, int next, int cursor);
// Up or Down on the held value at `cursor`: a source's number, a digit
// (a register's within its range, an output's within its limit), the sign.
void HmiStepHeldValue(const IFbdHmiScreens& screens, FbdHmiFieldEdit& edit, int cursor, bool up,
                      bool signedRegisters, bool currentOutput);
// Left or Right: the next cell of the held value holding a digit; `cursor`
// when none.
int HmiWalkHeldValue(const IFbdHmiScreens& screens, const FbdHmiFieldEdit& edit, int cursor, bool right);
// The number the held constant stands for (its sign applied, a point where
// its layout has one).
double HmiHeldNumber(const FbdHmiFieldEdit& edit);
// Where the mark refusing the held source goes: the blank before a
// one-letter operand, else left of the reference's first cell.
int HmiRefusalMarkCell(const IFbdHmiScreens& screens, const FbdHmiFieldEdit& edit);
