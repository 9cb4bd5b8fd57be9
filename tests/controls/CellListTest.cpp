// The cell list in a dialog as its hosts use it: a click passed to the host
// opens the editor on the editable column, Enter writes the cell and keeps
// editing, Esc leaves the cell alone, an empty commit is reported, page keys
// stop at the ends, and the editor widens with its text up to the list's edge.
#include "controls/CCellListCtrl.h"
#include "platform/CDataExchange.h"
#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "platform/Resources.h"
#include "resources/ProgramResources.h"
#include "tests/controls/OwnScriptDialog.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Builds a small dialog from a resource script, with a list of 30 rows in it, and drives the list
// with simulated clicks and keys. The dialog plays the host: it opens the editor when the list
// passes a click on, and records the empty-cell messages the list sends. The tests look the editor
// up again by its control id, since a key may move or close it. Some effects show only after
// messages are pumped, so those checks come after AfxPumpMessages.
const char* const kScript = R"(
dialog 640
  caption "Symbols"
  font "Tahoma" 9
  style caption sysmenu modalframe
  rect 0 0 220 130
  listview 1030 "" 10 10 200 90 border
  button 1 "OK" 110 110 40 14 defbutton
  button 2 "Cancel" 160 110 40 14
end
)";

// More rows than the 90-unit-high list can show, so that the page keys have somewhere to go.
const int kRows = 30;

class SymbolsDlg : public CDialog {
public:
    // The number must match the dialog id in kScript and the one given to RunOwnScriptDialog.
    SymbolsDlg() : CDialog(640) {}
    CCellListCtrl m_list;
    // Row and column of each empty commit, in order of arrival.
    std::vector<std::pair<int, int>> m_empty;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CELLLIST_CELLEMPTY)
            m_empty.emplace_back(int(wParam), int(lParam));
        // The click the list passes on opens the symbol column's editor.
        if (message == WM_LBUTTONDOWN) {
            // The casts to short keep the sign of a coordinate left of or above the origin.
            const CPoint at{ short(LOWORD(DWORD(lParam))), short(HIWORD(DWORD(lParam))) };
            int column = 0;
            const int row = m_list.HitTestCell(at, &column);
            // EditCell may refuse and return null, so the limit is set only on an editor that
            // opened.
            if (row >= 0 && column == 2)
                if (CListCellTextEdit* edit = m_list.EditCell(row, 2))
                    edit->SetLimitText(12);
            return 0;
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 1030, m_list); }
    BOOL OnInitDialog() override
    {
        // The base call runs the data exchange that attaches m_list to control 1030, so it must
        // come before any use of the list.
        CDialog::OnInitDialog();
        m_list.m_nCellMode = CELLLIST_FIXED_FONT;
        m_list.InsertColumn(0, "", LVCFMT_CENTER, 0);
        m_list.InsertColumn(1, "No.", LVCFMT_CENTER, 40);
        m_list.InsertColumn(2, "Symbol", LVCFMT_LEFT, 80);
        // Three pixels wide on purpose: the refusal test needs a column too narrow to edit.
        m_list.InsertColumn(3, "Narrow", LVCFMT_LEFT, 3);
        for (int i = 0; i < kRows; i++) {
            CString number;
            // Numbers are hexadecimal from 1, so row 0 is M01 and row 29 is M1E.
            number.Format("M%02X", i + 1);
            m_list.InsertItem(i, "");
            m_list.SetItemText(i, 1, number);
            m_list.SetItemText(i, 2, i == 0 ? "PUMP" : "");
        }
        return TRUE;
    }
};

CListCellTextEdit* OpenEditor(SymbolsDlg& dlg)
{
    // Gives null when no editor is open, because the cast of a null pointer is null.
    return dynamic_cast<CListCellTextEdit*>(dlg.m_list.GetDlgItem(CELLLIST_EDIT_ID));
}

void Type(CWnd* w, const char* keys)
{
    // Characters are sent as virtual key codes, which match only for capital letters, digits and
    // the space. Without Shift the letters arrive in lower case.
    for (const char* k = keys; *k; k++)
        SimulateKey(w, UINT(*k));
}

void RunSymbolsDialog(const std::function<void(SymbolsDlg&)>& check)
{
    RunOwnScriptDialog<SymbolsDlg>(kScript, 640, check);
}

}  // namespace

TEST(CellList, EditCellRefusesColumnsZeroAndOneMissingAndNarrowCells)
{
    RunSymbolsDialog([](SymbolsDlg& dlg) {
        // Valid rows end at 29 and columns at 3, so row kRows and column 4 are each one past the
        // end.
        const std::pair<int, int> refused[] = { { 0, 0 }, { 0, 1 }, { kRows, 2 }, { 0, 4 }, { 0, 3 } };
        for (const auto& cell : refused)
            EXPECT_EQ(nullptr, dlg.m_list.EditCell(cell.first, cell.second))
                << cell.first << "," << cell.second;
        EXPECT_EQ(nullptr, OpenEditor(dlg));
    });
}

TEST(CellList, EnterWritesTheCellAndKeepsEditing)
{
    RunSymbolsDialog([](SymbolsDlg& dlg) {
        CRect row;
        dlg.m_list.GetItemRect(1, &row);
        // Column 0 has no width and column 1 takes 40 pixels, so x = 60 falls in the symbol
        // column, which covers 40 to 119.
        SimulateMouse(&dlg.m_list, WM_LBUTTONDOWN, CPoint(row.left + 60, row.CenterPoint().y));
        CListCellTextEdit* edit = OpenEditor(dlg);
        ASSERT_NE(nullptr, edit);
        EXPECT_EQ(1, edit->m_nItem);
        Type(edit, "VALVE");
        SimulateKey(edit, VK_RETURN);
        // Typed as VALVE but without Shift, hence the lower case.
        EXPECT_EQ(CString("valve"), dlg.m_list.GetItemText(1, 2));
        EXPECT_EQ(edit, OpenEditor(dlg)) << "the editor stays open on its cell";
        EXPECT_FALSE(dlg.HasEnded()) << "Enter never closes the dialog";
        // Tab asks for column 0 of the next row, which is refused.
        SimulateKey(edit, VK_TAB);
        EXPECT_EQ(edit, OpenEditor(dlg));
    });
}

TEST(CellList, EscLeavesTheCellAndAnEmptyCommitIsReported)
{
    RunSymbolsDialog([](SymbolsDlg& dlg) {
        CListCellTextEdit* edit = dlg.m_list.EditCell(0, 2);
        ASSERT_NE(nullptr, edit);
        // One Delete empties the whole text, so Esc here has a real change to discard.
        SimulateKey(edit, VK_DELETE);
        SimulateKey(edit, VK_ESCAPE);
        EXPECT_EQ(CString("PUMP"), dlg.m_list.GetItemText(0, 2));
        EXPECT_TRUE(dlg.m_empty.empty());
        // The editor is looked for only after pending messages have run.
        AfxPumpMessages(5);
        EXPECT_EQ(nullptr, OpenEditor(dlg));

        edit = dlg.m_list.EditCell(0, 2);
        ASSERT_NE(nullptr, edit);
        SimulateKey(edit, VK_DELETE);
        SimulateKey(edit, VK_RETURN);
        EXPECT_EQ(CString(""), dlg.m_list.GetItemText(0, 2));
        // Exactly one report, naming row 0 and column 2.
        ASSERT_EQ(1u, dlg.m_empty.size());
        EXPECT_EQ(std::make_pair(0, 2), dlg.m_empty[0]);
    });
}

TEST(CellList, KeysMoveTheEditorAndStopAtTheEnds)
{
    RunSymbolsDialog([](SymbolsDlg& dlg) {
        ASSERT_NE(nullptr, dlg.m_list.EditCell(kRows - 2, 2));
        // From row 28 a full page would pass the end, so the move stops at row 29.
        SimulateKey(OpenEditor(dlg), VK_NEXT);
        EXPECT_EQ(kRows - 1, OpenEditor(dlg)->m_nItem) << "Page Down on the last page";
        SimulateKey(OpenEditor(dlg), VK_UP);
        EXPECT_EQ(kRows - 2, OpenEditor(dlg)->m_nItem);
        SimulateKey(OpenEditor(dlg), VK_HOME, MK_CONTROL);
        EXPECT_EQ(0, OpenEditor(dlg)->m_nItem);
        SimulateKey(OpenEditor(dlg), VK_UP);
        EXPECT_EQ(0, OpenEditor(dlg)->m_nItem) << "nothing above row 0";
        SimulateKey(OpenEditor(dlg), VK_NEXT);
        SimulateKey(OpenEditor(dlg), VK_PRIOR);
        EXPECT_EQ(0, OpenEditor(dlg)->m_nItem) << "Page Up on the first page";
        AfxPumpMessages(5);
        int editors = 0;
        for (int id : { CELLLIST_EDIT_ID })
            editors += dlg.m_list.GetDlgItem(id) ? 1 : 0;
        EXPECT_EQ(1, editors);
    });
}

TEST(CellList, EditorWidensWithItsTextUpToTheListsEdge)
{
    RunSymbolsDialog([](SymbolsDlg& dlg) {
        // Narrowed to 30 pixels so that twelve letters outgrow the cell.
        dlg.m_list.SetColumnWidth(2, 30);
        CListCellTextEdit* edit = dlg.m_list.EditCell(3, 2);
        ASSERT_NE(nullptr, edit);
        // A limit of 0 lifts the length limit, as in the Win32 edit control, leaving room for all
        // 52 letters typed below.
        edit->SetLimitText(0);
        CRect before;
        edit->GetWindowRect(&before);
        Type(edit, "ABCDEFGHIJKL");
        AfxPumpMessages(5);
        CRect after;
        edit->GetWindowRect(&after);
        EXPECT_GT(after.Width(), before.Width());
        Type(edit, "MNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ");
        AfxPumpMessages(5);
        CRect client;
        dlg.m_list.GetClientRect(&client);
        // GetWindowRect answers in screen coordinates, so the list's edge is converted before the
        // two are compared.
        dlg.m_list.ClientToScreen(&client);
        edit->GetWindowRect(&after);
        EXPECT_LE(after.right, client.right);
    });
}
