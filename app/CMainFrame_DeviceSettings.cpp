// The main frame's device settings windows: the controller clock window and
// the module system window (modeless members, re-created on every command so
// only one of each is open) and the analog calibration dialog.
#include "app/CMainFrame.h"

#include "link/CProgramBase.h"
#include "resource.h"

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

void CMainFrame::OnRTCSet()
{
    CProgramBase* program = GetActiveProgram();
    if (!program)
        return;
    m_dlgRtcSet.m_program = program;
    OpenSettingsWindow(m_dlgRtcSet, IDD_RTC_SET);
}
