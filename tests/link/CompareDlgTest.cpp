// The compare result dialog: the rows it lists (none, several, refilled),
// and a click on a difference marking its cell in the view on screen.
#include "link/CCompareDlg.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "platform/Resources.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ImageCheck.h"

namespace {

// Stands in for the ladder view and records what the compare dialog asks of it. Each test fills
// m_diffs, calls Show to list them and may then Click a row; the click reaches the view through
// the dialog's m_activeView callback. The differences must be set before Show, since that is when
// the list is built. The last test measures the texts instead, in both languages.
class RecordingView : public CCompareView {
public:
    void ClearCellMarks() override { marks.clear(); }
    void MarkCell(int row, int gridColumn) override { marks.push_back({ row, gridColumn }); }
    void EnsureRowVisible(int row) override { visibleRow = row; }
    void Repaint() override { ++repaints; }

    // The starting mark is a sentinel: it shows whether the dialog cleared the marks, which an
    // empty vector could not.
    std::vector<std::pair<int, int>> marks{ { 99, 99 } };
    int visibleRow = -1;
    int repaints = 0;
};

class CompareDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        // The expected texts are read with LoadText, so a language library left loaded by an
        // earlier test must not remain.
        UnloadLanguageLibrary();
        dlg.m_activeView = [this] { return &view; };
    }
    void TearDown() override
    {
        if (dlg.IsWindow())
            dlg.DestroyWindow();
    }

    void Show()
    {
        if (!dlg.IsWindow()) {
            ASSERT_TRUE(dlg.Create(IDD_COMPARE));
        }
        dlg.ShowWindow(SW_SHOWNORMAL);
        // Called directly because an existing window is not created again; this makes a second
        // Show list the changed m_diffs.
        dlg.OnInitDialog();
        AfxPumpMessages(20);
    }

    // ASSERT_TRUE returns from this helper only, so after a failure here the test itself goes on.
    void Click(int item)
    {
        CRect rect;
        ASSERT_TRUE(dlg.m_list.GetItemRect(item, &rect));
        CPoint centre = rect.CenterPoint();
        // The press goes to the dialog, not the list, with the item's centre used unconverted as
        // its position.
        dlg.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, LPARAM(MAKELONG(WORD(centre.x), WORD(centre.y))));
    }

    CCompareDlg dlg;
    RecordingView view;
};

} // namespace

TEST_F(CompareDlgTest, NoDifferenceShowsOneRowAndClickingMarksNothing)
{
    Show();
    ASSERT_EQ(4, dlg.m_list.GetColumnCount());
    EXPECT_EQ(LoadText(IDS_DIFF_INDEX), dlg.m_list.GetColumnHeading(1));
    // Column 0 has no width, so what the user reads starts at column 1.
    EXPECT_EQ(0, dlg.m_list.GetColumnWidth(0));
    ASSERT_EQ(1, dlg.m_list.GetItemCount());
    EXPECT_EQ(CString("0"), dlg.m_list.GetItemText(0, 1));
    EXPECT_EQ(LoadText(IDS_NO_DIFFERENCE), dlg.m_list.GetItemText(0, 2));
    Click(0);
    EXPECT_EQ(0, view.repaints);
    EXPECT_EQ(1u, view.marks.size()) << "the grid is left as it was";
}

TEST_F(CompareDlgTest, DifferencesAreNumberedWithTheirRowsAndKinds)
{
    for (int i = 0; i < 12; ++i)
        dlg.m_diffs.push_back({ 10 + i, i % 5, 1 + i % 4 });
    Show();
    ASSERT_EQ(12, dlg.m_list.GetItemCount());
    EXPECT_EQ(CString("012"), dlg.m_list.GetItemText(11, 1));
    EXPECT_EQ(CString("022"), dlg.m_list.GetItemText(11, 2));
    EXPECT_EQ(LoadText(IDS_DIFF_OR_LINE), dlg.m_list.GetItemText(11, 3));
    EXPECT_EQ(LoadText(IDS_DIFF_COIL), dlg.m_list.GetItemText(0, 3));

    dlg.m_diffs = { { 0, 0, COMPARE_DIFF_BLOCK } };
    Show();
    EXPECT_EQ(4, dlg.m_list.GetColumnCount()) << "the refill replaces the columns";
    ASSERT_EQ(1, dlg.m_list.GetItemCount());
    EXPECT_EQ(LoadText(IDS_DIFF_BLOCK), dlg.m_list.GetItemText(0, 3));
}

TEST_F(CompareDlgTest, ClickMarksTheCellOrTheLinkRightOfIt)
{
    dlg.m_diffs = { { 3, 1, COMPARE_DIFF_PARAMETER }, { 7, 2, COMPARE_DIFF_OR_LINE } };
    Show();
    Click(1);
    ASSERT_EQ(1u, view.marks.size());
    // The grid has two columns per cell: cell c is at 2c and the link right of it at 2c + 1. The
    // OR line at column 2 marks 5, the parameter at column 1 marks 2. A single mark proves the
    // sentinel was cleared first.
    EXPECT_EQ(std::make_pair(7, 5), view.marks[0]);
    EXPECT_EQ(7, view.visibleRow);
    EXPECT_EQ(1, dlg.m_list.GetSelectionMark());
    Click(0);
    EXPECT_EQ(std::make_pair(3, 2), view.marks[0]);
    EXPECT_EQ(0, dlg.m_list.GetSelectionMark());
}

namespace {

// The texts a column cuts off, measured in the dialog's own font, and
// whether the columns together fit the list.
std::string ClippedColumns(CCompareDlg& dlg)
{
    const DialogTemplate* t = ResourceFindDialog(IDD_COMPARE);
    CDC dc;
    CFont font;
    // Widths depend on the font, so the dialog's own must be selected before any text is measured.
    SelectDialogFont(dc, font, *t);
    std::string clipped;
    int total = 0;
    // Starts at 1 because column 0 is hidden. A text must leave 8 pixels of its column free, and
    // the heading is measured like the items.
    for (int column = 1; column < 4; ++column) {
        const int has = dlg.m_list.GetColumnWidth(column);
        total += has;
        std::vector<CString> texts = { dlg.m_list.GetColumnHeading(column) };
        for (int item = 0; item < dlg.m_list.GetItemCount(); ++item)
            texts.push_back(dlg.m_list.GetItemText(item, column));
        for (const CString& text : texts)
            if (dc.GetTextExtent(text).cx + 8 > has)
                clipped += std::string(" \"") + text.GetString() + "\" has " + std::to_string(has) + ";";
    }
    CRect client;
    dlg.m_list.GetClientRect(&client);
    if (total > client.Width())
        clipped += " columns " + std::to_string(total) + " in " + std::to_string(client.Width());
    return clipped;
}

} // namespace

// "No difference" and "Differenc Type" show whole in both language sets,
// and the columns stay within the list.
TEST_F(CompareDlgTest, ColumnsShowTheirTextsWhole)
{
    // The built-in texts come first, because the library loaded for the second pass stays in place
    // until the end.
    for (bool english : {false, true}) {
        if (english) {
            ASSERT_TRUE(LoadLanguageLibrary("libradizudodu.so"));
        }
        for (int filled : {0, 1}) {
            dlg.m_diffs.clear();
            // When filled is 0 the loop does not run, which leaves the list with its "no
            // difference" row; otherwise each kind gets one row.
            for (int kind = COMPARE_DIFF_COIL; filled && kind <= COMPARE_DIFF_OR_LINE; ++kind)
                dlg.m_diffs.push_back({ kind, 0, kind });
            Show();
            EXPECT_EQ("", ClippedColumns(dlg)) << "english " << english << " filled " << filled;
            if (english && !filled)
                SaveWindowImage(&dlg, ScreenshotPath("compare-no-difference-english").c_str());
        }
        // The next language needs a new window, as Show creates one only when none exists.
        dlg.DestroyWindow();
    }
    UnloadLanguageLibrary();
}
