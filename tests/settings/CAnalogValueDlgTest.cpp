// The high-speed value popup over a simulated FBD station's HS input blocks:
// opened at the block's frequency, moved by typing, the slider's keys and
// the spin, each change written into the block and the station's table.
#include "settings/CAnalogValueDlg.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CHSInput.h"
#include "fbd/EElemType.h"
#include "platform/GuiInput.h"
#include "resource.h"
#include "tests/app/ModelDialogFixture.h"
#include "tests/support/ImageCheck.h"

namespace {

class AnalogValueDlgTest : public ModelDialogTest {
protected:
    void TearDown() override
    {
        if (popup.IsWindow())
            popup.DestroyWindow();
        ModelDialogTest::TearDown();
    }

    CHSInput* AddBlock(const char* name, int frequency)
    {
        auto* block = static_cast<CHSInput*>(CFBDProgram::CreateElement(ELEM_HSINPUT));
        block->SetName(name);
        block->m_nSetValue = frequency;
        program.m_ItemList.Add(block);
        return block;
    }

    // As the FBD view opens it on a click of block `index`.
    void Open(int index)
    {
        if (popup.IsWindow())
            popup.DestroyWindow();
        ASSERT_TRUE(popup.Create(IDD_HS_VALUE));
        popup.m_program = &program;
        popup.m_elemType = ELEM_HSINPUT;
        popup.m_elemIndex = index;
        popup.m_value = float(static_cast<CHSInput*>(program.m_ItemList.GetAt(index))->m_nSetValue);
        popup.SetupRange();
        popup.ShowWindow(SW_SHOW);
    }

    CString EditText()
    {
        CString text;
        popup.GetDlgItemText(IDC_HSV_EDIT, text);
        return text;
    }

    CFBDProgram program;
    CAnalogValueDlg popup;
};

} // namespace

TEST_F(AnalogValueDlgTest, OpensAtTheBlocksFrequencyAndWritesEveryChange)
{
    CHSInput* second = AddBlock("HS02", 250);
    Open(0);
    EXPECT_EQ(CString("250"), EditText());
    EXPECT_EQ(250, popup.m_slider.GetPos());
    EXPECT_EQ(250, popup.m_spin.GetPos32());
    SaveWindowImage(&popup, ScreenshotPath("settings-hs-value-popup").c_str());

    // Typed: 1500 is cut to 150.
    popup.m_edit.SetFocus();
    for (UINT key : { UINT(VK_END), UINT(VK_BACK), UINT(VK_BACK), UINT(VK_BACK), UINT('1'), UINT('5'), UINT('0'), UINT('0') })
        ASSERT_TRUE(SimulateKey(&popup.m_edit, key));
    EXPECT_EQ(CString("150"), EditText());
    EXPECT_EQ(150, second->m_nSetValue);
    EXPECT_EQ(150, program.m_nHsSetValue[2]);
    EXPECT_EQ(150, popup.m_slider.GetPos());

    // The slider's keys: the end of the track, then one step down.
    ASSERT_TRUE(SimulateKey(&popup.m_slider, VK_END));
    EXPECT_EQ(1000, second->m_nSetValue);
    EXPECT_EQ(CString("1000"), EditText());
    ASSERT_TRUE(SimulateKey(&popup.m_slider, VK_LEFT));
    EXPECT_EQ(999, program.m_nHsSetValue[2]);

    // The spin's arrows.
    popup.m_spin.Step(-1);
    EXPECT_EQ(998, second->m_nSetValue);
    EXPECT_EQ(CString("998"), EditText());
    EXPECT_EQ(0, program.m_nHsSetValue[1]);
}

// A block whose number is not 1 or 2 names no table entry.
TEST_F(AnalogValueDlgTest, OnlyInputsOneAndTwoReachTheTable)
{
    CHSInput* block = AddBlock("HS0F", 0);
    Open(0);
    ASSERT_TRUE(SimulateKey(&popup.m_slider, VK_END));
    EXPECT_EQ(1000, block->m_nSetValue);
    for (int value : program.m_nHsSetValue)
        EXPECT_EQ(0, value);
}
