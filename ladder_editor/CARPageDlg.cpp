// The analog ramp page reads and writes its record through the record codec
// and the shared operand rows. The captions, ranges and defaults of the
// rows follow the block's mode; row 6 is the gain in hundredths (mode 1) or
// the time Ta in tenths (mode 2), each in its own decimal field.
#include "ladder_editor/CARPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder_editor/PageFields.h"
#include "link/OperandKind.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "platform/CEdit.h"
#include "resource.h"

#include <cstdlib>

namespace {

// Shows one ramp block's record on the page and writes the user's edits straight back into it.
// ShowRecord fills the controls from the record, while OnCommand and WindowProc offer each event
// to the shared rows first and then to the page's own handlers. A change that alters what the page
// must show ends in SelectNumber with the same block number. The record is the one store of the
// values: a refused entry is replaced by the text of the value still in it. Row indices here count
// from 0, so row 6 of the page is index 5.
const int FACTOR_ROW = 5;   // Gain or Ta
const int OFFSET_ROW = 6;   // mode 1 only
const int MAX_GAIN = 1000;  // 10.00

// Cells lie three bytes apart, so row index i starts at RAMP_CELLS + 3 * i; the factor cell is at
// RAMP_CELLS + 15. That row names no value field, since the separate gain and Ta fields serve it.
const OperandRow kRows[RAMP_ROWS] = {
    {IDC_AR_SOURCE1, IDC_AR_VALUE1, IDC_AR_NUMBER1, RAMP_CELLS},
    {IDC_AR_SOURCE2, IDC_AR_VALUE2, IDC_AR_NUMBER2, RAMP_CELLS + 3},
    {IDC_AR_SOURCE3, IDC_AR_VALUE3, IDC_AR_NUMBER3, RAMP_CELLS + 6},
    {IDC_AR_SOURCE4, IDC_AR_VALUE4, IDC_AR_NUMBER4, RAMP_CELLS + 9},
    {IDC_AR_SOURCE5, IDC_AR_VALUE5, IDC_AR_NUMBER5, RAMP_CELLS + 12},
    {IDC_AR_SOURCE6, 0, IDC_AR_NUMBER6, RAMP_CELLS + 15},
    {IDC_AR_SOURCE7, IDC_AR_VALUE7, IDC_AR_NUMBER7, RAMP_CELLS + 18},
};
const int kCaptions[RAMP_ROWS] = {IDC_AR_CAPTION1, IDC_AR_CAPTION2, IDC_AR_CAPTION3, IDC_AR_CAPTION4,
                                  IDC_AR_CAPTION5, IDC_AR_CAPTION6, IDC_AR_CAPTION7};
const int kRanges[RAMP_ROWS] = {IDC_AR_RANGE1, IDC_AR_RANGE2, IDC_AR_RANGE3, IDC_AR_RANGE4,
                                IDC_AR_RANGE5, IDC_AR_RANGE6, IDC_AR_RANGE7};
const int kLive[RAMP_ROWS] = {IDC_AR_LIVE1, IDC_AR_LIVE2, IDC_AR_LIVE3, IDC_AR_LIVE4,
                              IDC_AR_LIVE5, IDC_AR_LIVE6, IDC_AR_LIVE7};

// One row's caption (a string and a suffix), range text and the constants
// it takes, per mode. Row 7 of mode 2 is not shown.
struct RampRowText { UINT caption; const char* suffix; const char* range; int lowest, highest; };
// Indexed by mode - 1, then by row. The limits are in the cell's own unit, not the shown one:
// 10.00 is 1000 hundredths and 3276.7 is 32767 tenths. A caption of 0 tells ShowMode to leave the
// row's texts alone.
const RampRowText kRowTexts[2][RAMP_ROWS] = {
    {
        {IDS_AR_PRESET_LEVEL, "1:", "(-10000~\r20000)", -10000, 20000},
        {IDS_AR_PRESET_LEVEL, "2:", "(-10000~20000)", -10000, 20000},
        {IDS_AR_PRESET_MAXL, ":", "(-10000~20000)", -10000, 20000},
        {IDS_AR_PRESET_STSP, ":", "(0~20000)", 0, 20000},
        {IDS_AR_PRESET_RATE, ":", "(1~10000)", 1, 10000},
        {IDS_AR_PRESET_GAIN, ":", "(0~10.00)", 0, MAX_GAIN},
        {0, "", "", -10000, 10000},
    },
    {
        {IDS_AR_PRESET_LEVEL, "0:", "(0~32767)", 0, 32767},
        {IDS_AR_PRESET_LEVEL, "1:", "(0~32767)", 0, 32767},
        {IDS_AR_PRESET_LEVEL, "2:", "(0~32767)", 0, 32767},
        {IDS_AR_PRESET_LEVEL, "3:", "(0~32767)", 0, 32767},
        {IDS_AR_PRESET_MAXL, ":", "(0~32767)", 1, 32767},
        {IDS_FBD_TA, ":", "(0.1~\r3276.7)", 1, 32767},
        {0, "", "", 0, 0},
    },
};

// The byte at offset holds the input's letter and the byte after it the number.
struct RampInput { int combo, number, offset; };
const RampInput kInputs[2] = {
    {IDC_AR_SEL, IDC_AR_SEL_NUMBER, RAMP_SEL},
    {IDC_AR_ST, IDC_AR_ST_NUMBER, RAMP_ST},
};

// Pads to five digits and puts a space where a minus sign would stand, so that signed and unsigned
// values line up: 42 gives " 00042" and -42 gives "-00042".
CString Five(int value)
{
    CString text;
    text.Format("%.5d", value);
    return text.GetLength() == 5 ? " " + text : text;
}

// Tenths as the Ta field shows them: 100 reads 0010.0.
CString TaText(int value)
{
    CString text;
    text.Format("%.4d.%d", value / 10, value % 10);
    return text;
}

// The digits of a text without its point.
CString WithoutPoint(const CString& text)
{
    CString digits = text;
    digits.Remove('.');
    return digits;
}

} // namespace

CARPage::CARPage()
    : CInstructionPage(IDD_AR_PAGE, OPKIND_AR, 0x0F), m_rows(*this, kRows, RAMP_ROWS, 0), m_gain("##.##"),
      m_ta("####.#")
{
}

BOOL CARPage::Series3() const { return m_pProgram && m_pProgram->IsSeries3(); }

// The high nibble of the mode byte decides: 0x23 is mode 2 with display base 3. Any other nibble,
// or no record at all, counts as mode 1, so the result can index the mode tables after subtracting
// 1.
int CARPage::Mode() const
{
    const BYTE* r = const_cast<CARPage*>(this)->Record();
    return r && (r[RAMP_MODE] >> 4) == 2 ? 2 : 1;
}

void CARPage::DoDataExchange(CDataExchange* pDX)
{
    CInstructionPage::DoDataExchange(pDX);
    m_rows.Bind(pDX);
    DDX_Control(pDX, IDC_AR_GAIN, m_gain);
    DDX_Control(pDX, IDC_AR_TA, m_ta);
}

BOOL CARPage::OnInitDialog()
{
    CInstructionPage::OnInitDialog();
    m_rows.Init(Series3());
    m_rows.SetOverlaid(TRUE);
    m_rows.SetErrorCoil(IDC_AR_ERROR_KIND, IDC_AR_ERROR_NUMBER, RAMP_ERROR_COIL);
    m_rows.SetErrorCoilLimit(ContactNumberLimit('M', m_pProgram && m_pProgram->IsNarrowModel()));
    m_gain.SetMask("##.##");
    m_ta.SetMask("####.#");
    auto* modes = static_cast<CComboBox*>(GetDlgItem(IDC_AR_MODE));
    modes->ResetContent();
    modes->AddString("1");
    modes->AddString("2");
    auto* bases = static_cast<CComboBox*>(GetDlgItem(IDC_AR_BASE));
    bases->ResetContent();
    for (const char* base : {"0", "1", "2", "3"})
        bases->AddString(base);
    for (const RampInput& input : kInputs) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(input.combo));
        combo->ResetContent();
        // "Low" must stay at index 0 with the letters after it in selector order, because
        // ShowInput and OnSelchangeInput use the selector code as the list index.
        combo->AddString("Low");
        for (const char* c = OperandSelectorLetters(Series3()); *c; ++c)
            combo->AddString(CString(*c));
    }
    return TRUE;
}

// The mode combo is locked too: a mode change would reset every row.
std::vector<int> CARPage::LockedControls() const
{
    std::vector<int> ids = {IDC_AR_MODE, IDC_AR_BASE, IDC_AR_GAIN, IDC_AR_TA, IDC_AR_SEL, IDC_AR_SEL_NUMBER,
                            IDC_AR_ST, IDC_AR_ST_NUMBER};
    m_rows.AppendControls(ids);
    return ids;
}

void CARPage::ShowRecord()
{
    const BYTE* r = Record();
    const int mode = Mode();
    const int base = r[RAMP_MODE] & 0x0F;
    // A base above 3 has no entry in the list, so nothing is selected, while the text beside it
    // falls back to that of base 0.
    static_cast<CComboBox*>(GetDlgItem(IDC_AR_BASE))->SetCurSel(base <= 3 ? base : -1);
    static_cast<CComboBox*>(GetDlgItem(IDC_AR_MODE))->SetCurSel(mode - 1);
    CString text;
    text.LoadString(IDS_DISPLAY_BASE0 + (base <= 3 ? base : 0));
    m_rows.SetText(IDC_AR_BASE_TEXT, text);
    // The mode's ranges and captions are set before the rows are filled. Hiding the offset row and
    // choosing the factor field come after Show, so that they settle what is visible in the end.
    ShowMode(mode);
    m_rows.Show(r);
    if (mode == 2)
        m_rows.ShowRow(OFFSET_ROW, FALSE);
    ShowFactor(mode);
    for (int input = 0; input < 2; ++input)
        ShowInput(input);
    // Cleared on each pass, so no value of an earlier block or run remains when the station is not
    // running.
    for (int id : kLive)
        m_rows.SetText(id, "");
    m_rows.SetText(IDC_AR_OUTPUT, "");
    if (IsStationRunning())
        ShowLiveValues(mode);
}

void CARPage::ShowMode(int mode)
{
    for (int row = 0; row < RAMP_ROWS; ++row) {
        const RampRowText& t = kRowTexts[mode - 1][row];
        // Set ahead of the caption test because the last row has limits too, although it has no
        // caption here.
        m_rows.SetRange(row, t.lowest, t.highest);
        if (!t.caption)
            continue;  // row 7 keeps the template's caption and range
        CString caption;
        caption.LoadString(t.caption);
        m_rows.SetText(kCaptions[row], caption + t.suffix);
        m_rows.SetText(kRanges[row], t.range);
    }
    for (int id : {kCaptions[OFFSET_ROW], kRanges[OFFSET_ROW], kLive[OFFSET_ROW]})
        GetDlgItem(id)->ShowWindow(mode == 1 ? SW_SHOW : SW_HIDE);
    CString text;
    text.LoadString(mode == 1 ? IDS_AR_MODE1_TEXT : IDS_AR_MODE2_TEXT);
    m_rows.SetText(IDC_AR_MODE_TEXT, text);
    m_rows.SetText(IDC_AR_SEL_GROUP, mode == 1 ? "Sel" : "Sel1");
    m_rows.SetText(IDC_AR_ST_GROUP, mode == 1 ? "St" : "Sel2");
}

// Row 6: the field of the mode while the cell is a constant, none for a
// reference (its number field shows instead).
void CARPage::ShowFactor(int mode)
{
    const BYTE* cell = Record() + kRows[FACTOR_ROW].offset;
    const BOOL constant = NibbleCellSource(cell) == 0;
    const int value = constant ? NibbleCellConstant(cell) : 0;
    // The field of the other mode is reset to zero: a constant of 250 in mode 2 gives 0025.0 in
    // the Ta field and zero in the gain field. A reference or a negative constant shows as zero as
    // well.
    m_rows.SetText(IDC_AR_GAIN, HundredthsValueText(mode == 1 && constant && value >= 0 ? value : 0));
    m_rows.SetText(IDC_AR_TA, TaText(mode == 2 && constant && value >= 0 ? value : 0));
    GetDlgItem(IDC_AR_GAIN)->ShowWindow(constant && mode == 1 ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_AR_TA)->ShowWindow(constant && mode == 2 ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_AR_GAIN)->EnableWindow(constant);
    GetDlgItem(IDC_AR_TA)->EnableWindow(constant);
}

void CARPage::ShowInput(int input)
{
    const RampInput& in = kInputs[input];
    const BYTE* r = Record() + in.offset;
    // 'L' is the letter for "Low" and has no selector code of its own, so it is mapped to index 0
    // by hand here and in OnSelchangeInput.
    const int index = r[0] == 'L' ? 0 : OperandSelectorCode(r[0], Series3());
    static_cast<CComboBox*>(GetDlgItem(in.combo))->SetCurSel(index);
    CString number;
    // The number byte is shown as two hexadecimal digits; for "Low" the text stays empty and the
    // field is disabled.
    if (index)
        number.Format("%.2X", r[1]);
    m_rows.ShowNumberText(in.number, number);
    GetDlgItem(in.number)->EnableWindow(index != 0);
}

void CARPage::ShowLiveValues(int mode)
{
    // The first five rows share one format; the factor is separate because its decimal point
    // depends on the mode. In mode 2 the offset text is still set, but ShowMode has hidden its
    // field.
    const SimRampState& live = m_pProgram->m_SimRamp[m_nNumber];
    const int values[5] = {live.level1, live.level2, live.level3, live.level4, live.rate};
    for (int row = 0; row < 5; ++row)
        m_rows.SetText(kLive[row], Five(values[row]));
    const CString factor = RampFactorText(live.gain, mode);
    m_rows.SetText(kLive[FACTOR_ROW], factor.GetLength() == 5 ? " " + factor : factor);
    m_rows.SetText(kLive[OFFSET_ROW], Five(live.offset));
    m_rows.SetText(IDC_AR_OUTPUT, Five(live.output));
}

BOOL CARPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(DWORD(wParam));
    const int code = HIWORD(DWORD(wParam));
    BOOL reshow = FALSE;
    if (!Record())
        return CInstructionPage::OnCommand(wParam, lParam);
    // The rows get the first look at each command and may store into the record. They report
    // through reshow when the page has to be shown again.
    if (m_rows.Route(id, code, Record(), reshow)) {
        if (reshow)
            SelectNumber(m_nNumber);
        return TRUE;
    }
    // Filling a field raises the same EN_CHANGE as typing does. Swallowing it here keeps the page
    // from parsing its own output and storing it back.
    if (m_rows.IsFilling() && (code == EN_CHANGE || code == CBN_SELCHANGE))
        return TRUE;
    // In the input branches below, the comparison with the St control gives 0 or 1, which is the
    // index into kInputs.
    if (code == CBN_SELCHANGE && id == IDC_AR_MODE)
        OnSelchangeMode();
    else if (code == CBN_SELCHANGE && (id == IDC_AR_SEL || id == IDC_AR_ST))
        OnSelchangeInput(id == IDC_AR_ST);
    else if (code == EN_CHANGE && (id == IDC_AR_SEL_NUMBER || id == IDC_AR_ST_NUMBER))
        OnChangeInputNumber(id == IDC_AR_ST_NUMBER);
    else if (code == EN_CHANGE && id == IDC_AR_GAIN)
        OnChangeGain();
    else if (code == EN_CHANGE && id == IDC_AR_TA)
        OnChangeTa();
    else
        return CInstructionPage::OnCommand(wParam, lParam);
    return TRUE;
}

LRESULT CARPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The record is tested first because the rows' handler is given it to work on. A message it
    // does not take goes on to the base class.
    if (message > WM_USER && Record() && m_rows.OnPageMessage(message, Record())) {
        SelectNumber(m_nNumber);
        return 0;
    }
    return CInstructionPage::WindowProc(message, wParam, lParam);
}

// A new mode starts from that mode's defaults; the inputs, the error coil
// and the display base stay.
void CARPage::OnSelchangeMode()
{
    auto* modes = static_cast<CComboBox*>(GetDlgItem(IDC_AR_MODE));
    const int mode = modes->GetCurSel() + 1;
    // No selection gives mode 0 and is ignored. Choosing the current mode again must also stop
    // here, or SetRampMode would discard the parameters the user has entered.
    if (mode < 1 || mode == Mode())
        return;
    SetRampMode(Record(), mode);
    SelectNumber(m_nNumber);
    modes->SetFocus();
}

void CARPage::OnSelchangeInput(int input)
{
    const RampInput& in = kInputs[input];
    BYTE* r = Record() + in.offset;
    auto* combo = static_cast<CComboBox*>(GetDlgItem(in.combo));
    const int index = combo->GetCurSel();
    const int shown = r[0] == 'L' ? 0 : OperandSelectorCode(r[0], Series3());
    // Picking the entry already shown leaves the record as it is.
    if (index < 0 || index == shown)
        return;
    StoreInputLetter(in.combo, r);
    SelectNumber(m_nNumber);
    combo->SetFocus();
}

void CARPage::OnChangeInputNumber(int input)
{
    const RampInput& in = kInputs[input];
    BYTE* r = Record() + in.offset;
    if (r[0] == 'L')
        return;  // "Low" has no number
    // The highest number depends on the letter stored in the record, so the letter has to be
    // stored before a number is checked. The number byte changes only when EnterNumber accepts the
    // entry.
    const int limit = ContactNumberLimit(r[0], m_pProgram && m_pProgram->IsNarrowModel());
    int number = 0;
    if (m_rows.EnterNumber(in.number, limit, FALSE, number))
        r[1] = BYTE(number);
}

// The gain in hundredths from "##.##". Typing 1 over the first digit of
// a gain below 10 would give 10.01 to 19.99, above the highest gain: the
// field then takes 10.00 itself. (The edit reports its change before it
// places the caret, so the typed place is found by the text shown before.)
void CARPage::OnChangeGain()
{
    BYTE* cell = Record() + kRows[FACTOR_ROW].offset;
    // A reference keeps its operand in this same cell, so text arriving in the hidden gain field
    // must not overwrite it.
    if (NibbleCellSource(cell) != 0)
        return;
    const CString text = m_gain.GetText();
    CString digits = WithoutPoint(text);
    // Missing digits are filled in to make hundredths. With a point, "05." becomes 0500 and "05.2"
    // becomes 0520; without one, "5" becomes 0500 and "07" becomes 0700, while three or more
    // digits are taken as they stand. An empty field counts as 0.
    if (text.Find('.') >= 0)
        digits += digits.GetLength() == 2 ? "00" : digits.GetLength() == 3 ? "0" : "";
    else
        digits = digits.GetLength() == 1 ? "0" + digits + "00" : digits.GetLength() == 2 ? digits + "00" : digits;
    const int value = atoi(digits);
    const CString before = HundredthsValueText(NibbleCellConstant(cell));
    // Equal length and an equal rest after the first character mean that just the first digit can
    // differ. Typing 1 over 05.25 gives 15.25, or 1525, which becomes 1000.
    const BOOL firstDigitTyped = text.GetLength() == before.GetLength() && text.Mid(1) == before.Mid(1);
    if (value > MAX_GAIN && value < 2000 && firstDigitTyped) {
        SetNibbleCellConstant(cell, MAX_GAIN);
        m_rows.SetText(IDC_AR_GAIN, HundredthsValueText(MAX_GAIN));
    } else if (value > MAX_GAIN || value < 0) {
        // Any other value out of range is refused: the cell keeps its gain and the field shows it
        // again.
        m_rows.SetText(IDC_AR_GAIN, before);
    } else {
        SetNibbleCellConstant(cell, value);
    }
}

// Ta in tenths from "####.#": a whole number is taken as units.
void CARPage::OnChangeTa()
{
    BYTE* cell = Record() + kRows[FACTOR_ROW].offset;
    if (NibbleCellSource(cell) != 0)
        return;
    const CString text = m_ta.GetText();
    CString digits = WithoutPoint(text);
    // Adds the missing tenth: "25" becomes 250, which is 25.0, while "12.5" is already 125. A
    // point in front is treated like none, so ".5" becomes 50, or 5.0.
    if (text.Find('.') < 0 || text.Find('.') == 0)
        digits += "0";
    const long value = atol(digits);
    // The limits are 0.1 and 3276.7 in tenths. An emptied field comes out as 0 and is refused, so
    // the stored time reappears.
    if (value < 1 || value > 32767)
        m_rows.SetText(IDC_AR_TA, TaText(NibbleCellConstant(cell)));
    else
        SetNibbleCellConstant(cell, int(value));
}
