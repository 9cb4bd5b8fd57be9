// The FBD monitor cycle's reply decoding, against replies written byte by
// byte: the block output digits, the PWM status in both lengths, the
// two-digit block numbers of the requests and the operand numbers of names.
#include "fbd/CFBDProgram.h"
#include "fbd/FbdMonitorPlan.h"
#include "link/RelayFrame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A reply: STX, ACK, station "01", id "1", then the text from byte 5.
std::vector<BYTE> Reply(const std::string& fromByte5, size_t length)
{
    std::vector<BYTE> reply(length, '0');
    reply[0] = RELAY_STX;
    reply[1] = RELAY_ACK;
    std::memcpy(reply.data() + 5, fromByte5.data(), fromByte5.size());
    reply[length - 1] = RELAY_ETX;
    return reply;
}

} // namespace

TEST(FbdMonitorDecode, BlockOutputDigitsMarkFourBlocksEachLowestFirst)
{
    const struct {
        std::string digits;
        std::vector<int> on;
    } cases[] = {
        {"1", {1}},
        {"8", {4}},
        {"A", {2, 4}},
        {"0F", {5, 6, 7, 8}},
        // Lower-case letters and other characters are skipped: the next
        // digit takes their place.
        {"a1", {1}},
        {"x8", {4}},
    };
    for (const auto& c : cases) {
        std::vector<BYTE> reply = Reply("CR" + c.digits, 75);
        int table[FBD_BLOCK_TABLE];
        table[500] = 7;
        DecodeBlockOutputs(reply.data(), table);
        for (int n = 0; n < FBD_BLOCK_TABLE; ++n) {
            const bool on = std::find(c.on.begin(), c.on.end(), n) != c.on.end();
            ASSERT_EQ(on ? 1 : 0, table[n]) << "digits " << c.digits << ", block " << n;
        }
    }
    std::vector<BYTE> all = Reply("CR" + std::string(65, 'F'), 75);
    int table[FBD_BLOCK_TABLE];
    DecodeBlockOutputs(all.data(), table);
    EXPECT_EQ(1, table[260]);
    EXPECT_EQ(0, table[261]);
}

TEST(FbdMonitorDecode, PwmStatusInTheShortAndTheLongReply)
{
    // 22 bytes, ETX at 21: pair, T at 11-14, t at 15-18.
    FbdPwmStatus s = DecodePwmStatus(Reply("BRP01105000100", 22).data());
    EXPECT_EQ(0, s.pair);
    EXPECT_EQ(500, s.period);
    EXPECT_EQ(100, s.width);
    EXPECT_EQ(2, DecodePwmStatus(Reply("BRP01305000100", 22).data()).pair);
    EXPECT_EQ(0, DecodePwmStatus(Reply("BRP01005000100", 22).data()).pair);
    EXPECT_EQ(7, DecodePwmStatus(Reply("BRP01805000100", 22).data()).pair);
    // A pair byte outside '0'-'8' names the first pair, never a ninth.
    for (const char* bad : { "BRP01905000100", "BRP01/05000100", "BRP01\xff" "05000100", "BRP01z05000100" })
        EXPECT_EQ(0, DecodePwmStatus(Reply(bad, 22).data()).pair) << bad;
    // 23 bytes: t at 11-15, T at 16-20.
    s = DecodePwmStatus(Reply("BRP0120012302000", 23).data());
    EXPECT_EQ(1, s.pair);
    EXPECT_EQ(123, s.width);
    EXPECT_EQ(2000, s.period);
}

TEST(FbdMonitorDecode, HexFieldsAndOperandNumbers)
{
    const struct {
        int value;
        int width;
        const char* text;
    } fields[] = {{15, 2, "0F"}, {255, 2, "FF"}, {0x123, 2, "23"}, {-1, 2, "FF"}, {10, 4, "000A"}};
    for (const auto& f : fields) {
        char text[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
        FormatHexField(f.value, text, f.width);
        EXPECT_EQ(f.text, std::string(text, size_t(f.width))) << f.value;
        EXPECT_EQ('x', text[f.width]);
    }
    const struct {
        const char* name;
        int number;
    } names[] = {{"B012", 12}, {"B261", 261}, {"Q0A", 10}, {"M7F", 127}, {"AT03", 3}, {"b001", 1}, {"", 0}};
    for (const auto& n : names)
        EXPECT_EQ(n.number, CFBDProgram::GetElementNumber(n.name)) << n.name;
}

// An operand beyond the data of its area's reply reads off, not the
// checksum or ETX after the data.
TEST(FbdMonitorDecode, AreaStatesStayInsideTheReplyData)
{
    CFBDProgram p;
    const std::vector<BYTE> reply = Reply("CR10000001", 18);
    std::memcpy(p.m_MonitorAreas['Q' - 'A'], reply.data(), reply.size());
    p.m_MonitorAreaLength['Q' - 'A'] = 18;
    EXPECT_EQ(1, p.MonitorAreaState('Q', 1));
    EXPECT_EQ(0, p.MonitorAreaState('Q', 2));
    EXPECT_EQ(1, p.MonitorAreaState('Q', 8));
    EXPECT_EQ(0, p.MonitorAreaState('Q', 9));
    EXPECT_EQ(0, p.MonitorAreaState('Q', 0));
    EXPECT_EQ(0, p.MonitorAreaState('I', 1));
}

// A block value is taken only from a field that is wholly a number; a cut,
// padded or garbled field is refused and the value left alone.
TEST(FbdMonitorDecode, BlockValueFieldsMustBeWhollyNumbers)
{
    const struct {
        const char* field;
        BOOL taken;
        int value;
    } rows[] = {
        {"000250", TRUE, 250}, {"-00017", TRUE, -17}, {"   042", TRUE, 42}, {"+00005", TRUE, 5},
        {"0012AB", FALSE, 0},  {"12\x03" "000", FALSE, 0}, {"      ", FALSE, 0}, {"--0001", FALSE, 0},
        {"00 012", FALSE, 0},  {"\0\0\0\0\0\0", FALSE, 0},
    };
    for (const auto& row : rows) {
        BYTE reply[32] = {};
        std::memcpy(reply + 13, row.field, 6);
        int value = 77;
        EXPECT_EQ(row.taken, ReplyDecimal(reply, 13, 18, &value)) << row.field;
        EXPECT_EQ(row.taken ? row.value : 77, value) << row.field;
    }
}
