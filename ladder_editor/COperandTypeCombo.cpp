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

// The 12-bit and current readings of A, the F reading of AT and the 12-bit
// value of AQ live in fixed data registers: E8-EF, E4-E7, CA-CD, D4-D7.
BOOL COperandTypeCombo::ChosenOperand(int& source, int& number) const
{
    enum { SOURCE_A = 2, SOURCE_AT = 5, SOURCE_AQ = 6, SOURCE_DR = 7 };
    if (m_pAIMode->m_bShown) {
        const int at = m_pAIMode->m_nIndex;
        switch (m_pAIMode->m_nReading) {
        case CAIModeDlg::READING_10BIT: source = SOURCE_A; number = at + 1; return TRUE;
        case CAIModeDlg::READING_12BIT: source = SOURCE_DR; number = 0xE8 + at; return TRUE;
        case CAIModeDlg::READING_CURRENT: source = SOURCE_DR; number = 0xE4 + at; return TRUE;
        default: return FALSE;
        }
    }
    if (!m_pATAQMode->m_bShown || (m_pATAQMode->m_nOption != 1 && m_pATAQMode->m_nOption != 2))
        return FALSE;
    const BOOL at = m_pATAQMode->m_nKind == CATAQModeDlg::KIND_AT;
    const int index = m_pATAQMode->m_nIndex;
    if (m_pATAQMode->m_nOption == 1) {
        source = at ? SOURCE_AT : SOURCE_AQ;
        number = index + 1;
    } else {
        source = SOURCE_DR;
        number = (at ? 0xCA : 0xD4) + index;
    }
    return TRUE;
}
