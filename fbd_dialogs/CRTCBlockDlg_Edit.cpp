// The clock dialog: the mode's value group, mode and number.
#include "fbd_dialogs/CRTCBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"

namespace blockedit {

// The element keeps one set of value fields that the modes share: each
// mode's group pairs the element's fields with the dialog's.
struct RtcIntField { int CRTC::*element; int CRTCBlockDlg::*dialog; };
const RtcIntField kRtcDates[] = {
    {&CRTC::m_nOnMonth, &CRTCBlockDlg::m_nOnMonth}, {&CRTC::m_nOnDay, &CRTCBlockDlg::m_nOnDay},
    {&CRTC::m_nOffDay, &CRTCBlockDlg::m_nOffDay},   {&CRTC::m_nOffMonth, &CRTCBlockDlg::m_nOffMonth},
};
const RtcIntField kRtcPosition[] = {
    {&CRTC::m_nOnWeekday, &CRTCBlockDlg::m_nEastWest},   {&CRTC::m_nOffWeekday, &CRTCBlockDlg::m_nLongitude},
    {&CRTC::m_nOffDay, &CRTCBlockDlg::m_nSouthNorth},    {&CRTC::m_nOffHour, &CRTCBlockDlg::m_nLatitude},
    {&CRTC::m_nOffMinute, &CRTCBlockDlg::m_nOffsetSign}, {&CRTC::m_nOffMonth, &CRTCBlockDlg::m_nOffsetMinutes},
};
const RtcIntField kRtcTimes[] = {
    {&CRTC::m_nOffWeekday, &CRTCBlockDlg::m_nOffWeekday}, {&CRTC::m_nOnWeekday, &CRTCBlockDlg::m_nOnWeekday},
    {&CRTC::m_nOnHour, &CRTCBlockDlg::m_nOnHour},         {&CRTC::m_nOnMinute, &CRTCBlockDlg::m_nOnMinute},
    {&CRTC::m_nOffHour, &CRTCBlockDlg::m_nOffHour},       {&CRTC::m_nOffMinute, &CRTCBlockDlg::m_nOffMinute},
};

// Copies the value group of the mode between the element and the dialog.
template <size_t N>
void CopyRtcGroup(const RtcIntField (&group)[N], CRTC& r, CRTCBlockDlg& d, BOOL toDialog)
{
    for (const RtcIntField& f : group) {
        if (toDialog)
            d.*f.dialog = r.*f.element;
        else
            r.*f.element = d.*f.dialog;
    }
}

void CopyRtcValues(CRTC& r, CRTCBlockDlg& d, int mode, BOOL toDialog)
{
    if (mode == RTC_MODE_MONTH) {
        CopyRtcGroup(kRtcDates, r, d, toDialog);
        if (toDialog) {
            d.m_strOnYear = r.m_strOnYear;
            d.m_strOffYear = r.m_strOffYear;
        } else {
            r.m_strOnYear = d.m_strOnYear;
            r.m_strOffYear = d.m_strOffYear;
        }
    } else if (mode == RTC_MODE_SUN) {
        CopyRtcGroup(kRtcPosition, r, d, toDialog);
    } else {
        CopyRtcGroup(kRtcTimes, r, d, toDialog);
    }
}

void FillRtc(EditContext& c, CRTCBlockDlg& d)
{
    CRTC& r = static_cast<CRTC&>(c.item);
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_bSeries3 = c.program.IsSeries3();
    d.m_strSymbol = r.m_strSymbol;
    d.m_nMode = r.m_nMode;
    d.m_strNumber = NumberText(r.m_nNumber);
    CopyRtcValues(r, d, r.m_nMode, TRUE);
    // The position's choices are radio groups of two.
    if (r.m_nMode == RTC_MODE_SUN) {
        d.m_nEastWest = d.m_nEastWest ? 1 : 0;
        d.m_nSouthNorth = d.m_nSouthNorth ? 1 : 0;
        d.m_nOffsetSign = d.m_nOffsetSign ? 1 : 0;
    }
}

int OpenRtc(EditContext& c)
{
    CRTC& r = static_cast<CRTC&>(c.item);
    CRTCBlockDlg d(c.parent);
    FillRtc(c, d);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    r.SetSymbol(d.m_strSymbol);
    r.m_nMode = d.m_nMode;
    CopyRtcValues(r, d, d.m_nMode, FALSE);
    MoveBlockNumber(c, r.m_nNumber, BlockNumberValue(d.m_strNumber));
    c.hmiNamesChanged = TRUE;  // screens may show a number or a mode the clock no longer has
    return result;
}

} // namespace blockedit
