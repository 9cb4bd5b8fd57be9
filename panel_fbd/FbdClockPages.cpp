// The FBD station's clock-setting page, its summer/winter time page and the
// values of its data register page. The pages are written again before each
// paint, so a running clock and changing registers stay current.
#include "panel_fbd/FbdClockPages.h"

#include "panel/PanelWeekdays.h"

#include <algorithm>

namespace {

enum : int {
    CLOCK_PAGE_CELLS = 182,
    GLYPH_UNLINKED_VERSION = 'x' + LCD_GLYPH_OFFSET, // 367
    REGISTERS_WITH_ELEMENTS = 200,                     // DR1-DR200; DR201-DR240 are the run's
    LAST_REGISTER_LINE = 239,
};

// Cell of line l, column c.
int At(int line, int column)
{
    return LCD_COLUMNS * line + column;
}

void Text(CPanelLcd& lcd, int cell, const char* text)
{
    for (int i = 0; text[i]; ++i)
        lcd.Put(cell + i, CharToLcdGlyph(text[i]));
}

void TwoDigits(CPanelLcd& lcd, int cell, int value)
{
    lcd.Put(cell, DigitGlyph(value / 10 % 10));
    lcd.Put(cell + 1, DigitGlyph(value % 10));
}

// The title: four wide glyphs in Chinese, three and three letters otherwise.
void ClockTitle(CPanelLcd& lcd, int language)
{
    if (language == PANEL_LANG_CHINESE) {
        static const int wide[4] = {46, 47, 48, 49};
        for (int k = 0; k < 4; ++k) {
            lcd.Put(2 * k, LCD_GLYPH_WIDE_BUILTIN);
            lcd.Put(2 * k + 1, wide[k]);
        }
        return;
    }
    Text(lcd, At(0, 0), "SET");
    Text(lcd, At(0, 4), "RTC");
}

// "V" and the linked controller's version (digit, point, digit), "Vx.x"
// while it is not linked.
void VersionMark(const CProgramBase& p, CPanelLcd& lcd)
{
    lcd.Put(At(0, 12), LCD_GLYPH_VOLT);
    const bool linked = p.m_bLinked != 0;
    lcd.Put(At(0, 13), linked ? CharToLcdGlyph(p.m_VersionLine[0]) : int(GLYPH_UNLINKED_VERSION));
    lcd.Put(At(0, 14), LCD_GLYPH_DOT);
    lcd.Put(At(0, 15), linked ? CharToLcdGlyph(p.m_VersionLine[2]) : int(GLYPH_UNLINKED_VERSION));
}

} // namespace

void FbdShowRtcSetPage(const CProgramBase& p, CPanelLcd& lcd, PanelClockSource pcClock)
{
    lcd.ClearRange(0, CLOCK_PAGE_CELLS);
    ClockTitle(lcd, p.m_nMenuLanguage);
    VersionMark(p, lcd);
    const bool editing = p.m_bLinked && p.m_nPanelEditState == PANEL_EDIT_VALUE;
    PanelClock c = p.m_bLinked ? RelayPanelClock() : (pcClock ? pcClock : PcPanelClock)();
    if (editing) {
        c = PanelClock{0, p.m_nPanelRtcMonth, p.m_nPanelRtcDay, p.m_nPanelRtcWeekday, p.m_nPanelRtcHour,
                       p.m_nPanelRtcMinute};
        lcd.Put(At(1, 2), DigitGlyph(2));
        for (int cell = 19; cell <= 21; ++cell)
            lcd.Put(cell, DigitGlyph(p.m_PanelDigits[cell]));
    } else {
        Text(lcd, At(1, 2), PadNumber(c.year, 4));
    }
    lcd.Put(At(1, 6), LCD_GLYPH_DOT);
    TwoDigits(lcd, At(1, 7), c.month);
    lcd.Put(At(1, 9), LCD_GLYPH_DOT);
    TwoDigits(lcd, At(1, 10), c.day);
    // The computer's clock names its weekday in full; the relay's clock in
    // two cells.
    if (p.m_bLinked)
        LcdPutWeekdayAbbrev(lcd, p.m_nMenuLanguage, c.weekday, At(2, 2), At(2, 3));
    else
        LcdPutWeekdayName(lcd, p.m_nMenuLanguage, c.weekday, At(2, 2), At(2, 3));
    TwoDigits(lcd, At(2, 7), c.hour);
    TwoDigits(lcd, At(2, 10), c.minute);
}

namespace {

// The names of the summer time modes 0-3 from line 1, column 0.
const char* const kDstModes[4] = {"NO", "EUROPE", "USA", "OTHER"};

// The ten cells of the five two-digit fields and, for each, its place in a
// rule (summer month, summer week, switch hour, winter month, winter week).
struct DstField {
    int cell;
    int rule;
};
const DstField kDstFields[5] = {{At(1, 14), 2}, {At(2, 9), 0}, {At(2, 14), 1}, {At(3, 9), 3}, {At(3, 14), 4}};

void DstLabels(CPanelLcd& lcd)
{
    Text(lcd, At(0, 0), "SUMTIME");
    Text(lcd, At(0, 8), "SET");
    Text(lcd, At(1, 12), "H:");
    Text(lcd, At(2, 0), "SUM");
    Text(lcd, At(2, 7), "M:");
    Text(lcd, At(2, 12), "W:");
    Text(lcd, At(3, 0), "WINTER");
    Text(lcd, At(3, 7), "M:");
    Text(lcd, At(3, 12), "W:");
    for (int cell : {At(1, 13), At(2, 8), At(2, 13), At(3, 8), At(3, 13)})
        lcd.Put(cell, LCD_GLYPH_COLON);
}

} // namespace

void FbdShowDaylightSavingPage(const CProgramBase& p, CPanelLcd& lcd)
{
    lcd.ClearRange(0, CLOCK_PAGE_CELLS);
    DstLabels(lcd);
    const bool editing = p.m_nPanelEditState == PANEL_EDIT_VALUE;
    const int mode = editing ? p.m_PanelDigits[16] : p.m_nDaylightSaving;
    if (mode < 0 || mode > 3)
        return;
    Text(lcd, At(1, 0), kDstModes[mode]);
    if (mode == 0)
        return;
    for (const DstField& f : kDstFields) {
        if (editing) {
            lcd.Put(f.cell, DigitGlyph(p.m_PanelDigits[f.cell]));
            lcd.Put(f.cell + 1, DigitGlyph(p.m_PanelDigits[f.cell + 1]));
        } else {
            TwoDigits(lcd, f.cell, p.m_DaylightRules[mode - 1][f.rule]);
        }
    }
}

namespace {

// The current value of DR r + 1 (r from 0): the last element of that
// number, or the run's system register; FALSE when nothing holds it.
bool RegisterValue(const IFbdBlockFacts& facts, int r, const int* systemRegisters, int& value)
{
    if (r >= REGISTERS_WITH_ELEMENTS) {
        if (!systemRegisters || r > LAST_REGISTER_LINE)
            return false;
        value = systemRegisters[r - REGISTERS_WITH_ELEMENTS];
        return true;
    }
    return facts.RegisterCurrent(r + 1, value);
}

} // namespace

void FbdRefreshDataRegisterValues(const IFbdBlockFacts& facts, CPanelLcd& lcd, const int* systemRegisters)
{
    const int top = lcd.m_nRegisterTopLine;
    for (int r = std::max(0, top); r < top + LCD_LINES && r <= LAST_REGISTER_LINE; ++r) {
        int value = 0;
        if (!RegisterValue(facts, r, systemRegisters, value))
            continue;
        const CString text = PadNumber(value, 5);
        if (text.GetLength() > 6)
            continue;
        const int first = At(r, text.GetLength() == 5 ? 6 : 5);
        for (int i = 0; i < text.GetLength(); ++i)
            lcd.Put(first + i, CharToLcdGlyph(text[i]));
    }
}
