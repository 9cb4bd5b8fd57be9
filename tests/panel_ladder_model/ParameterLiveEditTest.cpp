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

} // namespace
