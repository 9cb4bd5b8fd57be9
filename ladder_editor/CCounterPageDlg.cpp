// The counter page edits its record only through the record codec: the
// three parameter cells (preset, Off preset, interval) sit where the mode
// puts them, so every cell is read and written by CounterCellBytes. The
// page's own writes into its controls are fenced off from its handlers.
#include "ladder_editor/CCounterPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/OperandNames.h"
#include "ladder_editor/CounterModePicture.h"
#include "ladder_editor/OperandNumberEntry.h"
#include "ladder_editor/PageFields.h"
#include "link/OperandKind.h"
#include "platform/CComboBox.h"
#include "platform/CDC.h"
#include "platform/CDataExchange.h"
#include "resource.h"
#include "resources/WindowMessages.h"

namespace {

// Shows one counter record as a form and writes each edit straight back into the page's copy of
// the table. ShowRecord is the single way from record to controls: it picks the mode's fields,
// fills them and repaints the picture. Handlers go the other way, and those that change a mode,
// source or input letter call SelectNumber afterwards so the form is rebuilt from the stored
// bytes. While m_bFilling is set, OnCommand swallows change notifications, so filling a field is
// not mistaken for typing. Operand combos report through messages numbered by ordinal rather than
// through OnCommand.
const int COUNTERS = 0x1F;
const int DR_SOURCE = 7;

// The controls of each cell, by ECounterCell; the combo's ordinal is the
// cell's index + 1 (interval 1, preset 2, Off preset 3).
struct CellControls { int source, number, value; };
const CellControls kCells[3] = {
    {IDC_C_PRESET_SOURCE, IDC_C_PRESET_NUMBER, IDC_C_PRESET},
    {IDC_C_OFF_SOURCE, IDC_C_OFF_NUMBER, IDC_C_OFF_PRESET},
    {IDC_C_INTERVAL_SOURCE, IDC_C_INTERVAL_NUMBER, IDC_C_INTERVAL},
};
// The message map binds ordinals 1, 2 and 3 to the interval, preset and Off preset handlers, so a
// change here needs the same change there.
int OrdinalOfCell(int cell) { return cell == COUNTER_CELL_INTERVAL ? 1 : cell == COUNTER_CELL_PRESET ? 2 : 3; }

// Indexed by mode, so the ids must stay in mode order from 0 to 9.
const UINT kModeTexts[10] = {IDS_TIMER_MODE0, IDS_COUNTER_MODE1, IDS_COUNTER_MODE2, IDS_COUNTER_MODE3,
                             IDS_COUNTER_MODE4, IDS_COUNTER_MODE5, IDS_COUNTER_MODE6, IDS_COUNTER_MODE7,
                             IDS_COUNTER_MODE8, IDS_COUNTER_MODE9};

// The fields only the compare mode 8 has.
const int kCompareFields[] = {IDC_C_INTERVAL_LABEL, IDC_C_INTERVAL_NUMBER, IDC_C_INTERVAL_ARROW, IDC_C_INTERVAL,
                              IDC_C_CURRENT2, IDC_C_OFF_PRESET, IDC_C_OFF_SOURCE, IDC_C_OFF_NUMBER,
                              IDC_C_INTERVAL_UNIT, IDC_C_OFF_LABEL, IDC_C_INTERVAL_SOURCE};

// An open-ended test: every mode from COUNTER_MODE_HS up has its input shown and stored as a
// high-speed one.
BOOL IsHighSpeed(int mode) { return mode >= COUNTER_MODE_HS; }

// Hundredths as seconds with two decimals: 150 reads "01.50".
CString SecondsText(int hundredths)
{
    // Padding to four digits puts the split after the second one, so the format fits values from 0
    // to 9999.
    CString digits;
    digits.Format("%.4d", hundredths);
    return digits.Left(2) + "." + digits.Mid(2);
}

// The interval typed in seconds as its four digits (seconds x 100); -1
// for a text that is no such number.
int IntervalDigits(CString text)
{
    const int dot = text.Find('.');
    // A text without a dot is whole seconds: "12" becomes "1200".
    if (dot < 0)
        text += "00";
    else {
        // Missing decimals are filled before the dot is removed, so "1.5" becomes "1.50" and then
        // "150", not "15".
        while (text.GetLength() - dot - 1 < 2)
            text += "0";
        text = text.Left(dot) + text.Mid(dot + 1);
    }
    return DecimalDigits(text, 4);
}

} // namespace

BEGIN_MESSAGE_MAP(CCounterPage, CInstructionPage)
    ON_MESSAGE(SourceChangeMessage(1), OnIntervalSource)
    ON_MESSAGE(SourceChangeMessage(2), OnPresetSource)
    ON_MESSAGE(SourceChangeMessage(3), OnOffPresetSource)
    ON_MESSAGE(PopupResultMessage(1), OnIntervalPopup)
    ON_MESSAGE(PopupResultMessage(2), OnPresetPopup)
    ON_MESSAGE(PopupResultMessage(3), OnOffPresetPopup)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CCounterPage::CCounterPage() : CInstructionPage(IDD_C_PAGE, OPKIND_C, COUNTERS)
{
}

// Without a program the page behaves as for the older series.
BOOL CCounterPage::Series3() const { return m_pProgram && m_pProgram->IsSeries3(); }

COperandTypeCombo& CCounterPage::SourceCombo(int cell)
{
    // Any cell other than the interval and the preset is taken as the Off preset.
    return cell == COUNTER_CELL_INTERVAL ? m_intervalSource : cell == COUNTER_CELL_PRESET ? m_presetSource : m_offSource;
}

void CCounterPage::DoDataExchange(CDataExchange* pDX)
{
    CInstructionPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_C_OFF_SOURCE, m_offSource);
    DDX_Control(pDX, IDC_C_PRESET_SOURCE, m_presetSource);
    DDX_Control(pDX, IDC_C_INTERVAL_SOURCE, m_intervalSource);
    DDX_Control(pDX, IDC_C_INTERVAL, m_interval);
    DDX_Control(pDX, IDC_C_OFF_PRESET, m_offPreset);
    DDX_Control(pDX, IDC_C_PRESET, m_preset);
}

BOOL CCounterPage::OnInitDialog()
{
    CInstructionPage::OnInitDialog();
    // Each combo learns its ordinal here, since its messages to the page are numbered by it.
    for (int cell = 0; cell < 3; ++cell)
        SourceCombo(cell).m_nOrdinal = OrdinalOfCell(cell);
    // The picture's place comes from the dialog template but its size from the drawing's
    // constants, so repainting covers the whole drawing. The window rectangle is in screen
    // coordinates and has to be converted first.
    GetDlgItem(IDC_C_PICTURE)->GetWindowRect(&m_rcPicture);
    ScreenToClient(&m_rcPicture);
    m_rcPicture.right = m_rcPicture.left + COUNTER_PICTURE_WIDTH;
    m_rcPicture.bottom = m_rcPicture.top + COUNTER_PICTURE_HEIGHT;
    m_preset.SetMask("######");
    m_offPreset.SetMask("######");
    m_interval.SetMask("##.##");
    SetDlgItemText(IDC_PAGE_RANGE, "(01-1F)");
    for (int cell = 0; cell < 3; ++cell)
        FillOperandSources(SourceCombo(cell), Series3());
    // Index 0 is "Low" and the selector letters follow from 1. ShowInput selects by these
    // positions, so the order of the list must match the codes from OperandSelectorCode.
    for (int id : {IDC_C_DIRECTION, IDC_C_RESET}) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
        combo->ResetContent();
        combo->AddString("Low");
        for (const char* c = OperandSelectorLetters(Series3()); *c; ++c)
            combo->AddString(CString(*c));
    }
    auto* modes = static_cast<CComboBox*>(GetDlgItem(IDC_C_MODE));
    modes->ResetContent();
    // The item's position is the mode number itself, which OnSelchangeMode and OnPaint rely on.
    // Mode 9 is offered only on series 3.
    for (int m = 0; m <= (Series3() ? 9 : 8); ++m)
        modes->AddString(CString(char('0' + m)));
    modes->SetCurSel(m_nMode);
    return TRUE;
}

std::vector<int> CCounterPage::LockedControls() const
{
    return {IDC_C_MODE, IDC_C_INTERVAL_SOURCE, IDC_C_INTERVAL_NUMBER, IDC_C_INTERVAL, IDC_C_PRESET,
            IDC_C_OFF_PRESET, IDC_C_PRESET_SOURCE, IDC_C_PRESET_NUMBER, IDC_C_OFF_SOURCE, IDC_C_OFF_NUMBER,
            IDC_C_DIRECTION, IDC_C_DIRECTION_NUMBER, IDC_C_RESET, IDC_C_RESET_NUMBER};
}

BOOL CCounterPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(DWORD(wParam));
    const int code = HIWORD(DWORD(wParam));
    // Setting an edit's text raises EN_CHANGE just as typing does. Without this test a half-filled
    // form would be written back over the record being shown.
    if (m_bFilling && (code == EN_CHANGE || code == CBN_SELCHANGE))
        return TRUE;
    if (code == EN_CHANGE) {
        // The cell is found by its control ids, so one pair of handlers serves the preset and Off
        // preset, while the interval has a value handler of its own for its decimal point.
        for (int cell = 0; cell < 3; ++cell) {
            if (id == kCells[cell].number) {
                OnChangeSourceNumber(cell);
                return TRUE;
            }
            if (id == kCells[cell].value) {
                cell == COUNTER_CELL_INTERVAL ? OnChangeInterval() : OnChangePreset(cell);
                return TRUE;
            }
        }
        // The direction and reset inputs share a handler, told apart by its flag.
        if (id == IDC_C_DIRECTION_NUMBER || id == IDC_C_RESET_NUMBER) {
            OnChangeInputNumber(id == IDC_C_RESET_NUMBER);
            return TRUE;
        }
    }
    if (code == CBN_SELCHANGE && id == IDC_C_MODE) {
        OnSelchangeMode();
        return TRUE;
    }
    if (code == CBN_SELCHANGE && (id == IDC_C_DIRECTION || id == IDC_C_RESET)) {
        OnSelchangeInput(id == IDC_C_RESET);
        return TRUE;
    }
    return CInstructionPage::OnCommand(wParam, lParam);
}

void CCounterPage::ShowRecord()
{
    // Raised for the whole refill and lowered only after the live values are in, since those go
    // into edit fields too.
    m_bFilling = TRUE;
    const BYTE* r = Record();
    m_nMode = RecordMode(r);
    static_cast<CComboBox*>(GetDlgItem(IDC_C_MODE))->SetCurSel(m_nMode);
    SetDlgItemText(IDC_C_MODE_RANGE, Series3() ? "(0~9)" : "(0~8)");
    CString text;
    // A mode above 9 has no text, so the line stays empty instead of reading past the table.
    if (m_nMode <= 9)
        text.LoadString(kModeTexts[m_nMode]);
    SetDlgItemText(IDC_C_MODE_TEXT, text);

    const BOOL compare = m_nMode == COUNTER_MODE_HS_COMPARE;
    // The compare fields are shown or hidden before any cell is filled, because hiding them also
    // clears their texts.
    ShowCompareFields(compare);
    SetDlgItemText(IDC_C_PRESET, "");
    if (compare) {
        // Coming from mode 0 the preset's source was off: mode 8 uses it.
        GetDlgItem(IDC_C_PRESET_SOURCE)->EnableWindow(TRUE);
        for (int cell = 0; cell < 3; ++cell)
            ShowParamCell(cell);
    } else {
        // Mode 8 disables the reset list, so it has to be enabled again when another mode is
        // shown.
        GetDlgItem(IDC_C_RESET)->EnableWindow(TRUE);
        // In mode 0 the preset, direction and reset fields are all disabled and the preset's
        // number is cleared.
        const BOOL used = m_nMode != COUNTER_MODE_COIL;
        for (int id : {IDC_C_PRESET, IDC_C_PRESET_SOURCE, IDC_C_PRESET_NUMBER, IDC_C_DIRECTION,
                       IDC_C_DIRECTION_NUMBER, IDC_C_RESET, IDC_C_RESET_NUMBER})
            GetDlgItem(id)->EnableWindow(used);
        if (used) {
            ShowParamCell(COUNTER_CELL_PRESET);
            ShowInput(TRUE);
            // COUNTER_MODE_HS skips the ordinary direction input, as ShowHighSpeedInput fills
            // those same controls.
            if (m_nMode != COUNTER_MODE_HS) {
                text.LoadString(IDS_COUNTER_DIRECTION);
                SetDlgItemText(IDC_C_DIRECTION_GROUP, text);
                GetDlgItem(IDC_C_DIRECTION)->EnableWindow(TRUE);
                ShowInput(FALSE);
            }
        } else {
            SetDlgItemText(IDC_C_PRESET_NUMBER, "");
        }
    }
    // Must follow the ordinary inputs: it overwrites the direction controls, and in mode 8 it
    // empties and disables the reset ones.
    if (IsHighSpeed(m_nMode))
        ShowHighSpeedInput();
    if (IsRetitlingBrand()) {
        text.LoadString(IDS_CONTACT_TITLE_C);
        SetDlgItemText(IDC_PAGE_NUMBER_GROUP, text);
    }
    // Comes after the settings so that the running values replace them in the fields they share,
    // such as the interval.
    if (IsStationRunning())
        ShowLiveValues();
    m_bFilling = FALSE;
    // Only the picture is repainted; OnPaint takes the mode from the combo set above.
    InvalidateRect(&m_rcPicture, TRUE);
}

void CCounterPage::ShowCompareFields(BOOL shown)
{
    for (int id : kCompareFields) {
        GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        GetDlgItem(id)->EnableWindow(shown);  // a hidden field takes no keys
    }
    if (!shown) {
        // The texts are cleared as well as hidden, so values of a former mode 8 record do not come
        // back with the fields.
        SetDlgItemText(IDC_C_OFF_PRESET, "");
        SetDlgItemText(IDC_C_INTERVAL, "");
    }
}

// A constant shows its digits (the interval as seconds); a reference its
// source and number, with the value field disabled.
void CCounterPage::ShowParamCell(int cell)
{
    const CellControls& c = kCells[cell];
    BYTE value[3];
    // The codec finds the cell's three bytes for the record's mode, so the position is not worked
    // out here.
    GetCounterCell(m_table.data(), m_nNumber, ECounterCell(cell), value);
    const BOOL interval = cell == COUNTER_CELL_INTERVAL;
    int number = 0;
    const int source = PackedCellSource(value, number);
    SourceCombo(cell).SetCurSel(source);
    // Source 0 is the constant: exactly one of the value and number fields is enabled at a time.
    GetDlgItem(c.value)->EnableWindow(source == 0);
    GetDlgItem(c.number)->EnableWindow(source != 0);
    CString text, numberText;
    if (source == 0) {
        // The interval has four digits, the presets six. A negative result, meaning no valid
        // digits, is shown as zero.
        const int digits = PackedCellDigits(value, interval ? 4 : 6);
        if (interval)
            text = SecondsText(digits < 0 ? 0 : digits);
        else
            text.Format("%.6d", digits < 0 ? 0 : digits);
    } else {
        // A reference shows zeros in the disabled value field and its number in hex, so number 10
        // reads "0A".
        text = interval ? "00.00" : "000000";
        numberText.Format("%.2X", number);
    }
    SetDlgItemText(c.value, text);
    SetDlgItemText(c.number, numberText);
}

void CCounterPage::ShowInput(BOOL reset)
{
    const BYTE* input = Record() + (reset ? COUNTER_RESET : COUNTER_DIRECTION);
    const int list = reset ? IDC_C_RESET : IDC_C_DIRECTION;
    const int edit = reset ? IDC_C_RESET_NUMBER : IDC_C_DIRECTION_NUMBER;
    // The letter 'L' stands for "Low", which is list position 0 and has no number: the edit is
    // emptied and disabled.
    const int index = input[0] == 'L' ? 0 : OperandSelectorCode(input[0], Series3());
    static_cast<CComboBox*>(GetDlgItem(list))->SetCurSel(index);
    CString number;
    if (index)
        number.Format("%.2X", input[1]);
    SetDlgItemText(edit, number);
    GetDlgItem(edit)->EnableWindow(index != 0);
}

// Modes 7 to 9 count a high-speed input, I1 or I2, kept in byte 1; mode 8
// has no reset input.
void CCounterPage::ShowHighSpeedInput()
{
    CString text;
    text.LoadString(IDS_COUNTER_HS_INPUT);
    SetDlgItemText(IDC_C_DIRECTION_GROUP, text);
    auto* letters = static_cast<CComboBox*>(GetDlgItem(IDC_C_DIRECTION));
    // Position 1 is the first letter after "Low". The list is disabled because a high-speed
    // counter has no choice of letter.
    letters->SetCurSel(1);
    letters->EnableWindow(FALSE);
    const int input = CounterHighSpeedInput(Record());
    // A record with no input set yet, 0, is shown as "01".
    text.Format("%.2d", input ? input : 1);
    SetDlgItemText(IDC_C_DIRECTION_NUMBER, text);
    // COUNTER_MODE_AB leaves the input number fixed, so the field can be read but not changed.
    GetDlgItem(IDC_C_DIRECTION_NUMBER)->EnableWindow(m_nMode != COUNTER_MODE_AB);
    if (m_nMode == COUNTER_MODE_HS_COMPARE) {
        // Selection -1 leaves the list blank, which sets "no reset input" apart from "Low".
        static_cast<CComboBox*>(GetDlgItem(IDC_C_RESET))->SetCurSel(-1);
        SetDlgItemText(IDC_C_RESET_NUMBER, "");
        GetDlgItem(IDC_C_RESET)->EnableWindow(FALSE);
        GetDlgItem(IDC_C_RESET_NUMBER)->EnableWindow(FALSE);
    }
}

// The simulation or the monitor keeps the counter's values: the count, and
// in mode 8 the two times of the compare in hundredths of a second.
void CCounterPage::ShowLiveValues()
{
    // Mode 0 shows no count, and the number is checked against the array's size before it is used
    // as an index.
    if (m_nMode == COUNTER_MODE_COIL || m_nNumber < 0 || m_nNumber >= SIM_COUNTER_COUNT)
        return;
    const SimCounterState& live = m_pProgram->m_SimCounters[m_nNumber];
    CString text;
    text.Format("%.6d", live.current);
    SetDlgItemText(IDC_C_CURRENT, text);
    if (m_nMode == COUNTER_MODE_HS_COMPARE) {
        // The interval field holds a setting while editing and a running time here; both use the
        // same seconds format.
        SetDlgItemText(IDC_C_INTERVAL, SecondsText(live.gate));
        SetDlgItemText(IDC_C_CURRENT2, SecondsText(live.gateShown));
    }
}

void CCounterPage::OnSelchangeMode()
{
    const int mode = static_cast<CComboBox*>(GetDlgItem(IDC_C_MODE))->GetCurSel();
    if (mode < 0)
        return;
    // The cells sit in different places in different modes, so the record is converted by the
    // codec and then shown anew instead of just having its mode number replaced.
    ChangeCounterMode(Record(), mode);
    SelectNumber(m_nNumber);
}

void CCounterPage::StoreCell(int cell, const BYTE value[3])
{
    // All cell edits on this page go through here into the page's copy of the table; the program's
    // own table is untouched until OK.
    SetCounterCell(m_table.data(), m_nNumber, ECounterCell(cell), value);
}

// A new source starts at its first number; the constant starts at 0 (the
// interval keeps its third byte, which belongs to no constant digit).
void CCounterPage::OnSelchangeSource(int cell)
{
    COperandTypeCombo& combo = SourceCombo(cell);
    const int source = combo.GetCurSel();
    // The combo may have no selection and the page no record; either way there is nothing to
    // change.
    if (source < 0 || !Record())
        return;
    BYTE value[3];
    GetCounterCell(m_table.data(), m_nNumber, ECounterCell(cell), value);
    // Saved first, because writing the reference may change all three bytes.
    const BYTE third = value[2];
    SetPackedCellReference(value, source, 1);
    // Sources 1 to 4, and a constant interval, get their old third byte back; in the remaining
    // cases the byte written by the codec stands.
    if ((source >= 1 && source <= 4) || (source == 0 && cell == COUNTER_CELL_INTERVAL))
        value[2] = third;
    StoreCell(cell, value);
    SelectNumber(m_nNumber);
    // The form has just been rebuilt, so the focus is put back on the combo the user was working
    // in.
    combo.SetFocus();
}

void CCounterPage::OnChangeSourceNumber(int cell)
{
    const CellControls& c = kCells[cell];
    const int source = SourceCombo(cell).GetCurSel();
    // A constant, or no selection, has no number to store.
    if (source <= 0)
        return;
    BYTE value[3];
    GetCounterCell(m_table.data(), m_nNumber, ECounterCell(cell), value);
    int stored = 0;
    // The stored number is read before the typed one is taken, so that a refused entry can be
    // replaced by it.
    const int storedSource = PackedCellSource(value, stored);
    // Fenced because taking the number may rewrite the edit's text, which would call this handler
    // again.
    m_bFilling = TRUE;
    const TypedNumber typed = TakeTypedNumber(*this, c.number, SourceNumberLimit(source), source == DR_SOURCE);
    m_bFilling = FALSE;
    if (!typed.accepted) {
        CString back;
        // If the record still holds a constant, there is no earlier number and the field goes back
        // to empty.
        if (storedSource)
            back.Format("%.2X", stored);
        PutBack(c.number, back);
        return;
    }
    SetPackedCellReference(value, source, typed.value);
    StoreCell(cell, value);
}

void CCounterPage::OnChangePreset(int cell)
{
    const CellControls& c = kCells[cell];
    BYTE value[3];
    GetCounterCell(m_table.data(), m_nNumber, ECounterCell(cell), value);
    // The combo and the stored cell must both say constant. This stops the zeros displayed beside
    // a reference from being stored over it.
    if (SourceCombo(cell).GetCurSel() != 0 || !IsPackedCellConstant(value))
        return;
    // Outside mode 8 there is no Off preset cell to write.
    if (cell == COUNTER_CELL_OFF_PRESET && m_nMode != COUNTER_MODE_HS_COMPARE)
        return;
    CString text;
    GetDlgItemText(c.value, text);
    int number = 0;
    // Each digit shifts the number by ten, so "000150" gives 150 and an empty text gives 0. A
    // seventh character or a non-digit puts the stored value back, so the result never exceeds
    // 999999.
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] < '0' || text[i] > '9' || i >= 6) {
            CString back;
            back.Format("%.6d", PackedCellDigits(value, 6));
            PutBack(c.value, back);
            return;
        }
        number = number * 10 + (text[i] - '0');
    }
    SetPackedCellDigits(value, 6, number);
    StoreCell(cell, value);
}

void CCounterPage::OnChangeInterval()
{
    BYTE value[3];
    GetCounterCell(m_table.data(), m_nNumber, COUNTER_CELL_INTERVAL, value);
    // As with the presets, the combo and the cell must both be constant before digits are stored.
    if (m_intervalSource.GetCurSel() != 0 || !IsPackedCellConstant(value))
        return;
    CString text;
    GetDlgItemText(IDC_C_INTERVAL, text);
    // "01.50" is taken as 150 hundredths, the same unit SecondsText turns back into text.
    const int digits = IntervalDigits(text);
    // An unreadable entry is replaced by the stored interval and the record stays as it was.
    if (digits < 0) {
        PutBack(IDC_C_INTERVAL, SecondsText(PackedCellDigits(value, 4)));
        return;
    }
    SetPackedCellDigits(value, 4, digits);
    StoreCell(COUNTER_CELL_INTERVAL, value);
}

void CCounterPage::OnSelchangeInput(BOOL reset)
{
    const int id = reset ? IDC_C_RESET : IDC_C_DIRECTION;
    // The helper gets the address of the input's letter byte; the number is the byte after it.
    StoreInputLetter(id, Record() + (reset ? COUNTER_RESET : COUNTER_DIRECTION));
    SelectNumber(m_nNumber);
    GetDlgItem(id)->SetFocus();
}

// Input numbers follow their letter's range; the high-speed input of modes 7
// and 8 is I1 or I2 only. Only a full two-digit number is stored.
void CCounterPage::OnChangeInputNumber(BOOL reset)
{
    const int list = reset ? IDC_C_RESET : IDC_C_DIRECTION;
    const int edit = reset ? IDC_C_RESET_NUMBER : IDC_C_DIRECTION_NUMBER;
    BYTE* r = Record();
    const BOOL highSpeed = !reset && IsHighSpeed(m_nMode);
    CString item, previous;
    auto* combo = static_cast<CComboBox*>(GetDlgItem(list));
    if (combo->GetCurSel() >= 0)
        combo->GetLBText(combo->GetCurSel(), item);
    const BYTE* input = r + (reset ? COUNTER_RESET : COUNTER_DIRECTION);
    // The text to restore is built from the record before the entry is taken. The high-speed input
    // is read from its own place and falls back to 1, just as it is displayed.
    if (highSpeed)
        previous.Format("%.2d", CounterHighSpeedInput(r) ? CounterHighSpeedInput(r) : 1);
    else if (input[0] != 'L')
        previous.Format("%.2X", input[1]);
    // The upper limit depends on the letter chosen in the list and, for some models, on the narrow
    // range.
    const int largest = ContactNumberLimit(LetterOfItemText(item), m_pProgram && m_pProgram->IsNarrowModel());
    m_bFilling = TRUE;
    const TypedNumber typed = TakeTypedNumber(*this, edit, largest, FALSE);
    m_bFilling = FALSE;
    // A single digit passes here so that typing can go on; a complete high-speed entry such as
    // "03" is put back at once.
    if (!typed.accepted || (highSpeed && typed.text.GetLength() == 2 && typed.text != "01" && typed.text != "02")) {
        PutBack(edit, previous);
        return;
    }
    if (typed.text.GetLength() != 2)
        return;
    // Only the low four bits change: with 0x71 stored, typing "02" gives 0x72, so what the upper
    // bits hold is kept.
    if (highSpeed)
        r[COUNTER_MODE_INPUT] = BYTE((r[COUNTER_MODE_INPUT] & 0xF0) | HexDigitValue(typed.text[1]));
    else if (input[0] != 'L')
        r[(reset ? COUNTER_RESET : COUNTER_DIRECTION) + 1] = BYTE(typed.value);
}

// The analog popups name a reading of an analog input or output: the input
// itself, or the data register that holds its 12-bit, current or
// Fahrenheit value.
void CCounterPage::OnPopupResult(int cell)
{
    COperandTypeCombo& combo = SourceCombo(cell);
    BYTE value[3];
    GetCounterCell(m_table.data(), m_nNumber, ECounterCell(cell), value);
    const CAIModeDlg& ai = *combo.m_pAIMode;
    const CATAQModeDlg& ataq = *combo.m_pATAQMode;
    // The shown flag tells which popup the result comes from; with neither shown the cell stays as
    // it is.
    if (ai.m_bShown) {
        const int i = ai.m_nIndex;
        // A 10-bit reading names the input directly: index 2 gives 0xA3. The interval keeps its
        // third byte, as it does when its source changes.
        if (ai.m_nReading == CAIModeDlg::READING_10BIT) {
            value[0] = BYTE(0xA1 + i);
            value[1] = 0;
            if (cell != COUNTER_CELL_INTERVAL)
                value[2] = 0;
        } else {
            // Other readings name a data register in bytes 1 and 2. For index 1 the 12-bit reading
            // gives 3 and 0xE9, and the remaining readings give 3 and 0xE5.
            value[0] = PRESET_BLOCK_SOURCE;
            value[1] = 3;
            value[2] = BYTE((ai.m_nReading == CAIModeDlg::READING_12BIT ? 0xE8 : 0xE4) + i);
        }
    } else if (ataq.m_bShown) {
        const BOOL at = ataq.m_nKind == CATAQModeDlg::KIND_AT;
        const int i = ataq.m_nIndex;
        value[0] = PRESET_BLOCK_SOURCE;
        // Option 1 names the analog value itself: AT index 1 gives bytes 1 and 2. The other
        // options go to a register, where the same AT index gives 3 and 0xCB, and the other kind
        // gives 3 and 0xD5.
        value[1] = BYTE(ataq.m_nOption == 1 ? (at ? 1 : 2) : 3);
        value[2] = BYTE(ataq.m_nOption == 1 ? i + 1 : (at ? 0xCA : 0xD4) + i);
    } else {
        return;
    }
    StoreCell(cell, value);
    SelectNumber(m_nNumber);
    // The popup is redrawn last, after SelectNumber has refreshed the page around it.
    if (ai.m_bShown)
        combo.m_pAIMode->Invalidate();
    if (ataq.m_bShown)
        combo.m_pATAQMode->Invalidate();
}

void CCounterPage::OnPaint()
{
    // Constructing the paint context also validates the update region; without it Windows would
    // keep sending paint messages.
    CPaintDC dc(this);
    // The mode is read from the combo, and with nothing selected the picture of mode 0 is drawn.
    const int mode = static_cast<CComboBox*>(GetDlgItem(IDC_C_MODE))->GetCurSel();
    CRect where;
    GetDlgItem(IDC_C_PICTURE)->GetWindowRect(&where);
    ScreenToClient(&where);
    DrawCounterModePicture(dc, where, mode < 0 ? 0 : mode);
}
