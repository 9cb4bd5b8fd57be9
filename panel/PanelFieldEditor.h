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
};

struct PanelField {
    int cell = 0;
    int kind = PANEL_FIELD_DIGIT;
    int low = 0;  // digits: the lowest value
    int high = 9; // digits: the highest value
};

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

    std::vector<PanelField> m_fields;
};

// The value of a digit glyph (0-15 for 0-9 and A-F), -1 for any other.
int LcdDigitValue(int glyph);
// The glyph of a hexadecimal digit value: 0-9 the digits, 10-15 A-F.
int LcdHexDigitGlyph(int value);
