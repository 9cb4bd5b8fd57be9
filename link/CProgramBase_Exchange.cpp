// The relay exchange's host over the active station's program object: what
// the exchange reads and changes of the station goes to the calling
// thread's exchange station (the active one, or the monitor worker's own),
// its boxes and its lost-link message to the program base's window
// interface. With no active station the exchange has no connection.
#include "link/CProgramBase.h"

#include "link/ProgramBaseUi.h"
#include "link/RelayExchangeHost.h"

namespace {

class CActiveProgramHost : public CRelayExchangeHost {
public:
    CSerialEx* ActiveConnection() override
    {
        CProgramBase* s = ExchangeStation();
        return s ? &s->m_serial : nullptr;
    }
    int StationKind() override
    {
        CProgramBase* s = ExchangeStation();
        return s ? s->m_nKind : -1;
    }
    BOOL IsLinked() override
    {
        CProgramBase* s = ExchangeStation();
        return s && s->m_bLinked;
    }
    void SetLinked(BOOL linked) override
    {
        if (CProgramBase* s = ExchangeStation())
            s->m_bLinked = linked ? 1 : 0;
    }
    BOOL IsMonitoring() override
    {
        CProgramBase* s = ExchangeStation();
        return s && s->m_bMonitoring;
    }
    void EndTransfers() override
    {
        if (CProgramBase* s = ExchangeStation()) {
            s->m_bDownloading = 0;
            s->m_bUploading = 0;
        }
    }
    void SetLinkLost() override
    {
        if (CProgramBase* s = ExchangeStation())
            s->m_bLinkLost = 1;
    }
    int StationId() override
    {
        CProgramBase* s = ExchangeStation();
        return s ? s->m_nStationId : 0;
    }
    void SetStationId(int id) override
    {
        if (CProgramBase* s = ExchangeStation())
            s->m_nStationId = id;
    }
    void HideProgress() override
    {
        if (CProgramBase* s = ExchangeStation())
            ProgramBaseUi().HideProgressWindow(s->m_pProgress);
    }
    void UpdateLinkCoils() override
    {
        if (CProgramBase* s = ExchangeStation())
            s->UpdateLinkCoils();
    }
    void PostLinkLost() override { ProgramBaseUi().PostLinkLost(); }
    void ShowError(const CString& text) override { ProgramBaseUi().ShowErrorText(text); }
    BOOL AskYesNo(const CString& text) override { return ProgramBaseUi().AskYesNo(text); }
    void ShowMessage(const CString& text) override { ProgramBaseUi().ShowMessage(text); }
};

} // namespace

CRelayExchangeHost* ActiveProgramExchangeHost()
{
    static CActiveProgramHost host;
    return &host;
}
