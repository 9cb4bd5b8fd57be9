// The common design of the program's own message boxes: a text set by the
// caller, a box that grows to fit it (BoxLayout) and paints it itself. The
// error box and both question boxes differ only in their style values.
#pragma once

#include "platform/CDialog.h"

class CTextBoxDlg : public CDialog {
    DECLARE_DYNAMIC(CTextBoxDlg)
public:
    CTextBoxDlg(UINT nIDTemplate, CWnd* pParentWnd);

    CString m_strText;
    CRect m_rcText;

protected:
    struct BoxStyle {
        const int* buttonIds;
        int buttonCount;
        int gapButton;     // index of the button giving the bottom gap
        int limitButton;   // index of the button limiting the text height
        int extraWidth;
        CPoint textOrigin;
        BOOL centreButtons;
        const char* fontFace;
    };

    // Grows the box and places the buttons for m_strText.
    void FitToText(const BoxStyle& style);
    void OnPaint() override;

    const char* m_pszFontFace;
};
