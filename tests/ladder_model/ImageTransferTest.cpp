// A ladder program written into the relay emulator and read back into an
// empty station compares equal, for both series and both layouts; every
// fault of the line ends a Write or a Read, and a failed Read leaves the
// station byte for byte as it was.
#include "link/OperandKind.h"
#include "ladder/CLadderProgram.h"
#include "ladder/image/ImageProgress.h"
#include "ladder/image/LadderDownload.h"
#include "ladder/image/LadderSettingsFrames.h"
#include "ladder/image/LadderUpload.h"
#include "ladder/image/SettingsImage.h"
#include "tests/ladder_model/LadderFixture.h"
#include "tests/support/RelayLinkFixture.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using ladder_fixture::Bytes;
using ladder_fixture::FirstDifference;

// The parameter of the round-trip suite. EmptyStation copies both fields into the program, and
// UseController turns the series into the model code the emulator answers with, so the two sides
// of a test must get the same shape.
struct StationShape {
    int series;  // 0 HX5, 1 HX4
    int five;    // five-contact layout
};

// Keeps the stages in the order they were announced, so front() is the first and back() the last
// one of a transfer. The position starts at -1, which tells a transfer that never moved the bar
// from one that stopped at position 0.
class RecordingProgress : public CImageProgress {
public:
    void ShowStage(UINT textId, int range) override { stages.push_back({ textId, range }); }
    void SetPosition(int position) override { last = position; }
    std::vector<std::pair<UINT, int>> stages;
    int last = -1;
};

// The coil is the last four bytes of a line, found by counting back from the line's end, so one
// call fits both layouts. Four bytes are copied without a terminator and without a range check:
// the string must have at least four and the line must lie within the text.
void PutCoil(CLadderProgram& p, int line, const char* coil)
{
    std::memcpy(p.m_LadderText + line * p.m_nLineWidth + p.m_nLineWidth - 4, coil, 4);
}

// A cell is four bytes wide, so cell 1 starts at byte 4 of its line. The first three bytes name
// the operand and the fourth is the joint to the next cell, as in "I01-".
void PutContact(CLadderProgram& p, int line, int cell, const char* four)
{
    std::memcpy(p.m_LadderText + line * p.m_nLineWidth + cell * 4, four, 4);
}

// Steps over the first byte of the record, so the offsets given to Set count from the record's
// second byte: offset 0 here is byte 1 of what BlockRecord returns.
BYTE* Rec(CLadderProgram& p, EBlockTable t, int n) { return p.BlockRecord(t, n) + 1; }

// Writes only the offsets listed and leaves the rest of the record at its defaults. Pairs may come
// in any order; if an offset is repeated, the later value wins, and a value is cut to its low
// byte.
void Set(BYTE* r, std::initializer_list<std::pair<int, int>> bytes)
{
    for (const auto& b : bytes)
        r[b.first] = BYTE(b.second);
}

// The line of the test's emulator, which every station of the test talks on.
CSerialEx* g_pTestLine = nullptr;

std::unique_ptr<CLadderProgram> EmptyStation(const StationShape& shape)
{
    auto p = std::make_unique<CLadderProgram>();
    // Inside an ImageTransferTest the station takes over the emulator's line, so its exchanges
    // reach the test's controller. Without a running fixture the pointer is null and the station
    // keeps the serial object it was built with.
    if (g_pTestLine)
        p->m_serial = *g_pTestLine;
    // Series and layout go in before ApplyLayoutLimits, so that the limits are set for the shape
    // asked for. Code that later reads m_nLineWidth or m_nLineCapacity depends on this order.
    p->m_nSeries = shape.series;
    p->m_bFiveContact = shape.five;
    p->ApplyLayoutLimits();
    p->m_nModelCode = shape.series == 0 ? 0xA4 : 0x24; // PWM and I/O link
    p->m_fFirmwareVersion = 3.5f;
    p->m_strFirmware = "3.5";
    p->m_mailDefault.m_strPassword = "builtin-code";
    return p;
}

// A program with every block kind used and set apart from its defaults, a
// pulse-train and a short-form PWM block, screens, glyphs, registers and
// network settings.
std::unique_ptr<CLadderProgram> FullProgram(const StationShape& shape, int pwm1 = 1, int pwm2 = 2)
{
    auto p = EmptyStation(shape);
    // Prefix and name are split into two literals before C and F because those letters are hex
    // digits: "\x07C01" would be read as one long escape. T, G, R and the others are no hex digits
    // and can follow directly.
    const char* coils[] = {
        "\x07T01", "\x07T02", "\x07" "C01", "\x07" "C02", "\x07G01", "\x07" "F01", "\x07R01",
        "\x07R02", "\x07R03", "\x07R04", "\x07H01", "\x07P01", "\x07P02", "\x07L01", "MU01",
        "\x07S01", "AS01", "MD01", "PI01", "MX01", "AR01", "LG01", "DR01", "DRF0", "\xE2M05",
        "\xE3Q02", "PM07",
    };
    int line = 0;
    for (const char* coil : coils) {
        PutContact(*p, line, 0, line % 2 ? "I01-" : "m03-");
        PutContact(*p, line, 1, "----");
        PutCoil(*p, line, coil);
        line += 1 + line % 3;
    }
    // A vertical link joining lines 1 and 2 in column 0.
    p->m_LadderText[1 * p->m_nLineWidth + 3] = 3;
    p->m_LadderText[2 * p->m_nLineWidth + 3] = 13;
    p->m_CellAttr[2 * p->m_nLineWidth + 2] = 3;
    // A transfer that stopped at the end of the closely used lines, or was one short at the end,
    // would lose this coil.
    PutCoil(*p, p->m_nLineCapacity - 1, "\x07Q01"); // the very last line
    // Runs once the last coil is in place, since the marks come from the coils. A block left
    // unmarked is expected to come back with its defaults, which is why F and LG are filled below
    // for the three-contact layout alone.
    p->MarkUsedBlocks();

    Set(Rec(*p, BLOCK_T, 1), { { 0, 0x23 }, { 1, 0x12 }, { 2, 0x34 }, { 3, 'I' }, { 4, 2 } });
    Set(Rec(*p, BLOCK_T, 2), { { 0, 0x81 }, { 1, 0xA0 }, { 2, 4 }, { 5, 3 }, { 6, 'M' }, { 7, 9 } });
    // Overwrites the operand bytes M and 9 set just above; the other bytes of T02 stay the same
    // for both series.
    if (shape.series != 0)
        Set(Rec(*p, BLOCK_T, 2), { { 6, 'L' }, { 7, 'o' } });
    Set(Rec(*p, BLOCK_C, 1), { { 0, 0x81 }, { 1, 0 }, { 2, 0x50 }, { 3, 0xB2 }, { 4, 0 }, { 5, 0 },
                               { 6, 0 }, { 7, 0x01 }, { 8, 0x00 } });
    // A high-speed counter's input is its high-speed input, I and the number.
    Set(Rec(*p, BLOCK_C, 2), { { 0, 0x72 }, { 1, 0 }, { 2, 0x99 }, { 3, 'I' }, { 4, 2 }, { 5, 'I' }, { 6, 3 } });
    Set(Rec(*p, BLOCK_G, 1), { { 0, 0x31 }, { 1, 0x02 }, { 2, 0x50 }, { 3, 4 }, { 5, 0xF3 },
                               { 6, 0x01 }, { 4, 0x25 } });
    // Five-contact programs mark no F and LG blocks used: those stay default.
    if (!shape.five) {
        Set(Rec(*p, BLOCK_F, 1), { { 0, 0x22 }, { 1, 0 }, { 2, 0x40 }, { 3, 0 }, { 4, 0xB3 }, { 5, 0 }, { 6, 0 } });
        Set(Rec(*p, BLOCK_LG, 1), { { 0, 0x02 }, { 1, 0x34 }, { 2, 0x56 } });
    }
    Set(Rec(*p, BLOCK_R, 1), { { 0, 0x10 }, { 1, 1 }, { 2, 5 }, { 3, 0x07 }, { 4, 0x30 }, { 5, 0x18 }, { 6, 0 } });
    Set(Rec(*p, BLOCK_R, 2), { { 0, 0x30 }, { 1, 0x24 }, { 2, 0x25 }, { 3, 0x12 }, { 4, 0x24 }, { 5, 0x01 }, { 6, 0x02 } });
    Set(Rec(*p, BLOCK_R, 3), { { 0, 0x40 }, { 1, 7 }, { 2, 3 }, { 3, 0x06 }, { 4, 0x15 }, { 5, 0 }, { 6, 0x30 } });
    Set(Rec(*p, BLOCK_R, 4), { { 0, 0x50 }, { 1, 0x10 }, { 2, 0x21 }, { 3, 0x01 }, { 4, 1 }, { 5, 0x48 }, { 6, 0x08 } });
    Set(Rec(*p, BLOCK_H, 1), { { 0, 0x30 } });
    for (int n : { 1, 2 }) {
        BYTE* r = Rec(*p, BLOCK_P, n);
        // The mode goes into the high half of the record's first byte. Modes 1 and 3 fill the long
        // pulse-train form, with 3 in the low half, so mode 1 gives 0x13 and mode 3 gives 0x33.
        // Other modes fill seven bytes, and mode 2 gives 0x20.
        const int mode = n == 1 ? pwm1 : pwm2;
        if (mode == 1 || mode == 3) {
            Set(r, { { 0, mode << 4 | 3 }, { 1, 0 }, { 2, 0x10 }, { 3, 0x20 }, { 4, 0 }, { 5, 0x30 }, { 6, 0x40 },
                     { 49, 'I' }, { 50, 4 }, { 51, 'L' }, { 52, 'o' }, { 53, 'M' }, { 54, 0x11 } });
            Set(r, { { 43, 0xB5 }, { 44, 0 }, { 45, 0 } });
        } else {
            Set(r, { { 0, mode << 4 }, { 1, 0 }, { 2, 0x12 }, { 3, 0x34 }, { 4, 0x05 }, { 5, 0x67 }, { 6, 0x89 } });
        }
    }
    Set(Rec(*p, BLOCK_L, 1), { { 0, 0x42 }, { 1, 'M' }, { 2, 0x10 }, { 3, 0x21 } });
    // Older firmware carries no Modbus sub-mode: it stays the reader's own (1).
    Set(Rec(*p, BLOCK_MU, 1), { { 0, 0x21 }, { 1, 0 }, { 2, 0x45 }, { 3, 0x67 }, { 5, 0x0A }, { 7, 1 }, { 8, 0x05 } });
    Set(Rec(*p, BLOCK_S, 1), { { 0, 6 }, { 1, 'M' }, { 2, 0x20 }, { 3, 'I' }, { 4, 5 } });
    Set(Rec(*p, BLOCK_AS, 1), { { 0, 0x10 }, { 1, 0x12 }, { 2, 0x34 }, { 3, 0x80 }, { 4, 0x11 }, { 9, 1 }, { 10, 0x1A } });
    Set(Rec(*p, BLOCK_MD, 1), { { 0, 0x01 }, { 1, 0x00 }, { 2, 0x02 }, { 8, 3 }, { 9, 2 }, { 10, 4 } });
    Set(Rec(*p, BLOCK_PI, 1), { { 0, 0x13 }, { 1, 0x60 }, { 2, 2 }, { 3, 0 }, { 9, 0x50 }, { 19, 1 }, { 20, 7 } });
    Set(Rec(*p, BLOCK_MX, 1), { { 0, 0x12 }, { 13, 'I' }, { 14, 1 }, { 1, 0xF1 }, { 2, 3 }, { 3, 0 } });
    Set(Rec(*p, BLOCK_AR, 1), { { 0, 0x30 }, { 22, 'I' }, { 23, 6 }, { 10, 0x90 }, { 11, 5 }, { 12, 0 }, { 26, 2 }, { 27, 3 } });
    Set(Rec(*p, BLOCK_DR, 1), { { 0, 0x10 }, { 1, 0x00 }, { 2, 0x07 } });
    Set(Rec(*p, BLOCK_DR, 240), { { 0, 0x0F }, { 1, 0xFF }, { 2, 0xFF } });
    Set(Rec(*p, BLOCK_AI_CAL, 2), { { 0, 1 }, { 1, 0x25 }, { 2, 0x10 }, { 3, 0x07 } });
    Set(Rec(*p, BLOCK_AQ, 3), { { 0, 0x10 }, { 1, 0x01 }, { 2, 0x23 } });
    // Set for both series, though ExpectSameTables leaves this table out for HX4, as it does F and
    // LG.
    Set(Rec(*p, BLOCK_NQ, 15), { { 0, 0x80 }, { 1, 0x05 }, { 2, 0 } });
    // Record 0 holds no screen; H01 to H03 have text.
    for (int s = 1; s <= 3; ++s)
        for (int k = 0; k < HMI_SCREEN_CODES; ++k)
            p->m_HmiScreens[s].codes[k] = BYTE('A' + (s + k) % 26);
    // Puts the highest byte value and a zero in the middle of a screen. Code that handled the
    // codes as a C string would stop at the zero and lose the rest.
    p->m_HmiScreens[2].codes[5] = 0xFF;
    p->m_HmiScreens[2].codes[6] = 0;
    // Each glyph starts three higher than the one before, so a glyph stored under a neighbour's
    // number or shifted by a byte shows up in the comparison.
    for (int g = 0; g < USER_GLYPH_COUNT; ++g)
        for (int b = 0; b < GLYPH_BYTES; ++b)
            p->m_UserGlyphs[g][b] = BYTE(g * 3 + b);
    // Indices count from 0 and registers from 1, so these are registers 208, 214 and 227. The
    // first and last are the ends of the range ExpectSamePrograms checks. One value is negative,
    // and 45678 is more than a signed 16-bit number can hold.
    p->m_RegisterValues[207] = -123;
    p->m_RegisterValues[213] = 45678;
    p->m_RegisterValues[226] = 7;
    if (shape.series == 0) {
        // An address is kept twice, as four bytes and as text. Both are set to the same address
        // here because the comparison looks at each of them.
        CNetMapEntry& e = p->m_NetOutputs[5];
        const BYTE ip[4] = { 192, 168, 0, 9 };
        std::memcpy(e.m_ip, ip, 4);
        e.m_strIp = "192.168.0.9";
        e.m_nType = OPKIND_DR;
        e.m_nNumber = 0x21;
        CNetMapEntry& a = p->m_NetAnalogInputs[30];
        std::memcpy(a.m_ip, ip, 4);
        a.m_strIp = "192.168.0.9";
        a.m_nType = OPKIND_M;
        a.m_nNumber = 0x7F;
        p->m_nNetMode = 1;
        p->m_IpEntries[2].m_nValue = 17;
        std::memcpy(p->m_IpEntries[2].m_ip, ip, 4);
        p->m_IpEntries[2].m_strIp = "192.168.0.9";
        p->m_bMailUserDefined = 1;
        p->m_mailUser.m_strPassword = "secret";
        p->m_mailUser.m_strSender = "plant@example.com";
        p->m_mailUser.m_strReceiver = "ops@example.com";
        p->m_mailUser.m_nPort = 587;
        std::memcpy(p->m_mailUser.m_serverIp, ip, 4);
        const BYTE mask[4] = { 255, 255, 255, 0 };
        std::memcpy(p->m_ipAddress, ip, 4);
        std::memcpy(p->m_ipMask, mask, 4);
    }
    p->m_nPassword = 0;
    p->m_nStationId = 1;
    p->m_nSysSetting1 = 1;
    p->m_nSysSetting2 = 2;
    p->m_nSysSetting3 = 1;
    p->m_nSysSetting4 = 1;
    p->m_nSysSetting10 = 2;
    p->m_nSysSetting11 = 4;
    p->m_nSysSetting7 = 1;
    p->m_nSysSetting9 = 25;
    p->m_nRegisterType = 1;
    p->m_nSysSetting6 = 2;
    p->m_nSysSetting12 = 1;
    p->m_nSysSetting15 = 1;
    // Row 2 is the one daylight rule that ExpectSamePrograms compares, so a change of row here
    // must be made there too.
    int* rule = p->m_DaylightRules[2];
    const int user[5] = { 3, 5, 2, 10, 4 };
    std::memcpy(rule, user, sizeof user);
    // The comparison covers these three settings for both series. On HX4 they stay at the defaults
    // in the written and the read station alike, and so still match.
    if (shape.series == 0) {
        p->m_nNetSetting1 = 1;
        p->m_nNetSetting2 = 0;
        p->m_nNetSetting3 = 8;
    }
    return p;
}

// Text bytes compared as the controller keeps them: a zero byte and a
// blank are the same empty cell byte.
std::string TextAsSent(const CLadderProgram& p)
{
    // The explicit length keeps zero bytes in the string; building it from the pointer alone would
    // end at the first one. The blanks are put into this copy, and the program itself stays as it
    // is.
    std::string text(p.m_LadderText, size_t(p.m_nLineCapacity * p.m_nLineWidth));
    for (char& c : text)
        if (c == 0)
            c = ' ';
    return text;
}

// The first argument is the written program: its limits and series decide how much is compared.
// Checks are non-fatal, so one run lists all the parts that differ.
void ExpectSamePrograms(const CLadderProgram& a, const CLadderProgram& b)
{
    const size_t bytes = size_t(a.m_nLineCapacity * a.m_nLineWidth);
    EXPECT_EQ(a.m_bFiveContact, b.m_bFiveContact);
    // Each text is cut to its own program's limits, so a station read back in the wrong layout
    // also differs by length. FirstDifference reports the offset instead of printing both images.
    EXPECT_EQ(-1, FirstDifference(TextAsSent(a), TextAsSent(b)));
    EXPECT_EQ(-1, FirstDifference(Bytes(a.m_CellAttr, bytes), Bytes(b.m_CellAttr, bytes)));
    ladder_fixture::ExpectSameTables(a, b, a.IsSeries3());
    EXPECT_EQ(-1, FirstDifference(Bytes(a.m_HmiScreens, sizeof a.m_HmiScreens),
                                  Bytes(b.m_HmiScreens, sizeof b.m_HmiScreens)));
    EXPECT_EQ(Bytes(a.m_UserGlyphs, sizeof a.m_UserGlyphs), Bytes(b.m_UserGlyphs, sizeof b.m_UserGlyphs));
    for (int reg = 208; reg <= 227; ++reg)
        EXPECT_EQ(a.m_RegisterValues[reg - 1], b.m_RegisterValues[reg - 1]) << reg;
    const int settings[][2] = {
        { a.m_nSysSetting1, b.m_nSysSetting1 }, { a.m_nSysSetting2, b.m_nSysSetting2 },
        { a.m_nSysSetting3, b.m_nSysSetting3 }, { a.m_nSysSetting4, b.m_nSysSetting4 },
        { a.m_nSysSetting6, b.m_nSysSetting6 }, { a.m_nSysSetting7, b.m_nSysSetting7 },
        { a.m_nSysSetting9, b.m_nSysSetting9 }, { a.m_nSysSetting10, b.m_nSysSetting10 },
        { a.m_nSysSetting11, b.m_nSysSetting11 }, { a.m_nSysSetting12, b.m_nSysSetting12 },
        { a.m_nSysSetting15, b.m_nSysSetting15 }, { a.m_nRegisterType, b.m_nRegisterType },
        { a.m_nNetSetting1, b.m_nNetSetting1 }, { a.m_nNetSetting2, b.m_nNetSetting2 },
        { a.m_nNetSetting3, b.m_nNetSetting3 },
    };
    // The message gives the row of the table above, not the number in the member's name: "setting
    // 4" is m_nSysSetting6.
    for (size_t i = 0; i < sizeof settings / sizeof settings[0]; ++i)
        EXPECT_EQ(settings[i][0], settings[i][1]) << "setting " << i;
    EXPECT_EQ(Bytes(a.m_DaylightRules[2], sizeof a.m_DaylightRules[2]),
              Bytes(b.m_DaylightRules[2], sizeof b.m_DaylightRules[2]));
    // FullProgram fills the network and mail fields for series 0 alone, so for HX4 there is
    // nothing more to compare.
    if (!a.IsSeries3())
        return;
    for (int i = 0; i < NET_OUTPUT_COUNT; ++i) {
        EXPECT_EQ(Bytes(a.m_NetOutputs[i].m_ip, 4), Bytes(b.m_NetOutputs[i].m_ip, 4)) << i;
        // The address bytes are compared for every output, so an entry that should be empty but
        // came back with an address is still found. Type, number and text are compared only where
        // the written entry is in use.
        if (!a.m_NetOutputs[i].IsEmpty()) {
            EXPECT_EQ(a.m_NetOutputs[i].m_nType, b.m_NetOutputs[i].m_nType);
            EXPECT_EQ(a.m_NetOutputs[i].m_nNumber, b.m_NetOutputs[i].m_nNumber);
            EXPECT_EQ(a.m_NetOutputs[i].m_strIp, b.m_NetOutputs[i].m_strIp);
        }
    }
    EXPECT_EQ(a.m_NetAnalogInputs[30].m_nType, b.m_NetAnalogInputs[30].m_nType);
    EXPECT_EQ(a.m_NetAnalogInputs[30].m_nNumber, b.m_NetAnalogInputs[30].m_nNumber);
    EXPECT_EQ(a.m_nNetMode, b.m_nNetMode);
    EXPECT_EQ(a.m_IpEntries[2].m_nValue, b.m_IpEntries[2].m_nValue);
    EXPECT_EQ(a.m_IpEntries[2].m_strIp, b.m_IpEntries[2].m_strIp);
    EXPECT_EQ(a.m_bMailUserDefined, b.m_bMailUserDefined);
    EXPECT_EQ(a.m_mailUser.m_strPassword, b.m_mailUser.m_strPassword);
    EXPECT_EQ(a.m_mailUser.m_strSender, b.m_mailUser.m_strSender);
    EXPECT_EQ(a.m_mailUser.m_strReceiver, b.m_mailUser.m_strReceiver);
    EXPECT_EQ(a.m_mailUser.m_nPort, b.m_mailUser.m_nPort);
    EXPECT_EQ(Bytes(a.m_ipAddress, 4), Bytes(b.m_ipAddress, 4));
    EXPECT_EQ(Bytes(a.m_ipMask, 4), Bytes(b.m_ipMask, 4));
}

// The station on the emulator's line, over a pseudo-terminal.
class ImageTransferTest : public ::testing::Test {
protected:
    // The emulator must have its pseudo-terminal before the line can open on it. The line is
    // published in g_pTestLine last, when its time-outs are set, because stations built from then
    // on are assigned from it. If an ASSERT fails here, the test body is skipped but TearDown
    // still runs.
    void SetUp() override
    {
        ASSERT_TRUE(emulator.StartPty());
        ASSERT_TRUE(OpenOnEmulator(line, emulator, false));
        // Hundreds of exchanges a transfer: time-outs with room for a busy
        // machine, still short for the silent controller's cases.
        SerialTimeouts timeouts = ShortTimeouts();
        timeouts.readIntervalMs = 150;
        timeouts.readTotalConstantMs = 1000;
        line.SetupReadTimeouts(timeouts);
        g_pTestLine = &line;
        // This global outlasts a test: clearing it keeps a dropped link in one case from showing
        // in the next.
        g_bLinkLostPosted = 0;
    }

    void TearDown() override
    {
        // The line is a member of the fixture and dies with it, so the global pointer must not
        // outlive this call; EmptyStation would assign from a destroyed object.
        g_pTestLine = nullptr;
        line.Close();
        emulator.Stop();
    }

    // Uses the same model codes as EmptyStation, so that station and controller agree on the
    // model. Call it before the first exchange of a test.
    void UseController(const StationShape& shape)
    {
        controller.SetModelCode(shape.series == 0 ? 0xA4 : 0x24);
        controller.SetHx4Series(shape.series != 0);
    }

    // The Write command's settings, then the image.
    BOOL Write(CLadderProgram& p, CImageProgress* progress = nullptr)
    {
        if (p.IsSeries3()) {
            // The network addresses reach this firmware by the Network Set
            // dialog, not with the program.
            BYTE frame[RELAY_BUFFER_SIZE];
            BYTE reply[RELAY_BUFFER_SIZE];
            EncodeNetAddresses(p, link.m_nStationId, frame);
            if (!link.SendCommand(p, frame, CMD_SWI, reply))
                return FALSE;
        }
        // The order matters: settings, then clear, then the image. An empty program sends no
        // frames for its lines, as the HX4 test below shows, so it is the clear that removes what
        // the controller held before. A failure in either call ends the Write before any part of
        // the image is sent.
        if (!SendLadderSettings(p, link, FALSE) || !ClearRelayProgram(p, link))
            return FALSE;
        SendExpansionSettings(p, link);
        return WriteLadderImage(p, link, progress);
    }

    // The emulator is built on the controller, so the controller is declared first; members are
    // destroyed in reverse order, and the emulator goes before the object it uses.
    CRelayController controller;
    CRelayEmulator emulator{ controller };
    CSerialEx line;
    CRelayLink link;
};

class ImageRoundTripTest : public ImageTransferTest,
                           public ::testing::WithParamInterface<StationShape> {};

TEST_P(ImageRoundTripTest, ProgramReadBackEqualsProgramWritten)
{
    const StationShape shape = GetParam();
    UseController(shape);
    auto written = FullProgram(shape);
    RecordingProgress progress;
    ASSERT_TRUE(Write(*written, &progress));
    EXPECT_EQ(UINT(IDS_WRITE_LADDER), progress.stages.front().first);
    EXPECT_EQ(written->m_nLineCapacity / 4, progress.stages.front().second);
    EXPECT_EQ(UINT(IDS_WRITE_GLYPHS), progress.stages.back().first);
    // Positions count from 0, so 59 is the last of 60 steps, the same number as the UW frames
    // expected for an empty program below.
    EXPECT_EQ(59, progress.last);

    // The reader starts in the three-contact layout for every shape. In the five-contact cases the
    // Read itself has to switch the layout, and ExpectSamePrograms checks that it did.
    auto read = EmptyStation({ shape.series, 0 });
    RecordingProgress readProgress;
    ASSERT_TRUE(ReadLadderImage(*read, link, &readProgress));
    EXPECT_EQ(UINT(IDS_READ_LADDER), readProgress.stages.front().first);
    ExpectSamePrograms(*written, *read);
}

INSTANTIATE_TEST_SUITE_P(Stations, ImageRoundTripTest,
                         ::testing::Values(StationShape{ 0, 0 }, StationShape{ 1, 0 },
                                           StationShape{ 0, 1 }, StationShape{ 1, 1 }),
                         [](const ::testing::TestParamInfo<StationShape>& info) {
                             // Builds names such as Hx4FiveContacts. GoogleTest accepts only
                             // letters, digits and underscores here, and the four names must
                             // differ.
                             return std::string(info.param.series ? "Hx4" : "Hx5")
                                  + (info.param.five ? "FiveContacts" : "ThreeContacts");
                         });

TEST_F(ImageTransferTest, EveryPwmModeComesBackAsWritten)
{
    UseController({ 0, 0 });
    // The second block runs three modes ahead, giving the pairs 0 and 3, 1 and 4, 2 and 5, 3 and
    // 0, 4 and 1, 5 and 2. After six passes each mode has been in both P01 and P02, next to a
    // block of another mode.
    for (int mode = 0; mode <= 5; ++mode) {
        auto written = FullProgram({ 0, 0 }, mode, (mode + 3) % 6);
        ASSERT_TRUE(Write(*written)) << mode;
        auto read = EmptyStation({ 0, 0 });
        ASSERT_TRUE(ReadLadderImage(*read, link, nullptr)) << mode;
        for (int n : { 1, 2 })
            EXPECT_EQ(Bytes(written->BlockRecord(BLOCK_P, n), 56), Bytes(read->BlockRecord(BLOCK_P, n), 56))
                << "mode " << mode << " P0" << n;
    }
}

TEST_F(ImageTransferTest, EmptyHx4ProgramSendsOnlyTheClosingFrames)
{
    UseController({ 1, 0 });
    auto p = EmptyStation({ 1, 0 });
    p->m_fFirmwareVersion = 2.8f;
    // WriteLadderImage is called directly, without the settings and the clear of Write, and
    // requests logged before this point are cut off, so the list below holds the image pass alone.
    const int before = int(controller.RequestLog().size());
    ASSERT_TRUE(WriteLadderImage(*p, link, nullptr));
    std::vector<std::string> log = controller.RequestLog();
    log.erase(log.begin(), log.begin() + before);
    // The whole list is compared, 6 + 1 + 60 + 1 + 1 = 69 requests, so an extra, missing or
    // reordered frame fails the test.
    std::vector<std::string> expected(6, "HWDR");
    expected.push_back("EW");
    expected.insert(expected.end(), 60, "UW");
    expected.push_back("PA");
    expected.push_back("IW");
    EXPECT_EQ(expected, log);
}

TEST_F(ImageTransferTest, ExtendedSettingsComeBackAsTheyWereWritten)
{
    // Written as decimal digits, read the same way: language 10 stays 10.
    UseController({ 0, 0 });
    auto p = FullProgram({ 0, 0 });
    // A two-digit value is needed to tell the number bases apart: the digits 10 read as hex would
    // give 16, while 1 and 7 are the same in both.
    p->m_nMenuLanguage = 10;
    p->m_nCharSet = 1;
    p->m_nSysSetting5 = 7; // state memory
    ASSERT_TRUE(SendLadderSettings(*p, link, FALSE));
    BYTE frame[RELAY_BUFFER_SIZE];
    BYTE reply[RELAY_BUFFER_SIZE];
    link.BuildSRValue(frame, 'U', CMD_SR_VALUE);
    ASSERT_TRUE(link.SendCommand(*p, frame, CMD_SR_VALUE, reply));
    auto q = EmptyStation({ 0, 0 });
    // The reply is decoded into a fresh station, so the three values can have come only from the
    // controller's answer.
    DecodeExtendedSettings(*q, reply);
    EXPECT_EQ(10, q->m_nMenuLanguage);
    EXPECT_EQ(1, q->m_nCharSet);
    EXPECT_EQ(7, q->m_nSysSetting5);
}

TEST(ImageLanguageRuleTest, OlderHx4FirmwareGetsLanguageZero)
{
    // Each row gives the language expected in the system frame and in the extended frame, as the
    // two rules differ: the first row sends 0 in one and 9 in the other. At 3.15 language 8
    // becomes 0 unless the brand word is the one in the fourth row, while language 9 passes.
    const struct {
        int series;
        float firmware;
        const char* brand;
        int language;
        int system;
        int extended;
    } cases[] = {
        { 1, 3.1f, "", 9, 0, 9 },    // 3.1f is below the double 3.1
        { 1, 3.15f, "", 9, 9, 9 },
        { 1, 3.15f, "", 8, 0, 0 },
        { 1, 3.15f, "YRO", 8, 8, 8 },
        { 0, 3.0f, "", 8, 8, 0 },    // the extended rule holds for both series
        { 1, 3.3f, "", 8, 8, 8 },
    };
    for (const auto& c : cases) {
        CLadderProgram p;
        p.m_nSeries = c.series;
        p.m_fFirmwareVersion = c.firmware;
        p.m_strRelayBrand = c.brand;
        p.m_nMenuLanguage = c.language;
        EXPECT_EQ(c.system, SystemFrameLanguage(p, FALSE)) << c.firmware << c.brand << c.language;
        // With TRUE as the second argument the language goes out unchanged in every row, also
        // where FALSE turns it into 0.
        EXPECT_EQ(c.language, SystemFrameLanguage(p, TRUE));
        EXPECT_EQ(c.extended, ExtendedFrameLanguage(p, FALSE)) << c.firmware << c.brand << c.language;
    }
}

// One way for an exchange to fail. The name becomes the test's suffix; the code tells the error
// replies from one another, and the faults that are no error reply all carry '1'.
struct FaultCase {
    const char* name;
    RelayFault fault;
    char code;
};

const FaultCase kFaults[] = {
    { "Silence", RelayFault::NoReply, '1' },
    { "BadChecksum", RelayFault::BadChecksum, '1' },
    { "FrameError", RelayFault::ErrorReply, '1' },
    { "RunMode", RelayFault::ErrorReply, '2' },
    { "PasswordMode", RelayFault::ErrorReply, '3' },
    { "OverRange", RelayFault::ErrorReply, '4' },
    { "EditMode", RelayFault::ErrorReply, '9' },
    { "DroppedLink", RelayFault::DropLink, '1' },
};

// The requests answered after the first `from`.
std::vector<std::string> LogAfter(const CRelayController& controller, size_t from)
{
    std::vector<std::string> log = controller.RequestLog();
    // The start is capped at the size of the log, so a count beyond its end gives an empty list
    // and not an iterator out of range.
    return std::vector<std::string>(log.begin() + long(std::min(from, log.size())), log.end());
}

// Everything a station keeps, as its station file stores it, plus the
// settings and records the upload reads that the file does not hold.
std::string StationImage(CLadderProgram& p)
{
    // The directory is made once for the whole run, and each call writes the same file anew. The
    // image is returned as a string, so one taken before a transfer still holds when the next call
    // replaces the file.
    static const std::string dir = MakeTestDir("image_transfer");
    const std::string path = dir + "/station.mor";
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(ladder_fixture::SaveStation(p, path));
    std::string image = ladder_fixture::ReadAll(path);
    const int settings[] = { p.m_nSysSetting1, p.m_nSysSetting2, p.m_nSysSetting3, p.m_nSysSetting4,
                             p.m_nSysSetting6, p.m_nSysSetting7, p.m_nSysSetting9, p.m_nSysSetting13,
                             p.m_nSysSetting12, p.m_nSysSetting15, p.m_bFiveContact, p.m_nLineWidth,
                             p.m_nLineCapacity, p.m_nRowCount, p.m_bMailUserDefined };
    image += Bytes(settings, sizeof settings);
    // Whole arrays are taken, not just the part within the line limits, so a stray write beyond
    // the current layout is noticed too.
    image += Bytes(p.m_LadderText, sizeof p.m_LadderText) + Bytes(p.m_CellAttr, sizeof p.m_CellAttr);
    image += Bytes(p.m_CounterParams, sizeof p.m_CounterParams);
    image += p.m_mailUser.m_strSender.GetString();
    return image;
}

class ImageFaultTest : public ImageTransferTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ImageFaultTest, WriteStopsAtTheFirstFailedExchange)
{
    UseController({ 0, 0 });
    auto p = FullProgram({ 0, 0 });
    ASSERT_TRUE(SendLadderSettings(*p, link, FALSE));
    // Counts what the settings have already logged. The image pass then starts at index 0 of the
    // cut log, its 20 good exchanges fill 0 to 19, and the failed frame is at index 20.
    const size_t before = controller.RequestLog().size();
    // The version read, then 19 frames of the image pass; the 20th, a
    // block frame, meets the fault.
    controller.SetFaultAfter(20, GetParam().fault, -1, GetParam().code);
    EXPECT_FALSE(WriteLadderImage(*p, link, nullptr));
    const std::vector<std::string> log = LogAfter(controller, before);
    ASSERT_GE(log.size(), 21u);
    EXPECT_TRUE(log[20].compare(0, 2, "FW") == 0 || log[20].compare(0, 2, "GW") == 0) << log[20];
    // Whatever follows the failed frame must be a repeat of it: going on to another frame after a
    // failure would leave a gap in the controller's program.
    for (size_t i = 20; i < log.size(); ++i)
        EXPECT_EQ(log[20], log[i]) << "only the failed frame is tried again";
    // EW is the first frame after the HWDR frames of an empty program; its absence shows that the
    // pass did not run on to its closing frames.
    EXPECT_EQ(log.end(), std::find(log.begin(), log.end(), "EW"));
}

TEST_P(ImageFaultTest, FailedReadLeavesTheStationAsItWas)
{
    UseController({ 0, 0 });
    auto source = FullProgram({ 0, 0 });
    // Puts a three-contact program into the controller before the fault is armed, so the Read has
    // real lines to fetch when it fails.
    ASSERT_TRUE(Write(*source));
    // The reader holds a program of its own, in the other layout.
    auto station = FullProgram({ 0, 1 }, 2, 1);
    // The source wrote another sender, so mail settings taken over by a Read that failed later
    // would show in the image.
    station->m_mailUser.m_strSender = "kept@example.com";
    const std::string before = StationImage(*station);
    const size_t logged = controller.RequestLog().size();
    controller.SetFaultAfter(20, GetParam().fault, -1, GetParam().code);
    EXPECT_FALSE(ReadLadderImage(*station, link, nullptr));
    const std::vector<std::string> log = LogAfter(controller, logged);
    ASSERT_GE(log.size(), 21u);
    EXPECT_EQ("LR", log[19]); // the lines were being read over the old ones
    EXPECT_EQ(before, StationImage(*station));
}

INSTANTIATE_TEST_SUITE_P(Faults, ImageFaultTest, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ImageTransferTest, ReplyNamingAnotherRecordFailsTheRead)
{
    UseController({ 0, 0 });
    auto source = FullProgram({ 0, 0 });
    ASSERT_TRUE(Write(*source));
    // A controller that answers every timer read with record 1F.
    controller.SetReplyData("FRT", "1F0230000000000000");
    // The false reply is set after the Write, so only the Read meets it. Starting from an empty
    // station, any record accepted before the failure would change the image.
    auto station = EmptyStation({ 0, 0 });
    const std::string before = StationImage(*station);
    EXPECT_FALSE(ReadLadderImage(*station, link, nullptr));
    EXPECT_EQ(before, StationImage(*station));
}

} // namespace

namespace {

// A controller whose settings reply holds a character its field cannot
// hold: the Read fails and the station keeps everything it had.
TEST_F(ImageTransferTest, MalformedSettingsRepliesFailTheRead)
{
    // One malformed reply for each kind of settings read. G, X, Z and # are not hex digits at all;
    // A is one, so the XR case also fails if that field is read as hex.
    const struct {
        const char* letters;
        const char* data;
    } cases[] = {
        { "SRI", "C0A8000GFFFFFF00C0A80001C0A80002" },
        { "SRB", "10" "1FC0A8000X" },
        { "SRA", "0A00000Z024B" },
        { "PRAQ", "01040000X23" },
        { "XR", "A1" },
        { "SRM", "12#1301" },
    };
    UseController({ 0, 0 });
    auto source = FullProgram({ 0, 0 });
    ASSERT_TRUE(Write(*source));
    for (const auto& c : cases) {
        controller.SetReplyData(c.letters, c.data);
        // A new station for each reply, so that a change made in one case cannot hide in the image
        // taken before the next.
        auto station = FullProgram({ 0, 1 }, 2, 1);
        const std::string before = StationImage(*station);
        EXPECT_FALSE(ReadLadderImage(*station, link, nullptr)) << c.letters;
        EXPECT_EQ(before, StationImage(*station)) << c.letters;
        // Without this the next case would still meet the earlier bad reply and could fail the
        // Read for the wrong reason.
        controller.ClearReplyData(c.letters);
    }
}

} // namespace
