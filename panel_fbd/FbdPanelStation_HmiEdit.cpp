// The steps of an FBD HMI field's edit: the marker's state read, a preset
// line's value held from the program (its source, or its constant's digits
// as the program draws them), the source stepped through the choices a
// setting may take, the held digits stepped within their ranges.
#include "panel_fbd/FbdPanelStation_HmiEdit.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindParams.h"
#include "fbd/sim/FbdHmiRender.h"
#include "panel/DigitSteppers.h"
#include "panel_fbd/FbdPanelStation.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

// ---- the constant of each kind ----

struct Constant {
    std::vector<char> cells; // six places; the field shows `width` of them
    int width;
    int line;
    int lastCell; // the character of the last LCD cell (a two-page block's page)
};

// The second time's field is on line 3 of a two-time timer's page; every
// other field (an HMI line anywhere on the screen too) is the first time's.
void TimerConstant(Constant& c, const CItemBase& e)
{
    const bool second = c.line == 3 && ParamInt(e, "mode") == TIMER_MODE_FLASH2;
    const int base = ParamInt(e, second ? "base2" : "base1");
    if (base <= 1)
        c.cells[2] = '.';
    else
        c.cells[3] = ' ';
}

void CounterConstant(Constant& c, const CItemBase&)
{
    if (c.line == 1) {
        std::fill(c.cells.begin() + 5, c.cells.end(), ' ');
        c.cells[2] = '.';
    }
}

void PointedConstant(Constant& c, const CItemBase&)
{
    c.cells[2] = '.';
}

void PidConstant(Constant& c, const CItemBase&)
{
    c.cells[5] = ' ';
    if (c.lastCell == '1') {
        if (c.line == 3)
            c.cells[3] = '.', c.cells[5] = '0', c.width = 6;
        return;
    }
    if (c.line == 2)
        c.cells[4] = '.', c.cells[5] = '0', c.width = 6;
    else if (c.line == 3)
        c.cells[3] = '.', c.cells[5] = '0', c.width = 6;
}

void RampConstant(Constant& c, const CItemBase& e)
{
    if (c.lastCell != '2')
        return;
    if (ParamInt(e, "mode") == 1 && c.line == 2)
        c.cells[2] = '.';
    else if (ParamInt(e, "mode") != 1 && c.line == 3)
        c.cells[4] = '.', c.cells[5] = '1';
}

struct ConstantKind {
    int type;
    void (*layout)(Constant&, const CItemBase&);
};
const ConstantKind kConstants[] = {
    {ELEM_TIMER, TimerConstant},   {ELEM_COUNTER, CounterConstant}, {ELEM_ANALOG_COMPARE, PointedConstant},
    {ELEM_AQ, PointedConstant},    {ELEM_PID, PidConstant},         {ELEM_AR, RampConstant},
};

Constant ConstantOf(const CItemBase* item, int line, char lastCell, int width)
{
    Constant c{std::vector<char>(6, '0'), width, line, lastCell};
    if (!item)
        return c;
    const int type = item->m_nType;
    for (const ConstantKind& kind : kConstants)
        if (kind.type == type)
            kind.layout(c, *item);
    return c;
}

// ---- the choices ----

int BlockNumberOf(const CString& name)
{
    return std::atoi(name.Mid(1));
}

} // namespace

std::vector<CString> OtherBlockNames(const CFBDProgram& p, const CItemBase* item)
{
    std::vector<CString> names;
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i) {
        const CItemBase* e = p.m_ItemList.GetAt(i);
        if (e != item && e->m_strName.GetLength() == 4 && e->m_strName[0] == 'B' && BlockNumberOf(e->m_strName) > 0)
            names.push_back(e->m_strName);
    }
    std::sort(names.begin(), names.end(),
              [](const CString& a, const CString& b) { return BlockNumberOf(a) < BlockNumberOf(b); });
    return names;
}

std::string FbdConstantLayout(const CItemBase* item, int line, char lastCell, int width)
{
    const Constant c = ConstantOf(item, line, lastCell, width);
    return std::string(c.cells.begin(), c.cells.begin() + std::min<long>(c.width, long(c.cells.size())));
}

// ---- sources ----

int FbdSourceOfText(const std::string& text)
{
    if (text.size() < 4)
        return -1;
    const char a = text[0], b = text[1];
    if (a == 'B' || a == 'b') {
        const std::string digits = text.substr(1, 3);
        const bool number = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        const int n = number ? std::atoi(digits.c_str()) : 0;
        return n < 1 ? -1 : (a == 'B' ? FBD_SOURCE_BLOCK : FBD_SOURCE_BLOCK2) * 1000 + n;
    }
    const int hi = HexDigitValue(text[2], -1, true), lo = HexDigitValue(text[3], -1, true);
    const int kind = ElementTypeOfPanelSource(a, b);
    return kind == 0 || hi < 0 || lo < 0 || 16 * hi + lo < 1 ? -1 : kind * 1000 + 16 * hi + lo;
}

CString FbdSourceText(int source)
{
    const int kind = source / 1000, number = source % 1000;
    CString text;
    if (kind == FBD_SOURCE_BLOCK || kind == FBD_SOURCE_BLOCK2) {
        text.Format("%c%.3d", kind == FBD_SOURCE_BLOCK ? 'B' : 'b', number);
        return text;
    }
    const CElementKind* row = FindElementKind(kind);
    text.Format("%s%.2X", row && row->panelSource ? row->panelSource : "  ", unsigned(number));
    return text;
}

namespace {

bool BlockSource(int source)
{
    return source / 1000 == FBD_SOURCE_BLOCK || source / 1000 == FBD_SOURCE_BLOCK2;
}

} // namespace

int FbdNextPinSource(const CFBDProgram& p, const CItemBase& e, int source)
{
    static const char* const kAnalog[] = {" V", " A", "AT", "AQ"};
    const auto kindOf = [](const char* letters) { return ElementTypeOfPanelSource(letters[0], letters[1]); };
    if (source < 0)
        return kindOf(kAnalog[0]) * 1000 + 1;
    const int kind = source / 1000, number = source % 1000;
    for (size_t i = 0; i + 1 < std::size(kAnalog); ++i)
        if (kind == kindOf(kAnalog[i])) {
            // The analog output AQ01 is offered AQ02, every other element AQ01.
            const bool self = i + 2 == std::size(kAnalog) && e.m_strName == "AQ01";
            return kindOf(kAnalog[i + 1]) * 1000 + (self ? 2 : 1);
        }
    if (kind == kindOf(kAnalog[std::size(kAnalog) - 1])) {
        const std::vector<CString> blocks = OtherBlockNames(p, &e);
        return blocks.empty() ? -1 : FBD_SOURCE_BLOCK * 1000 + std::atoi(blocks.front().Mid(1));
    }
    CString name;
    name.Format("B%.3d", number);
    const CItemBase* block = p.m_ItemList.FindByName(name);
    const bool second = kind == FBD_SOURCE_BLOCK && block && IsTwoTimeTimer(*block);
    return second ? FBD_SOURCE_BLOCK2 * 1000 + number : -1;
}

// ---- the marker's state ----

const BYTE* HmiBitOperand(const BYTE* screen, int cursor)
{
    if (!screen || cursor < 0 || cursor >= HMI_SCREEN_CELLS)
        return nullptr;
    const int line = LCD_COLUMNS * (cursor / LCD_COLUMNS);
    const BYTE* operand = nullptr;
    if (screen[line] == HMI_CODE_VALUE_ROW)
        operand = screen + line + 1;
    else if (screen[cursor] == HMI_CODE_INLINE && cursor + 3 < HMI_SCREEN_CELLS)
        operand = screen + cursor + 1;
    return operand && (operand[0] == 'M' || operand[0] == 'N') ? operand : nullptr;
}

int HmiReadFieldValue(const CFBDProgram& p, const BYTE* screen, int cursor)
{
    const BYTE* operand = HmiBitOperand(screen, cursor);
    if (!operand)
        return 0;
    CString name;
    name.Format("%c%c%c", operand[0], operand[1], operand[2]);
    const CItemBase* e = p.m_ItemList.FindByName(name);
    return e ? e->m_nValue : 0;
}

// ---- a preset line's held value ----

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

// The settings whose edit starts on the first analog input while no
// input supplies them (a comparator's compared values).
const char* const kAnalogFirstSettings[] = {"ax", "ay"};

// The setting a preset line shows, null for none.
const char* LineSetting(const CItemBase* e, const BYTE* line)
{
    const int number = CFBDProgram::HexCharToInt(char(line[2])) * 16 + CFBDProgram::HexCharToInt(char(line[3]));
    const int selector = CFBDProgram::HexCharToInt(char(line[5]));
    return e ? e->PresetLineSetting(number, selector) : nullptr;
}

// The source wired to the setting a preset line shows; -1 for none.
int LineSource(const CFBDProgram& p, const BYTE* line)
{
    const CItemBase* e = FbdHmiFieldBlock(p, line);
    const char* key = LineSetting(e, line);
    if (!key)
        return -1;
    CString code = p.GetOperandCode(*e, e->SettingInputPin(key));
    const bool analogFirst = std::any_of(std::begin(kAnalogFirstSettings), std::end(kAnalogFirstSettings),
                                         [key](const char* k) { return std::strcmp(k, key) == 0; });
    if (code == " ")
        return analogFirst ? FbdSourceOfText(" A01") : -1;
    while (code.GetLength() < 4)
        code = " " + code;
    return FbdSourceOfText(code.GetString());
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
std::string HmiConstantLayout(const CItemBase* block, const FbdHmiFieldEdit& edit)
{
    std::string zeros = FbdConstantLayout(block, edit.line / LCD_COLUMNS, '1', edit.width);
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

// A source's number: a block's through 1-250, an operand's within its
// kind's range.
void StepSource(int& source, bool up)
{
    const int kind = source / 1000, number = source % 1000;
    const CString text = FbdSourceText(source);
    const CString letters = text.Left(2).Trim();
    const int high = BlockSource(source) ? 250 : std::max(1, OperandNumberLimit(letters.GetString()));
    const int next = number + (up ? 1 : -1);
    source = kind * 1000 + (next > high ? 1 : next < 1 ? high : next);
}

} // namespace

bool HmiLoadFieldEdit(const CFBDProgram& p, const BYTE* screen, int cursor, const int* drawn, FbdHmiFieldEdit& edit)
{
    edit = FbdHmiFieldEdit{};
    if (!screen || cursor < 0 || cursor >= HMI_SCREEN_CELLS)
        return false;
    const int line = LCD_COLUMNS * (cursor / LCD_COLUMNS);
    const BYTE* text = screen + line;
    const LineShape* shape = nullptr;
    for (const LineShape& s : kLineShapes)
        if (text[0] == HMI_CODE_PRESET_ROW && char(text[1]) == s.letter)
            shape = &s;
    if (!shape)
        return false;
    const char* key = LineSetting(FbdHmiFieldBlock(p, text), text);
    edit.line = line;
    edit.letter = shape->letter;
    edit.first = line + shape->first;
    // A counter's fixed time shows seconds, a point and its unit after four digits.
    edit.width = key && std::strcmp(key, "fixedTime") == 0 ? 5 : shape->width;
    edit.signCell = shape->sign < 0 ? -1 : line + shape->sign;
    std::string layout;
    for (int c = edit.first; c < edit.first + edit.width; ++c)
        layout += DrawnChar(drawn[c]);
    edit.zeros = HmiConstantLayout(FbdHmiFieldBlock(p, text), edit);
    HoldConstant(edit, layout, edit.signCell >= 0 && drawn[edit.signCell] == LCD_GLYPH_DASH);
    edit.source = LineSource(p, text);
    return true;
}

void HmiRenderFieldEdit(const FbdHmiFieldEdit& edit, CPanelLcd& lcd)
{
    if (edit.line < 0)
        return;
    if (edit.source >= 0) {
        const CString text = FbdSourceText(edit.source);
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

int HmiCycleFieldSource(const CFBDProgram& p, const CItemBase& item, FbdHmiFieldEdit& edit, int cursor)
{
    const int next = FbdNextPinSource(p, item, edit.source);
    const bool second = next / 1000 == FBD_SOURCE_BLOCK2;
    if (next >= 0) {
        edit.source = next;
        return second ? cursor : edit.first + 3;
    }
    edit.source = -1;
    HoldConstant(edit, edit.zeros, false);
    return edit.first;
}

void HmiStepHeldValue(FbdHmiFieldEdit& edit, int cursor, bool up, bool signedRegisters, bool currentOutput)
{
    if (edit.source >= 0)
        StepSource(edit.source, up);
    else if (edit.letter == 'D')
        StepRegister(edit, cursor, up, signedRegisters);
    else if (edit.letter == 'O')
        StepOutput(edit, cursor, up, currentOutput);
    else if (IsDigitField(edit, cursor))
        edit.fields.Change(cursor, up ? 1 : -1);
}

int HmiWalkHeldValue(const FbdHmiFieldEdit& edit, int cursor, bool right)
{
    const CString text = edit.source >= 0 ? FbdSourceText(edit.source) : CString();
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

int HmiRefusalMarkCell(const FbdHmiFieldEdit& edit)
{
    const CString text = FbdSourceText(edit.source);
    return edit.first - (text[0] == ' ' ? 0 : 1);
}
