// The emulated panel as a station view hosts it, one for both station kinds:
// the geometry, the station adapter and the machine. The view hands it the
// mouse and the keys (it turns them into panel keys, LED clicks and analog
// buttons), its timer ticks and its paints; what the machine asks of the
// windows comes back as effects that CarryOutPanelEffects does.
#pragma once

#include "panel/CPanelMachine.h"
#include "panel/PanelLayout.h"
#include "panel/PanelPainter.h"
#include "platform/CScrollView.h"

#include <cstddef>
#include <functional>
#include <memory>

class CDC;
class CDocument;
class CProgramBase;

// What a panel edit calls: the document the station belongs to (may be
// null) marked modified.
std::function<void()> MarkModifiedOf(CDocument* document);

// The hand over what a click on the panel acts on (the resources' cursor,
// the one the simulated diagram shows over its switches).
const UINT PANEL_CURSOR_HAND = 221;

// The maker of the station adapter over a program kind's panel. A view
// sits beside its program, below the adapter that reads the program, so it
// names no adapter: the application installs one maker per program kind at
// start-up (InstallPanelStation), and the view's host attaches what it makes.
template <class Program>
struct PanelStationMaker {
    static inline std::function<std::unique_ptr<IPanelStation>(Program&, std::function<void()>)> make;
};

template <class Program, class Station>
void InstallPanelStation()
{
    PanelStationMaker<Program>::make = [](Program& program, std::function<void()> markModified) {
        return std::make_unique<Station>(program, std::move(markModified));
    };
}

class CPanelHost {
public:
    // A machine over the station (a new one when the station changed).
    void Attach(std::unique_ptr<IPanelStation> station, CProgramBase& program);
    // A machine over a new station of the view's program (the installed
    // maker's for its kind), unless one over it is attached: panel edits
    // mark the document modified, the pages' device commands go to `sink`,
    // and the station's own place in the menu shows anew.
    template <class Program>
    void AttachOnce(Program* program, CDocument* document, std::function<void(int)> sink)
    {
        if (!program || IsAttachedTo(program))
            return;
        Attach(PanelStationMaker<Program>::make(*program, MarkModifiedOf(document)), *program);
        SetCommandSink(std::move(sink));
        // A rebuilt machine: whatever the station's state held of a page's
        // edit ends, and the page is drawn from the program.
        m_machine->EndSession();
    }
    void Detach();
    // The panel session of the attached station ends (the machine's
    // EndSession), its effects carried out on the view.
    void EndSession(CScrollView& view);
    bool IsAttachedTo(const CProgramBase* program) const { return m_machine && m_program == program; }
    CPanelMachine* Machine() { return m_machine.get(); }
    IPanelStation* Station() { return m_station.get(); }
    PanelLayout& Layout() { return m_layout; }
    const PanelLayout& Layout() const { return m_layout; }

    // The left button went down or up at a logical point of the view;
    // `flags` the button message's (MK_*): a press with Shift or Ctrl held
    // is no plain press.
    PanelEffects MouseDown(CPoint logical, UINT flags = MK_LBUTTON);
    PanelEffects MouseUp(CPoint logical);
    // A digit of the numeric keypad: the key it stands for shows pressed and
    // its centre is where the pointer goes (FALSE: no key, for 5).
    PanelEffects KeypadDigit(int digit, CPoint& centre, bool& onKey);
    // Ctrl went down or up.
    PanelEffects ControlKey(bool down);
    PanelEffects Tick();

    // The view's own messages in panel mode (client points, virtual keys,
    // timer ids), each with its effects carried out on the view: a press
    // captures the mouse, the keypad moves the pointer onto its key, the
    // panel tick is TIMER_PANEL_BLINK. FALSE when the message is not the
    // panel's.
    BOOL ViewButtonDown(CScrollView& view, CPoint client, UINT flags = MK_LBUTTON);
    void ViewButtonUp(CScrollView& view, CPoint client);
    // The pointer moved: the hand over what a click acts on, when the view
    // asked for it (SetHandPointer); presses and releases show it too.
    void ViewMouseMove(CScrollView& view, CPoint client);
    void SetHandPointer(bool on) { m_bHandPointer = on; }
    // Whether a click at a logical point acts: a key, and while the station
    // is not monitored an input switch or an analog step button.
    bool ClickableAt(CPoint logical) const;
    BOOL ViewKeyDown(CScrollView& view, UINT nChar);
    void ViewKeyUp(CScrollView& view, UINT nChar);
    BOOL ViewTimer(CScrollView& view, UINT_PTR id);

    // Sends the requests of the effects to the station's controller, in
    // order; the count the controller took.
    int SendFrames(const PanelEffects& effects);
    // The effects carried out on the view and its frame: the requests sent
    // with the monitor watch stopped meanwhile, then CarryOutPanelEffects.
    void CarryOut(CScrollView& view, const PanelEffects& effects);

    // Fills what the painter reads from the host: the screen, the pressed
    // key and analog button, the blink.
    void Describe(PanelView& view, PanelScreen& screen) const;
    int PressedAnalogButton() const { return m_nPressedAnalogButton; }

    // Runs a device command a page asks for (PanelCommand): the view gives
    // its frame's menu command.
    void SetCommandSink(std::function<void(int)> sink) { m_commandSink = std::move(sink); }

private:
    void ShowPointer(CScrollView& view, CPoint client) const;

    std::unique_ptr<IPanelStation> m_station;
    std::unique_ptr<CPanelMachine> m_machine;
    CProgramBase* m_program = nullptr;
    PanelLayout m_layout;
    int m_nPressedAnalogButton = -1;
    std::function<void(int)> m_commandSink;
    bool m_bHandPointer = false;
};

// A device command a panel page asks for (PanelCommand) and the station
// frame's menu command that carries it out: one table a station kind.
template <class Frame>
struct PanelCommandRow {
    int command;
    void (Frame::*run)();
};

// The rows alike on both kinds: each frame's Write, Read, Run and Stop.
template <class Frame>
inline const PanelCommandRow<Frame> kStationPanelCommands[] = {
    {PANEL_COMMAND_WRITE, &Frame::OnWrite},
    {PANEL_COMMAND_READ, &Frame::OnRead},
    {PANEL_COMMAND_RUN, &Frame::OnRun},
    {PANEL_COMMAND_STOP, &Frame::OnStop},
};

// Runs the frame's command of the row for `command`, among the rows alike
// on both kinds and the kind's own (none without a row); FALSE when there
// is no frame.
template <class Frame, size_t N>
bool RunFramePanelCommand(Frame* frame, const PanelCommandRow<Frame> (&kindRows)[N], int command)
{
    if (!frame)
        return false;
    for (const PanelCommandRow<Frame>& row : kStationPanelCommands<Frame>)
        if (row.command == command)
            (frame->*row.run)();
    for (const PanelCommandRow<Frame>& row : kindRows)
        if (row.command == command)
            (frame->*row.run)();
    return true;
}

// The panel tick: one view timer for both station kinds (TIMER_PANEL_BLINK,
// every PANEL_TICK_MS); the machine counts its blink and deadlines on it.
void StartPanelTicks(CScrollView& view);
void StopPanelTicks(CScrollView& view);

// What the effects ask of the windows: the view repainted with erase, the
// frame's monitor watch stopped and restarted, a message shown.
void CarryOutPanelEffects(CScrollView& view, const PanelEffects& effects);

// The numeric keypad's digit of a virtual key, -1 for any other key.
int KeypadDigitOfKey(UINT virtualKey);
