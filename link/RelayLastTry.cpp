// What an exchange does when its tries gave no valid reply: the ladder
// side ends the link; the FBD side asks the controller for its ID first
// and keeps a link whose controller is still there. A link lost while
// monitoring goes to the main frame.
#include "link/CRelayLink.h"

#include "link/RelayExchangeHost.h"
#include "link/RelayReplyRules.h"
#include "platform/Sync.h"

#include "resource.h"

#include <algorithm>
#include <cstring>

namespace {

const int IR_REPLY_LENGTH = 14;

} // namespace

int CRelayLink::LadLastTry(const BYTE* reply)
{
    CRelayExchangeHost* host = m_pHost;
    host->EndTransfers();
    if (IsRelayErrorReply(reply)) {
        host->HideProgress();
        return Release(EXCHANGE_FAILED);
    }
    Release(EXCHANGE_FAILED);
    if (host->IsLinked()) {
        host->SetLinked(FALSE);
        host->ActiveConnection()->Close();
    }
    ReportLinkLost(FALSE);
    return EXCHANGE_FAILED;
}

// A link lost while monitoring goes to the main frame as WM_LINK_LOST: from
// the ladder side once per monitoring run, from the FBD side every time.
void CRelayLink::ReportLinkLost(BOOL fbd)
{
    CRelayExchangeHost* host = m_pHost;
    if (!host->IsMonitoring() || (!fbd && g_bLinkLostPosted))
        return;
    host->SetLinkLost();
    if (!fbd)
        g_bLinkLostPosted = 1;
    host->PostLinkLost();
}

// No valid reply after the last try. A controller that still answers its
// ID query did not answer this request: the exchange fails all the same,
// but the link stays up (keepLink) since the controller is there.
int CRelayLink::FbdLastTry(const BYTE* reply, BOOL* keepLink)
{
    CRelayExchangeHost* host = m_pHost;
    if (host->IsMonitoring()) {
        Release(EXCHANGE_FAILED);
        ReportLinkLost(TRUE);
        return EXCHANGE_FAILED;
    }
    host->EndTransfers();
    if (IsRelayErrorReply(reply)) {
        host->HideProgress();
        const BYTE code = reply[5];
        if (code >= '1' && code <= '8')
            host->ShowError(RelayErrorText(code - '1'));
        else if (code == '9')
            host->ShowError(LoadText(IDS_COMM_ERROR));
        return Release(EXCHANGE_FAILED);
    }
    BYTE answer[RELAY_BUFFER_SIZE];
    int id = QueryModuleId(answer) ? RelayDecimalPair(answer[7], answer[8]) : -1;
    if (id >= 0 && id == host->StationId()) {
        *keepLink = TRUE;
    } else if (id >= 0 && host->AskYesNo(LoadText(IDS_REPLACE_STATION_ID))) {
        host->SetStationId(id);
        host->UpdateLinkCoils();
        *keepLink = TRUE;
    } else if (host->IsLinked()) {
        host->ActiveConnection()->Close();
        host->SetLinked(FALSE);
    }
    return Release(EXCHANGE_FAILED);
}

int CRelayLink::QueryModuleId(BYTE* reply)
{
    CRelayExchangeHost* host = m_pHost;
    memset(reply, 0, RELAY_BUFFER_SIZE);
    BYTE request[RELAY_BUFFER_SIZE];
    BuildIR(request);
    const LinkTimeouts waits = GetLinkTimeouts();
    for (int attempt = 0; attempt < kTries; ++attempt) {
        m_serial.LockConnection();
        reply[0] = reply[1] = 0;
        m_serial.clear();
        if (m_serial.Write(request, DWORD(RelayRequestLength(CMD_IR)), nullptr, nullptr,
                           waits.queryWriteMs) == 0) {
            DWORD timeout = waits.queryReplyMs;
            if (!m_serial.GetReadTotalTimeout(&timeout))
                timeout = waits.queryReplyMs;
            int waiting = 0;
            const DWORD poll = std::max<DWORD>(1, waits.queryPollMs);
            for (DWORD polls = 0; polls < timeout / poll; ++polls) {
                waiting = m_serial.ReceiveQueueCount();
                if (waiting >= IR_REPLY_LENGTH || waiting < 0)
                    break;
                Sleep(poll);
            }
            Sleep(2);
            waiting = m_serial.ReceiveQueueCount();
            if (waiting > 0)
                m_serial.Read(reply, DWORD(std::min(waiting, RELAY_BUFFER_SIZE - 1)));
        }
        if (reply[0] != 0 && reply[1] == RELAY_ACK && RelayChecksumMatches(reply, IR_REPLY_LENGTH))
            return Release(1);
        if (reply[0] != 0 && reply[1] == RELAY_NAK) {
            const BYTE code = reply[5];
            if (code == 'A') {
                host->ShowError(RelayErrorText(9));
                m_serial.UnlockConnection();
                continue;
            }
            CString text;
            if (code >= '1' && code <= '8')
                text = RelayErrorText(code - '1');
            else if (code == '9')
                text = LoadText(IDS_RELAY_BRAND_ID);
            else if (reply[4] == '1')
                text = LoadText(IDS_RELAY_OTHER_ERROR);
            host->ShowError(text);
            return Release(0);
        }
        m_serial.UnlockConnection();
    }
    return 0;
}
