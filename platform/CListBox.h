// List boxes (single selection); indexes are 0-based, LB_ERR (-1) for none.
#pragma once

#include "platform/CWnd.h"

// Declares the row calls of a list box, with no field for the rows themselves. LB_ERR is the
// shared failure result; GetItemData returns it cast to DWORD.
enum : int { LB_ERR = -1 };

class CListBox : public CWnd {
    DECLARE_DYNAMIC(CListBox)
public:
    int AddString(const char* lpszItem);
    int InsertString(int nIndex, const char* lpszItem);
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    void GetText(int nIndex, CString& rString) const;
    int SetItemData(int nIndex, DWORD dwItemData);
    DWORD GetItemData(int nIndex) const;
};
