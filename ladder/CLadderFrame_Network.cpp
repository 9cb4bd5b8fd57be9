// The ladder frame's network exchanges with a linked controller: its
// network role and its four addresses, read into the station before the
// Network Set dialog opens and written back after it, by the link layer's
// procedures.
#include "ladder/CLadderFrame.h"

#include "ladder/CLadderProgram.h"

void CLadderFrame::ReadNetworkMode()
{
    TakeActiveProgram();
    if (m_pProgram)
        ReadNetworkRole(*m_pProgram);
}

BOOL CLadderFrame::WriteNetworkMode()
{
    TakeActiveProgram();
    return m_pProgram && WriteNetworkRole(*m_pProgram, m_commandUi);
}

void CLadderFrame::ReadIpSettings()
{
    TakeActiveProgram();
    if (m_pProgram)
        ReadNetworkAddresses(*m_pProgram);
}

BOOL CLadderFrame::WriteIpSettings()
{
    TakeActiveProgram();
    return m_pProgram && WriteNetworkAddresses(*m_pProgram);
}
