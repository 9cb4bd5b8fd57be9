// The ladder frame's service commands of a linked controller: its error
// state, the storage-card operations (started here, followed by the card
// poll tick, the output record among them), and entering or leaving the
// firmware-update mode. Offline
// they do nothing; a failed exchange ends them (the link layer tells).
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderFrame_Common.h"

#include "ladder/CLadderProgram.h"
#include "link/RelayExchangeHost.h"
#include "platform/Shell.h"
#include "resource.h"

namespace {

const int ERROR_CODES = 10;

} // namespace

// The text of the controller's error code: one of the ten it reports, or
// "unknown error n" for a code no controller sends.
CString RelayErrorCodeText(BYTE code)
{
    const int n = code - '0';
    CString text;
    if (n >= 0 && n < ERROR_CODES) {
        text.LoadString(UINT(IDS_RELAY_ERROR_NONE + n));
    } else {
        CString format;
        format.LoadString(IDS_RELAY_ERROR_UNKNOWN);
        text.Format(format, n);
    }
    return text;
}

BOOL CLadderFrame::TakeLinkedProgram()
{
    TakeActiveProgram();
    return m_pProgram && m_pProgram->m_bLinked;
}

void CLadderFrame::OnCheckError()
{
    if (!TakeLinkedProgram())
        return;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    m_link.BuildER(frame);
    if (!Exchange(frame, CMD_ER))
        return;
    AfxMessageBox(RelayErrorCodeText(m_reply[REPLY_FIRST_DATA]));
}

void CLadderFrame::OnCopyRelayToSd()
{
    if (TakeLinkedProgram() && ReadModel() && SettlePassword(PASSWORD_ENTERED))
        StartSdOperation(SD_PROGRAM_TO_CARD);
}

void CLadderFrame::OnCopySdToRelay()
{
    if (TakeLinkedProgram() && ReadModel() && SettlePassword(PASSWORD_ENTERED))
        StartSdOperation(SD_CARD_TO_PROGRAM);
}

void CLadderFrame::OnSdFormat()
{
    if (TakeLinkedProgram())
        StartSdOperation(SD_FORMAT);
}

void CLadderFrame::OnRelayReadSd()
{
    if (TakeLinkedProgram())
        StartSdOperation(SD_RELAY_READS_CARD);
}

void CLadderFrame::StartSdOutputRecord()
{
    if (TakeLinkedProgram())
        StartSdOperation(SD_OUTPUT_RECORD);
}

// Sends the operation's command; the poll tick follows the card until it
// reports the end.
void CLadderFrame::StartSdOperation(int operation)
{
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    int command = CMD_SDW;
    switch (operation) {
    case SD_PROGRAM_TO_CARD: m_link.BuildSDW(frame); command = CMD_SDW; break;
    case SD_CARD_TO_PROGRAM: m_link.BuildSDR(frame); command = CMD_SDR; break;
    case SD_FORMAT: m_link.BuildSDC(frame); command = CMD_SDC; break;
    // "SDO": the reply is as long as that of "SDU".
    case SD_OUTPUT_RECORD: m_link.BuildSDValue(frame, 'O'); command = CMD_SDU; break;
    default: m_link.BuildSDU(frame); command = CMD_SDU; break;
    }
    if (!Exchange(frame, command)) {
        AfxMessageBox(IDS_SD_FAILED);
        return;
    }
    m_pProgram->m_nSdOperation = operation;
    SetTimer(TIMER_SD_POLL, PERIOD_SD_POLL);
}

void CLadderFrame::OnIapEnter()
{
    SwitchFirmwareUpdate(TRUE);
}

void CLadderFrame::OnIapCancel()
{
    SwitchFirmwareUpdate(FALSE);
}

void CLadderFrame::SwitchFirmwareUpdate(BOOL enter)
{
    if (!TakeLinkedProgram())
        return;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    m_link.BuildSWF(frame, enter ? 1 : 0);
    const BOOL done = Exchange(frame, CMD_SWF);
    if (enter)
        AfxMessageBox(done ? IDS_IAP_ENTER_OK : IDS_IAP_ENTER_ERROR);
    else
        AfxMessageBox(done ? IDS_IAP_CANCEL_OK : IDS_IAP_CANCEL_ERROR);
}
