// Keys on their way to a window: offered to PreTranslateMessage from the
// window they are for up through its parents, so a view can take the
// key-downs of its child windows as its own; keypad keys arrive as their
// own virtual keys.
#include "platform/CWinApp.h"
#include "platform/CWnd.h"
#include "platform/GuiInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_events;

class ChildWnd : public CWnd {
protected:
    void OnKeyDown(UINT nChar, UINT, UINT) override
    {
        g_events.push_back("child down " + std::to_string(nChar));
    }
    void OnKeyUp(UINT nChar, UINT, UINT) override
    {
        g_events.push_back("child up " + std::to_string(nChar));
    }
    void OnChar(UINT nChar, UINT, UINT) override
    {
        g_events.push_back("child char " + std::to_string(nChar));
    }
};

// Takes every key-down meant for itself or a child and handles it at once.
class KeyView : public CWnd {
public:
    ChildWnd child;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN && (pMsg->hwnd == this || IsChild(pMsg->hwnd))) {
            SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
        return CWnd::PreTranslateMessage(pMsg);
    }

protected:
    void OnKeyDown(UINT nChar, UINT, UINT nFlags) override
    {
        g_events.push_back("view down " + std::to_string(nChar) + " " + std::to_string(nFlags));
    }
};

class KeyRoutingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        g_events.clear();
        ASSERT_TRUE(view.Create(nullptr, "keys", WS_POPUP | WS_VISIBLE, CRect(0, 0, 120, 80),
                                nullptr, 0));
        ASSERT_TRUE(view.child.Create(nullptr, "child", WS_CHILD | WS_VISIBLE,
                                      CRect(10, 10, 60, 40), &view, 7));
    }
    KeyView view;
};

}  // namespace

TEST_F(KeyRoutingTest, ViewTakesTheKeyDownsOfItsChildren)
{
    EXPECT_TRUE(view.IsChild(&view.child));
    EXPECT_FALSE(view.child.IsChild(&view));
    SimulateKey(&view.child, 'A');
    SimulateKey(&view.child, VK_F2);
    SimulateKey(&view, VK_DELETE);
    // The key-downs reach the view only; key-ups and the typed character of
    // a taken key-down stay away, and the child still gets its key-ups.
    std::vector<std::string> expected = { "view down 65 0", "child up 65",
                                          "view down 113 0", "child up 113",
                                          "view down 46 0" };
    EXPECT_EQ(expected, g_events);
}

TEST_F(KeyRoutingTest, KeypadKeysHaveTheirOwnCodes)
{
    struct Row {
        UINT vk;
        const char* expected;
    } rows[] = {
        { VK_NUMPAD0, "view down 96 0" }, { VK_NUMPAD9, "view down 105 0" },
        { VK_ADD, "view down 107 0" },    { VK_SUBTRACT, "view down 109 0" },
        { VK_DECIMAL, "view down 110 0" }, { '7', "view down 55 0" },
    };
    for (const Row& r : rows) {
        g_events.clear();
        ASSERT_TRUE(SimulateKey(&view, r.vk)) << r.vk;
        ASSERT_FALSE(g_events.empty()) << r.vk;
        EXPECT_EQ(r.expected, g_events[0]);
    }
}

namespace {

// Counts the key-downs offered for itself and takes none of them.
class CountingWnd : public CWnd {
public:
    int offered = 0;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == this)
            offered++;
        return FALSE;
    }
};

}  // namespace

TEST_F(KeyRoutingTest, AKeyNotTakenIsOfferedOnce)
{
    CountingWnd counting;
    ASSERT_TRUE(counting.Create(nullptr, "count", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 30), nullptr, 0));
    for (UINT vk : { UINT('A'), UINT(VK_DOWN), UINT(VK_F2) }) {
        counting.offered = 0;
        ASSERT_TRUE(SimulateKey(&counting, vk));
        EXPECT_EQ(1, counting.offered) << vk;
    }
}
