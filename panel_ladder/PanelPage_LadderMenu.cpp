// The main menu of a ladder station: its lines by series and RUN or STOP in
// the menu language, the cursor within them, and OK entering the item of
// the cursor line (a protected item shows the locked notice while a
// password is stored). Entered items route to their pages here.
#include "panel/LadderMenuLabels.h"
#include "panel_ladder/LadderPages.h"
#include "panel/PanelItems.h"
#include "panel/PanelPage.h"
#include "panel_ladder/PanelPage_Parameter.h"
#include "resource.h"

namespace {

enum : int { NO_LABEL = -1 };

// The label of each menu line: STOP and RUN menus of the HX5 series, then
// of the HX4 series.
struct MenuLayoutRow {
    int stop5, run5, stop4, run4;
};

const MenuLayoutRow kMenuLayout[] = {
    {MENU_LABEL_LADDER, MENU_LABEL_LADDER, MENU_LABEL_LADDER, MENU_LABEL_LADDER},
    {MENU_LABEL_FUN_BLOCK, MENU_LABEL_FUN_BLOCK, MENU_LABEL_FUN_BLOCK, MENU_LABEL_FUN_BLOCK},
    {MENU_LABEL_PARAMETER, MENU_LABEL_PARAMETER, MENU_LABEL_PARAMETER, MENU_LABEL_PARAMETER},
    {MENU_LABEL_RUN, MENU_LABEL_STOP, MENU_LABEL_RUN, MENU_LABEL_STOP},
    {MENU_LABEL_DATA_REGISTER, MENU_LABEL_DATA_REGISTER, MENU_LABEL_DATA_REGISTER, MENU_LABEL_DATA_REGISTER},
    {MENU_LABEL_CLEAR_PROG, MENU_LABEL_PLC_TO_SD, MENU_LABEL_CLEAR_PROG, MENU_LABEL_WRITE},
    {MENU_LABEL_PLC_TO_SD, MENU_LABEL_SET_RTC, MENU_LABEL_WRITE, MENU_LABEL_SET_RTC},
    {MENU_LABEL_SD_TO_PLC, MENU_LABEL_PASSWORD, MENU_LABEL_READ, MENU_LABEL_PASSWORD},
    {MENU_LABEL_SET, MENU_LABEL_LANGUAGE, MENU_LABEL_SET, MENU_LABEL_LANGUAGE},
    {MENU_LABEL_SET_RTC, MENU_LABEL_NET_IO_STATUS, MENU_LABEL_SET_RTC, NO_LABEL},
    {MENU_LABEL_ANALOG_SET, NO_LABEL, MENU_LABEL_ANALOG_SET, NO_LABEL},
    {MENU_LABEL_PASSWORD, NO_LABEL, MENU_LABEL_PASSWORD, NO_LABEL},
    {MENU_LABEL_LANGUAGE, NO_LABEL, MENU_LABEL_LANGUAGE, NO_LABEL},
    {MENU_LABEL_INITIAL, NO_LABEL, MENU_LABEL_INITIAL, NO_LABEL},
    {MENU_LABEL_OUTPUT_RECORD, NO_LABEL, NO_LABEL, NO_LABEL},
    {MENU_LABEL_FORMAT_CARD, NO_LABEL, NO_LABEL, NO_LABEL},
    {MENU_LABEL_NET_CONFIG, NO_LABEL, NO_LABEL, NO_LABEL},
    {MENU_LABEL_NET_IO_SET, NO_LABEL, NO_LABEL, NO_LABEL},
    {MENU_LABEL_MODBUS_SET, NO_LABEL, NO_LABEL, NO_LABEL},
    {MENU_LABEL_MAIL_DATA, NO_LABEL, NO_LABEL, NO_LABEL},
};

const int kMenuLines = int(sizeof kMenuLayout / sizeof kMenuLayout[0]);

bool Series3(const CPanelMachine& m) { return m.Station().IsSeries3(); }
bool Running(const CPanelMachine& m) { return m.Station().IsRunning(); }

int LabelOfLine(const CPanelMachine& m, int line)
{
    if (line < 0 || line >= kMenuLines)
        return NO_LABEL;
    const MenuLayoutRow& row = kMenuLayout[line];
    if (Series3(m))
        return Running(m) ? row.run5 : row.stop5;
    return Running(m) ? row.run4 : row.stop4;
}

// The last line of the menu variant: 19, 13, 9 or 8.
int LastLine(const CPanelMachine& m)
{
    int line = kMenuLines - 1;
    while (line > 0 && LabelOfLine(m, line) == NO_LABEL)
        --line;
    return line;
}

int CursorLine(const CPanelMachine& m) { return m.State().m_nPanelCursor / LCD_COLUMNS; }

void DrawMenu(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.m_bBlockPageAtTop = 0;
    lcd.Clear();
    for (int line = 0; line <= LastLine(m); ++line)
        if (LabelOfLine(m, line) != NO_LABEL)
            LcdPutMenuLabel(lcd, LabelOfLine(m, line), m.Station().MenuLanguage(), LCD_COLUMNS * line + 1);
}

// The cursor to a line of the list, the list scrolled to show it.
void PutMenuCursor(CPanelMachine& m, int line)
{
    CPanelLcd& lcd = m.Lcd();
    line = line < 0 ? 0 : line > LastLine(m) ? LastLine(m) : line;
    lcd.Put(m.State().m_nPanelCursor, LCD_GLYPH_BLANK);
    if (line < lcd.m_nLcdTopLine)
        lcd.m_nLcdTopLine = line;
    else if (line > lcd.m_nLcdTopLine + LCD_LINES - 1)
        lcd.m_nLcdTopLine = line - (LCD_LINES - 1);
    m.State().m_nPanelCursor = LCD_COLUMNS * line;
    lcd.Put(m.State().m_nPanelCursor, LCD_GLYPH_CURSOR);
    lcd.m_nCursorGlyph = LCD_GLYPH_CURSOR;
}

// The list drawn again (the language or the RUN state may have changed)
// and the cursor one line up or down.
void StepMenuCursor(CPanelMachine& m, int step)
{
    DrawMenu(m);
    PutMenuCursor(m, CursorLine(m) + step);
}

// ---- entering an item ----

enum When : int { ANY, STOP_ONLY, RUN_ONLY };
enum Series : int { BOTH, HX5, HX4 };
enum Entry : int {
    ENTER_LOCKED,  // the locked notice while a password is stored
    ENTER_PAGE,    // the item's page
    ENTER_REFUSED, // the write line of a running HX4 relay
};
enum : int {
    CURSOR_BY_PAGE = -1,  // the page places its cursor
    CURSOR_REGISTER = -2, // the register list's top line, column 3
    CURSOR_LANGUAGE = -3, // the line of the menu language
    KEEP_STATE = -100,
};
enum Glyph : int { GLYPH_CELL, GLYPH_MENU_CURSOR, GLYPH_PASSWORD };
enum Read : int { READ_NONE = -1 };

struct ItemEntry {
    int item;
    When when;
    Series series;
    bool needsPassword; // the row applies only while a password is stored
    Entry entry;
    int read;           // PanelRead while linked, or READ_NONE
    bool listTop;       // the list pages start from their first line
    int cursor;
    Glyph glyph;
    int state;
};

// First matching row wins. Items 3, 4, 5 are never locked; 8 only in STOP.
const ItemEntry kItemEntries[] = {
    {1, ANY, BOTH, true, ENTER_LOCKED, READ_NONE, false, 0, GLYPH_CELL, KEEP_STATE},
    {2, ANY, BOTH, true, ENTER_LOCKED, READ_NONE, false, 0, GLYPH_CELL, KEEP_STATE},
    {6, ANY, BOTH, true, ENTER_LOCKED, READ_NONE, false, 0, GLYPH_CELL, KEEP_STATE},
    {7, ANY, BOTH, true, ENTER_LOCKED, READ_NONE, false, 0, GLYPH_CELL, KEEP_STATE},
    {8, STOP_ONLY, BOTH, true, ENTER_LOCKED, READ_NONE, false, 0, GLYPH_CELL, KEEP_STATE},
    {14, ANY, BOTH, true, ENTER_LOCKED, READ_NONE, false, 0, GLYPH_CELL, KEEP_STATE},
    {1, ANY, BOTH, false, ENTER_PAGE, READ_NONE, false, CURSOR_BY_PAGE, GLYPH_CELL, KEEP_STATE},
    {2, ANY, BOTH, false, ENTER_PAGE, READ_NONE, false, CURSOR_BY_PAGE, GLYPH_CELL, KEEP_STATE},
    {3, ANY, BOTH, false, ENTER_PAGE, READ_NONE, false, CURSOR_BY_PAGE, GLYPH_CELL, KEEP_STATE},
    {4, ANY, BOTH, false, ENTER_PAGE, READ_NONE, false, 48, GLYPH_MENU_CURSOR, KEEP_STATE},
    {5, ANY, BOTH, false, ENTER_PAGE, READ_NONE, false, CURSOR_REGISTER, GLYPH_CELL, KEEP_STATE},
    {6, RUN_ONLY, HX4, false, ENTER_REFUSED, READ_NONE, false, 0, GLYPH_CELL, KEEP_STATE},
    {6, ANY, BOTH, false, ENTER_PAGE, READ_NONE, false, 48, GLYPH_MENU_CURSOR, KEEP_STATE},
    {7, RUN_ONLY, BOTH, false, ENTER_PAGE, READ_NONE, false, 64, GLYPH_CELL, KEEP_STATE},
    {7, STOP_ONLY, HX5, false, ENTER_PAGE, READ_NONE, false, 48, GLYPH_MENU_CURSOR, KEEP_STATE},
    {7, STOP_ONLY, HX4, false, ENTER_PAGE, READ_NONE, false, CURSOR_BY_PAGE, GLYPH_CELL, KEEP_STATE},
    {8, RUN_ONLY, BOTH, false, ENTER_PAGE, READ_NONE, false, PANEL_CURSOR_PASSWORD, GLYPH_PASSWORD, KEEP_STATE},
    {8, STOP_ONLY, HX5, false, ENTER_PAGE, READ_NONE, false, 48, GLYPH_MENU_CURSOR, KEEP_STATE},
    {8, STOP_ONLY, HX4, false, ENTER_PAGE, READ_NONE, false, CURSOR_BY_PAGE, GLYPH_CELL, KEEP_STATE},
    {9, RUN_ONLY, BOTH, false, ENTER_PAGE, READ_NONE, true, 0, GLYPH_MENU_CURSOR, KEEP_STATE},
    {9, STOP_ONLY, BOTH, false, ENTER_PAGE, PANEL_READ_SETTINGS, false, 14, GLYPH_CELL, KEEP_STATE},
    {10, ANY, BOTH, false, ENTER_PAGE, READ_NONE, false, 64, GLYPH_CELL, KEEP_STATE},
    {11, ANY, BOTH, false, ENTER_PAGE, PANEL_READ_CALIBRATION, false, 11, GLYPH_CELL, KEEP_STATE},
    {12, ANY, BOTH, false, ENTER_PAGE, READ_NONE, false, PANEL_CURSOR_PASSWORD, GLYPH_PASSWORD, KEEP_STATE},
    {13, ANY, BOTH, false, ENTER_PAGE, READ_NONE, true, CURSOR_LANGUAGE, GLYPH_MENU_CURSOR, KEEP_STATE},
    {14, ANY, BOTH, false, ENTER_PAGE, READ_NONE, false, CURSOR_BY_PAGE, GLYPH_CELL, KEEP_STATE},
    {15, ANY, BOTH, false, ENTER_PAGE, READ_NONE, false, 48, GLYPH_MENU_CURSOR, KEEP_STATE},
    {16, ANY, BOTH, false, ENTER_PAGE, READ_NONE, false, 48, GLYPH_MENU_CURSOR, KEEP_STATE},
    {17, ANY, BOTH, false, ENTER_PAGE, PANEL_READ_NETWORK, true, 0, GLYPH_MENU_CURSOR, KEEP_STATE},
    {18, ANY, BOTH, false, ENTER_PAGE, READ_NONE, true, 14, GLYPH_CELL, PANEL_EDIT_PAGE},
    {19, ANY, BOTH, false, ENTER_PAGE, READ_NONE, true, 31, GLYPH_CELL, PANEL_EDIT_PAGE},
    {20, ANY, BOTH, false, ENTER_PAGE, READ_NONE, true, 15, GLYPH_CELL, PANEL_EDIT_PAGE},
};

bool Matches(const CPanelMachine& m, const ItemEntry& row, int item)
{
    const bool running = Running(m);
    return row.item == item && (row.when == ANY || (row.when == RUN_ONLY) == running)
           && (row.series == BOTH || (row.series == HX5) == bool(Series3(m)))
           && (!row.needsPassword || m.Station().Password() != 0);
}

// The locked notice over the visible lines: the password label and a mark;
// the menu comes back after a second or at the next key.
void ShowLockedNotice(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    CPanelState& s = m.State();
    const int first = lcd.VisibleBase();
    lcd.ClearRange(first, LCD_PAGE_CELLS);
    LcdPutMenuLabel(lcd, MENU_LABEL_PASSWORD, m.Station().MenuLanguage(), first);
    lcd.Put(first + 11, LCD_GLYPH_CHECK_WIDE);
    lcd.Put(s.m_nPanelCursor, LCD_GLYPH_BLANK);
    s.m_bPanelMessageShown = 1;
    s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
    m.Arm(PANEL_TIMER_MESSAGE, PANEL_MESSAGE_MS);
}

void RefuseWrite(CPanelMachine& m)
{
    m.State().m_nPanelMenuItem = PANEL_ITEM_MAIN;
    m.Effects().message = LoadText(m.Station().IsLinked() ? IDS_WRITE_NEEDS_STOP : IDS_PANEL_NOT_LINKED);
}

int EntryCursor(CPanelMachine& m, const ItemEntry& row)
{
    switch (row.cursor) {
    case CURSOR_REGISTER: return LCD_COLUMNS * m.Lcd().m_nRegisterTopLine + 3;
    case CURSOR_LANGUAGE: {
        const int language = m.Station().MenuLanguage();
        if (language >= 5)
            m.Lcd().m_nListTopLine = language - 4;
        return LCD_COLUMNS * (language - 1);
    }
    default: return row.cursor;
    }
}

void OpenFirstBlockPage(CPanelMachine& m, int)
{
    PanelOpenBlockPage(m, ' ', 'T', 1, true);
}

void OpenParameterPage(CPanelMachine& m, int) { PanelEnterParameterPage(m); }

// The pages other families built and open themselves: the block parameter
// pages, the block editor, and the menu item pages.
struct PageOpener {
    int page;
    void (*open)(CPanelMachine&, int item);
};
const PageOpener kPageOpeners[] = {
    {PANEL_PAGE_PARAMETER, OpenParameterPage},
    {PANEL_PAGE_BLOCK_EDIT, OpenFirstBlockPage},
};

// TRUE when the item's page opens itself (its cursor and state its own).
bool OpenedByItsFamily(CPanelMachine& m, int item)
{
    const int page = m.PageId();
    for (const PageOpener& o : kPageOpeners)
        if (o.page == page) {
            o.open(m, item);
            return true;
        }
    if (ItemFamilyPageId(m) < 0 || page == PANEL_PAGE_LADDER_PASSWORD)
        return false;
    EnterPanelItem(m, item);
    return true;
}

void EnterPage(CPanelMachine& m, const ItemEntry& row)
{
    CPanelState& s = m.State();
    if (row.listTop)
        m.Lcd().m_nListTopLine = 0;
    if (row.read != READ_NONE && m.Station().IsLinked() && !m.Station().ReadFromController(row.read)) {
        s.m_nPanelMenuItem = PANEL_ITEM_MAIN; // the menu stays
        return;
    }
    if (OpenedByItsFamily(m, s.m_nPanelMenuItem))
        return;
    if (row.state != KEEP_STATE)
        s.m_nPanelEditState = row.state;
    if (row.cursor != CURSOR_BY_PAGE)
        s.m_nPanelCursor = EntryCursor(m, row);
    if (m.PageId() == PANEL_PAGE_LADDER_ITEM) {
        m.Lcd().Clear();
        m.Lcd().m_nLcdTopLine = 0;
    }
    ShowCurrentPage(m);
    if (row.cursor == CURSOR_BY_PAGE)
        return;
    m.PlaceCursor(s.m_nPanelCursor);
    if (row.glyph == GLYPH_MENU_CURSOR)
        m.Lcd().m_nCursorGlyph = LCD_GLYPH_CURSOR;
    else if (row.glyph == GLYPH_PASSWORD)
        m.Lcd().m_nCursorGlyph = PasswordPlaceholder(m.Station().Password());
}

void EnterItem(CPanelMachine& m)
{
    CPanelState& s = m.State();
    if (s.m_bPanelMessageShown) {
        s.m_nPanelEditState = PANEL_EDIT_NONE;
        return;
    }
    const int item = CursorLine(m) + 1;
    for (const ItemEntry& row : kItemEntries) {
        if (!Matches(m, row, item))
            continue;
        s.m_nPanelMenuItem = item;
        switch (row.entry) {
        case ENTER_LOCKED: ShowLockedNotice(m); break;
        case ENTER_REFUSED: RefuseWrite(m); break;
        case ENTER_PAGE: EnterPage(m, row); break;
        }
        return;
    }
}

void BackToStatus(CPanelMachine& m)
{
    CPanelState& s = m.State();
    s.m_nPanelScreenMode = PANEL_MODE_STATUS;
    s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
    s.m_nPanelEditState = PANEL_EDIT_RESET;
}

class LadderMenuPage : public CPanelPage {
public:
    void Show(CPanelMachine& m) const override
    {
        CPanelState& s = m.State();
        s.m_nPanelScreenMode = PANEL_MODE_MENU;
        s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
        DrawMenu(m);
        PutMenuCursor(m, CursorLine(m));
    }

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_UP, nullptr, [](CPanelMachine& m) { StepMenuCursor(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, nullptr, [](CPanelMachine& m) { StepMenuCursor(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, nullptr, EnterItem, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, BackToStatus, PANEL_PAGE_LADDER_STATUS},
        };
        return rows;
    }

    // The list again (the RUN state or the language may have changed); a
    // notice over it stays.
    void Refresh(CPanelMachine& m) const override
    {
        if (!m.State().m_bPanelMessageShown)
            Show(m);
    }

    int TopLine(const CPanelMachine& m) const override { return m.Lcd().m_nLcdTopLine; }
    int CursorStyle(const CPanelMachine&) const override { return PANEL_CURSOR_BLOCK; }
};

} // namespace

void OpenLadderMainMenu(CPanelMachine& m)
{
    CPanelState& s = m.State();
    s.m_nPanelScreenMode = PANEL_MODE_MENU;
    s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    s.m_nPanelCursor = 0;
    m.Lcd().m_nLcdTopLine = 0;
    LadderMenuPanelPage().Show(m);
}

void LadderBackToLine(CPanelMachine& m, int line)
{
    CPanelState& s = m.State();
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    s.m_nPanelCursor = LCD_COLUMNS * line;
    m.Lcd().m_bBlockPageAtTop = 0;
    LadderMenuPanelPage().Show(m);
}

void ShowCurrentPage(CPanelMachine& m)
{
    PanelPageOf(m, m.PageId()).Show(m);
}

const CPanelPage& LadderMenuPanelPage()
{
    static const LadderMenuPage page;
    return page;
}
