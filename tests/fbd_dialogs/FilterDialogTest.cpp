// The filter dialog: the page of each mode, the pins of the average mode,
// and the number refused when another filter holds it.
#include "FbdDialogFixture.h"

#include "fbd_dialogs/BlockNumberField.h"

namespace {

using FilterDialogTest = FbdDialogTest;

TEST_F(FilterDialogTest, ModesShowTheirListsAndTheAverageModeGetsItsPin)
{
    CFilter* f = static_cast<CFilter*>(Place(ELEM_FILTER));
    ModalScript script;
    script.Dialog(IDD_FBD_FILTER, IDOK, [&](CDialog& d) {
        EXPECT_TRUE(Shown(d, IDC_FF_SAMPLING));
        EXPECT_FALSE(Shown(d, IDC_FF_TIMEBASE));
        EXPECT_FALSE(Enabled(d, IDC_FF_SN_PRESET));
        Choose(d, IDC_FF_MODE, "3");
        EXPECT_FALSE(Shown(d, IDC_FF_SAMPLING));
        EXPECT_FALSE(Shown(d, IDC_FF_TIMEBASE));
        EXPECT_EQ(LoadedString(IDS_FLT_MODE3), Text(d, IDC_FF_DESC));
        Choose(d, IDC_FF_MODE, "2");
        EXPECT_TRUE(Shown(d, IDC_FF_TIMEBASE));
        EXPECT_TRUE(Enabled(d, IDC_FF_SN_PRESET));
        EXPECT_EQ(LoadedString(IDS_FLT_MODE2), Text(d, IDC_FF_DESC));
        Choose(d, IDC_FF_TIMEBASE, "1SEC");
        EXPECT_EQ(CString("2"), Chosen(d, IDC_FF_MODE));
        Type(d, IDC_FF_SOURCE_PRESET, "120");
        Type(d, IDC_FF_SN_PRESET, "30");
        Screenshot(d, "fbd-dialog-filter");
    });
    EXPECT_EQ(IDOK, Edit(f));
    EXPECT_EQ(2, f->m_nMode);
    EXPECT_EQ(3, f->m_nTimeBase);
    EXPECT_EQ(120, f->m_nPreset);
    EXPECT_EQ(30, f->m_nSn);
    EXPECT_EQ(5, f->m_nPinCount);
    const auto back = Reloaded("filter.mfb");
    const CFilter* loaded = static_cast<const CFilter*>(Named(*back, f->m_strName));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(2, loaded->m_nMode);
    EXPECT_EQ(30, loaded->m_nSn);

    // Back to mode 1: the Sn input goes with its pin.
    ModalScript filter;
    filter.Dialog(IDD_FBD_FILTER, IDOK, [&](CDialog& d) { Choose(d, IDC_FF_MODE, "1"); });
    EXPECT_EQ(IDOK, Edit(f));
    EXPECT_EQ(4, f->m_nPinCount);
    int pins = 0;
    for (int i = 0; i < program->m_PinList.GetCount(); ++i)
        pins += program->m_PinList.GetAt(i).m_strElemName == f->m_strName;
    EXPECT_EQ(4, pins);
}

// Two filters of one number would share one block of the controller, as
// two timers would: the number is refused as theirs are.
TEST_F(FilterDialogTest, NumberOfAnotherFilterIsRefused)
{
    CFilter* f = static_cast<CFilter*>(Place(ELEM_FILTER));
    Place(ELEM_FILTER);  // number 2
    ModalScript script;
    script.Dialog(IDD_FBD_FILTER, IDOK, [&](CDialog& d) {
        Type(d, IDC_FF_NUMBER, "2");
        script.MessageBox(IDOK);
        Press(d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        EXPECT_TRUE(Focused(d, IDC_FF_NUMBER));
        Type(d, IDC_FF_NUMBER, "3");
    });
    EXPECT_EQ(IDOK, Edit(f));
    EXPECT_EQ(DoubleUsedText("F ", 2), script.messageTexts.at(0));
    EXPECT_EQ(3, f->m_nNumber);
    EXPECT_EQ(0, Kind(ELEM_FILTER).m_used[0]);
    EXPECT_EQ(1, Kind(ELEM_FILTER).m_used[2]);
}

// A new mode reworks the block's pins and wires: while the station is
// simulated the mode lists of the blocks that do so stay as they are.
TEST_F(FilterDialogTest, ModeListsOfFilterPwmAndRampAreLockedWhileSimulating)
{
    struct Case { int type; UINT dialog; int modeList; } cases[] = {
        {ELEM_FILTER, IDD_FBD_FILTER, IDC_FF_MODE},
        {ELEM_PWM, IDD_FBD_PWM, IDC_FP_MODE},
        {ELEM_AR, IDD_FBD_AR, IDC_FR2_MODE},
    };
    for (const Case& t : cases) {
        CItemBase* item = Place(t.type);
        {
            ModalScript placing;
            placing.Dialog(t.dialog, IDOK, [&](CDialog& d) { EXPECT_TRUE(Enabled(d, t.modeList)) << t.type; });
            ASSERT_EQ(IDOK, Edit(item));
        }
        const int mode = item->BlockMode(), pins = item->m_nPinCount;
        program->m_bSimulating = 1;
        ModalScript script;
        script.Dialog(t.dialog, IDOK, [&](CDialog& d) {
            EXPECT_FALSE(Enabled(d, t.modeList)) << t.type;
            EXPECT_TRUE(t.type != ELEM_FILTER || !Enabled(d, IDC_FF_NUMBER));
        });
        EXPECT_EQ(IDOK, Edit(item));
        program->m_bSimulating = 0;
        EXPECT_EQ(mode, item->BlockMode()) << t.type;
        EXPECT_EQ(pins, item->m_nPinCount) << t.type;
    }
}

} // namespace
