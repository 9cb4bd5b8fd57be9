// The FBD view as the shell needs it: the program pointer, the hooks the
// station switch calls, and the view's own command entries, which reach the
// frame's methods or report that they are still to be built; it paints the
// program's diagram. Enabling comes from the main frame's rules, further
// along the routing.
#include "fbd/CFBDView.h"

#include "controls/CommandNotBuilt.h"
#include "controls/FrameCommands.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "link/CStationDocument.h"
#include "platform/CDC.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CFBDView, CView)

BEGIN_MESSAGE_MAP(CFBDView, CView)
    ON_COMMAND(ID_MONITOR,                   OnMonitor)
    ON_COMMAND(ID_RUN,                       OnRun)
    ON_COMMAND(ID_STOP,                      OnStop)
    ON_COMMAND(ID_SIMULATOR,                 OnSimulator)
    ON_COMMAND_RANGE(ID_DATA_REGISTER_SET, ID_COMPARE, OnNotBuilt)
    ON_COMMAND_RANGE(ID_ANALOG_OUTPUT_SET, ID_ANALOG_OUTPUT_SET, OnNotBuilt)
    ON_COMMAND_RANGE(ID_CHECK_ERROR, ID_CHECK_ERROR, OnNotBuilt)
    ON_COMMAND_RANGE(ID_THREE_CONTACT, ID_FIVE_CONTACT, OnNotBuilt)
    ON_COMMAND_RANGE(ID_EDIT_FIND, ID_EDIT_FIND, OnNotBuilt)
    ON_COMMAND_RANGE(ID_EDIT_SELECT_ALL, ID_EDIT_SELECT_ALL, OnNotBuilt)
    ON_COMMAND_RANGE(ID_EDIT_COPY, ID_EDIT_CUT, OnNotBuilt)
    ON_COMMAND_RANGE(ID_DELETE, ID_DELETE, OnNotBuilt)
    ON_COMMAND_RANGE(ID_PROPERTIES, ID_PROPERTIES, OnNotBuilt)
    ON_COMMAND_RANGE(ID_ZOOM_OUT, ID_ZOOM_IN, OnNotBuilt)
    ON_COMMAND_RANGE(ID_CANCEL_TOOL, ID_CANCEL_TOOL, OnNotBuilt)
    ON_COMMAND_RANGE(ID_TOOL_F, ID_TOOL_F,   OnNotBuilt)
    ON_COMMAND_RANGE(ID_PARAMETERS_LIST, ID_PARAMETERS_LIST, OnNotBuilt)
    ON_COMMAND_RANGE(ID_ALIGN_AUTOMATIC, ID_ALIGN_AUTOMATIC, OnNotBuilt)
    ON_COMMAND_RANGE(ID_ALIGN_TOP, ID_ALIGN_RIGHT, OnNotBuilt)
    ON_COMMAND_RANGE(ID_ZOOM_BACK, ID_ZOOM_BACK, OnNotBuilt)
    ON_COMMAND(ID_PAGE_FORMAT,               OnPageFormat)
    ON_COMMAND_RANGE(ID_PRINT_FBD_STATION, ID_PRINT_FBD_STATION, OnNotBuilt)
END_MESSAGE_MAP()

CFBDView::CFBDView()
    : m_pProgram(nullptr), m_bSelecting(0), m_nSelectedItems(0), m_nSelectedWires(0),
      m_nSelectedNotes(0)
{
}

CFBDView::~CFBDView() = default;

CStationDocument* CFBDView::GetStationDocument() const
{
    return StationDocumentOf(GetDocument());
}

CFBDProgram* CFBDView::GetProgram() const
{
    CStationDocument* doc = GetStationDocument();
    return doc ? doc->GetCurrentFbdProgram() : nullptr;
}

CFBDProgram* CFBDView::BindProgram()
{
    m_pProgram = GetProgram();
    return m_pProgram;
}

// The diagram view has no emulated front panel of its own to lay out.
void CFBDView::BuildPanelLayout(int, int, int) {}

void CFBDView::ClearSelection()
{
    m_bSelecting = 0;
    m_selectedItems.clear();
    m_selectedWires.clear();
    m_selectedNotes.clear();
    m_nSelectedItems = 0;
    m_nSelectedWires = 0;
    m_nSelectedNotes = 0;
}

// The diagram in the view's order: comments, elements, wires, the whole
// diagram at the program's zoom.
void CFBDView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(client, RGB(255, 255, 255));
    CFBDProgram* program = GetProgram();
    if (!program)
        return;
    const float zoom = program->m_fZoom;
    program->m_CommentList.DrawAll(pDC, -1, 0, 0, 0, 0, zoom, program);
    program->m_ItemList.DrawAll(pDC, -1, 0, 0, 0, 0, zoom, program);
    program->m_WireList.DrawAll(pDC, -1, 0, 0, program->m_PinList, 0, 0, zoom, program);
}

CFBDFrame* CFBDView::GetFbdFrame() const
{
    return DYNAMIC_DOWNCAST(CFBDFrame, GetParentFrame());
}

void CFBDView::OnMonitor() { ForwardToFrame(*this, &CFBDFrame::OnMonitor); }
void CFBDView::OnRun() { ForwardToFrame(*this, &CFBDFrame::OnRun); }
void CFBDView::OnStop() { ForwardToFrame(*this, &CFBDFrame::OnStop); }
void CFBDView::OnSimulator() { ForwardToFrame(*this, &CFBDFrame::OnSimulator); }
void CFBDView::OnNotBuilt(UINT nID)
{
    ReportCommandNotBuilt(nID);
}
