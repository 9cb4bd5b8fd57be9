// The analog input tool in a running shell: typed values and the ON/OFF
// buttons reach the program (value, raw register, shared input bit) with
// the switching hysteresis, the ON/OFF pair shows the bit as a switch, and
// the input status tool drives a channel.
#include "settings/CAnalogInputToolDlg.h"

#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CButton.h"
#include "platform/CSpinButtonCtrl.h"
#include "platform/GuiInput.h"
#include "settings/StationToolWindows.h"
#include "tests/support/StationToolFixture.h"

namespace {

class AnalogInputToolTest : public StationToolFixture {
protected:
    void SetUp() override
    {
        StationToolFixture::SetUp();
        ladder->m_nModelCode = 0x90;
        Command(ID_ANALOG_TOOL);
        ASSERT_TRUE(Tool().IsWindow());
    }

    CAnalogInputToolDlg& Tool() { return ToolWindowsOf(*frame->m_pLadderFrame).analog; }
    void Type(int channel, const char* text) { Tool().SetDlgItemText(IDC_ANALOG_EDIT_FIRST + channel, text); }
    void Press(int id) { static_cast<CButton*>(Tool().GetDlgItem(id))->Click(); }
    int RawRegister(int channel) { return ladder->m_RegisterValues[231 + channel]; }
};

TEST_F(AnalogInputToolTest, TypedValuesSwitchTheSharedInputWithHysteresis)
{
    Type(0, "9.80");
    EXPECT_FLOAT_EQ(9.8f, ladder->m_AnalogValues[1]);
    EXPECT_EQ(4014, RawRegister(0));
    EXPECT_EQ(1, ladder->m_StatusImage[STATUS_I + 8]);
    EXPECT_TRUE(Tool().m_onButton[0].IsPressedLook());
    EXPECT_FALSE(Tool().m_offButton[0].IsPressedLook());

    Type(0, "5.00");
    EXPECT_EQ(1, ladder->m_StatusImage[STATUS_I + 8]);
    Type(0, "4.99");
    EXPECT_EQ(0, ladder->m_StatusImage[STATUS_I + 8]);
    EXPECT_FALSE(Tool().m_onButton[0].IsPressedLook());
    EXPECT_TRUE(Tool().m_offButton[0].IsPressedLook());
}

// Typed at the keyboard, letters go nowhere and the mask keeps a value
// within 0.00-9.99; the spin and the slider step it.
TEST_F(AnalogInputToolTest, KeysAndSlidersStayWithinTheVoltageRange)
{
    CWnd* edit = Tool().GetDlgItem(IDC_ANALOG_EDIT_FIRST + 1);
    edit->SetWindowText("");
    edit->SetFocus();
    for (UINT key : { UINT('A'), UINT('B'), UINT('C'), UINT('5'), UINT('0') })
        SimulateKeyToFocus(&Tool(), key);
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(CString("5.0"), text);
    EXPECT_FLOAT_EQ(5.0f, ladder->m_AnalogValues[2]);
    EXPECT_EQ(0, ladder->m_StatusImage[STATUS_I + 9]) << "I0A stays off at 5 V";
    EXPECT_EQ(500, Tool().m_slider[1].GetPos());

    // The spin's arrows step the channel by hundredths, within the range.
    auto* spin = static_cast<CSpinButtonCtrl*>(Tool().GetDlgItem(IDC_ANALOG_SPIN_FIRST + 2));
    Tool().SetDlgItemText(IDC_ANALOG_EDIT_FIRST + 2, "9.79");
    spin->Step(1);
    EXPECT_FLOAT_EQ(9.80f, ladder->m_AnalogValues[3]);
    EXPECT_EQ(1, ladder->m_StatusImage[STATUS_I + 10]);
    EXPECT_EQ(980, Tool().m_slider[2].GetPos()) << "the slider follows";
    Tool().SetDlgItemText(IDC_ANALOG_EDIT_FIRST + 2, "9.99");
    spin->Step(1);
    Tool().GetDlgItemText(IDC_ANALOG_EDIT_FIRST + 2, text);
    EXPECT_EQ(CString("9.99"), text);

    // The slider's keys move the value, the edit follows.
    SimulateKey(&Tool().m_slider[3], VK_END);
    EXPECT_EQ(999, Tool().m_slider[3].GetPos());
    EXPECT_FLOAT_EQ(9.99f, ladder->m_AnalogValues[4]);
    EXPECT_EQ(1, ladder->m_StatusImage[STATUS_I + 11]);
    SimulateKey(&Tool().m_slider[3], VK_LEFT);
    Tool().GetDlgItemText(IDC_ANALOG_EDIT_FIRST + 3, text);
    EXPECT_EQ(CString("9.98"), text);
    SimulateKey(&Tool().m_slider[3], VK_HOME);
    EXPECT_FLOAT_EQ(0.0f, ladder->m_AnalogValues[4]);
    EXPECT_EQ(0, ladder->m_StatusImage[STATUS_I + 11]);
}

TEST_F(AnalogInputToolTest, OnAndOffButtonsSetTheirLevels)
{
    Press(IDC_ANALOG_ON_FIRST + 2 * 3);
    EXPECT_FLOAT_EQ(9.8f, ladder->m_AnalogValues[4]);
    EXPECT_EQ(4014, RawRegister(3));
    EXPECT_EQ(1, ladder->m_StatusImage[STATUS_I + 11]);
    Press(IDC_ANALOG_OFF_FIRST + 2 * 3);
    EXPECT_FLOAT_EQ(4.99f, ladder->m_AnalogValues[4]);
    EXPECT_EQ(2044, RawRegister(3));
    EXPECT_EQ(0, ladder->m_StatusImage[STATUS_I + 11]);
}

// The buttons are the tool's own raised hover buttons: drawn by the window,
// not flat, so the mouse passing over them leaves their look alone.
TEST_F(AnalogInputToolTest, OnOffButtonsAreRaisedHoverButtons)
{
    for (int ch = 0; ch < ANALOG_TOOL_CHANNELS; ++ch) {
        for (int id : {IDC_ANALOG_ON_FIRST + 2 * ch, IDC_ANALOG_OFF_FIRST + 2 * ch}) {
            auto* button = dynamic_cast<CHoverButton*>(Tool().GetDlgItem(id));
            ASSERT_NE(nullptr, button) << id;
            EXPECT_TRUE(button->IsOwnerDraw()) << id;
            EXPECT_FALSE(button->IsFlat()) << id;
            SimulateMouse(button, WM_MOUSEMOVE, CPoint(3, 3));
            EXPECT_FALSE(button->IsHover()) << id;
        }
        // A new channel stands OFF: its OFF button is the pushed-in one.
        EXPECT_FALSE(Tool().m_onButton[ch].IsPressedLook());
        EXPECT_TRUE(Tool().m_offButton[ch].IsPressedLook());
    }
    Press(IDC_ANALOG_ON_FIRST + 2);
    EXPECT_TRUE(Tool().m_onButton[1].IsPressedLook());
    EXPECT_FALSE(Tool().m_offButton[1].IsPressedLook());
}

TEST_F(AnalogInputToolTest, ValuesOutsideTheRangeAreBounded)
{
    Type(1, "12.5");
    EXPECT_FLOAT_EQ(1.2f, ladder->m_AnalogValues[2]) << "the mask takes 1.2 of it";
    Type(1, "abc");
    EXPECT_FLOAT_EQ(0.0f, ladder->m_AnalogValues[2]);
}

TEST_F(AnalogInputToolTest, ReopenedWindowShowsWhatTheProgramHolds)
{
    Type(2, "7.25");
    Command(ID_ANALOG_TOOL);
    EXPECT_FALSE(Tool().IsWindow());
    EXPECT_EQ(0, ladder->m_SimValues[SIMVAL_ANALOG_TOOL_SHOWN]);
    Command(ID_ANALOG_TOOL);
    CString text;
    Tool().GetDlgItemText(IDC_ANALOG_EDIT_FIRST + 2, text);
    EXPECT_EQ(CString("7.25"), text);
    EXPECT_EQ(1, ladder->m_SimValues[SIMVAL_ANALOG_TOOL_SHOWN]);
}

TEST_F(AnalogInputToolTest, InputStatusButtonDrivesTheChannel)
{
    ladder->m_nModelCode = 0x80; // I09 and I0A are analog channels 1 and 2
    Command(ID_INPUT_STATUS_TOOL);
    CInputStatusToolDlg& status = ToolWindowsOf(*frame->m_pLadderFrame).inputStatus;
    static_cast<CButton*>(status.GetDlgItem(IDC_IST_INPUT_FIRST + 8))->Click();
    EXPECT_EQ(1, ladder->m_StatusImage[STATUS_I + 8]);
    EXPECT_EQ(1, Tool().m_bitState[0]);
    CString text;
    Tool().GetDlgItemText(IDC_ANALOG_EDIT_FIRST, text);
    EXPECT_EQ(CString("9.80"), text);
    EXPECT_EQ(4014, RawRegister(0));
}

} // namespace
