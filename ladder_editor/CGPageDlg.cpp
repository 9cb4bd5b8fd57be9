// The analog comparator page reads and writes its record through the record
// codec. Sources are chosen through the operand-type combos, whose posted
// messages (a new source, a popup's choice) the message map routes here.
#include "ladder_editor/CGPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/OperandNames.h"
#include "ladder_editor/PageFields.h"
#include "ladder_editor/SourceNumberField.h"
#include "link/AppGlobals.h"
#include "link/OperandKind.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "resource.h"
#include "resources/WindowMessages.h"

namespace {

// Groups the controls of one operand; the rows stand in the order of AX, AY and REF. Ref has no
// field for a current value, hence its 0.
struct OperandIds { int source, number, value, current; };
const OperandIds kOperands[3] = {
    {IDC_CMP_AX_SOURCE, IDC_CMP_AX_NUMBER, IDC_CMP_AX_VALUE, IDC_CMP_AX_CURRENT},
    {IDC_CMP_AY_SOURCE, IDC_CMP_AY_NUMBER, IDC_CMP_AY_VALUE, IDC_CMP_AY_CURRENT},
    {IDC_CMP_REF_SOURCE, IDC_CMP_REF_NUMBER, IDC_CMP_PRESET, 0},
};
// Record bytes of Ax and Ay: the high byte (source or whole digits), the low byte.
const int kHigh[2] = {CMP_AX_HIGH, CMP_AY_HIGH};
// Both tables have rows for Ax and Ay only. Ref is a packed cell at CMP_REF, so code that may get
// REF must branch off before indexing here.
const int kLow[2] = {CMP_AX_LOW, CMP_AY_LOW};
// The position is the value stored in the record: 0 maximum, 1 minimum, 2 current.
const int kMaxMinRadios[3] = {IDC_CMP_MAX, IDC_CMP_MIN, IDC_CMP_CURRENT};
// Indexed by the mode. ShowRecord looks up modes as far as CMP_MODE_MAXMIN, so that constant must
// stay within the last index, 10.
const UINT kModeTexts[11] = {IDS_CMP_MODE0, IDS_CMP_MODE1, IDS_CMP_MODE2, IDS_CMP_MODE3, IDS_CMP_MODE4, IDS_CMP_MODE5,
                             IDS_CMP_MODE6, IDS_CMP_MODE7, IDS_CMP_MODE8, IDS_CMP_MODE9, IDS_CMP_MODE10};

} // namespace

// The message numbers are the ordinals given to the combos in OnInitDialog, one more than the
// operand index.
BEGIN_MESSAGE_MAP(CAnalogComparePage, CInstructionPage)
    ON_MESSAGE(SourceChangeMessage(1), OnSelchangeAxType)
    ON_MESSAGE(SourceChangeMessage(2), OnSelchangeAyType)
    ON_MESSAGE(SourceChangeMessage(3), OnSelchangeSettingType)
    ON_MESSAGE(PopupResultMessage(1), OnAxPopup)
    ON_MESSAGE(PopupResultMessage(2), OnAyPopup)
    ON_MESSAGE(PopupResultMessage(3), OnSettingPopup)
END_MESSAGE_MAP()

CAnalogComparePage::CAnalogComparePage() : CInstructionPage(IDD_G_PAGE, OPKIND_G, 0x1F)
{
}

// Without a program the answer is false, so the combos are filled for the other series.
BOOL CAnalogComparePage::Series3() const { return m_pProgram && m_pProgram->IsSeries3(); }

void CAnalogComparePage::DoDataExchange(CDataExchange* pDX)
{
    CInstructionPage::DoDataExchange(pDX);
    for (int k = 0; k < 3; ++k) {
        DDX_Control(pDX, kOperands[k].source, m_sources[k]);
        DDX_Control(pDX, kOperands[k].value, m_values[k]);
    }
}

BOOL CAnalogComparePage::OnInitDialog()
{
    CInstructionPage::OnInitDialog();
    for (int k = 0; k < 3; ++k) {
        // Must match the numbers in the message map, or a combo's choice would be handled for
        // another operand.
        m_sources[k].m_nOrdinal = k + 1;
        FillOperandSources(m_sources[k], Series3());
        m_values[k].SetMask("##.##");
    }
    m_rcPicture = AnalogPictureArea(*this, IDC_CMP_PICTURE);
    SetDlgItemText(IDC_PAGE_RANGE, "(01-1F)");
    auto* modes = static_cast<CComboBox*>(GetDlgItem(IDC_CMP_MODE));
    modes->ResetContent();
    // The item index is the mode nibble itself, so the items must stay in counting order.
    for (int m = 0; m <= 7; ++m)
        modes->AddString(CString(char('0' + m)));
    auto* bases = static_cast<CComboBox*>(GetDlgItem(IDC_CMP_BASE));
    bases->ResetContent();
    // The index is stored unchanged as the base nibble, with no offset of one as in the filter
    // page's rates.
    for (int b = 0; b <= 3; ++b)
        bases->AddString(CString(char('0' + b)));
    return TRUE;
}

std::vector<int> CAnalogComparePage::LockedControls() const
{
    return {IDC_CMP_AX_SOURCE, IDC_CMP_MODE, IDC_CMP_AX_NUMBER, IDC_CMP_AX_VALUE, IDC_CMP_AY_SOURCE,
            IDC_CMP_AY_NUMBER, IDC_CMP_AY_VALUE, IDC_CMP_PRESET, IDC_CMP_REF_SOURCE, IDC_CMP_REF_NUMBER,
            IDC_CMP_BASE, IDC_CMP_MAX, IDC_CMP_MIN, IDC_CMP_CURRENT};
}

// The page's own writes into its fields are no input: the whole show runs
// with the filling flag set.
void CAnalogComparePage::SelectNumber(int n)
{
    // The picture is painted by the page, not by a control, so it needs its own invalidation after
    // the record is shown.
    SelectNumberQuietly(n);
    InvalidateRect(&m_rcPicture);
}

BOOL CAnalogComparePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(DWORD(wParam));
    const int code = HIWORD(DWORD(wParam));
    // Clicks are held back along with field changes, since showing a record also sets the max/min
    // radios. The test stands ahead of the base class, so its handlers do not see these notices
    // during filling either.
    if (m_bFilling && (code == EN_CHANGE || code == CBN_SELCHANGE || code == BN_CLICKED))
        return TRUE;
    if (code == CBN_SELCHANGE && id == IDC_CMP_MODE)
        OnSelchangeMode();
    else if (code == CBN_SELCHANGE && id == IDC_CMP_BASE)
        OnSelchangeBase();
    else if (code == BN_CLICKED && (id == IDC_CMP_MAX || id == IDC_CMP_MIN || id == IDC_CMP_CURRENT))
        OnMaxMin(id == IDC_CMP_MAX ? 0 : id == IDC_CMP_MIN ? 1 : 2);
    else {
        // Finds the operand from the control id, so that one pair of handlers serves Ax, Ay and
        // Ref.
        for (int k = 0; k < 3; ++k) {
            if (code == EN_CHANGE && id == kOperands[k].number) {
                OnChangeOperandNumber(k);
                return TRUE;
            }
            if (code == EN_CHANGE && id == kOperands[k].value) {
                OnChangeOperandValue(k);
                return TRUE;
            }
        }
        return CInstructionPage::OnCommand(wParam, lParam);
    }
    return TRUE;
}

void CAnalogComparePage::ShowRecord()
{
    const BYTE* r = Record();
    // The byte splits into two nibbles: 0x52 is mode 5 with base 2.
    m_nMode = r[CMP_MODE_BASE] >> 4;
    m_nBase = r[CMP_MODE_BASE] & 0x0F;
    // Everything is first enabled and shown, because ApplyModeRules only disables and hides in
    // most cases. Without this reset a field closed for the previous mode would stay closed.
    for (int id : {IDC_CMP_AX_SOURCE, IDC_CMP_AX_NUMBER, IDC_CMP_AX_VALUE, IDC_CMP_AY_SOURCE, IDC_CMP_AY_NUMBER,
                   IDC_CMP_AY_VALUE, IDC_CMP_PRESET, IDC_CMP_REF_SOURCE, IDC_CMP_REF_NUMBER, IDC_CMP_BASE,
                   IDC_CMP_REF_LABEL, IDC_CMP_MODE})
        GetDlgItem(id)->EnableWindow(TRUE);
    for (int id : {IDC_CMP_AX_NUMBER, IDC_CMP_AY_CURRENT, IDC_CMP_AY_UNIT, IDC_CMP_REF_LABEL, IDC_CMP_REF_SOURCE,
                   IDC_CMP_REF_NUMBER})
        GetDlgItem(id)->ShowWindow(SW_SHOW);
    // The radios stay hidden unless ApplyModeRules finds the max/min mode.
    for (int id : kMaxMinRadios)
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_CMP_AX_CURRENT)->EnableWindow(FALSE);
    GetDlgItem(IDC_CMP_AY_CURRENT)->EnableWindow(FALSE);
    // The boxes list modes 0 to 7 and bases 0 to 3; a record may hold larger nibbles, which show
    // as no selection and are not altered.
    static_cast<CComboBox*>(GetDlgItem(IDC_CMP_MODE))->SetCurSel(m_nMode <= 7 ? m_nMode : -1);
    static_cast<CComboBox*>(GetDlgItem(IDC_CMP_BASE))->SetCurSel(m_nBase <= 3 ? m_nBase : -1);
    SetDlgItemText(IDC_CMP_MODE_TEXT, m_nMode <= CMP_MODE_MAXMIN ? LoadText(kModeTexts[m_nMode]) : CString());
    // The operands are shown before the mode rules are applied: ShowReference enables its fields
    // by the kind of cell, and the rules must have the last word. The live values come after both
    // because they replace the preset text.
    ShowReference();
    ShowOperand(AX);
    ShowOperand(AY);
    if (LoadBrandWord() == "BUX")
        SetDlgItemText(IDC_PAGE_NUMBER_GROUP, LoadText(IDS_CONTACT_TITLE_G));
    ApplyModeRules();
    ShowLiveValues();
}

void CAnalogComparePage::ShowReference()
{
    const BYTE* r = Record();
    const BYTE c0 = r[CMP_REF], c1 = r[CMP_REF + 1];
    // A constant opens the preset field and a reference the number field, never both. The field
    // not in use reads 00.00 or stays empty.
    const BOOL constant = IsPackedCellConstant(r + CMP_REF);
    m_sources[REF].SetCurSel(PackedCellSource(c0, c1));
    GetDlgItem(IDC_CMP_PRESET)->EnableWindow(constant);
    GetDlgItem(IDC_CMP_REF_NUMBER)->EnableWindow(!constant);
    m_strPreset = constant ? HundredthsText(c0, c1) : CString("00.00");
    m_strSettingNumber.Empty();
    if (!constant)
        m_strSettingNumber.Format("%.2X", PackedCellNumber(c0, r[CMP_REF_NUMBER]));
    m_values[REF].SetText(m_strPreset);
    SetDlgItemText(IDC_CMP_REF_NUMBER, m_strSettingNumber);
}

void CAnalogComparePage::ShowOperand(int operand)
{
    const BYTE* r = Record();
    const OperandIds& ids = kOperands[operand];
    // The low byte has two meanings, settled by the source in the high byte: the number of a
    // reference, or the digits after the point of a constant.
    const BYTE high = r[kHigh[operand]], low = r[kLow[operand]];
    const int source = CompareOperandSource(high);
    CString& number = *NumberText(operand);
    CString& value = operand == AX ? m_strAxValue : m_strAyValue;
    m_sources[operand].SetCurSel(source);
    // Number and value exclude each other: one is shown and the other hidden, whereas
    // ShowReference enables and disables its two fields.
    GetDlgItem(ids.number)->ShowWindow(source ? SW_SHOW : SW_HIDE);
    GetDlgItem(ids.value)->ShowWindow(source ? SW_HIDE : SW_SHOW);
    number.Empty();
    if (source)
        number.Format("%.2X", low);
    else
        value = HundredthsText(high, low);
    SetDlgItemText(ids.number, number);
    // With a reference the hidden value field is set to 00.00, while the text member keeps the
    // last constant shown.
    m_values[operand].SetText(source ? CString("00.00") : value);
}

// Which operands a mode compares: Ref only from mode 4 on without Ay, the
// max/min mode with its radios in place of Ref's source.
void CAnalogComparePage::ApplyModeRules()
{
    auto disable = [this](std::initializer_list<int> ids) {
        for (int id : ids)
            GetDlgItem(id)->EnableWindow(FALSE);
    };
    // Mode 1 matches no branch and leaves all three operands open. Modes 2 and 3 compare Ax with
    // Ay and close Ref, and from mode 4 on Ay is closed instead.
    if (m_nMode == 0)
        disable({IDC_CMP_AX_SOURCE, IDC_CMP_AX_NUMBER, IDC_CMP_AX_VALUE, IDC_CMP_AY_SOURCE, IDC_CMP_AY_NUMBER,
                 IDC_CMP_AY_VALUE, IDC_CMP_PRESET, IDC_CMP_REF_SOURCE, IDC_CMP_REF_NUMBER, IDC_CMP_BASE});
    else if (m_nMode == 2 || m_nMode == 3)
        disable({IDC_CMP_PRESET, IDC_CMP_REF_SOURCE, IDC_CMP_REF_NUMBER, IDC_CMP_BASE});
    else if (m_nMode >= 4)
        disable({IDC_CMP_AY_SOURCE, IDC_CMP_AY_NUMBER, IDC_CMP_AY_VALUE});
    CString caption = LoadText(IDS_CMP_PRESET) + ":", unit = LoadText(IDS_CMP_REF);
    // The preset field is reused under another caption: in filter mode it is a sample count
    // without a unit, in average mode a time in seconds.
    if (m_nMode == CMP_MODE_FILTER) {
        caption = LoadText(IDS_CMP_SAMPLES) + "Sn:";
        unit.Empty();
    } else if (m_nMode == CMP_MODE_AVERAGE) {
        unit = "Sec";
    } else if (m_nMode == CMP_MODE_MAXMIN) {
        // In this mode the first byte of Ref holds the choice, not a cell, so neither the preset
        // nor a source can be entered.
        GetDlgItem(IDC_CMP_PRESET)->EnableWindow(FALSE);
        for (int id : {IDC_CMP_REF_SOURCE, IDC_CMP_REF_NUMBER})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        const BYTE choice = Record()[CMP_REF];
        // A byte above 2 is no valid choice and is shown as maximum; the record itself is changed
        // only when a radio is clicked.
        m_nMaxMin = choice <= 2 ? choice : 0;
        for (int k = 0; k < 3; ++k) {
            GetDlgItem(kMaxMinRadios[k])->ShowWindow(SW_SHOW);
            CheckDlgButton(kMaxMinRadios[k], m_nMaxMin == k ? BST_CHECKED : BST_UNCHECKED);
        }
    }
    SetDlgItemText(IDC_CMP_PRESET_LABEL, caption);
    SetDlgItemText(IDC_CMP_PRESET_UNIT, unit);
}

// Values in hundredths as the simulation scan and the monitor keep them.
void CAnalogComparePage::ShowLiveValues()
{
    m_strAxCurrent.Empty();
    m_strAyCurrent.Empty();
    // Outside a running station, or for a number beyond the simulation table, the two current
    // fields are blank and the preset keeps its stored text.
    if (IsStationRunning() && m_nNumber >= 0 && m_nNumber < SIM_COMPARE_COUNT) {
        const SimCompareState& live = m_pProgram->m_SimCompares[m_nNumber];
        m_strAxCurrent = HundredthsValueText(live.a);
        // Ay takes no part from mode 4 on, so its current value stays empty there.
        if (m_nMode < 4)
            m_strAyCurrent = HundredthsValueText(live.b);
        m_strPreset = HundredthsValueText(live.c);
        // While running, the preset field shows the live third operand in place of the stored one.
        m_values[REF].SetText(m_strPreset);
    }
    SetDlgItemText(IDC_CMP_AX_CURRENT, m_strAxCurrent);
    SetDlgItemText(IDC_CMP_AY_CURRENT, m_strAyCurrent);
}

CString* CAnalogComparePage::NumberText(int operand)
{
    // Gives the member itself, so that callers can change the text through the pointer. Any index
    // other than AX and AY yields Ref's text.
    return operand == AX ? &m_strAxNumber : operand == AY ? &m_strAyNumber : &m_strSettingNumber;
}

void CAnalogComparePage::OnSelchangeMode()
{
    const int mode = static_cast<CComboBox*>(GetDlgItem(IDC_CMP_MODE))->GetCurSel();
    if (mode < 0)
        return;
    BYTE* r = Record();
    // Only the high nibble changes: mode 5 on 0x12 gives 0x52. The operand bytes stay, so on
    // entering the max/min mode the first byte of Ref is read as the choice.
    r[CMP_MODE_BASE] = BYTE(mode << 4 | (r[CMP_MODE_BASE] & 0x0F));
    SelectNumber(m_nNumber);
    GetDlgItem(IDC_CMP_MODE)->SetFocus();
}

void CAnalogComparePage::OnSelchangeBase()
{
    const int base = static_cast<CComboBox*>(GetDlgItem(IDC_CMP_BASE))->GetCurSel();
    if (base < 0)
        return;
    BYTE* r = Record();
    // Keeps the mode in the high nibble: base 3 on 0x52 gives 0x53.
    r[CMP_MODE_BASE] = BYTE((r[CMP_MODE_BASE] & 0xF0) | base);
    SelectNumber(m_nNumber);
}

LRESULT CAnalogComparePage::OnSourceChange(int operand)
{
    BYTE* r = Record();
    const int source = m_sources[operand].GetCurSel();
    // An empty selection, a missing record or a change made by the page itself must not be stored.
    if (!r || source < 0 || m_bFilling)
        return 0;
    // Ref goes through the packed form and starts at number 1; Ax and Ay have their own two-byte
    // form.
    if (operand == REF)
        WriteReference(source, 1);
    else
        SetCompareOperandSource(r[kHigh[operand]], r[kLow[operand]], source);
    SelectNumber(m_nNumber);
    m_sources[operand].SetFocus();
    return 0;
}

// Ref's cell: the constant 00.00, or a reference in the packed form with
// its long number in the record's last byte.
void CAnalogComparePage::WriteReference(int source, int number)
{
    BYTE* r = Record();
    if (source <= 0) {
        // All three bytes are cleared, so that no number of an earlier reference is left behind
        // the constant.
        r[CMP_REF] = r[CMP_REF + 1] = r[CMP_REF_NUMBER] = 0;
        return;
    }
    SetPackedCellReference(r[CMP_REF], r[CMP_REF + 1], r[CMP_REF_NUMBER], source, number);
    // Sources below 5 do not use the long number. The byte is cleared after the packing, because
    // the packing is handed that byte too.
    if (source < 5)
        r[CMP_REF_NUMBER] = 0;
}

LRESULT CAnalogComparePage::OnPopupResult(int operand)
{
    COperandTypeCombo& combo = m_sources[operand];
    if (!combo.IsPopupShown() || !Record())
        return 0;
    int source = 0, number = 0;
    // Without a choice nothing is written, yet the record is shown again so that the combo returns
    // to the stored source.
    if (combo.PopupChoice(source, number)) {
        BYTE* r = Record();
        if (operand == REF) {
            WriteReference(source, number);
        } else {
            // The source is set first, as that call is also given the low byte; the picked number
            // must be written after it to stand.
            SetCompareOperandSource(r[kHigh[operand]], r[kLow[operand]], source);
            r[kLow[operand]] = BYTE(number);
        }
    }
    SelectNumber(m_nNumber);
    combo.RefreshPopups();
    return 0;
}

void CAnalogComparePage::OnChangeOperandNumber(int operand)
{
    BYTE* r = Record();
    const int source = m_sources[operand].GetCurSel();
    int number = 0;
    // The number is taken only for a reference source; source 0 is turned away since its bytes
    // hold a constant.
    if (!TakeSourceNumber(*this, kOperands[operand].number, source, *NumberText(operand), m_bFilling, number)
        || source <= 0)
        return;
    if (operand == REF)
        WriteReference(source, number);
    else if (CompareOperandSource(r[kHigh[operand]]))
        r[kLow[operand]] = BYTE(number);
}

// A value is kept only while its operand is a constant; the completed text
// dd.dd stays out of the field, which keeps what was typed.
void CAnalogComparePage::OnChangeOperandValue(int operand)
{
    BYTE* r = Record();
    CString text;
    GetDlgItemText(kOperands[operand].value, text);
    const CString completed = CompleteHundredths(text);
    if (operand == REF) {
        // In the max/min mode these bytes hold the radio choice, so preset text must not reach
        // them. The number byte is cleared only once the text has been accepted.
        if (m_nMode != CMP_MODE_MAXMIN && IsPackedCellConstant(r + CMP_REF)
            && SetHundredths(r[CMP_REF], r[CMP_REF + 1], completed))
            r[CMP_REF_NUMBER] = 0;
        return;
    }
    // The high byte tells whether Ax or Ay is a constant; with a reference, digits written here
    // would destroy the source.
    if (!CompareOperandSource(r[kHigh[operand]]))
        SetHundredths(r[kHigh[operand]], r[kLow[operand]], completed);
}

void CAnalogComparePage::OnMaxMin(int choice)
{
    BYTE* r = Record();
    // The mode is read from the record, since in any other mode the byte written below belongs to
    // Ref's cell.
    if (!r || RecordMode(r) != CMP_MODE_MAXMIN)
        return;
    m_nMaxMin = choice;
    r[CMP_REF] = BYTE(choice);
    // The other two bytes have no use beside the choice and are zeroed, so nothing of an earlier
    // cell remains.
    r[CMP_REF + 1] = r[CMP_REF_NUMBER] = 0;
    // Sets all three buttons, so that exactly the stored choice is checked.
    for (int k = 0; k < 3; ++k)
        CheckDlgButton(kMaxMinRadios[k], k == choice ? BST_CHECKED : BST_UNCHECKED);
}

void CAnalogComparePage::OnPaint()
{
    // Draws into the area that OnInitDialog measured.
    PaintPictureGrid(m_rcPicture);
}
