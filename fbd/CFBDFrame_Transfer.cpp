// The FBD frame's Write and Read commands and the two one-shot ticks that
// run the whole download and the whole upload. The commands check the
// program and the controller and send its settings; the image travels
// through the FBD image transfer, with the station's progress window
// behind its progress callback.
#include "fbd/CFBDFrame.h"

#include "controls/CErrorDlg.h"
#include "controls/CMsgYesNoDlg.h"
#include "fbd/CAR.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/EElemType.h"
#include "fbd/FirmwareChecks.h"
#include "fbd/image/FbdTransfer.h"
#include "ladder/image/ImageProgress.h"
#include "ladder/image/LadderSettingsFrames.h"
#include "link/CFrameCommandUi.h"
#include "link/CStationDocument.h"
#include "link/ProgramBaseUi.h"
#include "link/ReplyDigits.h"
#include "link/StationTimers.h"
#include "platform/CWinApp.h"
#include "platform/Shell.h"
#include "resource.h"

#include <cstring>

namespace {

// FBD command indices of the frame's exchanges.
enum : int {
    FBD_MR = 151,
    FBD_ST = 153,
    FBD_SR = 207,
    FBD_SR_VERSION = 286,
};

// Bytes of the settings reply.

BOOL AskYesNo(UINT textId)
{
    CMsgYesNoDlg dlg;
    dlg.m_strText.LoadString(textId);
    return dlg.DoModal() == IDOK;
}

// Older HX4 firmware has no ramp mode 2: the first AR block using it.
const CAR* RampModeTwoBlock(const CFBDProgram& p)
{
    if (p.IsSeries3() || p.m_fFirmwareVersion >= 3.21f)
        return nullptr;
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i) {
        const CAR* ramp = dynamic_cast<const CAR*>(p.m_ItemList.GetAt(i));
        if (ramp && ramp->m_nMode == 2)
            return ramp;
    }
    return nullptr;
}

} // namespace

BOOL CFBDFrame::Exchange(void (CRelayLink::*build)(BYTE*), int command)
{
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    std::memset(m_reply, 0, sizeof m_reply);
    (Link().*build)(frame);
    return Link().SendCommand(*m_pProgram, frame, command, m_reply) != EXCHANGE_FAILED;
}

// The settings read: whether the controller edits an FBD program.
BOOL CFBDFrame::ReadEditMode(BOOL& fbdMode)
{
    if (!Exchange(&CRelayLink::BuildSR, FBD_SR))
        return FALSE;
    fbdMode = m_reply[SR_EDIT_MODE] == '1';
    return TRUE;
}

void CFBDFrame::RestartLinkWatch()
{
    RestartStationLinkWatch(*this, m_pProgram);
}

// What the program itself must pass before anything is sent: complete,
// every element carried by a record, no mode the firmware lacks.
BOOL CFBDFrame::CheckWritable(CFBDProgram& p)
{
    if (!p.CheckComplete()) {
        ShowErrorString(IDS_FBD_INCOMPLETE, this);
        return FALSE;
    }
    const CString unsent = UnsentFbdElements(p, Link().StationId());
    if (!unsent.IsEmpty()) {
        CString text;
        text.Format(LoadText(IDS_FBD_UNSENT_BLOCKS), unsent.GetString());
        AfxMessageBox(text);
        return FALSE;
    }
    if (p.IsSeries3() || p.m_fFirmwareVersion > 3.0f) {
        BYTE frame[RELAY_BUFFER_SIZE] = {};
        Link().BuildSRValue(frame, 'V', FBD_SR_VERSION);
        if (Link().SendCommand(p, frame, FBD_SR_VERSION, m_reply) == EXCHANGE_FAILED)
            return FALSE;
        p.m_fFirmwareVersion =
            VersionDigitsToFloat(char(m_reply[8]), char(m_reply[9]), char(m_reply[10]));
    }
    if (const CAR* ramp = RampModeTwoBlock(p)) {
        CString text;
        text.Format(LoadText(IDS_MODE_NOT_IN_VERSION), "AR", ramp->m_nNumber, 2);
        AfxMessageBox(text);
        return FALSE;
    }
    if (const UINT refusal = OldFirmwareRefusal(p)) {
        AfxMessageBox(refusal);
        return FALSE;
    }
    return TRUE;
}

// The model, the run state (stopped after a Yes), the edit mode (switched
// to FBD after a Yes, with the settings) and the password.
BOOL CFBDFrame::PrepareController(CFBDProgram& p, BOOL& converted)
{
    converted = FALSE;
    if (!Exchange(&CRelayLink::BuildMR, FBD_MR) || !ParseModelReply(m_reply, m_model))
        return FALSE;
    if (p.ApplyModelCode(m_model.nModelCode, TRUE) != MODEL_CODE_FITS) {
        ShowErrorString(IDS_MODEL_MISMATCH, this);
        return FALSE;
    }
    if (m_model.bRunning) {
        if (!AskYesNo(IDS_STOP_TO_WRITE) || !Exchange(&CRelayLink::BuildST, FBD_ST))
            return FALSE;
        p.m_bStoppedForWrite = 1;
        p.m_bRelayRunning = 0;
    }
    BOOL fbdMode = FALSE;
    if (!ReadEditMode(fbdMode))
        return FALSE;
    if (!fbdMode) {
        if (!AskYesNo(IDS_LADDER_TO_FBD) ||
            !m_passwords.Settle(*this, p, m_model.bPassword, PASSWORD_UNLOCKS) ||
            !SendLadderSettings(p, Link(), TRUE, kFbdSettingsCommands))
            return FALSE;
        converted = TRUE;
    }
    return converted || m_passwords.Settle(*this, p, m_model.bPassword, PASSWORD_UNLOCKS);
}

// The settings or the clear failed after the download began.
void CFBDFrame::EndFailedWrite(UINT textId)
{
    if (m_pProgram) {
        m_pProgram->m_bDownloading = 0;
        ProgramBaseUi().HideProgressWindow(m_pProgram->m_pProgress);
    }
    AfxMessageBox(textId);
    RestartLinkWatch();
    // A refused exchange may have closed the port: the panes say so.
    UpdateStatusPanes();
    if (CView* view = GetActiveView())
        view->Invalidate();
}

void CFBDFrame::OnWrite()
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program || program->m_bUploading || program->m_bDownloading)
        return;
    // What is written is the program: an edit open on the panel ends.
    if (CFBDView* view = GetFbdView())
        view->EndPanelSession();
    CFBDProgram& p = *program;
    if (RefuseWriteWhileMonitoring(*this, p))
        return;
    BOOL converted = FALSE;
    if (!CheckWritable(p) || !PrepareController(p, converted))
        return;
    KillTimer(TIMER_LINK_WATCH);
    if (!p.m_bStoppedForWrite && !AskYesNo(IDS_WRITE_LOSES_DATA)) {
        RestartLinkWatch();
        return;
    }
    p.m_bDownloading = 1;
    if (!ClearRelayProgram(p, Link(), kFbdSettingsCommands) ||
        !SendLadderSettings(p, Link(), FALSE, kFbdSettingsCommands)) {
        EndFailedWrite(IDS_FBD_WRITE_FAILED);
        return;
    }
    SendExpansionSettings(p, Link(), kFbdSettingsCommands);
    SetTimer(TIMER_DOWNLOAD, PERIOD_DOWNLOAD);
    RestartLinkWatch();
}

// Unsaved changes are offered a save first: the upload replaces the diagram.
BOOL CFBDFrame::SaveBeforeRead()
{
    return OfferSaveBeforeRead(GetActiveDocument());
}

// A running simulation works on the diagram an upload replaces: it ends
// before anything is read.
void CFBDFrame::EndSimulationForLink(CFBDProgram& p)
{
    if (!p.m_bSimulating)
        return;
    StopSimulation(p);
    if (CFBDView* view = GetFbdView())
        view->Invalidate();
}

void CFBDFrame::OnRead()
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program)
        return;
    // The read replaces the program under the panel: an open edit ends.
    if (CFBDView* view = GetFbdView())
        view->EndPanelSession();
    CFBDProgram& p = *program;
    if (p.m_bUploading || p.m_bDownloading) {
        ShowErrorString(IDS_FBD_BUSY_UPLOADING, this);
        return;
    }
    BOOL fbdMode = FALSE;
    if (!ReadEditMode(fbdMode))
        return;
    if (!fbdMode) {
        ShowErrorString(IDS_READ_FBD_MODE, this);
        return;
    }
    BYTE settings[RELAY_BUFFER_SIZE];
    std::memcpy(settings, m_reply, sizeof settings);
    if (!ReadStationModel(p, m_model) || !m_passwords.Settle(*this, p, m_model.bPassword))
        return;
    if (m_model.bRunning) {
        OnMonitor();
        return;
    }
    if (!PauseWatchAndOfferSave(*this, p))
        return;
    EndSimulationForLink(p);
    if (AdoptReadController(p, Link(), m_model.nModelCode, settings))
        StartUploadTick(*this, p);
}

// A transfer tick runs once, and only on a station the project still holds.
CFBDProgram* CFBDFrame::TransferTarget(UINT_PTR timer)
{
    KillTimer(timer);
    CStationDocument* doc = StationDocumentOf(GetActiveDocument());
    return m_pProgram && doc && doc->HoldsProgram(m_pProgram) ? m_pProgram : nullptr;
}

void CFBDFrame::RunDownload()
{
    CFBDProgram* target = TransferTarget(TIMER_DOWNLOAD);
    if (!target)
        return;
    CFBDProgram& p = *target;
    ProgramBaseUi().ShowTransferProgress(p.m_pProgress, this);
    CFrameProgress progress(p.m_pProgress);
    const EFbdTransferResult result = WriteFbdImage(p, Link(), &progress);
    p.m_bDownloading = 0;
    ProgramBaseUi().HideProgressWindow(p.m_pProgress);
    if (result == FBD_TRANSFER_DONE) {
        AfxMessageBox(IDS_WRITE_DONE);
        if (p.m_bStoppedForWrite && AskYesNo(IDS_RUN_STOPPED_RELAY))
            OnRun();
    } else {
        AfxMessageBox(IDS_FBD_WRITE_FAILED);
        UpdateStatusPanes();
    }
    if (CView* view = GetActiveView())
        view->Invalidate();
}

void CFBDFrame::RunUpload()
{
    CFBDProgram* target = TransferTarget(TIMER_UPLOAD);
    if (!target)
        return;
    CFBDProgram& p = *target;
    EndSimulationForLink(p);
    ProgramBaseUi().ShowTransferProgress(p.m_pProgress, this);
    CFrameProgress progress(p.m_pProgress);
    const int told = p.m_nLinkErrorsTold;
    const EFbdTransferResult result = ReadFbdImage(p, Link(), &progress);
    ProgramBaseUi().HideProgressWindow(p.m_pProgress);
    p.m_bUploading = 0;
    if (result == FBD_TRANSFER_BAD_DATA)
        ShowErrorString(IDS_FBD_MODULE_DATA_ERROR, this);
    else if (result == FBD_TRANSFER_LINK_FAILED)
        TellFailedRead(p, told);
    CFBDView* view = GetFbdView();
    if (result == FBD_TRANSFER_DONE) {
        GetActiveDocument()->SetModifiedFlag();
        if (view) {
            view->ClearSelection();
            // The panel's page shows the program read.
            view->EndPanelSession();
        }
        UpdateStatusPanes();
        // The program stands; a high-speed input it names was left out.
        if (p.m_bHsUnavailable)
            ShowErrorString(IDS_FBD_ELEMENT_UNAVAILABLE, this);
        if (p.m_nArrangeError)
            AfxMessageBox(p.m_nArrangeError);
    }
    if (view)
        view->Invalidate();
}

// The station stays as it was; the user hears why: the link gone, or the
// controller there but not answering, unless the link layer told it. A link
// lost while monitoring went to the main window, which ends monitoring and
// tells it: one failure, one message.
void CFBDFrame::TellFailedRead(CFBDProgram& p, int toldBefore)
{
    if (!p.m_bLinked)
        ReportOffline(!(p.m_bMonitoring && p.m_bLinkLost));
    else if (p.m_nLinkErrorsTold == toldBefore)
        ShowErrorString(IDS_COMM_ERROR, this);
}
