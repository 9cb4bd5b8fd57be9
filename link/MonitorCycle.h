// One monitor read cycle of a station, split between the two threads: the
// GUI thread plans it (the request frames, each with the step that decodes
// its reply), the monitor worker only exchanges the frames, and the GUI
// thread then applies the replies and what the exchange did to the link.
// The worker touches nothing of the station: it talks through its own copy
// of the station's connection and records the link's outcome here.
// See docs/THREADS.md.
#pragma once

#include "link/CRelayLink.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <array>
#include <functional>
#include <vector>

class CProgramBase;
class CRelayExchangeHost;

// What a failed step does to the rest of the cycle. A step fails when its
// exchange returns EXCHANGE_FAILED.
enum EMonitorStepRule : int {
    STEP_FAIL_ENDS_CYCLE,  // nothing after it is exchanged or applied
    STEP_FAIL_ENDS_GROUP,  // the rest of its group is left out
    STEP_FAIL_GOES_ON,     // its decoder sees the failure, the cycle goes on
    STEP_NEEDS_PREVIOUS,   // sent only when the step before brought a value
    STEP_RUNNING_OR_END,   // like ENDS_CYCLE; a controller in STOP ends it too
};

class CMonitorCycle {
public:
    // Runs on the GUI thread with the exchange's result (EXCHANGE_DONE for a
    // step without a frame) and its reply.
    typedef std::function<void(int result, const BYTE* reply)> Decode;

    // GUI thread: the station's connection, kind and ID as they are now.
    explicit CMonitorCycle(const CProgramBase& station);
    CMonitorCycle(const CMonitorCycle&) = delete;
    CMonitorCycle& operator=(const CMonitorCycle&) = delete;

    // Planning, GUI thread. A step without a frame only keeps its place in
    // the order of the decoders.
    void Request(const BYTE* frame, int command, int group, EMonitorStepRule rule, Decode decode);
    void Local(int group, Decode decode);
    size_t StepCount() const { return m_steps.size(); }

    // Worker thread: exchanges the frames in order under the rules.
    void Exchange();
    // In place of Exchange, without a line: every step with a frame takes
    // the result and reply bytes `answer` gives it (replies of recorded or
    // made-up controllers, as the fuzz targets feed them).
    typedef std::function<int(int command, BYTE* reply)> Answer;
    void Replay(const Answer& answer);
    // After Exchange: TRUE unless a failure or a STOP ended the cycle.
    BOOL Completed() const { return m_bCompleted; }
    // After Exchange: TRUE when its last step was reached (nothing ended
    // the cycle early, not even a closed link).
    BOOL ReachedEnd() const { return m_bReachedEnd; }

    // GUI thread, once the worker has ended. The link's outcome (closed,
    // lost, transfers ended, boxes) goes to the station first; the lost
    // link is then posted to the main frame.
    void ApplyLinkOutcome(CProgramBase& station);
    // The decoders of the exchanged steps, in order; a step the worker
    // left out (its group or the cycle ended) decodes nothing.
    void ApplyReplies();

private:
    class CWorkerHost;
    friend class CWorkerHost;
    struct Step {
        std::vector<BYTE> frame;
        int command = 0;
        int group = 0;
        EMonitorStepRule rule = STEP_FAIL_GOES_ON;
        Decode decode;
        BOOL exchanged = FALSE;
        int result = EXCHANGE_DONE;
        std::array<BYTE, RELAY_BUFFER_SIZE> reply{};
    };
    BOOL RunStep(CRelayExchangeHost& host, Step& step);

    std::vector<Step> m_steps;
    CRelayLink m_link;
    int m_nKind;
    int m_nStationId;
    BOOL m_bMonitoring;
    BOOL m_bCompleted = TRUE;
    BOOL m_bReachedEnd = FALSE;
    // The link's outcome, written by the worker's exchanges.
    BOOL m_bLinked;
    BOOL m_bClosed = FALSE;
    BOOL m_bTransfersEnded = FALSE;
    BOOL m_bLinkLost = FALSE;
    BOOL m_bLostPosted = FALSE;
    BOOL m_bHideProgress = FALSE;
    std::vector<CString> m_errors;
};
