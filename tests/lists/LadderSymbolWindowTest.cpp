// The ladder station's symbol window from the Edit menu's Symbol and the
// legend's buttons: symbols typed into the list and stored on a type change
// and on OK (and so in the station file), the types offered per model, the
// rows and used marks of each type, and live states while simulating.
#include "tests/lists/ListsWindowFixture.h"

#include "ladder/CElemNote.h"
#include "ladder/CNoteList.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/TestSupport.h"

#include <vector>

namespace {

class LadderSymbolWindowTest : public ListsWindowFixture {
protected:
    CLadderSymbolDlg* OpenSymbols()
    {
        Command(ID_SYMBOL);
        CLadderSymbolDlg* dlg = SymbolWindow();
        EXPECT_TRUE(dlg && dlg->IsShown());
        return dlg;
    }

    void ChooseType(CLadderSymbolDlg* dlg, int type)
    {
        for (size_t i = 0; i < dlg->m_comboTypes.size(); ++i)
            if (dlg->m_comboTypes[i] == type) {
                dlg->m_comboType.SetCurSel(int(i));
                dlg->SendMessage(WM_COMMAND, MAKELONG(IDC_SYM_TYPE, CBN_SELCHANGE), 0);
                return;
            }
        ADD_FAILURE() << "type " << type << " not offered";
    }

    // A click on the symbol cell of a row and the text typed into it.
    void TypeSymbol(CLadderSymbolDlg* dlg, int row, const char* text)
    {
        CRect item;
        ASSERT_TRUE(dlg->m_list.GetItemRect(row, &item));
        const int x = dlg->m_list.GetColumnWidth(0) + dlg->m_list.GetColumnWidth(1) + 10;
        SimulateMouse(&dlg->m_list, WM_LBUTTONDOWN, CPoint(x, item.CenterPoint().y));
        CWnd* editor = dlg->m_list.GetDlgItem(CELLLIST_EDIT_ID);
        ASSERT_NE(nullptr, editor);
        editor->SetWindowText("");
        SimulateTextInput(editor, text);
    }

    CString Stored(int type, int number) const
    {
        const CNoteList* list = program->GetSymbols()->FindList(type);
        return list ? list->GetNote(number) : CString();
    }

    std::vector<CString> Column(CLadderSymbolDlg* dlg, int column) const
    {
        std::vector<CString> cells;
        for (int row = 0; row < dlg->m_list.GetItemCount(); ++row)
            cells.push_back(dlg->m_list.GetItemText(row, column));
        return cells;
    }
};

} // namespace

TEST_F(LadderSymbolWindowTest, TypedSymbolsAreStoredOnATypeChangeAndOkAndReachTheFile)
{
    frame->GetDocument()->SetModifiedFlag(FALSE);
    CLadderSymbolDlg* dlg = OpenSymbols();
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ(NOTE_I, dlg->m_nType);
    ASSERT_EQ(12, dlg->m_list.GetItemCount());
    EXPECT_EQ(CString("I0C"), dlg->m_list.GetItemText(11, SYMCOL_NAME));
    TypeSymbol(dlg, 2, "Start button 12345");
    // The same type again stores nothing.
    ChooseType(dlg, NOTE_I);
    EXPECT_EQ(CString(), Stored(NOTE_I, 2));
    ChooseType(dlg, NOTE_Q);
    EXPECT_EQ(CString("Start button"), Stored(NOTE_I, 2));
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    ChooseType(dlg, NOTE_I);
    EXPECT_EQ(CString("Start button"), dlg->m_list.GetItemText(2, SYMCOL_SYMBOL));
    // Typed and left by the close box: not stored, and gone at the next opening.
    TypeSymbol(dlg, 0, "Stop");
    dlg->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(dlg->IsShown());
    EXPECT_EQ(CString(), Stored(NOTE_I, 0));
    Command(ID_SYMBOL);
    EXPECT_TRUE(dlg->IsShown());
    Command(ID_SYMBOL);
    EXPECT_FALSE(dlg->IsShown());
    Command(ID_SYMBOL);
    EXPECT_EQ(CString(), dlg->m_list.GetItemText(0, SYMCOL_SYMBOL));
    EXPECT_EQ(CString("Start button"), dlg->m_list.GetItemText(2, SYMCOL_SYMBOL));
    // OK with symbols only.
    TypeSymbol(dlg, 4, "Level");
    Click(dlg, IDC_SYM_SYMBOLS);
    Click(dlg, IDC_SYM_OK);
    EXPECT_FALSE(dlg->IsShown());
    EXPECT_EQ(CString("Level"), Stored(NOTE_I, 4));
    EXPECT_EQ(0, view->m_bShowOperands);
    EXPECT_EQ(1, view->m_bShowSymbols);
    const std::string path = MakeTestDir("lists-symbols") + "/symbols.lad";
    ASSERT_TRUE(ladder_fixture::SaveStation(*program, path));
    CLadderProgram loaded;
    ASSERT_EQ(LADDER_LOAD_OK, ladder_fixture::LoadStation(loaded, path));
    EXPECT_EQ(CString("Start button"), loaded.GetSymbols()->GetNote("I03"));
    EXPECT_EQ(CString("Level"), loaded.GetSymbols()->GetNote("I05"));
    // A symbol of blanks is removed like an emptied one.
    Command(ID_SYMBOL);
    TypeSymbol(dlg, 4, "   ");
    Click(dlg, IDC_SYM_BOTH);
    Click(dlg, IDC_SYM_OK);
    EXPECT_EQ(CString(), Stored(NOTE_I, 4));
    EXPECT_EQ(1, view->m_bShowOperands);
}

// The symbol cell keeps 12 bytes, a Chinese character counting two, and
// never cuts one in half.
TEST_F(LadderSymbolWindowTest, TheSymbolCellKeepsTwelveBytesOfWholeCharacters)
{
    CLadderSymbolDlg* dlg = OpenSymbols();
    ASSERT_NE(nullptr, dlg);
    TypeSymbol(dlg, 1, "中文中文中文中文");
    TypeSymbol(dlg, 2, "a中文中文中文");
    Click(dlg, IDC_SYM_OK);
    EXPECT_EQ(Gbk("中文中文中文"), Stored(NOTE_I, 1));
    EXPECT_EQ(Gbk("a中文中文中"), Stored(NOTE_I, 2));
    const std::string path = MakeTestDir("lists-symbol-bytes") + "/symbols.lad";
    ASSERT_TRUE(ladder_fixture::SaveStation(*program, path));
    CLadderProgram loaded;
    ASSERT_EQ(LADDER_LOAD_OK, ladder_fixture::LoadStation(loaded, path));
    EXPECT_EQ(Gbk("中文中文中文"), loaded.GetSymbols()->GetNote("I02"));
    EXPECT_EQ(Gbk("a中文中文中"), loaded.GetSymbols()->GetNote("I03"));
}

TEST_F(LadderSymbolWindowTest, TypesOfferedFollowTheModelAndSeries)
{
    const auto offered = [this](int type) {
        Command(ID_SYMBOL);
        CLadderSymbolDlg* dlg = SymbolWindow();
        const bool found = std::find(dlg->m_comboTypes.begin(), dlg->m_comboTypes.end(), type) !=
                           dlg->m_comboTypes.end();
        Command(ID_SYMBOL);
        return found;
    };
    ASSERT_TRUE(program->IsSeries3());
    for (int type : {NOTE_P, NOTE_L, NOTE_MU, NOTE_J, NOTE_K, NOTE_NI, NOTE_NQ, NOTE_F, NOTE_LG})
        EXPECT_TRUE(offered(type)) << type;
    program->m_nModelCode &= ~0x04;
    EXPECT_FALSE(offered(NOTE_P));
    program->m_nModelCode &= ~0x20;
    EXPECT_FALSE(offered(NOTE_L));
    EXPECT_FALSE(offered(NOTE_MU));
    program->m_nSeries = 1;
    for (int type : {NOTE_J, NOTE_K, NOTE_NI, NOTE_NQ, NOTE_F, NOTE_LG})
        EXPECT_FALSE(offered(type)) << type;
    EXPECT_TRUE(offered(NOTE_AQ));
}

TEST_F(LadderSymbolWindowTest, RowsMarkTheOperandsTheProgramUses)
{
    PutCoil(0, "PT05");
    PutCoil(1, "AR03");
    PutCoil(2, "DR10");
    PutCoil(3, "AS02");
    Put(4, 0, "m0A-");
    Put(5, 1, "J3F-");
    PutCoil(6, "\x07S02");
    PutCoil(7, "\x07" "F03");
    program->SetSymbolForCellText("TT05", "Delay");
    program->GetSymbols()->FindList(NOTE_T)->SetNote(200, "Beyond");
    // The legend's T button opens on T, which stands after J, K, NI and NQ.
    view->SendMessage(WM_COMMAND, ID_SYMBOL_LIST_T);
    CLadderSymbolDlg* dlg = SymbolWindow();
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ(11, dlg->m_nTypeIndex);
    EXPECT_EQ(31, dlg->m_list.GetItemCount());
    EXPECT_EQ(CString("Delay"), dlg->m_list.GetItemText(4, SYMCOL_SYMBOL));
    struct Case { int type; int rows; std::vector<int> used; };
    const Case cases[] = {
        {NOTE_T, 31, {4, 5}},     // PT05 takes T06 as well
        {NOTE_R, 31, {}},         // AR03 and DR10 are not clock switches
        {NOTE_AR, 15, {2}},
        {NOTE_DR, 240, {15}},     // DR01 to DRF0
        {NOTE_S, 1, {}},          // AS02 is no S, and S02 has no row
        {NOTE_M, 127, {9}},       // a normally closed contact is a use
        {NOTE_J, 63, {62}},
        {NOTE_F, 31, {}},         // F coils are marked by the refresh only
        {NOTE_N, 127, {}},
    };
    for (const Case& c : cases) {
        ChooseType(dlg, c.type);
        ASSERT_EQ(c.rows, dlg->m_list.GetItemCount()) << c.type;
        std::vector<int> used;
        const std::vector<CString> marks = Column(dlg, SYMCOL_USED);
        for (int row = 0; row < int(marks.size()); ++row)
            if (marks[size_t(row)] == "*")
                used.push_back(row);
        EXPECT_EQ(c.used, used) << c.type;
    }
    // The refresh of a station not running marks the F coil too.
    ChooseType(dlg, NOTE_F);
    dlg->RefreshRows();
    EXPECT_EQ(CString("*"), dlg->m_list.GetItemText(2, SYMCOL_USED));
    CString shown;
    dlg->m_comboType.GetLBText(dlg->m_comboType.GetCurSel(), shown);
    EXPECT_EQ(CString("F"), shown);
    EXPECT_TRUE(SaveWindowImage(dlg, ScreenshotPath("symbol-editor-ladder").c_str()));
}

TEST_F(LadderSymbolWindowTest, FiveContactLinesAreScannedInAllTheirCells)
{
    ASSERT_GE(program->SwitchContactLayout(TRUE), 0);
    ASSERT_EQ(24, program->m_nLineWidth);
    Put(3, 4, "Q02-");
    PutCoil(5, "\x07G07");
    Command(ID_SYMBOL);
    CLadderSymbolDlg* dlg = SymbolWindow();
    ASSERT_NE(nullptr, dlg);
    ChooseType(dlg, NOTE_Q);
    EXPECT_EQ(CString("*"), dlg->m_list.GetItemText(1, SYMCOL_USED));
    ChooseType(dlg, NOTE_G);
    dlg->RefreshRows();
    EXPECT_EQ(CString("*"), dlg->m_list.GetItemText(6, SYMCOL_USED));
}

TEST_F(LadderSymbolWindowTest, LiveStatesShowWhileSimulatingAndStayAfter)
{
    // I01 off keeps the normally closed contact closed: Q01 and M03 on.
    Put(0, 0, "i01-");
    Put(0, 1, "----");
    Put(0, 2, "----");
    PutCoil(0, " Q01");
    Put(1, 0, "i01-");
    Put(1, 1, "----");
    Put(1, 2, "----");
    PutCoil(1, " M03");
    view->FinishEdit();
    Command(ID_SYMBOL);
    CLadderSymbolDlg* dlg = SymbolWindow();
    ASSERT_NE(nullptr, dlg);
    ChooseType(dlg, NOTE_Q);
    Command(ID_SIMULATOR);
    ASSERT_TRUE(program->m_bSimulating);
    ASSERT_TRUE(AfxPumpUntil([&] { return dlg->m_list.GetItemText(0, SYMCOL_STATUS) == "*"; }, 3000));
    EXPECT_EQ(CString(" "), dlg->m_list.GetItemText(1, SYMCOL_STATUS));
    // The N list has states for N01 to N3F only; AS has none.
    ChooseType(dlg, NOTE_N);
    dlg->RefreshRows();
    const std::vector<CString> states = Column(dlg, SYMCOL_STATUS);
    EXPECT_EQ(CString(" "), states[62]);
    EXPECT_EQ(CString(), states[63]);
    ChooseType(dlg, NOTE_AS);
    dlg->RefreshRows();
    EXPECT_EQ(CString(), dlg->m_list.GetItemText(0, SYMCOL_STATUS));
    ChooseType(dlg, NOTE_M);
    ASSERT_TRUE(AfxPumpUntil([&] { return dlg->m_list.GetItemText(2, SYMCOL_STATUS) == "*"; }, 3000));
    // A hidden window keeps refreshing; after the run the states stay.
    Command(ID_SYMBOL);
    EXPECT_FALSE(dlg->IsShown());
    Command(ID_SIMULATOR);
    ASSERT_FALSE(program->m_bSimulating);
    AfxPumpMessages(600);
    EXPECT_EQ(CString("*"), dlg->m_list.GetItemText(2, SYMCOL_STATUS));
}

TEST_F(LadderSymbolWindowTest, ASwitchOfStationHidesTheWindowAndLetsGo)
{
    CLadderSymbolDlg* dlg = OpenSymbols();
    ASSERT_NE(nullptr, dlg);
    AddStation(STATION_LADDER, "second");
    ASSERT_TRUE(frame->SelectStation(1));
    EXPECT_FALSE(dlg->IsShown());
    EXPECT_EQ(nullptr, dlg->m_pProgram);
    AfxPumpMessages(600);
    // Opened again, it shows the station now current.
    Command(ID_SYMBOL);
    EXPECT_EQ(frame->GetDocument()->GetCurrentLadProgram(), dlg->m_pProgram);
}
