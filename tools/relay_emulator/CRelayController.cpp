// Replies of an emulated controller. Request and reply lengths come from
// the link's one command table; this file knows only which letters belong
// to which index and what a controller puts into its replies.
#include "tools/relay_emulator/CRelayController.h"

#include "link/RelayCommandTable.h"
#include "link/RelayFrame.h"
#include "platform/CString.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// The station number from the two address characters, the first weighing ten. Letters count on
// from 10 ('A' is 0x41 - 0x37), so "12" gives 12 and "A5" gives 105.
int StationOf(const uint8_t* frame)
{
    auto value = [](uint8_t c) { return c <= '9' ? c - '0' : c - 0x37; };
    return value(frame[2]) * 10 + value(frame[3]);
}

// The last two decimal digits, zero-padded: 7 gives "07" and 2024 gives "24".
std::string TwoDigits(int v)
{
    char text[8];
    snprintf(text, sizeof text, "%02d", v % 100);
    return text;
}

// The "HR" kinds for which FindCommand also weighs the reply length, because a short and a long
// reply form exist for them.
bool IsHrLongKind(const char* letters)
{
    return strcmp(letters, "HRDR") == 0 || strcmp(letters, "HRAT") == 0
        || strcmp(letters, "HRAQ") == 0;
}

// The two-digit number at pos, or -1 when the text ends too early or a character is no digit.
// Since valid results run from 0 to 99, callers can use -1 as a plain "below range".
int Decimal(const std::string& text, size_t pos)
{
    if (pos + 2 > text.size())
        return -1;
    char a = text[pos];
    char b = text[pos + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9')
        return -1;
    return (a - '0') * 10 + (b - '0');
}

// The letters of every index in use. Where several indices share letters
// and request length, the side preference and the long-HR switch decide.
const RelayCommandLetters kCommands[] = {
    { 0, "IR" }, { 1, "IW" }, { 3, "MR" }, { 4, "CL" }, { 4, "EW" }, { 5, "ST" }, { 6, "RU" },
    { 7, "PA" }, { 42, "BRR" }, { 43, "BRG" }, { 44, "BWR" },
    { 46, "CRP" }, { 47, "CRH" }, { 47, "CRT" }, { 47, "CRC" }, { 47, "CRG" }, { 47, "CRF" },
    { 47, "CRR" }, { 48, "CRQ" }, { 48, "CRL" }, { 49, "CRI" }, { 49, "CRX" }, { 49, "CRY" },
    { 71, "CRZ" }, { 123, "CRS" }, { 124, "CRM" }, { 126, "CRN" }, { 289, "CRM" },
    { 289, "CRN" }, { 294, "CRJ" }, { 294, "CRK" },
    { 50, "CW" }, { 51, "PW" }, { 53, "PW" }, { 55, "PW" }, { 56, "PW" }, { 57, "PW" }, { 58, "PW" },
    { 59, "SR" }, { 60, "SW" }, { 61, "AR" }, { 62, "AW" }, { 63, "BRP" },
    { 64, "UR" }, { 65, "UW" }, { 68, "XR" }, { 69, "XW" }, { 70, "ER" }, { 72, "LW" },
    { 82, "LR" },
    { 73, "FWT" }, { 74, "FWC" }, { 75, "FWC" }, { 76, "FWG" }, { 77, "FWR" }, { 79, "FWH" },
    { 80, "FWP" }, { 117, "FWP" }, { 81, "FWL" }, { 118, "FWS" }, { 290, "FWF" },
    { 83, "FRT" }, { 84, "FRC" }, { 86, "FRG" }, { 87, "FRR" }, { 89, "FRH" }, { 90, "FRP" },
    { 91, "FRL" }, { 97, "FRS" }, { 291, "FRF" },
    { 92, "SWM" }, { 93, "SRM" }, { 94, "SWN" }, { 95, "SRN" },
    { 98, "GRAS" }, { 98, "GRMD" }, { 99, "GRPI" }, { 100, "GRMX" }, { 101, "GRAR" },
    { 142, "GRMU" }, { 293, "GRAI" }, { 293, "GRAQ" }, { 293, "GRNI" }, { 293, "GRNQ" },
    { 302, "GRLG" },
    { 119, "GWAS" }, { 119, "GWMD" }, { 120, "GWPI" }, { 121, "GWMX" }, { 122, "GWAR" },
    { 129, "GWDR" }, { 129, "GWLG" }, { 141, "GWMU" }, { 292, "GWAI" }, { 292, "GWAQ" },
    { 292, "GWNI" }, { 292, "GWNQ" },
    { 128, "PRDR" }, { 130, "PRAQ" }, { 305, "PRNQ" }, { 131, "PWAQ" }, { 304, "PWNQ" },
    { 133, "HRAS" }, { 133, "HRMD" }, { 133, "HRPI" }, { 133, "HRMX" }, { 133, "HRAR" },
    { 133, "HRDR" }, { 133, "HRAT" }, { 133, "HRAQ" }, { 139, "HRAQ" }, { 139, "HRAT" },
    { 139, "HRDR" },
    { 134, "BRT" }, { 134, "BRF" }, { 135, "BRC" }, { 136, "BRC" }, { 138, "BRP" },
    { 140, "HWDR" }, { 143, "SW" }, { 144, "SR" }, { 145, "SRV" }, { 146, "lW" },
    { 147, "lR" },
    { 149, "IW" }, { 151, "MR" }, { 152, "CL" }, { 152, "EW" }, { 155, "PA" },
    { 191, "BRG" }, { 211, "BRP" }, { 194, "CRS" }, { 196, "CRQ" }, { 196, "CRL" },
    { 197, "CRI" }, { 197, "CRX" }, { 197, "CRY" }, { 219, "CRZ" }, { 267, "CRB" },
    { 268, "CRM" }, { 268, "CRN" }, { 269, "CRH" }, { 270, "CRP" }, { 301, "CRM" },
    { 301, "CRN" }, { 303, "CRO" }, { 198, "CW" },
    { 207, "SR" }, { 208, "SW" }, { 209, "AR" }, { 212, "UR" }, { 216, "XR" }, { 217, "XW" },
    { 221, "DW" }, { 224, "DW" }, { 225, "DW" }, { 226, "DW" }, { 227, "DW" }, { 228, "DW" },
    { 229, "DW" }, { 230, "DW" }, { 231, "DW" }, { 232, "DW" }, { 233, "DW" }, { 234, "DW" },
    { 279, "DW" }, { 281, "DW" }, { 299, "DW" },
    { 222, "OW" }, { 235, "OW" }, { 236, "OW" }, { 237, "OW" }, { 238, "OW" }, { 239, "OW" },
    { 223, "ORQ" }, { 258, "ORY" }, { 259, "ORM" }, { 260, "ORN" }, { 261, "ORH" },
    { 264, "ORL" }, { 265, "ORS" }, { 266, "ORP" },
    { 240, "UW" }, { 241, "SWM" }, { 242, "SWN" }, { 243, "SRN" }, { 244, "SRM" },
    { 245, "DRB" }, { 277, "DRB" }, { 262, "PWDR" }, { 262, "PW" }, { 223, "ORK" }, { 265, "ORO" }, { 263, "PRNQ" }, { 263, "PRAQ" },
    { 271, "HRAS" }, { 271, "HRMD" }, { 271, "HRMX" }, { 271, "HRDR" }, { 272, "HRAT" },
    { 272, "HRAQ" }, { 273, "HRPI" }, { 273, "HRAR" }, { 273, "HRNQ" },
    { 274, "BRT" }, { 274, "BRF" }, { 275, "BRC" }, { 276, "BRC" }, { 278, "HWDR" },
    { 283, "SW" }, { 286, "SRV" },
    { 295, "SDW" }, { 296, "SDR" }, { 297, "SDC" }, { 298, "SDU" }, { 298, "SD" },
    { 306, "SWR" }, { 307, "SRR" }, { 308, "SWI" }, { 309, "SRI" }, { 310, "SWF" },
    { 311, "SWB" }, { 312, "SRB" }, { 313, "SWA" }, { 314, "SRA" }, { 315, "SWS" },
    { 316, "SRS" }, { 317, "SDA" }, { 318, "WR" }, { 319, "WW" },
};

// Entries of the table, not distinct indices: several letters may share one index and several
// indices the same letters.
const int kCommandCount = int(sizeof kCommands / sizeof kCommands[0]);

} // namespace

CRelayController::CRelayController() = default;

// Picks the best of all table entries whose request length and letters fit the frame; null when
// none does. Longer letters weigh most, then the preferred side, then the HR reply form. For a
// "PWDR" frame the entry "PWDR" scores at least 16 and "PW" at most 10, so the shorter letters
// cannot win.
const CRelayController::Command* CRelayController::FindCommand(const uint8_t* frame,
                                                               int length) const
{
    const Command* best = nullptr;
    int bestScore = -1;
    for (int i = 0; i < kCommandCount; ++i) {
        const Command& c = kCommands[i];
        size_t n = strlen(c.letters);
        // The overhead test keeps the comparison inside the frame and guarantees that Answer can
        // later cut the data out without a negative length.
        if (g_cmdSendLength[c.index] != length || int(n) + RELAY_FRAME_OVERHEAD > length
            || memcmp(frame + RELAY_POS_LETTERS, c.letters, n) != 0)
            continue;
        int score = int(n) * 4;
        // A preference and not a filter: an entry of the other side still answers when it is the
        // sole match.
        if ((c.index >= CMD_FBD_BASE) == m_fbdSide)
            score += 2;
        if (IsHrLongKind(c.letters)
            && (g_cmdReplyLength[c.index] >= 40) == m_longHrReply)
            score += 1;
        // Strictly greater, so on equal scores the earlier table entry wins. The order of
        // kCommands therefore matters.
        if (score > bestScore) {
            best = &c;
            bestScore = score;
        }
    }
    return best;
}

// Runs one request through checksum, command lookup, station check, logging, refusal and reply
// building, in that order. Unreadable or unknown requests get error '1' and are counted, but do
// not enter the logs.
RelayAnswer CRelayController::Answer(const uint8_t* frame, int length)
{
    // Held for the whole call, the observer included. The mutex is not recursive, so an observer
    // must not call back into this object's locking methods.
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_requestCount;
    RelayAnswer answer;
    answer.action = RelayAnswer::Reply;
    if (length < RELAY_FRAME_OVERHEAD || !RelayChecksumMatches(frame, length)) {
        answer.bytes = BuildError(frame, '1');
        return ApplyFault(answer, frame);
    }
    const Command* command = FindCommand(frame, length);
    if (!command) {
        answer.bytes = BuildError(frame, '1');
        return ApplyFault(answer, frame);
    }
    std::string letters = command->letters;
    // "IR" is exempt because its answer is the station number itself, which the sender may not
    // know yet. A request for another station returns at once, so it neither enters the log nor
    // uses up a fault.
    if (letters != "IR" && StationOf(frame) != m_stationId) {
        answer.action = RelayAnswer::Silent;
        return answer;
    }
    m_lastLetters = letters;
    m_log.push_back(letters);
    if (m_observer)
        m_observer(letters);
    // Flipped before the reply index is chosen. SetAlternatingCounterShapes starts it at false, so
    // the first counter read sees true.
    if (m_alternateCounterShapes && letters == "BRC")
        m_longCounterShape = !m_longCounterShape;
    const size_t start = RELAY_POS_LETTERS + letters.size();
    // What lies between the letters and the last three bytes, which are the checksum and ETX.
    const std::string request(reinterpret_cast<const char*>(frame) + start,
                              size_t(length - 3) - start);
    m_requestData.push_back(request);
    // Settled before DataFor applies the request, so the length follows from the state the request
    // met.
    const int replyLength =
        g_cmdReplyLength[ImageReplyIndex(letters, request, ReplyIndex(*command, request))];
    // Comes after the logging and before any canned data: a refused request appears in the logs,
    // changes nothing, and is refused even if a reply was set for its letters.
    if (const char code = RefusalCode(letters, request)) {
        answer.bytes = BuildError(frame, code);
        return ApplyFault(answer, frame);
    }
    std::string data;
    std::vector<uint8_t> fbdReply;
    // Canned data has priority over every other source. The FBD image comes next and delivers a
    // complete frame, so BuildReply is bypassed.
    if (!m_replyData.count(letters) && FbdImageReply(letters, request, frame, &fbdReply)) {
        answer.bytes = fbdReply;
        return ApplyFault(answer, frame);
    }
    // Without canned data the ladder image is asked first, then the operand states and live
    // values, and DataFor handles the rest. Canned letters also go through DataFor, which returns
    // their text before it touches any state.
    if (m_replyData.count(letters) || !ImageReadData(letters, request, &data))
        data = IsStateRead(letters) && !m_replyData.count(letters)
                 ? BlockValueReply(letters, request,
                                   ImageReplyIndex(letters, request, ReplyIndex(*command, request)))
                 : DataFor(letters, request);
    // A wrong password is refused in the reply: its first data byte is '1'.
    if (letters == "PA")
        data = m_replyData.count(letters) ? (data == "ok" ? "0" : data) : PasswordAnswer(request);
    // The "MR" reply carries the brand marker where other replies repeat the request's character.
    char idChar = letters == "MR" ? m_brandMarker : char(frame[RELAY_POS_ID]);
    answer.bytes = BuildReply(frame, ReplyEcho(letters), data, replyLength, idChar);
    return ApplyFault(answer, frame);
}

// The error code a controller refuses the request with, 0 when it takes it:
// '2' for a program change while running, '4' for a value out of range.
char CRelayController::RefusalCode(const std::string& letters, const std::string& request) const
{
    if (m_running && (letters == "CL" || letters == "LW"))
        return '2';
    // Checked ahead of DataFor, which then reads the clock fields without testing them again.
    if (letters == "BWR" && !ClockRequestInRange(request))
        return '4';
    if (letters == "PA") {
        // Exactly the four characters PasswordAnswer converts. "00AF" passes, "00af" and "12" are
        // refused with '4'.
        for (size_t i = 0; i < 4; ++i)
            if (i >= request.size() || !isxdigit(static_cast<unsigned char>(request[i]))
                || islower(static_cast<unsigned char>(request[i])))
                return '4';
    }
    return 0;
}

// The weekday (0-6) and the six two-digit fields of a clock write, each
// within its range.
bool CRelayController::ClockRequestInRange(const std::string& request)
{
    // The weekday is character 3 and the fields follow from character 4. "0003123000240615" is
    // weekday 3, 12:30:00, year 24, month 6, day 15.
    if (request.size() < 16 || request[3] < '0' || request[3] > '6')
        return false;
    // In request order: hour, minute, second, year, month, day. Decimal's -1 lies below each lower
    // bound, so non-digits are refused as well. The day is not checked against the month.
    const int low[] = { 0, 0, 0, 0, 1, 1 };
    const int high[] = { 23, 59, 59, 99, 12, 31 };
    for (int i = 0; i < 6; ++i) {
        const int v = Decimal(request, size_t(4 + 2 * i));
        if (v < low[i] || v > high[i])
            return false;
    }
    return true;
}

// '0' for an accepted password, '1' for a refused one. The right password
// unlocks the controller; an unlocked controller, or one without a
// password, takes the value as its new password.
std::string CRelayController::PasswordAnswer(const std::string& request)
{
    int value = 0;
    // Most significant digit first: "1234" becomes 0x1234.
    for (size_t i = 0; i < 4 && i < request.size(); ++i)
        value = value * 16 + HexDigitValue(request[i], 0);
    // Setting a password leaves the controller unlocked, so the following "PA" replaces it again.
    // "0000" removes the password.
    if (m_password == 0 || m_passwordUnlocked) {
        m_password = value;
        m_passwordUnlocked = value != 0;
        return "0";
    }
    // A wrong value changes nothing. With 0x1234 set and locked, "0000" is refused; after "1234"
    // the same "0000" is accepted and clears the password.
    if (value != m_password)
        return "1";
    m_passwordUnlocked = true;
    return "0";
}

// The data characters of the reply, and the effect of the request.
std::string CRelayController::DataFor(const std::string& letters, const std::string& request)
{
    // Returned before any effect: with a canned reply for "RU", for instance, the request does not
    // start the controller.
    auto canned = m_replyData.find(letters);
    if (canned != m_replyData.end())
        return canned->second;
    if (letters == "MR") {
        char text[8];
        // Run flag, two firmware digits, model code in hex and password flag, six characters in
        // all. A fresh controller gives "035800".
        snprintf(text, sizeof text, "%c%c%c%02X%c", m_running ? '1' : '0', m_firmware[0],
                 m_firmware[1], m_modelCode & 0xFF, m_password ? '1' : '0');
        return text;
    }
    if (letters == "IR")
        return TwoDigits(m_stationId);
    // The array has no terminating null, so the length must be given.
    if (letters == "SRV")
        return std::string(m_firmware, 3);
    if (letters == "BRR") {
        const RelayControllerClock& c = m_clock;
        // A fresh controller's clock gives "11120000240101": a leading '1', weekday 1, 12:00:00,
        // then year, month and day.
        return "1" + std::to_string(c.weekday % 7) + TwoDigits(c.hour) + TwoDigits(c.minute)
             + TwoDigits(c.second) + TwoDigits(c.year) + TwoDigits(c.month) + TwoDigits(c.day);
    }
    if (letters == "BWR") {
        RelayControllerClock& c = m_clock;
        c.weekday = request[3] - '0';
        // The same order as the limits in ClockRequestInRange; the two lists must change together.
        int* fields[] = { &c.hour, &c.minute, &c.second, &c.year, &c.month, &c.day };
        for (int i = 0; i < 6; ++i)
            *fields[i] = Decimal(request, size_t(4 + 2 * i));
        return "";
    }
    if (letters == "RU" || letters == "ST") {
        m_running = letters == "RU";
        return "";
    }
    if (letters == "IW") {
        // Without two digits the number stays as it was. The reply still bears the old station, as
        // BuildReply copies it from the request; later requests need the new one.
        if (Decimal(request, 0) >= 0)
            m_stationId = Decimal(request, 0);
        return "";
    }
    if (letters == "WR")
        return m_moduleCodes;
    if (letters == "WW") {
        // Two codes of eight characters. A shorter request is recorded as written but leaves the
        // codes alone.
        if (request.size() >= 16)
            m_moduleCodes = request.substr(0, 16);
        m_written[letters] = request;
        return "";
    }
    // A card operation is busy for one progress poll, then done.
    if (letters == "SDW" || letters == "SDR" || letters == "SDC" || letters == "SDU"
        || letters == "SD") {
        m_sdBusyPolls = 1;
        return "";
    }
    // After a card operation the first poll answers "000" and later ones "100", until another
    // operation starts.
    if (letters == "SDA") {
        if (m_sdBusyPolls > 0) {
            --m_sdBusyPolls;
            return "000";
        }
        return "100";
    }
    if (letters == "CL") {
        // Erases the recorded writes except those whose letters start with 'S'. The iterator
        // continues from erase's result, since the erased one is no longer valid.
        for (auto it = m_written.begin(); it != m_written.end();)
            it = it->first[0] == 'S' ? std::next(it) : m_written.erase(it);
        return "";
    }
    // The general write, told by its second letter. Letters with their own handling, such as "IW"
    // and "WW", must be tested above or they would end here.
    if (letters.size() >= 2 && letters[1] == 'W') {
        NoteImageWrite(letters, request);
        m_written[letters] = request;
        // Also kept under the first two data characters, so that records with different numbers do
        // not replace each other: "XW" with data starting "05" is stored as "XW" and "XW05".
        m_written[letters + request.substr(0, 2)] = request;
        return "";
    }
    // The general read looks for its write twin: "XR" with data "05" tries "XW05", then the latest
    // "XW". If neither was written the data is empty and BuildReply fills the reply with '0'.
    if (letters.size() >= 2 && letters[1] == 'R') {
        std::string key = letters;
        key[1] = 'W';
        auto it = m_written.find(key + request);
        if (it == m_written.end())
            it = m_written.find(key);
        return it == m_written.end() ? "" : it->second;
    }
    return "";
}

// Starts from a frame full of '0' characters, so short data is padded by what is already there,
// and long data is cut ahead of the last three bytes. The checksum comes last because it covers
// the finished content. replyLength must at least hold the header and those three bytes.
std::vector<uint8_t> CRelayController::BuildReply(const uint8_t* request,
                                                  const std::string& letters,
                                                  const std::string& data, int replyLength,
                                                  char idChar) const
{
    std::vector<uint8_t> reply(size_t(replyLength), '0');
    reply[0] = RELAY_STX;
    reply[1] = RELAY_ACK;
    reply[2] = request[2];
    reply[3] = request[3];
    reply[4] = uint8_t(idChar);
    std::string body = letters + data;
    for (size_t i = 0; i < body.size() && int(i) + RELAY_POS_LETTERS < replyLength - 3; ++i)
        reply[RELAY_POS_LETTERS + i] = uint8_t(body[i]);
    RelayAppendChecksum(reply.data(), replyLength);
    return reply;
}

std::vector<uint8_t> CRelayController::BuildError(const uint8_t* request, char code) const
{
    // Always nine bytes, whatever the command. The three zeros are room for the checksum and ETX.
    std::vector<uint8_t> reply = { RELAY_STX, RELAY_NAK, request[2], request[3], '1',
                                   uint8_t(code), 0, 0, 0 };
    RelayAppendChecksum(reply.data(), int(reply.size()));
    return reply;
}

// Changes the finished answer just before it leaves. The request has already taken effect by then,
// so after NoReply or ErrorReply a write is still stored.
RelayAnswer CRelayController::ApplyFault(RelayAnswer answer, const uint8_t* request)
{
    // A count of 0 means used up; a negative one is never decremented and lasts until the fault is
    // replaced.
    if (m_fault == RelayFault::None || m_faultCount == 0)
        return answer;
    if (!m_faultLetters.empty() && m_faultLetters != m_lastLetters)
        return answer;
    // SetFaultAfter(2, NoReply, 1) lets two requests pass, swallows the third and answers the
    // fourth normally.
    if (m_faultDelay > 0) {
        --m_faultDelay;
        return answer;
    }
    if (m_faultCount > 0)
        --m_faultCount;
    switch (m_fault) {
    case RelayFault::NoReply:
        answer.action = RelayAnswer::Silent;
        answer.bytes.clear();
        break;
    case RelayFault::BadChecksum:
        if (answer.bytes.size() >= 3)
            answer.bytes[answer.bytes.size() - 2] ^= 0x01;
        break;
    case RelayFault::ErrorReply:
        answer.bytes = BuildError(request, m_faultCode);
        break;
    case RelayFault::DropLink:
        answer.action = RelayAnswer::Drop;
        // Rounded down: of a 22-byte reply 11 bytes go out.
        answer.bytes.resize(answer.bytes.size() / 2);
        break;
    case RelayFault::None:
        break;
    }
    return answer;
}

// The setters and getters lock because Answer may be running on the serving thread meanwhile.
void CRelayController::SetModelCode(int code) { std::lock_guard<std::mutex> l(m_mutex); m_modelCode = code; }

void CRelayController::SetFirmware(char major, char minor, char third)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_firmware[0] = major;
    m_firmware[1] = minor;
    m_firmware[2] = third;
}

void CRelayController::SetBrandMarker(char marker) { std::lock_guard<std::mutex> l(m_mutex); m_brandMarker = marker; }
void CRelayController::SetStationId(int id) { std::lock_guard<std::mutex> l(m_mutex); m_stationId = id; }
int CRelayController::StationId() const { std::lock_guard<std::mutex> l(m_mutex); return m_stationId; }
void CRelayController::SetRunning(bool running) { std::lock_guard<std::mutex> l(m_mutex); m_running = running; }
bool CRelayController::IsRunning() const { std::lock_guard<std::mutex> l(m_mutex); return m_running; }
void CRelayController::SetClock(const RelayControllerClock& clock) { std::lock_guard<std::mutex> l(m_mutex); m_clock = clock; }
RelayControllerClock CRelayController::Clock() const { std::lock_guard<std::mutex> l(m_mutex); return m_clock; }
void CRelayController::SetPassword(int password)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_password = password;
    // A password set from outside locks the controller again, even if it was unlocked before.
    m_passwordUnlocked = false;
}

int CRelayController::Password() const { std::lock_guard<std::mutex> l(m_mutex); return m_password; }

void CRelayController::SetModuleCodes(const std::string& first, const std::string& second)
{
    // Cuts or front-pads to eight characters: "hxfiv" becomes "   hxfiv". The joined text is thus
    // always the 16 characters "WR" returns.
    auto field = [](const std::string& code) {
        return code.size() >= 8 ? code.substr(0, 8) : std::string(8 - code.size(), ' ') + code;
    };
    std::lock_guard<std::mutex> l(m_mutex);
    m_moduleCodes = field(first) + field(second);
}
void CRelayController::SetFbdSide(bool fbd) { std::lock_guard<std::mutex> l(m_mutex); m_fbdSide = fbd; }
void CRelayController::SetLongHrReply(bool longReply) { std::lock_guard<std::mutex> l(m_mutex); m_longHrReply = longReply; }

void CRelayController::SetAlternatingCounterShapes(bool alternate)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_alternateCounterShapes = alternate;
    m_longCounterShape = false;
}

void CRelayController::SetReplyData(const std::string& letters, const std::string& data)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_replyData[letters] = data;
}

void CRelayController::ClearReplyData(const std::string& letters)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_replyData.erase(letters);
}

// Replaces the whole fault, including the letters and delay of an earlier one. A letter filter and
// a delay therefore cannot be combined through SetFaultOn and SetFaultAfter.
void CRelayController::SetFault(RelayFault fault, int count, char errorCode)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_fault = fault;
    m_faultCount = count;
    m_faultCode = errorCode;
    m_faultLetters.clear();
    m_faultDelay = 0;
}

void CRelayController::SetFaultOn(const std::string& letters, RelayFault fault, int count, char errorCode)
{
    // SetFault takes the mutex itself, so it must be called before the lock below; it also clears
    // the letters, which are set afterwards.
    SetFault(fault, count, errorCode);
    std::lock_guard<std::mutex> l(m_mutex);
    m_faultLetters = letters;
}

void CRelayController::SetFaultAfter(int pass, RelayFault fault, int count, char errorCode)
{
    // As in SetFaultOn, first the call that locks and resets the delay, then the new delay.
    SetFault(fault, count, errorCode);
    std::lock_guard<std::mutex> l(m_mutex);
    m_faultDelay = pass;
}

void CRelayController::ClearFault() { SetFault(RelayFault::None, 0); }
int CRelayController::RequestCount() const { std::lock_guard<std::mutex> l(m_mutex); return m_requestCount; }
std::string CRelayController::LastLetters() const { std::lock_guard<std::mutex> l(m_mutex); return m_lastLetters; }

// Returns a copy, which the caller can read while further requests arrive.
std::vector<std::string> CRelayController::RequestLog() const
{
    std::lock_guard<std::mutex> l(m_mutex);
    return m_log;
}

std::vector<std::string> CRelayController::RequestDataLog() const
{
    std::lock_guard<std::mutex> l(m_mutex);
    return m_requestData;
}

// An empty function switches the notification off.
void CRelayController::SetRequestObserver(std::function<void(const std::string&)> observer)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_observer = std::move(observer);
}

// Accepts the bare letters for the latest write or the letters with two data characters, such as
// "XW05", for one record. Empty when nothing is stored, also after "CL" has erased it.
std::string CRelayController::WrittenData(const std::string& letters) const
{
    std::lock_guard<std::mutex> l(m_mutex);
    auto it = m_written.find(letters);
    return it == m_written.end() ? std::string() : it->second;
}
