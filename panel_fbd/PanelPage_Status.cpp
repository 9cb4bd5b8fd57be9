// The status screen: the I/O status pages or the active HMI screen. Up and
// Down step the pages while the arrows are free (not key inputs), Left and
// Right switch the unit of the analog and temperature pages, ESC opens the
// menu once no HMI screen is browsed.
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdMenuPages.h"
#include "panel/PanelPage.h"

namespace {

// The arrows step pages: not key inputs (or SEL held), no HMI screen active,
// no HMI field edited.
bool ArrowsFree(const CPanelMachine& m)
{
    const CPanelState& s = m.State();
    return (!m.Station().KeyInputsEnabled() || s.m_bSelHeld) && s.m_nActiveHmiScreens == 0
           && !s.m_bPanelHmiFieldMode && !s.m_bPanelHmiBrowse;
}

void StepPage(CPanelMachine& m, int step)
{
    CPanelState& s = m.State();
    const int last = m.Station().LastStatusPage();
    int page = s.m_nPanelStatusPage;
    // Pages the I/O display settings hide are passed over; page 0 always
    // shows, so the walk ends.
    for (int n = 0; n <= last; ++n) {
        page += step;
        page = page > last ? 0 : page < 0 ? last : page;
        if (page == 0 || !m.Station().StatusPageHidden(page))
            break;
    }
    s.m_nPanelStatusPage = page;
    s.m_nPanelHmiScreen = PANEL_HMI_SCREEN_NONE;
}

bool OnScalePage(const CPanelMachine& m)
{
    const int page = m.State().m_nPanelStatusPage;
    return ArrowsFree(m) && (page == m.Station().AnalogScalePage() || page == m.Station().TemperaturePage());
}

void SwitchUnit(CPanelMachine& m)
{
    CPanelState& s = m.State();
    if (s.m_nPanelStatusPage == m.Station().AnalogScalePage())
        s.m_bAnalogPageAltScale = !s.m_bAnalogPageAltScale;
    else
        s.m_bTempPageFahrenheit = !s.m_bTempPageFahrenheit;
}

// OK on an FBD HMI field being edited stores it; a field that names nothing
// stays in its edit.
bool EditingHmiField(const CPanelMachine& m)
{
    const CPanelState& s = m.State();
    return s.m_bPanelHmiBrowse && s.m_bPanelHmiFieldEditing;
}

void CommitHmiField(CPanelMachine& m)
{
    PanelEdit edit;
    if (m.Station().HmiFieldEdit(m.Lcd(), edit) && m.ApplyParameter(edit))
        m.State().m_bPanelHmiFieldEditing = 0;
}

// The arrows on a browsed HMI screen are the station's.
bool BrowsingHmi(const CPanelMachine& m)
{
    return m.State().m_bPanelHmiBrowse != 0;
}

template <int Key>
void HmiArrow(CPanelMachine& m)
{
    m.Station().HmiArrowKey(m.Lcd(), Key);
    m.RestartBlink();
}

// ESC on a browsed HMI screen steps back one level: an edit is dropped
// (the screen is drawn again from the program, the field stays picked), a
// picked field is let go, and browsing ends on the status screen. The menu
// opens only from there, so no browse state outlives the screen.
bool HmiFieldPicked(const CPanelMachine& m)
{
    const CPanelState& s = m.State();
    return s.m_bPanelHmiBrowse && s.m_bPanelHmiFieldSelected;
}

void DropHmiEdit(CPanelMachine& m)
{
    m.State().m_bPanelHmiFieldEditing = 0;
    const int cursor = m.State().m_nPanelCursor;
    m.Station().LcdShowStatusScreen(m.Lcd());
    m.PlaceCursor(cursor);
}

void LetGoHmiField(CPanelMachine& m)
{
    CPanelLcd& lcd = m.Lcd();
    lcd.Put(m.State().m_nPanelCursor, lcd.m_nCursorGlyph);
    m.State().m_bPanelHmiFieldSelected = 0;
}

void EndHmiBrowsing(CPanelMachine& m)
{
    CPanelState& s = m.State();
    s.m_bPanelHmiBrowse = 0;
    s.m_bPanelHmiFieldSelected = 0;
    s.m_bPanelHmiFieldEditing = 0;
    s.m_nPanelHmiScreen = PANEL_HMI_SCREEN_NONE;
}

void OpenMenu(CPanelMachine& m)
{
    CPanelState& s = m.State();
    s.m_nPanelScreenMode = PANEL_MODE_MENU;
    s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
    s.m_nPanelEditState = PANEL_EDIT_NONE;
    s.m_nPanelCursor = 0;
    m.Lcd().m_nLcdTopLine = 0;
}

class StatusPage : public CPanelPage {
public:
    void Show(CPanelMachine& m) const override
    {
        m.Station().LcdShowStatusScreen(m.Lcd());
        m.PlaceCursor(m.State().m_nPanelCursor);
    }

    const std::vector<PanelTransition>& Transitions() const override
    {
        static const std::vector<PanelTransition> rows = {
            {PANEL_KEY_UP, ArrowsFree, [](CPanelMachine& m) { StepPage(m, 1); }, PANEL_PAGE_STATUS},
            {PANEL_KEY_DOWN, ArrowsFree, [](CPanelMachine& m) { StepPage(m, -1); }, PANEL_PAGE_STATUS},
            {PANEL_KEY_LEFT, OnScalePage, SwitchUnit, PANEL_PAGE_STATUS},
            {PANEL_KEY_RIGHT, OnScalePage, SwitchUnit, PANEL_PAGE_STATUS},
            {PANEL_KEY_ESC, EditingHmiField, DropHmiEdit, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, HmiFieldPicked, LetGoHmiField, PANEL_PAGE_SAME},
            {PANEL_KEY_ESC, BrowsingHmi, EndHmiBrowsing, PANEL_PAGE_STATUS},
            // A password from A000 on guards the menu itself: its page asks
            // for it first; a lower one refuses the guarded items only.
            {PANEL_KEY_ESC, FbdMenuGuarded, OpenFbdPasswordGate, PANEL_PAGE_FBD_ITEM},
            {PANEL_KEY_ESC, nullptr, OpenMenu, PANEL_PAGE_MAIN_MENU},
            {PANEL_KEY_OK, EditingHmiField, CommitHmiField, PANEL_PAGE_STATUS},
            {PANEL_KEY_UP, BrowsingHmi, HmiArrow<PANEL_KEY_UP>, PANEL_PAGE_SAME},
            {PANEL_KEY_DOWN, BrowsingHmi, HmiArrow<PANEL_KEY_DOWN>, PANEL_PAGE_SAME},
            {PANEL_KEY_LEFT, EditingHmiField, HmiArrow<PANEL_KEY_LEFT>, PANEL_PAGE_SAME},
            {PANEL_KEY_RIGHT, EditingHmiField, HmiArrow<PANEL_KEY_RIGHT>, PANEL_PAGE_SAME},
        };
        return rows;
    }

    void Refresh(CPanelMachine& m) const override
    {
        const CPanelState& s = m.State();
        if (!s.m_bPanelHmiFieldMode && !s.m_bPanelPasswordItemPage && !s.m_bPanelPasswordEntry)
            Show(m);
    }

    // Browsing the HMI screens, a field picked or edited: ESC steps back.
    bool EditOpen(const CPanelMachine& m) const override { return m.State().m_bPanelHmiBrowse != 0; }

    // A field picked on a browsed HMI screen blinks.
    int CursorStyle(const CPanelMachine& m) const override
    {
        const CPanelState& s = m.State();
        return s.m_bPanelHmiBrowse && s.m_bPanelHmiFieldSelected ? PANEL_CURSOR_BLOCK : PANEL_CURSOR_NONE;
    }

    // The clock's colon blinks on the I/O page.
    void Decorate(const CPanelMachine& m, PanelScreen& screen) const override
    {
        const CPanelState& s = m.State();
        if (s.m_nPanelStatusPage == 0 && s.m_nActiveHmiScreens == 0 && !s.m_bPanelPasswordEntry
            && !s.m_bPanelHmiBrowse)
            screen.cells[3 * LCD_COLUMNS + 12] = m.BlinkOn() ? LCD_GLYPH_COLON : LCD_GLYPH_BLANK;
    }
};

} // namespace

const CPanelPage& StatusPanelPage()
{
    static const StatusPage page;
    return page;
}
