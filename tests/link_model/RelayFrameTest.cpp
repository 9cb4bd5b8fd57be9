// Request frames byte for byte, the checksum, the command table that
// decides how many bytes of each frame go on the line, and the clock reply.
#include "link/CRelayLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Checks the relay protocol without a connection: builders write requests into a caller's buffer,
// and the tests compare them with fixed bytes or with the text between header and checksum.
// RelayRequestLength ties the parts together, since it tells how many bytes of the buffer belong
// to the frame. A wrong table row therefore shows up in the builder tests as well as in the table
// tests. The clock tests go the other way and parse replies assembled by hand. Buffers are filled
// with a marker value where a test must prove that bytes were left alone.
std::vector<BYTE> Bytes(std::initializer_list<int> values)
{
    return std::vector<BYTE>(values.begin(), values.end());
}

std::vector<BYTE> Frame(const BYTE* frame, int command)
{
    // Copies the table's length and not the whole buffer, so the comparison also fails when
    // builder and table disagree on the size.
    return std::vector<BYTE>(frame, frame + RelayRequestLength(command));
}

// The text between the id character and the checksum.
std::string Body(const BYTE* frame, int command)
{
    // Five bytes come before the text (STX, '?', two station digits and '1') and three after it
    // (two checksum digits and ETX). A length of 10 leaves the two letters of "MR". The command
    // must have a length of at least 8, or the unsigned count would become huge.
    int n = RelayRequestLength(command);
    return std::string(reinterpret_cast<const char*>(frame) + 5, size_t(n - 8));
}

} // namespace

TEST(RelayFrame, HexDigitAndChecksum)
{
    EXPECT_EQ('0', HexDigit(0));
    EXPECT_EQ('9', HexDigit(9));
    EXPECT_EQ('A', HexDigit(10));
    EXPECT_EQ('F', HexDigit(15));
    // The checksum is the low byte of the sum of all bytes before it, STX included: these seven
    // add up to 0x172, so the digits are '7' and '2'.
    BYTE frame[10] = { 0x02, '?', '0', '1', '1', 'M', 'R' };
    RelayAppendChecksum(frame, 10);
    EXPECT_EQ(Bytes({ 0x02, 0x3F, 0x30, 0x31, 0x31, 0x4D, 0x52, 0x37, 0x32, 0x03 }),
              std::vector<BYTE>(frame, frame + 10));
    EXPECT_TRUE(RelayChecksumMatches(frame, 10));
    frame[8] = '3';
    EXPECT_FALSE(RelayChecksumMatches(frame, 10));
    // The right digit is put back first, so the missing ETX is the sole reason for the refusal.
    frame[8] = '2';
    frame[9] = '0';
    EXPECT_FALSE(RelayChecksumMatches(frame, 10)) << "a frame without ETX is no frame";
}

TEST(RelayFrame, ChecksumWrapsModulo256)
{
    BYTE frame[40];
    memset(frame, 'Z', sizeof frame);
    RelayAppendChecksum(frame, 40);
    // The last three bytes are overwritten by checksum and ETX, so 37 of the 40 count: 37 * 90 =
    // 3330, which leaves 2 and the digits "02".
    const int sum = (37 * 'Z') & 0xFF;
    EXPECT_EQ(HexDigit(sum >> 4), frame[37]);
    EXPECT_EQ(HexDigit(sum & 15), frame[38]);
}

TEST(RelayFrame, BuildersGiveTheDocumentedBytes)
{
    CRelayLink link;
    BYTE f[RELAY_BUFFER_SIZE];
    link.BuildMR(f);
    EXPECT_EQ(Bytes({ 0x02, 0x3F, 0x30, 0x31, 0x31, 0x4D, 0x52, 0x37, 0x32, 0x03 }), Frame(f, CMD_MR));
    link.m_nStationId = 12;
    // The 10 travels as the hex digit 'A', and station 12 as the decimal digits '1' and '2'.
    link.BuildXW(f, 0, 10);
    EXPECT_EQ(Bytes({ 0x02, 0x3F, 0x31, 0x32, 0x31, 0x58, 0x57, 0x30, 0x41, 0x46, 0x35, 0x03 }),
              Frame(f, CMD_XW));
    link.m_nStationId = 7;
    link.BuildIR(f);
    EXPECT_EQ('0', f[2]);
    EXPECT_EQ('1', f[3]) << "the ID read always goes to station 01";
    // The marker at index 7 shows where the header ends.
    memset(f, 0xEE, sizeof f);
    link.BuildAWHeader(f);
    EXPECT_EQ(Bytes({ 0x02, 0x3F, 0x30, 0x37, 0x31, 'A', 'W', 0xEE }), std::vector<BYTE>(f, f + 8))
        << "the analog write header leaves data and checksum to its caller";
    link.m_nStationId = 12;
    link.BuildCW(f, "M1F", 1, 198);
    EXPECT_EQ(Bytes({ 0x02, 0x3F, 0x31, 0x32, 0x31, 'C', 'W', 'M', '1', 'F', '1', '6', '4', 0x03 }),
              Frame(f, 198)) << "the FBD force of station 12";
    // The tens are not limited to 9: 123 / 10 = 12 is written as the hex digit 'C', followed by
    // '3'.
    link.m_nStationId = 123;
    link.BuildMR(f);
    EXPECT_EQ('C', f[2]);
    EXPECT_EQ('3', f[3]);
}

// A link handed out by a station writes the number the station holds when
// it builds, through a chain of hand-outs, until it is readdressed alone.
TEST(RelayFrame, BoundLinkFollowsItsStationsNumber)
{
    CRelayLink station;
    station.m_nStationId = 12;
    CRelayLink bound = station.BoundLink();
    CRelayLink chained = bound.BoundLink();
    BYTE f[RELAY_BUFFER_SIZE];
    // Changed after both links were handed out, so a link that had copied the 12 would fail here.
    station.m_nStationId = 7;
    for (CRelayLink* link : { &bound, &chained }) {
        link->BuildMR(f);
        EXPECT_EQ(Bytes({ 0x02, 0x3F, 0x30, 0x37, 0x31, 0x4D, 0x52, 0x37, 0x38, 0x03 }), Frame(f, CMD_MR));
        EXPECT_EQ(7, link->StationId());
    }
    // Readdressing cuts this link off from the station. The chained link was made from it, yet
    // must go on following the station and not pick up the 3.
    bound.Readdress(3);
    bound.BuildMR(f);
    EXPECT_EQ('3', f[3]) << "a readdressed link answers to its own number";
    EXPECT_EQ(7, station.m_nStationId) << "and leaves the station's alone";
    chained.BuildMR(f);
    EXPECT_EQ('7', f[3]) << "a link handed on stays with the station";
}

TEST(RelayFrame, BuilderDataFields)
{
    CRelayLink link;
    BYTE f[RELAY_BUFFER_SIZE];
    struct Case { std::function<void()> build; int command; const char* body; };
    // The values differ so that a swapped pair shows. In the frame three of them move behind the
    // pair that follows: 56, 78, 9 goes out as 78, 9, 56, then 34, 45, 6 as 45, 6, 34, and 89, 88,
    // 3 as 88, 3, 89.
    const int n[16] = { 1, 23, 4, 56, 78, 9, 10, 2, 34, 45, 6, 67, 7, 89, 88, 3 };
    // Some fields are not plain copies. BuildSWM sends its fifth value as two digits if it lies
    // within 6 to 90, and 00 for 5 or 91. BuildPR sends a one-based hex number, so 10 becomes 0B.
    // BuildSWMode puts a fixed 1 in the second place. BuildCW takes three characters of the name,
    // so "M1F_x" goes out as M1F.
    const Case cases[] = {
        { [&] { link.BuildIW(f, 42); }, CMD_IW, "IW42" },
        { [&] { link.BuildPA(f, 0xBEEF); }, CMD_PA, "PABEEF" },
        { [&] { link.BuildSW(f, 1, 2, 3, 4, 5, 6); }, CMD_SW, "SW123456" },
        { [&] { link.BuildSWMode(f, 2, 3, 4, 5, 6); }, CMD_SW, "SW213456" },
        { [&] { link.BuildSWExt(f, 'T', 1, 22, 33, 44, 55, 99); }, CMD_SW_EXT, "SWT012233445599" },
        { [&] { link.BuildSWM(f, 1, 2, 3, 4, 5, 6); }, CMD_SWM, "SWM1234006" },
        { [&] { link.BuildSWM(f, 1, 2, 3, 4, 91, 6); }, CMD_SWM, "SWM1234006" },
        { [&] { link.BuildSWM(f, 1, 2, 3, 4, 6, 6); }, CMD_SWM, "SWM1234066" },
        { [&] { link.BuildSWM(f, 1, 2, 3, 4, 90, 6); }, CMD_SWM, "SWM1234906" },
        { [&] { link.BuildSWN(f, n); }, CMD_SWN, "SWN1234789561024563467788389" },
        { [&] { link.BuildSWR(f, 1, 23, 4); }, CMD_SWR, "SWR1234" },
        { [&] { link.BuildAR(f, 3); }, CMD_AR, "AR3" },
        { [&] { link.BuildDRB(f, 257); }, CMD_DRB, "DRB257" },
        { [&] { link.BuildOR(f, 223, 0x3C); }, 223, "ORQ3C" },
        { [&] { link.BuildOR(f, 266, 5); }, 266, "ORP05" },
        { [&] { link.BuildPR(f, 63, 10); }, CMD_PR, "PRNQ0B01" },
        { [&] { link.BuildPR(f, 263, 2); }, CMD_PR, "PRAQ0301" },
        { [&] { link.BuildSRValue(f, 'V', CMD_SR_VERSION); }, CMD_SR_VERSION, "SRV" },
        { [&] { link.BuildSDValue(f, 'O'); }, CMD_SDU, "SDO" },
        { [&] { link.BuildSDA(f, 'X'); }, CMD_SDA, "SDAX00" },
        { [&] { link.BuildSWF(f, 1); }, CMD_SWF, "SWF1" },
        { [&] { link.BuildSWF(f, 2); }, CMD_SWF, "SWF0" },
        { [&] { link.BuildWW(f, "12345678", "abcdefgh"); }, CMD_WW, "WW12345678abcdefgh" },
        { [&] { link.BuildCW(f, "I0A", 0, 198); }, 198, "CWI0A0" },
        { [&] { link.BuildCW(f, "M1F_x", 1, 198); }, 198, "CWM1F1" },
    };
    for (const Case& c : cases) {
        memset(f, 0, sizeof f);
        // The lambdas hold f by reference, so the frame is built now, into the buffer just
        // cleared.
        c.build();
        EXPECT_EQ(c.body, Body(f, c.command));
        EXPECT_TRUE(RelayChecksumMatches(f, RelayRequestLength(c.command))) << c.body;
    }
}

TEST(RelayFrame, RefusedInputLeavesTheBufferUntouched)
{
    CRelayLink link;
    BYTE f[RELAY_BUFFER_SIZE];
    memset(f, 0xAA, sizeof f);
    // Both passwords must have exactly eight characters; here one is too short, and below the
    // other is too long.
    EXPECT_FALSE(link.BuildWW(f, "1234567", "abcdefgh"));
    EXPECT_FALSE(link.BuildWW(f, "12345678", "abcdefghi"));
    // PA has room for four hex digits, so 0xFFFF is the largest value that fits.
    EXPECT_FALSE(link.BuildPA(f, 0x10000));
    EXPECT_FALSE(link.BuildPA(f, -1));
    // Index 100 has no letter for an OR read, and 64 lies next to the accepted 63 of BuildPR.
    EXPECT_FALSE(link.BuildOR(f, 100, 1));
    EXPECT_FALSE(link.BuildPR(f, 64, 1));
    for (BYTE b : f)
        ASSERT_EQ(0xAA, b);
}

// Every builder writes exactly the request length of its index: STX to
// ETX with a valid checksum and nothing past it.
TEST(RelayFrame, EveryBuilderFillsExactlyItsRequestLength)
{
    CRelayLink link;
    BYTE f[RELAY_BUFFER_SIZE];
    const int swn[16] = {};
    struct Case { const char* name; std::function<void()> build; int command; };
    // The lambdas are stored now and run later in the loop, so they rely on link, f and swn
    // outliving the vector's use.
    std::vector<Case> cases = {
        { "CL", [&] { link.BuildCL(f); }, CMD_CL }, { "RU", [&] { link.BuildRU(f); }, CMD_RU },
        { "ST", [&] { link.BuildST(f); }, CMD_ST }, { "MR", [&] { link.BuildMR(f); }, CMD_MR },
        { "IR", [&] { link.BuildIR(f); }, CMD_IR }, { "IW", [&] { link.BuildIW(f, 5); }, CMD_IW },
        { "PA", [&] { link.BuildPA(f, 1); }, CMD_PA }, { "SR", [&] { link.BuildSR(f); }, CMD_SR },
        { "SRValue", [&] { link.BuildSRValue(f, 'A'); }, CMD_SR_VALUE },
        { "SW", [&] { link.BuildSW(f, 1, 1, 1, 1, 1, 1); }, CMD_SW },
        { "SWMode", [&] { link.BuildSWMode(f, 1, 1, 1, 1, 1); }, CMD_SW },
        { "SWExt", [&] { link.BuildSWExt(f, 'a', 1, 1, 1, 1, 1, 1); }, CMD_SW_EXT },
        { "SWM", [&] { link.BuildSWM(f, 1, 1, 1, 1, 10, 1); }, CMD_SWM },
        { "SRM", [&] { link.BuildSRM(f); }, CMD_SRM }, { "SWN", [&] { link.BuildSWN(f, swn); }, CMD_SWN },
        { "SRN", [&] { link.BuildSRN(f); }, CMD_SRN }, { "SWR", [&] { link.BuildSWR(f, 1, 2, 3); }, CMD_SWR },
        { "SRR", [&] { link.BuildSRR(f); }, CMD_SRR }, { "XR", [&] { link.BuildXR(f); }, CMD_XR },
        { "XW", [&] { link.BuildXW(f, 1, 2); }, CMD_XW }, { "ER", [&] { link.BuildER(f); }, CMD_ER },
        { "AR", [&] { link.BuildAR(f, 1); }, CMD_AR }, { "DRB", [&] { link.BuildDRB(f, 1); }, CMD_DRB },
        { "PR63", [&] { link.BuildPR(f, 63, 1); }, CMD_PR }, { "PR263", [&] { link.BuildPR(f, 263, 1); }, CMD_PR },
        { "SDW", [&] { link.BuildSDW(f); }, CMD_SDW }, { "SDR", [&] { link.BuildSDR(f); }, CMD_SDR },
        { "SDC", [&] { link.BuildSDC(f); }, CMD_SDC }, { "SDU", [&] { link.BuildSDU(f); }, CMD_SDU },
        { "SDValue", [&] { link.BuildSDValue(f, 'O'); }, CMD_SDU },
        { "SDA", [&] { link.BuildSDA(f, 'O'); }, CMD_SDA }, { "SWF", [&] { link.BuildSWF(f, 1); }, CMD_SWF },
        { "WR", [&] { link.BuildWR(f); }, CMD_WR },
        { "WW", [&] { link.BuildWW(f, "abcdefgh", "ABCDEFGH"); }, CMD_WW },
    };
    // command is captured by value because the loop variable is gone when the lambdas run. 61 and
    // 64 are measured by the length of 223, as their frames have its shape.
    for (int command : { 61, 64, 164, 165, 166, 167, 168, 169, 170, 214, 223, 258, 259, 260, 261,
                         264, 265, 266 })
        cases.push_back({ "OR", [&link, &f, command] { link.BuildOR(f, command, 0xAB); },
                          command == 61 || command == 64 ? 223 : command });
    for (const Case& c : cases) {
        memset(f, 0xEE, sizeof f);
        c.build();
        const int n = RelayRequestLength(c.command);
        SCOPED_TRACE(std::string(c.name) + " index " + std::to_string(c.command));
        EXPECT_EQ(RELAY_STX, f[0]);
        EXPECT_EQ(RELAY_REQUEST, f[1]);
        EXPECT_TRUE(RelayChecksumMatches(f, n));
        // The first byte after the frame must still hold the marker. Reading it is within bounds
        // because the longest frame is shorter than the buffer.
        EXPECT_EQ(0xEE, f[n]) << "written past the request length";
        // A receiver that looks for ETX would cut the frame short here, so small values such as 3
        // must go out as digits and not as raw bytes.
        for (int i = 1; i < n - 1; ++i)
            EXPECT_NE(RELAY_ETX, f[i]) << "ETX inside the frame at " << i;
    }
}

// Indices 61 and 64 take the length of index 223: letter and two hex digits.
TEST(RelayFrame, CoilListReadUnderShortIndicesTakesTheLengthOf223)
{
    CRelayLink link;
    BYTE f[RELAY_BUFFER_SIZE];
    // The frame needs 5 + 5 + 3 = 13 bytes, while the table's own row for 64 sends 12, which would
    // lose the ETX.
    ASSERT_TRUE(link.BuildOR(f, 61, 0x12));
    EXPECT_EQ("ORK12", Body(f, 223));
    EXPECT_TRUE(RelayChecksumMatches(f, 13));
    ASSERT_TRUE(link.BuildOR(f, 64, 0x12));
    EXPECT_EQ("ORO12", Body(f, 223));
    ASSERT_TRUE(link.BuildOR(f, 223, 0x12));
    EXPECT_EQ(13, RelayRequestLength(223));
    EXPECT_EQ("ORQ12", Body(f, 223));
}

// A clock reply cut short or running past its ETX is refused whole; in a
// reply of the right length a field that is no number in its range keeps
// the value the clock had, and the others are taken.
TEST(ClockReply, RefusedWholeOrFieldByField)
{
    // Summer flag, weekday, hour, minute, second, year, month, day.
    const std::string good = "1" "3" "14" "25" "36" "26" "12" "17";
    struct Case {
        const char* what;
        std::string fields;
        int etxAt;
        BOOL taken;
        RelayClock expected;
    };
    // Each field differs from the good reply, so it is plain from the result whether a field was
    // taken or kept.
    const RelayClock before{ 24, 1, 1, 1, 12, 0, 0 };
    const RelayClock read{ 26, 12, 17, 3, 14, 25, 36 };
    // etxAt is 7 header bytes plus the fields plus 2 checksum digits: 7 + 14 + 2 = 23 for the good
    // reply. Weekday 7, day 32 and minute 60 are just past their ranges. The literals are split
    // after \x01 and \x02 because a hex escape would otherwise swallow the digits that follow.
    const Case cases[] = {
        { "good", good, 23, TRUE, read },
        { "short", good.substr(0, 11), 20, FALSE, before },
        { "long", good + "00", 25, FALSE, before },
        { "hour not a number", "1" "3" "1X" "25" "36" "26" "12" "17", 23, TRUE, { 26, 12, 17, 3, 12, 25, 36 } },
        { "minute out of range", "1" "3" "14" "60" "36" "26" "12" "17", 23, TRUE, { 26, 12, 17, 3, 14, 0, 36 } },
        { "weekday and day out of range", "1" "7" "14" "25" "36" "26" "12" "32", 23, TRUE, { 26, 12, 1, 1, 14, 25, 36 } },
        { "control characters", "1" "3" "14" "25" "3\x01" "26" "\x02" "2" "17", 23, TRUE, { 26, 1, 17, 3, 14, 25, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> reply(RELAY_BUFFER_SIZE, 0);
        // Split in two for the same reason: "\x06011B" would be read as one long escape.
        const std::string head = "\x02\x06" "011BR";
        std::memcpy(reply.data(), head.data(), head.size());
        std::memcpy(reply.data() + 7, c.fields.data(), c.fields.size());
        // Every row gets a valid checksum, so a refusal comes from the length and not from a
        // damaged frame.
        RelayAppendChecksum(reply.data(), c.etxAt + 1);
        reply[size_t(c.etxAt)] = RELAY_ETX;
        RelayClock clock = before;
        // 7 is a marker: a reply that is taken clears it to 0, even if single fields were kept,
        // and a refused one leaves it.
        int noClock = 7;
        EXPECT_EQ(c.taken, ParseClockReply(reply.data(), clock, &noClock));
        EXPECT_EQ(c.taken ? 0 : 7, noClock);
        const int got[] = { clock.year, clock.month, clock.day, clock.weekday, clock.hour, clock.minute, clock.second };
        const RelayClock& e = c.expected;
        const int want[] = { e.year, e.month, e.day, e.weekday, e.hour, e.minute, e.second };
        EXPECT_TRUE(std::equal(std::begin(got), std::end(got), std::begin(want)));
    }
}

TEST(RelayCommandTable, RowsOfTheTable)
{
    struct Row { int index; int send; int reply; };
    const Row rows[] = {
        { 0, 10, 14 }, { 2, 9, 15 }, { 3, 10, 16 }, { 7, 14, 11 }, { 13, 13, 41 },
        { 22, 13, 106 }, { 37, 106, 13 }, { 44, 27, 13 }, { 45, 13, 35 }, { 46, 13, 12 },
        { 59, 10, 16 }, { 60, 16, 10 }, { 64, 12, 76 }, { 90, 13, 121 }, { 94, 36, 11 },
        { 128, 16, 128 }, { 133, 16, 22 }, { 139, 16, 40 }, { 147, 12, 93 }, { 148, 10, 14 },
        { 193, 13, 35 }, { 194, 13, 11 }, { 237, 128, 13 }, { 245, 14, 28 }, { 266, 13, 128 },
        { 289, 13, 137 }, { 301, 13, 137 }, { 313, 137, 11 }, { 314, 11, 137 }, { 319, 26, 10 },
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.send, g_cmdSendLength[r.index]) << r.index;
        EXPECT_EQ(r.reply, g_cmdReplyLength[r.index]) << r.index;
    }
    // Indices on either side of the table give 0 instead of reading outside the arrays; the count
    // itself is the first one past the end.
    EXPECT_EQ(0, RelayRequestLength(-1));
    EXPECT_EQ(0, RelayReplyLength(RELAY_COMMAND_COUNT));
}

TEST(RelayCommandTable, FbdTwinsAndLimits)
{
    for (int n = 0; n <= 45; ++n) {
        EXPECT_EQ(g_cmdSendLength[n], g_cmdSendLength[CMD_FBD_BASE + n]) << n;
        EXPECT_EQ(g_cmdReplyLength[n], g_cmdReplyLength[CMD_FBD_BASE + n]) << n;
    }
    // The pairing stops after 45: index 46 expects a reply of 12 bytes and index 194 one of 11, so
    // one row cannot be derived from the other.
    EXPECT_NE(g_cmdReplyLength[46], g_cmdReplyLength[194]);
    int longestRequest = 0;
    int longestReply = 0;
    for (int i = 0; i < RELAY_COMMAND_COUNT; ++i) {
        // Header and tail alone take 8 bytes, so a request of 9 still carries one letter.
        EXPECT_GE(g_cmdSendLength[i], 9) << i;
        EXPECT_GE(g_cmdReplyLength[i], 10) << i;
        longestRequest = std::max(longestRequest, int(g_cmdSendLength[i]));
        longestReply = std::max(longestReply, int(g_cmdReplyLength[i]));
    }
    // Equality and not just an upper limit: the constant has to follow when the longest row
    // changes in either direction.
    EXPECT_EQ(RELAY_MAX_FRAME, longestRequest);
    EXPECT_EQ(RELAY_MAX_FRAME, longestReply);
    // Strictly less, so at least one byte stays free behind the longest frame.
    EXPECT_LT(RELAY_MAX_FRAME, RELAY_BUFFER_SIZE);
}
