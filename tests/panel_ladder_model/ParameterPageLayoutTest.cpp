// The PARAMETER item's page layouts by kind and mode that the other page
// tests leave out: the counter's plain modes, the clock switch's modes 2, 3
// and the label-only ones, the comparator without a second operand, and a
// timer's live view (four LCD lines out of a record and run-time values).
#include "tests/panel_ladder_model/PanelFixture.h"

#include "ladder/CoilRecords.h"
#include "panel_ladder/ParamPages.h"

#include <vector>

namespace {

class ParameterPageLayoutTest : public PanelFixture {};

TEST_F(ParameterPageLayoutTest, KindsAndModesLineByLine)
{
    struct Row {
        const char* what;
        EBlockTable table;
        char letter;
        std::vector<int> record;
        bool live;
        const char* page; // lines 1-3
    } rows[] = {
        {"counter mode 1: the preset from bytes 2, 3 and 8", BLOCK_C, 'C', {0x81, 0x11, 0x00, 0x12, 0, 0, 0, 0, 0x34},
         false, "                \n P =001234      \n                "},
        {"clock mode 2: weekdays and times", BLOCK_R, 'R', {0x81, 0x20, 3, 5, 0x08, 0x15, 0x17, 0x45}, false,
         "                \nON  We 08:15    \nOFF Fr 17:45    "},
        {"clock mode 3: dates", BLOCK_R, 'R', {0x81, 0x30, 0x26, 0x27, 0x03, 0x15, 0x11, 0x30}, false,
         "                \nON  26.03.15    \nOFF 27.11.30    "},
        {"clock mode 5: the labels only", BLOCK_R, 'R', {0x81, 0x50, 3, 5, 0x08, 0x15, 0x17, 0x45}, false,
         "                \nON              \nOFF             "},
        {"comparator mode 4: no second operand", BLOCK_G, 'G', {0x81, 0x40, 0x01, 0x50, 0x34, 0x00, 0x12, 0x00}, false,
         " Ax=12.34V      \n                \n R =01.50V      "},
    };
    for (const Row& row : rows) {
        BYTE* r = Record(row.table, 1);
        for (size_t i = 0; i < row.record.size(); ++i)
            r[i] = BYTE(row.record[i]);
        p->m_bSimulating = row.live;
        LcdShowParameterPage(panel, ' ', row.letter, 1);
        EXPECT_EQ(std::string("             ") + row.letter + "01", Line(0)) << row.what;
        EXPECT_EQ(row.page, Page().substr(17)) << row.what;
    }
}

TEST_F(ParameterPageLayoutTest, TimerLiveViewShowsCurrentValueAndResolvedPreset)
{
    SetRecord(BLOCK_T, 1, {0x81, 0x11, 0x00, 0x05, 'L', 'o', 0});
    Live();
    p->m_SimTimers[0].current = 1234;
    p->m_SimTimers[0].preset = 2000;
    LcdShowParameterPage(panel, ' ', 'T', 1);
    EXPECT_EQ("    12.34       \n T =20.00Sec    ", Page().substr(17, 33));
}

} // namespace
