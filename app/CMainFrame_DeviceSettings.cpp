// The main frame's device settings windows: the controller clock window and
// the module system window (modeless members, re-created on every command so
// only one of each is open) and the analog calibration dialog.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CProgramBase.h"
#include "link/LinkSequence.h"
#include "platform/CView.h"
#include "resource.h"
#include "settings/CAnalogSetDlg.h"
#include "settings/StationSettingFields.h"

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

int DigitAt(const BYTE* reply, int pos) { return reply[pos] - '0'; }
BOOL IsDecimal(BYTE c) { return c >= '0' && c <= '9'; }

// A linked ladder station's module settings as the controller holds them:
// its ID, the four system digits and the RS485/scan settings; stops at the
// first failed exchange or impossible station number.
void ReadModuleSystemSettings(CProgramBase& p)
{
    CRelayLink link;
    BYTE frame[RELAY_BUFFER_SIZE];
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    link.m_nFrameStation = p.m_nFrameStation;
    link.BuildIR(frame);
    if (link.SendCommand(p, frame, CMD_IR, reply) == EXCHANGE_FAILED)
        return;
    // A station number must be two decimal digits: it addresses what follows.
    if (!IsDecimal(reply[7]) || !IsDecimal(reply[8]))
        return;
    ModuleId(p) = DigitAt(reply, 7) * 10 + DigitAt(reply, 8);
    link.m_nFrameStation = ModuleId(p);
    link.BuildSR(frame);
    if (link.SendCommand(p, frame, CMD_SR, reply) == EXCHANGE_FAILED)
        return;
    MRetainOff(p) = DigitAt(reply, 9);
    RemoteIoMode(p) = DigitAt(reply, 10);
    BacklightOn(p) = DigitAt(reply, 11);
    CRetainOn(p) = DigitAt(reply, 12);
    link.BuildSRM(frame);
    if (link.SendCommand(p, frame, CMD_SRM, reply) == EXCHANGE_FAILED)
        return;
    Rs485FormatIndex(p) = DigitAt(reply, 8);
    Rs485BaudIndex(p) = DigitAt(reply, 9);
    WatchdogMode(p) = DigitAt(reply, 10);
    // Byte 11 is the controller's contact layout: the station keeps its own,
    // since its program text is laid out for it.
    ScanTimeMs(p) = DigitAt(reply, 12) * 10 + DigitAt(reply, 13);
    SignedDataRegisters(p) = DigitAt(reply, 14);
    // The expansion count as the controller holds it, like the rest.
    p.m_bExpansionCountKnown = FALSE;
    EnsureExpansionCount(p, link);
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
    // The password windows hold the station they were opened for.
    if (m_pLadderFrame) {
        m_pLadderFrame->DestroyPasswordWindows();
        m_pLadderFrame->ForgetStationWindows();
    }
}

void CMainFrame::OnRTCSet()
{
    CProgramBase* program = GetActiveProgram();
    if (!program)
        return;
    m_dlgRtcSet.m_program = program;
    OpenSettingsWindow(m_dlgRtcSet, IDD_RTC_SET);
}

void CMainFrame::OnModuleSystemSet()
{
    CProgramBase* program = GetActiveProgram();
    if (!program)
        return;
    if (program->m_bLinked && program->m_nKind == 0)
        ReadModuleSystemSettings(*program);
    m_dlgModuleSystemSet.m_program = program;
    CFrameWnd* frame = GetActiveStationFrame();
    m_dlgModuleSystemSet.m_pView = frame ? frame->GetActiveView() : nullptr;
    OpenSettingsWindow(m_dlgModuleSystemSet, IDD_MODULE_SYSTEM_SET);
}

// The ladder station's analog calibration; the dialog reads, stores and
// sends everything itself. FBD stations keep theirs through the FBD frame.
void CMainFrame::OnAnalogSet()
{
    CProgramBase* program = GetActiveProgram();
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
