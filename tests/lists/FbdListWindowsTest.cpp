// The FBD station's Edit menu lists driven through their commands: the
// parameter list with its double-click into the element's dialog, the find
// dialog, the symbol window and the I/O display settings of both kinds.
#include "tests/lists/FbdListsFixture.h"

#include "controls/CErrorDlg.h"
#include "controls/CMsgYesNoCancelDlg.h"
#include "ladder/CLadderProgram.h"
#include "lists/CFBDFindDlg.h"
#include "lists/CFBDSymbolDlg.h"
#include "lists/CIODisplaySetDlg.h"
#include "lists/CParamListDlg.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/TestSupport.h"

namespace {

// Gives a client point for simulated clicks on a row: 60 pixels in from the row's left edge, at
// half its height. It asks the list for the row's present place, so call it again after rows have
// moved.
CPoint RowPoint(CListCtrl& list, int row)
{
    CRect rect;
    EXPECT_TRUE(list.GetItemRect(row, &rect));
    return CPoint(rect.left + 60, rect.CenterPoint().y);
}

// Reads the text back from the dialog's control, so the tests compare what the user sees and not a
// field of the dialog.
CString InfoText(CDialog& dlg)
{
    CString text;
    dlg.GetDlgItemText(IDC_PARAM_INFO, text);
    return text;
}

} // namespace

class FbdListWindowsTest : public FbdListsFixture {
protected:
    // The base part must run first: it sets program, which the lines after it dereference.
    void SetUp() override
    {
        FbdListsFixture::SetUp();
        program->m_pCurModelType->m_nInputs = 8;
        program->m_pCurModelType->m_nOutputs = 8;
    }
};

// Five elements go in and four rows come out, as B003 of kind ELEM_DIF gets no row. The checks in
// the script share one open dialog, and later ones rely on the row that earlier ones selected.
TEST_F(FbdListWindowsTest, ParameterListShowsRowsAndRebuildsAfterTheElementDialog)
{
    EXPECT_FALSE(Enabled(ID_PARAMETERS_LIST));
    Add(ELEM_AND, "B002", "gate");
    Add(ELEM_DIF, "B003");
    auto* timer = Add<CTimer>(ELEM_TIMER, "B001", "delay");
    timer->m_fPreset1 = 3.0f;
    timer->m_nBase1 = TIMEBASE_1S;
    Add(ELEM_OUTPUT, "Q01", "lamp");
    Add(ELEM_INPUT, "I01", "start");
    EXPECT_TRUE(Enabled(ID_PARAMETERS_LIST));
    // Adding elements selects none of them, and this command needs a selection.
    EXPECT_FALSE(Enabled(ID_PROPERTIES));
    // Plays the user's change in the element's dialog. The cast holds because the double-click
    // below lands on the timer's row. The info text counts modes from one, so m_nMode 4 reads as
    // mode 5.
    editors.change = [](CItemBase& e) { static_cast<CTimer&>(e).m_nMode = 4; };

    ModalScript script;
    // The action is registered before Command is called, because the dialog is modal and the
    // checks have to run while it is open.
    script.Dialog(IDD_PARAM_LIST, IDCANCEL, [&](CDialog& d) {
        auto& dlg = static_cast<CParamListDlg&>(d);
        // The script runs before the dialog shows; the rows take their
        // places once it is shown.
        dlg.ShowWindow(SW_SHOW);
        AfxPumpUntil([&] { return dlg.m_list.HitTest(RowPoint(dlg.m_list, 2)) == 2; }, 2000);
        ASSERT_EQ(4, dlg.m_list.GetItemCount());
        ASSERT_EQ(4u, dlg.m_rows.size());
        EXPECT_EQ(CString(""), InfoText(dlg));
        const CItemList& items = program->m_ItemList;
        const char* order[] = {"I01", "Q01", "B001", "B002"};
        // Rows lead to elements through m_nElemIndex. The elements were added as B002, B003, B001,
        // Q01, I01, so the expected rows hold the indices 4, 3, 2, 0.
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(CString(order[row]), items.GetAt(dlg.m_rows[size_t(row)].m_nElemIndex)->m_strName);

        SimulateMouse(&dlg.m_list, WM_LBUTTONDOWN, RowPoint(dlg.m_list, 2));
        EXPECT_EQ(Gbk("定时器\nmode:  1\n计时单位: 1秒\nPreset Value: 3\nLabel:\n delay"), InfoText(dlg));
        // The key moves on from the row just clicked, from row 2 to row 3, so the text changes
        // from B001 to B002.
        SimulateKey(&dlg.m_list, VK_DOWN);
        EXPECT_EQ(CString("And\nLabel:\n  gate"), InfoText(dlg));
        // Empty space leaves the text.
        SimulateMouse(&dlg.m_list, WM_LBUTTONDOWN, CPoint(20, 300));
        EXPECT_EQ(CString("And\nLabel:\n  gate"), InfoText(dlg));
        SaveWindowImage(&dlg, ScreenshotPath("parameter-list").c_str());

        // The down key left row 3 selected, so row 2 is clicked again first. A real double-click
        // also begins with a button-down message.
        SimulateMouse(&dlg.m_list, WM_LBUTTONDOWN, RowPoint(dlg.m_list, 2));
        SimulateMouse(&dlg.m_list, WM_LBUTTONDBLCLK, RowPoint(dlg.m_list, 2));
        EXPECT_EQ(1, editors.calls);
        // The list is rebuilt once the element's dialog has answered OK, so the count is asserted
        // again before row 2 is read.
        ASSERT_EQ(4u, dlg.m_rows.size());
        EXPECT_EQ(4, dlg.m_list.GetItemCount());
        EXPECT_EQ(Gbk("B001 Flash定时器模式1"), dlg.m_list.GetItemText(2, 0).Trim());
        EXPECT_EQ(Gbk("定时器\nmode:  5\n计时单位: 1秒\nPreset Value: 3\nLabel:\n delay"), InfoText(dlg));
    });
    Command(ID_PARAMETERS_LIST);
    // The checks above sit in the script's action. If the command opened no dialog they would not
    // run at all, and this line is what would fail.
    EXPECT_EQ(std::vector<UINT>{IDD_PARAM_LIST}, script.dialogsShown);
    EXPECT_EQ(0u, LastCommandNotBuilt());
}

TEST_F(FbdListWindowsTest, PropertiesListsOnlyTheSelectedElements)
{
    Add(ELEM_INPUT, "I01");
    Add(ELEM_INPUT, "I02");
    Add(ELEM_AND, "B001");
    // The selection is given as 2, 0 but the rows come out as 0, 2: the list follows element
    // order. m_nSelItems is the count and has to be set together with the indices.
    view->m_selItems = {2, 0};
    view->m_nSelItems = 2;
    // Monitoring turns both commands off even though there are elements and a selection.
    program->m_bMonitoring = 1;
    EXPECT_FALSE(Enabled(ID_PROPERTIES));
    EXPECT_FALSE(Enabled(ID_PARAMETERS_LIST));
    program->m_bMonitoring = 0;
    ASSERT_TRUE(Enabled(ID_PROPERTIES));
    ModalScript script;
    script.Dialog(IDD_PARAM_LIST, IDCANCEL, [&](CDialog& d) {
        auto& dlg = static_cast<CParamListDlg&>(d);
        ASSERT_EQ(2, dlg.m_list.GetItemCount());
        EXPECT_EQ(0, dlg.m_rows[0].m_nElemIndex);
        EXPECT_EQ(2, dlg.m_rows[1].m_nElemIndex);
    });
    Command(ID_PROPERTIES);
    EXPECT_EQ(1u, script.dialogsShown.size());
}

TEST_F(FbdListWindowsTest, FindSelectsTheBlockScrollsItToTheMiddleAndStandsClearOfIt)
{
    Add(ELEM_INPUT, "I01", "", CPoint(100, 100));
    Add(ELEM_AINPUT, "Ai01", "", CPoint(1500, 1200));
    Add(ELEM_XINPUT, "X_High", "", CPoint(300, 50));
    // The target at (1500, 1200) needs room to scroll to the middle, so the diagram is made three
    // pages each way and the scroll sizes are worked out again.
    program->m_nPagesDown = 3;
    program->m_nPagesAcross = 3;
    view->UpdateScrollSizes();
    AfxPumpMessages();
    ModalScript script;
    script.Dialog(IDD_FBD_FIND, IDCANCEL, [&](CDialog& d) {
        auto& dlg = static_cast<CFBDFindDlg&>(d);
        EXPECT_FALSE(dlg.GetDlgItem(IDC_FBD_FIND_SYMBOL)->IsWindowEnabled());
        CWnd* tag = dlg.GetDlgItem(IDC_FBD_FIND_TAG);
        tag->SetFocus();
        // Typed in lower case on purpose: the search must still find Ai01, and later X_High by
        // "x_high".
        SimulateTextInput(tag, "ai01");
        // The box where the hit will come: over the middle of the view.
        CRect middle, box0;
        // The dialog is placed in screen coordinates, so the view's client rectangle is converted
        // before its centre is used.
        view->GetClientRect(&middle);
        view->ClientToScreen(&middle);
        dlg.GetWindowRect(&box0);
        dlg.MoveWindow(CRect(CPoint(middle.CenterPoint().x - box0.Width() / 2, middle.CenterPoint().y - box0.Height() / 2),
                             box0.Size()));
        Click(&dlg, IDC_FBD_FIND_NEXT);
        EXPECT_EQ(std::deque<int>{1}, view->m_selItems);
        EXPECT_TRUE(program->m_ItemList.GetAt(1)->m_bSelected);
        CRect client;
        view->GetClientRect(&client);
        const CPoint scroll = view->GetScrollPosition();
        const float zoom = program->m_fZoom;
        // The block's position, scaled by the zoom, should land half a client width from the left
        // edge. At zoom 1 with a client 800 wide that is 1500 - 400 = 1100. One pixel is allowed
        // for rounding.
        EXPECT_NEAR(int(1500 * zoom - client.Width() / 2), scroll.x, 1);
        EXPECT_NEAR(int(1200 * zoom - client.Height() / 2), scroll.y, 1);
        // The box stands clear of the block it found.
        const FbdDiagramLayout l = view->CurrentLayout();
        const CRect box = program->m_ItemList.GetAt(1)->GetHitBox();
        // The hit box goes from diagram to client coordinates through the layout, then to the
        // screen, so that it can be compared with the dialog's window rectangle.
        CRect hit(l.X(box.left), l.Y(box.top), l.X(box.right), l.Y(box.bottom)), own, overlap;
        view->ClientToScreen(&hit);
        dlg.GetWindowRect(&own);
        EXPECT_FALSE(overlap.IntersectRect(own, hit));

        // X_High at y 50 lies above Ai01 at y 1200, so the direction is switched to Up before the
        // next search.
        dlg.SetDlgItemText(IDC_FBD_FIND_TAG, "x_high");
        Click(&dlg, IDC_FBD_FIND_UP);
        Click(&dlg, IDC_FBD_FIND_NEXT);
        EXPECT_EQ(std::deque<int>{2}, view->m_selItems);
        SaveWindowImage(&dlg, ScreenshotPath("find-fbd").c_str());
    });
    Command(ID_EDIT_FIND);
    EXPECT_EQ(1u, script.dialogsShown.size());
    EXPECT_EQ(0u, LastCommandNotBuilt());
}

TEST_F(FbdListWindowsTest, FindVisitsTopToBottomAndReportsTheEndInOneBox)
{
    Add(ELEM_INPUT, "I01", "S", CPoint(100, 10));  // A
    Add(ELEM_INPUT, "I02", "S", CPoint(200, 10));  // B
    Add(ELEM_INPUT, "I03", "S", CPoint(300, 5));   // C
    ModalScript script;
    script.Dialog(IDD_FBD_FIND, IDCANCEL, [&](CDialog& d) {
        auto& dlg = static_cast<CFBDFindDlg&>(d);
        // C at y 5 comes first. A and B tie at y 10, and there B is visited before A.
        EXPECT_EQ((std::vector<int>{2, 1, 0}), dlg.m_order);
        Click(&dlg, IDC_FBD_FIND_BY_SYMBOL);
        EXPECT_TRUE(dlg.GetDlgItem(IDC_FBD_FIND_SYMBOL)->IsWindowEnabled());
        dlg.SetDlgItemText(IDC_FBD_FIND_SYMBOL, "S");
        std::vector<int> hits;
        for (int i = 0; i < 3; ++i) {
            Click(&dlg, IDC_FBD_FIND_NEXT);
            // -1 records a press that selected nothing, which also keeps front() from being called
            // on an empty selection.
            hits.push_back(view->m_selItems.empty() ? -1 : view->m_selItems.front());
        }
        EXPECT_EQ((std::vector<int>{2, 1, 0}), hits);
        // The message object exists from the start, but it has no window until a search runs out
        // of hits.
        EXPECT_FALSE(dlg.m_pMsgDlg->IsWindow());
        Click(&dlg, IDC_FBD_FIND_NEXT);
        CErrorDlg* box = dlg.m_pMsgDlg.get();
        ASSERT_TRUE(box->IsWindow() && box->IsWindowVisible());
        EXPECT_EQ(Gbk("查找完成！"), box->m_strText);
        // The failed fourth search leaves the last hit selected.
        EXPECT_EQ(std::deque<int>{0}, view->m_selItems);
        // A further press at the end must reuse the same box and not replace it with another.
        Click(&dlg, IDC_FBD_FIND_NEXT);
        EXPECT_EQ(box, dlg.m_pMsgDlg.get());
        // Up restarts at the bottom.
        Click(&dlg, IDC_FBD_FIND_UP);
        // Going up gives the reverse of the order above: element 0 first, then 1.
        Click(&dlg, IDC_FBD_FIND_NEXT);
        EXPECT_EQ(std::deque<int>{0}, view->m_selItems);
        Click(&dlg, IDC_FBD_FIND_NEXT);
        EXPECT_EQ(std::deque<int>{1}, view->m_selItems);
    });
    Command(ID_EDIT_FIND);
}

// Adds access to the symbol window. Unlike the dialogs above it is not modal, so tests open it by
// command and then work on it directly.
class FbdSymbolWindowTest : public FbdListWindowsTest {
protected:
    CFBDSymbolDlg* Window() { return static_cast<CFBDSymbolDlg*>(frame->m_pFbdSymbolDlg.get()); }

    // Types a symbol into a grid row and commits it to the grid. The program's elements stay as
    // they were until the window's edits are accepted.
    void EditRow(CFBDSymbolDlg& dlg, int row, const char* text)
    {
        CRect rect;
        ASSERT_TRUE(dlg.m_grid.GetItemRect(row, &rect));
        // Skipping the widths of column 0 and the label column, plus 8 pixels, puts the click
        // inside the column that can be edited.
        const int x = dlg.m_grid.GetColumnWidth(0) + dlg.m_grid.GetColumnWidth(FBDSYM_LABEL) + 8;
        SimulateMouse(&dlg.m_grid, WM_LBUTTONDBLCLK, CPoint(x, rect.CenterPoint().y));
        CWnd* edit = dlg.m_grid.GetDlgItem(CELLLIST_EDIT_ID);
        ASSERT_NE(nullptr, edit);
        SimulateTextInput(edit, text);
        dlg.CommitCellEdit();
    }
};

TEST_F(FbdSymbolWindowTest, OkWritesTheSymbolsIntoEveryElementOfTheName)
{
    Add(ELEM_INPUT, "I01", "old");
    Add(ELEM_SPLIT, "");
    Add(ELEM_AND, "B001");
    Add(ELEM_INPUT, "I01", "other");
    program->PushUndo();  // the history as placing them leaves it
    // Cleared so that the check after the command shows that opening the window is enough to mark
    // the document as modified.
    frame->GetDocument()->SetModifiedFlag(FALSE);
    Command(ID_SYMBOL);
    CFBDSymbolDlg* dlg = Window();
    ASSERT_TRUE(dlg && dlg->IsWindowVisible());
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    ASSERT_EQ(3, dlg->m_grid.GetItemCount());
    EXPECT_EQ(CString("B001"), dlg->m_grid.GetItemText(1, FBDSYM_LABEL));
    // The label column is never edited.
    SimulateMouse(&dlg->m_grid, WM_LBUTTONDBLCLK, CPoint(20, 30));
    EXPECT_EQ(nullptr, dlg->m_grid.GetDlgItem(CELLLIST_EDIT_ID));
    EditRow(*dlg, 1, "gate");
    // Row 2 stands for both elements named I01, so this one edit must replace "old" and "other"
    // alike.
    EditRow(*dlg, 2, "pump");
    SaveWindowImage(dlg, ScreenshotPath("symbol-editor-fbd").c_str());
    Click(dlg, IDOK);
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_EQ(CString("gate"), program->m_ItemList.GetAt(2)->m_strSymbol);
    EXPECT_EQ(CString("pump"), program->m_ItemList.GetAt(0)->m_strSymbol);
    EXPECT_EQ(CString("pump"), program->m_ItemList.GetAt(3)->m_strSymbol);
    EXPECT_EQ(0u, LastCommandNotBuilt());

    // The symbols are one undo step.
    Command(ID_EDIT_UNDO);
    ASSERT_EQ(4, program->m_ItemList.GetCount());
    // One undo brings back the old symbols of I01 and B001 together. The elements are fetched from
    // the list again after each step.
    EXPECT_EQ(CString("old"), program->m_ItemList.GetAt(0)->m_strSymbol);
    EXPECT_EQ(CString(""), program->m_ItemList.GetAt(2)->m_strSymbol);
    Command(ID_EDIT_REDO);
    EXPECT_EQ(CString("gate"), program->m_ItemList.GetAt(2)->m_strSymbol);
    EXPECT_EQ(CString("pump"), program->m_ItemList.GetAt(3)->m_strSymbol);
}

TEST_F(FbdSymbolWindowTest, CloseBoxAsksAndCancelButtonDropsTheEdits)
{
    Add(ELEM_INPUT, "I01", "old");
    // press is the button that answers the question, symbol is what I01 carries afterwards, and
    // open tells whether the window is still showing.
    struct Case {
        int press;
        const char* symbol;
        bool open;
    } cases[] = {
        {IDCANCEL, "old", true},          // the question's Cancel keeps the window
        {IDC_BUTTON_NO, "old", false},
        {IDOK, "new", false},
    };
    for (const Case& c : cases) {
        // Each round starts again from "old". The first round leaves the window open, so the
        // command must also work on a window already showing.
        program->m_ItemList.GetAt(0)->SetSymbol("old");
        Command(ID_SYMBOL);
        CFBDSymbolDlg* dlg = Window();
        EditRow(*dlg, 0, "new");
        ModalScript script;
        script.Dialog(IDD_MSG_YESNOCANCEL, c.press);
        // SendMessage returns after the close has been handled, question included, so the results
        // can be checked straight away.
        dlg->SendMessage(WM_CLOSE);
        EXPECT_EQ(1u, script.dialogsShown.size()) << c.press;
        EXPECT_EQ(CString(c.symbol), program->m_ItemList.GetAt(0)->m_strSymbol) << c.press;
        EXPECT_EQ(c.open, bool(dlg->IsWindowVisible())) << c.press;
    }
    // The last case stored "new", so that is the symbol which must survive the dropped edit.
    Command(ID_SYMBOL);
    EditRow(*Window(), 0, "dropped");
    Click(Window(), IDC_FBD_SYMBOL_CANCEL);
    EXPECT_EQ(CString("new"), program->m_ItemList.GetAt(0)->m_strSymbol);
}

TEST_F(FbdSymbolWindowTest, SwitchingTheStationClosesTheWindow)
{
    Add(ELEM_INPUT, "I01");
    Command(ID_SYMBOL);
    ASSERT_TRUE(Window()->IsWindow());
    ASSERT_TRUE(frame->SelectStation(0));
    // The object outlives its window, so Window() can still be used here. Its program pointer must
    // be cleared, as it belonged to the station just left.
    EXPECT_FALSE(Window()->IsWindow());
    EXPECT_EQ(nullptr, Window()->m_pProgram);
}

TEST_F(FbdListWindowsTest, IoDisplaySettingsStoreTheHiddenPagesPerStation)
{
    // Opens the settings once, runs the action and closes with the given button. A new script per
    // call keeps the count of shown dialogs at one.
    auto run = [&](std::function<void(CDialog&)> action, int press) {
        ModalScript script;
        script.Dialog(IDD_IO_DISPLAY_SET, press, action);
        Command(ID_IO_DISPLAY_SET);
        EXPECT_EQ(1u, script.dialogsShown.size());
    };
    int* mask = HiddenIoPagesOf(*program);
    ASSERT_EQ(&program->m_MiscWords[15], mask);
    run(
        [&](CDialog& d) {
            for (int id = IDC_IO_PAGE_XY; id <= IDC_IO_PAGE_AQ; ++id)
                EXPECT_EQ(BST_CHECKED, static_cast<CDialog&>(d).IsDlgButtonChecked(id)) << id;
            Click(&d, IDC_IO_PAGE_M2);
        },
        IDOK);
    // A ticked box is a visible page and a set bit a hidden one: unticking M2 alone sets bit 3,
    // which is 0x0008.
    EXPECT_EQ(0x0008, *mask);
    EXPECT_TRUE(frame->GetDocument()->IsModified());
    run([&](CDialog& d) { Click(&d, IDC_IO_PAGE_A1); }, IDCANCEL);
    EXPECT_EQ(0x0008, *mask);
    run(
        [&](CDialog& d) {
            EXPECT_EQ(BST_UNCHECKED, d.IsDlgButtonChecked(IDC_IO_PAGE_M2));
            for (int id = IDC_IO_PAGE_XY; id <= IDC_IO_PAGE_AQ; ++id) {
                // M2 is still unticked from the first run. Clicking it again would show it and
                // give 0x3FF6 in place of 0x3FFE, which has bits 1 to 13 set.
                if (id != IDC_IO_PAGE_M2)
                    Click(&d, id);
            }
        },
        IDOK);
    EXPECT_EQ(0x3FFE, *mask);

    ASSERT_TRUE(frame->SelectStation(0));
    CLadderProgram* ladder = frame->GetDocument()->GetCurrentLadProgram();
    ASSERT_NE(nullptr, ladder);
    // The ladder station keeps its own mask: hiding T sets 0x0040 there, and the FBD station's
    // 0x3FFE must not change.
    run([&](CDialog& d) { Click(&d, IDC_IO_PAGE_T); }, IDOK);
    EXPECT_EQ(0x0040, ladder->m_nHiddenIoPages);
    EXPECT_EQ(0x3FFE, program->m_MiscWords[15]);
    EXPECT_EQ(0u, LastCommandNotBuilt());
}
