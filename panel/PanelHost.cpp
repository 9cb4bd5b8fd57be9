/*
 * Turns a station view's mouse, keyboard and timer messages into calls on the panel machine and
 * carries out the effects it returns. A View method converts client points to logical ones where
 * it needs to, asks the matching plain method (MouseDown, KeypadDigit, Tick) for a PanelEffects,
 * and hands that to CarryOut. CarryOut sends frames first, then adjusts the timer, shows a
 * message, repaints, and runs a device command last. Until Attach has supplied a machine, the
 * input methods return empty effects.
 */
#include "panel/PanelHost.h"

#include "link/CProgramBase.h"
#include "link/StationCommands.h"
#include "link/StationTimers.h"
#include "platform/CDocument.h"
#include "platform/CFrameWnd.h"
#include "platform/CScrollView.h"
#include "platform/Shell.h"

// The returned function keeps the bare pointer, so a document that is not null must outlive every
// copy of it; a null one makes the call do nothing.
std::function<void()> MarkModifiedOf(CDocument* document)
{
    return [document] {
        if (document)
            document->SetModifiedFlag(TRUE);
    };
}

void CPanelHost::Attach(std::unique_ptr<IPanelStation> station, CProgramBase& program)
{
    m_station = std::move(station);
    m_machine = std::make_unique<CPanelMachine>(*m_station);
    m_program = &program;
}

// The machine goes before the station because it was built on a reference to it.
void CPanelHost::Detach()
{
    m_machine.reset();
    m_station.reset();
    m_program = nullptr;
    m_nPressedAnalogButton = -1;
}

// Has to come before Detach, which drops the machine without collecting any effects from it.
void CPanelHost::EndSession(CScrollView& view)
{
    if (m_machine)
        CarryOut(view, m_machine->EndSession());
}

PanelEffects CPanelHost::MouseDown(CPoint at, UINT flags)
{
    if (!m_machine)
        return {};
    // Channel and button are packed into one number: channel 1, button 2 gives 3 * 1 + 2 = 5. The
    // painter receives the same number through Describe.
    for (int n = 0; n < m_layout.m_nAnalogChannels; ++n)
        for (int b = 0; b < PANEL_ANALOG_BUTTONS; ++b)
            if (m_layout.m_analogButtonRects[n][b].PtInRect(at))
                m_nPressedAnalogButton = 3 * n + b;
    PanelEffects effects = m_machine->OnPress(HitTestPanelKey(m_layout, at), flags == MK_LBUTTON);
    // The machine is not told of an analog button until the release, so the repaint that shows it
    // pressed is asked for here.
    effects.repaint = effects.repaint || m_nPressedAnalogButton >= 0;
    return effects;
}

PanelEffects CPanelHost::MouseUp(CPoint at)
{
    if (!m_machine)
        return {};
    // Read before the release is processed, since m_nPressedAnalogButton is cleared further down;
    // whatever was drawn pressed then still gets its repaint.
    const bool shown = m_machine->KeyDown() || m_nPressedAnalogButton >= 0;
    // The key under the release point is what acts, not the one pressed: sliding off every key
    // before letting go ends in OnRelease instead of OnKey.
    const int key = HitTestPanelKey(m_layout, at);
    PanelEffects effects = key != PANEL_KEY_NONE ? m_machine->OnKey(key) : m_machine->OnRelease();
    // With the key inputs latched by Ctrl, a click on an arrow is all the
    // release does.
    const CPanelState& s = m_machine->State();
    if (s.m_bPanelZKeysLatched && KeyInputOfPanelKey(key) >= 0)
        return effects;
    effects |= m_machine->OnInputLed(HitTestRectList(m_layout.m_inputLedRects, at));
    effects |= m_machine->OnExpansionLed(HitTestRectList(m_layout.m_expInputLedRects, at));
    m_nPressedAnalogButton = -1;
    for (int n = 0; n < m_layout.m_nAnalogChannels; ++n)
        for (int b = 0; b < PANEL_ANALOG_BUTTONS; ++b)
            if (m_layout.m_analogButtonRects[n][b].PtInRect(at))
                effects |= m_machine->OnAnalogButton(n, b);
    effects.repaint = effects.repaint || shown;
    return effects;
}

PanelEffects CPanelHost::KeypadDigit(int digit, CPoint& centre, bool& onKey)
{
    onKey = false;
    if (!m_machine)
        return {};
    const int key = PanelKeyOfKeypadDigit(digit);
    if (key == PANEL_KEY_NONE) {
        // A digit without a key lets go of whatever was held; the release's own effects are
        // replaced by a bare repaint.
        m_machine->OnRelease();
        PanelEffects effects;
        effects.repaint = true;
        return effects;
    }
    centre = m_layout.m_keyPointerPoints[key];
    onKey = true;
    return m_machine->OnPress(key);
}

PanelEffects CPanelHost::ControlKey(bool down)
{
    return m_machine ? m_machine->OnZKeysLatch(down) : PanelEffects();
}

PanelEffects CPanelHost::Tick()
{
    return m_machine ? m_machine->OnTick(PANEL_TICK_MS) : PanelEffects();
}

// The view ends up pointing at the caller's `screen` and at this host's layout, so both must
// outlive its use. Without a machine the screen pointer is null and the blink and key fields keep
// what the caller had in them.
void CPanelHost::Describe(PanelView& view, PanelScreen& screen) const
{
    view.layout = &m_layout;
    view.screen = nullptr;
    view.pressedAnalogButton = m_nPressedAnalogButton;
    if (!m_machine)
        return;
    screen = m_machine->Screen();
    view.screen = &screen;
    view.blinkOn = m_machine->BlinkOn();
    view.keyDown = m_machine->KeyDown();
    view.pressedKey = m_machine->PressedKey();
}

namespace {

// With the view scrolled down by 100, client point (10, 20) is logical point (10, 120).
CPoint LogicalOf(const CScrollView& view, CPoint client)
{
    const CPoint scroll = view.GetScrollPosition();
    return CPoint(client.x + scroll.x, client.y + scroll.y);
}

} // namespace

int CPanelHost::SendFrames(const PanelEffects& effects)
{
    int sent = 0;
    // The link is tested again for each frame, so frames are skipped once it is down; a failed
    // send is not counted but does not stop the ones after it.
    for (const PanelFrame& frame : effects.frames) {
        if (!m_program || !m_program->m_bLinked)
            continue;
        // A monitor cycle read before this write must not undo it.
        m_program->NoteMonitorForce();
        if (SendStationRequest(*m_program, frame.bytes.data(), int(frame.bytes.size()), frame.command))
            ++sent;
    }
    return sent;
}

void CPanelHost::CarryOut(CScrollView& view, const PanelEffects& effects)
{
    if (!effects.frames.empty()) {
        CFrameWnd* frame = view.GetParentFrame();
        // The watch is stopped so that its timer does not fire between the frames. It starts again
        // only if the program is still linked and the effects do not ask for a pause.
        if (frame)
            frame->KillTimer(TIMER_LINK_WATCH);
        SendFrames(effects);
        if (frame && m_program && m_program->m_bLinked && !effects.pauseMonitor)
            frame->SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH, nullptr);
    }
    CarryOutPanelEffects(view, effects);
    // Last: a command may show its own windows over the repainted panel.
    if (effects.command != PANEL_COMMAND_NONE && m_commandSink)
        m_commandSink(effects.command);
}

bool CPanelHost::ClickableAt(CPoint at) const
{
    if (!m_machine)
        return false;
    // Keys are tested before the monitoring check because they stay clickable while the station is
    // monitored; LEDs and analog buttons do not.
    if (HitTestPanelKey(m_layout, at) != PANEL_KEY_NONE)
        return true;
    if (m_machine->Station().IsMonitoring())
        return false;
    if (HitTestRectList(m_layout.m_inputLedRects, at) >= 0 || HitTestRectList(m_layout.m_expInputLedRects, at) >= 0)
        return true;
    for (int n = 0; n < m_layout.m_nAnalogChannels; ++n)
        for (int b = 0; b < PANEL_ANALOG_BUTTONS; ++b)
            if (m_layout.m_analogButtonRects[n][b].PtInRect(at))
                return true;
    return false;
}

void CPanelHost::ShowPointer(CScrollView& view, CPoint client) const
{
    if (m_bHandPointer)
        view.SetCursor(ClickableAt(LogicalOf(view, client)) ? PANEL_CURSOR_HAND : UINT(IDC_ARROW));
}

void CPanelHost::ViewMouseMove(CScrollView& view, CPoint client)
{
    ShowPointer(view, client);
}

BOOL CPanelHost::ViewButtonDown(CScrollView& view, CPoint client, UINT flags)
{
    ShowPointer(view, client);
    const PanelEffects effects = MouseDown(LogicalOf(view, client), flags);
    // A press that leaves no key down and no analog button held is reported as not the panel's: no
    // capture is taken and its effects are dropped.
    if (!m_machine || (!m_machine->KeyDown() && m_nPressedAnalogButton < 0))
        return FALSE;
    view.SetCapture();
    CarryOut(view, effects);
    return TRUE;
}

void CPanelHost::ViewButtonUp(CScrollView& view, CPoint client)
{
    ShowPointer(view, client);
    const PanelEffects effects = MouseUp(LogicalOf(view, client));
    // Capture is given up before the effects run, as they may open a message box or another window
    // that needs the mouse.
    view.ReleaseCapture();
    CarryOut(view, effects);
}

BOOL CPanelHost::ViewKeyDown(CScrollView& view, UINT nChar)
{
    if (nChar == VK_CONTROL) {
        CarryOut(view, ControlKey(true));
        return TRUE;
    }
    const int digit = KeypadDigitOfKey(nChar);
    // Rejects both -1, for other keys, and keypad 0.
    if (digit < 1)
        return FALSE;
    CPoint centre;
    bool onKey = false;
    const PanelEffects effects = KeypadDigit(digit, centre, onKey);
    if (onKey) {
        // The key's centre is a logical point, so the scroll offset is taken off to get a client
        // point before the conversion to screen coordinates.
        const CPoint scroll = view.GetScrollPosition();
        CPoint screen(centre.x - scroll.x, centre.y - scroll.y);
        view.ClientToScreen(&screen);
        SetCursorPos(screen.x, screen.y);
    }
    CarryOut(view, effects);
    return TRUE;
}

void CPanelHost::ViewKeyUp(CScrollView& view, UINT nChar)
{
    if (nChar == VK_CONTROL)
        CarryOut(view, ControlKey(false));
}

BOOL CPanelHost::ViewTimer(CScrollView& view, UINT_PTR id)
{
    if (id != TIMER_PANEL_BLINK)
        return FALSE;
    CarryOut(view, Tick());
    return TRUE;
}

void StartPanelTicks(CScrollView& view)
{
    // Setting a timer whose id is already running on the view restarts it, so repeated calls do
    // not add ticks.
    view.SetTimer(TIMER_PANEL_BLINK, PANEL_TICK_MS, nullptr);
}

void StopPanelTicks(CScrollView& view)
{
    view.KillTimer(TIMER_PANEL_BLINK);
}

void CarryOutPanelEffects(CScrollView& view, const PanelEffects& effects)
{
    if (CFrameWnd* frame = view.GetParentFrame()) {
        // Pause is handled before resume, so effects carrying both leave the watch running. The
        // timer is settled before the message box, whose own message loop keeps dispatching timers
        // while it is open.
        if (effects.pauseMonitor)
            frame->KillTimer(TIMER_LINK_WATCH);
        if (effects.resumeMonitor)
            frame->SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH, nullptr);
    }
    if (!effects.message.IsEmpty())
        AfxMessageBox(effects.message);
    if (effects.repaint)
        view.Invalidate(TRUE);
}

int KeypadDigitOfKey(UINT virtualKey)
{
    // VK_NUMPAD0 + 7 gives 7. With Num Lock off the keypad sends navigation codes instead, which
    // give -1.
    return virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD0 + 9 ? int(virtualKey - VK_NUMPAD0) : -1;
}
