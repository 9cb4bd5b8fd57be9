// The data register dialog: the reserved-register text of the typed number,
// the preset bounded by the register kind, and the number refused when
// another register block holds it.
#include "FbdDialogFixture.h"

#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/CDRBlockDlg.h"
#include "ladder_editor/CDRPageDlg.h"

namespace {

using DrDialogTest = FbdDialogTest;

// Follows one register from typing to the station file. The number is hexadecimal, so "ca" is
// register 202, booked at index 201, and the number 1 it was placed with is released.
TEST_F(DrDialogTest, NumberShowsReservedTextAndPresetIsSaved)
{
    CDR* dr = static_cast<CDR*>(Place(ELEM_DR));
    ModalScript script;
    script.Dialog(IDD_FBD_DR, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("01"), Text(d, IDC_FD_NUMBER));
        EXPECT_EQ(CString(), Text(d, IDC_FD_NOTE));
        Type(d, IDC_FD_NUMBER, "ca");
        CString format, expected;
        format.LoadString(IDS_DR_DESC_CA);
        // Built from the same string resource the dialog uses, so the check does not depend on the
        // wording.
        expected.Format(format.GetString(), 1);
        EXPECT_EQ(expected, Text(d, IDC_FD_NOTE));
        Type(d, IDC_FD_NUMBER, "F1");  // past the last register
        // A refused number brings back the last accepted one, CA, not the 01 the dialog opened
        // with.
        EXPECT_EQ(CString("CA"), Text(d, IDC_FD_NUMBER));
        Type(d, IDC_FD_PRESET, "1234");
        Type(d, IDC_FD_SYMBOL, "level");
        Screenshot(d, "fbd-dialog-dr");
    });
    EXPECT_EQ(IDOK, Edit(dr));
    EXPECT_EQ(0xCA, dr->m_nRegister);
    EXPECT_EQ(1234, dr->m_nPreset);
    EXPECT_EQ(CString("level"), dr->m_strSymbol);
    EXPECT_EQ(CString("B001"), dr->m_strName) << "the number is not the name";
    EXPECT_EQ(0, Kind(ELEM_DR).m_used[0]);
    EXPECT_EQ(1, Kind(ELEM_DR).m_used[0xCA - 1]);
    const auto back = Reloaded("dr.mfb");
    const CDR* loaded = static_cast<const CDR*>(Named(*back, "B001"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(1234, loaded->m_nPreset);
    EXPECT_EQ(0xCA, loaded->m_nRegister);
}

// Typed presets by the station's register kind: what stands and what is undone.
TEST_F(DrDialogTest, PresetTypingFollowsTheRegisterKind)
{
    // Type 1 holds signed values, -32768 to 32767, and type 0 unsigned ones, 0 to 65535. One step
    // past a bound brings back the 0 shown before, as does a minus sign inside the number.
    struct Case {
        int registerType;
        const char* typed;
        const char* shown;
    } cases[] = {
        {1, "-32768", "-32768"}, {1, "-32769", "0"}, {1, "32768", "0"},  {1, "1-2", "0"},
        {0, "65535", "65535"},   {0, "65536", "0"},  {0, "-1", "0"},     {0, "1234567", "0"},
    };
    for (const Case& t : cases) {
        // Set before the dialog opens, so that it applies the bounds of this row's kind.
        program->m_nRegisterType = t.registerType;
        CDR* dr = static_cast<CDR*>(Place(ELEM_DR));
        ModalScript script;
        script.Dialog(IDD_FBD_DR, IDCANCEL, [&](CDialog& d) {
            Type(d, IDC_FD_PRESET, t.typed);
            EXPECT_EQ(CString(t.shown), Text(d, IDC_FD_PRESET)) << t.registerType << " " << t.typed;
        });
        EXPECT_EQ(IDCANCEL, Edit(dr));
        // Cancel must leave the preset at 0 even where the typed value was accepted, as with
        // 65535.
        EXPECT_EQ(0, dr->m_nPreset);
    }
}

TEST_F(DrDialogTest, NumberOfAnotherRegisterIsRefused)
{
    CDR* dr = static_cast<CDR*>(Place(ELEM_DR));
    Place(ELEM_DR);  // number 2
    ModalScript script;
    script.Dialog(IDD_FBD_DR, IDOK, [&](CDialog& d) {
        Type(d, IDC_FD_NUMBER, "2");
        // The answer has to be waiting before OK is pressed, since the box runs within the press.
        script.MessageBox(IDOK);
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        EXPECT_TRUE(Focused(d, IDC_FD_NUMBER));
        // Register 1 is this block's own number, so falling back to it does not count as double
        // use.
        Type(d, IDC_FD_NUMBER, "0");
    });
    EXPECT_EQ(IDOK, Edit(dr));
    EXPECT_EQ(DoubleUsedText("DR ", 2), script.messageTexts.at(0));
    EXPECT_EQ(1, dr->m_nRegister);  // "0" stands for 01
}

} // namespace
