// The one editor of values on the 4 x 16 LCD: digits, hexadecimal digits,
// a sign and a decimal point, each a field descriptor on a cell. Left and
// Right walk the fields, Up and Down change the field under the cursor; the
// walk is bounded by the fields and stays put when there is none, so no
// cursor ever leaves its page.
#pragma once

#include "panel/CPanelLcd.h"

#include <vector>

enum PanelFieldKind : int {
    PANEL_FIELD_DIGIT,     // 0-9 by default
    PANEL_FIELD_HEX_DIGIT, // 0-F
    PANEL_FIELD_SIGN,      // blank or minus
    PANEL_FIELD_POINT,     // the decimal point moves between the point cells
    PANEL_FIELD_SIGN_CELL, // blank or the minus sign of a signed value
    // One digit of a five-digit value whose first digit is at `first`, the
    // value kept at most 32767 digit by digit.
    PANEL_FIELD_CAPPED_DIGIT,
    // One cell of a six-cell signed value (`group`: the sign cell, then five
    // digits), the value kept within low..high.
    PANEL_FIELD_SIGNED_DIGIT,
    // The two hexadecimal digits of an operand number at `first` (the kind's
    // letters in the two cells before it), within 1..high.
    PANEL_FIELD_OPERAND_NUMBER,
    // A two-digit decimal number at `first`, low..high.
    PANEL_FIELD_NUMBER,
};

struct PanelField {
    int cell = 0;
    int kind = PANEL_FIELD_DIGIT;
    int low = 0;  // digits: the lowest value
    int high = 9; // digits: the highest value
    int first = -1;   // the first cell of the value the cell belongs to
    int group[6] = {-1, -1, -1, -1, -1, -1};
};

// The highest operand number of a kind's letters (one or two, either case):
// I X Y 0x0C, Q A V L 8, Z AT AQ 4, P 2, T C R G H AS MD F NI 0x1F, M N 0x3F,
// PI MX AR NQ 0x0F, DR 0xF0; 0 for letters of no kind.
int OperandNumberLimit(const char* letters);

class PanelFieldEditor {
public:
    PanelFieldEditor() = default;
    explicit PanelFieldEditor(std::vector<PanelField> fields) : m_fields(std::move(fields)) {}

    bool HasFields() const { return !m_fields.empty(); }
    // The first field's cell, or `fallback` when there is none.
    int FirstCell(int fallback) const { return m_fields.empty() ? fallback : m_fields.front().cell; }
    // The cell of the field before (direction -1) or after (+1) the one at
    // `cursor`; `cursor` itself at either end or off every field.
    int Step(int cursor, int direction) const;
    // Up (+1) or Down (-1) on the field at `cursor`, wrapping within its
    // range; FALSE when the cursor stands on no field.
    bool Change(CPanelLcd& lcd, int cursor, int delta) const;
    // The value of the digit fields in order, the sign applied; a point field
    // makes no difference to it (the caller knows the decimals).
    long Value(const CPanelLcd& lcd) const;

private:
    int IndexOf(int cursor) const;
    static void StepCappedDigit(CPanelLcd& lcd, const PanelField& f, int delta);
    static void StepSignedDigit(CPanelLcd& lcd, const PanelField& f, int delta);
    static void StepOperandNumber(CPanelLcd& lcd, const PanelField& f, int delta);
    static void StepNumber(CPanelLcd& lcd, const PanelField& f, int delta);

    std::vector<PanelField> m_fields;
};

// The value of a digit glyph (0-15 for 0-9 and A-F), -1 for any other.
int LcdDigitValue(int glyph);
// The glyph of a hexadecimal digit value: 0-9 the digits, 10-15 A-F.
int LcdHexDigitGlyph(int value);
