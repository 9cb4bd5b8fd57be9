// The ladder side of a monitor cycle as model code: the read of the
// controller's run state and bit states into the status image (the ladder
// frame's ReadRealtimeStates calls it), and the request and reply helpers
// that the block value reads share.
#pragma once

#include "platform/Sync.h"
#include "platform/Types.h"

#include <string>

class CLadderProgram;

// Signalled once per completed state read; the input status tool waits on
// it before forcing an input, so that a force lands between two reads.
extern CEvent g_monitorCycleEvent;

// One read of "MR" and the operand states of the monitored station into
// the status image, then the cell states. Nonzero after a complete read; 0
// as soon as an exchange fails, with the status image unchanged.
int ReadRealtimeStates(CLadderProgram& p);

// Sends letters and data to the program's link station under the command
// index, with the program as the active program; the exchange's result.
int MonitorRequest(CLadderProgram& p, const char* letters, const std::string& data, int command,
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

// The live values of monitored stations (status image, cell states and
// legend, the blocks' run-time records) are written by the monitor worker
// and by the GUI thread's preset refresh, and read by the paint. Whoever
// touches them holds this lock; it is re-entrant on one thread, and one
// lock serves every station, so a deleted station never takes it along.
class CLiveValuesLock {
public:
    CLiveValuesLock();
    ~CLiveValuesLock();
    CLiveValuesLock(const CLiveValuesLock&) = delete;
    CLiveValuesLock& operator=(const CLiveValuesLock&) = delete;
};

// Lets go of this thread's live values lock while it waits for the
// controller, so the paint never waits for an exchange; taken back after.
class CLiveValuesRelease {
public:
    CLiveValuesRelease();
    ~CLiveValuesRelease();
    CLiveValuesRelease(const CLiveValuesRelease&) = delete;
    CLiveValuesRelease& operator=(const CLiveValuesRelease&) = delete;

private:
    int m_nHeld;
};
