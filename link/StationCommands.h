// The device commands that are the same for every station kind: the
// controller's error state, the storage-card operations and their poll,
// the firmware-update mode, the network role and addresses, and the model
// read. Procedures over the station's program object; what they show or
// arm goes through the station frame's CStationCommandUi. Offline they do
// nothing; a failed exchange ends them (the link layer tells).
#pragma once

#include "link/LinkSequence.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CProgramBase;

// What the generic device commands ask of the station frame.
class CStationCommandUi {
public:
    virtual ~CStationCommandUi() = default;
    virtual void ShowMessage(const CString& text) = 0;
    // Arms one of the station timers (link/StationTimers.h) for a period.
    virtual void SetStationTimer(UINT timer, UINT period) = 0;
};

// The storage-card operations, as the card poll ("SDA") numbers them.
enum ESdOperation : int {
    SD_PROGRAM_TO_CARD = 1,
    SD_CARD_TO_PROGRAM = 2,
    SD_FORMAT = 3,
    SD_RELAY_READS_CARD = 4,
    SD_OUTPUT_RECORD = 5,
};

// The text of the controller's error code: one of the ten it reports, or
// "unknown error n" for a code no controller sends.
CString RelayErrorCodeText(BYTE code);

// "ER": the controller's error state in a box.
void CheckRelayError(CProgramBase& station, CStationCommandUi& ui);
// Sends the operation's command and arms the card poll; a failed exchange
// is told in a box.
BOOL StartSdOperation(CProgramBase& station, int operation, CStationCommandUi& ui);
// The card poll's tick: polls again while the card is busy, tells the end
// or the card's error.
void FollowSdOperation(CProgramBase& station, CStationCommandUi& ui);
// "CW": forces one bit operand of the controller on or off (the command
// index of the station's kind); FALSE when the exchange failed.
BOOL ForceStationOperand(CProgramBase& station, const CString& operand, int state, int command);
// One request built elsewhere (the panel's block writes), sent to the
// station's controller; FALSE when the exchange failed.
BOOL SendStationRequest(CProgramBase& station, const BYTE* request, int length, int command);
// "SWF": enters (or leaves) the firmware-update mode, told in a box.
void SwitchFirmwareUpdate(CProgramBase& station, BOOL enter, CStationCommandUi& ui);

// The network role ("SRS"/"SWS") and the four addresses ("SRI"/"SWI") of
// the station's controller. A read changes the station only with a reply a
// controller sends (the addresses: all 32 digits hexadecimal).
BOOL ReadNetworkRole(CProgramBase& station);
BOOL WriteNetworkRole(CProgramBase& station, CStationCommandUi& ui);
BOOL ReadNetworkAddresses(CProgramBase& station);
BOOL WriteNetworkAddresses(CProgramBase& station);

// "IR", "SR" and "SRM": the linked controller's module ID, its four system
// digits and its RS485, watchdog, scan time and register sign settings,
// then its expansion count. FALSE at the first failed exchange, a module
// ID that is no two decimal digits or a settings reply with anything but
// digits where they are read; what was read before stays stored. The
// controller's contact layout goes to `controllerLayout` when given.
BOOL ReadModuleSystemSettings(CProgramBase& station, int* controllerLayout = nullptr);

// "MR": the controller's model reply, checked, with the firmware version
// and brand taken into the station. FALSE when the exchange failed or the
// reply is one no controller sends.
BOOL ReadStationModel(CProgramBase& station, ModelReply& model);
