// The main frame's settings commands on the current station: model
// selection, the ladder layout switch between three and five contacts per
// line, and the menu language. The model code always follows the series the
// user chose, so a later link compares the controller against the right table.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "app/CLanguageDlg.h"
#include "app/CSelectModelDlg.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/LinkSequence.h"
#include "platform/Shell.h"
#include "resource.h"

// ---- contact layout ----

CLADView* CMainFrame::GetActiveLadderView()
{
    CFrameWnd* frame = GetActiveStationFrame();
    return DYNAMIC_DOWNCAST(CLADView, frame ? frame->GetActiveView() : nullptr);
}

void CMainFrame::OnThreeContact()
{
    SwitchContactLayout(FALSE, IDS_NO_THREE_CONTACT);
}

void CMainFrame::OnFiveContact()
{
    SwitchContactLayout(TRUE, IDS_NO_FIVE_CONTACT);
}

// The program converts itself; the view starts its undo history again from
// the converted lines.
void CMainFrame::SwitchContactLayout(BOOL bFiveContact, UINT nRefusal)
{
    CLADView* view = GetActiveLadderView();
    CLadderProgram* program = view ? view->GetProgram() : nullptr;
    if (!program)
        return;
    const int result = program->SwitchContactLayout(bFiveContact);
    if (result == LAYOUT_WOULD_LOSE_CELLS)
        AfxMessageBox(nRefusal);
    if (result != LAYOUT_SWITCHED)
        return;
    view->SendMessage(WM_INITIALUPDATE);
    view->PushUndoSnapshot();
    view->Invalidate();
    if (CHX5Doc* doc = GetDocument())
        doc->SetModifiedFlag();
}

// ---- model ----

namespace {

// The station's count of expansion I/O modules (0-3), kept among the
// controller's system settings.
int& ExpansionModules(CProgramBase& program)
{
    return program.m_nSysSetting6;
}

// Line capacity of the ladder layout in the program's series.
int LadderLineCapacity(const CLadderProgram& program)
{
    if (program.IsSeries3())
        return program.m_bFiveContact ? 400 : 600;
    return program.m_bFiveContact ? 200 : 300;
}

// An FBD station is offered only the models of its series that can hold
// its program, and a series change only when the smaller series could too.
void OfferFittingModels(CFBDProgram& program, CSelectModelDlg& dlg)
{
    program.m_ModelFitList.clear();
    dlg.m_bSeriesEnabled = program.FitsModel();
    dlg.m_bListMode = TRUE;
    dlg.m_AllowedModels.assign(program.m_ModelFitList.begin(), program.m_ModelFitList.end());
    for (int k = 0; k < program.m_nModelCount; ++k)
        dlg.m_pModelTypes.push_back(*program.ModelTypeAt(k));
    dlg.m_ModelDescriptions = program.m_ModelDescriptions.Items();
    if (program.ModelTypeAt(program.m_nModel))
        dlg.m_pSelectedModel = &dlg.m_pModelTypes[size_t(program.m_nModel)];
}

} // namespace

// The Select Model dialog on the station's model, series and expansion count.
BOOL CMainFrame::AskModel(CProgramBase& program, CSelectModelDlg& dlg)
{
    dlg.m_nModel = program.m_nModel;
    dlg.m_nSeries = program.m_nSeries;
    dlg.m_nExpansion = ExpansionModules(program);
    dlg.m_pProgram = &program;
    return dlg.DoModal() == IDOK;
}

void CMainFrame::OnSelectModel()
{
    CHX5Doc* doc = GetDocument();
    if (!doc)
        return;
    if (CFBDProgram* fbd = doc->GetCurrentFbdProgram())
        SelectFbdModel(*fbd);
    else if (CLadderProgram* ladder = doc->GetCurrentLadProgram())
        SelectLadderModel(*ladder);
}

void CMainFrame::SelectLadderModel(CLadderProgram& program)
{
    CSelectModelDlg dlg(this);
    if (!AskModel(program, dlg))
        return;
    const BOOL seriesChanged = dlg.m_nSeries != program.m_nSeries;
    dlg.ApplyChoice(program);
    if (seriesChanged)
        program.LoadModelTables();
    TakeExpansionCount(program, dlg.m_nExpansion);
    if (m_pLadderFrame)
        m_pLadderFrame->SetStatusPane(3, dlg.m_strModelText);
    GetDocument()->SetModifiedFlag();
    program.m_nRowCount = LadderLineCapacity(program);
    program.ApplyLayoutLimits();
    program.m_nFreeCells = program.m_nLineCapacity * program.CellsPerLine();
    if (CLADView* view = GetActiveLadderView()) {
        view->BuildPanelLayout(1, 0, 0);
        view->Invalidate();
    }
    Invalidate();
}

// An FBD station changes only when the model or the series does; its
// tables then follow the series and a new undo history starts.
void CMainFrame::SelectFbdModel(CFBDProgram& program)
{
    CSelectModelDlg dlg(this);
    OfferFittingModels(program, dlg);
    if (!AskModel(program, dlg))
        return;
    if (dlg.m_nModel == program.m_nModel && dlg.m_nSeries == program.m_nSeries)
        return;
    dlg.ApplyChoice(program);
    program.LoadModelTablesKeepingNumbers();
    if (program.m_pCurModelType && program.m_pCurModelType->m_nNMarkers == 0)
        ExpansionModules(program) = 0;
    if (m_pFbdFrame) {
        m_pFbdFrame->SetStatusPane(3, program.m_pCurModelType ? program.m_pCurModelType->m_strName : CString());
        if (CFBDView* view = m_pFbdFrame->GetFbdView())
            view->BuildPanelLayout(1, 0, 0);
        m_pFbdFrame->Invalidate();
    }
    program.ResetUndoHistory();
    GetDocument()->SetModifiedFlag();
}

// ---- menu language ----

void CMainFrame::OnLanguage()
{
    CHX5Doc* doc = GetDocument();
    CProgramBase* program = doc ? doc->GetCurrentProgram() : nullptr;
    if (!program)
        return;
    CLanguageDlg dlg(this);
    dlg.m_pProgram = program;
    if (dlg.DoModal() == IDOK)
        doc->SetModifiedFlag();
}
