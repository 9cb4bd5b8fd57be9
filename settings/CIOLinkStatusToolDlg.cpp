// The I/O link status tool: button 1145 + k stands for bit W(k+1) of the
// station's link-bit table; clicks are ignored while the station is
// monitored, since the controller owns the bits then.
#include "settings/CIOLinkStatusToolDlg.h"

#include "fbd/CFBDProgram.h"
#include "ladder/CLadderProgram.h"
#include "link/CStationDocument.h"
#include "link/RelayExchangeHost.h"
#include "resource.h"

// Each use looks up the current station's link-bit table anew, and m_linkBits holds the copy the
// button texts are painted from. RefreshLinkBits copies table to buttons. A click runs through
// OnCommand, which checks id range and monitoring, to ToggleLinkBit, which writes the flipped bit
// back to the table.
CIOLinkStatusToolDlg::CIOLinkStatusToolDlg(CWnd* pParentWnd)
    : CDialog(IDD_IO_LINK_STATUS_TOOL, pParentWnd)
{
}

CLinkBitTable* CIOLinkStatusToolDlg::StationLinkBits(BOOL* pbMonitoring)
{
    CStationDocument* doc = m_station.Document();
    CProgramBase* program = doc ? doc->GetCurrentProgram() : nullptr;
    if (!program)
        return nullptr;
    // Written only once a program is found, so a caller has to preset its flag and test the
    // returned pointer first.
    if (pbMonitoring)
        *pbMonitoring = program->m_bMonitoring;
    if (doc->GetCurrentStationKind() == STATION_LADDER)
        return doc->GetCurrentLadProgram()->m_pLadderLinkBits;
    return program->m_pLinkBits.get();
}

void CIOLinkStatusToolDlg::ShowBit(int k)
{
    SetDlgItemText(IDC_LINK_BIT_FIRST + k, m_linkBits[k] ? "1" : "0");
}

void CIOLinkStatusToolDlg::RefreshLinkBits()
{
    const CLinkBitTable* table = StationLinkBits(nullptr);
    if (!table || !IsWindow())
        return;
    for (int k = 0; k < LINK_TOOL_BITS; ++k) {
        m_linkBits[k] = table->m_Bits[k];
        ShowBit(k);
    }
}

void CIOLinkStatusToolDlg::ToggleLinkBit(UINT nID)
{
    // The id IDC_LINK_BIT_FIRST + 5 gives k = 5, the bit W06.
    const int k = int(nID) - IDC_LINK_BIT_FIRST;
    CLinkBitTable* table = StationLinkBits(nullptr);
    if (k < 0 || k >= LINK_TOOL_BITS || !table)
        return;
    // The new value comes from the copy, not the table, so the copy must be refreshed whenever the
    // table changes elsewhere.
    m_linkBits[k] = m_linkBits[k] ? 0 : 1;
    table->m_Bits[k] = m_linkBits[k];
    ShowBit(k);
}

BOOL CIOLinkStatusToolDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(DWORD(wParam));
    BOOL bMonitoring = FALSE;
    if (nID >= UINT(IDC_LINK_BIT_FIRST) && nID < UINT(IDC_LINK_BIT_FIRST + LINK_TOOL_BITS) &&
        StationLinkBits(&bMonitoring) && !bMonitoring)
        ToggleLinkBit(nID);
    return CDialog::OnCommand(wParam, lParam);
}
