// The panel session and the pages that follow the program, through the
// panel machine as a user's keys reach it: a page browsed while the station
// is stopped shows what a Read or an Undo put into the program at the next
// tick, so SEL, Up, Down, OK stores the new value, not the digits shown
// before; a release off every key lets the monitor watch run again after
// SEL paused it on the status screen.
#include "tests/panel_ladder_model/LadderItemPagesFixture.h"

#include "ladder/CoilRecords.h"

#include <cstring>
#include <functional>
#include <string>

namespace {

// The record bytes a page shows and what a Read leaves there instead.
struct ProgramChangeRow {
    const char* page;
    const char* keys; // from the status screen to the value, browsing
    EBlockTable table;
    int number;
    int field; // the first of three record bytes
    BYTE before[3];
    BYTE read[3];
};

const ProgramChangeRow kProgramChanges[] = {
    {"PARAMETER: T01's preset", "ESC DOWN DOWN OK DOWN", BLOCK_T, 1, TIMER_PRESET, {0x12, 0x34, 0}, {0x56, 0x78, 0}},
    {"the data register list: DR01", "ESC DOWN DOWN DOWN DOWN OK", BLOCK_DR, 1, REGISTER_VALUE, {0x01, 0x23, 0x45},
     {0x04, 0x56, 0x78}},
};

class PanelProgramChangeTest : public LadderItemPages {};

TEST_F(PanelProgramChangeTest, AStoppedPageShowsWhatTheProgramHoldsAfterAReadAndStoresThat)
{
    for (const ProgramChangeRow& row : kProgramChanges) {
        SCOPED_TRACE(row.page);
        BYTE* r = p->BlockRecord(row.table, row.number);
        std::memcpy(r + row.field, row.before, 3);
        m.Show();
        Keys(row.keys);
        const std::string before = Page();
        // A Read (or an Undo) replaced the record under the page.
        std::memcpy(r + row.field, row.read, 3);
        m.OnTick(PANEL_TICK_MS);
        EXPECT_NE(before, Page()) << "the page follows the program";
        // The same page entered afresh on the program as it is now.
        {
            LadderPanelStation fresh(*p);
            fresh.m_pcClock = FixedClock;
            CPanelMachine reference(fresh);
            reference.Show();
            PressKeys(reference, row.keys);
            std::string expected;
            for (int l = 0; l < LCD_LINES; ++l) {
                for (int c = 0; c < LCD_COLUMNS; ++c)
                    expected += Symbol(reference.Lcd().Cell(LCD_COLUMNS * (Top() + l) + c));
                if (l < LCD_LINES - 1)
                    expected += "\n";
            }
            EXPECT_EQ(expected, Page());
        }
        // A digit stepped up and down again: OK stores the value shown.
        Keys("SEL UP DOWN OK");
        EXPECT_EQ(0, std::memcmp(r + row.field, row.read, 3)) << "the read value kept";
        Keys("ESC ESC");
    }
}

// SEL pressed on a monitored station's status screen pauses the monitor
// watch; letting the button go off every key starts it again, as a release
// on a key does.
TEST_F(PanelProgramChangeTest, AReleaseOffTheKeysResumesTheMonitorWatchSelPaused)
{
    p->m_bMonitoring = 1;
    p->m_bLinked = 1;
    m.Show();
    for (bool onKey : {true, false}) {
        SCOPED_TRACE(onKey ? "released on SEL" : "released off the keys");
        const PanelEffects pressed = m.OnPress(PANEL_KEY_SEL);
        EXPECT_TRUE(pressed.pauseMonitor);
        const PanelEffects released = onKey ? m.OnKey(PANEL_KEY_SEL) : m.OnRelease();
        EXPECT_TRUE(released.resumeMonitor);
        EXPECT_NE(PANEL_EDIT_SEL_PRESS, State());
    }
    p->m_bMonitoring = 0;
    p->m_bLinked = 0;
}

} // namespace
