// The steps of a preset line's held value on a browsed FBD HMI screen: the
// value loaded from the program (its source, or its constant's digits as
// the program draws them), the source stepped through the choices a setting
// may take, the held digits stepped within their ranges.
#include "panel_fbd/FbdHmiHeldValue.h"

#include "panel/DigitSteppers.h"
#include "panel_fbd/FbdHmiScreens.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Where a preset line's value stands, by the line's letter: its first cell,
// the cells it takes and a register's sign cell.
struct LineShape {
    char letter;
    int first, width, sign;
};
const LineShape kLineShapes[] = {
    {'T', 5, 5, -1}, {'C', 5, 6, -1}, {'G', 5, 5, -1}, {'D', 7, 5, 6}, {'O', 6, 5, -1},
};

const LineShape* ShapeOf(const BYTE* text)
{
    for (const LineShape& s : kLineShapes)
        if (text[0] == HMI_CODE_PRESET_ROW && char(text[1]) == s.letter)
            return &s;
    return nullptr;
}

char DrawnChar(int glyph)
{
    if (glyph == LCD_GLYPH_DOT)
        return '.';
    const char c = LcdGlyphToChar(glyph);
    return c >= '0' && c <= '9' ? c : ' ';
}

// The constant's fields from its layout; the sign a field of its own.
void HoldConstant(FbdHmiFieldEdit& edit, const std::string& layout, bool minus)
{
    std::vector<PanelField> fields;
    if (edit.signCell >= 0)
        fields.push_back(PanelFlagField(edit.signCell, PANEL_FIELD_SIGN, minus));
    for (size_t k = 0; k < layout.size(); ++k)
        if (layout[k] >= '0' && layout[k] <= '9')
            fields.push_back(PanelDigitsField(edit.first + int(k), 1, layout[k] - '0'));
    edit.fields = PanelFieldEditor(fields);
    edit.layout = layout;
}

// The constant SEL falls back to: the kind's layout for the screen line;
// a counter's third cell is its fixed time's point, else a digit.
std::string ConstantZeros(const IFbdHmiScreens& screens, const BYTE* text, const FbdHmiFieldEdit& edit)
{
    std::string zeros = screens.HmiConstantLayout(text, edit.line / LCD_COLUMNS, edit.width);
    if (edit.letter == 'C' && zeros.size() > 2)
        zeros[2] = edit.width == 5 ? '.' : '0';
    return zeros;
}

bool IsDigitField(const FbdHmiFieldEdit& edit, int cell)
{
    const PanelField* f = edit.fields.FieldAt(cell);
    return f && f->kind == PANEL_FIELD_DIGIT;
}

// The digits of the held constant in order, and the place of `cell` among
// them (-1 for none).
std::vector<int> HeldDigits(const FbdHmiFieldEdit& edit, int cell, int& at)
{
    std::vector<int> digits;
    at = -1;
    for (int c = edit.first; c < edit.first + edit.width; ++c) {
        if (!IsDigitField(edit, c))
            continue;
        if (c == cell)
            at = int(digits.size());
        digits.push_back(int(edit.fields.FieldValue(c)));
    }
    return digits;
}

void PutDigits(FbdHmiFieldEdit& edit, const std::vector<int>& digits)
{
    size_t k = 0;
    for (int c = edit.first; c < edit.first + edit.width && k < digits.size(); ++c)
        if (IsDigitField(edit, c))
            edit.fields.SetFieldValue(c, digits[k++]);
}

long DigitsNumber(const std::vector<int>& digits)
{
    long v = 0;
    for (int d : digits)
        v = 10 * v + d;
    return v;
}

// A register's digit: Up past the range gives 0, Down from 0 the largest
// digit the range allows; the sign toggles where values may be negative
// (made minus by Up, the digits go to 0).
void StepRegister(FbdHmiFieldEdit& edit, int cursor, bool up, bool signedValues)
{
    if (cursor == edit.signCell) {
        if (!signedValues)
            return;
        const bool minus = edit.fields.FieldValue(cursor) == 0;
        edit.fields.SetFieldValue(cursor, minus ? 1 : 0);
        int at = -1;
        if (minus && up)
            PutDigits(edit, std::vector<int>(HeldDigits(edit, cursor, at).size(), 0));
        return;
    }
    int at = -1;
    std::vector<int> digits = HeldDigits(edit, cursor, at);
    if (at < 0)
        return;
    const long low = signedValues ? -32768 : 0, high = signedValues ? 32767 : 65535;
    const long sign = edit.signCell >= 0 && edit.fields.FieldValue(edit.signCell) ? -1 : 1;
    const auto fits = [&](int d) {
        std::vector<int> next = digits;
        next[size_t(at)] = d;
        const long v = sign * DigitsNumber(next);
        return v >= low && v <= high;
    };
    int digit = digits[size_t(at)];
    if (up) {
        digit = fits((digit + 1) % 10) ? (digit + 1) % 10 : 0;
    } else {
        for (int d = digit > 0 ? digit - 1 : 9; d >= 0; --d)
            if (fits(d)) {
                digit = d;
                break;
            }
    }
    digits[size_t(at)] = digit;
    PutDigits(edit, digits);
}

// An output's four digits within 10.00 V or 20.00 mA.
void StepOutput(FbdHmiFieldEdit& edit, int cursor, bool up, bool current)
{
    int at = -1;
    std::vector<int> digits = HeldDigits(edit, cursor, at);
    if (at < 0 || digits.size() != 4)
        return;
    const int value = StepOutputDigit(int(DigitsNumber(digits)), at, current ? 2000 : 1000, up);
    static const int kWeights[4] = {1000, 100, 10, 1};
    for (size_t k = 0; k < 4; ++k)
        digits[k] = value / kWeights[k] % 10;
    PutDigits(edit, digits);
}

// A source's number through 1 to the last its kind takes.
void StepSource(const IFbdHmiScreens& screens, int& source, bool up)
{
    const int kind = source / 1000, number = source % 1000;
    const int high = screens.HmiSource(source).last;
    const int next = number + (up ? 1 : -1);
    source = kind * 1000 + (next > high ? 1 : next < 1 ? high : next);
}

} // namespace

bool HmiLoadFieldEdit(const IFbdHmiScreens& screens, const BYTE* screen, int cursor, const int* drawn,
                      FbdHmiFieldEdit& edit)
{
    edit = FbdHmiFieldEdit{};
    if (!screen || cursor < 0 || cursor >= HMI_SCREEN_CELLS)
        return false;
    const int line = LCD_COLUMNS * (cursor / LCD_COLUMNS);
    const BYTE* text = screen + line;
    const LineShape* shape = ShapeOf(text);
    if (!shape)
        return false;
    const FbdHmiPresetSetting setting = screens.HmiPresetSetting(text);
    edit.line = line;
    edit.letter = shape->letter;
    edit.first = line + shape->first;
    // A counter's fixed time shows seconds, a point and its unit after four digits.
    edit.width = setting.fixedTime ? 5 : shape->width;
    edit.signCell = shape->sign < 0 ? -1 : line + shape->sign;
    std::string layout;
    for (int c = edit.first; c < edit.first + edit.width; ++c)
        layout += DrawnChar(drawn[c]);
    edit.zeros = ConstantZeros(screens, text, edit);
    HoldConstant(edit, layout, edit.signCell >= 0 && drawn[edit.signCell] == LCD_GLYPH_DASH);
    edit.source = setting.source;
    return true;
}

void HmiRenderFieldEdit(const IFbdHmiScreens& screens, const FbdHmiFieldEdit& edit, CPanelLcd& lcd)
{
    if (edit.line < 0)
        return;
    if (edit.source >= 0) {
        const CString text = screens.HmiSource(edit.source).text;
        for (int k = 0; k < edit.width; ++k)
            lcd.Put(edit.first + k, k < text.GetLength() ? CharToLcdGlyph(text[k]) : LCD_GLYPH_BLANK);
        if (edit.signCell >= 0)
            lcd.Put(edit.signCell, LCD_GLYPH_BLANK);
        return;
    }
    for (size_t k = 0; k < edit.layout.size(); ++k)
        lcd.Put(edit.first + int(k), edit.layout[k] == '.' ? LCD_GLYPH_DOT : LCD_GLYPH_BLANK);
    edit.fields.Render(lcd);
}

int HmiCycleFieldSource(const IFbdHmiScreens& screens, FbdHmiFieldEdit& edit, int next, int cursor)
{
    if (next >= 0) {
        edit.source = next;
        return screens.HmiSource(next).secondOutput ? cursor : edit.first + 3;
    }
    edit.source = -1;
    HoldConstant(edit, edit.zeros, false);
    return edit.first;
}

void HmiStepHeldValue(const IFbdHmiScreens& screens, FbdHmiFieldEdit& edit, int cursor, bool up,
                      bool signedRegisters, bool currentOutput)
{
    if (edit.source >= 0)
        StepSource(screens, edit.source, up);
    else if (edit.letter == 'D')
        StepRegister(edit, cursor, up, signedRegisters);
    else if (edit.letter == 'O')
        StepOutput(edit, cursor, up, currentOutput);
    else if (IsDigitField(edit, cursor))
        edit.fields.Change(cursor, up ? 1 : -1);
}

int HmiWalkHeldValue(const IFbdHmiScreens& screens, const FbdHmiFieldEdit& edit, int cursor, bool right)
{
    const CString text = edit.source >= 0 ? screens.HmiSource(edit.source).text : CString();
    const auto digitAt = [&](int c) {
        if (edit.source < 0)
            return IsDigitField(edit, c);
        const int k = c - edit.first;
        return k >= 0 && k < text.GetLength() && text[k] >= '0' && text[k] <= '9';
    };
    const int step = right ? 1 : -1;
    for (int c = cursor + step; c >= edit.line + 5 && c <= edit.line + 12; c += step)
        if (digitAt(c))
            return c;
    return cursor;
}

double HmiHeldNumber(const FbdHmiFieldEdit& edit)
{
    std::string text = edit.signCell >= 0 && edit.fields.FieldValue(edit.signCell) ? "-" : "";
    for (size_t k = 0; k < edit.layout.size(); ++k) {
        const int cell = edit.first + int(k);
        if (IsDigitField(edit, cell))
            text += char('0' + edit.fields.FieldValue(cell));
        else if (edit.layout[k] == '.')
            text += '.';
    }
    return std::atof(text.c_str());
}

int HmiRefusalMarkCell(const IFbdHmiScreens& screens, const FbdHmiFieldEdit& edit)
{
    const CString text = screens.HmiSource(edit.source).text;
    return edit.first - (text[0] == ' ' ? 0 : 1);
}
