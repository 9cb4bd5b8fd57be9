// The show, hide and create pattern that every tool command of the main
// frame follows, kept in one place.
#include "settings/StationToolWindows.h"

#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/FbdSimPopups.h"
#include "fbd/sim/CFBDSimulator.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CProgramBase.h"
#include "link/CStationDocument.h"
#include "link/RelayExchangeHost.h"
#include "platform/CWinApp.h"
#include "resource.h"

#include <algorithm>
#include <tuple>
#include <vector>

CFrameWnd* ToolStation::Frame() const
{
    if (pFrame)
        return pFrame;
    return pFbdFrame;
}

CStationDocument* ToolStation::Document() const
{
    CFrameWnd* frame = Frame();
    return frame ? StationDocumentOf(frame->GetActiveDocument()) : nullptr;
}

CProgramBase* ToolStation::Program() const
{
    CStationDocument* doc = Document();
    return doc ? doc->GetCurrentProgram() : nullptr;
}

int ToolStation::Kind() const
{
    CStationDocument* doc = Document();
    return doc ? doc->GetCurrentStationKind() : -1;
}

CLadderProgram* ToolStation::Ladder() const
{
    CStationDocument* doc = Document();
    return doc && doc->GetCurrentStationKind() == STATION_LADDER ? doc->GetCurrentLadProgram() : nullptr;
}

namespace {

// Model code flags: the model has I/O link blocks, shown by their own tool
// while monitoring; the model has no built-in analog channels to simulate.
const int MODEL_CODE_IO_LINK = 0x20;
const int MODEL_CODE_NO_ANALOG_TOOLS = 0x08;
// Where the monitor leaves the expansion inputs (A5-A8) and the four AT
// temperatures among the program's analog values.
const int FIRST_EXPANSION_VALUE = 5;
const int FIRST_AT_VALUE = 9;

// A station frame's tool windows and the program its ticks work on.
struct FrameTools {
    StationToolWindows* tools = nullptr;
    CProgramBase* program = nullptr;
    CLadderFrame* ladder = nullptr;
    CFBDFrame* fbd = nullptr;
};

FrameTools ToolsOfFrame(CMDIChildWnd& frame)
{
    if (auto* ladder = dynamic_cast<CLadderFrame*>(&frame))
        return {&ToolWindowsOf(*ladder), ladder->m_pProgram, ladder, nullptr};
    if (auto* fbd = dynamic_cast<CFBDFrame*>(&frame))
        return {&ToolWindowsOf(*fbd), fbd->m_pProgram, nullptr, fbd};
    return {};
}

// A window that exists records whether it is visible; one that does not
// keeps its remembered flag.
void CloseTool(CDialog& dlg, ToolWindowPlace& place, int* shownFlag)
{
    if (!dlg.IsWindow())
        return;
    if (shownFlag)
        *shownFlag = dlg.IsWindowVisible();
    dlg.GetWindowRect(&place.rect);
    place.bPlaced = TRUE;
    dlg.DestroyWindow();
}

// An FBD station counts a window that does not exist as not shown.
void RecordShown(const CDialog& dlg, int& shownFlag)
{
    shownFlag = dlg.IsWindow() && dlg.IsWindowVisible();
}

void HideTool(CDialog& dlg, ToolWindowPlace& place)
{
    if (!dlg.IsWindow())
        return;
    dlg.GetWindowRect(&place.rect);
    place.bPlaced = TRUE;
    dlg.ShowWindow(SW_HIDE);
}

void CloseLadderToolWindows(StationToolWindows& tools, CProgramBase* program)
{
    int ignored = 0;
    int* flags = program ? program->m_SimValues : nullptr;
    const BOOL panel = program && program->m_bPanelMode;
    CloseTool(tools.expandAnalog, tools.expandAnalogPlace, flags ? &flags[SIMVAL_EXPAND_TOOL_SHOWN] : nullptr);
    CloseTool(tools.at, tools.atPlace, flags ? &flags[SIMVAL_AT_TOOL_SHOWN] : nullptr);
    CloseTool(tools.analog, tools.analogPlace, flags ? &flags[SIMVAL_ANALOG_TOOL_SHOWN] : nullptr);
    CloseTool(tools.highSpeed, tools.highSpeedPlace, flags ? &flags[SIMVAL_HS_TOOL_SHOWN] : nullptr);
    CloseTool(tools.inputStatus, tools.inputStatusPlace,
              flags && !panel ? &flags[SIMVAL_INPUT_TOOL_SHOWN] : &ignored);
    CloseTool(tools.ioLink, tools.ioLinkPlace, nullptr);
}

// An FBD station keeps its analog and AT tools hidden between runs (the AT
// temperatures back at 0); the others go, the value popup too.
void CloseFbdToolWindows(StationToolWindows& tools, CProgramBase& program, BOOL simulating)
{
    int* flags = program.m_SimValues;
    CloseFbdHighSpeedValue();
    RecordShown(tools.inputStatus, flags[SIMVAL_INPUT_TOOL_SHOWN]);
    CloseTool(tools.inputStatus, tools.inputStatusPlace, nullptr);
    CloseTool(tools.ioLink, tools.ioLinkPlace, nullptr);
    if (!simulating)
        return;
    RecordShown(tools.at, flags[SIMVAL_AT_TOOL_SHOWN]);
    RecordShown(tools.expandAnalog, flags[SIMVAL_EXPAND_TOOL_SHOWN]);
    RecordShown(tools.analog, flags[SIMVAL_ANALOG_TOOL_SHOWN]);
    RecordShown(tools.highSpeed, flags[SIMVAL_HS_TOOL_SHOWN]);
    HideTool(tools.analog, tools.analogPlace);
    CloseTool(tools.highSpeed, tools.highSpeedPlace, nullptr);
    CloseTool(tools.expandAnalog, tools.expandAnalogPlace, nullptr);
    HideTool(tools.at, tools.atPlace);
    for (int ch = 0; ch < AT_TOOL_CHANNELS; ++ch) {
        tools.at.m_temperature[ch] = 0;
        tools.at.SetChannelValue(ch, 0);
    }
}

void ReopenLadderToolWindows(StationToolWindows& tools, CProgramBase& program, CWnd& main, BOOL simulating)
{
    const int* flags = program.m_SimValues;
    const BOOL panel = program.m_bPanelMode;
    if (flags[SIMVAL_INPUT_TOOL_SHOWN])
        main.SendMessage(WM_COMMAND, ID_INPUT_STATUS_TOOL);
    if (simulating) {
        if (panel && tools.inputStatus.IsWindow())
            tools.inputStatus.ShowWindow(SW_HIDE);
        if (panel || flags[SIMVAL_HS_TOOL_SHOWN])
            main.SendMessage(WM_COMMAND, ID_HIGH_SPEED_INPUT_TOOL);
        if (flags[SIMVAL_ANALOG_TOOL_SHOWN] && !panel)
            main.SendMessage(WM_COMMAND, ID_ANALOG_TOOL);
    } else if (program.m_nModelCode & MODEL_CODE_IO_LINK) {
        main.SendMessage(WM_COMMAND, ID_IO_LINK_STATUS_TOOL);
    }
    if (flags[SIMVAL_EXPAND_TOOL_SHOWN])
        main.SendMessage(WM_COMMAND, ID_EXPAND_ANALOG_TOOL);
    if (simulating && flags[SIMVAL_AT_TOOL_SHOWN])
        main.SendMessage(WM_COMMAND, ID_AT_TOOL);
}

// The high-speed input tool does not come back with an FBD simulation. The
// AT tool's temperatures reach the new run's registers as it shows them.
void ReopenFbdToolWindows(StationToolWindows& tools, CProgramBase& program, CWnd& main, BOOL simulating)
{
    const int* flags = program.m_SimValues;
    if (flags[SIMVAL_INPUT_TOOL_SHOWN])
        main.SendMessage(WM_COMMAND, ID_INPUT_STATUS_TOOL);
    if (!simulating)
        return;
    if (flags[SIMVAL_ANALOG_TOOL_SHOWN] && !program.m_bPanelMode &&
        !(program.m_nModelCode & MODEL_CODE_NO_ANALOG_TOOLS))
        main.SendMessage(WM_COMMAND, ID_ANALOG_TOOL);
    if (flags[SIMVAL_EXPAND_TOOL_SHOWN])
        main.SendMessage(WM_COMMAND, ID_EXPAND_ANALOG_TOOL);
    if (flags[SIMVAL_AT_TOOL_SHOWN])
        main.SendMessage(WM_COMMAND, ID_AT_TOOL);
    if (tools.at.IsWindow())
        for (int ch = 0; ch < AT_TOOL_CHANNELS; ++ch)
            tools.at.PushToSimulation(ch, tools.at.m_temperature[ch]);
}

// The frames' ticks and commands reach their tool windows through this.
// The live values the tools read are written on the GUI thread too, so no
// lock is needed.
class CToolRefresh : public CStationToolRefresh {
public:
    void RefreshInputStatus(CMDIChildWnd& frame) override
    {
        const FrameTools f = ToolsOfFrame(frame);
        if (!f.tools || !f.tools->inputStatus.IsWindow())
            return;
        if (f.fbd)
            f.tools->inputStatus.UpdateFromFBD(f.fbd);
        else
            f.tools->inputStatus.UpdateFromLadder(f.ladder);
    }
    void RefreshLinkBits(CMDIChildWnd& frame) override
    {
        const FrameTools f = ToolsOfFrame(frame);
        if (f.tools && f.tools->ioLink.IsWindow())
            f.tools->ioLink.RefreshLinkBits();
    }
    void SwitchAnalogChannel(CMDIChildWnd& frame, int channel, int on) override
    {
        const FrameTools f = ToolsOfFrame(frame);
        if (f.tools)
            SwitchAnalogToolChannel(*f.tools, channel, on);
    }
    void CloseToolWindows(CMDIChildWnd& frame, BOOL simulating) override
    {
        const FrameTools f = ToolsOfFrame(frame);
        if (f.tools && f.fbd && f.program)
            CloseFbdToolWindows(*f.tools, *f.program, simulating);
        else if (f.tools && f.ladder)
            CloseLadderToolWindows(*f.tools, f.program);
    }
    void ReopenToolWindows(CMDIChildWnd& frame, BOOL simulating) override
    {
        const FrameTools f = ToolsOfFrame(frame);
        CWnd* main = AfxGetMainWnd();
        if (!f.tools || !f.program || !main)
            return;
        if (f.fbd)
            ReopenFbdToolWindows(*f.tools, *f.program, *main, simulating);
        else
            ReopenLadderToolWindows(*f.tools, *f.program, *main, simulating);
    }
    void KeepToolsClear(CMDIChildWnd& frame) override
    {
        const FrameTools f = ToolsOfFrame(frame);
        if (f.tools)
            KeepToolWindowsClear(*f.tools);
    }
    void FeedMonitorValues(CMDIChildWnd& frame) override
    {
        const FrameTools f = ToolsOfFrame(frame);
        CProgramBase* program = f.tools ? f.tools->at.m_station.Program() : nullptr;
        if (!program)
            return;
        for (int ch = 0; ch < 4; ++ch) {
            if (f.tools->expandAnalog.IsWindow())
                f.tools->expandAnalog.SetChannelValue(ch, program->m_AnalogValues[FIRST_EXPANSION_VALUE + ch]);
            if (f.tools->at.IsWindow())
                f.tools->at.SetChannelValue(ch, program->m_AnalogValues[FIRST_AT_VALUE + ch]);
        }
    }
};

CToolRefresh g_toolRefresh;

void BindToolStations(StationToolWindows& tools, CLadderFrame* ladder, CFBDFrame* fbd)
{
    for (ToolStation* station : {&tools.inputStatus.m_station, &tools.highSpeed.m_station,
                                 &tools.ioLink.m_station, &tools.analog.m_station,
                                 &tools.expandAnalog.m_station, &tools.at.m_station}) {
        station->pFrame = ladder;
        station->pFbdFrame = fbd;
    }
}

} // namespace

StationToolWindows::StationToolWindows(BOOL fbd)
    : atTool(fbd ? std::unique_ptr<CATToolDlg>(new CFBDATToolDlg) : std::unique_ptr<CATToolDlg>(new CLadderATToolDlg)),
      at(*atTool)
{
}

StationToolWindows& ToolWindowsOf(CLadderFrame& frame)
{
    if (!frame.m_pToolWindows) {
        frame.m_pToolRefresh = &g_toolRefresh;
        frame.m_pToolWindows = std::make_shared<StationToolWindows>(FALSE);
        BindToolStations(*frame.m_pToolWindows, &frame, nullptr);
    }
    return *frame.m_pToolWindows;
}

StationToolWindows& ToolWindowsOf(CFBDFrame& frame)
{
    if (!frame.m_pToolWindows) {
        frame.m_pToolRefresh = &g_toolRefresh;
        frame.m_pToolWindows = std::make_shared<StationToolWindows>(TRUE);
        BindToolStations(*frame.m_pToolWindows, nullptr, &frame);
    }
    return *frame.m_pToolWindows;
}

CItemBase* FbdElementNamed(const CFBDProgram& program, const char* prefix, int number)
{
    CString name;
    name.Format("%s%02X", prefix, number);
    return program.m_ItemList.FindByName(name);
}

void SetFbdElementState(CFBDFrame* frame, CItemBase& element, int state)
{
    CFBDSimulator* sim = frame ? frame->Simulator() : nullptr;
    if (sim && sim->IsRunning() && sim->SetInput(element.m_strName, state))
        return;
    element.m_nPrevValue = element.m_nValue;
    element.m_nValue = state;
}

void SetFbdSystemRegister(CFBDFrame* frame, int number, int value)
{
    CFBDSimulator* sim = frame ? frame->Simulator() : nullptr;
    const int k = number - CFBDRunValues::FIRST_SYSTEM_REGISTER;
    if (sim && k >= 0 && k < CFBDRunValues::SYSTEM_REGISTERS)
        sim->m_run.m_SystemRegisters[k] = value;
}

int ToggleToolWindow(CDialog& dlg, ToolWindowPlace& place, CWnd* pParent)
{
    if (dlg.IsWindow() && dlg.IsWindowVisible()) {
        dlg.GetWindowRect(&place.rect);
        dlg.DestroyWindow();
        return TOOL_CLOSED;
    }
    if (dlg.IsWindow()) {
        dlg.ShowWindow(SW_SHOW);
        return TOOL_SHOWN;
    }
    return dlg.Create(dlg.GetTemplateId(), pParent) ? TOOL_CREATED : TOOL_FAILED;
}

namespace {

const int kToolGap = 4;

// Each tool window of the station with its place.
std::vector<std::pair<CDialog*, ToolWindowPlace*>> ToolEntries(StationToolWindows& tools)
{
    return { { &tools.inputStatus, &tools.inputStatusPlace }, { &tools.highSpeed, &tools.highSpeedPlace },
             { &tools.ioLink, &tools.ioLinkPlace },           { &tools.analog, &tools.analogPlace },
             { &tools.expandAnalog, &tools.expandAnalogPlace }, { &tools.at, &tools.atPlace } };
}

// The station's tool windows that are open, but `dlg`.
std::vector<CDialog*> OtherOpenToolWindows(StationToolWindows& tools, const CDialog& dlg)
{
    std::vector<CDialog*> open;
    for (const auto& entry : ToolEntries(tools)) {
        CDialog* other = entry.first;
        if (other != &dlg && other->IsWindow() && other->IsWindowVisible())
            open.push_back(other);
    }
    return open;
}

// The program moves a window, keeping its size (the rectangle's is the
// frame's, which a resize would add to once more): where it put it is
// noted, so a later look tells whether the user moved it since.
void MoveByProgram(CDialog& dlg, ToolWindowPlace& place, const CRect& rect)
{
    dlg.SetWindowPos(nullptr, rect.left, rect.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    place.programSpot = rect.TopLeft();
    place.bProgramSpot = TRUE;
}

void MoveByProgram(StationToolWindows& tools, CDialog& dlg, const CRect& rect)
{
    for (const auto& entry : ToolEntries(tools))
        if (entry.first == &dlg)
            MoveByProgram(dlg, *entry.second, rect);
}

// Placed before, and not left where the program put it.
BOOL StandsWhereUserPut(const CDialog& dlg, const ToolWindowPlace& place)
{
    if (!place.bPlaced)
        return FALSE;
    CRect now = place.rect;
    if (dlg.IsWindow())
        dlg.GetWindowRect(&now);
    return !place.bProgramSpot || now.TopLeft() != place.programSpot;
}

std::vector<CRect> RectsOf(const std::vector<CDialog*>& windows)
{
    std::vector<CRect> rects;
    for (CDialog* w : windows) {
        CRect rect;
        w->GetWindowRect(&rect);
        rects.push_back(rect);
    }
    return rects;
}

// Rectangles of these sizes in columns from the screen's right edge, the
// tallest first, each into the first column with room left below; FALSE
// when they need more than the screen.
BOOL StackFromRightEdge(std::vector<CRect>& rects, const CRect& screen)
{
    std::vector<size_t> order(rects.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&rects](size_t a, size_t b) { return rects[a].Height() > rects[b].Height(); });
    struct Column {
        int width = 0, bottom = 0;
        std::vector<size_t> members;
    };
    std::vector<Column> columns;
    for (size_t i : order) {
        auto column = std::find_if(columns.begin(), columns.end(), [&](const Column& c) {
            return c.bottom + 2 * kToolGap + rects[i].Height() <= screen.Height();
        });
        if (column == columns.end())
            column = columns.insert(columns.end(), Column{ 0, -2 * kToolGap, {} });
        rects[i] = CRect(CPoint(0, column->bottom + 2 * kToolGap), rects[i].Size());
        column->bottom = rects[i].bottom;
        column->width = std::max(column->width, rects[i].Width());
        column->members.push_back(i);
    }
    int right = screen.right;
    for (const Column& column : columns) {
        for (size_t i : column.members)
            rects[i].OffsetRect(right - rects[i].Width(), screen.top);
        right -= column.width + 2 * kToolGap;
    }
    return right + 2 * kToolGap >= screen.left;
}

// Steps a rectangle down past the windows it overlaps, on to the next
// column when the screen's bottom is reached.
CRect ClearOf(CRect rect, const std::vector<CRect>& taken, const CRect& screen)
{
    for (size_t guard = 0; guard < 4 * taken.size() + 4; ++guard) {
        const CRect* hit = nullptr;
        for (const CRect& r : taken) {
            CRect overlap;
            if (overlap.IntersectRect(rect, r))
                hit = &r;
        }
        if (!hit)
            break;
        rect.OffsetRect(0, hit->bottom + kToolGap - rect.top);
        if (rect.bottom > screen.bottom)
            rect.OffsetRect(hit->right + kToolGap - rect.left, screen.top - rect.top);
    }
    return rect;
}

bool MeetsAny(const CRect& rect, const std::vector<CRect>& taken)
{
    for (const CRect& r : taken) {
        CRect overlap;
        if (overlap.IntersectRect(rect, r))
            return true;
    }
    return false;
}

long long CoveredArea(const CRect& rect, const std::vector<CRect>& areas)
{
    long long covered = 0;
    for (const CRect& r : areas) {
        CRect overlap;
        if (overlap.IntersectRect(rect, r))
            covered += (long long)overlap.Width() * overlap.Height();
    }
    return covered;
}

// The place on the screen for a rectangle of `rect`'s size that meets none
// of `taken`, covers the least of `soft`, then the least of `softer`, and
// lies nearest to `rect`; FALSE when the screen has no place clear of
// `taken`.
BOOL BestFreePlace(CRect& rect, const std::vector<CRect>& taken, const std::vector<CRect>& soft,
                   const std::vector<CRect>& softer, const CRect& screen)
{
    const int step = 8;
    std::vector<int> xs, ys;
    for (int x = screen.left; x + rect.Width() <= screen.right; x += step)
        xs.push_back(x);
    for (int y = screen.top; y + rect.Height() <= screen.bottom; y += step)
        ys.push_back(y);
    xs.push_back(screen.right - rect.Width());
    ys.push_back(screen.bottom - rect.Height());
    // Where it starts too: a window standing clear stays where it is.
    xs.push_back(rect.left);
    ys.push_back(rect.top);
    BOOL found = FALSE;
    std::tuple<long long, long long, long long> best;
    CRect nearest;
    for (int y : ys) {
        for (int x : xs) {
            const CRect candidate(CPoint(x, y), rect.Size());
            if (!screen.PtInRect(candidate.TopLeft()) || MeetsAny(candidate, taken))
                continue;
            const long long dx = x - rect.left, dy = y - rect.top;
            const auto cost = std::make_tuple(CoveredArea(candidate, soft), CoveredArea(candidate, softer),
                                              dx * dx + dy * dy);
            if (found && cost >= best)
                continue;
            found = TRUE;
            best = cost;
            nearest = candidate;
        }
    }
    if (found)
        rect = nearest;
    return found;
}

// With no free place left between them, the open tools and the new one
// (`own`'s size) line up in columns at the screen's right edge, the others
// moved there; FALSE when even those columns need more than the screen.
BOOL StackWithOthers(StationToolWindows& tools, const std::vector<CDialog*>& open, std::vector<CRect> rects,
                     const CRect& own, CRect& rect, const CRect& screen)
{
    rects.push_back(own);
    if (!StackFromRightEdge(rects, screen))
        return FALSE;
    for (size_t i = 0; i < open.size(); ++i)
        MoveByProgram(tools, *open[i], rects[i]);
    rect = rects.back();
    return TRUE;
}

// The rectangle moved (not resized, unless larger) into the screen.
CRect OnScreen(CRect rect, const CRect& screen)
{
    if (rect.right > screen.right)
        rect.OffsetRect(screen.right - rect.right, 0);
    if (rect.bottom > screen.bottom)
        rect.OffsetRect(0, screen.bottom - rect.bottom);
    if (rect.left < screen.left)
        rect.OffsetRect(screen.left - rect.left, 0);
    if (rect.top < screen.top)
        rect.OffsetRect(0, screen.top - rect.top);
    return rect;
}

// The place for the window, `from` its corner's starting point: clear of
// the other tools, covering the least of the work areas (nothing of them
// where the screen has room), then the least of what the view shows. With
// no such place left, all tools line up at the right edge when `mayStack`.
CRect ClearPlace(StationToolWindows& tools, CDialog& dlg, CPoint from, const CRect& screen, bool mayStack)
{
    CRect own;
    dlg.GetWindowRect(&own);
    const std::vector<CDialog*> open = OtherOpenToolWindows(tools, dlg);
    const std::vector<CRect> others = RectsOf(open);
    std::vector<CRect> taken = others, areas = tools.keepClear, content = tools.contentShown;
    // Above the stack area stand the main window's menu and bars: Stop
    // and Pause stay at hand while a place is left below them.
    if (!tools.stackArea.IsRectEmpty() && tools.stackArea.top > screen.top)
        taken.push_back(CRect(screen.left, screen.top - kToolGap, screen.right, tools.stackArea.top - kToolGap));
    // The gap also takes up what the window's frame adds to its size.
    for (std::vector<CRect>* list : {&taken, &areas, &content})
        for (CRect& r : *list)
            r.InflateRect(kToolGap, kToolGap);
    CRect rect = OnScreen(CRect(from, own.Size()), screen);
    CRect stack;
    if (!stack.IntersectRect(tools.stackArea, screen))
        stack = screen;
    if (!BestFreePlace(rect, taken, areas, content, screen) &&
        !(mayStack && (StackWithOthers(tools, open, others, own, rect, stack) ||
                       StackWithOthers(tools, open, others, own, rect, screen))))
        rect = ClearOf(CRect(from, own.Size()), others, screen);
    return rect;
}

// The screen less a small gap to its edges, which also takes up what a
// window frame adds to the size asked for.
CRect ToolScreen(const CDialog& dlg)
{
    CRect screen;
    dlg.GetWorkArea(&screen);
    screen.DeflateRect(kToolGap, kToolGap);
    return screen;
}

} // namespace

void PlaceToolWindow(StationToolWindows& tools, CDialog& dlg, ToolWindowPlace& place, CPoint defaultPos)
{
    const CRect screen = ToolScreen(dlg);
    if (StandsWhereUserPut(dlg, place)) {
        dlg.MoveWindow(OnScreen(place.rect, screen));
    } else {
        const CPoint from = place.bPlaced ? place.rect.TopLeft() : defaultPos;
        MoveByProgram(dlg, place, OnScreen(ClearPlace(tools, dlg, from, screen, true), screen));
    }
    place.bPlaced = TRUE;
    dlg.ShowWindow(SW_SHOW);
}

namespace {

// What a window at `rect` covers, in the order it matters: the other tools,
// the work areas, what the view shows.
std::tuple<long long, long long, long long> CoverOf(StationToolWindows& tools, const CDialog& dlg, const CRect& rect)
{
    return std::make_tuple(CoveredArea(rect, RectsOf(OtherOpenToolWindows(tools, dlg))),
                           CoveredArea(rect, tools.keepClear), CoveredArea(rect, tools.contentShown));
}

} // namespace

void KeepToolWindowClear(StationToolWindows& tools, CDialog& dlg, ToolWindowPlace& place)
{
    if (!dlg.IsWindow() || !dlg.IsWindowVisible() || StandsWhereUserPut(dlg, place))
        return;
    CRect now;
    dlg.GetWindowRect(&now);
    const CRect clear = OnScreen(ClearPlace(tools, dlg, now.TopLeft(), ToolScreen(dlg), false), ToolScreen(dlg));
    // A small screen may leave no place clear of all: it moves only to one
    // that covers less.
    if (CoverOf(tools, dlg, clear) < CoverOf(tools, dlg, now))
        MoveByProgram(dlg, place, clear);
}

void KeepToolWindowsClear(StationToolWindows& tools)
{
    if (tools.takeAreasShown)
        tools.takeAreasShown();
    for (const auto& entry : ToolEntries(tools))
        KeepToolWindowClear(tools, *entry.first, *entry.second);
}

void SwitchAnalogToolChannel(StationToolWindows& tools, int channel, int state)
{
    CAnalogInputToolDlg& tool = tools.analog;
    if (!tool.IsWindow() || channel < 0 || channel >= ANALOG_TOOL_CHANNELS)
        return;
    tool.m_bitState[channel] = state ? 0 : 1;
    const int button = (state ? IDC_ANALOG_ON_FIRST : IDC_ANALOG_OFF_FIRST) + 2 * channel;
    tool.SendMessage(WM_COMMAND, WPARAM(button), 0);
}

