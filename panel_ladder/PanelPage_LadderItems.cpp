// The entered items of a ladder station's menu: which page each item stands
// on, ESC one level back from any of them (a table by item and edit state),
// the password item, and the page of an item whose own page is not built,
// which keeps the shared item page's refresh, top line and cursor.
#include "panel/LadderMenuLabels.h"
#include "panel_ladder/LadderPages.h"
#include "panel/PanelItems.h"
#include "panel/PanelPage.h"

namespace {

enum When : int { ANY, STOP_ONLY, RUN_ONLY };

// The page of an entered item; items without a row stand on
// PANEL_PAGE_LADDER_ITEM until their page is built.
struct ItemPageRow {
    int item;
    When when;
    int page;
};

const ItemPageRow kItemPages[] = {
    {PANEL_ITEM_PASSWORD, ANY, PANEL_PAGE_LADDER_PASSWORD},
    {PANEL_ITEM_READ, RUN_ONLY, PANEL_PAGE_LADDER_PASSWORD}, // line 7 of the RUN menu
};

// ---- ESC on an entered item ----

enum : int { ANY_STATE = -1000 };

struct EscRow {
    int item;
    int first, last; // edit states (ANY_STATE: any)
    void (*action)(CPanelMachine&);
};

CPanelState& S(CPanelMachine& m) { return m.State(); }
int Item(CPanelMachine& m) { return m.State().m_nPanelMenuItem; }

// The page shown again in edit state `state`, the cursor where it was (or
// on `cursor`), the glyph under it taken.
void Reshow(CPanelMachine& m, int state, int cursor = -1)
{
    const int keep = S(m).m_nPanelCursor;
    S(m).m_nPanelEditState = state;
    ShowCurrentPage(m);
    m.PlaceCursor(cursor >= 0 ? cursor : keep);
}

void BackToPreviousLine(CPanelMachine& m) { LadderBackToLine(m, Item(m) - 1); }

void LeaveBlockPage(CPanelMachine& m)
{
    S(m).m_bPanelPidArPage = 0;
    BackToPreviousLine(m);
}

void LeaveLadderDisplay(CPanelMachine& m)
{
    m.Lcd().m_nLcdTopLine = 0;
    LadderBackToLine(m, 0);
}

void LeavePasswordItem(CPanelMachine& m)
{
    CPanelState& s = S(m);
    if (s.m_bPanelPasswordItemPage) {
        // Opened from the status screen: back there.
        s.m_bPanelPasswordItemPage = 0;
        s.m_nPanelScreenMode = PANEL_MODE_STATUS;
        s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
        s.m_nPanelEditState = PANEL_EDIT_RESET;
        ShowCurrentPage(m);
        return;
    }
    BackToPreviousLine(m);
}

void DropTypedPassword(CPanelMachine& m)
{
    for (int d = 0; d < 4; ++d)
        PasswordDigits(S(m))[d] = 0;
    Reshow(m, PANEL_EDIT_NONE);
}

void LeaveSettings(CPanelMachine& m)
{
    S(m).m_nSetSubPage = 1;
    BackToPreviousLine(m);
}

// The network configuration list with the cursor on the entry left.
void BackToNetList(CPanelMachine& m)
{
    const int entry = S(m).m_nPanelEditState - PANEL_EDIT_PAGE;
    if (entry >= 4)
        m.Lcd().m_nListTopLine = entry - 3;
    Reshow(m, PANEL_EDIT_NONE, LCD_COLUMNS * entry);
    m.Lcd().m_nCursorGlyph = LCD_GLYPH_CURSOR;
}

void NetIoSubPageBack(CPanelMachine& m)
{
    const int k = S(m).m_nPanelEditState - 4;
    Reshow(m, PANEL_EDIT_PAGE, LCD_COLUMNS * k + 14);
}

const EscRow kEscRows[] = {
    {PANEL_ITEM_LADDER, 0, 0, LeaveLadderDisplay},
    {PANEL_ITEM_LADDER, ANY_STATE, 0, [](CPanelMachine& m) { Reshow(m, PANEL_EDIT_NONE); }},
    {PANEL_ITEM_FUN_BLOCK, PANEL_EDIT_PAGE, PANEL_EDIT_PAGE, LeaveBlockPage},
    {PANEL_ITEM_FUN_BLOCK, ANY_STATE, 0, [](CPanelMachine& m) { Reshow(m, PANEL_EDIT_PAGE); }},
    {PANEL_ITEM_PARAMETER, PANEL_EDIT_PAGE, PANEL_EDIT_PAGE, LeaveBlockPage},
    {PANEL_ITEM_PARAMETER, ANY_STATE, 0, [](CPanelMachine& m) { Reshow(m, PANEL_EDIT_PAGE); }},
    {PANEL_ITEM_DATA_REGISTER, 1, 1, [](CPanelMachine& m) { Reshow(m, PANEL_EDIT_NONE); }},
    {PANEL_ITEM_SET, PANEL_EDIT_VALUE, PANEL_EDIT_VALUE, [](CPanelMachine& m) { Reshow(m, PANEL_EDIT_NONE); }},
    {PANEL_ITEM_SET, ANY_STATE, 0, LeaveSettings},
    {PANEL_ITEM_SET_RTC, PANEL_EDIT_VALUE, PANEL_EDIT_VALUE,
     [](CPanelMachine& m) { Reshow(m, PANEL_EDIT_NONE, 4 * LCD_COLUMNS); }},
    {PANEL_ITEM_ANALOG_SET, PANEL_EDIT_VALUE, PANEL_EDIT_VALUE, [](CPanelMachine& m) { Reshow(m, PANEL_EDIT_NONE); }},
    {PANEL_ITEM_PASSWORD, PANEL_EDIT_VALUE, PANEL_EDIT_VALUE, DropTypedPassword},
    {PANEL_ITEM_PASSWORD, ANY_STATE, 0, LeavePasswordItem},
    {PANEL_ITEM_LANGUAGE, PANEL_EDIT_VALUE, PANEL_EDIT_VALUE, [](CPanelMachine& m) { Reshow(m, PANEL_EDIT_NONE); }},
    {PANEL_ITEM_NETCONFIG, 13, 16, [](CPanelMachine& m) { Reshow(m, S(m).m_nPanelEditState - 10, 30); }},
    {PANEL_ITEM_NETCONFIG, 18, 18, [](CPanelMachine& m) { Reshow(m, 8, 15); }},
    {PANEL_ITEM_NETCONFIG, 3, 8, BackToNetList},
    {PANEL_ITEM_NET_IO_SET, 4, 7, NetIoSubPageBack},
    {PANEL_ITEM_NET_IO_SET, 13, 13, [](CPanelMachine& m) { Reshow(m, PANEL_EDIT_PAGE); }},
    {PANEL_ITEM_NET_IO_SET, 14, 17, [](CPanelMachine& m) { Reshow(m, S(m).m_nPanelEditState - 10, 46); }},
    {PANEL_ITEM_NET_IO_SET, 3, 3, BackToPreviousLine},
    {PANEL_ITEM_NET_IO_SET, ANY_STATE, 0, nullptr},
    {PANEL_ITEM_MODBUS_SET, 13, 13, [](CPanelMachine& m) { Reshow(m, PANEL_EDIT_PAGE); }},
    {PANEL_ITEM_MODBUS_SET, 4, 4, [](CPanelMachine& m) { Reshow(m, PANEL_EDIT_PAGE, 31); }},
    {PANEL_ITEM_MODBUS_SET, 14, 14, [](CPanelMachine& m) { Reshow(m, 4); }},
    {PANEL_ITEM_MODBUS_SET, 3, 3, BackToPreviousLine},
    {PANEL_ITEM_MODBUS_SET, ANY_STATE, 0, nullptr},
    // Any other item: a value being edited is left for the page (which is
    // not drawn again); otherwise back to the item's line, browsing.
    {ANY_STATE, PANEL_EDIT_VALUE, PANEL_EDIT_VALUE, [](CPanelMachine& m) { S(m).m_nPanelEditState = PANEL_EDIT_NONE; }},
    {ANY_STATE, ANY_STATE, 0, BackToPreviousLine},
};

bool EscMatches(const EscRow& row, int item, int state)
{
    return (row.item == ANY_STATE || row.item == item)
           && (row.first == ANY_STATE || (state >= row.first && state <= row.last));
}

// ---- the password item ----

void StartPasswordEdit(CPanelMachine& m)
{
    CPanelState& s = S(m);
    if (s.m_nPanelEditState != PANEL_EDIT_VALUE)
        for (int d = 0; d < 4; ++d)
            PasswordDigits(s)[d] = 0;
    s.m_nPanelEditState = PANEL_EDIT_VALUE;
    ShowLadderPasswordPage(m);
    m.PlaceCursor(s.m_nPanelCursor);
}

bool EditingPassword(const CPanelMachine& m) { return m.State().m_nPanelEditState == PANEL_EDIT_VALUE; }

// The password after OK on `typed`: with none stored the typed code (FFFF
// is none), with one stored its own code removes it and any other keeps it.
int PasswordAfter(int stored, int typed)
{
    if (stored == 0)
        return typed == 0xFFFF ? 0 : typed;
    return typed == stored ? 0 : stored;
}

// OK on the password page. At the status screen's gate the stored code
// opens the main menu and another asks again; on the menu's item the typed
// code sets or removes the password (one undo step when it changes).
void CommitPassword(CPanelMachine& m)
{
    CPanelState& s = S(m);
    const int typed = TypedPassword(s);
    const int stored = m.Station().Password();
    for (int d = 0; d < 4; ++d)
        PasswordDigits(s)[d] = 0;
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    if (s.m_bPanelPasswordItemPage) {
        if (typed == stored) {
            s.m_bPanelPasswordItemPage = 0;
            OpenLadderMainMenu(m);
        } else {
            ShowLadderPasswordPage(m);
            m.PlaceCursor(s.m_nPanelCursor);
        }
        return;
    }
    const int next = PasswordAfter(stored, typed);
    IPanelItems* items = m.Station().Items();
    if (next == stored || !items || !items->StorePassword(next))
        m.Station().MarkModified();
    ShowLadderPasswordPage(m);
    m.PlaceCursor(s.m_nPanelCursor);
}

class LadderPasswordPage : public CPanelPage {
public:
    void Show(CPanelMachine& m) const override
    {
        ShowLadderPasswordPage(m);
        if (m.State().m_nPanelCursor < PANEL_PASSWORD_FIRST_DIGIT || m.State().m_nPanelCursor > PANEL_CURSOR_PASSWORD)
            m.State().m_nPanelCursor = PANEL_CURSOR_PASSWORD;
        m.PlaceCursor(m.State().m_nPanelCursor);
    }

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_UP, LadderSelHeldIdle, nullptr, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, LadderSelHeldIdle, nullptr, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, nullptr, StartPasswordEdit, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, EditingPassword, [](CPanelMachine& m) { StepPasswordDigit(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, EditingPassword, [](CPanelMachine& m) { StepPasswordDigit(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, EditingPassword, [](CPanelMachine& m) { MovePasswordCursor(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, EditingPassword, [](CPanelMachine& m) { MovePasswordCursor(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, EditingPassword, CommitPassword, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, nullptr, LadderItemEscape, PANEL_PAGE_SAME},
        };
        return rows;
    }

    int CursorStyle(const CPanelMachine& m) const override
    {
        return EditingPassword(m) ? PANEL_CURSOR_UNDERLINE : PANEL_CURSOR_BLOCK;
    }

    bool EditOpen(const CPanelMachine& m) const override { return EditingPassword(m); }
    void RedrawFromProgram(CPanelMachine& m) const override { Show(m); }
};

// An item whose page is not built yet: the store as it is (entering
// blanks it), the shared item page's refresh, top line and cursor rule.
class LadderItemPage : public CPanelPage {
public:
    void Show(CPanelMachine&) const override {}

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_ESC, nullptr, LadderItemEscape, PANEL_PAGE_SAME},
        };
        return rows;
    }

    void Refresh(CPanelMachine& m) const override { ItemPanelPage().Refresh(m); }
    int TopLine(const CPanelMachine& m) const override { return ItemPanelPage().TopLine(m); }
    int CursorStyle(const CPanelMachine& m) const override { return ItemPanelPage().CursorStyle(m); }
};

} // namespace

int LadderItemPageId(int item, bool running)
{
    for (const ItemPageRow& row : kItemPages)
        if (row.item == item && (row.when == ANY || (row.when == RUN_ONLY) == running))
            return row.page;
    return PANEL_PAGE_LADDER_ITEM;
}

namespace {

// The block editor's page: the function block item, or a block opened over
// the ladder display (whose ESC and DEL stay the display's).
bool OnBlockPage(const CPanelState& s)
{
    const int e = s.m_nPanelEditState;
    const bool blockState = e == PANEL_EDIT_PAGE || e == PANEL_EDIT_BLOCK_FIELD || e == PANEL_EDIT_BLOCK_KIND;
    return s.m_nPanelMenuItem == PANEL_ITEM_FUN_BLOCK || (s.m_nPanelMenuItem == PANEL_ITEM_LADDER && blockState);
}

} // namespace

int LadderPageIdOf(const CPanelState& s, bool running, bool series3)
{
    if (s.m_nPanelScreenMode != PANEL_MODE_MENU)
        return PANEL_PAGE_LADDER_STATUS;
    if (s.m_nPanelMenuItem == PANEL_ITEM_MAIN)
        return PANEL_PAGE_LADDER_MENU;
    if (s.m_nPanelMenuItem == PANEL_ITEM_PARAMETER)
        return PANEL_PAGE_PARAMETER;
    if (OnBlockPage(s))
        return PANEL_PAGE_BLOCK_EDIT;
    if (s.m_nPanelMenuItem == PANEL_ITEM_LADDER)
        return PANEL_PAGE_LADDER;
    const int own = LadderItemPageId(s.m_nPanelMenuItem, running);
    if (own != PANEL_PAGE_LADDER_ITEM)
        return own;
    const int family = LadderItemPageId(s, running, series3);
    return family >= 0 ? family : PANEL_PAGE_LADDER_ITEM;
}

void LadderItemEscape(CPanelMachine& m)
{
    CPanelState& s = S(m);
    if (s.m_bClockShortcut && s.m_nPanelEditState != PANEL_EDIT_VALUE) {
        s.m_bClockShortcut = 0;
        s.m_nPanelScreenMode = PANEL_MODE_STATUS;
        s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
        s.m_nPanelEditState = PANEL_EDIT_RESET;
        ShowCurrentPage(m);
        return;
    }
    for (const EscRow& row : kEscRows) {
        if (!EscMatches(row, s.m_nPanelMenuItem, s.m_nPanelEditState))
            continue;
        if (row.action)
            row.action(m);
        break;
    }
    m.Effects().repaint = true;
}

int* PasswordDigits(CPanelState& s)
{
    return s.m_PanelDigits + PANEL_PASSWORD_FIRST_DIGIT;
}

int TypedPassword(CPanelState& s)
{
    const int* d = PasswordDigits(s);
    return ((d[0] & 0xF) << 12) | ((d[1] & 0xF) << 8) | ((d[2] & 0xF) << 4) | (d[3] & 0xF);
}

void ShowLadderPasswordPage(CPanelMachine& m)
{
    CPanelState& s = m.State();
    m.Lcd().m_nLcdTopLine = 0;
    LcdShowPasswordEntry(m.Lcd(), m.Station().MenuLanguage(), m.Station().Password(),
                         s.m_nPanelEditState == PANEL_EDIT_VALUE, PasswordDigits(s));
}

void StepPasswordDigit(CPanelMachine& m, int step)
{
    CPanelState& s = m.State();
    const int cell = s.m_nPanelCursor;
    if (cell < PANEL_PASSWORD_FIRST_DIGIT || cell > PANEL_CURSOR_PASSWORD)
        return;
    int& digit = s.m_PanelDigits[cell];
    digit = (digit + step + 16) & 0xF;
    ShowLadderPasswordPage(m);
    m.PlaceCursor(cell);
}

void MovePasswordCursor(CPanelMachine& m, int step)
{
    const int cell = m.State().m_nPanelCursor + step;
    if (cell < PANEL_PASSWORD_FIRST_DIGIT || cell > PANEL_CURSOR_PASSWORD)
        return;
    m.MoveCursor(cell);
}

const CPanelPage& LadderPasswordPanelPage()
{
    static const LadderPasswordPage page;
    return page;
}

const CPanelPage& LadderItemPanelPage()
{
    static const LadderItemPage page;
    return page;
}
