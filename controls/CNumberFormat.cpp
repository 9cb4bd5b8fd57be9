// The number rules: the valid form walk, the mask reading and the typed
// character and Delete handling with the caret kept beside its digit.
#include "controls/CNumberFormat.h"

#include "controls/LocaleNumbers.h"
#include "platform/Types.h"

#include <cstdlib>
#include <cstring>

// Holds a text to the form of a number: prefix, sign, grouped whole digits, point and decimals.
// OnChar sends each typed character to the rule for prefix, sign, point or digit, along with the
// separator count and point position from before the edit. RefreshGrouping then writes back the
// form GetValidText builds and moves the caret by the separators gained or lost. ExtractNumber
// leaves out the separators, so digits can be counted. In the constructor the sign of maxWhole
// sets the minus rule: 9 means nine digits with a minus allowed, -9 nine digits without.
CNumberFormat::CNumberFormat(int maxWhole, int maxDecimals)
    : m_nMaxWhole(maxWhole < 0 ? -maxWhole : maxWhole),
      m_nMaxDecimals(maxDecimals < 0 ? 0 : maxDecimals),
      m_bNegative(maxWhole >= 0)
{
    const LocaleNumberSettings locale = CurrentLocaleNumbers();
    KeepGiven(m_cNegative, locale.negativeSign);
    KeepGiven(m_cPoint, locale.decimalPoint);
    KeepGiven(m_cSeparator, locale.groupSeparator);
}

void CNumberFormat::UseCurrencySettings()
{
    // These are fallbacks: an empty currency text or a count below 0 leaves them, while 0 counts
    // as a real setting, meaning no groups or no decimals.
    m_nDigitsPerGroup = 3;
    m_nMaxDecimals = 2;
    m_strPrefix = "$";
    const LocaleNumberSettings locale = CurrentLocaleNumbers();
    if (!locale.currency.IsEmpty())
        m_strPrefix = locale.currency;
    if (locale.currencyGrouping >= 0)
        m_nDigitsPerGroup = locale.currencyGrouping;
    if (locale.currencyDigits >= 0)
        m_nMaxDecimals = locale.currencyDigits;
    KeepGiven(m_cPoint, locale.currencyPoint);
    KeepGiven(m_cSeparator, locale.currencySeparator);
}

// ---- settings ----

void CNumberFormat::SetMask(const CString& mask)
{
    m_nMaxWhole = m_nMaxDecimals = m_nDigitsPerGroup = 0;
    // A new mask allows the minus again, so SetNegativeAllowed(false) has to come after SetMask to
    // last.
    m_bNegative = true;
    m_strPrefix.Empty();
    const int length = mask.GetLength();
    int places = 0;
    int pointAt = -1;
    // Read from the right, so the decimals come first. In "$###,###.##" two places are counted
    // before the point and become m_nMaxDecimals, the next six count as whole digits, and "$" ends
    // the walk as the prefix.
    for (int i = length - 1; i >= 0; i--) {
        const char c = mask[i];
        if (c == '#') {
            if (pointAt < 0)
                places++;
            else
                m_nMaxWhole++;
        } else if ((c == '.' || c == m_cPoint) && pointAt < 0) {
            pointAt = i;
            m_cPoint = c;
            m_nMaxDecimals = places;
            places = 0;
        } else if (c == ',' || c == m_cSeparator) {
            // The separator nearest the point sets the group size, and later ones are passed over.
            // In "###,###.##" the point is at 7 and the comma at 3: 7 - 3 - 1 = 3.
            if (m_nDigitsPerGroup == 0) {
                m_nDigitsPerGroup = (pointAt >= 0 ? pointAt : length) - i - 1;
                m_cSeparator = c;
            }
        } else {
            m_strPrefix = mask.Left(i + 1);
            break;
        }
    }
    // Without a point the places counted were whole digits, and m_nMaxDecimals stays 0.
    if (pointAt < 0)
        m_nMaxWhole = places;
    else
        m_nMaxWhole += places;
    RedrawOwner();
}

CString CNumberFormat::GetMask() const
{
    CString zeros(m_nMaxWhole > 0 ? CString('0', m_nMaxWhole) : CString());
    if (m_nMaxDecimals > 0)
        zeros += CString(m_cPoint) + CString('0', m_nMaxDecimals);
    // InsertGroupSeparators puts the prefix in front of the zeros, so Mid cuts it off before it is
    // added once here. Six whole digits, two decimals and groups of three give "000,000.00", then
    // "###,###.##".
    CString mask = m_strPrefix + InsertGroupSeparators(zeros).Mid(m_strPrefix.GetLength());
    mask.Replace('0', '#');
    return mask;
}

void CNumberFormat::SetMaxWholeDigits(int count)
{
    // The sign of count sets the minus rule here too, so this call overrides an earlier
    // SetNegativeAllowed.
    const bool bNegative = count >= 0;
    const int digits = count < 0 ? -count : count;
    if (digits == m_nMaxWhole && bNegative == m_bNegative)
        return;
    m_nMaxWhole = digits;
    m_bNegative = bNegative;
    RedrawOwner();
}

void CNumberFormat::SetMaxDecimalPlaces(int count)
{
    if (count == m_nMaxDecimals)
        return;
    m_nMaxDecimals = count;
    RedrawOwner();
}

void CNumberFormat::SetNegativeAllowed(bool bAllowed)
{
    if (bAllowed == m_bNegative)
        return;
    m_bNegative = bAllowed;
    RedrawOwner();
}

void CNumberFormat::SetDigitsPerGroup(int count)
{
    if (count == m_nDigitsPerGroup)
        return;
    m_nDigitsPerGroup = count;
    RedrawOwner();
}

void CNumberFormat::SetPrefix(const CString& prefix)
{
    if (prefix == m_strPrefix)
        return;
    m_strPrefix = prefix;
    RedrawOwner();
}

double CNumberFormat::GetValue() const
{
    // The standard form puts "-" and "." in place of the locale's own characters, as strtod
    // expects in the "C" locale. An empty text gives 0.
    return strtod(ExtractNumber(Owner().GetWindowText(), true), nullptr);
}

// ---- number texts ----

CString CNumberFormat::ExtractNumber(const CString& text, bool bStandard) const
{
    CString number;
    for (int i = 0; i < text.GetLength(); i++) {
        const char c = text[i];
        if (IsDigitChar(BYTE(c)))
            number += c;
        else if (c == m_cNegative)
            number += bStandard ? '-' : c;
        else if (c == m_cPoint)
            number += bStandard ? '.' : c;
    }
    return number;
}

int CNumberFormat::CountGroupSeparators(const CString& text) const
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); i++)
        if (text[i] == m_cSeparator)
            count++;
    return count;
}

CString CNumberFormat::InsertGroupSeparators(const CString& number) const
{
    const int point = number.Find(m_cPoint);
    CString whole = point >= 0 ? number.Left(point) : number;
    const CString decimals = point >= 0 ? number.Mid(point) : CString();
    if (m_nDigitsPerGroup > 0) {
        const int signs = !whole.IsEmpty() && whole[0] == m_cNegative ? 1 : 0;
        // Goes from right to left so that an insertion does not shift the positions still to come.
        // "-1234567" in groups of three gets separators at 5 and 2: "-1,234,567". Stopping at
        // signs keeps a separator from standing right behind the minus, as in "-123,456".
        for (int at = whole.GetLength() - m_nDigitsPerGroup; at > signs; at -= m_nDigitsPerGroup)
            whole.Insert(at, m_cSeparator);
    }
    // An empty number stays empty, without even the prefix; a lone point still gets it.
    if (whole.IsEmpty() && point < 0)
        return CString();
    return m_strPrefix + whole + decimals;
}

CString CNumberFormat::GetValidText() const
{
    const CString& text = Owner().GetWindowText();
    const int p = m_strPrefix.GetLength();
    CString r;
    int point = -1;
    bool bSign = false;
    for (int i = 0; i < text.GetLength(); i++) {
        const char c = text[i];
        if (i == p && c == m_cNegative && m_bNegative) {
            r += c;
            bSign = true;
        } else if (IsDigitChar(BYTE(c))) {
            // Surplus whole digits are skipped so that the point behind them is still reached,
            // while a surplus decimal ends the walk. With three whole digits and one decimal
            // "12345.67" becomes "123.6".
            if (point < 0 && r.GetLength() == m_nMaxWhole + (bSign ? 1 : 0))
                continue;
            if (point >= 0 && r.GetLength() - point - 1 == m_nMaxDecimals)
                break;
            r += c;
        } else if (c == m_cPoint && point < 0) {
            // Stopping here turns "12.5" into "12"; going on would make it "125".
            if (m_nMaxDecimals == 0)
                break;
            r += c;
            point = r.GetLength() - 1;
        }
    }
    return InsertGroupSeparators(r);
}

// ---- typing ----

void CNumberFormat::RefreshGrouping(int separatorsBefore)
{
    CValidEditModel& owner = Owner();
    int start = 0;
    int end = 0;
    // Read before the text is set, since setting it moves the selection.
    owner.GetSel(start, end);
    const int p = m_strPrefix.GetLength();
    const CString valid = GetValidText();
    // With no number left and the caret no further than the prefix, only the part of the prefix
    // before the caret stays, so the prefix can be typed or erased step by step.
    if (valid.IsEmpty() && start <= p)
        owner.SendSetText(m_strPrefix.Left(start));
    else
        owner.SendSetText(valid);
    // A 4 typed behind "123" gives "1234" with the caret at 4; the text becomes "1,234", shift is
    // 1, and the caret lands at 5, still behind the 4.
    const int shift = CountGroupSeparators(valid) - separatorsBefore;
    if (shift != 0 && start > p) {
        start += shift;
        end += shift;
    }
    owner.SetSel(start, end, true);
}

void CNumberFormat::TakeCharThenRefresh(unsigned c, bool bAdjust, int separators, int pointInNumber)
{
    PassCharToOwner(c);
    // Both counts must come from before the character. Without bAdjust the text is regrouped only
    // when the point appeared, vanished or moved within the number.
    if (bAdjust || ExtractNumber(Owner().GetWindowText(), false).Find(m_cPoint) != pointInNumber)
        RefreshGrouping(separators);
}

void CNumberFormat::OnCharInPrefix(unsigned c, int s, int t)
{
    CValidEditModel& owner = Owner();
    const int p = m_strPrefix.GetLength();
    if (c == BYTE(m_strPrefix[s])) {
        if (t > s)
            ReplaceRange(s, s + 1, c);
        else
            PassCharToOwner(c);
    } else if (IsDigitChar(c) || c == BYTE(m_cNegative) || c == BYTE(m_cPoint)) {
        // A number character typed inside the prefix completes the prefix first. With prefix "EUR
        // " and the caret at 1, "UR " is written over 1 to 4 and the character follows at 4.
        owner.SetSel(s, p);
        owner.ReplaceSel(m_strPrefix.Mid(s));
        PassCharToOwner(c);
    }
}

// The sign is toggled wherever the caret stands; the selection moves with it.
void CNumberFormat::OnSignChar(int s, int e, int separators, int pointInNumber)
{
    CValidEditModel& owner = Owner();
    const int p = m_strPrefix.GetLength();
    const CString number = ExtractNumber(owner.GetWindowText(), false);
    const bool bSigned = !number.IsEmpty() && number[0] == m_cNegative;
    const char sign[2] = { m_cNegative, 0 };
    if (s == p) {
        // Directly before an existing minus the sign is written over itself, so the number stays
        // negative.
        if (bSigned)
            ReplaceRange(s, s + 1, BYTE(m_cNegative));
        else
            TakeCharThenRefresh(BYTE(m_cNegative), false, separators, pointInNumber);
    } else if (bSigned) {
        owner.SetSel(p, p + 1);
        owner.ReplaceSel("");
        // OnChar handles carets inside the prefix elsewhere, so s is above p here and s - 1 cannot
        // fall into the prefix.
        owner.SetSel(s - 1, e - 1);
    } else {
        owner.SetSel(p, p);
        owner.ReplaceSel(sign);
        owner.SetSel(s + 1, e + 1);
    }
}

void CNumberFormat::OnDigitChar(unsigned c, int s, int separators, int pointInNumber)
{
    CValidEditModel& owner = Owner();
    const CString text = owner.GetWindowText();
    const CString number = ExtractNumber(text, false);
    const int pointInText = text.Find(m_cPoint);
    if (pointInText >= 0 && pointInText < s) {
        // A free decimal place takes the digit; when all are filled, the digit at the caret is
        // overwritten. In "1.25" with two decimals, carets 2 and 3 overwrite, while caret 4 is
        // behind the last place and the digit is dropped.
        const int decimals = number.GetLength() - pointInNumber - 1;
        if (decimals < m_nMaxDecimals)
            TakeCharThenRefresh(c, false, separators, pointInNumber);
        else if (s <= pointInText + m_nMaxDecimals)
            ReplaceRange(s, s + 1, c);
        return;
    }
    const int flag = !number.IsEmpty() && number[0] == m_cNegative ? 1 : 0;
    // The caret stands at the end of a full whole part. With four digits allowed, "1,234" gives 4
    // + 0 + 1 + 0 = 5, and a digit typed at 5 is dropped.
    if (s == m_nMaxWhole + flag + separators + m_strPrefix.GetLength())
        return;
    const CString whole = pointInNumber >= 0 ? number.Left(pointInNumber) : number;
    if (whole.GetLength() == m_nMaxWhole + flag) {
        // A full whole part: the digit replaces the one after the caret.
        owner.SendKeyDown(VK_DELETE);
        owner.SetSel(s, s);
        const char digit[2] = { char(c), 0 };
        owner.ReplaceSel(digit);
    } else {
        // Regroups every time, since a new whole digit can move the separators.
        TakeCharThenRefresh(c, true, separators, pointInNumber);
    }
}

void CNumberFormat::OnChar(unsigned c)
{
    CValidEditModel& owner = Owner();
    int s = 0;
    int e = 0;
    owner.GetSel(s, e);
    const CString text = owner.GetWindowText();
    const int t = text.GetLength();
    const int separators = CountGroupSeparators(text);
    const int pointInNumber = ExtractNumber(text, false).Find(m_cPoint);
    // Backspace is let past the prefix rule and reaches the control character branch at the end.
    if (s < m_strPrefix.GetLength() && c != VK_BACK) {
        OnCharInPrefix(c, s, t);
    } else if (c == BYTE(m_cNegative) && m_bNegative) {
        OnSignChar(s, e, separators, pointInNumber);
    } else if (c == BYTE(m_cPoint) && m_nMaxDecimals > 0) {
        const int pointInText = text.Find(m_cPoint);
        // A second point is not inserted; the caret jumps behind the one already there, on to the
        // decimals.
        if (pointInText >= 0)
            owner.SetSel(pointInText + 1, pointInText + 1);
        else
            TakeCharThenRefresh(c, false, separators, pointInNumber);
    } else if (IsDigitChar(c)) {
        OnDigitChar(c, s, separators, pointInNumber);
    } else if (!IsPrintableChar(c)) {
        // Control characters such as Backspace can remove a digit and so force a regrouping.
        // Printable characters that matched no branch, letters for example, are dropped.
        TakeCharThenRefresh(c, true, separators, pointInNumber);
    }
}

void CNumberFormat::OnKeyDown(unsigned vk)
{
    CValidEditModel& owner = Owner();
    if (vk != VK_DELETE) {
        owner.DefKeyDown(vk);
        return;
    }
    int s = 0;
    int e = 0;
    owner.GetSel(s, e);
    const int t = owner.GetWindowTextLength();
    const int p = m_strPrefix.GetLength();
    // A Delete that starts inside the prefix is refused while a number follows, unless the
    // selection runs to the end; otherwise a broken prefix would stand before the digits.
    if (s < p && t > p && e != t)
        return;
    // Counted before the deletion, because RefreshGrouping compares with the old count. Deleting
    // the 1 of "1,234" leaves ",234", which becomes "234".
    const int separators = CountGroupSeparators(owner.GetWindowText());
    owner.DefKeyDown(VK_DELETE);
    RefreshGrouping(separators);
    // e and t are the values from before the deletion. When it reached the end, the caret goes
    // back to where it began, in place of the position RefreshGrouping shifted.
    if (e == t)
        owner.SetSel(s, s);
}
