// The exchange host of the link benchmarks: one linked ladder station at
// ID 01 on its own connection, with every user-facing call silent.
#pragma once

#include "link/CSerialEx.h"
#include "link/RelayExchangeHost.h"

class BenchHost : public CRelayExchangeHost {
public:
    CSerialEx* ActiveConnection() override { return &connection; }
    int StationKind() override { return STATION_LADDER; }
    BOOL IsLinked() override { return TRUE; }
    void SetLinked(BOOL) override {}
    BOOL IsMonitoring() override { return FALSE; }
    void EndTransfers() override {}
    void SetLinkLost() override {}
    int StationId() override { return 1; }
    void SetStationId(int) override {}
    void HideProgress() override {}
    void UpdateLinkCoils() override {}
    void PostLinkLost() override {}
    void ShowError(const CString&) override {}
    BOOL AskYesNo(const CString&) override { return FALSE; }
    void ShowMessage(const CString&) override {}

    CSerialEx connection;
};
