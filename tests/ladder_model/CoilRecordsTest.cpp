// The coil editor's record codec: records of a table copy lie where the
// program's own records lie, and the timer fields and BCD presets read back
// what was written, refusing values that do not fit.
#include "ladder/CoilRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

TEST(CoilRecords, RecordsOfATableCopyMatchTheProgramsRecords)
{
    CLadderProgram program;
    program.ResetBlockParameters();
    const EBlockTable tables[] = {BLOCK_T, BLOCK_R, BLOCK_P, BLOCK_PI, BLOCK_MX, BLOCK_S};
    for (EBlockTable table : tables) {
        const BYTE* area = program.BlockArea(table);
        const int count = CLadderProgram::BlockRecordCount(table);
        EXPECT_EQ(RecordInTable(area, table, 1), program.BlockRecord(table, 1)) << table;
        EXPECT_EQ(RecordInTable(area, table, count), program.BlockRecord(table, count)) << table;
        EXPECT_EQ(RecordInTable(area, table, 0), nullptr) << table;
        EXPECT_EQ(RecordInTable(area, table, count + 1), nullptr) << table;
    }
    EXPECT_EQ(RecordInTable(static_cast<BYTE*>(nullptr), BLOCK_T, 1), nullptr);
}

TEST(CoilRecords, TimerFieldsKeepTheirNeighbours)
{
    BYTE record[10] = {0x85, 0x11, 0x12, 0x34};
    SetTimerMode(record, TIMER_MODE_FLASH_3);
    SetTimerTimeBase(record, 3);
    EXPECT_EQ(record[TIMER_MODE_BASE], 0x73);
    EXPECT_EQ(RecordMode(record), 7);
    EXPECT_EQ(TimerTimeBase(record), 3);
    EXPECT_EQ(BcdWordValue(record + TIMER_PRESET), 1234);
}

TEST(CoilRecords, BcdPresetRoundTripAndRefusals)
{
    struct Row { int value; BYTE b0; BYTE b1; };
    const Row rows[] = {{0, 0x00, 0x00}, {7, 0x00, 0x07}, {1234, 0x12, 0x34}, {9999, 0x99, 0x99}};
    for (const Row& row : rows) {
        BYTE bytes[2] = {0xEE, 0xEE};
        ASSERT_TRUE(SetBcdWordValue(bytes, row.value));
        EXPECT_EQ(bytes[0], row.b0);
        EXPECT_EQ(bytes[1], row.b1);
        EXPECT_EQ(BcdWordValue(bytes), row.value);
    }
    BYTE bytes[2] = {0x55, 0x55};
    EXPECT_FALSE(SetBcdWordValue(bytes, 10000));
    EXPECT_FALSE(SetBcdWordValue(bytes, -1));
    EXPECT_EQ(bytes[0], 0x55);
    const BYTE source[2] = {0xB5, 0x00};
    EXPECT_EQ(BcdWordValue(source), -1);
}

TEST(CoilRecords, ContactLimitsAndShiftRuns)
{
    struct Limit { int letter; BOOL narrow; int limit; };
    const Limit limits[] = {{'T', FALSE, 0x1F}, {'x', FALSE, 0x0C}, {'k', TRUE, 0x3F}, {'M', TRUE, 0x3F},
                            {'n', FALSE, 0x7F}, {'Q', FALSE, 8}, {'Z', TRUE, 4}, {'L', FALSE, 0}};
    for (const Limit& l : limits)
        EXPECT_EQ(l.limit, ContactNumberLimit(l.letter, l.narrow)) << char(l.letter);
    struct Run { int letter; int start; int longest; };
    const Run runs[] = {{'Q', 5, 4}, {'Y', 0x0A, 3}, {'M', 0x3C, 4}, {'M', 1, 8}, {'N', 0x3F, 1}, {'I', 1, 0}};
    for (const Run& r : runs)
        EXPECT_EQ(r.longest, ShiftLongestRun(r.letter, r.start)) << char(r.letter) << r.start;
}

TEST(CoilRecords, NibbleCellsHoldSignedConstantsAndSources)
{
    struct Row { int value; BYTE cell[3]; };
    const Row rows[] = {{-32768, {0x13, 0x27, 0x68}}, {32767, {0x03, 0x27, 0x67}}, {0, {0, 0, 0}}, {-5, {0x10, 0, 0x05}}};
    for (const Row& r : rows) {
        BYTE cell[3] = {0xEE, 0xEE, 0xEE};
        ASSERT_TRUE(SetNibbleCellConstant(cell, r.value));
        EXPECT_EQ(0, std::memcmp(cell, r.cell, 3)) << r.value;
        EXPECT_EQ(r.value, NibbleCellConstant(cell));
        EXPECT_EQ(0, NibbleCellSource(cell));
    }
    BYTE cell[3] = {1, 2, 3};
    EXPECT_FALSE(SetNibbleCellConstant(cell, 40000));
    EXPECT_FALSE(SetNibbleCellConstant(cell, -32769));
    EXPECT_EQ(1, cell[0]);
    struct Source { int source; BYTE first; int limit; };
    for (const Source& s : {Source{3, 0x40, 0x1F}, Source{6, 0x70, 4}, Source{7, 0x80, 0xF0}, Source{14, 0xF0, 0x0F},
                            Source{15, 0xF1, 0x1F}}) {
        SetNibbleCellSource(cell, s.source);
        EXPECT_EQ(s.first, cell[0]) << s.source;
        EXPECT_EQ(1, cell[1]);
        EXPECT_EQ(s.source, NibbleCellSource(cell));
        EXPECT_EQ(s.limit, SourceNumberLimit(s.source));
    }
}

TEST(CoilRecords, PackedCellReferencesReadBackAsWritten)
{
    struct Row { int source; int number; BYTE c0; BYTE c1; BYTE c2; };
    const Row rows[] = {
        {3, 0x0F, 0xBF, 0, 9}, {3, 0x10, 0xE0, 0, 9}, {3, 0x1F, 0xEF, 0, 9}, {4, 0x01, 0xC1, 0, 9},
        {4, 0x1F, 0xFF, 0, 9}, {1, 0x08, 0xD8, 0, 9}, {2, 0x01, 0xA1, 0, 9},
        {5, 0x04, 0xA0, 1, 4}, {7, 0xF0, 0xA0, 3, 0xF0}, {15, 0x1F, 0xA0, 11, 0x1F},
    };
    for (const Row& row : rows) {
        BYTE c0 = 0x12, c1 = 0x34, c2 = 9;  // a short reference keeps c2
        SetPackedCellReference(c0, c1, c2, row.source, row.number);
        EXPECT_EQ(row.c0, c0) << row.source << " " << row.number;
        EXPECT_EQ(row.c1, c1) << row.source << " " << row.number;
        EXPECT_EQ(row.c2, c2) << row.source << " " << row.number;
        EXPECT_EQ(row.source, PackedCellSource(c0, c1));
        EXPECT_EQ(row.number, PackedCellNumber(c0, c2));
    }
    EXPECT_EQ(0, PackedCellSource(0x99, 0x99));
}

TEST(CoilRecords, ComparatorOperandsAndHundredths)
{
    BYTE high = 0, low = 0;
    SetCompareOperandSource(high, low, 15);  // F
    EXPECT_EQ(0xF1, high);
    EXPECT_EQ(15, CompareOperandSource(high));
    SetCompareOperandSource(high, low, 14);  // NQ
    EXPECT_EQ(0xFF, high);
    EXPECT_EQ(14, CompareOperandSource(high));
    EXPECT_EQ(0, CompareOperandSource(0x99));

    struct Row { const char* typed; const char* completed; };
    const Row rows[] = {{"75.5", "75.50"}, {"7.5", "07.50"}, {"12", "12.00"}, {".5", "00.50"},
                        {"3.", "03.00"}, {"", "00.00"}, {"12.34", "12.34"}};
    for (const Row& row : rows)
        EXPECT_EQ(CString(row.completed), CompleteHundredths(row.typed)) << row.typed;
    EXPECT_TRUE(SetHundredths(high, low, "75.50"));
    EXPECT_EQ(0x75, high);
    EXPECT_EQ(0x50, low);
    EXPECT_EQ(CString("75.50"), HundredthsText(high, low));
    EXPECT_FALSE(SetHundredths(high, low, "7a.50"));
    EXPECT_FALSE(SetHundredths(high, low, "123.5"));
}

TEST(CoilRecords, ModbusAddressAndSlaveIdAsBcd)
{
    BYTE record[10] = {0x81, 0x11, 0, 0, 1, 0x80, 1, 0, 0, 1};
    EXPECT_EQ(1, MuAddressConstant(record));
    EXPECT_TRUE(SetMuAddressConstant(record, 0xFFFF));
    EXPECT_EQ(0x06, record[MU_ADDRESS]);
    EXPECT_EQ(0x55, record[MU_ADDRESS + 1]);
    EXPECT_EQ(0x35, record[MU_ADDRESS + 2]);
    EXPECT_EQ(65535, MuAddressConstant(record));
    EXPECT_FALSE(SetMuAddressConstant(record, 0x10000));
    EXPECT_TRUE(SetMuSlaveId(record, 0x7F));
    EXPECT_EQ(0x01, record[MU_SLAVE]);
    EXPECT_EQ(0x27, record[MU_SLAVE + 1]);
    EXPECT_EQ(127, MuSlaveId(record));
    EXPECT_FALSE(SetMuSlaveId(record, 0x80));
    EXPECT_EQ(127, MuSlaveId(record));
}

// Each row: the first byte (and the second for 0xA0) of a P cell and the
// source and number it names.
TEST(CoilRecords, PwmCellsReadAndWriteTheirSources)
{
    struct Row { BYTE b0, b1, b2; int source, number; };
    const Row rows[] = {
        {0xD1, 0, 0, 1, 1},  {0xA8, 0, 0, 2, 8},     {0xB5, 0, 0, 3, 5},       {0xE2, 0, 0, 3, 0x12},
        {0xC1, 0, 0, 4, 1},  {0xFF, 0, 0, 4, 0x1F},  {0xA0, 3, 0xE8, 7, 0xE8}, {0xA0, 11, 0x1F, 15, 0x1F},
    };
    for (const Row& row : rows) {
        BYTE cell[3] = {0, 0, 0};
        SetPwmCellReference(cell, row.source, row.number);
        const BYTE expected[3] = {row.b0, row.b1, row.b2};
        EXPECT_EQ(0, std::memcmp(cell, expected, 3)) << row.source << " " << row.number;
        EXPECT_EQ(row.source, PwmCellSource(cell));
        EXPECT_EQ(row.number, PwmCellNumber(cell));
    }
    BYTE cell[3];
    ASSERT_TRUE(SetPwmCellConstant(cell, 32767));
    EXPECT_EQ(0, std::memcmp(cell, "\x03\x27\x67", 3));
    EXPECT_EQ(0, PwmCellSource(cell));
    EXPECT_EQ(32767, PwmCellConstant(cell));
    EXPECT_FALSE(SetPwmCellConstant(cell, 100000));
}

TEST(CoilRecords, PwmModesStartTheirPairsOnlyAcrossTheFamilies)
{
    BYTE r[100] = {0x81, 0x23};
    for (int i = 2; i < 56; ++i)
        r[i] = 0x55;
    SetPwmMode(r, 1);
    EXPECT_EQ(0x11, r[PWM_MODE_PAIR]);
    for (int pair = 1; pair <= 8; ++pair) {
        EXPECT_EQ(1, PwmCellConstant(r + PwmCellOffset(pair, 0))) << pair;
        EXPECT_EQ(0, PwmCellConstant(r + PwmCellOffset(pair, 1))) << pair;
    }
    EXPECT_EQ(0, std::memcmp(r + PWM_INPUT_LOW, "LoLoLo", 6));
    EXPECT_EQ(1, r[PWM_LAYOUT]);
    r[PWM_LAYOUT] = 0;
    r[PWM_MODE_PAIR] = 0x15;
    r[PwmCellOffset(5, 0)] = 0xB3;
    SetPwmMode(r, 3);
    EXPECT_EQ(0x31, r[PWM_MODE_PAIR]) << "pair 1 chosen again";
    EXPECT_EQ(0xB3, r[PwmCellOffset(5, 0)]) << "between the pulse width modes the pairs stay";
    EXPECT_EQ(0, r[PWM_LAYOUT]);
    r[PwmCellOffset(2, 0)] = 0xB3;
    SetPwmMode(r, 4);
    EXPECT_EQ(1, PwmCellConstant(r + PwmCellOffset(1, 0)));
    EXPECT_EQ(0xB3, r[PwmCellOffset(2, 0)]) << "a pulse train starts pair 1 only";
    EXPECT_EQ(1, r[PWM_LAYOUT]);
}
