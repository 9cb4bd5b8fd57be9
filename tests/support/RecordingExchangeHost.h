// A station without windows for the exchange: it answers what the exchange
// asks about the link and records what the exchange does to the station
// (flags, boxes, questions). Free of the test framework, so the fuzz
// targets use it too.
#pragma once

#include "link/CSerialEx.h"
#include "link/RelayExchangeHost.h"
#include "platform/CString.h"

#include <vector>

class RecordingExchangeHost : public CRelayExchangeHost {
public:
    CSerialEx* ActiveConnection() override { return &connection; }
    int StationKind() override { return kind; }
    BOOL IsLinked() override { return linked; }
    void SetLinked(BOOL value) override { linked = value; }
    BOOL IsMonitoring() override { return monitoring; }
    void EndTransfers() override { downloading = uploading = 0; }
    void SetLinkLost() override { linkLost = 1; }
    int StationId() override { return stationId; }
    void SetStationId(int id) override { stationId = id; }
    void HideProgress() override { ++progressHidden; }
    void UpdateLinkCoils() override { ++coilsUpdated; }
    void PostLinkLost() override { ++lostPosted; }
    void ShowError(const CString& text) override { errors.push_back(text); }
    BOOL AskYesNo(const CString& text) override
    {
        questions.push_back(text);
        return answerYes;
    }
    void ShowMessage(const CString& text) override { errors.push_back(text); }

    CSerialEx connection;
    int kind = STATION_LADDER;
    BOOL linked = TRUE;
    BOOL monitoring = FALSE;
    int downloading = 1;
    int uploading = 1;
    int linkLost = 0;
    int stationId = 1;
    int progressHidden = 0;
    int coilsUpdated = 0;
    int lostPosted = 0;
    BOOL answerYes = FALSE;
    std::vector<CString> errors;
    std::vector<CString> questions;
};
