// The real-time clock switch R: its mode and the On and Off weekdays, times
// and dates, or the longitude, latitude and offset of the sunrise/sunset
// mode; several fields serve two modes.
#pragma once

#include "fbd/CItemOf.h"
#include "platform/Time.h"

enum : int { RTC_MODE_MONTH = 2, RTC_MODE_COMPENSATE = 3, RTC_MODE_COIL = 4, RTC_MODE_SUN = 5 };

class CRTC : public CItemOf<CRTC> {
public:
    CRTC();
    void ImageLayout(CFbdRecord& record) override;
    int BlockMode() const override { return m_nMode; }
    void Fields(CElementFields& io);
    int ModeProgramWords() const override;
    int* NumberField() override;
    void TallyFit(CFitTally& tally) const override;

    void CopyOwnFrom(const CRTC& src);
    bool SameOwnData(const CRTC& other) const;
    CString BuildText() const;

    void Draw(const CDrawPlace& where) const override;
    void PrintDraw(const CDrawPlace& where) const override;

    int m_nMode;          // code 0 to 5
    CTime m_time;         // copied, not stored
    CString m_strOffYear; // two digits, "03" when new
    CString m_strOnYear;
    int m_nOnWeekday;     // modes 0, 1, 3; mode 5: 0 east, else west
    int m_nOffWeekday;    // modes 0, 1; mode 5: longitude
    int m_nOffDay;        // mode 2; mode 5: 0 south, else north
    int m_nOffHour;       // modes 0, 1; mode 5: latitude
    int m_nOffMinute;     // modes 0, 1; mode 3: seconds; mode 5: 0 negative offset
    int m_nOffMonth;      // mode 2; mode 5: offset minutes
    int m_nOnDay;
    int m_nOnHour;
    int m_nOnMinute;
    int m_nSpare;         // not copied, not stored
    int m_nOnMonth;
    CString m_strText1;   // not copied, not stored
    CString m_strText2;
    int m_nNumber;        // 1-based R number
};

// "SU" to "SA" for 0 (Sunday) to 6; empty for any other number.
CString WeekdayText(int day);
