// The V dialog: the channel tables shown for the chosen name, the gain and
// offset fields keeping their ranges, and OK writing the tables, the V
// element and the analog input of the channel.
#include "FbdDialogFixture.h"

#include "fbd_dialogs/CVInputBlockDlg.h"

namespace {

using VInputDialogTest = FbdDialogTest;

// Both halves rest on one formula, result = value * gain + offset. For V02 that is 1.5 * 4 - 3 =
// 3.00, read off the dialog, and for V01 it is 5 * 10 + 3 = 53, read back after OK.
TEST_F(VInputDialogTest, ChosenNameShowsItsChannelAndOkWritesTheTables)
{
    // The analog input has to stand in the diagram before OK, because the last step of the write
    // reaches the Ai01 element itself and not just the tables.
    CItemBase* ai = Place(ELEM_AINPUT);  // Ai01
    CV* v = static_cast<CV*>(Place(ELEM_VINPUT));  // V01
    // The tables are indexed by channel number, so entry 2 belongs to V02 and Ai02. The set flag
    // of entry 1 is what OK raises further down.
    program->m_fAiValue[2] = 1.5f;
    program->m_nAnalogGain[2] = 4;
    program->m_nAnalogOffset[2] = -3;
    program->m_nAnalogSetFlag[2] = 0;
    ModalScript script;
    script.Dialog(IDD_FBD_VINPUT, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("Ai01"), Text(d, IDC_FBD_V_CHANNEL));
        Choose(d, IDC_FBD_V_NAME, "V02");
        EXPECT_EQ(CString("Ai02"), Text(d, IDC_FBD_V_CHANNEL));
        EXPECT_EQ(CString("3.00"), Text(d, IDC_FBD_V_RESULT));
        EXPECT_EQ(CString("1.50"), Text(d, IDC_FBD_V_VALUE));
        EXPECT_EQ(CString("4"), Text(d, IDC_FBD_V_GAIN));
        EXPECT_EQ(CString("-3"), Text(d, IDC_FBD_V_OFFSET));
        // Going back to V01 before typing means the typed values must land in entry 1. Entry 2
        // still holding 1.5 afterwards shows that merely looking at V02 wrote nothing there.
        Choose(d, IDC_FBD_V_NAME, "V01");
        Type(d, IDC_FBD_V_VALUE, "5.00");
        Type(d, IDC_FBD_V_GAIN, "10");
        Type(d, IDC_FBD_V_OFFSET, "+3");
        Screenshot(d, "fbd-dialog-v-input");
    });
    EXPECT_EQ(IDOK, Edit(v));
    EXPECT_FLOAT_EQ(53.0f, program->m_fVValue[1]);
    EXPECT_FLOAT_EQ(53.0f, v->m_fValue);
    EXPECT_FLOAT_EQ(5.0f, static_cast<CAinput*>(ai)->m_fAnalogValue);
    EXPECT_EQ(1, program->m_nAnalogSetFlag[1]);
    EXPECT_FLOAT_EQ(1.5f, program->m_fAiValue[2]);

    // A second opening shows that the result is rebuilt from what OK stored. Cancel ends it, so
    // this check changes no state.
    ModalScript again;
    again.Dialog(IDD_FBD_VINPUT, IDCANCEL, [&](CDialog& d) { EXPECT_EQ(CString("53.00"), Text(d, IDC_FBD_V_RESULT)); });
    Edit(v);
}

TEST_F(VInputDialogTest, GainAndOffsetKeepTheirRanges)
{
    // The empty text and a lone sign count as valid because they occur on the way to a number such
    // as +5. The lower limit lies between -50 and -51, and a leading zero is refused.
    const struct { const char* text; BOOL kept; } offsets[] = {
        {"+5", TRUE}, {"-50", TRUE}, {"12", TRUE}, {"7", TRUE}, {"", TRUE},
        {"60", FALSE}, {"-51", FALSE}, {"05", FALSE}, {"+", TRUE}, {"a", FALSE},
    };
    for (const auto& o : offsets)
        EXPECT_EQ(o.kept, IsOffsetText(o.text)) << o.text;

    CItemBase* v = Place(ELEM_VINPUT);
    ModalScript script;
    script.Dialog(IDD_FBD_VINPUT, IDOK, [&](CDialog& d) {
        Type(d, IDC_FBD_V_OFFSET, "-7");
        // A refused text leaves the last accepted one in place, so -7 has to be typed first to
        // give the field something to fall back to.
        Type(d, IDC_FBD_V_OFFSET, "-70");
        EXPECT_EQ(CString("-7"), Text(d, IDC_FBD_V_OFFSET));
        Type(d, IDC_FBD_V_GAIN, "999");
        Type(d, IDC_FBD_V_GAIN, "1000");
        EXPECT_EQ(CString("999"), Text(d, IDC_FBD_V_GAIN));
        Type(d, IDC_FBD_V_OFFSET, "7");
    });
    EXPECT_EQ(IDOK, Edit(v));
    EXPECT_EQ(999, program->m_nAnalogGain[1]);
    EXPECT_EQ(7, program->m_nAnalogOffset[1]);
    EXPECT_EQ(1, program->m_nAnalogSetFlag[1]);
}

TEST_F(VInputDialogTest, CancelLeavesTheTablesAndSimulatorFixesTheName)
{
    CItemBase* v = Place(ELEM_VINPUT);
    // The flag must be set before the dialog opens, since the script looks at the name field as
    // soon as it runs.
    program->m_bSimulating = 1;
    ModalScript script;
    script.Dialog(IDD_FBD_VINPUT, IDCANCEL, [&](CDialog& d) {
        EXPECT_FALSE(Enabled(d, IDC_FBD_V_NAME));
        Type(d, IDC_FBD_V_GAIN, "77");
    });
    EXPECT_EQ(IDCANCEL, Edit(v));
    // The gain is 10 without the test having set it, so a 77 here would mean that typing alone had
    // reached the table.
    EXPECT_EQ(10, program->m_nAnalogGain[1]);
}

} // namespace
