// One page per mode: the mode row gives the labels and the present time's
// format, the visibility rules which value controls are shown. A mode change
// reloads the edits from the fields; OK parses and range-checks the page.
#include "fbd_dialogs/CRTCBlockDlg.h"

#include "controls/CErrorDlg.h"
#include "fbd/EElemType.h"
#include "fbd/KindParams.h"
#include "fbd_dialogs/BlockNumberField.h"
#include "link/AppGlobals.h"
#include "link/CBlockNameTable.h"
#include "platform/CDataExchange.h"
#include "platform/Time.h"
#include "resource.h"

#include <cstdlib>

namespace {

// MODE_ names are stored mode values, while SUN_ITEM is a position in the combo; the two agree
// only for the value 5.
enum : int { MODE_DATES = 2, MODE_30S = 3, MODE_COIL = 4, MODE_SUN = 5, SUN_ITEM = 5 };

// Holds what varies between the pages that show the time group. The sun mode has no row, so kModes
// must not be indexed with 5.
struct RtcModeRow {
    UINT desc, row1, row2;
    const char* separator;
    const char* clock;  // the present time's format; null for the date
    BOOL arrow;
};
// By stored mode 0-4.
const RtcModeRow kModes[5] = {
    {IDS_FR_MODE_DAY, IDS_FR_ROW_ONOFF, IDS_FR_ROW_HM, ":", "%H:%M", TRUE},
    {IDS_FR_MODE_WEEK, IDS_FR_ROW_ONOFF, IDS_FR_ROW_HM, ":", "%H:%M", TRUE},
    {IDS_FR_MODE_MONTH, IDS_FR_ROW_YEAR, IDS_FR_ROW_MD, ".", nullptr, TRUE},
    {IDS_FR_MODE_30S, IDS_FR_ROW_ON, IDS_FR_ROW_HMS, ":", "%H:%M:%S", FALSE},
    {IDS_FR_MODE_COIL, IDS_FR_ROW_ON, IDS_FR_ROW_HMS, ":", "%H:%M:%S", FALSE},
};

// Shown in the sun mode alone; ShowModePage switches this group and kTimeGroup in opposite
// directions.
const std::initializer_list<int> kPositionGroup = {
    IDC_FR_EW_LABEL, IDC_FR_EAST, IDC_FR_WEST, IDC_FR_LON_LABEL, IDC_FR_LONGITUDE, IDC_FR_SN_LABEL,
    IDC_FR_SOUTH, IDC_FR_NORTH, IDC_FR_LATITUDE, IDC_FR_SIGN_LABEL, IDC_FR_MINUS, IDC_FR_PLUS,
    IDC_FR_OFS_LABEL, IDC_FR_OFFSET, IDC_FR_LON_RANGE, IDC_FR_LAT_RANGE, IDC_FR_OFS_RANGE, IDC_FR_LAT_LABEL};
const std::initializer_list<int> kTimeGroup = {
    IDC_FR_ROW1_LABEL, IDC_FR_ON_WEEKDAY, IDC_FR_ARROW, IDC_FR_OFF_WEEKDAY, IDC_FR_ROW2_LABEL,
    IDC_FR_ON_HOUR, IDC_FR_SEP1, IDC_FR_ON_MINUTE, IDC_FR_OFF_HOUR, IDC_FR_SEP2, IDC_FR_OFF_MINUTE,
    IDC_FR_ON_LABEL, IDC_FR_OFF_LABEL, IDC_FR_CURRENT_LABEL, IDC_FR_CURRENT};
const std::initializer_list<int> kDateEdits = {IDC_FR_ON_YEAR, IDC_FR_OFF_YEAR, IDC_FR_ON_MONTH,
                                               IDC_FR_ON_DAY, IDC_FR_OFF_MONTH, IDC_FR_OFF_DAY};
// Switched off together when the dialog opens on a live view. The symbol is not in the list, so it
// stays editable.
const std::initializer_list<int> kValueControls = {
    IDC_FR_NUMBER, IDC_FR_MODE, IDC_FR_ON_WEEKDAY, IDC_FR_OFF_WEEKDAY, IDC_FR_ON_HOUR, IDC_FR_ON_MINUTE,
    IDC_FR_OFF_HOUR, IDC_FR_OFF_MINUTE, IDC_FR_ON_YEAR, IDC_FR_OFF_YEAR, IDC_FR_ON_MONTH, IDC_FR_ON_DAY,
    IDC_FR_OFF_MONTH, IDC_FR_OFF_DAY};

// Divisibility by 4 is the whole leap year test: year 8 gives February 29 days, year 9 gives it
// 28. The month must already be 1 to 12, because any other value would count as 31 days.
int MonthLength(int year, int month)
{
    if (month == 2)
        return year % 4 == 0 ? 29 : 28;
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return 30;
    return 31;
}

BOOL DateInRange(int year, int month, int day)
{
    // The month is tested first, so MonthLength is reached only with a valid one. Day 31 of month
    // 4 fails against 30.
    return month >= 1 && month <= 12 && day >= 1 && day <= MonthLength(year, month);
}

// Text that does not start with a number, the empty text included, gives 0. For a month or day
// that 0 is then refused by the date check; for an hour or minute it is a plain zero.
int EditNumber(const CDialog& dlg, int id)
{
    CString text;
    dlg.GetDlgItemText(id, text);
    return std::atoi(text.GetString());
}

CString Number(const char* format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}

} // namespace

// The combo lists the coil mode first and moves modes 0 to 3 down by one: mode 4 is item 0, mode 0
// is item 1, mode 3 is item 4, and mode 5 stays item 5.
int RtcModeItem(int mode)
{
    return mode == MODE_COIL ? 0 : mode == MODE_SUN ? SUN_ITEM : mode + 1;
}

// Must remain the exact inverse of RtcModeItem, or opening the dialog and pressing OK would change
// the stored mode. Item 3 gives mode 2, which RtcModeItem turns back into 3.
int RtcItemMode(int item)
{
    return item == 0 ? MODE_COIL : item == SUN_ITEM ? MODE_SUN : item - 1;
}

// Month or day 0 is no date the clock can switch on, so it is refused too.
BOOL RtcDatesInRange(int onYear, int onMonth, int onDay, int offYear, int offMonth, int offDay)
{
    return DateInRange(onYear, onMonth, onDay) && DateInRange(offYear, offMonth, offDay);
}

BEGIN_MESSAGE_MAP(CRTCBlockDlg, CBlockDlg)
    ON_CBN_SELCHANGE(IDC_FR_MODE, OnSelchangeMode)
    ON_EN_CHANGE(IDC_FR_NUMBER, OnChangeNumber)
    ON_CBN_SELCHANGE(IDC_FR_ON_WEEKDAY, OnReadControls)
    ON_CBN_SELCHANGE(IDC_FR_OFF_WEEKDAY, OnReadControls)
    ON_EN_CHANGE(IDC_FBD_SYMBOL, OnReadControls)
END_MESSAGE_MAP()

CRTCBlockDlg::CRTCBlockDlg(CWnd* pParentWnd) : CBlockDlg(IDD_FBD_RTC, pParentWnd)
{
}

// The date, time and position edits are bound here as controls only, so UpdateData does not move
// their values. LoadModeValues fills them and the Read methods fetch them on OK. The symbol,
// number, weekdays and radio groups do travel with each exchange.
void CRTCBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FR_OFFSET, m_edOffset);
    DDX_Control(pDX, IDC_FR_LATITUDE, m_edLatitude);
    DDX_Control(pDX, IDC_FR_LONGITUDE, m_edLongitude);
    DDX_Control(pDX, IDC_FR_NUMBER, m_edNumber);
    DDX_Control(pDX, IDC_FR_OFF_HOUR, m_edOffHour);
    DDX_Control(pDX, IDC_FR_ON_YEAR, m_edOnYear);
    DDX_Control(pDX, IDC_FR_ON_MONTH, m_edOnMonth);
    DDX_Control(pDX, IDC_FR_ON_MINUTE, m_edOnMinute);
    DDX_Control(pDX, IDC_FR_ON_HOUR, m_edOnHour);
    DDX_Control(pDX, IDC_FR_ON_DAY, m_edOnDay);
    DDX_Control(pDX, IDC_FR_OFF_MONTH, m_edOffMonth);
    DDX_Control(pDX, IDC_FR_OFF_MINUTE, m_edOffMinute);
    DDX_Control(pDX, IDC_FR_OFF_DAY, m_edOffDay);
    DDX_Control(pDX, IDC_FR_OFF_YEAR, m_edOffYear);
    DDX_Control(pDX, IDC_FR_MODE, m_cbMode);
    DDX_Text(pDX, IDC_FR_DESC, m_strDesc);
    DDX_Text(pDX, IDC_FR_CURRENT, m_strCurrent);
    DDX_Text(pDX, IDC_FBD_SYMBOL, m_strSymbol);
    DDX_Text(pDX, IDC_FR_NUMBER, m_strNumber);
    DDX_CBIndex(pDX, IDC_FR_OFF_WEEKDAY, m_nOffWeekday);
    DDX_CBIndex(pDX, IDC_FR_ON_WEEKDAY, m_nOnWeekday);
    // A radio group is exchanged as the index of the chosen button counted from the first, so
    // these members hold 0 or 1, with 0 for east, south and minus.
    DDX_Radio(pDX, IDC_FR_EAST, m_nEastWest);
    DDX_Radio(pDX, IDC_FR_SOUTH, m_nSouthNorth);
    DDX_Radio(pDX, IDC_FR_MINUS, m_nOffsetSign);
}

BOOL CRTCBlockDlg::OnInitDialog()
{
    // The weekday lists are filled before the first exchange selects them.
    InitControls();
    CString days;
    days.LoadString(IDS_RTC_WEEKDAYS);
    for (int id : {IDC_FR_ON_WEEKDAY, IDC_FR_OFF_WEEKDAY}) {
        CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(id));
        int start = 0;
        for (int i = 0; i < 7; ++i) {
            const int comma = days.Find(',', start);
            // The last name has no comma after it, so the rest of the string is taken. The string
            // must hold seven names: after the last one the search would start again at the
            // beginning.
            combo->AddString(comma < 0 ? days.Mid(start) : days.Mid(start, comma - start));
            start = comma + 1;
        }
    }
    // The members have to reach the controls before OnSelchangeMode runs, because it begins by
    // reading the controls back and would otherwise replace the loaded symbol and number with
    // empty text.
    ShowFields();
    // Lets OnOK accept the block's own number although the kind's table lists it as used.
    m_nOldNumber = BlockNumberValue(m_strNumber);
    for (int item = 0; item < 5; ++item)
        m_cbMode.AddString(CString(char('0' + item)));
    // Offered last, so that leaving it out does not shift the other items.
    if (m_bSeries3)
        m_cbMode.AddString("5");
    // Longitude goes up to 180 and needs three places; the other edits make do with two.
    m_edLongitude.SetMask("###");
    for (CMaskEdit* edit : {&m_edOffset, &m_edLatitude, &m_edOffHour, &m_edOnYear, &m_edOnMonth, &m_edOnMinute,
                            &m_edOnHour, &m_edOnDay, &m_edOffMonth, &m_edOffMinute, &m_edOffDay, &m_edOffYear})
        edit->SetMask("##");
    m_cbMode.SetCurSel(RtcModeItem(m_nMode));
    // Selecting an item from code sends no change message, so the handler that builds the page is
    // called directly.
    OnSelchangeMode();
    m_cbMode.EnableWindow(m_bNameEnabled);
    ShowFields();
    if (!m_bNameEnabled)
        Enable(kValueControls, FALSE);
    return TRUE;
}

// Keeps the members in step with the weekday and symbol controls, so that a later ShowFields does
// not put older values back. Changes that arrive while m_bShowing is set are ignored.
void CRTCBlockDlg::OnReadControls()
{
    if (!m_bShowing)
        UpdateData(TRUE);
}

void CRTCBlockDlg::Show(std::initializer_list<int> ids, BOOL show)
{
    for (int id : ids)
        GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CRTCBlockDlg::Enable(std::initializer_list<int> ids, BOOL enable)
{
    for (int id : ids)
        GetDlgItem(id)->EnableWindow(enable);
}

// The exchange comes first so that a symbol or number just typed survives the ShowFields at the
// end. Times, dates and positions typed but not yet confirmed are not read, so LoadModeValues
// replaces them with the members' values.
void CRTCBlockDlg::OnSelchangeMode()
{
    UpdateData(TRUE);
    // Without a selection the combo reports -1 and the stored mode is kept, which happens when
    // mode 5 is loaded but not offered.
    if (m_cbMode.GetCurSel() >= 0)
        m_nMode = RtcItemMode(m_cbMode.GetCurSel());
    ShowModePage();
    LoadModeValues();
    ShowFields();
}

// Sets whole groups first and then hides single controls of the time group. Reversing that order
// would bring the hidden ones back. Texts held in members, such as the description and present
// time, appear only with the caller's ShowFields.
void CRTCBlockDlg::ShowModePage()
{
    const BOOL sun = m_nMode == MODE_SUN;
    Show(kPositionGroup, sun);
    Show(kTimeGroup, !sun);
    Show(kDateEdits, m_nMode == MODE_DATES);
    if (sun) {
        m_strDesc.LoadString(IDS_FR_MODE_SUN);
        return;
    }
    // Guards the index into kModes: a stored mode outside 0 to 4 leaves the labels as they are.
    if (m_nMode < 0 || m_nMode > MODE_COIL)
        return;
    const RtcModeRow& row = kModes[m_nMode];
    m_strDesc.LoadString(row.desc);
    CString text;
    text.LoadString(row.row1);
    SetDlgItemText(IDC_FR_ROW1_LABEL, text);
    text.LoadString(row.row2);
    SetDlgItemText(IDC_FR_ROW2_LABEL, text);
    SetDlgItemText(IDC_FR_SEP1, row.separator);
    SetDlgItemText(IDC_FR_SEP2, row.separator);
    SetDlgItemText(IDC_FR_ARROW, row.arrow ? "-->" : "");
    Show({IDC_FR_ON_LABEL, IDC_FR_OFF_LABEL}, row.arrow);
    const CTime now = CTime::GetCurrentTime();
    // A null format marks the date page, where the brand word decides between day.month.year and
    // year.month.day.
    m_strCurrent = row.clock ? now.Format(row.clock) : now.Format(LoadBrandWord() == "GAV" ? "%d.%m.%y" : "%y.%m.%d");
    const BOOL dates = m_nMode == MODE_DATES;
    Show({IDC_FR_ON_WEEKDAY, IDC_FR_ON_HOUR, IDC_FR_ON_MINUTE, IDC_FR_OFF_MINUTE}, !dates);
    // In mode 3 the off minute stays visible while the off hour goes, so the row shows three
    // numbers, as its clock format does.
    Show({IDC_FR_OFF_WEEKDAY, IDC_FR_OFF_HOUR}, !dates && m_nMode != MODE_30S);
    // Mode 4 shows the time controls but leaves them disabled, even when the block itself may be
    // edited.
    Enable({IDC_FR_ON_WEEKDAY, IDC_FR_OFF_WEEKDAY, IDC_FR_ON_HOUR, IDC_FR_ON_MINUTE, IDC_FR_OFF_HOUR,
            IDC_FR_OFF_MINUTE},
           m_nMode != MODE_COIL && m_bNameEnabled);
}

// Writes straight into the edits, so it must run after the mode is set and needs no exchange.
// Position values are padded with zeros: longitude 7 appears as 007 and latitude 7 as 07.
void CRTCBlockDlg::LoadModeValues()
{
    if (m_nMode == MODE_SUN) {
        m_edLongitude.SetText(Number("%.3d", m_nLongitude));
        m_edLatitude.SetText(Number("%.2d", m_nLatitude));
        m_edOffset.SetText(Number("%.2d", m_nOffsetMinutes));
    }
    if (m_nMode == MODE_DATES) {
        m_edOnYear.SetText(m_strOnYear);
        m_edOffYear.SetText(m_strOffYear);
        m_edOnMonth.SetText(Number("%d", m_nOnMonth));
        m_edOnDay.SetText(Number("%d", m_nOnDay));
        m_edOffMonth.SetText(Number("%d", m_nOffMonth));
        m_edOffDay.SetText(Number("%d", m_nOffDay));
        // The date page hides the hour and minute edits, so they are not filled.
        return;
    }
    m_edOnHour.SetText(Number("%d", m_nOnHour));
    m_edOnMinute.SetText(Number("%d", m_nOnMinute));
    if (m_nMode == 0 || m_nMode == 1)
        m_edOffHour.SetText(Number("%d", m_nOffHour));
    m_edOffMinute.SetText(Number("%d", m_nOffMinute));
}

void CRTCBlockDlg::OnChangeNumber()
{
    if (m_bShowing)
        return;
    // UpdateData replaces the member, so the last text is saved first for the filter to fall back
    // on.
    const CString before = m_strNumber;
    if (!UpdateData(TRUE))
        return;
    // The bound is the size of the kind's table of used numbers, or 0 when the dialog was given no
    // kind.
    FilterBlockNumberTyping(*this, IDC_FR_NUMBER, m_strNumber, before, int(m_pKind ? m_pKind->m_used.size() : 0));
}

// The members are set before the check, so a refused date remains in them. That does not reach the
// element, because OpenRtc copies the members only after OK has closed the dialog.
BOOL CRTCBlockDlg::ReadDates()
{
    const int onYear = EditNumber(*this, IDC_FR_ON_YEAR);
    const int offYear = EditNumber(*this, IDC_FR_OFF_YEAR);
    // Years are kept as text of at least two digits, so a typed 9 becomes "09".
    m_strOnYear = Number("%02d", onYear);
    m_strOffYear = Number("%02d", offYear);
    m_nOnMonth = EditNumber(*this, IDC_FR_ON_MONTH);
    m_nOnDay = EditNumber(*this, IDC_FR_ON_DAY);
    m_nOffMonth = EditNumber(*this, IDC_FR_OFF_MONTH);
    m_nOffDay = EditNumber(*this, IDC_FR_OFF_DAY);
    if (RtcDatesInRange(onYear, m_nOnMonth, m_nOnDay, offYear, m_nOffMonth, m_nOffDay))
        return TRUE;
    ShowErrorString(IDS_RTC_RANGE_DATE, this);
    return FALSE;
}

// Goes through all three values even after one fails: those within their limit are stored, and one
// message covers the rest. A longitude of 180 is stored, while 181 leaves the old value in its
// member.
BOOL CRTCBlockDlg::ReadPosition()
{
    struct Limit { int id; int max; int* field; };
    const Limit limits[3] = {{IDC_FR_LONGITUDE, 180, &m_nLongitude},
                             {IDC_FR_LATITUDE, 90, &m_nLatitude},
                             {IDC_FR_OFFSET, 59, &m_nOffsetMinutes}};
    BOOL ok = TRUE;
    for (const Limit& l : limits) {
        const int value = EditNumber(*this, l.id);
        if (value <= l.max) {
            *l.field = value;
            continue;
        }
        // Only the first value over its limit gets the focus and is selected, so a second one does
        // not move the user past it.
        if (ok) {
            GotoDlgCtrl(GetDlgItem(l.id));
            static_cast<CEdit*>(GetDlgItem(l.id))->SetSel(0, -1);
        }
        ok = FALSE;
    }
    if (!ok)
        ShowErrorString(IDS_RTC_RANGE_SUN, this);
    return ok;
}

// Both hours are held to the upper limit described for "onHour" and both minutes to that of
// "onMinute", so a change in the parameter description changes this check as well. Weekdays are
// not read here; they come with the exchange.
BOOL CRTCBlockDlg::ReadTimes()
{
    m_nOnHour = EditNumber(*this, IDC_FR_ON_HOUR);
    m_nOnMinute = EditNumber(*this, IDC_FR_ON_MINUTE);
    m_nOffHour = EditNumber(*this, IDC_FR_OFF_HOUR);
    m_nOffMinute = EditNumber(*this, IDC_FR_OFF_MINUTE);
    const double hours = FindParamField(ELEM_RTC, "onHour")->high, minutes = FindParamField(ELEM_RTC, "onMinute")->high;
    if (m_nOnHour <= hours && m_nOffHour <= hours && m_nOnMinute <= minutes && m_nOffMinute <= minutes)
        return TRUE;
    ShowErrorString(IDS_FR_RANGE_TIME, this);
    return FALSE;
}

void CRTCBlockDlg::OnOK()
{
    // The values of the mode's page are checked before the number, so a wrong date or time is
    // reported first. Any refusal returns before the base OnOK and keeps the dialog open.
    const BOOL valuesOk = m_nMode == MODE_DATES ? ReadDates() : m_nMode == MODE_SUN ? ReadPosition() : ReadTimes();
    if (!valuesOk || !UpdateData(TRUE))
        return;
    const int n = TakeBlockNumber(*this, IDC_FR_NUMBER, m_strNumber);
    // The kind's table counts this block's own number as used, so an unchanged number skips the
    // test.
    if (n != m_nOldNumber && IsBlockNumberUsed(m_pKind, n)) {
        CString text;
        // The number is shown as two hexadecimal digits, as in the edit: 10 reads 0A.
        text.Format("Timer %.2X double used!", n);
        RefuseBlockNumber(*this, IDC_FR_NUMBER, text);
        return;
    }
    CDialog::OnOK();
}
