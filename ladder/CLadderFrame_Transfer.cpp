// The whole upload and the whole download that the one-shot timers 11 and
// 12 run. Neither the Read nor the Write command arms them yet, so a tick
// that comes anyway reports that nothing was transferred.
#include "ladder/CLadderFrame.h"

BOOL CLadderFrame::ReadProgramFromRelay()
{
    return FALSE;
}

BOOL CLadderFrame::WriteProgramToRelay()
{
    return FALSE;
}
