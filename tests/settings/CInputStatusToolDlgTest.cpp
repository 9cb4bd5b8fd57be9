// The input status tool in a running shell: the command opens, closes and
// reopens it where it was; clicks switch operands by the station's mode and
// model; refreshes follow the status image.
#include "settings/CInputStatusToolDlg.h"
#include "settings/StationToolWindows.h"

#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "tests/support/StationToolFixture.h"

namespace {

// The tests open the tool over a simulating ladder station and work in two directions. Clicks on
// its buttons are checked in the program's status image, where each operand group has its own base
// such as STATUS_I or STATUS_M. Values written straight into the image reach the button texts
// through UpdateFromLadder. Model code and simulation flag decide what a click may change, so
// tests set them before clicking.
class InputStatusToolTest : public StationToolFixture {
protected:
    void SetUp() override
    {
        StationToolFixture::SetUp();
        ladder->m_nModelCode = 0x90; // all twelve inputs digital
    }

    CInputStatusToolDlg& Tool() { return ToolWindowsOf(*frame->m_pLadderFrame).inputStatus; }

    void Open()
    {
        Command(ID_INPUT_STATUS_TOOL);
        // A failed ASSERT only leaves this helper, so the calling test would still run on.
        ASSERT_TRUE(Tool().IsWindow());
    }

    void Click(int id) { static_cast<CButton*>(Tool().GetDlgItem(id))->Click(); }

    CString Text(int id)
    {
        CString text;
        Tool().GetDlgItemText(id, text);
        return text;
    }

    void SelectRange(int comboId, int range)
    {
        static_cast<CComboBox*>(Tool().GetDlgItem(comboId))->SetCurSel(range);
        // SetCurSel sends no notification when called from code, so the selection change is sent
        // by hand, with the control id in the low word and the code in the high word.
        Tool().SendMessage(WM_COMMAND, MAKELONG(comboId, CBN_SELCHANGE), 0);
    }
};

TEST_F(InputStatusToolTest, CommandOpensClosesAndReopensAtTheRememberedPlace)
{
    Open();
    EXPECT_TRUE(Tool().IsWindowVisible());
    EXPECT_EQ(LastCommandNotBuilt(), 0u);
    CRect first;
    Tool().GetWindowRect(&first);
    // The window moves by 30 and 20 pixels at the same size, to a place that differs from the
    // first opening.
    Tool().MoveWindow(first.left + 30, first.top + 20, first.Width(), first.Height());

    Command(ID_INPUT_STATUS_TOOL);
    // The window is really destroyed here, so the position has to be kept somewhere outside it.
    EXPECT_FALSE(Tool().IsWindow());
    Command(ID_INPUT_STATUS_TOOL);
    CRect again;
    Tool().GetWindowRect(&again);
    EXPECT_EQ(first.left + 30, again.left);
    EXPECT_EQ(first.top + 20, again.top);
}

TEST_F(InputStatusToolTest, EnterAndEscapeKeepTheWindowOpen)
{
    Open();
    // Escape arrives as IDCANCEL and Enter as IDOK, and a plain dialog closes on both.
    Tool().SendMessage(WM_COMMAND, IDCANCEL, 0);
    Tool().SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(Tool().IsWindowVisible());
}

TEST_F(InputStatusToolTest, SimulatedClicksFlipInputsKeysAndShowTheirState)
{
    Open();
    Click(IDC_IST_INPUT_FIRST);
    Click(IDC_IST_XINPUT_FIRST + 11);
    Click(IDC_IST_KEY_FIRST + 3);
    EXPECT_EQ(1, ladder->m_StatusImage[STATUS_I]);
    EXPECT_EQ(1, ladder->m_StatusImage[STATUS_X + 11]);
    EXPECT_EQ(1, ladder->m_StatusImage[STATUS_Z + 3]);
    EXPECT_EQ(CString("1"), Text(IDC_IST_INPUT_FIRST));
    // A second click turns the input back off, which shows that clicks toggle the bit and don't
    // just set it.
    Click(IDC_IST_INPUT_FIRST);
    EXPECT_EQ(0, ladder->m_StatusImage[STATUS_I]);
    EXPECT_EQ(CString("0"), Text(IDC_IST_INPUT_FIRST));
}

TEST_F(InputStatusToolTest, IdleStationFlipsOnlyMarkers)
{
    Open();
    ladder->m_bSimulating = 0;
    Click(IDC_IST_INPUT_FIRST);
    Click(IDC_IST_XINPUT_FIRST);
    Click(IDC_IST_MARKER_FIRST + 1);
    Click(IDC_IST_NMARKER_FIRST + 1);
    EXPECT_EQ(0, ladder->m_StatusImage[STATUS_I]);
    EXPECT_EQ(0, ladder->m_StatusImage[STATUS_X]);
    // Markers count from 1 and the image from 0, so button 1 lands on the first entry.
    EXPECT_EQ(1, ladder->m_StatusImage[STATUS_M]);
    EXPECT_EQ(1, ladder->m_StatusImage[STATUS_N]);
}

TEST_F(InputStatusToolTest, MarkerRangesPickTheirSixteenMarkers)
{
    Open();
    // In range 0 the first button would stand for marker 0, which has no entry, so it is hidden
    // until another range is chosen.
    EXPECT_FALSE(Tool().GetDlgItem(IDC_IST_MARKER_FIRST)->IsWindowVisible());
    SelectRange(IDC_IST_M_RANGE, 2);
    EXPECT_TRUE(Tool().GetDlgItem(IDC_IST_MARKER_FIRST)->IsWindowVisible());
    Click(IDC_IST_MARKER_FIRST + 0xA);
    // The index is range * 16 + button - 1: 2 * 16 + 10 - 1 = 41, or 0x29.
    EXPECT_EQ(1, ladder->m_StatusImage[STATUS_M + 0x29]); // M2A

    ladder->m_StatusImage[STATUS_M + 0x2F] = 1;            // M30
    SelectRange(IDC_IST_M_RANGE, 3);
    // The bit was written past the window, so a refresh is called before the text is read. Button
    // 0 of range 3 is 48 + 0 - 1 = 0x2F.
    Tool().UpdateFromLadder(frame->m_pLadderFrame);
    EXPECT_EQ(CString("1"), Text(IDC_IST_MARKER_FIRST));
    SelectRange(IDC_IST_M_RANGE, 0);
    EXPECT_FALSE(Tool().GetDlgItem(IDC_IST_MARKER_FIRST)->IsWindowVisible());
}

TEST_F(InputStatusToolTest, RefreshShowsOutputsFromTheStatusImage)
{
    Open();
    ladder->m_StatusImage[STATUS_Q + 7] = 1;
    ladder->m_StatusImage[STATUS_Y] = 1;
    // Setting image bytes does not tell the window; this call brings the texts up to date. The
    // untouched first output must still read 0.
    Tool().UpdateFromLadder(frame->m_pLadderFrame);
    EXPECT_EQ(CString("1"), Text(IDC_IST_OUTPUT_FIRST + 7));
    EXPECT_EQ(CString("1"), Text(IDC_IST_YOUTPUT_FIRST));
    EXPECT_EQ(CString("0"), Text(IDC_IST_OUTPUT_FIRST));
}

TEST_F(InputStatusToolTest, SharedTerminalsActAsAnalogChannelsOnModelsWithoutDigitalOnes)
{
    // The model is set before opening, because it decides which of the shared inputs are enabled.
    ladder->m_nModelCode = 0x80; // neither 0x10 nor 0x08
    Open();
    EXPECT_FALSE(Tool().GetDlgItem(IDC_IST_INPUT_FIRST + 10)->IsWindowEnabled());
    EXPECT_TRUE(Tool().GetDlgItem(IDC_IST_INPUT_FIRST + 8)->IsWindowEnabled());
    Click(IDC_IST_INPUT_FIRST + 8);
    EXPECT_EQ(1, ladder->m_StatusImage[STATUS_I + 8]);
    // Input index 8 is analog channel 1. Switching on writes 9.8 V and switching off 4.99 V, just
    // under the 5.00 V at which an input that is on still holds.
    EXPECT_FLOAT_EQ(9.8f, ladder->m_AnalogValues[1]);
    Click(IDC_IST_INPUT_FIRST + 8);
    EXPECT_FLOAT_EQ(4.99f, ladder->m_AnalogValues[1]);
}

TEST_F(InputStatusToolTest, DigitalSharedTerminalsChangeNoAnalogValue)
{
    // With both bits set the click flips the input alone, and channel 2 stays at 0 V.
    ladder->m_nModelCode = 0x98; // 0x10 and 0x08
    Open();
    Click(IDC_IST_INPUT_FIRST + 9);
    EXPECT_EQ(1, ladder->m_StatusImage[STATUS_I + 9]);
    EXPECT_FLOAT_EQ(0.0f, ladder->m_AnalogValues[2]);
}

} // namespace
