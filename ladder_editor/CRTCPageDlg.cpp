// The clock switch page reads and writes its record through the record
// codec. Typing stores each two-digit field as its BCD byte at once; the
// ranges are tested only at OK, by mode, so the editor can stay open on a
// bad field with the station's table untouched.
#include "ladder_editor/CRTCPageDlg.h"

#include "controls/CErrorDlg.h"
#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "link/AppGlobals.h"
#include "link/CRelayLink.h"
#include "link/DigitConverters.h"
#include "ladder_editor/ModePictures.h"
#include "link/OperandKind.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "platform/Time.h"
#include "resource.h"

#include <cstdlib>

namespace {

// The masked edits and their masks, in member order.
const int kEditIds[10] = {IDC_RTC_OFFSET, IDC_RTC_LATITUDE, IDC_RTC_LONGITUDE, IDC_RTC_OFF_YEAR,
                          IDC_RTC_ON_YEAR, IDC_RTC_OFF_MINUTE, IDC_RTC_OFF_HOUR, IDC_RTC_SECOND,
                          IDC_RTC_ON_MINUTE, IDC_RTC_ON_HOUR};

// The record byte each two-digit field writes.
struct FieldByte { int id; int offset; };
// The record has fewer bytes than the page has fields, so modes share them: the year fields write
// the weekday bytes, and the seconds field writes the off minute byte. The fields that share a
// byte are not shown in the same mode, so the mode in the record decides how such a byte is read.
const FieldByte kFields[] = {
    {IDC_RTC_ON_YEAR, RTC_ON_WEEKDAY}, {IDC_RTC_OFF_YEAR, RTC_OFF_WEEKDAY},
    {IDC_RTC_ON_HOUR, RTC_ON_HOUR},    {IDC_RTC_ON_MINUTE, RTC_ON_MINUTE},
    {IDC_RTC_OFF_HOUR, RTC_OFF_HOUR},  {IDC_RTC_OFF_MINUTE, RTC_OFF_MINUTE},
    {IDC_RTC_SECOND, RTC_OFF_MINUTE},
};

// This list and kClockControls are switched against each other by ShowSunControls. A control in
// neither, such as the mode list, keeps its visibility; a new control for one kind of mode belongs
// in exactly one of the two.
const int kSunControls[] = {IDC_RTC_EW_LABEL, IDC_RTC_EAST, IDC_RTC_WEST, IDC_RTC_LONGITUDE_LABEL,
                            IDC_RTC_LONGITUDE, IDC_RTC_LONGITUDE_RANGE, IDC_RTC_SN_LABEL, IDC_RTC_SOUTH,
                            IDC_RTC_NORTH, IDC_RTC_LATITUDE_LABEL, IDC_RTC_LATITUDE, IDC_RTC_LATITUDE_RANGE,
                            IDC_RTC_DIRECTION_LABEL, IDC_RTC_MINUS, IDC_RTC_PLUS, IDC_RTC_OFFSET_LABEL,
                            IDC_RTC_OFFSET, IDC_RTC_OFFSET_RANGE};
// Includes the year and seconds fields, which only some clock modes use; ShowRecord hides them
// again after the whole group has been shown.
const int kClockControls[] = {IDC_RTC_ROW_LABEL, IDC_RTC_ON_WEEKDAY, IDC_RTC_OFF_WEEKDAY, IDC_RTC_ON_YEAR,
                              IDC_RTC_OFF_YEAR, IDC_RTC_WEEKDAY_ARROW, IDC_RTC_CURRENT_LABEL, IDC_RTC_CURRENT,
                              IDC_RTC_PRESET_LABEL, IDC_RTC_HINT, IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE,
                              IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE, IDC_RTC_SECOND, IDC_RTC_ON_SEPARATOR,
                              IDC_RTC_ON_OFF_ARROW, IDC_RTC_OFF_SEPARATOR, IDC_RTC_SECOND_SEPARATOR,
                              IDC_RTC_OFF_UNIT};

// Indexed by the mode number, so the order must follow the modes from 0 to 5.
const UINT kModeTexts[6] = {IDS_RTC_MODE0, IDS_RTC_MODE1, IDS_RTC_MODE2,
                            IDS_RTC_MODE3, IDS_RTC_MODE4, IDS_RTC_MODE5};

// The -1 result doubles as a filter: OnCommand sends a message to OnChangeField only if the offset
// is not negative, which is why OnChangeField can index the record with it unchecked.
int FieldOffset(int id)
{
    for (const FieldByte& field : kFields)
        if (field.id == id)
            return field.offset;
    return -1;
}

BOOL IsSideRadio(int id)
{
    return id == IDC_RTC_EAST || id == IDC_RTC_WEST || id == IDC_RTC_SOUTH || id == IDC_RTC_NORTH
           || id == IDC_RTC_MINUS || id == IDC_RTC_PLUS;
}

// In the month interval mode the hour and minute fields show month and day with "." between them,
// so the day is in the minute field.
BOOL IsDayField(int id) { return id == IDC_RTC_ON_MINUTE || id == IDC_RTC_OFF_MINUTE; }

// The typed digits, left-padded with "0" to `places`; each digit's value
// through HexDigitValue (the masks admit digits only).
int DigitAt(const CString& padded, int i)
{
    // A character that is no hex digit counts as 0, so the stored half byte can't be taken from a
    // negative value.
    const int d = HexDigitValue(padded[i]);
    return d < 0 ? 0 : d;
}

// An empty field becomes all zeros and "7" becomes "07". Right() then keeps the last digits if the
// text is longer than `places`, so callers can index 0 to places - 1.
CString Padded(const CString& text, int places)
{
    CString padded = text;
    while (padded.GetLength() < places)
        padded = "0" + padded;
    return padded.Right(places);
}

} // namespace

CRTCPage::CRTCPage() : CInstructionPage(IDD_R_PAGE, OPKIND_R, 0x1F)
{
}

// The loop index ties m_edits[i] to kEditIds[i]. OnInitDialog chooses the masks through the same
// table, so reordering the table keeps control and mask together.
void CRTCPage::DoDataExchange(CDataExchange* pDX)
{
    CInstructionPage::DoDataExchange(pDX);
    for (int i = 0; i < 10; ++i)
        DDX_Control(pDX, kEditIds[i], m_edits[i]);
}

BOOL CRTCPage::OnInitDialog()
{
    CInstructionPage::OnInitDialog();
    // Longitude goes up to 180 and needs three digits; the other nine fields take two.
    for (int i = 0; i < 10; ++i)
        m_edits[i].SetMask(kEditIds[i] == IDC_RTC_LONGITUDE ? "###" : "##");
    const BOOL three = m_pProgram && m_pProgram->IsSeries3();
    SetDlgItemText(IDC_RTC_MODE_RANGE, three ? "(0-5)" : "(0-4)");
    auto* modes = static_cast<CComboBox*>(GetDlgItem(IDC_RTC_MODE));
    modes->ResetContent();
    // The items are added from 0 upward so that the item index equals the mode number. ShowRecord
    // passes the mode straight to SetCurSel, and OnSelchangeMode stores GetCurSel as the mode.
    for (int m = 0; m <= (three ? RTC_MODE_SUN : RTC_MODE_30S_ADJUST); ++m)
        modes->AddString(CString(char('0' + m)));
    // One string resource holds the seven names separated by commas, Sunday first, because item 0
    // stands for Sunday. With "Sun,Mon" the first comma is at 3, so the first name is Mid(0, 3)
    // and the next search starts at 4. The last name has no comma after it and runs to the end of
    // the string.
    CString days;
    days.LoadString(IDS_RTC_WEEKDAYS);
    for (int id : {IDC_RTC_ON_WEEKDAY, IDC_RTC_OFF_WEEKDAY}) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
        combo->ResetContent();
        int start = 0;
        for (int day = 0; day < 7; ++day) {
            int comma = days.Find(',', start);
            if (comma < 0)
                comma = days.GetLength();
            combo->AddString(days.Mid(start, comma - start));
            start = comma + 1;
        }
    }
    return TRUE;
}

std::vector<int> CRTCPage::LockedControls() const
{
    // The sun switch's fields are inputs as well: locked with the others.
    return {IDC_RTC_MODE, IDC_RTC_ON_WEEKDAY, IDC_RTC_OFF_WEEKDAY, IDC_RTC_OFF_YEAR, IDC_RTC_ON_YEAR,
            IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE, IDC_RTC_SECOND,
            IDC_RTC_EAST, IDC_RTC_WEST, IDC_RTC_SOUTH, IDC_RTC_NORTH, IDC_RTC_MINUS, IDC_RTC_PLUS,
            IDC_RTC_LONGITUDE, IDC_RTC_LATITUDE, IDC_RTC_OFFSET};
}

// Routes notifications by code and control id; whatever matches no case goes to the base class.
BOOL CRTCPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(DWORD(wParam));
    const int code = HIWORD(DWORD(wParam));
    // Setting an edit's text from code raises EN_CHANGE just as typing does. While m_bFilling is
    // set these messages are swallowed, or showing a record would write it back field by field.
    if (m_bFilling && (code == EN_CHANGE || code == CBN_SELCHANGE || code == EN_KILLFOCUS))
        return TRUE;
    if (code == CBN_SELCHANGE && id == IDC_RTC_MODE)
        OnSelchangeMode();
    else if (code == CBN_SELCHANGE && (id == IDC_RTC_ON_WEEKDAY || id == IDC_RTC_OFF_WEEKDAY))
        OnSelchangeWeekday(id);
    else if ((code == EN_CHANGE || code == EN_KILLFOCUS) && FieldOffset(id) >= 0)
        OnChangeField(id, code == EN_KILLFOCUS);
    else if (code == EN_CHANGE && (id == IDC_RTC_LONGITUDE || id == IDC_RTC_LATITUDE || id == IDC_RTC_OFFSET))
        OnChangeSunField(id);
    else if (code == BN_CLICKED && IsSideRadio(id))
        OnClickedSide(id);
    else
        return CInstructionPage::OnCommand(wParam, lParam);
    return TRUE;
}

// Shows the record in three steps whose order matters: the sun or clock group as a whole, then the
// defaults common to the modes, then the function of the mode, which hides, shows or disables its
// exceptions. The defaults must also undo what the mode shown before left behind.
void CRTCPage::ShowRecord()
{
    m_bFilling = TRUE;
    const BYTE* r = Record();
    const int mode = RecordMode(r);
    ShowSunControls(mode == RTC_MODE_SUN);
    // ShowSunControls has just shown these along with the other clock controls; only the date mode
    // and the adjustment mode bring their own back.
    for (int id : {IDC_RTC_OFF_YEAR, IDC_RTC_ON_YEAR, IDC_RTC_SECOND, IDC_RTC_SECOND_SEPARATOR})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    static_cast<CComboBox*>(GetDlgItem(IDC_RTC_MODE))->SetCurSel(mode);
    GetDlgItem(IDC_RTC_MODE)->EnableWindow(TRUE);
    CString text;
    // A mode number above the last known one takes the text of mode 0, so the table is not read
    // past its end.
    text.LoadString(kModeTexts[mode <= RTC_MODE_SUN ? mode : 0]);
    SetDlgItemText(IDC_RTC_MODE_TEXT, text);
    text.LoadString(mode == RTC_MODE_MONTH_INTERVAL ? IDS_RTC_HINT_DATE : IDS_RTC_HINT_TIME);
    SetDlgItemText(IDC_RTC_HINT, text);
    for (int id : {IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE, IDC_RTC_ON_SEPARATOR}) {
        GetDlgItem(id)->ShowWindow(mode == RTC_MODE_SUN ? SW_HIDE : SW_SHOW);
        GetDlgItem(id)->EnableWindow(TRUE);
    }
    // Enabled again on every pass because the coil mode disables these fields and another mode may
    // follow it.
    for (int id : {IDC_RTC_ON_WEEKDAY, IDC_RTC_OFF_WEEKDAY, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE})
        GetDlgItem(id)->EnableWindow(TRUE);
    if (mode == RTC_MODE_30S_ADJUST)
        ShowAdjustMode(r);
    else if (mode == RTC_MODE_MONTH_INTERVAL)
        ShowDateMode(r);
    else if (mode == RTC_MODE_SUN)
        ShowSunMode(r);
    else
        ShowWeekdayModes(r, mode);
    if (LoadBrandWord() != "BUX") {
        text.LoadString(IDS_CONTACT_TITLE_R);
        SetDlgItemText(IDC_PAGE_NUMBER_GROUP, text);
    }
    m_bFilling = FALSE;
}

// Relies on the picture numbers following PICTURE_RTC_MODE0 in mode order, so mode 2 gives
// PICTURE_RTC_MODE0 + 2. An unknown mode gives 0.
int CRTCPage::ModePicture()
{
    const int mode = RecordMode(Record());
    return mode <= RTC_MODE_SUN ? PICTURE_RTC_MODE0 + mode : 0;
}

void CRTCPage::ShowSunControls(BOOL sun)
{
    for (int id : kSunControls)
        GetDlgItem(id)->ShowWindow(sun ? SW_SHOW : SW_HIDE);
    for (int id : kClockControls)
        GetDlgItem(id)->ShowWindow(sun ? SW_HIDE : SW_SHOW);
}

// Turns a BCD byte into two decimal digits: 0x45 becomes 45 and is shown as "45", 0x07 as "07".
// The text change raises EN_CHANGE, so call it only while m_bFilling is set, as the functions
// under ShowRecord do.
void CRTCPage::SetField(int id, int bcd)
{
    CString text;
    text.Format("%.2d", BcdToInt(BYTE(bcd)));
    SetDlgItemText(id, text);
}

// The current clock: the controller's as last read while the link is open
// (dates only while the station runs, as the keep-alive reads them), else
// the PC's.
void CRTCPage::SetClockText(BOOL date, BOOL seconds)
{
    // The two conditions differ: a date needs a running station, a time only the open link.
    const BOOL controller = m_pProgram && (date ? IsStationRunning() : m_pProgram->m_bLinked != 0);
    const RelayClock& c = RelayClockTime;
    const LocalTime pc = GetLocalTime();
    CString text;
    if (date && controller)
        text.Format("%.2d.%.2d.%.2d", c.year, c.month, c.day);
    else if (date && LoadBrandWord() == "GAV")
        text.Format("%.2d.%.2d.%.2d", pc.day, pc.month, pc.year % 100);
    else if (date)
        text.Format("%.2d.%.2d.%.2d", pc.year % 100, pc.month, pc.day);
    else if (seconds)
        text.Format("%.2d:%.2d:%.2d", controller ? c.hour : pc.hour, controller ? c.minute : pc.minute,
                    controller ? c.second : pc.second);
    else
        text.Format("%.2d:%.2d", controller ? c.hour : pc.hour, controller ? c.minute : pc.minute);
    SetDlgItemText(IDC_RTC_CURRENT, text);
}

// The adjustment has one weekday and one time, so the on controls serve for both and the off
// controls are hidden.
void CRTCPage::ShowAdjustMode(const BYTE* r)
{
    auto* on = static_cast<CComboBox*>(GetDlgItem(IDC_RTC_ON_WEEKDAY));
    // Sunday is stored as 7 and listed as item 0: 7 % 7 is 0, while 1 to 6 stay as they are.
    on->SetCurSel(r[RTC_OFF_WEEKDAY] % 7);
    for (int id : {IDC_RTC_OFF_WEEKDAY, IDC_RTC_WEEKDAY_ARROW, IDC_RTC_ON_OFF_ARROW, IDC_RTC_OFF_SEPARATOR,
                   IDC_RTC_OFF_UNIT, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    CString label;
    label.LoadString(IDS_RTC_ROW_WEEKDAY);
    SetDlgItemText(IDC_RTC_ROW_LABEL, label);
    GetDlgItem(IDC_RTC_SECOND_SEPARATOR)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_RTC_SECOND)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_RTC_SECOND)->EnableWindow(TRUE);
    SetDlgItemText(IDC_RTC_ON_SEPARATOR, ":");
    SetClockText(FALSE, TRUE);
    SetField(IDC_RTC_ON_HOUR, r[RTC_ON_HOUR]);
    SetField(IDC_RTC_ON_MINUTE, r[RTC_ON_MINUTE]);
    // The seconds are kept in the off minute byte, matching the entry for IDC_RTC_SECOND in
    // kFields.
    SetField(IDC_RTC_SECOND, r[RTC_OFF_MINUTE]);
}

// The year fields take the place of the weekday lists and read the same two record bytes, here as
// BCD years.
void CRTCPage::ShowDateMode(const BYTE* r)
{
    CString label;
    label.LoadString(IDS_RTC_ROW_YEARS);
    SetDlgItemText(IDC_RTC_ROW_LABEL, label);
    for (int id : {IDC_RTC_ON_WEEKDAY, IDC_RTC_OFF_WEEKDAY})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    for (int id : {IDC_RTC_ON_YEAR, IDC_RTC_OFF_YEAR, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE}) {
        GetDlgItem(id)->ShowWindow(SW_SHOW);
        GetDlgItem(id)->EnableWindow(TRUE);
    }
    for (int id : {IDC_RTC_ON_OFF_ARROW, IDC_RTC_OFF_UNIT, IDC_RTC_OFF_SEPARATOR, IDC_RTC_WEEKDAY_ARROW})
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    // The separators are shared with the time modes and keep their text between calls, so each
    // mode that shows them sets its own.
    SetDlgItemText(IDC_RTC_ON_SEPARATOR, ".");
    SetDlgItemText(IDC_RTC_OFF_SEPARATOR, ".");
    SetClockText(TRUE, FALSE);
    SetField(IDC_RTC_ON_YEAR, r[RTC_ON_WEEKDAY]);
    SetField(IDC_RTC_OFF_YEAR, r[RTC_OFF_WEEKDAY]);
    SetField(IDC_RTC_ON_HOUR, r[RTC_ON_HOUR]);
    SetField(IDC_RTC_ON_MINUTE, r[RTC_ON_MINUTE]);
    SetField(IDC_RTC_OFF_HOUR, r[RTC_OFF_HOUR]);
    SetField(IDC_RTC_OFF_MINUTE, r[RTC_OFF_MINUTE]);
}

// Also serves the coil mode and any mode number without a case of its own in ShowRecord.
void CRTCPage::ShowWeekdayModes(const BYTE* r, int mode)
{
    for (int id : {IDC_RTC_ON_OFF_ARROW, IDC_RTC_OFF_UNIT, IDC_RTC_OFF_SEPARATOR, IDC_RTC_WEEKDAY_ARROW,
                   IDC_RTC_ON_WEEKDAY, IDC_RTC_OFF_WEEKDAY, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE, IDC_RTC_HINT})
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    SetDlgItemText(IDC_RTC_ON_SEPARATOR, ":");
    SetDlgItemText(IDC_RTC_OFF_SEPARATOR, ":");
    static_cast<CComboBox*>(GetDlgItem(IDC_RTC_ON_WEEKDAY))->SetCurSel(r[RTC_ON_WEEKDAY] % 7);
    static_cast<CComboBox*>(GetDlgItem(IDC_RTC_OFF_WEEKDAY))->SetCurSel(r[RTC_OFF_WEEKDAY] % 7);
    CString label;
    label.LoadString(IDS_RTC_ROW_WEEKDAYS);
    SetDlgItemText(IDC_RTC_ROW_LABEL, label);
    SetClockText(FALSE, FALSE);
    SetField(IDC_RTC_ON_HOUR, r[RTC_ON_HOUR]);
    SetField(IDC_RTC_ON_MINUTE, r[RTC_ON_MINUTE]);
    SetField(IDC_RTC_OFF_HOUR, r[RTC_OFF_HOUR]);
    SetField(IDC_RTC_OFF_MINUTE, r[RTC_OFF_MINUTE]);
    // The coil mode shows the stored weekdays and times but does not let them be edited.
    if (mode == RTC_MODE_COIL)
        for (int id : {IDC_RTC_ON_WEEKDAY, IDC_RTC_OFF_WEEKDAY, IDC_RTC_ON_HOUR, IDC_RTC_ON_MINUTE,
                       IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE})
            GetDlgItem(id)->EnableWindow(FALSE);
}

// One byte holds two choices: its low half is 0 for east and otherwise west, its high half is 0
// for minus and otherwise plus. So 0x10 shows east and plus, 0x01 west and minus. South or north
// has a byte of its own.
void CRTCPage::ShowSunMode(const BYTE* r)
{
    CheckRadioButton(IDC_RTC_EAST, IDC_RTC_WEST, (r[RTC_SUN_SIDES] & 0x0F) ? IDC_RTC_WEST : IDC_RTC_EAST);
    CheckRadioButton(IDC_RTC_SOUTH, IDC_RTC_NORTH, r[RTC_SUN_NORTH] ? IDC_RTC_NORTH : IDC_RTC_SOUTH);
    CheckRadioButton(IDC_RTC_MINUS, IDC_RTC_PLUS, (r[RTC_SUN_SIDES] >> 4) ? IDC_RTC_PLUS : IDC_RTC_MINUS);
    CString text;
    // Longitude takes two bytes, the lower two digits first and the hundreds after them: 0x20
    // followed by 0x01 gives 100 * 1 + 20, shown as "120".
    text.Format("%.3d", 100 * BcdToInt(r[RTC_SUN_LONGITUDE + 1]) + BcdToInt(r[RTC_SUN_LONGITUDE]));
    SetDlgItemText(IDC_RTC_LONGITUDE, text);
    SetField(IDC_RTC_LATITUDE, r[RTC_SUN_LATITUDE]);
    SetField(IDC_RTC_OFFSET, r[RTC_SUN_OFFSET]);
}

void CRTCPage::OnSelchangeMode()
{
    const int mode = static_cast<CComboBox*>(GetDlgItem(IDC_RTC_MODE))->GetCurSel();
    if (mode < 0)
        return;
    // The mode goes into the record first, since the page reads it from there; the same number is
    // then selected again and the focus returned to the list.
    SetRtcMode(Record(), mode);
    SelectNumber(m_nNumber);
    GetDlgItem(IDC_RTC_MODE)->SetFocus();
}

// Sunday is item 0 and stored as 7. The on list holds the weekday of mode 4
// in the off byte; the off list is shown only in the interval modes.
void CRTCPage::OnSelchangeWeekday(int id)
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
    const int item = combo->GetCurSel();
    if (item < 0)
        return;
    BYTE* r = Record();
    const int mode = RecordMode(r);
    // Only the two interval modes have a separate on and off weekday. In the others a choice in
    // the off list stores nothing.
    const BOOL interval = mode == RTC_MODE_DAY_INTERVAL || mode == RTC_MODE_TIME_INTERVAL;
    const BYTE day = BYTE(item == 0 ? 7 : item);
    if (id == IDC_RTC_ON_WEEKDAY)
        r[interval ? RTC_ON_WEEKDAY : RTC_OFF_WEEKDAY] = day;
    else if (interval)
        r[RTC_OFF_WEEKDAY] = day;
    SelectNumber(m_nNumber);
    combo->SetFocus();
}

// The typed decimal digits as a BCD byte; no range test here (OK checks).
// Leaving a day of mode 3 at 0 makes it 1.
void CRTCPage::OnChangeField(int id, BOOL leaving)
{
    CString text;
    GetDlgItemText(id, text);
    const CString digits = Padded(text, 2);
    // Each digit fills half a byte: "59" gives 5 * 16 + 9 = 89, which is 0x59.
    BYTE value = BYTE(DigitAt(digits, 0) * 16 + DigitAt(digits, 1));
    // Tested only on leaving the field, because a 0 is normal while typing: an emptied field or
    // the first digit of "05" reads as 0 for a moment.
    if (leaving && value == 0 && IsDayField(id) && RecordMode(Record()) == RTC_MODE_MONTH_INTERVAL) {
        value = 1;
        // Keeps the EN_CHANGE of this SetDlgItemText from entering the function again; the value 1
        // is stored below.
        m_bFilling = TRUE;
        SetDlgItemText(id, "01");
        m_bFilling = FALSE;
    }
    Record()[FieldOffset(id)] = value;
}

void CRTCPage::OnChangeSunField(int id)
{
    CString text;
    GetDlgItemText(id, text);
    BYTE* r = Record();
    if (id == IDC_RTC_LONGITUDE) {
        // The reverse of ShowSunMode: "120" stores 0x20 in the first byte and 1 in the second, and
        // "5" is padded to "005" and stores 0x05 and 0.
        const CString digits = Padded(text, 3);
        r[RTC_SUN_LONGITUDE] = BYTE(DigitAt(digits, 1) * 16 + DigitAt(digits, 2));
        r[RTC_SUN_LONGITUDE + 1] = BYTE(DigitAt(digits, 0));
        return;
    }
    const CString digits = Padded(text, 2);
    r[id == IDC_RTC_LATITUDE ? RTC_SUN_LATITUDE : RTC_SUN_OFFSET] = BYTE(DigitAt(digits, 0) * 16 + DigitAt(digits, 1));
}

// Each pair replaces only its own half of the shared byte and keeps the other: with 0x10 stored, a
// click on west gives 0x11.
void CRTCPage::OnClickedSide(int id)
{
    BYTE* r = Record();
    if (id == IDC_RTC_EAST || id == IDC_RTC_WEST)
        r[RTC_SUN_SIDES] = BYTE((r[RTC_SUN_SIDES] & 0xF0) | (id == IDC_RTC_WEST ? 1 : 0));
    else if (id == IDC_RTC_SOUTH || id == IDC_RTC_NORTH)
        r[RTC_SUN_NORTH] = BYTE(id == IDC_RTC_NORTH ? 1 : 0);
    else
        r[RTC_SUN_SIDES] = BYTE((r[RTC_SUN_SIDES] & 0x0F) | (id == IDC_RTC_PLUS ? 0x10 : 0));
}

// Reads the text of the edit and not the record. An empty field gives 0, the same value that
// OnChangeField stores for it.
int CRTCPage::FieldValue(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return std::atoi(text);
}

// Focuses the field and selects its whole text before the message appears, so the next typing
// replaces the bad value. The result is always FALSE, so ValidateOnOk can return the call
// directly.
BOOL CRTCPage::Refuse(int focusId, UINT message)
{
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(focusId))) {
        edit->SetFocus();
        edit->SetSel(0, -1);
    }
    ShowErrorString(message, this);
    return FALSE;
}

// Only the fields the mode shows are tested: a hidden field may hold any
// text a former mode left there.
BOOL CRTCPage::ValidateOnOk()
{
    const int mode = RecordMode(Record());
    if (mode == RTC_MODE_MONTH_INTERVAL) {
        // The ids must stand in the same order as the members filled below, because the index
        // returned for the bad field picks the control to focus: 3 means IDC_RTC_ON_MINUTE.
        const int ids[6] = {IDC_RTC_ON_YEAR, IDC_RTC_OFF_YEAR, IDC_RTC_ON_HOUR,
                            IDC_RTC_ON_MINUTE, IDC_RTC_OFF_HOUR, IDC_RTC_OFF_MINUTE};
        const RtcDateFields fields = {FieldValue(ids[0]), FieldValue(ids[1]), FieldValue(ids[2]),
                                      FieldValue(ids[3]), FieldValue(ids[4]), FieldValue(ids[5])};
        const int bad = FirstBadRtcDateField(fields);
        return bad < 0 ? TRUE : Refuse(ids[bad], IDS_RTC_RANGE_DATE);
    }
    if (mode == RTC_MODE_SUN) {
        // The limits are inclusive, so longitude 180 passes and 181 fails. If several fields fail,
        // the last one tested gets the focus: with longitude 200 and offset 75 it is the offset.
        int bad = 0;
        if (FieldValue(IDC_RTC_LONGITUDE) > 180)
            bad = IDC_RTC_LONGITUDE;
        if (FieldValue(IDC_RTC_LATITUDE) > 90)
            bad = IDC_RTC_LATITUDE;
        if (FieldValue(IDC_RTC_OFFSET) > 59)
            bad = IDC_RTC_OFFSET;
        return bad ? Refuse(bad, IDS_RTC_RANGE_SUN) : TRUE;
    }
    struct Limit { int id; int highest; };
    // Only upper limits are needed, since the masks admit digits and no sign. Hour 23 passes and
    // 24 is refused.
    const Limit weekly[] = {{IDC_RTC_ON_HOUR, 23}, {IDC_RTC_ON_MINUTE, 59}, {IDC_RTC_OFF_HOUR, 23}, {IDC_RTC_OFF_MINUTE, 59}};
    const Limit adjust[] = {{IDC_RTC_ON_HOUR, 23}, {IDC_RTC_ON_MINUTE, 59}, {IDC_RTC_SECOND, 59}};
    const BOOL adjusting = mode == RTC_MODE_30S_ADJUST;
    const Limit* limits = adjusting ? adjust : weekly;
    // The counts 3 and 4 are the lengths of `adjust` and `weekly` and must change with them. Here
    // the first failing field is the one reported.
    for (int i = 0; i < (adjusting ? 3 : 4); ++i)
        if (FieldValue(limits[i].id) > limits[i].highest)
            return Refuse(limits[i].id, IDS_RTC_RANGE_TIME);
    return TRUE;
}
