// Calendar dates of ten characters: two month digits, a separator, two day
// digits, a separator and four year digits (day first when asked). A typed
// digit is taken only while the date can still fall inside the range; the
// arrow keys step the field under the caret; a paste that gives no valid
// date is undone. The date mode of the multi-mask edit and the date edit.
#pragma once

#include "controls/CEditFormat.h"
#include "platform/Time.h"

// A date without time, compared as year, month, day.
struct DateYMD {
    int year = 0;
    int month = 0;
    int day = 0;
    bool operator<(const DateYMD& o) const;
    bool operator==(const DateYMD& o) const
    {
        return year == o.year && month == o.month && day == o.day;
    }
};

enum : unsigned {
    DATE_BEEP_IF_INVALID = 0x0001,
    DATE_BEEP_IF_EMPTY = 0x0002,
    DATE_SET_IF_INVALID = 0x0004,
    DATE_SET_IF_EMPTY = 0x0008,
    DATE_FOCUS_IF_INVALID = 0x0010,
    DATE_FOCUS_IF_EMPTY = 0x0020,
    DATE_MESSAGE_IF_INVALID = 0x0040,
    DATE_MESSAGE_IF_EMPTY = 0x0080,
    DATE_NO_FOCUS_CHECK = 0x0800,
    DATE_DAY_FIRST = 0x1000,
};

class CDateFormat : public CEditFormat {
public:
    CDateFormat();

    void SetDate(int year, int month, int day);
    void SetDate(const DateYMD& date) { SetDate(date.year, date.month, date.day); }
    void SetDate(const CTime& time);
    void SetToday();
    // The date the text reads, or, while the text is no valid date, its
    // valid form: a date outside the range never leaves the control.
    DateYMD GetDate() const;
    void SetRange(const DateYMD& minimum, const DateYMD& maximum);
    void SetRange(const CTime& minimum, const CTime& maximum);
    void GetRange(DateYMD& minimum, DateYMD& maximum) const;
    void SetSeparator(char separator);
    char GetSeparator() const { return m_cSeparator; }
    void SetDayFirst(bool bDayFirst);
    bool IsDayFirst() const { return (m_nFlags & DATE_DAY_FIRST) != 0; }
    void ModifyFlags(unsigned add, unsigned remove);
    unsigned GetFlags() const { return m_nFlags; }

    bool IsValid() const;
    // True for a disabled window; else IsValid, with the message and the
    // focus back when asked and not valid.
    bool CheckValid(bool bMessage);
    void ShowRangeMessage();
    // "Please specify a date between ..." for the range.
    CString RangeMessage() const;

    CString GetValidText() const override;
    void OnChar(unsigned c) override;
    void OnKeyDown(unsigned vk) override;
    long OnPaste() override;
    // The date edit's checks on losing the focus, by the flags.
    void OnKillFocus() override;

private:
    // ---- reading the text ----
    int MonthPos() const { return IsDayFirst() ? 3 : 0; }
    int DayPos() const { return IsDayFirst() ? 0 : 3; }
    int ReadField(int pos) const;
    int ReadMonth() const { return ReadField(MonthPos()); }
    int ReadDay() const { return ReadField(DayPos()); }
    int ReadYear() const;
    // The character at a position, 0 when the text is shorter.
    char CharAt(int pos) const;

    // ---- clamping into the range ----
    int ClampedYear() const;
    int LowestMonth(int year) const;
    int HighestMonth(int year) const;
    int ClampedMonth() const;
    int LowestDay(int year, int month) const;
    int HighestDay(int year, int month) const;
    int ClampedDay() const;
    bool IsInRange(const DateYMD& date) const;
    bool IsYearInRange(int year) const;
    bool IsMonthAllowed(int month) const;
    bool IsDayAllowed(int day) const;

    // ---- digit bounds: lowest and highest digit allowed at a place ----
    char MonthDigitLow(int place) const;
    char MonthDigitHigh(int place) const;
    char DayDigitLow(int place) const;
    char DayDigitHigh(int place) const;
    char YearDigitLow(int k, bool bClamped) const;
    char YearDigitHigh(int k) const;
    bool IsMonthDigitAllowed(int place, unsigned c) const;
    bool IsDayDigitAllowed(int place, unsigned c) const;
    bool IsYearDigitAllowed(int k, unsigned c) const;

    // ---- writing one field, keeping the selection ----
    void WriteYear(int year);
    void WriteMonth(int month);
    void WriteDay(int day);
    void WriteField(int pos, int length, const CString& text);
    bool FixDay();
    bool FixMonth();

    // ---- typed characters by place ----
    void Overwrite(int s, int t, unsigned c);
    void OnMonthChar(int place, int s, int t, unsigned c);
    void OnDayChar(int place, int s, int t, unsigned c);
    void OnSeparatorChar(int s, unsigned c);
    void OnYearChar(int s, int t, unsigned c);
    void StepField(int delta);
    CString FormatDate(const DateYMD& date) const;
    void SetOwnerText(const CString& text);
    void CheckOnKillFocus(bool bEmpty);

    DateYMD m_created;
    DateYMD m_min{ 1900, 1, 1 };
    DateYMD m_max{ 9999, 12, 31 };
    char m_cSeparator = '/';
    unsigned m_nFlags = 0;
};
