// The FBD view's core: construction, the program it shows, the initial
// update and activation, and the message map. The view's own device
// commands reach the frame's methods; those of later subsystems report
// that they are still to be built.
#include "fbd/CFBDView.h"
#include "platform/CCmdUI.h"

#include "controls/CommandNotBuilt.h"
#include "controls/FrameCommands.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "link/CModelType.h"
#include "link/CStationDocument.h"
#include "platform/CCmdUI.h"
#include "platform/CDC.h"
#include "platform/CWinApp.h"
#include "resource.h"

int g_nPageWidth = FBD_PAGE_WIDTH;
int g_nPageHeight = FBD_PAGE_HEIGHT;

IMPLEMENT_DYNCREATE(CFBDView, CScrollView)

BEGIN_MESSAGE_MAP(CFBDView, CScrollView)
    ON_COMMAND(ID_FBD_TOOL_SELECT,            OnToolSelect)
    ON_COMMAND(ID_FBD_TOOL_WIRE,              OnToolWire)
    ON_COMMAND(ID_FBD_SHOW_IO_PALETTE,        OnShowIoPalette)
    ON_COMMAND(ID_FBD_SHOW_LOGIC_PALETTE,     OnShowLogicPalette)
    ON_COMMAND(ID_FBD_SHOW_BLOCK_PALETTE,     OnShowBlockPalette)
    ON_COMMAND(ID_FBD_SHOW_ALL_PALETTES,      OnShowAllPalettes)
    ON_COMMAND(ID_FBD_TOOL_SPLIT,             OnToolSplit)
    ON_COMMAND(ID_FBD_TOOLBAR_DELETE,         OnToolbarDelete)
    ON_COMMAND(ID_FBD_TOOL_COMMENT,           OnToolComment)
    ON_UPDATE_COMMAND_UI(ID_FBD_TOOL_SELECT,        OnUpdateToolSelect)
    ON_UPDATE_COMMAND_UI(ID_FBD_TOOL_WIRE,          OnUpdateToolWire)
    ON_UPDATE_COMMAND_UI(ID_FBD_SHOW_IO_PALETTE,    OnUpdateShowIoPalette)
    ON_UPDATE_COMMAND_UI(ID_FBD_SHOW_LOGIC_PALETTE, OnUpdateShowLogicPalette)
    ON_UPDATE_COMMAND_UI(ID_FBD_SHOW_BLOCK_PALETTE, OnUpdateShowBlockPalette)
    ON_UPDATE_COMMAND_UI(ID_FBD_SHOW_ALL_PALETTES,  OnUpdateShowAllPalettes)
    ON_UPDATE_COMMAND_UI(ID_FBD_TOOL_SPLIT,         OnUpdateToolSplit)
    ON_UPDATE_COMMAND_UI(ID_FBD_TOOLBAR_DELETE,     OnUpdateToolbarDelete)
    ON_UPDATE_COMMAND_UI(ID_FBD_TOOL_COMMENT,       OnUpdateToolComment)
    ON_COMMAND(ID_EDIT_SELECT_ALL,           OnSelectAll)
    // Esc returns to the select tool; Delete deletes as the edit bar's button.
    ON_COMMAND(ID_CANCEL_TOOL,               OnToolSelect)
    ON_COMMAND(ID_DELETE,                    OnToolbarDelete)
    ON_UPDATE_COMMAND_UI(ID_DELETE,          OnUpdateToolbarDelete)
    ON_COMMAND(ID_MONITOR,                   OnMonitor)
    ON_COMMAND(ID_RUN,                       OnRun)
    ON_COMMAND(ID_STOP,                      OnStop)
    ON_COMMAND(ID_SIMULATOR,                 OnSimulator)
    ON_UPDATE_COMMAND_UI(ID_SIMULATOR,       OnUpdateSimulator)
    ON_COMMAND(ID_EDIT_COPY,                 OnEditCopy)
    ON_COMMAND(ID_EDIT_CUT,                  OnEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY,       OnUpdateEditCopy)
    ON_COMMAND(ID_FBD_PASTE_HERE,            OnPasteHere)
    ON_UPDATE_COMMAND_UI(ID_FBD_PASTE_HERE,  OnUpdatePasteHere)
    ON_COMMAND(ID_PROPERTIES,                OnProperties)
    ON_UPDATE_COMMAND_UI(ID_PROPERTIES,      OnUpdateProperties)
    ON_COMMAND(ID_ZOOM_OUT,                  OnZoomOut)
    ON_COMMAND(ID_ZOOM_IN,                   OnZoomIn)
    ON_COMMAND(ID_ZOOM_BACK,                 OnZoomBack)
    // The FBD bar's function-block button has no FBD meaning: it stays off
    // here, and a stray command stops at the view.
    ON_COMMAND(ID_TOOL_F,                    OnNoFbdCommand)
    ON_UPDATE_COMMAND_UI(ID_TOOL_F,          OnUpdateNoFbdCommand)
    ON_COMMAND(ID_PAGE_FORMAT,               OnPageFormat)
    ON_COMMAND(ID_PRINT_FBD_STATION,         OnPrintStation)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW,        OnPrintPreview)
END_MESSAGE_MAP()

CFBDView::CFBDView()
{
    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    const int width = screen.GetDeviceCaps(HORZRES), height = screen.GetDeviceCaps(VERTRES);
    if (width == 1024) {
        m_nScreenWidth = 1020;
        m_nScreenHeight = 612;
    } else if (width == 800) {
        m_nScreenWidth = 795;
        m_nScreenHeight = 445;
    } else {
        m_nScreenWidth = width - 200;
        m_nScreenHeight = height - 100;
    }
    g_nPageWidth = FBD_PAGE_WIDTH;
    g_nPageHeight = FBD_PAGE_HEIGHT;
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

// Another station now: the tool and the selection of the last one go down,
// so that nothing begun there is finished here.
CFBDProgram* CFBDView::BindProgram()
{
    CFBDProgram* program = GetProgram();
    const bool fresh = program != m_pProgram;
    const bool switched = m_pProgram && fresh;
    m_pProgram = program;
    if (switched)
        PutToolDown();
    if (program)
        ListenTo(*program);
    if (fresh)
        ShowBoundProgram();
    return m_pProgram;
}

void CFBDView::ListenTo(CFBDProgram& program)
{
    const std::weak_ptr<CFBDView*> alive = m_alive;
    program.m_onModified = [alive]() {
        if (const std::shared_ptr<CFBDView*> view = alive.lock())
            (*view)->MarkDocumentModified();
    };
    CFBDProgram* const source = &program;
    program.m_onBodyChanged = [alive, source]() {
        if (const std::shared_ptr<CFBDView*> view = alive.lock())
            if ((*view)->m_pProgram == source)
                (*view)->SizeScrollingToDiagram();
    };
}

// A program newly shown: its panel or its pages set the scrolling.
void CFBDView::ShowBoundProgram()
{
    if (m_pProgram && m_pProgram->m_bPanelMode)
        PreparePanelFace();
    else
        SizeScrollingToDiagram();
}

// The panel sets its own scrolling while it is shown.
void CFBDView::SizeScrollingToDiagram()
{
    if (m_pProgram && !m_pProgram->m_bPanelMode)
        UpdateScrollSizes(*m_pProgram);
}

void CFBDView::UpdateScrollSizes()
{
    if (m_pProgram)
        UpdateScrollSizes(*m_pProgram);
}

void CFBDView::UpdateScrollSizes(const CFBDProgram& program)
{
    const double zoom = program.m_fZoom;
    SetScrollSizes(MM_TEXT, CSize(int(g_nPageWidth * zoom * program.m_nPagesAcross),
                                  int(g_nPageHeight * zoom * program.m_nPagesDown)));
}

void CFBDView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    BindProgram();
    // The panel's scrolling in panel mode, the pages' else.
    ShowBoundProgram();
    if (!m_tip.IsCreated())
        m_tip.Create(this);
    m_tip.Activate(TRUE);
    OnActivateView(TRUE, this, nullptr);
}

// The frame's bars and panes follow the station the view shows.
void CFBDView::OnActivateView(BOOL, CView* pActivateView, CView*)
{
    CFBDFrame* frame = GetFbdFrame();
    CFBDProgram* program = BindProgram();
    if (!pActivateView || !frame || !program)
        return;
    if (program->m_bPanelMode)
        frame->HidePaletteBars();
    if (program->m_bPanelMode || !program->m_bMonitoring)
        frame->ShowEditBar(TRUE);
    frame->ShowStationPanes(*program);
    frame->RecalcLayout();
}

CFBDFrame* CFBDView::GetFbdFrame() const
{
    return DYNAMIC_DOWNCAST(CFBDFrame, GetParentFrame());
}

void CFBDView::MarkDocumentModified()
{
    if (CStationDocument* doc = GetStationDocument())
        doc->SetModifiedFlag();
}

void CFBDView::OnMonitor() { ForwardToFrame(*this, &CFBDFrame::OnMonitor); }
void CFBDView::OnRun() { ForwardToFrame(*this, &CFBDFrame::OnRun); }
void CFBDView::OnStop() { ForwardToFrame(*this, &CFBDFrame::OnStop); }
void CFBDView::OnSimulator() { ForwardToFrame(*this, &CFBDFrame::OnSimulator); }
// No simulation on top of monitoring or a transfer.
void CFBDView::OnUpdateSimulator(CCmdUI* pCmdUI)
{
    const CFBDProgram* p = GetProgram();
    pCmdUI->Enable(p && !p->m_bMonitoring && !p->m_bUploading && !p->m_bDownloading);
}
void CFBDView::OnNotBuilt(UINT nID)
{
    ReportCommandNotBuilt(nID);
}

void CFBDView::OnNoFbdCommand() {}
void CFBDView::OnUpdateNoFbdCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
