// The timer dialog: modes by series, units moving the preset's point, the
// typed number checked against the timers in use, mode 6 taking a second
// number only when one is free, and what OK and Cancel leave in the element.
#include "FbdDialogFixture.h"

#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/CTimerBlockDlg.h"

namespace {

using TimerDialogTest = FbdDialogTest;

// The helpers for preset text and mode list work without a dialog, so they are tried directly.
TEST(TimerPresetText, UnitsMoveThePointAndCutTheFraction)
{
    // A change of unit keeps the digits and moves the point, so the time itself changes: 12.34 in
    // unit 0 becomes 123.4 in unit 1, and 5 in unit 2 becomes 00.05 in unit 0. Digits without a
    // place are cut, not rounded, as 7.25 shows with "007.2".
    const struct { float value; int from, to; const char* text; } rows[] = {
        {12.34f, 0, 1, "123.4"}, {123.4f, 1, 2, "1234"}, {1234, 2, 3, "1234"},
        {1234, 3, 0, "12.34"},   {5, 2, 0, "00.05"},     {7.25f, 1, 1, "007.2"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(CString(r.text), ConvertPresetText(r.value, r.from, r.to)) << r.value << " " << r.from << r.to;
    EXPECT_EQ(CString("007.2"), FormatPresetText(7.25f, 3, 1));
    // Modes and list positions are not in the same order, since mode 7 stands first in the list,
    // so the mapping is checked both ways for all nine modes.
    for (int mode = 0; mode <= 8; ++mode)
        EXPECT_EQ(mode, TimerItemMode(TimerModeItem(mode)));
    EXPECT_EQ(0, TimerModeItem(7));
}

TEST_F(TimerDialogTest, ValuesGoBackToTheTimerAndSurviveTheStationFile)
{
    CTimer* t = static_cast<CTimer*>(Place(ELEM_TIMER));
    // With the 10 ms base the preset opens with two decimals, which gives the unit change below a
    // point to move.
    t->m_nBase1 = TIMEBASE_10MS;
    t->m_fPreset1 = 12.34f;
    ModalScript script;
    script.Dialog(IDD_FBD_TIMER, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("01"), Text(d, IDC_FT_NUMBER));
        EXPECT_EQ(CString("12.34"), Text(d, IDC_FT_ON_PRESET));
        Choose(d, IDC_FT_ON_UNIT, "0.1Sec");
        EXPECT_EQ(CString("123.4"), Text(d, IDC_FT_ON_PRESET));
        Choose(d, IDC_FT_MODE, "3");
        EXPECT_EQ(LoadedString(IDS_TIMER_MODE3), Text(d, IDC_FT_DESC));
        // The number is hexadecimal and its letters are shown as capitals, so 0a is stored as 10
        // and takes used flag 9.
        Type(d, IDC_FT_NUMBER, "0a");
        EXPECT_EQ(CString("0A"), Text(d, IDC_FT_NUMBER));
        Type(d, IDC_FBD_SYMBOL, "delay");
        Screenshot(d, "fbd-dialog-timer");
    });
    EXPECT_EQ(IDOK, Edit(t));
    // The mode shown as "3" is stored as 2.
    EXPECT_EQ(2, t->m_nMode);
    EXPECT_EQ(TIMEBASE_100MS, t->m_nBase1);
    EXPECT_FLOAT_EQ(123.4f, t->m_fPreset1);
    EXPECT_EQ(10, t->m_nNumber);
    EXPECT_EQ(CString("B001"), t->m_strName) << "the number is not the name";
    EXPECT_EQ(CString("delay"), t->m_strSymbol);
    EXPECT_EQ(0, Kind(ELEM_TIMER).m_used[0]);
    EXPECT_EQ(1, Kind(ELEM_TIMER).m_used[9]);

    const auto back = Reloaded("timer.mfb");
    const CTimer* loaded = static_cast<const CTimer*>(Named(*back, "B001"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(2, loaded->m_nMode);
    EXPECT_EQ(10, loaded->m_nNumber);
    EXPECT_FLOAT_EQ(123.4f, loaded->m_fPreset1);
    // The table of the reloaded program must know the number as taken too, or a new timer there
    // could be given the same one.
    EXPECT_EQ(1, BlockKindOf(*back->m_pBlockNames, ELEM_TIMER)->m_used[9]);
}

TEST_F(TimerDialogTest, NumberTypingStaysWithinTheTimers)
{
    CTimer* t = static_cast<CTimer*>(Place(ELEM_TIMER));
    const int capacity = int(Kind(ELEM_TIMER).m_used.size());
    // The rows depend on their order, since a refused text leaves what the row before it kept: 1F
    // stays through three refusals until "00" replaces it. Whether "20" is taken depends on the
    // model having at least 32 timers.
    const struct { const char* typed; const char* kept; } rows[] = {
        {"1f", "1F"}, {"123", "1F"}, {"G", "1F"}, {"", "1F"}, {"00", "00"}, {"20", capacity >= 0x20 ? "20" : "00"},
    };
    ModalScript script;
    script.Dialog(IDD_FBD_TIMER, IDOK, [&](CDialog& d) {
        for (const auto& r : rows) {
            Type(d, IDC_FT_NUMBER, r.typed);
            EXPECT_EQ(CString(r.kept), Text(d, IDC_FT_NUMBER)) << r.typed;
        }
        // The loop may end on "00" or "20", so a last known text is typed to make the stored
        // number the same for either capacity.
        Type(d, IDC_FT_NUMBER, "0");
    });
    EXPECT_EQ(IDOK, Edit(t));
    EXPECT_EQ(1, t->m_nNumber);  // "0" is taken as 01
}

TEST_F(TimerDialogTest, NumberOfAnotherTimerIsRefusedItsOwnAccepted)
{
    CTimer* t = static_cast<CTimer*>(Place(ELEM_TIMER));
    Place(ELEM_TIMER);  // T02
    ModalScript script;
    CString message;
    script.Dialog(IDD_FBD_TIMER, IDOK, [&](CDialog& d) {
        ShowOnScreen(d);
        Type(d, IDC_FT_NUMBER, "02");
        // Queued before OK, as the modal box opens while Press is still running.
        script.MessageBox(IDOK);
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        EXPECT_TRUE(Focused(d, IDC_FT_NUMBER));
        EXPECT_TRUE(AllSelected(d, IDC_FT_NUMBER));
        // The timer's own number is marked as used as well, so the check must not count the timer
        // against itself.
        Type(d, IDC_FT_NUMBER, "01");
    });
    EXPECT_EQ(IDOK, Edit(t));
    // Exactly one box: the duplicate raised it, and the timer's own number raised none.
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(DoubleUsedText("T ", 2), script.messageTexts[0]);
    EXPECT_EQ(1, t->m_nNumber);
}

// Mode 6 needs a second timer: with every other number in use it is refused
// before anything is taken; with one free it takes that one.
TEST_F(TimerDialogTest, TwoTimeModeTakesASecondNumberOnlyWhenOneIsFree)
{
    CTimer* t = static_cast<CTimer*>(Place(ELEM_TIMER));
    CBlockKindEntry& kind = Kind(ELEM_TIMER);
    // TakeNumber gives a negative value once nothing is left, so the loop uses up the numbers
    // without placing further blocks.
    while (CBlockNameTable::TakeNumber(kind) >= 0) {
    }
    // A copy, to compare with after the refusal. A number taken before the check failed would show
    // up as a difference.
    const std::vector<BYTE> full = kind.m_used;
    ModalScript script;
    script.Dialog(IDD_FBD_TIMER, IDCANCEL, [&](CDialog& d) {
        Choose(d, IDC_FT_MODE, "7");
        EXPECT_TRUE(Shown(d, IDC_FT_OFF_PRESET));
        script.MessageBox(IDOK);
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
    });
    EXPECT_EQ(IDCANCEL, Edit(t));
    EXPECT_EQ(LoadedString(IDS_FT_TOO_MANY), script.messageTexts.at(0));
    EXPECT_EQ(full, kind.m_used);
    EXPECT_EQ(0, kind.m_freeCount);

    // ReleaseNumber counts from 1, so this frees flag 4, and number 5 is the one free number the
    // mode can take.
    CBlockNameTable::ReleaseNumber(kind, 5);
    ModalScript again;
    again.Dialog(IDD_FBD_TIMER, IDOK, [&](CDialog& d) {
        Choose(d, IDC_FT_MODE, "7");
        Choose(d, IDC_FT_OFF_UNIT, "1Min");
        // The minute unit has no decimals, and the leading zeros do not count: the stored preset
        // is 42.
        Type(d, IDC_FT_OFF_PRESET, "0042");
        EXPECT_EQ(LoadedString(IDS_FT_MINUTES), Text(d, IDC_FT_OFF_PRESET_WORD));
    });
    EXPECT_EQ(IDOK, Edit(t));
    EXPECT_EQ(TIMER_MODE_FLASH2, t->m_nMode);
    // The freed number is now the timer's second one, so flag 4 is set again and the free count is
    // back at 0.
    EXPECT_EQ(5, t->m_nNumber2);
    EXPECT_EQ(1, kind.m_used[4]);
    EXPECT_EQ(0, kind.m_freeCount);
    EXPECT_FLOAT_EQ(42.0f, t->m_fPreset2);
    EXPECT_EQ(TIMEBASE_1MIN, t->m_nBase2);
    EXPECT_EQ(6, t->m_nPinCount); // two timers: inputs 1 to 3, outputs 0 to 2
}

TEST_F(TimerDialogTest, CoilModeSeriesAndRunningStationFixControls)
{
    CTimer* t = static_cast<CTimer*>(Place(ELEM_TIMER));
    // In this mode the dialog opens with unit and preset locked. Choosing mode 1 opens the preset
    // field again, and Cancel must still leave the old mode in the element.
    t->m_nMode = TIMER_MODE_COIL;
    ModalScript script;
    script.Dialog(IDD_FBD_TIMER, IDCANCEL, [&](CDialog& d) {
        EXPECT_EQ(CString("0"), Chosen(d, IDC_FT_MODE));
        EXPECT_EQ(9, Combo(d, IDC_FT_MODE)->GetCount());
        EXPECT_FALSE(Enabled(d, IDC_FT_ON_UNIT));
        EXPECT_FALSE(Enabled(d, IDC_FT_ON_PRESET));
        Choose(d, IDC_FT_MODE, "1");
        EXPECT_TRUE(Enabled(d, IDC_FT_ON_PRESET));
    });
    EXPECT_EQ(IDCANCEL, Edit(t));
    EXPECT_EQ(TIMER_MODE_COIL, t->m_nMode);

    auto hx4 = NewProgram(1);
    CTimer* old = static_cast<CTimer*>(Place(ELEM_TIMER, hx4.get()));
    // The program is running before the dialog opens, so number, mode, unit and preset are locked,
    // while the symbol can still be typed and is saved by OK.
    hx4->m_bSimulating = 1;
    ModalScript series;
    series.Dialog(IDD_FBD_TIMER, IDOK, [&](CDialog& d) {
        // One mode fewer than the nine the fixture's own program offers.
        EXPECT_EQ(8, Combo(d, IDC_FT_MODE)->GetCount());
        for (int id : {IDC_FT_NUMBER, IDC_FT_MODE, IDC_FT_ON_UNIT, IDC_FT_ON_PRESET})
            EXPECT_FALSE(Enabled(d, id)) << id;
        Type(d, IDC_FBD_SYMBOL, "sim");
    });
    EXPECT_EQ(IDOK, Edit(old, hx4.get()));
    EXPECT_EQ(CString("sim"), old->m_strSymbol);
}

// The preset field is a masked edit of the time base's form: typed over its
// whole text, key by key, digits fill the places from the left and the
// mask's point is filled in; a typed point at a digit place is not taken.
TEST_F(TimerDialogTest, TypedPresetFillsTheTimeBasesPlaces)
{
    // In the third row the 5 fills the first place, the typed point is dropped at the second, and
    // the two zeros follow around the mask's own point, which gives "50.0". In "12345" the last
    // digit finds no place left.
    const struct { const char* unit; const char* keys; const char* shown; float stored; } rows[] = {
        {"0.01Sec", "0500", "05.00", 5.0f},  {"0.01Sec", "1234", "12.34", 12.34f},
        {"0.01Sec", "5.00", "50.0", 50.0f},  {"0.1Sec", "0055", "005.5", 5.5f},
        {"0.1Sec", "12345", "123.4", 123.4f}, {"1Sec", "5.00", "500", 500.0f},
        {"1Min", "42", "42", 42.0f},
    };
    for (const auto& r : rows) {
        // A new timer for each row, so no preset or unit carries over from the row before.
        CTimer* t = static_cast<CTimer*>(Place(ELEM_TIMER));
        ModalScript script;
        script.Dialog(IDD_FBD_TIMER, IDOK, [&](CDialog& d) {
            Choose(d, IDC_FT_ON_UNIT, r.unit);
            ShowOnScreen(d);
            d.GotoDlgCtrl(d.GetDlgItem(IDC_FT_ON_PRESET));
            // The whole text is selected, so the first key replaces the old preset instead of
            // being put in front of it.
            static_cast<CEdit*>(d.GetDlgItem(IDC_FT_ON_PRESET))->SetSel(0, -1);
            for (const char* key = r.keys; *key; ++key) {
                // The function takes virtual key codes. For digits these equal the character
                // codes, but the code of '.' is that of the Delete key, so the point needs 0xBE,
                // the period key.
                SimulateKeyToFocus(&d, *key == '.' ? 0xBE : UINT(*key));
                // Each key is handled before the next is sent, so the mask has moved the caret on
                // by then.
                AfxPumpMessages();
            }
            EXPECT_EQ(CString(r.shown), Text(d, IDC_FT_ON_PRESET)) << r.unit << " " << r.keys;
        });
        EXPECT_EQ(IDOK, Edit(t));
        EXPECT_FLOAT_EQ(r.stored, t->m_fPreset1) << r.unit << " " << r.keys;
    }
}

// Unit, preset and number are all changed in the dialog and none may reach the timer. Flag 4 shows
// that number 5 was not reserved while it was being typed.
TEST_F(TimerDialogTest, CancelLeavesPresetsUnitsAndNumbers)
{
    CTimer* t = static_cast<CTimer*>(Place(ELEM_TIMER));
    t->m_fPreset1 = 3;
    t->m_nBase1 = TIMEBASE_1S;
    ModalScript script;
    script.Dialog(IDD_FBD_TIMER, IDCANCEL, [&](CDialog& d) {
        Choose(d, IDC_FT_ON_UNIT, "0.01Sec");
        Type(d, IDC_FT_ON_PRESET, "99.99");
        Type(d, IDC_FT_NUMBER, "05");
    });
    EXPECT_EQ(IDCANCEL, Edit(t));
    EXPECT_FLOAT_EQ(3.0f, t->m_fPreset1);
    EXPECT_EQ(TIMEBASE_1S, t->m_nBase1);
    EXPECT_EQ(1, t->m_nNumber);
    EXPECT_EQ(0, Kind(ELEM_TIMER).m_used[4]);
}

} // namespace
