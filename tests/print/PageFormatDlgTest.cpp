// The page format window of an FBD station, opened by the view's command:
// the lists show the program's grid, a choice that leaves pages in use out
// of the grid asks first, OK writes the counts into the program it opened
// on and never into one whose station was deleted meanwhile.
#include "tests/print/FbdPrintFixture.h"

#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "platform/CButton.h"
#include "platform/GuiInput.h"
#include "print/CPageFormatDlg.h"
#include "tests/support/ImageCheck.h"

namespace {

// Drives the window from outside: Grid sets up the fixture's program, Open sends the view's
// command, Choose and PressButton act on the controls, and the tests then compare list texts,
// program counts and the document's modified flag. Grid has to run before Open where a test needs
// a certain grid, since the lists are filled from the program at opening. The view holds the
// dialog, so the tests only borrow the pointer Open returns.
class PageFormatDlgTest : public FbdPrintTest {
protected:
    // Only ever adds an element, so a caller that needs a single one must empty the list first. An
    // elementPage of 0 adds none.
    void Grid(int across, int down, int elementPage)
    {
        program->m_nPagesAcross = across;
        program->m_nPagesDown = down;
        if (elementPage > 0) {
            CItemBase* item = CFBDProgram::CreateElement(ELEM_INPUT);
            item->m_nPage = elementPage;
            program->m_ItemList.Add(item);
        }
    }

    // Gives null when no window was made or it is of another class, so callers assert on the
    // result before using it.
    CPageFormatDlg* Open()
    {
        Command(ID_PAGE_FORMAT);
        return dynamic_cast<CPageFormatDlg*>(view->m_pageFormatDlg.get());
    }

    // Picks the entry of a list as the user does; `answer` scripts the
    // question (0: none expected).
    static void Choose(CPageFormatDlg& dlg, int listId, int count, int answer)
    {
        // The script must stand before the message is sent, because the question is asked and
        // answered inside SendMessage.
        ModalScript script;
        if (answer)
            script.Dialog(IDD_MSG_YESNO, answer);
        auto* combo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(listId));
        ASSERT_NE(nullptr, combo);
        // Entries start at one page, so a count of 4 sits at index 3. SetCurSel sends no
        // CBN_SELCHANGE, hence the message by hand below.
        combo->SetCurSel(count - 1);
        dlg.SendMessage(WM_COMMAND, MAKELONG(listId, CBN_SELCHANGE), 0);
        EXPECT_EQ(answer ? 1u : 0u, script.dialogsShown.size());
    }

    static void PressButton(CDialog& dlg, int id)
    {
        auto* button = dynamic_cast<CButton*>(dlg.GetDlgItem(id));
        ASSERT_NE(nullptr, button);
        button->Click();
    }

    static CString Shown(const CComboBox& combo)
    {
        CString text;
        // Without a selection the index is negative and the text stays empty.
        if (combo.GetCurSel() >= 0)
            combo.GetLBText(combo.GetCurSel(), text);
        return text;
    }

};

TEST_F(PageFormatDlgTest, OpensOnTheGridAndOkKeepsItAndMarksTheProject)
{
    Grid(2, 3, 0);
    // Cleared first, so that the flag found at the end comes from OK, which sets it even though
    // the counts are unchanged.
    frame->GetDocument()->SetModifiedFlag(FALSE);
    CPageFormatDlg* dlg = Open();
    ASSERT_NE(nullptr, dlg);
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(0u, LastCommandNotBuilt());
    EXPECT_EQ(CString("3"), Shown(*dynamic_cast<CComboBox*>(dlg->GetDlgItem(IDC_PAGES_DOWN))));
    EXPECT_EQ(CString("2"), Shown(*dynamic_cast<CComboBox*>(dlg->GetDlgItem(IDC_PAGES_ACROSS))));
    EXPECT_EQ(8, dlg->m_comboPagesDown.GetCount());
    SaveWindowImage(dlg, ScreenshotPath("page-format").c_str());
    PressButton(*dlg, IDOK);
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_EQ(2, program->m_nPagesAcross);
    EXPECT_EQ(3, program->m_nPagesDown);
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

TEST_F(PageFormatDlgTest, AChoiceThatHidesUsedPagesAsksAndNoPutsAFittingCountBack)
{
    struct Case {
        const char* what;
        int across, down, elementPage;
        int list, choice, answer; // answer: IDOK yes, IDCANCEL no, 0 no question
        const char* shown;
        int storedAcross, storedDown;
    };
    // An element on page 5 of a 1 by 8 grid needs five rows: choosing 4 asks, choosing 5 does not.
    // On page 4 of a 2 by 2 grid, one column leaves 1 * 2 = 2 pages, so it asks, and 4 / 2 = 2
    // columns come back on no.
    const Case cases[] = {
        {"no puts the count at opening back", 1, 8, 5, IDC_PAGES_DOWN, 4, IDCANCEL, "8", 1, 8},
        {"yes keeps the choice", 1, 8, 5, IDC_PAGES_DOWN, 4, IDOK, "4", 1, 4},
        {"no puts the smallest fitting count back", 1, 2, 2, IDC_PAGES_DOWN, 1, IDCANCEL, "2", 1, 2},
        {"a program without elements never asks", 1, 8, 0, IDC_PAGES_DOWN, 1, 0, "1", 1, 1},
        {"enough pages pass without a word", 1, 8, 5, IDC_PAGES_DOWN, 5, 0, "5", 1, 5},
        {"across divides by the rows at opening", 2, 2, 4, IDC_PAGES_ACROSS, 1, IDCANCEL, "2", 2, 2},
        {"across: yes keeps it", 2, 2, 4, IDC_PAGES_ACROSS, 1, IDOK, "1", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An element left on page 5 by an earlier row would make the row without elements ask.
        program->m_ItemList.DeleteAll();
        Grid(c.across, c.down, c.elementPage);
        CPageFormatDlg* dlg = Open();
        ASSERT_NE(nullptr, dlg);
        Choose(*dlg, c.list, c.choice, c.answer);
        EXPECT_EQ(CString(c.shown), Shown(*dynamic_cast<CComboBox*>(dlg->GetDlgItem(c.list))));
        PressButton(*dlg, IDOK);
        EXPECT_EQ(c.storedAcross, program->m_nPagesAcross);
        EXPECT_EQ(c.storedDown, program->m_nPagesDown);
    }
}

TEST_F(PageFormatDlgTest, CancelChangesNothingAndTheNextCommandOpensAFreshWindow)
{
    Grid(1, 1, 0);
    CPageFormatDlg* first = Open();
    ASSERT_NE(nullptr, first);
    Choose(*first, IDC_PAGES_ACROSS, 6, 0);
    PressButton(*first, IDCANCEL);
    EXPECT_EQ(1, program->m_nPagesAcross);
    // Changed behind the closed window: 7 in the second one shows that the program is read again,
    // and 1 across that the cancelled 6 was dropped.
    program->m_nPagesDown = 7;
    CPageFormatDlg* second = Open();
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(CString("7"), Shown(second->m_comboPagesDown));
    EXPECT_EQ(CString("1"), Shown(second->m_comboPagesAcross));
}

TEST_F(PageFormatDlgTest, OkAfterTheStationWasDeletedWritesNothing)
{
    AddStation(STATION_FBD, "second");
    ASSERT_TRUE(frame->SelectStation(2));
    CPageFormatDlg* dlg = Open();
    ASSERT_NE(nullptr, dlg);
    // Differs from the 1 expected at the end, so a write into the remaining program would show.
    Choose(*dlg, IDC_PAGES_DOWN, 3, 0);
    // Another FBD station keeps the window; the one it edits goes.
    ASSERT_TRUE(frame->SelectStation(1));
    ASSERT_EQ(dlg, view->m_pageFormatDlg.get());
    frame->GetDocument()->DeleteStation(2);
    // Cleared after the deletion, so that only OK could set it again.
    frame->GetDocument()->SetModifiedFlag(FALSE);
    dlg->SendMessage(WM_COMMAND, IDOK);
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_FALSE(frame->GetDocument()->IsModified());
    EXPECT_EQ(1, program->m_nPagesDown);
}

} // namespace
