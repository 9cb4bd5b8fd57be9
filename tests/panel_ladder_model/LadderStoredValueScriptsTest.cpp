// Key scripts worked out by hand for the ladder station's panel pages that
// store values: keys in through the panel machine, then the LCD lines, the
// cursor and the stored record bytes out; every row also saves the station
// file, loads it into a new program and finds the same bytes there.
#include "tests/panel_ladder_model/LadderBlockFixture.h"

#include "ladder/CoilRecords.h"
#include "link/StatusImage.h"
#include "panel/PanelItems.h"
#include "panel/PanelPage.h"
#include "panel/PanelStation.h"

#include <cstdio>
#include <cstring>

namespace {

std::string Hex(const std::vector<BYTE>& bytes, size_t first, size_t count)
{
    std::string text;
    char two[4];
    for (size_t k = first; k < first + count && k < bytes.size(); ++k) {
        std::snprintf(two, sizeof two, k > first ? " %02X" : "%02X", bytes[k]);
        text += two;
    }
    return text;
}

// The record of block n after the script, its first `kept` bytes (all:
// 0) checked against the station file saved and loaded again.
std::vector<BYTE> StoredAndReloaded(LadderBlockStation& s, EBlockTable table, int n, const char* what, size_t kept = 0)
{
    const std::vector<BYTE> record = RecordBytes(*s.p, table, n);
    std::unique_ptr<CLadderProgram> reloaded = SavedAndReloaded(*s.p, "stored");
    EXPECT_TRUE(reloaded) << what;
    if (!reloaded)
        return record;
    const std::vector<BYTE> again = RecordBytes(*reloaded, table, n);
    const size_t count = kept ? kept : record.size();
    EXPECT_EQ(Hex(record, 0, count), Hex(again, 0, count)) << what << ": the station file keeps the record";
    return record;
}

// The four hexadecimal digits typed on a password page whose cursor stands
// on the last digit: each digit stepped the short way, then Left.
std::string TypeHex(int code)
{
    std::string keys;
    for (int k = 0; k < 4; ++k) {
        const int digit = (code >> (4 * k)) & 0xF;
        const bool up = digit <= 8;
        for (int i = 0; i < (up ? digit : 16 - digit); ++i)
            keys += up ? "UP " : "DOWN ";
        if (k < 3)
            keys += "LEFT ";
    }
    return keys;
}

// ---- the password ----

TEST(LadderPasswordScriptsTest, OkSetsKeepsOrRemovesThePassword)
{
    struct Row {
        const char* what;
        int stored, typed, after;
        bool undoStep;
    } rows[] = {
        {"no password: the typed code becomes it", 0, 0x00AF, 0x00AF, true},
        {"no password: FFFF stores none", 0, 0xFFFF, 0, false},
        {"the stored code typed again removes it", 0x1234, 0x1234, 0, true},
        {"another code keeps it", 0x1234, 0x0001, 0x1234, false},
    };
    for (const Row& row : rows) {
        LadderBlockStation s([&](CLadderProgram& p) { p.m_nPassword = row.stored; });
        EnterPanelItem(s.machine, PANEL_ITEM_PASSWORD);
        const int depth = s.p->m_UndoRing.m_nUndoDepth;
        s.Keys("SEL " + TypeHex(row.typed) + "OK");
        EXPECT_EQ(row.after, s.p->m_nPassword) << row.what;
        EXPECT_EQ(PANEL_EDIT_NONE, s.p->m_nPanelEditState) << row.what << ": the edit ends";
        EXPECT_EQ(PANEL_PAGE_LADDER_PASSWORD, s.machine.PageId()) << row.what;
        EXPECT_EQ(1, s.modified) << row.what << ": OK of an edit marks the project modified";
        EXPECT_EQ(depth + (row.undoStep ? 1 : 0), s.p->m_UndoRing.m_nUndoDepth) << row.what;
        std::unique_ptr<CLadderProgram> reloaded = SavedAndReloaded(*s.p, "password");
        ASSERT_TRUE(reloaded);
        EXPECT_EQ(row.after, reloaded->m_nPassword) << row.what << ": the station file keeps it";
    }
}

// A password from A000 on: ESC on the status screen opens the password
// page; the stored code and OK open the main menu, another asks again.
TEST(LadderPasswordScriptsTest, TheGateOpensTheMenuOnTheStoredCode)
{
    struct Row {
        const char* what;
        int typed;
        int page;
    } rows[] = {
        {"the stored code", 0xA123, PANEL_PAGE_LADDER_MENU},
        {"a wrong code", 0xA124, PANEL_PAGE_LADDER_PASSWORD},
    };
    for (const Row& row : rows) {
        LadderBlockStation s([](CLadderProgram& p) { p.m_nPassword = 0xA123; });
        s.Keys("ESC");
        ASSERT_EQ(PANEL_PAGE_LADDER_PASSWORD, s.machine.PageId());
        s.Keys("SEL " + TypeHex(row.typed) + "OK");
        EXPECT_EQ(row.page, s.machine.PageId()) << row.what;
        EXPECT_EQ(0xA123, s.p->m_nPassword) << row.what << ": the gate changes no password";
        EXPECT_EQ(0, s.modified) << row.what;
        if (row.page == PANEL_PAGE_LADDER_MENU) {
            EXPECT_EQ(0, s.p->m_nPanelCursor) << row.what;
            EXPECT_EQ(0, s.machine.Lcd().m_nLcdTopLine) << row.what;
        } else {
            EXPECT_EQ(PANEL_EDIT_NONE, s.p->m_nPanelEditState) << row.what << ": typed anew after SEL";
        }
    }
}

// ---- the block pages of the function block item ----

struct BlockRow {
    const char* what;
    EBlockTable table;
    char prefix, letter;
    std::vector<BYTE> before; // the record from byte 0
    int position;
    const char* keys;
    std::vector<BYTE> after; // the record from byte 0 (its first bytes)
    int line = -1;           // a line the page then shows, -1 none
    const char* shown = "";
    bool sheet2 = false; // the ramp's second sheet shown first (Down from line 3)
};

void RunBlockRows(const std::vector<BlockRow>& rows)
{
    for (const BlockRow& row : rows) {
        LadderBlockStation s([&](CLadderProgram& p) {
            std::memcpy(p.BlockRecord(row.table, 1), row.before.data(), row.before.size());
        });
        s.Open(row.prefix, row.letter, 1);
        if (row.sheet2) {
            s.Put(53);
            s.Keys("DOWN");
        }
        s.Put(row.position);
        s.Keys(row.keys);
        const std::vector<BYTE> record = StoredAndReloaded(s, row.table, 1, row.what, row.after.size());
        EXPECT_EQ(Hex(row.after, 0, row.after.size()), Hex(record, 0, row.after.size())) << row.what;
        if (row.line >= 0) {
            EXPECT_EQ(row.shown, s.Line(row.line)) << row.what;
        }
    }
}

// A mode changed on the page resets the operands to the new mode's start:
// a timer's preset 0 and its input Low, a ramp's values and inputs.
TEST(LadderBlockScriptsTest, AModeChangedOnThePageResetsTheOperands)
{
    std::vector<BYTE> ramp(30, 0);
    ramp[0] = 0x81, ramp[1] = 0x20, ramp[2] = 0x01, ramp[11] = 0x12, ramp[19] = 0x34, ramp[20] = 0x05;
    ramp[23] = 'I', ramp[24] = 1, ramp[25] = 'I', ramp[26] = 2;
    std::vector<BYTE> toMode1(27, 0);
    toMode1[0] = 0x81, toMode1[1] = 0x10, toMode1[23] = 'L', toMode1[24] = 'o', toMode1[25] = 'L', toMode1[26] = 'o';
    std::vector<BYTE> rampMode1 = ramp;
    rampMode1[1] = 0x10;
    std::vector<BYTE> toMode2 = toMode1;
    toMode2[1] = 0x20, toMode2[20] = 0x05; // bytes 20-22 stay in mode 2
    RunBlockRows({
        {"timer mode 2 -> 3", BLOCK_T, ' ', 'T', {0x81, 0x21, 0x00, 0x50, 'I', 0x02}, 4, "SEL UP OK",
         {0x81, 0x31, 0x00, 0x00, 'L', 'o'}},
        {"timer mode unchanged: OK stores nothing", BLOCK_T, ' ', 'T', {0x81, 0x21, 0x00, 0x50, 'I', 0x02}, 4,
         "SEL OK", {0x81, 0x21, 0x00, 0x50, 'I', 0x02}},
        {"ramp mode 2 -> 1", BLOCK_AR, 'A', 'R', ramp, 2, "SEL UP OK", toMode1},
        {"ramp mode 1 -> 2", BLOCK_AR, 'A', 'R', rampMode1, 2, "SEL UP OK", toMode2},
        // The input operand gives way to the I01/I02 choice, the interval
        // and the off level join.
        {"counter mode 6 -> 8: the page's fields follow the mode", BLOCK_C, ' ', 'C',
         {0x81, 0x60, 0x00, 0x10, 'I', 0x03, 'L', 'o', 0x00}, 4, "SEL UP UP OK",
         {0x81, 0x81, 0, 0, 0, 0, 0, 0, 0, 0}, 1, "I01> 00.00  |   "},
    });
}

// SEL on a comparator's compare value walks every operand kind of the
// prefix cycle, the network kinds and F too, then the constant again.
TEST(LadderBlockScriptsTest, TheCompareValueTakesEveryOperandKind)
{
    const std::vector<BYTE> g = {0x81, 0x10, 0x12, 0x34, 0x01, 0x02, 0xF3, 0xF3};
    // SEL starts the edit, then each SEL steps the kind: the sixteenth F.
    std::string toF;
    for (int k = 0; k < 16; ++k)
        toF += "SEL ";
    RunBlockRows({
        {"F05", BLOCK_G, ' ', 'G', g, 53, (toF + "UP UP UP UP OK").c_str(),
         {0x81, 0x10, 0xA0, 0x0B, 0x01, 0x02, 0xF3, 0xF3, 0x05}, 3, "   +  F05 V +   "},
        {"NQ02", BLOCK_G, ' ', 'G', g, 53, "SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL UP OK",
         {0x81, 0x10, 0xA0, 0x0A, 0x01, 0x02, 0xF3, 0xF3, 0x02}},
        {"past F the constant again", BLOCK_G, ' ', 'G', g, 53, (toF + "SEL OK").c_str(),
         {0x81, 0x10, 0x00, 0x00, 0x01, 0x02, 0xF3, 0xF3}},
    });
}

// SEL on a timer's preset steps its source; a reference puts the cursor on
// its number, which Up steps.
TEST(LadderBlockScriptsTest, ATimerPresetReferenceIsSteppedOnItsNumber)
{
    RunBlockRows({
        {"T01 stepped to T02", BLOCK_T, ' ', 'T', {0x81, 0x11, 0x00, 0x50, 'L', 'o', 0x00}, 36,
         "SEL SEL SEL SEL UP OK", {0x81, 0x11, 0xB2, 0x00, 'L', 'o', 0x00}, 2, "   | T02 SecoT01"},
    });
}

// A cleared block holds the table's values; the comparator's inputs are the
// model's first analog pair as references, not two constants.
TEST(LadderBlockScriptsTest, AClearedBlockHoldsTheTablesValues)
{
    RunBlockRows({
        {"timer", BLOCK_T, ' ', 'T', {0x81, 0x23, 0x12, 0x34, 'I', 0x02}, 4, "+DEL OK",
         {0x81, 0x11, 0x00, 0x00, 'L', 'o', 0x00}},
        {"counter", BLOCK_C, ' ', 'C', {0x81, 0x30, 0x12, 0x34, 'I', 0x02, 'I', 0x03, 0x56}, 4, "+DEL OK",
         {0x81, 0x10, 0x00, 0x00, 'L', 'o', 'L', 'o', 0x00}},
        {"comparator", BLOCK_G, ' ', 'G', {0x81, 0x30, 0x12, 0x34, 0x03, 0x04, 0x12, 0x34}, 4, "+DEL OK",
         {0x81, 0x10, 0x00, 0x00, 0x01, 0x02, 0xF3, 0xF3}, 1, "   |  A01 V |   "},
        {"clock switch", BLOCK_R, ' ', 'R', {0x81, 0x20, 0x01, 0x05, 0x08, 0x30, 0x17, 0x00}, 18, "+DEL OK",
         {0x81, 0x10, 0x07, 0x07, 0x00, 0x00, 0x00, 0x00}},
    });
}

// The PWM block's output (line 1, column 15) is drawn from the record and
// not stepped; a clock switch of mode 4 shows and stores only its seconds.
TEST(LadderBlockScriptsTest, FieldsThePageDoesNotStore)
{
    // Byte 56 is the record's layout flag; the station file does not keep
    // it, so the row compares bytes 0-55.
    std::vector<BYTE> pwm(57, 0);
    pwm[0] = 0x81, pwm[1] = 0x11, pwm[56] = 1;
    const std::vector<BYTE> pwmKept(pwm.begin(), pwm.begin() + 56);
    const std::vector<BYTE> adjust = {0x81, 0x40, 0x00, 0x07, 0x00, 0x00, 0x12, 0x30};
    RunBlockRows({
        {"PWM output", BLOCK_P, ' ', 'P', pwm, 31, "SEL UP OK", pwmKept, 1, " 00>        oQ01"},
        {"clock mode 4: the seconds", BLOCK_R, ' ', 'R', adjust, 57, "SEL UP OK",
         {0x81, 0x40, 0x00, 0x07, 0x00, 0x00, 0x12, 0x31}},
        {"clock mode 4: no hour", BLOCK_R, ' ', 'R', adjust, 54, "SEL UP OK", adjust},
    });
}

// OK stores what the page shows and the page shows what was stored: the
// ramp's second sheet, the Modbus block's slave ID, a mode-7 counter's
// input, references and signed values the cells did not carry back.
TEST(LadderBlockScriptsTest, OkStoresWhatThePageShows)
{
    std::vector<BYTE> ramp(30, 0);
    ramp[0] = 0x81, ramp[1] = 0x10, ramp[17] = 0x00, ramp[18] = 0x01, ramp[19] = 0x50;
    ramp[23] = 'L', ramp[24] = 'o', ramp[25] = 'L', ramp[26] = 'o';
    std::vector<BYTE> modbus(10, 0);
    modbus[0] = 0x81, modbus[1] = 0x10, modbus[8] = 0x00, modbus[9] = 0x01;
    RunBlockRows({
        {"ramp sheet 2: an OK that changes nothing", BLOCK_AR, 'A', 'R', ramp, 37, "SEL OK", ramp, 2,
         "Low> 01.50 oAR01", true},
        {"ramp sheet 2: the gain's units", BLOCK_AR, 'A', 'R', ramp, 38, "SEL UP OK",
         std::vector<BYTE>{0x81, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x02, 0x50}, 2,
         "Low> 02.50 oAR01", true},
        {"Modbus slave ID high digit", BLOCK_MU, 'M', 'U', modbus, 23, "SEL UP OK",
         {0x81, 0x10, 0, 0, 0, 0, 0, 0, 0x00, 0x17}},
        {"counter mode 7: input I03 stored and shown as I02", BLOCK_C, ' ', 'C',
         {0x81, 0x73, 0x00, 0x10, ' ', ' ', 'L', 'o', 0x00}, 18, "SEL OK", {0x81, 0x72}, 1, "I02>        |   "},
        {"counter preset NI01: an OK that changes nothing keeps the reference", BLOCK_C, ' ', 'C',
         {0x81, 0x10, 0xA0, 0x09, 'L', 'o', 'L', 'o', 0x01}, 39, "SEL OK",
         {0x81, 0x10, 0xA0, 0x09, 'L', 'o', 'L', 'o', 0x01},
         2, "   | NI01   oC01"},
        {"counter reset input I09 steps to I0A, a hexadecimal number", BLOCK_C, ' ', 'C',
         {0x81, 0x10, 0x00, 0x10, 'L', 'o', 'I', 0x09, 0x00}, 50, "SEL UP OK",
         {0x81, 0x10, 0x00, 0x10, 'L', 'o', 'I', 0x0A},
         3, "I0AL        +   "},
        {"LG -01234: an OK that changes nothing keeps the value", BLOCK_LG, 'L', 'G', {0x81, 0x00, 0x10, 0x12, 0x34},
         40, "SEL OK", {0x81, 0x00, 0x10, 0x12, 0x34}, 2, "   | -01234oLG01"},
    });
}

// ---- the PARAMETER item while simulating ----

// The live page shows run values; an edit starts from the stored value, so
// a reference stays the reference it is and a constant keeps its digits.
TEST(LadderParameterScriptsTest, ALiveEditStartsFromTheStoredValue)
{
    struct Row {
        const char* what;
        EBlockTable table;
        const char* kind; // the keys on the kind cell that choose the block
        std::vector<BYTE> before;
        const char* keys;
        size_t first;      // the stored bytes compared
        std::vector<BYTE> after;
        int line;          // the line the edit was on, as the page shows it after OK
        const char* shown;
    } rows[] = {
        {"AS V1 = DR01 stays a reference", BLOCK_AS, "SEL UP UP UP UP OK", {0x81, 0x80, 0x01, 0x00},
         "DOWN SEL UP OK", 1, {0x80, 0x02, 0x00}, 1, " V1= DR02       "},
        {"MD V2 = 00150 starts from the stored digits", BLOCK_MD, "SEL UP UP UP UP UP OK",
         {0x81, 0, 0, 0, 0x00, 0x01, 0x50}, "DOWN DOWN SEL UP OK", 4, {0x01, 0x01, 0x50}, 2, " V2= 10150      "},
        {"MX value 1 = AT01 stays a reference", BLOCK_MX, "SEL DOWN DOWN DOWN OK",
         {0x81, 0x00, 0x60, 0x01, 0x00}, "DOWN SEL UP OK", 2, {0x60, 0x02, 0x00}, 1, " V0= AT02       "},
        {"comparator threshold = DR01 stays a reference", BLOCK_G, "SEL UP UP UP OK",
         {0x81, 0x10, 0xA0, 0x03, 0x01, 0x02, 0xF3, 0xF3, 0x01}, "DOWN DOWN DOWN SEL UP OK", 2,
         {0xA0, 0x03, 0x01, 0x02, 0xF3, 0xF3, 0x02}, 3, " R =DR02 V      "},
        {"counter mode 8: the interval AT01 stays a reference", BLOCK_C, "SEL UP OK",
         {0x81, 0x81, 0x00, 0x10, 0x00, 0x05, 0x00, 0x00, 0xA0, 0x01}, "DOWN SEL UP OK", 8, {0xA0, 0x01}, 1,
         " I =AT02 Sec    "},
    };
    for (const Row& row : rows) {
        LadderBlockStation s([&](CLadderProgram& p) {
            std::memcpy(p.BlockRecord(row.table, 1), row.before.data(), row.before.size());
            p.m_bSimulating = 1;
        });
        if (row.table == BLOCK_C)
            s.p->m_CounterParams[350 + 1] = 1; // the interval's number: AT01
        PanelEnterParameterPage(s.machine);
        s.Keys(row.kind);
        s.Keys(row.keys);
        const std::vector<BYTE> record = StoredAndReloaded(s, row.table, 1, row.what);
        EXPECT_EQ(Hex(row.after, 0, row.after.size()), Hex(record, row.first, row.after.size())) << row.what;
        EXPECT_EQ(row.shown, s.Line(row.line)) << row.what;
        if (row.table == BLOCK_C) {
            EXPECT_EQ(2, s.p->m_CounterParams[350 + 1]) << row.what << ": the number in the table's extra byte";
        }
    }
}

// ---- HMI fields while simulating ----

TEST(LadderHmiScriptsTest, APresetEditStartsFromTheStoredPreset)
{
    struct Row {
        const char* what;
        const char* line0;
        EBlockTable table;
        std::vector<BYTE> before;
        size_t first;
        std::vector<BYTE> after;
    } rows[] = {
        {"timer 00.50", "\xF0T01 1          ", BLOCK_T, {0x81, 0x11, 0x00, 0x50, 'L', 'o'}, 2, {0x10, 0x50}},
        {"counter 000150", "\xF0" "C01 1          ", BLOCK_C, {0x81, 0x10, 0x00, 0x01, 'L', 'o', 'L', 'o', 0x50}, 2,
         {0x10, 0x01}},
        // References are kept as they are: the live value they stand for
        // is no constant to store.
        {"comparator Ax A01", "\xF0G01 1          ", BLOCK_G, {0x81, 0x10, 0x00, 0x00, 0x01, 0x00, 0xF3, 0x00}, 4,
         {0x01, 0x00, 0xF3}},
        {"register T01", "\xF0" "D01 1          ", BLOCK_DR, {0x81, 0x40, 0x01, 0x00}, REGISTER_VALUE,
         {0x40, 0x01, 0x00}},
    };
    for (const Row& row : rows) {
        LadderBlockStation s([&](CLadderProgram& p) {
            std::memcpy(p.BlockRecord(row.table, 1), row.before.data(), row.before.size());
            std::memcpy(p.m_HmiScreens[0].codes, row.line0, 16);
            p.m_StatusImage[STATUS_H] = 1;
            UpdateActiveHmiScreens(p);
            p.m_bSimulating = 1;
        });
        s.machine.Show();
        s.Keys("SEL SEL UP OK");
        const std::vector<BYTE> record = StoredAndReloaded(s, row.table, 1, row.what);
        EXPECT_EQ(Hex(row.after, 0, row.after.size()), Hex(record, row.first, row.after.size())) << row.what;
    }
}

// ---- the data register list ----

// Browsing, Left and Right walk from the register's number to its value's
// cells; SEL edits from the cell under the cursor and, while editing, steps
// the value's source; OK stores the value as the list shows it.
TEST(LadderRegisterScriptsTest, TheListWalksEditsAndStepsSources)
{
    struct Row {
        const char* what;
        int signedRegisters;
        std::vector<BYTE> before; // value bytes of DR01
        const char* keys;
        std::vector<BYTE> after;
        int cursor; // the cursor's column after the keys
        const char* shown;
    } rows[] = {
        {"Right from the number to the first digit", 0, {0x00, 0x00, 0x00}, "RIGHT", {0x00, 0x00, 0x00}, 6,
         "DR01= 00000    "},
        {"signed: to the sign cell", 1, {0x00, 0x00, 0x00}, "RIGHT", {0x00, 0x00, 0x00}, 5, "DR01= 00000    "},
        {"the hundreds edited where the cursor stands", 0, {0x00, 0x00, 0x00}, "RIGHT RIGHT RIGHT SEL UP OK",
         {0x00, 0x01, 0x00}, 8, "DR01= 00100    "},
        {"SEL on the number starts no edit", 0, {0x00, 0x00, 0x00}, "SEL UP OK", {0x00, 0x00, 0x00}, 3,
         "DR01= 00000    "},
        {"a constant made DR02", 0, {0x00, 0x00, 0x00}, "RIGHT SEL SEL SEL SEL SEL SEL SEL SEL UP OK",
         {0x80, 0x02, 0x00}, 9, "DR01= DR02     "},
        {"AR01's number stepped", 0, {0xD0, 0x01, 0x00}, "RIGHT RIGHT SEL UP OK", {0xD0, 0x02, 0x00}, 9,
         "DR01= AR02     "},
        {"AR01 made a constant", 0, {0xD0, 0x01, 0x00}, "RIGHT SEL SEL UP OK", {0x01, 0x00, 0x00}, 6,
         "DR01= 10000    "},
    };
    for (const Row& row : rows) {
        LadderBlockStation s([&](CLadderProgram& p) {
            p.m_nRegisterType = row.signedRegisters;
            std::memcpy(p.BlockRecord(BLOCK_DR, 1) + REGISTER_VALUE, row.before.data(), 3);
        });
        EnterPanelItem(s.machine, PANEL_ITEM_DATA_REGISTER);
        s.Keys(row.keys);
        const std::vector<BYTE> record = StoredAndReloaded(s, BLOCK_DR, 1, row.what);
        EXPECT_EQ(Hex(row.after, 0, 3), Hex(record, REGISTER_VALUE, 3)) << row.what;
        EXPECT_EQ(row.cursor, s.p->m_nPanelCursor) << row.what;
        EXPECT_EQ(row.shown, s.Line(0).substr(0, 15)) << row.what;
    }
}

} // namespace

// A mode-8 counter's interval kept beside its record (its number in the
// counter table's extra byte): an OK on the block page that changes nothing
// keeps the reference, and a stepped number goes to that byte.
TEST(LadderBlockScriptsTest, TheCounterIntervalsReferenceKeepsItsNumber)
{
    struct Row {
        const char* keys;
        BYTE number;
        const char* shown;
    } rows[] = {{"SEL OK", 1, "I01> AT01   |   "}, {"SEL UP OK", 2, "I01> AT02   |   "}};
    for (const Row& row : rows) {
        LadderBlockStation s([](CLadderProgram& p) {
            const BYTE counter[] = {0x81, 0x81, 0x00, 0x10, 0x00, 0x05, 0x00, 0x00, 0xA0, 0x01};
            std::memcpy(p.BlockRecord(BLOCK_C, 1), counter, sizeof counter);
            p.m_CounterParams[350 + 1] = 1; // the interval's number: AT01
        });
        s.Open(' ', 'C', 1);
        s.Put(24);
        s.Keys(row.keys);
        EXPECT_EQ(row.number, s.p->m_CounterParams[350 + 1]) << row.keys;
        EXPECT_EQ(row.shown, s.Line(1)) << row.keys;
    }
}
