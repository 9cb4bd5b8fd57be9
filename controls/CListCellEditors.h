// The three in-place editors of the editable list. Each lives from its
// list's open operation until its edit ends: it stores into the list's table
// of its mode, tells the list the cell's text, clears its pointer in the
// list and destroys itself. Esc in the text editor cancels: neither the cell
// nor the table changes.
#pragma once

#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "platform/CIPAddressCtrl.h"

class CEditListCtrl;

class CListCellEdit : public CEdit {
public:
    CListCellEdit(CEditListCtrl* pList, int nItem, int nSubItem, const CString& strInitText);
    BOOL CreateOver(const CRect& rect, int nFormat);
    // Commits as the loss of the focus does.
    void EndEdit();

    CEditListCtrl* m_pList;
    int m_nItem;
    int m_nSubItem;
    CString m_strInitText;
    BOOL m_bCancel = FALSE;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void PostNcDestroy() override;

private:
    // The mode's rule for a typed character at the current selection.
    bool Accepts(char c) const;
    // Typed or pasted text, character by character through the rule.
    void InsertChecked(const CString& text);
    void NotifyEndEdit(bool bCommitted);
    void SelectWholeTextOnFirstKey();
    // The table write of the end; FALSE when the text is refused.
    BOOL StoreText(const CString& text);
    bool m_bEnded = false;
    bool m_bTyped = false;
};

class CListCellIPEdit : public CIPAddressCtrl {
public:
    CListCellIPEdit(CEditListCtrl* pList, int nItem, int nSubItem, const CString& strInitText);
    BOOL CreateOver(const CRect& rect);
    void EndEdit();

    CEditListCtrl* m_pList;
    int m_nItem;
    int m_nSubItem;
    CString m_strInitText;
    BOOL m_bCancel = FALSE;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void PostNcDestroy() override;

private:
    bool m_bEnded = false;
};

class CListCellCombo : public CComboBox {
public:
    CListCellCombo(CEditListCtrl* pList, int nItem, int nSubItem, const CString& strInitText);
    BOOL CreateOver(const CRect& rect);
    void EndEdit();
    // The reflected selection change: stores the chosen type or number.
    void OnSelChange();

    CEditListCtrl* m_pList;
    int m_nItem;
    int m_nSubItem;
    CString m_strInitText;
    BOOL m_bCancel = FALSE;

protected:
    void OnKillFocus(CWnd* pNewWnd) override;
    void PostNcDestroy() override;

private:
    bool m_bEnded = false;
};

// The mapping type codes the type drop-down list offers: "I" 1, "Q" 4, "M" 6,
// "N" 26, "T" 7, "C" 8, "DR" 31; 0 for any other text.
int MapTypeCode(const CString& text);
