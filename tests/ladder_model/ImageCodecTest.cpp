// The ladder program image's encoders on hand-built records, checked
// against frames written out from the image's layouts, and the decoders on
// the same frames: every record comes back as it went out.
#include "ladder/CLadderProgram.h"
#include "ladder/image/BlockImage.h"
#include "ladder/image/HmiImage.h"
#include "ladder/image/ImageField.h"
#include "ladder/image/LineImage.h"
#include "ladder/image/SettingsImage.h"
#include "link/RelayFrame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

namespace {

// Passed to the encoders as the station number; Body cuts its digits off, so the expected bodies
// do not depend on it.
const int STATION = 1;

// The length is given explicitly because screen frames contain zero bytes, which would end a C
// string early.
std::string Frame(const BYTE* frame, int length)
{
    return std::string(reinterpret_cast<const char*>(frame), size_t(length));
}

// Letters, number and data: the frame without envelope, checksum and ETX.
std::string Body(const BYTE* frame, int length)
{
    // Five bytes go in front (STX, one byte, two station digits and a '1') and three behind (two
    // checksum digits and ETX). The 10-byte end-of-write frame thus leaves "EW".
    return Frame(frame, length).substr(5, size_t(length - 8));
}

// Skips the record's leading byte, so offset 0 in the cases below is the byte after it. Writes
// through the pointer change the program itself.
BYTE* Rec(CLadderProgram& p, EBlockTable table, int n) { return p.BlockRecord(table, n) + 1; }

// Series 0 serves as HX5 and 1 as HX4. The limits are applied after both fields are set, since the
// layout differs with them: 16 cells a line and 150 blocks by default, 24 cells and 50 blocks for
// series 1 with five contacts.
std::unique_ptr<CLadderProgram> Station(int series = 0, int five = 0)
{
    auto p = std::make_unique<CLadderProgram>();
    p->m_nSeries = series;
    p->m_bFiveContact = five;
    p->ApplyLayoutLimits();
    return p;
}

EBlockTable TableOf(EImageBlock kind)
{
    // Indexed by EImageBlock, so the order must follow that enum. A kind added without an entry
    // here would compile and silently map to the enumerator with value zero.
    static const EBlockTable kTables[IMG_BLOCK_COUNT] = {
        BLOCK_T, BLOCK_C, BLOCK_G, BLOCK_F, BLOCK_R, BLOCK_P, BLOCK_L, BLOCK_MU, BLOCK_S,
        BLOCK_AS, BLOCK_MD, BLOCK_PI, BLOCK_MX, BLOCK_AR, BLOCK_LG, BLOCK_DR,
    };
    return kTables[kind];
}

// Takes pairs of offset and value. Bytes that are not listed keep the defaults of a new station,
// so a case needs to name just what differs from them.
void Set(BYTE* record, std::initializer_list<std::pair<int, int>> bytes)
{
    for (const auto& b : bytes)
        record[b.first] = BYTE(b.second);
}

struct BlockCase {
    const char* name;
    EImageBlock kind;
    int n;
    BOOL hx5;
    float firmware;
    std::initializer_list<std::pair<int, int>> bytes;
    std::string body;
};

// Digits of a pulse train left at its defaults, 12 for each pair. Eight pairs make 96 digits,
// which is what the 48 record bytes between the mode byte and the first reference at byte 49 hold.
std::string TrainPairs(int count)
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += "000000000001";
    return s;
}

// Bodies are split at their fields. In TimerConstant, byte 0 gives "23", bytes 3 and 4 give "I05",
// and 0x12 0x34 gives "01234", where the leading 0 marks a constant and a 1 would mark a
// reference. An 'L', 'o' pair means no operand and goes out as "000" or as blanks, depending on
// the block. Block numbers are hexadecimal: clock 10 is "0A". The two TimerTwoInputs cases share
// one record; HX5 sends its second input as "M1F", HX4 sends "000".
const BlockCase kBlockCases[] = {
    { "TimerConstant", IMG_T, 1, TRUE, 3.5f,
      { { 0, 0x23 }, { 1, 0x12 }, { 2, 0x34 }, { 3, 'I' }, { 4, 5 }, { 6, 'L' }, { 7, 'o' } },
      "FWT01" "0" "23" "I05" "01234" "000" "00" },
    { "TimerTwoInputsHx5", IMG_T, 2, TRUE, 3.5f,
      { { 0, 0x81 }, { 1, 0xA0 }, { 2, 4 }, { 5, 3 }, { 6, 'M' }, { 7, 0x1F } },
      "FWT02" "0" "81" "   " "1AS03" "M1F" "00" },
    { "TimerTwoInputsHx4", IMG_T, 2, FALSE, 3.5f,
      { { 0, 0x81 }, { 1, 0xA0 }, { 2, 4 }, { 5, 3 }, { 6, 'M' }, { 7, 0x1F } },
      "FWT02" "0" "81" "   " "1AS03" "000" "00" },
    { "CounterHighSpeed", IMG_C, 3, TRUE, 3.5f,
      { { 0, 0x72 }, { 1, 0x01 }, { 2, 0x23 }, { 3, 'I' }, { 4, 2 }, { 5, 'M' }, { 6, 2 }, { 7, 0x45 } },
      "FWC03" "0" "7" "I02" "M02" "0012345" },
    { "CounterTwoPresets", IMG_C, 4, TRUE, 3.5f,
      { { 0, 0x81 }, { 7, 0x12 }, { 8, 0x34 }, { 2, 0x10 }, { 3, 0xB2 }, { 4, 0 }, { 5, 0 }, { 6, 0 } },
      "FWC04" "0" "8" "I01" "01234" "0001000" "1T02000" },
    { "Comparator", IMG_G, 5, TRUE, 3.5f,
      { { 0, 0x3A }, { 5, 0xF3 }, { 3, 5 }, { 6, 0x02 }, { 4, 0x50 }, { 1, 0x01 }, { 2, 0 } },
      "FWG05" "0" "3A" "1A050" "00250" "00100" },
    { "Filter", IMG_F, 6, TRUE, 3.5f, { { 0, 0x12 }, { 2, 0x05 }, { 4, 0xB1 } },
      "FWF06" "0" "12" "00005" "1T010" },
    { "ClockWeekdays", IMG_R, 7, TRUE, 3.5f,
      { { 0, 0x10 }, { 1, 1 }, { 2, 7 }, { 3, 0x08 }, { 4, 0x30 }, { 5, 0x17 }, { 6, 0x45 } },
      "FWR07" "01" "0100" "08301745" },
    { "ClockDates", IMG_R, 8, TRUE, 3.5f,
      { { 0, 0x30 }, { 1, 0x24 }, { 2, 0x25 }, { 3, 0x12 }, { 4, 0x31 }, { 5, 0x01 }, { 6, 0x15 } },
      "FWR08" "03" "242512310115" },
    { "ClockPulse", IMG_R, 9, TRUE, 3.5f, { { 0, 0x40 }, { 2, 3 }, { 3, 0x12 }, { 4, 0x05 }, { 6, 0x30 } },
      "FWR09" "04" "0003" "1205" "00" "30" },
    { "ClockSun", IMG_R, 10, TRUE, 3.5f,
      { { 0, 0x50 }, { 1, 0x01 }, { 2, 0x23 }, { 3, 0x01 }, { 4, 0x01 }, { 5, 0x45 }, { 6, 0x08 } },
      "FWR0A" "05" "112314500800" },
    { "PwmShort", IMG_P, 1, TRUE, 3.5f,
      { { 0, 0x20 }, { 1, 0 }, { 2, 0x12 }, { 3, 0x34 }, { 4, 0x05 }, { 5, 0x67 }, { 6, 0x89 } },
      "FWP01" "21" "01234" "056789" },
    { "PwmTrain", IMG_P, 2, TRUE, 3.5f, { { 0, 0x31 }, { 49, 'I' }, { 50, 1 }, { 51, 'L' }, { 52, 'o' }, { 53, 'L' }, { 54, 'o' } },
      "FWP02" "321" "I01      " + TrainPairs(8) },
    { "IoLink", IMG_L, 1, TRUE, 3.5f, { { 0, 0x32 }, { 1, 'M' }, { 2, 0x10 }, { 3, 0x21 } },
      "FWL01" "23M1021" },
    { "ModbusSubMode", IMG_MU, 1, TRUE, 1.2f,
      { { 0, 0x23 }, { 1, 0 }, { 2, 0x45 }, { 3, 0x67 }, { 5, 0x0A }, { 7, 1 }, { 8, 0x05 } },
      "GWMU01" "32" "00" "105" "111D7" "000" "0A" },
    { "ModbusRegisterRef", IMG_MU, 2, TRUE, 1.1f, { { 0, 0x23 }, { 1, 0x80 }, { 2, 0x0C }, { 5, 1 } },
      "GWMU02" "02" "00" "001" "0000C" "000" "01" },
    { "Shift", IMG_S, 1, TRUE, 3.5f, { { 0, 4 }, { 1, 'Q' }, { 2, 3 }, { 3, 'I' }, { 4, 1 } },
      "FWS01" "I01" "4Q03" },
    { "AddSub", IMG_AS, 1, TRUE, 3.5f,
      { { 0, 0x10 }, { 1, 0x12 }, { 2, 0x34 }, { 3, 0x80 }, { 4, 0x11 }, { 6, 0x05 }, { 8, 0x01 },
        { 9, 1 }, { 10, 0x1A } },
      "GWAS01" "0-01234" "1DR1100" "0050001" "M1A" },
    { "Pid", IMG_PI, 1, TRUE, 3.5f,
      { { 0, 0x13 }, { 7, 0x60 }, { 8, 2 }, { 12, 1 }, { 15, 1 }, { 18, 1 }, { 19, 2 }, { 20, 5 } },
      "GWPI01" "3" "0000000" "0000000" "1AT02 " "000001" "000001" "000001" "N05" },
    { "Mux", IMG_MX, 1, TRUE, 3.5f, { { 0, 0x12 }, { 13, 'I' }, { 14, 1 }, { 15, 'L' }, { 16, 'o' }, { 1, 0xF1 }, { 2, 3 } },
      "GWMX01" "2" "I01" "   " "1F03000" "0000000" "0000000" "0000000" },
    { "Ramp", IMG_AR, 1, TRUE, 3.5f,
      { { 0, 0x30 }, { 22, 'L' }, { 23, 'o' }, { 24, 'L' }, { 25, 'o' }, { 10, 0x90 }, { 11, 5 } },
      "GWAR01" "2" "      " "0000000" "0000000" "0001000" "1AS050" "000010" "000100" "0000000" "   " },
    { "Log", IMG_LG, 1, TRUE, 3.5f, { { 0, 0x02 }, { 1, 0x34 }, { 2, 0x56 } }, "GWLG01" "1" "023456" },
    { "RegisterNegative", IMG_DR, 0xF0, TRUE, 3.5f, { { 0, 0x10 }, { 2, 0x07 } }, "GWDRF0" "0-00007" },
};

class BlockFrameTest : public ::testing::TestWithParam<BlockCase> {};

// Sends a record from one station to a second, fresh one and encodes it again there. Equal frames
// show that the fields carried by the layout survive; the byte comparison at the end also checks
// where they landed in the record.
TEST_P(BlockFrameTest, EncodesTheLayoutAndDecodesItBack)
{
    const BlockCase& c = GetParam();
    auto p = Station(c.hx5 ? 0 : 1);
    BYTE* record = Rec(*p, TableOf(c.kind), c.n);
    Set(record, c.bytes);
    // Copied before encoding, so a change made to the record by the encoder would show up as well.
    // The size counts the leading byte that Rec skips, hence one less.
    const std::string before(reinterpret_cast<const char*>(record),
                             size_t(CLadderProgram::BlockRecordBytes(TableOf(c.kind)) - 1));
    ImageContext context;
    context.hx5 = c.hx5;
    context.firmware = c.firmware;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    int command = 0;
    const int length = EncodeImageBlock(*p, c.kind, c.n, context, STATION, frame, &command);
    EXPECT_EQ(c.body, Body(frame, length));
    EXPECT_TRUE(RelayChecksumMatches(frame, length));
    EXPECT_EQ(RELAY_STX, frame[0]);

    // A new station of the same series holds defaults, so values that differ from them can only
    // have come from the frame.
    auto q = Station(c.hx5 ? 0 : 1);
    // The write frame is used as the reply. Its fields lie where the decoder looks for them,
    // although a real read, as in the upload test below, answers with R in place of W.
    ASSERT_TRUE(DecodeImageBlock(*q, c.kind, c.n, context, frame));
    BYTE* back = Rec(*q, TableOf(c.kind), c.n);
    // Bytes a frame does not carry keep the reader's own values; the rest
    // comes back as sent.
    BYTE again[RELAY_BUFFER_SIZE] = {};
    EncodeImageBlock(*q, c.kind, c.n, context, STATION, again, &command);
    EXPECT_EQ(Frame(frame, length), Frame(again, length));
    // HX4 timers carry no second input.
    const size_t carried = c.hx5 ? 9 : 6;
    // These kinds are left to the frame comparison, because their first bytes need not return
    // unchanged. Reading a pulse clock, for example, puts 7 into byte 1, which the frame does not
    // carry.
    if (c.kind != IMG_F && c.kind != IMG_R && c.kind != IMG_MU && c.kind != IMG_P) {
        EXPECT_EQ(before.substr(0, carried),
                  std::string(reinterpret_cast<const char*>(back), carried));
    }
}

// The case name becomes part of the test name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, BlockFrameTest, ::testing::ValuesIn(kBlockCases),
                         [](const ::testing::TestParamInfo<BlockCase>& info) {
                             return std::string(info.param.name);
                         });

// The station number travels in decimal: 23 is sent as '2' and '3', where hexadecimal would give
// 17. The checksum is the low byte of the sum of what precedes it, and the closing ETX is not
// counted.
TEST(ImageFrameTest, EnvelopeCarriesStationIdAndChecksum)
{
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    const int length = EncodeEndOfWrite(23, frame);
    ASSERT_EQ(10, length);
    // 0x02 + '?' + '2' + '3' + '1' + 'E' + 'W' = 0x173, of which 0x73.
    EXPECT_EQ(std::string("\x02?231EW73\x03", 10), Frame(frame, length));
}

// The preset field starts at 11 in a timer body, after "FWT01", one digit, the two mode digits and
// the input. A register's value starts at 6, after "GWDR01". Both fields open with 1 for a
// reference.
TEST(ImageFrameTest, ReferenceTextsOfBothCellForms)
{
    auto p = Station();
    BYTE* t = Rec(*p, BLOCK_T, 1);
    Set(t, { { 0, 0x11 }, { 1, 0xB0 }, { 3, 'L' }, { 4, 'o' } });
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    int command = 0;
    ImageContext context;
    int length = EncodeImageBlock(*p, IMG_T, 1, context, STATION, frame, &command);
    // A reference byte without a block number still travels as a reference.
    EXPECT_EQ("10000", Body(frame, length).substr(11, 5));
    BYTE* dr = Rec(*p, BLOCK_DR, 1);
    Set(dr, { { 0, 0x20 }, { 1, 0x0B } });
    length = EncodeImageBlock(*p, IMG_DR, 1, context, STATION, frame, &command);
    EXPECT_EQ("1V0B000", Body(frame, length).substr(6));
}

TEST(ImageFrameTest, BlocksAreSentWhenUsedAndChanged)
{
    auto p = Station();
    // Writes a coil into the last four cells of the first line, one kind byte and then the block
    // name. This is what makes timer 1 count as used.
    std::memcpy(p->m_LadderText + p->m_nLineWidth - 4, "\x07T01", 4);
    // Has to follow the change of the text, since use is taken from there. Later changes to a
    // record are noticed without marking again.
    p->MarkUsedBlocks();
    EXPECT_FALSE(IsImageBlockSent(*p, IMG_T, 1)); // used, default
    Rec(*p, BLOCK_T, 1)[0] = 0x21;
    EXPECT_TRUE(IsImageBlockSent(*p, IMG_T, 1));
    Rec(*p, BLOCK_T, 2)[0] = 0x21;
    EXPECT_FALSE(IsImageBlockSent(*p, IMG_T, 2)); // changed, not used
    Rec(*p, BLOCK_P, 2)[0] = 0x20;
    EXPECT_TRUE(IsImageBlockSent(*p, IMG_P, 2)); // short PWM form: always
}

TEST(ImageLineTest, OnlyBlocksWithContentAreSent)
{
    auto p = Station();
    EXPECT_EQ(150, LineBlockCount(*p));
    std::memcpy(p->m_LadderText + 5 * 16, "I01-", 4);
    for (int b = 1; b <= LineBlockCount(*p); ++b)
        EXPECT_EQ(b != 2, IsLineBlockEmpty(*p, b)) << b;
    p->m_LadderText[9 * 16 + 3] = 13; // a link character alone
    EXPECT_FALSE(IsLineBlockEmpty(*p, 3));
}

TEST(ImageLineTest, ThreeContactBlockLayout)
{
    auto p = Station();
    char* t = p->m_LadderText;
    // Block 2: lines 4-7; segments rise from lines 4 and 7 in column 0.
    std::memcpy(t + 4 * 16, "I01\x0D", 4);
    std::memcpy(t + 5 * 16, "i02-", 4);
    std::memcpy(t + 6 * 16, "M03\x03", 4);
    std::memcpy(t + 7 * 16, "X04\x05", 4);
    std::memcpy(t + 4 * 16 + 12, "\x07Q01", 4);
    std::memcpy(t + 5 * 16 + 12, "PM05", 4);
    std::memcpy(t + 6 * 16 + 12, "PI01", 4);
    std::memcpy(t + 7 * 16 + 12, "\xE2M02", 4);
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    int command = 0;
    const int length = EncodeLineBlock(*p, 2, STATION, frame, &command);
    EXPECT_EQ(CMD_LW, command);
    // 5 bytes of envelope, 4 for letters and number, 3 columns of 13, 16 for the coils and 3 at
    // the end.
    EXPECT_EQ(67, length);
    EXPECT_EQ("LW02" "I01i02M03X049" "            0" "            0" "1Q014M05PI012M02",
              Body(frame, length));
}

TEST(ImageLineTest, BlockNumbersBySeriesAndFiveContactFrame)
{
    auto hx4 = Station(1);
    auto hx5 = Station(0);
    for (auto* p : { hx4.get(), hx5.get() })
        std::memcpy(p->m_LadderText + 296 * 16, "Q01-", 4);
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    int command = 0;
    EncodeLineBlock(*hx4, 75, STATION, frame, &command);
    EXPECT_EQ("75", Frame(frame, 9).substr(7));
    EncodeLineBlock(*hx5, 75, STATION, frame, &command);
    EXPECT_EQ("4B", Frame(frame, 9).substr(7));

    auto five = Station(1, 1);
    EXPECT_EQ(50, LineBlockCount(*five));
    std::memcpy(five->m_LadderText + 199 * 24 + 16, "N0A-", 4);
    EXPECT_FALSE(IsLineBlockEmpty(*five, 50));
    const int length = EncodeLineBlock(*five, 50, STATION, frame, &command);
    EXPECT_EQ(CMD_LW5, command);
    EXPECT_EQ(93, length);
    EXPECT_EQ('l', frame[5]);
    // Skips envelope, letters and number (9), four full columns of 13 and three contacts of the
    // fifth column (9). The two extra columns also explain the length: 67 + 26 = 93.
    EXPECT_EQ("N0A", Frame(frame, length).substr(9 + 13 * 4 + 9, 3));
}

TEST(ImageLineTest, DecodedBlockRebuildsTextLinksAndCoils)
{
    auto p = Station();
    char* t = p->m_LadderText;
    std::memcpy(t + 3 * 16, "I05-", 4); // line above block 2
    std::memcpy(t + 4 * 16, "I01-", 4);
    std::memcpy(t + 7 * 16, "X04-", 4);
    std::memcpy(t + 4 * 16 + 12, "\x07Q01", 4);
    std::memcpy(t + 5 * 16 + 12, "PI01", 4);
    std::memcpy(t + 6 * 16 + 12, "PM05", 4);
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    int command = 0;
    EncodeLineBlock(*p, 2, STATION, frame, &command);
    // Position 9 is the first contact and 12 characters later comes the digit for the segments.
    // The checksum is not recomputed, as DecodeLineBlock accepts the frame without it matching.
    frame[9 + 12] = '9'; // segments rise from lines 4 and 7

    auto q = Station();
    // Must come before the decoding, which writes into the text and adds links to lines already
    // there.
    ClearLadderTextForUpload(*q);
    ASSERT_TRUE(DecodeLineBlock(*q, 2, frame));
    const char* u = q->m_LadderText;
    EXPECT_EQ(std::string("I01\x0D", 4), std::string(u + 4 * 16, 4));
    // The attribute marks a rising segment at the last character of the contact, one cell before
    // the link character.
    EXPECT_EQ(3, q->m_CellAttr[4 * 16 + 2]);
    EXPECT_EQ(3, q->m_CellAttr[7 * 16 + 2]);
    EXPECT_EQ(0, q->m_CellAttr[5 * 16 + 2]);
    EXPECT_EQ(3, u[3 * 16 + 3]);  // the line above now links down
    EXPECT_EQ(3, u[6 * 16 + 3]);
    EXPECT_EQ(13, u[7 * 16 + 3]);
    EXPECT_EQ(std::string("   \0", 4), std::string(u + 5 * 16, 4)); // blank cell, no link
    EXPECT_EQ(std::string("\x07Q01", 4), std::string(u + 4 * 16 + 12, 4));
    EXPECT_EQ("PI01", std::string(u + 5 * 16 + 12, 4));
    EXPECT_EQ("PM05", std::string(u + 6 * 16 + 12, 4));
    // Second digit of the block number, turning "02" into "03". A reply for another block is
    // refused.
    frame[8] = '3';
    EXPECT_FALSE(DecodeLineBlock(*q, 2, frame)); // the reply names block 3
}

// A read sets the bytes of fields its mode does not use as a controller's
// record holds them, whatever the station held there before.
TEST(ImageUploadTest, FieldsTheModeLeavesAreSetOnRead)
{
    struct Case {
        const char* name;
        EImageBlock kind;
        BOOL hx5;
        std::string body;
        std::vector<std::pair<int, int>> expected;
    };
    // In counter modes 7 and 9 the input number is stored twice: "7" with "I02" gives 0x72 in byte
    // 0 and also 'I', 2 in bytes 3 and 4. The pulse clock gets a 7 in byte 1 that no field of its
    // body carries.
    const Case cases[] = {
        { "HX5 timer, mode 2", IMG_T, TRUE, "FRT01" "0" "23" "I05" "01234" "000" "00", { { 6, 'L' }, { 7, 'o' } } },
        { "HX4 timer keeps bytes 6 and 7", IMG_T, FALSE, "FRT01" "0" "23" "I05" "01234" "000" "00",
          { { 6, 0x5A }, { 7, 0x5A } } },
        { "counter, mode 7", IMG_C, TRUE, "FRC01" "0" "7" "I02" "M02" "0012345",
          { { 0, 0x72 }, { 3, 'I' }, { 4, 2 } } },
        { "counter, mode 9", IMG_C, TRUE, "FRC01" "0" "9" "I03" "M02" "0012345",
          { { 0, 0x93 }, { 3, 'I' }, { 4, 3 } } },
        { "pulse clock", IMG_R, TRUE, "FRR01" "04" "0003" "1205" "00" "30",
          { { 0, 0x40 }, { 1, 7 }, { 2, 3 }, { 5, 0 }, { 6, 0x30 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = Station(c.hx5 ? 0 : 1);
        BYTE* record = Rec(*p, TableOf(c.kind), 1);
        // A pattern that is neither a default nor a value in the bodies, so a byte the decoder
        // leaves alone can be told from one it sets. The HX4 timer expects to find it again in
        // bytes 6 and 7.
        std::memset(record, 0x5A, 8);
        BYTE reply[RELAY_BUFFER_SIZE] = {};
        // The reply is built by hand with the body at offset 5, where the decoder expects it. It
        // has no checksum or ETX, and the buffer behind it is zero.
        reply[0] = RELAY_STX;
        std::memcpy(reply + 1, "0001", 4);
        std::memcpy(reply + 5, c.body.data(), c.body.size());
        ImageContext context;
        context.hx5 = c.hx5;
        context.firmware = 3.5f;
        ASSERT_TRUE(DecodeImageBlock(*p, c.kind, 1, context, reply));
        for (const auto& e : c.expected)
            EXPECT_EQ(e.second, record[e.first]) << "byte " << e.first;
    }
}

// Screen numbers start at 1, so screen 3 is entry 2 of the array. The zero in cell 0 is kept too,
// besides the one after the escape; the zeros from cell 4 on become blanks, in the frame and in
// the sender's own screen.
TEST(ImageHmiTest, ZerosGoOutAsBlanksExceptAfterTheGlyphEscape)
{
    auto p = Station();
    BYTE* codes = p->m_HmiScreens[2].codes;
    std::memset(codes, 0, HMI_SCREEN_CODES);
    codes[1] = 0xFF; // glyph escape, glyph 0 follows
    codes[3] = 'A';
    ASSERT_TRUE(IsHmiScreenSent(*p, 3));
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    const int length = EncodeHmiScreen(*p, 3, STATION, frame);
    // 5 bytes of envelope, 6 for "FWH032", 64 codes and 3 at the end.
    EXPECT_EQ(78, length);
    EXPECT_EQ(std::string("FWH032\0\xFF\0A ", 11), Body(frame, length).substr(0, 11));
    EXPECT_EQ(' ', codes[4]); // the screen keeps the blank sent
    EXPECT_EQ(0, codes[0]);
    EXPECT_EQ(0, codes[2]);

    auto q = Station();
    ASSERT_TRUE(DecodeHmiScreen(*q, 3, frame));
    // Compared with the sender's codes after encoding, when the blanks have already replaced its
    // zeros.
    EXPECT_EQ(0, std::memcmp(codes, q->m_HmiScreens[2].codes, HMI_SCREEN_CODES));
    // The digit 2 ahead of the codes returns as the upper half of the record's first byte.
    EXPECT_EQ(0x20, q->BlockRecord(BLOCK_H, 3)[1]);
}

TEST(ImageSettingsTest, FramesOfTheSettingsStages)
{
    auto p = Station();
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    // Byte 0 gives the digit 1, byte 1 gives "25", 0x10 in byte 2 is the minus sign and byte 3
    // gives "07".
    Set(Rec(*p, BLOCK_AI_CAL, 3), { { 0, 1 }, { 1, 0x25 }, { 2, 0x10 }, { 3, 0x07 } });
    EXPECT_TRUE(IsAnalogChannelSent(*p, 3));
    EXPECT_FALSE(IsAnalogChannelSent(*p, 4));
    EXPECT_EQ("AW3" "125-07", Body(frame, EncodeAnalogChannel(*p, 3, STATION, frame)));
    // Its read twin: a digit place holding anything else takes nothing.
    for (const auto& row : { std::make_pair("125-07", true), std::make_pair("1F5-07", false),
                             std::make_pair("125-0 ", false), std::make_pair(":25+07", false) }) {
        SCOPED_TRACE(row.first);
        const std::string text = std::string("\x02#011AR") + row.first;
        BYTE reply[RELAY_BUFFER_SIZE] = {};
        std::memcpy(reply, text.data(), text.size());
        // A new station for each reply, so that a refused one shows the default 0x10 and not the
        // 0x25 of an earlier row.
        auto q = Station();
        EXPECT_EQ(row.second ? TRUE : FALSE, DecodeAnalogChannel(*q, 3, reply));
        EXPECT_EQ(row.second ? 0x25 : 0x10, Rec(*q, BLOCK_AI_CAL, 3)[1]);
    }

    // Register numbers start at 1: frame 208 (0xD0) carries four values from index 207 on. A value
    // has a sign place and five digits, so 123456 goes out as "023456", and the untouched index
    // 209 as zeros.
    p->m_RegisterValues[207] = -7;
    p->m_RegisterValues[208] = 123456;
    p->m_RegisterValues[210] = 99;
    EXPECT_EQ("HWDRD004" "-00007" "023456" "000000" "000099",
              Body(frame, EncodePresetFrame(*p, 208, STATION, frame)));

    Set(Rec(*p, BLOCK_AQ, 2), { { 0, 0x10 }, { 2, 0x05 } });
    EXPECT_TRUE(IsOutputTableSet(*p, FALSE));
    EXPECT_FALSE(IsOutputTableSet(*p, TRUE));
    EXPECT_EQ("PWAQ0104" "0000000" "0-00005" "0000000" "0000000",
              Body(frame, EncodeOutputTable(*p, FALSE, STATION, frame)));

    // Table 1 is the outputs and table 0 the inputs, which are empty here and therefore skipped.
    // Entry 5 is numbered 06 in the frame, with its address as eight hexadecimal digits.
    CNetMapEntry& e = p->m_NetOutputs[5];
    const BYTE ip[4] = { 192, 168, 0, 1 };
    std::memcpy(e.m_ip, ip, 4);
    e.m_nType = 4;
    e.m_nNumber = 3;
    EXPECT_TRUE(IsMappingTableSkipped(*p, 0));
    EXPECT_FALSE(IsMappingTableSkipped(*p, 1));
    EXPECT_FALSE(IsMappingEntrySent(*p, 1, 4));
    EXPECT_EQ("GWNQ06" "C0A80001" "Q030", Body(frame, EncodeMappingEntry(*p, 1, 5, STATION, frame)));

    std::memcpy(p->m_ipMask, ip, 4);
    EXPECT_EQ("SWI" "00000000" "C0A80001" "00000000" "00000000",
              Body(frame, EncodeNetAddresses(*p, STATION, frame)));

    // The highest bit of the first byte goes out as "01". Glyph numbers on the wire start at 5, so
    // glyph 0 is "05" and glyph 59 is 64, or "40".
    p->m_UserGlyphs[0][0] = 0x80; // top-left pixel
    EXPECT_EQ("UW05" "01" + std::string(62, '0'), Body(frame, EncodeUserGlyph(*p, 0, STATION, frame)));
    EXPECT_EQ("UW40", Body(frame, EncodeUserGlyph(*p, 59, STATION, frame)).substr(0, 4));
}

TEST(ImageSettingsTest, MailAccountsAndUnitTable)
{
    auto p = Station();
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    p->m_bMailUserDefined = 1;
    p->m_mailUser.m_nPort = 587;
    // Two characters longer than the field of 48, to show that the sender is cut there and does
    // not push the password out of place.
    p->m_mailUser.m_strSender = CString('s', 50);
    p->m_mailUser.m_strPassword = "abc";
    p->m_mailUser.m_strReceiver = "ops@example.com";
    const BYTE typed[4] = { 10, 0, 0, 1 };
    const BYTE resolved[4] = { 10, 0, 0, 2 };
    std::memcpy(p->m_mailUser.m_serverIp, typed, 4);
    std::memcpy(p->m_mailUserUrl.m_resolvedIp, resolved, 4);
    // With this mode the resolved address is sent in place of the typed one, so the body starts
    // with 0A000002. The port follows as four hexadecimal digits, 587 being 024B.
    p->m_mailUserUrl.m_nMode = 1;
    std::string body = Body(frame, EncodeMailSettings(*p, STATION, frame));
    EXPECT_EQ("SWA" "0A000002" "024B", body.substr(0, 15));
    // A port beyond four hexadecimal digits is never cut to another port.
    for (const auto& row : { std::make_pair(70000, "FFFF"), std::make_pair(-5, "0000") }) {
        p->m_mailUser.m_nPort = row.first;
        EXPECT_EQ(row.second, Body(frame, EncodeMailSettings(*p, STATION, frame)).substr(11, 4));
    }
    // The loop left a frame with port 0, and the decoding below needs one with the real port.
    p->m_mailUser.m_nPort = 587;
    body = Body(frame, EncodeMailSettings(*p, STATION, frame));
    EXPECT_EQ(std::string(48, 's'), body.substr(15, 48));
    EXPECT_EQ("abc" + std::string(15, ' '), body.substr(63, 18));
    EXPECT_EQ("ops@example.com", body.substr(81, 15));

    auto q = Station();
    // Differs from the "abc" in the frame, and the account read is then marked as user-defined.
    q->m_mailDefault.m_strPassword = "builtin";
    DecodeMailSettings(*q, frame);
    EXPECT_EQ(1, q->m_bMailUserDefined);
    EXPECT_EQ(587, q->m_mailUser.m_nPort);
    EXPECT_EQ(CString("abc"), q->m_mailUser.m_strPassword);
    EXPECT_EQ(CString(std::string(48, 's').c_str()), q->m_mailUser.m_strSender);
    EXPECT_EQ(CString("ops@example.com"), q->m_mailUser.m_strReceiver);
    EXPECT_EQ(0, std::memcmp(q->m_mailUser.m_serverIp, resolved, 4));

    p->m_nNetMode = 1;
    // Three hexadecimal digits in a field of two: the first two are kept, so 0x1FF travels as "1F"
    // and comes back as 0x1F, not as the low byte 0xFF.
    p->m_IpEntries[1].m_nValue = 0x1FF;
    std::memcpy(p->m_IpEntries[1].m_ip, typed, 4);
    body = Body(frame, EncodeUnitTable(*p, STATION, frame));
    EXPECT_EQ("SWB10", body.substr(0, 5));
    EXPECT_EQ("1F0A000001", body.substr(15, 10));
    DecodeUnitTable(*q, frame);
    EXPECT_EQ(1, q->m_nNetMode);
    EXPECT_EQ(0x1F, q->m_IpEntries[1].m_nValue);
    // The address was set as bytes alone; decoding also fills in its text form.
    EXPECT_EQ(CString("10.0.0.1"), q->m_IpEntries[1].m_strIp);
}

TEST(ImageSettingsTest, MappingEntriesComeBackWithTheirOperand)
{
    auto p = Station();
    auto q = Station();
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    const struct { int kind; int number; } cases[] = { { 1, 0x3F }, { 6, 0x7F }, { 31, 0xF0 }, { 40, 5 } };
    int i = 0;
    for (const auto& c : cases) {
        CNetMapEntry& e = p->m_NetInputs[i];
        e.m_ip[0] = 10;
        // Gives each entry its own address, so that one stored at the wrong index would be
        // noticed.
        e.m_ip[3] = BYTE(i + 1);
        e.m_nType = c.kind;
        e.m_nNumber = c.number;
        EncodeMappingEntry(*p, 0, i, STATION, frame);
        ASSERT_TRUE(DecodeMappingEntry(*q, 0, i, frame));
        EXPECT_EQ(c.kind, q->m_NetInputs[i].m_nType);
        EXPECT_EQ(c.number, q->m_NetInputs[i].m_nNumber);
        EXPECT_EQ(0, std::memcmp(e.m_ip, q->m_NetInputs[i].m_ip, 4));
        ++i;
    }
    EXPECT_EQ(CString("10.0.0.4"), q->m_NetInputs[3].m_strIp);
    // The frame left by the last pass belongs to index 3. Asking for index 9 must fail, since the
    // number in the reply does not match.
    EXPECT_FALSE(DecodeMappingEntry(*q, 0, 9, frame)); // the reply names entry 4
}

TEST(ImageSettingsTest, GatesByBrandAndFirmware)
{
    // Default brand: mail above 1.16, addresses below 1.169.
    EXPECT_FALSE(IsMailSent(1.16f));
    // 1.16 itself is not above the mail limit, while 1.165 lies where both ranges overlap, so mail
    // and addresses are both sent.
    EXPECT_TRUE(IsMailSent(1.165f));
    EXPECT_TRUE(IsNetAddressSent(1.165f));
    EXPECT_FALSE(IsNetAddressSent(1.2f));
}

TEST(ImageFieldTest, DigitsAboveNineComeBackAsTheyWent)
{
    // A BCD nibble above 9 travels as ':' to '?' and a register value in
    // hexadecimal as 'A' to 'F': both read back as the same nibble.
    EXPECT_EQ(10, ImageNibble(':'));
    EXPECT_EQ(15, ImageNibble('?'));
    EXPECT_EQ(15, ImageNibble('F'));
    EXPECT_EQ(0, ImageNibble(' '));
    // One signed field over three record bytes, closed by the IF_END entry that ends the list. In
    // "0-0FFFF" the minus sets the upper half of byte 0, and the five digits fill the remaining
    // halves.
    const ImageField s7[] = { { 0, IF_S7, { 0, 1, 2 }, 0, nullptr }, { 0, IF_END, { 0, 0, 0 }, 0, nullptr } };
    BYTE record[3] = {};
    DecodeImageFields(s7, reinterpret_cast<const BYTE*>("0-0FFFF"), record);
    EXPECT_EQ(0x10, record[0]);
    EXPECT_EQ(0xFF, record[1]);
    EXPECT_EQ(0xFF, record[2]);
    BYTE frame[8] = {};
    // Encoding adds the nibble to '0', so C, A and B become '<', ':' and ';'. The first two
    // characters are the constant mark and the empty sign place.
    const BYTE wide[3] = { 0x0C, 0xAB, 0x12 };
    EncodeImageFields(s7, wide, frame);
    EXPECT_EQ("00<:;12", std::string(reinterpret_cast<char*>(frame), 7));
    DecodeImageFields(s7, frame, record);
    EXPECT_EQ(0, std::memcmp(wide, record, 3));
}

} // namespace
