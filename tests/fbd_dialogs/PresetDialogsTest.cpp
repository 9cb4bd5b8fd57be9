// The AS, MD, MX and PID dialogs: presets typed key by key under their
// rules, the number bounded while typed and refused at OK when another
// block holds it, wired presets fixed, and what OK and Cancel leave.
#include "FbdDialogFixture.h"

#include "fbd_dialogs/BlockNumberField.h"

#include <algorithm>

namespace {

using PresetDialogsTest = FbdDialogTest;

// The first block asks for number 2, which the second one holds, is refused and then leaves with
// 3. The script's lambda runs while the modal dialog is open, so the checks after Edit see what OK
// wrote into the element.
TEST_F(PresetDialogsTest, AsPresetsAndNumberAreSavedAndTheNameStays)
{
    CAS* as = static_cast<CAS*>(Place(ELEM_AS));
    // Without this second block number 2 would be free and the first OK would close the dialog.
    Place(ELEM_AS);  // AS02
    ModalScript script;
    script.Dialog(IDD_FBD_AS, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("01"), Text(d, IDC_FA_NUMBER));
        // The two ends of a signed 16-bit value, so both limits are reached by typing.
        TypeKeys(d, IDC_FA_V1, "-32768");
        TypeKeys(d, IDC_FA_V2, "32767");
        TypeKeys(d, IDC_FA_V3, "-");  // a lone minus stands for 0
        TypeKeys(d, IDC_FA_SYMBOL, "sum");
        TypeKeys(d, IDC_FA_NUMBER, "2");
        // The answer has to be queued before OK is pressed, because the message box comes up
        // inside Press and is modal.
        script.MessageBox(IDOK);
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        // The refused number is left fully selected, so the user's next key can replace it.
        EXPECT_TRUE(AllSelected(d, IDC_FA_NUMBER));
        TypeKeys(d, IDC_FA_NUMBER, "3");
        Screenshot(d, "fbd-dialog-as");
    });
    EXPECT_EQ(IDOK, Edit(as));
    EXPECT_EQ(CString("Timer 02 double used!"), script.messageTexts.at(0));
    EXPECT_EQ(-32768, as->m_nV1);
    EXPECT_EQ(32767, as->m_nV2);
    EXPECT_EQ(0, as->m_nV3);
    EXPECT_EQ(3, as->m_nNumber);
    EXPECT_EQ(CString("B001"), as->m_strName) << "the number is not the name";
    EXPECT_EQ(CString("sum"), as->m_strSymbol);
    // The flags are indexed by number minus one: flag 0 is the 1 this block gave up, flag 1 the
    // other block's 2 and flag 2 the newly taken 3.
    EXPECT_EQ(0, Kind(ELEM_AS).m_used[0]);
    EXPECT_EQ(1, Kind(ELEM_AS).m_used[1]);
    EXPECT_EQ(1, Kind(ELEM_AS).m_used[2]);
    const auto back = Reloaded("as.mfb");
    const CAS* loaded = static_cast<const CAS*>(Named(*back, "B001"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(-32768, loaded->m_nV1);
    EXPECT_EQ(32767, loaded->m_nV2);
    EXPECT_EQ(3, loaded->m_nNumber);
}

// Keys typed into a preset: what the field then shows.
TEST_F(PresetDialogsTest, PresetKeysFollowTheFieldRules)
{
    // The expected text is the field after the last key, with refused keys missing. "32768" stops
    // at 3276 because the 8 would pass 32767, and "12-3" loses a minus that is not in front. Kp
    // starts at "1" and refuses the minus, which leaves the caret at the end, so the following 1
    // makes "11". Ts refuses 0 and keeps its 1.
    struct Case {
        int type, dialog, edit;
        const char* typed;
        const char* shown;
    } cases[] = {
        {ELEM_AS, IDD_FBD_AS, IDC_FA_V1, "-12", "-12"},
        {ELEM_AS, IDD_FBD_AS, IDC_FA_V1, "12-3", "123"},
        {ELEM_AS, IDD_FBD_AS, IDC_FA_V1, "-1234567", "-12345"},
        {ELEM_AS, IDD_FBD_AS, IDC_FA_V1, "32768", "3276"},
        {ELEM_MD, IDD_FBD_MD, IDC_FA_V3, "-40000", "-4000"},
        {ELEM_MX, IDD_FBD_MX, IDC_FA_V4, "x7", "07"},  // the refused key leaves the caret at the end
        {ELEM_PID, IDD_FBD_PID, IDC_FA_SV, "-5", "-5"},
        {ELEM_PID, IDD_FBD_PID, IDC_FA_TS, "0", "1"},
        {ELEM_PID, IDD_FBD_PID, IDC_FA_KP, "-1", "11"},
        {ELEM_PID, IDD_FBD_PID, IDC_FA_TI, "327678", "32767"},
    };
    for (const Case& t : cases) {
        CItemBase* item = Place(t.type);
        ModalScript script;
        script.Dialog(t.dialog, IDCANCEL, [&](CDialog& d) {
            TypeKeys(d, t.edit, t.typed);
            EXPECT_EQ(CString(t.shown), Text(d, t.edit)) << t.type << " " << t.typed;
        });
        // Leaving by Cancel keeps the checks of OK out of this test, so it is the filtering of
        // keys alone that is measured.
        EXPECT_EQ(IDCANCEL, Edit(item));
    }
}

TEST_F(PresetDialogsTest, PidNumberStopsAt1EAndTsCannotBeEmptied)
{
    CPID* pid = static_cast<CPID*>(Place(ELEM_PID));
    // Two digits, so the first Backspace still leaves one and the second would empty the field.
    pid->m_nTs = 25;
    // The limit is the smaller of 1E (30) and the size of the kind's table. A table of 40 flags
    // would give 30 and the text "1E", one of 15 would give 15 and "F".
    const int last = std::min(0x1E, int(Kind(ELEM_PID).m_used.size()));
    CString lastText;
    lastText.Format("%X", last);
    ModalScript script;
    script.Dialog(IDD_FBD_PID, IDOK, [&](CDialog& d) {
        // The 1 is accepted, but the f would make 1F, which is 31 and past the limit, so the field
        // stays at "1" with its text selected.
        TypeKeys(d, IDC_FA_NUMBER, "1f");
        EXPECT_EQ(CString("1"), Text(d, IDC_FA_NUMBER));
        EXPECT_TRUE(AllSelected(d, IDC_FA_NUMBER));
        Backspace(d, IDC_FA_TS);
        EXPECT_EQ(CString("2"), Text(d, IDC_FA_TS));
        // This key would leave nothing, so it is refused. The remaining 2 is also the value OK
        // stores.
        Backspace(d, IDC_FA_TS);
        EXPECT_EQ(CString("2"), Text(d, IDC_FA_TS));
        // The number field refuses to be emptied too, and selects its text again.
        Backspace(d, IDC_FA_NUMBER);
        EXPECT_EQ(CString("1"), Text(d, IDC_FA_NUMBER));
        EXPECT_TRUE(AllSelected(d, IDC_FA_NUMBER));
        TypeKeys(d, IDC_FA_NUMBER, lastText.GetString());
        Screenshot(d, "fbd-dialog-pid");
    });
    EXPECT_EQ(IDOK, Edit(pid));
    EXPECT_EQ(2, pid->m_nTs);
    EXPECT_EQ(last, pid->m_nNumber);
    EXPECT_EQ(CString("B001"), pid->m_strName);
}

// The model offers fewer MD blocks than the edit's 250: numbers past them
// cannot be typed, so no used flag past the table is read or written.
TEST_F(PresetDialogsTest, NumberPastTheKindsCapacityCannotBeTyped)
{
    CMD* md = static_cast<CMD*>(Place(ELEM_MD));
    const int capacity = int(Kind(ELEM_MD).m_used.size());
    // Both asserts guard the premise of the test. With 250 or more blocks the edit's own limit,
    // not the table, would refuse the number.
    ASSERT_GT(capacity, 1);
    ASSERT_LT(capacity, 250);
    CString last, past;
    last.Format("%X", capacity);
    // Numbers are typed in hexadecimal. For a capacity of 15, last would be "F" and past "10"; the
    // 1 fits, but the 0 would make 16 and is refused.
    past.Format("%X", capacity + 1);
    ModalScript script;
    script.Dialog(IDD_FBD_MD, IDOK, [&](CDialog& d) {
        TypeKeys(d, IDC_FA_NUMBER, past.GetString());
        // What is left in the field depends on the digits of the capacity, so the test asks just
        // that the number past it did not appear.
        EXPECT_NE(past, Text(d, IDC_FA_NUMBER));
        TypeKeys(d, IDC_FA_NUMBER, last.GetString());
        EXPECT_EQ(last, Text(d, IDC_FA_NUMBER));
        Screenshot(d, "fbd-dialog-md");
    });
    EXPECT_EQ(IDOK, Edit(md));
    EXPECT_EQ(capacity, md->m_nNumber);
}

TEST_F(PresetDialogsTest, MxKeepsItsDecimalsAndWiredPresetsStayFixed)
{
    CMX* mx = static_cast<CMX*>(Place(ELEM_MX));
    Place(ELEM_MX);  // MX02
    // The dialog does not show the decimals, so the value set here has to come through OK
    // untouched.
    mx->m_nDecimals = 2;
    mx->m_nPreset[1] = 77;
    // Wiring this input fixes the preset at index 1, which the dialog shows in IDC_FA_V2. Index 0,
    // shown in IDC_FA_V1, stays open for typing.
    WireInput(mx, 5);  // V1
    ModalScript script;
    script.Dialog(IDD_FBD_MX, IDOK, [&](CDialog& d) {
        EXPECT_FALSE(Shown(d, IDC_FA_DECIMALS));
        EXPECT_EQ(CString("77"), Text(d, IDC_FA_V2));
        EXPECT_FALSE(Enabled(d, IDC_FA_V2));
        EXPECT_TRUE(Enabled(d, IDC_FA_V1));
        TypeKeys(d, IDC_FA_V1, "5");
        TypeKeys(d, IDC_FA_NUMBER, "2");
        script.MessageBox(IDOK);
        Press(d, IDOK);
        // Number 1 is already marked as used, but by this same block, so OK accepts it.
        TypeKeys(d, IDC_FA_NUMBER, "0");  // stands for 01
        Screenshot(d, "fbd-dialog-mx");
    });
    EXPECT_EQ(IDOK, Edit(mx));
    EXPECT_EQ(DoubleUsedText("MX ", 2), script.messageTexts.at(0));
    EXPECT_EQ(2, mx->m_nDecimals);
    EXPECT_EQ(5, mx->m_nPreset[0]);
    EXPECT_EQ(77, mx->m_nPreset[1]);
    EXPECT_EQ(1, mx->m_nNumber);
}

// While the station runs only the symbol may change; the live value the
// dialog shows is not written back.
TEST_F(PresetDialogsTest, RunningStationLocksNumberAndPresets)
{
    CAS* as = static_cast<CAS*>(Place(ELEM_AS));
    as->m_nV1 = 9;
    as->m_nCurrent = 40;
    // Set before Edit, so the dialog opens on a station that is already running.
    program->m_bSimulating = 1;
    ModalScript script;
    script.Dialog(IDD_FBD_AS, IDOK, [&](CDialog& d) {
        for (int id : {IDC_FA_NUMBER, IDC_FA_V1, IDC_FA_V2, IDC_FA_V3})
            EXPECT_FALSE(Enabled(d, id)) << id;
        EXPECT_EQ(CString("40"), Text(d, IDC_FA_CURRENT));
        // The field still shows 40. If OK wrote it back, the newer 41 would be lost.
        as->m_nCurrent = 41;  // the simulation moves on meanwhile
        TypeKeys(d, IDC_FA_SYMBOL, "live");
    });
    EXPECT_EQ(IDOK, Edit(as));
    EXPECT_EQ(41, as->m_nCurrent);
    EXPECT_EQ(9, as->m_nV1);
    EXPECT_EQ(CString("live"), as->m_strSymbol);
}

// A preset and a number are typed and then dropped. The used flags must not have moved either:
// number 1 stays taken, and number 5, at index 4, stays free.
TEST_F(PresetDialogsTest, CancelChangesNothing)
{
    CMD* md = static_cast<CMD*>(Place(ELEM_MD));
    const CString name = md->m_strName;
    ModalScript script;
    script.Dialog(IDD_FBD_MD, IDCANCEL, [&](CDialog& d) {
        TypeKeys(d, IDC_FA_V1, "12");
        TypeKeys(d, IDC_FA_NUMBER, "5");
    });
    EXPECT_EQ(IDCANCEL, Edit(md));
    EXPECT_EQ(1, md->m_nV1);
    EXPECT_EQ(1, md->m_nNumber);
    EXPECT_EQ(name, md->m_strName);
    EXPECT_EQ(1, Kind(ELEM_MD).m_used[0]);
    EXPECT_EQ(0, Kind(ELEM_MD).m_used[4]);
}

} // namespace
