// Searches a range of station numbers for a controller that answers the
// model read, one probe per timer tick with a progress bar, when a link is
// made in the port dialog's find-ID mode. The caller reads m_bFound.
#pragma once

#include "link/CRelayLink.h"
#include "platform/CDialog.h"
#include "platform/CProgressCtrl.h"

class CRelayExchangeHost;

enum : UINT_PTR {
    TIMER_SEARCH_PROBE = 1,
    TIMER_SEARCH_REARM = 2,
};

class CConnectPortDlg : public CDialog {
public:
    explicit CConnectPortDlg(CWnd* pParentWnd = nullptr);

    CRelayLink m_link;
    // The station being linked; set by the caller.
    CRelayExchangeHost* m_pHost = nullptr;
    int m_nFirst = 0;   // set by the caller, not above m_nLast
    int m_nLast = 0;
    int m_nProbe = 0;
    int m_bFound = 0;
    BYTE m_frame[RELAY_BUFFER_SIZE] = {};
    BYTE m_reply[RELAY_BUFFER_SIZE] = {};
    CProgressCtrl m_progress;

    // One probe: the next station of the range, or the closing probe of the
    // link's own station once the range is done.
    void ProbeStep();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent) override;

private:
    void Finish(int found);
    void ProbeLinkStation();
    BOOL Probe();
};
