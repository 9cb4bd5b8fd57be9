// The Link sequence and the link watch's keep-alive over the station's own
// connection. The port dialog copies the opened port into the station; each
// exchange names the station, so that a second station's Link leaves the
// first one's connection alone.
#include "link/LinkSequence.h"

#include "link/CProgramBase.h"
#include "link/CRelayLink.h"
#include "link/ReplyDigits.h"
#include "link/StationExchange.h"
#include "resource.h"

#include <algorithm>
#include <iterator>

namespace {

// The comparison is strict, so a HX4 unit of version 3.0 itself is not asked for its third digit.
const float HX4_VERSION_READ_ABOVE = 3.0f;

// Reply positions.
enum : int {
    IR_TENS = 7,
    IR_UNITS = 8,
    VERSION_X = 8,
};

BOOL IsDecimal(BYTE c)
{
    return c >= '0' && c <= '9';
}

// Lower-case letters are refused, which makes a reply holding them invalid.
BOOL IsUpperHex(BYTE c)
{
    return IsDecimal(c) || (c >= 'A' && c <= 'F');
}

BOOL IsErrorReply(const BYTE* reply)
{
    return reply[0] == RELAY_STX && reply[1] == '%';
}

CString TwoDigitVersion(const ModelReply& model)
{
    CString text;
    text.Format("%d.%d", model.nMajor, model.nMinor);
    return text;
}

// Copies the state every model read refreshes: running, version and brand. The model code is left
// to the callers, who apply it with ApplyModelCode.
void TakeModelReply(CProgramBase& program, const ModelReply& model)
{
    program.m_bRelayRunning = model.bRunning;
    program.m_fFirmwareVersion = model.nMajor + model.nMinor * 0.1f;
    program.m_strRelayBrand = model.bUnitBrand ? "YRO" : "";
    // One format, three digits: a fuller text of the same version stays.
    const CString twoDigits = TwoDigitVersion(model);
    // The model reply has two version digits only. For 3.4, a kept "3.42" has one character more
    // and the same start, so it stays; "3.3" or "3.52" is replaced by "3.40".
    const CString& kept = program.m_strFirmware;
    if (kept.GetLength() != twoDigits.GetLength() + 1 || kept.Left(twoDigits.GetLength()) != twoDigits)
        program.m_strFirmware = twoDigits + "0";
}

void FailWithCommError(CStationExchange& exchange, CLinkUi& ui)
{
    // The connection closes before the message shows, so it is not held open while the user reads
    // it.
    exchange.Close();
    ui.ShowErrorString(IDS_COMM_ERROR);
}

// The controller at the first model read: an error answer or the single
// mode ends the link, the find-ID mode searches the range.
BOOL ReachController(CProgramBase& program, CStationExchange& exchange, CLinkUi& ui)
{
    ModelReply model;
    if (exchange.ReadModel(model)) {
        program.m_bRelayRunning = model.bRunning;
        return TRUE;
    }
    // The failed read leaves its answer in exchange.reply. An error answer means something
    // replied, so no search is made even in find-ID mode.
    const BOOL search = !IsErrorReply(exchange.reply) && program.m_nFindIdOption == 1;
    if (search && ui.SearchStation(program, program.m_nSearchFirst, program.m_nSearchLast))
        return TRUE;
    FailWithCommError(exchange, ui);
    return FALSE;
}

// The station number, the settings read and a second model read.
BOOL IdentifyController(CProgramBase& program, CStationExchange& exchange, CLinkUi& ui,
                        ModelReply& model)
{
    // A failed exchange and an unreadable number both end as -1 and share one error path.
    const int station = exchange.Send(&CRelayLink::BuildIR, CMD_IR) ? ParseStationReply(exchange.reply) : -1;
    if (station < 0) {
        FailWithCommError(exchange, ui);
        return FALSE;
    }
    // The number is taken over before the settings and model reads, which follow under it.
    exchange.SetStation(station);
    if (!exchange.Send(&CRelayLink::BuildSR, CMD_SR) || !exchange.ReadModel(model)) {
        FailWithCommError(exchange, ui);
        return FALSE;
    }
    TakeModelReply(program, model);
    return TRUE;
}

// Codes from 0x80 up are HX5 units; a unit of the other series is refused.
BOOL MatchesStationSeries(CProgramBase& program, int code, CStationExchange& exchange, CLinkUi& ui)
{
    const BOOL hx5Unit = code >= MODEL_CODE_HX5;
    // Both sides must agree: a HX5 unit needs a series 3 station and a HX4 unit any other.
    if (hx5Unit == BOOL(program.IsSeries3()))
        return TRUE;
    exchange.Close();
    ui.ShowMessage(hx5Unit ? "HX4 connect with a HX5 unit, Link failed!"
                           : "HX5 connect with a HX4 unit, Link failed!");
    return FALSE;
}

// The three-digit version: always on HX5, above 3.0 on HX4. A failed read
// ends the link without a box; an impossible reply is a communication
// error.
BOOL ReadFirmwareVersion(CProgramBase& program, CStationExchange& exchange, CLinkUi& ui, BOOL bText)
{
    const BOOL hx5 = program.IsSeries3();
    // m_fFirmwareVersion comes from the model reply here, so TakeModelReply must have run before.
    if (hx5 || program.m_fFirmwareVersion > HX4_VERSION_READ_ABOVE) {
        if (!exchange.SendVersionRead())
            return FALSE;
        char d[3];
        if (!ParseVersionReply(exchange.reply, d)) {
            FailWithCommError(exchange, ui);
            return FALSE;
        }
        // For HX4 the digits 3, 1, 2 add up to 3 + 0.1 + 0.02, about 3.12.
        if (hx5)
            program.m_fFirmwareVersion = VersionDigitsToFloat(d[0], d[1], d[2]);
        else
            program.m_fFirmwareVersion =
                UpperHexDigitValue(d[0]) + UpperHexDigitValue(d[1]) * 0.1f + UpperHexDigitValue(d[2]) * 0.01f;
        if (bText)
            program.m_strFirmware = VersionDigitsText(d);
    }
    // The re-link passes FALSE and so keeps the station's text and series as they are; only the
    // number is refreshed.
    if (bText)
        program.m_nSeries = hx5 ? 0 : 1;
    return TRUE;
}

void TellLinked(CProgramBase& program, CLinkUi& ui)
{
    ui.ShowMessage(LoadText(IDS_LINK_OK));
    // A running controller goes straight to monitoring; a stopped one is kept alive by the link
    // watch instead.
    if (program.m_bRelayRunning)
        ui.StartMonitor();
    else
        ui.RestartLinkWatch(program);
}

// The second run after the station took over the controller's model: no
// port dialog, one model read, the settings and the version. It always
// ends the pending re-link, so a failed one leaves the next Link to the
// port dialog.
BOOL RunRelink(CProgramBase& program, CLinkUi& ui)
{
    program.m_bRelinkPending = 0;
    CStationExchange exchange(program);
    ModelReply model;
    // A failed read ends without a message box, unlike the first run's failures.
    if (!exchange.ReadModel(model)) {
        exchange.Close();
        return FALSE;
    }
    TakeModelReply(program, model);
    ui.SetPane(0, program.m_strFirmware);
    ui.SetPane(2, LoadText(IDS_ONLINE));
    const CModelType* type = program.ModelTypeAt(program.m_nModel);
    // A model without a type entry clears the pane instead of reading through null.
    ui.SetPane(3, type ? type->m_strName : CString());
    ui.RecalcLayout();
    program.UpdateLinkCoils();
    program.m_bLinked = 1;
    ui.ShowMessage(LoadText(IDS_LINK_OK));
    if (program.m_bRelayRunning) {
        ui.StartMonitor();
    } else {
        // Only a stopped controller gets the settings read. If it fails, the watch is not
        // restarted and the version stays unread.
        if (!exchange.Send(&CRelayLink::BuildSR, CMD_SR))
            return program.m_bLinked;
        ui.RestartLinkWatch(program);
    }
    // The result is ignored on purpose of the flow below: the repaint and the returned link state
    // do not depend on it.
    ReadFirmwareVersion(program, exchange, ui, FALSE);
    ui.Repaint();
    return program.m_bLinked;
}

BOOL RunFirstLink(CProgramBase& program, CLinkUi& ui)
{
    LinkPortChoice choice;
    if (!ui.ChoosePort(program, choice))
        return FALSE;
    program.m_nFindIdOption = choice.nMode;
    // The user may give the range either way round: 9 to 3 is searched as 3 to 9.
    program.m_nSearchFirst = std::min(choice.nFirstId, choice.nLastId);
    program.m_nSearchLast = std::max(choice.nFirstId, choice.nLastId);
    CStationExchange exchange(program);
    ModelReply model;
    // The order matters: a controller must answer before its number is read, and the later steps
    // use the model reply IdentifyController fills.
    if (!ReachController(program, exchange, ui) || !IdentifyController(program, exchange, ui, model))
        return FALSE;
    if (!MatchesStationSeries(program, model.nModelCode, exchange, ui))
        return FALSE;
    // When the code does not fit the station, the station takes over the linked model and the
    // second run follows at once. The pending flag set here is cleared by RunRelink.
    if (program.ApplyModelCode(model.nModelCode, FALSE) != MODEL_CODE_FITS) {
        program.m_bModelConflict = 1;
        program.m_bRelinkPending = 1;
        program.SetModel(program.m_nLinkedModel, program.m_nStationId);
        return RunRelink(program, ui);
    }
    program.m_bLinked = 1;
    if (choice.bTcpIp)
        program.m_bTcpIp = 1;
    program.UpdateLinkCoils();
    // Shows the version from the model reply first; the pane is written again once the three-digit
    // version is read.
    ui.SetPane(0, program.m_strFirmware);
    CString id;
    // The precision pads with zeros: station 5 shows as "05".
    id.Format("%.2d", program.m_nStationId);
    ui.SetPane(4, id);
    // The station is already marked linked here, so the return value is the flag's present state
    // and not a plain FALSE.
    if (!ReadFirmwareVersion(program, exchange, ui, TRUE))
        return program.m_bLinked;
    ui.SetPane(0, program.m_strFirmware);
    ui.SetPane(2, LoadText(IDS_ONLINE));
    ui.RecalcLayout();
    TellLinked(program, ui);
    return TRUE;
}

} // namespace

// All checks come before the first write, so `out` is untouched when the reply is refused. Brand
// and password are not checked: any byte but the expected one reads as no.
BOOL ParseModelReply(const BYTE* reply, ModelReply& out)
{
    const BYTE running = reply[MR_RUNNING];
    if ((running != '0' && running != '1') || !IsDecimal(reply[MR_MAJOR]) || !IsDecimal(reply[MR_MINOR]))
        return FALSE;
    if (!IsUpperHex(reply[MR_CODE_HIGH]) || !IsUpperHex(reply[MR_CODE_LOW]))
        return FALSE;
    out.bRunning = running == '1';
    out.nMajor = reply[MR_MAJOR] - '0';
    out.nMinor = reply[MR_MINOR] - '0';
    // Two hexadecimal digits, high one first: '8' and '3' give 8 * 16 + 3 = 131.
    out.nModelCode =
        HexDigitValue(char(reply[MR_CODE_HIGH]), 0, true) * 16 + HexDigitValue(char(reply[MR_CODE_LOW]), 0, true);
    out.bUnitBrand = reply[MR_BRAND] == '2';
    out.bPassword = reply[MR_PASSWORD] == '1';
    return TRUE;
}

// Gives 0 to 99, so -1 is free to mean an unreadable reply: '0' and '7' give 7.
int ParseStationReply(const BYTE* reply)
{
    const BYTE tens = reply[IR_TENS];
    const BYTE units = reply[IR_UNITS];
    if (!IsDecimal(tens) || !IsDecimal(units))
        return -1;
    return (tens - '0') * 10 + (units - '0');
}

BOOL ParseVersionReply(const BYTE* reply, char digits[3])
{
    const BYTE* d = reply + VERSION_X;
    // Only the third digit may be a letter A to F; on a refusal `digits` is left as it was.
    if (!IsDecimal(d[0]) || !IsDecimal(d[1]) || !IsUpperHex(d[2]))
        return FALSE;
    for (int k = 0; k < 3; ++k)
        digits[k] = char(d[k]);
    return TRUE;
}

CString VersionDigitsText(const char digits[3])
{
    CString text;
    // Expects digits that passed ParseVersionReply: 3, 1, 2 become "3.12" and 3, 1, A become
    // "3.1A".
    if (digits[2] < 'A')
        text.Format("%d.%d%d", digits[0] - '0', digits[1] - '0', digits[2] - '0');
    else
        text.Format("%d.%d%c", digits[0] - '0', digits[1] - '0', digits[2]);
    return text;
}

BOOL RunLinkSequence(CProgramBase& program, CLinkUi& ui)
{
    // The pending flag alone picks the run, and RunRelink clears it first, so it serves one
    // attempt.
    if (program.m_bRelinkPending)
        return RunRelink(program, ui);
    return RunFirstLink(program, ui);
}

int KeepLinkAlive(CProgramBase& program, BOOL& modelChanged)
{
    modelChanged = FALSE;
    CStationExchange exchange(program);
    CRelayLink clock = program.BoundLink();
    CStationExchangeHost host(program);
    ModelReply model;
    // The clock is read first, and the model read is skipped when that fails.
    if (!clock.ReadClock(host) || !exchange.ReadModel(model)) {
        // A lost link ends here, whichever read failed: the port closes and
        // the station is no longer linked, so Link is offered again.
        exchange.Close();
        program.m_bLinked = 0;
        return LINK_WATCH_LOST;
    }
    TakeModelReply(program, model);
    // Taken before ApplyModelCode so that the comparison below sees whether this pass changed the
    // code; the model itself is set on each pass either way.
    const int before = program.m_nModelCode;
    program.ApplyModelCode(model.nModelCode, TRUE);
    program.SetModel(program.m_nLinkedModel, program.m_nStationId);
    modelChanged = program.m_nModelCode != before;
    program.UpdateLinkCoils();
    return LINK_WATCH_ALIVE;
}

BOOL EnsureExpansionCount(CProgramBase& program, CRelayLink& link)
{
    // Once known, the count is answered without an exchange. A failure leaves the flag unset, so
    // the next call asks again.
    if (program.m_bExpansionCountKnown)
        return TRUE;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    link.BuildXR(frame);
    if (link.SendCommand(program, frame, CMD_XR, reply) == EXCHANGE_FAILED || !IsDecimal(reply[7]))
        return FALSE;
    program.m_nSysSetting6 = reply[7] - '0';
    program.m_bExpansionCountKnown = TRUE;
    return TRUE;
}

void TakeExpansionCount(CProgramBase& program, int count)
{
    if (count == program.m_nSysSetting6)
        return;
    program.m_nSysSetting6 = count;
    program.m_bExpansionCountKnown = TRUE;
}

CString SdCardErrorText(int status)
{
    CString text;
    // The status chooses the text and is also the number formatted into it.
    text.Format(LoadText(status > SD_CARD_DONE ? IDS_SD_CARD_FS_ERROR : IDS_SD_CARD_ERROR), status);
    return text;
}

int PollSdCard(CProgramBase& program, int operation)
{
    CRelayLink link = program.BoundLink();
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    // The operation travels as one character, so it has to be 0 to 9 to become a digit.
    link.BuildSDA(frame, char('0' + operation));
    if (link.SendCommand(program, frame, CMD_SDA, reply) == EXCHANGE_FAILED)
        return -1;
    // Three decimal digits make the status: "012" gives 12. The range is 0 to 999, so -1 can stand
    // for a failed exchange or an unreadable reply.
    int v = 0;
    for (int k = 8; k <= 10; ++k) {
        if (!IsDecimal(reply[k]))
            return -1;
        v = v * 10 + (reply[k] - '0');
    }
    return v;
}
