// The value forms the block pages' held fields share beyond the field
// editor's own: the steps of kinds' particular fields, the reference forms
// SEL switches a value to, and the record bytes OK makes of them.
#pragma once

#include "panel/IPanelStation.h"
#include "panel/PanelFieldEditor.h"

#include <vector>

typedef std::vector<PanelEdit> Edits;

// One record byte of the block (table and number filled in by the caller).
inline void PutByte(Edits& out, int field, int value) { out.push_back({0, 0, field, value & 0xFF}); }
// The packed decimal byte of 0-99.
inline int BcdByte(long v) { return int(v / 10 % 10) << 4 | int(v % 10); }
// A comparator's compare value from its cell code (first, second and apart
// byte), as both its pages store it: a timer or counter names itself in
// the first byte and keeps the second; a long kind puts its number apart.
inline void PutCompareValue(Edits& out, const int bytes[3], int code)
{
    const int first = code >> 16 & 0xFF, second = code >> 8 & 0xFF;
    PutByte(out, bytes[0], first);
    const int nibble = first >> 4;
    if (nibble == 0xB || nibble == 0xC || nibble == 0xE || nibble == 0xF)
        return;
    PutByte(out, bytes[1], second);
    if (first == 0xA0 && second != 0)
        PutByte(out, bytes[2], code);
}

// A one-digit field that alternates 1 and 2 (any other value becomes 1).
bool StepOneOrTwo(PanelFieldEditor& held, int cell);
// The hexadecimal digit at `cell` of its field stepped within 0..high (a
// digit above it becomes 0).
bool StepHexDigitWithin(PanelFieldEditor& held, int cell, int high, int delta);

// A data register reference from `cell`: "DR" and its number.
std::vector<PanelField> RegisterReferenceFields(int cell, int number);
// The field at `cell` holds a reference's letters (SEL made it one).
bool HoldsReference(const PanelFieldEditor& held, int cell);
// The fields on cells [first, first + count) replaced by `fields`; the
// cursor stays.
void ReplaceFields(PanelFieldEditor& held, int first, int count, const std::vector<PanelField>& fields);
// Blank cells a form leaves over the page drawn from the program.
PanelField BlankCells(int cell, int width);
// A text the held values decide (a unit, a label): shown, never a stop.
PanelField FixedText(int cell, const char* text);

// ---- an input operand of three cells: a letter and a two-digit number ----

// From the record's two bytes: the letter (lower case when negated) and
// the number, or Low (the number byte 'o').
std::vector<PanelField> OperandFields(int cell, unsigned char letter, unsigned char number);
// Up and Down on the letter: the next of I G R C T N M Y Q Z X, its case
// kept, the number back to 01; Low and letters off the cycle stay.
bool StepOperandLetter(PanelFieldEditor& held, int cell, int delta);
// Up and Down on the operand's number (any of its two cells); Low stays.
bool StepOperandNumber(PanelFieldEditor& held, int operandCell, int cell, int delta);
// SEL's input cycle: a letter is negated, Low becomes I01, else Low.
void CycleOperandInput(PanelFieldEditor& held, int cell);
bool OperandIsLow(const PanelFieldEditor& held, int cell);
// The record's two bytes at k: 'L' 'o' for Low, else the letter and number.
void CommitOperand(Edits& out, const PanelFieldEditor& held, int cell, int k);

// ---- a value SEL switches between a constant and a reference ----

// A constant's form: '0' a digit, '.' the point, ' ' a blank cell.
// A reference shows its two letters and two-digit number from the form's
// first cell and blanks the rest.
struct ValueForm {
    int cell;
    const char* constant;
    bool capped = false; // five digits kept at most 32767
};
// The fields of a parameter cell (three record bytes, encoding 1).
std::vector<PanelField> ValueFields(const ValueForm& form, const unsigned char cell[3]);
// The reference kinds in SEL's order: V A T C AT AQ DR AS MD PI MX AR, then
// NI NQ F, and a blank kind a record may name.
enum : int { VALUE_KIND_AR = 11, VALUE_KIND_F = 14, BLANK_KIND = 15, VALUE_KINDS = 16 };
// SEL: a constant becomes the first reference kind, each kind the next up
// to `last`, which gives a zero constant again; TRUE when it holds a
// reference.
bool StepValueSource(PanelFieldEditor& held, const ValueForm& form, int last = VALUE_KIND_AR);
// The held value's reference kind, -1 a constant.
int ValueSourceOf(const PanelFieldEditor& held, const ValueForm& form);
// The parameter source number of a kind (F 1, V 2 ... NQ 15; the blank 0).
int ParamSourceKind(int source);
// A comparator input: the constant dd.dd of two BCD bytes, or a reference
// whose first byte is 0xF0 with the parameter source number.
std::vector<PanelField> WideValueFields(const ValueForm& form, unsigned char source, unsigned char number);
// Up and Down on a constant's digit or a reference's number.
bool StepValue(PanelFieldEditor& held, const ValueForm& form, int cell, int delta);
// The three bytes of the held value (encoding 1): a constant's BCD digit
// pairs, or the reference's code.
int ValueCode(const PanelFieldEditor& held, const ValueForm& form);

// ---- a signed value of a line (encoding 2): C4 the sign, C5-C9 digits ----

// A constant: the sign cell and five digits kept at most 32767, or, with
// `group` (six columns from the line's first cell, -1 none), a signed value
// within low..high on those cells. A reference: its letters C5-C6, its
// number C7-C8, C4 and C9 blank.
struct SignedForm {
    int line; // the line's first cell
    const int* group;
    int low, high;
};
std::vector<PanelField> SignedValueFields(const SignedForm& form, const unsigned char cell[3]);
// SEL: the constant to the first reference kind, each kind to the next, the
// last to the constant 0; TRUE when it holds a reference.
bool StepSignedSource(PanelFieldEditor& held, const SignedForm& form);
// Up and Down on the sign or a digit of a constant, a reference's number.
bool StepSignedValue(PanelFieldEditor& held, const SignedForm& form, int cell, int delta);
// The three record bytes at k.
void CommitSignedValue(Edits& out, const PanelFieldEditor& held, const SignedForm& form, int k);

// ---- an error coil of three cells: Nop, or M or N with a number ----

std::vector<PanelField> CoilFields(int cell, unsigned char kind, unsigned char number);
// SEL: Nop, M01, N01 in turn.
void CycleCoil(PanelFieldEditor& held, int cell);
bool StepCoilNumber(PanelFieldEditor& held, int coilCell, int cell, int delta);
// The record's two bytes at k: (0, 0) for Nop, else 1 (M) or 2 (N) and the number.
void CommitCoil(Edits& out, const PanelFieldEditor& held, int cell, int k);
