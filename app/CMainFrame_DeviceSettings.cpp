// The main frame's device settings windows: the controller clock window and
// the module system window (modeless members, re-created on every command so
// only one of each is open) and the analog calibration dialog.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "fbd/CFBDFrame.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CProgramBase.h"
#include "link/LinkSequence.h"
#include "link/StationCommands.h"
#include "platform/CView.h"
#include "resource.h"
#include "settings/CAnalogSetDlg.h"

namespace {

// Centred across the main window, a third of the way down.
void PlaceOverMainWindow(const CWnd& main, CWnd& window)
{
    CRect mainRect;
    CRect rect;
    main.GetWindowRect(&mainRect);
    window.GetWindowRect(&rect);
    const int x = mainRect.left + mainRect.Width() / 2 - rect.Width() / 2;
    const int y = mainRect.top + mainRect.Height() / 2 - rect.Height() / 3;
    window.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

} // namespace

// Destroys the window left from the last command and opens it afresh.
BOOL CMainFrame::OpenSettingsWindow(CDialog& dlg, UINT nIDTemplate)
{
    if (dlg.IsWindow())
        dlg.DestroyWindow();
    if (!dlg.Create(nIDTemplate, nullptr))
        return FALSE;
    PlaceOverMainWindow(*this, dlg);
    dlg.ShowWindow(SW_SHOW);
    return TRUE;
}

// The settings windows work on the current station's program: they close
// whenever it stops being current (switch, import, close of the project),
// so no button of theirs reaches a program that is gone.
void CMainFrame::CloseSettingsWindows()
{
    for (CDialog* dlg : { static_cast<CDialog*>(&m_dlgRtcSet), static_cast<CDialog*>(&m_dlgModuleSystemSet) }) {
        if (dlg->IsWindow())
            dlg->DestroyWindow();
    }
    m_dlgRtcSet.m_program = nullptr;
    m_dlgModuleSystemSet.m_program = nullptr;
    m_dlgModuleSystemSet.m_pView = nullptr;
    CloseListWindows();
    // The password windows hold the station they were opened for, on
    // either kind of station frame.
    if (m_pFbdFrame)
        m_pFbdFrame->m_passwords.Destroy();
    if (m_pLadderFrame) {
        m_pLadderFrame->m_passwords.Destroy();
        m_pLadderFrame->ForgetStationWindows();
    }
}

void CMainFrame::OnRTCSet()
{
    CProgramBase* program = GetTakeActiveProgram();
    if (!program)
        return;
    m_dlgRtcSet.m_program = program;
    OpenSettingsWindow(m_dlgRtcSet, IDD_RTC_SET);
}

void CMainFrame::OnModuleSystemSet()
{
    CProgramBase* program = GetTakeActiveProgram();
    if (!program)
        return;
    if (program->m_bLinked && program->m_nKind == STATION_LADDER)
        ReadModuleSystemSettings(*program);
    else if (program->m_nKind == STATION_FBD && m_pFbdFrame)
        m_pFbdFrame->OnModuleSystemSet();
    m_dlgModuleSystemSet.m_program = program;
    CFrameWnd* frame = GetActiveStationFrame();
    m_dlgModuleSystemSet.m_pView = frame ? frame->GetActiveView() : nullptr;
    OpenSettingsWindow(m_dlgModuleSystemSet, IDD_MODULE_SYSTEM_SET);
}

// The ladder station's analog calibration; the dialog reads, stores and
// sends everything itself. FBD stations keep theirs through the FBD frame.
void CMainFrame::OnAnalogSet()
{
    CProgramBase* program = GetTakeActiveProgram();
    if (!program || program->m_nKind != 0)
        return;
    CAnalogSetDlg dlg;
    dlg.m_pProgram = static_cast<CLadderProgram*>(program);
    dlg.m_bLadderStation = 1;
    if (dlg.DoModal() != IDOK)
        return;
    if (CHX5Doc* doc = GetDocument())
        doc->SetModifiedFlag();
}
