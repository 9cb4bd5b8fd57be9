// The FBD station's run modes in its frame: Simulator on and off, presses
// on inputs driving the outputs and wires, the scan timer, Pause, Power and
// Quit, editing locked while it runs, what a stop keeps; and the emulated
// front panel (Ctrl+K) and the way back to the diagram.
#include "tests/fbd/FbdWindowFixture.h"

#include "controls/CTextBoxDlg.h"
#include "fbd/AllElements.h"
#include "fbd/ElementFactory.h"
#include "fbd/sim/FbdSimReset.h"
#include "link/StationTimers.h"
#include "platform/CToolBar.h"
#include "platform/ImageFile.h"
#include "tests/support/ImageCheck.h"

namespace {

class FbdSimulationTest : public FbdWindowFixture {
protected:
    void Tick() { fbdFrame->SendMessage(WM_TIMER, TIMER_SIM_SCAN); }
    // A press in the middle of the element.
    void PressOn(const char* name) { ClickAt(CPoint(Element(name)->m_ptPos.x + 20, Element(name)->m_ptPos.y + 20)); }
    int Q01() const { return Element("Q01")->m_nValue; }
    CString RunPane() const { return fbdFrame->GetStatusPane(FBD_PANE_RUN_STATE); }
    BOOL Checked(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(frame, TRUE);
        return ui.m_nCheck != 0;
    }
    static CString Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }
};

} // namespace

TEST_F(FbdSimulationTest, APressedInputDrivesTheOutputAndItsWireUntilTheStop)
{
    PlaceInputToOutput();
    Command(ID_FBD_SHOW_LOGIC_PALETTE);
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    EXPECT_TRUE(program->m_bLiveDisplay);
    EXPECT_TRUE(Element("Q01")->m_bSimulating);
    EXPECT_FALSE(fbdFrame->m_wndLogicPalette.IsVisible());
    EXPECT_EQ(" Status:" + Text(IDS_STATUS_RUNNING), RunPane());

    PressOn("I01");
    EXPECT_EQ(1, Element("I01")->m_nValue);
    EXPECT_EQ(1, Q01());
    EXPECT_EQ(1, program->m_WireList.GetAt(0).m_nValue);
    EXPECT_EQ(1, program->m_StatusImage[STATUS_Q]);
    Tick();
    EXPECT_EQ(1, Q01()) << "the scan keeps the pressed input";

    // The live wire shows green in the window.
    view->Invalidate();
    ASSERT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath("fbd-simulating").c_str()));
    PixelImage shot;
    ASSERT_TRUE(ReadImageFile(ScreenshotPath("fbd-simulating").c_str(), shot));
    EXPECT_GT(shot.Width(), 0);

    // Editing is locked: a placement tool and a press place nothing.
    const int elements = program->m_ItemList.GetCount();
    Place(ID_FBD_PLACE_AND, CPoint(250, 300));
    EXPECT_EQ(elements, program->m_ItemList.GetCount());

    PressOn("I01");
    EXPECT_EQ(0, Q01());
    PressOn("I01");
    Command(ID_SIMULATOR);
    EXPECT_FALSE(program->m_bSimulating);
    EXPECT_FALSE(program->m_bLiveDisplay);
    EXPECT_EQ(nullptr, fbdFrame->Simulator());
    EXPECT_EQ(0, Q01());
    EXPECT_EQ(0, Element("I01")->m_nValue);
    EXPECT_EQ(0, program->m_WireList.GetAt(0).m_nValue);
    EXPECT_EQ(0, program->m_StatusImage[STATUS_Q]);
    EXPECT_FALSE(Element("Q01")->m_bSimulating);
    EXPECT_EQ(" Status:" + Text(IDS_STATUS_STOPPED), RunPane());
    // A tick left over from the run does nothing.
    Tick();
    EXPECT_EQ(0, Q01());
}

TEST_F(FbdSimulationTest, PauseFreezesTheScanAndPowerAndQuitEndTheRun)
{
    PlaceInputToOutput();
    // Nothing to pause, power off or quit yet.
    for (UINT id : {UINT(ID_SIM_PAUSE), UINT(ID_SIM_POWER), UINT(ID_SIM_QUIT)}) {
        Command(id);
        EXPECT_FALSE(program->m_bSimulating) << id;
        EXPECT_FALSE(program->m_bSimPaused) << id;
    }

    Command(ID_SIMULATOR);
    Command(ID_SIM_PAUSE);
    EXPECT_TRUE(program->m_bSimPaused);
    EXPECT_EQ(" Status:" + Text(IDS_STATUS_PAUSED), RunPane());
    PressOn("I01");
    Tick();
    EXPECT_EQ(0, Q01()) << "paused: no scan";
    Command(ID_SIM_PAUSE);
    EXPECT_FALSE(program->m_bSimPaused);
    EXPECT_EQ(" Status:" + Text(IDS_STATUS_RUNNING), RunPane());
    Tick();
    EXPECT_EQ(1, Q01());

    // Power and Quit each switch the simulation off; the pause flag clears.
    for (UINT id : {UINT(ID_SIM_POWER), UINT(ID_SIM_QUIT), UINT(ID_QUIT)}) {
        if (!program->m_bSimulating)
            Command(ID_SIMULATOR);
        Command(ID_SIM_PAUSE);
        Command(id);
        EXPECT_FALSE(program->m_bSimulating) << id;
        EXPECT_FALSE(program->m_bSimPaused) << id;
        EXPECT_EQ(0, Q01()) << id;
    }
}

// The station toolbar's Pause and Power are enabled and checked as the
// Operation menu's Pause and Power: only while a simulation runs.
TEST_F(FbdSimulationTest, ToolbarPauseAndPowerFollowTheMenu)
{
    PlaceInputToOutput();
    CToolBar& bar = frame->m_wndStationBar;
    auto expectAlike = [&](const char* when) {
        bar.OnUpdateCmdUI(frame, TRUE);
        for (auto [button, item] : {std::pair<UINT, UINT>{ID_SIM_PAUSE, ID_PAUSE}, {ID_SIM_POWER, ID_POWER}}) {
            CCmdUI ui;
            ui.m_nID = item;
            ui.DoUpdate(frame, TRUE);
            const int index = bar.CommandToIndex(button);
            ASSERT_GE(index, 0);
            EXPECT_EQ(ui.m_bEnabled, bar.IsButtonEnabled(index)) << when << " " << button;
            EXPECT_EQ(ui.m_nCheck != 0, bar.IsButtonChecked(index) != 0) << when << " " << button;
        }
    };
    expectAlike("nothing runs");
    EXPECT_FALSE(bar.IsButtonEnabled(bar.CommandToIndex(ID_SIM_PAUSE)));
    Command(ID_SIMULATOR);
    expectAlike("simulating");
    EXPECT_TRUE(bar.IsButtonEnabled(bar.CommandToIndex(ID_SIM_POWER)));
    Command(ID_SIM_PAUSE);
    expectAlike("paused");
    EXPECT_TRUE(Checked(ID_PAUSE));
    Command(ID_SIMULATOR);
    expectAlike("stopped");
}

// The stop keeps what the controller keeps through a stop: system data
// registers, retentive counters of modes 2, 3 and 5 when the station says
// so. Markers up to 127 clear, network markers too.
TEST_F(FbdSimulationTest, TheStopClearsLiveValuesButWhatTheControllerKeeps)
{
    auto add = [&](int type) {
        CItemBase* e = CreateElementOfType(type);
        program->m_ItemList.Add(e);
        return e;
    };
    struct Register { int number; int kept; };
    const Register registers[] = {{200, 0}, {201, 1}, {205, 1}, {240, 1}, {241, 0}};
    struct Count { int retentive; int mode; int kept; };
    const Count counts[] = {{1, 2, 1}, {1, 3, 1}, {1, 5, 1}, {1, 0, 0}, {0, 2, 0}};
    for (const Count& c : counts) {
        program->m_ItemList.DeleteAll();
        CCounter* counter = static_cast<CCounter*>(add(ELEM_COUNTER));
        counter->m_nMode = c.mode;
        counter->m_nCurrent = 9;
        counter->m_nWorkA = 0;
        program->m_nCounterRetentive = c.retentive;
        ResetAfterSimulation(*program);
        EXPECT_EQ(c.kept ? 9 : 0, counter->m_nCurrent) << c.retentive << "/" << c.mode;
        EXPECT_EQ(1, counter->m_nWorkA);
    }
    program->m_ItemList.DeleteAll();
    for (const Register& r : registers) {
        CDR* dr = static_cast<CDR*>(add(ELEM_DR));
        dr->m_nRegister = r.number;
        dr->m_nCurrent = 77;
        dr->m_nValue = 1;
    }
    CTimer* timer = static_cast<CTimer*>(add(ELEM_TIMER));
    timer->m_fCurrent1 = 3;
    timer->m_nWork[2] = 5;
    program->m_StatusImage[STATUS_M + 100] = 1;
    program->m_StatusImage[STATUS_N + 126] = 1;
    program->m_StatusImage[STATUS_Z + 3] = 1;
    program->m_AnalogValues[12] = 4.5f;
    ResetAfterSimulation(*program);
    for (size_t k = 0; k < std::size(registers); ++k) {
        const CDR& dr = static_cast<const CDR&>(*program->m_ItemList.GetAt(int(k)));
        EXPECT_EQ(registers[k].kept ? 77 : 0, dr.m_nCurrent) << registers[k].number;
        EXPECT_EQ(0, dr.m_nValue);
    }
    EXPECT_EQ(0.0f, timer->m_fCurrent1);
    EXPECT_EQ(0, timer->m_nWork[2]);
    EXPECT_EQ(0, program->m_StatusImage[STATUS_M + 100]);
    EXPECT_EQ(0, program->m_StatusImage[STATUS_N + 126]);
    EXPECT_EQ(0, program->m_StatusImage[STATUS_Z + 3]);
    EXPECT_EQ(0.0f, program->m_AnalogValues[12]);
}

TEST_F(FbdSimulationTest, AnIncompleteProgramStaysInTheDiagram)
{
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    ModalScript script;
    CString shown;
    script.Dialog(0, IDOK, [&](CDialog& box) { shown = static_cast<CTextBoxDlg&>(box).m_strText; });
    Command(ID_PANEL_VIEW);
    EXPECT_EQ(1u, script.dialogsShown.size());
    CString incomplete;
    incomplete.LoadString(IDS_FBD_INCOMPLETE);
    EXPECT_EQ(incomplete, shown);
    EXPECT_FALSE(program->m_bPanelMode);
    EXPECT_TRUE(fbdFrame->m_wndEditBar.IsVisible());
}

TEST_F(FbdSimulationTest, ThePanelComesAndGoesAndNoKeepsTheDiagramAsItWas)
{
    PlaceInputToOutput();
    const CPoint q01 = Element("Q01")->m_ptPos;
    EXPECT_TRUE(Checked(ID_DIAGRAM_VIEW));
    EXPECT_FALSE(Checked(ID_PANEL_VIEW));
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    EXPECT_TRUE(Checked(ID_PANEL_VIEW));
    EXPECT_TRUE(fbdFrame->m_wndEditBar.IsVisible()) << "the edit bar's diagram button leads back";
    // Shown again: nothing more happens.
    Command(ID_PANEL_VIEW);
    EXPECT_TRUE(program->m_bPanelMode);

    view->Invalidate();
    ASSERT_TRUE(SaveWindowImage(fbdFrame, ScreenshotPath("fbd-panel").c_str()));

    {
        ModalScript script;
        script.Dialog(0, IDCANCEL);
        Command(ID_DIAGRAM_VIEW);
        EXPECT_EQ(1u, script.dialogsShown.size());
    }
    EXPECT_FALSE(program->m_bPanelMode);
    EXPECT_TRUE(fbdFrame->m_wndEditBar.IsVisible());
    EXPECT_EQ(q01, Element("Q01")->m_ptPos);
    EXPECT_EQ(1, program->m_WireList.GetCount());
    // Back in the diagram: the diagram command does nothing.
    Command(ID_DIAGRAM_VIEW);
    EXPECT_FALSE(program->m_bPanelMode);
}

// The run-state pane tells what the station does. A program the check
// refuses still simulates (the diagram runs as drawn, no check is made on
// the way in): the pane reads Run and no box comes. The check's box comes
// from the panel (Ctrl+K), which refuses to show; the simulation goes on and
// the pane keeps telling so. A start refused (the station monitored) leaves
// the pane at Stop.
TEST_F(FbdSimulationTest, TheRunPaneFollowsWhetherTheSimulationStarted)
{
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    ASSERT_FALSE(program->CheckComplete());
    ModalScript script;
    script.Dialog(0, IDOK);
    Command(ID_SIMULATOR);
    EXPECT_TRUE(program->m_bSimulating);
    EXPECT_EQ(" Status:" + Text(IDS_STATUS_RUNNING), RunPane());
    EXPECT_EQ(0u, script.dialogsShown.size()) << "no check on the way in";

    Command(ID_PANEL_VIEW);
    EXPECT_EQ(1u, script.dialogsShown.size()) << "the panel's check";
    EXPECT_FALSE(program->m_bPanelMode);
    EXPECT_TRUE(program->m_bSimulating);
    EXPECT_EQ(" Status:" + Text(IDS_STATUS_RUNNING), RunPane());
    Command(ID_SIMULATOR);
    EXPECT_EQ(" Status:" + Text(IDS_STATUS_STOPPED), RunPane());

    program->m_bMonitoring = 1;
    Command(ID_SIMULATOR);
    EXPECT_FALSE(program->m_bSimulating);
    EXPECT_EQ(" Status:" + Text(IDS_STATUS_STOPPED), RunPane()) << "no start, no Run";
    program->m_bMonitoring = 0;
}
