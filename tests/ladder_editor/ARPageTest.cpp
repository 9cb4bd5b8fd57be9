// The AR page: the two modes with their captions, ranges and defaults, the
// gain and Ta fields, references with the analog popups' readings, the
// inputs and error coil by the model's ranges, and the lock with live
// values while the station runs.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder_editor/COperandTypeCombo.h"
#include "platform/CEdit.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Opens the AR page on a block of a test program, works its controls as a user would, and compares
// the texts shown and the bytes left in the block's record. The record keeps seven three-byte
// cells, one per row of the page. kValues lists the rows' edit fields in the same order, so a row
// number finds both the field and its cell. Row 5 differs in mode 2, where the Ta field replaces
// the gain field over the same cell.
const int kValues[7] = {IDC_AR_VALUE1, IDC_AR_VALUE2, IDC_AR_VALUE3, IDC_AR_VALUE4, IDC_AR_VALUE5, IDC_AR_GAIN, IDC_AR_VALUE7};

class ARPageTest : public CoilPageTest {
protected:
    ARPageTest() : CoilPageTest(OPKIND_AR) {}
    BYTE* Record(int number) { return program->BlockRecord(BLOCK_AR, number); }
    std::vector<BYTE> Cell(int number, int row) { return std::vector<BYTE>(RampCell(Record(number), row), RampCell(Record(number), row) + 3); }
    std::vector<BYTE> Cells(int number)
    {
        // The cell of row RAMP_ROWS would start right after the last one, so it serves as the end
        // of the range: 7 rows of 3 bytes, 21 in all.
        return std::vector<BYTE>(RampCell(Record(number), 0), RampCell(Record(number), RAMP_ROWS));
    }
};

// Packs each value into three bytes, two decimal digits to a byte after the sign and first digit:
// 1000 becomes 00 10 00. One value compares with Cell, seven values with Cells.
std::vector<BYTE> Constants(std::initializer_list<int> values)
{
    std::vector<BYTE> bytes;
    for (int v : values) {
        BYTE cell[3];
        SetNibbleCellConstant(cell, v);
        bytes.insert(bytes.end(), cell, cell + 3);
    }
    return bytes;
}

TEST_F(ARPageTest, ANewBlockShowsTheModeOneDefaults)
{
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("1"), ControlText(page, IDC_AR_MODE));
        // Row 5 reads 01.00 for a stored 100, since the gain is kept in hundredths.
        const char* shown[7] = {"00000", "00000", "01000", "00000", "00010", "01.00", "00000"};
        for (int row = 0; row < 7; ++row) {
            EXPECT_EQ(CString(shown[row]), ControlText(page, kValues[row])) << row;
            EXPECT_TRUE(Visible(page, kValues[row])) << row;
        }
        EXPECT_FALSE(Visible(page, IDC_AR_TA));
        // A row shows either its value field or its number field. With a constant the number is
        // hidden; with a reference such as DR it is the value that goes.
        EXPECT_FALSE(Visible(page, IDC_AR_NUMBER1));
        EXPECT_EQ(CString("Preset Level1:"), ControlText(page, IDC_AR_CAPTION1));
        EXPECT_EQ(CString("Preset Gain:"), ControlText(page, IDC_AR_CAPTION6));
        EXPECT_EQ(CString("(0~10.00)"), ControlText(page, IDC_AR_RANGE6));
        EXPECT_EQ(CString("Sel"), ControlText(page, IDC_AR_SEL_GROUP));
        for (int id : {IDC_AR_SEL, IDC_AR_ST})
            EXPECT_EQ(CString("Low"), ControlText(page, id));
        // Low takes no number, so the number field beside it is disabled.
        EXPECT_FALSE(ControlEnabled(page, IDC_AR_SEL_NUMBER));
        EXPECT_EQ(CString("NOP"), ControlText(page, IDC_AR_ERROR_KIND));
        EXPECT_FALSE(ControlEnabled(page, IDC_AR_ERROR_NUMBER));
        EXPECT_TRUE(ControlText(page, IDC_AR_ERROR_NUMBER).IsEmpty());
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-ar").c_str()));
    }, IDCANCEL);
}

TEST_F(ARPageTest, AModeChangeStartsFromTheNewModesDefaults)
{
    // The high nibble is the mode, here 1, and the low nibble the display base. Ending at 0x12
    // again shows that the mode changes rewrote their own nibble and left the other.
    Record(2)[RAMP_MODE] = 0x12;  // display base 2 stays through the changes
    Run(2, [](CInstructionPage& page) {
        // This 500 and the 700 typed later are both lost, because a mode change refills the seven
        // cells with the new mode's defaults. The Sel operand is not one of those cells and keeps
        // its M.
        page.SetDlgItemText(IDC_AR_VALUE1, "500");
        ChooseItem(page, IDC_AR_SEL, "M");
        ChooseItem(page, IDC_AR_MODE, "2");
        EXPECT_EQ(CString("00000"), ControlText(page, IDC_AR_VALUE1));
        EXPECT_EQ(CString("01000"), ControlText(page, IDC_AR_VALUE5));
        // Ta is kept in tenths and the gain in hundredths, so the same 100 in row 5 reads 0010.0
        // here and 01.00 in mode 1.
        EXPECT_EQ(CString("0010.0"), ControlText(page, IDC_AR_TA));
        EXPECT_TRUE(Visible(page, IDC_AR_TA));
        EXPECT_FALSE(Visible(page, IDC_AR_GAIN));
        for (int id : {IDC_AR_CAPTION7, IDC_AR_SOURCE7, IDC_AR_VALUE7, IDC_AR_RANGE7})
            EXPECT_FALSE(Visible(page, id)) << id;
        EXPECT_EQ(CString("Preset Level0:"), ControlText(page, IDC_AR_CAPTION1));
        EXPECT_EQ(CString("Ta:"), ControlText(page, IDC_AR_CAPTION6));
        EXPECT_EQ(CString("Sel1"), ControlText(page, IDC_AR_SEL_GROUP));
        EXPECT_EQ(CString("Sel2"), ControlText(page, IDC_AR_ST_GROUP));
        EXPECT_EQ(CString("M"), ControlText(page, IDC_AR_SEL));
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-ar-mode2").c_str()));
        page.SetDlgItemText(IDC_AR_VALUE2, "700");
        ChooseItem(page, IDC_AR_MODE, "1");
        EXPECT_EQ(CString("00000"), ControlText(page, IDC_AR_VALUE2));
        EXPECT_EQ(CString("01.00"), ControlText(page, IDC_AR_GAIN));
    });
    // Records are compared after Run returns, because the page writes them when it is left with
    // OK. The runs closed with IDCANCEL check the screen alone.
    EXPECT_EQ(0x12, Record(2)[RAMP_MODE]);
    EXPECT_EQ(Constants({0, 0, 1000, 0, 10, 100, 0}), Cells(2));
    EXPECT_EQ('M', Record(2)[RAMP_SEL]);
}

TEST_F(ARPageTest, ConstantsAreCheckedAgainstTheRangeOfTheMode)
{
    struct Case { int mode; int row; const char* typed; const char* shown; int stored; };
    // A refused entry brings the stored 0 back and leaves the cell as it was. Row 3 refuses 20001
    // in mode 1 but takes 32767 in mode 2. Row 4 is special: a typed 0 stays on the screen as
    // typed, yet the cell receives 1.
    const Case cases[] = {
        {1, 0, "-10001", "00000", 0},
        {1, 0, "-10000", "-10000", -10000},
        {1, 3, "-5", "00000", 0},
        {2, 3, "-5", "00000", 0},
        {1, 3, "20001", "00000", 0},
        {2, 3, "32767", "32767", 32767},
        {1, 4, "0", "0", 1},
        {2, 4, "0", "0", 1},
        {1, 6, "-10000", "-10000", -10000},
        {1, 6, "10001", "00000", 0},
    };
    for (const Case& c : cases) {
        // Run again for each case, so that a value stored by the case before cannot pass for this
        // one's result.
        SetUp();
        SetRampMode(Record(1), c.mode);
        // The defaults would blur the fallback, as row 4 starts at 10 in mode 1 and at 1000 in
        // mode 2. With 0 stored beforehand, a refused entry is known by 00000.
        SetNibbleCellConstant(RampCell(Record(1), c.row), 0);
        Run(1, [&](CInstructionPage& page) {
            page.SetDlgItemText(kValues[c.row], c.typed);
            EXPECT_EQ(CString(c.shown), ControlText(page, kValues[c.row])) << c.mode << " " << c.typed;
        });
        EXPECT_EQ(Constants({c.stored}), Cell(1, c.row)) << c.mode << " " << c.typed;
    }
    // Ties the helper to real bytes: in 0x11 the high nibble is the minus sign and the low nibble
    // the leading digit of 10000.
    EXPECT_EQ((std::vector<BYTE>{0x11, 0, 0}), Constants({-10000}));
}

TEST_F(ARPageTest, TheGainFieldTakesTenOverTheFirstDigitAndTaIsInTenths)
{
    struct Case { int at; char key; const char* shown; int stored; };
    // The field starts at 05.00 and a key replaces the digit after the caret. A 1 in front would
    // make 15.00, which is over 10.00, and the field settles on 10.00. A 2 would make 25.00 and
    // changes nothing. An 8 on the second digit gives 08.00, stored as 800.
    const Case cases[] = {{0, '1', "10.00", 1000}, {0, '2', "05.00", 500}, {1, '8', "08.00", 800}};
    for (const Case& c : cases) {
        SetUp();
        SetNibbleCellConstant(RampCell(Record(1), 5), 500);
        Run(1, [&](CInstructionPage& page) {
            auto* gain = static_cast<CEdit*>(page.GetDlgItem(IDC_AR_GAIN));
            EXPECT_EQ(CString("05.00"), ControlText(page, IDC_AR_GAIN));
            page.GetParent()->GetParent()->ShowWindow(SW_SHOW);
            gain->SetFocus();
            // An empty selection only places the caret, so the digit is replaced by the field's
            // own overwriting and not because it was marked.
            gain->SetSel(c.at, c.at);
            SimulateKey(gain, c.key);
            EXPECT_EQ(CString(c.shown), ControlText(page, IDC_AR_GAIN)) << c.key;
        });
        EXPECT_EQ(Constants({c.stored}), Cell(1, 5)) << c.key;
    }
    SetUp();
    SetRampMode(Record(1), 2);
    Run(1, [](CInstructionPage& page) {
        page.SetDlgItemText(IDC_AR_TA, "0000.0");  // below 0.1: the stored 10.0 comes back
        EXPECT_EQ(CString("0010.0"), ControlText(page, IDC_AR_TA));
        // In tenths this is 32767, the largest signed 16-bit value, and it is still accepted.
        page.SetDlgItemText(IDC_AR_TA, "3276.7");
    });
    EXPECT_EQ(Constants({32767}), Cell(1, 5));
}

TEST_F(ARPageTest, ReferencesTakeTheirSourcesRangesAndPopupReadings)
{
    Run(3, [](CInstructionPage& page) {
        ChooseItem(page, IDC_AR_SOURCE1, "DR");
        EXPECT_TRUE(Visible(page, IDC_AR_NUMBER1));
        EXPECT_FALSE(Visible(page, IDC_AR_VALUE1));
        // F5 lies above the last DR number and becomes F0, whereas the V number 09 further down
        // ends at 01. Numbers out of range are not treated alike by all sources.
        page.SetDlgItemText(IDC_AR_NUMBER1, "F5");
        EXPECT_EQ(CString("F0"), ControlText(page, IDC_AR_NUMBER1));
        ChooseItem(page, IDC_AR_SOURCE2, "V");
        page.SetDlgItemText(IDC_AR_NUMBER2, "09");
        EXPECT_EQ(CString("01"), ControlText(page, IDC_AR_NUMBER2));
        ChooseItem(page, IDC_AR_SOURCE3, "AR");
        page.SetDlgItemText(IDC_AR_NUMBER3, "10");
        page.SetDlgItemText(IDC_AR_NUMBER3, "0F");
        ChooseItem(page, IDC_AR_SOURCE6, "F");
        EXPECT_FALSE(Visible(page, IDC_AR_GAIN));
        EXPECT_EQ(CString("F"), ControlText(page, IDC_AR_SOURCE6));
        ChooseItem(page, IDC_AR_SOURCE7, "F");
        ChooseItem(page, IDC_AR_SOURCE4, "AQ");
        CATAQModeDlg& aq = *static_cast<COperandTypeCombo*>(page.GetDlgItem(IDC_AR_SOURCE4))->m_pATAQMode;
        // SetCurSel sends no notification, so the test sends CBN_SELCHANGE itself; without it the
        // popup would not learn of the third entry.
        static_cast<CComboBox*>(aq.GetDlgItem(IDC_ANALOG_LIST))->SetCurSel(2);
        aq.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_LIST, CBN_SELCHANGE), 0);
        AfxPumpMessages();
        ChooseItem(page, IDC_AR_SOURCE5, "AQ");
        CATAQModeDlg& aq12 = *static_cast<COperandTypeCombo*>(page.GetDlgItem(IDC_AR_SOURCE5))->m_pATAQMode;
        // CheckDlgButton is just as silent, hence the click message after it. This option turns
        // the AQ choice into number D4, which is stored under DR's code 0x80 and not under AQ's
        // 0x70.
        aq12.CheckDlgButton(IDC_ANALOG_OPTION2, TRUE);
        aq12.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_OPTION2, BN_CLICKED), 0);
        AfxPumpMessages();
        EXPECT_EQ(CString("D4"), ControlText(page, IDC_AR_NUMBER5));
    });
    // The cells stand in row order, though rows 6 and 7 were set before 4 and 5. The first byte is
    // the source and the second its number: 0x80 0xF0 is DR F0, 0x20 0x01 is V 01, 0xD0 0x0F is AR
    // 0F and 0x70 0x03 is AQ 03. F is stored as 0xF1 0x01 without a number being typed.
    const std::vector<BYTE> expected = {0x80, 0xF0, 0, 0x20, 0x01, 0, 0xD0, 0x0F, 0, 0x70, 0x03, 0,
                                        0x80, 0xD4, 0, 0xF1, 0x01, 0, 0xF1, 0x01, 0};
    EXPECT_EQ(expected, Cells(3));
}

TEST_F(ARPageTest, InputsAndErrorCoilFollowTheModel)
{
    struct Case { int model; const char* highest; const char* beyond; };
    // Numbers are hexadecimal text, so 40 directly follows 3F. Model 0x84 doubles the range to 7F.
    const Case cases[] = {{0, "3F", "40"}, {0x84, "7F", "80"}};
    for (const Case& c : cases) {
        Station(0, c.model);
        Run(1, [&](CInstructionPage& page) {
            ChooseItem(page, IDC_AR_ERROR_KIND, "N");
            page.SetDlgItemText(IDC_AR_ERROR_NUMBER, c.highest);
            page.SetDlgItemText(IDC_AR_ERROR_NUMBER, c.beyond);
            EXPECT_EQ(CString(c.highest), ControlText(page, IDC_AR_ERROR_NUMBER));
            ChooseItem(page, IDC_AR_SEL, "m");
            // Typed straight after the operand was chosen, a number past the range ends at 01. For
            // the error coil above it was typed after the highest number and left that one
            // standing.
            page.SetDlgItemText(IDC_AR_SEL_NUMBER, c.beyond);
            EXPECT_EQ(CString("01"), ControlText(page, IDC_AR_SEL_NUMBER));
            page.SetDlgItemText(IDC_AR_SEL_NUMBER, c.highest);
            ChooseItem(page, IDC_AR_ST, "I");
            page.SetDlgItemText(IDC_AR_ST_NUMBER, "0D");  // I has 01-0C
            EXPECT_EQ(CString("01"), ControlText(page, IDC_AR_ST_NUMBER));
        });
        const int highest = c.model ? 0x7F : 0x3F;
        // Sel, St and the error coil lie side by side in the record, each as a letter or kind
        // followed by a number, six bytes in all. The lower-case m is stored as such, distinct
        // from M.
        EXPECT_EQ((std::vector<BYTE>{'m', BYTE(highest), 'I', 1, ERROR_COIL_N, BYTE(highest)}),
                  std::vector<BYTE>(Record(1) + RAMP_SEL, Record(1) + RAMP_ERROR_COIL + 2));
    }
    // Series 1 has a shorter choice: J, K and F are missing from the Sel list, and the source list
    // ends at AR.
    Station(1, 0);
    Run(1, [](CInstructionPage& page) {
        auto* sel = static_cast<CComboBox*>(page.GetDlgItem(IDC_AR_SEL));
        for (int i = 0; i < sel->GetCount(); ++i) {
            CString item;
            sel->GetLBText(i, item);
            EXPECT_TRUE(item != "J" && item != "K" && item != "F") << item.GetString();
        }
        auto* sources = static_cast<CComboBox*>(page.GetDlgItem(IDC_AR_SOURCE7));
        CString last;
        sources->GetLBText(sources->GetCount() - 1, last);
        EXPECT_EQ(CString("AR"), last);
    }, IDCANCEL);
}

TEST_F(ARPageTest, AMonitoredStationLocksEveryInputAndShowsTheLiveColumn)
{
    program->m_bMonitoring = 1;
    // The simulation states count from 0, so index 0 belongs to block 1, which the page opens on.
    SimRampState& live = program->m_SimRamp[0];
    live.output = 321;
    live.level1 = 1000;
    live.level2 = -20;
    live.rate = 10;
    live.gain = 1.5f;
    live.offset = 7;
    Run(1, [](CInstructionPage& page) {
        // The live texts keep a sign column in front of the digits, blank for positive values and
        // a minus for negative ones. The gain is a float here and shows two decimals, 1.5 as
        // 01.50.
        EXPECT_EQ(CString(" 01000"), ControlText(page, IDC_AR_LIVE1));
        EXPECT_EQ(CString("-00020"), ControlText(page, IDC_AR_LIVE2));
        EXPECT_EQ(CString(" 00010"), ControlText(page, IDC_AR_LIVE5));
        EXPECT_EQ(CString(" 01.50"), ControlText(page, IDC_AR_LIVE6));
        EXPECT_EQ(CString(" 00007"), ControlText(page, IDC_AR_LIVE7));
        EXPECT_EQ(CString(" 00321"), ControlText(page, IDC_AR_OUTPUT));
        for (int id : {IDC_ELEMENT_NUMBER, IDC_AR_MODE, IDC_AR_ERROR_KIND, IDC_AR_SEL, IDC_AR_ST, IDC_AR_SOURCE1,
                       IDC_AR_VALUE1, IDC_AR_GAIN, IDC_AR_SOURCE7, IDC_AR_VALUE7})
            EXPECT_FALSE(ControlEnabled(page, id)) << id;
        // The lock covers the block's settings; the symbol control stays enabled.
        EXPECT_TRUE(ControlEnabled(page, IDC_PAGE_SYMBOL));
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-ar-monitored").c_str()));
    }, IDCANCEL);
}

} // namespace
