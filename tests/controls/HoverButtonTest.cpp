// The hover button bound to template push buttons: the default-button code,
// double-clicks counted as clicks, hover tracking only in the flat style, a
// pressed look the owner holds, the focus rectangle only outside the flat
// style, and the focus moving on when the button is disabled. Drawing is
// checked on a memory DC pixel by pixel.
#include "controls/CHoverButton.h"
#include "platform/CDataExchange.h"
#include "platform/CDialog.h"
#include "platform/CGdiObject.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "platform/Resources.h"
#include "resources/ProgramResources.h"
#include "tests/controls/OwnScriptDialog.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

namespace {

const char* const kScript = R"(
dialog 620
  caption "Buttons"
  font "Tahoma" 9
  style caption sysmenu modalframe
  rect 0 0 200 80
  button 1010 "ON" 10 10 40 14 defbutton
  button 1011 "OFF" 60 10 40 14
  button 1012 "" 110 10 40 14
  edit 1013 "" 10 30 40 12
  button 1 "OK" 100 60 40 14
  button 2 "Cancel" 150 60 40 14
end
)";

class ButtonsDlg : public CDialog {
public:
    ButtonsDlg() : CDialog(620) {}
    CHoverButton m_on, m_off, m_blank;
    int m_offClicks = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, 1010, m_on);
        DDX_Control(pDX, 1011, m_off);
        DDX_Control(pDX, 1012, m_blank);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == 1011 && HIWORD(wParam) == BN_CLICKED)
            m_offClicks++;
        return CDialog::OnCommand(wParam, lParam);
    }
};

// Draws a button's face as its window would with a given state.
class DrawnButton : public CHoverButton {
public:
    void DrawState(CDC* pDC, const CRect& rect, UINT state)
    {
        DRAWITEMSTRUCT dis;
        dis.itemState = state;
        dis.pDC = pDC;
        dis.rcItem = rect;
        DrawItem(&dis);
    }
};

void RunButtonsDialog(const std::function<void(ButtonsDlg&)>& check)
{
    RunOwnScriptDialog<ButtonsDlg>(kScript, 620, check);
}

}  // namespace

TEST(HoverButton, DefaultButtonCodeFollowsTheDialog)
{
    RunButtonsDialog([](ButtonsDlg& dlg) {
        EXPECT_TRUE(dlg.m_on.IsOwnerDraw());
        CString caption;
        dlg.m_on.GetWindowText(caption);
        EXPECT_EQ(CString("ON"), caption) << "a bound button keeps its caption";
        EXPECT_EQ(UINT(DLGC_DEFPUSHBUTTON), dlg.m_on.OnGetDlgCode() & DLGC_DEFPUSHBUTTON);
        EXPECT_EQ(UINT(DLGC_UNDEFPUSHBUTTON), dlg.m_off.OnGetDlgCode() & DLGC_UNDEFPUSHBUTTON);
        dlg.m_on.SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        dlg.m_off.SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
        EXPECT_EQ(UINT(DLGC_UNDEFPUSHBUTTON), dlg.m_on.OnGetDlgCode() & DLGC_UNDEFPUSHBUTTON);
        EXPECT_EQ(UINT(DLGC_DEFPUSHBUTTON), dlg.m_off.OnGetDlgCode() & DLGC_DEFPUSHBUTTON);
    });
}

TEST(HoverButton, DoubleClickClicksTwice)
{
    RunButtonsDialog([](ButtonsDlg& dlg) {
        const CPoint at(5, 5);
        SimulateMouse(&dlg.m_off, WM_LBUTTONDOWN, at);
        SimulateMouse(&dlg.m_off, WM_LBUTTONUP, at);
        SimulateMouse(&dlg.m_off, WM_LBUTTONDBLCLK, at);
        SimulateMouse(&dlg.m_off, WM_LBUTTONUP, at);
        EXPECT_EQ(2, dlg.m_offClicks);
    });
}

TEST(HoverButton, HoverOnlyInFlatStyle)
{
    RunButtonsDialog([](ButtonsDlg& dlg) {
        SimulateMouse(&dlg.m_on, WM_MOUSEMOVE, CPoint(5, 5));
        EXPECT_TRUE(dlg.m_on.IsHover());
        SimulateMouseLeave(&dlg.m_on);
        EXPECT_FALSE(dlg.m_on.IsHover());
        SimulateMouse(&dlg.m_on, WM_MOUSEMOVE, CPoint(5, 5));
        dlg.m_on.SendMessage(WM_ACTIVATE, WA_INACTIVE);
        EXPECT_FALSE(dlg.m_on.IsHover()) << "an inactive window shows no hover";
        dlg.m_off.SetFlat(FALSE);
        SimulateMouse(&dlg.m_off, WM_MOUSEMOVE, CPoint(5, 5));
        EXPECT_FALSE(dlg.m_off.IsHover());
        // A drag that starts elsewhere does not light the button.
        SimulateMouse(&dlg.m_on, WM_MOUSEMOVE, CPoint(5, 5), MK_LBUTTON);
        EXPECT_FALSE(dlg.m_on.IsHover());
    });
}

TEST(HoverButton, DisablingMovesTheFocusOn)
{
    RunButtonsDialog([](ButtonsDlg& dlg) {
        dlg.GetDlgItem(1013)->SetFocus();
        SimulateMouse(&dlg.m_off, WM_MOUSEMOVE, CPoint(5, 5));
        EXPECT_TRUE(dlg.m_off.IsHover());
        dlg.m_off.EnableWindow(FALSE);
        EXPECT_FALSE(dlg.m_off.IsHover());
        CWnd* focus = CWnd::GetFocus();
        ASSERT_NE(nullptr, focus);
        EXPECT_EQ(dlg.GetNextDlgTabItem(&dlg.m_off), focus);
    });
}

TEST(HoverButton, FaceFrameCaptionAndFocusRectangle)
{
    ASSERT_TRUE(AfxInitToolkit());
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 60, 24));
    dc.SelectObject(&bitmap);
    const CRect rect(0, 0, 60, 24);
    DrawnButton button;
    button.SetColor(HB_BACK_FOCUS, RGB(200, 220, 255), FALSE);
    button.SetColor(HB_BACK_ACTIVE, RGB(255, 200, 0), FALSE);

    // Raised: highlight top-left, dark shadow bottom-right; face in the middle.
    button.DrawState(&dc, rect, 0);
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), dc.GetPixel(0, 5));
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), dc.GetPixel(59, 5));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), dc.GetPixel(30, 12)) << "no caption: face only";

    // Pressed: sunken, the active face colour.
    button.DrawState(&dc, rect, ODS_SELECTED);
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), dc.GetPixel(0, 5));
    EXPECT_EQ(RGB(255, 200, 0), dc.GetPixel(30, 12));
    // Held pressed by its owner (a switch position): sunken without a click.
    button.SetPressedLook(TRUE);
    button.DrawState(&dc, rect, 0);
    EXPECT_EQ(GetSysColor(COLOR_3DDKSHADOW), dc.GetPixel(0, 5));
    EXPECT_EQ(RGB(255, 200, 0), dc.GetPixel(30, 12));
    button.SetPressedLook(FALSE);

    // Focused: the focus face; the focus rectangle only outside the flat style.
    button.DrawState(&dc, rect, ODS_FOCUS);
    EXPECT_EQ(RGB(200, 220, 255), dc.GetPixel(3, 3)) << "flat: no focus rectangle";
    button.SetFlat(FALSE, FALSE);
    button.DrawState(&dc, rect, ODS_FOCUS);
    EXPECT_EQ(RGB(0, 0, 0), dc.GetPixel(3, 3));
}
