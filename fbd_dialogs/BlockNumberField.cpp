// Typing into a block number edit is undone at once when it leaves the
// hexadecimal digits or the kind's numbers; OK refuses a number another
// block of the kind holds.
#include "fbd_dialogs/BlockNumberField.h"

#include "link/CBlockNameTable.h"
#include "platform/CDialog.h"
#include "platform/CEdit.h"
#include "platform/Shell.h"
#include "resource.h"

int BlockNumberValue(const CString& text)
{
    int value = 0;
    int weight = 1;
    for (int i = text.GetLength() - 1; i >= 0; --i, weight *= 16) {
        const char c = text[i];
        value += weight * (c >= '0' && c <= '9' ? c - '0' : c - 55);
    }
    return value;
}

namespace {

BOOL IsUpperHexText(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return FALSE;
    }
    return TRUE;
}

void SelectAll(CDialog& dlg, int editId)
{
    if (CEdit* edit = static_cast<CEdit*>(dlg.GetDlgItem(editId)))
        edit->SetSel(0, -1);
}

} // namespace

void FilterBlockNumberTyping(CDialog& dlg, int editId, CString& number, const CString& before,
                             int capacity)
{
    CEdit* edit = static_cast<CEdit*>(dlg.GetDlgItem(editId));
    if (!edit)
        return;
    int start = 0, end = 0;
    edit->GetSel(start, end);
    CString upper = number;
    upper.MakeUpper();
    const BOOL ok = !upper.IsEmpty() && upper.GetLength() <= 2 && IsUpperHexText(upper) &&
                    BlockNumberValue(upper) <= capacity;
    number = ok ? upper : before;
    CString shown;
    dlg.GetDlgItemText(editId, shown);
    if (shown != number)
        dlg.SetDlgItemText(editId, number);
    if (ok)
        edit->SetSel(end, -1);
    else
        edit->SetSel(0, -1);
}

int TakeBlockNumber(CDialog& dlg, int editId, CString& number)
{
    if (number == "0" || number == "00") {
        number = "01";
        dlg.SetDlgItemText(editId, number);
    }
    return BlockNumberValue(number);
}

BOOL IsBlockNumberUsed(const CBlockKindEntry* kind, int n)
{
    return kind && n >= 1 && size_t(n) <= kind->m_used.size() && kind->m_used[size_t(n) - 1] == 1;
}

void RefuseBlockNumber(CDialog& dlg, int editId, const CString& message)
{
    AfxMessageBox(message, MB_OK);
    dlg.GotoDlgCtrl(dlg.GetDlgItem(editId));
    SelectAll(dlg, editId);
}

CString DoubleUsedText(const char* prefix, int n)
{
    CString format;
    format.LoadString(IDS_FBD_DOUBLE_USED);
    CString text;
    text.Format(format.GetString(), n);
    return CString(prefix) + text;
}
