// The analog output dialog: each channel's mode and preset come from the
// program's channel tables (channel c at index c - 1), the preset is bounded
// by the mode, and OK gives back the chosen channel's settings only.
#include "FbdDialogFixture.h"

#include "fbd/image/FbdImage.h"
#include "fbd_dialogs/CAQBlockDlg.h"

namespace {

using AqDialogTest = FbdDialogTest;

TEST_F(AqDialogTest, ChannelsShowTheirOwnSettingsAndOkStoresTheChosenOne)
{
    ASSERT_GE(Kind(ELEM_AQ).m_used.size(), 3u);
    program->m_nAqMode[0] = 0;
    program->m_nAqPreset[0] = 4095;
    program->m_nAqMode[2] = 1;
    program->m_nAqPreset[2] = 1500;
    CAQ* aq = static_cast<CAQ*>(Place(ELEM_AQ));
    ModalScript script;
    script.Dialog(IDD_FBD_AQ, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("AQ01"), Chosen(d, IDC_FBD_NAME));
        EXPECT_EQ(CString("1"), Chosen(d, IDC_FQ_MODE));
        EXPECT_EQ(CString("4095"), Text(d, IDC_FQ_PRESET));
        EXPECT_EQ(LoadedString(IDS_AQ_MODE0) + "   DRD4" + LoadedString(IDS_AQ_OUTPUT_LINE) + "10.00",
                  Text(d, IDC_FQ_DESC));
        Choose(d, IDC_FQ_MODE, "2");  // a current mode lowers the preset
        EXPECT_EQ(CString("2047"), Text(d, IDC_FQ_PRESET));
        EXPECT_TRUE(Text(d, IDC_FQ_DESC).Right(5) == "05.00") << Text(d, IDC_FQ_DESC).GetString();
        Choose(d, IDC_FBD_NAME, "AQ03");
        EXPECT_EQ(CString("2"), Chosen(d, IDC_FQ_MODE));
        EXPECT_EQ(CString("1500"), Text(d, IDC_FQ_PRESET));
        EXPECT_NE(-1, Text(d, IDC_FQ_DESC).Find("DRD6"));
        TypeKeys(d, IDC_FQ_PRESET, "3000");  // past 2047 in a current mode
        EXPECT_GE(2047, atoi(Text(d, IDC_FQ_PRESET).GetString()));
        TypeKeys(d, IDC_FQ_PRESET, "2000");
        EXPECT_EQ(CString("2000"), Text(d, IDC_FQ_PRESET));
        EXPECT_TRUE(Text(d, IDC_FQ_DESC).Right(5) == "04.88") << Text(d, IDC_FQ_DESC).GetString();
        Screenshot(d, "fbd-dialog-aq");
    });
    EXPECT_EQ(IDOK, Edit(aq));
    EXPECT_EQ(CString("AQ03"), aq->m_strName);
    EXPECT_EQ(488, aq->m_nPreset);  // 2000 of 4095 in hundredths
    EXPECT_EQ(1, program->m_nAqMode[2]);
    EXPECT_EQ(2000, program->m_nAqPreset[2]);
    EXPECT_EQ(0, program->m_nAqMode[0]);  // the channel looked at keeps its settings
    EXPECT_EQ(4095, program->m_nAqPreset[0]);
    EXPECT_EQ(0, Kind(ELEM_AQ).m_used[0]);
    EXPECT_EQ(1, Kind(ELEM_AQ).m_used[2]);
    const auto back = Reloaded("aq.mfb");
    const CAQ* loaded = static_cast<const CAQ*>(Named(*back, "AQ03"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(488, loaded->m_nPreset);
}

// The channel's preset comes back from the stored level when the station is
// read again (from its file or from the controller): OK after changing only
// the symbol keeps the level.
TEST_F(AqDialogTest, ReloadedStationShowsTheStoredPresetAndOkKeepsIt)
{
    CAQ* aq = static_cast<CAQ*>(Place(ELEM_AQ));
    {
        ModalScript script;
        script.Dialog(IDD_FBD_AQ, IDOK, [&](CDialog& d) { TypeKeys(d, IDC_FQ_PRESET, "4095"); });
        ASSERT_EQ(IDOK, Edit(aq));
    }
    ASSERT_EQ(1000, aq->m_nPreset);
    const auto fromFile = Reloaded("aq-again.mfb");
    auto fromController = NewProgram(0);
    ASSERT_TRUE(DecodeFbdImage(EncodeFbdImage(*program, 1).frames, *fromController));
    for (CFBDProgram* back : {fromFile.get(), fromController.get()}) {
        CAQ* loaded = static_cast<CAQ*>(back->m_ItemList.FindByName("AQ01"));
        ASSERT_TRUE(loaded);
        ModalScript script;
        script.Dialog(IDD_FBD_AQ, IDOK, [&](CDialog& d) {
            EXPECT_EQ(CString("4095"), Text(d, IDC_FQ_PRESET));
            TypeKeys(d, IDC_FBD_SYMBOL_1004, "valve");
        });
        ASSERT_EQ(IDOK, Edit(loaded, back));
        EXPECT_EQ(1000, loaded->m_nPreset);
        EXPECT_EQ(CString("valve"), loaded->m_strSymbol);
    }
}

TEST_F(AqDialogTest, OutputLevelRoundsHalvesUp)
{
    struct Case { int preset, level; } cases[] = {{0, 0}, {2, 0}, {3, 1}, {2047, 500}, {4095, 1000}};
    for (const Case& t : cases)
        EXPECT_EQ(t.level, CAQBlockDlg::OutputLevel(t.preset)) << t.preset;
}

TEST_F(AqDialogTest, WiredInputFixesThePresetAndCancelKeepsTheTables)
{
    program->m_nAqPreset[0] = 100;
    CAQ* aq = static_cast<CAQ*>(Place(ELEM_AQ));
    WireInput(aq, 1);
    ModalScript script;
    script.Dialog(IDD_FBD_AQ, IDCANCEL, [&](CDialog& d) {
        EXPECT_EQ(CString("0100"), Text(d, IDC_FQ_PRESET));
        EXPECT_FALSE(Enabled(d, IDC_FQ_PRESET));
        Choose(d, IDC_FQ_MODE, "4");
    });
    EXPECT_EQ(IDCANCEL, Edit(aq));
    EXPECT_EQ(0, program->m_nAqMode[0]);
    EXPECT_EQ(100, program->m_nAqPreset[0]);
}

} // namespace
