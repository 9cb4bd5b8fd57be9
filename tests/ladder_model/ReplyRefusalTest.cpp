// The settings and output-table replies of a ladder Read: a reply cut
// short, one running past its length and one with a character its field
// cannot hold are each refused, and the station keeps every value it had.
#include "ladder/CLadderProgram.h"
#include "ladder/image/SettingsImage.h"
#include "ladder/image/SettingsReplies.h"
#include "link/RelayCommandTable.h"
#include "link/RelayFrame.h"
#include "tests/ladder_model/LadderFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ladder_fixture::Bytes;

// A reply of command: STX, ACK, station, id, then the text from byte 5,
// checksum and ETX at the command's reply length.
std::vector<BYTE> Reply(int command, const std::string& fromByte5)
{
    const int n = RelayReplyLength(command);
    std::vector<BYTE> reply(RELAY_BUFFER_SIZE, 0);
    // Places the text does not cover, such as station and id, hold a valid digit, so a good reply
    // is not refused because of them.
    std::memset(reply.data(), '0', size_t(n));
    reply[0] = RELAY_STX;
    reply[1] = RELAY_ACK;
    std::memcpy(reply.data() + 5, fromByte5.data(), fromByte5.size());
    // Comes after the text is in place, since the checksum depends on the bytes before it.
    RelayAppendChecksum(reply.data(), n);
    return reply;
}

std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// The text must not be longer than width: the subtraction is unsigned and would wrap to a huge
// count.
std::string Padded(const std::string& text, size_t width)
{
    return text + std::string(width - text.size(), ' ');
}

// Every value these replies can reach.
std::string SettingsState(CLadderProgram& p)
{
    // Everything is joined into one string, so a single comparison shows whether any value moved.
    // A setting that a decoder newly writes has to be added here, or a refused reply could change
    // it unnoticed.
    std::string s;
    for (const CIpEntry& unit : p.m_IpEntries)
        s += Bytes(unit.m_ip, 4) + std::to_string(unit.m_nValue) + unit.m_strIp.GetString();
    s += Bytes(p.m_ipAddress, 4) + Bytes(p.m_ipMask, 4) + Bytes(p.m_ipGateway, 4) + Bytes(p.m_ipMaster, 4);
    s += std::string(p.m_mailUser.m_strSender.GetString()) + "|" + p.m_mailUser.m_strPassword.GetString() + "|"
        + p.m_mailUser.m_strReceiver.GetString() + Bytes(p.m_mailUser.m_serverIp, 4);
    // One loop serves both tables and relies on there being no more AQ outputs than NQ outputs.
    for (int n = 1; n <= NQ_OUTPUTS; ++n)
        s += Bytes(p.BlockRecord(BLOCK_NQ, n), 4) + (n <= AQ_OUTPUTS ? Bytes(p.BlockRecord(BLOCK_AQ, n), 4) : "");
    const int values[] = { p.m_nNetMode, p.m_bMailUserDefined, p.m_mailUser.m_nPort, p.m_nSysSetting1,
                           p.m_nSysSetting2, p.m_nSysSetting3, p.m_nSysSetting4, p.m_nSysSetting6,
                           p.m_nSysSetting7, p.m_nSysSetting9, p.m_nSysSetting10, p.m_nSysSetting11,
                           p.m_nSysSetting12, p.m_nSysSetting13, p.m_nSysSetting15, p.m_bFiveContact,
                           p.m_nRegisterType, p.m_nLineCapacity, p.m_nNetSetting1, p.m_nNetSetting2,
                           p.m_nNetSetting3, p.m_bExpansionCountKnown };
    s += Bytes(values, sizeof values) + Bytes(p.m_DaylightRules, sizeof p.m_DaylightRules);
    return s;
}

// One good reply and the place where it is spoilt. The decoders differ in their arguments, so each
// is wrapped to a common signature with its flag fixed.
struct ReplyCase {
    const char* name;
    int command;
    std::string text; // from byte 5
    int spoilAt;      // a place the decoder reads as a digit or a hex digit
                      // (in the mail text row: text, where a letter is fine)
    std::function<BOOL(CLadderProgram&, const BYTE*)> decode;
};

std::vector<ReplyCase> Cases()
{
    const std::string value = "0000123"; // flag, sign, five digits
    // The spoilt places count from the start of the reply, not of the text. The output tables
    // begin at byte 13, after eight characters of heading, with seven characters a value: 13 + 7 +
    // 5 is a digit of the second AQ value and 13 + 7 * 14 + 6 is the last digit of the fifteenth
    // NQ value. In the mail reply 17 falls in the four digits after the address and 90 in the
    // receiver text, which starts at 86.
    return {
        { "units", CMD_SRB, "SRB10" + Repeat("1FC0A80001", 8), 47,
          [](CLadderProgram& p, const BYTE* r) { return DecodeUnitTable(p, r); } },
        { "mail", CMD_SRA,
          "SRA" "0A000002" "024B" + Padded("me@example.com", 48) + Padded("code", 18)
              + Padded("ops@example.com", 48),
          17, [](CLadderProgram& p, const BYTE* r) { return DecodeMailSettings(p, r); } },
        { "mail text", CMD_SRA,
          "SRA" "0A000002" "024B" + Padded("me@example.com", 48) + Padded("code", 18)
              + Padded("ops@example.com", 48),
          90, [](CLadderProgram& p, const BYTE* r) { return DecodeMailSettings(p, r); } },
        { "addresses", CMD_SRI, "SRI" + Repeat("C0A80001", 4), 39,
          [](CLadderProgram& p, const BYTE* r) { return DecodeNetAddresses(p, r); } },
        { "AQ", CMD_PRAQ, "PRAQ0104" + Repeat(value, 4), 13 + 7 + 5,
          [](CLadderProgram& p, const BYTE* r) { return DecodeOutputTable(p, FALSE, r); } },
        { "NQ", CMD_PRNQ, "PRNQ010F" + Repeat(value, 15), 13 + 7 * 14 + 6,
          [](CLadderProgram& p, const BYTE* r) { return DecodeOutputTable(p, TRUE, r); } },
        { "system", CMD_SR, "SR" "01213", 11,
          [](CLadderProgram& p, const BYTE* r) { return DecodeSystemDigits(p, r); } },
        { "block M", CMD_SRM, "SRM" "1211301", 13,
          [](CLadderProgram& p, const BYTE* r) { return DecodeBlockM(p, r, TRUE); } },
        { "daylight", CMD_SRN, "SRN" + std::string(17, '0') + "03510502", 30,
          [](CLadderProgram& p, const BYTE* r) { return DecodeDaylightRule(p, r); } },
        { "time zone", CMD_SRR, "SRR" "1081", 9,
          [](CLadderProgram& p, const BYTE* r) { return DecodeTimeZone(p, r); } },
        { "expansion", CMD_XR, "XR" "23", 8,
          [](CLadderProgram& p, const BYTE* r) { return DecodeExpansionDigits(p, r); } },
        { "error state", CMD_ER, "ER" "02", 8,
          [](CLadderProgram& p, const BYTE* r) { return DecodeErrorState(p, r); } },
    };
}

// Each call builds the same starting state, so snapshots from different stations can be compared.
std::unique_ptr<CLadderProgram> Station()
{
    auto p = std::make_unique<CLadderProgram>();
    p->m_nSeries = 0;
    p->m_bFiveContact = 1;
    p->ApplyLayoutLimits();
    p->m_mailDefault.m_strPassword = "builtin-code";
    return p;
}

TEST(ReplyRefusalTest, ShortLongAndMalformedRepliesLeaveTheStationAsItWas)
{
    for (const ReplyCase& c : Cases()) {
        const int n = RelayReplyLength(c.command);
        const std::vector<BYTE> good = Reply(c.command, c.text);
        auto taken = Station();
        const std::string fresh = SettingsState(*taken);
        // The good reply must be accepted and must change the snapshot. Without both checks, a
        // decoder that refuses everything, or a snapshot that misses its fields, would pass the
        // refusals below.
        ASSERT_TRUE(c.decode(*taken, good.data())) << c.name;
        EXPECT_NE(fresh, SettingsState(*taken)) << c.name;

        std::vector<BYTE> cut = good; // the link's buffer after a short reply
        // Clears the last four bytes, the end marker at n - 1 among them.
        std::memset(cut.data() + n - 4, 0, 4);
        std::vector<BYTE> tooLong = good;
        // The end marker gives way to a digit and appears two bytes later, as in a reply that runs
        // past its length.
        tooLong[n - 1] = '0';
        tooLong[n + 1] = RELAY_ETX;
        std::vector<BYTE> earlyEnd = good;
        // The length stays right here, but an end marker stands inside a field.
        earlyEnd[c.spoilAt] = RELAY_ETX;
        std::vector<BYTE> letter = good;
        // G is the first letter after the hexadecimal digits, so it is wrong for decimal and
        // hexadecimal fields alike.
        letter[c.spoilAt] = 'G';
        std::vector<BYTE> control = good;
        control[c.spoilAt] = 0x01;
        // Holds references, not copies, so that the loop can recognise the letter case by its
        // address.
        const struct {
            const char* how;
            const std::vector<BYTE>& reply;
        } spoilt[] = { { "short", cut }, { "long", tooLong }, { "early ETX", earlyEnd },
                       { "letter", letter }, { "control", control } };
        for (const auto& s : spoilt) {
            // From byte 20 on the mail reply is free text, where G is valid. Only that one
            // combination is left out; the other four still run on the mail text row.
            if (&s.reply == &letter && c.text.compare(0, 3, "SRA") == 0 && c.spoilAt >= 20)
                continue;
            // A new station for each spoilt reply keeps one failure from showing up again in the
            // next case.
            auto station = Station();
            const std::string before = SettingsState(*station);
            EXPECT_FALSE(c.decode(*station, s.reply.data())) << c.name << ", " << s.how;
            EXPECT_EQ(before, SettingsState(*station)) << c.name << ", " << s.how;
        }
    }
}

// A layout digit other than 0 or 1 is no layout.
TEST(ReplyRefusalTest, BlockMRefusesALayoutBeyondFiveContacts)
{
    auto station = Station();
    const std::string before = SettingsState(*station);
    // Differs from the accepted block M text 1211301 only in its fourth digit, a 2 in place of a
    // 1. The temporary reply lives until the end of the statement, so its data stays valid during
    // the call.
    EXPECT_FALSE(DecodeBlockM(*station, Reply(CMD_SRM, "SRM" "1212301").data(), FALSE));
    EXPECT_EQ(before, SettingsState(*station));
}

} // namespace
