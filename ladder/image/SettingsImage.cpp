// Settings, network, glyph and closing frames of the ladder program image
// and the decoders of their read twins. Where a frame and its reply share
// positions, one field list serves both directions.
#include "ladder/image/SettingsImage.h"

#include "link/AppGlobals.h"
#include "link/OperandKind.h"
#include "ladder/CLadderProgram.h"
#include "ladder/image/ImageField.h"
#include "ladder/image/ImageFrame.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Builds the write and read frames for the program's settings and unpacks the replies into the
// program object. An encoder begins a frame with its command letters, places fields at fixed
// offsets and returns the length from finishing it. A decoder tests the reply before storing
// anything, then reads the offsets its encoder wrote, except for calibration, whose reply sits one
// place earlier. Calibration, output cells and registers live in block records reached through one
// cell helper; the other settings are plain members. The firmware gates only answer whether mail
// or address frames apply.
constexpr ImageField F1(BYTE o, EImageField k, BYTE a) { return { o, k, { a, 0, 0 }, 0, nullptr }; }
constexpr ImageField End() { return { 0, IF_END, { 0, 0, 0 }, 0, nullptr }; }

// Calibration fields after the channel digit of "AW" (offset 8), and in
// the "AR" reply without it (offset 7).
const ImageField kCalibration[] = {
    F1(0, IF_DIGIT, 0), F1(1, IF_BCD, 1), F1(3, IF_SIGN, 2), F1(4, IF_BCD, 3), End(),
};
// Laid out as the field list stores it: gain digit 0, gain pair 10 in BCD, sign, offset pair. Both
// the comparison and the reset copy these four bytes as they stand.
const BYTE kCalibrationDefault[4] = { 0, 0x10, 0, 0 };

// One register value field (flag, sign, five digits) at offset 0.
const ImageField kValueField[] = { { 0, IF_S7, { 0, 1, 2 }, 0, nullptr }, End() };
const int VALUE_FIELD_CHARS = 7;
// Five places before the command letters, four letters, then a two-character number and a
// two-character count.
const int FIELDS_AT = 13;

// The table index t selects from these arrays, from MappingTable and from MappingTableSize, so all
// of them must keep the order inputs, outputs, analog inputs, analog outputs.
const char* const kMappingWrite[MAPPING_TABLES] = { "GWNI", "GWNQ", "GWAI", "GWAQ" };
const char* const kMappingRead[MAPPING_TABLES] = { "GRNI", "GRNQ", "GRAI", "GRAQ" };
const char kMappingTableLetter[MAPPING_TABLES] = { '$', '%', '&', '\'' };

// The cell begins after the first byte of the block record; field byte indexes count from there.
BYTE* CellOf(CLadderProgram& p, EBlockTable table, int n) { return p.BlockRecord(table, n) + 1; }
const BYTE* CellOf(const CLadderProgram& p, EBlockTable table, int n) { return p.BlockRecord(table, n) + 1; }

void PutHexBytes(BYTE* at, const BYTE* bytes, int count)
{
    for (int i = 0; i < count; ++i)
        PutImageNumber(at + 2 * i, bytes[i]);
}

void GetHexBytes(const BYTE* at, BYTE* bytes, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[i] = ImagePair(at + 2 * i);
}

CString IpText(const BYTE ip[4])
{
    CString text;
    text.Format("%d.%d.%d.%d", ip[0], ip[1], ip[2], ip[3]);
    return text;
}

// A text cut at width and padded with blanks.
void PutPadded(BYTE* at, const CString& text, int width)
{
    for (int i = 0; i < width; ++i)
        at[i] = i < text.GetLength() ? BYTE(text[i]) : ' ';
}

CString GetTrimmed(const BYTE* at, int width)
{
    // The width bounds the string, since a reply field has no terminator of its own.
    return CProgramBase::TrimTrailingBlanks(CString(reinterpret_cast<const char*>(at), width));
}

BOOL ReplyNumberIs(const BYTE* at, int value)
{
    return ImageNumberAt(at) == value;
}

CNetMapEntry* MappingTable(CProgramBase& p, int t)
{
    CNetMapEntry* tables[MAPPING_TABLES] = { p.m_NetInputs, p.m_NetOutputs, p.m_NetAnalogInputs,
                                             p.m_NetAnalogOutputs };
    return tables[t];
}

const CNetMapEntry* MappingTable(const CProgramBase& p, int t)
{
    // The cast only borrows the table lookup above; the result goes back to the caller as const.
    return MappingTable(const_cast<CProgramBase&>(p), t);
}

// The inverse of FormatOperandAddress: "X hh 0" for one-letter kinds,
// "DR hh" / "LG hh" for two; FALSE for any other text ("0000").
BOOL ParseOperandAddress(const BYTE* at, int* kind, int* number)
{
    // Two-letter kinds have their number one place later than the others: "DR1F" is DR 31, while
    // "I0C0" is I 12 with its last character ignored.
    if ((at[0] == 'D' && at[1] == 'R') || (at[0] == 'L' && at[1] == 'G')) {
        *kind = at[0] == 'D' ? OPKIND_DR : OPKIND_LG;
        *number = ImagePair(at + 2);
        return TRUE;
    }
    static const struct { char letter; int kind; } kLetters[] = {
        { 'I', OPKIND_I }, { 'Q', OPKIND_Q }, { 'M', OPKIND_M },
        { 'T', OPKIND_T }, { 'C', OPKIND_C }, { 'N', OPKIND_N },
    };
    for (const auto& row : kLetters) {
        if (at[0] == row.letter) {
            *kind = row.kind;
            *number = ImagePair(at + 1);
            return TRUE;
        }
    }
    // Kind and number stay unwritten here, so a caller must test the result before using them.
    return FALSE;
}

} // namespace

int AnalogChannelCount(const CProgramBase& program)
{
    // The comparison is strict: "1.6" still gives four channels, "1.7" gives all eight.
    return std::atof(program.m_strFirmware.GetString()) > 1.6 ? ANALOG_CHANNELS : 4;
}

BOOL IsAnalogChannelSent(const CLadderProgram& program, int channel)
{
    // A channel still at the default needs no frame.
    return std::memcmp(CellOf(program, BLOCK_AI_CAL, channel), kCalibrationDefault, 4) != 0;
}

int EncodeAnalogChannel(const CLadderProgram& program, int channel, int station, BYTE* frame)
{
    BeginImageFrame(frame, station, "AW");
    // The channel digit takes place 7 and pushes the calibration fields to 8.
    frame[7] = HexDigit(channel);
    EncodeImageFields(kCalibration, CellOf(program, BLOCK_AI_CAL, channel), frame + 8);
    return FinishImageFrame(frame, CMD_AW);
}

int BuildAnalogChannelRead(int channel, int station, BYTE* frame)
{
    const char selector[2] = { char(HexDigit(channel)), 0 };
    return BuildImageRead(frame, station, "AR", selector, CMD_AR);
}

// Gain (three digits), sign, offset (two digits): a digit place holding
// anything else is no calibration.
BOOL IsCalibrationReply(const BYTE* reply)
{
    // Place 10 is left out because it holds the sign.
    for (int pos : { 7, 8, 9, 11, 12 })
        if (reply[pos] < '0' || reply[pos] > '9')
            return FALSE;
    return TRUE;
}

BOOL DecodeAnalogChannel(CLadderProgram& program, int channel, const BYTE* reply)
{
    if (channel < 1 || channel > ANALOG_CHANNELS || !IsCalibrationReply(reply))
        return FALSE;
    // The reply does not name its channel, so the caller must pass the one it asked for; a
    // mismatch cannot be noticed here.
    DecodeImageFields(kCalibration, reply + 7, CellOf(program, BLOCK_AI_CAL, channel));
    return TRUE;
}

void ResetAnalogChannel(CLadderProgram& program, int channel)
{
    std::memcpy(CellOf(program, BLOCK_AI_CAL, channel), kCalibrationDefault, 4);
}

int EncodePresetFrame(const CLadderProgram& program, int first, int station, BYTE* frame)
{
    BeginImageFrame(frame, station, "HWDR");
    PutImageNumber(frame + 9, first);
    // The count "04" must agree with PRESET_FRAME_REGISTERS.
    frame[11] = '0';
    frame[12] = '4';
    for (int j = 0; j < PRESET_FRAME_REGISTERS; ++j) {
        // Registers are numbered from 1, the array from 0.
        const int value = program.m_RegisterValues[first + j - 1];
        char text[16];
        std::snprintf(text, sizeof text, "%.5d", value);
        // The precision pads digits only and a minus sign comes on top: -42 prints as "-00042".
        // Taking the last five characters drops the sign, which goes into the place before them,
        // giving "-00042" on the wire and "000042" for 42.
        const size_t length = std::strlen(text);
        BYTE* at = frame + 13 + 6 * j;
        at[0] = value < 0 ? '-' : '0';
        std::memcpy(at + 1, text + length - 5, 5);
    }
    return FinishImageFrame(frame, CMD_HWDR);
}

int BuildPresetRead(int first, int station, BYTE* frame)
{
    // The first two places are filled with the register number below; the rest is the count and
    // the terminator. Register 208 gives "D004".
    char selector[5] = { 0, 0, '0', '4', 0 };
    PutImageNumber(reinterpret_cast<BYTE*>(selector), first);
    return BuildImageRead(frame, station, "HRDR", selector, CMD_HRDR);
}

BOOL DecodePresetFrame(CLadderProgram& program, int first, const BYTE* reply)
{
    // The echoed register number must match, and all four registers from first on must lie inside
    // the register array.
    if (!ReplyNumberIs(reply + 9, first) || first < 1 || first + 3 > LADDER_DR_COUNT)
        return FALSE;
    for (int k = 0; k < PRESET_FRAME_REGISTERS; ++k) {
        const BYTE* at = reply + 13 + 6 * k;
        int value = 0;
        // Place 0 is the sign, so the digits start at 1.
        for (int i = 1; i <= 5; ++i)
            value = value * 10 + ImageNibble(at[i]);
        program.m_RegisterValues[first + k - 1] = at[0] == '-' ? -value : value;
    }
    return TRUE;
}

BOOL IsOutputTableSet(const CLadderProgram& program, BOOL nq)
{
    const EBlockTable table = nq ? BLOCK_NQ : BLOCK_AQ;
    const int count = nq ? NQ_OUTPUTS : AQ_OUTPUTS;
    for (int n = 1; n <= count; ++n) {
        const BYTE* cell = CellOf(program, table, n);
        // The three bytes are the ones the value field uses, so a cell with all of them zero
        // counts as unset.
        if (cell[0] || cell[1] || cell[2])
            return TRUE;
    }
    return FALSE;
}

int EncodeOutputTable(const CLadderProgram& program, BOOL nq, int station, BYTE* frame)
{
    const EBlockTable table = nq ? BLOCK_NQ : BLOCK_AQ;
    const int count = nq ? NQ_OUTPUTS : AQ_OUTPUTS;
    BeginImageFrame(frame, station, nq ? "PWNQ" : "PWAQ");
    // First output 01, then the count in hexadecimal: 0F is the 15 NQ outputs, 04 the four AQ
    // outputs. The read request uses the same selectors.
    std::memcpy(frame + 9, nq ? "010F" : "0104", 4);
    for (int n = 1; n <= count; ++n)
        EncodeImageFields(kValueField, CellOf(program, table, n),
                          frame + FIELDS_AT + VALUE_FIELD_CHARS * (n - 1));
    return FinishImageFrame(frame, nq ? CMD_PWNQ : CMD_PWAQ);
}

int BuildOutputTableRead(BOOL nq, int station, BYTE* frame)
{
    return nq ? BuildImageRead(frame, station, "PRNQ", "010F", CMD_PRNQ)
              : BuildImageRead(frame, station, "PRAQ", "0104", CMD_PRAQ);
}

BOOL DecodeOutputTable(CLadderProgram& program, BOOL nq, const BYTE* reply)
{
    const EBlockTable table = nq ? BLOCK_NQ : BLOCK_AQ;
    const int count = nq ? NQ_OUTPUTS : AQ_OUTPUTS;
    if (!IsImageReply(reply, nq ? CMD_PRNQ : CMD_PRAQ))
        return FALSE;
    // A separate pass checks the whole table before the first cell is stored; with one loop, a bad
    // last field would leave the earlier cells already overwritten.
    for (int n = 1; n <= count; ++n)
        if (!IsWideParamWellFormed(kValueField[0], reply + FIELDS_AT + VALUE_FIELD_CHARS * (n - 1)))
            return FALSE;
    for (int n = 1; n <= count; ++n)
        DecodeImageFields(kValueField, reply + FIELDS_AT + VALUE_FIELD_CHARS * (n - 1),
                          CellOf(program, table, n));
    return TRUE;
}

int BuildRegisterRead(int n, int station, BYTE* frame)
{
    // The count is hexadecimal: "10" asks for 16 registers and must agree with REGISTERS_PER_READ.
    char selector[5] = { 0, 0, '1', '0', 0 };
    PutImageNumber(reinterpret_cast<BYTE*>(selector), n);
    return BuildImageRead(frame, station, "PRDR", selector, CMD_PRDR);
}

BOOL DecodeRegisterRead(CLadderProgram& program, int n, const BYTE* reply)
{
    if (n < 1 || n > REGISTER_READS || !ReplyNumberIs(reply + 9, n))
        return FALSE;
    // Read 2 fills registers 17 to 32, and read 15 ends at 240.
    for (int k = 0; k < REGISTERS_PER_READ; ++k)
        DecodeImageFields(kValueField, reply + FIELDS_AT + VALUE_FIELD_CHARS * k,
                          CellOf(program, BLOCK_DR, REGISTERS_PER_READ * (n - 1) + k + 1));
    return TRUE;
}

int MappingTableSize(int t)
{
    static const int kSizes[MAPPING_TABLES] = { NET_INPUT_COUNT, NET_OUTPUT_COUNT,
                                                NET_ANALOG_INPUT_COUNT, NET_ANALOG_OUTPUT_COUNT };
    return kSizes[t];
}

BOOL IsMappingTableSkipped(const CProgramBase& program, int t)
{
    return program.IsMappingTableEmpty(kMappingTableLetter[t]);
}

BOOL IsMappingEntrySent(const CProgramBase& program, int t, int i)
{
    return !MappingTable(program, t)[i].IsEmpty();
}

int EncodeMappingEntry(const CProgramBase& program, int t, int i, int station, BYTE* frame)
{
    const CNetMapEntry& entry = MappingTable(program, t)[i];
    BeginImageFrame(frame, station, kMappingWrite[t]);
    // Entries are numbered from 1 on the wire. The four address bytes follow as eight hexadecimal
    // characters, then the four-character operand.
    PutImageNumber(frame + 9, i + 1);
    PutHexBytes(frame + 11, entry.m_ip, 4);
    std::memcpy(frame + 19, FormatOperandAddress(entry.m_nType, entry.m_nNumber).GetString(), 4);
    // The four tables share one command index here, and another for reading; only the command
    // letters tell them apart.
    return FinishImageFrame(frame, CMD_GWNI);
}

int BuildMappingRead(int t, int i, int station, BYTE* frame)
{
    char selector[3] = {};
    PutImageNumber(reinterpret_cast<BYTE*>(selector), i + 1);
    return BuildImageRead(frame, station, kMappingRead[t], selector, CMD_GRNI);
}

BOOL DecodeMappingEntry(CProgramBase& program, int t, int i, const BYTE* reply)
{
    if (i < 0 || i >= MappingTableSize(t) || !ReplyNumberIs(reply + 9, i + 1))
        return FALSE;
    CNetMapEntry& entry = MappingTable(program, t)[i];
    GetHexBytes(reply + 11, entry.m_ip, 4);
    // The address is held both as bytes and as text, so both are renewed together.
    entry.m_strIp = IpText(entry.m_ip);
    int kind = 0;
    int number = 0;
    if (ParseOperandAddress(reply + 19, &kind, &number)) {
        entry.m_nType = kind;
        entry.m_nNumber = number;
    } else {
        // An operand that cannot be parsed clears the kind only; the old number stays in the
        // entry.
        entry.m_nType = 0;
    }
    return TRUE;
}

int EncodeUnitTable(const CProgramBase& program, int station, BYTE* frame)
{
    BeginImageFrame(frame, station, "SWB");
    // Any nonzero mode travels as '1', so a read gives back 0 or 1 and not the original value.
    frame[8] = program.m_nNetMode != 0 ? '1' : '0';
    frame[9] = '0';
    for (int i = 0; i < IP_ENTRY_COUNT; ++i) {
        const CIpEntry& unit = program.m_IpEntries[i];
        char id[16];
        std::snprintf(id, sizeof id, "%02X", unit.m_nValue);
        // Ten characters a unit, two for the id and eight for the address: the first unit starts
        // at 10, the second at 20.
        BYTE* at = frame + 10 + 10 * i;
        at[0] = BYTE(id[0]);
        at[1] = BYTE(id[1]);
        PutHexBytes(at + 2, unit.m_ip, 4);
    }
    return FinishImageFrame(frame, CMD_SWB);
}

BOOL DecodeUnitTable(CProgramBase& program, const BYTE* reply)
{
    // The mode digit and the whole unit table are checked before the first member changes. Place
    // 9, a fixed '0' in the write frame, is not examined.
    if (!IsImageReply(reply, CMD_SRB) || !AreDecimalChars(reply + 8, 1)
        || !AreHexChars(reply + 10, 10 * IP_ENTRY_COUNT))
        return FALSE;
    program.m_nNetMode = reply[8] == '0' ? 0 : 1;
    for (int i = 0; i < IP_ENTRY_COUNT; ++i) {
        CIpEntry& unit = program.m_IpEntries[i];
        const BYTE* at = reply + 10 + 10 * i;
        unit.m_nValue = ImagePair(at);
        GetHexBytes(at + 2, unit.m_ip, 4);
        unit.m_strIp = IpText(unit.m_ip);
    }
    return TRUE;
}

int EncodeMailSettings(const CProgramBase& program, int station, BYTE* frame)
{
    const BOOL user = program.m_bMailUserDefined != 0;
    const CMailServerSettings& account = user ? program.m_mailUser : program.m_mailDefault;
    // The resolved address counts only for a user account whose server is in mode 1; otherwise the
    // address stored with the chosen account is sent.
    const BYTE* ip = user && program.m_mailUserUrl.m_nMode == 1 ? program.m_mailUserUrl.m_resolvedIp
                                                                : account.m_serverIp;
    BeginImageFrame(frame, station, "SWA");
    PutHexBytes(frame + 8, ip, 4);
    // Four hexadecimal digits: a port beyond them is never cut to another.
    const int wirePort = std::min(std::max(account.m_nPort, 0), MAIL_PORT_MAX);
    char port[16];
    // Port 25 becomes "0019".
    std::snprintf(port, sizeof port, "%.4X", wirePort);
    std::memcpy(frame + 16, port, 4);
    PutPadded(frame + 20, account.m_strSender, 48);
    PutPadded(frame + 68, account.m_strPassword, 18);
    // The receiver comes from the user settings even when the default account supplies the rest;
    // the decoder stores it there in both cases too.
    PutPadded(frame + 86, program.m_mailUser.m_strReceiver, 48);
    return FinishImageFrame(frame, CMD_SWA);
}

// Server address and port in hexadecimal, then sender, code and receiver
// as text padded with blanks.
static BOOL IsMailReply(const BYTE* reply)
{
    // Twelve hexadecimal characters are the address (8) and the port (4); the text fields run on
    // from place 20 without gaps.
    return IsImageReply(reply, CMD_SRA) && AreHexChars(reply + 8, 12)
        && AreTextChars(reply + 20, 48 + 18 + 48);
}

BOOL DecodeMailSettings(CProgramBase& program, const BYTE* reply)
{
    if (!IsMailReply(reply))
        return FALSE;
    const CString code = GetTrimmed(reply + 68, 18);
    // The reply has no flag for the kind of account, so the code text decides: a match with the
    // default means the default account, and the server, port and sender in the reply are then not
    // taken.
    if (code == program.m_mailDefault.m_strPassword) {
        program.m_bMailUserDefined = 0;
    } else {
        CMailServerSettings& user = program.m_mailUser;
        program.m_bMailUserDefined = 1;
        user.m_strPassword = code;
        GetHexBytes(reply + 8, user.m_serverIp, 4);
        // The port is two byte pairs, high pair first: "0019" gives 0 * 256 + 25.
        user.m_nPort = (ImagePair(reply + 16) << 8) | ImagePair(reply + 18);
        user.m_strSender = GetTrimmed(reply + 20, 48);
        // The reply carries a numeric address only. Leaving mode 1 set would make the next encode
        // send the resolved address instead of the one just stored.
        program.m_mailUserUrl.m_nMode = 0;
    }
    program.m_mailUser.m_strReceiver = GetTrimmed(reply + 86, 48);
    return TRUE;
}

int EncodeNetAddresses(const CProgramBase& program, int station, BYTE* frame)
{
    // Four addresses of eight characters each, in the order own, mask, gateway, master; the
    // decoder relies on the same order.
    BeginImageFrame(frame, station, "SWI");
    PutHexBytes(frame + 8, program.m_ipAddress, 4);
    PutHexBytes(frame + 16, program.m_ipMask, 4);
    PutHexBytes(frame + 24, program.m_ipGateway, 4);
    PutHexBytes(frame + 32, program.m_ipMaster, 4);
    return FinishImageFrame(frame, CMD_SWI);
}

BOOL DecodeNetAddresses(CProgramBase& program, const BYTE* reply)
{
    if (!IsImageReply(reply, CMD_SRI) || !AreHexChars(reply + 8, 32))
        return FALSE;
    GetHexBytes(reply + 8, program.m_ipAddress, 4);
    GetHexBytes(reply + 16, program.m_ipMask, 4);
    GetHexBytes(reply + 24, program.m_ipGateway, 4);
    GetHexBytes(reply + 32, program.m_ipMaster, 4);
    return TRUE;
}

// Firmware versions are single precision; the gates compare them widened
// with double constants, as the controller's firmware steps were named.
BOOL IsMailSent(float firmware)
{
    // Widening shows the rounding of single precision: 0.19 becomes slightly less than the double
    // 0.19, so version 0.19 fails the first gate and 0.20 passes it.
    const double v = firmware;
    const CString brand = LoadBrandWord();
    if (brand == "TALVIR")
        return v > 0.19;
    return v > 1.16 || (brand == "ZUL" && v > 0.01);
}

BOOL IsNetAddressSent(float firmware)
{
    const double v = firmware;
    // With either limit the address frame ends about where mail begins: 1.16 still passes here and
    // 1.17 does not. The brand with the low mail limit of 0.01 can pass both gates.
    return LoadBrandWord() == "TALVIR" ? v < 0.2 : v < 1.169;
}

int EncodeUserGlyph(const CProgramBase& program, int i, int station, BYTE* frame)
{
    BeginImageFrame(frame, station, "UW");
    // The code is the glyph index moved up by 5, so glyph 0 is sent as code 5 and glyph 59 as 64.
    PutImageNumber(frame + 7, i + GLYPH_FIRST_CODE);
    // One place more than the digits leaves room for a terminator, which is not copied into the
    // frame.
    char hex[GLYPH_HEX_CHARS + 1] = {};
    CProgramBase::GlyphToHex(program.m_UserGlyphs[i], hex);
    std::memcpy(frame + 9, hex, GLYPH_HEX_CHARS);
    return FinishImageFrame(frame, CMD_UW);
}

int BuildUserGlyphRead(int i, int station, BYTE* frame)
{
    char selector[3] = {};
    PutImageNumber(reinterpret_cast<BYTE*>(selector), i + GLYPH_FIRST_CODE);
    return BuildImageRead(frame, station, "UR", selector, CMD_UR);
}

BOOL DecodeUserGlyph(CProgramBase& program, int i, const BYTE* reply)
{
    // The index is tested as well as the echoed code, because it selects the glyph to overwrite.
    if (i < 0 || i >= USER_GLYPH_COUNT || !ReplyNumberIs(reply + 7, i + GLYPH_FIRST_CODE))
        return FALSE;
    // The zeroed extra place ends the string, as the digits in the reply run straight on into the
    // rest of the frame.
    char hex[GLYPH_HEX_CHARS + 1] = {};
    std::memcpy(hex, reply + 9, GLYPH_HEX_CHARS);
    CProgramBase::HexToGlyph(hex, program.m_UserGlyphs[i]);
    return TRUE;
}

int EncodeEndOfWrite(int station, BYTE* frame)
{
    // The frame has no fields: the letters are followed directly by the finish, under the index
    // CMD_CL.
    BeginImageFrame(frame, station, "EW");
    return FinishImageFrame(frame, CMD_CL);
}
