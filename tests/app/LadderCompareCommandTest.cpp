// Compare of a linked ladder station with the program its controller holds
// (the relay emulator, written by the station's own Write): the compare
// window lists each difference, the station is never changed, and an FBD
// controller, another layout or a broken line end the command.
#include "tests/support/LinkedLadderFixture.h"

#include "ladder/CoilRecords.h"
#include "ladder/CLADView.h"
#include "ladder/LadderCompare.h"
#include "link/CCompareDlg.h"
#include "platform/GuiInput.h"
#include "tests/support/ImageCheck.h"

namespace {

CString StringOf(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

class LadderCompareCommandTest : public LinkedLadderFixture {
protected:
    void SetUp() override
    {
        LinkedLadderFixture::SetUp();
        if (HasFatalFailure())
            return;
        WriteAndWait();
    }

    CCompareDlg* Result() const
    {
        CCompareDlg* dlg = frame->m_pLadderFrame->m_pCompareDlg.get();
        return dlg && dlg->IsWindow() && dlg->IsWindowVisible() ? dlg : nullptr;
    }

    std::string Text() const { return std::string(program->m_LadderText, 64); }
    void ExpectFaultEndsCompare(RelayFault fault);
};

TEST_F(LadderCompareCommandTest, TheSameProgramShowsNoDifference)
{
    Command(ID_COMPARE);
    ASSERT_NE(nullptr, Result());
    EXPECT_TRUE(Result()->m_diffs.empty());
    ASSERT_EQ(1, Result()->m_list.GetItemCount());
    EXPECT_EQ(StringOf(IDS_NO_DIFFERENCE), Result()->m_list.GetItemText(0, 2));
}

TEST_F(LadderCompareCommandTest, EditsAreListedAndTheStationIsKept)
{
    std::memcpy(program->m_LadderText + 4, "I03", 3);       // line 1, cell 2
    program->m_LadderText[16 + 15] = '2';                   // T01 becomes T02
    SetTimerMode(program->BlockRecord(BLOCK_T, 2), 4);
    const std::string edited = Text();
    Command(ID_COMPARE);
    ASSERT_NE(nullptr, Result());
    const std::deque<CompareDiff>& diffs = Result()->m_diffs;
    ASSERT_EQ(2u, diffs.size());
    EXPECT_EQ(0, diffs[0].row);
    EXPECT_EQ(1, diffs[0].column);
    EXPECT_EQ(int(LADDER_DIFF_CELL), diffs[0].kind);
    EXPECT_EQ(1, diffs[1].row);
    EXPECT_EQ(3, diffs[1].column);
    EXPECT_EQ(int(LADDER_DIFF_COIL), diffs[1].kind);
    EXPECT_EQ(edited, Text());
    EXPECT_EQ(StringOf(IDS_DIFF_BLOCK), Result()->m_list.GetItemText(1, 3));
    EXPECT_TRUE(SaveWindowImage(Result(), ScreenshotPath("compare-result").c_str()));

    // A click on a difference marks its cell in the view.
    CRect rect;
    ASSERT_TRUE(Result()->m_list.GetItemRect(0, &rect));
    const CPoint centre = rect.CenterPoint();
    Result()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, LPARAM(MAKELONG(WORD(centre.x), WORD(centre.y))));
    EXPECT_EQ(1, frame->m_pLadderFrame->GetLadderView()->m_cellSel[2][0]);
}

TEST_F(LadderCompareCommandTest, AChangedPresetIsABlockDifference)
{
    program->BlockRecord(BLOCK_T, 1)[TIMER_PRESET] ^= 0x01;
    Command(ID_COMPARE);
    ASSERT_NE(nullptr, Result());
    ASSERT_EQ(1u, Result()->m_diffs.size());
    EXPECT_EQ(int(LADDER_DIFF_BLOCK), Result()->m_diffs[0].kind);
    EXPECT_EQ(3, Result()->m_diffs[0].column);
}

TEST_F(LadderCompareCommandTest, AnFbdControllerOrAnotherLayoutIsNotCompared)
{
    controller.SetReplyData("SR", "01");
    ModalScript script;
    script.Dialog(IDD_ERROR, IDOK);
    Command(ID_COMPARE);
    EXPECT_EQ(nullptr, Result());

    controller.SetReplyData("SR", "00");
    controller.SetReplyData("SRM", "0001");
    script.MessageBox(IDOK);
    Command(ID_COMPARE);
    EXPECT_EQ(nullptr, Result());
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(StringOf(IDS_RELAY_EDIT_MODE), script.messageTexts[0]);
}

// A fault in the middle of the read ends the compare without a result;
// the link watch tells the lost link once.
void LadderCompareCommandTest::ExpectFaultEndsCompare(RelayFault fault)
{
    const std::string text = Text();
    controller.SetFaultAfter(8, fault);
    ModalScript script;
    script.MessageBox(IDOK);
    Command(ID_COMPARE);
    EXPECT_EQ(nullptr, Result());
    EXPECT_FALSE(program->m_bLinked);
    EXPECT_EQ(text, Text());
    EXPECT_TRUE(AfxPumpUntil([&script] { return !script.messageTexts.empty(); }, 3000));
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Offline!"), script.messageTexts[0]);
}

TEST_F(LadderCompareCommandTest, SilenceEndsTheCompare) { ExpectFaultEndsCompare(RelayFault::NoReply); }
TEST_F(LadderCompareCommandTest, BadChecksumsEndTheCompare) { ExpectFaultEndsCompare(RelayFault::BadChecksum); }
TEST_F(LadderCompareCommandTest, ADroppedLinkEndsTheCompare) { ExpectFaultEndsCompare(RelayFault::DropLink); }

} // namespace
