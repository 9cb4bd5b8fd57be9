// The ladder side of a monitor cycle as model code: the plan of the read of
// the controller's run state and bit states into the status image, and the
// request and reply helpers that the block value reads share. Planned and
// applied on the GUI thread; only the frames cross to the worker.
#pragma once

#include "link/MonitorCycle.h"
#include "platform/Types.h"

#include <string>

class CLadderProgram;

// The groups of a monitor cycle: a failed state read ends the cycle, a
// preset falls back to 0, a failed block value read ends the values.
enum EMonitorGroup : int {
    MONITOR_GROUP_STATES = 0,
    MONITOR_GROUP_PRESETS = 1,
    MONITOR_GROUP_VALUES = 2,
};

// The read of "MR" and the operand states of the monitored station as
// steps of a cycle. Applied, a complete read goes into the status image,
// then the cell states; a failed one leaves the status image unchanged,
// and a controller in STOP clears the run flag and reports the lost link.
void PlanRealtimeStates(CMonitorCycle& cycle, CLadderProgram& p);

// One request to the program's link station under the command index, with
// the step that decodes its reply.
void PlanMonitorRequest(CMonitorCycle& cycle, const CLadderProgram& p, const char* letters,
                        const std::string& data, int command, int group, EMonitorStepRule rule,
                        CMonitorCycle::Decode decode);

// One request exchanged and applied at once on the calling (GUI) thread,
// through the same path as a cycle: the exchange's result, the reply in
// `reply` (RELAY_BUFFER_SIZE bytes).
int ExchangeMonitorRequest(CLadderProgram& p, const char* letters, const std::string& data, int command,
                           BYTE* reply);

// `digits` decimal digits from reply[pos]; a character that is not a digit
// counts 0. Signed: negated when reply[pos - 1] is '-'.
int ReplyDecimal(const BYTE* reply, int pos, int digits, BOOL isSigned);
// The two upper-case hexadecimal digits of a block number.
std::string HexNumber(int number);

// The program lines shown in the ladder view (the program's two monitor
// values): the first, and one past the last. Only their coils are read.
int FirstVisibleLine(const CLadderProgram& p);
int VisibleLineEnd(const CLadderProgram& p);
