// The main frame's tool-window commands: each toggles one modeless window of
// the current station's frame, ladder or FBD (close a visible one, show a
// hidden one, create, fill and place a missing one), and the re-show of
// those windows after a station switch.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CItemBase.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CProgramBase.h"
#include "resource.h"
#include "settings/StationToolWindows.h"

#include <algorithm>
#include <vector>

namespace {

const int TOOL_LEFT = 2;
const int TOOL_TOP_OFFSET = 200;
const int TOOL_AT_TOP = 300;

// The screen rectangle of a window shown, empty for one hidden or missing.
CRect ShownRect(const CWnd& wnd)
{
    CRect rect;
    if (wnd.IsWindow() && wnd.IsWindowVisible())
        wnd.GetWindowRect(&rect);
    return rect;
}

// The part of a view's client rectangle that shows, on the screen; empty
// when none of it does.
CRect VisibleOnScreen(CView& view, const CRect& client)
{
    CRect all, visible;
    view.GetClientRect(&all);
    if (!visible.IntersectRect(client, all))
        return CRect();
    view.ClientToScreen(&visible);
    return visible;
}

// The part of the FBD diagram that holds its elements, as it shows in the
// view, on the screen; empty for a diagram without elements.
CRect DiagramOnScreen(CFBDView& view)
{
    const CFBDProgram* program = view.GetProgram();
    if (!program)
        return CRect();
    const FbdDiagramLayout l = view.CurrentLayout();
    CRect used;
    for (int i = 0; i < program->m_ItemList.GetCount(); ++i) {
        const CRect box = program->m_ItemList.GetAt(i)->GetHitBox();
        const CRect shown(l.X(box.left), l.Y(box.top), l.X(box.right), l.Y(box.bottom));
        used.UnionRect(used.IsRectEmpty() ? shown : used, shown);
    }
    return VisibleOnScreen(view, used);
}

// The emulated panel's faceplate as the view shows it.
CRect PanelOnScreen(CScrollView& view, const CPanelHost& panel)
{
    CRect face = panel.Layout().m_faceplate;
    const CPoint scrolled = view.GetScrollPosition();
    face.OffsetRect(-scrolled.x, -scrolled.y);
    return VisibleOnScreen(view, face);
}

// The FBD diagram's pages as the view shows them.
CRect PagesOnScreen(CFBDView& view, const CFBDProgram& program)
{
    const FbdDiagramLayout l = view.CurrentLayout();
    const CRect pages(l.X(0), l.Y(0), l.X(double(FBD_PAGE_WIDTH) * program.m_nPagesAcross),
                      l.Y(double(FBD_PAGE_HEIGHT) * program.m_nPagesDown));
    return VisibleOnScreen(view, pages);
}

// What the station's view shows of its own: the panel in panel mode, else
// an FBD diagram's pages (a ladder diagram fills its view: no area).
CRect ShownContent(CLADView* view)
{
    const CLadderProgram* program = view ? view->GetProgram() : nullptr;
    return program && program->m_bPanelMode ? PanelOnScreen(*view, view->m_panel) : CRect();
}

CRect ShownContent(CFBDView* view)
{
    const CFBDProgram* program = view ? view->GetProgram() : nullptr;
    if (!program)
        return CRect();
    return program->m_bPanelMode ? PanelOnScreen(*view, view->m_panel) : PagesOnScreen(*view, *program);
}

// What the tool windows open clear of: the project tree, the status panes
// of the main window and of the station frame, and the diagram's elements.
std::vector<CRect> WorkAreas(CMainFrame& main, CFrameWnd& station, CView* view, CFBDView* diagram)
{
    std::vector<CRect> areas = { ShownRect(main.m_wndDockBar), ShownRect(main.m_wndStatusBar) };
    if (view) {
        CRect frame = ShownRect(station), own = ShownRect(*view);
        areas.push_back(CRect(frame.left, own.bottom, frame.right, frame.bottom));
    }
    if (diagram)
        areas.push_back(DiagramOnScreen(*diagram));
    areas.erase(std::remove_if(areas.begin(), areas.end(), [](const CRect& r) { return r.IsRectEmpty(); }),
                areas.end());
    return areas;
}

// Below the main window's bars and above the station's panes, on the screen.
CRect StackArea(CFrameWnd& station, CView* view)
{
    const CRect frame = ShownRect(station), own = view ? ShownRect(*view) : CRect();
    if (frame.IsRectEmpty() || own.IsRectEmpty())
        return CRect();
    CRect screen;
    station.GetWorkArea(&screen);
    return CRect(screen.left, frame.top, screen.right, own.bottom);
}

// The work areas a ladder or FBD station's tools keep clear of, as the
// screen shows them now.
void TakeAreasShown(StationToolWindows& tools, CLadderFrame& ladder)
{
    if (CMainFrame* main = CMainFrame::Get())
        tools.keepClear = WorkAreas(*main, ladder, ladder.GetLadderView(), nullptr);
    tools.contentShown = {ShownContent(ladder.GetLadderView())};
    tools.stackArea = StackArea(ladder, ladder.GetLadderView());
}

void TakeAreasShown(StationToolWindows& tools, CFBDFrame& fbd)
{
    if (CMainFrame* main = CMainFrame::Get())
        tools.keepClear = WorkAreas(*main, fbd, fbd.GetFbdView(), fbd.GetFbdView());
    tools.contentShown = {ShownContent(fbd.GetFbdView())};
    tools.stackArea = StackArea(fbd, fbd.GetFbdView());
}

// The frame's tool windows, told the work areas to keep clear of and how to
// take them again.
template <class Frame>
StationToolWindows& MeasuredTools(Frame& frame)
{
    StationToolWindows& tools = ToolWindowsOf(frame);
    tools.takeAreasShown = [&tools, &frame] { TakeAreasShown(tools, frame); };
    tools.takeAreasShown();
    return tools;
}

// The tool windows of the current station's frame, told the work areas to
// keep clear of; null without a frame.
StationToolWindows* ToolsOf(const CHX5Doc& doc, CLadderFrame* ladder, CFBDFrame* fbd)
{
    if (doc.GetCurrentStationKind() == STATION_LADDER && ladder)
        return &MeasuredTools(*ladder);
    if (doc.GetCurrentStationKind() == STATION_FBD && fbd)
        return &MeasuredTools(*fbd);
    return nullptr;
}

// The analog tool's channels from the station's values and input bits.
void TakeAnalogValues(CAnalogInputToolDlg& tool, const CProgramBase& program)
{
    for (int ch = 0; ch < ANALOG_TOOL_CHANNELS; ++ch) {
        tool.m_value[ch] = program.m_AnalogValues[ch + 1];
        tool.m_bitState[ch] = program.m_StatusImage[STATUS_I + 8 + ch];
        tool.UpdateChannelBit(ch, int(tool.m_value[ch] * 100 + 0.1));
        tool.SetChannelValue(ch, tool.m_value[ch]);
    }
}


// What toggling one tool window of the current station did: the station's
// tools and program, and ToggleToolWindow's answer (TOOL_FAILED, tools null,
// when there is no station).
struct ToolToggle {
    StationToolWindows* tools = nullptr;
    CProgramBase* program = nullptr;
    int result = TOOL_FAILED;
};

// One tool window of a station: the window, its place, the program's value
// that keeps whether it is shown (none when -1), and whether it is an
// analog tool, which a model without them refuses.
struct ToolRow {
    CDialog& (*window)(StationToolWindows&);
    ToolWindowPlace StationToolWindows::*place;
    int shownSlot;
    bool analog;
};

const ToolRow kInputStatusTool = {[](StationToolWindows& w) -> CDialog& { return w.inputStatus; },
                                  &StationToolWindows::inputStatusPlace, SIMVAL_INPUT_TOOL_SHOWN, false};
const ToolRow kHighSpeedTool = {[](StationToolWindows& w) -> CDialog& { return w.highSpeed; },
                                &StationToolWindows::highSpeedPlace, SIMVAL_HS_TOOL_SHOWN, true};
const ToolRow kIoLinkTool = {[](StationToolWindows& w) -> CDialog& { return w.ioLink; },
                             &StationToolWindows::ioLinkPlace, -1, false};
const ToolRow kAnalogTool = {[](StationToolWindows& w) -> CDialog& { return w.analog; },
                             &StationToolWindows::analogPlace, SIMVAL_ANALOG_TOOL_SHOWN, true};
const ToolRow kExpandAnalogTool = {[](StationToolWindows& w) -> CDialog& { return w.expandAnalog; },
                                   &StationToolWindows::expandAnalogPlace, SIMVAL_EXPAND_TOOL_SHOWN, false};
const ToolRow kAtTool = {[](StationToolWindows& w) -> CDialog& { return w.at; }, &StationToolWindows::atPlace,
                         SIMVAL_AT_TOOL_SHOWN, false};

// Toggles the current station's window of the row; a toggle that did not
// fail notes in the program whether the window is shown now.
ToolToggle ToggleTool(CHX5Doc* doc, CLadderFrame* ladder, CFBDFrame* fbd, const ToolRow& row, CWnd* parent)
{
    ToolToggle t;
    t.program = doc ? doc->GetCurrentProgram() : nullptr;
    if (!t.program || (row.analog && (t.program->m_nModelCode & MODEL_CODE_NO_ANALOG_TOOLS)))
        return t;
    t.tools = ToolsOf(*doc, ladder, fbd);
    if (!t.tools)
        return t;
    t.result = ToggleToolWindow(row.window(*t.tools), t.tools->*row.place, parent);
    // Shown again: a place the program chose before is chosen anew.
    if (t.result == TOOL_SHOWN)
        KeepToolWindowClear(*t.tools, row.window(*t.tools), t.tools->*row.place);
    if (t.result != TOOL_FAILED && row.shownSlot >= 0)
        t.program->m_SimValues[row.shownSlot] = t.result != TOOL_CLOSED;
    return t;
}

} // namespace

void CMainFrame::OnInputStatusTool()
{
    CHX5Doc* doc = GetDocument();
    const ToolToggle t = ToggleTool(doc, m_pLadderFrame, m_pFbdFrame, kInputStatusTool, this);
    if (t.result != TOOL_CREATED)
        return;
    StationToolWindows& tools = *t.tools;
    if (doc->GetCurrentStationKind() == STATION_LADDER) {
        m_pLadderFrame->m_pProgram = doc->GetCurrentLadProgram();
        tools.inputStatus.UpdateFromLadder(m_pLadderFrame);
    } else {
        tools.inputStatus.UpdateFromFBD(m_pFbdFrame);
    }
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    PlaceToolWindow(tools, tools.inputStatus, tools.inputStatusPlace, CPoint(TOOL_LEFT, client.top + TOOL_TOP_OFFSET));
}

void CMainFrame::OnHighSpeedInputTool()
{
    const ToolToggle t = ToggleTool(GetDocument(), m_pLadderFrame, m_pFbdFrame, kHighSpeedTool, nullptr);
    if (t.result != TOOL_CREATED)
        return;
    CProgramBase* program = t.program;
    StationToolWindows& tools = *t.tools;
    CHighSpeedInputToolDlg& tool = tools.highSpeed;
    tool.m_hsValue1 = program->m_SimValues[SIMVAL_HS_INPUT1];
    tool.m_hsValue2 = program->m_SimValues[SIMVAL_HS_INPUT2];
    tool.UpdateData(FALSE);
    PlaceToolWindow(tools, tool, tools.highSpeedPlace, CPoint(TOOL_LEFT, TOOL_TOP_OFFSET));
}

void CMainFrame::OnIOLinkStatusTool()
{
    const ToolToggle t = ToggleTool(GetDocument(), m_pLadderFrame, m_pFbdFrame, kIoLinkTool, nullptr);
    if (t.result != TOOL_CREATED)
        return;
    StationToolWindows& tools = *t.tools;
    tools.ioLink.RefreshLinkBits();
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    CRect tool;
    tools.ioLink.GetWindowRect(&tool);
    PlaceToolWindow(tools, tools.ioLink, tools.ioLinkPlace,
                    CPoint(client.right - tool.Width(), client.top + TOOL_TOP_OFFSET));
}

void CMainFrame::OnAnalogTool()
{
    CHX5Doc* doc = GetDocument();
    const ToolToggle t = ToggleTool(doc, m_pLadderFrame, m_pFbdFrame, kAnalogTool, nullptr);
    if (t.result == TOOL_FAILED)
        return;
    const int result = t.result;
    CProgramBase* program = t.program;
    StationToolWindows& tools = *t.tools;
    CAnalogInputToolDlg& tool = tools.analog;
    // An FBD station hides the tool between runs: shown again, it takes the
    // values of the run now.
    if (result == TOOL_SHOWN && doc->GetCurrentStationKind() == STATION_FBD)
        TakeAnalogValues(tool, *program);
    if (result != TOOL_CREATED)
        return;
    ++tools.nAnalogCreated;
    TakeAnalogValues(tool, *program);
    // A window placed before keeps its place with the height it has now.
    CRect main, own;
    GetWindowRect(&main);
    tool.GetWindowRect(&own);
    if (tools.analogPlace.bPlaced)
        tools.analogPlace.rect.bottom = tools.analogPlace.rect.top + own.Height();
    PlaceToolWindow(tools, tool, tools.analogPlace,
                    CPoint(main.Width() - 2 * own.Width() - 20, main.Height() - own.Height()));
}

void CMainFrame::OnExpandAnalogTool()
{
    const ToolToggle t = ToggleTool(GetDocument(), m_pLadderFrame, m_pFbdFrame, kExpandAnalogTool, this);
    if (t.result != TOOL_CREATED)
        return;
    StationToolWindows& tools = *t.tools;
    CExpandAnalogToolDlg& tool = tools.expandAnalog;
    CRect main, own, analog = tools.analogPlace.rect;
    GetWindowRect(&main);
    tool.GetWindowRect(&own);
    if (tools.analog.IsWindow())
        tools.analog.GetWindowRect(&analog);
    // Beside the analog tool when that has been opened once, else at the
    // analog tool's own default place.
    const CPoint place = tools.nAnalogCreated == 1
        ? CPoint(main.Width() - analog.Width() - own.Width(), main.Height() / 2 - (main.Height() - analog.Height()) / 2)
        : CPoint(main.Width() - 2 * own.Width() - 20, main.Height() - own.Height());
    PlaceToolWindow(tools, tool, tools.expandAnalogPlace, place);
}

void CMainFrame::OnATTool()
{
    const ToolToggle t = ToggleTool(GetDocument(), m_pLadderFrame, m_pFbdFrame, kAtTool, this);
    if (t.result != TOOL_CREATED)
        return;
    CProgramBase* program = t.program;
    StationToolWindows& tools = *t.tools;
    PlaceToolWindow(tools, tools.at, tools.atPlace, CPoint(TOOL_LEFT, TOOL_AT_TOP));
    if (!program->m_bSimulating)
        tools.at.ShowWindow(SW_HIDE);
}

// A monitored ladder station shows again each tool window that exists and
// whose was-open flag is set in its program.
void CMainFrame::ReopenLadderToolWindows(CLadderFrame* pFrame)
{
    CProgramBase* program = pFrame ? pFrame->m_pProgram : nullptr;
    if (!program)
        return;
    StationToolWindows& tools = ToolWindowsOf(*pFrame);
    if (tools.inputStatus.IsWindow() && program->m_SimValues[SIMVAL_INPUT_TOOL_SHOWN])
        tools.inputStatus.ShowWindow(SW_SHOW);
    if (tools.analog.IsWindow() && program->m_SimValues[SIMVAL_ANALOG_TOOL_SHOWN])
        tools.analog.ShowWindow(SW_SHOW);
    if (tools.expandAnalog.IsWindow() && program->m_SimValues[SIMVAL_EXPAND_TOOL_SHOWN])
        tools.expandAnalog.ShowWindow(SW_SHOW);
    if (tools.at.IsWindow() && program->m_SimValues[SIMVAL_AT_TOOL_SHOWN])
        tools.at.ShowWindow(SW_SHOW);
    if (tools.highSpeed.IsWindow() && program->m_SimValues[SIMVAL_HS_TOOL_SHOWN])
        tools.highSpeed.ShowWindow(SW_SHOW);
}
