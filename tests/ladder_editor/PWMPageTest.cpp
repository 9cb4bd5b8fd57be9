// The P page: the modes each block and series offers, the constants' ranges
// (a constant confirmed with Enter is kept), operand references in the P
// table's own cell form, the analog popups' choices, the enable inputs by
// the model's ranges, live values while running, and the P coil conflicts.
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

// Drives the P page through the shared page fixture and checks what reaches the program's P table.
// A test prepares the program, opens the page on one record with Run, works the controls inside
// the callback, and compares the record's bytes once Run has returned. Checks inside the callback
// see the open page and its working record, while checks after it see what OK stored or what a
// refusal left alone. Program state that the page depends on, such as the model code, the
// simulation values or a coil in the ladder text, therefore has to be in place before Run.
class PWMPageTest : public CoilPageTest {
protected:
    PWMPageTest() : CoilPageTest(OPKIND_P) {}

    const BYTE* Record(int number) const { return program->BlockRecord(BLOCK_P, number); }
    void PutCoil(int line, const char* coil)
    {
        std::memcpy(program->m_LadderText + (line + 1) * program->m_nLineWidth - 4, coil, 4);
    }
};

TEST_F(PWMPageTest, EachBlockAndSeriesOffersItsModes)
{
    struct Case { int series; int number; const char* range; int count; };
    // The mode list depends on both the series and the P number: series 0 offers five modes on P01
    // but two on P02, and series 1 offers two and one. The output is tied to the number, not to
    // the series.
    const Case cases[] = {{0, 1, "(1~5)", 5}, {0, 2, "(1~2)", 2}, {1, 1, "(1~2)", 2}, {1, 2, "(1~1)", 1}};
    for (const Case& c : cases) {
        Station(c.series, 0x84);
        Run(c.number, [&c](CInstructionPage& page) {
            EXPECT_EQ(CString(c.range), ControlText(page, IDC_PWM_MODE_RANGE)) << c.series << c.number;
            EXPECT_EQ(c.count, static_cast<CComboBox*>(page.GetDlgItem(IDC_PWM_MODE))->GetCount());
            EXPECT_EQ(CString("1"), ChosenItem(page, IDC_PWM_MODE));
            EXPECT_EQ(c.number == 1 ? CString("01") : CString("02"), ChosenItem(page, IDC_PWM_OUTPUT));
        }, IDCANCEL);
    }
}

TEST_F(PWMPageTest, APulseTrainFrequencyStopsAt1000AndEnterKeepsTheTypedConstant)
{
    Run(1, [](CInstructionPage& page) {
        // The mode comes first because the limit on the left constant depends on it: here 1001 is
        // refused, while mode 1 accepts 32767 in the same field.
        ChooseItem(page, IDC_PWM_MODE, "2");
        EXPECT_EQ(CString("PF"), ControlText(page, IDC_PWM_HEAD_LEFT));
        EXPECT_FALSE(page.GetDlgItem(IDC_PWM_PAIR)->IsWindowEnabled());
        // A valid 100 is typed before 1001, so the check can tell a return to the previous text
        // from a reset to the default.
        page.SetDlgItemText(IDC_PWM_CONSTANT_LEFT, "100");
        page.SetDlgItemText(IDC_PWM_CONSTANT_LEFT, "1001");  // put back
        EXPECT_EQ(CString("100"), ControlText(page, IDC_PWM_CONSTANT_LEFT));
        page.SetDlgItemText(IDC_PWM_CONSTANT_LEFT, "1000");
        page.SetDlgItemText(IDC_PWM_CONSTANT_RIGHT, "32767");
        // Enter in the edit: the editor's OK, no focus change before it.
        page.SendMessage(WM_COMMAND, IDOK, 0);
    }, IDCANCEL);
    // A constant fills three bytes with two decimal digits in each: 1000 is 00 10 00 and 32767 is
    // 03 27 67. Run closes with IDCANCEL here, so these bytes can only come from the IDOK command
    // sent inside the callback.
    const BYTE expected[6] = {0, 0x10, 0x00, 0x03, 0x27, 0x67};
    // The mode is in the high digit and the pair in the low one: mode 2 with pair 1 gives 0x21.
    EXPECT_EQ(0x21, Record(1)[PWM_MODE_PAIR]);
    EXPECT_EQ(0, std::memcmp(Record(1) + PwmCellOffset(1, 0), expected, 6));
    EXPECT_EQ(1, Record(1)[PWM_LAYOUT]);
}

TEST_F(PWMPageTest, APulseWidthPairTakesReferencesAndInputs)
{
    Run(2, [this](CInstructionPage& page) {
        ChooseItem(page, IDC_PWM_PAIR, "3");
        page.SetDlgItemText(IDC_PWM_CONSTANT_LEFT, "32767");  // mode 1 takes it
        ChooseItem(page, IDC_PWM_SOURCE_RIGHT, "T");
        EXPECT_EQ(CString("01"), ControlText(page, IDC_PWM_NUMBER_RIGHT));
        page.SetDlgItemText(IDC_PWM_NUMBER_RIGHT, "12");
        // A timer reference shows up in the cell's first byte: the low digit is the number's own,
        // and the high digit changes with its tens. T12 gives 0xE2 here, and T05 gives 0xB5 after
        // OK. CurrentRecord holds the new value before OK is pressed.
        EXPECT_EQ(0xE2, page.CurrentRecord()[PwmCellOffset(3, 1)]);
        page.SetDlgItemText(IDC_PWM_NUMBER_RIGHT, "20");  // T has 01-1F: put back
        EXPECT_EQ(CString("12"), ControlText(page, IDC_PWM_NUMBER_RIGHT));
        page.SetDlgItemText(IDC_PWM_NUMBER_RIGHT, "05");
        ChooseItem(page, IDC_PWM_INPUT_HIGH, "M");
        page.SetDlgItemText(IDC_PWM_INPUT_HIGH_NUMBER, "40");
        ChooseItem(page, IDC_PWM_INPUT_LOW, "i");
        page.SetDlgItemText(IDC_PWM_INPUT_LOW_NUMBER, "0D");  // I has 01-0C: put back
        EXPECT_EQ(CString("01"), ControlText(page, IDC_PWM_INPUT_LOW_NUMBER));
        ShowEditor(page);
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("page-pwm").c_str()));
    });
    const BYTE* r = Record(2);
    EXPECT_EQ(0x13, r[PWM_MODE_PAIR]);
    EXPECT_EQ(32767, PwmCellConstant(r + PwmCellOffset(3, 0)));
    EXPECT_EQ(0xB5, r[PwmCellOffset(3, 1)]);
    // The inputs are three neighbouring pairs of letter and number, in the order low, middle,
    // high. The low one holds 01 because 0D was put back, and the high one holds 0x40, the typed
    // number read as hexadecimal.
    EXPECT_EQ(0, std::memcmp(r + PWM_INPUT_LOW, "i\x01\0\0M\x40", 6)) << "the middle input is left as it was";
}

TEST_F(PWMPageTest, ANarrowModelRefusesMarker40AsAnInput)
{
    // The model code is set before the page opens. The pulse width pair test stores M40 as an
    // input, so the refusal here comes from the model's smaller marker range.
    program->m_nModelCode = 0x04;
    Run(1, [](CInstructionPage& page) {
        ChooseItem(page, IDC_PWM_INPUT_MIDDLE, "M");
        page.SetDlgItemText(IDC_PWM_INPUT_MIDDLE_NUMBER, "40");
        EXPECT_EQ(CString("01"), ControlText(page, IDC_PWM_INPUT_MIDDLE_NUMBER));
    });
    EXPECT_EQ(0, std::memcmp(Record(1) + PWM_INPUT_MIDDLE, "M\x01", 2));
}

// Each row: the source chosen in the left column, the popup option and list
// entry chosen, and the cell written.
TEST_F(PWMPageTest, AnalogPopupChoicesWriteTheirOperands)
{
    struct Case { const char* source; int option; int entry; BYTE cell[3]; };
    const Case cases[] = {
        {"AQ", IDC_ANALOG_OPTION1, 0, {0xA0, 0x02, 0x01}},
        {"AQ", IDC_ANALOG_OPTION2, 2, {0xA0, 0x03, 0xD6}},
        {"AT", IDC_ANALOG_OPTION2, 0, {0xA0, 0x03, 0xCA}},
        {"A", IDC_ANALOG_OPTION1, 3, {0xA4, 0x00, 0x00}},
        {"A", IDC_ANALOG_OPTION2, 1, {0xA0, 0x03, 0xE9}},
    };
    // The record is not reset between rows, so a row opens on the cell the row before it stored.
    // Neighbouring rows expect different cells, so a choice that wrote nothing would fail.
    for (const Case& c : cases) {
        Run(1, [&c](CInstructionPage& page) {
            EXPECT_TRUE(ChooseAnalogReading(page, IDC_PWM_SOURCE_LEFT, c.source, c.option, c.entry));
        });
        EXPECT_EQ(0, std::memcmp(Record(1) + PwmCellOffset(1, 0), c.cell, 3)) << c.source << " " << c.option;
    }
}

TEST_F(PWMPageTest, ARunningStationShowsTheActivePairsValuesAndLocksTheInputs)
{
    // Index 0 of the simulation arrays belongs to P01, the record opened below. All of it is set
    // before Run, so the page finds the station already running when it opens.
    program->m_bSimulating = 1;
    program->m_SimPwm[0].selection = 4;
    program->m_SimPwm[0].period = 250;
    program->m_SimPwm[0].width = 120;
    program->m_PwmPhaseTime[0] = 1.2f;
    Run(1, [](CInstructionPage& page) {
        EXPECT_EQ(CString("4"), ControlText(page, IDC_PWM_ACTIVE_PAIR));
        EXPECT_EQ(CString("00250"), ControlText(page, IDC_PWM_CONSTANT_LEFT));
        EXPECT_EQ(CString("00120"), ControlText(page, IDC_PWM_CONSTANT_RIGHT));
        // The phase time of 1.2 is shown in thousandths, padded to five digits like the constants:
        // 01200.
        EXPECT_EQ(CString("01200"), ControlText(page, IDC_PWM_CURRENT_LEFT));
        for (int id : {IDC_ELEMENT_NUMBER, IDC_PWM_MODE, IDC_PWM_PAIR, IDC_PWM_CONSTANT_LEFT, IDC_PWM_SOURCE_RIGHT,
                       IDC_PWM_INPUT_LOW})
            EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
    });
    // This run closes with OK, so the left field still shows 00250 when the page is accepted. The
    // stored constant must stay at its default of 1.
    EXPECT_EQ(1, PwmCellConstant(Record(1) + PwmCellOffset(1, 0))) << "live values are not stored";
}

TEST_F(PWMPageTest, OkRefusesAPCoilWhileAnotherLinesP01UsesBothOutputs)
{
    // Mode 3 with pair 1. In this mode P01 occupies both outputs, which leaves none for the P02
    // edited below.
    program->BlockRecord(BLOCK_P, 1)[PWM_MODE_PAIR] = 0x31;
    PutCoil(1, "\x07P01");
    Run(2, [this](CInstructionPage& page) {
        // The answer is queued before OK is sent, because the message box opens and closes inside
        // that SendMessage call.
        script.MessageBox(IDOK);
        page.GetParent()->GetParent()->SendMessage(WM_COMMAND, IDOK, 0);
    }, IDCANCEL);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Q1 Q2 all occupied!"), script.messageTexts[0]);

    // The roles are swapped: the other line now holds P02, and the page edits P01. Mode 1 would
    // leave Q2 to P02, but the mode 4 chosen below needs it too, so the message names Q2 alone.
    program->BlockRecord(BLOCK_P, 1)[PWM_MODE_PAIR] = 0x11;
    PutCoil(1, "\x07P02");
    Run(1, [this](CInstructionPage& page) {
        ChooseItem(page, IDC_PWM_MODE, "4");
        script.MessageBox(IDOK);
        page.GetParent()->GetParent()->SendMessage(WM_COMMAND, IDOK, 0);
    }, IDCANCEL);
    // The script keeps the texts of both refusals, so the second one is found at index 1.
    ASSERT_EQ(2u, script.messageTexts.size());
    EXPECT_EQ(CString("Q2 occupied!"), script.messageTexts[1]);
    // A stored mode 4 would read 0x41. The record still holds mode 1, so the refused OK wrote
    // nothing.
    EXPECT_EQ(0x11, Record(1)[PWM_MODE_PAIR]);
}

} // namespace

namespace {

TEST_F(PWMPageTest, ReChoosingTheShownNumberShowsItsRecordAgain)
{
    Run(1, [](CInstructionPage& page) {
        page.SetDlgItemText(IDC_PWM_CONSTANT_LEFT, "250");
        // Choosing the number already shown loads the record from the table again, so the typed
        // 250 is dropped and the default 1 returns.
        ChooseItem(page, IDC_ELEMENT_NUMBER, "01");
        EXPECT_EQ(CString("00001"), ControlText(page, IDC_PWM_CONSTANT_LEFT));
    });
    EXPECT_EQ(1, PwmCellConstant(Record(1) + PwmCellOffset(1, 0)));
}

} // namespace
