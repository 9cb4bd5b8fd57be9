// The date format's reading, clamping and digit bounds, and its key rules.
// Positions are those of the month-first order; with the day first the two
// leading fields trade places and every rule follows its field.
#include "controls/CDateFormat.h"

#include "platform/Types.h"

#include <algorithm>
#include <cstdio>

namespace {

// Reads a ten-character date out of the edit's text, works out which digits and fields the range
// still allows, and rewrites fields or the whole text to fit. No parsed date is kept: the readers
// go back to the owner's text, so a check made after a write sees the new text. The year is
// clamped first, the month inside that year and the day inside both, and the digit bounds build on
// these clamped values. Writes cascade the same way, from year to month to day. An owner must be
// set before text is read or written.
char DigitOf(int value, int place)
{
    return char('0' + (place == 0 ? value / 10 % 10 : value % 10));
}

CString YearDigits(int year)
{
    CString text;
    text.Format("%d", year);
    return text;
}

// The selection is put back after a field is written.
class CSelectionKeeper {
public:
    explicit CSelectionKeeper(CValidEditModel& model)
        : m_model(model), m_nAnchor(model.GetAnchor()), m_nCaret(model.GetCaret())
    {
    }
    ~CSelectionKeeper() { m_model.SetSel(m_nAnchor, m_nCaret); }

private:
    CValidEditModel& m_model;
    int m_nAnchor;
    int m_nCaret;
};

}  // namespace

bool DateYMD::operator<(const DateYMD& o) const
{
    if (year != o.year)
        return year < o.year;
    if (month != o.month)
        return month < o.month;
    return day < o.day;
}

CDateFormat::CDateFormat()
{
    const LocalTime now = GetLocalTime();
    m_created = DateYMD{ now.year, now.month, now.day };
}

// ---- reading the text ----

char CDateFormat::CharAt(int pos) const
{
    const CString& text = Owner().GetWindowText();
    return pos < text.GetLength() ? text[pos] : 0;
}

// A field counts only once both its places exist: at place 0 the text "1" reads 0, while "12"
// reads 12. Reading stops at the first non-digit, so "1/" gives 1.
int CDateFormat::ReadField(int pos) const
{
    const CString& text = Owner().GetWindowText();
    if (text.GetLength() < pos + 2)
        return 0;
    int value = 0;
    for (int i = pos; i < pos + 2 && IsDigitChar(BYTE(text[i])); i++)
        value = value * 10 + (text[i] - '0');
    return value;
}

int CDateFormat::ReadYear() const
{
    const CString& text = Owner().GetWindowText();
    const int last = text.ReverseFind(m_cSeparator);
    if (last < 1)
        return 0;
    int value = 0;
    for (int i = last + 1; i < text.GetLength() && IsDigitChar(BYTE(text[i])); i++)
        value = value * 10 + (text[i] - '0');
    return value;
}

// ---- clamping ----

int CDateFormat::ClampedYear() const
{
    // A year still being typed, such as 20, is raised to a minimum of 1900 here, so callers that
    // must tell it from a finished one also ask IsYearInRange(ReadYear()).
    return std::clamp(ReadYear(), m_min.year, m_max.year);
}

int CDateFormat::LowestMonth(int year) const
{
    return year == m_min.year ? m_min.month : 1;
}

int CDateFormat::HighestMonth(int year) const
{
    return year == m_max.year ? m_max.month : 12;
}

int CDateFormat::ClampedMonth() const
{
    const int year = ClampedYear();
    return std::clamp(ReadMonth(), LowestMonth(year), HighestMonth(year));
}

int CDateFormat::LowestDay(int year, int month) const
{
    return year == m_min.year && month == m_min.month ? m_min.day : 1;
}

int CDateFormat::HighestDay(int year, int month) const
{
    if (year == m_max.year && month == m_max.month)
        return m_max.day;
    return DaysInMonth(month, year);
}

int CDateFormat::ClampedDay() const
{
    const int year = ClampedYear();
    const int month = ClampedMonth();
    return std::clamp(ReadDay(), LowestDay(year, month), HighestDay(year, month));
}

bool CDateFormat::IsInRange(const DateYMD& d) const
{
    // The calendar is checked before the range, because comparing alone would take 02/30/2021 as
    // lying between two valid dates. Year 0, which is what missing text reads as, fails here too.
    if (d.year < 1 || d.day < 1 || d.day > DaysInMonth(d.month, d.year))
        return false;
    return !(d < m_min) && !(m_max < d);
}

bool CDateFormat::IsYearInRange(int year) const
{
    return m_min.year <= year && year <= m_max.year;
}

bool CDateFormat::IsMonthAllowed(int month) const
{
    return IsInRange(DateYMD{ ClampedYear(), month, 1 });
}

bool CDateFormat::IsDayAllowed(int day) const
{
    return IsInRange(DateYMD{ ClampedYear(), ClampedMonth(), day });
}

bool CDateFormat::IsValid() const
{
    return IsInRange(DateYMD{ ReadYear(), ReadMonth(), ReadDay() });
}

// ---- digit bounds ----

char CDateFormat::MonthDigitLow(int place) const
{
    const int year = ClampedYear();
    if (place == 0)
        return year == m_min.year ? DigitOf(m_min.month, 0) : '0';
    const char f = CharAt(MonthPos());
    if (f == 0)
        return '1';
    // The minimum's month counts only for a year really typed, as an unfinished one is clamped to
    // the minimum too. With a minimum month of 3, a first digit '0' needs at least '3' behind it
    // and a '1' at least '0'.
    if (year == m_min.year && IsYearInRange(ReadYear()))
        return f == DigitOf(m_min.month, 0) ? DigitOf(m_min.month, 1) : '0';
    return f == '1' ? '0' : '1';
}

char CDateFormat::MonthDigitHigh(int place) const
{
    const int year = ClampedYear();
    if (place == 0)
        return year == m_max.year ? DigitOf(m_max.month, 0) : '1';
    const char f = CharAt(MonthPos());
    if (year == m_max.year && IsYearInRange(ReadYear()))
        return f == DigitOf(m_max.month, 0) ? DigitOf(m_max.month, 1) : '9';
    return f == '1' ? '2' : '9';
}

char CDateFormat::DayDigitLow(int place) const
{
    const int year = ClampedYear();
    const int month = ClampedMonth();
    const bool bAtMin = year == m_min.year && month == m_min.month;
    if (place == 0)
        return bAtMin ? DigitOf(m_min.day, 0) : '0';
    const char f = CharAt(DayPos());
    if (f == 0)
        return '1';
    // Only the minimum's own tens digit is bound by its units: from day 15 on, '1' needs '5' or
    // more, but '2' starts again at '0'.
    if (bAtMin && f == DigitOf(m_min.day, 0))
        return DigitOf(m_min.day, 1);
    return f == '0' ? '1' : '0';
}

char CDateFormat::DayDigitHigh(int place) const
{
    const int year = ClampedYear();
    const int month = ClampedMonth();
    const bool bAtMax = year == m_max.year && month == m_max.month;
    if (place == 0)
        return bAtMax ? DigitOf(m_max.day, 0) : DigitOf(DaysInMonth(month, year), 0);
    const char f = CharAt(DayPos());
    if (bAtMax && f == DigitOf(m_max.day, 0))
        return DigitOf(m_max.day, 1);
    // An unfinished year cannot tell a leap February yet.
    if (f == '0' || f == '1' || (f == '2' && (month != 2 || !IsYearInRange(ReadYear()))))
        return '9';
    // What is left is the month's last tens digit: behind '3' a 30-day month gives '0' and a
    // 31-day one '1'; behind '2' a February in a typed year gives '8' or '9'.
    return DigitOf(DaysInMonth(month, year), 1);
}

// A digit is bound by the minimum only while the digits before it equal the minimum's. With 1950,
// place 0 takes '1' and up; after '1' the next place starts at '9', after '2' at '0'. bClamped
// swaps an out-of-range year for the clamped one, which OnYearChar needs to fill several places in
// a row.
char CDateFormat::YearDigitLow(int k, bool bClamped) const
{
    int year = ReadYear();
    if (bClamped && !IsYearInRange(year))
        year = ClampedYear();
    const CString minimum = YearDigits(m_min.year);
    if (k == 0 || YearDigits(year).Left(k) == minimum.Left(k))
        return k < minimum.GetLength() ? minimum[k] : '0';
    return '0';
}

char CDateFormat::YearDigitHigh(int k) const
{
    const CString maximum = YearDigits(m_max.year);
    if (k == 0 || YearDigits(ReadYear()).Left(k) == maximum.Left(k))
        return k < maximum.GetLength() ? maximum[k] : '9';
    return '9';
}

bool CDateFormat::IsMonthDigitAllowed(int place, unsigned c) const
{
    return IsDigitChar(c) && MonthDigitLow(place) <= char(c) && char(c) <= MonthDigitHigh(place);
}

bool CDateFormat::IsDayDigitAllowed(int place, unsigned c) const
{
    return IsDigitChar(c) && DayDigitLow(place) <= char(c) && char(c) <= DayDigitHigh(place);
}

bool CDateFormat::IsYearDigitAllowed(int k, unsigned c) const
{
    return IsDigitChar(c) && YearDigitLow(k, false) <= char(c) && char(c) <= YearDigitHigh(k);
}

// ---- writing fields ----

void CDateFormat::WriteField(int pos, int length, const CString& text)
{
    CValidEditModel& owner = Owner();
    CSelectionKeeper keep(owner);
    // When the text ends at or before pos there is no field to select, and the new text goes in at
    // the current selection.
    if (owner.GetWindowTextLength() > pos)
        owner.SetSel(pos, pos + length);
    owner.ReplaceSel(text);
}

// The year must be in the text before FixMonth runs, which reads it back from there. Stepping
// 02/29/2024 up writes 2025, finds February allowed and goes on to FixDay, which turns 29 into 28.
void CDateFormat::WriteYear(int year)
{
    CString text;
    text.Format("%4d", year);
    WriteField(6, 4, text);
    FixMonth();
}

void CDateFormat::WriteMonth(int month)
{
    CString text;
    text.Format("%02d%c", month, m_cSeparator);
    WriteField(MonthPos(), 3, text);
    FixDay();
}

void CDateFormat::WriteDay(int day)
{
    CString text;
    text.Format("%02d%c", day, m_cSeparator);
    WriteField(DayPos(), 3, text);
}

// Day 0 means not readable yet and is left alone. True tells the caller that the day was
// rewritten, which OnMonthChar uses to select it.
bool CDateFormat::FixDay()
{
    const int day = ReadDay();
    if (day == 0 || IsDayAllowed(day))
        return false;
    WriteDay(HighestDay(ClampedYear(), ClampedMonth()));
    return true;
}

// Goes on to the day when the month may stay; otherwise WriteMonth does so. With a maximum of
// 06/30/2030, 09/10/2029 stepped up becomes 01/10/2030: September is past the range, so the year's
// lowest month is written.
bool CDateFormat::FixMonth()
{
    const int month = ReadMonth();
    if (month == 0 || IsMonthAllowed(month))
        return FixDay();
    WriteMonth(LowestMonth(ClampedYear()));
    return true;
}

// ---- valid form ----

CString CDateFormat::FormatDate(const DateYMD& d) const
{
    const int first = IsDayFirst() ? d.day : d.month;
    const int second = IsDayFirst() ? d.month : d.day;
    CString text;
    text.Format("%02d%c%02d%c%4d", first, m_cSeparator, second, m_cSeparator, d.year);
    return text;
}

// Empty stays empty and a valid text comes back unchanged, which lets the nested set in
// OnSetTextMsg come to an end. Otherwise the fields are clamped in turn: 13/45/1850 in the default
// range gives year 1900, month 12 and day 31.
CString CDateFormat::GetValidText() const
{
    const CString& text = Owner().GetWindowText();
    if (text.IsEmpty() || IsValid())
        return text;
    DateYMD date;
    if (ReadYear() == 0 && ReadMonth() == 0 && ReadDay() == 0) {
        // Nothing readable: today's date, brought into the range below.
        const LocalTime now = GetLocalTime();
        date = DateYMD{ std::clamp(now.year, m_min.year, m_max.year), now.month, now.day };
        date.month = std::clamp(date.month, LowestMonth(date.year), HighestMonth(date.year));
        date.day = std::clamp(date.day, LowestDay(date.year, date.month),
                              HighestDay(date.year, date.month));
    } else {
        date = DateYMD{ ClampedYear(), ClampedMonth(), ClampedDay() };
    }
    if (!IsInRange(date))
        date.month = LowestMonth(date.year);
    if (!IsInRange(date))
        date.day = HighestDay(date.year, date.month);
    return FormatDate(date);
}

// ---- settings ----

void CDateFormat::SetOwnerText(const CString& text)
{
    CValidEditModel& owner = Owner();
    owner.Host().EnterModel();
    // Sent as a message rather than set directly, so an edit class that filters set-text brings an
    // out-of-range date into the range on the way.
    owner.SendSetText(text);
    owner.Host().LeaveModel();
}

void CDateFormat::SetDate(int year, int month, int day)
{
    SetOwnerText(FormatDate(DateYMD{ year, month, day }));
}

void CDateFormat::SetDate(const CTime& time)
{
    SetDate(time.GetYear(), time.GetMonth(), time.GetDay());
}

void CDateFormat::SetToday()
{
    const LocalTime now = GetLocalTime();
    SetDate(now.year, now.month, now.day);
}

DateYMD CDateFormat::GetDate() const
{
    if (IsValid())
        return DateYMD{ ReadYear(), ReadMonth(), ReadDay() };
    // An empty text gives the all-zero date, not today or the minimum.
    if (Owner().GetWindowText().IsEmpty())
        return DateYMD{};
    const CString valid = GetValidText();
    DateYMD date;
    if (IsDayFirst())
        std::sscanf(valid, "%2d%*c%2d%*c%d", &date.day, &date.month, &date.year);
    else
        std::sscanf(valid, "%2d%*c%2d%*c%d", &date.month, &date.day, &date.year);
    return date;
}

// The minimum must not lie after the maximum, as std::clamp requires ordered bounds. Both are
// stored before the redraw, which re-filters the text against them.
void CDateFormat::SetRange(const DateYMD& minimum, const DateYMD& maximum)
{
    m_min = minimum;
    m_max = maximum;
    RedrawOwner();
}

void CDateFormat::SetRange(const CTime& minimum, const CTime& maximum)
{
    SetRange(DateYMD{ minimum.GetYear(), minimum.GetMonth(), minimum.GetDay() },
             DateYMD{ maximum.GetYear(), maximum.GetMonth(), maximum.GetDay() });
}

void CDateFormat::GetRange(DateYMD& minimum, DateYMD& maximum) const
{
    minimum = m_min;
    maximum = m_max;
}

void CDateFormat::SetSeparator(char separator)
{
    if (separator == m_cSeparator)
        return;
    m_cSeparator = separator;
    RedrawOwner();
}

void CDateFormat::SetDayFirst(bool bDayFirst)
{
    if (bDayFirst)
        ModifyFlags(DATE_DAY_FIRST, 0);
    else
        ModifyFlags(0, DATE_DAY_FIRST);
}

void CDateFormat::ModifyFlags(unsigned add, unsigned remove)
{
    // A bit given in both add and remove ends up set, because add is applied last.
    const unsigned flags = add | (m_nFlags & ~remove);
    if (flags == m_nFlags)
        return;
    m_nFlags = flags;
    RedrawOwner();
}

CString CDateFormat::RangeMessage() const
{
    CString text;
    text.Format("Please specify a date between %02d/%02d/%04d and %02d/%02d/%04d.", m_min.month,
                m_min.day, m_min.year, m_max.month, m_max.day, m_max.year);
    return text;
}

void CDateFormat::ShowRangeMessage()
{
    Owner().Host().ShowMessage(RangeMessage());
}

bool CDateFormat::CheckValid(bool bMessage)
{
    // A disabled window passes with any text. Otherwise an empty text fails like a wrong one,
    // since it reads as year 0.
    if (!Owner().Host().IsEnabled())
        return true;
    if (IsValid())
        return true;
    if (bMessage) {
        ShowRangeMessage();
        Owner().Host().TakeFocus();
    }
    return false;
}
