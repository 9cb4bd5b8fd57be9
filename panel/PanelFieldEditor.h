// The one editor of values on the LCD: an edit session that holds the
// fields a page edits, each a typed value on its cells, and the cursor.
//
//   PanelFieldEditor s({PanelSignedField(group, -32768, 32767, record)});
//   s.SetCursor(s.FirstCell(cursor));   // the page loads it from the program
//   s.Render(lcd);                      // showing writes the values
//   s.Move(+1); s.StepAtCursor(+1);     // Left/Right walk, Up/Down step
//   long v = s.FieldValue(cell);        // OK turns the values into the edit
//
// The values are loaded from the program when the edit starts and are never
// read back from the cells: what OK stores is what the keys made of what
// the program held. Left and Right walk the fields' stops, bounded by the
// fields; the walk stays put when there is none, so no cursor ever leaves
// its page. Up and Down wrap a value within its own range.
#pragma once

#include "panel/CPanelLcd.h"

#include <string>
#include <vector>

enum PanelFieldKind : int {
    // `width` digits (one by default), each within low..high (0-9 by
    // default); the value the decimal number they make. Digits apart (a
    // point between them) name their cells in `group` instead.
    PANEL_FIELD_DIGIT,
    // `width` hexadecimal digits 0-F.
    PANEL_FIELD_HEX_DIGIT,
    PANEL_FIELD_SIGN,      // 0 blank, 1 the dash
    PANEL_FIELD_POINT,     // 0 blank, 1 the decimal point
    PANEL_FIELD_SIGN_CELL, // 0 blank, 1 the minus sign of a signed value
    // Five digits from `cell`, the value kept at most 32767 digit by digit.
    PANEL_FIELD_CAPPED_DIGIT,
    // The six cells of `group` (the sign cell, then five digits; a gap for
    // a decimal point is allowed), the value kept within low..high.
    PANEL_FIELD_SIGNED_DIGIT,
    // An operand number of two hexadecimal digits from `cell`, 1..high
    // (two decimal digits 0..99 when high <= 0).
    PANEL_FIELD_OPERAND_NUMBER,
    // A two-digit decimal number from `cell`, low..high.
    PANEL_FIELD_NUMBER,
    // One of `choices` (the glyphs of each), the value its index.
    PANEL_FIELD_CHOICE,
    // The letters of an operand kind, one of `choices`: a new kind puts the
    // operand number field that follows it at 01 within the kind's range.
    PANEL_FIELD_OPERAND_SOURCE,
};

struct PanelField {
    int cell = 0;
    int kind = PANEL_FIELD_DIGIT;
    int low = 0;  // digits: the lowest digit; signed and numbers: the lowest value
    int high = 9; // digits: the highest digit; signed and numbers: the highest value
    int group[6] = {-1, -1, -1, -1, -1, -1};
    int width = 1;
    long value = 0;
    bool minus = false; // a signed value's minus sign over a zero magnitude
    bool stop = true;   // FALSE: Left and Right pass over it (a source SEL steps)
    std::vector<std::vector<int>> choices = {};
};

// Descriptors with their values, as a page loads them from the program.
PanelField PanelDigitsField(int cell, int width, long value, int high = 9);
// Up to six digits on cells apart (a point between them).
PanelField PanelDigitCellsField(const std::vector<int>& cells, long value);
PanelField PanelHexField(int cell, int width, long value);
PanelField PanelFlagField(int cell, int kind, bool set);
PanelField PanelCappedField(int cell, long value);
PanelField PanelSignedField(const int group[6], int low, int high, long value);
PanelField PanelOperandNumberField(int cell, int high, int value);
PanelField PanelNumberField(int cell, int low, int high, int value);
// Texts of choices: each character through the LCD's character glyphs.
std::vector<std::vector<int>> PanelChoiceTexts(const std::vector<std::string>& texts);
PanelField PanelChoiceField(int cell, std::vector<std::vector<int>> choices, int index);
PanelField PanelOperandSourceField(int cell, const std::vector<std::string>& kinds, int index);
// The highest operand number of a kind's letters (one or two, either case):
// I X Y 0x0C, Q A V L 8, Z AT AQ 4, P 2, T C R G H AS MD F NI 0x1F, M N 0x3F,
// PI MX AR NQ 0x0F, DR 0xF0; 0 for letters of no kind.
int OperandNumberLimit(const char* letters);

class PanelFieldEditor {
public:
    PanelFieldEditor() = default;
    explicit PanelFieldEditor(std::vector<PanelField> fields) : m_fields(std::move(fields)) {}

    bool HasFields() const { return !m_fields.empty(); }
    const std::vector<PanelField>& Fields() const { return m_fields; }
    // The first stop, or `fallback` when there is none.
    int FirstCell(int fallback) const;

    // The held cursor; SetCursor takes any cell (a page may keep its cursor
    // off the fields while browsing).
    int Cursor() const { return m_cursor; }
    void SetCursor(int cell) { m_cursor = cell; }
    // Left (-1) or Right (+1) from the held cursor; FALSE when it stays.
    bool Move(int direction);
    // Up (+1) or Down (-1) on the field under the held cursor.
    bool StepAtCursor(int delta) { return Change(m_cursor, delta); }

    // The stop before (direction -1) or after (+1) the one at `cursor`;
    // `cursor` itself at either end or off every stop.
    int Step(int cursor, int direction) const;
    // Up (+1) or Down (-1) on the field holding `cursor`, wrapping within
    // its range; FALSE when the cursor stands on no field.
    bool Change(int cursor, int delta);

    // Writes every field's value into its cells.
    void Render(CPanelLcd& lcd) const;
    // Writes the value of the field holding `cell` alone.
    void RenderField(CPanelLcd& lcd, int cell) const;

    // The value of the digit fields in order, the sign applied; a point
    // field makes no difference to it (the caller knows the decimals).
    long Value() const;
    // The value of the field holding `cell`; 0 for none.
    long FieldValue(int cell) const;
    // The field holding `cell`, or null.
    const PanelField* FieldAt(int cell) const;
    PanelField* FieldAt(int cell);
    // The position of `cell` within its field's cells (a signed value's
    // within its group), -1 off every field.
    int PositionOf(int cell) const;
    // Sets the value of the field holding `cell`; FALSE for none.
    bool SetFieldValue(int cell, long value);

private:
    int IndexOf(int cell) const;
    static void RenderOne(CPanelLcd& lcd, const PanelField& f);
    std::vector<int> Stops() const;
    static void StepCapped(PanelField& f, int position, int delta);
    static void StepSigned(PanelField& f, int position, int delta);
    static void StepOperandNumber(PanelField& f, int position, int delta);
    static void StepDigits(PanelField& f, int position, int delta);
    void StepSource(size_t index, int delta);

    std::vector<PanelField> m_fields;
    int m_cursor = 0;
};

// The cells a field takes, in order (its stops are these, a choice's first).
std::vector<int> PanelFieldCells(const PanelField& f);

// The value of a digit glyph (0-15 for 0-9 and A-F), -1 for any other.
int LcdDigitValue(int glyph);
// The glyph of a hexadecimal digit value: 0-9 the digits, 10-15 A-F.
int LcdHexDigitGlyph(int value);
