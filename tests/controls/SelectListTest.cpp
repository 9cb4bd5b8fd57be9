// The select list in a dialog: clicks and keys reach the host, a click
// selects its row and nothing else moves the selection, a double-click
// reaches the host but not the list, and the cell hit test gives a boundary
// pixel to the column on its left.
#include "controls/CSelectListCtrl.h"
#include "platform/CDataExchange.h"
#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "platform/Resources.h"
#include "platform/ImageFile.h"
#include "resources/ProgramResources.h"
#include "tests/support/ImageCheck.h"
#include "tests/controls/OwnScriptDialog.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The numbers tie the script to the code: 630 is the id HitsDlg is built with, 1020 the one its
// data exchange binds, and button 2 carries the value of IDCANCEL, with which the dialog is
// closed.
const char* const kScript = R"(
dialog 630
  caption "Hits"
  font "Tahoma" 9
  style caption sysmenu modalframe
  rect 0 0 200 120
  listview 1020 "" 10 10 180 80 border
  button 1 "OK" 100 100 40 14
  button 2 "Cancel" 150 100 40 14
end
)";

// One message as the dialog got it. For WM_KEYDOWN the point merely holds the two halves of lParam
// and is no position.
struct Seen {
    UINT message;
    WPARAM wParam;
    CPoint point;
};

// The host side of the tests: it notes the mouse and key messages that arrive at the dialog, in
// order, while the list inside it is being clicked and typed at.
class HitsDlg : public CDialog {
public:
    HitsDlg() : CDialog(630) {}
    CSelectListCtrl m_list;
    std::vector<Seen> m_seen;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Just these four messages are noted, so the counts in the tests are not disturbed by
        // painting or focus traffic. The casts to short keep negative coordinates negative: a low
        // word of 0xFFFF is -1, not 65535.
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN ||
            message == WM_KEYDOWN)
            m_seen.push_back({ message, wParam,
                               CPoint(short(LOWORD(DWORD(lParam))), short(HIWORD(DWORD(lParam)))) });
        // Noting a message does not consume it; the dialog still handles it as usual.
        return CDialog::WindowProc(message, wParam, lParam);
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1020, m_list); }
    BOOL OnInitDialog() override
    {
        // The base call comes first because it runs the data exchange that binds m_list; before
        // that there is no list window to take columns.
        CDialog::OnInitDialog();
        // With a width of 0 this column takes no room, so what shows is column 1, 60 pixels wide,
        // and column 2, the next 80. The hit test below counts on these widths.
        m_list.InsertColumn(0, "", LVCFMT_CENTER, 0);
        m_list.InsertColumn(1, "Index", LVCFMT_CENTER, 60);
        m_list.InsertColumn(2, "Kind", LVCFMT_CENTER, 80);
        const char* const kinds[] = { "Contact differs", "Coil differs", "Line missing" };
        for (int i = 0; i < 3; i++) {
            CString index;
            index.Format("%.3d", i + 1);
            m_list.InsertItem(i, "");
            m_list.SetItemText(i, 1, index);
            m_list.SetItemText(i, 2, kinds[i]);
        }
        return TRUE;
    }
};

// Only the height is centred in the row; x is used as given, which lets a test choose the column.
CPoint CellCentre(CListCtrl& list, int row, int x)
{
    CRect rect;
    list.GetItemRect(row, &rect);
    return CPoint(x, rect.CenterPoint().y);
}

void RunHitsDialog(const std::function<void(HitsDlg&)>& check)
{
    RunOwnScriptDialog<HitsDlg>(kScript, 630, check);
}

}  // namespace

TEST(SelectList, ClickSelectsItsRowAndReachesTheHost)
{
    RunHitsDialog([](HitsDlg& dlg) {
        const CPoint at = CellCentre(dlg.m_list, 1, 30);
        SimulateMouse(&dlg.m_list, WM_LBUTTONDOWN, at);
        EXPECT_EQ(1, dlg.m_list.GetSelectionMark());
        // An ASSERT here guards the index below and leaves only the lambda, so a failure still
        // lets the dialog be closed.
        ASSERT_EQ(1u, dlg.m_seen.size());
        EXPECT_EQ(UINT(WM_LBUTTONDOWN), dlg.m_seen[0].message);
        EXPECT_EQ(at, dlg.m_seen[0].point) << "the point in list client coordinates";

        // Below the last row: nothing selected, nothing changed.
        CRect last;
        dlg.m_list.GetItemRect(2, &last);
        // The host hears of this click too, hence two messages, while the mark stays on row 1.
        SimulateMouse(&dlg.m_list, WM_LBUTTONDOWN, CPoint(30, last.bottom + 5));
        EXPECT_EQ(1, dlg.m_list.GetSelectionMark());
        EXPECT_EQ(2u, dlg.m_seen.size());
    });
}

TEST(SelectList, KeysAndDoubleClicksGoToTheHostOnly)
{
    RunHitsDialog([](HitsDlg& dlg) {
        // Selecting row 0 from code gives the keys and clicks below a known mark to leave
        // unchanged.
        dlg.m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        SimulateKey(&dlg.m_list, VK_DOWN);
        SimulateKey(&dlg.m_list, VK_TAB);
        EXPECT_EQ(0, dlg.m_list.GetSelectionMark()) << "arrows do not move the selection";
        ASSERT_EQ(1u, dlg.m_seen.size()) << "Tab does nothing";
        EXPECT_EQ(UINT(WM_KEYDOWN), dlg.m_seen[0].message);
        EXPECT_EQ(WPARAM(VK_DOWN), dlg.m_seen[0].wParam);

        // Aimed at row 2 while row 0 is selected, so a list that acted on the double-click would
        // show it in the mark.
        SimulateMouse(&dlg.m_list, WM_LBUTTONDBLCLK, CellCentre(dlg.m_list, 2, 30));
        EXPECT_EQ(0, dlg.m_list.GetSelectionMark()) << "a double-click is the host's";
        ASSERT_EQ(2u, dlg.m_seen.size());
        EXPECT_EQ(UINT(WM_LBUTTONDBLCLK), dlg.m_seen[1].message);
        SimulateMouse(&dlg.m_list, WM_RBUTTONDOWN, CellCentre(dlg.m_list, 2, 30));
        EXPECT_EQ(0, dlg.m_list.GetSelectionMark());
        EXPECT_EQ(UINT(WM_RBUTTONDOWN), dlg.m_seen.back().message);
    });
}

TEST(SelectList, HitTestGivesBoundaryPixelsToTheLeftColumn)
{
    RunHitsDialog([](HitsDlg& dlg) {
        CRect row;
        ASSERT_TRUE(dlg.m_list.GetItemRect(1, &row));
        struct Case {
            int x;
            int row, column;
        };
        // Column 1 owns the pixels left+1 to left+60 and column 2 left+61 to left+140; a half-open
        // test would give left+60 to column 2. Behind the last column the row is -1 and the column
        // 0.
        const Case cases[] = {
            { row.left + 1, 1, 1 },   { row.left + 60, 1, 1 }, { row.left + 61, 1, 2 },
            { row.left + 140, 1, 2 }, { row.left + 150, -1, 0 },
        };
        for (const Case& c : cases) {
            // Starts at a value no case expects, so the 0 of a miss must have been written by the
            // hit test.
            int column = -1;
            EXPECT_EQ(c.row, dlg.m_list.HitTestCell(CPoint(c.x, row.CenterPoint().y), &column)) << c.x;
            EXPECT_EQ(c.column, column) << c.x;
        }
    });
}

// The list as it shows now, in its client coordinates.
PixelImage ListImage(CSelectListCtrl& list)
{
    // The picture goes through a PNG file, which is lossless, so colours can be compared exactly.
    // Each call overwrites the file of the one before.
    const std::string path = testing::TempDir() + "select-list.png";
    PixelImage image;
    // EXPECT rather than ASSERT, since ASSERT returns without a value and this function must
    // return an image.
    EXPECT_TRUE(SaveWindowImage(&list, path.c_str()));
    EXPECT_TRUE(ReadImageFile(path.c_str(), image));
    return image;
}

TEST(SelectList, SelectedRowFramedUnlessScrolledAway)
{
    const COLORREF frame = RGB(10, 33, 192);
    RunHitsDialog([frame](HitsDlg& dlg) {
        // The text overruns its column, so the frame and background are checked with clipped text
        // in the row.
        dlg.m_list.SetItemText(1, 2, "A difference text far too long for its column");
        dlg.m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        // Paints what is pending at once; otherwise the saved picture could still show the row
        // unselected.
        dlg.m_list.UpdateWindow();
        CRect row;
        ASSERT_TRUE(dlg.m_list.GetItemRect(1, &row));
        PixelImage image = ListImage(dlg.m_list);
        // 70 pixels in lies within column 2, which begins behind the first 60.
        EXPECT_TRUE(PixelIs(image, CPoint(row.left + 70, row.top), frame));
        EXPECT_TRUE(PixelIs(image, CPoint(row.left + 70, row.CenterPoint().y - 3), RGB(255, 255, 255)))
            << "white behind the text";

        // Brings the list to 40 rows, so showing row 39 scrolls the selected row 1 out of view.
        for (int i = 3; i < 40; i++)
            dlg.m_list.InsertItem(i, "");
        dlg.m_list.EnsureVisible(39, FALSE);
        dlg.m_list.UpdateWindow();
        CRect client;
        dlg.m_list.GetClientRect(&client);
        image = ListImage(dlg.m_list);
        // The whole client area is searched, so a frame drawn at a wrong place is caught as well.
        EXPECT_FALSE(RectHas(image, client, frame)) << "a row scrolled out shows no frame";
    });
}
