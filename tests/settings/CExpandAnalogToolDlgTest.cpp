// The expansion analog and AT temperature tools in a running shell: typed
// values reach the ladder program's values and registers, currents follow
// volts, temperature edits take only what their mask allows, and refused
// temperatures come back.
#include "settings/CExpandAnalogToolDlg.h"
#include "settings/CLadderATToolDlg.h"

#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CButton.h"
#include "platform/GuiInput.h"
#include "settings/StationToolWindows.h"
#include "tests/support/StationToolFixture.h"

namespace {

// The tests open a tool by its menu command and set its edit texts, which take effect at once
// without any confirming button. The results are then read from the ladder program: volts in
// m_AnalogValues, where the expansion channels start at index 5, temperatures in m_AnalogChannels,
// and the derived numbers in the registers. Text read back from the window shows what the tool
// made of the entry.
class ChannelToolsTest : public StationToolFixture {
protected:
    // Register numbers count from 1 and the array from 0, so 0xEC reads index 0xEB. Zero is not a
    // valid number here.
    int Register(int number) { return ladder->m_RegisterValues[number - 1]; }
};

TEST_F(ChannelToolsTest, ExpansionVoltsWriteRawAndCurrentRegisters)
{
    Command(ID_EXPAND_ANALOG_TOOL);
    CExpandAnalogToolDlg& tool = Tools().expandAnalog;
    ASSERT_TRUE(tool.IsWindow());
    tool.SetDlgItemText(IDC_CHANNEL_EDIT1, "5.00");
    EXPECT_FLOAT_EQ(5.0f, ladder->m_AnalogValues[5]);
    // The raw value is volts times 409.6, so 5.00 gives 2048. The current is four times the volts,
    // 20.00, and its register holds hundredths, 2000.
    EXPECT_EQ(2048, Register(0xEC));
    EXPECT_EQ(2000, Register(0xE4));
    EXPECT_EQ(CString("20.00"), ItemText(tool, IDC_EXP_CURRENT_FIRST));
    tool.SetDlgItemText(IDC_CHANNEL_EDIT2, "7.50");
    // 7.50 V would make 3000, but the current register stops at 2000.
    EXPECT_EQ(2000, Register(0xE5));
    tool.SetDlgItemText(IDC_CHANNEL_EDIT1, "0.00");
    EXPECT_EQ(CString("20.00"), ItemText(tool, IDC_EXP_CURRENT_FIRST));
}

TEST_F(ChannelToolsTest, ExpansionCurrentColumnDrivesTheVolts)
{
    Command(ID_EXPAND_ANALOG_TOOL);
    CExpandAnalogToolDlg& tool = Tools().expandAnalog;
    static_cast<CButton*>(tool.GetDlgItem(IDC_EXP_TOGGLE))->Click();
    EXPECT_EQ(1, ladder->m_SimValues[SIMVAL_SHOW_CURRENT]);
    tool.SetDlgItemText(IDC_EXP_CURRENT_FIRST + 1, "12.00");
    // 12.00 divided by four is 3.0 V. Channel 2 is index 6, and its neighbour at index 5 must stay
    // untouched.
    EXPECT_FLOAT_EQ(3.0f, ladder->m_AnalogValues[6]);
    EXPECT_FLOAT_EQ(0.0f, ladder->m_AnalogValues[5]);
    tool.SetDlgItemText(IDC_EXP_CURRENT_FIRST + 1, "45");
    // 45 is above the top of the range, so it is cut to 39.96, four times the highest voltage of
    // 9.99.
    EXPECT_EQ(CString("39.96"), ItemText(tool, IDC_EXP_CURRENT_FIRST + 1));
    EXPECT_FLOAT_EQ(9.99f, ladder->m_AnalogValues[6]);
}

TEST_F(ChannelToolsTest, TemperaturesWriteTenthsAndFahrenheit)
{
    Command(ID_AT_TOOL);
    CATToolDlg& tool = Tools().at;
    ASSERT_TRUE(tool.IsWindow());
    tool.SetDlgItemText(IDC_CHANNEL_EDIT1, "25.0");
    EXPECT_EQ(250, ladder->m_AnalogChannels[0].value);
    // The register holds tenths of a degree Fahrenheit: 25.0 * 9 / 5 + 32 = 77.0, stored as 770.
    EXPECT_EQ(770, Register(0xCA));
    tool.SetDlgItemText(IDC_CHANNEL_EDIT1, "0.0");
    EXPECT_EQ(320, Register(0xCA));

    tool.SetDlgItemText(IDC_CHANNEL_EDIT2, "-40.0");
    EXPECT_EQ(-400, ladder->m_AnalogChannels[1].value);
    // -40.0 is the same in both scales, but a negative result is stored as 0 until the register
    // type is switched to 1.
    EXPECT_EQ(0, Register(0xCB));
    ladder->m_nRegisterType = 1;
    tool.SetDlgItemText(IDC_CHANNEL_EDIT2, "-40.5");
    // With type 1 the sign is kept: -40.5 * 9 / 5 + 32 = -40.9, stored as -409.
    EXPECT_EQ(-409, Register(0xCB));
}

TEST_F(ChannelToolsTest, TemperatureOutsideTheRangeIsRefused)
{
    Command(ID_AT_TOOL);
    CATToolDlg& tool = Tools().at;
    // A valid entry comes first, so the refusal has a text and a value to restore.
    tool.SetDlgItemText(IDC_CHANNEL_EDIT3, "120.0");
    tool.SetDlgItemText(IDC_CHANNEL_EDIT3, "650");
    EXPECT_EQ(CString("120.0"), ItemText(tool, IDC_CHANNEL_EDIT3));
    EXPECT_EQ(1200, ladder->m_AnalogChannels[2].value);
}

TEST_F(ChannelToolsTest, TemperatureEditTakesOnlyWhatItsMaskAllows)
{
    Command(ID_AT_TOOL);
    CATToolDlg& tool = Tools().at;
    ASSERT_TRUE(tool.IsWindow());
    tool.SetDlgItemText(IDC_CHANNEL_EDIT1, "25.0");
    CMultiMaskEdit& edit = tool.m_edit[0];
    // Keys go to the member while texts are read by control id, so both must be the same window.
    ASSERT_EQ(&edit, tool.GetDlgItem(IDC_CHANNEL_EDIT1));
    edit.SetSel(0, -1);
    SimulateKey(&edit, 'X');
    EXPECT_EQ(CString("25.0"), ItemText(tool, IDC_CHANNEL_EDIT1)) << "a letter is refused";
    EXPECT_EQ(250, ladder->m_AnalogChannels[0].value);

    // The whole text is still selected after the refused letter, so the digit replaces it and 7
    // degrees become 70 tenths.
    SimulateKey(&edit, '7');
    EXPECT_EQ(CString("7"), ItemText(tool, IDC_CHANNEL_EDIT1));
    EXPECT_EQ(70, ladder->m_AnalogChannels[0].value);
}

} // namespace
