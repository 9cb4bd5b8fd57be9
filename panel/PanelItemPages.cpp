// The menu item pages' common part: which page an entered item shows, the
// way into an item and back to the list, and the cursor walks and cell
// writers every item page uses.
#include "panel/PanelItemPages.h"
#include "panel/PanelLabels.h"

#include "panel/PanelFieldEditor.h"

#include <algorithm>
#include <cstdio>

namespace {

// The ladder menu's items by line (item = line + 1): the page in the STOP
// and RUN menus of each series. -1 leaves the item to the pages of others.
struct LadderItemRow {
    // One row holds all four variants of an item, since the same item number can stand for
    // different entries in the STOP and RUN menus.
    int stop5, run5, stop4, run4;
};
// The item number is the index, so the row order is part of the data and a row put in between
// shifts every item after it. Item 7, for example, is a choice page in STOP but the clock in RUN,
// and items 15-20 have a page only in the STOP menu of series 3.
const LadderItemRow kLadderItems[] = {
    {-1, -1, -1, -1},                                                  // (main list)
    {-1, -1, -1, -1},                                                  // ladder display
    {-1, -1, -1, -1},                                                  // function blocks
    {-1, -1, -1, -1},                                                  // parameters
    {PANEL_PAGE_CHOICE, PANEL_PAGE_CHOICE, PANEL_PAGE_CHOICE, PANEL_PAGE_CHOICE},         // RUN/STOP
    {PANEL_PAGE_REGISTERS, PANEL_PAGE_REGISTERS, PANEL_PAGE_REGISTERS, PANEL_PAGE_REGISTERS},
    {PANEL_PAGE_CHOICE, PANEL_PAGE_CHOICE, PANEL_PAGE_CHOICE, PANEL_PAGE_CHOICE},         // clear / card / write
    {PANEL_PAGE_CHOICE, PANEL_PAGE_CLOCK, PANEL_PAGE_CHOICE, PANEL_PAGE_CLOCK},           // card / write, clock
    {PANEL_PAGE_CHOICE, -1, PANEL_PAGE_CHOICE, -1},                    // card / read, password
    {PANEL_PAGE_SETTINGS, PANEL_PAGE_LANGUAGE, PANEL_PAGE_SETTINGS, PANEL_PAGE_LANGUAGE},
    {PANEL_PAGE_CLOCK, -1, PANEL_PAGE_CLOCK, -1},
    {PANEL_PAGE_ANALOG_SET, -1, PANEL_PAGE_ANALOG_SET, -1},
    {-1, -1, -1, -1},                                                  // password
    {PANEL_PAGE_LANGUAGE, -1, PANEL_PAGE_LANGUAGE, -1},
    {PANEL_PAGE_CHOICE, -1, PANEL_PAGE_CHOICE, -1},                    // initial display
    {PANEL_PAGE_CHOICE, -1, -1, -1},                                   // output record
    {PANEL_PAGE_CHOICE, -1, -1, -1},                                   // format card
    {PANEL_PAGE_NETCONFIG, -1, -1, -1},
    {PANEL_PAGE_NET_IO, -1, -1, -1},
    {PANEL_PAGE_MODBUS, -1, -1, -1},
    {PANEL_PAGE_MAIL, -1, -1, -1},
};

} // namespace

int LadderItemPageId(const CPanelState& s, bool running, bool series3)
{
    const int item = s.m_nPanelMenuItem;
    // Both ends are checked because the item comes from the stored state; a number outside the
    // table gets the same answer as an item without a page here.
    if (item < 0 || item >= int(std::size(kLadderItems)))
        return -1;
    const LadderItemRow& row = kLadderItems[item];
    if (series3)
        return running ? row.run5 : row.stop5;
    return running ? row.run4 : row.stop4;
}

// The page is worked out anew from the state, RUN/STOP and series on each call and is not
// remembered, so a change of any of them can change the answer.
int ItemFamilyPageId(const CPanelMachine& m)
{
    IPanelItems* items = m.Station().Items();
    if (!items)
        return -1;
    return items->ItemPage(m.State(), m.Station().IsRunning(), m.Station().IsSeries3());
}

const CPanelPage& ItemFamilyPage(int id)
{
    switch (id) {
    case PANEL_PAGE_REGISTERS: return RegistersItemPage();
    case PANEL_PAGE_CLOCK: return ClockItemPage();
    case PANEL_PAGE_SETTINGS: return SettingsItemPage();
    case PANEL_PAGE_ANALOG_SET: return AnalogSetItemPage();
    case PANEL_PAGE_LANGUAGE: return LanguageItemPage();
    case PANEL_PAGE_NETCONFIG: return NetConfigItemPage();
    case PANEL_PAGE_NET_IO: return NetIoItemPage();
    case PANEL_PAGE_MODBUS: return ModbusItemPage();
    case PANEL_PAGE_MAIL: return MailItemPage();
    // Every id not listed above lands here, -1 included, so the caller has to sort out -1 before
    // asking for a page.
    default: return ChoiceItemPage();
    }
}

// The state is filled in before the page is looked up, because PageId is given no item and the
// page is chosen from what is stored. Any edit left open is dropped by the reset to
// PANEL_EDIT_NONE.
void EnterPanelItem(CPanelMachine& m, int item)
{
    CPanelState& s = m.State();
    s.m_nPanelScreenMode = PANEL_MODE_MENU;
    s.m_nPanelMenuItem = item;
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    m.Lcd().m_bBlockPageAtTop = 0;
    PanelPageOf(m, m.PageId()).Show(m);
    m.Effects().repaint = true;
}

// The pointer is followed without a test, so these helpers are only for a station that has item
// pages. ItemFamilyPageId answers -1 for one that has none.
IPanelItems& ItemsOf(CPanelMachine& m) { return *m.Station().Items(); }
const IPanelItems& ItemsOf(const CPanelMachine& m) { return *m.Station().Items(); }
CProgramBase& BaseOf(CPanelMachine& m) { return ItemsOf(m).Base(); }
int LanguageOf(const CPanelMachine& m) { return m.Station().MenuLanguage(); }
// Every edit state from PANEL_EDIT_VALUE upwards counts as editing, which gives the item pages
// their underline cursor and reports an open edit.
bool Editing(const CPanelMachine& m) { return m.State().m_nPanelEditState >= PANEL_EDIT_VALUE; }

void BackToMenuList(CPanelMachine& m, int cell)
{
    CPanelState& s = m.State();
    // This way out ignores `cell`. The flag is cleared as it is used, so the next item left goes
    // back to the list as usual.
    if (s.m_bClockShortcut) {
        // The clock opened from the status screen goes back there.
        s.m_bClockShortcut = 0;
        s.m_nPanelScreenMode = PANEL_MODE_STATUS;
        s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
        s.m_nPanelEditState = PANEL_EDIT_NONE;
        s.m_nPanelCursor = 0;
        PanelPageOf(m, m.PageId()).Show(m);
        m.Effects().repaint = true;
        return;
    }
    s.m_nPanelCursor = cell >= 0 ? cell : LCD_COLUMNS * (s.m_nPanelMenuItem - 1);
    s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    // The station's own main menu (a ladder station has one).
    m.ShowMainMenu();
    m.Effects().repaint = true;
}

void PutCursor(CPanelMachine& m, int cell)
{
    m.PlaceCursor(cell);
    m.Effects().repaint = true;
}

// `direction` is added to the cursor's index in `cells`, so -1 and 1 step to the neighbours. With
// cells 4, 5, 6 a step right from 5 gives 6, and another stays on 6. A cursor outside the list
// goes to the first cell whatever the direction, and an empty list leaves it where it is.
int WalkCells(const std::vector<int>& cells, int cursor, int direction)
{
    const auto at = std::find(cells.begin(), cells.end(), cursor);
    if (cells.empty())
        return cursor;
    if (at == cells.end())
        return cells.front();
    const long i = long(at - cells.begin()) + direction;
    return i < 0 || i >= long(cells.size()) ? cursor : cells[size_t(i)];
}

void MoveChoiceCursor(CPanelMachine& m, int cell)
{
    CPanelLcd& lcd = m.Lcd();
    // The old cell is blanked first, so that a move to the same cell still ends with the glyph
    // shown. The glyph is drawn before PutCursor, which takes it from the cell for the blink.
    lcd.Put(m.State().m_nPanelCursor, LCD_GLYPH_BLANK);
    lcd.Put(cell, LCD_GLYPH_CURSOR);
    PutCursor(m, cell);
}

void MoveListCursor(CPanelMachine& m, int& topLine, int line, int last)
{
    line = std::max(0, std::min(line, last));
    if (line < topLine)
        topLine = line;
    else if (line > topLine + LCD_LINES - 1)
        topLine = line - (LCD_LINES - 1);
    // The cell is counted from the start of the list, not from `topLine`.
    MoveChoiceCursor(m, LCD_COLUMNS * line);
}

// The sign is dropped, so a caller with signed values has to show it elsewhere.
void PutDigits(CPanelLcd& lcd, int first, int value, int digits)
{
    const CString text = PadNumber(value < 0 ? -value : value, digits);
    // Characters are taken from the right end of the text, so a number too long for its field
    // loses its leading digits: 1234 in three cells shows 234.
    for (int i = 0; i < digits && i < text.GetLength(); ++i)
        lcd.Put(first + i, CharToLcdGlyph(text[text.GetLength() - digits + i]));
}

void PutHex2(CPanelLcd& lcd, int first, int value)
{
    // Only the low eight bits are shown: 0x1A3 gives A and 3. The value must not be negative, as
    // the remainders would be negative too.
    lcd.Put(first, LcdHexDigitGlyph(value / 16 % 16));
    lcd.Put(first + 1, LcdHexDigitGlyph(value % 16));
}

void PutYesNo(CPanelLcd& lcd, int language)
{
    // An unknown language leaves the cells untouched here, whereas the label lookup itself would
    // fall back to English.
    if (language < 1 || language > PANEL_LANGUAGE_COUNT)
        return;
    // The words start in column 1 because column 0 is where MoveChoiceCursor draws and blanks its
    // glyph.
    LcdPutMenuLabel(lcd, MENU_LABEL_YES, language, 2 * LCD_COLUMNS + 1);
    LcdPutMenuLabel(lcd, MENU_LABEL_NO, language, 3 * LCD_COLUMNS + 1);
}

void PutIpAddress(CPanelLcd& lcd, int first, const BYTE ip[4])
{
    for (int k = 0; k < 4; ++k) {
        // Each octet takes four cells, three digits and a dot, and the last has no dot, so the
        // address covers 15 cells from `first`.
        PutDigits(lcd, first + 4 * k, ip[k], 3);
        if (k < 3)
            lcd.Put(first + 4 * k + 3, LCD_GLYPH_DOT);
    }
}

// `digits` is indexed by cell, so `first` may be at most 49 to keep the last digit, at first + 14,
// inside the array. The dots' places are not read.
void JoinIpDigits(const int digits[64], int first, BYTE ip[4])
{
    for (int k = 0; k < 4; ++k) {
        const int* d = digits + first + 4 * k;
        const int octet = 100 * d[0] + 10 * d[1] + d[2];
        // The limit is applied before the cast: the digits 2, 9, 9 give 255, where a bare cast of
        // 299 would wrap to 43.
        ip[k] = BYTE(std::min(255, std::max(0, octet)));
    }
}

// The reverse of JoinIpDigits, with leading zeros kept: 7 becomes 0, 0, 7. The entries at the
// dots' places are left as they were.
void SplitIpDigits(const BYTE ip[4], int digits[64], int first)
{
    for (int k = 0; k < 4; ++k) {
        digits[first + 4 * k] = ip[k] / 100;
        digits[first + 4 * k + 1] = ip[k] / 10 % 10;
        digits[first + 4 * k + 2] = ip[k] % 10;
    }
}

// The cells come in ascending order without the dots, as WalkCells needs them: a step right from
// first + 2 goes to first + 4.
std::vector<int> IpDigitCells(int first)
{
    std::vector<int> cells;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i)
            cells.push_back(first + 4 * k + i);
    return cells;
}
