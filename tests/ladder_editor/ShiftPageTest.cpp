// The SHIFT page: the bit counts offered follow the start coil, start and
// pulse numbers outside their ranges are put back, and OK writes the record.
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
#include <memory>

namespace {

// Drives the SHIFT page on record 1, the one record these tests use. A test writes the record's
// starting state with SetRecord, opens the page through Run, changes fields in the callback and
// reads the bytes again afterwards. The start coil and the bit count limit each other, so a change
// of the start number can shorten the run. The pulse input is set to Low unless a test overwrites
// it, which must happen after SetRecord and before Run.
class ShiftPageTest : public CoilPageTest {
protected:
    ShiftPageTest() : CoilPageTest(OPKIND_S) {}
    void SetUp() override
    {
        CoilPageTest::SetUp();
        Station(0);
    }

    void SetRecord(char letter, int start, int count)
    {
        BYTE* r = program->BlockRecord(BLOCK_S, 1);
        r[SHIFT_START] = BYTE(letter);
        r[SHIFT_START + 1] = BYTE(start);
        r[SHIFT_BIT_COUNT] = BYTE(count);
        // Low is stored as its first two letters, so the second one stands where another pulse
        // input keeps its number.
        r[SHIFT_PULSE] = 'L';
        r[SHIFT_PULSE + 1] = 'o';
    }

    int Run(std::function<void(CInstructionPage&)> action, int press = IDOK)
    {
        return CoilPageTest::Run(1, action, press);
    }

    const BYTE* Record() const { return program->BlockRecord(BLOCK_S, 1); }
};

int ItemCount(CDialog& page, int id)
{
    return static_cast<CComboBox*>(page.GetDlgItem(id))->GetCount();
}

TEST_F(ShiftPageTest, BitCountsOfferedFollowTheStartCoil)
{
    struct Case { char letter; int start; int counts; };
    // The run must end inside the coil's range, with at most eight bits. Q05 leaves 5 to 8, four
    // counts; Y0A leaves 0A to 0C, three; M3C leaves 3C to 3F, four; and M01 has room for the full
    // eight.
    for (const Case& c : {Case{'Q', 5, 4}, Case{'Y', 0x0A, 3}, Case{'M', 0x3C, 4}, Case{'M', 1, 8}}) {
        SetRecord(c.letter, c.start, 1);
        // The start value of -1 makes the check fail if the callback never runs.
        int counts = -1;
        Run([&](CInstructionPage& page) { counts = ItemCount(page, IDC_SHIFT_BITS); }, IDCANCEL);
        EXPECT_EQ(c.counts, counts) << c.letter << c.start;
    }
}

TEST_F(ShiftPageTest, StartNumberChangesShortenTheRunAndOkWritesTheRecord)
{
    SetRecord('M', 1, 8);
    Run([](CInstructionPage& page) {
        page.SetDlgItemText(IDC_SHIFT_START_NUMBER, "3C");  // 60 + 8 > 64: count 1
        ChooseItem(page, IDC_SHIFT_PULSE, "i");
        page.SetDlgItemText(IDC_SHIFT_PULSE_NUMBER, "0D");  // I has 01-0C: put back
        CString text;
        page.GetDlgItemText(IDC_SHIFT_PULSE_NUMBER, text);
        EXPECT_EQ(CString("01"), text);
        page.SetDlgItemText(IDC_SHIFT_PULSE_NUMBER, "0C");
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-editor-shift-page").c_str()));
    });
    EXPECT_EQ('M', Record()[SHIFT_START]);
    EXPECT_EQ(0x3C, Record()[SHIFT_START + 1]);
    EXPECT_EQ(1, Record()[SHIFT_BIT_COUNT]);
    EXPECT_EQ('i', Record()[SHIFT_PULSE]);
    EXPECT_EQ(0x0C, Record()[SHIFT_PULSE + 1]);

    SetRecord('Y', 2, 8);
    Run([](CInstructionPage& page) {
        // Y05 with eight bits ends on Y0C, the last Y, so nothing has to be shortened.
        page.SetDlgItemText(IDC_SHIFT_START_NUMBER, "05");  // 5 + 8 = 13 keeps the count
        ChooseItem(page, IDC_SHIFT_START_KIND, "N");         // N01, count unchanged
    });
    EXPECT_EQ('N', Record()[SHIFT_START]);
    EXPECT_EQ(1, Record()[SHIFT_START + 1]);
    EXPECT_EQ(8, Record()[SHIFT_BIT_COUNT]);
}

// One digit typed stores as 0c, an emptied field as 01, as on every page.
TEST_F(ShiftPageTest, OneDigitOrEmptyNumbersStoreAsTwoDigits)
{
    SetRecord('M', 0x20, 1);
    // The pulse is given a numbered input first, because with Low its number field is empty and
    // disabled. Starting from 10 also makes the change to 01 visible.
    program->BlockRecord(BLOCK_S, 1)[SHIFT_PULSE] = 'M';
    program->BlockRecord(BLOCK_S, 1)[SHIFT_PULSE + 1] = 0x10;
    Run([](CInstructionPage& page) {
        page.SetDlgItemText(IDC_SHIFT_START_NUMBER, "6");
        page.SetDlgItemText(IDC_SHIFT_PULSE_NUMBER, "");
    });
    EXPECT_EQ(0x06, Record()[SHIFT_START + 1]);
    EXPECT_EQ(0x01, Record()[SHIFT_PULSE + 1]);
}

TEST_F(ShiftPageTest, PulseNumberRangeFollowsTheModelAndLowEmptiesIt)
{
    for (int model : {0, 0x84}) {
        program->m_nModelCode = model;
        SetRecord('Q', 1, 1);
        program->BlockRecord(BLOCK_S, 1)[SHIFT_PULSE] = 'M';
        program->BlockRecord(BLOCK_S, 1)[SHIFT_PULSE + 1] = 1;
        // M50 is outside the marker range of model code 0, so the earlier 01 stays, while model
        // code 0x84 accepts it and stores 0x50.
        Run([](CInstructionPage& page) { page.SetDlgItemText(IDC_SHIFT_PULSE_NUMBER, "50"); });
        EXPECT_EQ(model ? 0x50 : 1, Record()[SHIFT_PULSE + 1]) << model;
    }
    // The record still holds M50 from the loop's last pass, so choosing Low has a real number to
    // clear from the field and to overwrite in the record.
    Run([](CInstructionPage& page) {
        ChooseItem(page, IDC_SHIFT_PULSE, "Low");
        CString text;
        page.GetDlgItemText(IDC_SHIFT_PULSE_NUMBER, text);
        EXPECT_TRUE(text.IsEmpty());
        EXPECT_FALSE(page.GetDlgItem(IDC_SHIFT_PULSE_NUMBER)->IsWindowEnabled());
    });
    EXPECT_EQ('L', Record()[SHIFT_PULSE]);
    EXPECT_EQ('o', Record()[SHIFT_PULSE + 1]);
}

} // namespace
