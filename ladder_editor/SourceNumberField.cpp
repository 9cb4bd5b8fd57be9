// Typed operand numbers: the text is judged as typed, so a digit typed at
// the start of "12" gives "52" and one typed at its end gives "25"; the
// caret goes back to the start after two digits for the next overwrite.
#include "ladder_editor/SourceNumberField.h"

#include "ladder/CoilRecords.h"
#include "ladder_editor/OperandNumberEntry.h"
#include "platform/CDialog.h"
#include "platform/CEdit.h"

namespace {

const int DR_SOURCE = 7;

} // namespace

BOOL ValidateSourceNumber(CString& text, int caret, int source)
{
    // Any value for the constant; DR numbers above F0 are taken as F0.
    const BOOL dr = source == DR_SOURCE;
    const int largest = source <= 0 ? 0 : dr ? 0xF0 : SourceNumberLimit(source);
    const TypedNumber typed = JudgeTypedNumber(text, caret, largest, dr);
    if (typed.accepted)
        text = typed.text;
    return typed.accepted;
}

int SourceNumberValue(const CString& text)
{
    int value = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        value = value * 16 + (HexDigitValue(text[i]) < 0 ? 0 : HexDigitValue(text[i]));
    return value < 1 ? 1 : value;
}

BOOL TakeSourceNumber(CDialog& page, int editId, int source, CString& shown, BOOL& filling, int& number)
{
    auto* edit = static_cast<CEdit*>(page.GetDlgItem(editId));
    CString text;
    edit->GetWindowText(text);
    int s = 0, e = 0;
    edit->GetSel(s, e);
    if (text.GetLength() == 1)
        s = e = 3;
    const CString typed = text;
    const BOOL accepted = ValidateSourceNumber(text, s, source);
    if (accepted)
        shown = text;
    if (!accepted || text != typed) {
        filling = TRUE;
        edit->SetWindowText(shown);
        filling = FALSE;
    }
    if (!accepted)
        return FALSE;
    if (s == 2)
        s = e = 0;
    edit->SetSel(s, e);
    number = SourceNumberValue(text);
    return TRUE;
}
