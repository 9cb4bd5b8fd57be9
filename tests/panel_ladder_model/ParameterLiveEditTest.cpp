// A preset edited on the PARAMETER page while the station simulates: the
// page shows the run-time preset (0 for a block the program does not run),
// but the edit starts from the stored preset, so OK keeps what the user
// gave and changes only the digit stepped.
#include "tests/panel_ladder_model/LadderBlockFixture.h"

namespace {

TEST(ParameterLiveEditTest, APresetEditStartsFromTheStoredPreset)
{
    struct Row {
        const char* what;
        EBlockTable table;
        int number; // counters follow the timers in the kind order
        std::initializer_list<int> record;
        const char* keys;
        const char* shownBefore; // line 2 from column 4, live
        int first, second;       // the record's bytes 2 and 3 after OK
    } rows[] = {
        {"timer 20.00 not in the program", BLOCK_T, 1, {0x81, 0x11, 0x20, 0x00, 'L', 'o', 0}, "DOWN", "00.00", 0x30,
         0x00},
        {"timer 1234 whole seconds", BLOCK_T, 1, {0x81, 0x13, 0x12, 0x34, 'L', 'o', 0}, "DOWN", "0000", 0x22, 0x34},
        {"counter 000150 not in the program", BLOCK_C, 1, {0x81, 0x10, 0x00, 0x01, 'I', 1, 'L', 'o', 0x50},
         "DOWN", "000000", 0x10, 0x01},
    };
    for (const Row& row : rows) {
        LadderBlockStation s;
        s.SetRecord(row.table, row.number, row.record);
        s.p->m_bSimulating = 1;
        PanelEnterParameterPage(s.machine);
        if (row.table == BLOCK_C)
            s.Keys("SEL UP OK"); // the kind: C01
        s.Keys(row.keys);
        ASSERT_EQ(2, s.Position() / 16) << row.what;
        EXPECT_EQ(row.shownBefore, s.Line(2).substr(4, std::string(row.shownBefore).size())) << row.what;
        s.Keys("SEL UP OK");
        const BYTE* r = s.Record(row.table, row.number);
        EXPECT_EQ(row.first, r[2]) << row.what;
        EXPECT_EQ(row.second, r[3]) << row.what;
    }
}

// Stopped, the program changed under the shown page (a Read or an Undo
// before the page was drawn again): the edit starts from the program's
// value, not from the digits the LCD still shows.
TEST(ParameterLiveEditTest, AnEditStartsFromTheProgramNotTheShownDigits)
{
    LadderBlockStation s;
    s.SetRecord(BLOCK_T, 1, {0x81, 0x11, 0x12, 0x34, 'L', 'o', 0});
    PanelEnterParameterPage(s.machine);
    s.Keys("DOWN");
    ASSERT_EQ(" T =12.34Sec    ", s.Line(2));
    BYTE* r = s.Record(BLOCK_T, 1);
    r[2] = 0x56;
    r[3] = 0x78;
    s.Keys("SEL UP OK");
    EXPECT_EQ(0x66, r[2]);
    EXPECT_EQ(0x78, r[3]);
}

} // namespace
