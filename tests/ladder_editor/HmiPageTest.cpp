// The H page: the mode of a screen record (high nibble of byte 1) shown and
// changed, the low nibble kept, a change of number bringing the saved record
// back, the H symbol, the lock while simulating, and OK writing the table.
#include "ladder_editor/CContactCoilDlg.h"
#include "ladder_editor/CHMIPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "platform/ImageFile.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace {

// Opens the H page on a numbered screen record, changes its mode or number from a lambda, and
// looks at the H table after the page has closed. Texts and states read from controls are mostly
// copied into locals, because the controls are gone once Run returns. Each test begins with the
// base fixture's set-up followed by Station(0), in that order.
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
    // Mode 2 sits in the high nibble and an arbitrary 3 in the low one. Choosing mode 1 must give
    // 0x13, which shows that the 3 is carried over.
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
    // The neighbouring record still has its default 0x20, so OK wrote record 5 alone.
    EXPECT_EQ(0x20, Record(6)[1]);
}

TEST_F(HmiPageTest, ANumberChangeBringsTheSavedRecordBack)
{
    CString back;
    ASSERT_EQ(IDOK, Run(5, [&](CInstructionPage& page) {
        // This change is never confirmed under number 05: going to 06 drops it, and coming back to
        // 05 loads the stored mode 2 again.
        ChooseItem(page, IDC_H_MODE, "1");
        ChooseItem(page, IDC_ELEMENT_NUMBER, "06");
        ChooseItem(page, IDC_ELEMENT_NUMBER, "05");
        // The item at index 1 is mode 2; any other selection is reported as 1 and fails the
        // comparison below.
        back = static_cast<CComboBox*>(page.GetDlgItem(IDC_H_MODE))->GetCurSel() == 1 ? "2" : "1";
    }));
    EXPECT_EQ(CString("2"), back);
    // OK after the round trip stores the reloaded record, so the byte is still the default 0x20.
    EXPECT_EQ(0x20, Record(5)[1]);
}

TEST_F(HmiPageTest, SymbolOfTheHOperandAndLockWhileSimulating)
{
    // Two operands with the same number but different types get different symbols, so a lookup by
    // number alone could pick Timer.
    program->SetSymbolForCellText("HH03", "Alarm");
    program->SetSymbolForCellText("TT03", "Timer");
    program->m_bSimulating = TRUE;
    CString symbol;
    // Both start as TRUE so that the checks fail if the lambda never gets to read the controls.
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

// The page paints the dotted grid of the analog pages in its picture area;
// the retitling brand names the number group after the H screens.
TEST_F(HmiPageTest, TheGridPictureAndTheRetitledNumberGroup)
{
    CString plain;
    // The first run reads the title without the brand word, so the override has to come after it.
    Run(1, [&](CInstructionPage& page) { plain = ControlText(page, IDC_PAGE_NUMBER_GROUP); }, IDCANCEL);
    EXPECT_EQ(Gbk("选择接点编号"), plain);
    OverrideBrandWord("BUX");
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(LoadText(IDS_CONTACT_TITLE_H), ControlText(page, IDC_PAGE_NUMBER_GROUP));
        const CRect area = static_cast<CHMIPage&>(page).m_rcPicture;
        EXPECT_EQ(CSize(302, 115), area.Size());
        // Any pending painting is finished before the picture is taken, so the grid is in the
        // image.
        page.UpdateWindow();
        const std::string shot = ScreenshotPath("coil-page-h-grid");
        ASSERT_TRUE(SaveWindowImage(&page, shot.c_str()));
        PixelImage image;
        ASSERT_TRUE(ReadImageFile(shot.c_str(), image));
        const COLORREF dot = RGB(128, 128, 128);
        // The dots lie 8 pixels apart from (2, 2). The second point is column 37 and row 14, at
        // (298, 114), just inside the 302 by 115 area; the third lies in the middle.
        for (CPoint at : {CPoint(2, 2), CPoint(2 + 8 * 37, 2 + 8 * 14), CPoint(2 + 8 * 20, 2 + 8 * 6)})
            EXPECT_TRUE(PixelIs(image, CPoint(area.left + at.x, area.top + at.y), dot, 24)) << at.x << "," << at.y;
    }, IDCANCEL);
}

} // namespace
