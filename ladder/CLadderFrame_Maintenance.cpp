// The ladder frame's service commands of a linked controller: its error
// state, the storage-card operations (followed by the card poll tick), and
// entering or leaving the firmware-update mode. The link layer's procedures
// do the work; offline they do nothing.
#include "ladder/CLadderFrame.h"

#include "ladder/CLadderProgram.h"

BOOL CLadderFrame::TakeLinkedProgram()
{
    TakeActiveProgram();
    return m_pProgram && m_pProgram->m_bLinked;
}

void CLadderFrame::OnCheckError()
{
    if (TakeLinkedProgram())
        CheckRelayError(*m_pProgram, m_commandUi);
}

void CLadderFrame::OnCopyRelayToSd()
{
    if (TakeLinkedProgram() && ReadModel() && SettlePassword(PASSWORD_ENTERED))
        StartSdOperation(*m_pProgram, SD_PROGRAM_TO_CARD, m_commandUi);
}

void CLadderFrame::OnCopySdToRelay()
{
    if (TakeLinkedProgram() && ReadModel() && SettlePassword(PASSWORD_ENTERED))
        StartSdOperation(*m_pProgram, SD_CARD_TO_PROGRAM, m_commandUi);
}

void CLadderFrame::OnSdFormat()
{
    if (TakeLinkedProgram())
        StartSdOperation(*m_pProgram, SD_FORMAT, m_commandUi);
}

void CLadderFrame::OnRelayReadSd()
{
    if (TakeLinkedProgram())
        StartSdOperation(*m_pProgram, SD_RELAY_READS_CARD, m_commandUi);
}

void CLadderFrame::StartSdOutputRecord()
{
    if (TakeLinkedProgram())
        StartSdOperation(*m_pProgram, SD_OUTPUT_RECORD, m_commandUi);
}

void CLadderFrame::OnIapEnter()
{
    if (TakeLinkedProgram())
        SwitchFirmwareUpdate(*m_pProgram, TRUE, m_commandUi);
}

void CLadderFrame::OnIapCancel()
{
    if (TakeLinkedProgram())
        SwitchFirmwareUpdate(*m_pProgram, FALSE, m_commandUi);
}
