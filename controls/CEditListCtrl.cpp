// The editable list: cell rectangles and hit tests by column widths, the
// click passed to the host, the editors opened over cells and the end of an
// edit written into the cell.
#include "controls/CEditListCtrl.h"

#include "controls/CListCellEditors.h"
#include "controls/ListCellHitTest.h"

#include <algorithm>
#include <cstring>

CEditListCtrl::CEditListCtrl()
{
    std::memset(m_DataRegs, 0, sizeof(m_DataRegs));
}

CEditListCtrl::~CEditListCtrl()
{
    // Editors still open with the dialog delete themselves with their windows.
    if (m_pTextEdit)
        m_pTextEdit->m_pList = nullptr;
    if (m_pIpEdit)
        m_pIpEdit->m_pList = nullptr;
    if (m_pCombo)
        m_pCombo->m_pList = nullptr;
}

BOOL CEditListCtrl::PrepareCell(int nRow, int nColumn, CRect& rect, int& nFormat)
{
    return nColumn > 0 && ListCellEditRect(*this, nRow, nColumn, rect, nFormat);
}

CListCellEdit* CEditListCtrl::EditCellText(int nRow, int nColumn)
{
    CRect rect;
    int format = LVCFMT_LEFT;
    if (!PrepareCell(nRow, nColumn, rect, format))
        return nullptr;
    if (m_pTextEdit)
        m_pTextEdit->EndEdit();
    auto* edit = new CListCellEdit(this, nRow, nColumn, GetItemText(nRow, nColumn));
    m_pTextEdit = edit;
    if (!edit->CreateOver(rect, format)) {
        m_pTextEdit = nullptr;
        delete edit;
    }
    return m_pTextEdit;
}

CListCellIPEdit* CEditListCtrl::EditCellIP(int nRow, int nColumn)
{
    CRect rect;
    int format = LVCFMT_LEFT;
    if (!PrepareCell(nRow, nColumn, rect, format))
        return nullptr;
    if (m_pIpEdit)
        m_pIpEdit->EndEdit();
    auto* edit = new CListCellIPEdit(this, nRow, nColumn, GetItemText(nRow, nColumn));
    m_pIpEdit = edit;
    if (!edit->CreateOver(rect)) {
        m_pIpEdit = nullptr;
        delete edit;
    }
    return m_pIpEdit;
}

CListCellCombo* CEditListCtrl::EditCellCombo(int nRow, int nColumn)
{
    CRect rect;
    int format = LVCFMT_LEFT;
    if (!PrepareCell(nRow, nColumn, rect, format))
        return nullptr;
    if (m_pCombo)
        m_pCombo->EndEdit();
    auto* combo = new CListCellCombo(this, nRow, nColumn, GetItemText(nRow, nColumn));
    // The drop-down part reaches 150 pixels below the cell.
    rect.bottom += 150;
    if (!combo->CreateOver(rect)) {
        delete combo;
        return nullptr;
    }
    return combo;
}

void CEditListCtrl::EndOpenEdits()
{
    if (m_pTextEdit)
        m_pTextEdit->EndEdit();
    if (m_pCombo)
        m_pCombo->EndEdit();
    if (m_pIpEdit)
        m_pIpEdit->EndEdit();
}

int CEditListCtrl::HitTestCell(CPoint pt, int* pColumn) const
{
    return HitTestListCell(*this, pt, pColumn);
}

void CEditListCtrl::OnEndLabelEdit(int nItem, int nSubItem, const char* pszText)
{
    if (!pszText)
        return;
    SetItemText(nItem, nSubItem, pszText);
    if (GetItemText(nItem, nSubItem).IsEmpty())
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_EDITLIST_CELLEMPTY, WPARAM(nItem), LPARAM(nSubItem));
}

// The host decides about the click; the list never selects a row itself.
void CEditListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bClickFromList = TRUE;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_LBUTTONDOWN, WPARAM(nFlags), LPARAM(MAKELONG(WORD(point.x), WORD(point.y))));
    m_bClickFromList = FALSE;
}

// Scrolling moves the cells away from the text and combo editors: they end.
BOOL CEditListCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    TakeFocusFromEditors();
    return CListCtrl::OnMouseWheel(nFlags, zDelta, pt);
}

void CEditListCtrl::TakeFocusFromEditors()
{
    if (GetFocus() != this)
        SetFocus();
    if (m_pTextEdit)
        m_pTextEdit->EndEdit();
    if (m_pCombo)
        m_pCombo->EndEdit();
}

BOOL CEditListCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(DWORD(wParam)) == EDITLIST_COMBO_ID && HIWORD(DWORD(wParam)) == CBN_SELCHANGE) {
        if (auto* combo = dynamic_cast<CListCellCombo*>(GetDlgItem(EDITLIST_COMBO_ID)))
            combo->OnSelChange();
        return TRUE;
    }
    return CListCtrl::OnCommand(wParam, lParam);
}
