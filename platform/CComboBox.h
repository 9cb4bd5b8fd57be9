// Combo boxes: drop-down (with an edit field) and drop-list. Indexes are
// 0-based; CB_ERR (-1) for none.
#pragma once

#include "platform/CWnd.h"

enum : int { CB_ERR = -1 };
enum : DWORD { CBS_DROPDOWN = 0x0002, CBS_DROPDOWNLIST = 0x0003 };

class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    using CWnd::Create;
    // A combo box made by the program: WS_ and CBS_ styles; the rectangle's
    // height includes the dropped-down list.
    BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);
    int AddString(const char* lpszString);
    int InsertString(int nIndex, const char* lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // No notification, as on Windows; -1 clears the selection.
    int SetCurSel(int nSelect);
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    int FindStringExact(int nIndexStart, const char* lpszFind) const;
    int SelectString(int nStartAfter, const char* lpszString);
    int SetItemData(int nIndex, DWORD dwItemData);
    DWORD GetItemData(int nIndex) const;
    // Drops the list down or closes it; while it is dropped, typed keys are
    // still offered to the combo first.
    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
};
