// The date format's handling of typed characters, arrow keys, Delete, paste
// and the loss of focus. A digit is typed over the character at the caret
// only when the date it makes can still fall inside the range.
#include "controls/CDateFormat.h"

#include "platform/Types.h"

// Applies typed characters, keys, paste and loss of focus to the date text. OnChar picks the field
// from the start of the selection alone and hands the character to that field's method, which
// checks it, puts it in and then repairs what it made impossible elsewhere in the date. Inside the
// text a digit replaces the one at the caret, so the fields keep their places; at the end it is
// passed to the edit control.
void CDateFormat::Overwrite(int s, int t, unsigned c)
{
    if (s < t)
        ReplaceRange(s, s + 1, c);
    else
        PassCharToOwner(c);
}

void CDateFormat::OnMonthChar(int place, int s, int t, unsigned c)
{
    if (!IsMonthDigitAllowed(place, c))
        return;
    Overwrite(s, t, c);
    if (s >= t)
        return;
    if (place == 1) {
        const bool bDayPresent = Owner().GetWindowTextLength() >= DayPos() + 2;
        if (bDayPresent && FixDay())
            Owner().SetSel(DayPos(), DayPos() + 2);
        return;
    }
    // Typing '1' over the '0' of 09 gives 19; the second digit then becomes the lowest allowed
    // behind '1', so the month reads 10 with its 0 selected. FixDay below keeps that selection.
    if (CharAt(s + 1) != 0 && !IsMonthAllowed(ReadMonth())) {
        ReplaceRange(s + 1, s + 2, unsigned(MonthDigitLow(1)));
        Owner().SetSel(s + 1, s + 2);
    }
    FixDay();
}

void CDateFormat::OnDayChar(int place, int s, int t, unsigned c)
{
    if (!IsDayDigitAllowed(place, c))
        return;
    Overwrite(s, t, c);
    if (place == 0 && s < t && CharAt(s + 1) != 0 && !IsDayAllowed(ReadDay())) {
        ReplaceRange(s + 1, s + 2, unsigned(DayDigitLow(1)));
        Owner().SetSel(s + 1, s + 2);
    }
}

// At a separator place the separator is written; a digit that may begin the
// next field writes the separator and is typed again behind it.
void CDateFormat::OnSeparatorChar(int s, unsigned c)
{
    bool bDigitForNext = false;
    if (s == 5)
        bDigitForNext = IsYearDigitAllowed(0, c);
    else if (IsDayFirst())
        bDigitForNext = IsMonthDigitAllowed(0, c);
    else
        bDigitForNext = IsDayDigitAllowed(0, c);
    if (c != BYTE(m_cSeparator) && !bDigitForNext)
        return;
    ReplaceRange(s, s + 1, BYTE(m_cSeparator));
    if (c != BYTE(m_cSeparator))
        Owner().PostKey(c);
}

void CDateFormat::OnYearChar(int s, int t, unsigned c)
{
    const int k = s - 6;
    if (!IsYearDigitAllowed(k, c))
        return;
    const char next = CharAt(s + 1);
    Overwrite(s, t, c);
    // With a minimum of 1950, '1' typed over the first digit of 2050 gives 1050, where '0' can no
    // longer follow. The rest is filled from the clamped year with 9, 5, 0, giving 1950; read
    // unclamped, 10 would not match 19 and the fill would give 1900.
    if (s < t && k < 3 && next != 0 && !IsYearDigitAllowed(k + 1, BYTE(next))) {
        CString lowest;
        for (int j = k + 1; j <= 3; j++)
            lowest += YearDigitLow(j, true);
        Owner().SetSel(s + 1, 10);
        Owner().ReplaceSel(lowest);
        Owner().SetSel(s + 1, 10);
    }
    // An unfinished year is clamped into the range, and fixing against that could change a month
    // or day that fits the year being typed.
    if (IsYearInRange(ReadYear())) {
        FixDay();
        FixMonth();
    }
}

void CDateFormat::OnChar(unsigned c)
{
    CValidEditModel& owner = Owner();
    int s = 0;
    int e = 0;
    owner.GetSel(s, e);
    const int t = owner.GetWindowTextLength();
    if (!IsPrintableChar(c)) {
        // Backspace inside the text only moves the caret, as removing a character would shift the
        // later fields.
        if (c == VK_BACK && s != t)
            owner.SendKeyDown(VK_LEFT);
        else
            PassCharToOwner(c);
        return;
    }
    if (s == MonthPos() || s == MonthPos() + 1)
        OnMonthChar(s - MonthPos(), s, t, c);
    else if (s == DayPos() || s == DayPos() + 1)
        OnDayChar(s - DayPos(), s, t, c);
    else if (s == 2 || s == 5)
        OnSeparatorChar(s, c);
    else if (s >= 6 && s <= 9)
        OnYearChar(s, t, c);
}

// Up and Down step the field under the caret within the range; the year is
// tried first, then the month, then the day.
void CDateFormat::StepField(int delta)
{
    int s = 0;
    int e = 0;
    Owner().GetSel(s, e);
    const int year = ReadYear();
    const int month = ReadMonth();
    const int day = ReadDay();
    const int cy = ClampedYear();
    const int cm = ClampedMonth();
    if (s >= 6 && s <= 10) {
        if (delta > 0 ? year >= m_min.year && year < m_max.year : m_min.year < year)
            WriteYear(year + delta);
    } else if (s >= MonthPos() && s <= MonthPos() + 2) {
        // Nothing wraps or carries: at month 12, Up does nothing. A missing month reads 0, below
        // the lowest, so neither key changes it.
        if (delta > 0 ? month >= LowestMonth(cy) && month < HighestMonth(cy) : LowestMonth(cy) < month)
            WriteMonth(month + delta);
    } else if (s >= DayPos() && s <= DayPos() + 2) {
        if (delta > 0 ? day >= LowestDay(cy, cm) && day < HighestDay(cy, cm) : LowestDay(cy, cm) < day)
            WriteDay(day + delta);
    }
}

void CDateFormat::OnKeyDown(unsigned vk)
{
    CValidEditModel& owner = Owner();
    if (vk == VK_UP || vk == VK_DOWN) {
        StepField(vk == VK_UP ? 1 : -1);
        return;
    }
    if (vk != VK_DELETE) {
        owner.DefKeyDown(vk);
        return;
    }
    int s = 0;
    int e = 0;
    owner.GetSel(s, e);
    const int t = owner.GetWindowTextLength();
    // Only the tail may go, so the fields before it keep their places. Cut and clear arrive as
    // Delete too, so a cut in the middle copies the text but removes nothing.
    if (e == t || (s == e && s == t - 1))
        owner.DefKeyDown(VK_DELETE);
}

long CDateFormat::OnPaste()
{
    CValidEditModel& owner = Owner();
    const int anchor = owner.GetAnchor();
    const int caret = owner.GetCaret();
    const CString old = owner.GetWindowText();
    owner.DefPaste();
    if (!IsValid()) {
        owner.Beep();
        // DefSetText skips the filtering in OnSetTextMsg, so an unfinished date comes back as it
        // was and not as its valid form.
        owner.DefSetText(old);
        owner.SetSel(anchor, caret);
    }
    return 0;
}

void CDateFormat::CheckOnKillFocus(bool bEmpty)
{
    CEditModelHost& host = Owner().Host();
    const unsigned beep = bEmpty ? DATE_BEEP_IF_EMPTY : DATE_BEEP_IF_INVALID;
    const unsigned set = bEmpty ? DATE_SET_IF_EMPTY : DATE_SET_IF_INVALID;
    const unsigned message = bEmpty ? DATE_MESSAGE_IF_EMPTY : DATE_MESSAGE_IF_INVALID;
    const unsigned focus = bEmpty ? DATE_FOCUS_IF_EMPTY : DATE_FOCUS_IF_INVALID;
    if (m_nFlags & beep)
        Owner().Beep();
    // An empty text is its own valid form, so a redraw would leave it empty; the blank reads as no
    // date, and the set-text filter turns it into today's date, clamped to the range.
    if ((m_nFlags & set) && bEmpty)
        Owner().SendSetText(" ");
    else if (m_nFlags & set)
        Owner().Redraw();
    if ((m_nFlags & message) && (m_nFlags & focus))
        ShowRangeMessage();
    if (m_nFlags & focus)
        host.TakeFocus();
}

void CDateFormat::OnKillFocus()
{
    if (m_nFlags & DATE_NO_FOCUS_CHECK)
        return;
    if (Owner().GetWindowText().IsEmpty())
        CheckOnKillFocus(true);
    else if (!IsValid())
        CheckOnKillFocus(false);
}
