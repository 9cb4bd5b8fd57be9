// The operand element dialogs: the name list of free names and the own one,
// a rename moving the used flags and the pins, the symbol, the special
// marker notes and the values five kinds add; station file round trips.
#include "FbdDialogFixture.h"

namespace {

class OperandDialogsTest : public FbdDialogTest {
protected:
    // Pins refer to their element by its name, not by a pointer, so a rename has to rewrite each
    // of them. Counting the pins under the old and the new name shows whether any was left behind.
    int PinsNamed(const char* name) const
    {
        int count = 0;
        for (int i = 0; i < program->m_PinList.GetCount(); ++i)
            count += program->m_PinList.GetAt(i).m_strElemName == name;
        return count;
    }
};

// The symbol field has a different control id in some of the dialogs, so each case brings its own.
// The hmi field says whether the edit is expected to set hmiNamesChanged.
struct RenameCase { int type; UINT dialog; int symbolId; const char* from; const char* to; BOOL hmi; };

TEST_F(OperandDialogsTest, RenameMovesUsedFlagsPinsAndSurvivesTheStationFile)
{
    const RenameCase cases[] = {
        {ELEM_INPUT, IDD_FBD_INPUT, IDC_FBD_SYMBOL_1004, "I01", "I03", TRUE},
        {ELEM_OUTPUT, IDD_FBD_OUTPUT, IDC_FBD_SYMBOL, "Q01", "Q03", FALSE},
        {ELEM_NMARKER, IDD_FBD_NMARKER, IDC_FBD_SYMBOL_1007, "N01", "N10", TRUE},
        {ELEM_KOUTPUT, IDD_FBD_KOUTPUT, IDC_FBD_SYMBOL, "K01", "K03", FALSE},
        {ELEM_AT, IDD_FBD_AT, IDC_FBD_SYMBOL_1004, "AT01", "AT03", FALSE},
    };
    // All five elements are placed in the same program, so the single reload after the loop writes
    // and reads them together.
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.from);
        CItemBase* item = Place(c.type);
        // The case depends on the element receiving the first name of its kind, so a different
        // name ends the test here.
        ASSERT_EQ(CString(c.from), item->m_strName);
        // A second element takes the next name, such as I02, which the list of the first one must
        // then leave out.
        const CString held = Place(c.type)->m_strName;  // left out of the list
        CBlockKindEntry& kind = Kind(c.type);
        ModalScript script;
        CString items;
        script.Dialog(c.dialog, IDOK, [&](CDialog& d) {
            EXPECT_EQ(CString(c.from), Chosen(d, IDC_FBD_NAME));
            items = Items(d, IDC_FBD_NAME);
            Choose(d, IDC_FBD_NAME, c.to);
            Type(d, c.symbolId, "pump");
        });
        EXPECT_EQ(IDOK, Edit(item));
        // The flag is expected after renaming an input or an N marker, and not after an output, a
        // K output or an AT.
        EXPECT_EQ(c.hmi, hmiNamesChanged);
        // Find returns the position, so 0 means that the element's own name heads the list, and -1
        // that the held name is missing from it.
        EXPECT_EQ(0, items.Find(c.from));
        EXPECT_EQ(-1, items.Find(held));
        EXPECT_EQ(CString(c.to), item->m_strName);
        EXPECT_EQ(CString("pump"), item->m_strSymbol);
        // The used flags are indexed by the position of the name in its kind: I01 is entry 0 and
        // I03 entry 2. The rename has to clear the first and set the second, or a name would be
        // lost or given out twice.
        const int from = FindKindNameIndex(&kind, c.from), to = FindKindNameIndex(&kind, c.to);
        EXPECT_EQ(0, kind.m_used[size_t(from)]);
        EXPECT_EQ(1, kind.m_used[size_t(to)]);
        // The new name must own exactly as many pins as the element has, and the old name none.
        EXPECT_EQ(item->m_nPinCount, PinsNamed(c.to));
        EXPECT_EQ(0, PinsNamed(c.from));
    }
    const auto back = Reloaded("operands.mfb");
    ASSERT_TRUE(Named(*back, "I03"));
    EXPECT_EQ(CString("pump"), Named(*back, "I03")->m_strSymbol);
    // The reloaded station has a name table of its own, and its flags must agree with the renamed
    // element: entry 2 used, entry 0 free.
    EXPECT_EQ(1, BlockKindOf(*back->m_pBlockNames, ELEM_INPUT)->m_used[2]);
    EXPECT_EQ(0, BlockKindOf(*back->m_pBlockNames, ELEM_INPUT)->m_used[0]);
}

TEST_F(OperandDialogsTest, FullKindListsOnlyTheOwnNameAndCancelChangesNothing)
{
    CBlockKindEntry& kind = Kind(ELEM_YOUTPUT);
    CItemBase* item = Place(ELEM_YOUTPUT);
    // Takes numbers until the call returns a negative value, which leaves the kind without a free
    // name.
    while (CBlockNameTable::TakeNumber(kind) >= 0) {
    }
    ModalScript script;
    script.Dialog(IDD_FBD_YOUTPUT, IDCANCEL, [&](CDialog& d) {
        // Even with nothing free the element's own name is offered, so the list is never empty for
        // a placed element.
        EXPECT_EQ(CString("Y01"), Items(d, IDC_FBD_NAME));
        EXPECT_EQ(CString("Y01"), Chosen(d, IDC_FBD_NAME));
        Type(d, IDC_FBD_SYMBOL, "lost");
    });
    EXPECT_EQ(IDCANCEL, Edit(item));
    EXPECT_EQ(CString(), item->m_strSymbol);
    // Still 0 after Cancel: the dialog has not given the element's own number back.
    EXPECT_EQ(0, kind.m_freeCount);
}

TEST_F(OperandDialogsTest, SimulatorFixesTheNameButOkStoresTheSymbol)
{
    CItemBase* item = Place(ELEM_XINPUT);
    program->m_bSimulating = 1;
    ModalScript script;
    script.Dialog(IDD_FBD_XINPUT, IDOK, [&](CDialog& d) {
        // Only the name is locked while simulating. The symbol is typed and stored as usual, and
        // because the name stays X01 no change is reported to the HMI.
        EXPECT_FALSE(Enabled(d, IDC_FBD_NAME));
        EXPECT_EQ(CString("X01"), Chosen(d, IDC_FBD_NAME));
        Type(d, IDC_FBD_SYMBOL, "door");
    });
    EXPECT_EQ(IDOK, Edit(item));
    EXPECT_EQ(CString("X01"), item->m_strName);
    EXPECT_EQ(CString("door"), item->m_strSymbol);
    EXPECT_FALSE(hmiNamesChanged);
}

// A name the table does not know (an element of an old file, a kind the
// model lacks) is kept and moves no used flag, whatever is chosen.
TEST_F(OperandDialogsTest, UnknownNameIsKeptAndMovesNoUsedFlag)
{
    CItemBase* item = Place(ELEM_MARKER);
    CBlockKindEntry& kind = Kind(ELEM_MARKER);
    // Number 1 is given back before the element is renamed, so M01 is free in the table and the
    // element carries a name that the table does not contain.
    CBlockNameTable::ReleaseNumber(kind, 1);
    item->SetName("M99");
    // A copy, because the edit changes the flags in place and they are compared afterwards.
    const std::vector<BYTE> before = kind.m_used;
    ModalScript script;
    // M99 is not in the list, so the dialog opens on the first free name, M01, and OK takes it
    // without a further choice.
    script.Dialog(IDD_FBD_MARKER, IDOK, [&](CDialog& d) { EXPECT_EQ(CString("M01"), Chosen(d, IDC_FBD_NAME)); });
    EXPECT_EQ(IDOK, Edit(item));
    // M01 was chosen from the list: the element takes it, nothing is given back.
    EXPECT_EQ(CString("M01"), item->m_strName);
    EXPECT_EQ(1, kind.m_used[0]);
    // Starts at 1 because entry 0 is the one flag that is meant to change, when M01 is taken.
    for (size_t i = 1; i < before.size(); ++i)
        EXPECT_EQ(before[i], kind.m_used[i]) << i;

    // With names and flags both emptied the list has no entry at all, and OK must leave the name
    // M01 as it is.
    kind.m_used.clear();
    kind.m_names.clear();
    ModalScript empty;
    empty.Dialog(IDD_FBD_MARKER, IDOK, [&](CDialog& d) { EXPECT_EQ(0, Combo(d, IDC_FBD_NAME)->GetCount()); });
    EXPECT_EQ(IDOK, Edit(item));
    EXPECT_EQ(CString("M01"), item->m_strName);
}

TEST_F(OperandDialogsTest, MarkerNotesFollowTheChosenMarker)
{
    CItemBase* item = Place(ELEM_MARKER);
    CString note34;
    // The M34 text is a format string that takes a number, so the expected note is built with 1 in
    // its place.
    note34.Format(LoadedString(IDS_MARKER_M34).GetString(), 1);
    // Markers without a note follow markers with one, so a note left standing from the previous
    // choice would be noticed.
    const struct { const char* name; CString note; } rows[] = {
        {"M31", LoadedString(IDS_MARKER_M31)}, {"M30", CString()}, {"M34", note34},
        {"M3F", LoadedString(IDS_MARKER_M3F)}, {"M01", CString()},
    };
    ModalScript script;
    script.Dialog(IDD_FBD_MARKER, IDCANCEL, [&](CDialog& d) {
        for (const auto& r : rows) {
            Choose(d, IDC_FBD_NAME, r.name);
            EXPECT_EQ(r.note, Text(d, IDC_FBD_MARKER_NOTE)) << r.name;
        }
        // The last row leaves the note empty, so M31 is chosen again to have one in the picture.
        Choose(d, IDC_FBD_NAME, "M31");
        Screenshot(d, "fbd-dialog-marker");
    });
    Edit(item);
}

TEST_F(OperandDialogsTest, HighSpeedSetPointIsOneToThousand)
{
    CItemBase* item = Place(ELEM_HSINPUT);
    // The two refused values lie just outside the range of 1 to 1000, one on each side.
    for (const char* refused : {"1001", "0"}) {
        ModalScript script;
        CString shown;
        script.Dialog(IDD_FBD_HSINPUT, IDCANCEL, [&](CDialog& d) {
            Type(d, IDC_FBD_HSI_SETPOINT, refused);
            ExpectErrorBox(script, shown);
            Press(d, IDOK);
            EXPECT_FALSE(d.HasEnded());
        });
        EXPECT_EQ(IDCANCEL, Edit(item));
        EXPECT_EQ(LoadedString(IDS_FBD_OVERFLOW), shown) << refused;
    }
    ModalScript script;
    script.Dialog(IDD_FBD_HSINPUT, IDOK, [&](CDialog& d) {
        Type(d, IDC_FBD_HSI_SETPOINT, "1000");
        Screenshot(d, "fbd-dialog-hs-input");
    });
    EXPECT_EQ(IDOK, Edit(item));
    // OK writes the set point twice, into the element and into the program's own array, and the
    // two have to agree.
    EXPECT_EQ(1000, static_cast<CHSInput*>(item)->m_nSetValue);
    EXPECT_EQ(1000, program->m_nHsSetValue[1]);
}

TEST_F(OperandDialogsTest, AnalogInputShowsWhereItsDataAreAndStoresTheValue)
{
    CItemBase* item = Place(ELEM_AINPUT);
    // The entry of a model with eight analog inputs: channels above 4 keep
    // a current value as well.
    CBlockKindEntry& kind = Kind(ELEM_AINPUT);
    // Adds names up to Ai08 and a free flag for each, because the two lists share their index. A
    // model that already has eight inputs gets no more.
    for (int n = int(kind.m_names.size()) + 1; n <= 8; ++n) {
        kind.m_names.push_back("Ai" + FormatBlockNumber(n));
        kind.m_used.push_back(0);
    }
    CString first, second;
    // Channel 5 is expected to show two lines, with 0xEC for its data and 0xE4 for its current
    // value, while channel 4 shows the data line alone, with 0xEB.
    first.Format(LoadedString(IDS_FBD_AI_DATA).GetString(), 5, 0xEC);
    second.Format(LoadedString(IDS_FBD_AI_CURRENT).GetString(), 5, 0xE4);
    CString four;
    four.Format(LoadedString(IDS_FBD_AI_DATA).GetString(), 4, 0xEB);
    ModalScript script;
    script.Dialog(IDD_FBD_AINPUT, IDOK, [&](CDialog& d) {
        // A failed ASSERT inside the callback returns only from the callback, so the checks after
        // the dialog still run.
        ASSERT_EQ(CString("Ai01,Ai02,Ai03,Ai04,Ai05,Ai06,Ai07,Ai08"), Items(d, IDC_FBD_NAME));
        Choose(d, IDC_FBD_NAME, "Ai04");
        EXPECT_EQ(four, Text(d, IDC_FBD_AI_INFO));
        Choose(d, IDC_FBD_NAME, "Ai05");
        EXPECT_EQ(first + "\r\n" + second, Text(d, IDC_FBD_AI_INFO));
        Type(d, IDC_FBD_AI_VALUE, "7.25");
        Screenshot(d, "fbd-dialog-analog-input");
    });
    EXPECT_EQ(IDOK, Edit(item));
    EXPECT_EQ(CString("Ai05"), item->m_strName);
    EXPECT_FLOAT_EQ(7.25f, static_cast<CAinput*>(item)->m_fAnalogValue);
    // The program's array is indexed by the channel number itself: Ai05 is entry 5, not 4.
    EXPECT_FLOAT_EQ(7.25f, program->m_fAiValue[5]);
}

TEST_F(OperandDialogsTest, NqPresetIsFixedWhileItsInputIsWired)
{
    CItemBase* item = Place(ELEM_NAQ);
    // The preset is shown with four digits, so 42 has to appear as 0042.
    static_cast<CNAQ*>(item)->m_nPreset = 42;
    ModalScript script;
    script.Dialog(IDD_FBD_NAQ, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("0042"), Text(d, IDC_FBD_NQ_PRESET));
        EXPECT_TRUE(Enabled(d, IDC_FBD_NQ_PRESET));
        Type(d, IDC_FBD_NQ_PRESET, "1234");
    });
    EXPECT_EQ(IDOK, Edit(item));
    EXPECT_EQ(1234, static_cast<CNAQ*>(item)->m_nPreset);

    // The element's pins are marked as connected directly in the pin list, without drawing a wire.
    // The dialog then treats the input as wired and shows the preset 1234 without letting it be
    // edited.
    for (int i = 0; i < program->m_PinList.GetCount(); ++i)
        if (program->m_PinList.GetAt(i).m_strElemName == item->m_strName)
            program->m_PinList.GetAt(i).m_bConnected = 1;
    ModalScript wired;
    wired.Dialog(IDD_FBD_NAQ, IDCANCEL, [&](CDialog& d) {
        EXPECT_EQ(CString("1234"), Text(d, IDC_FBD_NQ_PRESET));
        EXPECT_FALSE(Enabled(d, IDC_FBD_NQ_PRESET));
    });
    Edit(item);
}

TEST_F(OperandDialogsTest, HmiDisplayModeOpensAndStores)
{
    CItemBase* item = Place(ELEM_HMI);
    static_cast<CHMI*>(item)->m_nMode = 1;
    ModalScript script;
    script.Dialog(IDD_FBD_HMI, IDOK, [&](CDialog& d) {
        // The list counts from 1 and the stored mode from 0: mode 1 opens as entry 2, and choosing
        // entry 1 stores 0.
        EXPECT_EQ(CString("2"), Chosen(d, IDC_FBD_HMI_MODE));
        EXPECT_EQ(LoadedString(IDS_FBD_HMI_HIDDEN), Text(d, IDC_FBD_HMI_MODE_TEXT));
        Choose(d, IDC_FBD_HMI_MODE, "1");
        // The describing text has to follow the choice at once, before OK.
        EXPECT_EQ(LoadedString(IDS_FBD_HMI_SHOWN), Text(d, IDC_FBD_HMI_MODE_TEXT));
        Screenshot(d, "fbd-dialog-hmi");
    });
    EXPECT_EQ(IDOK, Edit(item));
    EXPECT_EQ(0, static_cast<CHMI*>(item)->m_nMode);
}

// Each dialog is left by Cancel, since only its picture is wanted and the placed element need not
// change.
TEST_F(OperandDialogsTest, ScreenshotsOfTheOperandDialogs)
{
    const struct { int type; UINT dialog; const char* name; } shots[] = {
        {ELEM_INPUT, IDD_FBD_INPUT, "fbd-dialog-input"},
        {ELEM_OUTPUT, IDD_FBD_OUTPUT, "fbd-dialog-output"},
        {ELEM_NMARKER, IDD_FBD_NMARKER, "fbd-dialog-n-marker"},
        {ELEM_NAQ, IDD_FBD_NAQ, "fbd-dialog-nq"},
        {ELEM_AT, IDD_FBD_AT, "fbd-dialog-at"},
    };
    for (const auto& s : shots) {
        CItemBase* item = Place(s.type);
        ModalScript script;
        script.Dialog(s.dialog, IDCANCEL, [&](CDialog& d) { Screenshot(d, s.name); });
        Edit(item);
    }
}

} // namespace
