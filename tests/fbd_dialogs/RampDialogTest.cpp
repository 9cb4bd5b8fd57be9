// The analog ramp dialog: each mode's presets and defaults, the ranges of
// the mode at the time of typing, the gain and Ta forms, and the pins a
// change of mode leaves.
#include "FbdDialogFixture.h"

#include "fbd_dialogs/CARBlockDlg.h"

namespace {

// Adds a pin count to the common fixture, so a test can see whether a mode change also reached the
// program's pin list and not just the block's m_nPinCount.
class RampDialogTest : public FbdDialogTest {
protected:
    // Pins belong to a block by its element name, so the count holds as long as the pins carry the
    // item's present name. Each comparison adds 0 or 1.
    int Pins(const CItemBase* item)
    {
        int count = 0;
        for (int i = 0; i < program->m_PinList.GetCount(); ++i)
            count += program->m_PinList.GetAt(i).m_strElemName == item->m_strName;
        return count;
    }
};

TEST_F(RampDialogTest, ModeTwoTakesItsDefaultsAndTaAndLosesItsOffsetPin)
{
    CAR* ar = static_cast<CAR*>(Place(ELEM_AR));
    // Counted before the mode changes, as the base for both later comparisons.
    const int pinsOfModeOne = Pins(ar);
    ar->m_fGain = 1.5f;
    ar->m_nDecimals = 2;
    ModalScript script;
    script.Dialog(IDD_FBD_AR, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("1"), Chosen(d, IDC_FR2_MODE));
        EXPECT_EQ(CString("1.50"), Text(d, IDC_FR2_GAIN));
        EXPECT_FALSE(Shown(d, IDC_FR2_TA));
        // The last 1 would make -10001, so it is refused and -1000 stays.
        TypeKeys(d, IDC_FR2_LEVEL1, "-10001");  // below mode 1's -10000
        EXPECT_EQ(CString("-1000"), Text(d, IDC_FR2_LEVEL1));
        TypeKeys(d, IDC_FR2_RATE, "0");  // mode 1's rate starts at 1
        EXPECT_EQ(CString("1"), Text(d, IDC_FR2_RATE));
        // The change replaces what was typed by mode 2's defaults and also swaps the ranges the
        // keys are checked against, so the rate now takes the 0 it refused before.
        Choose(d, IDC_FR2_MODE, "2");
        for (int id : {IDC_FR2_LEVEL1, IDC_FR2_LEVEL2, IDC_FR2_MAX, IDC_FR2_STSP})
            EXPECT_EQ(CString("0"), Text(d, id)) << id;
        EXPECT_EQ(CString("1000"), Text(d, IDC_FR2_RATE));
        EXPECT_EQ(CString("0010.0"), Text(d, IDC_FR2_TA));
        EXPECT_TRUE(Shown(d, IDC_FR2_TA));
        EXPECT_FALSE(Shown(d, IDC_FR2_OFFSET));
        EXPECT_EQ(LoadedString(IDS_FBD_TA) + ":", Text(d, IDC_FR2_LABEL6));
        TypeKeys(d, IDC_FR2_RATE, "0");  // mode 2 takes 0
        EXPECT_EQ(CString("0"), Text(d, IDC_FR2_RATE));
        TypeKeys(d, IDC_FR2_LEVEL2, "-5");  // mode 2's levels start at 0
        EXPECT_EQ(CString("-"), Text(d, IDC_FR2_LEVEL2));  // the lone minus counts 0
        TypeKeys(d, IDC_FR2_MAX, "32767");
        Type(d, IDC_FR2_TA, "0012.5");
        Screenshot(d, "fbd-dialog-ar");
    });
    EXPECT_EQ(IDOK, Edit(ar));
    EXPECT_EQ(2, ar->m_nMode);
    EXPECT_EQ(32767, ar->m_nLevel[2]);
    EXPECT_EQ(0, ar->m_nRate);
    // Ta shares m_fGain with the gain of mode 1, so this 12.5 is the typed Ta and the earlier 1.5
    // is gone.
    EXPECT_FLOAT_EQ(12.5f, ar->m_fGain);
    EXPECT_EQ(2, ar->m_nDecimals);
    EXPECT_EQ(11, ar->m_nPinCount);
    EXPECT_EQ(pinsOfModeOne - 1, Pins(ar));
    const auto back = Reloaded("ar.mfb");
    const CAR* loaded = static_cast<const CAR*>(Named(*back, ar->m_strName));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(2, loaded->m_nMode);
    EXPECT_FLOAT_EQ(12.5f, loaded->m_fGain);

    // The same block is opened again, now in mode 2. Going back to mode 1 sets its defaults once
    // more and must restore the missing pin.
    ModalScript back1;
    back1.Dialog(IDD_FBD_AR, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("0012.5"), Text(d, IDC_FR2_TA));
        Choose(d, IDC_FR2_MODE, "1");
        EXPECT_EQ(CString("1"), Text(d, IDC_FR2_RATE));
        EXPECT_EQ(CString("0000.1"), Text(d, IDC_FR2_TA));
    });
    EXPECT_EQ(IDOK, Edit(ar));
    EXPECT_EQ(12, ar->m_nPinCount);
    EXPECT_EQ(pinsOfModeOne, Pins(ar));
}

TEST_F(RampDialogTest, GainAndTaForms)
{
    // A gain may reach 10.00 and needs a digit before its point, so ".5" fails. Ta runs from
    // 0000.1 to 3276.7, and "00100" fails for want of a point.
    struct Case { BOOL gain; const char* text; BOOL ok; } cases[] = {
        {TRUE, "9.99", TRUE},    {TRUE, "10.00", TRUE},  {TRUE, "10.01", FALSE}, {TRUE, "1.5", TRUE},
        {TRUE, "123", FALSE},    {TRUE, ".5", FALSE},    {TRUE, "1..", FALSE},
        {FALSE, "3276.7", TRUE}, {FALSE, "3276.8", FALSE}, {FALSE, "0000.0", FALSE}, {FALSE, "0000.1", TRUE},
        {FALSE, "0010.0", TRUE}, {FALSE, "00100", FALSE},
    };
    for (const Case& t : cases)
        EXPECT_EQ(t.ok, t.gain ? CARBlockDlg::IsGainText(t.text) : CARBlockDlg::IsTaText(t.text)) << t.text;
}

} // namespace
