// The logic dialog's function text and caption, the BL truth table read
// and written through its output cells, the comment dialog's text and place.
#include "FbdDialogFixture.h"

#include "fbd_dialogs/CLogicBlockDlg.h"
#include "platform/CListCtrl.h"

namespace {

using LogicDialogsTest = FbdDialogTest;

// Runs one dialog resource for five block kinds, each with its own function text, and checks that
// the symbol reaches the block every time.
TEST_F(LogicDialogsTest, LogicDialogNamesTheBlockAndStoresTheSymbol)
{
    const struct { int type; CString function; CString caption; } rows[] = {
        {ELEM_AND, "", LoadedString(0)},
        {ELEM_XOR, "", LoadedString(0)},
        {ELEM_DIF, "", LoadedString(0)},
        {ELEM_HIGH, LoadedString(IDS_FBD_HIGH), LoadedString(IDS_FBD_HIGH)},
        {ELEM_LOW, LoadedString(IDS_FBD_LOW), LoadedString(IDS_FBD_LOW)},
    };
    // The five blocks are placed in one program one after another, so each expected text is built
    // from the name the placed block received, not from a fixed number.
    for (const auto& r : rows) {
        CItemBase* item = Place(r.type);
        CString expected;
        // AND and XOR show the name and a word, DIF the name and a blank. HIGH and LOW show their
        // own word, the last three characters of the name, then 1 or 0 and the state word.
        if (r.type == ELEM_AND)
            expected = item->m_strName + " " + LoadedString(IDS_FBD_AND);
        else if (r.type == ELEM_XOR)
            expected = item->m_strName + " " + LoadedString(IDS_FBD_XOR);
        else if (r.type == ELEM_DIF)
            expected = item->m_strName + " ";
        else
            expected = r.function + item->m_strName.Right(3) + (r.type == ELEM_HIGH ? " 1 " : " 0 ") +
                       LoadedString(IDS_FBD_STATE);
        ModalScript script;
        script.Dialog(IDD_FBD_LOGIC, IDOK, [&](CDialog& d) {
            EXPECT_EQ(expected, Text(d, IDC_FBD_LOGIC_FUNCTION)) << r.type;
            // An empty caption in the row means that the caption is not checked for that kind.
            if (!r.caption.IsEmpty()) {
                CString caption;
                d.GetWindowText(caption);
                EXPECT_EQ(r.caption, caption);
            }
            Type(d, IDC_FBD_SYMBOL, "gate");
            if (r.type == ELEM_AND)
                Screenshot(d, "fbd-dialog-logic");
        });
        EXPECT_EQ(IDOK, Edit(item));
        EXPECT_EQ(CString("gate"), item->m_strSymbol);
    }
}

class BlDialogTest : public FbdDialogTest {
protected:
    // The cast holds only while the dialog creates this control as a CCellListCtrl, since
    // static_cast does not check it.
    static CCellListCtrl& Table(CDialog& d) { return static_cast<CCellListCtrl&>(*d.GetDlgItem(IDC_FBD_BL_TABLE)); }
    // Joins column 5 of the 16 rows from the top, so the first character is row 0, which is bit 0
    // of the stored table. The string therefore reads in the opposite order to the hexadecimal
    // value.
    static CString Outputs(CDialog& d)
    {
        CString all;
        for (int i = 0; i < 16; ++i)
            all += Table(d).GetItemText(i, 5);
        return all;
    }
    // Clicks the output cell of a row and types the text into its editor.
    static BOOL EditOutput(CDialog& d, int row, const char* text)
    {
        CRect cell;
        Table(d).GetItemRect(row, &cell);
        // The widths of columns 0 to 4 add up to the left edge of column 5, and 4 more pixels put
        // the click inside the cell. The row's rectangle gives only the height.
        int x = 0;
        for (int c = 0; c < 5; ++c)
            x += Table(d).GetColumnWidth(c);
        ShowOnScreen(d);
        SimulateMouse(&Table(d), WM_LBUTTONDOWN, CPoint(x + 4, cell.CenterPoint().y));
        CWnd* editor = Table(d).GetDlgItem(CELLLIST_EDIT_ID);
        // The editor is a child window that exists only after a click on an editable cell, so
        // FALSE means that the table refused the edit. The running station test relies on this.
        if (!editor)
            return FALSE;
        editor->SetWindowText(text);
        // Return ends the editing, so the cell holds the new text before the caller goes on.
        SimulateKey(editor, VK_RETURN);
        d.SetFocus();
        return TRUE;
    }
};

TEST_F(BlDialogTest, TruthTableShowsTheFunctionAndTakesEditedCells)
{
    CBL* bl = static_cast<CBL*>(Place(ELEM_BL));
    // 0x8001 has bits 0 and 15 set, so the first and last of the 16 outputs show 1.
    bl->m_nTruthTable = 0x8001;
    ModalScript script;
    script.Dialog(IDD_FBD_BL, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("1000000000000001"), Outputs(d));
        // The input columns spell the row number with the lowest bit in column 1: row 3 is binary
        // 0011, so columns 1 and 2 hold 1 and column 3 holds 0. Row 12 is 1100, so column 4 holds
        // 1.
        EXPECT_EQ(CString("1"), Table(d).GetItemText(3, 1));
        EXPECT_EQ(CString("1"), Table(d).GetItemText(3, 2));
        EXPECT_EQ(CString("0"), Table(d).GetItemText(3, 3));
        EXPECT_EQ(CString("1"), Table(d).GetItemText(12, 4));
        // Setting row 3 adds 0x0008 and clearing row 15 removes 0x8000, which turns 0x8001 into
        // 0x0009.
        EXPECT_TRUE(EditOutput(d, 3, "1"));
        EXPECT_TRUE(EditOutput(d, 15, "0"));
        Screenshot(d, "fbd-dialog-bl");
    });
    EXPECT_EQ(IDOK, Edit(bl));
    EXPECT_EQ(0x0009, bl->m_nTruthTable);
    const auto back = Reloaded("bl.mfb");
    EXPECT_EQ(0x0009, static_cast<const CBL*>(Named(*back, bl->m_strName))->m_nTruthTable);
}

// The block keeps one bit per row: a cell holding anything but 0 or 1 is
// refused at OK instead of spilling into the next rows' bits.
TEST_F(BlDialogTest, CellOtherThanZeroOrOneIsRefused)
{
    CBL* bl = static_cast<CBL*>(Place(ELEM_BL));
    for (const char* text : {"2", "x"}) {
        ModalScript script;
        CString shown;
        script.Dialog(IDD_FBD_BL, IDCANCEL, [&](CDialog& d) {
            // The text is put straight into the cell, past the cell editor, so it is the check at
            // OK that has to refuse it.
            Table(d).SetItemText(0, 5, text);
            ExpectErrorBox(script, shown);
            Press(d, IDOK);
            EXPECT_FALSE(d.HasEnded());
        });
        EXPECT_EQ(IDCANCEL, Edit(bl));
        EXPECT_EQ(LoadedString(IDS_FBD_BL_CELL), shown) << text;
        // The refused text must not have reached the block, whose table is still the 0 it was
        // placed with.
        EXPECT_EQ(0, bl->m_nTruthTable);
    }
}

TEST_F(BlDialogTest, RunningStationFixesTheTableButNotTheSymbol)
{
    CBL* bl = static_cast<CBL*>(Place(ELEM_BL));
    program->m_bMonitoring = 1;
    ModalScript script;
    script.Dialog(IDD_FBD_BL, IDOK, [&](CDialog& d) {
        // With the station monitored the click opens no editor, so EditOutput returns FALSE and
        // the table stays 0. The symbol is still stored by OK.
        EXPECT_FALSE(EditOutput(d, 2, "1"));
        Type(d, IDC_FBD_SYMBOL, "table");
    });
    EXPECT_EQ(IDOK, Edit(bl));
    EXPECT_EQ(0, bl->m_nTruthTable);
    EXPECT_EQ(CString("table"), bl->m_strSymbol);
}

TEST_F(LogicDialogsTest, CommentDialogOpensAtThePointWholeOnScreenAndKeepsLineBreaks)
{
    CString text = "old";
    // Filled inside the first dialog, because the work area is asked of a window, and used again
    // to place the second one.
    CRect work;
    ModalScript script;
    script.Dialog(IDD_FBD_COMMENT, IDOK, [&](CDialog& d) {
        CRect rect;
        d.GetWindowRect(&rect);
        d.GetWorkArea(&work);
        EXPECT_EQ(CPoint(40, 30), rect.TopLeft());
        EXPECT_EQ(CString("old"), Text(d, IDC_FBD_COMMENT_TEXT));
        Type(d, IDC_FBD_COMMENT_TEXT, "line 1\r\nline 2");
        Screenshot(d, "fbd-dialog-comment");
    });
    EXPECT_EQ(IDOK, GetFBDElementEditors()->EditComment(nullptr, text, CPoint(40, 30)));
    // The two lines are looked for separately, so the test demands that a line break survives
    // without fixing its exact form.
    EXPECT_NE(-1, text.Find("line 1"));
    EXPECT_NE(-1, text.Find("line 2"));
    EXPECT_NE(-1, text.Find('\n'));

    // Near the screen's corner the dialog moves in just far enough to show
    // whole, buttons included.
    ModalScript corner;
    corner.Dialog(IDD_FBD_COMMENT, IDOK, [&](CDialog& d) {
        CRect rect;
        d.GetWindowRect(&rect);
        // The requested point is only 5 pixels from the corner, so the dialog has to end exactly
        // on the right and bottom edges of the work area.
        EXPECT_EQ(work.right, rect.right);
        EXPECT_EQ(work.bottom, rect.bottom);
    });
    EXPECT_EQ(IDOK, GetFBDElementEditors()->EditComment(nullptr, text, CPoint(work.right - 5, work.bottom - 5)));

    ModalScript cancel;
    cancel.Dialog(IDD_FBD_COMMENT, IDCANCEL, [&](CDialog& d) { Type(d, IDC_FBD_COMMENT_TEXT, "lost"); });
    // EditComment works on the caller's own string, so a copy taken before the call shows that
    // Cancel left it alone.
    const CString kept = text;
    EXPECT_EQ(IDCANCEL, GetFBDElementEditors()->EditComment(nullptr, text, CPoint(0, 0)));
    EXPECT_EQ(kept, text);
}

} // namespace
