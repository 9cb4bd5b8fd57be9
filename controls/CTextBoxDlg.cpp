// Measuring, growing and painting of the message boxes. The text is measured
// with the font it is painted in, so the box is always big enough for it.
#include "controls/CTextBoxDlg.h"

#include "controls/BoxLayout.h"
#include "platform/CDC.h"

// Sizes a message box to its text and paints that text. The caller sets m_strText, then FitToText
// hands the measured text and the present window and button rectangles to LayoutMessageBox, moves
// everything to the result and keeps the text rectangle and the font face. OnPaint draws from
// those two, so a text changed afterwards needs another FitToText.
IMPLEMENT_DYNAMIC(CTextBoxDlg, CDialog)

namespace {

const int kFontTenthsOfPoint = 90;

CSize MeasureText(CWnd* wnd, const CString& text, const char* face)
{
    CClientDC dc(wnd);
    CFont font;
    font.CreatePointFont(kFontTenthsOfPoint, face, &dc);
    CFont* old = dc.SelectObject(&font);
    CRect rect(0, 0, 10, 10);
    // Without DT_WORDBREAK the rectangle grows to the longest line, so the 10 by 10 it starts with
    // sets no limit.
    dc.DrawText(text, &rect, DT_CALCRECT | DT_LEFT | DT_TOP | DT_NOPREFIX);
    dc.SelectObject(old);
    return rect.Size();
}

} // namespace

CTextBoxDlg::CTextBoxDlg(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_pszFontFace("System")
{
}

void CTextBoxDlg::FitToText(const BoxStyle& style)
{
    // Only the pointer is kept for OnPaint, so the face name must live as long as the box.
    m_pszFontFace = style.fontFace;
    BoxLayoutInput in;
    GetWindowRect(&in.window);
    CRect client;
    GetClientRect(&client);
    in.client = client.Size();
    for (int i = 0; i < style.buttonCount; ++i) {
        CRect rect;
        if (CWnd* button = GetDlgItem(style.buttonIds[i])) {
            button->GetWindowRect(&rect);
            ScreenToClient(&rect);
        }
        // A button that is not found still takes its slot, which keeps the indexes in step with
        // buttonIds, gapButton and limitButton.
        in.buttons.push_back(rect);
    }
    in.gapButton = style.gapButton;
    in.limitButton = style.limitButton;
    in.text = MeasureText(this, m_strText, style.fontFace);
    in.extraWidth = style.extraWidth;
    in.textOrigin = style.textOrigin;
    in.centreButtons = style.centreButtons;

    BoxLayoutResult out = LayoutMessageBox(in);
    MoveWindow(out.window);
    for (int i = 0; i < style.buttonCount; ++i) {
        if (CWnd* button = GetDlgItem(style.buttonIds[i]))
            button->MoveWindow(out.buttons[i]);
    }
    m_rcText = out.text;
}

void CTextBoxDlg::OnPaint()
{
    CPaintDC dc(this);
    CFont font;
    font.CreatePointFont(kFontTenthsOfPoint, m_pszFontFace, &dc);
    CFont* old = dc.SelectObject(&font);
    dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
    CRect rect = m_rcText;
    dc.DrawText(m_strText, &rect, DT_LEFT | DT_TOP | DT_NOPREFIX);
    dc.SelectObject(old);
}
