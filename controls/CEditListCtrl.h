// A report list whose cells are edited in place: a text editor, an IP
// address editor and a drop-down list, opened by the host dialog over the
// cell it chooses after the list passed it the click. An ending editor
// writes the list's table of its editing mode (data register records,
// mapping entries or address entries) and then the cell's new text.
#pragma once

#include "controls/EditListRules.h"
#include "platform/CListCtrl.h"
#include "resources/WindowMessages.h"

class CListCellEdit;
class CListCellIPEdit;
class CListCellCombo;

enum : int {
    EDITLIST_COMBO_ID = 1000,
    EDITLIST_TEXT_ID = 1001,
    EDITLIST_IP_ID = 1002,
    EDITLIST_MAP_ENTRIES = 63,
    EDITLIST_ADDRESSES = 8,
};

// A mapping table row as the list edits it.
struct CListMapEntry {
    CString m_strIp = "0.0.0.0";
    BYTE m_ip[4] = {0, 0, 0, 0};
    int m_nType = 0;
    int m_nNumber = 1;
};

// An address row (ID and IP) as the list edits it.
struct CListAddressEntry {
    int m_nValue = 0;
    CString m_strIp = "0.0.0.0";
    BYTE m_ip[4] = {0, 0, 0, 0};
};

class CEditListCtrl : public CListCtrl {
public:
    CEditListCtrl();
    ~CEditListCtrl() override;

    // Each opens its editor over the cell and returns it; null when it
    // refuses (column 0, a missing row or column, a column under 5 pixels).
    CListCellEdit* EditCellText(int nRow, int nColumn);
    CListCellIPEdit* EditCellIP(int nRow, int nColumn);
    CListCellCombo* EditCellCombo(int nRow, int nColumn);
    // Ends every open editor of the list (each commits as on losing the focus).
    void EndOpenEdits();
    // The row under a point of the client area, -1 for none; *pColumn the column.
    int HitTestCell(CPoint pt, int* pColumn = nullptr) const;
    // The end of an edit: a text sets the cell, null (a cancelled edit) changes nothing.
    void OnEndLabelEdit(int nItem, int nSubItem, const char* pszText);

    CListCellEdit* m_pTextEdit = nullptr;
    BOOL m_bClickFromList = FALSE;
    CListCellCombo* m_pCombo = nullptr;
    CListCellIPEdit* m_pIpEdit = nullptr;
    int m_nCurRow = 0;
    BYTE m_DataRegs[DATAREG_TABLE_SIZE];
    EEditListMode m_nEditMode = EDITLIST_MAPPING;
    CListMapEntry m_MapEntries[EDITLIST_MAP_ENTRIES];
    CListAddressEntry m_Addresses[EDITLIST_ADDRESSES];
    BOOL m_bSignedValues = TRUE;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The editor's rectangle and alignment over a cell; FALSE when refused.
    BOOL PrepareCell(int nRow, int nColumn, CRect& rect, int& nFormat);
    void TakeFocusFromEditors();
};
