// The whole upload and the whole download that the one-shot timers 11 and
// 12 run, over the station's own connection.
#include "ladder/CLadderFrame.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "ladder/image/LadderDownload.h"
#include "ladder/image/LadderUpload.h"

namespace {

void LinkOfStation(CLadderProgram& program, CRelayLink& link)
{
    link.m_serial = program.m_serial;
    link.m_nFrameStation = program.m_nFrameStation;
    PublishActiveStation(&program);
}

} // namespace

BOOL CLadderFrame::ReadProgramFromRelay()
{
    CLADView* view = GetLadderView();
    CLadderProgram* program = view ? view->GetProgram() : nullptr;
    if (!program)
        return FALSE;
    CRelayLink link;
    LinkOfStation(*program, link);
    return ReadLadderImage(*program, link, nullptr);
}

BOOL CLadderFrame::WriteProgramToRelay()
{
    CLADView* view = GetLadderView();
    CLadderProgram* program = view ? view->GetProgram() : nullptr;
    if (!program)
        return FALSE;
    CRelayLink link;
    LinkOfStation(*program, link);
    return WriteLadderImage(*program, link, nullptr);
}
