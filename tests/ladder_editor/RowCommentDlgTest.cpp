// The row comment dialog: the 51-byte guard of each line (typing, pasting,
// Chinese characters counting two), and the view's path: a double-click on
// a comment row edits it, Cancel keeps it, and the text survives a save and
// a load of the station.
#include "tests/ladder_editor/EditorFixture.h"

#include "ladder_editor/CRowCommentDlg.h"
#include "platform/CEdit.h"
#include "platform/GuiInput.h"
#include "tests/ladder_model/LadderFixture.h"
#include "tests/support/TestSupport.h"

#include <array>
#include <cstring>

namespace {

// Checks the row comment dialog both on its own and through the view. The direct tests fill
// m_strLine, run DoModal and compare the lines afterwards; the others insert a comment row into
// the program and double-click it. In both cases a ModalScript must be ready before the dialog
// opens, because its callback is what types into the modal window. The dialog's lines follow the
// edits as they change, whereas the program's row comments change when OK closes the dialog, and
// the last test takes them through a file as well.
class RowCommentDlgTest : public EditorFixture {};

TEST_F(RowCommentDlgTest, LinesAreHeldTo51Bytes)
{
    Open();
    const CString fifty(std::string(50, 'a').c_str());
    // Each of these characters takes two bytes in the station's code page, so 25 of them make 50
    // bytes. One letter more reaches the limit of 51, and another Chinese character would make 53
    // and is refused.
    const CString chinese25 = [] {
        CString s;
        for (int i = 0; i < 25; ++i)
            s += Gbk("注");
        return s;
    }();
    const struct {
        const char* what;
        CString before, typed, kept;
    } cases[] = {
        {"a 51st character is taken", fifty, fifty + "b", fifty + "b"},
        {"a 52nd character is refused", fifty + "b", fifty + "bc", fifty + "b"},
        {"a paste past the end is undone whole", "abc", CString(std::string(60, 'x').c_str()), "abc"},
        {"a Chinese character counts two", chinese25 + "a", chinese25 + "a" + Gbk("注"), chinese25 + "a"},
        {"50 bytes of Chinese stay", "", chinese25, chinese25},
    };
    for (const auto& c : cases) {
        CRowCommentDlg dlg;
        // The lines are counted from 0, so index 2 belongs to the edit IDC_COMMENT_LINE3.
        dlg.m_strLine[2] = c.before;
        CString shown;
        ModalScript script;
        script.Dialog(IDD_ROW_COMMENT, IDOK, [&](CDialog& d) {
            d.SetDlgItemText(IDC_COMMENT_LINE3, c.typed);
            // The text is read back inside the callback, while the edit still exists. Comparing it
            // and the member shows that both fall back to the same text after a refusal.
            shown = Text(d, IDC_COMMENT_LINE3);
        });
        ASSERT_EQ(IDOK, dlg.DoModal()) << c.what;
        EXPECT_EQ(c.kept, shown) << c.what;
        EXPECT_EQ(c.kept, dlg.m_strLine[2]) << c.what;
    }
}

// What the station's code page cannot hold would be stored as "?": it is
// refused as it is typed, and Chinese text goes in.
TEST_F(RowCommentDlgTest, CharactersTheCodePageCannotHoldAreRefused)
{
    Open();
    const struct {
        const char* typed;
        CString kept;
    } cases[] = {
        { "\xF0\x9F\x98\x80", "ab" },        // an emoji
        { "\xE0\xB8\x81", "ab" },             // a Thai letter
        { "\xE6\xB3\xA8", "ab" + Gbk("注") },  // a Chinese character
    };
    for (const auto& c : cases) {
        CRowCommentDlg dlg;
        dlg.m_strLine[0] = "ab";
        ModalScript script;
        script.Dialog(IDD_ROW_COMMENT, IDOK, [&](CDialog& d) {
            CWnd* line = d.GetDlgItem(IDC_COMMENT_LINE1);
            line->SetFocus();
            // The caret is placed behind the two letters, so an accepted character is appended and
            // does not replace them.
            static_cast<CEdit*>(line)->SetSel(2, 2);
            // The text goes in as typed input and not through SetDlgItemText, so the refusal is
            // tested on the path a user's keys take.
            SimulateTextInput(&d, c.typed);
        });
        ASSERT_EQ(IDOK, dlg.DoModal());
        EXPECT_EQ(c.kept, dlg.m_strLine[0]) << c.typed;
        // A question mark would mean that the character was converted with loss instead of being
        // refused.
        EXPECT_EQ(-1, dlg.m_strLine[0].Find('?')) << c.typed;
    }
}

TEST_F(RowCommentDlgTest, CancelKeepsTheRowAndTheMembersHoldTheTyping)
{
    Open();
    ASSERT_TRUE(program->InsertCommentRow(0, std::array<CString, 4>{"Old", "", "", ""}.data()));
    // The row was inserted directly into the program, so the view is refreshed before the
    // double-click has to find it.
    view->RefreshKeepScroll();
    ModalScript script;
    script.Dialog(IDD_ROW_COMMENT, IDCANCEL, [](CDialog& d) {
        auto& dlg = static_cast<CRowCommentDlg&>(d);
        EXPECT_EQ(CString("Old"), dlg.m_strLine[0]);
        d.SetDlgItemText(IDC_COMMENT_LINE1, "New");
        // The member already holds the new text while the dialog is open. Cancel therefore has to
        // keep it from the program, as the last check shows.
        EXPECT_EQ(CString("New"), dlg.m_strLine[0]);
    });
    DoubleClick(0, 0);
    EXPECT_STREQ("Old", program->m_RowComments[0][0]);
}

TEST_F(RowCommentDlgTest, DoubleClickedCommentRowIsEditedSavedAndLoaded)
{
    Open();
    ASSERT_TRUE(program->InsertCommentRow(0, std::array<CString, 4>{"Old", "", "", ""}.data()));
    view->RefreshKeepScroll();
    const CString chinese = Gbk("电机启动");
    {
        ModalScript script;
        script.Dialog(IDD_ROW_COMMENT, IDOK, [&](CDialog& d) {
            SaveWindowImage(&d, ScreenshotFile("row-comment-dialog").c_str());
            d.SetDlgItemText(IDC_COMMENT_LINE1, "Motor");
            d.SetDlgItemText(IDC_COMMENT_LINE2, chinese);
            // Exactly 51 bytes, the longest line the dialog accepts. The comparison after loading
            // shows that the file keeps its last character too.
            d.SetDlgItemText(IDC_COMMENT_LINE4, CString(std::string(51, 'z').c_str()));
        });
        DoubleClick(0, 0);
        EXPECT_EQ(1u, script.dialogsShown.size());
    }
    const std::string path = (TestDir() / "comment-edited.lad").string();
    ASSERT_TRUE(ladder_fixture::SaveStation(*program, path));
    CLadderProgram loaded;
    loaded.m_nSeries = program->m_nSeries;
    ASSERT_EQ(LADDER_LOAD_OK, ladder_fixture::LoadStation(loaded, path));
    const int row = 0;
    EXPECT_STREQ("Motor", loaded.m_RowComments[row][0]);
    EXPECT_EQ(chinese, CString(loaded.m_RowComments[row][1]));
    // The third line was never edited. It must come back empty, with the fourth still in its own
    // place.
    EXPECT_STREQ("", loaded.m_RowComments[row][2]);
    EXPECT_EQ(std::string(51, 'z'), std::string(loaded.m_RowComments[row][3]));
}

} // namespace
