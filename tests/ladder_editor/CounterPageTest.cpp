// The C page: preset sources and their number ranges, constants stored as
// BCD digits, the compare mode 8 moving the preset and bringing the Off
// preset and interval, the high-speed input of modes 7 to 9, the analog
// popups naming registers, the lock with live values, and OK writing the
// station's counter table.
#include "ladder_editor/CContactCoilDlg.h"
#include "ladder_editor/CCounterPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "link/ParamText.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/ladder_model/LadderFixture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ImageCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Drives the counter page through its controls and checks the bytes each choice leaves in the
// counter's record. While the editor is open the tests read CurrentRecord, the page's working
// copy; after OK they read Record, the station's table, which a cancelled run must leave as it
// was. Bytes that a test puts into the station have to be there before Run, since the page loads
// them on opening. The meaning of bytes 4 to 9 depends on the mode, so several tests switch modes
// and follow the preset as it moves.
class CounterPageTest : public CoilPageTest {
protected:
    CounterPageTest() : CoilPageTest(OPKIND_C) {}

    // Points into the station's own table and not the page's copy, so edits show up here only
    // after OK. The pointer ends when Station builds a new program.
    BYTE* Record(int number) const { return program->BlockRecord(BLOCK_C, number); }
};

// Checks the state after ResetBlockParameters: mode 1, constant preset 0, and Low for both
// direction and reset. The number box is disabled because a constant source has no number, and the
// Off preset and interval because only the compare mode uses them.
TEST_F(CounterPageTest, ANewCounterCountsInModeOneWithAConstantPresetAndNoInputs)
{
    Run(2, [](CInstructionPage& page) {
        EXPECT_EQ(CString("02"), ChosenItem(page, IDC_ELEMENT_NUMBER));
        EXPECT_EQ(CString("(01-1F)"), ControlText(page, IDC_PAGE_RANGE));
        EXPECT_EQ(CString("1"), ChosenItem(page, IDC_C_MODE));
        EXPECT_EQ(CString("(0~9)"), ControlText(page, IDC_C_MODE_RANGE));
        EXPECT_FALSE(ControlText(page, IDC_C_MODE_TEXT).IsEmpty());
        EXPECT_EQ(CString("N"), ChosenItem(page, IDC_C_PRESET_SOURCE));
        EXPECT_EQ(CString("000000"), ControlText(page, IDC_C_PRESET));
        EXPECT_FALSE(ControlEnabled(page, IDC_C_PRESET_NUMBER));
        EXPECT_EQ(CString("Low"), ChosenItem(page, IDC_C_DIRECTION));
        EXPECT_EQ(CString("Low"), ChosenItem(page, IDC_C_RESET));
        EXPECT_FALSE(ControlEnabled(page, IDC_C_OFF_PRESET));
        EXPECT_FALSE(ControlEnabled(page, IDC_C_INTERVAL));
        auto* sources = static_cast<CComboBox*>(page.GetDlgItem(IDC_C_PRESET_SOURCE));
        // A series 0 station offers 16 sources; the older series checked further down has 13.
        EXPECT_EQ(16, sources->GetCount());
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-c").c_str()));
    }, IDCANCEL);
}

// Each case: the source chosen, the number typed, the text then shown and
// the preset cell (record bytes 2, 3 and 8).
TEST_F(CounterPageTest, PresetSourceNumbersFollowTheSourcesRange)
{
    // One-letter sources fit into byte 2, tag and number together: T 0F is 0xBF, but T 1F is 0xEF,
    // since numbers from 10 hex use another tag, as C 12 does with 0xF2. The other sources store
    // 0xA0, a source code in byte 3 and the number in byte 8, so AT is code 1 and DR code 3. A
    // number out of range falls back to 01, except that DR F5 is held at F0.
    struct Case { const char* source; const char* typed; const char* shown; BYTE b0, b1, b2; };
    const Case cases[] = {
        {"T", "1F", "1F", 0xEF, 0, 0},     {"T", "20", "01", 0xB1, 0, 0},     {"T", "0F", "0F", 0xBF, 0, 0},
        {"C", "12", "12", 0xE2 + 0x10, 0, 0}, {"V", "09", "01", 0xD1, 0, 0},  {"V", "8", "8", 0xD8, 0, 0},
        {"A", "00", "01", 0xA1, 0, 0},     {"DR", "F5", "F0", 0xA0, 3, 0xF0}, {"AT", "05", "01", 0xA0, 1, 1},
        {"AQ", "04", "04", 0xA0, 2, 4},    {"NQ", "10", "01", 0xA0, 10, 1},   {"F", "1F", "1F", 0xA0, 11, 0x1F},
        {"AS", "G1", "01", 0xA0, 4, 1},    {"MX", "0F", "0F", 0xA0, 7, 0x0F},
    };
    Run(1, [&cases](CInstructionPage& page) {
        // All sources are tried in one open page, so each choice must also clear what the source
        // before it left behind: the number has to be back at 01 before anything is typed.
        for (const Case& c : cases) {
            ChooseItem(page, IDC_C_PRESET_SOURCE, c.source);
            EXPECT_EQ(CString("01"), ControlText(page, IDC_C_PRESET_NUMBER)) << c.source;
            EXPECT_FALSE(ControlEnabled(page, IDC_C_PRESET)) << c.source;
            page.SetDlgItemText(IDC_C_PRESET_NUMBER, c.typed);
            const BYTE* r = page.CurrentRecord();
            EXPECT_EQ(CString(c.shown), ControlText(page, IDC_C_PRESET_NUMBER)) << c.source << " " << c.typed;
            EXPECT_EQ(c.b0, r[2]) << c.source << " " << c.typed;
            EXPECT_EQ(c.b1, r[3]) << c.source << " " << c.typed;
            // Byte 8 belongs to the reference only in the three-byte form; for the one-letter
            // sources the table's last value is a filler and is not compared.
            if (c.b0 == 0xA0) {
                EXPECT_EQ(c.b2, r[8]) << c.source << " " << c.typed;
            }
        }
        ChooseItem(page, IDC_C_PRESET_SOURCE, "N");
        const BYTE* r = page.CurrentRecord();
        // The OR is 0 only if all three bytes are, so going back to a constant leaves no tag or
        // number that could be read as digits.
        EXPECT_EQ(0, r[2] | r[3] | r[8]);
        EXPECT_EQ(CString("000000"), ControlText(page, IDC_C_PRESET));
        EXPECT_TRUE(ControlEnabled(page, IDC_C_PRESET));
    }, IDCANCEL);
}

TEST_F(CounterPageTest, TheConstantPresetAndInputsAreWrittenOnOk)
{
    Run(3, [](CInstructionPage& page) {
        // Short input is filled with zeros on the left: 123 becomes 000123, stored as 00 and 01 in
        // bytes 2 and 3 and 23 in byte 8.
        page.SetDlgItemText(IDC_C_PRESET, "123");
        ChooseItem(page, IDC_C_DIRECTION, "M");
        EXPECT_EQ(CString("01"), ControlText(page, IDC_C_DIRECTION_NUMBER));
        // A contact is stored as its letter and a number byte, here 'M' and 0x7F in bytes 4 and 5;
        // the reset uses bytes 6 and 7 in the same way.
        page.SetDlgItemText(IDC_C_DIRECTION_NUMBER, "7F");
        ChooseItem(page, IDC_C_RESET, "I");
        page.SetDlgItemText(IDC_C_RESET_NUMBER, "0D");  // I has 01-0C: taken back
        EXPECT_EQ(CString("01"), ControlText(page, IDC_C_RESET_NUMBER));
        // The highest input the list allows, 0C = 12, is kept as typed.
        page.SetDlgItemText(IDC_C_RESET_NUMBER, "0C");
    });
    const BYTE expected[] = {0x83, 0x10, 0x00, 0x01, 'M', 0x7F, 'I', 0x0C, 0x23, 0};
    EXPECT_EQ(0, std::memcmp(Record(3), expected, sizeof expected));
}

// A reference interval of mode 8 keeps its third byte in the counter's
// extra byte (table byte 350 + its number), where the image and the
// simulation read it, through OK and a save and reload.
TEST_F(CounterPageTest, AnIntervalReferenceKeepsItsNumberInTheCountersExtraByte)
{
    Run(2, [](CInstructionPage& page) {
        // The mode comes first: the interval's controls are disabled until mode 8 is chosen.
        ChooseItem(page, IDC_C_MODE, "8");
        ChooseItem(page, IDC_C_INTERVAL_SOURCE, "AT");
        page.SetDlgItemText(IDC_C_INTERVAL_NUMBER, "03");
    });
    // 0xA0 marks a reference and the 1 in byte 9 is the code for AT, as in a preset cell. That
    // fills the record's last two bytes, so the number 3 goes to table byte 350 + 2 = 352.
    EXPECT_EQ(0xA0, Record(2)[8]);
    EXPECT_EQ(1, Record(2)[9]);
    EXPECT_EQ(3, program->m_CounterParams[352]);
    EXPECT_EQ(0, program->m_CounterParams[351]) << "counter 1's byte untouched";
    // Loading into a second program shows that the extra byte went through the file and is not
    // merely still in memory.
    const std::string path = MakeTestDir("counter-interval") + "/counter.lad";
    ASSERT_TRUE(ladder_fixture::SaveStation(*program, path));
    CLadderProgram loaded;
    loaded.m_nSeries = program->m_nSeries;
    ASSERT_EQ(LADDER_LOAD_OK, ladder_fixture::LoadStation(loaded, path));
    BYTE cell[3];
    // The cell is fetched by an index from 0, so counter 2 is 1 here, while BlockRecord takes the
    // number itself.
    GetCounterCell(loaded.m_CounterParams, 1, COUNTER_CELL_INTERVAL, cell);
    EXPECT_EQ(CString("AT03"), FormatParam(cell, 4, 1));
    // Opened once more on the edited station, the page has to put source and number together again
    // from the three separate bytes.
    Run(2, [](CInstructionPage& page) {
        EXPECT_EQ(CString("AT"), ChosenItem(page, IDC_C_INTERVAL_SOURCE));
        EXPECT_EQ(CString("03"), ControlText(page, IDC_C_INTERVAL_NUMBER));
    }, IDCANCEL);
}

TEST_F(CounterPageTest, TheCompareModeMovesThePresetAndBringsOffPresetAndInterval)
{
    // The six digits lie two to a byte: 12 and 34 in bytes 2 and 3, and 56 apart from them in byte
    // 8.
    SetPackedCellDigits(Record(4) + 2, 4, 1234);  // preset 123456 across bytes 2, 3, 8
    Record(4)[8] = 0x56;
    Run(4, [](CInstructionPage& page) {
        ChooseItem(page, IDC_C_MODE, "8");
        // Points into the working record and is read again after each edit below, without being
        // fetched anew.
        const BYTE* r = page.CurrentRecord();
        EXPECT_EQ(0x81, r[1]);
        // In mode 8 byte 8 belongs to the interval, so the preset's last two digits move to byte
        // 6.
        EXPECT_EQ(0x56, r[6]);
        // The letters of the Low inputs have to be cleared from bytes 4, 5 and 7, which now hold
        // the Off preset; otherwise 'L' and 'o' would show up as digits.
        EXPECT_EQ(0, r[4] | r[5] | r[7] | r[8]);
        EXPECT_EQ(CString("123456"), ControlText(page, IDC_C_PRESET));
        EXPECT_EQ(CString("000000"), ControlText(page, IDC_C_OFF_PRESET));
        EXPECT_TRUE(ControlEnabled(page, IDC_C_INTERVAL));
        EXPECT_FALSE(ControlEnabled(page, IDC_C_RESET));
        EXPECT_EQ(CString("01"), ControlText(page, IDC_C_DIRECTION_NUMBER));
        // The interval has two digits on each side of the point and is filled up on the right:
        // "01.5" is 01.50, bytes 0x01 and 0x50, and "12" is 12.00.
        page.SetDlgItemText(IDC_C_INTERVAL, "01.5");
        EXPECT_EQ(0x01, r[8]);
        EXPECT_EQ(0x50, r[9]);
        page.SetDlgItemText(IDC_C_INTERVAL, "12");
        EXPECT_EQ(0x12, r[8]);
        EXPECT_EQ(0x00, r[9]);
        // Filled with zeros on the left to 000042, so only the last of the bytes 4, 5 and 7
        // changes.
        page.SetDlgItemText(IDC_C_OFF_PRESET, "42");
        EXPECT_EQ(0x00, r[4]);
        EXPECT_EQ(0x00, r[5]);
        EXPECT_EQ(0x42, r[7]);
        page.SetDlgItemText(IDC_C_DIRECTION_NUMBER, "03");  // only I1 or I2
        EXPECT_EQ(CString("01"), ControlText(page, IDC_C_DIRECTION_NUMBER));
        page.SetDlgItemText(IDC_C_DIRECTION_NUMBER, "02");
        // The input takes the low digit of byte 1 beside the mode: mode 8 on I2.
        EXPECT_EQ(0x82, r[1]);
        SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-c-mode-8").c_str());

        ChooseItem(page, IDC_C_MODE, "1");
        // The low digit still holds the 2 from mode 8; only the mode digit was replaced.
        EXPECT_EQ(0x12, r[1]);
        // The way back: the last preset digits return to byte 8, and bytes 4 to 7 become two Low
        // inputs again, so the preset still reads 123456 after both moves.
        EXPECT_EQ(0x56, r[8]);
        EXPECT_EQ(CString("123456"), ControlText(page, IDC_C_PRESET));
        EXPECT_EQ('L', r[4]);
        EXPECT_EQ('o', r[5]);
        EXPECT_EQ('L', r[6]);
        EXPECT_EQ('o', r[7]);
        EXPECT_TRUE(ControlEnabled(page, IDC_C_RESET));

        // Mode 0 switches the preset off. Entering mode 8 from there has to enable it again, which
        // the earlier change from mode 1 could not show.
        ChooseItem(page, IDC_C_MODE, "0");
        EXPECT_FALSE(ControlEnabled(page, IDC_C_PRESET_SOURCE));
        ChooseItem(page, IDC_C_MODE, "8");
        EXPECT_TRUE(ControlEnabled(page, IDC_C_PRESET_SOURCE)) << "mode 8 after mode 0";
        EXPECT_TRUE(ControlEnabled(page, IDC_C_PRESET));
    }, IDCANCEL);
    // Byte 1 is still mode 1 although the working copy went through modes 8, 1 and 0.
    EXPECT_EQ(0x10, Record(4)[1]) << "cancelled: the table is unchanged";
}

// In mode 9 the input is shown but cannot be changed, whereas mode 7 lets its number be chosen.
// Leaving the high-speed modes brings back an ordinary direction contact, set to Low.
TEST_F(CounterPageTest, HighSpeedModesShowTheInputAndTheABModeKeepsIt)
{
    Record(5)[1] = 0x92;  // mode 9 on input I2
    Run(5, [](CInstructionPage& page) {
        EXPECT_EQ(CString("9"), ChosenItem(page, IDC_C_MODE));
        EXPECT_EQ(CString("I"), ChosenItem(page, IDC_C_DIRECTION));
        EXPECT_EQ(CString("02"), ControlText(page, IDC_C_DIRECTION_NUMBER));
        EXPECT_FALSE(ControlEnabled(page, IDC_C_DIRECTION));
        EXPECT_FALSE(ControlEnabled(page, IDC_C_DIRECTION_NUMBER));
        EXPECT_TRUE(ControlEnabled(page, IDC_C_RESET));
        SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-page-c-mode-9").c_str());
        ChooseItem(page, IDC_C_MODE, "7");
        // I2 is not carried over from mode 9: a real change of mode starts on I1, so byte 1 is
        // 0x71.
        EXPECT_EQ(0x71, page.CurrentRecord()[1]) << "mode 7 starts on I1";
        EXPECT_TRUE(ControlEnabled(page, IDC_C_DIRECTION_NUMBER));
        page.SetDlgItemText(IDC_C_DIRECTION_NUMBER, "02");
        // The combo reports the same mode again. Were that handled as a change, the input would
        // fall back to I1.
        ChooseItem(page, IDC_C_MODE, "7");
        EXPECT_EQ(0x72, page.CurrentRecord()[1]) << "re-choosing the mode keeps the input";
        ChooseItem(page, IDC_C_MODE, "2");
        EXPECT_EQ('L', page.CurrentRecord()[4]);
        EXPECT_EQ(CString("Low"), ChosenItem(page, IDC_C_DIRECTION));
        EXPECT_TRUE(ControlEnabled(page, IDC_C_DIRECTION));
    }, IDCANCEL);
}

// The analog popups of the preset's combo name an input or the data
// register holding its other reading.
TEST_F(CounterPageTest, AnalogPopupsStoreTheirInputOrRegister)
{
    Run(6, [](CInstructionPage& page) {
        // The cast gives access to the preset's source combo, which owns the popups.
        auto& counter = static_cast<CCounterPage&>(page);
        ChooseItem(page, IDC_C_PRESET_SOURCE, "A");
        const BYTE* r = page.CurrentRecord();
        // Choosing A stores input 01 at once, before anything is picked in the popup that opens.
        EXPECT_EQ(0xA1, r[2]);
        CAIModeDlg& ai = *counter.m_presetSource.m_pAIMode;
        ASSERT_TRUE(ai.m_bShown);
        ai.CheckDlgButton(IDC_ANALOG_OPTION1, FALSE);
        ai.CheckDlgButton(IDC_ANALOG_OPTION2, TRUE);
        // Setting the check marks does not notify the popup; this click message does, and the list
        // entry is chosen only after it.
        ai.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_OPTION2, BN_CLICKED), 0);
        AfxPumpMessages();
        static_cast<CComboBox*>(ai.GetDlgItem(IDC_ANALOG_LIST))->SetCurSel(3);
        ai.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_LIST, CBN_SELCHANGE), 0);
        // The popup's choice reaches the page as a posted message, so the record is up to date
        // only after pumping.
        AfxPumpMessages();
        // With the second option the reading is held in a data register, so the preset is stored
        // as DR EB (code 3, number 0xEB) and the combo moves from A to DR by itself.
        EXPECT_EQ(0xA0, r[2]);
        EXPECT_EQ(3, r[3]);
        EXPECT_EQ(0xEB, r[8]);
        EXPECT_EQ(CString("DR"), ChosenItem(page, IDC_C_PRESET_SOURCE));
        EXPECT_EQ(CString("EB"), ControlText(page, IDC_C_PRESET_NUMBER));

        ChooseItem(page, IDC_C_PRESET_SOURCE, "AQ");
        CATAQModeDlg& ataq = *counter.m_presetSource.m_pATAQMode;
        ASSERT_TRUE(ataq.m_bShown);
        // Here the popup's option is left as it opened, so the entry names the output itself:
        // index 1 is AQ 02, stored as code 2 and number 2.
        static_cast<CComboBox*>(ataq.GetDlgItem(IDC_ANALOG_LIST))->SetCurSel(1);
        ataq.SendMessage(WM_COMMAND, MAKELONG(IDC_ANALOG_LIST, CBN_SELCHANGE), 0);
        AfxPumpMessages();
        EXPECT_EQ(0xA0, r[2]);
        EXPECT_EQ(2, r[3]);
        EXPECT_EQ(2, r[8]);
    }, IDCANCEL);
}

TEST_F(CounterPageTest, AMonitoredStationLocksTheCounterAndShowsItsLiveValues)
{
    program->m_bMonitoring = TRUE;
    // Mode 8, because the interval can be edited there when nothing is monitored, so finding it
    // disabled shows the lock at work.
    Record(7)[1] = 0x81;
    // The simulation counts from 0, so entry 6 is counter 7.
    program->m_SimCounters[6].current = 42;
    // Gate times are in hundredths: 150 is shown as 01.50 and 7 as 00.07. The live gate appears in
    // the interval box.
    program->m_SimCounters[6].gate = 150;
    program->m_SimCounters[6].gateShown = 7;
    Run(7, [](CInstructionPage& page) {
        EXPECT_EQ(CString("000042"), ControlText(page, IDC_C_CURRENT));
        EXPECT_EQ(CString("01.50"), ControlText(page, IDC_C_INTERVAL));
        EXPECT_EQ(CString("00.07"), ControlText(page, IDC_C_CURRENT2));
        for (int id : {IDC_ELEMENT_NUMBER, IDC_C_MODE, IDC_C_PRESET, IDC_C_PRESET_SOURCE, IDC_C_OFF_PRESET,
                       IDC_C_INTERVAL, IDC_C_INTERVAL_SOURCE, IDC_C_DIRECTION_NUMBER, IDC_C_RESET})
            EXPECT_FALSE(ControlEnabled(page, id)) << id;
        EXPECT_TRUE(ControlEnabled(page, IDC_PAGE_SYMBOL));
    }, IDCANCEL);
}

TEST_F(CounterPageTest, OlderSeriesEndsTheModesAtEightAndTheSourcesAtAR)
{
    // Takes the place of the series 0 station that SetUp made, and must come before Run.
    Station(1, 0);
    Run(1, [](CInstructionPage& page) {
        auto* modes = static_cast<CComboBox*>(page.GetDlgItem(IDC_C_MODE));
        // Nine entries for modes 0 to 8; mode 9 is not offered in this series.
        EXPECT_EQ(9, modes->GetCount());
        EXPECT_EQ(CString("(0~8)"), ControlText(page, IDC_C_MODE_RANGE));
        EXPECT_EQ(13, static_cast<CComboBox*>(page.GetDlgItem(IDC_C_PRESET_SOURCE))->GetCount());
    }, IDCANCEL);
}

// A high-speed counter reset by its own input is refused on OK.
TEST_F(CounterPageTest, AResetOnTheCountersOwnHighSpeedInputIsRefused)
{
    // Mode 7 starts on I1 and a newly chosen reset contact starts at 01, so the two clash without
    // a number being typed.
    const int result = Run(8, [this](CInstructionPage& page) {
        ChooseItem(page, IDC_C_MODE, "7");
        ChooseItem(page, IDC_C_RESET, "I");
        // Queued before OK is sent, because the refusal opens its message box while that call is
        // still running.
        script.MessageBox(IDOK);
        // The command goes to the editor, two windows above the page.
        page.GetParent()->GetParent()->SendMessage(WM_COMMAND, IDOK, 0);
    }, IDCANCEL);
    EXPECT_EQ(IDCANCEL, result);
    ASSERT_FALSE(script.messageTexts.empty());
    // After the refusal and the cancel the station still has the counter in mode 1.
    EXPECT_EQ(0x10, Record(8)[1]);
}

// In mode 8 bytes 6 and 7 hold preset digits, not a reset input: digits
// that read as "I01" are no clash with the counter's own input I1.
TEST_F(CounterPageTest, TheCompareModesPresetDigitsAreNoResetInput)
{
    // Typed as 000049, the preset's last digits are the byte 0x49, the code of 'I', and the Off
    // preset puts 1 beside it. In mode 7 these two bytes would be a reset on I01 and refused; here
    // OK must end the dialog with no message.
    const int result = Run(9, [](CInstructionPage& page) {
        ChooseItem(page, IDC_C_MODE, "8");
        page.SetDlgItemText(IDC_C_PRESET, "000049");  // third byte 0x49, 'I'
        page.SetDlgItemText(IDC_C_OFF_PRESET, "000001");
        const BYTE* r = page.CurrentRecord();
        EXPECT_EQ('I', r[6]);
        EXPECT_EQ(1, r[7]);
    });
    EXPECT_EQ(IDOK, result);
    // The record reached the station with the counter on I1, the very input the digits seem to
    // name.
    EXPECT_EQ(0x81, Record(9)[1]);
    EXPECT_EQ(0x49, Record(9)[6]);
}

} // namespace
