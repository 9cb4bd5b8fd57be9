// The in-place editors of the editable list: the text editor checks every
// typed or pasted character against its cell's range, Enter shows the text
// in the cell without closing anything, Esc cancels, and the loss of the
// focus stores into the list's table; the IP and drop-down editors store
// their address, type or number the same way.
#include "controls/CListCellEditors.h"

#include "controls/CEditListCtrl.h"
#include "platform/Shell.h"

namespace {

const struct {
    const char* text;
    int code;
} kMapTypes[] = {
    {"I", 1}, {"Q", 4}, {"M", 6}, {"N", 26}, {"T", 7}, {"C", 8}, {"DR", 31},
};

DWORD AlignmentStyle(int nFormat)
{
    return nFormat == LVCFMT_LEFT ? ES_LEFT : nFormat == LVCFMT_RIGHT ? ES_RIGHT : ES_CENTER;
}

}  // namespace

int MapTypeCode(const CString& text)
{
    for (const auto& type : kMapTypes)
        if (text == type.text)
            return type.code;
    return 0;
}

// ---- text editor ----

CListCellEdit::CListCellEdit(CEditListCtrl* pList, int nItem, int nSubItem, const CString& strInitText)
    : m_pList(pList), m_nItem(nItem), m_nSubItem(nSubItem), m_strInitText(strInitText)
{
}

BOOL CListCellEdit::CreateOver(const CRect& rect, int nFormat)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | AlignmentStyle(nFormat);
    if (!Create(style, rect, m_pList, EDITLIST_TEXT_ID))
        return FALSE;
    DefSetWindowText(m_strInitText);
    SetFocus();
    SetSel(0, -1);
    return TRUE;
}

bool CListCellEdit::Accepts(char c) const
{
    int s = 0;
    int e = 0;
    GetSel(s, e);
    CString text;
    GetWindowText(text);
    switch (m_pList->m_nEditMode) {
    case EDITLIST_DATAREG: {
        // The editor's own row: the host's current row moves with Up and Down.
        const BYTE* record = m_pList->m_DataRegs + DATAREG_RECORD_SIZE * m_nItem;
        return DataRegCharAccepted(DataRegType(record), m_pList->m_bSignedValues, text, s, e, c);
    }
    case EDITLIST_ADDRESS: return AddressIdCharAccepted(text, s, e, c);
    default: return true;
    }
}

// The editor opens with its whole text selected, so the first character
// typed replaces it even where the focus arrived after the selection was made.
void CListCellEdit::SelectWholeTextOnFirstKey()
{
    if (m_bTyped)
        return;
    m_bTyped = true;
    int s = 0;
    int e = 0;
    GetSel(s, e);
    CString text;
    GetWindowText(text);
    if (s == e && e == text.GetLength() && text == m_strInitText)
        SetSel(0, -1);
}

// A paste goes in whole or not at all: a refused character puts the text
// and the selection back as they were.
void CListCellEdit::InsertChecked(const CString& text)
{
    CString before;
    GetWindowText(before);
    int s = 0;
    int e = 0;
    GetSel(s, e);
    for (int i = 0; i < text.GetLength(); i++) {
        if (!Accepts(text[i])) {
            DefSetWindowText(before);
            SetSel(s, e);
            MessageBeep(MB_ICONWARNING);
            return;
        }
        const char one[2] = { text[i], 0 };
        ReplaceSel(one);
    }
}

void CListCellEdit::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (m_bEnded || !m_pList)
        return;
    const bool bControl = GetKeyState(VK_CONTROL) < 0;
    const int last = m_pList->GetItemCount() - 1;
    // The list's owner hears copy and paste too (it may keep a copy of its
    // own), and the editor then handles them as usual.
    if (bControl && (nChar == 'C' || nChar == 'V'))
        if (CWnd* owner = m_pList->GetParent())
            owner->SendMessage(WM_KEYDOWN, WPARAM(nChar), 0);
    if (m_bEnded)
        return;
    if (bControl && nChar == VK_END)
        m_pList->EditCellText(last, m_nSubItem);
    else if (bControl && nChar == VK_HOME)
        m_pList->EditCellText(0, m_nSubItem);
    else if (nChar == VK_UP && m_nItem > 0)
        m_pList->EditCellText(m_nItem - 1, m_nSubItem);
    else if (nChar == VK_DOWN && m_nItem < last)
        m_pList->EditCellText(m_nItem + 1, m_nSubItem);
    else if (bControl && nChar == 'V')
        InsertChecked(GetClipboardText());
    else if ((bControl && (nChar == 'C' || nChar == 'X')) || nChar == VK_LEFT || nChar == VK_RIGHT
             || nChar == VK_HOME || nChar == VK_END || nChar == VK_DELETE)
        Default();
    // Every other key acts through its character, which the rule checks.
}

void CListCellEdit::OnChar(UINT nChar, UINT, UINT)
{
    if (m_bEnded || !m_pList)
        return;
    switch (nChar) {
    case VK_BACK: Default(); return;
    case VK_TAB: return;
    // Enter shows the text in the cell and keeps editing; the dialog stays open.
    case VK_RETURN: NotifyEndEdit(true); return;
    case VK_ESCAPE: {
        m_bCancel = TRUE;
        CEditListCtrl* list = m_pList;
        EndEdit();
        list->SetFocus();
        return;
    }
    default: break;
    }
    // Control characters pass the same rule: a cell of digits refuses them
    // with a beep; a cell that takes them has nothing to show for them.
    const bool printable = nChar >= 0x20;
    if (printable)
        SelectWholeTextOnFirstKey();
    if (!Accepts(char(nChar))) {
        MessageBeep(MB_ICONWARNING);
        return;
    }
    if (printable)
        Default();
}

LRESULT CListCellEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PASTE) {
        InsertChecked(GetClipboardText());
        return 0;
    }
    if (message == WM_KILLFOCUS) {
        EndEdit();
        return 0;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

void CListCellEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    EndEdit();
}

void CListCellEdit::NotifyEndEdit(bool bCommitted)
{
    CString text;
    GetWindowText(text);
    if (m_pList)
        m_pList->OnEndLabelEdit(m_nItem, m_nSubItem, bCommitted ? text.GetString() : nullptr);
}

BOOL CListCellEdit::StoreText(const CString& text)
{
    CEditListCtrl& list = *m_pList;
    if (list.m_nEditMode == EDITLIST_DATAREG) {
        if (m_nItem < 0 || m_nItem >= DATAREG_TABLE_SIZE / DATAREG_RECORD_SIZE)
            return FALSE;
        BYTE* record = list.m_DataRegs + DATAREG_RECORD_SIZE * m_nItem;
        bool bZeroRaised = false;
        if (!StoreDataRegValue(record, list.m_bSignedValues, text, bZeroRaised))
            return FALSE;
        if (bZeroRaised) {
            list.SetItemText(m_nItem, 3, "01");
            DefSetWindowText("01");
        }
    } else if (list.m_nEditMode == EDITLIST_ADDRESS) {
        int id = 0;
        if (!ParseAddressId(text, id))
            return FALSE;
        if (m_nItem >= 0 && m_nItem < EDITLIST_ADDRESSES)
            list.m_Addresses[m_nItem].m_nValue = id;
    }
    return TRUE;
}

// A cancelled edit stores nothing; a text the table cannot hold is refused
// with a beep and the cell keeps the text it had.
void CListCellEdit::EndEdit()
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    if (m_pList) {
        CString text;
        GetWindowText(text);
        bool bCommitted = !m_bCancel;
        if (bCommitted && !StoreText(text)) {
            MessageBeep(MB_ICONWARNING);
            bCommitted = false;
        }
        NotifyEndEdit(bCommitted);
        if (m_pList->m_pTextEdit == this)
            m_pList->m_pTextEdit = nullptr;
    }
    DestroyWindow();
}

void CListCellEdit::PostNcDestroy()
{
    DeleteObjectLater();
}

// ---- IP address editor ----

CListCellIPEdit::CListCellIPEdit(CEditListCtrl* pList, int nItem, int nSubItem, const CString& strInitText)
    : m_pList(pList), m_nItem(nItem), m_nSubItem(nSubItem), m_strInitText(strInitText)
{
}

BOOL CListCellIPEdit::CreateOver(const CRect& rect)
{
    if (!Create(WS_CHILD | WS_VISIBLE | WS_BORDER, rect, m_pList, EDITLIST_IP_ID))
        return FALSE;
    SetWindowText(m_strInitText);
    return TRUE;
}

LRESULT CListCellIPEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_KILLFOCUS) {
        EndEdit();
        return 0;
    }
    return CIPAddressCtrl::WindowProc(message, wParam, lParam);
}

// Stores into the row the editor was opened on, whatever row is current now.
void CListCellIPEdit::EndEdit()
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    if (m_pList) {
        CString text;
        GetWindowText(text);
        m_pList->OnEndLabelEdit(m_nItem, m_nSubItem, text);
        BYTE ip[4];
        GetAddress(ip[0], ip[1], ip[2], ip[3]);
        if (m_pList->m_nEditMode == EDITLIST_MAPPING && m_nItem >= 0 && m_nItem < EDITLIST_MAP_ENTRIES) {
            CListMapEntry& entry = m_pList->m_MapEntries[m_nItem];
            std::copy(ip, ip + 4, entry.m_ip);
            entry.m_strIp = text;
        } else if (m_pList->m_nEditMode == EDITLIST_ADDRESS && m_nItem >= 0 && m_nItem < EDITLIST_ADDRESSES) {
            CListAddressEntry& entry = m_pList->m_Addresses[m_nItem];
            std::copy(ip, ip + 4, entry.m_ip);
            entry.m_strIp = text;
        }
        if (m_pList->m_pIpEdit == this)
            m_pList->m_pIpEdit = nullptr;
    }
    DestroyWindow();
}

void CListCellIPEdit::PostNcDestroy()
{
    DeleteObjectLater();
}

// ---- drop-down list ----

CListCellCombo::CListCellCombo(CEditListCtrl* pList, int nItem, int nSubItem, const CString& strInitText)
    : m_pList(pList), m_nItem(nItem), m_nSubItem(nSubItem), m_strInitText(strInitText)
{
}

BOOL CListCellCombo::CreateOver(const CRect& rect)
{
    if (!Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, rect, m_pList, EDITLIST_COMBO_ID))
        return FALSE;
    SetFocus();
    return TRUE;
}

void CListCellCombo::OnSelChange()
{
    if (!m_pList)
        return;
    CEditListCtrl& list = *m_pList;
    const int s = GetCurSel();
    if (s < 0)
        return;
    CString chosen;
    GetLBText(s, chosen);
    if (list.m_nEditMode == EDITLIST_MAPPING && list.m_nCurRow >= 0 && list.m_nCurRow < EDITLIST_MAP_ENTRIES) {
        CListMapEntry& entry = list.m_MapEntries[list.m_nCurRow];
        if (m_nSubItem == 3) {
            const int code = MapTypeCode(chosen);
            if (code)
                entry.m_nType = code;
            entry.m_nNumber = 1;
            list.SetItemText(m_nItem, 4, "01");
        } else {
            entry.m_nNumber = s + 1;
        }
    } else if (list.m_nEditMode == EDITLIST_DATAREG) {
        BYTE* record = list.m_DataRegs + DATAREG_RECORD_SIZE * list.m_nCurRow;
        list.SetItemText(list.m_nCurRow, 3, s > 0 ? "01" : "00000");
        record[2] = BYTE(s > 0 ? (s + 1) * 16 : 0);
        record[3] = BYTE(s > 0 ? 1 : 0);
        record[4] = 0;
        if (s <= 12)
            list.SetItemText(list.m_nCurRow, 4, DataRegRangeText(s > 0 ? s + 1 : 0, list.m_bSignedValues));
    }
}

void CListCellCombo::OnKillFocus(CWnd* pNewWnd)
{
    CComboBox::OnKillFocus(pNewWnd);
    EndEdit();
}

void CListCellCombo::EndEdit()
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    if (m_pList) {
        CString text;
        GetWindowText(text);
        m_pList->OnEndLabelEdit(m_nItem, m_nSubItem, text);
        if (m_pList->m_pCombo == this)
            m_pList->m_pCombo = nullptr;
    }
    DestroyWindow();
}

void CListCellCombo::PostNcDestroy()
{
    DeleteObjectLater();
}
