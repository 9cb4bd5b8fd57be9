// The LG dialog: the preset as a constant or an operand's number, the
// reference checked while typed, a constant above 32767 ms refused.
#include "FbdDialogFixture.h"

namespace {

using LgDialogTest = FbdDialogTest;

// Loads an operand reference into the dialog, changes it by typing, then follows the stored result
// into a saved and reloaded station.
TEST_F(LgDialogTest, PresetTypesAndReferencesGoBackToTheBlock)
{
    CLG* lg = static_cast<CLG*>(Place(ELEM_LG));
    // The kind and number are set on the block before the dialog opens, so the first checks cover
    // loading: 3 shows as 03, while the constant field shows 0 and is disabled.
    lg->m_nPresetKind = SOURCE_AT;
    lg->m_nPreset = 3;
    ModalScript script;
    script.Dialog(IDD_FBD_LG, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("03"), Text(d, IDC_LG_REF));
        EXPECT_TRUE(Enabled(d, IDC_LG_REF));
        EXPECT_EQ(CString("0"), Text(d, IDC_LG_PRESET));
        EXPECT_FALSE(Enabled(d, IDC_LG_PRESET));
        Choose(d, IDC_LG_TYPE, "AQ");
        // A new operand type starts again at its first number, 01, instead of carrying 03 over.
        EXPECT_EQ(CString("01"), Text(d, IDC_LG_REF));
        // For AQ a 5 falls back to 01 while a 4 stays, so the bound lies between them.
        Type(d, IDC_LG_REF, "5");
        EXPECT_EQ(CString("01"), Text(d, IDC_LG_REF));
        Type(d, IDC_LG_REF, "4");
        EXPECT_EQ(CString("04"), Text(d, IDC_LG_REF));
        Choose(d, IDC_LG_TYPE, "B");
        // B numbers take three digits: 500 falls back to 001, and 42 is what OK stores.
        Type(d, IDC_LG_REF, "500");
        EXPECT_EQ(CString("001"), Text(d, IDC_LG_REF));
        Type(d, IDC_LG_REF, "42");
        Type(d, IDC_FBD_SYMBOL, "log");
        Screenshot(d, "fbd-dialog-lg");
    });
    EXPECT_EQ(IDOK, Edit(lg));
    EXPECT_EQ(SOURCE_B, lg->m_nPresetKind);
    EXPECT_EQ(42, lg->m_nPreset);
    EXPECT_EQ(CString("log"), lg->m_strSymbol);
    const auto back = Reloaded("lg.mfb");
    const CLG* loaded = static_cast<const CLG*>(Named(*back, lg->m_strName));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(42, loaded->m_nPreset);
}

TEST_F(LgDialogTest, ConstantAboveTheRangeIsRefused)
{
    CLG* lg = static_cast<CLG*>(Place(ELEM_LG));
    ModalScript script;
    CString shown;
    script.Dialog(IDD_FBD_LG, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("0"), Text(d, IDC_LG_PRESET));
        Type(d, IDC_LG_PRESET, "40000");
        // The box is announced before the press because OK raises it while the press is still
        // being handled.
        ExpectErrorBox(script, shown);
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        EXPECT_TRUE(Focused(d, IDC_LG_PRESET));
        // 32767 is the last accepted value. It is typed into the same dialog, which the refusal
        // left open, so the closing IDOK succeeds.
        Type(d, IDC_LG_PRESET, "32767");
    });
    EXPECT_EQ(IDOK, Edit(lg));
    EXPECT_EQ(LoadedString(IDS_FBD_BLOCK_OVER_RANGE), shown);
    EXPECT_EQ(SOURCE_CONSTANT, lg->m_nPresetKind);
    EXPECT_EQ(32767, lg->m_nPreset);
}

} // namespace
