// The MU page: a new block's defaults and hints, the address as a constant
// or a DR, slave ID and address ranges (refused values put back), the link
// radios by series and model, two-digit keying in the register lists, live
// values and OK writing the station's MU table.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "link/AppGlobals.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"

#include <gtest/gtest.h>

namespace {

// SetUp puts each test on this model with series 0, where both link radios are open, so a test
// that needs another station has to call Station itself.
const int MODEL_WITH_LINK_PORT = 0xA4;
const int MODEL_WITHOUT_LINK_PORT = 0x84;

class MUPageTest : public CoilPageTest {
protected:
    MUPageTest() : CoilPageTest(OPKIND_MU) {}
    void SetUp() override
    {
        CoilPageTest::SetUp();
        Station(0, MODEL_WITH_LINK_PORT);
    }

    // Points into the program's own MU table and is no copy: the tests read here what OK stored,
    // and the link test writes a byte through it before opening the page.
    BYTE* Record(int number) const { return program->BlockRecord(BLOCK_MU, number); }
};

CString Formatted(UINT id, int a, int b = 0)
{
    // Both numbers are always passed to Format, which ignores arguments the text has no field for.
    // That is why callers give 0 for a text that shows no number.
    CString format, text;
    format.LoadString(id);
    text.Format(format, a, b);
    return text;
}

TEST_F(MUPageTest, ANewBlockReadsOneRegisterOverTcpIp)
{
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("01"), ChosenItem(page, IDC_ELEMENT_NUMBER));
        EXPECT_EQ(CString("1"), ChosenItem(page, IDC_MU_FUNCTION));
        EXPECT_EQ(Formatted(IDS_MU_FUNCTION1, 0), ControlText(page, IDC_MU_FUNCTION_TEXT));
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_MU_TCPIP));
        EXPECT_FALSE(page.IsDlgButtonChecked(IDC_MU_RS485));
        EXPECT_EQ(CString("01"), ControlText(page, IDC_MU_SLAVE));
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_MU_ADDRESS_CONSTANT));
        EXPECT_EQ(CString("0001"), ControlText(page, IDC_MU_ADDRESS));
        EXPECT_FALSE(ControlEnabled(page, IDC_MU_ADDRESS_LIST));
        EXPECT_EQ(CString("01"), ChosenItem(page, IDC_MU_DATA_LIST));
        EXPECT_EQ(Formatted(IDS_MU_SAVED_IN, 0), ControlText(page, IDC_MU_DATA_LABEL));
        EXPECT_EQ(Formatted(IDS_MU_HINT_READ_ONE, 0), ControlText(page, IDC_MU_HINT1));
        EXPECT_EQ(Formatted(IDS_MU_HINT_STORED_IN, 1), ControlText(page, IDC_MU_HINT2));
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-mu").c_str()));
    }, IDCANCEL);
}

TEST_F(MUPageTest, AnAddressInARegisterNamesItAndTheCountRegisterInTheHint)
{
    Run(2, [](CInstructionPage& page) {
        ClickButton(page, IDC_MU_ADDRESS_REGISTER);
        EXPECT_FALSE(ControlEnabled(page, IDC_MU_ADDRESS));
        EXPECT_TRUE(ControlEnabled(page, IDC_MU_ADDRESS_LIST));
        ChooseItem(page, IDC_MU_ADDRESS_LIST, "05");
        ChooseItem(page, IDC_MU_DATA_LIST, "20");
        // With the address in DR 05 the count is taken from the next register, so the hint names 5
        // and 6.
        EXPECT_EQ(Formatted(IDS_MU_HINT_READ_REGISTERS, 5, 6), ControlText(page, IDC_MU_HINT1));
        // The entries of the register lists are hex digits, so the choice "20" is register 0x20
        // and not decimal 20.
        EXPECT_EQ(Formatted(IDS_MU_HINT_STORED_FROM, 0x20), ControlText(page, IDC_MU_HINT2));
        ChooseItem(page, IDC_MU_FUNCTION, "4");
        EXPECT_EQ(Formatted(IDS_MU_HINT_READ_COILS, 5, 6), ControlText(page, IDC_MU_HINT1));
        // The list is read again after the function change because refilling the page for function
        // 4 must not send the address back to its default.
        EXPECT_EQ(CString("05"), ChosenItem(page, IDC_MU_ADDRESS_LIST)) << "a new function keeps the address";
    });
    const BYTE* r = Record(2);
    // The high half of this byte is the function and the low half the link: 4 with 1 for TCP/IP
    // gives 0x41, where RS485 would give 0x40.
    EXPECT_EQ(0x41, r[MU_FUNCTION_LINK]);
    // An address taken from a register is stored as 0x80, the register's number and a zero. A
    // constant fills the same three bytes with its decimal digits instead.
    EXPECT_EQ(0x80, r[MU_ADDRESS]);
    EXPECT_EQ(5, r[MU_ADDRESS + 1]);
    EXPECT_EQ(0, r[MU_ADDRESS + 2]);
    EXPECT_EQ(0x20, r[MU_REGISTER]);
}

// Each case: the field, the text typed, the text then shown.
TEST_F(MUPageTest, SlaveIdAndAddressOutsideTheirRangesPutTheStoredValueBack)
{
    struct Case { int id; const char* typed; const char* shown; };
    // The rows build on each other. "80" is one past the highest slave ID 7F and falls back to 01,
    // which is still the stored value only because this row comes before the one that stores 7F.
    const Case cases[] = {
        {IDC_MU_SLAVE, "80", "01"}, {IDC_MU_SLAVE, "7F", "7F"}, {IDC_MU_ADDRESS, "FFFF", "FFFF"},
    };
    Run(3, [&cases](CInstructionPage& page) {
        for (const Case& c : cases) {
            page.SetDlgItemText(c.id, c.typed);
            EXPECT_EQ(CString(c.shown), ControlText(page, c.id)) << c.typed;
        }
        // Choosing another function has to leave the slave ID and address just typed alone; it
        // also supplies the 3 in the first byte compared below.
        ChooseItem(page, IDC_MU_FUNCTION, "3");
        EXPECT_EQ(CString("7F"), ControlText(page, IDC_MU_SLAVE));
        EXPECT_EQ(CString("FFFF"), ControlText(page, IDC_MU_ADDRESS));
    });
    // In groups: 0x31 is function 3 over TCP/IP; 06 55 35 are the decimal digits of 65535, typed
    // as FFFF; 80 01 00 is data register 01; 01 27 are the decimal digits of 127, typed as 7F. The
    // page shows hex, the record holds decimal digits.
    const BYTE expected[] = {0x31, 0x06, 0x55, 0x35, 0x80, 1, 0, 0x01, 0x27};
    EXPECT_EQ(0, std::memcmp(expected, Record(3) + 1, sizeof expected));
    Run(3, [](CInstructionPage& page) {
        ClickButton(page, IDC_MU_ADDRESS_CONSTANT);  // already a constant: back to 1
        EXPECT_EQ(CString("0001"), ControlText(page, IDC_MU_ADDRESS));
        EXPECT_EQ(Formatted(IDS_MU_FUNCTION2, 0), ControlText(page, IDC_MU_HINT1));
    });
    // The second run ended with OK, so the 1 has replaced the 65535 that the first run stored.
    EXPECT_EQ(1, MuAddressConstant(Record(3)));
}

// The link the page shows is the one OK writes, also when the stored link
// is one the station cannot use.
TEST_F(MUPageTest, TheLinkFollowsTheSeriesAndTheModelsLinkPort)
{
    struct Case { int series; int model; BYTE stored; BOOL rs485, tcpip; int shown; BYTE written; };
    // In the first two rows the stored link is closed to the station, so the page shows the other
    // one and OK writes it: 0x11 becomes 0x10 for RS485, and 0x10 becomes 0x11 for TCP/IP. In the
    // last row both are open and the stored link stays.
    const Case cases[] = {
        {1, MODEL_WITH_LINK_PORT, 0x11, TRUE, FALSE, IDC_MU_RS485, 0x10},
        {0, MODEL_WITHOUT_LINK_PORT, 0x10, FALSE, TRUE, IDC_MU_TCPIP, 0x11},
        {0, MODEL_WITH_LINK_PORT, 0x10, TRUE, TRUE, IDC_MU_RS485, 0x10},
    };
    for (const Case& c : cases) {
        Station(c.series, c.model);
        // The byte goes straight into the table, as a disabled radio gives no way to choose such a
        // link on the page.
        Record(1)[MU_FUNCTION_LINK] = c.stored;
        Run(1, [&c](CInstructionPage& page) {
            EXPECT_EQ(c.rs485, ControlEnabled(page, IDC_MU_RS485)) << c.series << " " << c.model;
            EXPECT_EQ(c.tcpip, ControlEnabled(page, IDC_MU_TCPIP)) << c.series << " " << c.model;
            EXPECT_TRUE(page.IsDlgButtonChecked(c.shown)) << c.series << " " << c.model;
        });
        EXPECT_EQ(c.written, Record(1)[MU_FUNCTION_LINK]) << c.series << " " << c.model;
    }
    // This run relies on the last row above: its station has both links open and its record holds
    // RS485, so the click is a real change. A row added at the end must keep that.
    Run(1, [](CInstructionPage& page) { ClickButton(page, IDC_MU_TCPIP); });
    EXPECT_EQ(0x11, Record(1)[MU_FUNCTION_LINK]);
}

TEST_F(MUPageTest, RegisterListsTakeTwoTypedDigits)
{
    struct Case { int list; char first, second; const char* chosen; };
    // The address list ends at EF because the count sits in the register after the address, and F0
    // is the last register. "F0" is therefore no entry there and the second digit alone decides,
    // giving 01, while the data list does take F0.
    const Case cases[] = {
        {IDC_MU_ADDRESS_LIST, 'E', 'F', "EF"}, {IDC_MU_ADDRESS_LIST, 'F', '0', "01"},
        {IDC_MU_DATA_LIST, 'F', '0', "F0"},    {IDC_MU_DATA_LIST, '1', '2', "12"},
    };
    Run(1, [&cases](CInstructionPage& page) {
        ClickButton(page, IDC_MU_ADDRESS_REGISTER);
        for (const Case& c : cases) {
            // Each pair must be complete in itself. After F and 0 the same data list gets 1 and 2,
            // and the 1 has to start a new number for 12 to come out.
            SimulateKey(page.GetDlgItem(c.list), UINT(c.first));
            SimulateKey(page.GetDlgItem(c.list), UINT(c.second));
            EXPECT_EQ(CString(c.chosen), ChosenItem(page, c.list)) << c.first << c.second;
        }
    });
    // OK stores the last choice made in each list: 01 from the refused "F0", and hex 12.
    EXPECT_EQ(1, Record(1)[MU_ADDRESS + 1]);
    EXPECT_EQ(0x12, Record(1)[MU_REGISTER]);
}

TEST_F(MUPageTest, WhileSimulatingTheLiveSlaveAndAddressShowAndAllIsLocked)
{
    program->m_bSimulating = TRUE;
    // The live values are indexed from 0 while blocks count from 1, so entry 0 belongs to block
    // 01.
    program->m_SimMu[0].number = 0x12;
    program->m_SimMu[0].p1 = 0xBEEF;
    Run(1, [](CInstructionPage& page) {
        // The live slave value is shown with four hex digits, unlike the two of the stored slave
        // ID.
        EXPECT_EQ(CString("0012"), ControlText(page, IDC_MU_SLAVE));
        EXPECT_EQ(CString("BEEF"), ControlText(page, IDC_MU_ADDRESS));
        for (int id : {IDC_ELEMENT_NUMBER, IDC_MU_FUNCTION, IDC_MU_SLAVE, IDC_MU_ADDRESS, IDC_MU_ADDRESS_LIST,
                       IDC_MU_DATA_LIST, IDC_MU_ADDRESS_CONSTANT, IDC_MU_ADDRESS_REGISTER, IDC_MU_RS485, IDC_MU_TCPIP})
            EXPECT_FALSE(ControlEnabled(page, id)) << id;
        EXPECT_TRUE(ControlEnabled(page, IDC_PAGE_SYMBOL));
    });
    // The page was closed with OK while it showed 0012, yet the record still has slave 1.
    EXPECT_EQ(1, MuSlaveId(Record(1))) << "live values are not written";
}

TEST_F(MUPageTest, TheTalvirBrandBlanksTheHintsAndTheTabOpensAtMU01)
{
    OverrideBrandWord("TALVIR");
    Run(3, [](CInstructionPage& page) {
        // The blanked hint is a single space, not an empty text, so a comparison with an empty
        // string would fail.
        EXPECT_EQ(CString(" "), ControlText(page, IDC_MU_HINT1));
        EXPECT_EQ(CString(" "), ControlText(page, IDC_MU_HINT2));
    }, IDCANCEL);
    CContactCoilDlg dlg;
    dlg.m_pProgram = program.get();
    // The editor is opened on timer 1F so that a number is already set. The MU tab must start at
    // its own 01 and not take over 1F.
    dlg.m_nKind = OPKIND_T;
    dlg.m_nNumber = 0x1F;
    script.Dialog(IDD_CONTACT_COIL, IDCANCEL, [](CDialog& d) {
        ChooseTab(d, "MU");
        EXPECT_EQ(CString("01"), ChosenItem(ShownPage(d), IDC_ELEMENT_NUMBER));
    });
    dlg.DoModal();
}

} // namespace
