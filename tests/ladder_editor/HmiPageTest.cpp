// The H page: the mode of a screen record (high nibble of byte 1) shown and
// changed, the low nibble kept, a change of number bringing the saved record
// back, the H symbol, the lock while simulating, and OK writing the table.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace {

class HmiPageTest : public CoilPageTest {
protected:
    HmiPageTest() : CoilPageTest(OPKIND_H) {}
    void SetUp() override
    {
        CoilPageTest::SetUp();
        Station(0);
    }

    BYTE* Record(int number) { return program->BlockRecord(BLOCK_H, number); }
};

TEST_F(HmiPageTest, ModeShownChangedAndWrittenKeepingTheLowNibble)
{
    Record(5)[1] = 0x23;
    CString fresh, shown, range;
    ASSERT_EQ(IDOK, Run(5, [&](CInstructionPage& page) {
        fresh = ControlText(page, IDC_H_MODE_TEXT);
        range = ControlText(page, IDC_PAGE_RANGE);
        ChooseItem(page, IDC_H_MODE, "1");
        shown = ControlText(page, IDC_H_MODE_TEXT);
        const std::string dir = ScreenshotPath("coil-page-h");
        SaveWindowImage(&page, dir.c_str());
    }));
    CString notShown, shownText;
    notShown.LoadString(IDS_HMI_NOT_SHOWN);
    shownText.LoadString(IDS_HMI_SHOWN);
    EXPECT_EQ(notShown, fresh);
    EXPECT_EQ(shownText, shown);
    EXPECT_EQ(CString("(01-1F)"), range);
    EXPECT_EQ(0x13, Record(5)[1]);
    EXPECT_EQ(0x85, Record(5)[0]) << "the number byte stays";
    EXPECT_EQ(0x20, Record(6)[1]);
}

TEST_F(HmiPageTest, ANumberChangeBringsTheSavedRecordBack)
{
    CString back;
    ASSERT_EQ(IDOK, Run(5, [&](CInstructionPage& page) {
        ChooseItem(page, IDC_H_MODE, "1");
        ChooseItem(page, IDC_ELEMENT_NUMBER, "06");
        ChooseItem(page, IDC_ELEMENT_NUMBER, "05");
        back = static_cast<CComboBox*>(page.GetDlgItem(IDC_H_MODE))->GetCurSel() == 1 ? "2" : "1";
    }));
    EXPECT_EQ(CString("2"), back);
    EXPECT_EQ(0x20, Record(5)[1]);
}

TEST_F(HmiPageTest, SymbolOfTheHOperandAndLockWhileSimulating)
{
    program->SetSymbolForCellText("HH03", "Alarm");
    program->SetSymbolForCellText("TT03", "Timer");
    program->m_bSimulating = TRUE;
    CString symbol;
    BOOL modeEnabled = TRUE, numberEnabled = TRUE;
    Run(3, [&](CInstructionPage& page) {
        symbol = page.m_strSymbol;
        modeEnabled = page.GetDlgItem(IDC_H_MODE)->IsWindowEnabled();
        numberEnabled = page.GetDlgItem(IDC_ELEMENT_NUMBER)->IsWindowEnabled();
    }, IDCANCEL);
    EXPECT_EQ(CString("Alarm"), symbol);
    EXPECT_FALSE(modeEnabled);
    EXPECT_FALSE(numberEnabled);
}

} // namespace
