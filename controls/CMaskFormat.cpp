// The mask walk and the overwrite rules of the masked edits.
#include "controls/CMaskFormat.h"

#include "platform/Types.h"

// Keeps the owner's text in the form of a mask. While typing, the caret's index in the text is
// also used as the index into the mask, so literals must be in place before a digit goes behind
// them. The character handlers read the selection through Owner(), look at the mask character at
// the caret and then overwrite, append or fill in; GetValidText applies the mask to a whole text.
// The decimal and hexadecimal handlers first call TakeCharBeforeMask, which settles the cases that
// need no mask character.
void CMaskFormat::SetMask(const CString& mask)
{
    if (mask == m_strMask)
        return;
    m_strMask = mask;
    RedrawOwner();
}

CString CMaskFormat::GetDigits() const
{
    CString digits;
    const CString& text = Owner().GetWindowText();
    for (int i = 0; i < text.GetLength(); i++)
        if (IsDigitChar(BYTE(text[i])))
            digits += text[i];
    return digits;
}

// Digits fill the "#" places in order with the literals before them put in;
// a non-digit that is not its place's literal ends the text; the rest of a
// text longer than the mask is cut.
CString CMaskFormat::GetValidText() const
{
    const CString& text = Owner().GetWindowText();
    if (m_strMask.IsEmpty())
        return text;
    const int m = m_strMask.GetLength();
    CString result;
    int j = 0;
    for (int i = 0; i < text.GetLength() && j < m; i++, j++) {
        const char c = text[i];
        // Mask "##/##" with text "1234": 1 and 2 fill places 0 and 1, the 3 meets "/" at j = 2,
        // which is copied first, and the result is "12/34".
        if (IsPlaceDigit(BYTE(c))) {
            while (j < m && m_strMask[j] != '#')
                result += m_strMask[j++];
            // When only literals were left, the loop above runs to the mask's end: they stay and
            // the digit is dropped.
            if (j < m)
                result += c;
        } else if (c == m_strMask[j]) {
            result += c;
        } else {
            break;
        }
    }
    return result;
}

void CMaskFormat::SelectPlace(int s, int e, int t)
{
    const int m = m_strMask.GetLength();
    if (s < e)
        Owner().SetSel(s, e);
    else if (t < m)
        Owner().SetSel(s, s);
    else
        Owner().SetSel(s, s + 1);
}

void CMaskFormat::FillLiteralsThenRetype(int s, unsigned c)
{
    // p counts from s. With mask "##/##" and s = 2 it is 1, so "/" is written over 2 to 3 and the
    // digit comes back with the caret at 3. Without a further "#" the digit is dropped.
    const int p = m_strMask.Mid(s).Find('#');
    if (p < 0)
        return;
    Owner().SetSel(s, s + p);
    Owner().ReplaceSel(m_strMask.Mid(s, p));
    Owner().PostKey(c);
}

bool CMaskFormat::HandleControlChar(unsigned c, int s, int t)
{
    if (IsPrintableChar(c))
        return false;
    if (c == VK_BACK && s != t)
        Owner().SendKeyDown(VK_DELETE);
    else
        PassCharToOwner(c);
    return true;
}

void CMaskFormat::OnChar(unsigned c)
{
    CValidEditModel& owner = Owner();
    const int m = m_strMask.GetLength();
    int s = 0;
    int e = 0;
    owner.GetSel(s, e);
    const int t = owner.GetWindowTextLength();
    if (m == 0) {
        PassCharToOwner(c);
        return;
    }
    // Keeps m_strMask[s] below within the mask. Backspace may pass because HandleControlChar takes
    // it before that read.
    if (s >= m && c != VK_BACK)
        return;
    if (HandleControlChar(c, s, t) || !OwnerCanAcceptChar(c))
        return;
    const char k = m_strMask[s];
    if (k == '#') {
        if (!IsDigitChar(c))
            return;
        if (s == t) {
            PassCharToOwner(c);
            return;
        }
        // The Delete rule removes a selection that reaches the end or a lone last character;
        // elsewhere it leaves the text alone and ReplaceRange does the overwriting.
        owner.SendKeyDown(VK_DELETE);
        SelectPlace(s, e, t);
        ReplaceRange(owner.GetAnchor(), owner.GetCaret(), c);
        // Steps over a point that follows the digit just typed.
        owner.SendChar('.');
    } else if (BYTE(k) == c) {
        if (s < t)
            ReplaceRange(s, t < m ? s : s + 1, c);
        else
            PassCharToOwner(c);
    } else if (IsDigitChar(c)) {
        FillLiteralsThenRetype(s, c);
    }
}

void CMaskFormat::OnKeyDown(unsigned vk)
{
    if (vk != VK_DELETE) {
        Owner().DefKeyDown(vk);
        return;
    }
    int s = 0;
    int e = 0;
    Owner().GetSel(s, e);
    const int t = Owner().GetWindowTextLength();
    // Deletes only where no later literal would shift. In "12/34" (t = 5) the caret at 4 may
    // delete, the caret at 1 may not.
    if (e == t || (s == e && s == t - 1))
        Owner().DefKeyDown(VK_DELETE);
}

// ---- decimal ----

void CDecimalMaskFormat::PadToPoint(int s, int q)
{
    CValidEditModel& owner = Owner();
    const int n = q - s;
    // A copy, since the owner's text changes in the loop. Mask "###.#", text "5", caret 1: n = 2,
    // the text becomes "05", then "005", and s ends at 3, the place of the point.
    const CString arrived = owner.GetWindowText();
    CString zeros;
    for (int i = 0; i < n; i++) {
        zeros += '0';
        owner.SendSetText(zeros + arrived);
        s++;
    }
    owner.SetSel(s, s + n - 1);
    owner.SendChar('.');
}

// What the decimal and hexadecimal masks do alike before their own rules:
// no mask, a caret past the mask and the control keys. TRUE when the
// character was taken; else the caret s, selection end e and text length t.
bool CMaskFormat::TakeCharBeforeMask(unsigned c, int& s, int& e, int& t)
{
    CValidEditModel& owner = Owner();
    const int m = m_strMask.GetLength();
    owner.GetSel(s, e);
    t = owner.GetWindowTextLength();
    if (m == 0) {
        CMaskFormat::OnChar(c);
        return true;
    }
    // Returning true without acting swallows the character and keeps the callers from reading the
    // mask past its end.
    if (s >= m && c != VK_BACK)
        return true;
    if (!IsPrintableChar(c)) {
        if (c == VK_BACK && s != t)
            owner.SendKeyDown(VK_DELETE);
        else
            CMaskFormat::OnChar(c);
        return true;
    }
    return false;
}

void CDecimalMaskFormat::OnChar(unsigned c)
{
    CValidEditModel& owner = Owner();
    int s = 0;
    int e = 0;
    int t = 0;
    if (TakeCharBeforeMask(c, s, e, t))
        return;
    const char k = m_strMask[s];
    const int q = m_strMask.Find('.');
    if (k == '#') {
        if (IsDigitChar(c) && s < t) {
            owner.SendKeyDown(VK_DELETE);
            SelectPlace(s, e, t);
            ReplaceRange(owner.GetAnchor(), owner.GetCaret(), c);
        } else if (IsDigitChar(c)) {
            // At the end of the text the base rule just appends the digit and does not step over a
            // point.
            CMaskFormat::OnChar(c);
        } else if (c == '.' && q >= 0 && s < q) {
            PadToPoint(s, q);
        }
    } else if (BYTE(k) == c) {
        if (s < t)
            ReplaceRange(s, t < m_strMask.GetLength() ? s : s + 1, c);
        else
            CMaskFormat::OnChar(c);
    } else if (IsDigitChar(c)) {
        FillLiteralsThenRetype(s, c);
    }
}

// ---- hexadecimal ----

bool CHexMaskFormat::IsPlaceDigit(unsigned c) const
{
    // The range test comes first because the cast would fold larger codes onto digits: 0x141 would
    // become 0x41, "A".
    return c < 0x80 && HexDigitValue(char(c)) >= 0;
}

void CHexMaskFormat::OnChar(unsigned c)
{
    CValidEditModel& owner = Owner();
    int s = 0;
    int e = 0;
    int t = 0;
    if (TakeCharBeforeMask(c, s, e, t))
        return;
    const char k = m_strMask[s];
    if (k == '#') {
        if (!IsPlaceDigit(c))
            return;
        SelectPlace(s, e, t);
        ReplaceRange(owner.GetAnchor(), owner.GetCaret(), c);
    } else if (BYTE(k) == c) {
        if (s < t)
            ReplaceRange(s, s + 1, c);
        else
            CMaskFormat::OnChar(c);
    } else if (IsDigitChar(c)) {
        FillLiteralsThenRetype(s, c);
    }
}

int CHexMaskFormat::HexToInt(CString text)
{
    text.MakeUpper();
    // 32-bit arithmetic that wraps, as the stored registers do.
    uint32_t value = 0;
    uint32_t weight = 1;
    for (int i = text.GetLength() - 1; i >= 0; i--) {
        // "1F" gives 15 * 1 + 1 * 16 = 31, and "FFFFFFFF" comes back as -1. After eight digits the
        // weight has wrapped to 0, so digits further left add nothing.
        value += uint32_t(HexDigitValue(text[i])) * weight;
        weight *= 16;
    }
    return int(value);
}
