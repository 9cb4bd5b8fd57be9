// The T page: a new timer's defaults, the preset and input number ranges
// (refused texts taken back), the mode 7 pair of a timer and the next, the
// last timer refusing the pair, and OK writing the station's timer table.
#include "ladder_editor/CContactCoilDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "platform/CEdit.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Keys typed into a field of the shown editor, from the caret at the start.
void TypeInto(CInstructionPage& page, int id, const char* keys)
{
    ShowEditor(page);
    auto* edit = static_cast<CEdit*>(page.GetDlgItem(id));
    edit->SetFocus();
    edit->SetSel(0, 0);
    for (const char* k = keys; *k; ++k)
        SimulateKey(edit, UINT(*k == '.' ? 0xBE : *k));
}

class TimerPageTest : public CoilPageTest {
protected:
    TimerPageTest() : CoilPageTest(OPKIND_T) {}

    BYTE* Record(int number) const { return program->BlockRecord(BLOCK_T, number); }
};

TEST_F(TimerPageTest, ANewTimerShowsModeOneAConstantPresetAndNoResetInput)
{
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("1"), ChosenItem(page, IDC_TIMER_MODE));
        EXPECT_EQ(CString("0.01SEC"), ChosenItem(page, IDC_TIMER_BASE));
        EXPECT_EQ(CString("N"), ChosenItem(page, IDC_TIMER_SOURCE));
        EXPECT_EQ(CString("00.00"), ControlText(page, IDC_TIMER_PRESET));
        EXPECT_FALSE(page.GetDlgItem(IDC_TIMER_RESET)->IsWindowEnabled());
        EXPECT_FALSE(page.GetDlgItem(IDC_TIMER_NUMBER)->IsWindowEnabled());
        EXPECT_FALSE(page.GetDlgItem(IDC_TIMER_BASE2)->IsWindowEnabled());
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_OUTPUT_NORMAL));
    }, IDCANCEL);
}

// Each case: the preset type chosen, the number typed, the text then shown
// and the preset bytes (3, 4) and block number stored.
TEST_F(TimerPageTest, PresetOperandNumbersFollowTheirTypesRange)
{
    struct Case { const char* type; const char* typed; const char* shown; BYTE b3, b4, block; };
    const Case cases[] = {
        {"T", "12", "12", 0xE2, 0, 0},  {"T", "20", "01", 0xB1, 0, 0},  {"C", "00", "01", 0xC1, 0, 0},
        {"V", "5", "5", 0xD5, 0, 0},    {"V", "09", "01", 0xD1, 0, 0},  {"A", "08", "08", 0xA8, 0, 0},
        {"DR", "FF", "F0", 0xA0, 3, 0xF0}, {"AT", "05", "01", 0xA0, 1, 1}, {"AR", "0F", "0F", 0xA0, 8, 0x0F},
        {"NI", "1F", "1F", 0xA0, 9, 0x1F}, {"AS", "G1", "01", 0xA0, 4, 1},
    };
    Run(1, [&cases](CInstructionPage& page) {
        for (const Case& c : cases) {
            ChooseItem(page, IDC_TIMER_SOURCE, c.type);
            page.SetDlgItemText(IDC_TIMER_NUMBER, c.typed);
            const BYTE* r = page.CurrentRecord();
            EXPECT_EQ(CString(c.shown), ControlText(page, IDC_TIMER_NUMBER)) << c.type << " " << c.typed;
            EXPECT_EQ(c.b3, r[TIMER_PRESET]) << c.type << " " << c.typed;
            EXPECT_EQ(c.b4, r[TIMER_PRESET + 1]) << c.type << " " << c.typed;
            if (c.b3 == PRESET_BLOCK_SOURCE) {
                EXPECT_EQ(c.block, r[TIMER_BLOCK]) << c.type << " " << c.typed;
            }
        }
        ChooseItem(page, IDC_TIMER_SOURCE, "T");
        page.SetDlgItemText(IDC_TIMER_NUMBER, "12");
        page.SelectNumber(0);  // shown again from the stored 0xE2
        EXPECT_EQ(CString("T"), ChosenItem(page, IDC_TIMER_SOURCE));
        EXPECT_EQ(CString("12"), ControlText(page, IDC_TIMER_NUMBER));
    }, IDCANCEL);
}

TEST_F(TimerPageTest, ResetInputNumbersFollowTheLettersRangeAndOkWritesTheRecord)
{
    Run(3, [](CInstructionPage& page) {
        ChooseItem(page, IDC_TIMER_MODE, "2");
        EXPECT_TRUE(page.GetDlgItem(IDC_TIMER_RESET)->IsWindowEnabled());
        ChooseItem(page, IDC_TIMER_RESET, "I");
        EXPECT_EQ(CString("01"), ControlText(page, IDC_TIMER_RESET_NUMBER));
        page.SetDlgItemText(IDC_TIMER_RESET_NUMBER, "0D");  // I has 01-0C
        EXPECT_EQ(CString("01"), ControlText(page, IDC_TIMER_RESET_NUMBER));
        page.SetDlgItemText(IDC_TIMER_RESET_NUMBER, "c");
        EXPECT_EQ(CString("0C"), ControlText(page, IDC_TIMER_RESET_NUMBER));
        ChooseItem(page, IDC_TIMER_BASE, "1SEC");
        page.SetDlgItemText(IDC_TIMER_PRESET, "250");
    });
    const BYTE expected[] = {0x83, 0x23, 0x02, 0x50, 'I', 0x0C, 0, 'L', 'o'};
    EXPECT_EQ(0, std::memcmp(Record(3), expected, sizeof expected));
}

TEST_F(TimerPageTest, ThePairEditsThisTimerAndTheNextAndTheLastTimerRefusesIt)
{
    Run(5, [](CInstructionPage& page) {
        ClickButton(page, IDC_OUTPUT_PULSE);
        EXPECT_TRUE(page.GetDlgItem(IDC_TIMER_BASE2)->IsWindowEnabled());
        EXPECT_EQ(CString("T05"), ControlText(page, IDC_TIMER_PAIR1));
        EXPECT_EQ(CString("T06"), ControlText(page, IDC_TIMER_PAIR2));
        EXPECT_EQ(CString("7"), ChosenItem(page, IDC_TIMER_MODE));
        ChooseItem(page, IDC_TIMER_BASE2, "0.1SEC");
        TypeInto(page, IDC_TIMER_PRESET2, "0125");
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("coil-editor-t-page").c_str()));
        EXPECT_EQ(OUTPUT_PULSE, page.m_nOutputType);
    });
    const BYTE first[] = {0x85, 0x71, 0, 0, 'T', 6};
    const BYTE second[] = {0x86, 0x72, 0x01, 0x25, 'T', 6};
    EXPECT_EQ(0, std::memcmp(Record(5), first, sizeof first));
    EXPECT_EQ(0, std::memcmp(Record(6), second, sizeof second));

    std::vector<BYTE> before(Record(31), Record(31) + 10);
    Run(31, [](CInstructionPage& page) {
        ClickButton(page, IDC_OUTPUT_PULSE);
        EXPECT_TRUE(page.IsDlgButtonChecked(IDC_OUTPUT_NORMAL));
        EXPECT_FALSE(page.IsDlgButtonChecked(IDC_OUTPUT_PULSE));
        ChooseItem(page, IDC_TIMER_MODE, "7");  // no next timer: refused, nothing written
        EXPECT_EQ(CString("1"), ChosenItem(page, IDC_TIMER_MODE));
        EXPECT_FALSE(page.GetDlgItem(IDC_TIMER_BASE2)->IsWindowEnabled());
        EXPECT_EQ(OUTPUT_NORMAL, page.m_nOutputType);
    });
    EXPECT_EQ(0, std::memcmp(Record(31), before.data(), before.size()));
}

// "-[" sets the next timer back to mode 1 only when the pair is left; a
// plain timer's next neighbour keeps its own mode.
TEST_F(TimerPageTest, CoilTypeResetsTheNextTimerOnlyWhenLeavingThePair)
{
    SetTimerMode(Record(6), 4);
    Run(5, [](CInstructionPage& page) {
        ChooseItem(page, IDC_TIMER_MODE, "3");
        ClickButton(page, IDC_OUTPUT_NORMAL);
    });
    EXPECT_EQ(1, RecordMode(Record(5)));
    EXPECT_EQ(4, RecordMode(Record(6)));

    Run(5, [](CInstructionPage& page) {
        ClickButton(page, IDC_OUTPUT_PULSE);
        ClickButton(page, IDC_OUTPUT_NORMAL);
        EXPECT_FALSE(page.GetDlgItem(IDC_TIMER_BASE2)->IsWindowEnabled());
    });
    EXPECT_EQ(1, RecordMode(Record(5)));
    EXPECT_EQ(1, RecordMode(Record(6)));
}

TEST_F(TimerPageTest, OlderSeriesEndsTheModesAtSevenAndTheTypesAtAR)
{
    Station(1, 0);
    Run(1, [](CInstructionPage& page) {
        for (int id : {IDC_TIMER_MODE, IDC_TIMER_SOURCE}) {
            auto* combo = static_cast<CComboBox*>(page.GetDlgItem(id));
            CString last;
            combo->GetLBText(combo->GetCount() - 1, last);
            EXPECT_EQ(CString(id == IDC_TIMER_MODE ? "7" : "AR"), last);
        }
    }, IDCANCEL);
}

TEST_F(TimerPageTest, ARunningStationLocksTheTimersSettings)
{
    program->m_bMonitoring = TRUE;
    Run(1, [](CInstructionPage& page) {
        for (int id : {IDC_ELEMENT_NUMBER, IDC_TIMER_MODE, IDC_TIMER_BASE, IDC_TIMER_PRESET, IDC_TIMER_SOURCE, IDC_OUTPUT_PULSE})
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
    }, IDCANCEL);
}

} // namespace

namespace {

// Each row: the type list (first timer or, in the pair, the next), the
// analog source, the popup option and entry chosen, and the preset bytes 3,
// 4 and the block number written into that timer's record.
TEST_F(TimerPageTest, AnalogReadingsChosenInThePopupsAreStoredAsPresets)
{
    struct Case { int list; const char* source; int option; int entry; BYTE b3, b4, block; };
    const Case cases[] = {
        {IDC_TIMER_SOURCE, "A", IDC_ANALOG_OPTION1, 3, 0xA4, 0, 0},
        {IDC_TIMER_SOURCE, "A", IDC_ANALOG_OPTION3, 2, 0xA0, 3, 0xE6},
        {IDC_TIMER_SOURCE, "AT", IDC_ANALOG_OPTION1, 2, 0xA0, 1, 3},
        {IDC_TIMER_SOURCE, "AT", IDC_ANALOG_OPTION2, 1, 0xA0, 3, 0xCB},
        {IDC_TIMER_SOURCE2, "AQ", IDC_ANALOG_OPTION2, 0, 0xA0, 3, 0xD4},
    };
    for (const Case& c : cases) {
        Run(5, [&c](CInstructionPage& page) {
            if (c.list == IDC_TIMER_SOURCE2)
                ChooseItem(page, IDC_TIMER_MODE, "7");
            EXPECT_TRUE(ChooseAnalogReading(page, c.list, c.source, c.option, c.entry)) << c.source;
            if (c.list == IDC_TIMER_SOURCE2) {
                ShowEditor(page);
                SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("page-timer-analog-popup").c_str());
            }
        });
        const BYTE* r = Record(c.list == IDC_TIMER_SOURCE2 ? 6 : 5);
        EXPECT_EQ(c.b3, r[TIMER_PRESET]) << c.source << " " << c.option;
        EXPECT_EQ(c.b4, r[TIMER_PRESET + 1]) << c.source << " " << c.option;
        if (c.b3 == PRESET_BLOCK_SOURCE) {
            EXPECT_EQ(c.block, r[TIMER_BLOCK]) << c.source << " " << c.option;
        }
        program->ResetBlockParameters();
    }
}

} // namespace

namespace {

// The preset fields take the time base's mask: the digits fill it in order,
// past the point, in either column of the pair; letters are no digits; the
// stored digits read through the mask of a new time base.
TEST_F(TimerPageTest, PresetKeysFillTheTimeBasesMask)
{
    struct Case { const char* base; int field; const char* keys; const char* shown; BYTE b3, b4; };
    const Case cases[] = {
        {"0.01SEC", IDC_TIMER_PRESET, "1234", "12.34", 0x12, 0x34},
        {"0.01SEC", IDC_TIMER_PRESET, "123", "12.30", 0x12, 0x30},
        {"0.1SEC", IDC_TIMER_PRESET, "1234", "123.4", 0x12, 0x34},
        {"1MIN", IDC_TIMER_PRESET, "1234", "1234", 0x12, 0x34},
        {"1SEC", IDC_TIMER_PRESET, "9G9", "9900", 0x99, 0x00},
        {"0.01SEC", IDC_TIMER_PRESET2, "1234", "12.34", 0x12, 0x34},
    };
    for (const Case& c : cases) {
        SetUp();
        Run(5, [&c](CInstructionPage& page) {
            const BOOL second = c.field == IDC_TIMER_PRESET2;
            if (second)
                ClickButton(page, IDC_OUTPUT_PULSE);
            ChooseItem(page, second ? IDC_TIMER_BASE2 : IDC_TIMER_BASE, c.base);
            TypeInto(page, c.field, c.keys);
            EXPECT_EQ(CString(c.shown), ControlText(page, c.field)) << c.base << " " << c.keys;
        });
        const BYTE* r = Record(c.field == IDC_TIMER_PRESET2 ? 6 : 5);
        EXPECT_EQ(c.b3, r[TIMER_PRESET]) << c.base << " " << c.keys;
        EXPECT_EQ(c.b4, r[TIMER_PRESET + 1]) << c.base << " " << c.keys;
    }
    Record(5)[TIMER_PRESET] = 0x12;
    Record(5)[TIMER_PRESET + 1] = 0x34;
    Run(5, [](CInstructionPage& page) {
        ChooseItem(page, IDC_TIMER_BASE, "0.1SEC");
        EXPECT_EQ(CString("123.4"), ControlText(page, IDC_TIMER_PRESET));
    }, IDCANCEL);
}

// "0" stores 01, a lone digit c stores 0c and a key typed into a full field
// overwrites the digit after the caret, in the preset and reset numbers alike.
TEST_F(TimerPageTest, NumberFieldsFollowTheTypedNumberRule)
{
    Run(3, [](CInstructionPage& page) {
        ChooseItem(page, IDC_TIMER_MODE, "2");
        ChooseItem(page, IDC_TIMER_RESET, "M");
        TypeInto(page, IDC_TIMER_RESET_NUMBER, "0");
        EXPECT_EQ(1, page.CurrentRecord()[TIMER_RESET + 1]);
        TypeInto(page, IDC_TIMER_RESET_NUMBER, "23");
        EXPECT_EQ(CString("23"), ControlText(page, IDC_TIMER_RESET_NUMBER));
        EXPECT_EQ(0x23, page.CurrentRecord()[TIMER_RESET + 1]);

        ChooseItem(page, IDC_TIMER_SOURCE, "C");
        TypeInto(page, IDC_TIMER_NUMBER, "0");
        EXPECT_EQ(0xC1, page.CurrentRecord()[TIMER_PRESET]);
        TypeInto(page, IDC_TIMER_NUMBER, "17");  // the 7 overwrites the digit after the caret
        EXPECT_EQ(CString("17"), ControlText(page, IDC_TIMER_NUMBER));
        EXPECT_EQ(0xF7, page.CurrentRecord()[TIMER_PRESET]);
        page.SetDlgItemText(IDC_TIMER_NUMBER, "");
        TypeInto(page, IDC_TIMER_NUMBER, "7");
        EXPECT_EQ(CString("7"), ControlText(page, IDC_TIMER_NUMBER));
        EXPECT_EQ(0xC7, page.CurrentRecord()[TIMER_PRESET]);
    }, IDCANCEL);
}

TEST_F(TimerPageTest, ThePairRadioIsOfferedForEveryTimerButTheLastInAnyMode)
{
    struct Case { int number; const char* mode; BOOL offered; };
    for (const Case& c : {Case{5, "0", TRUE}, Case{5, "3", TRUE}, Case{31, "0", FALSE}, Case{31, "1", FALSE}}) {
        Run(c.number, [&c](CInstructionPage& page) {
            ChooseItem(page, IDC_TIMER_MODE, c.mode);
            EXPECT_EQ(c.offered, ControlEnabled(page, IDC_OUTPUT_PULSE)) << c.number << " mode " << c.mode;
        }, IDCANCEL);
    }
}

} // namespace
