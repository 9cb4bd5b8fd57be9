// The filter page reads and writes its record through the record codec.
// Showing a block never writes it: the page's own writes into its fields
// run under the filling flag, so the value handlers store only typed input.
#include "ladder_editor/CFPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/OperandNames.h"
#include "ladder_editor/PageFields.h"
#include "ladder_editor/SourceNumberField.h"
#include "link/AppGlobals.h"
#include "link/OperandKind.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "resource.h"
#include "resources/WindowMessages.h"

namespace {

// Ties a cell's place in the record to its three controls; the rows of kCells stand in the order
// of DATA and SN, which index them.
struct CellIds { int offset, source, number, value; };
const CellIds kCells[2] = {
    {FILTER_DATA, IDC_FLT_DATA_SOURCE, IDC_FLT_DATA_NUMBER, IDC_FLT_DATA_VALUE},
    {FILTER_SN, IDC_FLT_SN_SOURCE, IDC_FLT_SN_NUMBER, IDC_FLT_SN_VALUE},
};
// Indexed by the mode itself, so the order is fixed and the mode must be checked to be at most 4
// before the lookup.
const UINT kModeTexts[5] = {IDS_TIMER_MODE0, IDS_FLT_MODE1, IDS_FLT_MODE2, IDS_FLT_MODE3, IDS_FLT_MODE4};

// Four decimal digits of a typed value, the point dropped and zeros put in
// front; -1 when the text holds anything else or more digits.
int FourDigits(CString text)
{
    // The point carries no meaning in the stored form: "01.23" and "0123" both become "0123".
    text.Remove('.');
    return DecimalDigits(text, 4);
}

} // namespace

// The number in each message is the combo's m_nOrdinal, set in OnInitDialog: 1 is the data source,
// 2 is Sn. Both places must change together.
BEGIN_MESSAGE_MAP(CFilterPage, CInstructionPage)
    ON_MESSAGE(SourceChangeMessage(1), OnSelchangeDataType)
    ON_MESSAGE(SourceChangeMessage(2), OnSelchangeSnType)
    ON_MESSAGE(PopupResultMessage(1), OnDataPopup)
    ON_MESSAGE(PopupResultMessage(2), OnSnPopup)
END_MESSAGE_MAP()

CFilterPage::CFilterPage() : CInstructionPage(IDD_F_PAGE, OPKIND_F, 0x1F)
{
}

void CFilterPage::DoDataExchange(CDataExchange* pDX)
{
    CInstructionPage::DoDataExchange(pDX);
    for (int k = 0; k < 2; ++k) {
        // The combos and value edits must be attached here before OnInitDialog fills them and sets
        // their masks.
        DDX_Control(pDX, kCells[k].source, m_sources[k]);
        DDX_Control(pDX, kCells[k].value, m_values[k]);
    }
}

BOOL CFilterPage::OnInitDialog()
{
    CInstructionPage::OnInitDialog();
    for (int k = 0; k < 2; ++k) {
        m_sources[k].m_nOrdinal = k + 1;
        FillOperandSources(m_sources[k], m_pProgram && m_pProgram->IsSeries3());
        m_values[k].SetMask("####");
    }
    // Each list is emptied first, so the items are exactly those given and their indexes can be
    // relied on as record codes.
    auto fill = [this](int id, std::initializer_list<const char*> items) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
        combo->ResetContent();
        for (const char* item : items)
            combo->AddString(item);
    };
    // The order is the record's encoding: the item index plus one is the rate nibble, so 0.01SEC
    // is stored as 1 and 1MIN as 4.
    fill(IDC_FLT_BASE, {"0.01SEC", "0.1SEC", "1SEC", "1MIN"});
    CString times[3];
    // Needs the three text ids to be consecutive numbers.
    for (int i = 0; i < 3; ++i)
        times[i].LoadString(IDS_FLT_SAMPLES1 + i);
    fill(IDC_FLT_SAMPLING, {times[0], times[1], times[2]});
    m_rcPicture = AnalogPictureArea(*this, IDC_FLT_PICTURE);
    SetDlgItemText(IDC_PAGE_RANGE, "(01-1F)");
    return TRUE;
}

// While the station runs the page is locked as a whole, Sn and the
// sampling rate included.
std::vector<int> CFilterPage::LockedControls() const
{
    return {IDC_FLT_MODE, IDC_FLT_BASE, IDC_FLT_SAMPLING, IDC_FLT_DATA_VALUE, IDC_FLT_DATA_SOURCE,
            IDC_FLT_DATA_NUMBER, IDC_FLT_SN_VALUE, IDC_FLT_SN_SOURCE, IDC_FLT_SN_NUMBER};
}

void CFilterPage::SelectNumber(int n)
{
    // Shows the record under the filling flag; the picture is painted by the page itself, so its
    // area is invalidated separately.
    SelectNumberQuietly(n);
    InvalidateRect(&m_rcPicture);
}

BOOL CFilterPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(DWORD(wParam));
    const int code = HIWORD(DWORD(wParam));
    // Swallows the notices caused by the page's own writes before they reach a handler or the base
    // class. Without this, showing a record would store its displayed text back into it.
    if (m_bFilling && (code == EN_CHANGE || code == CBN_SELCHANGE))
        return TRUE;
    if (code == CBN_SELCHANGE && id == IDC_FLT_MODE)
        OnSelchangeMode();
    else if (code == CBN_SELCHANGE && (id == IDC_FLT_BASE || id == IDC_FLT_SAMPLING))
        OnSelchangeRate(id);
    else if (code == EN_CHANGE && (id == IDC_FLT_DATA_NUMBER || id == IDC_FLT_SN_NUMBER))
        OnChangeNumber(id == IDC_FLT_SN_NUMBER ? SN : DATA);
    else if (code == EN_CHANGE && (id == IDC_FLT_DATA_VALUE || id == IDC_FLT_SN_VALUE))
        OnChangeValue(id == IDC_FLT_SN_VALUE ? SN : DATA);
    else
        return CInstructionPage::OnCommand(wParam, lParam);
    return TRUE;
}

BYTE* CFilterPage::Cell(int cell)
{
    // Points into the record itself, so a write through the result is already the store.
    return Record() + kCells[cell].offset;
}

void CFilterPage::ShowRecord()
{
    const BYTE* r = Record();
    // One byte holds both settings: 0x23 is mode 2 with rate 3, which selects time base item 2
    // (1SEC). A nibble outside the list gives -1, an empty selection; rate 4 is a time base but no
    // sampling rate.
    const int rate = r[FILTER_MODE_RATE] & 0x0F;
    m_nMode = r[FILTER_MODE_RATE] >> 4;
    m_nTimeBase = rate >= 1 && rate <= 4 ? rate - 1 : -1;
    m_nSampling = rate >= 1 && rate <= 3 ? rate - 1 : -1;
    auto* modes = static_cast<CComboBox*>(GetDlgItem(IDC_FLT_MODE));
    modes->EnableWindow(TRUE);
    modes->ResetContent();
    for (int m = 0; m <= 4; ++m)
        modes->AddString(CString(char('0' + m)));
    // The nibble can hold 5 to 15, for which the list has no item; the box is then left without a
    // selection.
    modes->SetCurSel(m_nMode <= 4 ? m_nMode : -1);
    static_cast<CComboBox*>(GetDlgItem(IDC_FLT_BASE))->SetCurSel(m_nTimeBase);
    static_cast<CComboBox*>(GetDlgItem(IDC_FLT_SAMPLING))->SetCurSel(m_nSampling);
    // The cells come before ApplyModeStates: ShowCell enables fields by what the cell holds, and
    // the mode then overrides that. In the other order a field the mode has closed would open
    // again.
    ShowCell(DATA);
    if (m_nMode == FILTER_MODE_FILTER || m_nMode == FILTER_MODE_AVERAGE)
        ShowCell(SN);
    else
        m_values[SN].SetText(CString());
    ApplyModeStates();
    CString text;
    if (m_nMode <= 4)
        text.LoadString(kModeTexts[m_nMode]);
    SetDlgItemText(IDC_FLT_MODE_TEXT, text);
    CString base;
    // The last three letters of the base serve as the unit: "0.01SEC" gives "SEC" and "1MIN" gives
    // "MIN". With no base selected the text stays empty and so do both units.
    if (m_nTimeBase >= 0)
        static_cast<CComboBox*>(GetDlgItem(IDC_FLT_BASE))->GetLBText(m_nTimeBase, base);
    SetDlgItemText(IDC_FLT_UNIT1, base.Right(3));
    SetDlgItemText(IDC_FLT_UNIT2, base.Right(3));
    if (LoadBrandWord() == "BUX") {
        CString title;
        title.LoadString(IDS_CONTACT_TITLE_F);
        SetDlgItemText(IDC_PAGE_NUMBER_GROUP, title);
    }
    ShowLiveValues();
}

void CFilterPage::ShowCell(int cell)
{
    const CellIds& ids = kCells[cell];
    const BYTE* c = Cell(cell);
    CString& number = cell == DATA ? m_strDataNumber : m_strSnNumber;
    // The cell holds either a constant, shown as four decimal digits, or a reference, shown as a
    // hexadecimal number. Only the matching field is enabled, and for a reference the value field
    // reads 0000.
    const BOOL constant = IsPackedCellConstant(c);
    m_sources[cell].SetCurSel(PackedCellSource(c[0], c[1]));
    CString value = "0000";
    // A negative result from BcdWordValue is shown as 0000; the record is left as it is.
    if (constant)
        value.Format("%.4d", BcdWordValue(c) < 0 ? 0 : BcdWordValue(c));
    else
        number.Format("%.2X", PackedCellNumber(c[0], c[2]));
    SetDlgItemText(ids.number, number);
    m_values[cell].SetText(value);
    GetDlgItem(ids.value)->EnableWindow(constant);
    GetDlgItem(ids.number)->EnableWindow(!constant);
}

// What each mode takes: filter mode the sampling rate and the data source,
// average both cells and the time base, maximum and minimum the data source.
void CFilterPage::ApplyModeStates()
{
    // Runs after ShowCell. In filter and average mode the data fields keep the states ShowCell
    // gave them; in the other modes they are set here.
    const BOOL filter = m_nMode == FILTER_MODE_FILTER, average = m_nMode == FILTER_MODE_AVERAGE;
    const BOOL active = m_nMode >= 1 && m_nMode <= 4;
    for (int id : {IDC_FLT_SAMPLING_LABEL, IDC_FLT_SAMPLING})
        GetDlgItem(id)->ShowWindow(filter ? SW_SHOW : SW_HIDE);
    // The time base stays visible in every mode but filter, yet can be changed only in average
    // mode.
    for (int id : {IDC_FLT_BASE_LABEL, IDC_FLT_BASE})
        GetDlgItem(id)->ShowWindow(filter ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_FLT_BASE)->EnableWindow(average);
    GetDlgItem(IDC_FLT_SAMPLING)->EnableWindow(filter);
    GetDlgItem(IDC_FLT_DATA_SOURCE)->EnableWindow(active);
    if (!active) {
        GetDlgItem(IDC_FLT_DATA_VALUE)->EnableWindow(FALSE);
        GetDlgItem(IDC_FLT_DATA_NUMBER)->EnableWindow(FALSE);
    } else if (!filter && !average) {
        // Both data fields open here whatever the source is; OnChangeValue and OnChangeNumber
        // decide by the source which input is stored.
        GetDlgItem(IDC_FLT_DATA_VALUE)->EnableWindow(TRUE);
        GetDlgItem(IDC_FLT_DATA_NUMBER)->EnableWindow(TRUE);
    }
    GetDlgItem(IDC_FLT_SN_SOURCE)->EnableWindow(average);
    // Only switches off: in average mode the Sn fields keep the choice between value and number
    // made by ShowCell.
    if (!average) {
        GetDlgItem(IDC_FLT_SN_VALUE)->EnableWindow(FALSE);
        GetDlgItem(IDC_FLT_SN_NUMBER)->EnableWindow(FALSE);
    }
}

// The current value with the point of the time base: 0.1SEC puts it after
// two digits (00.12), 1SEC after three (001.2).
void CFilterPage::ShowLiveValues()
{
    m_strCurrent.Empty();
    // The number is checked against the size of the simulation table before it indexes it; when
    // nothing is running the field is blanked.
    if (IsStationRunning() && m_nNumber >= 0 && m_nNumber < SIM_FILTER_COUNT) {
        const int rate = Record()[FILTER_MODE_RATE] & 0x0F;
        m_strCurrent.Format("%.4d", m_pProgram->m_SimFilters[m_nNumber].output);
        // The rate doubles as the place of the point, counted from the left of the four digits.
        // Text of five or more characters is left without a point, as the places would no longer
        // fit.
        if ((rate == 2 || rate == 3) && m_strCurrent.GetLength() < 5)
            m_strCurrent = m_strCurrent.Left(rate) + "." + m_strCurrent.Mid(rate);
    }
    SetDlgItemText(IDC_FLT_CURRENT, m_strCurrent);
}

void CFilterPage::OnSelchangeMode()
{
    const int mode = static_cast<CComboBox*>(GetDlgItem(IDC_FLT_MODE))->GetCurSel();
    if (mode < 0)
        return;
    BYTE* r = Record();
    // Replaces the high nibble and keeps the rate: mode 3 on 0x12 gives 0x32.
    r[FILTER_MODE_RATE] = BYTE(mode << 4 | (r[FILTER_MODE_RATE] & 0x0F));
    // Showing the record again brings the texts, units and enabled fields in line with the new
    // mode.
    SelectNumber(m_nNumber);
    GetDlgItem(IDC_FLT_MODE)->SetFocus();
}

void CFilterPage::OnSelchangeRate(int id)
{
    const int item = static_cast<CComboBox*>(GetDlgItem(id))->GetCurSel();
    if (item < 0)
        return;
    BYTE* r = Record();
    // Both rate boxes write the same nibble, so a rate chosen in one mode also decides what the
    // other box shows. Item 1 on 0x20 gives 0x21 + 1, that is 0x22.
    r[FILTER_MODE_RATE] = BYTE((r[FILTER_MODE_RATE] & 0xF0) | (item + 1));
    SelectNumber(m_nNumber);
    GetDlgItem(id)->SetFocus();
}

void CFilterPage::WriteReference(int cell, int source, int number)
{
    BYTE* c = Cell(cell);
    // Source 0 is the constant: zeroing the first two bytes makes it 0000. The third byte is not
    // touched.
    if (source <= 0)
        c[0] = c[1] = 0;
    else
        SetPackedCellReference(c[0], c[1], c[2], source, number);
}

LRESULT CFilterPage::OnSourceChange(int cell)
{
    const int source = m_sources[cell].GetCurSel();
    // No selection gives -1 and must not be written, and a change made while the page fills itself
    // is no input.
    if (!Record() || source < 0 || m_bFilling)
        return 0;
    // A newly chosen source starts at number 1; for the constant the number is ignored.
    WriteReference(cell, source, 1);
    SelectNumber(m_nNumber);
    m_sources[cell].SetFocus();
    return 0;
}

// The Sn combo's popups set the Sn cell as the data source's set theirs.
LRESULT CFilterPage::OnPopupResult(int cell)
{
    COperandTypeCombo& combo = m_sources[cell];
    if (!combo.IsPopupShown() || !Record())
        return 0;
    int source = 0, number = 0;
    // A popup closed without a choice writes nothing, but the record is still shown again below,
    // which puts the combo back to the stored source.
    if (combo.PopupChoice(source, number))
        WriteReference(cell, source, number);
    SelectNumber(m_nNumber);
    combo.RefreshPopups();
    return 0;
}

void CFilterPage::OnChangeNumber(int cell)
{
    const int source = m_sources[cell].GetCurSel();
    CString& shown = cell == DATA ? m_strDataNumber : m_strSnNumber;
    int number = 0;
    // Source 0 is kept out because WriteReference would zero the constant. The record is not shown
    // again here, so the field is not rewritten while the user types.
    if (TakeSourceNumber(*this, kCells[cell].number, source, shown, m_bFilling, number) && source > 0)
        WriteReference(cell, source, number);
}

// A value is stored only into a cell that holds a constant: the data
// source's last byte is cleared, Sn's keeps its value.
void CFilterPage::OnChangeValue(int cell)
{
    BYTE* c = Cell(cell);
    CString text;
    GetDlgItemText(kCells[cell].value, text);
    const int value = FourDigits(text);
    // Unusable text leaves the last good value in the record.
    if (value < 0 || !IsPackedCellConstant(c))
        return;
    // For the data source the combo must show the constant too, not only the record.
    if (cell == DATA && m_sources[DATA].GetCurSel() != 0)
        return;
    SetBcdWordValue(c, value);
    if (cell == DATA)
        c[2] = 0;
}

void CFilterPage::OnPaint()
{
    // Draws into the area measured once in OnInitDialog.
    PaintPictureGrid(m_rcPicture);
}
