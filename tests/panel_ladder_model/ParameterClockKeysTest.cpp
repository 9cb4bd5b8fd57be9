// The clock switch's PARAMETER page edited with the keys in each mode: the
// weekday, hour, minute and date fields step within their ranges and OK
// stores the line's bytes (Sunday as 7; mode 4 leaves byte 6 alone).
#include "tests/panel_ladder_model/LadderBlockFixture.h"

#include <vector>

namespace {

TEST(ParameterClockKeysTest, FieldsSteppedAndStoredByMode)
{
    struct Row {
        const char* what;
        std::vector<int> record;
        const char* keys; // from the kind cell of R01
        int line;
        const char* shown;
        std::vector<int> expected; // bytes 2-7
    } rows[] = {
        {"mode 1: Monday down to Sunday, stored as 7", {0x81, 0x10, 1, 3, 0x07, 0x30, 0x17, 0x45}, "DOWN SEL DOWN OK", 2,
         "ON  Su 07:30    ", {7, 3, 0x07, 0x30, 0x17, 0x45}},
        {"mode 1: the hour 23 up wraps to 00", {0x81, 0x10, 1, 3, 0x23, 0x30, 0x17, 0x45}, "DOWN SEL RIGHT UP OK", 2,
         "ON  Mo 00:30    ", {1, 3, 0x00, 0x30, 0x17, 0x45}},
        {"mode 2: the off minute stepped down on line 3", {0x81, 0x20, 1, 3, 0x07, 0x30, 0x17, 0x00},
         "DOWN DOWN SEL RIGHT RIGHT DOWN OK", 3, "OFF We 17:59    ", {1, 3, 0x07, 0x30, 0x17, 0x59}},
        {"mode 3: day 1 of April down gives 30", {0x81, 0x30, 0x26, 0x27, 0x04, 0x01, 0x11, 0x30},
         "DOWN SEL RIGHT RIGHT RIGHT DOWN OK", 2, "ON  26.04.30    ", {0x26, 0x27, 0x04, 0x30, 0x11, 0x30}},
        {"mode 3: the month 12 up wraps to 01", {0x81, 0x30, 0x26, 0x27, 0x12, 0x01, 0x11, 0x30},
         "DOWN SEL RIGHT RIGHT UP OK", 2, "ON  26.01.01    ", {0x26, 0x27, 0x01, 0x01, 0x11, 0x30}},
        {"mode 4: the weekday, time and seconds of line 3; byte 6 kept", {0x81, 0x40, 0, 2, 0x07, 0x30, 0x99, 0x15},
         "DOWN SEL UP OK", 3, "  We 07:30:15   ", {0, 3, 0x07, 0x30, 0x99, 0x15}},
    };
    for (const Row& row : rows) {
        LadderBlockStation s;
        BYTE* r = s.Record(BLOCK_R, 1);
        for (size_t i = 0; i < row.record.size(); ++i)
            r[i] = BYTE(row.record[i]);
        PanelEnterParameterPage(s.machine);
        s.Keys("SEL UP UP OK");
        ASSERT_EQ("             R01", s.Line(0)) << row.what;
        s.Keys(row.keys);
        EXPECT_EQ(row.shown, s.Line(row.line)) << row.what;
        EXPECT_EQ(PANEL_EDIT_PAGE, s.p->m_nPanelEditState) << row.what;
        EXPECT_EQ(row.expected, std::vector<int>(r + 2, r + 8)) << row.what;
        EXPECT_EQ(1, s.modified) << row.what;
    }
}

} // namespace
