// Judging typed operand numbers: a third digit typed into a full field
// overwrites the digit after the caret, so the field always holds two.
#include "ladder_editor/OperandNumberEntry.h"

#include "ladder/OperandNames.h"
#include "platform/CDialog.h"
#include "platform/CEdit.h"

namespace {

// The character before the caret replaces the one after it (at the start
// the first replaces the second); the last two remain.
CString Overwritten(const CString& text, int caret)
{
    CString kept = text;
    if (caret <= 0)
        kept = text.Left(1) + text.Mid(2);
    else if (caret < text.GetLength())
        kept = text.Left(caret) + text.Mid(caret + 1);
    return kept.Right(2);
}

} // namespace

TypedNumber JudgeTypedNumber(CString typed, int caret, int largest, BOOL clipToLargest)
{
    TypedNumber result;
    result.caret = caret;
    if (typed.GetLength() > 2) {
        typed = Overwritten(typed, caret);
        result.caret = caret > 2 ? 2 : caret;
    }
    result.text = typed;
    if (typed.IsEmpty() || typed == "0") {
        result.accepted = TRUE;
        result.value = 1;
        return result;
    }
    const CString digits = typed.GetLength() == 1 ? "0" + typed : typed;
    const int high = HexDigitValue(digits[0]), low = HexDigitValue(digits[1]);
    if (high < 0 || low < 0)
        return result;
    int value = high * 16 + low;
    if (value == 0)
        return result;
    if (largest && value > largest) {
        if (!clipToLargest)
            return result;
        value = largest;
        result.text.Format("%.2X", largest);
    }
    result.accepted = TRUE;
    result.value = value;
    // After the second digit the caret goes back to the start.
    if (result.text.GetLength() == 2 && result.caret >= 2)
        result.caret = 0;
    return result;
}

TypedNumber TakeTypedNumber(CDialog& page, int id, int largest, BOOL clipToLargest)
{
    auto* edit = static_cast<CEdit*>(page.GetDlgItem(id));
    CString text;
    page.GetDlgItemText(id, text);
    int start = 0, end = 0;
    edit->GetSel(start, end);
    if (text.GetLength() == 1)
        end = 1;
    TypedNumber typed = JudgeTypedNumber(text, end, largest, clipToLargest);
    if (typed.accepted) {
        if (typed.text != text)
            page.SetDlgItemText(id, typed.text);
        edit->SetSel(typed.caret, typed.caret);
    }
    return typed;
}
