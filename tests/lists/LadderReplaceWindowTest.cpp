// The Edit menu's Replace on a ladder station: one occurrence at a time with
// its question, Replace All with one, the refusals of names that may not
// stand in a cell, function coils never written twice, undo of a
// replacement, and runs that always end.
#include "tests/lists/ListsWindowFixture.h"

namespace {

class LadderReplaceWindowTest : public ListsWindowFixture {
protected:
    void ReplaceNext(CLadderReplaceDlg* dlg) { Click(dlg, IDOK); }
    void ReplaceAll(CLadderReplaceDlg* dlg) { Click(dlg, IDC_REPLACE_ALL); }
};

} // namespace

TEST_F(LadderReplaceWindowTest, ReplaceNextWritesTheCellKeepsItsLinkAndUndoes)
{
    Put(0, 0, "X01-");
    Put(1, 1, "X01 ");
    view->FinishEdit();
    view->PushUndoSnapshot();
    frame->GetDocument()->SetModifiedFlag(FALSE);
    view->SelectCell(0, 0);
    CLadderReplaceDlg* dlg = OpenReplace("X1", "X2", IDC_FIND_DOWN);
    ASSERT_NE(nullptr, dlg);
    {
        ModalScript script;
        CString question;
        Answer(script, true, &question);
        ReplaceNext(dlg);
        EXPECT_EQ(Gbk("是否确定?替换 'X1' 为 'X2'?"), question);
    }
    EXPECT_EQ("X02-", Cell(0, 0));
    EXPECT_EQ("X01 ", Cell(1, 1));
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    Command(ID_EDIT_UNDO);
    EXPECT_EQ("X01-", Cell(0, 0));
    // "No" moves on: the next press offers the following occurrence.
    view->SelectCell(0, 0);
    {
        ModalScript script;
        Answer(script, false);
        ReplaceNext(dlg);
        Answer(script, true);
        ReplaceNext(dlg);
    }
    EXPECT_EQ("X01-", Cell(0, 0));
    EXPECT_EQ("X02 ", Cell(1, 1));
}

TEST_F(LadderReplaceWindowTest, EachCellTakesOnlyTheNamesItMayCarry)
{
    struct Case {
        const char* what;
        const char* cell;  // at contact 0 of line 0, or the coil when 4 characters begin with a digit code
        bool coil;
        const char* find;
        const char* replacement;
        bool answerRefusal;  // a refusal question comes and is answered yes
        const char* after;
    };
    const Case cases[] = {
        {"contact name to a coil", "\x07Q01", true, "Q01", "X05", true, "\x07Q01"},
        {"single-letter coil", "\x07M01", true, "M01", "T05", false, "\x07T05"},
        {"two-letter coil", "\x07Q01", true, "Q01", "AS02", false, "AS02"},
        {"function coil to a contact", "Q01-", false, "Q01", "AS02", true, "Q01-"},
        {"blank name removes a contact", "I03-", false, "I03", "", false, "   -"},
        {"D forms", "D---", false, "D", "d", false, "d---"},
        {"plain name to a two-letter coil", "MD03", true, "MD03", "M05", false, "\x07M05"},
    };
    for (const Case& c : cases) {
        if (c.coil)
            PutCoil(0, c.cell);
        else
            Put(0, 0, c.cell);
        view->SelectCell(0, 0);
        CLadderReplaceDlg* dlg = OpenReplace(c.find, c.replacement, IDC_FIND_DOWN);
        ASSERT_NE(nullptr, dlg);
        ModalScript script;
        Answer(script, true);
        CString refusal;
        if (c.answerRefusal)
            Answer(script, true, &refusal);
        ReplaceNext(dlg);
        EXPECT_EQ(std::string(c.after), c.coil ? Coil(0) : Cell(0, 0)) << c.what;
        if (c.answerRefusal) {
            EXPECT_NE(-1, refusal.Find(Gbk("此处无法替换"))) << c.what;
        }
        PutCoil(0, "    ");
        Put(0, 0, "    ");
    }
}

TEST_F(LadderReplaceWindowTest, AFunctionCoilIsNeverWrittenTwice)
{
    PutCoil(0, "\x07M01");
    PutCoil(3, "\x07T05");
    view->SelectCell(0, 0);
    CLadderReplaceDlg* dlg = OpenReplace("M01", "T05", IDC_FIND_DOWN);
    ASSERT_NE(nullptr, dlg);
    ModalScript script;
    Answer(script, true);
    CString text;
    Answer(script, true, &text);
    ReplaceNext(dlg);
    EXPECT_EQ("\x07M01", Coil(0));
    EXPECT_EQ(Gbk("此处无法替换 'M01' 为 'T05'!!\r\n 继续...(是/否)??\r\nT05\n重复使用!"), text);
}

TEST_F(LadderReplaceWindowTest, ReplaceAllCoversItsDirectionWithOneQuestion)
{
    for (int line = 0; line < 4; ++line)
        Put(line, 0, "M01-");
    view->SelectCell(2, 0);  // the cell of line 0 lies behind the cursor
    CLadderReplaceDlg* dlg = OpenReplace("M01", "M02", IDC_FIND_DOWN);
    ASSERT_NE(nullptr, dlg);
    {
        ModalScript script;
        Answer(script, true);
        ReplaceAll(dlg);
    }
    EXPECT_EQ("M01-", Cell(0, 0));
    for (int line = 1; line < 4; ++line)
        EXPECT_EQ("M02-", Cell(line, 0)) << line;
    // All the way round takes the rest, and one undo takes the run back.
    view->SelectCell(2, 2);
    dlg = OpenReplace("M02", "M03", IDC_REPLACE_ROUND);
    {
        ModalScript script;
        Answer(script, true);
        ReplaceAll(dlg);
    }
    for (int line = 1; line < 4; ++line)
        EXPECT_EQ("M03-", Cell(line, 0)) << line;
    EXPECT_EQ("M01-", Cell(0, 0));
    Command(ID_EDIT_UNDO);
    EXPECT_EQ("M02-", Cell(2, 0));
}

// The new name still matches what is searched: each run ends, all cells
// written once.
TEST_F(LadderReplaceWindowTest, ReplaceAllEndsWhenTheNewNameStillMatches)
{
    for (int line = 0; line < 3; ++line)
        Put(line, 1, "m0A-");
    for (int id : {IDC_FIND_DOWN, IDC_REPLACE_ROUND, IDC_FIND_UP}) {
        view->SelectCell(id == IDC_FIND_UP ? 6 : 0, id == IDC_FIND_UP ? 3 : 0);
        CLadderReplaceDlg* dlg = OpenReplace("m0A", "m0A", id);
        ASSERT_NE(nullptr, dlg);
        ModalScript script;
        Answer(script, true);
        ReplaceAll(dlg);
        for (int line = 0; line < 3; ++line)
            EXPECT_EQ("m0A-", Cell(line, 1)) << id;
    }
}

// Up with "No" offers the next cell above, not the same one again.
TEST_F(LadderReplaceWindowTest, UpWithNoMovesOnUpwards)
{
    Put(0, 0, "Q01-");
    Put(2, 0, "Q01-");
    view->SelectCell(0, 3);
    CLadderReplaceDlg* dlg = OpenReplace("Q01", "Q02", IDC_FIND_UP);
    ASSERT_NE(nullptr, dlg);
    ModalScript script;
    Answer(script, false);
    ReplaceNext(dlg);
    Answer(script, true);
    ReplaceNext(dlg);
    EXPECT_EQ("Q01-", Cell(2, 0));
    EXPECT_EQ("Q02-", Cell(0, 0));
}

TEST_F(LadderReplaceWindowTest, BadNamesAndARunningStationChangeNothing)
{
    Put(0, 0, "Q01-");
    view->SelectCell(0, 0);
    CLadderReplaceDlg* dlg = OpenReplace("Q01", "PI0F", IDC_FIND_DOWN);
    ASSERT_NE(nullptr, dlg);
    {
        ModalScript script;
        CString text;
        ExpectBox(script, &text);
        ReplaceNext(dlg);
        EXPECT_EQ(Gbk("输入 'PI0F' 数据错误!!"), text);
    }
    {
        ModalScript script;
        ExpectBox(script);  // nothing of that name
        dlg->SetDlgItemText(IDC_REPLACE_FIND, "PI0A");
        ReplaceNext(dlg);
    }
    dlg->SetDlgItemText(IDC_REPLACE_FIND, "Q01");
    dlg->SetDlgItemText(IDC_REPLACE_NEW, "Q02");
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    ReplaceAll(dlg);
    Command(ID_SIMULATOR);
    EXPECT_EQ("Q01-", Cell(0, 0));
}
