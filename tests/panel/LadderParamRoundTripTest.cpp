// A block edited on the PARAMETER page with the mouse on the panel's keys
// holds the record the instruction page's codec writes for the same value,
// and saves, reloads, writes to the relay emulator and reads back as such.
#include "tests/app/LadderWindowFixture.h"
#include "tests/support/LinkedLadderFixture.h"

#include "ladder/CoilRecords.h"
#include "panel/PanelPage_Parameter.h"
#include "platform/GuiInput.h"
#include "tests/support/ModalScript.h"
#include "tests/support/PanelViewImage.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <vector>

namespace {

class LadderParamRoundTripTest : public LinkedLadderFixture {
protected:
    CLADView* View() { return frame->m_pLadderFrame->GetLadderView(); }
    void Click(int key)
    {
        CLADView* view = View();
        const CPoint at = view->m_panel.Layout().m_keyPointerPoints[key];
        const CPoint scroll = view->GetScrollPosition();
        const CPoint client(at.x - scroll.x, at.y - scroll.y);
        SimulateMouse(view, WM_LBUTTONDOWN, client);
        SimulateMouse(view, WM_LBUTTONUP, client);
    }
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

    const std::string path = MakeTestDir("PanelLadderParam") + "/param.hxp";
    g_serialPort.Close();
    SaveAndReopen(path);
    program = frame->GetDocument()->GetCurrentLadProgram();
    ASSERT_NE(nullptr, program);
    EXPECT_EQ(expected, TimerRecord()) << "saved and reloaded";

    Link();
    {
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, IDOK);
        script.MessageBox(IDOK);
        Command(ID_WRITE);
        ASSERT_TRUE(AfxPumpUntil([this] { return !program->m_bDownloading; }, 30000));
    }
    std::memset(program->BlockRecord(BLOCK_T, 1) + 1, 0, 9);
    frame->GetDocument()->SetModifiedFlag(FALSE);
    Command(ID_READ);
    ASSERT_TRUE(AfxPumpUntil([this] { return !program->m_bUploading; }, 30000));
    EXPECT_EQ(expected, TimerRecord()) << "the controller holds the panel's record";
}

} // namespace
