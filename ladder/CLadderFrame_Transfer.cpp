// The ladder frame's Write and Read commands and the two one-shot timer
// ticks that run the whole download and the whole upload. The commands
// check the program and the controller and send its settings; the image
// itself travels through the model's download and upload sequences, with
// the station's progress window behind their progress callback.
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderFrame_Common.h"

#include "controls/CErrorDlg.h"
#include "controls/CMsgYesNoDlg.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "ladder/image/ImageProgress.h"
#include "ladder/image/LadderDownload.h"
#include "ladder/image/LadderSettingsFrames.h"
#include "ladder/image/LadderUpload.h"
#include "link/CFrameCommandUi.h"
#include "link/ReplyDigits.h"
#include "link/CStationDocument.h"
#include "link/ProgramBaseUi.h"
#include "platform/CWinApp.h"
#include "platform/Shell.h"
#include "resource.h"

#include <algorithm>
#include <cstring>

namespace {


CString TextFromLineBreak(UINT textId)
{
    CString text;
    text.LoadString(textId);
    const int at = text.Find('\n');
    return at >= 0 ? text.Mid(at + 1) : text;
}

} // namespace

BOOL AskFrameYesNo(UINT textId)
{
    CMsgYesNoDlg dlg;
    dlg.m_strText.LoadString(textId);
    return dlg.DoModal() == IDOK;
}

// One exchange of the frame's link on the frame's station.
BOOL CLadderFrame::Exchange(const BYTE* request, int command)
{
    return Link().SendCommand(*m_pProgram, request, command, m_reply) != EXCHANGE_FAILED;
}

BOOL CLadderFrame::ReadModel()
{
    return ReadStationModel(*m_pProgram, m_model);
}

// The version read of the HX5 series and of HX4 firmware above 3.0.
BOOL CLadderFrame::ReadVersionIfNeeded()
{
    CLadderProgram& p = *m_pProgram;
    if (!p.IsSeries3() && !(double(p.m_fFirmwareVersion) > 3.0))
        return TRUE;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    Link().BuildSRValue(frame, 'V', CMD_SR_VERSION);
    if (!Exchange(frame, CMD_SR_VERSION))
        return FALSE;
    p.m_fFirmwareVersion = VersionDigitsToFloat(char(m_reply[8]), char(m_reply[9]), char(m_reply[10]));
    return TRUE;
}

// The stored password when the controller has one, else the one the user
// types; FALSE when an exchange failed, the user cancelled or the typed
// password was refused too (told to the user). What becomes of a typed
// password depends on the command (EPasswordUse): Write only unlocks with
// it, as its closing "PA" sends the station's own password.
BOOL CLadderFrame::SettlePassword(int use)
{
    return m_passwords.Settle(*this, *m_pProgram, m_model.bPassword, use);
}

// The settings or the clear failed: told as a failed download is, and the
// link watch runs again, linked or not, so a link the failure closed is
// reported offline.
void CLadderFrame::EndFailedWrite()
{
    CLadderProgram& p = *m_pProgram;
    p.m_bDownloading = 0;
    HideTransferProgress();
    AfxMessageBox("Write failed!");
    if (CLADView* view = GetLadderView())
        view->SetPanelTicking(TRUE);
    SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
    if (CView* view = GetActiveView())
        view->Invalidate();
}

void CLadderFrame::DisarmPaletteTool()
{
    if (CLADView* view = GetLadderView())
        view->SendMessage(WM_COMMAND, ID_CANCEL_TOOL);
}

void CLadderFrame::RestartLinkWatch()
{
    RestartStationLinkWatch(*this, m_pProgram);
}

void CLadderFrame::TakeActiveProgram()
{
    UpdateStatusPanes();
}

CRelayLink& CLadderFrame::Link()
{
    m_link.BindTo(m_pProgram);
    return m_link;
}

// The program checks of an HX4 station: features, modes and limits of
// its firmware.
BOOL CLadderFrame::CheckForHx4Firmware()
{
    CLadderProgram& p = *m_pProgram;
    const int missing = p.GetUnsupportedFeatures();
    if (missing) {
        ShowErrorString(missing & 4 ? IDS_NO_RTC_MODE4 : missing & 2 ? IDS_NO_Z_INPUT : IDS_NO_V_INPUT, this);
        return FALSE;
    }
    if (!p.CheckModesForFirmware())
        return FALSE;
    if (p.m_fFirmwareVersion >= 2.5f) {
        if (p.m_fFirmwareVersion < 3.51f && p.m_bFiveContact) {
            ShowErrorString(IDS_RELAY_EDIT_MODE, this);
            return FALSE;
        }
        return TRUE;
    }
    if (!p.CheckLimitsForFirmware(TRUE))
        return FALSE;
    if (!p.AreLinesFrom200Empty()) {
        CString text = TextFromLineBreak(IDS_LINES_OVER_LIMIT);
        text.Replace("300", "200");
        CString caption;
        caption.LoadString(IDS_CHECK_TITLE);
        MessageBox(text, caption, MB_OK);
        return FALSE;
    }
    return TRUE;
}

void CLadderFrame::OnWrite()
{
    TakeActiveProgram();
    if (!m_pProgram)
        return;
    // What is written is the program: an edit open on the panel ends.
    if (CLADView* view = GetLadderView())
        view->EndPanelSession();
    CLadderProgram& p = *m_pProgram;
    if (RefuseWriteWhileMonitoring(*this, p))
        return;
    if (!p.IsSeries3() && !CheckForHx4Firmware())
        return;
    p.MarkUsedBlocks();
    if (!p.ValidateProgram() || !p.CheckNestingDepth() || !ReadModel())
        return;
    if (p.ApplyModelCode(m_model.nModelCode, TRUE) != MODEL_CODE_FITS) {
        ShowErrorString(IDS_MODEL_MISMATCH, this);
        return;
    }
    if (!StopRunningRelay() || !ReadVersionIfNeeded() || !ConvertToLadderMode()
        || !SettlePassword(PASSWORD_UNLOCKS))
        return;
    KillTimer(TIMER_LINK_WATCH);
    if ((p.m_bFiveContact && !AskFrameYesNo(IDS_WRITE_FIVE_CONTACT))
        || (!p.m_bStoppedForWrite && !AskFrameYesNo(IDS_WRITE_LOSES_DATA))) {
        RestartLinkWatch();
        return;
    }
    p.m_bDownloading = 1;
    if (CLADView* view = GetLadderView())
        view->SetPanelTicking(FALSE);
    if (!SendLadderSettings(p, Link(), FALSE) || !ClearRelayProgram(p, Link())) {
        EndFailedWrite();
        return;
    }
    SendExpansionSettings(p, Link());
    SetTimer(TIMER_DOWNLOAD, PERIOD_DOWNLOAD);
    if (CLADView* view = GetLadderView())
        view->SetPanelTicking(TRUE);
    RestartLinkWatch();
}

// A running controller is stopped after a Yes; FALSE when the user
// declined or the stop failed.
BOOL CLadderFrame::StopRunningRelay()
{
    CLadderProgram& p = *m_pProgram;
    p.m_bRelayRunning = m_model.bRunning;
    if (!p.m_bRelayRunning)
        return TRUE;
    if (!AskFrameYesNo(IDS_STOP_TO_WRITE))
        return FALSE;
    p.m_bStoppedForWrite = 1;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    Link().BuildST(frame);
    if (!Exchange(frame, CMD_ST))
        return FALSE;
    p.m_bRelayRunning = 0;
    return TRUE;
}

// A controller in FBD edit mode is put into ladder mode after a Yes.
BOOL CLadderFrame::ConvertToLadderMode()
{
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    Link().BuildSR(frame);
    if (!Exchange(frame, CMD_SR))
        return FALSE;
    if (m_reply[SR_EDIT_MODE] == '0')
        return TRUE;
    if (!AskFrameYesNo(IDS_FBD_TO_LADDER) || !SettlePassword(PASSWORD_UNLOCKS))
        return FALSE;
    return SendLadderSettings(*m_pProgram, Link(), TRUE);
}

// The system settings read of a controller whose program is to be read:
// FALSE when it failed or the controller holds an FBD program (told).
BOOL CLadderFrame::ReadLadderModeSettings(BYTE* settings)
{
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    Link().BuildSR(frame);
    if (!Exchange(frame, CMD_SR))
        return FALSE;
    std::memcpy(settings, m_reply, RELAY_BUFFER_SIZE);
    if (settings[SR_EDIT_MODE] == '0')
        return TRUE;
    ShowErrorString(IDS_READ_FBD_MODE, this);
    return FALSE;
}

void CLadderFrame::OnRead()
{
    TakeActiveProgram();
    if (!m_pProgram)
        return;
    // The read replaces the program under the panel: an open edit ends.
    if (CLADView* view = GetLadderView())
        view->EndPanelSession();
    CLadderProgram& p = *m_pProgram;
    BYTE settings[RELAY_BUFFER_SIZE];
    if (!ReadLadderModeSettings(settings))
        return;
    if (!ReadModel() || !SettlePassword())
        return;
    if (m_model.bRunning) {
        OnMonitor();
        return;
    }
    if (!ReadVersionIfNeeded())
        return;
    if (!PauseWatchAndOfferSave(*this, p))
        return;
    if (AdoptReadController(p, Link(), m_model.nModelCode, settings))
        StartUploadTick(*this, p);
}

BOOL CLadderFrame::SaveBeforeRead()
{
    return OfferSaveBeforeRead(GetActiveDocument());
}

void CLadderFrame::ShowTransferProgress()
{
    ProgramBaseUi().ShowTransferProgress(m_pProgram ? m_pProgram->m_pProgress : nullptr, this);
}

void CLadderFrame::HideTransferProgress()
{
    if (m_pProgram)
        ProgramBaseUi().HideProgressWindow(m_pProgram->m_pProgress);
}

void CLadderFrame::RunDownload()
{
    KillTimer(TIMER_DOWNLOAD);
    CView* view = GetActiveView();
    if (!m_pProgram)
        return;
    CLadderProgram& p = *m_pProgram;
    ShowTransferProgress();
    CFrameProgress progress(p.m_pProgress);
    const BOOL written = WriteLadderImage(p, Link(), &progress);
    p.m_bDownloading = 0;
    // Done or failed, the progress window goes before the message.
    HideTransferProgress();
    if (!written) {
        AfxMessageBox("Write failed!");
    } else {
        AfxMessageBox(IDS_WRITE_DONE);
        if (p.m_bStoppedForWrite && AskFrameYesNo(IDS_RUN_STOPPED_RELAY))
            OnRun();
    }
    if (view)
        view->Invalidate();
}

void CLadderFrame::RunUpload()
{
    KillTimer(TIMER_UPLOAD);
    if (!m_pProgram)
        return;
    CLadderProgram& p = *m_pProgram;
    const int fiveBefore = p.m_bFiveContact;
    ShowTransferProgress();
    CFrameProgress progress(p.m_pProgress);
    const BOOL read = ReadLadderImage(p, Link(), &progress);
    HideTransferProgress();
    p.m_bUploading = 0;
    CLADView* view = GetLadderView();
    if (read && view && p.m_bFiveContact != fiveBefore)
        view->SendMessage(WM_INITIALUPDATE, 0, 0);
    if (read)
        p.RecountUsedOperands();
    // The program read replaces the body: nothing before it is restored.
    if (read && view)
        view->ResetUndoHistory();
    else if (read)
        p.ResetUndoHistory();
    // The panel's page shows the program read.
    if (read && view)
        view->EndPanelSession();
    if (view)
        view->Invalidate();
}

BOOL CLadderFrame::OnTransferTimer(UINT_PTR id)
{
    if (id == TIMER_DOWNLOAD)
        RunDownload();
    else if (id == TIMER_UPLOAD)
        RunUpload();
    else
        return FALSE;
    return TRUE;
}
