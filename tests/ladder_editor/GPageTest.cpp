// The G page: a fresh comparator's defaults, operands as constants dd.dd or
// references, Ref through its combo and the analog popups, the controls each
// mode enables, the max/min radios, live values and OK writing the G table.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder_editor/COperandTypeCombo.h"
#include "link/AppGlobals.h"
#include "platform/CButton.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"

#include <gtest/gtest.h>

namespace {

// Opens the comparator page on a numbered G record through Run, drives its controls inside a
// lambda while the page is up, and compares the block table afterwards. Run closes the page with
// OK unless IDCANCEL is passed, so the tests that only look at the page pass IDCANCEL and those
// that check stored bytes do not. What must be there when the page opens, such as record bytes,
// the simulation flag or the brand word, is set before Run. Checks on page controls stay inside
// the lambda; checks on the table follow Run.
class GPageTest : public CoilPageTest {
protected:
    GPageTest() : CoilPageTest(OPKIND_G) {}

    // Points into the program's own G table, not at a copy: bytes written through it before Run
    // are what the page shows, and a pointer kept across two Runs reads what the second OK stored.
    BYTE* Record(int number) const { return program->BlockRecord(BLOCK_G, number); }
};

TEST_F(GPageTest, AFreshComparatorShowsTheBandModeWithAnalogInputsAndAZeroRef)
{
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("1"), ChosenItem(page, IDC_CMP_MODE));
        EXPECT_EQ(CString("(Ay-Ref.)<=Ax<=(Ay+Ref.)"), ControlText(page, IDC_CMP_MODE_TEXT));
        EXPECT_EQ(CString("A"), ChosenItem(page, IDC_CMP_AX_SOURCE));
        EXPECT_EQ(CString("01"), ControlText(page, IDC_CMP_AX_NUMBER));
        EXPECT_EQ(CString("A"), ChosenItem(page, IDC_CMP_AY_SOURCE));
        EXPECT_EQ(CString("02"), ControlText(page, IDC_CMP_AY_NUMBER));
        EXPECT_FALSE(Visible(page, IDC_CMP_AX_VALUE));
        // Ref starts as a constant, so its value field is the one in use and the reference number
        // is disabled.
        EXPECT_EQ(CString("N"), ChosenItem(page, IDC_CMP_REF_SOURCE));
        EXPECT_EQ(CString("00.00"), ControlText(page, IDC_CMP_PRESET));
        EXPECT_FALSE(ControlEnabled(page, IDC_CMP_REF_NUMBER));
        EXPECT_FALSE(Visible(page, IDC_CMP_BASE));
        // The base combo is hidden but still holds a choice. It matches the low nibble 2 that
        // stays beside the mode in the same byte, as the 0x72 in the mode test shows.
        EXPECT_EQ(CString("2"), ChosenItem(page, IDC_CMP_BASE));
        EXPECT_FALSE(Visible(page, IDC_CMP_MAX));
        EXPECT_EQ(CString("(01-1F)"), ControlText(page, IDC_PAGE_RANGE));
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-g").c_str()));
    }, IDCANCEL);
}

TEST_F(GPageTest, OperandsAreWrittenAsConstantsOrReferencesOnOk)
{
    Run(3, [](CInstructionPage& page) {
        ChooseItem(page, IDC_CMP_AX_SOURCE, "N");
        EXPECT_TRUE(Visible(page, IDC_CMP_AX_VALUE));
        page.SetDlgItemText(IDC_CMP_AX_VALUE, "75.5");
        // Choosing another source puts the number back to 01, so the source has to be chosen
        // before the number is typed.
        ChooseItem(page, IDC_CMP_AY_SOURCE, "F");
        EXPECT_EQ(CString("F"), ChosenItem(page, IDC_CMP_AY_SOURCE));
        EXPECT_EQ(CString("01"), ControlText(page, IDC_CMP_AY_NUMBER));
        page.SetDlgItemText(IDC_CMP_AY_NUMBER, "1F");
        ChooseItem(page, IDC_CMP_REF_SOURCE, "T");
        page.SetDlgItemText(IDC_CMP_REF_NUMBER, "1E");
    });
    const BYTE* r = Record(3);
    // A constant is stored one decimal digit per nibble: 75.5 is taken as 75.50, giving 0x75 for
    // the whole part and 0x50 for the hundredths.
    EXPECT_EQ(0x75, r[CMP_AX_HIGH]);
    EXPECT_EQ(0x50, r[CMP_AX_LOW]);
    // A reference uses the same two bytes differently: the high byte tells the source, 0xF1 for F,
    // and the low byte holds the number, 0x1F.
    EXPECT_EQ(0xF1, r[CMP_AY_HIGH]);
    EXPECT_EQ(0x1F, r[CMP_AY_LOW]);
    // In Ref, T1E is packed into the single byte 0xEE and the byte after it is 0. AT further down
    // needs three bytes instead.
    EXPECT_EQ(0xEE, r[CMP_REF]);
    EXPECT_EQ(0, r[CMP_REF + 1]);
    EXPECT_EQ(0x83, r[0]);
    // Opening the record again checks the way back from bytes to controls: 0x75 0x50 must read
    // 75.50, with both decimals, and 0xEE must read T with 1E.
    Run(3, [](CInstructionPage& page) {
        EXPECT_EQ(CString("N"), ChosenItem(page, IDC_CMP_AX_SOURCE));
        EXPECT_EQ(CString("75.50"), ControlText(page, IDC_CMP_AX_VALUE));
        EXPECT_EQ(CString("T"), ChosenItem(page, IDC_CMP_REF_SOURCE));
        EXPECT_EQ(CString("1E"), ControlText(page, IDC_CMP_REF_NUMBER));
        ChooseItem(page, IDC_CMP_AY_SOURCE, "NQ");
        // The page's working record changes as soon as the source is chosen. The table gets 0xFF
        // only with OK, which is checked after Run.
        EXPECT_EQ(0xFF, page.CurrentRecord()[CMP_AY_HIGH]);
        ChooseItem(page, IDC_CMP_REF_SOURCE, "DR");
        page.SetDlgItemText(IDC_CMP_REF_NUMBER, "FF");
        // A DR number above the range is brought down to the last one, so FF becomes F0; an AT
        // number out of range falls back to 01 instead.
        EXPECT_EQ(CString("F0"), ControlText(page, IDC_CMP_REF_NUMBER));
        ChooseItem(page, IDC_CMP_REF_SOURCE, "AT");
        page.SetDlgItemText(IDC_CMP_REF_NUMBER, "05");  // AT has 01-04: refused
        EXPECT_EQ(CString("01"), ControlText(page, IDC_CMP_REF_NUMBER));
        page.SetDlgItemText(IDC_CMP_REF_NUMBER, "04");
    });
    EXPECT_EQ(0xFF, r[CMP_AY_HIGH]);
    // AT04 takes three bytes: 0xA0, then 1, then the number 4. The second byte is needed to tell
    // the source, because the popup test gets 0xA0 with 3 there.
    EXPECT_EQ(0xA0, r[CMP_REF]);
    EXPECT_EQ(1, r[CMP_REF + 1]);
    EXPECT_EQ(4, r[CMP_REF_NUMBER]);
}

TEST_F(GPageTest, EachModeEnablesItsOperands)
{
    struct Case { const char* mode; BOOL ax, ay, ref; };
    // Each row gives a mode and whether Ax, Ay and Ref take part in it. Mode 7 has to stay last,
    // since the caption check and the stored byte after the loop depend on the mode left chosen.
    const Case cases[] = {
        {"0", FALSE, FALSE, FALSE}, {"1", TRUE, TRUE, TRUE}, {"2", TRUE, TRUE, FALSE}, {"3", TRUE, TRUE, FALSE},
        {"4", TRUE, FALSE, TRUE},   {"7", TRUE, FALSE, TRUE},
    };
    Run(1, [&cases](CInstructionPage& page) {
        for (const Case& c : cases) {
            ChooseItem(page, IDC_CMP_MODE, c.mode);
            EXPECT_EQ(c.ax, ControlEnabled(page, IDC_CMP_AX_SOURCE)) << c.mode;
            EXPECT_EQ(c.ay, ControlEnabled(page, IDC_CMP_AY_SOURCE)) << c.mode;
            EXPECT_EQ(c.ay, ControlEnabled(page, IDC_CMP_AY_NUMBER)) << c.mode;
            EXPECT_EQ(c.ref, ControlEnabled(page, IDC_CMP_REF_SOURCE)) << c.mode;
            EXPECT_EQ(c.ref, ControlEnabled(page, IDC_CMP_PRESET)) << c.mode;
            // The mode combo must stay enabled even in mode 0, where all the operands are off, or
            // the user could not leave that mode.
            EXPECT_TRUE(ControlEnabled(page, IDC_CMP_MODE)) << c.mode;
        }
        EXPECT_EQ(CString("Ax><Ref."), ControlText(page, IDC_CMP_MODE_TEXT));
    });
    // The mode is the high nibble and the base the low one: mode 7 over the default base 2 gives
    // 0x72.
    EXPECT_EQ(0x72, Record(1)[CMP_MODE_BASE]) << "the base nibble stays";
}

TEST_F(GPageTest, MaxMinModeShowsRadiosAndTheFilterModeItsSampleCaption)
{
    // The high nibble A selects the max/min mode and the 8 in record 3 the filter mode. Both are
    // written straight into the table before the page opens.
    Record(2)[CMP_MODE_BASE] = 0xA2;
    Record(2)[CMP_REF] = 5;
    Record(3)[CMP_MODE_BASE] = 0x82;
    Run(2, [](CInstructionPage& page) {
        // The combo has no item for mode A, so nothing is chosen. OK must still keep the 0xA2,
        // which is checked after Run.
        EXPECT_EQ(CString(), ChosenItem(page, IDC_CMP_MODE));
        EXPECT_TRUE(Visible(page, IDC_CMP_MAX));
        EXPECT_FALSE(Visible(page, IDC_CMP_REF_SOURCE));
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_CMP_MAX));
        EXPECT_FALSE(ControlEnabled(page, IDC_CMP_PRESET));
        // CheckDlgButton only sets the mark and sends no notification, so the click has to follow
        // for the page to learn of the choice and turn Ref from 5 into 2.
        page.CheckDlgButton(IDC_CMP_CURRENT, BST_CHECKED);
        ClickButton(page, IDC_CMP_CURRENT);
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-g-maxmin").c_str()));
    });
    EXPECT_EQ(2, Record(2)[CMP_REF]);
    EXPECT_EQ(0xA2, Record(2)[CMP_MODE_BASE]);
    Run(3, [](CInstructionPage& page) {
        CString samples;
        samples.LoadString(IDS_CMP_SAMPLES);
        EXPECT_EQ(samples + "Sn:", ControlText(page, IDC_CMP_PRESET_LABEL));
        EXPECT_EQ(CString(), ControlText(page, IDC_CMP_PRESET_UNIT));
    }, IDCANCEL);
}

TEST_F(GPageTest, AnalogPopupsChooseRegistersForAxAndRef)
{
    Run(1, [](CInstructionPage& page) {
        auto& ax = static_cast<COperandTypeCombo&>(*page.GetDlgItem(IDC_CMP_AX_SOURCE));
        // A is already the source of a fresh comparator; choosing it once more must still open the
        // popup.
        ChooseItem(page, IDC_CMP_AX_SOURCE, "A");
        ASSERT_TRUE(ax.m_pAIMode->m_bShown);
        CAIModeDlg& ai = *ax.m_pAIMode;
        ai.CheckDlgButton(IDC_ANALOG_OPTION1, BST_UNCHECKED);
        ai.CheckDlgButton(IDC_ANALOG_OPTION2, BST_CHECKED);
        // Setting the option marks does not notify the dialog, so the click is sent by hand. The
        // same holds for SetCurSel and CBN_SELCHANGE on the list below.
        ai.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_OPTION2, BN_CLICKED), 0);
        static_cast<CComboBox*>(ai.GetDlgItem(IDC_ANALOG_LIST))->SetCurSel(3);
        ai.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_LIST, CBN_SELCHANGE), 0);
        AfxPumpMessages();
        // The popup replaces the A just chosen by the register behind it: the second option with
        // list index 3 gives DR and EB, stored as 0xF8 0xEB.
        EXPECT_EQ(CString("DR"), ChosenItem(page, IDC_CMP_AX_SOURCE));
        EXPECT_EQ(CString("EB"), ControlText(page, IDC_CMP_AX_NUMBER));

        auto& ref = static_cast<COperandTypeCombo&>(*page.GetDlgItem(IDC_CMP_REF_SOURCE));
        ChooseItem(page, IDC_CMP_REF_SOURCE, "AT");
        CATAQModeDlg& at = *ref.m_pATAQMode;
        ASSERT_TRUE(at.m_bShown);
        at.CheckDlgButton(IDC_ANALOG_OPTION1, BST_UNCHECKED);
        at.CheckDlgButton(IDC_ANALOG_OPTION2, BST_CHECKED);
        at.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_OPTION2, BN_CLICKED), 0);
        AfxPumpMessages();
    });
    const BYTE* r = Record(1);
    EXPECT_EQ(0xF8, r[CMP_AX_HIGH]);
    EXPECT_EQ(0xEB, r[CMP_AX_LOW]);
    EXPECT_EQ(0xA0, r[CMP_REF]);
    EXPECT_EQ(3, r[CMP_REF + 1]);
    EXPECT_EQ(0xCA, r[CMP_REF_NUMBER]);
}

// Ref's combo sits at the page's foot: its popup is a window of its own, so
// it shows whole below the page's edge, and stays on the screen when the
// editor stands in the screen's corner.
TEST_F(GPageTest, TheAnalogPopupShowsWholeBeyondThePageAndWithinTheScreen)
{
    Run(1, [](CInstructionPage& page) {
        CWnd* host = page.GetParent()->GetParent();
        host->ShowWindow(SW_SHOW);
        auto& ref = static_cast<COperandTypeCombo&>(*page.GetDlgItem(IDC_CMP_REF_SOURCE));
        ChooseItem(page, IDC_CMP_REF_SOURCE, "A");
        CAIModeDlg& ai = *ref.m_pAIMode;
        ASSERT_TRUE(ai.m_bShown);
        // A child window would be clipped to its parent, so the popup must not carry WS_CHILD if
        // it is to reach below the page.
        EXPECT_FALSE(ai.GetStyle() & WS_CHILD);
        CRect popup, combo, pageRect, work;
        ai.GetWindowRect(&popup);
        ref.GetWindowRect(&combo);
        page.GetWindowRect(&pageRect);
        ai.GetWorkArea(&work);
        EXPECT_EQ(combo.right + 2, popup.left);
        EXPECT_GT(popup.bottom, pageRect.bottom) << "not cut at the page's edge";
        EXPECT_TRUE(ai.IsWindowVisible());
        EXPECT_TRUE(SaveWindowImage(&ai, ScreenshotPath("coil-page-analog-popup").c_str()));

        CRect hostRect;
        host->GetWindowRect(&hostRect);
        // Only a third of the editor's width and half its height stay inside the work area, so a
        // popup placed to the right of the combo has little room left.
        host->MoveWindow(work.right - hostRect.Width() / 3, work.bottom - hostRect.Height() / 2, hostRect.Width(),
                         hostRect.Height());
        // Going to N and back to A opens the popup again, so that it is placed from the editor's
        // new position.
        ChooseItem(page, IDC_CMP_REF_SOURCE, "N");
        ChooseItem(page, IDC_CMP_REF_SOURCE, "A");
        ai.GetWindowRect(&popup);
        EXPECT_TRUE(ai.m_bShown);
        EXPECT_LE(popup.right, work.right);
        EXPECT_LE(popup.bottom, work.bottom);
        EXPECT_GE(popup.left, work.left);
    }, IDCANCEL);
}

TEST_F(GPageTest, WhileSimulatingTheLiveValuesShowAndTheRecordIsLocked)
{
    program->m_bSimulating = TRUE;
    // Mode 4 compares Ax with Ref and leaves Ay out, so the 777 given to Ay below must not appear
    // and its live field stays empty.
    Record(1)[CMP_MODE_BASE] = 0x42;
    // Live values are indexed from 0, so entry 0 belongs to comparator 1. They count hundredths:
    // 1234 reads 12.34 and 50 reads 00.50.
    program->m_SimCompares[0].a = 1234;
    program->m_SimCompares[0].b = 777;
    program->m_SimCompares[0].c = 50;
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("12.34"), ControlText(page, IDC_CMP_AX_CURRENT));
        EXPECT_EQ(CString(), ControlText(page, IDC_CMP_AY_CURRENT));
        EXPECT_EQ(CString("00.50"), ControlText(page, IDC_CMP_PRESET));
        for (int id : {IDC_ELEMENT_NUMBER, IDC_CMP_MODE, IDC_CMP_AX_SOURCE, IDC_CMP_AX_NUMBER, IDC_CMP_PRESET,
                       IDC_CMP_REF_SOURCE})
            EXPECT_FALSE(ControlEnabled(page, id)) << id;
        EXPECT_TRUE(ControlEnabled(page, IDC_PAGE_SYMBOL));
    }, IDCANCEL);
}

TEST_F(GPageTest, TheBuxBrandRetitlesTheNumberGroup)
{
    // The brand word is set before Run so that it is in force when the page opens.
    OverrideBrandWord("BUX");
    Run(1, [](CInstructionPage& page) {
        CString title;
        title.LoadString(IDS_CONTACT_TITLE_G);
        EXPECT_EQ(title, ControlText(page, IDC_PAGE_NUMBER_GROUP));
    }, IDCANCEL);
}

} // namespace
