// The panel machine: dispatch of keys through the page tables, the
// deadlines and the blink, the key inputs, LEDs and analog buttons, and the
// screen as shown.
#include "panel/CPanelMachine.h"

#include "link/StatusImage.h"
#include "panel/PanelItems.h"
#include "panel/PanelPage.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// Merges later effects into earlier ones: requests add up, frames keep their order, and a message,
// forced slot or command of the later set replaces the earlier one. Values that mean none (an
// empty message, a negative slot) leave the earlier one in place.
PanelEffects& PanelEffects::operator|=(const PanelEffects& other)
{
    repaint = repaint || other.repaint;
    pauseMonitor = pauseMonitor || other.pauseMonitor;
    resumeMonitor = resumeMonitor || other.resumeMonitor;
    if (!other.message.IsEmpty())
        message = other.message;
    frames.insert(frames.end(), other.frames.begin(), other.frames.end());
    if (other.forcedSlot >= 0) {
        forcedSlot = other.forcedSlot;
        forcedValue = other.forcedValue;
    }
    if (other.command != PANEL_COMMAND_NONE)
        command = other.command;
    return *this;
}

// The first test needs the page ids from PANEL_PAGE_CHOICE to PANEL_PAGE_MAIL to be consecutive.
// Ids not handled here go to the station, which supplies the pages of its kind.
const CPanelPage& PanelPageOf(const CPanelMachine& m, int id)
{
    if (id >= PANEL_PAGE_CHOICE && id <= PANEL_PAGE_MAIL)
        return ItemFamilyPage(id);
    if (id == PANEL_PAGE_ITEM)
        return ItemPanelPage();
    return m.Station().KindPage(id);
}

// The simulating flag starts from the station's present state, so a machine built during a
// simulation does not take it for a fresh start and slow its blink.
CPanelMachine::CPanelMachine(IPanelStation& station)
    : m_station(station), m_lcd(station.LcdShape()), m_bWasSimulating(station.IsSimulating())
{
}

// Hands over what has gathered and empties it, so each effect reaches the caller once. The event
// handlers return through here, on their early exits too.
PanelEffects CPanelMachine::Take()
{
    PanelEffects out = m_effects;
    m_effects = PanelEffects();
    return out;
}

// The page is not stored but worked out from the panel state at each call, so changing the mode or
// menu item changes the page at once. The order decides: the station's own pages come first, then
// the status screen, the main menu, the item families and last the general item page.
int CPanelMachine::PageId() const
{
    const CPanelState& s = State();
    const int own = m_station.PageIdOf(s);
    if (own >= 0)
        return own;
    if (s.m_nPanelScreenMode != PANEL_MODE_MENU)
        return PANEL_PAGE_STATUS;
    if (s.m_nPanelMenuItem == PANEL_ITEM_MAIN)
        return PANEL_PAGE_MAIN_MENU;
    const int item = ItemFamilyPageId(*this);
    if (item >= 0)
        return item;
    return m_station.FbdSettings() ? PANEL_PAGE_FBD_ITEM : PANEL_PAGE_ITEM;
}

PanelEffects CPanelMachine::Show()
{
    CPanelState& s = State();
    s.m_nPanelScreenMode = PANEL_MODE_STATUS;
    s.m_nPanelMenuItem = PANEL_ITEM_MAIN;
    s.m_nPanelEditState = PANEL_EDIT_RESET;
    s.m_bPanelMessageShown = 0;
    s.m_bSelHeld = 0;
    // The deadlines are dropped without running Expire, unlike in EndTransients, since the state
    // they would restore is being reset anyway.
    for (int& d : m_deadlines)
        d = 0;
    m_nPressedKey = PANEL_KEY_NONE;
    // Nothing of a page shown before is the status screen's.
    ClearPageMarks();
    m_station.EndSession();
    PanelPageOf(*this, PageId()).Show(*this);
    // The page has just been drawn, so EndSession need not fill the store first.
    m_bStoreBlank = false;
    RestartBlink();
    m_effects.repaint = true;
    return Take();
}

PanelEffects CPanelMachine::Refresh()
{
    PanelPageOf(*this, PageId()).Refresh(*this);
    m_effects.repaint = true;
    return Take();
}

PanelEffects CPanelMachine::EndSession()
{
    // A rebuilt machine's blank store first gets its page, so that the ESC
    // below works on the page's cells.
    if (m_bStoreBlank)
        PanelPageOf(*this, PageId()).RedrawFromProgram(*this);
    m_bStoreBlank = false;
    // Messages and saved screens are settled before the ESC steps, so that these act on the page
    // underneath.
    EndTransients();
    // ESC ends an edit level by level (a field, then its pick); a few steps
    // at most.
    for (int n = 0; n < 4 && PanelPageOf(*this, PageId()).EditOpen(*this); ++n)
        RunKey(PANEL_KEY_ESC);
    // Cleared only after the ESC steps, which may still need the field editor and the marks to
    // close an edit.
    ClearPageMarks();
    m_station.EndSession();
    PanelPageOf(*this, PageId()).RedrawFromProgram(*this);
    FollowSimulationStart();
    RestartBlink();
    m_effects.repaint = true;
    return Take();
}

void CPanelMachine::EndTransients()
{
    CPanelState& s = State();
    EndSelPress();
    s.m_bSelHeld = 0;
    m_nPressedKey = PANEL_KEY_NONE;
    // A message whose deadline a rebuilt machine lost ends as well.
    if (s.m_bPanelMessageShown)
        Arm(PANEL_TIMER_MESSAGE, 1);
    for (int t = 0; t < PANEL_TIMER_COUNT; ++t) {
        if (m_deadlines[t] <= 0)
            continue;
        // Cleared before Expire, so that a deadline armed again while it is handled is not wiped.
        m_deadlines[t] = 0;
        // A SEL hold is dropped, not expired, because its expiry would start HMI browsing.
        if (t != PANEL_TIMER_SEL_HOLD)
            Expire(t);
    }
}

// Resets the field editor and the page flags kept in the shared state, so that one page's
// unfinished edit cannot be taken up by the next.
void CPanelMachine::ClearPageMarks()
{
    m_fields = PanelFieldEditor();
    CPanelState& s = State();
    s.m_bRestorePending = 0;
    s.m_bPanelBlockModeChanged = 0;
    s.m_bPulseTimerPair = 0;
    s.m_bLinkEdited = 0;
    s.m_nSavedBlockCursor = 0;
    s.m_bEditorValuePage = 0;
    s.m_bPanelHmiBrowse = 0;
    s.m_bPanelHmiFieldMode = 0;
    s.m_bPanelHmiFieldSelected = 0;
    s.m_bPanelHmiFieldEditing = 0;
}

// Returns false, with no frame and no repaint, when the station refuses the edit. A frame is
// queued only if the station writes edits at once and can build one for it.
bool CPanelMachine::ApplyParameter(const PanelEdit& edit)
{
    if (!m_station.ApplyParameter(edit))
        return false;
    PanelFrame frame;
    if (m_station.WritesEditsAtOnce() && m_station.ParameterWriteFrame(edit, frame))
        m_effects.frames.push_back(frame);
    m_effects.repaint = true;
    return true;
}

// Changes the program only and queues no frame; ApplyParameters adds that. An empty list counts as
// a failure.
bool CPanelMachine::StoreParameters(const std::vector<PanelEdit>& edits)
{
    if (edits.empty() || !m_station.ApplyParameters(edits))
        return false;
    m_effects.repaint = true;
    return true;
}

bool CPanelMachine::ApplyParameters(const std::vector<PanelEdit>& edits)
{
    if (!StoreParameters(edits))
        return false;
    PanelFrame frame;
    // Taking the first edit is valid because StoreParameters has refused an empty list. One frame
    // is queued for the group, built from that edit.
    if (m_station.WritesEditsAtOnce() && m_station.ParameterWriteFrame(edits.front(), frame))
        m_effects.frames.push_back(frame);
    return true;
}

// Mode and item are set first because PageId reads them to find the page to show.
void CPanelMachine::ShowMainMenu()
{
    State().m_nPanelScreenMode = PANEL_MODE_MENU;
    State().m_nPanelMenuItem = PANEL_ITEM_MAIN;
    PanelPageOf(*this, PageId()).Show(*this);
}

// The page has to be drawn before this call: the glyph under the cursor is read back from the
// store.
void CPanelMachine::PlaceCursor(int cell)
{
    State().m_nPanelCursor = cell;
    m_lcd.m_nCursorGlyph = m_lcd.Cell(cell);
}

void CPanelMachine::MoveCursor(int cell)
{
    PlaceCursor(cell);
    m_effects.repaint = true;
}

// Zero marks an idle timer, so a delay of 0 or less becomes 1 ms and runs out at the next tick
// that passes time.
void CPanelMachine::Arm(int timer, int ms)
{
    if (timer >= 0 && timer < PANEL_TIMER_COUNT)
        m_deadlines[timer] = ms > 0 ? ms : 1;
}

void CPanelMachine::Kill(int timer)
{
    if (timer >= 0 && timer < PANEL_TIMER_COUNT)
        m_deadlines[timer] = 0;
}

bool CPanelMachine::Armed(int timer) const
{
    return timer >= 0 && timer < PANEL_TIMER_COUNT && m_deadlines[timer] > 0;
}

// A simulation started since the last look: the kind's slower blink. A
// panel shown while one runs keeps the normal one.
void CPanelMachine::FollowSimulationStart()
{
    const bool simulating = m_station.IsSimulating();
    // Only the change from stopped to simulating slows the blink. The slower period outlasts the
    // simulation until ResetBlinkPeriod is called.
    if (simulating && !m_bWasSimulating && m_station.SlowBlinkWhenSimulated())
        m_nBlinkMs = PANEL_SIM_BLINK_MS;
    m_bWasSimulating = simulating;
}

void CPanelMachine::ResetBlinkPeriod()
{
    m_nBlinkMs = PANEL_BLINK_MS;
}

// Starts with the cursor hidden, so the glyph in its cell is seen for a full period first.
void CPanelMachine::RestartBlink()
{
    m_bBlinkOn = false;
    m_nBlinkElapsed = 0;
}

// ---- keys ----

namespace {

bool OnStatusScreen(const CPanelState& s)
{
    return s.m_nPanelScreenMode == PANEL_MODE_STATUS && !s.m_bPanelHmiFieldMode;
}

} // namespace

// A press lights the key, starts a SEL hold and sets a key input; the page's own action waits for
// the release in OnKey.
PanelEffects CPanelMachine::OnPress(int key, bool plain)
{
    if (key < 0 || key >= PANEL_KEY_COUNT)
        return Take();
    CPanelState& s = State();
    m_nPressedKey = key;
    m_effects.repaint = true;
    if (key == PANEL_KEY_SEL) {
        s.m_bSelHeld = 1;
        if (OnStatusScreen(s) && s.m_bPanelHmiBrowse && !s.m_bPanelPasswordEntry) {
            // Browsing HMI screens: each press steps a field's edit.
            m_station.HmiFieldPress(m_lcd);
        } else if (OnStatusScreen(s) && plain) {
            // Expire starts HMI browsing if SEL is still down when this deadline runs out; a
            // release kills it through EndSelPress.
            Arm(PANEL_TIMER_SEL_HOLD, m_station.IsMonitoring() ? PANEL_SEL_HOLD_MONITOR_MS : PANEL_SEL_HOLD_MS);
            if (m_station.IsMonitoring()) {
                // Marks that this press paused the monitor, so that EndSelPress knows to resume
                // it.
                s.m_nPanelEditState = PANEL_EDIT_SEL_PRESS;
                m_effects.pauseMonitor = true;
            }
        }
    }
    const int input = KeyInputOfPanelKey(key);
    if (input >= 0 && s.m_nPanelScreenMode == PANEL_MODE_STATUS && m_station.KeyInputsEnabled()
        && !m_station.IsMonitoring()) {
        const int slot = STATUS_Z + input;
        // Latched keys toggle with each press. Otherwise the input is set to 1 and
        // ReleaseKeyInputs clears it when the key is let go.
        const int value = s.m_bPanelZKeysLatched ? !m_station.StatusBit(slot) : 1;
        m_station.SetStatusBit(slot, value);
        m_effects.forcedSlot = slot;
        m_effects.forcedValue = value;
    }
    return Take();
}

void CPanelMachine::EndSelPress()
{
    CPanelState& s = State();
    if (!OnStatusScreen(s))
        return;
    Kill(PANEL_TIMER_SEL_HOLD);
    if (m_station.IsMonitoring() && s.m_nPanelEditState == PANEL_EDIT_SEL_PRESS) {
        // The monitor resumes only over a link. The state is then reset, so a second call does not
        // ask again.
        m_effects.resumeMonitor = m_station.IsLinked();
        s.m_nPanelEditState = PANEL_EDIT_NONE;
    }
}

// Ends a press without running a key: no page transition is looked up, unlike in OnKey.
PanelEffects CPanelMachine::OnRelease()
{
    EndSelPress();
    State().m_bSelHeld = 0;
    if (m_nPressedKey != PANEL_KEY_NONE) {
        m_nPressedKey = PANEL_KEY_NONE;
        m_effects.repaint = true;
    }
    return Take();
}

PanelEffects CPanelMachine::OnKey(int key)
{
    CPanelState& s = State();
    // Comes before the page's action, so that the hold timer is stopped and the SEL press state is
    // gone when the guards run.
    EndSelPress();
    m_nPressedKey = PANEL_KEY_NONE;
    m_effects.repaint = true;
    if (key < 0 || key >= PANEL_KEY_COUNT)
        return Take();
    if (s.m_bPanelMessageShown) {
        // A release during a message only brings the menu back.
        Kill(PANEL_TIMER_MESSAGE);
        s.m_nPanelMessageTicks = 0;
        s.m_bPanelMessageShown = 0;
        // The key that dismisses a message is used up by that and does not reach the page's table.
        ShowMainMenu();
    } else {
        RunKey(key);
    }
    ReleaseKeyInputs(key);
    // The release of any key ends a SEL hold: SEL is held for the key
    // released after a press on SEL (a slide from SEL onto it).
    s.m_bSelHeld = 0;
    return Take();
}

// The first row with this key and a passing guard wins, so guarded rows must stand before a
// general row for the same key. Its action runs before the next page is shown; PANEL_PAGE_SAME
// leaves any redraw to the action. A key without a row does nothing.
void CPanelMachine::RunKey(int key)
{
    const CPanelPage& page = PanelPageOf(*this, PageId());
    for (const PanelTransition& row : page.Transitions()) {
        if (row.key != key || (row.guard && !row.guard(*this)))
            continue;
        if (row.action)
            row.action(*this);
        // The main menu is the station's own (a ladder station has one).
        if (row.next == PANEL_PAGE_MAIN_MENU)
            ShowMainMenu();
        else if (row.next != PANEL_PAGE_SAME)
            PanelPageOf(*this, row.next).Show(*this);
        return;
    }
}

void CPanelMachine::ReleaseKeyInputs(int key)
{
    const CPanelState& s = State();
    const int input = KeyInputOfPanelKey(key);
    // Latched inputs keep their state on release; the next press toggles them.
    if (input < 0 || s.m_nPanelScreenMode != PANEL_MODE_STATUS || !m_station.KeyInputsEnabled()
        || m_station.IsMonitoring() || s.m_bPanelZKeysLatched)
        return;
    m_station.SetStatusBit(STATUS_Z + input, 0);
    m_effects.forcedSlot = STATUS_Z + input;
    m_effects.forcedValue = 0;
}

PanelEffects CPanelMachine::OnZKeysLatch(bool latched)
{
    CPanelState& s = State();
    // Letting go of the latch clears all four key inputs, since no release would follow to do it.
    if (s.m_bPanelZKeysLatched && !latched && m_station.KeyInputsEnabled() && !m_station.IsMonitoring()) {
        for (int n = 0; n < 4; ++n)
            m_station.SetStatusBit(STATUS_Z + n, 0);
        m_effects.repaint = true;
    }
    // The latch holds only on the status screen; a request made elsewhere leaves it off.
    s.m_bPanelZKeysLatched = latched && s.m_nPanelScreenMode == PANEL_MODE_STATUS ? 1 : 0;
    return Take();
}

// ---- LEDs and analog buttons ----

PanelEffects CPanelMachine::OnInputLed(int index)
{
    if (index < 0 || m_station.IsMonitoring())
        return Take();
    const int model = m_station.ModelCode();
    if ((index == 6 || index == 7) && (model == 72 || model == 74))
        index += 2; // those models show I09 and I0A there
    // Slots count from zero, so index 0 is I01, and index 6 moved to 8 is I09.
    const int slot = STATUS_I + index;
    m_station.SetStatusBit(slot, !m_station.StatusBit(slot));
    m_effects.repaint = true;
    return Take();
}

PanelEffects CPanelMachine::OnExpansionLed(int index)
{
    const int groups = m_station.ExpansionGroups();
    // Each group has four inputs: two groups accept indexes 0 to 7. A group count outside 1 to 3
    // refuses them all.
    if (index < 0 || m_station.IsMonitoring() || groups < 1 || groups > 3 || index >= 4 * groups)
        return Take();
    const int slot = STATUS_X + index;
    m_station.SetStatusBit(slot, !m_station.StatusBit(slot));
    m_effects.repaint = true;
    return Take();
}

namespace {

// One step of an analog value by the step mode, up or down, in hundredths
// cut toward zero as the controller's buttons step.
float StepAnalog(float v, int mode, bool up)
{
    const int hundredths = mode == 2 ? 10 : 1;
    // Whole-volt steps keep the fraction and stay within 0 to below 10: 8.5 goes up to 9.5, while
    // 9.2 does not go up and 0.5 does not go down.
    if (mode == 0)
        return up ? (v < 9.0f ? v + 1.0f : v) : (v >= 1.0f ? v - 1.0f : v);
    const float limit = mode == 2 ? 9.9f : 9.99f;
    const float floor = mode == 2 ? 0.1f : 0.01f;
    if (up ? v >= limit : v < floor)
        return v;
    // A value just below the limit still steps; the box shows one integer
    // digit, so the step stops at 9.99 V.
    const double steps = std::min(double(v) * 100 + (up ? hundredths : -hundredths) + 0.1, 999.5);
    // The 0.1 added above makes up for floats stored just below their hundredth. 2.30 is held as
    // 2.2999999, so an upward step of 0.1 gives 240.1, cut to 240 and 2.40; without it the cut
    // would give 2.39.
    return float(std::trunc(steps) / 100.0);
}

} // namespace

PanelEffects CPanelMachine::OnAnalogButton(int channel, int button)
{
    if (channel < 0 || channel >= 4 || button < 0 || button > 2 || m_station.IsMonitoring())
        return Take();
    CPanelState& s = State();
    int& mode = s.m_nAnalogStepMode[channel];
    float v = m_station.AnalogInput(channel);
    if (button == 0) {
        // The button cycles through modes 0, 2 and 3, that is steps of 1 V, 0.1 V and 0.01 V.
        mode = mode == 0 ? 2 : mode == 2 ? 3 : 0;
    } else {
        v = StepAnalog(v, mode, button == 2);
        // Choosing a step size does not mark the program as modified; pressing a step button does.
        m_station.MarkModified();
    }
    m_station.SetAnalogInput(channel, v);
    // The input beside the channel follows its voltage with hysteresis.
    const int c = int((double(v) + 0.001) * 100);
    // Channels 0 to 3 share their terminals' states with I09 to I0C.
    const int slot = STATUS_I + 8 + channel;
    // The input goes off at 4.99 V or less and on at 9.80 V or more; between the two it keeps its
    // state, so 7 V reads on or off by where it came from.
    if (m_station.StatusBit(slot) && c <= 499)
        m_station.SetStatusBit(slot, 0);
    else if (!m_station.StatusBit(slot) && c >= 980)
        m_station.SetStatusBit(slot, 1);
    m_effects.repaint = true;
    return Take();
}

// ---- time ----

PanelEffects CPanelMachine::OnTick(int ms)
{
    FollowSimulationStart();
    m_nBlinkElapsed += ms;
    // A tick may span several periods, and each one flips the phase. The remainder carries over,
    // so uneven ticks do not shift the rhythm.
    while (m_nBlinkElapsed >= m_nBlinkMs) {
        m_nBlinkElapsed -= m_nBlinkMs;
        m_bBlinkOn = !m_bBlinkOn;
        m_effects.repaint = true;
    }
    for (int t = 0; t < PANEL_TIMER_COUNT; ++t) {
        if (m_deadlines[t] <= 0)
            continue;
        m_deadlines[t] -= ms;
        if (m_deadlines[t] <= 0) {
            // Cleared before Expire, so that a timer started again by its own expiry stays armed.
            m_deadlines[t] = 0;
            Expire(t);
        }
    }
    // The page follows the station's values; a repaint only when it shows
    // something new.
    const PanelScreen before = Screen();
    PanelPageOf(*this, PageId()).Refresh(*this);
    const PanelScreen after = Screen();
    // Compares the finished screens, with the page's decoration and the cursor block, not the bare
    // store.
    if (!std::equal(std::begin(before.cells), std::end(before.cells), std::begin(after.cells)))
        m_effects.repaint = true;
    return Take();
}

void CPanelMachine::Expire(int timer)
{
    CPanelState& s = State();
    m_effects.repaint = true;
    switch (timer) {
    case PANEL_TIMER_MESSAGE:
        s.m_nPanelEditState = PANEL_EDIT_NONE;
        s.m_bPanelMessageShown = 0;
        s.m_nPanelMessageTicks = 0;
        // Shown after the message state is cleared, so the menu is drawn as an ordinary page.
        ShowMainMenu();
        break;
    case PANEL_TIMER_RESTORE_SCREEN:
        m_lcd.RestoreScreen();
        s.m_nPanelEditState = PANEL_EDIT_NONE;
        // The whole screen comes back with the cursor at its first cell.
        PlaceCursor(0);
        break;
    case PANEL_TIMER_RESTORE_LINE:
    case PANEL_TIMER_RESTORE_EDIT:
        s.m_bRestorePending = 0;
        m_lcd.RestoreScreen();
        // Here the cursor stays where it was, but its glyph has to be read again from the restored
        // cells.
        PlaceCursor(s.m_nPanelCursor);
        RestartBlink();
        break;
    case PANEL_TIMER_SEL_HOLD:
        // SEL held long enough: the station browses its HMI screens.
        if (m_station.BeginHmiBrowsing()) {
            // The press had paused the monitor. Resuming here and clearing the edit state keeps
            // the later release from asking for it again.
            if (m_station.IsMonitoring())
                m_effects.resumeMonitor = m_station.IsLinked();
            s.m_nPanelEditState = PANEL_EDIT_NONE;
            PanelPageOf(*this, PageId()).Show(*this);
        }
        break;
    default:
        break;
    }
}

// ---- the screen as shown ----

PanelScreen CPanelMachine::Screen() const
{
    PanelScreen screen;
    const CPanelPage& page = PanelPageOf(*this, PageId());
    const int base = LCD_COLUMNS * page.TopLine(*this);
    for (int i = 0; i < LCD_PAGE_CELLS; ++i)
        screen.cells[i] = m_lcd.Cell(base + i);
    // Decoration goes on the copy, not the store, and before the cursor, so the block covers it.
    page.Decorate(*this, screen);
    const CPanelState& s = State();
    if (s.m_bPanelMessageShown || !m_bBlinkOn)
        return screen;
    // The block shows on the glass only; the bar goes under any placed
    // cell, below the glass too on a kind that places more lines.
    const int shown = s.m_nPanelCursor - base;
    switch (page.CursorStyle(*this)) {
    case PANEL_CURSOR_BLOCK:
        if (shown >= 0 && shown < LCD_PAGE_CELLS)
            screen.cells[shown] = LCD_GLYPH_SOLID;
        break;
    case PANEL_CURSOR_UNDERLINE:
        // Minus one means no bar. A kind with seven placed lines has 112 cells, so positions 64 to
        // 111 still get a bar below the glass.
        screen.underline = shown >= 0 && shown < m_lcd.PlacedCells() ? shown : -1;
        break;
    default: break;
    }
    return screen;
}
