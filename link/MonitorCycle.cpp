// A monitor cycle: planned and applied on the GUI thread, exchanged on the
// worker. While the worker exchanges, the relay exchange reads and changes
// the link through the cycle's own host, bound to this cycle's copy of the
// station, never through the station itself.
#include "link/MonitorCycle.h"

#include "link/CProgramBase.h"
#include "link/ProgramBaseUi.h"
#include "link/RelayExchangeHost.h"

#include <cstring>

// The exchange's host on the worker: the link state as the GUI thread saw
// it when it planned the cycle, and a record of what the exchange changed.
// Boxes cannot open off the GUI thread: their texts wait for the apply,
// and a question is answered No.
class CMonitorCycle::CWorkerHost : public CRelayExchangeHost {
public:
    explicit CWorkerHost(CMonitorCycle& cycle) : m_cycle(cycle) {}
    CSerialEx* ActiveConnection() override { return &m_cycle.m_link.m_serial; }
    int StationKind() override { return m_cycle.m_nKind; }
    BOOL IsLinked() override { return m_cycle.m_bLinked; }
    void SetLinked(BOOL linked) override
    {
        m_cycle.m_bLinked = linked;
        if (!linked)
            m_cycle.m_bClosed = TRUE;
    }
    BOOL IsMonitoring() override { return m_cycle.m_bMonitoring; }
    void EndTransfers() override { m_cycle.m_bTransfersEnded = TRUE; }
    void SetLinkLost() override { m_cycle.m_bLinkLost = TRUE; }
    int StationId() override { return m_cycle.m_nStationId; }
    void SetStationId(int) override {}
    void HideProgress() override { m_cycle.m_bHideProgress = TRUE; }
    void UpdateLinkCoils() override {}
    void PostLinkLost() override { m_cycle.m_bLostPosted = TRUE; }
    void ShowError(const CString& text) override { m_cycle.m_errors.push_back(text); }
    BOOL AskYesNo(const CString&) override { return FALSE; }
    void ShowMessage(const CString& text) override { m_cycle.m_errors.push_back(text); }

private:
    CMonitorCycle& m_cycle;
};

CMonitorCycle::CMonitorCycle(const CProgramBase& station)
    : m_nKind(station.m_nKind), m_nStationId(station.m_nStationId),
      m_bMonitoring(station.m_bMonitoring != 0), m_bLinked(station.m_bLinked != 0)
{
    // The worker never reads the station: its link takes the connection and
    // the frames come built.
    m_link.m_serial = station.m_serial;
}

void CMonitorCycle::Request(const BYTE* frame, int command, int group, EMonitorStepRule rule, Decode decode)
{
    Step step;
    const int n = RelayRequestLength(command);
    if (frame && n > 0 && n <= RELAY_BUFFER_SIZE)
        step.frame.assign(frame, frame + n);
    step.command = command;
    step.group = group;
    step.rule = rule;
    step.decode = std::move(decode);
    m_steps.push_back(std::move(step));
}

void CMonitorCycle::Local(int group, Decode decode)
{
    Step step;
    step.group = group;
    step.decode = std::move(decode);
    m_steps.push_back(std::move(step));
}

// FALSE when the step ends the cycle.
BOOL CMonitorCycle::RunStep(CRelayExchangeHost& host, Step& step)
{
    step.exchanged = TRUE;
    if (step.frame.empty())
        return TRUE;
    step.result = m_link.SendCommand(host, step.frame.data(), step.command, step.reply.data());
    if (step.rule == STEP_RUNNING_OR_END && step.result != EXCHANGE_FAILED && step.reply[MR_RUNNING] == '0')
        return FALSE;
    const BOOL failed = step.result == EXCHANGE_FAILED;
    return !(failed && (step.rule == STEP_FAIL_ENDS_CYCLE || step.rule == STEP_RUNNING_OR_END));
}

void CMonitorCycle::Exchange()
{
    CWorkerHost host(*this);
    int skippedGroup = -1;
    const Step* previous = nullptr;
    m_bReachedEnd = TRUE;
    for (Step& step : m_steps) {
        if (!m_bLinked) {
            m_bReachedEnd = FALSE;
            break;
        }
        if (step.group == skippedGroup)
            continue;
        const BOOL previousFailed =
            previous && (previous->result == EXCHANGE_FAILED || previous->result == EXCHANGE_SKIP);
        if (step.rule == STEP_NEEDS_PREVIOUS && previousFailed) {
            previous = &step;
            step.result = EXCHANGE_FAILED;
            step.exchanged = TRUE;
            step.frame.clear();
            continue;
        }
        if (!RunStep(host, step)) {
            m_bCompleted = FALSE;
            m_bReachedEnd = FALSE;
            break;
        }
        if (step.result == EXCHANGE_FAILED && step.rule == STEP_FAIL_ENDS_GROUP)
            skippedGroup = step.group;
        previous = &step;
    }
    // A release by a thread that does not hold the connection does nothing.
    m_link.m_serial.UnlockConnection();
}

void CMonitorCycle::Replay(const Answer& answer)
{
    m_bReachedEnd = TRUE;
    for (Step& step : m_steps) {
        step.exchanged = TRUE;
        if (!step.frame.empty())
            step.result = answer(step.command, step.reply.data());
    }
}

void CMonitorCycle::ApplyLinkOutcome(CProgramBase& station)
{
    if (m_bClosed)
        station.m_bLinked = 0;
    if (m_bTransfersEnded) {
        station.m_bDownloading = 0;
        station.m_bUploading = 0;
    }
    if (m_bLinkLost)
        station.m_bLinkLost = 1;
    if (m_bHideProgress)
        ProgramBaseUi().HideProgressWindow(station.m_pProgress);
    for (const CString& text : m_errors)
        ProgramBaseUi().ShowErrorText(text);
    m_errors.clear();
    if (m_bLostPosted)
        ProgramBaseUi().PostLinkLost();
    m_bLostPosted = FALSE;
}

void CMonitorCycle::ApplyReplies()
{
    for (Step& step : m_steps) {
        if (step.exchanged && step.decode)
            step.decode(step.result, step.reply.data());
    }
}
