// The relay exchange's host over the active station's program object: what
// the exchange reads and changes of the station goes to g_pActiveProgram,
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
        return g_pActiveProgram ? &g_pActiveProgram->m_serial : nullptr;
    }
    int StationKind() override { return g_pActiveProgram ? g_pActiveProgram->m_nKind : -1; }
    BOOL IsLinked() override { return g_pActiveProgram && g_pActiveProgram->m_bLinked; }
    void SetLinked(BOOL linked) override
    {
        if (g_pActiveProgram)
            g_pActiveProgram->m_bLinked = linked ? 1 : 0;
    }
    BOOL IsMonitoring() override { return g_pActiveProgram && g_pActiveProgram->m_bMonitoring; }
    void EndTransfers() override
    {
        if (!g_pActiveProgram)
            return;
        g_pActiveProgram->m_bDownloading = 0;
        g_pActiveProgram->m_bUploading = 0;
    }
    void SetLinkLost() override
    {
        if (g_pActiveProgram)
            g_pActiveProgram->m_bLinkLost = 1;
    }
    int StationId() override { return g_pActiveProgram ? g_pActiveProgram->m_nStationId : 0; }
    void SetStationId(int id) override
    {
        if (g_pActiveProgram)
            g_pActiveProgram->m_nStationId = id;
    }
    void HideProgress() override
    {
        if (g_pActiveProgram)
            ProgramBaseUi().HideProgressWindow(g_pActiveProgram->m_pProgress);
    }
    void UpdateLinkCoils() override
    {
        if (g_pActiveProgram)
            g_pActiveProgram->UpdateLinkCoils();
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
