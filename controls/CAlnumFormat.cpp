// The free-text rules: cut to the length, refused characters removed.
#include "controls/CAlnumFormat.h"

#include "platform/Shell.h"

void CAlnumFormat::SetRefusedChars(const CString& refused)
{
    if (refused == m_strRefused)
        return;
    m_strRefused = refused;
    RedrawOwner();
}

void CAlnumFormat::SetMaxLength(int maxLength)
{
    if (maxLength == m_nMaxLength)
        return;
    m_nMaxLength = maxLength;
    RedrawOwner();
}

// The cut comes before the removal, so refused characters use up length: with a limit of 4 and "-"
// refused, "AB-CD" becomes "AB-C", then "ABC".
CString CAlnumFormat::GetValidText() const
{
    CString text = Owner().GetWindowText();
    if (m_nMaxLength > 0)
        text = text.Left(m_nMaxLength);
    // Runs backwards so that a deletion shifts only characters already checked.
    for (int i = text.GetLength() - 1; i >= 0; i--)
        if (m_strRefused.Find(text[i]) >= 0)
            text.Delete(i);
    return text;
}

void CAlnumFormat::OnChar(unsigned c)
{
    CValidEditModel& owner = Owner();
    // Without the range test the narrowing to char would let 0x141 match a refused "A".
    if (!m_strRefused.IsEmpty() && c < 0x100 && m_strRefused.Find(char(c)) >= 0) {
        owner.Beep();
        return;
    }
    if (m_nMaxLength > 0 && owner.GetWindowTextLength() >= m_nMaxLength && IsPrintableChar(c)) {
        int s = 0;
        int e = 0;
        owner.GetSel(s, e);
        // With the caret at the limit nothing is left to overwrite, and the key is dropped.
        if (s < m_nMaxLength)
            ReplaceRange(s, s + 1, c);
        return;
    }
    PassCharToOwner(c);
}
