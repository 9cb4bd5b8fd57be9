// The generic device commands over a station's program object.
#include "link/StationCommands.h"

#include "link/StationExchange.h"
#include "link/StationSettingFields.h"
#include "link/StationTimers.h"
#include "resource.h"

#include <algorithm>

namespace {

// Runs device commands for a station: sends a request, checks the outcome and stores the answer in
// the program object or shows a message. Most functions open their own CStationExchange;
// ReadModuleSystemSettings sends its requests over one link instead. SD card work spans several
// calls: StartSdOperation records the operation and sets a timer, and FollowSdOperation polls
// until the card is done or reports an error. The network write commands send what the program
// object holds, so its fields must be set before the call.
const int ERROR_CODES = 10;
// Reply bytes: the first data byte, the role letter of "SRS", the first
// address digit of "SRI".
const int REPLY_FIRST_DATA = 7;
const int SRS_ROLE = 8;
const int SRI_FIRST = 8;
const int ADDRESS_OCTETS = 16;

// Does not check the character, so callers test it with IsDecimal or AreDigitsAt first.
int DigitAt(const BYTE* reply, int pos) { return reply[pos] - '0'; }
BOOL IsDecimal(BYTE c) { return c >= '0' && c <= '9'; }

bool AreDigitsAt(const BYTE* reply, int pos, int count)
{
    return std::all_of(reply + pos, reply + pos + count, [](BYTE c) { return IsDecimal(c); });
}

} // namespace

CString RelayErrorCodeText(BYTE code)
{
    const int n = code - '0';
    CString text;
    if (n >= 0 && n < ERROR_CODES) {
        // The ten texts must have consecutive resource numbers: code '3' loads
        // IDS_RELAY_ERROR_NONE + 3.
        text.LoadString(UINT(IDS_RELAY_ERROR_NONE + n));
    } else {
        CString format;
        format.LoadString(IDS_RELAY_ERROR_UNKNOWN);
        text.Format(format, n);
    }
    return text;
}

// When the exchange fails no message appears, as there is no code to show.
void CheckRelayError(CProgramBase& station, CStationCommandUi& ui)
{
    CStationExchange exchange(station);
    if (exchange.Send(&CRelayLink::BuildER, CMD_ER))
        ui.ShowMessage(RelayErrorCodeText(exchange.reply[REPLY_FIRST_DATA]));
}

BOOL StartSdOperation(CProgramBase& station, int operation, CStationCommandUi& ui)
{
    CStationExchange exchange(station);
    BOOL sent = FALSE;
    switch (operation) {
    case SD_PROGRAM_TO_CARD: sent = exchange.Send(&CRelayLink::BuildSDW, CMD_SDW); break;
    case SD_CARD_TO_PROGRAM: sent = exchange.Send(&CRelayLink::BuildSDR, CMD_SDR); break;
    case SD_FORMAT: sent = exchange.Send(&CRelayLink::BuildSDC, CMD_SDC); break;
    // "SDO": the reply is as long as that of "SDU".
    case SD_OUTPUT_RECORD:
        sent = exchange.SendBuilt([](CRelayLink& link, BYTE* frame) { link.BuildSDValue(frame, 'O'); },
                                  CMD_SDU);
        break;
    // An operation without a case of its own is sent as "SDU" as well.
    default: sent = exchange.Send(&CRelayLink::BuildSDU, CMD_SDU); break;
    }
    if (!sent) {
        ui.ShowMessage(LoadText(IDS_SD_FAILED));
        return FALSE;
    }
    // Stored only once the exchange has succeeded, so a failed start leaves the earlier operation
    // in place and sets no timer.
    station.m_nSdOperation = operation;
    ui.SetStationTimer(TIMER_SD_POLL, PERIOD_SD_POLL);
    return TRUE;
}

void FollowSdOperation(CProgramBase& station, CStationCommandUi& ui)
{
    const int operation = station.m_nSdOperation;
    // Relies on SD_PROGRAM_TO_CARD and SD_OUTPUT_RECORD being the lowest and highest operation
    // numbers; a new operation must lie between them or this test must change.
    if (!station.m_bLinked || operation < SD_PROGRAM_TO_CARD || operation > SD_OUTPUT_RECORD)
        return;
    const int v = PollSdCard(station, operation);
    if (v < 0) {
        ui.ShowMessage(LoadText(IDS_SD_FAILED));
    } else if (v == SD_CARD_DONE) {
        station.m_nSdOperation = 0;
        ui.ShowMessage(LoadText(IDS_SD_DONE));
    } else if (v == SD_CARD_BUSY) {
        // Asks for the next poll; the operation stays stored, so that call knows what to poll for.
        ui.SetStationTimer(TIMER_SD_POLL, PERIOD_SD_POLL);
    } else {
        station.m_nSdOperation = 0;
        ui.ShowMessage(SdCardErrorText(v));
    }
}

void SwitchFirmwareUpdate(CProgramBase& station, BOOL enter, CStationCommandUi& ui)
{
    CStationExchange exchange(station);
    const BOOL done = exchange.SendBuilt(
        [enter](CRelayLink& link, BYTE* frame) { link.BuildSWF(frame, enter ? 1 : 0); }, CMD_SWF);
    if (enter)
        ui.ShowMessage(LoadText(done ? IDS_IAP_ENTER_OK : IDS_IAP_ENTER_ERROR));
    else
        ui.ShowMessage(LoadText(done ? IDS_IAP_CANCEL_OK : IDS_IAP_CANCEL_ERROR));
}

BOOL SendStationRequest(CProgramBase& station, const BYTE* request, int length, int command)
{
    // Checked before the copy, which could otherwise run past a buffer of RELAY_BUFFER_SIZE bytes.
    if (length <= 0 || length > RELAY_BUFFER_SIZE)
        return FALSE;
    CStationExchange exchange(station);
    return exchange.SendBuilt([&](CRelayLink&, BYTE* frame) { std::copy(request, request + length, frame); },
                              command);
}

BOOL ForceStationOperand(CProgramBase& station, const CString& operand, int state, int command)
{
    CStationExchange exchange(station);
    // The same command goes to BuildCW and to the exchange, so the request and the reply expected
    // for it stay in step.
    return exchange.SendBuilt(
        [&](CRelayLink& link, BYTE* frame) { link.BuildCW(frame, operand, state, command); }, command);
}

BOOL ReadNetworkRole(CProgramBase& station)
{
    CStationExchange exchange(station);
    if (!exchange.Send(&CRelayLink::BuildSRS, CMD_SRS))
        return FALSE;
    // Any letter but 'M' counts as not master; a failed exchange leaves the stored role alone.
    station.m_nNetworkRole = exchange.reply[SRS_ROLE] == 'M' ? 1 : 0;
    return TRUE;
}

BOOL WriteNetworkRole(CProgramBase& station, CStationCommandUi& ui)
{
    CStationExchange exchange(station);
    const BOOL master = station.m_nNetworkRole != 0;
    if (!exchange.SendBuilt([master](CRelayLink& link, BYTE* frame) { link.BuildSWS(frame, master); },
                            CMD_SWS))
        return FALSE;
    // Only success is shown; a failure is told by the return value alone.
    ui.ShowMessage("Write OK!");
    return TRUE;
}

BOOL ReadNetworkAddresses(CProgramBase& station)
{
    CStationExchange exchange(station);
    if (!exchange.Send(&CRelayLink::BuildSRI, CMD_SRI))
        return FALSE;
    // Decoded into a local array first, so a bad digit anywhere leaves all four stored addresses
    // unchanged.
    BYTE octets[ADDRESS_OCTETS];
    for (int i = 0; i < ADDRESS_OCTETS; ++i) {
        const int high = HexDigitValue(char(exchange.reply[SRI_FIRST + 2 * i]));
        const int low = HexDigitValue(char(exchange.reply[SRI_FIRST + 2 * i + 1]));
        if (high < 0 || low < 0)
            return FALSE;
        // Two hexadecimal digits make an octet: 'C' and '0' give 12 * 16 + 0 = 192.
        octets[i] = BYTE(high * 16 + low);
    }
    std::copy(octets, octets + 4, station.m_ipAddress);
    std::copy(octets + 4, octets + 8, station.m_ipMask);
    std::copy(octets + 8, octets + 12, station.m_ipGateway);
    std::copy(octets + 12, octets + 16, station.m_ipMaster);
    return TRUE;
}

BOOL WriteNetworkAddresses(CProgramBase& station)
{
    // The order address, mask, gateway, master must match the one ReadNetworkAddresses unpacks.
    BYTE octets[ADDRESS_OCTETS];
    std::copy(station.m_ipAddress, station.m_ipAddress + 4, octets);
    std::copy(station.m_ipMask, station.m_ipMask + 4, octets + 4);
    std::copy(station.m_ipGateway, station.m_ipGateway + 4, octets + 8);
    std::copy(station.m_ipMaster, station.m_ipMaster + 4, octets + 12);
    CStationExchange exchange(station);
    return exchange.SendBuilt([&octets](CRelayLink& link, BYTE* frame) { link.BuildSWI(frame, octets); },
                              CMD_SWI);
}

BOOL ReadStationModel(CProgramBase& station, ModelReply& model)
{
    CStationExchange exchange(station);
    if (!exchange.ReadModel(model))
        return FALSE;
    // Major 2 and minor 3 give 2.3 in single precision.
    station.m_fFirmwareVersion = model.nMajor + model.nMinor * 0.1f;
    station.m_strRelayBrand = model.bUnitBrand ? "YRO" : "";
    return TRUE;
}

// Each reply is checked before its values are stored, but the replies are stored one by one: a
// failure at CMD_SRM leaves the station number and the settings from CMD_SR already changed.
BOOL ReadModuleSystemSettings(CProgramBase& p, int* controllerLayout)
{
    CRelayLink link = p.BoundLink();
    BYTE frame[RELAY_BUFFER_SIZE];
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    link.BuildIR(frame);
    if (link.SendCommand(p, frame, CMD_IR, reply) == EXCHANGE_FAILED)
        return FALSE;
    // A station number must be two decimal digits: it addresses what follows.
    if (!IsDecimal(reply[7]) || !IsDecimal(reply[8]))
        return FALSE;
    ModuleId(p) = DigitAt(reply, 7) * 10 + DigitAt(reply, 8);
    link.BuildSR(frame);
    if (link.SendCommand(p, frame, CMD_SR, reply) == EXCHANGE_FAILED || !AreDigitsAt(reply, 9, 4))
        return FALSE;
    MRetainOff(p) = DigitAt(reply, 9);
    RemoteIoMode(p) = DigitAt(reply, 10);
    BacklightOn(p) = DigitAt(reply, 11);
    CRetainOn(p) = DigitAt(reply, 12);
    link.BuildSRM(frame);
    if (link.SendCommand(p, frame, CMD_SRM, reply) == EXCHANGE_FAILED || !AreDigitsAt(reply, 8, 7))
        return FALSE;
    Rs485FormatIndex(p) = DigitAt(reply, 8);
    Rs485BaudIndex(p) = DigitAt(reply, 9);
    WatchdogMode(p) = DigitAt(reply, 10);
    // A caller that does not need the layout digit can pass null.
    if (controllerLayout)
        *controllerLayout = DigitAt(reply, 11);
    // Two digits, tens first: '2' and '5' give 25.
    ScanTimeMs(p) = DigitAt(reply, 12) * 10 + DigitAt(reply, 13);
    SignedDataRegisters(p) = DigitAt(reply, 14);
    // The expansion count as the controller holds it, like the rest.
    p.m_bExpansionCountKnown = FALSE;
    EnsureExpansionCount(p, link);
    return TRUE;
}
