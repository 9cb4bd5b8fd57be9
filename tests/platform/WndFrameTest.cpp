// A main frame put together as the system's is: menu and accelerators from
// its resource id, a toolbar with pictures and tips, a status bar with
// panes, the docking bar with a "Project" tab holding the tree. Menus update
// through routing before they open, swap by id, and popups answer through
// the modal host; the tree reports clicks to the frame after selecting.
#include "platform/CCmdUI.h"
#include "platform/CCoolBar.h"
#include "platform/CCoolTabCtrl.h"
#include "platform/CMDIFrameWnd.h"
#include "platform/CMenu.h"
#include "platform/CStatusBar.h"
#include "platform/CToolBar.h"
#include "platform/CTreeCtrl.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "platform/Sync.h"
#include "platform/Resources.h"
#include "resources/ProgramResources.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

namespace {

// Builds a working main frame from a small resource script and drives it by direct calls, idle
// passes and scripted popup answers. The fixture registers the script before LoadFrame, whose
// window creation runs OnCreate to make the bars, tab and tree. Commands and state queries then
// travel through the message map to handlers that read flags such as m_bLinked and fill counters
// and vectors the tests inspect. The registered script outlives a test, so TearDown puts the
// program's own text back.
const char* const kScript = R"(
strings
  700 "Frame"
  801 "Create a project\nNew"
  802 "Open a project\nOpen"
  59137 "CAP"
end

menu 700
  popup "&File"
    item 801 "&New\tCtrl+N"
    item 802 "&Open..."
    separator
    item 803 "&Quit"
  end
  popup "&View"
    item 804 "&Toolbar"
  end
end

menu 710
  popup "&Station"
    item 805 "&Link"
  end
end

menu 720
  popup "LEFTTREE"
    item 805 "Link"
    item 806 "Export"
  end
end

accelerators 700
  Ctrl+N 801
end

toolbar 701
  size 16 15
  bitmap 702
  801 separator 802 803
end

bitmap 702 16 15 ToolNew ToolOpen ToolHowTo
)";

class TestFrame : public CMDIFrameWnd {
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    CCoolBar m_wndDockBar;
    CCoolTabCtrl m_wndTabCtrl;
    CTreeCtrl m_wndTree;
    bool m_bToolbarShown = true;
    bool m_bLinked = false;
    std::vector<UINT> commands;
    int leftClicks = 0;
    int rightClicks = 0;
    DWORD selectedOnClick = 0;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override
    {
        // The first pane is the free text pane; the second takes its text from string 59137, the
        // value of ID_INDICATOR_CAPS.
        static const UINT indicators[] = { ID_SEPARATOR, ID_INDICATOR_CAPS };
        // The order follows parentage: the tab control needs the docking bar as its parent and the
        // tree needs the tab control. The chain stops at the first failure, and returning -1 makes
        // the window's creation fail.
        if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1 ||
            !m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS) ||
            !m_wndToolBar.LoadToolBar(701) || !m_wndStatusBar.Create(this) ||
            !m_wndStatusBar.SetIndicators(indicators, 2) ||
            !m_wndDockBar.Create("Dock", this, CSize(200, 260), TRUE, 123) ||
            !m_wndTabCtrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &m_wndDockBar, 125) ||
            !m_wndTree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                              CRect(0, 0, 50, 50), &m_wndTabCtrl, 0))
            return -1;
        m_wndTabCtrl.AddPage(&m_wndTree, "Project");
        // The two numbers must match the ON_MESSAGE entries of the map below, left click first,
        // then right.
        m_wndTree.SetClickMessages(WM_USER + 3, WM_USER + 7);
        // The frame has to accept docking before a bar can be docked to it.
        EnableDocking(CBRS_ALIGN_ANY);
        m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndToolBar);
        DockControlBar(&m_wndDockBar, AFX_IDW_DOCKBAR_LEFT);
        return 0;
    }
    void OnCommandId(UINT id) { commands.push_back(id); }
    // Menu item 803 and the toolbar button with the same id both get their disabled state from
    // here.
    void OnUpdateQuit(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdateToolbar(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bToolbarShown); }
    void OnUpdateLink(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bLinked); }
    LRESULT OnTreeLeft(WPARAM, LPARAM)
    {
        leftClicks++;
        HTREEITEM item = m_wndTree.GetSelectedItem();
        // Reading the selection inside the handler shows whether it had already changed when the
        // click was reported. DWORD(-1) marks no selection, because 0 is usable item data.
        selectedOnClick = item ? m_wndTree.GetItemData(item) : DWORD(-1);
        return 0;
    }
    LRESULT OnTreeRight(WPARAM, LPARAM)
    {
        rightClicks++;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

// One handler takes all six commands and records their ids. Only 803 to 805 have update handlers;
// the others stay enabled because a command handler exists for them.
BEGIN_MESSAGE_MAP(TestFrame, CMDIFrameWnd)
    ON_COMMAND_RANGE(801, 806, OnCommandId)
    ON_UPDATE_COMMAND_UI(803, OnUpdateQuit)
    ON_UPDATE_COMMAND_UI(804, OnUpdateToolbar)
    ON_UPDATE_COMMAND_UI(805, OnUpdateLink)
    ON_MESSAGE(WM_USER + 3, OnTreeLeft)
    ON_MESSAGE(WM_USER + 7, OnTreeRight)
END_MESSAGE_MAP()

class WndFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        RegisterOwnResourceScript(kScript);
        frame = new TestFrame;
        ASSERT_TRUE(frame->LoadFrame(700));
        app.m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOWMAXIMIZED);
    }
    void TearDown() override
    {
        if (frame->IsWindow())
            frame->DestroyWindow();
        RegisterOwnResourceScript(OwnResourceScriptText());
    }
    // As a fixture member the application object exists before SetUp creates the frame, and tests
    // call its OnIdle directly instead of running a loop.
    CWinApp app;
    TestFrame* frame = nullptr;
};

}  // namespace

TEST_F(WndFrameTest, MenuFromResourceUpdatesThroughRoutingBeforeOpening)
{
    CMenu* menu = frame->GetMenu();
    ASSERT_NE(nullptr, menu);
    ASSERT_EQ(2u, menu->GetMenuItemCount());
    CMenu* file = menu->GetSubMenu(0);
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(801u, file->GetMenuItemID(0));
    // Index 2 is the separator, which reports id 0.
    EXPECT_EQ(0u, file->GetMenuItemID(2));
    CString text;
    file->GetMenuString(801, text, MF_BYCOMMAND);
    EXPECT_EQ(CString("&New\tCtrl+N"), text);
    // This is the call that comes just before a popup opens; it asks the update handlers for each
    // item's state.
    frame->OnInitMenuPopup(file, 0, FALSE);
    EXPECT_EQ(0u, file->GetMenuState(801, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(UINT(MF_GRAYED), file->GetMenuState(803, MF_BYCOMMAND) & MF_GRAYED);
    CMenu* view = menu->GetSubMenu(1);
    frame->OnInitMenuPopup(view, 1, FALSE);
    EXPECT_EQ(UINT(MF_CHECKED), view->GetMenuState(804, MF_BYCOMMAND) & MF_CHECKED);
    frame->m_bToolbarShown = false;
    // Changing the flag alone leaves the old check mark; the item is only asked again when its
    // popup is about to open.
    frame->OnInitMenuPopup(view, 1, FALSE);
    EXPECT_EQ(0u, view->GetMenuState(804, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(WndFrameTest, MenuSwapsToAnotherResourceById)
{
    CMenu other;
    ASSERT_TRUE(other.LoadMenu(710));
    ASSERT_TRUE(frame->SetMenu(&other));
    // The frame now uses this menu, so the local object must let go of it, or its destructor would
    // destroy the menu under the frame.
    other.Detach();
    frame->DrawMenuBar();
    CMenu* menu = frame->GetMenu();
    ASSERT_NE(nullptr, menu);
    ASSERT_EQ(1u, menu->GetMenuItemCount());
    EXPECT_EQ(805u, menu->GetSubMenu(0)->GetMenuItemID(0));
    CMenu missing;
    EXPECT_FALSE(missing.LoadMenu(999));
}

TEST_F(WndFrameTest, ToolbarButtonsHavePicturesTipsAndIdleState)
{
    CToolBar& bar = frame->m_wndToolBar;
    // The separator counts as an entry: 801 is index 0, the separator 1 with id 0, 802 is 2 and
    // 803 is 3. It uses up no picture, so the three pictures serve indexes 0, 2 and 3.
    ASSERT_EQ(4, bar.GetCount());
    EXPECT_EQ(0u, bar.GetItemID(1));
    EXPECT_EQ(2, bar.CommandToIndex(802));
    // The tip is the part of the string after the line break: "Create a project\nNew" gives "New".
    EXPECT_EQ(CString("New"), bar.GetButtonTip(0));
    EXPECT_EQ(CString("Open"), bar.GetButtonTip(2));
    EXPECT_TRUE(bar.HasButtonPicture(0));
    EXPECT_TRUE(bar.HasButtonPicture(3));
    // The idle pass runs the update handlers for the bars, so the button states are meaningful
    // only after it.
    app.OnIdle(0);
    EXPECT_TRUE(bar.IsButtonEnabled(0));
    EXPECT_FALSE(bar.IsButtonEnabled(3));
    frame->ShowControlBar(&bar, FALSE, FALSE);
    EXPECT_FALSE(bar.IsVisible());
    frame->ShowControlBar(&bar, TRUE, FALSE);
    EXPECT_TRUE(bar.IsVisible());
}

TEST_F(WndFrameTest, StatusPanesKeepTextsAndIndicatorsFollowUpdates)
{
    CStatusBar& bar = frame->m_wndStatusBar;
    ASSERT_EQ(2, bar.GetCount());
    EXPECT_TRUE(bar.SetPaneText(0, " Ver:1.8"));
    EXPECT_EQ(CString(" Ver:1.8"), bar.GetPaneText(0));
    // The bar has panes 0 and 1, so index 4 is refused.
    EXPECT_FALSE(bar.SetPaneText(4, "x"));
    EXPECT_EQ(CString("CAP"), bar.GetPaneText(1));
    app.OnIdle(0);
    // TestFrame maps no update handler for the CAP pane, so this state comes from the toolkit.
    EXPECT_FALSE(bar.IsPaneEnabled(1));
    EXPECT_TRUE(bar.IsPaneEnabled(0));
}

TEST_F(WndFrameTest, DockingBarHoldsTheProjectTabWithTheTree)
{
    EXPECT_EQ(1, frame->m_wndTabCtrl.GetPageCount());
    EXPECT_EQ(CString("Project"), frame->m_wndTabCtrl.GetPageTitle(0));
    CTreeCtrl& tree = frame->m_wndTree;
    HTREEITEM root = tree.InsertItem("New Project");
    tree.SetItemData(root, 0);
    HTREEITEM a = tree.InsertItem("A", root);
    tree.SetItemData(a, 1);
    HTREEITEM b = tree.InsertItem("B", root);
    tree.SetItemData(b, 2);
    tree.Expand(root, TVE_EXPAND);
    EXPECT_TRUE(tree.IsExpanded(root));
    EXPECT_EQ(3u, tree.GetCount());
    EXPECT_EQ(a, tree.GetChildItem(root));
    EXPECT_EQ(b, tree.GetNextSiblingItem(a));
    tree.SelectItem(b);
    EXPECT_EQ(b, tree.GetSelectedItem());
    EXPECT_EQ(CString("B"), tree.GetItemText(b));
    // Removing the first child moves its sibling up: the count drops from 3 to 2 and B becomes the
    // root's first child.
    tree.DeleteItem(a);
    EXPECT_EQ(2u, tree.GetCount());
    EXPECT_EQ(b, tree.GetChildItem(root));
    tree.DeleteAllItems();
    EXPECT_EQ(nullptr, tree.GetRootItem());
}

TEST_F(WndFrameTest, PopupMenuChoiceGoesToItsOwnerThroughTheHost)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(720));
    ModalScript script;
    // The answers are used up in order: the first popup chooses 806, the second is dismissed with
    // 0.
    script.PopupMenu(806).PopupMenu(0);
    EXPECT_TRUE(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTBUTTON, 10, 10, frame));
    // Nothing pumps messages in between, so the command has reached the frame by the time
    // TrackPopupMenu returns.
    ASSERT_EQ(1u, frame->commands.size());
    EXPECT_EQ(806u, frame->commands[0]);
    EXPECT_FALSE(menu.GetSubMenu(0)->TrackPopupMenu(TPM_RIGHTBUTTON, 10, 10, frame));
    EXPECT_EQ(1u, frame->commands.size());
}

// While blocking work lets the windows paint, a close request from the
// window manager is refused; afterwards the next one reaches the window.
TEST_F(WndFrameTest, ACloseRequestWaitsUntilBlockingWorkHasEnded)
{
    struct CountingFrame : TestFrame {
        int closes = 0;
        // The base class is not called, so the window survives a close request and can receive
        // another; the test destroys it itself.
        void OnClose() override { ++closes; }
    };
    auto* other = new CountingFrame;
    ASSERT_TRUE(other->LoadFrame(700));
    other->ShowWindow(SW_SHOW);
    ASSERT_TRUE(PostCloseRequest(other));
    LetWindowsPaint();
    EXPECT_EQ(0, other->closes);
    // The first request was dropped, not postponed: had it been kept, the pump would deliver both
    // and closes would be 2.
    ASSERT_TRUE(PostCloseRequest(other));
    AfxPumpMessages();
    EXPECT_EQ(1, other->closes);
    other->DestroyWindow();
}

// While blocking work lets the windows paint, a frame's timers skip their
// ticks and posted messages and tasks wait: none may run a command or touch
// the link in the middle of that work. Afterwards they arrive, in order.
TEST_F(WndFrameTest, FrameTicksAndPostedWorkWaitUntilBlockingWorkHasEnded)
{
    struct BusyFrame : TestFrame {
        // All three sources write to one list, so it shows their relative order: a tick adds 0, a
        // message its wParam, the task 2.
        std::vector<UINT> seen;
        void OnTimer(UINT_PTR) override { seen.push_back(0); }
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
        {
            if (message == WM_USER + 9)
                seen.push_back(UINT(wParam));
            return TestFrame::WindowProc(message, wParam, lParam);
        }
    };
    auto* busy = new BusyFrame;
    ASSERT_TRUE(busy->LoadFrame(700));
    ASSERT_TRUE(busy->SetTimer(1, 5));
    ASSERT_TRUE(busy->PostMessage(WM_USER + 9, 1));
    ASSERT_TRUE(PostTaskToGuiThread([busy] { busy->seen.push_back(2); }));
    ASSERT_TRUE(busy->PostMessage(WM_USER + 9, 3));
    // Four times the 5 ms interval, so a tick is due before the painting calls start.
    Sleep(20);
    for (int i = 0; i < 3; ++i)
        LetWindowsPaint();
    EXPECT_TRUE(busy->seen.empty());
    // The timer goes before the normal pump, or a tick could put a 0 among the expected values.
    busy->KillTimer(1);
    AfxPumpMessages();
    // The task keeps its place between the two messages, so posted messages and tasks are
    // delivered in the order they were posted.
    EXPECT_EQ((std::vector<UINT>{ 1, 2, 3 }), busy->seen);
    busy->DestroyWindow();
}
