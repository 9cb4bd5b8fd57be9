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

// Right of the combo, top-aligned with it, in the page's coordinates.
CPoint COperandTypeCombo::PopupPoint() const
{
    CRect rect;
    GetWindowRect(&rect);
    CWnd* page = GetParent();
    if (page)
        page->ScreenToClient(&rect);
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

void COperandTypeCombo::OnKillFocus(CWnd* pNewWnd)
{
    if (!m_pAIMode->OwnsWindow(pNewWnd) && !m_pATAQMode->OwnsWindow(pNewWnd))
        HidePopups();
    CComboBox::OnKillFocus(pNewWnd);
}

void COperandTypeCombo::HidePopups()
{
    m_pAIMode->Hide();
    m_pATAQMode->Hide();
}
