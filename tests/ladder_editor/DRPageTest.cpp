// The DR page: constants in decimal and hexadecimal within the station's
// unsigned or signed range (refused values put the stored one back), the
// sources with their number ranges and codes, the analog popups, the special
// registers' descriptions, the lock with the live value, and OK writing the
// station's register table.
#include "ladder_editor/CContactCoilDlg.h"
#include "ladder_editor/CDRPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Drives the DR page through its controls and compares what it shows with the bytes of the
// register's record. Run opens the page on a register number, hands it to the lambda and then ends
// the dialog, by cancel where IDCANCEL is passed. Inside the lambda CurrentRecord() gives the
// bytes the page is working on; after Run, Record() reads the program's own table and so shows
// what OK wrote. Settings on the program, such as signedness or monitoring, are put in place
// before Run opens the page.
class DRPageTest : public CoilPageTest {
protected:
    DRPageTest() : CoilPageTest(OPKIND_DR) {}

    BYTE* Record(int number) const { return program->BlockRecord(BLOCK_DR, number); }
};

// Each case: the register setting (0 unsigned, 1 signed), the field typed
// into, the text, then the value bytes and the two fields' texts.
TEST_F(DRPageTest, ConstantsStayInsideTheStationsRange)
{
    // b1 to b3 hold the constant as packed decimal digits, with 0x10 added in b1 for a minus:
    // -32768 is 0x13, 0x27, 0x68 and 255 is 0x00, 0x02, 0x55.
    struct Case { int sign; int field; const char* typed; BYTE b1, b2, b3; const char* dec; const char* hex; };
    // Row order matters: a refused row expects the value left by the row before it, so 65536 and
    // -1 still show 65535, and 40000 in the signed range still shows -32768.
    const Case cases[] = {
        {0, IDC_DR_DECIMAL, "65535", 0x06, 0x55, 0x35, "65535", "FFFF"},
        {0, IDC_DR_DECIMAL, "65536", 0x06, 0x55, 0x35, "65535", "FFFF"},
        {0, IDC_DR_DECIMAL, "-1", 0x06, 0x55, 0x35, "65535", "FFFF"},
        {0, IDC_DR_HEX, "00FF", 0x00, 0x02, 0x55, "00255", "00FF"},
        {0, IDC_DR_HEX, "FFFF", 0x06, 0x55, 0x35, "65535", "FFFF"},
        {1, IDC_DR_DECIMAL, "-1", 0x10, 0x00, 0x01, "-1", "FFFF"},
        {1, IDC_DR_HEX, "8000", 0x13, 0x27, 0x68, "-32768", "8000"},
        {1, IDC_DR_DECIMAL, "40000", 0x13, 0x27, 0x68, "-32768", "8000"},
        {1, IDC_DR_DECIMAL, "32767", 0x03, 0x27, 0x67, "32767", "7FFF"},
    };
    for (int sign : {0, 1}) {
        program->m_nRegisterType = sign;
        Run(9, [&cases, sign](CInstructionPage& page) {
            for (const Case& c : cases) {
                if (c.sign != sign)
                    continue;
                page.SetDlgItemText(c.field, c.typed);
                const BYTE* r = page.CurrentRecord();
                EXPECT_EQ(c.b1, r[1]) << sign << " " << c.typed;
                EXPECT_EQ(c.b2, r[2]) << sign << " " << c.typed;
                EXPECT_EQ(c.b3, r[3]) << sign << " " << c.typed;
                EXPECT_EQ(CString(c.dec), ControlText(page, IDC_DR_DECIMAL)) << sign << " " << c.typed;
                EXPECT_EQ(CString(c.hex), ControlText(page, IDC_DR_HEX)) << sign << " " << c.typed;
            }
        });
    }
    // The last signed row, 32767, is what OK has to leave in the table.
    const BYTE expected[] = {0x89, 0x03, 0x27, 0x67, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(Record(9), expected, sizeof expected));
}

TEST_F(DRPageTest, SourcesAreStoredByTheirCodeAndReadBack)
{
    struct Case { const char* source; const char* typed; const char* shown; BYTE b1, b2; };
    // F and NQ share the high nibble 0xF and differ in the low one, 0xF1 against 0xF0. Numbers out
    // of range end differently by source: F5 for DR becomes F0, while 5 for AT becomes 01.
    const Case cases[] = {
        {"F", "1F", "1F", 0xF1, 0x1F},  {"NQ", "0F", "0F", 0xF0, 0x0F}, {"NQ", "10", "0F", 0xF0, 0x0F},
        {"DR", "F5", "F0", 0x80, 0xF0}, {"V", "08", "08", 0x20, 0x08},  {"AT", "5", "01", 0x60, 0x01},
        {"T", "00", "01", 0x40, 0x01},  {"PI", "0F", "0F", 0xB0, 0x0F},
    };
    Run(1, [&cases](CInstructionPage& page) {
        for (const Case& c : cases) {
            ChooseItem(page, IDC_DR_SOURCE, c.source);
            // An operand as the source switches the constant off, so the decimal field is locked
            // and reads zero.
            EXPECT_FALSE(ControlEnabled(page, IDC_DR_DECIMAL)) << c.source;
            EXPECT_EQ(CString("00000"), ControlText(page, IDC_DR_DECIMAL)) << c.source;
            page.SetDlgItemText(IDC_DR_NUMBER, c.typed);
            const BYTE* r = page.CurrentRecord();
            EXPECT_EQ(CString(c.shown), ControlText(page, IDC_DR_NUMBER)) << c.source << " " << c.typed;
            EXPECT_EQ(c.b1, r[1]) << c.source;
            EXPECT_EQ(c.b2, r[2]) << c.source << " " << c.typed;
            page.SelectNumber(0);  // shown again from the record
            EXPECT_EQ(CString(c.source), ChosenItem(page, IDC_DR_SOURCE));
            EXPECT_EQ(CString(c.shown), ControlText(page, IDC_DR_NUMBER));
        }
        ChooseItem(page, IDC_DR_SOURCE, "N");
        EXPECT_TRUE(ControlEnabled(page, IDC_DR_DECIMAL));
        EXPECT_FALSE(ControlEnabled(page, IDC_DR_NUMBER));
        // Going back to a constant must also clear the source code that the last row, PI, left in
        // this byte.
        EXPECT_EQ(0, page.CurrentRecord()[1]);
        ChooseItem(page, IDC_DR_SOURCE, "AQ");
        auto& dr = static_cast<CDRPage&>(page);
        CATAQModeDlg& popup = *dr.m_source.m_pATAQMode;
        // A failed ASSERT leaves only the lambda; the table checks after Run are still made.
        ASSERT_TRUE(popup.m_bShown);
        static_cast<CComboBox*>(popup.GetDlgItem(IDC_ANALOG_LIST))->SetCurSel(1);
        // SetCurSel raises no notification, so the one a user's choice would cause is sent by
        // hand. Item 1 stands for number 02.
        popup.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_LIST, CBN_SELCHANGE), 0);
        AfxPumpMessages();
        EXPECT_EQ(0x70, page.CurrentRecord()[1]);
        EXPECT_EQ(0x02, page.CurrentRecord()[2]);
        EXPECT_EQ(CString("02"), ControlText(page, IDC_DR_NUMBER));
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-dr").c_str()));
    });
    EXPECT_EQ(0x70, Record(1)[1]);
    EXPECT_EQ(0x02, Record(1)[2]);
}

TEST_F(DRPageTest, SpecialRegistersAreDescribed)
{
    Run(0xE8, [](CInstructionPage& page) {
        CString format, expected;
        format.LoadString(IDS_DR_DESC_E8);
        expected.Format(format, 1);
        EXPECT_EQ(expected, ControlText(page, IDC_DR_TEXT));
        ChooseItem(page, IDC_ELEMENT_NUMBER, "01");
        EXPECT_EQ(CString(), ControlText(page, IDC_DR_TEXT));
        ChooseItem(page, IDC_ELEMENT_NUMBER, "CD");
        format.LoadString(IDS_DR_DESC_CA);
        // CD takes the text of CA with its place counted from there: CA is 1, so CD is 4.
        expected.Format(format, 4);
        EXPECT_EQ(expected, ControlText(page, IDC_DR_TEXT));
    }, IDCANCEL);
}

TEST_F(DRPageTest, AMonitoredStationShowsTheLiveValueAndLocksTheRegister)
{
    program->m_bMonitoring = TRUE;
    // Live values are indexed from zero, so entry 4 belongs to register 5.
    program->m_RegisterValues[4] = 1234;
    SetNibbleCellConstant(Record(5) + 1, 77);
    Run(5, [](CInstructionPage& page) {
        EXPECT_EQ(CString("01234"), ControlText(page, IDC_DR_DECIMAL));
        // The live 1234 appears in the decimal field alone; the hexadecimal one keeps the stored
        // constant, 77 being 4D.
        EXPECT_EQ(CString("004D"), ControlText(page, IDC_DR_HEX));
        for (int id : {IDC_ELEMENT_NUMBER, IDC_DR_DECIMAL, IDC_DR_HEX, IDC_DR_SOURCE, IDC_DR_NUMBER})
            EXPECT_FALSE(ControlEnabled(page, id)) << id;
        EXPECT_TRUE(ControlEnabled(page, IDC_PAGE_SYMBOL));
    }, IDCANCEL);
}

} // namespace
