// The combo handles its own selection change: the page hears of it only by
// the posted source-change message, after the popup is in place.
#include "ladder_editor/COperandTypeCombo.h"

#include "platform/CRect.h"

COperandTypeCombo::COperandTypeCombo() : m_pAIMode(new CAIModeDlg), m_pATAQMode(new CATAQModeDlg)
{
}

COperandTypeCombo::~COperandTypeCombo()
{
    if (m_pAIMode->IsWindow())
        m_pAIMode->DestroyWindow();
    if (m_pATAQMode->IsWindow())
        m_pATAQMode->DestroyWindow();
}

BOOL COperandTypeCombo::OnReflectedNotify(UINT nCode)
{
    if (nCode == CBN_SELCHANGE) {
        OnSelchange();
        return TRUE;
    }
    if (nCode == CBN_KILLFOCUS)
        OnKillFocus(CWnd::GetFocus());
    return FALSE;
}

// Right of the combo, top-aligned with it, in screen coordinates.
CPoint COperandTypeCombo::PopupPoint() const
{
    CRect rect;
    GetWindowRect(&rect);
    return CPoint(rect.right + 2, rect.top);
}

void COperandTypeCombo::OnSelchange()
{
    CWnd* page = GetParent();
    CString source;
    if (GetCurSel() >= 0)
        GetLBText(GetCurSel(), source);
    m_pAIMode->m_nOrdinal = m_pATAQMode->m_nOrdinal = m_nOrdinal;
    HidePopups();
    if (page && source == "A") {
        m_pAIMode->ShowAt(page, PopupPoint());
    } else if (page && (source == "AT" || source == "AQ")) {
        m_pATAQMode->m_nKind = source == "AT" ? CATAQModeDlg::KIND_AT : CATAQModeDlg::KIND_AQ;
        m_pATAQMode->ShowAt(page, PopupPoint());
    }
    if (page)
        page->PostMessage(SourceChangeMessage(m_nOrdinal));
}

// The popups are windows of their own: while the focus passes over to one
// of them it belongs to no window for a moment, which keeps them shown.
void COperandTypeCombo::OnKillFocus(CWnd* pNewWnd)
{
    if (pNewWnd && !m_pAIMode->OwnsWindow(pNewWnd) && !m_pATAQMode->OwnsWindow(pNewWnd))
        HidePopups();
    CComboBox::OnKillFocus(pNewWnd);
}

void COperandTypeCombo::HidePopups()
{
    m_pAIMode->Hide();
    m_pATAQMode->Hide();
}

// The 12-bit values of A01-A08 live in DR E8-EF, the currents of A05-A08 in
// DR E4-E7, the Fahrenheit temperatures in DR CA-CD and the 12-bit outputs
// in DR D4-D7.
BOOL COperandTypeCombo::PopupChoice(int& source, int& number) const
{
    enum { SOURCE_A = 2, SOURCE_AT = 5, SOURCE_AQ = 6, SOURCE_DR = 7 };
    if (m_pAIMode->m_bShown) {
        const int n = m_pAIMode->m_nIndex;
        switch (m_pAIMode->m_nReading) {
        case CAIModeDlg::READING_10BIT: source = SOURCE_A; number = n + 1; return TRUE;
        case CAIModeDlg::READING_12BIT: source = SOURCE_DR; number = 0xE8 + n; return TRUE;
        case CAIModeDlg::READING_CURRENT: source = SOURCE_DR; number = 0xE4 + n; return TRUE;
        default: return FALSE;
        }
    }
    if (!m_pATAQMode->m_bShown)
        return FALSE;
    const int n = m_pATAQMode->m_nIndex;
    const BOOL aq = m_pATAQMode->m_nKind == CATAQModeDlg::KIND_AQ;
    if (m_pATAQMode->m_nOption == 1) {
        source = aq ? SOURCE_AQ : SOURCE_AT;
        number = n + 1;
        return TRUE;
    }
    if (m_pATAQMode->m_nOption == 2) {
        source = SOURCE_DR;
        number = (aq ? 0xD4 : 0xCA) + n;
        return TRUE;
    }
    return FALSE;
}

void COperandTypeCombo::RefreshPopups()
{
    for (CAnalogSourcePopup* popup : {static_cast<CAnalogSourcePopup*>(m_pAIMode.get()),
                                      static_cast<CAnalogSourcePopup*>(m_pATAQMode.get())})
        if (popup->m_bShown && popup->IsWindow())
            popup->Invalidate();
}
