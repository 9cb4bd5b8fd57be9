// The clock dialog: the mode's value group, mode and number, read and
// written through the kind's parameter description.
#include "fbd_dialogs/CRTCBlockDlg.h"

#include "fbd/AllElements.h"
#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockEdit.h"
#include "fbd_dialogs/BlockNumberField.h"

namespace blockedit {

// The element keeps one set of value fields that the modes share: each
// mode's group pairs a field's key with the dialog's member.
struct RtcIntField { const char* key; int CRTCBlockDlg::*dialog; };
const RtcIntField kRtcDates[] = {
    {"onMonth", &CRTCBlockDlg::m_nOnMonth}, {"onDay", &CRTCBlockDlg::m_nOnDay},
    {"offDay", &CRTCBlockDlg::m_nOffDay},   {"offMonth", &CRTCBlockDlg::m_nOffMonth},
};
const RtcIntField kRtcPosition[] = {
    {"onWeekday", &CRTCBlockDlg::m_nEastWest},   {"offWeekday", &CRTCBlockDlg::m_nLongitude},
    {"offDay", &CRTCBlockDlg::m_nSouthNorth},    {"offHour", &CRTCBlockDlg::m_nLatitude},
    {"offMinute", &CRTCBlockDlg::m_nOffsetSign}, {"offMonth", &CRTCBlockDlg::m_nOffsetMinutes},
};
const RtcIntField kRtcTimes[] = {
    {"offWeekday", &CRTCBlockDlg::m_nOffWeekday}, {"onWeekday", &CRTCBlockDlg::m_nOnWeekday},
    {"onHour", &CRTCBlockDlg::m_nOnHour},         {"onMinute", &CRTCBlockDlg::m_nOnMinute},
    {"offHour", &CRTCBlockDlg::m_nOffHour},       {"offMinute", &CRTCBlockDlg::m_nOffMinute},
};

// Copies the value group of the mode between the element and the dialog.
template <size_t N>
void CopyRtcGroup(const RtcIntField (&group)[N], CItemBase& r, CRTCBlockDlg& d, BOOL toDialog)
{
    for (const RtcIntField& f : group) {
        if (toDialog)
            d.*f.dialog = ParamInt(r, f.key);
        else
            SetParamValue(r, f.key, d.*f.dialog);
    }
}

void CopyRtcValues(CItemBase& r, CRTCBlockDlg& d, int mode, BOOL toDialog)
{
    if (mode == RTC_MODE_MONTH) {
        CopyRtcGroup(kRtcDates, r, d, toDialog);
        if (toDialog) {
            d.m_strOnYear = ParamText(r, "onYear");
            d.m_strOffYear = ParamText(r, "offYear");
        } else {
            SetParamText(r, "onYear", d.m_strOnYear);
            SetParamText(r, "offYear", d.m_strOffYear);
        }
    } else if (mode == RTC_MODE_SUN) {
        CopyRtcGroup(kRtcPosition, r, d, toDialog);
    } else {
        CopyRtcGroup(kRtcTimes, r, d, toDialog);
    }
}

void FillRtc(EditContext& c, CRTCBlockDlg& d)
{
    CItemBase& r = c.item;
    const int mode = ParamInt(r, "mode");
    d.m_bNameEnabled = !c.Live();
    d.m_pKind = c.Kind();
    d.m_bSeries3 = c.program.IsSeries3();
    d.m_strSymbol = r.m_strSymbol;
    d.m_nMode = mode;
    d.m_strNumber = NumberText(ParamInt(r, "number"));
    CopyRtcValues(r, d, mode, TRUE);
    // The position's choices are radio groups of two.
    if (mode == RTC_MODE_SUN) {
        d.m_nEastWest = d.m_nEastWest ? 1 : 0;
        d.m_nSouthNorth = d.m_nSouthNorth ? 1 : 0;
        d.m_nOffsetSign = d.m_nOffsetSign ? 1 : 0;
    }
}

int OpenRtc(EditContext& c)
{
    CItemBase& r = c.item;
    CRTCBlockDlg d(c.parent);
    FillRtc(c, d);
    const int result = d.DoModal();
    if (result != IDOK)
        return result;
    r.SetSymbol(d.m_strSymbol);
    // The clock's mode moves no pins: a plain field.
    SetParamValue(r, "mode", d.m_nMode);
    CopyRtcValues(r, d, d.m_nMode, FALSE);
    MoveBlockNumber(c, *r.NumberField(), BlockNumberValue(d.m_strNumber));
    c.hmiNamesChanged = TRUE;  // screens may show a number or a mode the clock no longer has
    return result;
}

} // namespace blockedit
