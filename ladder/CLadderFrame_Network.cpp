// The ladder frame's network exchanges with a linked controller: its
// network role and its four addresses, read into the station before the
// Network Set dialog opens and written back after it. Reply bytes become
// values only when they are what a controller sends.
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderFrame_Common.h"

#include "ladder/CLadderProgram.h"
#include "link/RelayExchangeHost.h"
#include "platform/Shell.h"

#include <algorithm>

namespace {

// Reply bytes: the role letter of "SRS", the first address digit of "SRI".
const int SRS_ROLE = 8;
const int SRI_FIRST = 8;
const int ADDRESS_OCTETS = 16;

} // namespace

void CLadderFrame::ReadNetworkMode()
{
    TakeActiveProgram();
    if (!m_pProgram)
        return;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    m_link.BuildSRS(frame);
    if (Exchange(frame, CMD_SRS))
        m_pProgram->m_nNetworkRole = m_reply[SRS_ROLE] == 'M' ? 1 : 0;
}

BOOL CLadderFrame::WriteNetworkMode()
{
    TakeActiveProgram();
    if (!m_pProgram)
        return FALSE;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    m_link.BuildSWS(frame, m_pProgram->m_nNetworkRole != 0);
    if (!Exchange(frame, CMD_SWS))
        return FALSE;
    AfxMessageBox("Write OK!");
    return TRUE;
}

// The addresses change only when all 32 digits are hexadecimal.
void CLadderFrame::ReadIpSettings()
{
    TakeActiveProgram();
    if (!m_pProgram)
        return;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    m_link.BuildSRI(frame);
    if (!Exchange(frame, CMD_SRI))
        return;
    BYTE octets[ADDRESS_OCTETS];
    for (int i = 0; i < ADDRESS_OCTETS; ++i) {
        const int high = HexDigitValue(char(m_reply[SRI_FIRST + 2 * i]));
        const int low = HexDigitValue(char(m_reply[SRI_FIRST + 2 * i + 1]));
        if (high < 0 || low < 0)
            return;
        octets[i] = BYTE(high * 16 + low);
    }
    CLadderProgram& p = *m_pProgram;
    std::copy(octets, octets + 4, p.m_ipAddress);
    std::copy(octets + 4, octets + 8, p.m_ipMask);
    std::copy(octets + 8, octets + 12, p.m_ipGateway);
    std::copy(octets + 12, octets + 16, p.m_ipMaster);
}

BOOL CLadderFrame::WriteIpSettings()
{
    TakeActiveProgram();
    if (!m_pProgram)
        return FALSE;
    const CLadderProgram& p = *m_pProgram;
    BYTE octets[ADDRESS_OCTETS];
    std::copy(p.m_ipAddress, p.m_ipAddress + 4, octets);
    std::copy(p.m_ipMask, p.m_ipMask + 4, octets + 4);
    std::copy(p.m_ipGateway, p.m_ipGateway + 4, octets + 8);
    std::copy(p.m_ipMaster, p.m_ipMaster + 4, octets + 12);
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    m_link.BuildSWI(frame, octets);
    return Exchange(frame, CMD_SWI);
}
