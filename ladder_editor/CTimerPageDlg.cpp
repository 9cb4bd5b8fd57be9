// The timer page reads and writes its record through the record codec. Two
// columns share the handlers: column 0 is the shown timer, column 1 the next
// timer, edited only while the pair (mode 7) is shown.
#include "ladder_editor/CTimerPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/LadderBoxes.h"
#include "ladder/OperandNames.h"
#include "ladder_editor/ModePictures.h"
#include "ladder_editor/OperandNumberEntry.h"
#include "ladder_editor/PageFields.h"
#include "link/OperandKind.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "platform/CEdit.h"
#include "resource.h"
#include "resources/WindowMessages.h"

#include <cstring>

namespace {

const int LAST_TIMER = 30;  // T1F: it has no next timer to pair with

struct TimerColumn { int base, preset, source, number, current, unitPreset, unitCurrent; };
const TimerColumn kColumns[2] = {
    {IDC_TIMER_BASE, IDC_TIMER_PRESET, IDC_TIMER_SOURCE, IDC_TIMER_NUMBER, IDC_TIMER_CURRENT, IDC_TIMER_PRESET_UNIT, IDC_TIMER_CURRENT_UNIT},
    {IDC_TIMER_BASE2, IDC_TIMER_PRESET2, IDC_TIMER_SOURCE2, IDC_TIMER_NUMBER2, IDC_TIMER_CURRENT2, IDC_TIMER_PRESET_UNIT2, IDC_TIMER_CURRENT_UNIT2},
};
const char* const kBaseMasks[5] = {"####", "##.##", "###.#", "####", "####"};
const UINT kModeTexts[9] = {IDS_TIMER_MODE0, IDS_TIMER_MODE1, IDS_TIMER_MODE2, IDS_TIMER_MODE3, IDS_TIMER_MODE4,
                            IDS_TIMER_MODE5, IDS_TIMER_MODE6, IDS_TIMER_MODE7, IDS_TIMER_MODE8};

// The largest operand number of each preset type (item 0, the constant, has none).
const int kSourceLimits[OPERAND_SOURCE_NAME_COUNT] = {0, 8, 8, 0x1F, 0x1F, 4, 4, 0xF0, 0x1F, 0x1F, 0x0F, 0x0F, 0x0F, 0x1F, 0x0F, 0x1F};
const int DR_ITEM = 7;

BOOL UsesReset(int mode) { return mode == 2 || mode == 3 || mode == 4 || mode == 6 || mode == 8; }

// The preset type item and operand number of a stored source.
void SourceOfPreset(const BYTE* r, int& item, int& number)
{
    item = PackedCellSource(r[TIMER_PRESET], r[TIMER_PRESET + 1]);
    number = PackedCellNumber(r[TIMER_PRESET], r[TIMER_BLOCK]);
}

// Writes operand number n of preset type item into the record.
void StoreSource(BYTE* r, int item, int n)
{
    SetPackedCellReference(r[TIMER_PRESET], r[TIMER_PRESET + 1], r[TIMER_BLOCK], item, n);
}

// The four BCD digits of a preset text read through its mask: the missing
// decimals are filled with 0, the point dropped, the digits left-padded.
// FALSE for a text that is no number under the mask.
BOOL PresetDigits(const CString& text, const char* mask, int& value)
{
    const char* point = std::strchr(mask, '.');
    const int decimals = point ? int(std::strlen(point + 1)) : 0;
    const int dot = text.Find('.');
    if (dot >= 0 && (!point || text.Find('.', dot + 1) >= 0))
        return FALSE;
    const int have = dot < 0 ? 0 : text.GetLength() - dot - 1;
    const int whole = dot < 0 ? text.GetLength() : dot;
    if (have > decimals || whole > 4 - decimals)
        return FALSE;
    value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (i == dot)
            continue;
        if (text[i] < '0' || text[i] > '9')
            return FALSE;
        value = value * 10 + (text[i] - '0');
    }
    for (int i = have; i < decimals; ++i)
        value *= 10;
    return TRUE;
}

// The stored digits shown through the mask: 1234 reads 12.34 under "##.##".
CString PresetText(int value, const char* mask)
{
    CString digits;
    digits.Format("%.4d", value);
    const char* point = std::strchr(mask, '.');
    if (!point)
        return digits;
    const int whole = int(point - mask);
    return digits.Left(whole) + "." + digits.Mid(whole);
}

} // namespace

BEGIN_MESSAGE_MAP(CTimerPage, CCoilPage)
    ON_MESSAGE(SourceChangeMessage(1), OnSourceChosen1)
    ON_MESSAGE(SourceChangeMessage(2), OnSourceChosen2)
    ON_MESSAGE(PopupResultMessage(1), OnAnalogModeChosen1)
    ON_MESSAGE(PopupResultMessage(2), OnAnalogModeChosen2)
END_MESSAGE_MAP()

CTimerPage::CTimerPage() : CCoilPage(IDD_T_PAGE, OPKIND_T, LAST_TIMER + 1)
{
    m_strSymbol = "blabla";
}

BOOL CTimerPage::Series3() const { return m_pProgram && m_pProgram->IsSeries3(); }

void CTimerPage::DoDataExchange(CDataExchange* pDX)
{
    CCoilPage::DoDataExchange(pDX);
    for (int column = 0; column < 2; ++column) {
        DDX_Control(pDX, kColumns[column].source, m_sources[column]);
        DDX_Control(pDX, kColumns[column].preset, m_presets[column]);
    }
}

BOOL CTimerPage::OnInitDialog()
{
    CCoilPage::OnInitDialog();
    for (int column = 0; column < 2; ++column) {
        m_sources[column].m_nOrdinal = column + 1;
        FillOperandSources(m_sources[column], Series3());
    }
    for (const TimerColumn& column : kColumns) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(column.base));
        combo->ResetContent();
        for (const char* base : {"0.01SEC", "0.1SEC", "1SEC", "1MIN"})
            combo->AddString(base);
    }
    for (int id : {IDC_TIMER_RESET, IDC_TIMER_PAUSE}) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
        combo->ResetContent();
        combo->AddString("Low");
        for (const char* c = OperandSelectorLetters(Series3()); *c; ++c)
            combo->AddString(CString(*c));
    }
    GetDlgItem(IDC_TIMER_SECOND_UNIT)->ShowWindow(SW_HIDE);
    return TRUE;
}

std::vector<int> CTimerPage::LockedControls() const
{
    return {IDC_TIMER_MODE, IDC_OUTPUT_NORMAL, IDC_OUTPUT_PULSE, IDC_TIMER_BASE, IDC_TIMER_BASE2,
            IDC_TIMER_RESET, IDC_TIMER_RESET_NUMBER, IDC_TIMER_PAUSE, IDC_TIMER_PAUSE_NUMBER,
            IDC_TIMER_PRESET, IDC_TIMER_PRESET2, IDC_TIMER_SOURCE, IDC_TIMER_SOURCE2,
            IDC_TIMER_NUMBER, IDC_TIMER_NUMBER2};
}

// The pulse pair has its own picture; every other timer shows its mode's.
int CTimerPage::ModePicture()
{
    const int mode = RecordMode(Record());
    if (m_nOutputType == OUTPUT_PULSE)
        return PICTURE_TIMER_PAIR;
    return mode <= TIMER_MODE_STOPWATCH ? PICTURE_TIMER_MODE0 + mode : 0;
}

// The current values in the time base's units, with its point: 1234 reads
// 12.34 at 0.01 s and 123.4 at 0.1 s. The pair shows the next timer too.
void CTimerPage::ShowLiveValues()
{
    for (int column = 0; column < 2; ++column) {
        const BYTE* r = ColumnRecord(column);
        const int index = m_nNumber + column;
        if (!r || index >= SIM_TIMER_COUNT || (column == 1 && RecordMode(Record()) != TIMER_MODE_FLASH_3))
            continue;
        const int base = TimerTimeBase(r);
        CString text = BoxFormat("%.4d", m_pProgram->m_SimTimers[index].current);
        if ((base == 1 || base == 2) && text.GetLength() < 5)
            text = WithPointAt(text, base + 1);
        m_bFilling = TRUE;
        SetDlgItemText(kColumns[column].current, text);
        m_bFilling = FALSE;
    }
}

BYTE* CTimerPage::ColumnRecord(int column)
{
    BYTE* r = Record();
    return column == 0 || !r ? r : RecordInTable(m_table.data(), BLOCK_T, m_nNumber + 2);
}

BOOL CTimerPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(DWORD(wParam));
    const int code = HIWORD(DWORD(wParam));
    if (m_bFilling && (code == EN_CHANGE || code == CBN_SELCHANGE))
        return TRUE;
    const int column = id == kColumns[1].base || id == kColumns[1].source || id == kColumns[1].number
                       || id == kColumns[1].preset ? 1 : 0;
    if (code == CBN_SELCHANGE && id == IDC_TIMER_MODE)
        OnSelchangeMode();
    else if (code == BN_CLICKED && id == IDC_OUTPUT_NORMAL)
        OnClickedCoilType();
    else if (code == BN_CLICKED && id == IDC_OUTPUT_PULSE)
        OnClickedPairType();
    else if (code == CBN_SELCHANGE && id == kColumns[column].base)
        OnSelchangeTimeBase(column);
    else if (code == EN_CHANGE && id == kColumns[column].number)
        OnChangeOperandNumber(column);
    else if (code == EN_CHANGE && id == kColumns[column].preset)
        OnChangePresetValue(column);
    else if (code == CBN_SELCHANGE && (id == IDC_TIMER_RESET || id == IDC_TIMER_PAUSE))
        OnSelchangeInput(id == IDC_TIMER_PAUSE);
    else if (code == EN_CHANGE && (id == IDC_TIMER_RESET_NUMBER || id == IDC_TIMER_PAUSE_NUMBER))
        OnChangeInputNumber(id == IDC_TIMER_PAUSE_NUMBER);
    else
        return CCoilPage::OnCommand(wParam, lParam);
    return TRUE;
}

void CTimerPage::ShowRecord()
{
    m_bFilling = TRUE;
    const BYTE* r = Record();
    const int mode = RecordMode(r);
    auto* modes = static_cast<CComboBox*>(GetDlgItem(IDC_TIMER_MODE));
    modes->ResetContent();
    for (int m = 0; m <= (Series3() ? 8 : 7); ++m)
        modes->AddString(CString(char('0' + m)));
    modes->SetCurSel(mode);
    modes->EnableWindow(TRUE);
    m_nOutputType = mode == TIMER_MODE_FLASH_3 ? OUTPUT_PULSE : OUTPUT_NORMAL;
    const BOOL pair = mode == TIMER_MODE_FLASH_3 && ColumnRecord(1);
    ShowColumn(0, TRUE);
    ShowColumn(1, pair);
    for (int id : {IDC_TIMER_PAIR1, IDC_TIMER_PAIR2})
        GetDlgItem(id)->ShowWindow(pair ? SW_SHOW : SW_HIDE);
    CString label;
    label.Format("T%.2X", m_nNumber + 1);
    SetDlgItemText(IDC_TIMER_PAIR1, label);
    label.Format("T%.2X", m_nNumber + 2);
    SetDlgItemText(IDC_TIMER_PAIR2, label);
    GetDlgItem(IDC_OUTPUT_NORMAL)->EnableWindow(mode != 0);
    // The pair needs a next timer, whatever the mode.
    GetDlgItem(IDC_OUTPUT_PULSE)->EnableWindow(m_nNumber < LAST_TIMER);
    GetDlgItem(IDC_OUTPUT_SET)->EnableWindow(FALSE);
    GetDlgItem(IDC_OUTPUT_RESET)->EnableWindow(FALSE);
    CString text;
    text.LoadString(kModeTexts[mode <= 8 ? mode : 0]);
    SetDlgItemText(IDC_TIMER_MODE_TEXT, text);
    ShowInput(FALSE, UsesReset(mode));
    ShowInput(TRUE, mode == TIMER_MODE_STOPWATCH);
    m_bFilling = FALSE;
}

void CTimerPage::ShowColumn(int column, BOOL shown)
{
    const TimerColumn& c = kColumns[column];
    for (int id : {c.base, c.preset, c.source, c.number, c.current, c.unitPreset, c.unitCurrent}) {
        GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
        if (!shown)
            GetDlgItem(id)->EnableWindow(FALSE);  // a hidden column takes no keys
    }
    if (!shown)
        return;
    GetDlgItem(c.unitPreset)->EnableWindow(TRUE);
    GetDlgItem(c.unitCurrent)->EnableWindow(TRUE);
    const BYTE* r = ColumnRecord(column);
    const BOOL active = RecordMode(Record()) != 0;
    static_cast<CComboBox*>(GetDlgItem(c.base))->SetCurSel(TimerTimeBase(r) - 1);
    GetDlgItem(c.base)->EnableWindow(active);
    GetDlgItem(c.source)->EnableWindow(active);
    SetDlgItemText(c.current, "");
    ShowPreset(column);
}

void CTimerPage::ShowPreset(int column)
{
    const TimerColumn& c = kColumns[column];
    const BYTE* r = ColumnRecord(column);
    const BOOL active = RecordMode(Record()) != 0;
    const int base = TimerTimeBase(r);
    const char* mask = kBaseMasks[base >= 1 && base <= 4 ? base : 0];
    auto* types = static_cast<CComboBox*>(GetDlgItem(c.source));
    const int value = BcdWordValue(r + TIMER_PRESET);
    m_presets[column].SetMask(mask);
    if (r[TIMER_PRESET] < PRESET_BLOCK_SOURCE) {
        types->SetCurSel(0);
        SetDlgItemText(c.preset, PresetText(value < 0 ? 0 : value, mask));
        SetDlgItemText(c.number, "");
        GetDlgItem(c.preset)->EnableWindow(active);
        GetDlgItem(c.number)->EnableWindow(FALSE);
        return;
    }
    int item = 0, number = 0;
    SourceOfPreset(r, item, number);
    types->SetCurSel(item);
    CString text;
    text.Format("%.2X", number);
    SetDlgItemText(c.number, text);
    SetDlgItemText(c.preset, PresetText(0, mask));
    GetDlgItem(c.preset)->EnableWindow(FALSE);
    GetDlgItem(c.number)->EnableWindow(active);
}

void CTimerPage::ShowInput(BOOL pause, BOOL enabled)
{
    const int list = pause ? IDC_TIMER_PAUSE : IDC_TIMER_RESET;
    const int edit = pause ? IDC_TIMER_PAUSE_NUMBER : IDC_TIMER_RESET_NUMBER;
    const BYTE* input = Record() + (pause ? TIMER_PAUSE : TIMER_RESET);
    auto* combo = static_cast<CComboBox*>(GetDlgItem(list));
    const int index = input[0] == 'L' ? 0 : OperandSelectorCode(input[0], Series3());
    combo->SetCurSel(enabled ? index : -1);
    combo->EnableWindow(enabled);
    CString number;
    if (enabled && index)
        number.Format("%.2X", input[1]);
    SetDlgItemText(edit, number);
    GetDlgItem(edit)->EnableWindow(enabled && index != 0);
}

void CTimerPage::PutBack(int id, const CString& text)
{
    m_bFilling = TRUE;
    SetDlgItemText(id, text);
    m_bFilling = FALSE;
}

// Mode 7 pairs this timer with the next one; T1F has none, so 7 is refused
// there before the record is touched.
void CTimerPage::OnSelchangeMode()
{
    auto* modes = static_cast<CComboBox*>(GetDlgItem(IDC_TIMER_MODE));
    const int mode = modes->GetCurSel();
    if (mode < 0 || (mode == TIMER_MODE_FLASH_3 && m_nNumber >= LAST_TIMER)) {
        m_bFilling = TRUE;
        modes->SetCurSel(RecordMode(Record()));
        m_bFilling = FALSE;
        return;
    }
    const BOOL leavingPair = RecordMode(Record()) == TIMER_MODE_FLASH_3;
    SetTimerMode(Record(), mode);
    if (leavingPair && mode != TIMER_MODE_FLASH_3 && ColumnRecord(1))
        SetTimerMode(ColumnRecord(1), 1);
    if (mode == TIMER_MODE_FLASH_3)
        OnClickedPairType();
    SelectNumber(m_nNumber);
    modes->SetFocus();
}

// Back to a plain timer. The next timer is part of this one only in the
// pair, so it is set back to mode 1 only when the pair is left; a plain
// timer's "-[" leaves the next timer's own settings alone.
void CTimerPage::OnClickedCoilType()
{
    m_nOutputType = OUTPUT_NORMAL;
    const BOOL leavingPair = RecordMode(Record()) == TIMER_MODE_FLASH_3;
    SetTimerMode(Record(), 1);
    if (leavingPair && ColumnRecord(1))
        SetTimerMode(ColumnRecord(1), 1);
    SelectNumber(m_nNumber);
}

void CTimerPage::OnClickedPairType()
{
    if (m_nNumber >= LAST_TIMER) {
        m_nOutputType = OUTPUT_NORMAL;
        CheckDlgButton(IDC_OUTPUT_NORMAL, TRUE);
        CheckDlgButton(IDC_OUTPUT_PULSE, FALSE);
        return;
    }
    for (BYTE* r : {Record(), ColumnRecord(1)}) {
        SetTimerMode(r, TIMER_MODE_FLASH_3);
        r[TIMER_RESET] = 'T';
        r[TIMER_RESET + 1] = BYTE(m_nNumber + 2);
    }
    m_nOutputType = OUTPUT_PULSE;
    SelectNumber(m_nNumber);
}

void CTimerPage::OnSelchangeTimeBase(int column)
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kColumns[column].base));
    if (combo->GetCurSel() >= 0)
        SetTimerTimeBase(ColumnRecord(column), combo->GetCurSel() + 1);
    SelectNumber(m_nNumber);
    combo->SetFocus();
}

void CTimerPage::OnSelchangeSourceType(int column)
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kColumns[column].source));
    const int item = combo->GetCurSel();
    BYTE* r = ColumnRecord(column);
    if (item == 0) {
        r[TIMER_PRESET] = 0;
        r[TIMER_PRESET + 1] = 0;
    } else if (item > 0) {
        StoreSource(r, item, 1);
    }
    SelectNumber(m_nNumber);
    combo->SetFocus();
}

// The popup's reading in this timer's preset form: the A input by number,
// AT and AQ as blocks, the readings kept in data registers as DR blocks.
void CTimerPage::OnAnalogModeChosen(int column)
{
    int source = 0, number = 0;
    if (!m_sources[column].PopupChoice(source, number))
        return;
    StoreSource(ColumnRecord(column), source, number);
    SelectNumber(m_nNumber);
}

// Typed by the shared two-digit rule; a number outside the type's range is
// taken back, DR numbers past the last register become F0, the last one.
void CTimerPage::OnChangeOperandNumber(int column)
{
    const TimerColumn& c = kColumns[column];
    BYTE* r = ColumnRecord(column);
    const int item = static_cast<CComboBox*>(GetDlgItem(c.source))->GetCurSel();
    if (item <= 0 || r[TIMER_PRESET] < PRESET_BLOCK_SOURCE)
        return;
    m_bFilling = TRUE;
    const TypedNumber typed = TakeTypedNumber(*this, c.number, kSourceLimits[item], item == DR_ITEM);
    m_bFilling = FALSE;
    if (!typed.accepted) {
        int shownItem = 0, shown = 0;
        SourceOfPreset(r, shownItem, shown);
        CString back;
        back.Format("%.2X", shown);
        PutBack(c.number, back);
        return;
    }
    StoreSource(r, item, typed.value);
}

// The preset is stored as four BCD digits read through the time base's mask;
// a text that is no number under the mask is put back.
void CTimerPage::OnChangePresetValue(int column)
{
    BYTE* r = ColumnRecord(column);
    if (r[TIMER_PRESET] >= PRESET_BLOCK_SOURCE)
        return;
    const int base = TimerTimeBase(r);
    const char* mask = kBaseMasks[base >= 1 && base <= 4 ? base : 0];
    CString text;
    GetDlgItemText(kColumns[column].preset, text);
    int value = 0;
    if (text.IsEmpty())
        value = 0;
    else if (!PresetDigits(text, mask, value)) {
        const int stored = BcdWordValue(r + TIMER_PRESET);
        PutBack(kColumns[column].preset, PresetText(stored < 0 ? 0 : stored, mask));
        return;
    }
    SetBcdWordValue(r + TIMER_PRESET, value);
}

void CTimerPage::OnSelchangeInput(BOOL pause)
{
    const int id = pause ? IDC_TIMER_PAUSE : IDC_TIMER_RESET;
    StoreInputLetter(id, Record() + (pause ? TIMER_PAUSE : TIMER_RESET));
    SelectNumber(m_nNumber);
    GetDlgItem(id)->SetFocus();
}

// Contact numbers follow the letter's range and the shared two-digit rule;
// the accepted one is shown with two digits at once, a refused one is taken
// back.
void CTimerPage::OnChangeInputNumber(BOOL pause)
{
    const int edit = pause ? IDC_TIMER_PAUSE_NUMBER : IDC_TIMER_RESET_NUMBER;
    BYTE* input = Record() + (pause ? TIMER_PAUSE : TIMER_RESET);
    if (input[0] == 'L')
        return;
    const int limit = ContactNumberLimit(input[0], m_pProgram && m_pProgram->IsNarrowModel());
    m_bFilling = TRUE;
    const TypedNumber typed = TakeTypedNumber(*this, edit, limit ? limit : 0x7F, FALSE);
    m_bFilling = FALSE;
    if (typed.accepted)
        input[1] = BYTE(typed.value);
    CString shown;
    shown.Format("%.2X", input[1]);
    if (shown != typed.text) {
        PutBack(edit, shown);
        if (typed.accepted)
            static_cast<CEdit*>(GetDlgItem(edit))->SetSel(typed.caret, typed.caret);
    }
}
