// Real-time clock block: defaults, copy and its mode-dependent lines.
#include "fbd/CRTC.h"

#include "fbd/ModelFit.h"

#include "resource.h"

// Describes the clock switch by one set of On and Off fields whose meaning depends on m_nMode.
// BuildText is where the modes part: the same integers are read as weekdays and times, as dates,
// or as degrees, an offset and direction flags, so changing m_nMode without refilling the fields
// gives old numbers a new meaning. CopyOwnFrom and SameOwnData cover the same fifteen members, and
// Fields passes all of these but m_time to io.
CRTC::CRTC()
    : m_nMode(0), m_time(0), m_strOffYear("03"), m_strOnYear("03"), m_nOnWeekday(0),
      m_nOffWeekday(0), m_nOffDay(1), m_nOffHour(0), m_nOffMinute(0), m_nOffMonth(1),
      m_nOnDay(1), m_nOnHour(0), m_nOnMinute(0), m_nSpare(0), m_nOnMonth(1), m_nNumber(0)
{
}

void CRTC::CopyOwnFrom(const CRTC& src)
{
    m_nOffWeekday = src.m_nOffWeekday;
    m_nMode = src.m_nMode;
    m_nOnWeekday = src.m_nOnWeekday;
    m_time = src.m_time;
    m_strOffYear = src.m_strOffYear;
    m_nOffDay = src.m_nOffDay;
    m_nOffHour = src.m_nOffHour;
    m_nOffMinute = src.m_nOffMinute;
    m_nOffMonth = src.m_nOffMonth;
    m_nOnDay = src.m_nOnDay;
    m_nOnHour = src.m_nOnHour;
    m_nOnMinute = src.m_nOnMinute;
    m_nOnMonth = src.m_nOnMonth;
    m_strOnYear = src.m_strOnYear;
    m_nNumber = src.m_nNumber;
}

bool CRTC::SameOwnData(const CRTC& other) const
{
    return m_nOffWeekday == other.m_nOffWeekday && m_nMode == other.m_nMode &&
           m_nOnWeekday == other.m_nOnWeekday && m_time == other.m_time &&
           m_strOffYear == other.m_strOffYear && m_nOffDay == other.m_nOffDay &&
           m_nOffHour == other.m_nOffHour && m_nOffMinute == other.m_nOffMinute &&
           m_nOffMonth == other.m_nOffMonth && m_nOnDay == other.m_nOnDay &&
           m_nOnHour == other.m_nOnHour && m_nOnMinute == other.m_nOnMinute &&
           m_nOnMonth == other.m_nOnMonth && m_strOnYear == other.m_strOnYear &&
           m_nNumber == other.m_nNumber;
}

CString WeekdayText(int day)
{
    if (day < 0 || day > 6)
        return CString();
    // The seven weekday strings must have consecutive ids from IDS_FBD_SUNDAY on, as day 3 loads
    // IDS_FBD_SUNDAY + 3. The check above keeps other numbers from loading an unrelated string.
    return LoadLabel(IDS_FBD_SUNDAY + day);
}

namespace {

// A number with a leading "0" when it has fewer than two characters.
CString TwoChars(int value)
{
    CString text;
    text.Format("%d", value);
    // 5 becomes "05" and 12 stays as it is. The test counts characters, not digits, so -5 gets no
    // zero.
    if (text.GetLength() < 2)
        text = "0" + text;
    return text;
}

} // namespace

CString CRTC::BuildText() const
{
    const CString mode = LoadLabel(IDS_FBD_MODE);
    CString text;
    // The coil mode is shown as mode 0 and has no On or Off lines. Its number is printed in
    // decimal, the other modes' in hexadecimal: number 10 reads 10 here and 0A below.
    if (m_nMode == RTC_MODE_COIL) {
        text.Format("%s%d\nRTC: %d\n", mode.GetString(), 0, m_nNumber);
        return text;
    }
    // Codes 0 to 3 are shown one higher, as 1 to 4. Code 4, the coil mode, has already returned
    // and takes no place in the count, so code 5 is shown as 5.
    text.Format("%s%d\n", mode.GetString(), m_nMode == RTC_MODE_SUN ? 5 : m_nMode + 1);
    text.AppendFormat("RTC: %.2X\n", unsigned(m_nNumber));
    switch (m_nMode) {
    case RTC_MODE_MONTH:
        text.AppendFormat("%s%s.%d.%d\n", "On : ", m_strOnYear.GetString(), m_nOnMonth, m_nOnDay);
        text.AppendFormat("%s%s.%d.%d\n", "Off: ", m_strOffYear.GetString(), m_nOffMonth,
                          m_nOffDay);
        break;
    // This mode has one moment only, and m_nOffMinute supplies its seconds: hour 7, minute 5 and
    // m_nOffMinute 30 print 07:05:30.
    case RTC_MODE_COMPENSATE:
        text.AppendFormat("%s%s\n", "On : ", WeekdayText(m_nOnWeekday).GetString());
        text += TwoChars(m_nOnHour) + ":" + TwoChars(m_nOnMinute) + ":" +
                TwoChars(m_nOffMinute) + "\n";
        break;
    case RTC_MODE_SUN:
        // In each of these three lines one field picks the letter or sign and another gives the
        // amount: m_nOnWeekday 1 with m_nOffWeekday 9 prints W:009.
        text.AppendFormat(m_nOnWeekday != 0 ? "W:%.3d\n" : "E:%.3d\n", m_nOffWeekday);
        text.AppendFormat(m_nOffDay != 0 ? "N:%.2d\n" : "S:%.2d\n", m_nOffHour);
        text.AppendFormat(m_nOffMinute != 0 ? "+:%.2d\n" : "-:%.2d\n", m_nOffMonth);
        break;
    // Codes 0 and 1 come here, the modes with a weekday range and a time for On and for Off.
    default:
        text.AppendFormat("%s -> %s\n", WeekdayText(m_nOnWeekday).GetString(),
                          WeekdayText(m_nOffWeekday).GetString());
        text += "On : " + TwoChars(m_nOnHour) + ":" + TwoChars(m_nOnMinute) + "\n";
        text += "Off: " + TwoChars(m_nOffHour) + ":" + TwoChars(m_nOffMinute) + "\n";
        break;
    }
    return text;
}

void CRTC::Draw(const CDrawPlace& where) const
{
    const CString text = BuildText();
    DrawTextBlock(where, ELEM_FONT_TEXT,
                  PickLivePicture(IDB_ELEM_RTC, IDB_ELEM_RTC_SIM, IDB_ELEM_RTC_MON), text);
}

void CRTC::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

void CRTC::Fields(CElementFields& io)
{
    for (int* v : {&m_nMode, &m_nOnWeekday, &m_nOffWeekday, &m_nOffMinute, &m_nOffHour,
                   &m_nOnMinute, &m_nOnHour, &m_nOffDay, &m_nOffMonth})
        io.Int(*v);
    io.Text(m_strOffYear);
    io.Int(m_nOnDay);
    io.Int(m_nOnMonth);
    io.Text(m_strOnYear);
    io.Int(m_nNumber);
}

int CRTC::ModeProgramWords() const
{
    // The literal 4 is RTC_MODE_COIL.
    return m_nMode == 4 ? 5 : 11;
}

int* CRTC::NumberField()
{
    return &m_nNumber;
}

void CRTC::TallyFit(CFitTally& tally) const
{
    tally.Raise(m_nType, m_nNumber);
}
