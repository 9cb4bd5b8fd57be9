// The request builders: each writes a complete request for its command
// index, the station's header, its letters and data and the checksum.
#include "link/CRelayLink.h"

#include <algorithm>
#include <cstdio>

namespace {

// Assembles requests as fixed-width text. Apart from BuildAWHeader, a builder turns its arguments
// into characters and hands letters, data and command index to Compose, which looks up the frame
// length by the index, cuts or fills the text to fit and closes the frame. The index must
// therefore suit the letters, and field widths must not vary, or later fields shift. The caller
// supplies a buffer large enough for the command's length. Builders that return BOOL refuse bad
// arguments before writing to the frame.
std::string Raw(char c)
{
    return std::string(1, c);
}

// The coil list letter of a BuildOR index; 0 for an index without one.
char CoilListLetter(int command)
{
    switch (command) {
    case CMD_AR: return 'K';
    case CMD_UR: return 'O';
    case CMD_ORQ: case CMD_FBD_ORQ: return 'Q';
    case CMD_ORY: case CMD_FBD_ORY: return 'Y';
    case CMD_ORM: case CMD_FBD_ORM: return 'M';
    case CMD_ORN: case CMD_FBD_ORN: return 'N';
    case CMD_ORH: case CMD_FBD_ORH: return 'H';
    case CMD_ORL: case CMD_FBD_ORL: return 'L';
    case CMD_ORP: case CMD_FBD_ORP: return 'P';
    case CMD_ORS: case CMD_FBD_ORS: return 'S';
    default: return 0;
    }
}

} // namespace

std::string CRelayLink::Digit(int v)
{
    return std::string(1, char(HexDigit(v)));
}

// Two decimal digits for 0 to 99: 37 gives "37". From 100 the tens pass 9 and go out as a letter,
// 105 as "A5".
std::string CRelayLink::TwoDigits(int v)
{
    return Digit(v / 10) + Digit(v % 10);
}

int CRelayLink::Compose(BYTE* frame, const char* letters, const std::string& data, int command,
                        int station) const
{
    const int n = RelayRequestLength(command);
    if (n < RELAY_FRAME_OVERHEAD)
        return 0;
    WriteRequestHeader(frame, station);
    const std::string body = std::string(letters) + data;
    // The last three bytes stay free for the two checksum digits and ETX. With a length of 12,
    // letters and data get bytes 5 to 8, so "CL" without data goes out as "CL00"; longer text is
    // cut there without notice.
    const int room = n - 3;
    int pos = RELAY_POS_LETTERS;
    for (size_t i = 0; i < body.size() && pos < room; ++i)
        frame[pos++] = BYTE(body[i]);
    while (pos < room)
        frame[pos++] = '0';
    AppendChecksum(frame, n);
    return n;
}

void CRelayLink::BuildCL(BYTE* frame) { Compose(frame, "CL", "", CMD_CL); }
void CRelayLink::BuildRU(BYTE* frame) { Compose(frame, "RU", "", CMD_RU); }
void CRelayLink::BuildST(BYTE* frame) { Compose(frame, "ST", "", CMD_ST); }
void CRelayLink::BuildMR(BYTE* frame) { Compose(frame, "MR", "", CMD_MR); }
// Names station 1 explicitly; QueryModuleId uses this request to learn which ID the controller
// answers with.
void CRelayLink::BuildIR(BYTE* frame) { Compose(frame, "IR", "", CMD_IR, 1); }
void CRelayLink::BuildIW(BYTE* frame, int id) { Compose(frame, "IW", TwoDigits(id), CMD_IW); }

BOOL CRelayLink::BuildPA(BYTE* frame, int password)
{
    if (password < 0 || password > 0xFFFF)
        return FALSE;
    // Four hexadecimal digits, highest first: 6703 (0x1A2F) gives 1, 10, 2 and 15, sent as "1A2F".
    std::string data = Digit(password / 4096) + Digit(password % 4096 / 256)
                     + Digit(password % 256 / 16) + Digit(password % 16);
    Compose(frame, "PA", data, CMD_PA);
    return TRUE;
}

void CRelayLink::BuildSR(BYTE* frame) { Compose(frame, "SR", "", CMD_SR); }

void CRelayLink::BuildSRValue(BYTE* frame, char value, int command)
{
    Compose(frame, "SR", Raw(value), command);
}

void CRelayLink::BuildSW(BYTE* frame, int a, int b, int c, int d, int e, int f)
{
    Compose(frame, "SW", Digit(a) + Digit(b) + Digit(c) + Digit(d) + Digit(e) + Digit(f), CMD_SW);
}

// Same layout as BuildSW with the second digit fixed at 1.
void CRelayLink::BuildSWMode(BYTE* frame, int a, int b, int c, int d, int e)
{
    Compose(frame, "SW", Digit(a) + "1" + Digit(b) + Digit(c) + Digit(d) + Digit(e), CMD_SW);
}

void CRelayLink::BuildSWExt(BYTE* frame, char value, int a, int b, int c, int d, int e, int f)
{
    std::string data = Raw(value) + TwoDigits(a) + TwoDigits(b) + TwoDigits(c) + TwoDigits(d)
                     + TwoDigits(e) + TwoDigits(f);
    Compose(frame, "SW", data, CMD_SW_EXT);
}

void CRelayLink::BuildSWM(BYTE* frame, int a, int b, int c, int d, int twoDigit, int e)
{
    // A value outside 6 to 90 goes out as "00", still two characters, so the last digit keeps its
    // place.
    std::string field = twoDigit >= 6 && twoDigit <= 90 ? TwoDigits(twoDigit) : "00";
    Compose(frame, "SWM", Digit(a) + Digit(b) + Digit(c) + Digit(d) + field + Digit(e), CMD_SWM);
}

void CRelayLink::BuildSRM(BYTE* frame) { Compose(frame, "SRM", "", CMD_SRM); }

// Seven single digits and nine pairs make 25 characters; a[3], a[8] and a[13] each go out after
// the two entries that follow them in the array.
void CRelayLink::BuildSWN(BYTE* frame, const int a[16])
{
    // a1..a16 go out in the controller's field order, not in index order.
    std::string data = Digit(a[0]) + TwoDigits(a[1]) + Digit(a[2]) + TwoDigits(a[4])
                     + Digit(a[5]) + TwoDigits(a[3]) + TwoDigits(a[6]) + Digit(a[7])
                     + TwoDigits(a[9]) + Digit(a[10]) + TwoDigits(a[8]) + TwoDigits(a[11])
                     + Digit(a[12]) + TwoDigits(a[14]) + Digit(a[15]) + TwoDigits(a[13]);
    Compose(frame, "SWN", data, CMD_SWN);
}

void CRelayLink::BuildSRN(BYTE* frame) { Compose(frame, "SRN", "", CMD_SRN); }

void CRelayLink::BuildSWR(BYTE* frame, int a, int c, int b)
{
    Compose(frame, "SWR", Digit(a) + TwoDigits(c) + Digit(b), CMD_SWR);
}

void CRelayLink::BuildSRR(BYTE* frame) { Compose(frame, "SRR", "", CMD_SRR); }
void CRelayLink::BuildXR(BYTE* frame) { Compose(frame, "XR", "", CMD_XR); }
void CRelayLink::BuildXW(BYTE* frame, int a, int b) { Compose(frame, "XW", Digit(a) + Digit(b), CMD_XW); }
void CRelayLink::BuildER(BYTE* frame) { Compose(frame, "ER", "", CMD_ER); }
void CRelayLink::BuildAR(BYTE* frame, int selector) { Compose(frame, "AR", Digit(selector), CMD_AR); }

// Writes bytes 0 to 6 only; data, checksum and ETX are left to the caller, as Compose is not used.
void CRelayLink::BuildAWHeader(BYTE* frame)
{
    WriteRequestHeader(frame, StationId());
    frame[5] = 'A';
    frame[6] = 'W';
}

void CRelayLink::BuildDRB(BYTE* frame, int value)
{
    Compose(frame, "DRB", Digit(value / 100) + Digit(value % 100 / 10) + Digit(value % 10), CMD_DRB);
}

BOOL CRelayLink::BuildOR(BYTE* frame, int command, int number)
{
    char letter = CoilListLetter(command);
    if (!letter)
        return FALSE;
    CString hex;
    // Only the low byte is sent, as two hexadecimal digits: 300 (0x12C) gives "2C".
    hex.Format("%.2X", unsigned(number) & 0xFF);
    // The indices of "AR" and "UR" name other commands' lengths; their
    // coil list reads are as long as the FBD 'Q' read.
    const int lengthIndex = command == CMD_AR || command == CMD_UR ? CMD_FBD_ORQ : command;
    Compose(frame, "OR", Raw(letter) + std::string(hex), lengthIndex);
    return TRUE;
}

BOOL CRelayLink::BuildPR(BYTE* frame, int selector, int channel)
{
    std::string data;
    // The zero-based channel goes out counted from 1: selector 63 with channel 0 gives "NQ0101".
    // Selectors other than 63 and 263 are refused.
    if (selector == 63)
        data = "NQ0" + Digit(channel + 1) + "01";
    else if (selector == 263)
        data = "AQ0" + Raw(char('1' + channel)) + "01";
    else
        return FALSE;
    Compose(frame, "PR", data, CMD_PR);
    return TRUE;
}

void CRelayLink::BuildSDW(BYTE* frame) { Compose(frame, "SDW", "", CMD_SDW); }
void CRelayLink::BuildSDR(BYTE* frame) { Compose(frame, "SDR", "", CMD_SDR); }
void CRelayLink::BuildSDC(BYTE* frame) { Compose(frame, "SDC", "", CMD_SDC); }
void CRelayLink::BuildSDU(BYTE* frame) { Compose(frame, "SDU", "", CMD_SDU); }
void CRelayLink::BuildSDValue(BYTE* frame, char value) { Compose(frame, "SD", Raw(value), CMD_SDU); }
void CRelayLink::BuildSDA(BYTE* frame, char value) { Compose(frame, "SDA", Raw(value) + "00", CMD_SDA); }
void CRelayLink::BuildSWF(BYTE* frame, int flag) { Compose(frame, "SWF", flag == 1 ? "1" : "0", CMD_SWF); }
void CRelayLink::BuildCW(BYTE* frame, const CString& operand, int state, int command)
{
    // The operand takes exactly three characters, cut or blank-filled, so the state digit stays at
    // byte 10: "M1" with a nonzero state gives "M1 1".
    std::string data(operand.GetString(), size_t(std::min(operand.GetLength(), 3)));
    data.resize(3, ' ');
    Compose(frame, "CW", data + (state ? "1" : "0"), command);
}
void CRelayLink::BuildSRS(BYTE* frame) { Compose(frame, "SRS", "", CMD_SRS); }
void CRelayLink::BuildSWS(BYTE* frame, BOOL master)
{
    // The seven zero bytes are part of the data; without them Compose would fill the remaining
    // places with the character '0'.
    Compose(frame, "SWS", std::string(1, master ? 'M' : 'S') + std::string(7, '\0'), CMD_SWS);
}
void CRelayLink::BuildSRI(BYTE* frame) { Compose(frame, "SRI", "", CMD_SRI); }

void CRelayLink::BuildSWI(BYTE* frame, const BYTE octets[16])
{
    std::string data;
    for (int i = 0; i < 16; ++i) {
        // Room for two digits and the terminator; octet 192 becomes "C0", and the sixteen octets
        // make 32 characters.
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", octets[i]);
        data += pair;
    }
    Compose(frame, "SWI", data, CMD_SWI);
}

void CRelayLink::BuildWR(BYTE* frame) { Compose(frame, "WR", "", CMD_WR); }

BOOL CRelayLink::BuildWW(BYTE* frame, const CString& first, const CString& second)
{
    // Both codes must have full width, as the second has to start at byte 15; PadModuleCode brings
    // shorter ones to 8.
    if (first.GetLength() != 8 || second.GetLength() != 8)
        return FALSE;
    Compose(frame, "WW", std::string(first) + std::string(second), CMD_WW);
    return TRUE;
}
