// The PARAMETER item's values held while edited: SEL loads every value of
// the page from the stored record, so an OK that changes nothing leaves the
// record as it was (and the page as the program draws it), and a change of
// a value's shape (the timer's unit, a source) keeps what the keys made of
// the stored value.
#include "tests/panel_ladder_model/LadderBlockFixture.h"

#include <string>
#include <vector>

namespace {

std::string Page(const LadderBlockStation& s)
{
    std::string page;
    for (int l = 0; l < LCD_LINES; ++l)
        page += s.Line(l) + "\n";
    return page;
}

std::string Bytes(const std::vector<BYTE>& bytes)
{
    std::string text;
    char hex[4];
    for (BYTE b : bytes) {
        std::snprintf(hex, sizeof hex, "%02X ", b);
        text += hex;
    }
    return text;
}

TEST(ParameterHeldValuesTest, AnOkThatChangesNothingLeavesEveryValueAsStored)
{
    struct Row {
        const char* what;
        EBlockTable table;
        std::vector<BYTE> record;
        const char* choose; // from T01's kind cell to the block and sheet
        std::vector<int> cells;
    } rows[] = {
        {"timer 12.34 s", BLOCK_T, {0x81, 0x11, 0x12, 0x34, 'L', 'o', 0}, "", {36, 37, 39, 40, 41}},
        {"timer preset AT03", BLOCK_T, {0x81, 0x13, 0xA0, 0x01, 'L', 'o', 0x03}, "", {36, 38, 39, 41}},
        {"counter mode 1", BLOCK_C, {0x81, 0x11, 0x12, 0x34, 'L', 'o', 'L', 'o', 0x56}, "SEL UP OK", {36, 41}},
        {"counter mode 8: the interval AT03", BLOCK_C, {0x81, 0x81, 0x00, 0x12, 0x00, 0x34, 0x56, 0x78, 0xA0, 0x01},
         "SEL UP OK", {20, 23, 36, 52}},
        {"comparator: A01 and 01.50", BLOCK_G, {0x81, 0x10, 0x01, 0x50, 0x01, 0x02, 0xF3, 0xF3, 0}, "SEL UP UP UP OK",
         {20, 23, 36, 52, 55}},
        {"clock mode 1", BLOCK_R, {0x81, 0x10, 3, 5, 0x07, 0x30, 0x17, 0x45}, "SEL UP UP OK", {37, 40, 43, 53, 59}},
        {"clock mode 3", BLOCK_R, {0x81, 0x30, 0x23, 0x24, 0x02, 0x28, 0x12, 0x31}, "SEL UP UP OK", {36, 40, 52, 59}},
        {"clock mode 4", BLOCK_R, {0x81, 0x40, 0, 5, 0x07, 0x30, 0, 0x15}, "SEL UP UP OK", {51, 54, 60}},
        {"AS: -12, DR02, 32767", BLOCK_AS, {0x81, 0x10, 0x00, 0x12, 0x80, 0x02, 0x00, 0x03, 0x27, 0x67},
         "SEL UP UP UP UP OK",
         {20, 25, 36, 40, 52}},
        {"PI sheet 1", BLOCK_PI, {0x81, 0, 0x00, 0x01, 0x00, 0x10, 0x00, 0x05, 0x00, 0x01, 0x50},
         "SEL DOWN DOWN DOWN DOWN OK", {21, 37, 53, 58}},
        {"PI sheet 2", BLOCK_PI, {0x81, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x23, 0x45, 0x00, 0x10, 0x00, 0x00, 0x00, 0x10},
         "SEL DOWN DOWN DOWN DOWN OK UP", {21, 37, 42, 53}},
        {"MX sheet 2: AR05", BLOCK_MX, {0x81, 0, 0, 0, 0, 0, 0, 0, 0xD0, 0x05, 0x00, 0x12, 0x34, 0x56},
         "SEL DOWN DOWN DOWN OK UP", {21, 23, 37}},
        {"AR mode 1, sheet 2: a gain of 123.45 kept whole", BLOCK_AR,
         {0x81, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00, 0x01, 0x23, 0x45, 0x00, 0x00, 0x07},
         "SEL DOWN DOWN OK UP", {5, 21, 37, 40, 53}},
        {"AR mode 2, sheet 2", BLOCK_AR,
         {0x81, 0x20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00, 0x00, 0x01, 0x05},
         "SEL DOWN DOWN OK UP", {21, 37, 53, 58}},
        {"Modbus", BLOCK_MU, {0x81, 0x10, 0x04, 0x00, 0x01, 0x80, 0x05, 0, 1, 0x27}, "SEL DOWN OK", {20, 21, 36, 39, 55}},
        {"Modbus address DR07", BLOCK_MU, {0x81, 0x10, 0x80, 0x07, 0x00, 0x80, 0x05, 0, 0, 0x01}, "SEL DOWN OK",
         {36, 39}},
    };
    for (const Row& row : rows) {
        LadderBlockStation s([&](CLadderProgram& p) {
            std::copy(row.record.begin(), row.record.end(), p.BlockRecord(row.table, 1));
            p.m_CounterParams[350 + 1] = 0x03; // a counter's interval keeps its third byte beside the record
        });
        PanelEnterParameterPage(s.machine);
        s.Keys(row.choose);
        const std::vector<BYTE> before = RecordBytes(*s.p, row.table, 1);
        for (int cell : row.cells) {
            SCOPED_TRACE(std::string(row.what) + ", cell " + std::to_string(cell));
            s.p->m_nPanelCursor = cell;
            s.machine.Refresh();
            const std::string shown = Page(s);
            s.Keys("SEL OK");
            EXPECT_EQ(Bytes(before), Bytes(RecordBytes(*s.p, row.table, 1)));
            EXPECT_EQ(0x03, s.p->m_CounterParams[350 + 1]);
            EXPECT_EQ(shown, Page(s));
        }
    }
}

// The timer's unit moves the preset's point and changes the unit, the
// digits held; a reference stays the reference it is.
TEST(ParameterHeldValuesTest, TheTimersUnitChangesTheLayoutOfTheHeldPreset)
{
    struct Row {
        const char* what;
        std::vector<BYTE> record;
        int cell;         // where the edit starts
        const char* keys;
        int then;         // the cursor put on the preset meanwhile (0 none)
        const char* more;
        const char* line;
        std::vector<BYTE> stored; // bytes 1-3 and 6 after OK
    } rows[] = {
        {"12.34 s to 123.4 s", {0x81, 0x11, 0x12, 0x34, 'L', 'o', 0}, 41, "SEL DOWN DOWN DOWN OK", 0, "",
         " T =123.4Sec    ", {0x12, 0x12, 0x34, 0}},
        {"12.34 s to minutes", {0x81, 0x11, 0x12, 0x34, 'L', 'o', 0}, 41, "SEL DOWN OK", 0, "", " T =1234 Min    ",
         {0x14, 0x12, 0x34, 0}},
        {"the unit changed, then the preset stepped on its new cells", {0x81, 0x11, 0x12, 0x34, 'L', 'o', 0}, 41,
         "SEL DOWN DOWN DOWN", 36, "UP OK", " T =223.4Sec    ", {0x11, 0x22, 0x34, 0}},
        {"a reference to T05 keeps its letters", {0x81, 0x13, 0xB5, 0, 'L', 'o', 0}, 41, "SEL DOWN OK", 0, "",
         " T = T05 Sec    ", {0x12, 0xB5, 0, 0}},
        {"a source switched round: the constant comes back around the unit's point",
         {0x81, 0x12, 0x12, 0x34, 'L', 'o', 0}, 36, "SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL SEL OK", 0, "",
         " T =000.0Sec    ", {0x12, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        LadderBlockStation s([&](CLadderProgram& p) {
            std::copy(row.record.begin(), row.record.end(), p.BlockRecord(BLOCK_T, 1));
        });
        PanelEnterParameterPage(s.machine);
        s.p->m_nPanelCursor = row.cell;
        s.Keys(row.keys);
        if (row.then) {
            s.p->m_nPanelCursor = row.then;
            s.Keys(row.more);
        }
        EXPECT_EQ(row.line, s.Line(2)) << row.what;
        const BYTE* r = s.Record(BLOCK_T, 1);
        EXPECT_EQ(Bytes(row.stored), Bytes({r[1], r[2], r[3], r[6]})) << row.what;
    }
}

} // namespace
