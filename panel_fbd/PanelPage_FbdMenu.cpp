// The FBD station's menu items: OK on the main list enters the item under
// the cursor by the entry table (or refuses it for a second while a
// password is set, or runs its command at once), the confirmation pages
// with their YES and NO lines, the initial page, and the item page whose
// table gathers the rows of every FBD item page.
#include "panel_fbd/FbdMenuPages.h"
#include "panel/PanelLabels.h"

#include "panel_fbd/FbdBlockEditor.h"

namespace {

enum FbdSeries : int { SERIES_ANY, SERIES_HX5, SERIES_OLDER };

// One way of entering an item: by layout and series, what OK does.
struct FbdEntry {
    int item;
    bool runLayout;
    int series;
    void (*enter)(CPanelMachine&);
};

bool RunLayout(const CPanelMachine& m) { return m.State().m_bPanelRunLayout != 0; }

// ---- the confirmation pages ----

struct ChoicePage {
    int page;
    int title; // its label
    int blanked; // the cells the page blanks from 0
};

const ChoicePage kChoicePages[] = {
    {FBD_PAGE_CLEAR_PROG, MENU_LABEL_CLEAR_PROG, 208},
    {FBD_PAGE_PLC_TO_CARD, MENU_LABEL_PLC_TO_SD, 192},
    {FBD_PAGE_CARD_TO_PLC, MENU_LABEL_SD_TO_PLC, 192},
    {FBD_PAGE_OUTPUT_RECORD, MENU_LABEL_OUTPUT_RECORD, 192},
    {FBD_PAGE_FORMAT_CARD, MENU_LABEL_FORMAT_CARD, 192},
};

int Language(const CPanelMachine& m) { return m.Station().MenuLanguage(); }

void PutChoices(CPanelLcd& lcd, int language)
{
    LcdPutMenuLabel(lcd, MENU_LABEL_YES, language, 2 * LCD_COLUMNS + 1);
    LcdPutMenuLabel(lcd, MENU_LABEL_NO, language, 3 * LCD_COLUMNS + 1);
}

// The run or stop word (the Latin one but in Chinese), then the question.
void ShowRunStopPage(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, 208);
    const int language = Language(m) == PANEL_LANG_CHINESE ? PANEL_LANG_CHINESE : PANEL_LANG_ENGLISH;
    const int taken = LcdPutMenuLabel(lcd, RunLayout(m) ? MENU_LABEL_STOP : MENU_LABEL_RUN, language, 0);
    LcdPutMenuLabel(lcd, MENU_LABEL_RUN_QUESTION, Language(m), language == PANEL_LANG_CHINESE ? taken : taken + 1);
    PutChoices(lcd, Language(m));
}

void ShowChoicePage(CPanelMachine& m, int page)
{
    if (page == FBD_PAGE_RUN_STOP) {
        ShowRunStopPage(m);
        return;
    }
    for (const ChoicePage& c : kChoicePages) {
        if (c.page != page)
            continue;
        m.Lcd().ClearRange(0, c.blanked);
        LcdPutMenuLabel(m.Lcd(), c.title, Language(m), 0);
        PutChoices(m.Lcd(), Language(m));
    }
}

// The initial page: the item's name, then the two start-up choices, the
// stored one checked.
void ShowInitialPage(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.ClearRange(0, LCD_PAGE_CELLS);
    LcdWriter w(lcd, 0);
    LcdPutMenuLabel(lcd, MENU_LABEL_INITIAL, Language(m), 1);
    LcdPutMenuLabel(lcd, MENU_LABEL_FBD_STATUS_WORD, Language(m), 2 * LCD_COLUMNS + 1);
    w.Text(3, 1, "HMI");
    w.Glyph(m.State().m_bPanelInitialFirst ? 2 : 3, 13, LCD_GLYPH_CHECK);
}

// Entering a choice page: the page, the cursor marker on a line.
void OpenChoice(CPanelMachine& m, int cell)
{
    ShowChoicePage(m, FbdPageOf(m));
    PutFbdMarker(m, cell);
}

void EnterYes(CPanelMachine& m) { OpenChoice(m, FBD_CHOICE_YES_CELL); }
// The card pages and the output record open on NO: a card operation is
// never one OK away; Up reaches YES.
void EnterNo(CPanelMachine& m) { OpenChoice(m, FBD_CHOICE_NO_CELL); }

void EnterInitial(CPanelMachine& m)
{
    ShowInitialPage(m);
    PutFbdMarker(m, m.State().m_bPanelInitialFirst ? FBD_CHOICE_YES_CELL : FBD_CHOICE_NO_CELL);
}

// ---- the actions ----

void Command(CPanelMachine& m, int command, bool needsLink)
{
    if (needsLink && !m.Station().IsLinked())
        FbdNotLinked(m);
    else
        m.Effects().command = command;
}

// The commands run at once from the list: the item returns to the list.
void WriteNow(CPanelMachine& m)
{
    Command(m, PANEL_COMMAND_WRITE, true);
    FbdBackToList(m);
    MainMenuPanelPage().Show(m);
}

void ReadNow(CPanelMachine& m)
{
    Command(m, PANEL_COMMAND_READ, true);
    FbdBackToList(m);
    MainMenuPanelPage().Show(m);
}

// The simulation holds the diagram's elements and their order from its
// start: an element the editor placed or deleted under it would be read
// after it is gone. While the station simulates the line enters nothing.
void EnterEditorOffTheSimulation(CPanelMachine& m)
{
    if (m.Station().IsSimulating()) {
        FbdBackToList(m);
        return;
    }
    EnterFbdBlockEditor(m);
}

void EnterPasswordStop(CPanelMachine& m) { EnterFbdPasswordPage(m, false); }
void EnterPasswordRun(CPanelMachine& m) { EnterFbdPasswordPage(m, true); }

const FbdEntry kEntries[] = {
    {FBD_MENU_ITEM_RUN_STOP, false, SERIES_ANY, EnterYes},
    {FBD_MENU_ITEM_RUN_STOP, true, SERIES_ANY, EnterYes},
    {FBD_MENU_ITEM_CLEAR_PROG, false, SERIES_ANY, EnterYes},
    {FBD_MENU_RUN_ITEM_WRITE, true, SERIES_ANY, WriteNow},
    {FBD_MENU_ITEM_WRITE, false, SERIES_HX5, EnterNo},
    {FBD_MENU_ITEM_WRITE, false, SERIES_OLDER, WriteNow},
    {FBD_MENU_ITEM_READ, false, SERIES_HX5, EnterNo},
    {FBD_MENU_ITEM_READ, false, SERIES_OLDER, ReadNow},
    {FBD_MENU_RUN_ITEM_PASSWORD, true, SERIES_ANY, EnterPasswordRun},
    {FBD_MENU_ITEM_SET, false, SERIES_ANY, EnterFbdSystemPage},
    {FBD_MENU_RUN_ITEM_LANGUAGE, true, SERIES_ANY, EnterFbdLanguagePage},
    {FBD_MENU_RUN_ITEM_OUTPUT_RECORD, true, SERIES_HX5, EnterNo},
    {FBD_MENU_ITEM_ANALOG_SET, false, SERIES_ANY, EnterFbdAnalogPage},
    {FBD_MENU_ITEM_PASSWORD, false, SERIES_ANY, EnterPasswordStop},
    {FBD_MENU_ITEM_LANGUAGE, false, SERIES_ANY, EnterFbdLanguagePage},
    {FBD_MENU_ITEM_INITIAL, false, SERIES_ANY, EnterInitial},
    {FBD_MENU_ITEM_OUTPUT_RECORD, false, SERIES_HX5, EnterNo},
    {FBD_MENU_ITEM_FORMAT_CARD, false, SERIES_HX5, EnterNo},
    {FBD_MENU_ITEM_PARAMETER, false, SERIES_ANY, EnterFbdParameter},
    {FBD_MENU_ITEM_PARAMETER, true, SERIES_ANY, EnterFbdParameter},
    {FBD_MENU_ITEM_DATA_REGISTER, false, SERIES_HX5, EnterFbdSharedPage},
    {FBD_MENU_ITEM_DATA_REGISTER, true, SERIES_HX5, EnterFbdSharedPage},
    {FBD_MENU_ITEM_SET_RTC, false, SERIES_ANY, EnterFbdSharedPage},
    {FBD_MENU_RUN_ITEM_SET_RTC, true, SERIES_ANY, EnterFbdSharedPage},
    {FBD_MENU_RUN_ITEM_NET_IO_STATUS, true, SERIES_HX5, EnterFbdSharedPage},
    {FBD_MENU_ITEM_NETCONFIG, false, SERIES_HX5, EnterFbdNetConfig},
    {FBD_MENU_ITEM_NET_IO_SET, false, SERIES_HX5, EnterFbdSharedPage},
    {FBD_MENU_ITEM_MODBUS_SET, false, SERIES_HX5, EnterFbdSharedPage},
    {FBD_MENU_ITEM_MAIL_DATA, false, SERIES_HX5, EnterFbdSharedPage},
    {FBD_MENU_ITEM_FBD, false, SERIES_ANY, EnterFbdBlockEditor},
    {FBD_MENU_ITEM_FBD, true, SERIES_ANY, EnterEditorOffTheSimulation},
};

const FbdEntry* EntryOf(int item, bool runLayout, bool hx5)
{
    for (const FbdEntry& e : kEntries)
        if (e.item == item && e.runLayout == runLayout
            && (e.series == SERIES_ANY || (e.series == SERIES_HX5) == hx5))
            return &e;
    return nullptr;
}

bool PasswordGuarded(int item)
{
    return item == FBD_MENU_ITEM_FBD || item == FBD_MENU_ITEM_CLEAR_PROG || item == FBD_MENU_ITEM_WRITE
           || item == FBD_MENU_ITEM_READ || item == FBD_MENU_ITEM_INITIAL;
}

// A refused item: the password word with the refusal mark over the shown
// lines for a second; the list comes back by itself (or with a key).
void Refuse(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    const int top = lcd.m_nLcdTopLine;
    lcd.ClearRange(LCD_COLUMNS * top, LCD_PAGE_CELLS);
    LcdWriter w(lcd, LCD_COLUMNS * top);
    LcdPutMenuLabel(lcd, MENU_LABEL_FBD_PASSWORD, Language(m), LCD_COLUMNS * top);
    w.Glyph(0, 11, LCD_GLYPH_CHECK_WIDE);
    CPanelState& s = m.State();
    s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
    s.m_bPanelMessageShown = 1;
    m.Arm(PANEL_TIMER_MESSAGE, PANEL_MESSAGE_MS);
}

// ---- the keys of the choice pages ----

bool OnChoicePage(const CPanelMachine& m)
{
    const int page = FbdPageOf(m);
    return page >= FBD_PAGE_RUN_STOP && page <= FBD_PAGE_INITIAL;
}

// The YES line's action of each confirmation page.
void ConfirmYes(CPanelMachine& m, int page)
{
    switch (page) {
    case FBD_PAGE_RUN_STOP: Command(m, RunLayout(m) ? PANEL_COMMAND_STOP : PANEL_COMMAND_RUN, false); break;
    case FBD_PAGE_CLEAR_PROG: FbdSettingsOf(m).ClearProgram(); break;
    case FBD_PAGE_PLC_TO_CARD: Command(m, PANEL_COMMAND_PLC_TO_CARD, true); break;
    case FBD_PAGE_CARD_TO_PLC: Command(m, PANEL_COMMAND_CARD_TO_PLC, true); break;
    case FBD_PAGE_OUTPUT_RECORD: Command(m, PANEL_COMMAND_OUTPUT_RECORD, true); break;
    case FBD_PAGE_FORMAT_CARD: Command(m, PANEL_COMMAND_FORMAT_CARD, true); break;
    default: break;
    }
}

// OK on a choice page acts on the YES line only (the initial page stores
// the line chosen); either way the list comes back.
void ConfirmChoice(CPanelMachine& m)
{
    const int page = FbdPageOf(m);
    const bool yes = m.State().m_nPanelCursor == FBD_CHOICE_YES_CELL;
    if (page == FBD_PAGE_INITIAL)
        m.State().m_bPanelInitialFirst = yes ? 1 : 0;
    else if (yes)
        ConfirmYes(m, page);
    FbdBackToList(m);
}

// ---- the item page ----

bool OnOwnPage(const CPanelMachine& m)
{
    return FbdPageOf(m) != FBD_PAGE_NONE;
}

void EscapeToList(CPanelMachine& m)
{
    if (FbdPageOf(m) == FBD_PAGE_SYSTEM)
        m.State().m_nSetSubPage = 1;
    FbdBackToList(m);
}

class FbdItemPage : public CPanelPage {
public:
    // The item's page was written on entry; the machine keeps it.
    void Show(CPanelMachine&) const override {}

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = [] {
            std::vector<PanelTransition> all = FbdChoiceRows();
            const std::vector<PanelTransition>& settings = FbdSettingRows();
            all.insert(all.end(), settings.begin(), settings.end());
            all.push_back({PANEL_KEY_ESC, OnOwnPage, EscapeToList, PANEL_PAGE_MAIN_MENU});
            const std::vector<PanelTransition>& parameter = FbdParameterRows();
            all.insert(all.end(), parameter.begin(), parameter.end());
            // An item whose page is not one of these acts as any entered item.
            const std::vector<PanelTransition>& other = ItemPanelPage().Transitions();
            all.insert(all.end(), other.begin(), other.end());
            return all;
        }();
        return rows;
    }

    void Refresh(CPanelMachine& m) const override
    {
        if (!OnOwnPage(m))
            ItemPanelPage().Refresh(m);
    }

    // A value typed or stepped on the page, a setting of a block's page.
    bool EditOpen(const CPanelMachine& m) const override
    {
        const int state = m.State().m_nPanelEditState;
        return state == PANEL_EDIT_FIELD || state == PANEL_EDIT_VALUE;
    }

    void RedrawFromProgram(CPanelMachine& m) const override
    {
        if (!OnOwnPage(m))
            ItemPanelPage().RedrawFromProgram(m);
        else if (!RedrawFbdSettingPage(m))
            RedrawFbdChoicePage(m);
    }

    int TopLine(const CPanelMachine& m) const override
    {
        if (!OnOwnPage(m))
            return ItemPanelPage().TopLine(m);
        return FbdPageOf(m) == FBD_PAGE_LANGUAGE ? m.Lcd().m_nListTopLine : 0;
    }

    int CursorStyle(const CPanelMachine& m) const override
    {
        if (!OnOwnPage(m))
            return ItemPanelPage().CursorStyle(m);
        return m.State().m_nPanelEditState == PANEL_EDIT_VALUE ? PANEL_CURSOR_UNDERLINE : PANEL_CURSOR_BLOCK;
    }
};

} // namespace

int FbdPageOf(const CPanelMachine& m)
{
    const CPanelState& s = m.State();
    if (s.m_nPanelScreenMode != PANEL_MODE_MENU || s.m_nPanelMenuItem == PANEL_ITEM_MAIN)
        return FBD_PAGE_NONE;
    return s.m_nPanelFbdPage;
}

namespace {

// The page of an item by the layout and the series.
int PageOfItem(int item, bool runLayout, bool hx5)
{
    if (runLayout) {
        switch (item) {
        case FBD_MENU_ITEM_RUN_STOP: return FBD_PAGE_RUN_STOP;
        case FBD_MENU_RUN_ITEM_PASSWORD: return FBD_PAGE_PASSWORD;
        case FBD_MENU_RUN_ITEM_LANGUAGE: return FBD_PAGE_LANGUAGE;
        case FBD_MENU_RUN_ITEM_OUTPUT_RECORD: return hx5 ? FBD_PAGE_OUTPUT_RECORD : FBD_PAGE_NONE;
        default: return FBD_PAGE_NONE;
        }
    }
    switch (item) {
    case FBD_MENU_ITEM_RUN_STOP: return FBD_PAGE_RUN_STOP;
    case FBD_MENU_ITEM_CLEAR_PROG: return FBD_PAGE_CLEAR_PROG;
    case FBD_MENU_ITEM_WRITE: return hx5 ? FBD_PAGE_PLC_TO_CARD : FBD_PAGE_NONE;
    case FBD_MENU_ITEM_READ: return hx5 ? FBD_PAGE_CARD_TO_PLC : FBD_PAGE_NONE;
    case FBD_MENU_ITEM_SET: return FBD_PAGE_SYSTEM;
    case FBD_MENU_ITEM_ANALOG_SET: return FBD_PAGE_ANALOG;
    case FBD_MENU_ITEM_PASSWORD: return FBD_PAGE_PASSWORD;
    case FBD_MENU_ITEM_LANGUAGE: return FBD_PAGE_LANGUAGE;
    case FBD_MENU_ITEM_INITIAL: return FBD_PAGE_INITIAL;
    case FBD_MENU_ITEM_OUTPUT_RECORD: return hx5 ? FBD_PAGE_OUTPUT_RECORD : FBD_PAGE_NONE;
    case FBD_MENU_ITEM_FORMAT_CARD: return hx5 ? FBD_PAGE_FORMAT_CARD : FBD_PAGE_NONE;
    default: return FBD_PAGE_NONE;
    }
}

} // namespace

void FbdEnterMenuItem(CPanelMachine& m)
{
    CPanelState& s = m.State();
    const int item = s.m_nPanelCursor / LCD_COLUMNS + 1;
    if (m.Station().Password() != 0 && PasswordGuarded(item)) {
        Refuse(m);
        return;
    }
    const bool runLayout = m.Station().IsRunning();
    const FbdEntry* entry = EntryOf(item, runLayout, m.Station().IsSeries3());
    // An item without a page here leaves the list as it is.
    if (!entry)
        return;
    s.m_nPanelMenuItem = item;
    s.m_bPanelRunLayout = runLayout ? 1 : 0;
    s.m_nPanelFbdPage = PageOfItem(item, runLayout, m.Station().IsSeries3());
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    entry->enter(m);
    m.Effects().repaint = true;
}

void FbdBackToList(CPanelMachine& m)
{
    CPanelState& s = m.State();
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    if (s.m_nPanelMenuItem != PANEL_ITEM_MAIN)
        s.m_nPanelCursor = LCD_COLUMNS * (s.m_nPanelMenuItem - 1);
    s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
    s.m_nPanelFbdPage = FBD_PAGE_NONE;
}

void FbdNotLinked(CPanelMachine& m)
{
    m.Effects().message = PANEL_NOT_LINKED_TEXT;
}

bool RedrawFbdChoicePage(CPanelMachine& m)
{
    const int page = FbdPageOf(m);
    if (page == FBD_PAGE_INITIAL)
        ShowInitialPage(m);
    else if (OnChoicePage(m))
        ShowChoicePage(m, page);
    else
        return false;
    PutFbdMarker(m, m.State().m_nPanelCursor);
    return true;
}

void PutFbdMarker(CPanelMachine& m, int cell)
{
    CPanelLcd& lcd = m.Lcd();
    CPanelState& s = m.State();
    if (lcd.Cell(s.m_nPanelCursor) == LCD_GLYPH_CURSOR)
        lcd.Put(s.m_nPanelCursor, LCD_GLYPH_BLANK);
    lcd.Put(cell, LCD_GLYPH_CURSOR);
    m.MoveCursor(cell);
}

const std::vector<PanelTransition>& FbdChoiceRows()
{
    static const std::vector<PanelTransition> rows = {
        {PANEL_KEY_UP, OnChoicePage, [](CPanelMachine& m) { PutFbdMarker(m, FBD_CHOICE_YES_CELL); }, PANEL_PAGE_SAME},
        {PANEL_KEY_DOWN, OnChoicePage, [](CPanelMachine& m) { PutFbdMarker(m, FBD_CHOICE_NO_CELL); }, PANEL_PAGE_SAME},
        {PANEL_KEY_OK, OnChoicePage, ConfirmChoice, PANEL_PAGE_MAIN_MENU},
    };
    return rows;
}

const CPanelPage& FbdItemPanelPage()
{
    static const FbdItemPage page;
    return page;
}
