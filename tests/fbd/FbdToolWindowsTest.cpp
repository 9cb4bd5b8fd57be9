// The station tool windows of an FBD station while it runs: the frame's
// ticks refresh them, a simulation start opens the ones shown at the last
// stop and the stop closes or hides them (the value popup too), the FBD
// AT tool writes the FBD station's tables and its system registers, and
// the input status tool forces the operands of a monitored station.
#include "tests/fbd/FbdWindowFixture.h"

#include "ladder/CLadderFrame.h"
#include "platform/SimulatedScreen.h"

#include "app/AppProgramBaseUi.h"
#include "fbd/AllElements.h"
#include "fbd/sim/CFBDSimulator.h"
#include "link/ProgramBaseUi.h"
#include "link/StationTimers.h"
#include "platform/CButton.h"
#include "settings/FbdSimPopups.h"
#include "settings/StationToolWindows.h"
#include "tests/support/EmulatedController.h"
#include "panel/PanelPictures.h"
#include "platform/ImageFile.h"
#include "tests/support/ImageCheck.h"

namespace {

class FbdToolWindowsTest : public FbdWindowFixture {
protected:
    CItemBase* Add(int type, const char* name, CPoint at)
    {
        CItemBase* element = CFBDProgram::CreateElement(type);
        element->m_strName = name;
        element->m_ptPos = at;
        program->m_ItemList.Add(element);
        return element;
    }
    void Tick() { fbdFrame->SendMessage(WM_TIMER, TIMER_SIM_SCAN); }
    StationToolWindows& Tools() { return ToolWindowsOf(*fbdFrame); }
    static BOOL Shown(const CWnd& w) { return w.IsWindow() && w.IsWindowVisible(); }
    static CString Text(CDialog& w, int id)
    {
        CString text;
        w.GetDlgItemText(id, text);
        return text;
    }
    void Click(CWnd& w, int id) { static_cast<CButton*>(w.GetDlgItem(id))->Click(); }
};

TEST_F(FbdToolWindowsTest, TheSimulationTickShowsLiveValuesInTheOpenedTools)
{
    PlaceInputToOutput();
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    // A new station remembers the input status, expansion analog and AT
    // tools as shown; they open with the run.
    StationToolWindows& tools = Tools();
    ASSERT_TRUE(Shown(tools.inputStatus));
    EXPECT_TRUE(Shown(tools.expandAnalog));
    EXPECT_TRUE(Shown(tools.at));
    EXPECT_NE(nullptr, dynamic_cast<CFBDATToolDlg*>(&tools.at));
    CCmdUI ui; // the menu checks the shown tool
    ui.m_nID = ID_INPUT_STATUS_TOOL;
    ui.DoUpdate(frame, TRUE);
    EXPECT_TRUE(ui.m_nCheck);

    Click(tools.inputStatus, IDC_IST_INPUT_FIRST);
    EXPECT_EQ(1, Element("I01")->m_nValue);
    EXPECT_EQ(CString("0"), Text(tools.inputStatus, IDC_IST_OUTPUT_FIRST)) << "no scan yet";
    Tick();
    EXPECT_EQ(1, Element("Q01")->m_nValue);
    EXPECT_EQ(CString("1"), Text(tools.inputStatus, IDC_IST_OUTPUT_FIRST));
    EXPECT_TRUE(SaveWindowImage(&tools.inputStatus, ScreenshotPath("fbd-tool-input-status").c_str()));

    Click(tools.inputStatus, IDC_IST_INPUT_FIRST);
    Tick();
    EXPECT_EQ(0, Element("Q01")->m_nValue);
    EXPECT_EQ(CString("0"), Text(tools.inputStatus, IDC_IST_OUTPUT_FIRST));
    Command(ID_SIMULATOR);
}

// A simulation rule switches I09 when Q01 comes on: the analog tool's
// channel 1 on that terminal switches with it.
TEST_F(FbdToolWindowsTest, ASwitchedSharedInputSwitchesTheAnalogToolChannel)
{
    PlaceInputToOutput();
    program->m_nModelCode = 0x90;
    CSimRule rule;
    rule.m_nField1 = 0; // Q01
    rule.m_nField2 = 0; // comes on
    rule.m_nField6 = 8; // I09
    rule.m_nField7 = 0; // switched on
    program->m_SimRules.push_back(rule);
    Command(ID_SIMULATOR);
    StationToolWindows& tools = Tools();
    ASSERT_TRUE(Shown(tools.analog));
    Click(tools.inputStatus, IDC_IST_INPUT_FIRST);
    Tick();
    Tick();
    EXPECT_EQ(1, program->m_StatusImage[STATUS_I + 8]);
    EXPECT_EQ(1, tools.analog.m_bitState[0]);
    EXPECT_EQ(CString("9.80"), Text(tools.analog, IDC_ANALOG_EDIT_FIRST));
    EXPECT_FLOAT_EQ(9.8f, program->m_fAiValue[1]);

    // So does a click on I0A in the input status tool.
    Click(tools.inputStatus, IDC_IST_INPUT_FIRST + 9);
    EXPECT_EQ(1, tools.analog.m_bitState[1]);
    EXPECT_EQ(CString("9.80"), Text(tools.analog, IDC_ANALOG_EDIT_FIRST + 1));
    Command(ID_SIMULATOR);
}

TEST_F(FbdToolWindowsTest, StopRemembersTheShownToolsAndTheNextStartBringsThemBack)
{
    auto* hs = Add(ELEM_HSINPUT, "HS-I01", CPoint(100, 300));
    program->m_nModelCode = 0x90;
    Command(ID_SIMULATOR);
    StationToolWindows& tools = Tools();
    // The model has analog channels: their tool opens with the run.
    ASSERT_TRUE(Shown(tools.analog));
    ASSERT_FALSE(tools.highSpeed.IsWindow());
    Command(ID_INPUT_STATUS_TOOL); // closed by the user
    Command(ID_HIGH_SPEED_INPUT_TOOL);
    ASSERT_FALSE(tools.inputStatus.IsWindow());
    ASSERT_TRUE(Shown(tools.highSpeed));
    tools.at.SetDlgItemText(IDC_CHANNEL_EDIT1, "25.0");
    ASSERT_EQ(250, program->m_nAtValue[1]);
    ClickAt(hs->GetHitBox().CenterPoint());
    CAnalogValueDlg& popup = InstalledFbdSimPopups().m_highSpeedValue;
    ASSERT_TRUE(popup.IsWindow());

    Command(ID_SIMULATOR);
    ASSERT_FALSE(program->m_bSimulating);
    EXPECT_FALSE(popup.IsWindow());
    EXPECT_FALSE(tools.highSpeed.IsWindow());
    EXPECT_FALSE(tools.expandAnalog.IsWindow());
    // The analog and AT tools stay, hidden; the AT temperatures back at 0.
    EXPECT_TRUE(tools.analog.IsWindow() && !tools.analog.IsWindowVisible());
    EXPECT_TRUE(tools.at.IsWindow() && !tools.at.IsWindowVisible());
    EXPECT_FLOAT_EQ(0.0f, tools.at.m_temperature[0]);
    EXPECT_EQ(CString("0.0"), Text(tools.at, IDC_CHANNEL_EDIT1).Trim());
    const int* shown = program->m_SimValues;
    EXPECT_EQ(0, shown[SIMVAL_INPUT_TOOL_SHOWN]);
    EXPECT_EQ(1, shown[SIMVAL_HS_TOOL_SHOWN]);
    EXPECT_EQ(1, shown[SIMVAL_AT_TOOL_SHOWN]);

    Command(ID_SIMULATOR);
    EXPECT_TRUE(Shown(tools.at));
    EXPECT_TRUE(Shown(tools.expandAnalog));
    EXPECT_TRUE(Shown(tools.analog));
    EXPECT_FALSE(tools.inputStatus.IsWindow()) << "closed before the stop";
    EXPECT_FALSE(tools.highSpeed.IsWindow()) << "never comes back with a run";
    Command(ID_SIMULATOR);
}

// The FBD station keeps DR201-DR240 in its running simulation: a DR202
// block without an input shows the Fahrenheit value of AT1.
TEST_F(FbdToolWindowsTest, TheFbdAtToolWritesTenthsAndFahrenheitIntoTheSystemRegister)
{
    Place(ID_FBD_PLACE_AT, CPoint(100, 100));
    Place(ID_FBD_PLACE_DR, CPoint(400, 100));
    auto* at1 = dynamic_cast<CAT*>(Element("AT01"));
    CDR* dr = nullptr;
    for (int i = 0; i < program->m_ItemList.GetCount(); ++i)
        if (auto* r = dynamic_cast<CDR*>(program->m_ItemList.GetAt(i)))
            dr = r;
    ASSERT_NE(nullptr, at1);
    ASSERT_NE(nullptr, dr);
    dr->m_nRegister = 202; // as typed in its dialog
    const struct {
        const char* typed;
        int signedRegisters;
        int tenths;
        int fahrenheit;
    } cases[] = {
        {"25.0", 0, 250, 770},  {"0.0", 0, 0, 320},     {"-40.0", 0, -400, 0},
        {"-40.0", 1, -400, -400}, {"37.7", 0, 377, 999}, {"600.0", 0, 6000, 11120},
    };
    for (const auto& c : cases) {
        program->m_nRegisterType = c.signedRegisters;
        Command(ID_SIMULATOR);
        CATToolDlg& tool = Tools().at;
        ASSERT_TRUE(Shown(tool));
        tool.SetDlgItemText(IDC_CHANNEL_EDIT1, c.typed);
        Tick();
        EXPECT_EQ(c.tenths, program->m_nAtValue[1]) << c.typed;
        EXPECT_EQ(c.tenths, at1->m_nCurrent) << c.typed;
        EXPECT_EQ(c.fahrenheit, fbdFrame->Simulator()->GetDRValue(202)) << c.typed;
        EXPECT_EQ(c.fahrenheit, dr->m_nCurrent) << c.typed;
        EXPECT_EQ(1000 + c.tenths, tool.m_slider[0].GetPos()) << c.typed;
        if (c.tenths == 250) {
            EXPECT_TRUE(SaveWindowImage(&tool, ScreenshotPath("fbd-tool-at").c_str()));
        }
        Command(ID_SIMULATOR);
    }

    // The slider's keys reach the ends of the range; a typed 650 is refused.
    program->m_nRegisterType = 1;
    Command(ID_SIMULATOR);
    CATToolDlg& tool = Tools().at;
    SimulateKey(&tool.m_slider[0], VK_HOME);
    Tick();
    EXPECT_EQ(-1000, program->m_nAtValue[1]);
    EXPECT_EQ(-1480, fbdFrame->Simulator()->GetDRValue(202));
    SimulateKey(&tool.m_slider[0], VK_END);
    EXPECT_EQ(6000, program->m_nAtValue[1]);
    tool.SetDlgItemText(IDC_CHANNEL_EDIT1, "650.0");
    EXPECT_EQ(CString("600.0"), Text(tool, IDC_CHANNEL_EDIT1));
    EXPECT_EQ(6000, program->m_nAtValue[1]);
    Command(ID_SIMULATOR);
}

// The analog tools' raw and current registers live in the running
// simulation as the AT tool's do.
TEST_F(FbdToolWindowsTest, TheAnalogToolsWriteTheirRegistersIntoTheRun)
{
    program->m_nModelCode = 0x90;
    Command(ID_SIMULATOR);
    StationToolWindows& tools = Tools();
    ASSERT_TRUE(Shown(tools.analog));
    ASSERT_TRUE(Shown(tools.expandAnalog));
    tools.analog.SetDlgItemText(IDC_ANALOG_EDIT_FIRST, "5.00");
    tools.expandAnalog.SetDlgItemText(IDC_CHANNEL_EDIT1, "7.50");
    const CFBDSimulator& sim = *fbdFrame->Simulator();
    EXPECT_EQ(2048, sim.GetDRValue(232)); // DRE8: A1's converter value
    EXPECT_EQ(3072, sim.GetDRValue(236)); // DREC: A5's
    EXPECT_EQ(3000, sim.GetDRValue(228)) << "DRE4, with no 20 mA limit";
    EXPECT_EQ(750, tools.expandAnalog.m_slider[0].GetPos());
    SimulateKey(&tools.expandAnalog.m_slider[1], VK_END);
    EXPECT_EQ(CString("9.99"), Text(tools.expandAnalog, IDC_CHANNEL_EDIT2));
    EXPECT_EQ(4092, sim.GetDRValue(237));
    EXPECT_TRUE(SaveWindowImage(&tools.expandAnalog, ScreenshotPath("fbd-tool-expand-analog").c_str()));
    EXPECT_TRUE(SaveWindowImage(&tools.analog, ScreenshotPath("fbd-tool-analog").c_str()));
    Command(ID_SIMULATOR);
}

class FbdMonitoredToolsTest : public FbdToolWindowsTest {
protected:
    void SetUp() override
    {
        FbdToolWindowsTest::SetUp();
        SetProgramBaseUi(&ui);
        LinkOnLine(emulated.Start(*program));
        ASSERT_TRUE(program->m_bLinked);
    }
    void TearDown() override
    {
        emulated.Stop();
        FbdToolWindowsTest::TearDown();
        SetProgramBaseUi(nullptr);
    }

    CAppProgramBaseUi ui;
    EmulatedController emulated;
    CRelayController& controller = emulated.controller;
};

TEST_F(FbdMonitoredToolsTest, TheInputStatusToolForcesTheMonitoredOperands)
{
    Add(ELEM_INPUT, "I01", CPoint(100, 100));
    controller.SetReplyData("SR", "01"); // the controller edits FBD programs
    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDCANCEL); // no read of the controller's program
    Command(ID_MONITOR);
    ASSERT_TRUE(program->m_bMonitoring);
    StationToolWindows& tools = Tools();
    ASSERT_TRUE(Shown(tools.inputStatus)) << "opens with monitoring";

    Click(tools.inputStatus, IDC_IST_INPUT_FIRST);
    EXPECT_EQ("I011", controller.WrittenData("CW"));
    EXPECT_EQ(1, Element("I01")->m_nValue);
    Click(tools.inputStatus, IDC_IST_MARKER_FIRST + 3);
    EXPECT_EQ("M031", controller.WrittenData("CW"));
    Click(tools.inputStatus, IDC_IST_INPUT_FIRST);
    EXPECT_EQ("I010", controller.WrittenData("CW"));

    // The link watch's tick shows what the monitor cycle left in the image.
    program->m_StatusImage[STATUS_Q + 1] = 1;
    fbdFrame->SendMessage(WM_TIMER, TIMER_LINK_WATCH);
    EXPECT_EQ(CString("1"), Text(tools.inputStatus, IDC_IST_OUTPUT_FIRST + 1));

    Command(ID_MONITOR);
    EXPECT_FALSE(program->m_bMonitoring);
    EXPECT_FALSE(tools.inputStatus.IsWindow());
    EXPECT_EQ(1, program->m_SimValues[SIMVAL_INPUT_TOOL_SHOWN]);
}

} // namespace

namespace {

CRect RectOf(const CWnd& w)
{
    CRect rect;
    w.GetWindowRect(&rect);
    return rect;
}

// A first run with tool windows to open, the main window filling the
// screen and, on the FBD station, a diagram with an input at the left and
// an output at the top right of its page.
class FbdToolPlacementTest : public FbdToolWindowsTest {
protected:
    void TearDown() override
    {
        SimulateWorkArea(CRect());
        FbdToolWindowsTest::TearDown();
    }

    void StartWith(std::initializer_list<int> shownFlags) { StartOn(STATION_FBD, CRect(), shownFlags); }

    // The station of that kind shown and simulated on a work area of that
    // size (the screen's own when empty), the named tools opening at start.
    void StartOn(int kind, const CRect& workArea, std::initializer_list<int> shownFlags, int modelCode = 0x90)
    {
        ASSERT_NO_FATAL_FAILURE(ShowOn(kind, workArea, shownFlags, modelCode));
        Command(ID_SIMULATOR);
        ASSERT_TRUE(frame->GetDocument()->GetCurrentProgram()->m_bSimulating);
    }

    // The same up to the run's start.
    void ShowOn(int kind, const CRect& workArea, std::initializer_list<int> shownFlags, int modelCode = 0x90)
    {
        SimulateWorkArea(workArea);
        frame->GetWorkArea(&screen);
        frame->MoveWindow(screen);
        ASSERT_TRUE(frame->SelectStation(kind == STATION_FBD ? 1 : 0));
        frame->RecalcLayout();
        CProgramBase* station = frame->GetDocument()->GetCurrentProgram();
        ASSERT_NE(nullptr, station);
        if (kind == STATION_FBD) {
            program->m_fZoom = 0.8f;
            view->UpdateScrollSizes();
            Add(ELEM_INPUT, "I01", CPoint(60, 80));
            Add(ELEM_OUTPUT, "Q01", CPoint(700, 60));
        }
        station->m_nModelCode = modelCode;
        for (int flag : { SIMVAL_INPUT_TOOL_SHOWN, SIMVAL_ANALOG_TOOL_SHOWN, SIMVAL_EXPAND_TOOL_SHOWN, SIMVAL_AT_TOOL_SHOWN })
            station->m_SimValues[flag] = 0;
        for (int flag : shownFlags)
            station->m_SimValues[flag] = 1;
    }

    // The elements of the FBD diagram as they show, on the screen.
    CRect ElementsOnScreen() const
    {
        CRect used;
        for (int i = 0; i < program->m_ItemList.GetCount(); ++i) {
            const CRect box = program->m_ItemList.GetAt(i)->GetHitBox();
            const CPoint from = ClientOf(box.TopLeft()), to = ClientOf(box.BottomRight());
            CRect shown(from.x, from.y, to.x, to.y);
            view->ClientToScreen(&shown);
            used.UnionRect(used.IsRectEmpty() ? shown : used, shown);
        }
        return used;
    }

    // The project tree, the status panes of the main window and of the
    // station's frame, and the FBD diagram's elements, on the screen.
    std::vector<std::pair<const char*, CRect>> WorkAreasShown()
    {
        CFrameWnd* station = frame->GetDocument()->GetCurrentStationKind() == STATION_FBD
                                 ? static_cast<CFrameWnd*>(fbdFrame) : static_cast<CFrameWnd*>(frame->m_pLadderFrame);
        CView* stationView = station->GetActiveView();
        const CRect viewRect = stationView ? RectOf(*stationView) : CRect(), stationRect = RectOf(*station);
        std::vector<std::pair<const char*, CRect>> areas = {
            { "tree", RectOf(frame->m_wndDockBar) },
            { "main panes", RectOf(frame->m_wndStatusBar) },
            { "station panes", CRect(stationRect.left, viewRect.bottom, stationRect.right, stationRect.bottom) },
        };
        if (station == fbdFrame)
            areas.push_back({ "elements", ElementsOnScreen() });
        return areas;
    }

    // Each window on the screen; clear of the work areas and of the other
    // windows as asked. The run stops after.
    void ExpectPlaces(const std::vector<std::pair<const char*, CDialog*>>& windows, bool clearOfAreas = true,
                      bool clearOfEachOther = true)
    {
        const auto areas = WorkAreasShown();
        for (size_t i = 0; i < windows.size(); ++i) {
            ASSERT_TRUE(Shown(*windows[i].second)) << windows[i].first;
            const CRect rect = RectOf(*windows[i].second);
            CRect inside;
            inside.IntersectRect(rect, screen);
            EXPECT_EQ(rect, inside) << windows[i].first << " leaves the screen";
            for (size_t a = 0; a < areas.size() && clearOfAreas; ++a) {
                CRect overlap;
                EXPECT_FALSE(overlap.IntersectRect(rect, areas[a].second))
                    << windows[i].first << " covers the " << areas[a].first;
            }
            for (size_t j = i + 1; j < windows.size() && clearOfEachOther; ++j) {
                CRect overlap;
                EXPECT_FALSE(overlap.IntersectRect(rect, RectOf(*windows[j].second)))
                    << windows[i].first << " and " << windows[j].first;
            }
        }
        Command(ID_SIMULATOR);
    }
    void ExpectClearPlaces(const std::vector<std::pair<const char*, CDialog*>>& windows) { ExpectPlaces(windows); }

    CRect screen;
};

}  // namespace

TEST_F(FbdToolPlacementTest, InputStatusAndAtToolsOpenClearOfTheWorkAreas)
{
    StartWith({ SIMVAL_INPUT_TOOL_SHOWN, SIMVAL_AT_TOOL_SHOWN });
    StationToolWindows& tools = Tools();
    ExpectClearPlaces({ { "input status", &tools.inputStatus }, { "AT", &tools.at } });
}

// What the station's view shows, read from its rendered image: the box of
// the pixels of one colour (the FBD page's white, the panel LCD's green),
// on the screen.
CRect PaintedOnScreen(CView& view, COLORREF colour, const std::string& shotName)
{
    view.Invalidate();
    view.UpdateWindow();
    const std::string shot = ScreenshotPath(shotName);
    if (!SaveWindowImage(&view, shot.c_str()))
        return CRect();
    PixelImage image;
    if (!ReadImageFile(shot.c_str(), image))
        return CRect();
    CRect box;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.ColorAt(x, y) == colour)
                box.UnionRect(box.IsRectEmpty() ? CRect(x, y, x + 1, y + 1) : box, CRect(x, y, x + 1, y + 1));
    view.ClientToScreen(&box);
    return box;
}

// With no remembered place, the input status and AT tools of a simulated
// FBD station open clear of the diagram's page, and the input status tool
// of a ladder station showing its panel clear of the panel's LCD.
struct ContentCase {
    int kind;
    int width, height;
    float zoom; // the FBD diagram's, 0 as the run starts it
};

class ToolsClearOfTheContent : public FbdToolPlacementTest, public testing::WithParamInterface<ContentCase> {};

TEST_P(ToolsClearOfTheContent, ToolsOpenClearOfThePageOrThePanel)
{
    const ContentCase c = GetParam();
    StartOn(c.kind, CRect(0, 0, c.width, c.height), {});
    const bool fbd = c.kind == STATION_FBD;
    if (c.zoom > 0) {
        program->m_fZoom = c.zoom;
        view->UpdateScrollSizes();
    }
    const std::string name = std::string(fbd ? "fbd-page" : "ladder-panel-lcd") + "-under-tools-" +
                             std::to_string(c.width) + "x" + std::to_string(c.height) + "-zoom" +
                             std::to_string(int(c.zoom * 10));
    CView* shown = fbd ? static_cast<CView*>(view) : frame->m_pLadderFrame->GetActiveView();
    ASSERT_NE(nullptr, shown);
    if (!fbd)
        Command(ID_PANEL_VIEW);
    const CRect content = PaintedOnScreen(*shown, fbd ? RGB(255, 255, 255) : PANEL_LCD_BACK, name);
    ASSERT_FALSE(content.IsRectEmpty());
    StationToolWindows& tools = fbd ? Tools() : ToolWindowsOf(*frame->m_pLadderFrame);
    std::vector<std::pair<const char*, CDialog*>> opened = {{"input status", &tools.inputStatus}};
    Command(ID_INPUT_STATUS_TOOL);
    if (fbd) {
        Command(ID_AT_TOOL);
        opened.push_back({"AT", &tools.at});
    }
    for (const auto& tool : opened) {
        ASSERT_TRUE(Shown(*tool.second)) << tool.first;
        CRect overlap;
        EXPECT_FALSE(overlap.IntersectRect(RectOf(*tool.second), content))
            << tool.first << " covers " << (fbd ? "the page" : "the LCD");
    }
    if (!fbd)
        Command(ID_DIAGRAM_VIEW);
    ExpectPlaces(opened);
}

INSTANTIATE_TEST_SUITE_P(Screens, ToolsClearOfTheContent,
                         // At zoom 0.8 the FBD page fills the view below 1920 x 1080: no
                         // place is clear of it there; zoomed out it leaves room.
                         testing::Values(ContentCase{STATION_FBD, 1920, 1080, 0}, ContentCase{STATION_FBD, 1600, 900, 0.5f}, ContentCase{STATION_FBD, 1440, 900, 0.5f},
                                         ContentCase{STATION_LADDER, 1920, 1080, 0},
                                         ContentCase{STATION_LADDER, 1280, 800, 0}),
                         [](const testing::TestParamInfo<ContentCase>& info) {
                             return std::string(info.param.kind == STATION_FBD ? "Fbd" : "Ladder") + "_" +
                                    std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    (info.param.zoom > 0 ? "_Zoom" + std::to_string(int(info.param.zoom * 10)) : "");
                         });

// The panel and the ladder station's tools meet without a place the user
// chose: the panel shown under the tools a running simulation opened, or
// the input status tool that a run started in panel mode opened and hid,
// shown from the menu. Either way each tool stands clear of the LCD and of
// the other; a window the user moved stays where it was put.
class LadderPanelUnderTools : public FbdToolPlacementTest {
protected:
    CView& LadderView() { return *frame->m_pLadderFrame->GetActiveView(); }
    StationToolWindows& LadderTools() { return ToolWindowsOf(*frame->m_pLadderFrame); }

    // The input status tool and every other tool shown, clear of the LCD
    // and of each other.
    void ExpectClearOfTheLcd(const char* shotName)
    {
        const CRect lcd = PaintedOnScreen(LadderView(), PANEL_LCD_BACK, shotName);
        ASSERT_FALSE(lcd.IsRectEmpty());
        StationToolWindows& tools = LadderTools();
        ASSERT_TRUE(Shown(tools.inputStatus));
        const std::pair<const char*, CDialog*> all[] = {{"input status", &tools.inputStatus},
                                                        {"high-speed", &tools.highSpeed},
                                                        {"AT", &tools.at},
                                                        {"analog", &tools.analog}};
        for (size_t i = 0; i < std::size(all); ++i) {
            if (!Shown(*all[i].second))
                continue;
            const CRect rect = RectOf(*all[i].second);
            CRect overlap;
            EXPECT_FALSE(overlap.IntersectRect(rect, lcd)) << all[i].first << " covers the LCD";
            for (size_t j = i + 1; j < std::size(all); ++j)
                EXPECT_FALSE(Shown(*all[j].second) && overlap.IntersectRect(rect, RectOf(*all[j].second)))
                    << all[i].first << " and " << all[j].first << " meet";
        }
        EXPECT_TRUE(SaveWindowImage(frame, ScreenshotPath(std::string(shotName) + "-window").c_str()));
    }
};

TEST_F(LadderPanelUnderTools, PanelShownUnderARunningSimulationsTools)
{
    StartOn(STATION_LADDER, CRect(0, 0, 1280, 800), {SIMVAL_INPUT_TOOL_SHOWN, SIMVAL_AT_TOOL_SHOWN});
    ASSERT_TRUE(Shown(LadderTools().inputStatus));
    Command(ID_PANEL_VIEW);
    ExpectClearOfTheLcd("ladder-panel-shown-under-simulation-tools-1280x800");

    // Put over the LCD by the user, the tool stays there through the
    // diagram and back.
    CDialog& tool = LadderTools().inputStatus;
    const CRect lcd = PaintedOnScreen(LadderView(), PANEL_LCD_BACK, "ladder-panel-before-user-move");
    const CRect chosen(lcd.TopLeft(), RectOf(tool).Size());
    tool.MoveWindow(chosen);
    Command(ID_DIAGRAM_VIEW);
    Command(ID_PANEL_VIEW);
    EXPECT_EQ(chosen.TopLeft(), RectOf(tool).TopLeft());
    Command(ID_SIMULATOR);
}

TEST_F(LadderPanelUnderTools, InputStatusToolShownFromTheMenuAfterARunStartedOnThePanel)
{
    // A model without analog inputs: no high-speed tool opens with the run.
    ShowOn(STATION_LADDER, CRect(0, 0, 1280, 800), {SIMVAL_INPUT_TOOL_SHOWN, SIMVAL_AT_TOOL_SHOWN}, 0x88);
    Command(ID_PANEL_VIEW);
    Command(ID_SIMULATOR);
    ASSERT_TRUE(frame->GetDocument()->GetCurrentProgram()->m_bSimulating);
    ASSERT_FALSE(Shown(LadderTools().inputStatus));
    Command(ID_INPUT_STATUS_TOOL);
    ExpectClearOfTheLcd("ladder-input-status-from-menu-over-panel-run-1280x800");
    Command(ID_SIMULATOR);
}

TEST_F(FbdToolPlacementTest, AnalogAndExpansionAnalogToolsOpenClearOfTheWorkAreas)
{
    StartWith({ SIMVAL_ANALOG_TOOL_SHOWN, SIMVAL_EXPAND_TOOL_SHOWN });
    StationToolWindows& tools = Tools();
    ExpectClearPlaces({ { "analog", &tools.analog }, { "expansion analog", &tools.expandAnalog } });
}

// All four tools at once on a full HD screen, on 1280 x 800 and on what
// 150 % scaling leaves of 1280 x 800, for both station kinds: always whole
// on the screen; clear of each other and of the work areas where the
// screen has room for that.
struct ScreenCase {
    int kind;
    int width, height;
    bool clearOfAreas;
    // Below the main window's menu and bars, so Stop and Pause stay at hand.
    bool belowBars;
    // 0x90 has four analog channels, 0x80 two (a shorter analog tool).
    int modelCode;
};

class ToolPlacementOnScreens : public FbdToolPlacementTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(ToolPlacementOnScreens, AllFourToolsOpenWholeAndApart)
{
    const ScreenCase c = GetParam();
    StartOn(c.kind, CRect(0, 0, c.width, c.height),
            { SIMVAL_INPUT_TOOL_SHOWN, SIMVAL_ANALOG_TOOL_SHOWN, SIMVAL_EXPAND_TOOL_SHOWN, SIMVAL_AT_TOOL_SHOWN },
            c.modelCode);
    StationToolWindows& tools = c.kind == STATION_FBD ? Tools() : ToolWindowsOf(*frame->m_pLadderFrame);
    CRect station;
    (c.kind == STATION_FBD ? static_cast<CWnd*>(fbdFrame) : frame->m_pLadderFrame)->GetWindowRect(&station);
    for (CDialog* tool : { static_cast<CDialog*>(&tools.inputStatus), static_cast<CDialog*>(&tools.analog),
                           static_cast<CDialog*>(&tools.expandAnalog), static_cast<CDialog*>(&tools.at) })
        EXPECT_TRUE(!c.belowBars || RectOf(*tool).top >= station.top) << tool->GetTemplateId();
    ExpectPlaces({ { "input status", &tools.inputStatus }, { "analog", &tools.analog },
                   { "expansion analog", &tools.expandAnalog }, { "AT", &tools.at } },
                 c.clearOfAreas);
}

INSTANTIATE_TEST_SUITE_P(Screens, ToolPlacementOnScreens,
                         testing::Values(ScreenCase{ STATION_LADDER, 1920, 1080, true, true, 0x90 },
                                         ScreenCase{ STATION_FBD, 1920, 1080, true, true, 0x90 },
                                         ScreenCase{ STATION_LADDER, 1280, 800, true, true, 0x90 },
                                         ScreenCase{ STATION_FBD, 1280, 800, true, true, 0x90 },
                                         // Five tools (the high-speed one too) need the bars' height.
                                         ScreenCase{ STATION_LADDER, 853, 533, false, false, 0x90 },
                                         ScreenCase{ STATION_FBD, 853, 533, false, false, 0x90 },
                                         ScreenCase{ STATION_FBD, 853, 533, false, true, 0x80 }),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             return std::string(info.param.kind == STATION_FBD ? "Fbd" : "Ladder") + "_"
                                  + std::to_string(info.param.width) + "x" + std::to_string(info.param.height)
                                  + (info.param.modelCode == 0x80 ? "_TwoAnalogChannels" : "");
                         });

// The AT tool reads 0 alike in the first run and in the next.
TEST_F(FbdToolWindowsTest, TheAtToolShowsZeroAlikeInEveryRun)
{
    program->m_SimValues[SIMVAL_AT_TOOL_SHOWN] = 1;
    std::vector<CString> shown;
    for (int run = 0; run < 2; ++run) {
        Command(ID_SIMULATOR);
        ASSERT_TRUE(Shown(Tools().at)) << run;
        shown.push_back(Text(Tools().at, IDC_CHANNEL_EDIT1));
        Command(ID_SIMULATOR);
    }
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(CString("0.0"), shown[0].Trim());
}
