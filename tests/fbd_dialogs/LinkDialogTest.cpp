// The I/O link dialog: a sending block's own W block, the run checked
// against its coil kind and W64, and the typed start and point count kept
// within bounds.
#include "FbdDialogFixture.h"

namespace {

using LinkDialogTest = FbdDialogTest;

TEST_F(LinkDialogTest, SendingUsesTheStationsOwnBlockReceivingTheChosenOne)
{
    CLink* link = static_cast<CLink*>(Unoffered(ELEM_LINK));
    program->m_nStationId = 3;
    ModalScript script;
    script.Dialog(IDD_FBD_LINK, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("25"), Chosen(d, IDC_LINK_WBLOCK));
        EXPECT_FALSE(Enabled(d, IDC_LINK_WBLOCK));
        d.CheckRadioButton(IDC_LINK_SEND, IDC_LINK_RECEIVE, IDC_LINK_RECEIVE);
        Press(d, IDC_LINK_RECEIVE);
        EXPECT_TRUE(Enabled(d, IDC_LINK_WBLOCK));
        Choose(d, IDC_LINK_WBLOCK, "57");
        Type(d, IDC_LINK_POINTS, "9");
        EXPECT_EQ(CString("8"), Text(d, IDC_LINK_POINTS));
        Choose(d, IDC_LINK_KIND, "M");
        Type(d, IDC_LINK_START, "G");
        EXPECT_EQ(CString("1"), Text(d, IDC_LINK_START));
        Type(d, IDC_LINK_START, "10");
        Screenshot(d, "fbd-dialog-link");
    });
    EXPECT_EQ(IDOK, Edit(link));
    EXPECT_EQ(LINK_RECEIVE, link->m_nDirection);
    EXPECT_EQ(57, link->m_nFirstWord);
    EXPECT_EQ(8, link->m_nPointCount);
    EXPECT_EQ(LINK_OPERAND_M, link->m_nOperandKind);
    EXPECT_EQ(16, link->m_nFirstOperand);
    const auto back = Reloaded("link.mfb");
    const CLink* loaded = static_cast<const CLink*>(Named(*back, link->m_strName));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(57, loaded->m_nFirstWord);
    EXPECT_EQ(16, loaded->m_nFirstOperand);
}

// Runs past the kind's last coil or W64, of no points or from coil 0 are
// refused; the model's Q capacity bounds the Q run.
TEST_F(LinkDialogTest, RunsOutsideTheCoilsOrTheTableAreRefused)
{
    CLink* link = static_cast<CLink*>(Unoffered(ELEM_LINK));
    const int outputs = int(Kind(ELEM_OUTPUT).m_used.size());
    CString fits, past;
    fits.Format("%X", outputs - 3);
    past.Format("%X", outputs - 2);
    const struct { const char* start; const char* points; BOOL ok; } rows[] = {
        {fits, "4", TRUE}, {past, "4", FALSE}, {"1", "0", FALSE}, {"0", "4", FALSE},
    };
    for (const auto& r : rows) {
        ModalScript script;
        CString shown;
        script.Dialog(IDD_FBD_LINK, IDCANCEL, [&](CDialog& d) {
            Choose(d, IDC_LINK_KIND, "Q");
            Type(d, IDC_LINK_START, r.start);
            Type(d, IDC_LINK_POINTS, r.points);
            if (!r.ok)
                ExpectErrorBox(script, shown);
            Press(d, IDOK);
            EXPECT_EQ(r.ok, d.HasEnded()) << r.start << "+" << r.points;
        });
        Edit(link);
        if (!r.ok) {
            EXPECT_EQ(LoadedString(IDS_FBD_LINK_ERROR), shown);
        }
    }
}

} // namespace
