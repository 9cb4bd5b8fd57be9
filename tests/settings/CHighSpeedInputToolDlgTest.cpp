// The high-speed input and I/O link tools in a running shell: opened with the
// station's values, Set and Enter apply the values, range prompts refuse
// others, and link bits flip in the ladder program's own table.
#include "settings/CHighSpeedInputToolDlg.h"
#include "settings/CIOLinkStatusToolDlg.h"

#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CButton.h"
#include "settings/StationToolWindows.h"
#include "tests/support/StationToolFixture.h"

namespace {

// Each test prepares the ladder program, opens a tool by its menu command and then acts through
// its controls. Station values must be in place before the command when the opened window is
// expected to show them. The high-speed tool holds typed values until Set or Enter applies them,
// while a click in the link tool changes its bit at once. The same command that opens the
// high-speed tool also closes it.
class StationToolsTest : public StationToolFixture {
protected:
    void SetUp() override
    {
        StationToolFixture::SetUp();
        ladder->m_nModelCode = 0xB0; // has the I/O link, no bit 0x08
    }
};

TEST_F(StationToolsTest, HighSpeedToolOpensWithTheStationValuesAndSetsThem)
{
    ladder->m_SimValues[SIMVAL_HS_INPUT1] = 7;
    Command(ID_HIGH_SPEED_INPUT_TOOL);
    CHighSpeedInputToolDlg& tool = Tools().highSpeed;
    ASSERT_TRUE(tool.IsWindow());
    CString text;
    tool.GetDlgItemText(IDC_HS_VALUE1, text);
    EXPECT_EQ(CString("7"), text);
    EXPECT_EQ(1, ladder->m_SimValues[SIMVAL_HS_TOOL_SHOWN]);

    tool.SetDlgItemText(IDC_HS_VALUE1, "0");
    tool.SetDlgItemText(IDC_HS_VALUE2, "250");
    static_cast<CButton*>(tool.GetDlgItem(IDC_HS_SET))->Click();
    // The pulse counts are indexed by input number, so entry 1 belongs to the first input. Zero is
    // a valid value and replaces the 7.
    EXPECT_EQ(0, ladder->m_HighSpeedPulseCount[1]);
    EXPECT_EQ(250, ladder->m_HighSpeedPulseCount[2]);
    EXPECT_EQ(250, ladder->m_SimValues[SIMVAL_HS_INPUT2]);

    tool.SetDlgItemText(IDC_HS_VALUE2, "300");
    tool.SendMessage(WM_COMMAND, IDOK, 0); // Enter applies and stays open
    EXPECT_EQ(300, ladder->m_HighSpeedPulseCount[2]);
    EXPECT_TRUE(tool.IsWindowVisible());

    // The second command destroys the window and clears the shown flag, so the flag follows the
    // window both ways.
    Command(ID_HIGH_SPEED_INPUT_TOOL);
    EXPECT_FALSE(tool.IsWindow());
    EXPECT_EQ(0, ladder->m_SimValues[SIMVAL_HS_TOOL_SHOWN]);
}

TEST_F(StationToolsTest, HighSpeedValueAboveTheRangeIsRefused)
{
    Command(ID_HIGH_SPEED_INPUT_TOOL);
    CHighSpeedInputToolDlg& tool = Tools().highSpeed;
    ModalScript script;
    // The answer is scripted before OnSet, because the prompt is modal and would otherwise wait
    // for a user.
    script.MessageBox(IDOK);
    tool.SetDlgItemText(IDC_HS_VALUE1, "1001");
    tool.OnSet();
    EXPECT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(1, ladder->m_HighSpeedPulseCount[1]);
}

TEST_F(StationToolsTest, HighSpeedToolDoesNothingForModelsWithoutIt)
{
    // Unlike the fixture's 0xB0, 0x88 has bit 0x08 set. The code is changed before the command,
    // which then opens no window.
    ladder->m_nModelCode = 0x88;
    Command(ID_HIGH_SPEED_INPUT_TOOL);
    EXPECT_FALSE(Tools().highSpeed.IsWindow());
}

TEST_F(StationToolsTest, LinkBitsFlipInTheLadderTableOnly)
{
    // The program has two link bit tables; this seeds the ladder's own one before the tool opens.
    ladder->m_pLadderLinkBits->m_Bits[7] = 1;
    Command(ID_IO_LINK_STATUS_TOOL);
    CIOLinkStatusToolDlg& tool = Tools().ioLink;
    ASSERT_TRUE(tool.IsWindow());
    CString text;
    tool.GetDlgItemText(IDC_LINK_BIT_FIRST + 7, text);
    EXPECT_EQ(CString("1"), text);

    static_cast<CButton*>(tool.GetDlgItem(IDC_LINK_BIT_FIRST))->Click();
    static_cast<CButton*>(tool.GetDlgItem(IDC_LINK_BIT_FIRST + 63))->Click();
    EXPECT_EQ(1, ladder->m_pLadderLinkBits->m_Bits[0]);
    EXPECT_EQ(1, ladder->m_pLadderLinkBits->m_Bits[63]);
    // The other table must not change when the ladder's bit 0 is flipped.
    EXPECT_EQ(0, ladder->m_pLinkBits->m_Bits[0]);

    ladder->m_bMonitoring = 1;
    static_cast<CButton*>(tool.GetDlgItem(IDC_LINK_BIT_FIRST))->Click();
    // While monitoring, the click is ignored: a flip would have turned this bit back to 0.
    EXPECT_EQ(1, ladder->m_pLadderLinkBits->m_Bits[0]);
    // The flag is cleared so that the fixture's teardown does not run with monitoring on.
    ladder->m_bMonitoring = 0;
}

} // namespace
