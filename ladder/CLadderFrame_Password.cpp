// The ladder frame's password commands: Password opens the window that
// changes the controller's password when it has one, or the one that sets
// it; the module password command runs the module code dialog. The windows
// do their own exchanges with the station's controller.
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderFrame_Common.h"

#include "ladder/CLadderProgram.h"
#include "link/CModulePasswordDlg.h"
#include "link/CPasswordChangeDlg.h"
#include "link/CPasswordSetDlg.h"
#include "resource.h"

void CLadderFrame::OnPassword()
{
    TakeActiveProgram();
    if (!m_pProgram || !ReadModel())
        return;
    MarkModified();
    if (m_modelReply[MR_PASSWORD] == '1')
        ShowPasswordWindow(m_pPasswordChangeDlg, IDD_PASSWORD_CHANGE);
    else
        ShowPasswordWindow(m_pPasswordSetDlg, IDD_PASSWORD_SET);
}

void CLadderFrame::OnPasswordSettings()
{
    TakeActiveProgram();
    if (!m_pProgram)
        return;
    CModulePasswordDlg dlg;
    dlg.m_program = m_pProgram;
    dlg.DoModal();
}

// Each command starts the window afresh: its texts empty, its station the
// one shown.
template <class Window>
void CLadderFrame::ShowPasswordWindow(std::unique_ptr<Window>& window, UINT nIDTemplate)
{
    if (window && window->IsWindow())
        window->DestroyWindow();
    window = std::make_unique<Window>();
    window->m_program = m_pProgram;
    window->m_pDocument = GetActiveDocument();
    if (!window->Create(nIDTemplate, nullptr))
        return;
    PlacePasswordWindow(*window);
    window->ShowWindow(SW_SHOW);
}

// Centred across the frame, a little above the middle.
void CLadderFrame::PlacePasswordWindow(CPasswordWindow& window)
{
    CRect frame, own;
    GetWindowRect(&frame);
    window.GetWindowRect(&own);
    const int x = frame.left + frame.Width() / 2 - own.Width() / 2;
    const int y = frame.top + frame.Height() / 2 - own.Height() / 3;
    window.SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CLadderFrame::DestroyPasswordWindows()
{
    if (m_pPasswordChangeDlg && m_pPasswordChangeDlg->IsWindow())
        m_pPasswordChangeDlg->DestroyWindow();
    if (m_pPasswordSetDlg && m_pPasswordSetDlg->IsWindow())
        m_pPasswordSetDlg->DestroyWindow();
    m_pPasswordChangeDlg.reset();
    m_pPasswordSetDlg.reset();
}
