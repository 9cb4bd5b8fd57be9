// The pulse output page reads and writes the P table's own cell form
// through the record codec. Column 0 is the pair's T (or PF), column 1 its
// t (or PN); the pulse train modes edit pair 1 only.
#include "ladder_editor/CPWMPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/OperandNames.h"
#include "ladder_editor/ModePictures.h"
#include "ladder_editor/PageFields.h"
#include "link/AppGlobals.h"
#include "link/OperandKind.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "resource.h"
#include "resources/WindowMessages.h"

#include <cstdlib>

namespace {

// One column's control ids. Pointers to these fields let ColumnOf look an id up among the number
// edits or the constant edits with the same code.
struct PwmColumn { int source, constant, number, current, head; };
const PwmColumn kColumns[2] = {
    {IDC_PWM_SOURCE_LEFT, IDC_PWM_CONSTANT_LEFT, IDC_PWM_NUMBER_LEFT, IDC_PWM_CURRENT_LEFT, IDC_PWM_HEAD_LEFT},
    {IDC_PWM_SOURCE_RIGHT, IDC_PWM_CONSTANT_RIGHT, IDC_PWM_NUMBER_RIGHT, IDC_PWM_CURRENT_RIGHT, IDC_PWM_HEAD_RIGHT},
};

// The enable inputs from the high bit down: combo, number edit, record field.
struct PwmInput { int combo, number, offset; };
// The position in this table is the input index that ShowInput, OnSelchangeInput and
// OnChangeInputNumber take, so a combo, its edit and its record field must stay in one row.
const PwmInput kInputs[3] = {
    {IDC_PWM_INPUT_HIGH, IDC_PWM_INPUT_HIGH_NUMBER, PWM_INPUT_HIGH},
    {IDC_PWM_INPUT_MIDDLE, IDC_PWM_INPUT_MIDDLE_NUMBER, PWM_INPUT_MIDDLE},
    {IDC_PWM_INPUT_LOW, IDC_PWM_INPUT_LOW_NUMBER, PWM_INPUT_LOW},
};

// These codes are also item positions in the source combos and match the values PopupChoice
// returns, so the fill order of those combos and the codes must agree.
const int SOURCE_A = 2;
const int SOURCE_DR = 7;
const int PULSE_TRAIN_FREQUENCY_LIMIT = 1000;  // PF of mode 2, in Hz

int ColumnOf(int id, int PwmColumn::*field)
{
    return kColumns[0].*field == id ? 0 : kColumns[1].*field == id ? 1 : -1;
}

// Returns the row holding the id in the given field, or -1. OnCommand tests for -1 before it
// passes the index on.
int InputOf(int id, int PwmInput::*field)
{
    for (int i = 0; i < 3; ++i)
        if (kInputs[i].*field == id)
            return i;
    return -1;
}

// The typed constant as its five digits: the text without its first "."
// (the mask's literal), -1 when it holds anything but digits.
int ConstantOfText(const CString& text)
{
    // Only the first point is dropped: "123.45" gives 12345, while a second point is left in and
    // makes the result -1.
    CString digits = text;
    const int dot = digits.Find('.');
    if (dot >= 0)
        digits = digits.Left(dot) + digits.Mid(dot + 1);
    // An emptied edit, or one holding only the point, counts as 0 rather than as an error, so the
    // user can clear the field before typing a new value.
    if (digits.IsEmpty())
        return 0;
    int value = 0;
    for (int i = 0; i < digits.GetLength(); ++i) {
        // A sixth character is refused even if it is a digit, which keeps the value at 99999 or
        // less and the sum within an int. The narrower range of the cell is checked in
        // StoreConstant.
        if (digits[i] < '0' || digits[i] > '9' || i >= 5)
            return -1;
        value = value * 10 + (digits[i] - '0');
    }
    return value;
}

} // namespace

// The message numbers 1 and 2 are the combo ordinals that OnInitDialog assigns to the left and
// right column. The source combos handle their own selection change and post these messages, which
// is why OnCommand has no branch for them.
BEGIN_MESSAGE_MAP(CPWMPage, CInstructionPage)
    ON_MESSAGE(SourceChangeMessage(1), OnSourceChosenLeft)
    ON_MESSAGE(SourceChangeMessage(2), OnSourceChosenRight)
    ON_MESSAGE(PopupResultMessage(1), OnAnalogChoiceLeft)
    ON_MESSAGE(PopupResultMessage(2), OnAnalogChoiceRight)
END_MESSAGE_MAP()

CPWMPage::CPWMPage() : CInstructionPage(IDD_P_PAGE, OPKIND_P, 2), m_constants{CMaskEdit("#####"), CMaskEdit("#####")}
{
}

void CPWMPage::DoDataExchange(CDataExchange* pDX)
{
    CInstructionPage::DoDataExchange(pDX);
    for (int column = 0; column < 2; ++column) {
        DDX_Control(pDX, kColumns[column].source, m_sources[column]);
        DDX_Control(pDX, kColumns[column].constant, m_constants[column]);
    }
}

BOOL CPWMPage::OnInitDialog()
{
    // The base class goes first because the source combos used below must already be attached to
    // their controls through DoDataExchange.
    CInstructionPage::OnInitDialog();
    const BOOL three = m_pProgram && m_pProgram->IsSeries3();
    for (int column = 0; column < 2; ++column) {
        // Ordinal 1 is the left column and 2 the right. A combo builds its message number from it,
        // so it must be set before the user can select anything.
        m_sources[column].m_nOrdinal = column + 1;
        FillOperandSources(m_sources[column], three);
    }
    for (const PwmInput& input : kInputs) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(input.combo));
        combo->ResetContent();
        // Item 0 stands for an input fixed at low. The letters follow in selector order, since
        // ShowInput takes the result of OperandSelectorCode as the item index.
        combo->AddString("Low");
        for (const char* c = OperandSelectorLetters(three); *c; ++c)
            combo->AddString(CString(*c));
    }
    auto* outputs = static_cast<CComboBox*>(GetDlgItem(IDC_PWM_OUTPUT));
    outputs->ResetContent();
    // The item position equals the block number counted from 0: ShowRecord selects item m_nNumber,
    // so "01" belongs to number 0.
    for (const char* output : {"01", "02"})
        outputs->AddString(output);
    auto* pairs = static_cast<CComboBox*>(GetDlgItem(IDC_PWM_PAIR));
    pairs->ResetContent();
    for (int pair = 1; pair <= 8; ++pair)
        pairs->AddString(CString(char('0' + pair)));
    return TRUE;
}

std::vector<int> CPWMPage::LockedControls() const
{
    return {IDC_PWM_OUTPUT, IDC_PWM_MODE, IDC_PWM_PAIR, IDC_PWM_INPUT_HIGH, IDC_PWM_INPUT_HIGH_NUMBER,
            IDC_PWM_INPUT_MIDDLE, IDC_PWM_INPUT_MIDDLE_NUMBER, IDC_PWM_INPUT_LOW, IDC_PWM_INPUT_LOW_NUMBER,
            IDC_PWM_CONSTANT_LEFT, IDC_PWM_SOURCE_LEFT, IDC_PWM_NUMBER_LEFT, IDC_PWM_CONSTANT_RIGHT,
            IDC_PWM_SOURCE_RIGHT, IDC_PWM_NUMBER_RIGHT};
}

BOOL CPWMPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(DWORD(wParam));
    const int code = HIWORD(DWORD(wParam));
    // While the page fills its own controls, these notifications are swallowed. Otherwise the text
    // set by ShowRecord or ShowLiveValues would be taken for typing and stored in the record.
    if (m_bFilling && (code == EN_CHANGE || code == EN_KILLFOCUS || code == CBN_SELCHANGE))
        return TRUE;
    if (code == CBN_SELCHANGE && id == IDC_PWM_MODE)
        OnSelchangeMode();
    else if (code == CBN_SELCHANGE && id == IDC_PWM_PAIR)
        OnSelchangePair();
    else if (code == EN_CHANGE && ColumnOf(id, &PwmColumn::number) >= 0)
        OnChangeOperandNumber(ColumnOf(id, &PwmColumn::number));
    else if (code == EN_CHANGE && ColumnOf(id, &PwmColumn::constant) >= 0)
        OnChangeConstant(ColumnOf(id, &PwmColumn::constant));
    else if (code == EN_KILLFOCUS && ColumnOf(id, &PwmColumn::constant) >= 0)
        OnKillfocusConstant(ColumnOf(id, &PwmColumn::constant));
    else if (code == CBN_SELCHANGE && InputOf(id, &PwmInput::combo) >= 0)
        OnSelchangeInput(InputOf(id, &PwmInput::combo));
    else if (code == EN_CHANGE && InputOf(id, &PwmInput::number) >= 0)
        OnChangeInputNumber(InputOf(id, &PwmInput::number));
    else
        return CInstructionPage::OnCommand(wParam, lParam);
    return TRUE;
}

int CPWMPage::ModePicture()
{
    return IsPulseWidthMode(RecordMode(Record())) ? PICTURE_PWM : PICTURE_PLSY;
}

int CPWMPage::ShownPair() const
{
    // Record() is not const, hence the cast; the record is only read here.
    BYTE* r = const_cast<CPWMPage*>(this)->Record();
    // The low four bits hold the pair: a byte of 0x23 gives pair 3. A pair outside 1 to 8, or a
    // pulse train mode, falls back to pair 1, so Cell gets a pair in range.
    const int pair = r[PWM_MODE_PAIR] & 0x0F;
    return IsPulseWidthMode(RecordMode(r)) && pair >= 1 && pair <= 8 ? pair : 1;
}

// Points into the record itself, so a write through it changes the block directly. The place
// depends on the current mode and pair; fetch the pointer again after either has changed.
BYTE* CPWMPage::Cell(int column)
{
    return Record() + PwmCellOffset(ShownPair(), column);
}

void CPWMPage::PutBack(int id, const CString& text)
{
    // The flag keeps the restored text from coming back as a change. It ends as FALSE rather than
    // at its earlier value, so calling this in the middle of a longer fill would end that fill's
    // protection.
    m_bFilling = TRUE;
    SetDlgItemText(id, text);
    m_bFilling = FALSE;
}

void CPWMPage::FillModes()
{
    const BOOL three = m_pProgram && m_pProgram->IsSeries3();
    // The number of modes depends on the model and the output. A series 3 program offers 5 on the
    // first output and 2 on the second; other programs offer 2 and 1.
    const int count = three ? (m_nNumber == 0 ? 5 : 2) : (m_nNumber == 0 ? 2 : 1);
    auto* modes = static_cast<CComboBox*>(GetDlgItem(IDC_PWM_MODE));
    modes->ResetContent();
    for (int m = 1; m <= count; ++m)
        modes->AddString(CString(char('0' + m)));
    CString range;
    range.Format("(1~%d)", count);
    SetDlgItemText(IDC_PWM_MODE_RANGE, range);
    const int item = RecordMode(Record()) - 1;
    // Modes count from 1 and items from 0, so mode 2 selects item 1. Where there is just one mode,
    // its item is selected whatever the record holds.
    modes->SetCurSel(count == 1 ? 0 : item);
    modes->EnableWindow(TRUE);
}

void CPWMPage::ShowRecord()
{
    m_bFilling = TRUE;
    const int mode = RecordMode(Record());
    // This one flag decides the whole layout: with it the page shows pairs, enable inputs and
    // times in ms, without it a frequency in Hz and a pulse count.
    const BOOL width = IsPulseWidthMode(mode);
    static_cast<CComboBox*>(GetDlgItem(IDC_PWM_OUTPUT))->SetCurSel(m_nNumber);
    FillModes();
    for (int id : {IDC_PWM_PAIR_LABEL, IDC_PWM_PAIR})
        GetDlgItem(id)->EnableWindow(width);
    for (const PwmInput& input : kInputs)
        for (int id : {input.combo, input.number})
            GetDlgItem(id)->ShowWindow(width ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_PWM_INPUT_GROUP)->ShowWindow(width ? SW_SHOW : SW_HIDE);
    SetDlgItemText(IDC_PWM_UNIT_CURRENT_LEFT, width ? "ms" : " ");
    SetDlgItemText(IDC_PWM_UNIT_CONSTANT_LEFT, width ? "ms" : "Hz");
    SetDlgItemText(IDC_PWM_UNIT_CURRENT_RIGHT, width ? "ms" : " ");
    SetDlgItemText(IDC_PWM_UNIT_CONSTANT_RIGHT, width ? "ms" : " ");
    CString text;
    text.LoadString(width ? IDS_PWM_NAME : IDS_PLSY_NAME);
    SetDlgItemText(IDC_PWM_FUNCTION, text);
    SetDlgItemText(IDC_PWM_HEAD_LEFT, width ? "T" : "PF");
    SetDlgItemText(IDC_PWM_HEAD_RIGHT, width ? "t" : "PN");
    static_cast<CComboBox*>(GetDlgItem(IDC_PWM_PAIR))->SetCurSel(ShownPair() - 1);
    for (int column = 0; column < 2; ++column) {
        // The current values are blanked here because they exist only while the station runs;
        // ShowLiveValues fills them in.
        SetDlgItemText(kColumns[column].current, "");
        ShowColumn(column);
    }
    for (int input = 0; input < 3; ++input)
        ShowInput(input);
    if (LoadBrandWord() == "BUX") {
        text.LoadString(IDS_PWM_GROUP);
        SetDlgItemText(IDC_PAGE_NUMBER_GROUP, text);
    }
    m_bFilling = FALSE;
}

void CPWMPage::ShowColumn(int column)
{
    const PwmColumn& c = kColumns[column];
    const BYTE* cell = Cell(column);
    // Source 0 means a constant, shown with five digits, so 250 reads "00250". Any other source is
    // an operand reference: the constant edit then shows zeros and is disabled, and the number
    // edit is enabled instead.
    const int source = PwmCellSource(cell);
    CString text;
    if (source == 0)
        text.Format("%.5d", PwmCellConstant(cell));
    else
        text = "00000";
    SetDlgItemText(c.constant, text);
    // Remembers the text of the last accepted value, which OnChangeConstant puts back when it
    // refuses what was typed.
    m_strConstants[column] = text;
    // A record may name a source that this model's list does not have; -1 then leaves the combo
    // without a selection instead of showing a wrong one.
    m_sources[column].SetCurSel(source < m_sources[column].GetCount() ? source : -1);
    m_sources[column].EnableWindow(TRUE);
    text.Empty();
    if (source)
        text.Format("%.2X", PwmCellNumber(cell));
    SetDlgItemText(c.number, text);
    GetDlgItem(c.constant)->EnableWindow(source == 0);
    GetDlgItem(c.number)->EnableWindow(source != 0);
}

void CPWMPage::ShowInput(int input)
{
    const PwmInput& in = kInputs[input];
    const BYTE* field = Record() + in.offset;
    // 'L' selects "Low" and leaves the number empty and disabled. For another letter the second
    // byte is the operand number, shown in hex.
    const int index = field[0] == 'L' ? 0 : OperandSelectorCode(field[0], m_pProgram && m_pProgram->IsSeries3());
    static_cast<CComboBox*>(GetDlgItem(in.combo))->SetCurSel(index);
    GetDlgItem(in.combo)->EnableWindow(TRUE);
    CString number;
    if (index)
        number.Format("%.2X", field[1]);
    SetDlgItemText(in.number, number);
    GetDlgItem(in.number)->EnableWindow(index != 0);
}

// While the station runs the edits show what the block runs with: the
// active pair's values (the simulation's or the controller's), the active
// pair and, in the pulse train modes, the pulses sent so far.
void CPWMPage::ShowLiveValues()
{
    const int mode = RecordMode(Record());
    const SimPwmState& live = m_pProgram->m_SimPwm[m_nNumber];
    // The constant edits are about to receive live values. The flag keeps OnCommand from handing
    // them to OnChangeConstant.
    m_bFilling = TRUE;
    CString text;
    if (IsPulseWidthMode(mode)) {
        text.Format("%.1d", live.selection);
        SetDlgItemText(IDC_PWM_ACTIVE_PAIR, text);
        // The phase time is converted from seconds to milliseconds. The cast cuts off the
        // fraction, so 0.1 is added first: a product of 28.9999 then gives 29, not 28.
        text.Format("%.5d", int(m_pProgram->m_PwmPhaseTime[m_nNumber] * 1000 + 0.1));
        SetDlgItemText(IDC_PWM_CURRENT_LEFT, text);
        SetDlgItemText(IDC_PWM_CURRENT_RIGHT, text);
    } else {
        text.Format("%.1d", live.pulses);
        SetDlgItemText(IDC_PWM_CURRENT_RIGHT, text);
    }
    // Period and width go into the constant edits even if the cell is a reference. While the
    // station runs, these edits therefore do not mirror the record and must not be stored from.
    text.Format("%.5d", live.period);
    SetDlgItemText(IDC_PWM_CONSTANT_LEFT, text);
    text.Format("%.5d", live.width);
    SetDlgItemText(IDC_PWM_CONSTANT_RIGHT, text);
    m_bFilling = FALSE;
}

void CPWMPage::OnSelchangeMode()
{
    auto* modes = static_cast<CComboBox*>(GetDlgItem(IDC_PWM_MODE));
    const int mode = modes->GetCurSel() + 1;
    // No selection gives mode 0, and choosing the present mode again changes nothing; both leave
    // the record alone.
    if (mode < 1 || mode == RecordMode(Record()))
        return;
    SetPwmMode(Record(), mode);
    // The mode also decides which cells and controls are shown, so the whole page is shown again
    // from the record.
    SelectNumber(m_nNumber);
    modes->SetFocus();
}

void CPWMPage::OnSelchangePair()
{
    const int item = static_cast<CComboBox*>(GetDlgItem(IDC_PWM_PAIR))->GetCurSel();
    if (item < 0)
        return;
    BYTE* r = Record();
    // Only the low four bits are replaced; the high four belong to something else in the same
    // byte. With 0x23 and item 4 the result is 0x25, and the page then shows the cells of pair 5.
    r[PWM_MODE_PAIR] = BYTE((r[PWM_MODE_PAIR] & 0xF0) | (item + 1));
    SelectNumber(m_nNumber);
}

// A new source starts the cell afresh: the constant 1 (T, PF) or 0 (t, PN),
// else the source's first operand.
void CPWMPage::OnSelchangeSourceType(int column)
{
    const int source = m_sources[column].GetCurSel();
    if (source < 0)
        return;
    BYTE* cell = Cell(column);
    if (source == 0) {
        SetPwmCellConstant(cell, column == 0 ? 1 : 0);
    } else {
        // The two bytes are cleared before the reference is written, so nothing of the former
        // constant or reference stays behind in them.
        cell[1] = cell[2] = 0;
        SetPwmCellReference(cell, source, 1);
    }
    SelectNumber(m_nNumber);
    m_sources[column].SetFocus();
}

LRESULT CPWMPage::OnSourceChosenLeft(WPARAM, LPARAM)
{
    OnSelchangeSourceType(0);
    return 0;
}

LRESULT CPWMPage::OnSourceChosenRight(WPARAM, LPARAM)
{
    OnSelchangeSourceType(1);
    return 0;
}

void CPWMPage::OnAnalogChoice(int column)
{
    int source = 0, number = 0;
    // With no popup shown or no known choice, the cell keeps its content. A choice may name
    // another source than the combo does: the 12-bit reading of the third A input is stored as DR
    // EA, which is 0xE8 + 2.
    if (!m_sources[column].PopupChoice(source, number))
        return;
    BYTE* cell = Cell(column);
    cell[1] = cell[2] = 0;
    SetPwmCellReference(cell, source, number);
    SelectNumber(m_nNumber);
}

LRESULT CPWMPage::OnAnalogChoiceLeft(WPARAM, LPARAM)
{
    OnAnalogChoice(0);
    return 0;
}

LRESULT CPWMPage::OnAnalogChoiceRight(WPARAM, LPARAM)
{
    OnAnalogChoice(1);
    return 0;
}

// "0", one digit or two: the first operand up to the source's last one;
// DR numbers past the last register are its number. A refused text is put
// back; an accepted one stays as typed.
void CPWMPage::OnChangeOperandNumber(int column)
{
    const PwmColumn& c = kColumns[column];
    BYTE* cell = Cell(column);
    const int source = PwmCellSource(cell);
    if (source == 0)
        return;
    CString text;
    GetDlgItemText(c.number, text);
    // An empty edit or a lone "0" counts as 1, so a number such as "0A" can be typed digit by
    // digit without its first key being refused.
    int n = text.IsEmpty() || text == "0" ? 1 : TypedHexNumber(text);
    // A DR number that is too high is not refused but lowered: "F5" becomes F0 in the edit, and
    // the code below goes on to store F0.
    if (source == SOURCE_DR && n > 0xF0) {
        n = 0xF0;
        PutBack(c.number, "F0");
    }
    // The cell has not been changed at this point, so its number is the last accepted one and is
    // shown again.
    if (n < 1 || n > SourceNumberLimit(source)) {
        CString shown;
        shown.Format("%.2X", PwmCellNumber(cell));
        PutBack(c.number, shown);
        return;
    }
    SetPwmCellReference(cell, source, n);
    // For an A operand the second and third byte must end as zero, so this has to come after the
    // reference is written.
    if (source == SOURCE_A)
        cell[1] = cell[2] = 0;
}

BOOL CPWMPage::StoreConstant(int column)
{
    BYTE* cell = Cell(column);
    // A cell holding a reference has no constant to store. That counts as success, so the callers
    // do not restore any text.
    if (PwmCellSource(cell) != 0)
        return TRUE;
    CString text;
    GetDlgItemText(kColumns[column].constant, text);
    const int value = ConstantOfText(text);
    // The lower limit applies only to PF in mode 2: there 1500 is refused, while the same number
    // is accepted for PN or in another mode.
    const int highest = column == 0 && RecordMode(Record()) == 2 ? PULSE_TRAIN_FREQUENCY_LIMIT : 32767;
    // On a refusal both the cell and the remembered text stay as they were, which lets
    // OnChangeConstant restore the edit.
    if (value < 0 || value > highest)
        return FALSE;
    SetPwmCellConstant(cell, value);
    // The text is kept exactly as typed, so a later refusal brings back what the user last saw and
    // not a reformatted number.
    m_strConstants[column] = text;
    return TRUE;
}

// Stored as soon as it is in range, so a value confirmed with Enter (which
// closes the editor without leaving the edit) is kept.
void CPWMPage::OnChangeConstant(int column)
{
    if (IsStationRunning())
        return;  // the edits show live values then
    // An accepted text is left alone here, since rewriting it would disturb the typing. The
    // five-digit form comes back when the edit loses the focus.
    if (!StoreConstant(column))
        PutBack(kColumns[column].constant, m_strConstants[column]);
}

void CPWMPage::OnKillfocusConstant(int column)
{
    // Showing the page again turns a short entry such as "250" into "00250". While the station
    // runs the edit holds a live value, so nothing is stored.
    if (!IsStationRunning() && StoreConstant(column))
        SelectNumber(m_nNumber);
}

BOOL CPWMPage::TakeRecord()
{
    // Stores constants still standing in the edits. A refused one does not stop the page from
    // closing with TRUE; its cell simply keeps the last accepted value.
    if (!IsStationRunning())
        for (int column = 0; column < 2; ++column)
            StoreConstant(column);
    return TRUE;
}

void CPWMPage::OnSelchangeInput(int input)
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kInputs[input].combo));
    BYTE* field = Record() + kInputs[input].offset;
    const int index = combo->GetCurSel();
    CString item;
    if (index > 0)
        combo->GetLBText(index, item);
    // "Low", or no selection at all, is stored as the two letters "Lo". Another item stores its
    // letter and starts at operand number 1, since a number from the former letter might not exist
    // for the new one.
    if (item.IsEmpty()) {
        field[0] = 'L';
        field[1] = 'o';
    } else {
        field[0] = BYTE(item[0]);
        field[1] = 1;
    }
    SelectNumber(m_nNumber);
    combo->SetFocus();
}

void CPWMPage::OnChangeInputNumber(int input)
{
    const PwmInput& in = kInputs[input];
    BYTE* field = Record() + in.offset;
    // The second byte of a low input is the letter 'o', not a number, and must not be overwritten.
    if (field[0] == 'L')
        return;
    CString text;
    GetDlgItemText(in.number, text);
    const int n = text.IsEmpty() || text == "0" ? 1 : TypedHexNumber(text);
    const int limit = ContactNumberLimit(field[0], m_pProgram && m_pProgram->IsNarrowModel());
    // A limit of 0 means that no upper bound is checked here. A refused number leaves the field
    // unchanged, and the edit goes back to the stored one.
    if (n < 1 || (limit && n > limit)) {
        CString shown;
        shown.Format("%.2X", field[1]);
        PutBack(in.number, shown);
        return;
    }
    field[1] = BYTE(n);
}
