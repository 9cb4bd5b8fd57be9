// The PWM dialog: the two layouts and their pictures, the pairs kept while
// another is shown, operand numbers typed by source kind, the range checks
// of OK, the modes of the HX5 series and the PWM kind's free count.
#include "FbdDialogFixture.h"

#include "fbd_dialogs/SourceNumber.h"

namespace {

using PwmDialogTest = FbdDialogTest;

// The check is a plain function, so no dialog or program is needed. It takes the text and the kind
// of the source and gives back the padded form to show.
TEST(PwmSourceNumber, TypedNumbersByKind)
{
    // The rows sit on the edges of the ranges: kind 1 takes 8 but not 9, and kind 5 takes 499 but
    // not 500. Kind 5 is decimal with three places, so "1A" fails, "12" becomes "012" and a typed
    // 0 is raised to "001". Kind 0 just turns its letter into a capital.
    const struct { const char* text; int kind; BOOL ok; const char* shown; } rows[] = {
        {"8", 1, TRUE, "08"},   {"9", 1, FALSE, ""},   {"0", 2, FALSE, ""},    {"4", 3, TRUE, "04"},
        {"5", 4, FALSE, ""},    {"12", 5, TRUE, "012"}, {"499", 5, TRUE, "499"}, {"500", 5, FALSE, ""},
        {"0", 5, TRUE, "001"},  {"1A", 5, FALSE, ""},  {"g", 1, FALSE, ""},    {"a", 0, TRUE, "A"},
    };
    for (const auto& r : rows) {
        CString shown;
        EXPECT_EQ(r.ok, ValidateSourceNumber(r.text, r.kind, shown)) << r.text << " kind " << r.kind;
        // The shown text is compared for accepted numbers alone, as a refused one has no form to
        // show.
        if (r.ok) {
            EXPECT_EQ(CString(r.shown), shown) << r.text;
        }
    }
}

// Pair 1 gets plain values and pair 5 a source number. Both must be in the element after OK,
// although one pair is on screen at a time.
TEST_F(PwmDialogTest, PairsAreKeptWhileAnotherIsShownAndSurviveTheStationFile)
{
    CPWM* p = static_cast<CPWM*>(Place(ELEM_PWM));
    ModalScript script;
    script.Dialog(IDD_FBD_PWM, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("01"), Chosen(d, IDC_FP_NAME));
        EXPECT_EQ(CString("1"), Chosen(d, IDC_FP_MODE));
        EXPECT_TRUE(Shown(d, IDC_FP_T_PRESET));
        EXPECT_FALSE(Shown(d, IDC_FP_PN));
        EXPECT_EQ(CString("1"), Text(d, IDC_FP_T_PRESET));
        EXPECT_EQ(CString("0"), Text(d, IDC_FP_W_PRESET));
        EXPECT_FALSE(Enabled(d, IDC_FP_OUTPUT));
        Type(d, IDC_FP_T_PRESET, "500");
        Type(d, IDC_FP_W_PRESET, "200");
        // Switching has to put away the 500 and 200 of pair 1 before the fields are filled with
        // pair 5, whose period is still 1.
        Choose(d, IDC_FP_PAIR, "5");
        EXPECT_EQ(CString("1"), Text(d, IDC_FP_T_PRESET));
        // A source other than a typed value opens the source field, and the choice must not move
        // the dialog away from pair 5.
        Choose(d, IDC_FP_W_TYPE, "B");
        EXPECT_EQ(CString("5"), Chosen(d, IDC_FP_PAIR));
        EXPECT_TRUE(Enabled(d, IDC_FP_W_SOURCE));
        EXPECT_EQ(CString("001"), Text(d, IDC_FP_W_SOURCE));
        Type(d, IDC_FP_W_SOURCE, "12");
        EXPECT_EQ(CString("012"), Text(d, IDC_FP_W_SOURCE));
        // The number is out of range, so the field goes back to the last accepted text, 012.
        Type(d, IDC_FP_W_SOURCE, "600");
        EXPECT_EQ(CString("012"), Text(d, IDC_FP_W_SOURCE));
        Type(d, IDC_FBD_SYMBOL, "heater");
        Screenshot(d, "fbd-dialog-pwm");
    });
    EXPECT_EQ(IDOK, Edit(p));
    EXPECT_EQ(500, p->m_nPeriod[0]);
    EXPECT_EQ(200, p->m_nWidth[0]);
    // Pairs count from 1 on screen and from 0 in the element, so pair 5 is index 4 here and in
    // m_nSelPair.
    EXPECT_EQ(PWM_SOURCE_B, p->m_nWidthSrc[4]);
    EXPECT_EQ(12, p->m_nWidth[4]);
    EXPECT_EQ(4, p->m_nSelPair);
    EXPECT_EQ(CString("heater"), p->m_strSymbol);

    const auto back = Reloaded("pwm.mfb");
    const CPWM* loaded = static_cast<const CPWM*>(Named(*back, "P01"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(500, loaded->m_nPeriod[0]);
    EXPECT_EQ(12, loaded->m_nWidth[4]);
    EXPECT_EQ(PWM_SOURCE_B, loaded->m_nWidthSrc[4]);
}

TEST_F(PwmDialogTest, PairChecksShowTheFaultyPair)
{
    CPWM* p = static_cast<CPWM*>(Place(ELEM_PWM));
    // A period of 0 is refused even with a width of 0, and so is a width greater than its period,
    // as 20 is to 10.
    const struct { const char* t; const char* w; int focus; } rows[] = {
        {"0", "0", IDC_FP_T_PRESET}, {"10", "20", IDC_FP_T_PRESET},
    };
    for (const auto& r : rows) {
        ModalScript script;
        CString shown;
        script.Dialog(IDD_FBD_PWM, IDCANCEL, [&](CDialog& d) {
            Choose(d, IDC_FP_PAIR, "3");
            Type(d, IDC_FP_T_PRESET, r.t);
            Type(d, IDC_FP_W_PRESET, r.w);
            // Back on pair 1 the fault lies in a pair that is not shown, so OK must check the
            // others too and bring pair 3 up by itself.
            Choose(d, IDC_FP_PAIR, "1");
            ExpectErrorBox(script, shown);
            Press(d, IDOK);
            EXPECT_FALSE(d.HasEnded());
            EXPECT_EQ(CString("3"), Chosen(d, IDC_FP_PAIR)) << r.t;
            EXPECT_TRUE(Focused(d, r.focus));
        });
        EXPECT_EQ(IDCANCEL, Edit(p));
        EXPECT_EQ(LoadedString(IDS_FP_PAIR_ERROR), shown);
        // Cancel drops the typed pair, so the period of pair 3, at index 2, is still the 1 it was
        // placed with.
        EXPECT_EQ(1, p->m_nPeriod[2]);
    }
}

TEST_F(PwmDialogTest, SinglePairModeResetsThePairsAndChecksPnPf)
{
    CPWM* p = static_cast<CPWM*>(Place(ELEM_PWM));
    ModalScript script;
    CString shown;
    script.Dialog(IDD_FBD_PWM, IDOK, [&](CDialog& d) {
        // This 900 must be gone after the mode change: PN shows 0 and PF 100, not the values of
        // pair 1.
        Type(d, IDC_FP_T_PRESET, "900");
        Choose(d, IDC_FP_MODE, "2");
        EXPECT_TRUE(Shown(d, IDC_FP_PN));
        EXPECT_FALSE(Shown(d, IDC_FP_PAIR));
        EXPECT_EQ(CString("0"), Text(d, IDC_FP_PN));
        EXPECT_EQ(CString("100"), Text(d, IDC_FP_PF));
        // The two values lie just outside what PF may be, while 1000 is accepted below.
        for (const char* pf : {"0", "1001"}) {
            Type(d, IDC_FP_PF, pf);
            ExpectErrorBox(script, shown);
            Press(d, IDOK);
            EXPECT_FALSE(d.HasEnded()) << pf;
            EXPECT_TRUE(Focused(d, IDC_FP_PF));
        }
        Type(d, IDC_FP_PF, "1000");
        Type(d, IDC_FP_PN, "32767");
        Screenshot(d, "fbd-dialog-pwm-single");
    });
    EXPECT_EQ(IDOK, Edit(p));
    EXPECT_EQ(LoadedString(IDS_FP_PNPF_ERROR), shown);
    EXPECT_EQ(2, p->m_nMode);
    // PN and PF are kept in the period and width of the first pair, so the meaning of index 0
    // depends on the mode.
    EXPECT_EQ(32767, p->m_nPeriod[0]);
    EXPECT_EQ(1000, p->m_nWidth[0]);
    EXPECT_EQ(1, p->m_nPinCount); // the single pair: the enable input alone
}

TEST_F(PwmDialogTest, SharedModesOnlyForTheFirstNumberAndCancelKeepsTheFreeCount)
{
    CPWM* p = static_cast<CPWM*>(Place(ELEM_PWM));
    CBlockKindEntry& kind = Kind(ELEM_PWM);
    // One PWM block is placed and one number is still free. The later checks count from this
    // state.
    ASSERT_EQ(1, kind.m_freeCount);
    ModalScript script;
    script.Dialog(IDD_FBD_PWM, IDCANCEL, [&](CDialog& d) {
        EXPECT_EQ(CString("1,2,3,4,5"), Items(d, IDC_FP_MODE));
        // Mode 3 is offered to number 01 but not to 02, so the change of number shortens the list
        // and the choice falls back to 1.
        Choose(d, IDC_FP_MODE, "3");
        Choose(d, IDC_FP_NAME, "02");
        EXPECT_EQ(CString("1,2"), Items(d, IDC_FP_MODE));
        EXPECT_EQ(CString("1"), Chosen(d, IDC_FP_MODE));
    });
    EXPECT_EQ(IDCANCEL, Edit(p));
    EXPECT_EQ(1, kind.m_freeCount);
    EXPECT_EQ(1, p->m_nMode);

    ModalScript shared;
    shared.Dialog(IDD_FBD_PWM, IDOK, [&](CDialog& d) { Choose(d, IDC_FP_MODE, "4"); });
    EXPECT_EQ(IDOK, Edit(p));
    EXPECT_EQ(4, p->m_nMode);
    // Mode 4 takes the second output as well, so the free count drops to 0 although no second
    // block was placed.
    EXPECT_EQ(0, kind.m_freeCount);
    // Read again, the shared mode still takes both outputs.
    const auto reloaded = Reloaded("pwm-shared.mfb");
    EXPECT_EQ(0, BlockKindOf(*reloaded->m_pBlockNames, ELEM_PWM)->m_freeCount);

    ModalScript back;
    back.Dialog(IDD_FBD_PWM, IDOK, [&](CDialog& d) {
        // The block still has the first number, so the full list is there. Going back to mode 1
        // gives the second output free again.
        EXPECT_EQ(CString("1,2,3,4,5"), Items(d, IDC_FP_MODE));
        Choose(d, IDC_FP_MODE, "1");
    });
    EXPECT_EQ(IDOK, Edit(p));
    EXPECT_EQ(1, kind.m_freeCount);

    auto hx4 = NewProgram(1);
    // The program limits the list as well as the number does: here modes 3 to 5 are missing. Edit
    // gets this program because the block belongs to it and not to the fixture's.
    hx4->m_nModel = 8;
    CPWM* old = static_cast<CPWM*>(Unoffered(ELEM_PWM, hx4.get()));
    ModalScript series;
    series.Dialog(IDD_FBD_PWM, IDCANCEL, [&](CDialog& d) { EXPECT_EQ(CString("1,2"), Items(d, IDC_FP_MODE)); });
    Edit(old, hx4.get());
}

// For this kind the number is the name, so choosing 02 renames the block to P02, frees flag 0 and
// takes flag 1.
TEST_F(PwmDialogTest, ChoosingAnotherNumberRenamesTheBlock)
{
    CPWM* p = static_cast<CPWM*>(Place(ELEM_PWM));
    ModalScript script;
    script.Dialog(IDD_FBD_PWM, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("01,02"), Items(d, IDC_FP_NAME));
        Choose(d, IDC_FP_NAME, "02");
    });
    EXPECT_EQ(IDOK, Edit(p));
    EXPECT_EQ(CString("P02"), p->m_strName);
    EXPECT_EQ(0, Kind(ELEM_PWM).m_used[0]);
    EXPECT_EQ(1, Kind(ELEM_PWM).m_used[1]);
}

} // namespace
