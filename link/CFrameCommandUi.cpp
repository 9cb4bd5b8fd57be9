// Boxes and timers of a station frame for the generic device commands.
#include "link/CFrameCommandUi.h"

#include "controls/CErrorDlg.h"
#include "controls/CMsgYesNoCancelDlg.h"
#include "link/CProgramBase.h"
#include "link/CStationDocument.h"
#include "link/StationTimers.h"
#include "platform/CFrameWnd.h"
#include "platform/CWinApp.h"
#include "platform/Shell.h"
#include "resource.h"

CString StationRunStateText(const CProgramBase& program)
{
    UINT id = IDS_STATUS_STOPPED;
    // Tested first because a paused simulation still has m_bSimulating set and would otherwise
    // show as running; the pause flag alone, without a simulation, does not count.
    if (program.m_bSimulating && program.m_bSimPaused)
        id = IDS_STATUS_PAUSED;
    else if (program.m_bMonitoring || program.m_bSimulating)
        id = IDS_STATUS_RUNNING;
    CString text;
    text.LoadString(id);
    return text;
}

void CFrameCommandUi::ShowMessage(const CString& text)
{
    AfxMessageBox(text);
}

void CFrameCommandUi::SetStationTimer(UINT timer, UINT period)
{
    if (m_pFrame)
        m_pFrame->SetTimer(timer, period);
}

// With no station document, or one without changes, there is nothing to lose and the Read goes on
// without a question.
BOOL OfferSaveBeforeRead(CDocument* activeDocument)
{
    CStationDocument* doc = StationDocumentOf(activeDocument);
    if (!doc || !doc->IsModified())
        return TRUE;
    CMsgYesNoCancelDlg dlg;
    dlg.m_strText.LoadString(IDS_SAVE_BEFORE_READ);
    dlg.DoModal();
    if (dlg.m_nResult == MSG_RESULT_NO)
        return TRUE;
    CWnd* main = AfxGetMainWnd();
    // Only an explicit Yes goes on to save; any other result, or having no main window to send the
    // command to, ends the Read.
    if (dlg.m_nResult != MSG_RESULT_YES || !main)
        return FALSE;
    // SendMessage returns only after the command has been handled, so the modified flag read next
    // already tells whether the save took place.
    main->SendMessage(WM_COMMAND, ID_SAVE_PROJECT, 0);
    return !doc->IsModified();
}

BOOL PauseWatchAndOfferSave(CFrameWnd& frame, const CProgramBase& station)
{
    // The watch is stopped before the box opens, as a modal box keeps dispatching timer messages.
    // On TRUE it stays off, and StartUploadTick sets it again.
    frame.KillTimer(TIMER_LINK_WATCH);
    if (OfferSaveBeforeRead(frame.GetActiveDocument()))
        return TRUE;
    RestartStationLinkWatch(frame, &station);
    return FALSE;
}

void RestartStationLinkWatch(CFrameWnd& frame, const CProgramBase* station)
{
    // Killing first also covers a null or unlinked station, which is simply left without a watch.
    frame.KillTimer(TIMER_LINK_WATCH);
    if (station && station->m_bLinked)
        frame.SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
}

BOOL RefuseWriteWhileMonitoring(CFrameWnd& frame, CProgramBase& station)
{
    // Cleared before the monitoring test, so a refused Write also leaves no mark from the last
    // one.
    station.m_bStoppedForWrite = 0;
    if (!station.m_bMonitoring)
        return FALSE;
    frame.KillTimer(TIMER_LINK_WATCH);
    ShowErrorString(IDS_WRITE_NEEDS_STOP, &frame);
    RestartStationLinkWatch(frame, &station);
    return TRUE;
}

void StartUploadTick(CFrameWnd& frame, CProgramBase& station)
{
    RestartStationLinkWatch(frame, &station);
    station.m_bUploading = 1;
    frame.SetTimer(TIMER_UPLOAD, PERIOD_UPLOAD);
}
