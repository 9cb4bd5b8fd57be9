// The clock switch block's dialog: the typed block number and six modes
// (sunrise and sunset only on the HX5 series): weekdays with switch times,
// dates of the year, or a geographic position with an offset. The PC's
// present time is shown in the mode's format.
#pragma once

#include "controls/CValidEdit.h"
#include "platform/CComboBox.h"
#include "fbd_dialogs/CBlockDlg.h"
#include "platform/CEdit.h"

#include <initializer_list>

struct CBlockKindEntry;

// The combo item of a stored mode and back.
int RtcModeItem(int mode);
int RtcItemMode(int item);
// TRUE when a mode-2 date pair is a real date each: months 1-12, days from 1
// to the month's length (29 in February of a year divisible by 4).
BOOL RtcDatesInRange(int onYear, int onMonth, int onDay, int offYear, int offMonth, int offDay);

class CRTCBlockDlg : public CBlockDlg {
public:
    explicit CRTCBlockDlg(CWnd* pParentWnd = nullptr);

    int m_nOldNumber = 0;
    CMaskEdit m_edOffset, m_edLatitude, m_edLongitude;
    CEdit m_edNumber;
    CMaskEdit m_edOffHour, m_edOnYear, m_edOnMonth, m_edOnMinute, m_edOnHour, m_edOnDay, m_edOffMonth,
        m_edOffMinute, m_edOffDay, m_edOffYear;
    CComboBox m_cbMode;
    CString m_strDesc;
    int m_nOffWeekday = 0;
    int m_nOnWeekday = 0;
    CString m_strCurrent;
    CString m_strSymbol;
    CString m_strNumber;
    int m_nEastWest = 0;
    int m_nSouthNorth = 0;
    int m_nOffsetSign = 0;
    int m_nMode = 0;
    int m_nOffDay = 1, m_nOffHour = 0, m_nOffMinute = 0, m_nOffMonth = 1;
    int m_nOnDay = 1, m_nOnHour = 0, m_nOnMinute = 0, m_nOnMonth = 1;
    CString m_strOffYear = "09";
    CString m_strOnYear = "09";
    int m_nLongitude = 0, m_nLatitude = 0, m_nOffsetMinutes = 0;
    int m_bNameEnabled = 1;
    CBlockKindEntry* m_pKind = nullptr;  // the clock switches of the block name table
    BOOL m_bSeries3 = TRUE;              // the sunrise and sunset mode is offered

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeMode();
    void OnChangeNumber();
    void OnReadControls();

    void ShowModePage();
    void LoadModeValues();
    BOOL ReadDates();
    BOOL ReadPosition();
    BOOL ReadTimes();
    void Show(std::initializer_list<int> ids, BOOL show);
    void Enable(std::initializer_list<int> ids, BOOL enable);

    DECLARE_MESSAGE_MAP()
};
