// The F page: a fresh filter's defaults, the one rate nibble behind the time
// base and the sampling rate, data source and Sn cells in the packed form,
// showing a block leaving its record alone, live values and the OK.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder_editor/COperandTypeCombo.h"
#include "link/AppGlobals.h"
#include "platform/CButton.h"
#include "platform/CEdit.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Works the F page's controls and checks them against the filter's record, whose parts are found
// through the FILTER_ offsets: one byte for mode and rate, then the cells for the data and for Sn.
// Run opens the page on a block number and the lambda acts on it; tests of what is stored either
// read CurrentRecord() while the page is open or let OK end it and read Record() afterwards. Some
// tests prepare the record's bytes first, to see how the page shows them and that it does not
// alter them merely by showing them.
class FPageTest : public CoilPageTest {
protected:
    FPageTest() : CoilPageTest(OPKIND_F) {}

    BYTE* Record(int number) const { return program->BlockRecord(BLOCK_F, number); }
};

TEST_F(FPageTest, AFreshFilterShowsFilterModeSamplingAndConstantCells)
{
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("1"), ChosenItem(page, IDC_FLT_MODE));
        EXPECT_EQ(Loaded(IDS_FLT_MODE1), ControlText(page, IDC_FLT_MODE_TEXT));
        EXPECT_TRUE(Visible(page, IDC_FLT_SAMPLING));
        EXPECT_FALSE(Visible(page, IDC_FLT_BASE));
        EXPECT_EQ(Loaded(IDS_FLT_SAMPLES1), ChosenItem(page, IDC_FLT_SAMPLING));
        EXPECT_EQ(CString("N"), ChosenItem(page, IDC_FLT_DATA_SOURCE));
        EXPECT_EQ(CString("0000"), ControlText(page, IDC_FLT_DATA_VALUE));
        EXPECT_EQ(CString("N"), ChosenItem(page, IDC_FLT_SN_SOURCE));
        EXPECT_EQ(CString("0000"), ControlText(page, IDC_FLT_SN_VALUE));
        // Mode 1 does not use Sn, so its controls are all locked; the data number is locked
        // because the source N is a constant.
        for (int id : {IDC_FLT_SN_SOURCE, IDC_FLT_SN_VALUE, IDC_FLT_SN_NUMBER, IDC_FLT_DATA_NUMBER})
            EXPECT_FALSE(ControlEnabled(page, id)) << id;
        EXPECT_TRUE(ControlEnabled(page, IDC_FLT_DATA_VALUE));
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-f").c_str()));
    }, IDCANCEL);
}

TEST_F(FPageTest, OneNibbleServesTheSamplingRateAndTheTimeBase)
{
    // The high nibble is the mode and the low one the rate, so 0x24 is mode 2 with rate 4.
    Record(2)[FILTER_MODE_RATE] = 0x24;  // average, 1MIN
    Run(1, [](CInstructionPage& page) {
        ChooseItem(page, IDC_FLT_SAMPLING, Loaded(IDS_FLT_SAMPLES2));
        ChooseItem(page, IDC_FLT_MODE, "2");
        // The rate picked as a sampling choice, 2, is read as a time base once the mode changes,
        // and there it means 0.1SEC. The byte ends as 0x22.
        EXPECT_EQ(CString("0.1SEC"), ChosenItem(page, IDC_FLT_BASE));
        EXPECT_TRUE(ControlEnabled(page, IDC_FLT_BASE));
        EXPECT_TRUE(ControlEnabled(page, IDC_FLT_SN_SOURCE));
        EXPECT_EQ(Loaded(IDS_FLT_MODE2), ControlText(page, IDC_FLT_MODE_TEXT));
    });
    EXPECT_EQ(0x22, Record(1)[FILTER_MODE_RATE]);
    Run(2, [](CInstructionPage& page) {
        EXPECT_EQ(CString("1MIN"), ChosenItem(page, IDC_FLT_BASE));
        ChooseItem(page, IDC_FLT_MODE, "1");
        // Rate 4 has no entry among the sampling choices, so nothing is selected. The nibble must
        // survive all the same: only the mode changes, from 0x24 to 0x14.
        EXPECT_EQ(CString(), ChosenItem(page, IDC_FLT_SAMPLING));
    });
    EXPECT_EQ(0x14, Record(2)[FILTER_MODE_RATE]);
}

// Each case: the data source chosen, the number typed, the text then shown
// and the cell stored.
TEST_F(FPageTest, DataSourceNumbersAreCheckedAndStoredInThePackedForm)
{
    struct Case { const char* source; const char* typed; const char* shown; BYTE c0, c1, c2; };
    // T, C, V and A fit in one byte. T runs from 0xB1 to 0xBF for 01 to 0F and goes on at 0xE0 for
    // 10; C does the same from 0xC1 and in the 0xF0 range. The others take three bytes: 0xA0, a
    // source code and the number, so DR F0 is 0xA0, 3, 0xF0. A single digit, as in T with 0, stays
    // in the field but the record keeps 01.
    const Case cases[] = {
        {"T", "0F", "0F", 0xBF, 0, 0},  {"T", "10", "10", 0xE0, 0, 0},   {"T", "1F", "1F", 0xEF, 0, 0},
        {"C", "01", "01", 0xC1, 0, 0},  {"C", "1F", "1F", 0xFF, 0, 0},   {"V", "08", "08", 0xD8, 0, 0},
        {"A", "01", "01", 0xA1, 0, 0},  {"DR", "FF", "F0", 0xA0, 3, 0xF0}, {"AT", "05", "01", 0xA0, 1, 1},
        {"T", "00", "01", 0xB1, 0, 0},  {"T", "0", "0", 0xB1, 0, 0},     {"F", "1F", "1F", 0xA0, 11, 0x1F},
    };
    Run(1, [&cases](CInstructionPage& page) {
        for (const Case& c : cases) {
            ChooseItem(page, IDC_FLT_DATA_SOURCE, c.source);
            page.SetDlgItemText(IDC_FLT_DATA_NUMBER, c.typed);
            const BYTE* cell = page.CurrentRecord() + FILTER_DATA;
            EXPECT_EQ(CString(c.shown), ControlText(page, IDC_FLT_DATA_NUMBER)) << c.source << " " << c.typed;
            EXPECT_EQ(c.c0, cell[0]) << c.source << " " << c.typed;
            EXPECT_EQ(c.c1, cell[1]) << c.source << " " << c.typed;
            // The third byte carries the number only in the long form, so it is not compared for
            // the short one.
            if (c.c0 == 0xA0) {
                EXPECT_EQ(c.c2, cell[2]) << c.source << " " << c.typed;
            }
        }
    }, IDCANCEL);
}

// Digits typed into a number overwrite: at the end the last two remain, at
// the start the typed one replaces the first.
TEST_F(FPageTest, TypedDigitsOverwriteTheNumber)
{
    Run(1, [](CInstructionPage& page) {
        ChooseItem(page, IDC_FLT_DATA_SOURCE, "DR");
        auto* edit = static_cast<CEdit*>(page.GetDlgItem(IDC_FLT_DATA_NUMBER));
        page.SetDlgItemText(IDC_FLT_DATA_NUMBER, "12");
        // The caret's place decides which digit goes: after 12 a typed 5 pushes out the 1 and
        // gives 25, before it the 5 replaces the 1 and gives 52.
        edit->SetSel(2, 2);
        SimulateKey(edit, '5');
        EXPECT_EQ(CString("25"), ControlText(page, IDC_FLT_DATA_NUMBER));
        page.SetDlgItemText(IDC_FLT_DATA_NUMBER, "12");
        edit->SetSel(0, 0);
        SimulateKey(edit, '5');
        EXPECT_EQ(CString("52"), ControlText(page, IDC_FLT_DATA_NUMBER));
    });
    // With DR as the source the cell is in the long form, and its third byte holds the number.
    EXPECT_EQ(0x52, Record(1)[FILTER_DATA + 2]);
}

TEST_F(FPageTest, ConstantsAreWrittenOnOkAndShownAgain)
{
    Run(4, [](CInstructionPage& page) {
        page.SetDlgItemText(IDC_FLT_DATA_VALUE, "12");
        // Mode 2 is chosen before Sn is filled in, since mode 1 has the Sn controls locked.
        ChooseItem(page, IDC_FLT_MODE, "2");
        page.SetDlgItemText(IDC_FLT_SN_VALUE, "345");
    });
    // Mode 2 with rate 1, then the data cell and the Sn cell of three bytes each. Constants are
    // stored as two decimal digits to a byte, so 345 becomes 0x03, 0x45.
    const BYTE expected[] = {0x21, 0x00, 0x12, 0x00, 0x03, 0x45, 0x00};
    EXPECT_EQ(0, std::memcmp(Record(4) + FILTER_MODE_RATE, expected, sizeof expected));
    Run(4, [](CInstructionPage& page) {
        EXPECT_EQ(CString("0012"), ControlText(page, IDC_FLT_DATA_VALUE));
        EXPECT_EQ(CString("0345"), ControlText(page, IDC_FLT_SN_VALUE));
    }, IDCANCEL);
}

// Showing a block in a mode without Sn leaves Sn's stored constant as it is.
TEST_F(FPageTest, ShowingABlockLeavesItsRecordUnchanged)
{
    BYTE* r = Record(5);
    // Mode 3 shows no Sn constant, yet one is stored below, 1234, which the page could wipe by
    // writing its empty field back.
    r[FILTER_MODE_RATE] = 0x31;
    r[FILTER_SN] = 0x12;
    r[FILTER_SN + 1] = 0x34;
    r[FILTER_DATA] = 0xA0;
    r[FILTER_DATA + 1] = 3;
    r[FILTER_DATA + 2] = 0x22;
    BYTE before[10];
    std::memcpy(before, r, sizeof before);
    Run(5, [](CInstructionPage& page) {
        EXPECT_EQ(CString(), ControlText(page, IDC_FLT_SN_VALUE));
        EXPECT_EQ(CString("DR"), ChosenItem(page, IDC_FLT_DATA_SOURCE));
        EXPECT_EQ(CString("22"), ControlText(page, IDC_FLT_DATA_NUMBER));
        // Choosing the same block again makes the page show it a second time; neither that nor the
        // OK may change a byte.
        ChooseItem(page, IDC_ELEMENT_NUMBER, "05");
    });
    EXPECT_EQ(0, std::memcmp(before, r, sizeof before));
}

TEST_F(FPageTest, WhileSimulatingTheCurrentValueFollowsTheTimeBase)
{
    struct Case { BYTE modeRate; const char* shown; };
    // The value is 12 in each case and the rate nibble only places the decimal point: rate 2 gives
    // 00.12, rate 3 gives 001.2, and rates 1 and 4 show no point.
    const Case cases[] = {{0x22, "00.12"}, {0x23, "001.2"}, {0x21, "0012"}, {0x24, "0012"}};
    program->m_bSimulating = TRUE;
    // Simulated filters are counted from zero, so entry 0 is block 1.
    program->m_SimFilters[0].output = 12;
    for (const Case& c : cases) {
        Record(1)[FILTER_MODE_RATE] = c.modeRate;
        Run(1, [&c](CInstructionPage& page) {
            EXPECT_EQ(CString(c.shown), ControlText(page, IDC_FLT_CURRENT)) << int(c.modeRate);
            for (int id : {IDC_ELEMENT_NUMBER, IDC_FLT_MODE, IDC_FLT_BASE, IDC_FLT_DATA_VALUE, IDC_FLT_DATA_SOURCE,
                           IDC_FLT_SN_SOURCE, IDC_FLT_SN_VALUE})
                EXPECT_FALSE(ControlEnabled(page, id)) << id;
            EXPECT_TRUE(ControlEnabled(page, IDC_PAGE_SYMBOL));
        }, IDCANCEL);
    }
}

TEST_F(FPageTest, PopupsOfBothCombosSetTheirCells)
{
    Run(1, [](CInstructionPage& page) {
        // Mode 2 unlocks the Sn source, which the second half of this test needs.
        ChooseItem(page, IDC_FLT_MODE, "2");
        auto& data = static_cast<COperandTypeCombo&>(*page.GetDlgItem(IDC_FLT_DATA_SOURCE));
        ChooseItem(page, IDC_FLT_DATA_SOURCE, "A");
        CAIModeDlg& ai = *data.m_pAIMode;
        ASSERT_TRUE(ai.m_bShown);
        // Item 2 is number 03, stored in the short form as 0xA3. The notice is sent by hand
        // because setting the selection raises none.
        static_cast<CComboBox*>(ai.GetDlgItem(IDC_ANALOG_LIST))->SetCurSel(2);
        ai.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_LIST, CBN_SELCHANGE), 0);
        AfxPumpMessages();
        EXPECT_EQ(CString("03"), ControlText(page, IDC_FLT_DATA_NUMBER));

        auto& sn = static_cast<COperandTypeCombo&>(*page.GetDlgItem(IDC_FLT_SN_SOURCE));
        ChooseItem(page, IDC_FLT_SN_SOURCE, "AQ");
        CATAQModeDlg& aq = *sn.m_pATAQMode;
        ASSERT_TRUE(aq.m_bShown);
        // The two options exclude each other, so both are set before the click is reported. The
        // second one turns the AQ choice into a DR register, and the source combo must follow.
        aq.CheckDlgButton(IDC_ANALOG_OPTION1, BST_UNCHECKED);
        aq.CheckDlgButton(IDC_ANALOG_OPTION2, BST_CHECKED);
        aq.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_OPTION2, BN_CLICKED), 0);
        AfxPumpMessages();
        EXPECT_EQ(CString("DR"), ChosenItem(page, IDC_FLT_SN_SOURCE));
    });
    const BYTE* r = Record(1);
    EXPECT_EQ(0xA3, r[FILTER_DATA]);
    EXPECT_EQ(0, r[FILTER_DATA + 1]);
    // The long form for a DR source: 0xA0, source code 3 and the register number D4.
    const BYTE sn[3] = {0xA0, 3, 0xD4};
    EXPECT_EQ(0, std::memcmp(sn, r + FILTER_SN, 3));
}

TEST_F(FPageTest, TheBuxBrandRetitlesTheNumberGroup)
{
    // The brand word is changed before Run, so that the page already finds it when it sets its
    // titles.
    OverrideBrandWord("BUX");
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(Loaded(IDS_CONTACT_TITLE_F), ControlText(page, IDC_PAGE_NUMBER_GROUP));
    }, IDCANCEL);
}

} // namespace
