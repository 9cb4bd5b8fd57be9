// The controller's clock window: shows the controller's clock (online) or
// the computer's (offline), the station's daylight-saving mode and rule and
// its time zone; OK stores them in the station and, online, writes them.
#pragma once

#include "link/CRelayLink.h"
#include "platform/CDialog.h"

class CProgramBase;

class CRTCSetDlg : public CDialog {
public:
    CRTCSetDlg();

    // Weekday (0 Sunday) of the date 2000 + year, month, day.
    static int DayOfWeek(int year, int month, int day);
    static BOOL IsLeapYear(int year);
    // The time-zone list position of a stored sign and magnitude; -1 when
    // the pair has no item in the list.
    static int TimeZoneIndex(int plus, int hours);

    CRelayLink m_link;
    CProgramBase* m_program = nullptr;
    int m_day;
    int m_minute;
    int m_hour;
    int m_month;
    int m_year;
    int m_dstModeIndex = -1;
    int m_summerWeekIndex = -1;
    int m_summerHourIndex = -1;
    int m_summerMonthIndex = -1;
    int m_winterWeekIndex = -1;
    int m_winterMonthIndex = -1;
    int m_timeZoneEnable = 0;
    int m_timeZoneIndex = 0;
    // How long the controller is given to take the clock before the time
    // zone follows.
    DWORD m_writeSettleMs = 2000;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    afx_msg void OnChangeHour();
    afx_msg void OnChangeMinute();
    afx_msg void OnChangeMonth();
    afx_msg void OnChangeDay();
    afx_msg void OnChangeYear();
    afx_msg void OnSelChangeDstMode();
    afx_msg void OnPcClock();

private:
    void FillLists();
    void ReadFromController();
    void ReadOtherRule();
    void ReadTimeZone();
    void TakeComputerTime();
    void ShowRuleOfMode(int mode);
    void EnableRuleLists(BOOL enable);
    void SelectWeekday(int weekday);
    int Weekday() const;
    void UpdateWeekday();
    // The edit's value; -1 when it holds no number.
    // Cuts what was typed into a clock field to its first two digits.
    void KeepTwoDigits(int id);
    int EditValue(int id) const;
    void SetEditValue(int id, int value);
    void StoreSettings();
    BOOL WriteTimeZone();
    BOOL Exchange(BYTE* frame, int command);

    BYTE m_reply[RELAY_BUFFER_SIZE] = {};
    // Set while the data exchange writes the edits, whose changes then
    // need no correcting.
    BOOL m_bExchanging = FALSE;

    DECLARE_MESSAGE_MAP()
};
