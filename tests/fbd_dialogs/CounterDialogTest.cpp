// The counter dialog: the modes offered by the free high-speed units, the
// fields of each mode, the number typed, and what OK writes to the counter.
#include "FbdDialogFixture.h"

#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/CCounterBlockDlg.h"

namespace {

using CounterDialogTest = FbdDialogTest;

// The cast is unchecked, so pass in just what was placed as ELEM_COUNTER.
CCounter* AsCounter(CItemBase* item) { return static_cast<CCounter*>(item); }

// Items "1" to "8" of the mode list stand for stored modes 0 to 7, so choosing "8" must store 7.
// The test goes into the comparison mode, through a station file, and back to mode 0.
TEST_F(CounterDialogTest, ComparisonModeFieldsAreSavedAndReloaded)
{
    CCounter* k = AsCounter(Place(ELEM_COUNTER));
    k->m_nPreset = 100;
    // Set while the counter is in mode 0, where the interval is hidden; it must appear as 05.00
    // once the comparison mode is chosen.
    k->m_fFixedTime = 5.0f;
    ModalScript script;
    script.Dialog(IDD_FBD_COUNTER, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("1"), Chosen(d, IDC_FC_MODE));
        EXPECT_EQ(CString("000100"), Text(d, IDC_FC_PRESET));
        // The comparing fields and their labels come and go together.
        for (int id : {IDC_FC_INTERVAL, IDC_FC_ON, IDC_FC_OFF, IDC_FC_INTERVAL_LABEL, IDC_FC_ON_LABEL, IDC_FC_OFF_LABEL})
            EXPECT_FALSE(Shown(d, id)) << id;
        Screenshot(d, "fbd-dialog-counter-mode1");
        EXPECT_EQ(LoadedString(IDS_FC_MODE0), Text(d, IDC_FC_DESC));
        Choose(d, IDC_FC_MODE, "8");
        for (int id : {IDC_FC_INTERVAL_LABEL, IDC_FC_ON_LABEL, IDC_FC_OFF_LABEL})
            EXPECT_TRUE(Shown(d, id)) << id;
        EXPECT_TRUE(Shown(d, IDC_FC_INTERVAL));
        EXPECT_TRUE(Shown(d, IDC_FC_ON));
        EXPECT_FALSE(Enabled(d, IDC_FC_PRESET));
        EXPECT_EQ(CString("05.00"), Text(d, IDC_FC_INTERVAL));
        EXPECT_EQ(LoadedString(IDS_FC_MODE7), Text(d, IDC_FC_DESC));
        Type(d, IDC_FC_INTERVAL, "12.50");
        Type(d, IDC_FC_ON, "300");
        Type(d, IDC_FC_OFF, "20");
        // The number is hexadecimal and shown in capitals: "a" becomes A and is stored as 10.
        Type(d, IDC_FC_NUMBER, "a");
        EXPECT_EQ(CString("A"), Text(d, IDC_FC_NUMBER));
        Screenshot(d, "fbd-dialog-counter-compare");
    });
    EXPECT_EQ(IDOK, Edit(k));
    EXPECT_EQ(7, k->m_nMode);
    EXPECT_FLOAT_EQ(12.5f, k->m_fFixedTime);
    EXPECT_EQ(300, k->m_nUpper);
    EXPECT_EQ(20, k->m_nLower);
    EXPECT_EQ(10, k->m_nNumber);
    EXPECT_EQ(CString("B001"), k->m_strName) << "the number is not the name";
    EXPECT_EQ(7, k->m_nPinCount);
    EXPECT_EQ(0, Kind(ELEM_COUNTER).m_used[0]);
    // Number n is booked at index n - 1, so 10 is at index 9, and the number 1 given at placing is
    // released at index 0.
    EXPECT_EQ(1, Kind(ELEM_COUNTER).m_used[9]);
    const auto back = Reloaded("counter.mfb");
    const CCounter* loaded = static_cast<const CCounter*>(Named(*back, "B001"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(7, loaded->m_nMode);
    EXPECT_EQ(300, loaded->m_nUpper);
    EXPECT_EQ(20, loaded->m_nLower);

    // Back to an ordinary mode: the comparison fields go, the preset returns.
    ModalScript back1;
    back1.Dialog(IDD_FBD_COUNTER, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("8"), Chosen(d, IDC_FC_MODE));
        Choose(d, IDC_FC_MODE, "1");
        EXPECT_FALSE(Shown(d, IDC_FC_ON));
        EXPECT_TRUE(Enabled(d, IDC_FC_PRESET));
        // The preset of 100 was disabled but not cleared by the comparison mode, so it comes back
        // unchanged.
        EXPECT_EQ(CString("000100"), Text(d, IDC_FC_PRESET));
    });
    EXPECT_EQ(IDOK, Edit(k));
    EXPECT_EQ(0, k->m_nMode);
    // The comparison mode has one pin more than mode 0, so the pins must be rebuilt in both
    // directions.
    EXPECT_EQ(6, k->m_nPinCount);
}

// The list offered by the units the other counters hold, by series and by
// the counter's own mode.
TEST_F(CounterDialogTest, HighSpeedModesNeedFreeUnits)
{
    // The modes are stored values and the items are list texts. Stored mode 8 is the coil mode,
    // item "0"; stored mode 9 is item "9". Another counter in mode 6 takes away item "9" but
    // leaves "7" and "8"; one in mode 9 takes away all three. The row with 6 for both shows that a
    // counter's own mode stays on offer.
    struct Case {
        int series, otherMode, ownMode;
        const char* items;
        const char* chosen;
    } cases[] = {
        {0, 0, 0, "0,1,2,3,4,5,6,7,8,9", "1"},
        {0, 6, 0, "0,1,2,3,4,5,6,7,8", "1"},
        {0, 9, 0, "0,1,2,3,4,5,6", "1"},
        {0, 6, 6, "0,1,2,3,4,5,6,7,8", "7"},
        {1, 0, 0, "0,1,2,3,4,5,6,7,8", "1"},
        {1, 0, 9, "0,1,2,3,4,5,6,7,8", "8"},
        {0, 0, 8, "0,1,2,3,4,5,6,7,8,9", "0"},
    };
    for (const Case& t : cases) {
        // A fresh program for each row, so that counters of earlier rows hold no high-speed units.
        auto p = NewProgram(t.series);
        CCounter* other = AsCounter(Place(ELEM_COUNTER, p.get()));
        // Must be set before the dialog opens, since the list is built from the modes the other
        // counters have then.
        other->m_nMode = t.otherMode;
        CCounter* k = AsCounter(Place(ELEM_COUNTER, p.get()));
        k->m_nMode = t.ownMode;
        ModalScript script;
        script.Dialog(IDD_FBD_COUNTER, IDOK, [&](CDialog& d) {
            EXPECT_EQ(CString(t.items), Items(d, IDC_FC_MODE)) << t.series << "/" << t.otherMode << "/" << t.ownMode;
            EXPECT_EQ(CString(t.chosen), Chosen(d, IDC_FC_MODE));
            if (t.ownMode == 8) {
                EXPECT_EQ(LoadedString(IDS_FT_MODE_COIL), Text(d, IDC_FC_DESC));
                EXPECT_FALSE(Enabled(d, IDC_FC_PRESET));
            }
        });
        EXPECT_EQ(IDOK, Edit(k, p.get()));
        // On the HX4 series the A/B mode is not offered: OK stores mode 7.
        EXPECT_EQ(t.series == 1 && t.ownMode == 9 ? 7 : t.ownMode, k->m_nMode);
    }
}

// Two kinds of refusal: text that cannot be a number here is undone as it is typed, while a valid
// number held by another counter is refused when OK is pressed.
TEST_F(CounterDialogTest, NumberTypingAndDoubleUseAreRefused)
{
    CCounter* k = AsCounter(Place(ELEM_COUNTER));
    Place(ELEM_COUNTER);
    Place(ELEM_COUNTER);  // number 3
    const int capacity = int(Kind(ELEM_COUNTER).m_used.size());
    CString overCapacity;
    overCapacity.Format("%X", capacity + 1);
    ModalScript script;
    script.Dialog(IDD_FBD_COUNTER, IDOK, [&](CDialog& d) {
        // A character that is no hexadecimal digit, a text of three characters, and the first
        // number past the model's capacity. After each the field is back at 01.
        for (CString bad : {CString("G"), CString("012"), overCapacity}) {
            Type(d, IDC_FC_NUMBER, bad);
            EXPECT_EQ(CString("01"), Text(d, IDC_FC_NUMBER)) << bad;
        }
        Type(d, IDC_FC_NUMBER, "3");
        // Queued before the press, because the box opens and has to be answered while Press is
        // still running.
        script.MessageBox(IDOK);
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        EXPECT_TRUE(Focused(d, IDC_FC_NUMBER));
        // Numbers 1 to 3 are taken by the three counters, so 4 is free and the script's own OK can
        // close the dialog.
        Type(d, IDC_FC_NUMBER, "4");
    });
    EXPECT_EQ(IDOK, Edit(k));
    EXPECT_EQ(DoubleUsedText("C ", 3), script.messageTexts.at(0));
    EXPECT_EQ(4, k->m_nNumber);
}

TEST_F(CounterDialogTest, WhileSimulatingOnlyTheSymbolChanges)
{
    CCounter* k = AsCounter(Place(ELEM_COUNTER));
    // A current value other than zero shows that OK during simulation leaves the running count
    // alone.
    k->m_nCurrent = 7;
    k->m_nPreset = 10;
    program->m_bSimulating = 1;
    ModalScript script;
    script.Dialog(IDD_FBD_COUNTER, IDOK, [&](CDialog& d) {
        for (int id : {IDC_FC_MODE, IDC_FC_NUMBER, IDC_FC_PRESET})
            EXPECT_FALSE(Enabled(d, id)) << id;
        Type(d, IDC_FBD_SYMBOL, "bottles");
    });
    EXPECT_EQ(IDOK, Edit(k));
    EXPECT_EQ(CString("bottles"), k->m_strSymbol);
    EXPECT_EQ(7, k->m_nCurrent);
    // Simulation ends here so that the mode list can be used again in the cancel run.
    program->m_bSimulating = 0;

    ModalScript cancel;
    cancel.Dialog(IDD_FBD_COUNTER, IDCANCEL, [&](CDialog& d) { Choose(d, IDC_FC_MODE, "3"); });
    EXPECT_EQ(IDCANCEL, Edit(k));
    // Item "3" would have stored mode 2; Cancel leaves mode 0.
    EXPECT_EQ(0, k->m_nMode);
}

} // namespace
