// The silent default of the program base's window interface: without an
// application nothing is shown, asked questions are answered No.
#include "link/ProgramBaseUi.h"

namespace {

// Gives model code a window interface it can call without checking for one: ProgramBaseUi() hands
// out the installed object, or a silent one whose methods do nothing. Null here selects the silent
// one.
CProgramBaseUi* g_pInstalledUi = nullptr;

} // namespace

void CProgramBaseUi::ShowErrorString(UINT) {}
void CProgramBaseUi::ShowStationModel(CProgramBase&) {}
void CProgramBaseUi::ModelAdopted(CProgramBase&, const CModelType&) {}
// Null is a normal answer; the progress methods here ignore the handle they get.
CProgressDlg* CProgramBaseUi::CreateProgressWindow(CProgramBase&) { return nullptr; }
void CProgramBaseUi::DestroyProgressWindow(CProgressDlg*) {}
void CProgramBaseUi::HideProgressWindow(CProgressDlg*) {}
void CProgramBaseUi::ShowTransferProgress(CProgressDlg*, CWnd*) {}
void CProgramBaseUi::SetProgressStage(CProgressDlg*, UINT, int) {}
void CProgramBaseUi::SetProgressPosition(CProgressDlg*, int) {}
void CProgramBaseUi::PostLinkLost() {}
void CProgramBaseUi::ShowErrorText(const CString&) {}
BOOL CProgramBaseUi::AskYesNo(const CString&) { return FALSE; }
void CProgramBaseUi::ShowMessage(const CString&) {}

CProgramBaseUi& ProgramBaseUi()
{
    // Built on the first call, so it is ready even during static initialisation.
    static CProgramBaseUi silent;
    return g_pInstalledUi ? *g_pInstalledUi : silent;
}

void SetProgramBaseUi(CProgramBaseUi* ui)
{
    g_pInstalledUi = ui;
}
