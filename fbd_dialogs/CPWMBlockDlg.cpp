// The pairs live in the dialog's arrays; the shown pair goes back to its
// entry when another pair or source kind is chosen and at OK. The mode
// picture is the pulse-width diagram for the eight-pair modes and the pulse
// train for the others.
#include "fbd_dialogs/CPWMBlockDlg.h"

#include "controls/CErrorDlg.h"
#include "fbd/EElemType.h"
#include "fbd/KindParams.h"
#include "fbd_dialogs/SourceNumber.h"
#include "ladder_editor/ModePictures.h"
#include "link/CBlockNameTable.h"
#include "platform/CDC.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <cstdlib>

namespace {

// Edits the PWM block in four arrays, showing one entry at a time. ShowPair copies an entry to the
// controls and StoreShownPair copies it back, so a handler must store what is on the screen before
// it shows another entry. Mode indices 0 and 2 use all eight entries as T and t; the other modes
// use entry 0 alone, as PN and PF. A source code of 0 marks a constant, another code an operand
// whose number is in the value array. OnOK stores first, then checks, and closes only when the
// check passes.
enum : int { CODE_B = 6 };

// The ranges of a constant width and period, as the kind describes them.
const CParamField& WidthField() { return *FindParamField(ELEM_PWM, "width"); }
const CParamField& PeriodField() { return *FindParamField(ELEM_PWM, "period"); }

// ShowPair shows this list or kSingleControls and hides the other. The source type and source
// number controls are in neither list, because both layouts use them.
const int kPairControls[] = {IDC_FP_T_TITLE, IDC_FP_W_TITLE, IDC_FP_CURRENT_LABEL, IDC_FP_T_CURRENT,
                             IDC_FP_W_CURRENT, IDC_FP_MS1, IDC_FP_MS2, IDC_FP_PRESET_LABEL,
                             IDC_FP_T_PRESET, IDC_FP_W_PRESET, IDC_FP_MS3, IDC_FP_MS4};
const int kSingleControls[] = {IDC_FP_PN_TITLE, IDC_FP_PF_TITLE, IDC_FP_PN, IDC_FP_PF};

// Takes the zero-based list index, so 2 to 4 stand for the modes 3 to 5. CPWM::IsSharedMode, by
// contrast, is called with the mode number itself.
BOOL IsSharedMode(int index) { return index >= 2 && index <= 4; }

// The field text of an operand number by its stored source code (kind + 1).
CString OperandNumberText(int code, int number)
{
    return SourceNumberText(code - 1, number);
}

CString DecimalText(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CPWMBlockDlg, CBlockNameDlg)
    ON_CBN_SELCHANGE(IDC_FP_MODE, OnSelchangeMode)
    ON_CBN_SELCHANGE(IDC_FP_PAIR, OnSelchangePair)
    ON_CBN_SELCHANGE(IDC_FP_T_TYPE, OnSelchangePeriodSourceType)
    ON_CBN_SELCHANGE(IDC_FP_W_TYPE, OnSelchangeWidthSourceType)
    ON_CBN_SELCHANGE(IDC_FP_OUTPUT, OnSelchangeOutput)
    ON_EN_CHANGE(IDC_FP_T_SOURCE, OnChangePeriodSource)
    ON_EN_CHANGE(IDC_FP_W_SOURCE, OnChangeWidthSource)
END_MESSAGE_MAP()

CPWMBlockDlg::CPWMBlockDlg(CWnd* pParentWnd) : CBlockNameDlg(IDD_FBD_PWM, IDC_FP_NAME, IDC_FBD_SYMBOL, pParentWnd)
{
}

// UpdateData(TRUE) overwrites the index and source text members in one go. Handlers that need the
// previous value therefore copy it first, and they test for a negative index because a list
// without a selection gives -1.
void CPWMBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockNameDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FP_W_PRESET, m_edWidthPreset);
    DDX_Control(pDX, IDC_FP_T_PRESET, m_edPeriodPreset);
    DDX_Control(pDX, IDC_FP_PN, m_edPnPreset);
    DDX_Control(pDX, IDC_FP_PF, m_edPfPreset);
    DDX_Text(pDX, IDC_FP_T_SOURCE, m_strPeriodSource);
    DDX_Text(pDX, IDC_FP_W_SOURCE, m_strWidthSource);
    DDX_CBIndex(pDX, IDC_FP_MODE, m_nModeIndex);
    DDX_CBIndex(pDX, IDC_FP_OUTPUT, m_nOutputIndex);
    DDX_CBIndex(pDX, IDC_FP_PAIR, m_nPair);
    DDX_CBIndex(pDX, IDC_FP_T_TYPE, m_nPeriodSourceType);
    DDX_CBIndex(pDX, IDC_FP_W_TYPE, m_nWidthSourceType);
}

// The list shows only the last two characters of a name; OpenPwm puts the P back in front when it
// moves the block to the chosen number.
CString CPWMBlockDlg::ItemText(int index) const
{
    return CBlockNameDlg::ItemText(index).Right(2);
}

void CPWMBlockDlg::SetMasks()
{
    m_edWidthPreset.SetMask("#####");
    m_edPeriodPreset.SetMask("#####");
    m_edPnPreset.SetMask("#####");
    m_edPfPreset.SetMask("####");
}

BOOL CPWMBlockDlg::OnInitDialog()
{
    // The fixed lists are filled before the first exchange selects in them.
    InitControls();
    auto combo = [this](int id) { return static_cast<CComboBox*>(GetDlgItem(id)); };
    for (int id : {IDC_FP_MODE, IDC_FP_OUTPUT})
        for (const char* item : {"1", "2"})
            combo(id)->AddString(item);
    for (int i = 1; i <= PWM_DLG_PAIRS; ++i)
        combo(IDC_FP_PAIR)->AddString(DecimalText(i));
    // The entries are added in the order of kSourceKindNames, so the list index is the source
    // kind, with 0 for a constant.
    for (int id : {IDC_FP_T_TYPE, IDC_FP_W_TYPE})
        for (const char* kind : kSourceKindNames)
            combo(id)->AddString(kind);
    // The dialog counts on a copy, so trying out modes leaves the kind's table alone; OpenPwm
    // adjusts the table after OK.
    m_nFreeCount = m_pKind ? m_pKind->m_freeCount : 0;
    m_cbName.EnableWindow(m_bNameEnabled);
    // A new mode reworks pins and wires: not under a running simulation.
    GetDlgItem(IDC_FP_MODE)->EnableWindow(m_bNameEnabled);
    m_nOldModeIndex = m_nModeIndex;
    // The order matters: FillList sets m_nSel, which FillModeList reads, and FillModeList may
    // reset m_nModeIndex, which decides the layout in ShowPair.
    SetMasks();
    FillList();
    FillModeList();
    ShowPair();
    GetDlgItem(IDC_FP_OUTPUT)->EnableWindow(FALSE);
    return TRUE;
}

void CPWMBlockDlg::FillList()
{
    // On opening, the member holds the block's full name, so P01 is cut to 01 to match the list's
    // texts.
    if (m_strNumber.GetLength() > 2)
        m_strNumber = m_strNumber.Right(2);
    m_cbName.ResetContent();
    const int capacity = KindCapacity(m_pKind);
    // The block's own number is marked as used, so it is let in by name; without that the current
    // number would be missing from its own list.
    for (int i = 0; i < capacity; ++i)
        if (m_pKind->m_used[size_t(i)] == 0 || m_pKind->m_names[size_t(i)] == m_strName)
            m_cbName.AddString(ItemText(i));
    const int found = m_cbName.FindStringExact(-1, m_strNumber);
    if (found >= 0)
        m_nSel = found;
    m_cbName.SetCurSel(m_nSel);
}

void CPWMBlockDlg::FillModeList()
{
    if (!m_bSeries3)
        return;
    CComboBox* mode = static_cast<CComboBox*>(GetDlgItem(IDC_FP_MODE));
    mode->ResetContent();
    // A count of 1 leaves room for a shared mode. A count of 0 is accepted only if the block was
    // opened in a shared mode, since that mode itself brings the count to 0.
    const BOOL shared = m_nSel == 0 && (m_nFreeCount == 1 || (m_nFreeCount == 0 && IsSharedMode(m_nOldModeIndex)));
    for (int i = 1; i <= (shared ? 5 : 2); ++i)
        mode->AddString(DecimalText(i));
    if (m_nSel != 0)
        m_nModeIndex = 0;
    mode->SetCurSel(m_nModeIndex);
}

void CPWMBlockDlg::OnSelchangeName()
{
    UpdateData(TRUE);
    m_nSel = std::max(0, m_cbName.GetCurSel());
    // The text is taken before FillList empties the list, and FillList then uses it to find the
    // selection again.
    if (m_cbName.GetCount() > 0)
        m_strNumber = ChosenItemText();
    // A new number starts in the first mode. Leaving a shared mode gives one number back to the
    // count, which FillModeList reads below, and entry 0 returns to T 1 and t 0 because it may
    // have held PN and PF.
    if (m_nModeIndex == 1 || IsSharedMode(m_nModeIndex)) {
        if (IsSharedMode(m_nModeIndex))
            ++m_nFreeCount;
        m_nModeIndex = 0;
        m_anPeriod[0] = 1;
        m_anWidth[0] = 0;
    }
    m_cbName.EnableWindow(m_bNameEnabled);
    SetMasks();
    FillList();
    FillModeList();
    ShowPair();
    GetDlgItem(IDC_FP_OUTPUT)->EnableWindow(FALSE);
    ShowFields();
}

void CPWMBlockDlg::OnSelchangeMode()
{
    const int previous = m_nModeIndex;
    UpdateData(TRUE);
    if (m_nModeIndex == previous || m_nModeIndex < 0)
        return;
    // Entry 0 means T and t in one layout and PN and PF in the other, so old values are not
    // carried over. The pair layout starts with T 1 and t 0, the single one with PN 0 and PF 100.
    for (int i = 0; i < PWM_DLG_PAIRS; ++i) {
        m_anPeriod[i] = 1;
        m_anWidth[i] = 0;
        m_anPeriodSource[i] = m_anWidthSource[i] = 0;
    }
    if (!IsPairLayout(m_nModeIndex)) {
        m_anPeriod[0] = 0;
        m_anWidth[0] = 100;
    }
    // The count changes only on entering or leaving the shared group. Starting at 1, going from
    // index 0 to 2 makes it 0, 2 to 4 leaves it, and 4 to 1 brings it back to 1.
    if (!IsSharedMode(previous) && IsSharedMode(m_nModeIndex))
        m_nFreeCount = 0;
    else if (IsSharedMode(previous) && !IsSharedMode(m_nModeIndex))
        ++m_nFreeCount;
    ShowPair();
}

void CPWMBlockDlg::ShowPair()
{
    const BOOL pairs = IsPairLayout(m_nModeIndex);
    for (int id : kPairControls)
        GetDlgItem(id)->ShowWindow(pairs ? SW_SHOW : SW_HIDE);
    for (int id : kSingleControls)
        GetDlgItem(id)->ShowWindow(pairs ? SW_HIDE : SW_SHOW);
    for (int id : {IDC_FP_PAIR, IDC_FP_PAIR_LABEL})
        GetDlgItem(id)->ShowWindow(pairs ? SW_SHOW : SW_HIDE);
    const int i = pairs ? m_nPair : 0;
    CMaskEdit& left = pairs ? m_edPeriodPreset : m_edPnPreset;
    CMaskEdit& right = pairs ? m_edWidthPreset : m_edPfPreset;
    // The code and value are copies, but source and type are references, so the loop below sets
    // the dialog's members, which ShowFields then brings to the screen.
    struct Side { int code, value; CMaskEdit& edit; int sourceId; CString& source; int& type; const char* operandText; };
    // Setting the flag makes the change handlers ignore the texts written here. The earlier value
    // is restored rather than FALSE, so a caller that had already set the flag keeps it.
    const BOOL was = m_bShowing;
    m_bShowing = TRUE;
    Side sides[2] = {{m_anPeriodSource[i], m_anPeriod[i], left, IDC_FP_T_SOURCE, m_strPeriodSource, m_nPeriodSourceType, "1"},
                     {m_anWidthSource[i], m_anWidth[i], right, IDC_FP_W_SOURCE, m_strWidthSource, m_nWidthSourceType, "0"}};
    for (Side& s : sides) {
        const BOOL constant = s.code == 0;
        // The stored code is one above the list index, so code 3 selects entry 2. On each side
        // either the preset or the source number is enabled, not both.
        s.type = constant ? 0 : s.code - 1;
        s.source = constant ? CString() : OperandNumberText(s.code, s.value);
        GetDlgItem(s.sourceId)->EnableWindow(!constant);
        s.edit.EnableWindow(constant);
        // With an operand as source, the disabled preset gets a fixed 1 for T or 0 for t in the
        // pair layout; PN and PF keep the text they had.
        if (constant)
            s.edit.SetText(DecimalText(s.value));
        else if (pairs)
            s.edit.SetText(s.operandText);
    }
    m_bShowing = was;
    ShowFields();
    Invalidate();
}

void CPWMBlockDlg::StoreShownPair()
{
    const BOOL pairs = IsPairLayout(m_nModeIndex);
    const int i = pairs ? m_nPair : 0;
    // The kinds come from the lists themselves, but the source numbers come from the string
    // members, so UpdateData(TRUE) has to run before this method.
    const int leftKind = static_cast<CComboBox*>(GetDlgItem(IDC_FP_T_TYPE))->GetCurSel();
    const int rightKind = static_cast<CComboBox*>(GetDlgItem(IDC_FP_W_TYPE))->GetCurSel();
    CMaskEdit& left = pairs ? m_edPeriodPreset : m_edPnPreset;
    CMaskEdit& right = pairs ? m_edWidthPreset : m_edPfPreset;
    // List index 0 or no selection is stored as code 0, and index 2 as code 3.
    m_anPeriodSource[i] = leftKind <= 0 ? 0 : leftKind + 1;
    m_anPeriod[i] = leftKind <= 0 ? std::atoi(left.GetText().GetString()) : SourceNumberValue(m_strPeriodSource, leftKind);
    m_anWidthSource[i] = rightKind <= 0 ? 0 : rightKind + 1;
    m_anWidth[i] = rightKind <= 0 ? std::atoi(right.GetText().GetString()) : SourceNumberValue(m_strWidthSource, rightKind);
}

void CPWMBlockDlg::OnSelchangePair()
{
    const int previous = m_nPair;
    UpdateData(TRUE);
    if (m_nPair == previous || m_nPair < 0)
        return;
    // The controls still hold the old pair while m_nPair already names the new one. It is set back
    // for the store; otherwise switching from pair 0 to 3 would write pair 0's values into entry
    // 3.
    const int chosen = m_nPair;
    m_nPair = previous;
    StoreShownPair();
    m_nPair = chosen;
    ShowPair();
}

void CPWMBlockDlg::ChangeSourceType(int side)
{
    int& type = side == 0 ? m_nPeriodSourceType : m_nWidthSourceType;
    const int previous = type;
    UpdateData(TRUE);
    if (type == previous || type < 0)
        return;
    const int kind = type;
    // This saves the other side as typed. The side whose kind changed is read under its new kind,
    // and its code and value are set again below.
    StoreShownPair();
    const BOOL pairs = IsPairLayout(m_nModeIndex);
    const int i = pairs ? m_nPair : 0;
    int& value = side == 0 ? m_anPeriod[i] : m_anWidth[i];
    int& code = side == 0 ? m_anPeriodSource[i] : m_anWidthSource[i];
    code = kind == 0 ? 0 : kind + 1;
    // In the pair layout T restarts at 1, and t at 1 for an operand or 0 for a constant. PN and PF
    // restart at 1 only for an operand; back at a constant they keep the number just read from the
    // field.
    if (pairs)
        value = side == 0 || kind != 0 ? 1 : 0;
    else if (kind != 0)
        value = 1;
    ShowPair();
}

void CPWMBlockDlg::ChangeSourceNumber(int side)
{
    if (m_bShowing)
        return;
    CString& field = side == 0 ? m_strPeriodSource : m_strWidthSource;
    const int id = side == 0 ? IDC_FP_T_SOURCE : IDC_FP_W_SOURCE;
    const int kind = side == 0 ? m_nPeriodSourceType : m_nWidthSourceType;
    const CString copy = field;
    UpdateData(TRUE);
    // The caret already stands behind the typed character. Typing 5 at the start of 12 gives 512
    // with the caret at 1, and deleting the character there leaves 52.
    int start = 0, end = 0;
    static_cast<CEdit*>(GetDlgItem(id))->GetSel(start, end);
    // Typing overwrites: the character after the caret goes.
    if (start < field.GetLength() && field.GetLength() > copy.GetLength())
        field.Delete(start, 1);
    TakeSourceNumber(id, field, copy, kind);
}

BOOL CPWMBlockDlg::CheckSinglePair()
{
    // Only constants are checked. PF has its own limits of 1 to 1000, though it shares the array
    // with t, and if both values fail the focus goes to PF.
    int failed = 0;
    if (m_anPeriodSource[0] == 0 && !ParamInRange(PeriodField(), m_anPeriod[0]))
        failed = IDC_FP_PN;
    if (m_anWidthSource[0] == 0 && (m_anWidth[0] < 1 || m_anWidth[0] > 1000))
        failed = IDC_FP_PF;
    if (!failed)
        return TRUE;
    ShowErrorString(IDS_FP_PNPF_ERROR, this);
    GotoDlgCtrl(GetDlgItem(failed));
    return FALSE;
}

// A pair whose T equals its t is accepted: only T below t cannot be made.
BOOL CPWMBlockDlg::CheckPairs()
{
    // All eight pairs are checked, not just the shown one. The loop does not stop at a failure, so
    // with faults in pairs 2 and 5 the dialog turns to pair 5.
    int failedPair = -1, failedId = 0;
    for (int i = 0; i < PWM_DLG_PAIRS; ++i) {
        const BOOL constT = m_anPeriodSource[i] == 0, constW = m_anWidthSource[i] == 0;
        if (constT && (m_anPeriod[i] < 1 || !ParamInRange(PeriodField(), m_anPeriod[i])))
            failedPair = i, failedId = IDC_FP_T_PRESET;
        if (constW && !ParamInRange(WidthField(), m_anWidth[i]))
            failedPair = i, failedId = IDC_FP_W_PRESET;
        // T and t can be compared only when both are constants; for an operand the array holds its
        // number, not its value.
        if (constT && constW && m_anPeriod[i] < m_anWidth[i])
            failedPair = i, failedId = IDC_FP_T_PRESET;
    }
    if (failedPair < 0)
        return TRUE;
    ShowErrorString(IDS_FP_PAIR_ERROR, this);
    // Showing the failing pair overwrites the controls, so the shown pair must already be stored,
    // as OnOK does before this check.
    m_nPair = failedPair;
    ShowPair();
    GotoDlgCtrl(GetDlgItem(failedId));
    static_cast<CEdit*>(GetDlgItem(failedId))->SetSel(0, -1);
    return FALSE;
}

void CPWMBlockDlg::OnOK()
{
    // With nothing to choose from the block keeps its number.
    if (m_cbName.GetCount() > 0)
        m_strNumber = ChosenItemText();
    // The exchange has to come first, because both branches below read the source numbers from the
    // string members.
    if (!UpdateData(TRUE))
        return;
    if (IsPairLayout(m_nModeIndex)) {
        StoreShownPair();
    } else {
        // Here the stored source codes, not the lists, decide whether a side is a constant.
        // ChangeSourceType keeps them in step with each choice.
        const int leftKind = m_nPeriodSourceType, rightKind = m_nWidthSourceType;
        m_anPeriod[0] = m_anPeriodSource[0] != 0 ? SourceNumberValue(m_strPeriodSource, leftKind)
                                                 : std::atoi(m_edPnPreset.GetText().GetString());
        m_anWidth[0] = m_anWidthSource[0] != 0 ? SourceNumberValue(m_strWidthSource, rightKind)
                                               : std::atoi(m_edPfPreset.GetText().GetString());
    }
    if (!(IsPairLayout(m_nModeIndex) ? CheckPairs() : CheckSinglePair()))
        return;
    CDialog::OnOK();
}

void CPWMBlockDlg::OnPaint()
{
    // The paint DC is created before the early return, since it is what validates the window;
    // without it Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    CWnd* frame = GetDlgItem(IDC_FP_PICTURE);
    const CComboBox* mode = static_cast<CComboBox*>(GetDlgItem(IDC_FP_MODE));
    if (!frame || !mode)
        return;
    CRect target;
    // The frame's rectangle comes in screen coordinates and must be converted to the dialog's
    // client area before drawing.
    frame->GetWindowRect(&target);
    ScreenToClient(&target);
    PaintModePicture(&dc, target, IsPairLayout(mode->GetCurSel()) ? PICTURE_PWM : PICTURE_PLSY);
}
