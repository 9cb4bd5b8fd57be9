// Command routing through a main frame with one child frame, its view and
// document and the application: the first target with an entry takes a
// command; update handlers enable and check; a disabled command does not
// run; messages sent and posted (from another thread) reach ON_MESSAGE
// entries on the GUI thread; window timers reach OnTimer.
#include "platform/CCmdUI.h"
#include "platform/CDocument.h"
#include "platform/CMDIChildWnd.h"
#include "platform/CMDIFrameWnd.h"
#include "platform/CView.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Checks which object takes a command, and on which thread messages and timers are handled, using
// small test classes for each link in the chain. Their command handlers append a name to a shared
// log; the fixture's Run clears it, sends one command and returns the last name, or an empty
// string when nothing ran. Each test gets a new main frame and a reset log, and opens a child
// frame with its view and document when it needs one. Posted messages and timers take effect only
// while a test pumps, so those tests post, pump and then check.
std::vector<std::string> g_log;
// Kept outside the document because it is read after the destructor has run.
bool g_docDeleted = false;

class TestDoc : public CDocument {
    DECLARE_DYNCREATE(TestDoc)
public:
    ~TestDoc() override { g_docDeleted = true; }

protected:
    void OnDocCmd() { g_log.push_back("doc"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestDoc, CDocument)
BEGIN_MESSAGE_MAP(TestDoc, CDocument)
    ON_COMMAND(100, OnDocCmd)
END_MESSAGE_MAP()

class TestView : public CView {
    DECLARE_DYNCREATE(TestView)
public:
    std::vector<UINT_PTR> timers;
    std::thread::id timerThread;
    int initialUpdates = 0;
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override { initialUpdates++; }

protected:
    void OnTimer(UINT_PTR nIDEvent) override
    {
        timers.push_back(nIDEvent);
        timerThread = std::this_thread::get_id();
    }
    void OnViewCmd() { g_log.push_back("view"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(TestView, CView)
BEGIN_MESSAGE_MAP(TestView, CView)
    ON_COMMAND(101, OnViewCmd)
END_MESSAGE_MAP()

class TestChild : public CMDIChildWnd {
protected:
    void OnChildCmd() { g_log.push_back("child"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestChild, CMDIChildWnd)
    ON_COMMAND(102, OnChildCmd)
END_MESSAGE_MAP()

class TestApp : public CWinApp {
protected:
    void OnAppCmd() { g_log.push_back("app"); }
    void OnGuarded() { g_log.push_back("guarded"); }
    // Sets two states at once, so a test can see that both come from here. OnGuarded leaves a log
    // entry only if the command runs in spite of being disabled.
    void OnUpdateGuarded(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable(FALSE);
        pCmdUI->SetCheck(1);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestApp, CWinApp)
    ON_COMMAND(103, OnAppCmd)
    ON_COMMAND(106, OnGuarded)
    ON_UPDATE_COMMAND_UI(106, OnUpdateGuarded)
END_MESSAGE_MAP()

class TestMain : public CMDIFrameWnd {
public:
    std::atomic<int> posted{ 0 };
    WPARAM postedW = 0;
    std::thread::id postedThread;

protected:
    void OnMainCmd(UINT id) { g_log.push_back("main" + std::to_string(id)); }
    LRESULT OnTreeClick(WPARAM w, LPARAM)
    {
        // Both values are stored before the counter goes up, so a test that waits for the counter
        // finds them filled in.
        postedW = w;
        postedThread = std::this_thread::get_id();
        posted++;
        return 5;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TestMain, CMDIFrameWnd)
    ON_COMMAND_RANGE(100, 105, OnMainCmd)
    ON_MESSAGE(WM_USER + 3, OnTreeClick)
END_MESSAGE_MAP()

class WndRoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        g_log.clear();
        g_docDeleted = false;
        main = new TestMain;
        ASSERT_TRUE(main->LoadFrame(9990));
        app.m_pMainWnd = main;
    }
    void TearDown() override
    {
        if (main->IsWindow())
            main->DestroyWindow();
    }
    // A child frame with its view on a new document, as the main frame makes them.
    TestChild* OpenChild()
    {
        doc = new TestDoc;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(TestView);
        context.m_pCurrentDoc = doc;
        auto* child = new TestChild;
        // EXPECT is used because ASSERT needs a function returning void. The context carries the
        // runtime class from which the frame's view is created.
        EXPECT_TRUE(child->LoadFrame(9991, WS_CHILD, main, &context));
        child->InitialUpdateFrame(doc, TRUE);
        return child;
    }
    std::string Run(UINT id)
    {
        g_log.clear();
        main->SendMessage(WM_COMMAND, id);
        return g_log.empty() ? "" : g_log.back();
    }
    TestApp app;
    TestMain* main = nullptr;
    TestDoc* doc = nullptr;
};

}  // namespace

TEST_F(WndRoutingTest, FirstTargetWithAnEntryTakesTheCommand)
{
    // Without a child frame the main frame comes before the application.
    EXPECT_EQ("main100", Run(100));
    // The main frame's range 100 to 105 also covers 103, so the application's entry is not reached
    // here. Once a child frame is active, the same command goes to the application before the main
    // frame, as the table below shows.
    EXPECT_EQ("main103", Run(103));
    TestChild* child = OpenChild();
    ASSERT_EQ(child, main->MDIGetActive());
    struct Row {
        UINT id;
        const char* taker;
    } rows[] = { { 100, "doc" }, { 101, "view" }, { 102, "child" }, { 103, "app" }, { 104, "main104" } };
    for (const Row& r : rows)
        EXPECT_EQ(r.taker, Run(r.id)) << r.id;
    EXPECT_EQ(1, static_cast<TestView*>(child->GetActiveView())->initialUpdates);
}

// Lookups of frames and views take an object only when it is of the kind
// asked for or derives from it.
TEST_F(WndRoutingTest, CheckedDowncastTakesOnlyObjectsOfTheKind)
{
    TestChild* child = OpenChild();
    CView* view = child->GetActiveView();
    EXPECT_EQ(view, DYNAMIC_DOWNCAST(TestView, view));
    EXPECT_EQ(view, DYNAMIC_DOWNCAST(CView, view));
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(TestView, child));
    EXPECT_EQ(nullptr, DYNAMIC_DOWNCAST(TestView, static_cast<CObject*>(nullptr)));
    EXPECT_EQ(child, view->GetParentFrame());
}

TEST_F(WndRoutingTest, UpdateHandlersEnableAndCheckElseCommandHandlersDecide)
{
    OpenChild();
    CCmdUI ui;
    ui.m_nID = 106;
    // 106 has an update handler, so DoUpdate returns TRUE and the state that handler set stands:
    // disabled and checked.
    EXPECT_TRUE(ui.DoUpdate(main, TRUE));
    EXPECT_FALSE(ui.m_bEnabled);
    EXPECT_EQ(1, ui.m_nCheck);
    ui.m_nID = 101;
    // Without an update handler the result is FALSE, but the TRUE argument lets the state follow
    // whether a command handler exists: 101 has one in the view and is enabled, 107 has none and
    // is disabled.
    EXPECT_FALSE(ui.DoUpdate(main, TRUE));
    EXPECT_TRUE(ui.m_bEnabled);
    ui.m_nID = 107;
    EXPECT_FALSE(ui.DoUpdate(main, TRUE));
    EXPECT_FALSE(ui.m_bEnabled);
    // A disabled command does not run from a menu or accelerator.
    EXPECT_EQ("", Run(106));
}

TEST_F(WndRoutingTest, ClosingTheChildFrameDeletesItsAutoDeletingDocument)
{
    TestChild* child = OpenChild();
    doc->m_bAutoDelete = FALSE;
    child->DestroyWindow();
    EXPECT_FALSE(g_docDeleted);
    EXPECT_EQ(nullptr, main->MDIGetActive());
    // With the view gone, nothing ahead of the main frame takes 101, so its range entry does.
    EXPECT_EQ("main101", Run(101));
    doc->m_bAutoDelete = TRUE;
    child = OpenChild();
    child->DestroyWindow();
    EXPECT_TRUE(g_docDeleted);
}

TEST_F(WndRoutingTest, SentAndPostedMessagesReachTheMapOnTheGuiThread)
{
    EXPECT_EQ(5, main->SendMessage(WM_USER + 3, 1, 0));
    // The direct send has already raised the counter to 1, so it is set back before the posted
    // message is counted. The 5 that the send returned is the handler's own return value.
    main->posted = 0;
    std::thread worker([this] { main->PostMessage(WM_USER + 3, 42, 0); });
    worker.join();
    // The message is only queued so far: the handler cannot run until this thread pumps.
    EXPECT_EQ(0, main->posted.load());
    ASSERT_TRUE(AfxPumpUntil([this] { return main->posted.load() == 1; }, 2000));
    EXPECT_EQ(42, main->postedW);
    EXPECT_EQ(std::this_thread::get_id(), main->postedThread);
}

// A worker that shows or hides a window leaves the widget to the GUI thread.
TEST_F(WndRoutingTest, ShowWindowFromAnotherThreadIsDoneOnTheGuiThread)
{
    main->ShowWindow(SW_SHOW);
    ASSERT_TRUE(main->IsWindowVisible());
    std::thread worker([this] { main->ShowWindow(SW_HIDE); });
    worker.join();
    // The hide request waits for the GUI thread, so the window is still visible after the worker
    // has ended and disappears during the pumping.
    EXPECT_TRUE(main->IsWindowVisible());
    EXPECT_TRUE(AfxPumpUntil([this] { return !main->IsWindowVisible(); }, 2000));
}

// A plain window that counts the posted messages it receives.
class PostTarget : public CWnd {
public:
    std::atomic<int> received{ 0 };

protected:
    LRESULT OnPosted(WPARAM, LPARAM)
    {
        received++;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(PostTarget, CWnd)
    ON_MESSAGE(WM_USER + 4, OnPosted)
END_MESSAGE_MAP()

TEST_F(WndRoutingTest, PostedMessageForAGoneOrRecreatedWindowIsDropped)
{
    PostTarget target;
    const CRect area(0, 0, 40, 40);
    ASSERT_TRUE(target.Create(nullptr, "target", WS_CHILD, area, main, 1));
    // Joining the worker before the window is destroyed makes sure the message was posted while
    // its window still existed.
    std::thread worker([&target] { EXPECT_TRUE(target.PostMessage(WM_USER + 4, 1, 0)); });
    worker.join();
    target.DestroyWindow();
    EXPECT_FALSE(target.PostMessage(WM_USER + 4, 2, 0));
    // Made again at the same address: the message posted before is stale.
    ASSERT_TRUE(target.Create(nullptr, "target", WS_CHILD, area, main, 1));
    AfxPumpMessages(20);
    EXPECT_EQ(0, target.received.load());
    // A fresh message gets through, which shows that the zero above comes from dropping the stale
    // one and not from a window that receives nothing.
    ASSERT_TRUE(target.PostMessage(WM_USER + 4, 3, 0));
    ASSERT_TRUE(AfxPumpUntil([&target] { return target.received.load() == 1; }, 2000));
}

TEST_F(WndRoutingTest, SetWindowPosSaysWhenTheStackPlaceCannotBeHad)
{
    PostTarget first, second, nested;
    const CRect area(0, 0, 40, 40);
    ASSERT_TRUE(first.Create(nullptr, "first", WS_CHILD, area, main, 1));
    ASSERT_TRUE(second.Create(nullptr, "second", WS_CHILD, area, main, 2));
    ASSERT_TRUE(nested.Create(nullptr, "nested", WS_CHILD, area, &first, 3));
    EXPECT_TRUE(second.SetWindowPos(&first, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    // nested is a child of first and so no sibling of second, which cannot be stacked behind it.
    // With SWP_NOZORDER that argument is ignored, so the next call only moves the window and
    // succeeds.
    EXPECT_FALSE(second.SetWindowPos(&nested, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_TRUE(second.SetWindowPos(&nested, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
}

TEST_F(WndRoutingTest, WindowTimersFireOnTimerByIdUntilKilled)
{
    TestChild* child = OpenChild();
    auto* view = static_cast<TestView*>(child->GetActiveView());
    ASSERT_EQ(7u, view->SetTimer(7, 10));
    ASSERT_TRUE(AfxPumpUntil([view] { return view->timers.size() >= 2; }, 2000));
    EXPECT_EQ(7u, view->timers.front());
    EXPECT_EQ(std::this_thread::get_id(), view->timerThread);
    EXPECT_TRUE(view->KillTimer(7));
    // The first call removed timer 7, so a second one finds nothing to kill and returns FALSE.
    EXPECT_FALSE(view->KillTimer(7));
    size_t fired = view->timers.size();
    AfxPumpMessages(40);
    EXPECT_EQ(fired, view->timers.size());
}

TEST_F(WndRoutingTest, ChildFrameStaysInsideTheMainFrameWhenShownMaximised)
{
    main->ShowWindow(SW_SHOWMAXIMIZED);
    TestChild* child = OpenChild();
    child->ShowWindow(SW_SHOWMAXIMIZED);
    child->SetTitle("Create Ladder");
    AfxPumpMessages(20);
    EXPECT_EQ(main, child->GetTopLevelParent());
    EXPECT_EQ(main, child->GetActiveView()->GetTopLevelParent());
    EXPECT_TRUE(child->IsWindowVisible());
    CRect mainRect, childRect;
    main->GetWindowRect(&mainRect);
    child->GetWindowRect(&childRect);
    // An empty rectangle is ruled out first, since it would say nothing about containment.
    EXPECT_FALSE(childRect.IsRectEmpty());
    CRect inside;
    inside.IntersectRect(mainRect, childRect);
    // The intersection equals the child's rectangle only if no part of it lies outside the main
    // frame. A main frame from x 0 to 100 and a child from 90 to 120 would give 90 to 100, which
    // differs.
    EXPECT_EQ(childRect, inside);
}

TEST_F(WndRoutingTest, MainCaptionIsTheAppTitleWithTheActiveChildsTitle)
{
    const CString appTitle = AfxGetAppTitle();
    ASSERT_FALSE(appTitle.IsEmpty());
    CString caption;
    main->GetWindowText(caption);
    EXPECT_EQ(appTitle, caption);
    TestChild* child = OpenChild();
    child->SetTitle("Create Ladder");
    main->GetWindowText(caption);
    EXPECT_EQ(appTitle + " - [Create Ladder]", caption);
    // GetTitle still returns the bare application title; only the window text carries the child's
    // title, and it loses it again when the child is destroyed.
    EXPECT_EQ(appTitle, main->GetTitle());
    child->DestroyWindow();
    main->GetWindowText(caption);
    EXPECT_EQ(appTitle, caption);
}

TEST_F(WndRoutingTest, ShownChildFrameGivesItsViewTheKeyboard)
{
    main->ShowWindow(SW_SHOW);
    // Keyboard focus goes with the active window, so the main frame is given time to become active
    // before the child opens.
    AfxPumpUntil([this] { return CWnd::GetActiveWindow() == main; }, 1000);
    TestChild* child = OpenChild();
    AfxPumpMessages(20);
    EXPECT_EQ(child->GetActiveView(), CWnd::GetFocus());
}
