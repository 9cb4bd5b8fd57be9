// The ladder view's life cycle and bindings: construction of its display
// state, the program of the current station, the initial update (symbol-list
// buttons, scroll sizes, the frame's palette bars), and the view's own
// command entries, which reach the frame's methods or report that they are
// still to be built.
#include "ladder/CLADView.h"

#include "controls/CommandNotBuilt.h"
#include "controls/FrameCommands.h"
#include "ladder/CLADView_Editors.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CStationDocument.h"
#include "platform/CCmdUI.h"
#include "resource.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CLADView, CScrollView)

// Each palette button arms its tool; the ids are not contiguous.
#define PALETTE_ENTRY(id)                           \
    ON_COMMAND_RANGE(id, id, OnPaletteTool)         \
    ON_UPDATE_COMMAND_UI_RANGE(id, id, OnUpdatePaletteTool)

BEGIN_MESSAGE_MAP(CLADView, CScrollView)
    PALETTE_ENTRY(ID_TOOL_I)
    PALETTE_ENTRY(ID_TOOL_X)
    PALETTE_ENTRY(ID_TOOL_Z)
    PALETTE_ENTRY(ID_TOOL_J)
    PALETTE_ENTRY(ID_TOOL_K)
    PALETTE_ENTRY(ID_TOOL_Q)
    PALETTE_ENTRY(ID_TOOL_Y)
    PALETTE_ENTRY(ID_TOOL_M)
    PALETTE_ENTRY(ID_TOOL_N)
    PALETTE_ENTRY(ID_TOOL_T)
    PALETTE_ENTRY(ID_TOOL_C)
    PALETTE_ENTRY(ID_TOOL_R)
    PALETTE_ENTRY(ID_TOOL_G)
    PALETTE_ENTRY(ID_TOOL_F)
    PALETTE_ENTRY(ID_TOOL_D)
    PALETTE_ENTRY(ID_TOOL_H)
    PALETTE_ENTRY(ID_TOOL_P)
    PALETTE_ENTRY(ID_TOOL_L)
    PALETTE_ENTRY(ID_TOOL_AS)
    PALETTE_ENTRY(ID_TOOL_MD)
    PALETTE_ENTRY(ID_TOOL_PI)
    PALETTE_ENTRY(ID_TOOL_MX)
    PALETTE_ENTRY(ID_TOOL_AR)
    PALETTE_ENTRY(ID_TOOL_S)
    PALETTE_ENTRY(ID_TOOL_DR)
    PALETTE_ENTRY(ID_TOOL_MU)
    PALETTE_ENTRY(ID_TOOL_LG)
    PALETTE_ENTRY(ID_TOOL_HLINE)
    PALETTE_ENTRY(ID_TOOL_VLINE)
    PALETTE_ENTRY(ID_TOOL_DELETE)
    PALETTE_ENTRY(ID_TOOL_INSERT_LINE)
    PALETTE_ENTRY(ID_TOOL_INSERT_COMMENT)
    ON_COMMAND(ID_CANCEL_TOOL,               OnCancelTool)
    ON_COMMAND(ID_MONITOR,                   OnMonitor)
    ON_UPDATE_COMMAND_UI(ID_MONITOR,         OnUpdateMonitor)
    ON_COMMAND(ID_RUN,                       OnRun)
    ON_UPDATE_COMMAND_UI(ID_RUN,             OnUpdateRun)
    ON_COMMAND(ID_STOP,                      OnStop)
    ON_UPDATE_COMMAND_UI(ID_STOP,            OnUpdateStop)
    ON_COMMAND(ID_SIMULATOR,                 OnSimulator)
    ON_UPDATE_COMMAND_UI(ID_SIMULATOR,       OnUpdateSimulator)
    ON_COMMAND(ID_SIM_PAUSE,                 OnPause)
    ON_UPDATE_COMMAND_UI(ID_SIM_PAUSE,       OnUpdatePause)
    ON_COMMAND(ID_SIM_QUIT,                  OnQuit)
    ON_COMMAND(ID_SIM_POWER,                 OnPower)
    ON_UPDATE_COMMAND_UI(ID_SIM_POWER,       OnUpdatePower)
    ON_COMMAND(ID_HEX_DISPLAY,               OnHexDisplay)
    ON_COMMAND(ID_MARK_START,                OnMarkStart)
    ON_UPDATE_COMMAND_UI(ID_MARK_START,      OnUpdateMarkCommand)
    ON_COMMAND(ID_MARK_END,                  OnMarkEnd)
    ON_UPDATE_COMMAND_UI(ID_MARK_END,        OnUpdateMarkCommand)
    ON_COMMAND(ID_CUT_BLOCK,                 OnCutBlock)
    ON_UPDATE_COMMAND_UI(ID_CUT_BLOCK,       OnUpdateCopyBlock)
    ON_COMMAND(ID_COPY_BLOCK,                OnCopyBlock)
    ON_UPDATE_COMMAND_UI(ID_COPY_BLOCK,      OnUpdateCopyBlock)
    ON_COMMAND(ID_PASTE_BLOCK,               OnPasteBlock)
    ON_UPDATE_COMMAND_UI(ID_PASTE_BLOCK,     OnUpdatePasteBlock)
    ON_COMMAND(ID_EDIT_CUT,                  OnCutBlock)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT,        OnUpdateCopyBlock)
    ON_COMMAND(ID_EDIT_COPY,                 OnCopyBlock)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY,       OnUpdateCopyBlock)
    ON_COMMAND(ID_EDIT_PASTE,                OnPasteBlock)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE,      OnUpdatePasteBlock)
    ON_COMMAND(ID_EDIT_SELECT_ALL,           OnSelectAll)
    ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateBlockCommand)
    ON_COMMAND(ID_DELETE,                    OnDeleteBlock)
    ON_UPDATE_COMMAND_UI(ID_DELETE,          OnUpdateBlockCommand)
    ON_COMMAND(ID_PRINT_TITLE,               OnPrintTitle)
    ON_UPDATE_COMMAND_UI(ID_PRINT_TITLE,     OnUpdateStoppedOnly)
    ON_UPDATE_COMMAND_UI(ID_NQ_OUTPUT_SET,   OnUpdateStoppedOnly)
    ON_COMMAND_RANGE(ID_SYMBOL_LIST_M, ID_SYMBOL_LIST_H, OnSymbolList)
    ON_COMMAND_RANGE(ID_SYMBOL_LIST_MORE, ID_SYMBOL_LIST_MORE, OnSymbolList)
    ON_COMMAND(ID_PRINT_LADDER_STATION,      OnPrintStation)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW,        OnPrintPreview)
    // The zoom keys (PageDown, PageUp) are the FBD view's: a ladder view
    // keeps them disabled. Properties (Space) goes on to the main frame,
    // which offers it to FBD stations only.
    ON_COMMAND_RANGE(ID_ZOOM_OUT, ID_ZOOM_IN, OnZoomKey)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ZOOM_OUT, ID_ZOOM_IN, OnUpdateZoomKey)
END_MESSAGE_MAP()

CLADView::CLADView()
    : m_pProgram(nullptr), m_bShowLegend(1), m_bShowCapacity(1), m_bShowOperands(1),
      m_bShowSymbols(1), m_bShiftDown(0), m_bShowBlockBoxes(1), m_bMarkStartSet(0),
      m_bMarkEndSet(0), m_bBlockCopied(0), m_bBlockCut(0), m_bBlockFilled(0), m_nMarkStartRow(-1),
      m_nMarkEndRow(-1), m_nHoverRow(0), m_bSelectMode(1), m_nDragCol(-1), m_nDragRow(-1),
      m_nTool(TOOL_NONE)
{
    std::memset(m_cellSel, 0, sizeof m_cellSel);
    m_cellSel[0][0] = 1;
    for (CButton*& button : m_symbolButtons)
        button = nullptr;
    ClearHmiGlyphs(m_hmiGlyphs);
    m_panelArea = PanelAreaForScreen(PANEL_SCREEN_WIDTH, PANEL_SCREEN_HEIGHT);
}

CLADView::~CLADView()
{
    for (CButton*& button : m_symbolButtons) {
        delete button;
        button = nullptr;
    }
}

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
    FitViewToClient();
    ArrangeSymbolButtons();
    if (m_pProgram && m_pProgram->m_bPanelMode)
        AttachPanel();
}

BOOL CLADView::IsThreeContact() const
{
    return !m_pProgram || m_pProgram->m_bFiveContact == 0;
}

void CLADView::OnInitialUpdate()
{
    CreateSymbolButtons();
    m_pProgram = GetProgram();
    CRect client;
    GetClientRect(&client);
    if (m_rcView.Width() < client.Width())
        m_rcView = client;
    if (m_pProgram) {
        const int width = m_rcView.Width();
        const CSize total(width < 1150 ? 1150 : width - 10,
                          LADDER_ROW_HEIGHT * m_pProgram->m_nRowCount + LADDER_GRID_TOP);
        if (m_pProgram->m_bPanelMode) {
            SetScrollSizes(MM_TEXT, total);
        } else {
            const CSize row(966, LADDER_ROW_HEIGHT);
            SetScrollSizes(MM_TEXT, total, row, row);
        }
        ShowPaletteBars(!m_pProgram->m_bPanelMode);
    }
    CScrollView::OnInitialUpdate();
    AttachProgram();
    OfferClockAfterDaylightError();
}

// A body whose daylight-saving record was refused on load: the clock window
// is offered once, when the view takes the station up. Posted, so that it
// opens after whatever took the station up has closed the old windows.
void CLADView::OfferClockAfterDaylightError()
{
    if (!m_pProgram || !m_pProgram->m_bDstDataError)
        return;
    m_pProgram->m_bDstDataError = 0;
    if (CWnd* top = GetTopLevelParent())
        top->PostMessage(WM_COMMAND, ID_RTC_SET);
}

// The "More..." button and the seven "..." buttons of the legend, created
// hidden once; ArrangeSymbolButtons places and shows them.
void CLADView::CreateSymbolButtons()
{
    static const UINT kIds[8] = {ID_SYMBOL_LIST_M, ID_SYMBOL_LIST_N, ID_SYMBOL_LIST_T, ID_SYMBOL_LIST_MORE,
                                 ID_SYMBOL_LIST_C, ID_SYMBOL_LIST_R, ID_SYMBOL_LIST_G, ID_SYMBOL_LIST_H};
    for (int i = 0; i < 8; ++i) {
        if (m_symbolButtons[i])
            continue;
        auto* button = new CButton;
        CString caption("...");
        if (kIds[i] == ID_SYMBOL_LIST_MORE)
            caption.LoadString(IDS_MORE_BUTTON);
        const CRect rect = kIds[i] == ID_SYMBOL_LIST_MORE ? CRect(0, 100, 300, 400) : CRect(100, 100, 125, 125);
        if (button->Create(caption, WS_CHILD, rect, this, kIds[i]))
            m_symbolButtons[i] = button;
        else
            delete button;
    }
}

void CLADView::ShowPaletteBars(BOOL bShow)
{
    if (CLadderFrame* frame = GetLadderFrame())
        frame->ShowPaletteBars(bShow);
}

void CLADView::OnDestroy()
{
    m_pSymbolDlg.reset();
    for (CButton*& button : m_symbolButtons) {
        delete button;
        button = nullptr;
    }
    CScrollView::OnDestroy();
}

// The program's snapshot with the view's cell selection in it.
void CLADView::PushUndoSnapshot()
{
    if (!m_pProgram)
        return;
    m_pProgram->PushUndoSnapshot();
    LadderUndoRing& ring = m_pProgram->m_UndoRing;
    static_assert(sizeof ring.slots[0].selectionGrid == sizeof m_cellSel, "one selection layout");
    std::memcpy(ring.slots[ring.m_nUndoSlot].selectionGrid, m_cellSel, sizeof m_cellSel);
}

// A history of its own for a program shown for the first time: the base
// snapshot gets the view's selection; a history already begun is kept, so
// showing a station adds no step.
void CLADView::StartUndoHistoryIfEmpty()
{
    if (!m_pProgram)
        return;
    LadderUndoRing& ring = m_pProgram->m_UndoRing;
    if (ring.m_nUndoSlot < 0 || ring.m_nUndoDepth < 0)
        PushUndoSnapshot();
    else if (ring.m_nUndoDepth == 0 && ring.m_nRedoCount == 0)
        std::memcpy(ring.slots[ring.m_nUndoSlot].selectionGrid, m_cellSel, sizeof m_cellSel);
}

// After a Read the history starts again from the program read.
void CLADView::ResetUndoHistory()
{
    if (!m_pProgram)
        return;
    m_pProgram->ResetUndoHistory();
    LadderUndoRing& ring = m_pProgram->m_UndoRing;
    std::memcpy(ring.slots[ring.m_nUndoSlot].selectionGrid, m_cellSel, sizeof m_cellSel);
}

void CLADView::TakeSelectionFromSnapshot(int slot)
{
    if (m_pProgram && slot >= 0 && slot < LADDER_UNDO_SLOTS)
        std::memcpy(m_cellSel, m_pProgram->m_UndoRing.slots[slot].selectionGrid, sizeof m_cellSel);
}

CLadderFrame* CLADView::GetLadderFrame() const
{
    return DYNAMIC_DOWNCAST(CLadderFrame, GetParentFrame());
}

void CLADView::OnMonitor() { ForwardToFrame(*this, &CLadderFrame::OnMonitor); }
void CLADView::OnRun() { ForwardToFrame(*this, &CLadderFrame::OnRun); }
void CLADView::OnStop() { ForwardToFrame(*this, &CLadderFrame::OnStop); }
void CLADView::OnSimulator() { ForwardToFrame(*this, &CLadderFrame::OnSimulator); }
void CLADView::OnNotBuilt(UINT nID)
{
    ReportCommandNotBuilt(nID);
}

void CLADView::OnUpdateZoomKey(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}
