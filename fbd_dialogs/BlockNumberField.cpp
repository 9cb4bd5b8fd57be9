// Typing into a block number edit is undone at once when it leaves the
// hexadecimal digits or the kind's numbers; OK refuses a number another
// block of the kind holds.
#include "fbd_dialogs/BlockNumberField.h"

#include "link/CBlockNameTable.h"
#include "platform/CDialog.h"
#include "platform/CEdit.h"
#include "platform/Shell.h"
#include "resource.h"

#include <algorithm>
#include <cstdlib>

// Checks the text typed into the number and value edits of the block dialogs, and restores the
// edit when a text is refused. During typing, FilterBlockNumberTyping gets text already read from
// the edit and keeps it in upper case or goes back to the text before. At OK, AcceptBlockNumber
// turns the text into a number and tests it against the old number, the kind's capacity and its
// used flags. BlockNumberValue checks nothing itself: "1F" gives 16 + 15 = 31 and an empty text 0,
// but a small 'f' would count 102 - 55 = 47, so callers pass upper case.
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
    // An empty text is refused as well, so deleting the last digit brings it back. "0" passes here
    // and becomes "01" only in TakeBlockNumber.
    const BOOL ok = !upper.IsEmpty() && upper.GetLength() <= 2 && IsUpperHexText(upper) &&
                    BlockNumberValue(upper) <= capacity;
    number = ok ? upper : before;
    CString shown;
    dlg.GetDlgItemText(editId, shown);
    if (shown != number)
        dlg.SetDlgItemText(editId, number);
    // Whatever follows the caret is selected, so the next key replaces it: a 1 typed over the 0 of
    // "05" gives "15" with the 5 selected.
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
    // Number n has its flag at n - 1. The test for n >= 1 must come before the unsigned casts,
    // where 0 - 1 would wrap to a huge index.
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

CString NumberInUseText(const char* prefix, int n)
{
    if (prefix)
        return DoubleUsedText(prefix, n);
    CString text;
    text.Format("Timer %.2X double used!", n);
    return text;
}

int BlockNumberBound(const CBlockKindEntry* kind, int limit)
{
    // Without a kind the bound is 0, and then only "0" and "00" can be typed.
    return std::min(limit, kind ? int(kind->m_used.size()) : 0);
}

BOOL AcceptBlockNumber(CDialog& dlg, int editId, CString& number, int oldNumber,
                       const CBlockKindEntry* kind, const char* prefix)
{
    const int n = TakeBlockNumber(dlg, editId, number);
    // The block's own number may be flagged as used by this very block, so it is accepted before
    // the flags are looked at.
    if (n == oldNumber)
        return TRUE;
    // This has to come before the test for use, which reports a number past the flags as free.
    if (!kind || size_t(n) > kind->m_used.size()) {
        CString text;
        text.LoadString(IDS_FBD_BLOCK_OVER_RANGE);
        RefuseBlockNumber(dlg, editId, text);
        return FALSE;
    }
    if (IsBlockNumberUsed(kind, n)) {
        RefuseBlockNumber(dlg, editId, NumberInUseText(prefix, n));
        return FALSE;
    }
    return TRUE;
}

BOOL IsValueFieldText(const CString& text, const ValueFieldRule& rule)
{
    if (text.GetLength() > rule.maxLength)
        return FALSE;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        if (!(ch >= '0' && ch <= '9') && !(rule.isSigned && ch == '-' && i == 0))
            return FALSE;
    }
    // The range is tested at each change, not only at the end: with a lowest value of 1, an empty
    // text counts 0 and is refused.
    const long value = std::atol(text.GetString());
    return value >= rule.lowest && value <= rule.highest;
}

void RestoreValueField(CDialog& dlg, int editId, CString& field, const CString& before)
{
    CEdit* edit = static_cast<CEdit*>(dlg.GetDlgItem(editId));
    int start = 0, end = 0;
    if (edit)
        edit->GetSel(start, end);
    field = before;
    dlg.SetDlgItemText(editId, before);
    // The refused text can be longer than the restored one, so the caret is held within the
    // restored length.
    if (edit)
        edit->SetSel(std::min(end, before.GetLength()), -1);
}
