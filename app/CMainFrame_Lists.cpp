// The Edit menu's lists for an FBD station (find, symbols, the parameter
// list and its selection-only form) and the I/O display settings of both
// station kinds. The windows sit in lists/, above the FBD frame, so the
// main frame opens them for the station shown.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CFBDView_Editors.h"
#include "ladder/CLadderProgram.h"
#include "lists/CFBDFindDlg.h"
#include "lists/CFBDSymbolDlg.h"
#include "lists/CIODisplaySetDlg.h"
#include "lists/CParamListDlg.h"
#include "platform/CCmdUI.h"
#include "resource.h"

CFBDView* CMainFrame::CurrentFbdView() const
{
    CHX5Doc* doc = GetDocument();
    if (!doc || doc->GetCurrentStationKind() != STATION_FBD || !doc->GetCurrentFbdProgram() || !m_pFbdFrame)
        return nullptr;
    CFBDView* view = m_pFbdFrame->GetFbdView();
    return view && view->GetProgram() == doc->GetCurrentFbdProgram() ? view : nullptr;
}

BOOL CMainFrame::OpenFbdFind()
{
    CFBDView* view = CurrentFbdView();
    if (!view)
        return FALSE;
    CFBDFindDlg dlg;
    dlg.SetView(view);
    dlg.DoModal();
    return TRUE;
}

// Each opening builds the window anew from the program's elements, and
// marks the project modified as the symbol command always has.
BOOL CMainFrame::OpenFbdSymbols()
{
    CFBDView* view = CurrentFbdView();
    if (!view)
        return FALSE;
    GetDocument()->SetModifiedFlag();
    if (!m_pFbdSymbolDlg)
        m_pFbdSymbolDlg = std::make_unique<CFBDSymbolDlg>();
    static_cast<CFBDSymbolDlg&>(*m_pFbdSymbolDlg).Open(view);
    return TRUE;
}

namespace {

void RunParamList(CFBDView& view, BOOL selectedOnly)
{
    CParamListDlg dlg;
    dlg.m_bSelectedOnly = selectedOnly;
    dlg.SetView(&view);
    dlg.DoModal();
}

// The view's Properties command reaches the list through its editors door.
class FbdParamListDoor : public CFBDElementEditorsLink {
public:
    int ShowParameterList(CWnd*, CFBDView& view, BOOL selectedOnly) override
    {
        RunParamList(view, selectedOnly);
        return IDOK;
    }
};

FbdParamListDoor g_paramListDoor;

} // namespace

void InstallFbdParamList()
{
    g_paramListDoor.InstallInFront();
}

void CMainFrame::OpenParamList(BOOL selectedOnly)
{
    if (CFBDView* view = CurrentFbdView())
        RunParamList(*view, selectedOnly);
}

void CMainFrame::OnParametersList()
{
    OpenParamList(FALSE);
}

void CMainFrame::OnProperties()
{
    OpenParamList(TRUE);
}

void CMainFrame::OnUpdateParametersList(CCmdUI* pCmdUI)
{
    CFBDView* view = CurrentFbdView();
    const CFBDProgram* program = view ? view->GetProgram() : nullptr;
    pCmdUI->Enable(program && !program->m_bMonitoring && program->m_ItemList.GetCount() > 0);
}

void CMainFrame::OnUpdateProperties(CCmdUI* pCmdUI)
{
    CFBDView* view = CurrentFbdView();
    const CFBDProgram* program = view ? view->GetProgram() : nullptr;
    pCmdUI->Enable(program && !program->m_bMonitoring && !view->m_selItems.empty());
}

void CMainFrame::OnIODisplaySet()
{
    CHX5Doc* doc = GetDocument();
    if (!doc)
        return;
    CProgramBase* program = nullptr;
    if (doc->GetCurrentStationKind() == STATION_FBD)
        program = doc->GetCurrentFbdProgram();
    else
        program = doc->GetCurrentLadProgram();
    if (program && EditIoDisplayPages(*program, this))
        doc->SetModifiedFlag();
}

// The symbol window holds its station: it closes when that station stops
// being current (switch, import, deletion, close of the project).
void CMainFrame::CloseListWindows()
{
    if (m_pFbdSymbolDlg)
        static_cast<CFBDSymbolDlg&>(*m_pFbdSymbolDlg).ForgetStation();
}
