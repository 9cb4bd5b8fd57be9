// Writing a ladder program with the mouse and the keyboard alone: a table of
// edit scripts (palette commands, clicks and keys at cells, dialogs answered
// by script) each checked by its line texts, then undone and redone against
// the whole editable state; row blocks; the refusals that must lose nothing;
// a save and load of the edited station; the view's own commands; and a
// screenshot of the result.
#include "tests/app/LadderWindowFixture.h"
#include "tests/support/ImageCheck.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "ladder/CNoteList.h"
#include "ladder_editor/CContactCoilDlg.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "platform/CComboBox.h"
#include "link/OperandKind.h"
#include "lists/CLadderSymbolDlg.h"
#include "platform/CCmdUI.h"
#include "platform/GuiInput.h"
#include "tests/ladder_model/LadderFixture.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Everything a snapshot holds, for comparisons after undo and redo.
struct EditableState {
    // The strings are used as byte buffers: each keeps its length, so zero bytes such as the link
    // code 0 are compared and do not end the text.
    std::string text, attr, flags, comments, timers;
    int rowCount = 0;
    // Derived values such as the comment counter, the free cells and the used legend are not part
    // of the comparison; a test that cares about them checks them itself.
    bool operator==(const EditableState& o) const
    {
        return text == o.text && attr == o.attr && flags == o.flags && comments == o.comments &&
               timers == o.timers && rowCount == o.rowCount;
    }
};

// Command is made public here for the edit scripts. Their lambdas are written in a class derived
// from this one and reach the fixture through a LadderEditingTest reference, where protected
// access would not compile.
class LadderEditingTest : public LadderWindowFixture {
public:
    using AppFixture::Command;

    void Open()
    {
        OpenLadderStation();
        program->m_nModelCode |= 0x24;
    }

    // Columns count contact and link cells in turn: with three contacts, 0, 2 and 4 are contacts,
    // 1, 3 and 5 the links behind them and 6 the coil. Rows are display rows, which include
    // comment rows, so they can differ from the program lines that Line takes. The scroll position
    // is subtracted because the mouse messages carry window positions, not positions on the whole
    // ladder.
    CPoint At(int column, int row) const
    {
        const CPoint logical = view->CellAnchor(column, row);
        const CPoint scroll = view->GetScrollPosition();
        return CPoint(logical.x - scroll.x, logical.y - scroll.y);
    }
    // Only the press is sent, without a release; a drag has to send its moves and its release
    // itself.
    void Click(int column, int row) { SimulateMouse(view, WM_LBUTTONDOWN, At(column, row)); }
    void Key(UINT key, UINT flags = 0) { SimulateKey(view, key, flags); }
    // The tool is put down first, since a click with an armed tool would edit the cell and not
    // just select it.
    void Select(int column, int row)
    {
        Command(ID_CANCEL_TOOL);
        Click(column, row);
    }

    // A line with its control characters made visible: link codes 0 '.',
    // down 'v', up '^', both '+'; the normal coil action 7 '('.
    std::string Line(int line) const
    {
        // A line of three contacts has 16 characters: three groups of a three-character contact
        // and its link, then four for the coil. So contact column 2 starts at character 4 and the
        // coil at 12. The width is read from the program because five-contact lines have 24.
        std::string s(program->m_LadderText + line * program->m_nLineWidth, program->m_nLineWidth);
        for (char& c : s)
            c = c == 0 ? '.' : c == 3 ? 'v' : c == 13 ? '^' : c == 5 ? '+' : c == 7 ? '(' : c;
        return s;
    }

    // The arrays are taken whole, used rows or not, so that damage beyond the last visible line
    // shows too. Of the block parameters only the first 300 bytes of the timer area are held;
    // changes to other kinds of block go unnoticed here.
    EditableState State() const
    {
        EditableState s;
        s.text.assign(program->m_LadderText, sizeof program->m_LadderText);
        s.attr.assign(program->m_CellAttr, sizeof program->m_CellAttr);
        s.flags.assign(program->m_RowFlags, sizeof program->m_RowFlags);
        s.comments.assign(&program->m_RowComments[0][0][0], sizeof program->m_RowComments);
        s.timers.assign(reinterpret_cast<const char*>(program->BlockArea(BLOCK_T)), 300);
        s.rowCount = program->m_nRowCount;
        return s;
    }

    // The contact editor answers with a number picked from its list.
    static std::function<void(CDialog&)> Number(const char* text)
    {
        // The lambda keeps the bare pointer and runs later, when the dialog opens, so the text
        // must live that long; the callers pass string literals.
        return [text](CDialog& dlg) {
            static_cast<CComboBox*>(dlg.GetDlgItem(IDC_CONTACT_NUMBER))->SelectString(-1, text);
        };
    }

    // Enabled and checked as the menus and toolbars show the command.
    std::pair<BOOL, int> UiState(UINT id)
    {
        // The command is asked for its state as a menu would ask. The TRUE passed to DoUpdate
        // means, as in MFC, that a command nobody handles comes out disabled.
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(frame, TRUE);
        return {ui.m_bEnabled, ui.m_nCheck};
    }

};

// One edit and what it must leave behind. Steps build on each other, so the expected lines hold
// only in the table's order; commentRows is the total of comment rows after the step, not the
// number it adds.
struct EditStep {
    const char* what;
    std::function<void(LadderEditingTest&, ModalScript&)> act;
    std::vector<std::pair<int, const char*>> lines;  // program line, expected text
    int commentRows;
};

// A mark written into a timer's record to be found again. 0x5A is 90, below 128, so it compares
// equal whether the byte is read as signed or unsigned.
const int kTimerBytes = 0x5A;

// Runs each step, checks its lines and row count, then undoes and redoes it. It ends on the redo,
// so the next step starts from the edited program. The program comes as a reference to the
// fixture's pointer, and lines, state and keys come through functions, because this is no member
// of the fixture.
void RunScripts(LadderEditingTest& t, CLadderProgram*& program, const std::vector<EditStep>& steps,
                const std::function<std::string(int)>& line, const std::function<EditableState()>& state,
                const std::function<void(UINT, UINT)>& key)
{
    for (const EditStep& step : steps) {
        SCOPED_TRACE(step.what);
        const EditableState before = state();
        {
            // The scripted answers live only as long as the edit itself; undo and redo run after
            // they are gone and are given no dialog answers.
            ModalScript script;
            step.act(t, script);
        }
        for (const auto& expected : step.lines)
            EXPECT_EQ(std::string(expected.second), line(expected.first)) << "line " << expected.first;
        // Program lines always fill the line capacity, so only comment rows make the count grow:
        // one comment row gives capacity plus 1.
        EXPECT_EQ(program->m_nLineCapacity + step.commentRows, program->m_nRowCount);
        const EditableState after = state();
        // A step that changed nothing would pass the undo and redo checks without proving
        // anything.
        EXPECT_FALSE(before == after);
        key('Z', MK_CONTROL);
        EXPECT_TRUE(before == state()) << "undo";
        key('Y', MK_CONTROL);
        EXPECT_TRUE(after == state()) << "redo";
    }
}

TEST_F(LadderEditingTest, EditScriptsPlaceChangeAndEraseWithUndoAndRedo)
{
    Open();
    // The expected texts below are 16 characters long and hold only for the three-contact layout.
    ASSERT_EQ(0, program->m_bFiveContact);
    const std::vector<EditStep> steps = {
        {"palette I, click a contact cell, the editor answers 01",
         [](LadderEditingTest& t, ModalScript& s) {
             // The answer is queued before the click, because the click opens the editor and
             // returns only once it is closed. The link '-' behind the contact comes with it.
             auto& f = t;
             s.Dialog(IDD_EDIT_CONTACT, IDOK, LadderEditingTest::Number("01"));
             f.Command(ID_TOOL_I);
             f.Click(0, 0);
         },
         {{0, "I01-   .   .    "}}, 0},
        {"key A at the next cell draws a horizontal link",
         [](LadderEditingTest& t, ModalScript&) { t.Key('A'); },
         {{0, "I01-----   .    "}}, 0},
        {"palette T, click the coil cell: timer T03 with its preset",
         [](LadderEditingTest& t, ModalScript& s) {
             auto& f = t;
             // T03 owns the third record, which starts at two record lengths into the page's
             // table; the byte set there gives the step a parameter change for undo and redo to
             // carry.
             s.Dialog(IDD_CONTACT_COIL, IDOK, [](CDialog& dlg) {
                 ChooseCoilNumber("03")(dlg);
                 ShownPage(dlg).m_table[2 * CLadderProgram::BlockRecordBytes(BLOCK_T)] = kTimerBytes;
             });
             f.Command(ID_TOOL_T);
             f.Click(6, 0);
         },
         {{0, "I01-----   .(T03"}}, 0},
        {"select line 1, key X: a normally closed contact x02",
         [](LadderEditingTest& t, ModalScript& s) {
             // A letter key acts on the selected cell, unlike a palette tool, which waits for a
             // click; hence the Select first.
             auto& f = t;
             f.Select(0, 1);
             // Entry 1 of the list is the second number, 02. The checked NOT box is what turns the
             // stored letter into a small x.
             s.Dialog(IDD_EDIT_CONTACT, IDOK, [](CDialog& dlg) {
                 static_cast<CComboBox*>(dlg.GetDlgItem(IDC_CONTACT_NUMBER))->SetCurSel(1);
                 dlg.CheckDlgButton(IDC_CONTACT_STR, 0);
                 dlg.CheckDlgButton(IDC_CONTACT_NOT, 1);
             });
             f.Key('X');
         },
         {{1, "x02-   .   .    "}}, 0},
        {"palette vertical link at link column 1 of line 1",
         [](LadderEditingTest& t, ModalScript&) {
             auto& f = t;
             f.Command(ID_TOOL_VLINE);
             f.Click(1, 1);
         },
         {{0, "I01v----   .(T03"}, {1, "x02^   .   .    "}}, 0},
        {"key Insert on line 1 inserts an empty line above it",
         [](LadderEditingTest& t, ModalScript&) {
             // The x02 line moves from 1 to 2 with its '^'. The new line holds 16 spaces, its link
             // columns included, where lines emptied in other ways show '.' for code 0.
             auto& f = t;
             f.Select(0, 1);
             f.Key(VK_INSERT);
         },
         {{0, "I01v----   .(T03"}, {1, "                "}, {2, "x02^   .   .    "}}, 0},
        {"key W inserts a comment row above line 1",
         [](LadderEditingTest& t, ModalScript& s) {
             // The comment takes display row 1 and pushes the program lines below it down on the
             // screen only: their line numbers, and so the expected texts, stay as they were.
             s.Dialog(IDD_ROW_COMMENT, IDOK, [](CDialog& dlg) { dlg.SetDlgItemText(IDC_COMMENT_LINE1, "Start"); });
             t.Key('W');
             EXPECT_EQ(1, t.program->m_RowFlags[1]);
             EXPECT_STREQ("Start", t.program->m_RowComments[1][0]);
         },
         {{1, "                "}, {2, "x02^   .   .    "}}, 1},
        {"palette delete on the empty line 1 (display row 2) asks and deletes it",
         [](LadderEditingTest& t, ModalScript& s) {
             auto& f = t;
             s.MessageBox(IDYES);
             f.Command(ID_TOOL_DELETE);
             f.Click(0, 2);
             CString format, question;
             format.LoadString(IDS_DELETE_ROW);
             // The question counts rows from 1, so display row 2 is asked about as 3 and shown as
             // "003.".
             question.Format(format, 3);
             EXPECT_EQ(question, s.messageTexts.at(0));
             EXPECT_NE(-1, question.Find("003."));
         },
         {{0, "I01v----   .(T03"}, {1, "x02^   .   .    "}}, 1},
        {"palette delete on the coil erases it",
         [](LadderEditingTest& t, ModalScript&) {
             auto& f = t;
             f.Command(ID_TOOL_DELETE);
             f.Click(6, 0);
         },
         {{0, "I01v----   .    "}}, 1},
        {"palette delete on the vertical link removes the segment",
         [](LadderEditingTest& t, ModalScript&) {
             // The click goes to display row 2, the line at the lower end of the segment; both
             // ends go back to a plain '-', even with the comment row between them.
             auto& f = t;
             f.Command(ID_TOOL_DELETE);
             f.Click(1, 2);
         },
         {{0, "I01-----   .    "}, {1, "x02-   .   .    "}}, 1},
        {"palette delete on the comment row asks and deletes it",
         [](LadderEditingTest& t, ModalScript& s) {
             // The counter is compared by hand because EditableState does not hold it.
             const int counter = t.program->m_nCommentCounter;
             s.MessageBox(IDYES);
             t.Command(ID_TOOL_DELETE);
             t.Click(0, 1);
             EXPECT_EQ(counter - 1, t.program->m_nCommentCounter) << "the comment counter";
         },
         {{0, "I01-----   .    "}, {1, "x02-   .   .    "}}, 0},
        {"drag over lines 0 and 1, cut from the context menu",
         [](LadderEditingTest& t, ModalScript& s) {
             // The block starts at the first cell the drag enters after the press. Pressing at
             // column 2 and moving to column 0 of the same row therefore takes row 0 into the
             // block.
             t.Command(ID_CANCEL_TOOL);
             SimulateMouse(t.view, WM_LBUTTONDOWN, t.At(2, 0));
             SimulateMouse(t.view, WM_MOUSEMOVE, t.At(0, 0), MK_LBUTTON);
             SimulateMouse(t.view, WM_MOUSEMOVE, t.At(0, 1), MK_LBUTTON);
             SimulateMouse(t.view, WM_LBUTTONUP, t.At(0, 1));
             s.PopupMenu(ID_CUT_BLOCK);
             SimulateMouse(t.view, WM_RBUTTONDOWN, t.At(0, 1));
         },
         {{0, "   .   .   .    "}, {1, "   .   .   .    "}}, 0},
        {"Ctrl+V pastes the block back before line 0",
         [](LadderEditingTest& t, ModalScript&) {
             // The block goes in before the selected row, so both lines return to 0 and 1 and the
             // empty lines move down.
             t.Select(0, 0);
             t.Key('V', MK_CONTROL);
         },
         {{0, "I01-----   .    "}, {1, "x02-   .   .    "}, {2, "   .   .   .    "}}, 0},
    };
    RunScripts(
        *this, program, steps, [this](int n) { return Line(n); }, [this] { return State(); },
        [this](UINT k, UINT f) { Key(k, f); });
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

TEST_F(LadderEditingTest, UndoRestoresABlockCoilsParametersWithTheText)
{
    Open();
    // The last byte of T30's record.
    const int record = CLadderProgram::BlockRecordBytes(BLOCK_T);
    const EditableState before = State();
    {
        ModalScript script;
        // The coil chosen is T1F, hexadecimal 31, but the marked byte lies in the 30th record: the
        // editor's OK has to store the whole table, not just the chosen timer's part.
        script.Dialog(IDD_CONTACT_COIL, IDOK, [record](CDialog& dlg) {
            ChooseCoilNumber("1F")(dlg);
            ShownPage(dlg).m_table[30 * record - 1] = kTimerBytes;
        });
        Command(ID_TOOL_T);
        Click(6, 0);
    }
    // The first 11 characters are blanked on the actual side, so only the link before the coil and
    // the coil itself are compared.
    EXPECT_EQ("           .(T1F", Line(0).substr(0, 16).replace(0, 11, "           "));
    EXPECT_EQ(kTimerBytes, program->BlockArea(BLOCK_T)[30 * record - 1]);
    // This time undo and redo come from the menu commands and not from the keys.
    Command(ID_EDIT_UNDO);
    EXPECT_TRUE(before == State());
    Command(ID_EDIT_REDO);
    EXPECT_EQ(kTimerBytes, program->BlockArea(BLOCK_T)[30 * record - 1]);
    // The selection moved to the first cell of the next row.
    int column = -1, row = -1;
    ASSERT_TRUE(view->FindSelectedCell(column, row));
    EXPECT_EQ(0, column);
    EXPECT_EQ(1, row);
}

TEST_F(LadderEditingTest, DragMarksRowsCutAndPasteMoveThemWithTheirComments)
{
    Open();
    // The cells are written straight into the program: the arguments are the program line, the
    // first character and the text with its link.
    ladder_fixture::PutCell(*program, 0, 0, "I01-");
    ladder_fixture::PutCell(*program, 1, 0, "I02-");
    ladder_fixture::PutCell(*program, 2, 0, "I03-");
    CString comment[4] = {"Pumps"};
    ASSERT_TRUE(program->InsertCommentRow(1, comment));
    // Direct changes to the program bypass the view's own snapshots. Taking one here gives undo a
    // state that holds these cells to return to.
    view->PushUndoSnapshot();
    // Display rows: 0 I01, 1 comment, 2 I02, 3 I03. Press on row 0 and drag
    // down: the block runs from row 1 (first row entered) to row 2.
    SimulateMouse(view, WM_LBUTTONDOWN, At(0, 0));
    SimulateMouse(view, WM_MOUSEMOVE, At(0, 1), MK_LBUTTON);
    SimulateMouse(view, WM_MOUSEMOVE, At(0, 2), MK_LBUTTON);
    SimulateMouse(view, WM_LBUTTONUP, At(0, 2));
    // The row numbers mean something only once both marks are set, so the flags are checked first.
    ASSERT_TRUE(view->m_bMarkStartSet && view->m_bMarkEndSet);
    EXPECT_EQ(1, view->m_nMarkStartRow);
    EXPECT_EQ(2, view->m_nMarkEndRow);
    const int counter = program->m_nCommentCounter;
    {
        ModalScript script;
        script.PopupMenu(ID_CUT_BLOCK);
        SimulateMouse(view, WM_RBUTTONDOWN, At(0, 2));
    }
    // The cut takes one comment row and one program line. The line is made up for by an empty one
    // at the end, the comment row is not, so the count falls by one to the line capacity.
    EXPECT_EQ(program->m_nLineCapacity, program->m_nRowCount);
    EXPECT_EQ(counter - 1, program->m_nCommentCounter) << "one comment row cut";
    EXPECT_EQ("I01-", Line(0).substr(0, 4));
    EXPECT_EQ("I03-", Line(1).substr(0, 4));
    EXPECT_EQ(0, program->m_RowFlags[1]);
    // Ctrl+A marks every row; a left press clears the marks again.
    Key('A', MK_CONTROL);
    // Marked rows are display rows counted from 0, hence the last is the row count less 1.
    EXPECT_EQ(0, view->m_nMarkStartRow);
    EXPECT_EQ(program->m_nRowCount - 1, view->m_nMarkEndRow);
    // Paste before I01 with Ctrl+V.
    Select(0, 0);
    Key('V', MK_CONTROL);
    // The pasted block brings back its comment row, which is the one row above the line capacity;
    // its program line pushes an empty one off the end.
    EXPECT_EQ(program->m_nLineCapacity + 1, program->m_nRowCount);
    EXPECT_EQ(1, program->m_RowFlags[0]);
    EXPECT_STREQ("Pumps", program->m_RowComments[0][0]);
    EXPECT_EQ("I02-", Line(0).substr(0, 4));
    EXPECT_EQ("I01-", Line(1).substr(0, 4));
    EXPECT_EQ("I03-", Line(2).substr(0, 4));
    // Ctrl+Z takes the paste back.
    Key('Z', MK_CONTROL);
    // One undo takes back both pasted rows together and returns to the state after the cut.
    EXPECT_EQ("I01-", Line(0).substr(0, 4));
    EXPECT_EQ(program->m_nLineCapacity, program->m_nRowCount);
    // Copying changes nothing in the program.
    frame->GetDocument()->SetModifiedFlag(FALSE);
    // The mark commands take the row under the pointer. A command sent directly moves no pointer,
    // so the row is set by hand.
    view->m_nHoverRow = 0;
    Command(ID_MARK_START);
    Key('C', MK_CONTROL);
    EXPECT_FALSE(frame->GetDocument()->IsModified());
    EXPECT_EQ(1, view->m_bBlockCopied);
}

TEST_F(LadderEditingTest, RefusedEditsChangeAndLoseNothing)
{
    Open();
    const int last = program->m_nLineCapacity - 1;
    ladder_fixture::PutCell(*program, last, 0, "I01-");
    ladder_fixture::PutCell(*program, 0, 0, "I02-");
    view->PushUndoSnapshot();
    const EditableState full = State();
    // The last line is in use: no line can be inserted.
    Select(0, 0);
    Key(VK_INSERT);
    EXPECT_TRUE(full == State());
    Select(0, 0);
    // Enter would need a free line just as Insert does, and is refused in the same way.
    Key(VK_RETURN);
    EXPECT_TRUE(full == State());
    // A block of two lines does not fit before row 0.
    view->m_nHoverRow = 0;
    Command(ID_MARK_START);
    view->m_nHoverRow = 1;
    Command(ID_MARK_END);
    Command(ID_EDIT_COPY);
    {
        ModalScript script;
        script.MessageBox(IDOK);
        // The press clears the marks but not the copied block, which the paste still uses.
        Select(0, 0);
        Command(ID_EDIT_PASTE);
        // The refusal has to be told, once, and not pass in silence.
        ASSERT_EQ(1u, script.messageTexts.size());
    }
    EXPECT_TRUE(full == State());
    // A block taken at the other line width is refused with a message.
    ladder_fixture::PutCell(*program, last, 0, "    ");
    // Four blanks leave a space in the link column, where an unused line holds code 0. Resetting
    // it makes the last line empty again, so that the next refusal can only come from the line
    // width.
    program->m_LadderText[last * 16 + 3] = 0;
    const EditableState room = State();
    // Lines here are 16 characters wide; 24 makes the copied block look as if it came from a
    // five-contact station.
    view->m_block.lineWidth = 24;
    {
        ModalScript script;
        script.MessageBox(IDOK);
        Command(ID_EDIT_PASTE);
        ASSERT_EQ(1u, script.messageTexts.size());
        EXPECT_NE(-1, script.messageTexts[0].Find("(5"));
    }
    EXPECT_TRUE(room == State());
    // Nothing is placed in a link column or on a comment row by an element tool.
    Command(ID_TOOL_I);
    // Column 1 is the link behind the first contact. No answer is scripted, as the contact editor
    // is not expected to open.
    Click(1, 0);
    EXPECT_TRUE(room == State());
}

TEST_F(LadderEditingTest, WhileSimulatedOnlyArrowsSpaceAndEscAct)
{
    Open();
    // The flag alone is set, without starting the simulator: the view decides by it which keys and
    // tools may act.
    program->m_bSimulating = 1;
    const EditableState before = State();
    Select(0, 0);
    Key(VK_RIGHT);
    int column = -1, row = -1;
    ASSERT_TRUE(view->FindSelectedCell(column, row));
    // An arrow goes one column at a time and stops on link columns too, so it lands on 1 and not
    // on the next contact, 2.
    EXPECT_EQ(1, column);
    for (UINT key : {UINT('I'), UINT(VK_INSERT), UINT(VK_DELETE), UINT('W'), UINT(VK_RETURN)})
        Key(key);
    Command(ID_TOOL_HLINE);
    Click(0, 0);
    EXPECT_TRUE(before == State());
    // The tool must not stay armed either, or it would edit on the first click after the run.
    EXPECT_EQ(TOOL_NONE, view->m_nTool);
    program->m_bSimulating = 0;
}

TEST_F(LadderEditingTest, KeysMoveTheSelectionAndWrapAtRowEnds)
{
    Open();
    // The only used line. Both Ctrl+Home and Ctrl+End go to it, one to its first cell and the
    // other to its coil, not to the ends of the ladder.
    ladder_fixture::PutCell(*program, 4, 0, "I01-");
    // Each move starts where the one before it ended. Left at the very first cell stays there;
    // Right at the coil of row 0 goes to the start of row 1, and Left from there returns to the
    // coil at column 6.
    const struct {
        UINT key;
        UINT flags;
        int column, row;
    } moves[] = {
        {VK_LEFT, 0, 0, 0},          {VK_END, 0, 6, 0},  {VK_RIGHT, 0, 0, 1}, {VK_LEFT, 0, 6, 0},
        {VK_DOWN, 0, 6, 1},          {VK_HOME, 0, 0, 1}, {VK_UP, 0, 0, 0},    {VK_HOME, MK_CONTROL, 0, 4},
        {VK_END, MK_CONTROL, 6, 4},
    };
    Select(0, 0);
    for (const auto& m : moves) {
        Key(m.key, m.flags);
        int column = -1, row = -1;
        ASSERT_TRUE(view->FindSelectedCell(column, row));
        EXPECT_EQ(m.column, column) << m.key;
        EXPECT_EQ(m.row, row) << m.key;
    }
    EXPECT_FALSE(frame->GetDocument()->IsModified());
    // A moving key with a palette tool armed moves and puts the tool down
    // once at the cell it left.
    {
        // Just one answer is queued, since the tool is to be applied once, at the cell the
        // selection leaves, and not at the one it reaches.
        ModalScript script;
        script.Dialog(IDD_EDIT_CONTACT, IDOK, Number("03"));
        Select(0, 0);
        Command(ID_TOOL_X);
        Key(VK_END);
    }
    int column = -1, row = -1;
    ASSERT_TRUE(view->FindSelectedCell(column, row));
    EXPECT_EQ(6, column);
    // A tool used up this way leaves TOOL_CLEARED, not the TOOL_NONE seen when a simulation puts
    // it down.
    EXPECT_EQ(TOOL_CLEARED, view->m_nTool);
    EXPECT_EQ("X03", Line(0).substr(0, 3));
}

// Page Up and Down move by the rows the window shows and, like Home and End,
// put an armed tool down once where the selection was. A Ctrl chord that no
// menu takes acts as its letter; the desktop's chords keep their meaning.
TEST_F(LadderEditingTest, PageKeysApplyAnArmedToolAndFreeCtrlChordsActAsTheirLetter)
{
    Open();
    CRect client;
    view->GetClientRect(&client);
    // Whole rows only: the division drops a row that is partly visible at the bottom.
    const int page = client.Height() / LADDER_ROW_HEIGHT;
    // With a page of 0 rows the keys would not move and the checks below would mean nothing.
    ASSERT_GT(page, 0);
    Select(0, 0);
    Key(VK_NEXT);
    int column = -1, row = -1;
    ASSERT_TRUE(view->FindSelectedCell(column, row));
    EXPECT_EQ(page, row);
    EXPECT_FALSE(frame->GetDocument()->IsModified()) << "no tool armed: nothing is put down";
    {
        ModalScript script;
        script.Dialog(IDD_EDIT_CONTACT, IDOK, Number("05"));
        Command(ID_TOOL_M);
        Key(VK_PRIOR);
    }
    ASSERT_TRUE(view->FindSelectedCell(column, row));
    EXPECT_EQ(0, row);
    // The contact lands at the row the selection left, one page down, and not at row 0 where Page
    // Up arrives.
    EXPECT_EQ("M05", Line(page).substr(0, 3));
    EXPECT_EQ(TOOL_CLEARED, view->m_nTool);

    {
        ModalScript script;
        script.Dialog(IDD_EDIT_CONTACT, IDOK, Number("06"));
        // Column 2 is the second contact, whose text starts at character 4 of the line.
        Select(2, 1);
        Key('M', MK_CONTROL);
    }
    EXPECT_EQ("M06", Line(1).substr(4, 3));
    const EditableState before = State();
    Select(0, 2);
    Key('C', MK_CONTROL);  // nothing marked: copies nothing, places no C contact
    EXPECT_TRUE(before == State());
}

TEST_F(LadderEditingTest, LegendMarksUsedNumbersAndCountsFreeCells)
{
    Open();
    // Three contacts and a coil make four cells to a line; link columns are not counted.
    const int cells = program->m_nLineCapacity * 4;
    {
        ModalScript script;
        // Answers are used in the order the dialogs open: the contact editor for the key, then the
        // coil page for the click.
        script.Dialog(IDD_EDIT_CONTACT, IDOK, LadderEditingTest::Number("0C"));
        script.Dialog(IDD_CONTACT_COIL, IDOK, ChooseCoilNumber("08"));
        Select(0, 0);
        Key('I');
        Command(ID_TOOL_Q);
        Click(6, 0);
    }
    // A number's place in the legend text is the number plus 1, read as hexadecimal: I01, unused,
    // is at 2, I0C at 12 + 1 = 13, and Q08 at 9 in the fourth text.
    EXPECT_EQ(' ', program->m_UsedLegend[0][2]);
    EXPECT_EQ('*', program->m_UsedLegend[0][13]);
    EXPECT_EQ('*', program->m_UsedLegend[3][9]);
    EXPECT_EQ(cells - 2, program->m_nFreeCells);
}

TEST_F(LadderEditingTest, EditedProgramSurvivesSaveAndLoadAndIsShown)
{
    Open();
    {
        // The answers for all the edits below are queued at once and are used up in the order the
        // dialogs open, so the edits and this list must be kept in step.
        ModalScript script;
        script.Dialog(IDD_EDIT_CONTACT, IDOK, LadderEditingTest::Number("01"));
        script.Dialog(IDD_EDIT_CONTACT, IDOK, LadderEditingTest::Number("02"));
        script.Dialog(IDD_CONTACT_COIL, IDOK, ChooseCoilNumber("01"));
        script.Dialog(IDD_EDIT_CONTACT, IDOK, LadderEditingTest::Number("03"));
        script.Dialog(IDD_CONTACT_COIL, IDOK, ChooseCoilNumber("02"));
        script.Dialog(IDD_ROW_COMMENT, IDOK, [](CDialog& dlg) { dlg.SetDlgItemText(IDC_COMMENT_LINE1, "Motor start"); });
        Select(0, 0);
        Key('I');  // I01 at (0,0), selection to (2,0)
        Key('M');  // M02 at (2,0)
        Key('A');  // link at (4,0)
        Command(ID_TOOL_Q);
        Click(6, 0);  // Q01
        Select(0, 1);
        Key('X');  // X03 at (0,1)
        Command(ID_TOOL_VLINE);
        Click(1, 1);
        Command(ID_TOOL_T);
        Click(6, 1);  // T02
        Select(0, 0);
        Key('W');  // comment row above line 0
    }
    EXPECT_EQ("Motor start", std::string(program->m_RowComments[0][0]));
    // The comment row does not count as a program line, so the edited lines are still 0 and 1. The
    // vertical link shows as 'v' above and '^' below.
    EXPECT_EQ("I01vM02-----(Q01", Line(0));
    EXPECT_EQ("X03^   .   .(T02", Line(1));
    // The two program lines marked as a block by dragging.
    Command(ID_CANCEL_TOOL);
    // The comment row is display row 0, so the two program lines are found at rows 1 and 2.
    SimulateMouse(view, WM_LBUTTONDOWN, At(2, 1));
    SimulateMouse(view, WM_MOUSEMOVE, At(0, 1), MK_LBUTTON);
    SimulateMouse(view, WM_MOUSEMOVE, At(0, 2), MK_LBUTTON);
    SimulateMouse(view, WM_LBUTTONUP, At(0, 2));
    EXPECT_EQ(1, view->m_nMarkStartRow);
    EXPECT_EQ(2, view->m_nMarkEndRow);

    const std::string path = MakeTestDir("edited-station") + "/edited-station.lad";
    ASSERT_TRUE(ladder_fixture::SaveStation(*program, path));
    CLadderProgram loaded;
    // A program made on its own has no document to give it a series as AddStation does, so the
    // station's is copied over before the load.
    loaded.m_nSeries = program->m_nSeries;
    ASSERT_EQ(LADDER_LOAD_OK, ladder_fixture::LoadStation(loaded, path));
    // Only the lines the series allows are compared: 300 lines of 16 characters, for instance,
    // come to 4800 bytes.
    const int bytes = program->m_nLineCapacity * program->m_nLineWidth;
    EXPECT_EQ(0, std::memcmp(loaded.m_LadderText, program->m_LadderText, bytes));
    EXPECT_EQ(0, std::memcmp(loaded.m_CellAttr, program->m_CellAttr, bytes));
    EXPECT_EQ(0, std::memcmp(loaded.m_RowFlags, program->m_RowFlags, program->RowLimit()));
    EXPECT_EQ(0, std::memcmp(loaded.m_RowComments, program->m_RowComments, sizeof program->m_RowComments));
    EXPECT_EQ(program->m_nRowCount, loaded.m_nRowCount);
    EXPECT_EQ(0, std::memcmp(loaded.BlockArea(BLOCK_T), program->BlockArea(BLOCK_T), 400));

    // Redrawn at once, so that the picture shows the edits and not an older painting.
    view->RefreshKeepScroll();
    view->UpdateWindow();
    EXPECT_TRUE(SaveWindowImage(ladderFrame, ScreenshotPath("ladder-edited-program").c_str()));
}

TEST_F(LadderEditingTest, PrintTitleStoresOnOkOnlyAndHexToggles)
{
    Open();
    std::strcpy(program->m_PrintTitle.title, "Line 1");
    // A copy by value, taken before the dialog opens, to compare with after Cancel.
    const PrintTitleRecord before = program->m_PrintTitle;
    {
        ModalScript script;
        // The text is changed in the dialog before Cancel; the edit must stay in the dialog and
        // not reach the program.
        script.Dialog(IDD_PRINT_TITLE, IDCANCEL, [](CDialog& dlg) { dlg.SetDlgItemText(IDC_PT_TITLE, "Changed"); });
        Command(ID_PRINT_TITLE);
    }
    EXPECT_EQ(0, std::memcmp(&before, &program->m_PrintTitle, sizeof before));
    {
        ModalScript script;
        script.Dialog(IDD_PRINT_TITLE, IDOK, [](CDialog& dlg) {
            dlg.SetDlgItemText(IDC_PT_TITLE, "Conveyor");
            dlg.SetDlgItemText(IDC_PT_REMARK3, "Third remark");
        });
        Command(ID_PRINT_TITLE);
    }
    EXPECT_STREQ("Conveyor", program->m_PrintTitle.title);
    EXPECT_STREQ("Third remark", program->m_PrintTitle.remark3);
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    {
        ModalScript script;
        // The context menu and the direct command lead to the same toggle: the first turns the
        // display on, the second off again.
        script.PopupMenu(ID_HEX_DISPLAY);
        SimulateMouse(view, WM_RBUTTONDOWN, At(0, 0));
    }
    EXPECT_EQ(1, program->m_bHexDisplay);
    Command(ID_HEX_DISPLAY);
    EXPECT_EQ(0, program->m_bHexDisplay);
}

TEST_F(LadderEditingTest, RunControlButtonsFollowTheStationState)
{
    Open();
    using S = std::pair<BOOL, int>;
    // The states are made by setting the program's flags directly; the buttons work out their
    // state from these flags on each query. In each pair the first value is enabled, the second
    // checked.
    program->m_bLinked = 0;
    EXPECT_EQ(FALSE, UiState(ID_MONITOR).first);
    EXPECT_EQ(S(TRUE, 0), UiState(ID_RUN));
    EXPECT_EQ(S(TRUE, 1), UiState(ID_STOP));
    EXPECT_EQ(TRUE, UiState(ID_SIMULATOR).first);
    EXPECT_EQ(FALSE, UiState(ID_SIM_POWER).first);
    program->m_bSimulating = 1;
    // Simulating swaps the check mark from Stop to Run, while both buttons stay enabled.
    EXPECT_EQ(S(TRUE, 1), UiState(ID_RUN));
    EXPECT_EQ(S(TRUE, 0), UiState(ID_STOP));
    EXPECT_EQ(TRUE, UiState(ID_SIM_PAUSE).first);
    EXPECT_EQ(TRUE, UiState(ID_SIM_POWER).first);
    EXPECT_EQ(FALSE, UiState(ID_PRINT_TITLE).first);
    EXPECT_EQ(FALSE, UiState(ID_NQ_OUTPUT_SET).first);
    // Cleared before monitoring is set, so that each state is tested by itself.
    program->m_bSimulating = 0;
    program->m_bMonitoring = 1;
    EXPECT_EQ(FALSE, UiState(ID_SIMULATOR).first);
    // Monitoring shows Run as checked but does not let it be pressed.
    EXPECT_EQ(S(FALSE, 1), UiState(ID_RUN));
    program->m_bMonitoring = 0;
}

// A tool armed before the simulator starts is put down, and no tool edits
// the program the scan reads: clicks with the delete tool leave the coil.
TEST_F(LadderEditingTest, AToolArmedBeforeARunDoesNotEditWhileItRuns)
{
    Open();
    ladder_fixture::PutCell(*program, 0, 0, "I01-");
    // The coil is four characters: the action code 7, then the operand. The escape ends before the
    // Q because Q is not a hexadecimal digit.
    ladder_fixture::PutCoil(*program, 0, "\x07Q01");
    const std::string line = Line(0);
    Command(ID_TOOL_DELETE);
    Command(ID_SIMULATOR);
    // If the simulator had not started, the clicks below would be ordinary edits and the checks
    // would fail for the wrong reason.
    ASSERT_TRUE(program->m_bSimulating);
    EXPECT_EQ(TOOL_NONE, view->m_nTool);
    Click(6, 0);
    Click(0, 0);
    EXPECT_EQ(line, Line(0));
    // Armed again while running, it still edits nothing.
    Command(ID_TOOL_DELETE);
    Click(6, 0);
    EXPECT_EQ(line, Line(0));
    // The same command stops the simulator again, so the test does not end in a running scan.
    Command(ID_SIMULATOR);
    EXPECT_FALSE(program->m_bSimulating);
}

TEST_F(LadderEditingTest, DoubleClickOpensTheEditorOfTheCell)
{
    Open();
    // A kind of two letters leaves no room for an action code: PI and 05 fill the four characters
    // of the coil.
    ladder_fixture::PutCoil(*program, 0, "PI05");
    ladder_fixture::PutCell(*program, 0, 0, "i0A-");
    CString none[LADDER_COMMENT_LINES];
    none[0] = "Old";
    ASSERT_TRUE(program->InsertCommentRow(1, none));
    view->PushUndoSnapshot();
    const int slot = program->m_UndoRing.m_nUndoSlot;
    {
        ModalScript script;
        // Coil, contact and comment answers are queued in the order of the double clicks. The coil
        // is confirmed unchanged and still takes a snapshot, so with the changed contact the slot
        // goes up by two.
        script.Dialog(IDD_CONTACT_COIL, IDOK, [](CDialog& dlg) {
            auto& coil = static_cast<CContactCoilDlg&>(dlg);
            EXPECT_EQ(OPKIND_PI, coil.m_nKind);
            EXPECT_EQ(5, coil.m_nNumber);
        });
        script.Dialog(IDD_EDIT_CONTACT, IDOK, [](CDialog& dlg) {
            EXPECT_EQ(1u, dlg.IsDlgButtonChecked(IDC_CONTACT_NOT));
            LadderEditingTest::Number("0B")(dlg);
        });
        // A comment confirmed unchanged moves the selection but takes no snapshot.
        script.Dialog(IDD_ROW_COMMENT, IDOK);
        SimulateMouse(view, WM_LBUTTONDBLCLK, At(6, 0));
        SimulateMouse(view, WM_LBUTTONDBLCLK, At(0, 0));
        EXPECT_EQ(slot + 2, program->m_UndoRing.m_nUndoSlot);
        Select(3, 1);
        // Display row 1 is the comment row, which opens the comment dialog at whichever column is
        // clicked. The column is kept and the selection goes down to row 2.
        SimulateMouse(view, WM_LBUTTONDBLCLK, At(3, 1));
    }
    EXPECT_EQ(std::string("PI05"), Line(0).substr(12, 4));
    EXPECT_EQ(std::string("i0B-"), Line(0).substr(0, 4));
    EXPECT_EQ(slot + 2, program->m_UndoRing.m_nUndoSlot);
    int column = -1, row = -1;
    ASSERT_TRUE(view->FindSelectedCell(column, row));
    EXPECT_EQ(3, column);
    EXPECT_EQ(2, row);
}

TEST_F(LadderEditingTest, FiveContactLinesTakeFiveContactsAndRefuseKAndF)
{
    Open();
    Command(ID_FIVE_CONTACT);
    ASSERT_EQ(1, program->m_bFiveContact);
    // Five contacts of four characters and a coil of four make 24.
    ASSERT_EQ(24, program->m_nLineWidth);
    // Brings the view up to the new layout before cells are looked up, as the coil is now column
    // 10 and not 6.
    view->RefreshKeepScroll();
    {
        ModalScript script;
        script.Dialog(IDD_EDIT_CONTACT, IDOK, LadderEditingTest::Number("07"));
        script.Dialog(IDD_CONTACT_COIL, IDOK, ChooseCoilNumber("10"));
        // Column 8 is the fifth contact, characters 16 to 19; the coil at column 10 takes 20 to
        // 23.
        Select(8, 0);
        Key('I');
        Command(ID_TOOL_DR);
        Click(10, 0);
    }
    EXPECT_EQ("I07-DR10", Line(0).substr(16, 8));
    // Ctrl+Z undoes here as well; Ctrl+Y brings the coil back.
    Key('Z', MK_CONTROL);
    EXPECT_EQ("I07-    ", Line(0).substr(16, 8));
    Key('Y', MK_CONTROL);
    EXPECT_EQ("I07-DR10", Line(0).substr(16, 8));
    const EditableState before = State();
    // K in the coil zone and F on a contact cell open nothing here.
    Command(ID_TOOL_K);
    Click(10, 1);
    Select(0, 1);
    Key('F');
    EXPECT_TRUE(before == State());
}

TEST_F(LadderEditingTest, AClickOnACoilPinsItsBoxAndTheNextHidesIt)
{
    Open();
    ladder_fixture::PutCoil(*program, 0, "\x07T01");
    // With a tool armed the click would edit the coil and not pin its box.
    Command(ID_CANCEL_TOOL);
    Click(6, 0);
    EXPECT_EQ(1, program->m_PinnedBox[0]);
    Click(6, 0);
    EXPECT_EQ(0, program->m_PinnedBox[0]);
    // The pointer still rests on the coil after the second click, so unpinning also sets this flag
    // for the row.
    EXPECT_EQ(1, program->m_HoverSuppressed[0]);
    // An empty coil has no box to pin.
    Click(6, 1);
    EXPECT_EQ(0, program->m_PinnedBox[1]);
}

TEST_F(LadderEditingTest, LegendButtonsShowAndHideTheSymbolWindow)
{
    Open();
    // Only the last three characters of this coil text name the operand: the symbol turns up in
    // the list at C02.
    program->SetSymbolForCellText("CC02", "Bottles");
    view->SendMessage(WM_COMMAND, ID_SYMBOL_LIST_T);
    ASSERT_TRUE(view->m_pSymbolDlg);
    EXPECT_TRUE(view->m_pSymbolDlg->IsShown());
    EXPECT_EQ(NOTE_T, view->m_pSymbolDlg->ShownType());
    // Another button while it is shown hides it; the next shows its type.
    view->SendMessage(WM_COMMAND, ID_SYMBOL_LIST_C);
    EXPECT_FALSE(view->m_pSymbolDlg->IsShown());
    // The button before it only hid the window, so this second press is the one that shows the
    // counters.
    view->SendMessage(WM_COMMAND, ID_SYMBOL_LIST_C);
    EXPECT_EQ(NOTE_C, view->m_pSymbolDlg->ShownType());
    auto* dlg = dynamic_cast<CLadderSymbolDlg*>(view->m_pSymbolDlg.get());
    ASSERT_NE(nullptr, dlg);
    // Numbers run in hexadecimal from 01 to 1F, which makes 31 rows; row 1 is therefore C02.
    ASSERT_EQ(31, dlg->m_list.GetItemCount());
    EXPECT_EQ(CString("C02"), dlg->m_list.GetItemText(1, 1));
    EXPECT_EQ(CString("Bottles"), dlg->m_list.GetItemText(1, 2));
    // Symbols only, then OK hides the window.
    dlg->CheckRadioButton(IDC_SYM_OPERANDS, IDC_SYM_BOTH, IDC_SYM_SYMBOLS);
    // The radio button alone changes nothing in the view; OK hands the choice over to its two
    // flags.
    dlg->SendMessage(WM_COMMAND, IDC_SYM_OK);
    EXPECT_FALSE(dlg->IsShown());
    EXPECT_EQ(0, view->m_bShowOperands);
    EXPECT_EQ(1, view->m_bShowSymbols);
    view->SendMessage(WM_COMMAND, ID_SYMBOL_LIST_MORE);
    EXPECT_EQ(NOTE_N, view->m_pSymbolDlg->ShownType());
}

TEST_F(LadderEditingTest, VerticalSegmentsJoinAndPartLinksCorrectly)
{
    Open();
    for (int line : {4, 5, 6})
        ladder_fixture::PutCell(*program, line, 0, "I01-");
    view->PushUndoSnapshot();
    const EditableState plain = State();
    Command(ID_TOOL_VLINE);
    Click(1, 0);  // nothing above the first line
    Click(1, 5);
    Click(1, 5);  // the second click takes the segment away again
    EXPECT_TRUE(plain == State());
    Click(1, 5);
    Click(1, 6);
    EXPECT_EQ("I01v", Line(4).substr(0, 4));
    EXPECT_EQ("I01+", Line(5).substr(0, 4));
    EXPECT_EQ("I01^", Line(6).substr(0, 4));
    EXPECT_EQ(3, program->m_CellAttr[6 * 16 + 2]);
    Command(ID_TOOL_DELETE);
    Click(1, 6);
    EXPECT_EQ("I01^", Line(5).substr(0, 4));
    EXPECT_EQ("I01-", Line(6).substr(0, 4));
    EXPECT_EQ(0, program->m_CellAttr[6 * 16 + 2]);
    // Undo brings the lower segment back, so that the upper one can be removed from the same
    // starting point.
    Key('Z', MK_CONTROL);
    Command(ID_TOOL_DELETE);
    Click(1, 5);
    EXPECT_EQ("I01-", Line(4).substr(0, 4));
    EXPECT_EQ("I01v", Line(5).substr(0, 4));
    EXPECT_EQ("I01^", Line(6).substr(0, 4));
    // A horizontal link over a segment keeps the vertical code.
    Command(ID_TOOL_HLINE);
    Click(0, 5);
    EXPECT_EQ("---v", Line(5).substr(0, 4));
}

// A project just opened, or a station just imported, has nothing to undo:
// Undo is disabled, and pressed anyway it changes nothing, marks nothing
// and keeps the selected cell.
TEST_F(LadderEditingTest, NothingToUndoAfterAnOpenOrAnImport)
{
    Open();
    ladder_fixture::PutCell(*program, 0, 0, "I01-");
    const std::string dir = MakeTestDir("undo_after_open");
    {
        ModalScript script;
        // Each file dialog answer is queued just before the command that asks for it. The export
        // writes the station file that the import pass reads later.
        script.FileDialog((dir + "/plant.hxp").c_str());
        Command(ID_SAVE_PROJECT);
        script.FileDialog((dir + "/one.mor").c_str());
        Command(ID_EXPORT_STATION);
        Command(ID_CLOSE_PROJECT);
        script.FileDialog((dir + "/plant.hxp").c_str());
        Command(ID_OPEN_PROJECT);
    }
    // The import pass runs in the project the open pass left behind, so the order of the two
    // matters.
    for (const char* step : { "open", "import" }) {
        SCOPED_TRACE(step);
        if (std::string(step) == "import") {
            ModalScript script;
            script.FileDialog((dir + "/one.mor").c_str());
            Command(ID_IMPORT_STATION);
        }
        // Opening and importing put new objects in place of the old; the fixture's pointers are
        // fetched again, or the checks would use the ones from before.
        ladderFrame = frame->m_pLadderFrame;
        view = ladderFrame->GetLadderView();
        program = static_cast<CLadderProgram*>(Program(0));
        // Column 1 rather than 0, so that a selection reset to the first cell would be noticed.
        Select(1, 0);
        // Cleared here so that a modified mark found below can only come from the undo command.
        frame->GetDocument()->SetModifiedFlag(FALSE);
        const EditableState before = State();
        EXPECT_FALSE(UiState(ID_EDIT_UNDO).first);
        // Sent directly, past the disabled button, to show that the handler itself refuses.
        Command(ID_EDIT_UNDO);
        EXPECT_TRUE(before == State());
        EXPECT_FALSE(frame->GetDocument()->IsModified());
        int column = -1, row = -1;
        ASSERT_TRUE(view->FindSelectedCell(column, row));
        EXPECT_EQ(1, column);
    }
}

} // namespace

// The number typed into the contact editor is the contact's: the kind's
// letter, then the digits and Enter, as a user types them without touching the mouse.
TEST_F(LadderEditingTest, DigitsTypedIntoTheContactEditorAreItsNumber)
{
    Open();
    // A single digit is filled up with a zero, "3" giving I03, and letters count as hexadecimal
    // digits.
    const struct {
        UINT kind;
        const char* keys;
        const char* cell;
    } rows[] = { { 'I', "3", "I03" }, { 'I', "0C", "I0C" }, { 'M', "1A", "M1A" } };
    int line = 0;
    for (const auto& row : rows) {
        Select(0, line);
        ModalScript script;
        // The keys go to whatever control has the focus, without setting it, so the test fails if
        // the editor opens with the focus anywhere but on the number.
        script.Dialog(IDD_EDIT_CONTACT, IDOK, [&](CDialog& dlg) {
            for (const char* k = row.keys; *k; ++k)
                SimulateKeyToFocus(&dlg, UINT(*k));
            SimulateKeyToFocus(&dlg, VK_RETURN);
            EXPECT_FALSE(dlg.IsWindowVisible()) << "one Enter ends the editor";
        });
        Key(row.kind);
        EXPECT_EQ(row.cell, Line(line).substr(0, 3)) << row.keys;
        ++line;
    }
}

// The symbol window opens framed, beside the ladder and on the screen, with
// every column head shown whole in both language sets.
TEST_F(LadderEditingTest, TheSymbolWindowOpensFramedWithItsHeadsWhole)
{
    Open();
    for (int language = 0; language < 2; ++language) {
        if (language == 1) {
            ASSERT_TRUE(LoadLanguageLibrary("libradizudodu.so"));
            // The window was built with the heads of the set loaded before; dropping it makes the
            // next button press build a new one from the English set.
            view->m_pSymbolDlg.reset();
        }
        view->SendMessage(WM_COMMAND, ID_SYMBOL_LIST_T);
        auto* dlg = dynamic_cast<CLadderSymbolDlg*>(view->m_pSymbolDlg.get());
        ASSERT_NE(nullptr, dlg);
        ASSERT_TRUE(dlg->IsShown());
        EXPECT_FALSE(dlg->GetStyle() & WS_CHILD) << "a window of its own, with its frame";
        // Column 0 is left out of the check; the 8 pixels are room for the margins around the
        // head's text.
        for (int column = 1; column < dlg->m_list.GetColumnCount(); ++column) {
            const CString head = dlg->m_list.GetColumnHeading(column);
            EXPECT_LE(dlg->m_list.GetStringWidth(head) + 8, dlg->m_list.GetColumnWidth(column)) << head.GetString();
        }
        CRect own, screen;
        dlg->GetWindowRect(&own);
        dlg->GetWorkArea(&screen);
        CRect inside;
        // The intersection equals the window's own rectangle only if no part of it lies outside
        // the work area.
        inside.IntersectRect(own, screen);
        EXPECT_EQ(own, inside) << "on the screen";
        EXPECT_TRUE(dlg->GetDlgItem(IDC_SYM_TYPE)->IsWindowEnabled());
        SaveWindowImage(dlg, ScreenshotPath(language ? "ladder-symbol-window-english" : "ladder-symbol-window").c_str());
        dlg->Hide();
    }
    // The language set is shared by the whole process, so it is put back for the tests that
    // follow.
    UnloadLanguageLibrary();
}
