// The Edit menu's Find on a ladder station: Find Next up and down from the
// view's cursor cell, Find All with its hit list and clicks on it, search by
// symbol, the boxes for bad names and for nothing found, and the hits let
// go when the station changes.
#include "tests/lists/ListsWindowFixture.h"

#include "platform/GuiInput.h"
#include "tests/support/ImageCheck.h"

namespace {

class LadderFindWindowTest : public ListsWindowFixture {
protected:
    // Line 0 in row 0, a comment row 1, lines 1 and 2 in rows 2 and 3.
    void WriteProgram()
    {
        CString comment[LADDER_COMMENT_LINES] = {"Tank", "", "", ""};
        ASSERT_TRUE(program->InsertCommentRow(1, comment));
        Put(0, 0, "I01-");
        PutCoil(0, "\x07Q01");
        Put(1, 1, "Q01-");
        Put(1, 0, "q01-");
        PutCoil(2, "\x07Q01");
        Put(2, 0, "M0A-");
        program->SetSymbolForCellText("QQ01", "Valve");
        program->SetSymbolForCellText("MM0A", "Valve");
        view->FinishEdit();
    }

    void Press(CLadderFindDlg* dlg, int id) { Click(dlg, id); }
};

} // namespace

TEST_F(LadderFindWindowTest, FindNextWalksDownAndUpWithoutWrapping)
{
    WriteProgram();
    CLadderFindDlg* dlg = OpenFind();
    ASSERT_NE(nullptr, dlg);
    view->SelectCell(0, 0);
    dlg->SetDlgItemText(IDC_FIND_NAME, "Q1");
    const std::pair<int, int> expected[] = {{0, 6}, {2, 2}, {3, 6}};
    for (const auto& cell : expected) {
        Press(dlg, IDC_FIND_NEXT);
        EXPECT_EQ(cell, Cursor());
    }
    EXPECT_EQ(CString("Q01"), dlg->m_strContact);
    // At the end the search does not wrap: the box, and the cursor stays.
    {
        ModalScript script;
        CString text;
        ExpectBox(script, &text);
        Press(dlg, IDC_FIND_NEXT);
        EXPECT_EQ(Gbk("接点/线圈 'Q01' 无法找到!"), text);
    }
    EXPECT_EQ(std::make_pair(3, 6), Cursor());
    Click(dlg, IDC_FIND_UP);
    Press(dlg, IDC_FIND_NEXT);
    EXPECT_EQ(std::make_pair(2, 2), Cursor());
    // The normally closed contact is another name.
    dlg->SetDlgItemText(IDC_FIND_NAME, "q01");
    Press(dlg, IDC_FIND_NEXT);
    EXPECT_EQ(std::make_pair(2, 0), Cursor());
}

TEST_F(LadderFindWindowTest, FindAllListsHitsAndAClickMovesTheCursor)
{
    WriteProgram();
    CLadderFindDlg* dlg = OpenFind();
    ASSERT_NE(nullptr, dlg);
    Click(dlg, IDC_FIND_BY_SYMBOL);
    EXPECT_FALSE(dlg->GetDlgItem(IDC_FIND_NAME)->IsWindowEnabled());
    dlg->SetDlgItemText(IDC_FIND_SYMBOL, "Valve");
    Press(dlg, IDC_FIND_ALL);
    // Row numbers count the comment row and have three digits.
    const char* rows[][2] = {{"Q01", "001"}, {"Q01", "003"}, {"M0A", "004"}, {"Q01", "004"}};
    ASSERT_EQ(4, dlg->m_hitList.GetItemCount());
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(CString(rows[i][0]), dlg->m_hitList.GetItemText(i, 1)) << i;
        EXPECT_EQ(CString(rows[i][1]), dlg->m_hitList.GetItemText(i, 2)) << i;
    }
    EXPECT_TRUE(SaveWindowImage(dlg, ScreenshotPath("find-replace").c_str()));
    CRect item;
    ASSERT_TRUE(dlg->m_hitList.GetItemRect(2, &item));
    SimulateMouse(&dlg->m_hitList, WM_LBUTTONDOWN, item.CenterPoint());
    EXPECT_EQ(std::make_pair(3, 0), Cursor());
    EXPECT_EQ(2, dlg->m_hitList.GetSelectionMark());
    // Find Next by symbol goes to the nearer of the symbol's operands.
    Click(dlg, IDC_FIND_UP);
    Press(dlg, IDC_FIND_NEXT);
    EXPECT_EQ(std::make_pair(2, 2), Cursor());
    EXPECT_EQ(0, dlg->m_hitList.GetItemCount());
    // A symbol nobody carries: Find All lists nothing and says nothing.
    dlg->SetDlgItemText(IDC_FIND_SYMBOL, "Fan");
    Press(dlg, IDC_FIND_ALL);
    EXPECT_EQ(0, dlg->m_hitList.GetItemCount());
}

TEST_F(LadderFindWindowTest, BadNamesShowTheDataErrorAndKeepTheHits)
{
    WriteProgram();
    program->m_nModelCode &= ~0x04;
    CLadderFindDlg* dlg = OpenFind();
    ASSERT_NE(nullptr, dlg);
    dlg->SetDlgItemText(IDC_FIND_NAME, "Q01");
    Press(dlg, IDC_FIND_ALL);
    ASSERT_EQ(3, dlg->m_hitList.GetItemCount());
    view->SelectCell(0, 0);
    struct Case { const char* typed; const char* text; };
    const Case cases[] = {
        {"Q123", "输入 'Q12' 数据错误!!"},
        {"", "输入 '' 数据错误!!"},
        {"P01", "输入 'P01' 数据错误!!\r\n此机型无 P 功能!!"},
    };
    for (const Case& c : cases) {
        ModalScript script;
        CString text;
        ExpectBox(script, &text);
        dlg->SetDlgItemText(IDC_FIND_NAME, c.typed);
        Press(dlg, IDC_FIND_NEXT);
        EXPECT_EQ(Gbk(c.text), text) << c.typed;
        EXPECT_EQ(std::make_pair(0, 0), Cursor());
    }
    EXPECT_EQ(3, dlg->m_hitList.GetItemCount());
    // Without a cursor cell nothing is found either way.
    view->SelectCell(0, 0);
    std::memset(view->m_cellSel, 0, sizeof view->m_cellSel);
    dlg->SetDlgItemText(IDC_FIND_NAME, "I01");
    ModalScript script;
    ExpectBox(script);
    Press(dlg, IDC_FIND_NEXT);
}

TEST_F(LadderFindWindowTest, ExitHidesAndASwitchOfStationForgetsTheHits)
{
    WriteProgram();
    CLadderFindDlg* dlg = OpenFind();
    ASSERT_NE(nullptr, dlg);
    dlg->SetDlgItemText(IDC_FIND_NAME, "Q01");
    Press(dlg, IDC_FIND_ALL);
    dlg->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_EQ(dlg, OpenFind());
    EXPECT_EQ(3, dlg->m_hitList.GetItemCount());
    AddStation(STATION_LADDER, "second");
    ASSERT_TRUE(frame->SelectStation(1));
    EXPECT_EQ(0, dlg->m_hitList.GetItemCount());
    EXPECT_TRUE(dlg->m_hits.empty());
}
