// The ladder view as the shell needs it: the program pointer, the hooks the
// station switch calls, and the view's own command entries, which reach the
// frame's methods or report that they are still to be built. Their enabling
// comes from the main frame's rules, further along the routing.
#include "ladder/CLADView.h"

#include "controls/CommandNotBuilt.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CStationDocument.h"
#include "platform/CDC.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CLADView, CView)

BEGIN_MESSAGE_MAP(CLADView, CView)
    ON_COMMAND(ID_MONITOR,                   OnMonitor)
    ON_COMMAND(ID_RUN,                       OnRun)
    ON_COMMAND(ID_STOP,                      OnStop)
    ON_COMMAND(ID_SIMULATOR,                 OnSimulator)
    ON_COMMAND(ID_CLEAR_COMMENTS,            OnClearComments)
    ON_COMMAND_RANGE(ID_TOOL_Y, ID_TOOL_Y,   OnNotBuilt)
    ON_COMMAND_RANGE(ID_CANCEL_TOOL, ID_CANCEL_TOOL, OnNotBuilt)
    ON_COMMAND_RANGE(ID_NQ_OUTPUT_SET, ID_NQ_OUTPUT_SET, OnNotBuilt)
    ON_COMMAND_RANGE(ID_PRINT_LADDER_STATION, ID_PRINT_LADDER_STATION, OnNotBuilt)
    ON_COMMAND_RANGE(ID_EDIT_SELECT_ALL, ID_EDIT_SELECT_ALL, OnNotBuilt)
    ON_COMMAND_RANGE(ID_EDIT_COPY, ID_EDIT_CUT, OnNotBuilt)
    ON_COMMAND_RANGE(ID_EDIT_PASTE, ID_EDIT_PASTE, OnNotBuilt)
    ON_COMMAND_RANGE(ID_DELETE, ID_DELETE, OnNotBuilt)
    ON_COMMAND_RANGE(ID_PROPERTIES, ID_PROPERTIES, OnNotBuilt)
    ON_COMMAND_RANGE(ID_ZOOM_OUT, ID_ZOOM_IN, OnNotBuilt)
END_MESSAGE_MAP()

CLADView::CLADView()
    : m_pProgram(nullptr), m_bShowIO(0), m_bShowFunction(0), m_bShowCapacity(0)
{
}

CLADView::~CLADView() = default;

CStationDocument* CLADView::GetStationDocument() const
{
    return StationDocumentOf(GetDocument());
}

CLadderProgram* CLADView::GetProgram() const
{
    CStationDocument* doc = GetStationDocument();
    return doc ? doc->GetCurrentLadProgram() : nullptr;
}

void CLADView::AttachProgram()
{
    m_pProgram = GetProgram();
}

void CLADView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    m_pProgram = GetProgram();
}

void CLADView::BuildPanelLayout(int, int, int)
{
}

void CLADView::PushUndoSnapshot()
{
    if (m_pProgram)
        m_pProgram->PushUndoSnapshot();
}

void CLADView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(client, RGB(255, 255, 255));
}

CLadderFrame* CLADView::GetLadderFrame() const
{
    CFrameWnd* frame = GetParentFrame();
    return frame && frame->IsKindOf(RUNTIME_CLASS(CLadderFrame)) ? static_cast<CLadderFrame*>(frame)
                                                                 : nullptr;
}

void CLADView::OnMonitor()
{
    if (CLadderFrame* frame = GetLadderFrame())
        frame->OnMonitor();
}

void CLADView::OnRun()
{
    if (CLadderFrame* frame = GetLadderFrame())
        frame->OnRun();
}

void CLADView::OnStop()
{
    if (CLadderFrame* frame = GetLadderFrame())
        frame->OnStop();
}

void CLADView::OnSimulator()
{
    if (CLadderFrame* frame = GetLadderFrame())
        frame->OnSimulator();
}

void CLADView::OnNotBuilt(UINT nID)
{
    ReportCommandNotBuilt(nID);
}
