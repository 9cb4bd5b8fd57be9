// A block edited on the PARAMETER page with the mouse on the panel's keys
// holds the record the instruction page's codec writes for the same value,
// and saves, reloads, writes to the relay emulator and reads back as such.
#include "tests/app/LadderWindowFixture.h"
#include "tests/support/LinkedLadderFixture.h"

#include "ladder/CoilRecords.h"
#include "panel_ladder/PanelPage_Parameter.h"
#include "tests/support/PanelViewImage.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <vector>

namespace {

class LadderParamRoundTripTest : public LinkedLadderFixture {
protected:
    void Click(int key) { ClickPanelKey(View(), key); }
    std::vector<BYTE> TimerRecord() const
    {
        const BYTE* r = program->BlockRecord(BLOCK_T, 1);
        return std::vector<BYTE>(r, r + 10);
    }
};

TEST_F(LadderParamRoundTripTest, ATimerPresetEditedOnThePanelSavesReloadsAndWrites)
{
    std::vector<BYTE> expected = TimerRecord();
    ASSERT_EQ(0x23, expected[1]) << "mode 2, seconds without a point";
    SetBcdWordValue(expected.data() + TIMER_PRESET, 2200);

    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    PanelEnterParameterPage(*View()->m_panel.Machine());
    ASSERT_EQ("             T01", PanelLcdLine(View(), 0));
    Click(PANEL_KEY_DOWN);
    Click(PANEL_KEY_SEL);
    Click(PANEL_KEY_UP);
    Click(PANEL_KEY_OK);
    EXPECT_EQ(" T  2200 Sec    ", PanelLcdLine(View(), 2)) << "the separator reads as a blank";
    EXPECT_EQ(expected, TimerRecord()) << "the instruction page's record for 2200 s";
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    Command(ID_PANEL_VIEW);

    ASSERT_NO_FATAL_FAILURE(SaveAndReopenStation(MakeTestDir("PanelLadderParam") + "/param.hxp"));
    EXPECT_EQ(expected, TimerRecord()) << "saved and reloaded";

    Link();
    ASSERT_NO_FATAL_FAILURE(WriteAndWait());
    std::memset(program->BlockRecord(BLOCK_T, 1) + 1, 0, 9);
    frame->GetDocument()->SetModifiedFlag(FALSE);
    ASSERT_NO_FATAL_FAILURE(ReadAndWait());
    EXPECT_EQ(expected, TimerRecord()) << "the controller holds the panel's record";
}

} // namespace
