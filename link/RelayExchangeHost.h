// What the relay exchange reads and changes outside the link: the active
// station's connection and flags, and the boxes and messages around it.
// The program base provides the host over the active program; tests give
// their own, so the exchange runs without windows.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CSerialEx;

enum : int {
    STATION_LADDER = 0,
    STATION_FBD = 1,
};

class CRelayExchangeHost {
public:
    virtual ~CRelayExchangeHost() = default;

    // The active station; null when there is none (the exchange then fails).
    virtual CSerialEx* ActiveConnection() = 0;
    virtual int StationKind() = 0;
    virtual BOOL IsLinked() = 0;
    virtual void SetLinked(BOOL linked) = 0;
    virtual BOOL IsMonitoring() = 0;
    // Clears the downloading and uploading flags.
    virtual void EndTransfers() = 0;
    virtual void SetLinkLost() = 0;
    virtual int StationId() = 0;
    virtual void SetStationId(int id) = 0;
    virtual void HideProgress() = 0;
    virtual void UpdateLinkCoils() = 0;

    // Posts WM_LINK_LOST, the lost-link message, to the main frame.
    virtual void PostLinkLost() = 0;
    virtual void ShowError(const CString& text) = 0;
    // TRUE for Yes.
    virtual BOOL AskYesNo(const CString& text) = 0;
    virtual void ShowMessage(const CString& text) = 0;
};

// The host every exchange uses; null until the application sets it.
void SetRelayExchangeHost(CRelayExchangeHost* host);
CRelayExchangeHost* GetRelayExchangeHost();
