// The application's side of the program base's window interface: the error
// and question boxes, the progress window of each program object, the model
// panes of the station frame on screen and the lost-link message.
#pragma once

#include "link/ProgramBaseUi.h"

class CAppProgramBaseUi : public CProgramBaseUi {
public:
    void ShowErrorString(UINT stringId) override;
    void ShowStationModel(CProgramBase& program) override;
    void ModelAdopted(CProgramBase& program, const CModelType& previous) override;
    CProgressDlg* CreateProgressWindow(CProgramBase& program) override;
    void DestroyProgressWindow(CProgressDlg* progress) override;
    void HideProgressWindow(CProgressDlg* progress) override;
    void ShowTransferProgress(CProgressDlg* progress, CWnd* frame) override;
    void SetProgressStage(CProgressDlg* progress, UINT textId, int range) override;
    void SetProgressPosition(CProgressDlg* progress, int position) override;
    void PostLinkLost() override;
    void ShowErrorText(const CString& text) override;
    BOOL AskYesNo(const CString& text) override;
    void ShowMessage(const CString& text) override;
};
