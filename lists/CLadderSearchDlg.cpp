/*
 * Creates a search window at its first opening and afterwards only shows and hides it, so what was
 * typed lasts between openings; derived windows reach their view through the frame given to Open.
 */
#include "lists/CLadderSearchDlg.h"

#include "ladder/CLadderFrame.h"
#include "platform/CWinApp.h"

CLadderSearchDlg::CLadderSearchDlg(UINT templateId) : CDialog(templateId, nullptr), m_nTemplate(templateId)
{
}

CLadderSearchDlg::~CLadderSearchDlg()
{
    if (IsWindow())
        DestroyWindow();
}

void CLadderSearchDlg::Open(CLadderFrame* frame)
{
    // Set before the window test, so that reopening a hidden window also binds it to the given
    // frame.
    m_pFrame = frame;
    if (!IsWindow()) {
        if (!Create(m_nTemplate, frame))
            return;
        if (CWnd* main = AfxGetMainWnd())
            CenterWindow(main);
    }
    ShowWindow(SW_SHOW);
}

void CLadderSearchDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}

CLADView* CLadderSearchDlg::View() const
{
    return m_pFrame ? m_pFrame->GetLadderView() : nullptr;
}
