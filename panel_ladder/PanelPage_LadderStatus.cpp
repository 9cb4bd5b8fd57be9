// The status screen of a ladder station: the I/O status pages (those the
// station's I/O display settings hide are passed over), the HMI screens the
// program switches on, the password asked before the menu opens, and ESC
// to the menu. The HMI field editing of the shown screen is
// PanelPage_LadderHmiFields.cpp's.
#include "link/StatusImage.h"
#include "panel_ladder/LadderHmiFields.h"
#include "panel/LadderMenuLabels.h"
#include "panel_ladder/LadderPages.h"
#include "panel/PanelItems.h"
#include "panel/PanelPage.h"

namespace {

enum : int {
    HMI_SCREENS = 31,
    PASSWORD_MENU_LOCK = 0xA000, // from here on only the password item opens
    STATUS_COLON_CELL = 3 * LCD_COLUMNS + 12,
};

CPanelState& S(CPanelMachine& m) { return m.State(); }
const CPanelState& S(const CPanelMachine& m) { return m.State(); }

bool PasswordEntry(const CPanelMachine& m) { return S(m).m_bPanelPasswordEntry != 0; }
bool TypingPassword(const CPanelMachine& m)
{
    return PasswordEntry(m) && S(m).m_nPanelEditState == PANEL_EDIT_VALUE;
}

// The arrows are free when the key-input setting is off (or SEL is held);
// with it on they page nothing, on page 0 where they are the inputs and on
// the other pages alike.
bool ArrowsFree(const CPanelMachine& m)
{
    return !m.Station().KeyInputSetting() || S(m).m_bSelHeld;
}

// ---- status pages ----

// The next page shown from `page` one way: hidden pages passed over, past
// the last page back to 0; page 0 is always shown.
int NextShownPage(const CPanelMachine& m, int page, int step)
{
    const int last = m.Station().LastStatusPage();
    for (int tries = 0; tries <= last; ++tries) {
        page += step;
        if (page > last)
            return 0;
        if (page < 0)
            page = last;
        if (page == 0 || !m.Station().StatusPageHidden(page))
            return page;
    }
    return 0;
}

bool StepsPages(const CPanelMachine& m)
{
    const CPanelState& s = S(m);
    return ArrowsFree(m) && s.m_nActiveHmiScreens == 0 && !s.m_bPanelHmiFieldMode;
}

void StepPage(CPanelMachine& m, int step)
{
    CPanelState& s = S(m);
    s.m_nPanelStatusPage = NextShownPage(m, s.m_nPanelStatusPage, step);
    s.m_nPanelHmiScreen = PANEL_HMI_SCREEN_NONE;
    ShowCurrentPage(m);
}

// ---- HMI screens switched on by the program: a set stepped through ----

bool ScreenActive(const CPanelMachine& m, int n)
{
    return m.Station().StatusBit(STATUS_H + n - 1) != 0;
}

bool StepsHmiScreens(const CPanelMachine& m)
{
    const CPanelState& s = S(m);
    return ArrowsFree(m) && s.m_nActiveHmiScreens > 0 && !s.m_bPanelHmiFieldSelected && m.Station().IsLive();
}

// The first active screen from `from` one way within 1..31; 0 none.
int ActiveScreenFrom(const CPanelMachine& m, int from, int step)
{
    for (int n = from; n >= 1 && n <= HMI_SCREENS; n += step)
        if (ScreenActive(m, n))
            return n;
    return 0;
}

// Down (step +1) walks the active screens upward, then the status pages
// from the last down to 0, then the first active screen again; Up the
// other way round.
void StepHmiScreen(CPanelMachine& m, int step)
{
    CPanelState& s = S(m);
    const int n = s.m_nPanelHmiScreen >= 1 && s.m_nPanelHmiScreen <= HMI_SCREENS ? s.m_nPanelHmiScreen : 0;
    const int page = s.m_nPanelStatusPage;
    if (n > 0) {
        const int next = ActiveScreenFrom(m, n + step, step);
        s.m_nPanelHmiScreen = next > 0 ? next : PANEL_HMI_SCREEN_NONE;
        if (next == 0)
            s.m_nPanelStatusPage = step > 0 ? NextShownPage(m, 0, -1) : 0;
    } else if (step > 0 ? page == 0 : NextShownPage(m, page, 1) == 0) {
        const int next = ActiveScreenFrom(m, step > 0 ? 1 : HMI_SCREENS, step);
        s.m_nPanelHmiScreen = next > 0 ? next : PANEL_HMI_SCREEN_NONE;
    } else {
        s.m_nPanelStatusPage = NextShownPage(m, page, -step);
    }
    ShowCurrentPage(m);
}

// ---- HMI screens browsed with none switched on (SEL held) ----

bool BrowsesScreens(const CPanelMachine& m)
{
    const CPanelState& s = S(m);
    return ArrowsFree(m) && s.m_bPanelHmiFieldMode && s.m_nActiveHmiScreens == 0 && !s.m_bPanelHmiFieldSelected;
}

// The release of the SEL hold that began the browsing chooses no field.
bool HoldReleased(const CPanelMachine& m)
{
    const CPanelState& s = S(m);
    return s.m_bPanelHmiBrowse && s.m_bPanelHmiFieldMode && !s.m_bPanelHmiFieldSelected;
}

// ---- the clock opened from the status screen: OK with SEL held ----

bool ClockShortcutAsked(const CPanelMachine& m)
{
    const CPanelState& s = S(m);
    return s.m_bSelHeld && s.m_nActiveHmiScreens == 0 && !s.m_bPanelHmiFieldMode && !s.m_bPanelPasswordEntry;
}

// The menu's clock item (its place differs by menu), entered with the
// shortcut mark: its ESC comes back to the status screen.
void OpenClockShortcut(CPanelMachine& m)
{
    CPanelState& s = S(m);
    IPanelItems* items = m.Station().Items();
    if (!items)
        return;
    for (int item = PANEL_ITEM_LADDER; item <= PANEL_ITEM_MAIL_DATA; ++item) {
        s.m_nPanelMenuItem = item;
        if (items->ItemPage(s, m.Station().IsRunning(), m.Station().IsSeries3()) == PANEL_PAGE_CLOCK) {
            s.m_bClockShortcut = 1;
            EnterPanelItem(m, item);
            return;
        }
    }
    s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
}

// ---- the password asked before the menu ----

void ShowPasswordAsked(CPanelMachine& m, int cursor)
{
    ShowLadderPasswordPage(m);
    m.PlaceCursor(cursor);
}

void AskPassword(CPanelMachine& m)
{
    CPanelState& s = S(m);
    s.m_bPanelPasswordEntry = 1;
    for (int& v : s.m_PanelDigits)
        v = 0;
    m.Lcd().ClearRange(0, LCD_PAGE_CELLS);
    ShowPasswordAsked(m, PANEL_CURSOR_PASSWORD);
}

void StartPasswordTyping(CPanelMachine& m)
{
    CPanelState& s = S(m);
    if (s.m_nPanelEditState != PANEL_EDIT_VALUE)
        for (int& v : s.m_PanelDigits)
            v = 0;
    s.m_nPanelEditState = PANEL_EDIT_VALUE;
    // The status pages shown behind the question moved the cursor off the
    // digits, where no key would type one.
    const bool onDigit = s.m_nPanelCursor >= PANEL_PASSWORD_FIRST_DIGIT && s.m_nPanelCursor <= PANEL_CURSOR_PASSWORD;
    ShowPasswordAsked(m, onDigit ? s.m_nPanelCursor : int(PANEL_CURSOR_PASSWORD));
}

void CheckPassword(CPanelMachine& m)
{
    CPanelState& s = S(m);
    if (TypedPassword(s) == m.Station().Password()) {
        s.m_bPanelPasswordEntry = 0;
        OpenLadderMainMenu(m);
        return;
    }
    s.m_nPanelEditState = PANEL_EDIT_RESET; // masked again, typed anew after SEL
    ShowPasswordAsked(m, s.m_nPanelCursor);
}

// Up and Down while the password is asked: the status pages step as ever
// when no HMI screen is on (shown while the password is not being typed,
// the question still pending); typed, the digit steps and the password
// page comes back. The HMI screens stay.
void ArrowUnderPassword(CPanelMachine& m, int step)
{
    CPanelState& s = S(m);
    const bool typing = TypingPassword(m);
    if (StepsPages(m)) {
        s.m_nPanelStatusPage = NextShownPage(m, s.m_nPanelStatusPage, step);
        s.m_nPanelHmiScreen = PANEL_HMI_SCREEN_NONE;
        if (!typing) {
            m.Station().LcdShowStatusScreen(m.Lcd());
            m.PlaceCursor(s.m_nPanelCursor);
        }
    }
    if (typing)
        StepPasswordDigit(m, step);
    m.Effects().repaint = true;
}

// ---- ESC on the status screen, first row that applies ----

struct EscRow {
    bool (*guard)(const CPanelMachine&);
    void (*action)(CPanelMachine&);
};

bool HmiFieldMode(const CPanelMachine& m) { return S(m).m_bPanelHmiFieldMode != 0; }

// A stored password from 0xA000 on locks the menu: only the password item
// opens, and only while no HMI screen is on.
bool MenuLocked(const CPanelMachine& m)
{
    const CPanelState& s = S(m);
    return m.Station().Password() >= PASSWORD_MENU_LOCK
           && (s.m_nPanelEditState == PANEL_EDIT_RESET || s.m_nPanelEditState == PANEL_EDIT_NONE)
           && s.m_nActiveHmiScreens == 0;
}

void OpenPasswordItem(CPanelMachine& m)
{
    CPanelState& s = S(m);
    s.m_bPanelPasswordItemPage = 1;
    s.m_nPanelScreenMode = PANEL_MODE_MENU;
    s.m_nPanelMenuItem = PANEL_ITEM_PASSWORD;
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    s.m_nPanelCursor = PANEL_CURSOR_PASSWORD;
    ShowCurrentPage(m);
}

bool LiveWithHmiScreen(const CPanelMachine& m)
{
    return m.Station().IsLive() && S(m).m_nActiveHmiScreens > 0;
}

// Live with an HMI screen on: ESC asks the password (typed digits dropped
// on a second ESC, the page left on a third) before the menu opens.
void EscapeOverHmiScreen(CPanelMachine& m)
{
    CPanelState& s = S(m);
    if (s.m_bPanelPasswordEntry) {
        if (s.m_nPanelEditState == PANEL_EDIT_VALUE) {
            s.m_nPanelEditState = PANEL_EDIT_RESET;
            ShowPasswordAsked(m, s.m_nPanelCursor);
        } else {
            s.m_bPanelPasswordEntry = 0;
            ShowCurrentPage(m);
        }
    } else if (m.Station().Password() != 0) {
        AskPassword(m);
    } else {
        OpenLadderMainMenu(m);
    }
}

const EscRow kEscRows[] = {
    {HmiFieldMode, LadderHmiFieldEscape},
    {MenuLocked, OpenPasswordItem},
    {LiveWithHmiScreen, EscapeOverHmiScreen},
    {PasswordEntry, [](CPanelMachine& m) {
         S(m).m_bPanelPasswordEntry = 0;
         ShowCurrentPage(m);
     }},
    {nullptr, OpenLadderMainMenu},
};

void StatusEscape(CPanelMachine& m)
{
    for (const EscRow& row : kEscRows)
        if (!row.guard || row.guard(m)) {
            row.action(m);
            break;
        }
    m.Effects().repaint = true;
}

// ---- the unit of the analog and temperature pages ----

bool OnScalePage(const CPanelMachine& m)
{
    const int page = S(m).m_nPanelStatusPage;
    return StepsPages(m) && !PasswordEntry(m)
           && (page == m.Station().AnalogScalePage() || page == m.Station().TemperaturePage());
}

void SwitchUnit(CPanelMachine& m)
{
    CPanelState& s = S(m);
    if (s.m_nPanelStatusPage == m.Station().AnalogScalePage())
        s.m_bAnalogPageAltScale = !s.m_bAnalogPageAltScale;
    else
        s.m_bTempPageFahrenheit = !s.m_bTempPageFahrenheit;
    ShowCurrentPage(m);
}

bool KeyInputsHold(const CPanelMachine& m)
{
    return !ArrowsFree(m) && S(m).m_nPanelStatusPage != 0;
}

class LadderStatusPage : public CPanelPage {
public:
    void Show(CPanelMachine& m) const override
    {
        CPanelState& s = S(m);
        if (s.m_bPanelPasswordEntry) {
            ShowPasswordAsked(m, s.m_nPanelCursor);
            return;
        }
        const int cursor = s.m_nPanelCursor;
        m.Station().LcdShowStatusScreen(m.Lcd());
        m.PlaceCursor(s.m_bPanelHmiFieldSelected ? cursor : s.m_nPanelCursor);
    }

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_ESC, nullptr, StatusEscape, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, PasswordEntry, StartPasswordTyping, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, HoldReleased, [](CPanelMachine& m) { S(m).m_bPanelHmiBrowse = 0; }, PANEL_PAGE_SAME},
            {PANEL_KEY_SEL, nullptr, LadderHmiFieldSel, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, TypingPassword, CheckPassword, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, ClockShortcutAsked, OpenClockShortcut, PANEL_PAGE_SAME},
            {PANEL_KEY_OK, nullptr, LadderHmiFieldOk, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, TypingPassword, [](CPanelMachine& m) { MovePasswordCursor(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, TypingPassword, [](CPanelMachine& m) { MovePasswordCursor(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, KeyInputsHold, nullptr, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, KeyInputsHold, nullptr, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, PasswordEntry, [](CPanelMachine& m) { ArrowUnderPassword(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, PasswordEntry, [](CPanelMachine& m) { ArrowUnderPassword(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, StepsPages, [](CPanelMachine& m) { StepPage(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, StepsPages, [](CPanelMachine& m) { StepPage(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, StepsHmiScreens, [](CPanelMachine& m) { StepHmiScreen(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, StepsHmiScreens, [](CPanelMachine& m) { StepHmiScreen(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, BrowsesScreens, [](CPanelMachine& m) { LadderHmiBrowseStep(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, BrowsesScreens, [](CPanelMachine& m) { LadderHmiBrowseStep(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_UP, nullptr, [](CPanelMachine& m) { LadderHmiFieldArrow(m, 1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, nullptr, [](CPanelMachine& m) { LadderHmiFieldArrow(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, OnScalePage, SwitchUnit, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, OnScalePage, SwitchUnit, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, nullptr, [](CPanelMachine& m) { LadderHmiFieldMove(m, -1); }, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, nullptr, [](CPanelMachine& m) { LadderHmiFieldMove(m, 1); }, PANEL_PAGE_SAME},
        };
        return rows;
    }

    // Every status page and a shown HMI screen follow the station's values;
    // a field chosen keeps its cursor, a field being edited keeps the screen
    // as typed until OK or ESC.
    void Refresh(CPanelMachine& m) const override
    {
        const CPanelState& s = S(m);
        if (s.m_bPanelPasswordEntry || s.m_bPanelPasswordItemPage || s.m_bPanelHmiFieldEditing)
            return;
        Show(m);
    }

    // An HMI field picked or edited, the password asked for the menu.
    bool EditOpen(const CPanelMachine& m) const override
    {
        const CPanelState& s = S(m);
        return s.m_bPanelHmiFieldMode || s.m_bPanelPasswordEntry;
    }

    int CursorStyle(const CPanelMachine& m) const override
    {
        const CPanelState& s = S(m);
        if (s.m_bPanelPasswordEntry)
            return s.m_nPanelEditState == PANEL_EDIT_VALUE ? PANEL_CURSOR_UNDERLINE : PANEL_CURSOR_BLOCK;
        if (s.m_bPanelHmiFieldEditing)
            return PANEL_CURSOR_UNDERLINE;
        return s.m_bPanelHmiFieldSelected ? PANEL_CURSOR_BLOCK : PANEL_CURSOR_NONE;
    }

    // The clock's colon blinks on the I/O page.
    void Decorate(const CPanelMachine& m, PanelScreen& screen) const override
    {
        const CPanelState& s = S(m);
        if (s.m_nPanelStatusPage == 0 && s.m_nActiveHmiScreens == 0 && !s.m_bPanelPasswordEntry
            && !s.m_bPanelHmiFieldMode)
            screen.cells[STATUS_COLON_CELL] = m.BlinkOn() ? LCD_GLYPH_COLON : LCD_GLYPH_BLANK;
    }
};

} // namespace

const CPanelPage& LadderStatusPanelPage()
{
    static const LadderStatusPage page;
    return page;
}
