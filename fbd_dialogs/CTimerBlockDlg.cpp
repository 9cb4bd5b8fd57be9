// The presets are edited in working fields and handed back at OK only, so a
// Cancel leaves the caller's values untouched. A number or mode 6 that needs
// a timer number in use is refused before anything is taken.
#include "fbd_dialogs/CTimerBlockDlg.h"

#include "fbd_dialogs/BlockNumberField.h"
#include "link/CBlockNameTable.h"
#include "platform/CDataExchange.h"
#include "platform/Shell.h"
#include "resource.h"

#include <cmath>
#include <cstdlib>

namespace {

// Runs a dialog whose mode, two preset columns and number depend on one another. A unit choice
// goes through ChangeUnit, which rewrites the preset text and mask for the new unit; a mode choice
// goes through OnSelchangeMode, which shows or hides the Toff column and decides which Ton fields
// can be edited. OnInitDialog loads the working fields and lists first and then calls these same
// handlers, so opening and changing share one path. OnOK tests the number with CheckNumberFree
// and, for mode 6, SecondTimerNumber.
enum : int { MODE_TWO_TIMES = 6, MODE_COIL = 7, MODE_STOPWATCH = 8, STOPWATCH_ITEM = 8 };

// Indexed by the stored mode, 0 to 8, and not by the combo item.
const UINT kModeTexts[9] = {IDS_TIMER_MODE1, IDS_TIMER_MODE2, IDS_TIMER_MODE3, IDS_TIMER_MODE4, IDS_TIMER_MODE5,
                            IDS_TIMER_MODE6, IDS_TIMER_MODE7, IDS_FT_MODE_COIL, IDS_TIMER_MODE8};
const char* const kUnitItems[4] = {"0.01Sec", "0.1Sec", "1Sec", "1Min"};
// The widths must match the digits ConvertPresetText produces for the same unit: 2 and 2, 3 and 1,
// then 4 and none.
const char* const kUnitMasks[4] = {"##.##", "###.#", "####", "####"};
// 1Sec and 1Min share an exponent, so a change between them leaves the digits as they are.
const int kUnitExponent[4] = {0, 1, 2, 2};

struct TimerColumn { int unit, preset, current, currentWord, presetWord; };
const TimerColumn kColumns[2] = {
    {IDC_FT_ON_UNIT, IDC_FT_ON_PRESET, IDC_FT_ON_CURRENT, IDC_FT_ON_CURRENT_WORD, IDC_FT_ON_PRESET_WORD},
    {IDC_FT_OFF_UNIT, IDC_FT_OFF_PRESET, IDC_FT_OFF_CURRENT, IDC_FT_OFF_CURRENT_WORD, IDC_FT_OFF_PRESET_WORD},
};
// The Ton title is in the list too, so both titles disappear when a single column is shown.
const int kOffColumnIds[] = {IDC_FT_OFF_UNIT, IDC_FT_OFF_CURRENT, IDC_FT_OFF_PRESET, IDC_FT_ON_TITLE,
                             IDC_FT_OFF_TITLE, IDC_FT_OFF_CURRENT_WORD, IDC_FT_OFF_PRESET_WORD};
// Disabled together when m_bNameEnabled is 0. The symbol field is not among them.
const int kValueIds[] = {IDC_FT_NUMBER, IDC_FT_MODE, IDC_FT_ON_UNIT, IDC_FT_OFF_UNIT, IDC_FT_ON_PRESET,
                         IDC_FT_OFF_PRESET};

BOOL IsUnit(int unit) { return unit >= 0 && unit < 4; }

} // namespace

// Rounding to two places comes before the cut, so 9.999 in 3 and 1 becomes 10.00 and then 010.0.
// The whole part is padded but not shortened, so a value with more than `digits` places gives a
// longer text.
CString FormatPresetText(float value, int digits, int decimals)
{
    CString text;
    text.Format("%4.2f", double(value));
    const int point = text.Find('.');
    CString whole = point < 0 ? text : text.Left(point);
    CString fraction = point < 0 ? CString() : text.Mid(point + 1);
    whole.Trim();
    while (whole.GetLength() < digits)
        whole = "0" + whole;
    if (decimals == 0)
        return whole;
    while (fraction.GetLength() < decimals)
        fraction += "0";
    return whole + "." + fraction.Left(decimals);
}

CString ConvertPresetText(float value, int oldUnit, int newUnit)
{
    if (!IsUnit(oldUnit) || !IsUnit(newUnit))
        return CString();
    // From 1Sec to 0.01Sec the shift is 0 - 2 = -2, and 1234 becomes 12.34.
    const int shift = kUnitExponent[newUnit] - kUnitExponent[oldUnit];
    const float moved = float(double(value) * std::pow(10.0, shift));
    if (newUnit == 0)
        return FormatPresetText(moved, 2, 2);
    if (newUnit == 1)
        return FormatPresetText(moved, 3, 1);
    return FormatPresetText(moved, 4, 0);
}

// Item 0 is mode 7, items 1 to 7 are modes 0 to 6 and item 8 is mode 8.
int TimerModeItem(int mode)
{
    return mode == MODE_COIL ? 0 : mode == MODE_STOPWATCH ? STOPWATCH_ITEM : mode + 1;
}

// Undoes TimerModeItem: item 7 gives mode 6. Callers must rule out the -1 of an empty selection
// first.
int TimerItemMode(int item)
{
    return item == 0 ? MODE_COIL : item == STOPWATCH_ITEM ? MODE_STOPWATCH : item - 1;
}

BEGIN_MESSAGE_MAP(CTimerBlockDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_FT_MODE, OnSelchangeMode)
    ON_CBN_SELCHANGE(IDC_FT_ON_UNIT, OnSelchangeOnUnit)
    ON_CBN_SELCHANGE(IDC_FT_OFF_UNIT, OnSelchangeOffUnit)
    ON_EN_CHANGE(IDC_FT_ON_PRESET, OnChangeOnPreset)
    ON_EN_CHANGE(IDC_FT_OFF_PRESET, OnChangeOffPreset)
    ON_EN_CHANGE(IDC_FT_NUMBER, OnChangeNumber)
END_MESSAGE_MAP()

CTimerBlockDlg::CTimerBlockDlg(CWnd* pParentWnd) : CDialog(IDD_FBD_TIMER, pParentWnd)
{
}

void CTimerBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    // Presets, units and mode are bound as controls only. Their values reach the members through
    // the change handlers, not through UpdateData.
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FT_NUMBER, m_edNumber);
    DDX_Control(pDX, IDC_FT_OFF_PRESET, m_edOffPreset);
    DDX_Control(pDX, IDC_FT_ON_PRESET, m_edOnPreset);
    DDX_Control(pDX, IDC_FT_OFF_UNIT, m_cbOffUnit);
    DDX_Control(pDX, IDC_FT_ON_UNIT, m_cbOnUnit);
    DDX_Control(pDX, IDC_FT_MODE, m_cbMode);
    DDX_Text(pDX, IDC_FT_ON_CURRENT, m_fOnCurrent);
    DDX_Text(pDX, IDC_FT_OFF_CURRENT, m_fOffCurrent);
    DDX_Text(pDX, IDC_FT_DESC, m_strDesc);
    DDX_Text(pDX, IDC_FBD_SYMBOL, m_strSymbol);
    DDX_Text(pDX, IDC_FT_NUMBER, m_strNumber);
}

BOOL CTimerBlockDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_fOnPresetEdit = m_fOnPreset;
    m_fOffPresetEdit = m_fOffPreset;
    m_nOnUnitEdit = m_nOnUnit;
    m_nOffUnitEdit = m_nOffUnit;
    // Kept for CheckNumberFree and OnOK, which compare the typed number with it.
    m_nOldNumber = BlockNumberValue(m_strNumber);
    for (CComboBox* unit : {&m_cbOnUnit, &m_cbOffUnit})
        for (const char* item : kUnitItems)
            unit->AddString(item);
    m_cbOnUnit.SetCurSel(m_nOnUnit);
    m_cbOffUnit.SetCurSel(m_nOffUnit);
    for (int item = 0; item < 8; ++item)
        m_cbMode.AddString(CString(char('0' + item)));
    if (m_bSeries3)
        m_cbMode.AddString("8");
    // A mode the list lacks (the stopwatch on the HX4 series) selects no
    // item and is kept.
    m_cbMode.SetCurSel(TimerModeItem(m_nMode));
    // Selecting an item by code sends no selection message, so the handlers are called by hand.
    OnSelchangeMode();
    OnSelchangeOnUnit();
    OnSelchangeOffUnit();
    m_cbMode.EnableWindow(m_bNameEnabled);
    if (m_bOnPresetWired)
        m_edOnPreset.EnableWindow(FALSE);
    if (m_bOffPresetWired)
        m_edOffPreset.EnableWindow(FALSE);
    if (m_nMode == MODE_COIL) {
        m_cbOnUnit.EnableWindow(FALSE);
        m_edOnPreset.EnableWindow(FALSE);
    }
    // Has to follow OnSelchangeMode, which enables the Ton fields again and would undo this.
    if (!m_bNameEnabled)
        for (int id : kValueIds)
            GetDlgItem(id)->EnableWindow(FALSE);
    return TRUE;
}

void CTimerBlockDlg::ShowOffColumn(BOOL show)
{
    for (int id : kOffColumnIds)
        GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CTimerBlockDlg::OnSelchangeMode()
{
    // Takes typed text into the members first, because the UpdateData(FALSE) at the end writes
    // them back over the fields.
    UpdateData(TRUE);
    const int previous = m_nMode;
    if (m_cbMode.GetCurSel() >= 0)
        m_nMode = TimerItemMode(m_cbMode.GetCurSel());
    if (m_nMode >= 0 && m_nMode <= MODE_STOPWATCH)
        m_strDesc.LoadString(kModeTexts[m_nMode == MODE_COIL ? 7 : m_nMode == MODE_STOPWATCH ? 8 : m_nMode]);
    ShowOffColumn(m_nMode == MODE_TWO_TIMES);
    // On entering mode 6 from a mode other than 1 or 5, a wired Ton preset is released and the
    // Toff preset is locked in its place. When the dialog opens in mode 6, `previous` is already
    // 6, so the wired flags set by the caller stand.
    if (m_nMode == MODE_TWO_TIMES && previous != 1 && previous != 5 && previous != 6 && m_bOnPresetWired) {
        m_bOnPresetWired = 0;
        m_edOffPreset.EnableWindow(FALSE);
    }
    // Lifts the lock that mode 7 puts on these two fields, for the case that the user has just
    // left it.
    m_cbOnUnit.EnableWindow(TRUE);
    m_edOnPreset.EnableWindow(!m_bOnPresetWired);
    if (m_nMode == MODE_COIL) {
        ChangeUnit(0, FALSE);
        m_cbOnUnit.EnableWindow(FALSE);
        m_edOnPreset.EnableWindow(FALSE);
    }
    UpdateData(FALSE);
}

void CTimerBlockDlg::ChangeUnit(int column, BOOL words)
{
    const TimerColumn& c = kColumns[column];
    CComboBox& combo = column == 0 ? m_cbOnUnit : m_cbOffUnit;
    CMaskEdit& preset = column == 0 ? m_edOnPreset : m_edOffPreset;
    int& unit = column == 0 ? m_nOnUnitEdit : m_nOffUnitEdit;
    const float value = column == 0 ? m_fOnPresetEdit : m_fOffPresetEdit;
    // `unit` refers to the working field itself, so the old unit must be saved before the combo's
    // choice replaces it.
    const int oldUnit = unit;
    if (combo.GetCurSel() >= 0)
        unit = combo.GetCurSel();
    // Keeps a stored unit outside 0 to 3 from indexing kUnitMasks when nothing is selected.
    if (!IsUnit(unit))
        return;
    if (words) {
        CString word;
        word.LoadString(unit == 3 ? IDS_FT_MINUTES : IDS_FT_SECONDS);
        SetDlgItemText(c.currentWord, word);
        SetDlgItemText(c.presetWord, word);
    }
    // Worked out from the saved value before the mask changes, so the field's reaction to the new
    // mask cannot alter it. An old unit out of range counts as the new one, which leaves the value
    // unshifted.
    const CString text = ConvertPresetText(value, IsUnit(oldUnit) ? oldUnit : unit, unit);
    preset.SetMask(kUnitMasks[unit]);
    preset.SetText(text);
    UpdateData(FALSE);
}

void CTimerBlockDlg::OnChangeOnPreset()
{
    // Follows each edit, so a later unit change converts what was typed. A text without a leading
    // number counts as 0.
    m_fOnPresetEdit = float(std::atof(m_edOnPreset.GetText().GetString()));
}

void CTimerBlockDlg::OnChangeOffPreset()
{
    m_fOffPresetEdit = float(std::atof(m_edOffPreset.GetText().GetString()));
}

void CTimerBlockDlg::OnChangeNumber()
{
    // UpdateData overwrites m_strNumber, and FilterBlockNumberTyping needs the text from before
    // the change as well.
    const CString before = m_strNumber;
    if (!UpdateData(TRUE))
        return;
    FilterBlockNumberTyping(*this, IDC_FT_NUMBER, m_strNumber, before, int(m_pKind ? m_pKind->m_used.size() : 0));
}

// The block's own numbers on entry count as free: they are given back when
// the number or the mode changes.
BOOL CTimerBlockDlg::CheckNumberFree(int n) const
{
    const BOOL own = n == m_nOldNumber || (m_nOldMode == MODE_TWO_TIMES && n == m_nSecondNumber);
    return own || !IsBlockNumberUsed(m_pKind, n);
}

int CTimerBlockDlg::SecondTimerNumber(int first) const
{
    if (m_nOldMode == MODE_TWO_TIMES && m_nSecondNumber != first && CheckNumberFree(m_nSecondNumber) &&
        m_nSecondNumber >= 1 && m_pKind && size_t(m_nSecondNumber) <= m_pKind->m_used.size())
        return m_nSecondNumber;
    const int capacity = m_pKind ? int(m_pKind->m_used.size()) : 0;
    // With first 1 and number 2 used by another timer, the result is 3 if that is free. If the
    // block moves from 5 to 7, its old 5 can become the second number.
    for (int m = 1; m <= capacity; ++m)
        if (m != first && CheckNumberFree(m))
            return m;
    return 0;
}

void CTimerBlockDlg::OnOK()
{
    m_fOnPreset = m_fOnPresetEdit;
    m_fOffPreset = m_fOffPresetEdit;
    m_nOnUnit = m_nOnUnitEdit;
    m_nOffUnit = m_nOffUnitEdit;
    if (!UpdateData(TRUE))
        return;
    const int n = TakeBlockNumber(*this, IDC_FT_NUMBER, m_strNumber);
    // With number and mode both unchanged the block already holds its numbers, so nothing is
    // tested.
    if (n != m_nOldNumber || m_nMode != m_nOldMode) {
        if (!CheckNumberFree(n)) {
            RefuseBlockNumber(*this, IDC_FT_NUMBER, DoubleUsedText("T ", n));
            return;
        }
        // The second number is only tested for here. ApplyTimerNumbers asks SecondTimerNumber
        // again after OK, with the same fields, and stores the answer.
        if (m_nMode == MODE_TWO_TIMES && !SecondTimerNumber(n)) {
            CString text;
            text.LoadString(IDS_FT_TOO_MANY);
            RefuseBlockNumber(*this, IDC_FT_NUMBER, text);
            return;
        }
    }
    CDialog::OnOK();
}
