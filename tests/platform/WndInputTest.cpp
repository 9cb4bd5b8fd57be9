// Input and painting of a plain window: mouse handlers get client points and
// MK_ flags, keys arrive as virtual-key codes then characters, and painting
// goes through OnPaint into the retained surface, which a client DC draws on
// too. The tree reports clicks to its frame after selecting the item.
#include "platform/CDC.h"
#include "platform/CMDIFrameWnd.h"
#include "platform/CTreeCtrl.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives a plain window with simulated mouse, key and scroll input and checks what its handlers
// recorded. The input handlers append one line of text per call to an event list, so a test
// compares order and arguments in one step. The paint handler counts its calls and fills the
// client area with a colour the test can change, which tells a fresh paint from retained pixels.
// The frame class does the same for a tree, recording the item that is selected when a click
// message arrives.
class InputWnd : public CWnd {
public:
    std::vector<std::string> events;
    int paints = 0;
    COLORREF fill = RGB(0, 128, 0);

protected:
    void Log(const char* what, UINT flags, CPoint p)
    {
        events.push_back(std::string(what) + " " + std::to_string(flags) + " " +
                         std::to_string(p.x) + "," + std::to_string(p.y));
    }
    void OnLButtonDown(UINT nFlags, CPoint point) override { Log("ldown", nFlags, point); }
    void OnLButtonUp(UINT nFlags, CPoint point) override { Log("lup", nFlags, point); }
    void OnLButtonDblClk(UINT nFlags, CPoint point) override { Log("ldbl", nFlags, point); }
    void OnRButtonDown(UINT nFlags, CPoint point) override { Log("rdown", nFlags, point); }
    void OnMouseMove(UINT nFlags, CPoint point) override { Log("move", nFlags, point); }
    void OnKeyDown(UINT nChar, UINT, UINT) override { events.push_back("key " + std::to_string(nChar)); }
    void OnChar(UINT nChar, UINT, UINT) override { events.push_back("char " + std::to_string(nChar)); }
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) override
    {
        events.push_back("vscroll " + std::to_string(nSBCode) + " " + std::to_string(nPos));
    }
    void OnPaint() override
    {
        CPaintDC dc(this);
        paints++;
        CRect rc;
        GetClientRect(&rc);
        dc.FillSolidRect(rc, fill);
    }
};

class TreeFrame : public CMDIFrameWnd {
public:
    CTreeCtrl tree;
    std::vector<std::string> reports;

protected:
    LRESULT OnLeft(WPARAM, LPARAM) { return Report("left"); }
    LRESULT OnRight(WPARAM, LPARAM) { return Report("right"); }
    // Reads the selection when the message arrives, so the text names the clicked item only if the
    // tree selects before it reports. With no selection the entry ends in "-".
    LRESULT Report(const char* what)
    {
        HTREEITEM item = tree.GetSelectedItem();
        reports.push_back(std::string(what) + " " + (item ? std::string(tree.GetItemText(item)) : "-"));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(TreeFrame, CMDIFrameWnd)
    ON_MESSAGE(WM_USER + 3, OnLeft)
    ON_MESSAGE(WM_USER + 7, OnRight)
END_MESSAGE_MAP()

class WndInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp skips the test body, so no test runs on a window that was not
        // created.
        ASSERT_TRUE(AfxInitToolkit());
        ASSERT_TRUE(wnd.Create(nullptr, "input", WS_POPUP | WS_VISIBLE, CRect(0, 0, 80, 60), nullptr, 0));
    }
    InputWnd wnd;
};

}  // namespace

TEST_F(WndInputTest, MouseHandlersGetClientPointsAndFlags)
{
    SimulateMouse(&wnd, WM_LBUTTONDOWN, CPoint(5, 7), MK_CONTROL);
    SimulateMouse(&wnd, WM_MOUSEMOVE, CPoint(6, 8), MK_LBUTTON);
    SimulateMouse(&wnd, WM_LBUTTONUP, CPoint(6, 8));
    SimulateMouse(&wnd, WM_LBUTTONDBLCLK, CPoint(6, 8));
    SimulateMouse(&wnd, WM_RBUTTONDOWN, CPoint(1, 2), MK_SHIFT);
    // The flags include the button going down: 9 is MK_CONTROL (8) plus MK_LBUTTON (1), and 6 is
    // MK_SHIFT (4) plus MK_RBUTTON (2). The release carries 0 because its button is no longer
    // held.
    std::vector<std::string> expected = { "ldown 9 5,7", "move 1 6,8", "lup 0 6,8", "ldbl 1 6,8",
                                          "rdown 6 1,2" };
    EXPECT_EQ(expected, wnd.events);
}

TEST_F(WndInputTest, PointerPositionIsInScreenCoordinates)
{
    wnd.MoveWindow(40, 30, 80, 60);
    CPoint inWnd(25, 22);
    wnd.ClientToScreen(&inWnd);
    // The window is moved to x 40, so client x 25 lies at 40 + 25 = 65 or further right if a
    // border adds to it.
    EXPECT_GE(inWnd.x, 65);
    ASSERT_TRUE(SetCursorPos(inWnd.x, inWnd.y));
    CPoint pt;
    ASSERT_TRUE(GetCursorPos(&pt));
    EXPECT_EQ(inWnd, pt);
    wnd.ScreenToClient(&pt);
    EXPECT_EQ(CPoint(25, 22), pt);
    EXPECT_FALSE(GetCursorPos(nullptr));
}

TEST_F(WndInputTest, KeysArriveAsVirtualKeysThenCharacters)
{
    SimulateKey(&wnd, 'A');
    SimulateKey(&wnd, VK_DELETE);
    SimulateKey(&wnd, VK_RETURN);
    SimulateKey(&wnd, 'C', MK_CONTROL);
    EXPECT_TRUE(GetKeyState(VK_CONTROL) < 0);
    // The letter gives key 65 and then char 97, a lowercase "a", since Shift is not held. Delete
    // has no character, Return gives 13 twice, and with Ctrl held "C" yields its key code alone.
    std::vector<std::string> expected = { "key 65", "char 97", "key 46", "key 13", "char 13", "key 67" };
    EXPECT_EQ(expected, wnd.events);
}

TEST_F(WndInputTest, PaintingGoesIntoTheRetainedSurface)
{
    wnd.Invalidate();
    wnd.UpdateWindow();
    EXPECT_EQ(1, wnd.paints);
    {
        // The inner scope ends the client DC before the next update. The red pixel differs from
        // the green fill, so an unwanted repaint would wipe it out and show up below.
        CClientDC dc(&wnd);
        EXPECT_EQ(RGB(0, 128, 0), dc.GetPixel(10, 10));
        dc.SetPixel(10, 10, RGB(255, 0, 0));
    }
    // Without a new invalidation the surface keeps what was drawn.
    wnd.UpdateWindow();
    EXPECT_EQ(1, wnd.paints);
    CDC* pDC = wnd.GetDC();
    ASSERT_NE(nullptr, pDC);
    EXPECT_EQ(RGB(255, 0, 0), pDC->GetPixel(10, 10));
    EXPECT_EQ(1, wnd.ReleaseDC(pDC));
    wnd.fill = RGB(0, 0, 255);
    wnd.InvalidateRect(nullptr);
    wnd.UpdateWindow();
    EXPECT_EQ(2, wnd.paints);
    EXPECT_EQ(RGB(0, 0, 255), CClientDC(&wnd).GetPixel(10, 10));
}

TEST_F(WndInputTest, TreeReportsClicksAfterSelectingTheItem)
{
    auto* frame = new TreeFrame;
    ASSERT_TRUE(frame->LoadFrame(9992));
    ASSERT_TRUE(frame->tree.Create(WS_CHILD | WS_VISIBLE | TVS_LINESATROOT, CRect(0, 0, 200, 200), frame, 0));
    frame->ShowWindow(SW_SHOW);
    frame->tree.SetClickMessages(WM_USER + 3, WM_USER + 7);
    HTREEITEM root = frame->tree.InsertItem("New Project");
    HTREEITEM a = frame->tree.InsertItem("A", root);
    HTREEITEM b = frame->tree.InsertItem("B", root);
    frame->tree.Expand(root, TVE_EXPAND);
    AfxPumpMessages();
    CRect ra, rb;
    ASSERT_TRUE(frame->tree.GetItemRect(a, &ra, TRUE));
    ASSERT_TRUE(frame->tree.GetItemRect(b, &rb, TRUE));
    SimulateMouse(&frame->tree, WM_LBUTTONDOWN, ra.CenterPoint());
    SimulateMouse(&frame->tree, WM_LBUTTONUP, ra.CenterPoint());
    SimulateMouse(&frame->tree, WM_RBUTTONDOWN, rb.CenterPoint());
    // A left press and release make one report, while the right button reports on the press alone.
    // "right B" also needs the right click to move the selection from A to B.
    std::vector<std::string> expected = { "left A", "right B" };
    EXPECT_EQ(expected, frame->reports);
    frame->DestroyWindow();
}

TEST(WndScrollTest, ScrollBarsReportCodesAndMoveOnlyWhenTheProgramSays)
{
    ASSERT_TRUE(AfxInitToolkit());
    InputWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "scroll", WS_POPUP | WS_VISIBLE | WS_VSCROLL,
                           CRect(0, 0, 120, 100), nullptr, 0));
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_LT(client.Width(), 120);
    EXPECT_EQ(100, client.Height());
    wnd.SetScrollRange(SB_VERT, 0, 50);
    EXPECT_EQ(0, wnd.SetScrollPos(SB_VERT, 20));
    // SetScrollPos returns the position it replaces, here 20, and clamps the new one, so 80 ends
    // up as 50.
    EXPECT_EQ(20, wnd.SetScrollPos(SB_VERT, 80));
    EXPECT_EQ(50, wnd.GetScrollPos(SB_VERT));
    // A page of 11 in the range 0 to 50 lowers the greatest position to 50 - 11 + 1 = 40, which
    // pulls the position back from 50.
    wnd.SetScrollPage(SB_VERT, 11);
    int low = -1, high = -1;
    wnd.GetScrollRange(SB_VERT, &low, &high);
    EXPECT_EQ(0, low);
    EXPECT_EQ(50, high);
    EXPECT_EQ(40, wnd.GetScrollPos(SB_VERT));
    wnd.SetScrollPos(SB_VERT, 10);
    // The down arrow at the bottom of the bar.
    SimulateMouse(&wnd, WM_LBUTTONDOWN, CPoint(client.right + 3, 96));
    SimulateMouse(&wnd, WM_LBUTTONUP, CPoint(client.right + 3, 96));
    ASSERT_FALSE(wnd.events.empty());
    // Code 1 is SB_LINEDOWN, and 11 is the position the bar asks for, one past the current 10. The
    // handler does not apply it.
    EXPECT_EQ("vscroll 1 11", wnd.events.front());
    EXPECT_EQ(10, wnd.GetScrollPos(SB_VERT));
}

TEST_F(WndInputTest, CaretIsOnePerProgramAndGoesWithItsWindow)
{
    wnd.CreateSolidCaret(2, 12);
    CWnd::SetCaretPos(CPoint(16, 4));
    wnd.ShowCaret();
    EXPECT_EQ(CPoint(16, 4), CWnd::GetCaretPos());
    wnd.HideCaret();
    wnd.DestroyWindow();
    // A caret call for a window gone does nothing.
    wnd.ShowCaret();
    CWnd::DestroyCaret();
    // The last position set stays readable even with the window and the caret both gone.
    EXPECT_EQ(CPoint(16, 4), CWnd::GetCaretPos());
}
