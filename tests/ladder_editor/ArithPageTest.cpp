// The AS and MD pages: three operands as constants or references (the
// analog popups' readings included), the error coil by the series' range,
// the two-digit number entry, the lock with live values while the station
// runs, and OK writing the record into the program's table.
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

#include <cstring>
#include <vector>

namespace {

// Drives the AS and MD pages through the same controls: three operands, each a constant or a
// numbered reference, and an error coil. kValues, kSources and kNumbers run in parallel, so index
// v picks an operand's controls and ARITH_V1 + 3 * v its three-byte cell in the record. The
// fixture's kind chooses the page and the block table together, and MDPageTest reuses
// ArithPageTest with the other kind. The tests work the controls inside Run and read the record
// once Run has returned.
const int kValues[3] = {IDC_ARITH_VALUE1, IDC_ARITH_VALUE2, IDC_ARITH_VALUE3};
const int kSources[3] = {IDC_ARITH_SOURCE1, IDC_ARITH_SOURCE2, IDC_ARITH_SOURCE3};
const int kNumbers[3] = {IDC_ARITH_NUMBER1, IDC_ARITH_NUMBER2, IDC_ARITH_NUMBER3};

// The cast is unchecked, so id has to be one of kSources. Those combos carry the analog popups
// that the tests reach through the returned reference.
COperandTypeCombo& SourceCombo(CDialog& page, int id) { return *static_cast<COperandTypeCombo*>(page.GetDlgItem(id)); }

// Options count from 1, so option 2 checks and clicks ids[1]; a number outside 1 to 3 would index
// past the array.
void ClickOption(CDialog& popup, int option)
{
    const int ids[3] = {IDC_ANALOG_OPTION1, IDC_ANALOG_OPTION2, IDC_ANALOG_OPTION3};
    // CheckDlgButton neither clears the neighbouring options nor notifies the dialog. The loop
    // therefore sets all three states, and the click message is sent by hand.
    for (int i = 0; i < 3; ++i)
        popup.CheckDlgButton(ids[i], i + 1 == option);
    popup.SendMessage(WM_COMMAND, MAKELONG(ids[option - 1], BN_CLICKED), 0);
    AfxPumpMessages();
}

// Picks a list entry by its index from 0, unlike the options of ClickOption. SetCurSel alone
// raises no notification, so the selection change is sent as a message too.
void ChooseEntry(CDialog& popup, int index)
{
    static_cast<CComboBox*>(popup.GetDlgItem(IDC_ANALOG_LIST))->SetCurSel(index);
    popup.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_LIST, CBN_SELCHANGE), 0);
    AfxPumpMessages();
}

std::vector<BYTE> Bytes(const BYTE* at, int count) { return std::vector<BYTE>(at, at + count); }

class ArithPageTest : public CoilPageTest {
protected:
    // The page kind also decides the table: OPKIND_AS reads BLOCK_AS, and any other kind reads
    // BLOCK_MD. Passing the kind once keeps the page and the checked records from drifting apart.
    explicit ArithPageTest(int kind = OPKIND_AS) : CoilPageTest(kind), m_table(kind == OPKIND_AS ? BLOCK_AS : BLOCK_MD) {}
    // Looked up on each call and not kept, since several tests call SetUp between two reads. The
    // number is the block's own, counted from 1.
    const BYTE* Record(int number) const { return program->BlockRecord(m_table, number); }
    std::vector<BYTE> Cell(int number, int offset) const { return Bytes(Record(number) + offset, 3); }

    EBlockTable m_table;
};

class MDPageTest : public ArithPageTest {
protected:
    MDPageTest() : ArithPageTest(OPKIND_MD) {}
};

TEST_F(ArithPageTest, ANewBlockShowsConstantOperandsAndNoErrorCoil)
{
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("AS"), ControlText(page, IDC_PAGE_LETTERS));
        EXPECT_EQ(CString("AS=V1+V2-V3"), ControlText(page, IDC_ARITH_FORMULA));
        // With the constant source N the value field is open and the number field is empty and
        // disabled. It stays visible, unlike on the AR page, where the unused field is hidden.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(CString("N"), ControlText(page, kSources[i]));
            EXPECT_EQ(CString("00000"), ControlText(page, kValues[i]));
            EXPECT_TRUE(ControlEnabled(page, kValues[i]));
            EXPECT_TRUE(ControlText(page, kNumbers[i]).IsEmpty());
            EXPECT_FALSE(ControlEnabled(page, kNumbers[i]));
        }
        EXPECT_EQ(CString("NOP"), ControlText(page, IDC_ARITH_ERROR_KIND));
        EXPECT_TRUE(ControlText(page, IDC_ARITH_ERROR_NUMBER).IsEmpty());
        EXPECT_FALSE(ControlEnabled(page, IDC_ARITH_ERROR_NUMBER));
        EXPECT_TRUE(ControlText(page, IDC_ARITH_CURRENT).IsEmpty());
    }, IDCANCEL);
}

TEST_F(ArithPageTest, ConstantsOutsideSixteenBitsPutTheStoredValueBack)
{
    struct Case { const char* typed; const char* shown; std::vector<BYTE> cell; };
    // The limits are those of a signed 16-bit value: 32768 is refused and the stored 0 comes back,
    // while -32768 is taken. In the cell the first byte holds the sign and the leading digit, so
    // -32768 becomes 0x13 0x27 0x68. An accepted text stays as typed, without zeros in front.
    const Case cases[] = {
        {"32768", "00000", {0, 0, 0}},
        {"-32768", "-32768", {0x13, 0x27, 0x68}},
        {"32767", "32767", {0x03, 0x27, 0x67}},
        {"-12", "-12", {0x10, 0x00, 0x12}},
    };
    for (const Case& c : cases) {
        SetUp();
        Run(4, [&](CInstructionPage& page) {
            page.SetDlgItemText(IDC_ARITH_VALUE1, c.typed);
            EXPECT_EQ(CString(c.shown), ControlText(page, IDC_ARITH_VALUE1)) << c.typed;
        });
        EXPECT_EQ(c.cell, Cell(4, ARITH_V1)) << c.typed;
    }
}

TEST_F(ArithPageTest, ReferencesTakeTheirSourcesNumbersAndTheConstantComesBackAsZero)
{
    Run(2, [](CInstructionPage& page) {
        // A newly chosen source starts at number 01. The value field is disabled but goes on
        // showing the constant.
        ChooseItem(page, IDC_ARITH_SOURCE2, "T");
        EXPECT_EQ(CString("01"), ControlText(page, IDC_ARITH_NUMBER2));
        EXPECT_TRUE(ControlEnabled(page, IDC_ARITH_NUMBER2));
        EXPECT_FALSE(ControlEnabled(page, IDC_ARITH_VALUE2));
        EXPECT_EQ(CString("00000"), ControlText(page, IDC_ARITH_VALUE2));
        page.SetDlgItemText(IDC_ARITH_NUMBER2, "20");  // T has 01-1F
        EXPECT_EQ(CString("01"), ControlText(page, IDC_ARITH_NUMBER2));
        page.SetDlgItemText(IDC_ARITH_NUMBER2, "1F");
        ChooseItem(page, IDC_ARITH_SOURCE3, "DR");
        // A DR number past the end goes to the last one, F0, whereas the T number 20 went back to
        // 01.
        page.SetDlgItemText(IDC_ARITH_NUMBER3, "F5");
        EXPECT_EQ(CString("F0"), ControlText(page, IDC_ARITH_NUMBER3));
        // Going to V and back to N has to leave nothing of the reference behind: the cell is
        // checked below for three zero bytes.
        ChooseItem(page, IDC_ARITH_SOURCE1, "V");
        ChooseItem(page, IDC_ARITH_SOURCE1, "N");
        EXPECT_TRUE(ControlEnabled(page, IDC_ARITH_VALUE1));
        EXPECT_FALSE(ControlEnabled(page, IDC_ARITH_NUMBER1));
    });
    EXPECT_EQ((std::vector<BYTE>{0, 0, 0}), Cell(2, ARITH_V1));
    // The first byte is the source, 0x40 for T and 0x80 for DR, and the second the number as a
    // hexadecimal byte. The third is zero for a reference.
    EXPECT_EQ((std::vector<BYTE>{0x40, 0x1F, 0}), Cell(2, ARITH_V2));
    EXPECT_EQ((std::vector<BYTE>{0x80, 0xF0, 0}), Cell(2, ARITH_V3));
    // The record's first byte comes out as the block number 2 with the top bit set.
    EXPECT_EQ(0x82, Record(2)[0]);
}

TEST_F(ArithPageTest, ATypedDigitOverwritesTheOneAfterTheCaret)
{
    Run(1, [](CInstructionPage& page) {
        ChooseItem(page, IDC_ARITH_SOURCE1, "AS");
        auto* edit = static_cast<CEdit*>(page.GetDlgItem(IDC_ARITH_NUMBER1));
        page.SetDlgItemText(IDC_ARITH_NUMBER1, "15");
        edit->SetFocus();
        // The caret stands before the 1 with nothing selected. Typing 1 replaces that 1 and moves
        // the caret on, so the text still reads 15 and the next key meets the 5.
        edit->SetSel(0, 0);
        SimulateKey(edit, '1');
        EXPECT_EQ(CString("15"), ControlText(page, IDC_ARITH_NUMBER1));
        SimulateKey(edit, '2');  // replaces the 5 after the caret
        EXPECT_EQ(CString("12"), ControlText(page, IDC_ARITH_NUMBER1));
    });
    EXPECT_EQ((std::vector<BYTE>{0x90, 0x12, 0}), Cell(1, ARITH_V1));
}

TEST_F(ArithPageTest, AnalogPopupsStoreTheirReadingsForEveryOperand)
{
    for (int v = 0; v < 3; ++v) {
        // SetUp runs before each popup, so a cell written through the one before cannot satisfy
        // the next check.
        SetUp();
        Run(1, [v](CInstructionPage& page) {
            ChooseItem(page, kSources[v], "AT");
            CATAQModeDlg& ataq = *SourceCombo(page, kSources[v]).m_pATAQMode;
            // A failed ASSERT leaves the lambda at once, so no entry is picked in a popup that did
            // not open.
            ASSERT_TRUE(ataq.m_bShown);
            ChooseEntry(ataq, 1);  // the second channel, Celsius
        });
        EXPECT_EQ((std::vector<BYTE>{0x60, 0x02, 0}), Cell(1, ARITH_V1 + 3 * v)) << v;

        SetUp();
        Run(1, [v](CInstructionPage& page) {
            ChooseItem(page, kSources[v], "AQ");
            ClickOption(*SourceCombo(page, kSources[v]).m_pATAQMode, 1);
        });
        EXPECT_EQ((std::vector<BYTE>{0x70, 0x01, 0}), Cell(1, ARITH_V1 + 3 * v)) << v;

        SetUp();
        Run(1, [v](CInstructionPage& page) {
            ChooseItem(page, kSources[v], "A");
            CAIModeDlg& ai = *SourceCombo(page, kSources[v]).m_pAIMode;
            // The reading is chosen first and the entry second, and together they give number EA.
            // The cell becomes 0x80 0xEA, under the same code as DR, so the record keeps a 12-bit
            // reading as a register number and not as an A reference.
            ClickOption(ai, CAIModeDlg::READING_12BIT);
            ChooseEntry(ai, 2);  // the third input's 12-bit value
            EXPECT_EQ(CString("EA"), ControlText(page, kNumbers[v]));
            // One picture is enough, so it is taken for the first operand alone.
            if (v == 0) {
                EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-as-popup").c_str()));
            }
        });
        EXPECT_EQ((std::vector<BYTE>{0x80, 0xEA, 0}), Cell(1, ARITH_V1 + 3 * v)) << v;
    }
}

TEST_F(ArithPageTest, SourceListsFollowTheSeriesAndFIsStoredAsF1)
{
    // In series 1 the source list ends at AR and F is not offered; series 0 with model 0x84, set
    // below, does offer it.
    Station(1, 0);
    Run(1, [](CInstructionPage& page) {
        auto* sources = static_cast<CComboBox*>(page.GetDlgItem(IDC_ARITH_SOURCE1));
        CString last;
        sources->GetLBText(sources->GetCount() - 1, last);
        EXPECT_EQ(CString("AR"), last);
    }, IDCANCEL);
    Station(0, 0x84);
    Run(1, [](CInstructionPage& page) {
        ChooseItem(page, IDC_ARITH_SOURCE3, "F");
        // This 1F must not survive. Moving to block 02 and back drops it, and choosing F again
        // brings number 01, which is what the cell shows.
        page.SetDlgItemText(IDC_ARITH_NUMBER3, "1F");
        ChooseItem(page, IDC_ELEMENT_NUMBER, "02");
        ChooseItem(page, IDC_ELEMENT_NUMBER, "01");  // the change is dropped on leaving
        ChooseItem(page, IDC_ARITH_SOURCE3, "F");
    });
    EXPECT_EQ((std::vector<BYTE>{0xF1, 0x01, 0}), Cell(1, ARITH_V3));
    // Opens the block again to check the way back: 0xF1 0x01 is read as source F with number 01.
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("F"), ControlText(page, IDC_ARITH_SOURCE3));
        EXPECT_EQ(CString("01"), ControlText(page, IDC_ARITH_NUMBER3));
    }, IDCANCEL);
}

TEST_F(ArithPageTest, StoredNegativeConstantsShowAsConstants)
{
    BYTE* r = program->BlockRecord(BLOCK_AS, 3);
    // The 1 in the high nibble is a minus sign and not a source code, although references keep
    // their source in that same nibble. The page therefore has to show N with -00012.
    const BYTE minus12[3] = {0x10, 0x00, 0x12};
    std::memcpy(r + ARITH_V2, minus12, 3);
    Run(3, [](CInstructionPage& page) {
        EXPECT_EQ(CString("N"), ControlText(page, IDC_ARITH_SOURCE2));
        EXPECT_EQ(CString("-00012"), ControlText(page, IDC_ARITH_VALUE2));
        EXPECT_TRUE(ControlEnabled(page, IDC_ARITH_VALUE2));
    }, IDCANCEL);
}

TEST_F(ArithPageTest, ErrorCoilNumbersFollowTheSeries)
{
    struct Case { int series; const char* highest; const char* beyond; int stored; };
    // Series 1 ends at 3F, and series 0, run here with model 0x84, at 7F. The number past the end
    // is typed after the highest one and must leave that in place.
    const Case cases[] = {{1, "3F", "40", 0x3F}, {0, "7F", "80", 0x7F}};
    for (const Case& c : cases) {
        Station(c.series, c.series ? 0 : 0x84);
        Run(1, [&](CInstructionPage& page) {
            ChooseItem(page, IDC_ARITH_ERROR_KIND, "M");
            EXPECT_EQ(CString("01"), ControlText(page, IDC_ARITH_ERROR_NUMBER));
            EXPECT_TRUE(ControlEnabled(page, IDC_ARITH_ERROR_NUMBER));
            page.SetDlgItemText(IDC_ARITH_ERROR_NUMBER, c.highest);
            page.SetDlgItemText(IDC_ARITH_ERROR_NUMBER, c.beyond);
            EXPECT_EQ(CString(c.highest), ControlText(page, IDC_ARITH_ERROR_NUMBER)) << c.series;
        });
        EXPECT_EQ(ERROR_COIL_M, Record(1)[ARITH_ERROR_COIL]);
        EXPECT_EQ(c.stored, Record(1)[ARITH_ERROR_COIL + 1]);
    }
    // Works on the record the last case left behind, which holds coil M with number 7F. NOP has to
    // clear the number along with the kind.
    Run(1, [](CInstructionPage& page) { ChooseItem(page, IDC_ARITH_ERROR_KIND, "NOP"); });
    EXPECT_EQ((std::vector<BYTE>{0, 0}), Bytes(Record(1) + ARITH_ERROR_COIL, 2));
}

TEST_F(ArithPageTest, ARunningStationLocksThePageAndShowsLiveValues)
{
    BYTE* r = program->BlockRecord(BLOCK_AS, 2);
    // With V3 as a reference, the test also covers a live value in the value field of an operand
    // that is not a constant.
    r[ARITH_V3] = 0x40;  // T05
    r[ARITH_V3 + 1] = 5;
    program->m_bSimulating = 1;
    // Index 1 is block 2, as the simulation states count from 0.
    SimArithState& live = program->m_SimAddSub[1];
    live.output = 1234;
    live.a = 1000;
    live.b = -7;
    live.c = 241;
    Run(2, [](CInstructionPage& page) {
        // Live values are padded to five digits and get a minus where needed, without the blank
        // sign column of the AR page.
        EXPECT_EQ(CString("01234"), ControlText(page, IDC_ARITH_CURRENT));
        EXPECT_EQ(CString("01000"), ControlText(page, IDC_ARITH_VALUE1));
        EXPECT_EQ(CString("-00007"), ControlText(page, IDC_ARITH_VALUE2));
        EXPECT_EQ(CString("00241"), ControlText(page, IDC_ARITH_VALUE3));
        for (int id : {IDC_ELEMENT_NUMBER, IDC_ARITH_ERROR_KIND, IDC_ARITH_ERROR_NUMBER, kSources[0], kSources[1],
                       kSources[2], kValues[0], kValues[1], kValues[2], kNumbers[0], kNumbers[1], kNumbers[2]})
            EXPECT_FALSE(ControlEnabled(page, id)) << id;
        EXPECT_TRUE(ControlEnabled(page, IDC_PAGE_SYMBOL));
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-as-running").c_str()));
    }, IDCANCEL);
}

TEST_F(ArithPageTest, OnlyTheBlockShownLastKeepsItsChanges)
{
    Run(5, [](CInstructionPage& page) {
        page.SetDlgItemText(IDC_ARITH_VALUE1, "111");
        // Choosing another number loads that block and drops what was typed, so 111 and 222 are
        // both lost. Just the 333, typed into the block on show when the page closes, reaches its
        // record. The numbers are hexadecimal, so 14 is record 0x14.
        ChooseItem(page, IDC_ELEMENT_NUMBER, "14");
        page.SetDlgItemText(IDC_ARITH_VALUE2, "222");
        ChooseItem(page, IDC_ELEMENT_NUMBER, "05");
        EXPECT_EQ(CString("00000"), ControlText(page, IDC_ARITH_VALUE1));
        page.SetDlgItemText(IDC_ARITH_VALUE3, "333");
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-as").c_str()));
    });
    EXPECT_EQ((std::vector<BYTE>{0, 0, 0}), Cell(5, ARITH_V1));
    EXPECT_EQ((std::vector<BYTE>{0, 0x03, 0x33}), Cell(5, ARITH_V3));
    EXPECT_EQ((std::vector<BYTE>{0, 0, 0}), Cell(0x14, ARITH_V2));
}

TEST_F(MDPageTest, ANewBlockShowsOnesAndChoosingNAgainStoresOne)
{
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("MD"), ControlText(page, IDC_PAGE_LETTERS));
        EXPECT_EQ(CString("/ V3"), ControlText(page, IDC_ARITH_CAPTION3));
        // The operands of a new MD block start at 1, where those of AS start at 0.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(CString("00001"), ControlText(page, kValues[i]));
            EXPECT_FALSE(ControlEnabled(page, kNumbers[i]));
        }
        EXPECT_EQ(CString("NOP"), ControlText(page, IDC_ARITH_ERROR_KIND));
        ChooseItem(page, IDC_ARITH_SOURCE1, "T");
        page.SetDlgItemText(IDC_ARITH_NUMBER1, "0A");
        EXPECT_EQ(CString("00001"), ControlText(page, IDC_ARITH_VALUE1));
        EXPECT_FALSE(ControlEnabled(page, IDC_ARITH_VALUE1));
        // Back at N the operand is 1 again and not 0, so a trip through a reference does not turn
        // V3 into a zero divisor.
        ChooseItem(page, IDC_ARITH_SOURCE3, "T");
        ChooseItem(page, IDC_ARITH_SOURCE3, "N");
        EXPECT_EQ(CString("00001"), ControlText(page, IDC_ARITH_VALUE3));
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-md").c_str()));
    });
    EXPECT_EQ((std::vector<BYTE>{0x40, 0x0A, 0}), Cell(1, ARITH_V1));
    EXPECT_EQ((std::vector<BYTE>{0, 0, 1}), Cell(1, ARITH_V3));
}

// The simulation answers a zero divisor with the error coil and a result of
// 0, so the page takes it like any other constant.
TEST_F(MDPageTest, AZeroDivisorIsStoredAndNegativeOperandsShowAsConstants)
{
    BYTE* r = program->BlockRecord(BLOCK_MD, 6);
    const BYTE minus5[3] = {0x10, 0x00, 0x05};
    // Written straight into the record as sign nibble 1 and digits 00005. The page shows it as
    // -00005, and since nobody edits it, OK has to leave the same three bytes.
    std::memcpy(r + ARITH_V2, minus5, 3);
    Run(6, [](CInstructionPage& page) {
        EXPECT_EQ(CString("N"), ControlText(page, IDC_ARITH_SOURCE2));
        EXPECT_EQ(CString("-00005"), ControlText(page, IDC_ARITH_VALUE2));
        EXPECT_TRUE(ControlEnabled(page, IDC_ARITH_VALUE2));
        page.SetDlgItemText(IDC_ARITH_VALUE3, "0");
        EXPECT_EQ(CString("0"), ControlText(page, IDC_ARITH_VALUE3));
    });
    EXPECT_EQ((std::vector<BYTE>{0, 0, 0}), Cell(6, ARITH_V3));
    EXPECT_EQ((std::vector<BYTE>{0x10, 0, 0x05}), Cell(6, ARITH_V2));
}

TEST_F(MDPageTest, ARunningStationShowsTheMultiplyDivideValues)
{
    // Monitoring alone is enough to lock the page, just as simulating alone is in the AS test.
    program->m_bMonitoring = 1;
    program->m_SimMulDiv[0].output = 42;
    // A new MD block stores 1 for V3, so the 00000 checked below can come from the live value but
    // not from the constant.
    program->m_SimMulDiv[0].c = 0;
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("00042"), ControlText(page, IDC_ARITH_CURRENT));
        EXPECT_EQ(CString("00000"), ControlText(page, IDC_ARITH_VALUE3));
        EXPECT_FALSE(ControlEnabled(page, IDC_ARITH_SOURCE1));
    }, IDCANCEL);
}

} // namespace

namespace {

// The templates' output-type controls exist but never show, on either page.
void ExpectOutputTypeControlsHidden(CInstructionPage& page)
{
    // The editor has to be on screen first. IsWindowVisible also answers false when a parent is
    // hidden, so without this the check would pass for controls that do show.
    ShowEditor(page);
    for (int id : {IDC_ARITH_OUTPUT_GROUP, IDC_ARITH_OUTPUT_SOURCE, IDC_ARITH_OUTPUT_NUMBER}) {
        // ASSERT returns from the function when the control is missing, before the next line uses
        // the pointer.
        ASSERT_NE(nullptr, page.GetDlgItem(id)) << id;
        EXPECT_FALSE(page.GetDlgItem(id)->IsWindowVisible()) << id;
    }
}

TEST_F(ArithPageTest, TheTemplatesOutputTypeControlsExistHidden)
{
    // The check is passed to Run by name, so the AS and MD tests apply the same one, and IDCANCEL
    // closes the page without storing.
    Run(1, ExpectOutputTypeControlsHidden, IDCANCEL);
}

TEST_F(MDPageTest, TheTemplatesOutputTypeControlsExistHidden)
{
    Run(1, ExpectOutputTypeControlsHidden, IDCANCEL);
}

} // namespace
