// The relay exchange's host over one station's program object: what the
// exchange reads and changes of the station goes to that station, its boxes
// and its lost-link message to the program base's window interface.
#include "link/CProgramBase.h"

#include "link/ProgramBaseUi.h"
#include "link/RelayExchangeHost.h"

// Station-level SendCommand wraps the station in a temporary host and passes it to the host-level
// overload, which reaches link state and user boxes through these overrides. The host keeps only a
// reference, so the station must outlive it.
CStationExchangeHost::CStationExchangeHost(CProgramBase& station) : m_station(station) {}

CSerialEx* CStationExchangeHost::ActiveConnection()
{
    // Points into the station itself, so the caller must not delete it.
    return &m_station.m_serial;
}

int CStationExchangeHost::StationKind()
{
    return m_station.m_nKind;
}

BOOL CStationExchangeHost::IsLinked()
{
    return m_station.m_bLinked;
}

void CStationExchangeHost::SetLinked(BOOL linked)
{
    // The flag is a BYTE: storing a BOOL of 256 directly would leave 0, so any nonzero value
    // becomes 1.
    m_station.m_bLinked = linked ? 1 : 0;
}

BOOL CStationExchangeHost::IsMonitoring()
{
    return m_station.m_bMonitoring;
}

void CStationExchangeHost::EndTransfers()
{
    // Clears both directions, whichever was running; the monitoring flag stays as it is.
    m_station.m_bDownloading = 0;
    m_station.m_bUploading = 0;
}

void CStationExchangeHost::SetLinkLost()
{
    m_station.m_bLinkLost = 1;
}

int CStationExchangeHost::StationId()
{
    return m_station.m_nStationId;
}

void CStationExchangeHost::SetStationId(int id)
{
    m_station.m_nStationId = id;
}

void CStationExchangeHost::HideProgress()
{
    ProgramBaseUi().HideProgressWindow(m_station.m_pProgress);
}

void CStationExchangeHost::UpdateLinkCoils()
{
    m_station.UpdateLinkCoils();
}

void CStationExchangeHost::PostLinkLost()
{
    ProgramBaseUi().PostLinkLost();
}

void CStationExchangeHost::ShowError(const CString& text)
{
    // Counted so that a command ending on this failure sees the number moved and does not report
    // it again; ShowMessage does not count.
    ++m_station.m_nLinkErrorsTold;
    ProgramBaseUi().ShowErrorText(text);
}

BOOL CStationExchangeHost::AskYesNo(const CString& text)
{
    return ProgramBaseUi().AskYesNo(text);
}

void CStationExchangeHost::ShowMessage(const CString& text)
{
    ProgramBaseUi().ShowMessage(text);
}

int CRelayLink::SendCommand(CProgramBase& station, const BYTE* request, int command, BYTE* reply)
{
    // Lives just for this call, on the stack.
    CStationExchangeHost host(station);
    return SendCommand(host, request, command, reply);
}
