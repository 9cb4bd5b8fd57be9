// The program base's window interface served by the application's boxes and
// the main frame. Progress windows are created hidden and stay so until the
// device commands show them.
#include "app/AppProgramBaseUi.h"

#include "app/CMainFrame.h"
#include "app/CProgressDlg.h"
#include "controls/CErrorDlg.h"
#include "controls/CMsgYesNoDlg.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDView.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "link/CProgramBase.h"
#include "platform/CWinApp.h"
#include "platform/Shell.h"
#include "platform/Sync.h"
#include "resource.h"

void CAppProgramBaseUi::ShowErrorString(UINT stringId)
{
    ::ShowErrorString(stringId);
}

void CAppProgramBaseUi::ShowStationModel(CProgramBase& program)
{
    CMainFrame* main = CMainFrame::Get();
    CLadderFrame* frame = main ? main->m_pLadderFrame : nullptr;
    if (!frame || main->GetTakeActiveProgram() != &program)
        return;
    frame->SetStatusPane(3, program.StationModelName());
    CString id;
    id.Format("%.2d", program.m_nStationId);
    frame->SetStatusPane(4, id);
}

void CAppProgramBaseUi::ModelAdopted(CProgramBase& program, const CModelType&)
{
    CMainFrame* main = CMainFrame::Get();
    if (!main || main->GetTakeActiveProgram() != &program || !program.m_pCurModelType)
        return;
    const CString& name = program.m_pCurModelType->m_strName;
    if (main->m_pLadderFrame && main->m_nShownKind == 0) {
        main->m_pLadderFrame->SetStatusPane(3, name);
        if (CLADView* view = main->m_pLadderFrame->GetLadderView()) {
            view->BuildPanelLayout(1, 0, 0);
            view->Invalidate();
        }
    } else if (main->m_pFbdFrame) {
        main->m_pFbdFrame->SetStatusPane(3, name);
        if (CFBDView* view = main->m_pFbdFrame->GetFbdView()) {
            view->BuildPanelLayout(1, 0, 0);
            view->Invalidate();
        }
    }
}

CProgressDlg* CAppProgramBaseUi::CreateProgressWindow(CProgramBase&)
{
    CProgressDlg* progress = new CProgressDlg;
    if (!progress->Create(IDD_PROGRESS)) {
        delete progress;
        return nullptr;
    }
    progress->ShowWindow(SW_HIDE);
    return progress;
}

void CAppProgramBaseUi::DestroyProgressWindow(CProgressDlg* progress)
{
    if (!progress)
        return;
    progress->DestroyWindow();
    delete progress;
}

// From the monitor worker the request is posted: windows are touched on the
// GUI thread only, and the worker never waits for it.
void CAppProgramBaseUi::HideProgressWindow(CProgressDlg* progress)
{
    if (!progress)
        return;
    if (AfxIsGuiThread()) {
        progress->ShowWindow(SW_HIDE);
    } else if (CMainFrame* main = CMainFrame::Get()) {
        main->PostMessage(WM_HIDE_PROGRESS);
    }
}

namespace {

// A transfer blocks the GUI thread for its whole length: the progress window
// gets its turn to paint now and then, not at every step of a fast line.
const DWORD kProgressPaintMs = 40;
DWORD g_lastProgressPaint = 0;

void PaintProgress(BOOL bNow)
{
    const DWORD now = GetTickCount();
    if (!bNow && now - g_lastProgressPaint < kProgressPaintMs)
        return;
    g_lastProgressPaint = now;
    LetWindowsPaint();
}

} // namespace

void CAppProgramBaseUi::ShowTransferProgress(CProgressDlg* progress, CWnd* frame)
{
    if (!progress || !progress->IsWindow())
        return;
    if (progress->IsWindowVisible()) {
        progress->SetFocus();
        return;
    }
    CRect client;
    CRect own;
    if (frame)
        frame->GetClientRect(&client);
    progress->GetWindowRect(&own);
    // The window stands over the frame: its place is in the frame's client.
    CPoint at(client.Width() / 3, client.Height() - client.Height() / 5);
    if (frame && !progress->GetParent())
        frame->ClientToScreen(&at);
    progress->MoveWindow(at.x, at.y, own.Width(), own.Height(), TRUE);
    progress->ShowWindow(SW_SHOW);
    PaintProgress(TRUE);
}

void CAppProgramBaseUi::SetProgressStage(CProgressDlg* progress, UINT textId, int range)
{
    if (!progress)
        return;
    progress->m_strText.LoadString(textId);
    progress->m_progress.SetRange32(0, range);
    progress->UpdateData(FALSE);
    PaintProgress(TRUE);
}

void CAppProgramBaseUi::SetProgressPosition(CProgressDlg* progress, int position)
{
    if (!progress)
        return;
    progress->m_progress.SetPos(position);
    progress->UpdateData(FALSE);
    PaintProgress(FALSE);
}

void CAppProgramBaseUi::PostLinkLost()
{
    if (CMainFrame* main = CMainFrame::Get())
        main->PostMessage(WM_LINK_LOST);
}

void CAppProgramBaseUi::ShowErrorText(const CString& text)
{
    CErrorDlg dlg;
    dlg.m_strText = text;
    dlg.DoModal();
}

BOOL CAppProgramBaseUi::AskYesNo(const CString& text)
{
    CMsgYesNoDlg dlg;
    dlg.m_strText = text;
    return dlg.DoModal() == IDOK;
}

void CAppProgramBaseUi::ShowMessage(const CString& text)
{
    AfxMessageBox(text);
}
