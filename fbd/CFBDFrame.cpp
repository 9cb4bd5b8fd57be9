// The FBD station frame: creation of its bars and status panes, the panes'
// texts, the palette bars the view switches, the frame's own entries and
// the named device commands, which report that they are still to be built.
#include "fbd/CFBDFrame.h"

#include "controls/CommandNotBuilt.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CFBDView_Editors.h"
#include "fbd/sim/CFBDSimulator.h"
#include "link/CModelType.h"
#include "link/StationCommands.h"
#include "link/StationFrameBars.h"
#include "link/StationTimers.h"
#include "platform/CCmdUI.h"
#include "resource.h"

namespace {

// Indicators of the six panes, in pane order; a pane's text at creation is
// its indicator's string.
const UINT kPaneIndicators[] = {IDS_PANE_LADDER_VERSION, IDS_PANE_STATUS, IDS_OFFLINE,
                                IDS_PANE_MODEL, IDS_PANE_PAGE, IDS_PANE_CAPACITY};
// The strings whose text up to the last ':' labels each pane; 0 none.
const UINT kPaneLabels[] = {IDS_PANE_VERSION, IDS_PANE_STATUS, 0, IDS_PANE_MODEL, IDS_PANE_PAGE,
                            IDS_PANE_CAPACITY};

// The edit bar's own texts: its command ids also name ladder commands.
const UINT kEditBarTexts[][2] = {
    {ID_FBD_TOOL_SELECT, IDS_FBD_TIP_SELECT},
    {ID_FBD_TOOL_WIRE, IDS_FBD_TIP_WIRE},
    {ID_FBD_SHOW_IO_PALETTE, IDS_FBD_TIP_IO_PALETTE},
    {ID_FBD_SHOW_LOGIC_PALETTE, IDS_FBD_TIP_LOGIC_PALETTE},
    {ID_FBD_SHOW_BLOCK_PALETTE, IDS_FBD_TIP_BLOCK_PALETTE},
    {ID_FBD_SHOW_ALL_PALETTES, IDS_FBD_TIP_ALL_PALETTES},
    {ID_FBD_TOOL_SPLIT, IDS_FBD_TIP_SPLIT},
    {ID_FBD_TOOLBAR_DELETE, IDS_FBD_TIP_DELETE},
    {ID_FBD_TOOL_COMMENT, IDS_FBD_TIP_COMMENT},
};

void SetButtonText(CToolBar& bar, int index, UINT text)
{
    CString loaded;
    loaded.LoadString(text);
    bar.SetButtonText(index, loaded);
}

void SetEditBarTexts(CToolBar& bar)
{
    for (const auto& row : kEditBarTexts)
        SetButtonText(bar, bar.CommandToIndex(row[0]), row[1]);
}

// Each element button names the element it places.
void SetPaletteTexts(CToolBar& bar)
{
    for (int i = 0; i < bar.GetCount(); ++i)
        if (const UINT text = CFBDView::ElementToolText(bar.GetItemID(i)))
            SetButtonText(bar, i, text);
}

} // namespace

IMPLEMENT_DYNCREATE(CFBDFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CFBDFrame, CMDIChildWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_COMMAND(ID_CLEAR_COMMENTS,             OnClearComments)
    ON_UPDATE_COMMAND_UI(ID_CLEAR_COMMENTS,   OnUpdateClearComments)
    ON_UPDATE_COMMAND_UI(ID_EDIT_FIND,        OnUpdateFind)
    ON_COMMAND(ID_HMI_TEXT,                   OnHMIText)
    ON_COMMAND(ID_PANEL_VIEW,                 OnShowKeypadPanel)
    ON_COMMAND(ID_EDIT_COPY,                  OnEditCopy)
    ON_COMMAND(ID_EDIT_CUT,                   OnEditCut)
    ON_COMMAND(ID_EDIT_PASTE,                 OnEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY,        OnUpdateEditCutCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT,         OnUpdateEditCutCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE,       OnUpdateEditPaste)
    ON_UPDATE_COMMAND_UI(ID_PANEL_VIEW,       OnUpdateShowKeypadPanel)
    ON_COMMAND(ID_DIAGRAM_VIEW,               OnShowDiagram)
    ON_UPDATE_COMMAND_UI(ID_DIAGRAM_VIEW,     OnUpdateShowDiagram)
    ON_COMMAND(ID_SIM_QUIT,                   OnQuit)
    ON_COMMAND(ID_SIM_PAUSE,                  OnPause)
    ON_COMMAND(ID_SIM_POWER,                  OnPower)
    ON_UPDATE_COMMAND_UI(ID_SIM_PAUSE,        OnUpdateSimPause)
    ON_UPDATE_COMMAND_UI(ID_SIM_POWER,        OnUpdateSimPower)
    ON_COMMAND(ID_ALIGN_AUTOMATIC,            OnAlignAutomatic)
    ON_COMMAND(ID_ALIGN_TOP,                  OnAlignTop)
    ON_COMMAND(ID_ALIGN_BOTTOM,               OnAlignBottom)
    ON_COMMAND(ID_ALIGN_LEFT,                 OnAlignLeft)
    ON_COMMAND(ID_ALIGN_RIGHT,                OnAlignRight)
    ON_UPDATE_COMMAND_UI(ID_ALIGN_AUTOMATIC,  OnUpdateAlign)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ALIGN_TOP, ID_ALIGN_RIGHT, OnUpdateAlign)
END_MESSAGE_MAP()

CFBDFrame::CFBDFrame() : m_alive(std::make_shared<CFBDFrame*>(this))
{
    for (int pane = 0; pane < kPaneCount; ++pane)
        m_paneTexts[pane].LoadString(kPaneIndicators[pane]);
}

CFBDFrame::~CFBDFrame() = default;

// The status bar, the edit bar shown, the three palettes hidden.
int CFBDFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateStationStatusBar(this, m_wndStatusBar, kPaneIndicators, kPaneCount, m_paneTexts) ||
        !CreateStationBar(this, m_wndEditBar, IDR_FBD_EDIT_BAR) ||
        !CreateStationBar(this, m_wndIoPalette, IDR_FBD_IO_PALETTE, FALSE) ||
        !CreateStationBar(this, m_wndLogicPalette, IDR_FBD_LOGIC_PALETTE, FALSE) ||
        !CreateStationBar(this, m_wndBlockPalette, IDR_FBD_BLOCK_PALETTE, FALSE))
        return -1;
    SetEditBarTexts(m_wndEditBar);
    for (CToolBar* palette : {&m_wndIoPalette, &m_wndLogicPalette, &m_wndBlockPalette})
        SetPaletteTexts(*palette);
    m_wndStatusBar.ShowWindow(SW_SHOWNORMAL);
    return 0;
}

void CFBDFrame::SetStatusPane(int pane, const CString& text)
{
    if (pane < 0 || pane >= kPaneCount)
        return;
    const CString label = kPaneLabels[pane] ? StatusPaneLabel(kPaneLabels[pane]) : CString();
    const bool lead = pane <= FBD_PANE_MODEL;
    m_paneTexts[pane] = (lead ? CString(" ") : CString()) + label + text;
    if (m_wndStatusBar.IsWindow())
        m_wndStatusBar.SetPaneText(pane, m_paneTexts[pane]);
}

CString CFBDFrame::GetStatusPane(int pane) const
{
    return pane >= 0 && pane < kPaneCount ? m_paneTexts[pane] : CString();
}

// Every pane but the page pane, from the active view's station; the
// capacity pane then follows each recorded step of the program.
void CFBDFrame::UpdateStatusPanes()
{
    CFBDView* view = GetFbdView();
    if (CFBDProgram* program = view ? view->GetProgram() : nullptr)
        ShowStationPanes(*program);
}

void CFBDFrame::ShowStationPanes(CFBDProgram& program)
{
    m_pProgram = &program;
    SetStatusPane(FBD_PANE_VERSION, program.m_bLinked ? program.m_strFirmware : CString("*.*"));
    SetStatusPane(FBD_PANE_RUN_STATE, StationRunStateText(program));
    CString text;
    text.LoadString(program.m_bLinked ? IDS_ONLINE : IDS_OFFLINE);
    SetStatusPane(FBD_PANE_ONLINE, text);
    SetStatusPane(FBD_PANE_MODEL, program.m_pCurModelType ? program.m_pCurModelType->m_strName
                                                          : CString());
    SetStatusPane(FBD_PANE_CAPACITY, program.CapacityText());
    const std::weak_ptr<CFBDFrame*> alive = m_alive;
    program.m_onCapacityText = [alive](const CString& capacity) {
        if (const std::shared_ptr<CFBDFrame*> frame = alive.lock())
            (*frame)->SetStatusPane(FBD_PANE_CAPACITY, capacity);
    };
}

CToolBar& CFBDFrame::PaletteBar(int palette)
{
    return palette == FBD_PALETTE_IO ? m_wndIoPalette
                                     : palette == FBD_PALETTE_LOGIC ? m_wndLogicPalette
                                                                    : m_wndBlockPalette;
}

int& CFBDFrame::PaletteShown(int palette)
{
    return palette == FBD_PALETTE_IO ? m_bIoPaletteShown
                                     : palette == FBD_PALETTE_LOGIC ? m_bLogicPaletteShown
                                                                    : m_bBlockPaletteShown;
}

void CFBDFrame::ShowBar(CToolBar& bar, BOOL bShow)
{
    if (bar.IsWindow())
        ShowControlBar(&bar, bShow, FALSE);
}

void CFBDFrame::ShowEditBar(BOOL bShow)
{
    ShowBar(m_wndEditBar, bShow);
}

// The panel keeps the edit bar: its "Show the diagram" button leads back.
void CFBDFrame::HidePaletteBars()
{
    for (int palette = FBD_PALETTE_IO; palette <= FBD_PALETTE_BLOCKS; ++palette) {
        ShowBar(PaletteBar(palette), FALSE);
        PaletteShown(palette) = 0;
    }
}

CFBDView* CFBDFrame::GetFbdView() const
{
    return DYNAMIC_DOWNCAST(CFBDView, GetActiveView());
}

void CFBDFrame::OnUpdateFind(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

// The toolbar's Pause and Power act on a running simulation only, as the
// menu's do.
void CFBDFrame::OnUpdateSimPause(CCmdUI* pCmdUI)
{
    CFBDView* view = GetFbdView();
    const CFBDProgram* program = view ? view->GetProgram() : nullptr;
    pCmdUI->Enable(program && program->m_bSimulating);
    pCmdUI->SetCheck(program && program->m_bSimPaused);
}

void CFBDFrame::OnUpdateSimPower(CCmdUI* pCmdUI)
{
    CFBDView* view = GetFbdView();
    const CFBDProgram* program = view ? view->GetProgram() : nullptr;
    pCmdUI->Enable(program && program->m_bSimulating);
}

// The installed HMI/Text editor on the active view's program; OK is one
// undo step and marks the project modified. Not while monitoring: the
// controller's program is shown then, not edited.
void CFBDFrame::OnHMIText()
{
    CFBDView* view = GetFbdView();
    CFBDElementEditors* editors = GetFBDElementEditors();
    if (!view || !view->GetProgram() || view->GetProgram()->m_bMonitoring)
        return;
    const int result = editors ? editors->EditHmiText(this, view) : -1;
    if (result < 0) {
        ReportCommandNotBuilt(ID_HMI_TEXT);
        return;
    }
    if (result != IDOK)
        return;
    view->GetProgram()->PushUndo();
    view->MarkDocumentModified();
    view->Invalidate();
}


// ---- the generic device commands, through the link layer's procedures ----

CFBDProgram* CFBDFrame::LinkedProgram() const
{
    CFBDView* view = GetFbdView();
    CFBDProgram* program = view ? view->GetProgram() : nullptr;
    return program && program->m_bLinked ? program : nullptr;
}

// Only the SD copies unlock first: a password typed for one is kept apart
// from the station's own.
BOOL CFBDFrame::UnlockController(CFBDProgram& program)
{
    return ReadStationModel(program, m_model)
        && m_passwords.Settle(*this, program, m_model.bPassword, PASSWORD_ENTERED);
}

void CFBDFrame::StartSd(int operation, BOOL unlockFirst)
{
    CFBDProgram* program = LinkedProgram();
    if (program && (!unlockFirst || UnlockController(*program)))
        StartSdOperation(*program, operation, m_commandUi);
}

void CFBDFrame::OnPasswordSet()
{
    CFBDView* view = GetFbdView();
    CFBDProgram* program = view ? view->GetProgram() : nullptr;
    if (program && ReadStationModel(*program, m_model))
        m_passwords.Show(*this, *program, GetActiveDocument(), m_model.bPassword);
}

void CFBDFrame::OnModulePasswords()
{
    CFBDView* view = GetFbdView();
    if (CFBDProgram* program = view ? view->GetProgram() : nullptr)
        m_passwords.RunModulePasswords(*program);
}

void CFBDFrame::OnRelayToSD() { StartSd(SD_PROGRAM_TO_CARD, TRUE); }
void CFBDFrame::OnSDToRelay() { StartSd(SD_CARD_TO_PROGRAM, TRUE); }
void CFBDFrame::OnSDFormat() { StartSd(SD_FORMAT, FALSE); }
void CFBDFrame::OnRelayReadSD() { StartSd(SD_RELAY_READS_CARD, FALSE); }

void CFBDFrame::OnIAPEnter()
{
    if (CFBDProgram* program = LinkedProgram())
        SwitchFirmwareUpdate(*program, TRUE, m_commandUi);
}

void CFBDFrame::OnIAPCancel()
{
    if (CFBDProgram* program = LinkedProgram())
        SwitchFirmwareUpdate(*program, FALSE, m_commandUi);
}

void CFBDFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (OnDeviceTimer(nIDEvent) || OnSimulationTimer(nIDEvent))
        return;
    if (nIDEvent != TIMER_SD_POLL) {
        CMDIChildWnd::OnTimer(nIDEvent);
        return;
    }
    KillTimer(TIMER_SD_POLL);
    CFBDView* view = GetFbdView();
    if (CFBDProgram* program = view ? view->GetProgram() : nullptr)
        FollowSdOperation(*program, m_commandUi);
}

// The password windows close with the station they serve.
void CFBDFrame::OnDestroy()
{
    m_passwords.Destroy();
    CMDIChildWnd::OnDestroy();
}

// Undo and Redo rebuild the diagram from a snapshot; the view starts over
// on it with nothing selected.
void CFBDFrame::OnUndo()
{
    StepUndoHistory(FALSE);
}

void CFBDFrame::OnRedo()
{
    StepUndoHistory(TRUE);
}

void CFBDFrame::StepUndoHistory(BOOL bRedo)
{
    CFBDView* view = GetFbdView();
    CFBDProgram* program = view ? view->GetProgram() : nullptr;
    if (!program)
        return;
    // The panel's edits become their step first, so that Undo takes them
    // back as one; the page then shows the program it has now.
    view->EndPanelSession();
    if (!(bRedo ? program->Redo() : program->Undo()))
        return;
    view->EndPanelSession();
    view->ClearSelection();
    view->m_nHoverItem = -1;
    view->MarkDocumentModified();
    view->Invalidate();
    UpdateStatusPanes();
}
