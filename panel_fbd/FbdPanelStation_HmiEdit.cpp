// The steps of an FBD HMI field's edit: the marker's state read, a wired
// setting's source shown, the source stepped through the choices a setting
// may take. The constant a choice falls back to is laid out by the edited
// element's kind (its row below).
#include "panel_fbd/FbdPanelStation_HmiEdit.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindParams.h"
#include "fbd/sim/FbdHmiRender.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

char CharAt(const CPanelLcd& lcd, int cell)
{
    return LcdGlyphToChar(lcd.Cell(cell));
}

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

namespace {

// A block with a second output named 'b' (a timer of two times).
bool HasSecondOutput(const CFBDProgram& p, const CString& name)
{
    const CItemBase* e = p.m_ItemList.FindByName(name);
    return e && IsTwoTimeTimer(*e);
}

void Put(std::vector<char>& cells, const char* text)
{
    for (int i = 0; text[i] && i < int(cells.size()); ++i)
        cells[size_t(i)] = text[i];
}

} // namespace

std::string FbdConstantLayout(const CItemBase* item, int line, char lastCell, int width)
{
    const Constant c = ConstantOf(item, line, lastCell, width);
    return std::string(c.cells.begin(), c.cells.begin() + std::min<long>(c.width, long(c.cells.size())));
}

void PanelChoosePinSource(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* item, int index, int width)
{
    std::vector<char> cells(6, ' ');
    const char d = CharAt(lcd, index), f = CharAt(lcd, index + 1);
    int& cursor = p.m_nPanelCursor;
    if (d >= '0' && d <= '9') {
        Put(cells, " V01"), cursor = index + 3;
    } else if (f == 'V') {
        Put(cells, " A01"), cursor = index + 3;
    } else if (f == 'A') {
        Put(cells, "AT01"), cursor = index + 3;
    } else if (d == 'A' && f == 'T') {
        // The analog output AQ01 is offered AQ02, every other element AQ01.
        const bool first = item && item->m_strName == "AQ01";
        Put(cells, first ? "AQ02" : "AQ01"), cursor = index + 3;
    } else if ((d == 'A' && f == 'Q') || d == 'B' || d == 'b') {
        CString name;
        name.Format("B%c%c%c", CharAt(lcd, index + 1), CharAt(lcd, index + 2), CharAt(lcd, index + 3));
        if (d == 'B' && HasSecondOutput(p, name)) {
            lcd.Put(index, CharToLcdGlyph('b')); // the timer's second output
            return;
        }
        const std::vector<CString> blocks = OtherBlockNames(p, item);
        if (d == 'A' && !blocks.empty()) {
            Put(cells, blocks.front().GetString());
        } else {
            const Constant c = ConstantOf(item, index / LCD_COLUMNS, CharAt(lcd, LCD_PAGE_CELLS - 1), width);
            cells = c.cells;
            width = c.width;
            cursor = index;
        }
    }
    for (int i = 0; i < width && i < int(cells.size()); ++i)
        lcd.Put(index + i, CharToLcdGlyph(cells[size_t(i)]));
}

void HmiCycleFieldSource(CFBDProgram& p, CPanelLcd& lcd, int cursor)
{
    const int line = LCD_COLUMNS * (cursor / LCD_COLUMNS);
    const char kind = CharAt(lcd, line + 1);
    const CItemBase* item = p.m_ItemList.FindByName(p.m_strPanelElement);
    if (kind == 'R' || kind == ' ')
        return;
    if (kind == 'C') {
        const bool seconds = CharAt(lcd, line + 10) == 'S';
        PanelChoosePinSource(p, lcd, item, line + 5, seconds ? 5 : 6);
        if (CharAt(lcd, line + 5) == '0')
            lcd.Put(line + 7, CharToLcdGlyph(seconds ? '.' : '0'));
    } else if (kind == 'D') {
        PanelChoosePinSource(p, lcd, item, line + 7, 5);
    } else if (kind == 'A' && CharAt(lcd, line + 2) == 'Q') {
        PanelChoosePinSource(p, lcd, item, line + 6, 5);
    } else {
        PanelChoosePinSource(p, lcd, item, line + 5, 5);
    }
    lcd.m_nCursorGlyph = lcd.Cell(p.m_nPanelCursor);
}

int HmiReadFieldValue(const CFBDProgram& p, const BYTE* screen, int cursor)
{
    if (cursor < 0 || cursor >= HMI_SCREEN_CELLS)
        return 0;
    const int line = LCD_COLUMNS * (cursor / LCD_COLUMNS);
    const BYTE* operand = nullptr;
    if (screen[line] == HMI_CODE_VALUE_ROW)
        operand = screen + line + 1;
    else if (screen[cursor] == HMI_CODE_INLINE && cursor + 3 < HMI_SCREEN_CELLS)
        operand = screen + cursor + 1;
    if (!operand || (operand[0] != 'M' && operand[0] != 'N'))
        return 0;
    CString name;
    name.Format("%c%c%c", operand[0], operand[1], operand[2]);
    const CItemBase* e = p.m_ItemList.FindByName(name);
    return e ? e->m_nValue : 0;
}

namespace {

// The settings whose edit starts on the first analog input while no
// input supplies them (a comparator's compared values).
const char* const kAnalogFirstSettings[] = {"ax", "ay"};

// The input that feeds the setting a preset line shows, and its source.
CString FieldSourceCode(const CFBDProgram& p, const BYTE* line)
{
    const int number = CFBDProgram::HexCharToInt(char(line[2])) * 16 + CFBDProgram::HexCharToInt(char(line[3]));
    const int selector = CFBDProgram::HexCharToInt(char(line[5]));
    const CItemBase* e = FbdHmiFieldBlock(p, line);
    const char* key = e ? e->PresetLineSetting(number, selector) : nullptr;
    if (!key)
        return " ";
    const CString code = p.GetOperandCode(*e, e->SettingInputPin(key));
    const bool analogFirst = std::any_of(std::begin(kAnalogFirstSettings), std::end(kAnalogFirstSettings),
                                         [key](const char* k) { return std::strcmp(k, key) == 0; });
    return code == " " && analogFirst ? CString("A1") : code;
}

} // namespace

void HmiBeginFieldEdit(CFBDProgram& p, CPanelLcd& lcd, const BYTE* screen)
{
    int& cursor = p.m_nPanelCursor;
    lcd.Put(cursor, lcd.m_nCursorGlyph);
    if (cursor < 0 || cursor >= HMI_SCREEN_CELLS)
        return;
    const int line = LCD_COLUMNS * (cursor / LCD_COLUMNS);
    const BYTE* text = screen + line;
    if (text[1] == 'R' || text[0] != HMI_CODE_PRESET_ROW || (text[1] != 'T' && text[1] != 'C' && text[1] != 'G'))
        return;
    const CString code = FieldSourceCode(p, text);
    if (code == " ")
        return;
    cursor = line + 8;
    const int first = line + (code.GetLength() == 3 ? 6 : 5);
    for (int i = 0; i < code.GetLength(); ++i)
        lcd.Put(first + i, CharToLcdGlyph(code[i]));
    lcd.m_nCursorGlyph = lcd.Cell(cursor);
    lcd.Put(line + 9, LCD_GLYPH_BLANK);
    const char unit = CharAt(lcd, line + 10);
    if (unit != 'V' && unit != 'S')
        lcd.Put(line + 10, LCD_GLYPH_BLANK);
}
