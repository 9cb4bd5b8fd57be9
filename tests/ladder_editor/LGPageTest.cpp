// The LG page: the preset as a decimal or hexadecimal constant (each field
// keeping the other current, values outside 0-32767 not taken), as a
// reference with the analog popups' readings, and the live value while the
// station runs.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder_editor/COperandTypeCombo.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Types constants and references into the LG page and compares the three preset bytes stored for
// the block. A constant is kept as decimal digits, one per nibble, with the first byte's high
// nibble as sign; a reference has its source in the first byte and its number in the second.
// Checks on the fields run while the page is open, and those on the bytes after Run has closed it
// with OK. The table-driven tests call SetUp again for each row, so that no row depends on the
// preset left by the one before.
class LGPageTest : public CoilPageTest {
protected:
    LGPageTest() : CoilPageTest(OPKIND_LG) {}
    // Points at the preset inside the program's table, so a test can also write through it before
    // the page opens.
    BYTE* Preset(int number) { return program->BlockRecord(BLOCK_LG, number) + LOG_PRESET; }
    std::vector<BYTE> Cell(int number) { return std::vector<BYTE>(Preset(number), Preset(number) + 3); }
};

TEST_F(LGPageTest, AFreshBlockShowsTheConstantZero)
{
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("N"), ControlText(page, IDC_LG_SOURCE));
        EXPECT_EQ(CString("0000"), ControlText(page, IDC_LG_DEC));
        EXPECT_EQ(CString("0000"), ControlText(page, IDC_LG_HEX));
        EXPECT_FALSE(ControlEnabled(page, IDC_LG_NUMBER));
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-lg").c_str()));
    }, IDCANCEL);
}

TEST_F(LGPageTest, DecimalAndHexadecimalFieldsKeepEachOtherCurrent)
{
    struct Case { int field; const char* typed; const char* dec; const char* hex; std::vector<BYTE> cell; };
    // 32767 is stored as 03 27 67, its five digits with a leading 0 nibble. A decimal that is out
    // of range turns both fields to 0000, while a hexadecimal 8000 stays as typed and only the
    // decimal field and the cell are 0.
    const Case cases[] = {
        {IDC_LG_DEC, "1000", "1000", "03E8", {0x00, 0x10, 0x00}},
        {IDC_LG_DEC, "32767", "32767", "7FFF", {0x03, 0x27, 0x67}},
        {IDC_LG_DEC, "32768", "0000", "0000", {0, 0, 0}},
        {IDC_LG_DEC, "-5", "0000", "0000", {0, 0, 0}},
        {IDC_LG_HEX, "7FFF", "32767", "7FFF", {0x03, 0x27, 0x67}},
        {IDC_LG_HEX, "8000", "0000", "8000", {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Without a new set-up the 32767 of one row would still be stored when the next row
        // expects 0 for a value not taken.
        SetUp();
        Run(2, [&](CInstructionPage& page) {
            // Setting the text of an edit sends its change notification just as typing does, so
            // the other field is already current at the next line.
            page.SetDlgItemText(c.field, c.typed);
            EXPECT_EQ(CString(c.dec), ControlText(page, IDC_LG_DEC)) << c.typed;
            EXPECT_EQ(CString(c.hex), ControlText(page, IDC_LG_HEX)) << c.typed;
        });
        EXPECT_EQ(c.cell, Cell(2)) << c.typed;
    }
}

TEST_F(LGPageTest, AStoredNegativeConstantShowsItsTwosComplement)
{
    // The 1 in the first nibble is the minus sign, followed by the digits 01000. In 16 bits that
    // is 65536 - 1000 = 64536, or FC18. The bytes are put in the table directly because the
    // decimal field does not take negative values.
    const BYTE minus1000[3] = {0x10, 0x10, 0x00};
    std::copy(minus1000, minus1000 + 3, Preset(3));
    Run(3, [](CInstructionPage& page) {
        EXPECT_EQ(CString("-1000"), ControlText(page, IDC_LG_DEC));
        EXPECT_EQ(CString("FC18"), ControlText(page, IDC_LG_HEX));
    }, IDCANCEL);
}

TEST_F(LGPageTest, ReferencesTakeTheirSourcesAndPopupReadings)
{
    struct Case { const char* source; const char* number; std::vector<BYTE> cell; };
    // A null number leaves the 01 that comes with the source. DR brings F7 down to F0, while NQ
    // answers 10 by going back to 01.
    const Case cases[] = {
        {"T", nullptr, {0x40, 0x01, 0}},
        {"F", "1F", {0xF1, 0x1F, 0}},
        {"DR", "F7", {0x80, 0xF0, 0}},
        {"NQ", "10", {0xF0, 0x01, 0}},  // NQ has 01-0F
    };
    for (const Case& c : cases) {
        SetUp();
        Run(1, [&](CInstructionPage& page) {
            ChooseItem(page, IDC_LG_SOURCE, c.source);
            AfxPumpMessages();
            EXPECT_EQ(CString("01"), ControlText(page, IDC_LG_NUMBER));
            EXPECT_TRUE(ControlEnabled(page, IDC_LG_NUMBER));
            EXPECT_FALSE(ControlEnabled(page, IDC_LG_DEC));
            EXPECT_FALSE(ControlEnabled(page, IDC_LG_HEX));
            if (c.number)
                page.SetDlgItemText(IDC_LG_NUMBER, c.number);
        });
        EXPECT_EQ(c.cell, Cell(1)) << c.source;
    }
    // No SetUp comes before this run: it reads what the last row stored, so the NQ row has to stay
    // at the end of the table.
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("NQ"), ControlText(page, IDC_LG_SOURCE));  // read back from 0xF0
        ChooseItem(page, IDC_LG_SOURCE, "A");
        AfxPumpMessages();
        CAIModeDlg& ai = *static_cast<COperandTypeCombo*>(page.GetDlgItem(IDC_LG_SOURCE))->m_pAIMode;
        ai.CheckDlgButton(IDC_ANALOG_OPTION3, TRUE);
        // The mark alone sends nothing, so the click is sent too. The third option then turns A
        // into DR number E4, stored as 80 E4 00.
        ai.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_OPTION3, BN_CLICKED), 0);
        AfxPumpMessages();
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-lg-popup").c_str()));
    });
    EXPECT_EQ((std::vector<BYTE>{0x80, 0xE4, 0}), Cell(1));
}

TEST_F(LGPageTest, ASimulatedStationShowsTheCurrentValueAndLocksThePreset)
{
    SetNibbleCellConstant(Preset(4), 300);
    program->m_bSimulating = 1;
    // The LG values follow the DR values in one array, and block 4 is entry 3 of its part.
    program->m_RegisterValues[LADDER_DR_COUNT + 3] = 42;
    Run(4, [](CInstructionPage& page) {
        // Only the decimal field shows the live value, with five digits; the hexadecimal field
        // keeps the preset, 300 being 012C.
        EXPECT_EQ(CString("00042"), ControlText(page, IDC_LG_DEC));
        EXPECT_EQ(CString("012C"), ControlText(page, IDC_LG_HEX));
        for (int id : {IDC_ELEMENT_NUMBER, IDC_LG_SOURCE, IDC_LG_NUMBER, IDC_LG_DEC, IDC_LG_HEX})
            EXPECT_FALSE(ControlEnabled(page, id)) << id;
        EXPECT_TRUE(ControlEnabled(page, IDC_PAGE_SYMBOL));
    }, IDCANCEL);
}

} // namespace

namespace {

// The LG block has no mode: the template's mode controls exist but never show.
TEST_F(LGPageTest, TheTemplatesModeControlsExistHidden)
{
    Run(1, [](CInstructionPage& page) {
        // A control in a hidden window never counts as visible, so without showing the editor
        // first the checks below would pass for any control.
        ShowEditor(page);
        for (int id : {IDC_LG_MODE_LABEL, IDC_LG_MODE, IDC_LG_MODE_TEXT, IDC_LG_MODE_RANGE, IDC_PAGE_PICTURE}) {
            ASSERT_NE(nullptr, page.GetDlgItem(id)) << id;
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowVisible()) << id;
        }
        EXPECT_FALSE(page.GetDlgItem(IDC_LG_MODE)->IsWindowEnabled());
    }, IDCANCEL);
}

} // namespace
