// The register page keeps the decimal and hexadecimal fields in step: a
// value typed in one is stored and shown in the other; a value outside the
// station's range puts the stored one back. Its own writes into the fields
// are fenced off from their change handlers.
#include "ladder_editor/CDRPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/OperandNames.h"
#include "ladder_editor/OperandNumberEntry.h"
#include "ladder_editor/PageFields.h"
#include "link/OperandKind.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "resource.h"
#include "resources/WindowMessages.h"

namespace {

// 0xF0 is 240, the number of registers this page is built for.
const int REGISTERS = 0xF0;
const int DR_SOURCE = 7;
// Ties the source combo to this page: OnInitDialog gives it to m_source, and the message map
// derives both of its message numbers from it. The uses must agree, or a source change or popup
// result would not reach its handler.
const int kOrdinal = 1;

// The special registers: first and last index, the text, and the index that
// counts as channel 1 of a text with a channel (-1: none).
const struct { int first, last; UINT text; int channelBase; } kDescriptions[] = {
    {200, 200, IDS_DR_DESC_C9, -1},   {201, 204, IDS_DR_DESC_CA, 200}, {205, 205, IDS_DR_DESC_CE, -1},
    {206, 206, IDS_DR_DESC_CF, -1},   {207, 210, IDS_DR_DESC_D0, 206}, {211, 214, IDS_DR_DESC_D4, 210},
    {215, 215, IDS_DR_DESC_D8, -1},   {216, 222, IDS_DR_DESC_D9, -1},  {223, 223, IDS_DR_DESC_E0, -1},
    {224, 226, IDS_DR_DESC_E1, -1},   {227, 230, IDS_DR_DESC_E4, 226}, {231, 238, IDS_DR_DESC_E8, 230},
    {239, 239, IDS_DR_DESC_F0, -1},
};

// "%.4X" of a value, its last four characters: a negative value shows its
// 16-bit two's complement.
CString HexText(int value)
{
    // The cast makes the negative case well defined: -2 becomes FFFFFFFE, of which the last four
    // digits, FFFE, are kept. A small value is padded instead, so 18 gives 0012.
    CString text;
    text.Format("%.4X", unsigned(value));
    return text.Right(4);
}

CString DecimalText(int value)
{
    // The precision counts digits and not the sign, so 42 gives 00042 but -42 gives -00042, six
    // characters long.
    CString text;
    text.Format("%.5d", value);
    return text;
}

} // namespace

// The ranges do not overlap, so at most one entry sets the text although the loop runs on. With n
// = 202 the entry 201 to 204 matches, and its base 200 makes the channel 202 - 200 = 2. An index
// below 200, or a text that cannot be loaded, leaves the result empty.
CString RegisterDescription(int n)
{
    CString text;
    for (const auto& entry : kDescriptions) {
        if (n < entry.first || n > entry.last)
            continue;
        CString format;
        if (!format.LoadString(entry.text))
            return text;
        if (entry.channelBase < 0)
            text = format;
        else
            text.Format(format, n - entry.channelBase);
    }
    return text;
}

// Only the combo's two messages are mapped here. The change notices of the three edit fields are
// picked out in OnCommand, where one test of m_bFilling covers them together.
BEGIN_MESSAGE_MAP(CDRPage, CInstructionPage)
    ON_MESSAGE(SourceChangeMessage(kOrdinal), OnSourceMessage)
    ON_MESSAGE(PopupResultMessage(kOrdinal), OnPopupMessage)
END_MESSAGE_MAP()

CDRPage::CDRPage() : CInstructionPage(IDD_DR_PAGE, OPKIND_DR, REGISTERS), m_decimal(9)
{
}

// Without a program the registers count as unsigned.
BOOL CDRPage::SignedRegisters() const { return m_pProgram && m_pProgram->m_nRegisterType != 0; }

void CDRPage::DoDataExchange(CDataExchange* pDX)
{
    CInstructionPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DR_SOURCE, m_source);
    DDX_Control(pDX, IDC_DR_DECIMAL, m_decimal);
    DDX_Control(pDX, IDC_DR_HEX, m_hex);
}

BOOL CDRPage::OnInitDialog()
{
    // The base call comes first because the controls must be attached to their members before a
    // mask or a list can be set on them.
    CInstructionPage::OnInitDialog();
    m_source.m_nOrdinal = kOrdinal;
    m_hex.SetMask("####");
    SetDlgItemText(IDC_PAGE_RANGE, "(01~F0)");
    FillOperandSources(m_source, m_pProgram && m_pProgram->IsSeries3());
    auto* modes = static_cast<CComboBox*>(GetDlgItem(IDC_DR_MODE));
    modes->ResetContent();
    for (int m = 0; m <= 5; ++m)
        modes->AddString(CString(char('0' + m)));
    return TRUE;
}

std::vector<int> CDRPage::LockedControls() const
{
    return {IDC_DR_SOURCE, IDC_DR_NUMBER, IDC_DR_DECIMAL, IDC_DR_HEX};
}

// The low word of wParam is the control and the high word the notice. A change made while
// m_bFilling is set, or while there is no record, is swallowed here, so the handlers below can use
// Record() without testing it again.
BOOL CDRPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(DWORD(wParam));
    if (HIWORD(DWORD(wParam)) == EN_CHANGE && (id == IDC_DR_NUMBER || id == IDC_DR_DECIMAL || id == IDC_DR_HEX)) {
        if (m_bFilling || !Record())
            return TRUE;
        if (id == IDC_DR_NUMBER)
            OnChangeNumber();
        else if (id == IDC_DR_DECIMAL)
            OnChangeDecValue();
        else
            OnChangeHexValue();
        return TRUE;
    }
    return CInstructionPage::OnCommand(wParam, lParam);
}

void CDRPage::ShowRecord()
{
    // Setting the text of an edit field sends EN_CHANGE at once, inside the call. Without the
    // flag, filling the page would run the change handlers and store half-shown values in the
    // record.
    m_bFilling = TRUE;
    const BYTE* cell = Record() + REGISTER_VALUE;
    const int source = NibbleCellSource(cell);
    // Remembered so that OnSelchangeSource can tell a real change from the same entry being picked
    // again.
    m_nSource = source;
    m_source.SetCurSel(source);
    CString number;
    // A constant fills both value fields and leaves the number empty; a reference shows zeros
    // there and its number, cell[1], as two hex digits. Only the fields that belong to the source
    // are enabled.
    if (source == 0) {
        const int value = NibbleCellConstant(cell);
        SetDlgItemText(IDC_DR_DECIMAL, DecimalText(value));
        m_hex.SetText(HexText(value));
    } else {
        SetDlgItemText(IDC_DR_DECIMAL, "00000");
        m_hex.SetText("0000");
        number.Format("%.2X", cell[1]);
    }
    SetDlgItemText(IDC_DR_NUMBER, number);
    GetDlgItem(IDC_DR_DECIMAL)->EnableWindow(source == 0);
    GetDlgItem(IDC_DR_HEX)->EnableWindow(source == 0);
    GetDlgItem(IDC_DR_NUMBER)->EnableWindow(source != 0);
    ShowDescription();
    m_bFilling = FALSE;
    // Comes last, so that on a running station the live value replaces the preset just written. It
    // also raises and clears m_bFilling itself, so it must not run inside the fenced part above.
    ShowLiveValues();
}

// The register's value while the station runs, written as the page's own
// write so that no change handler takes it for the user's.
void CDRPage::ShowLiveValues()
{
    // The number is used as an index into m_RegisterValues, so it is checked against the table's
    // size first.
    if (!IsStationRunning() || m_nNumber >= LADDER_DR_COUNT)
        return;
    m_bFilling = TRUE;
    SetDlgItemText(IDC_DR_DECIMAL, DecimalText(m_pProgram->m_RegisterValues[m_nNumber]));
    m_bFilling = FALSE;
}

void CDRPage::ShowDescription()
{
    SetDlgItemText(IDC_DR_TEXT, RegisterDescription(m_nNumber));
}

// A new source starts at its first number, the constant at 0.
void CDRPage::OnSelchangeSource()
{
    const int source = m_source.GetCurSel();
    // The combo gives a negative index when nothing is selected. Picking the current source again
    // must not reset the number or constant already stored.
    if (source < 0 || source == m_nSource || !Record())
        return;
    SetNibbleCellSource(Record() + REGISTER_VALUE, source);
    SelectNumber(m_nNumber);
}

void CDRPage::OnChangeNumber()
{
    BYTE* cell = Record() + REGISTER_VALUE;
    const int source = NibbleCellSource(cell);
    if (source == 0)
        return;
    // The fence stays up during the call because the helper works on the field itself, and text it
    // wrote there would otherwise come back as another change.
    m_bFilling = TRUE;
    const TypedNumber typed = TakeTypedNumber(*this, IDC_DR_NUMBER, SourceNumberLimit(source), source == DR_SOURCE);
    m_bFilling = FALSE;
    // The cell is written only after acceptance, so cell[1] still holds the last good number and
    // can be shown again.
    if (!typed.accepted) {
        CString back;
        back.Format("%.2X", cell[1]);
        PutBack(IDC_DR_NUMBER, back);
        return;
    }
    cell[1] = BYTE(typed.value);
}

BOOL CDRPage::StoreConstant(int value)
{
    // The permitted range depends on the station's register setting, so the same number may be
    // accepted on one station and refused on another.
    const BOOL signedRegisters = SignedRegisters();
    if (value < RegisterLowest(signedRegisters) || value > RegisterHighest(signedRegisters))
        return FALSE;
    return SetNibbleCellWideConstant(Record() + REGISTER_VALUE, value);
}

void CDRPage::OnChangeDecValue()
{
    BYTE* cell = Record() + REGISTER_VALUE;
    if (NibbleCellSource(cell) != 0)
        return;
    const long typed = m_decimal.GetNumber();
    // The limits are tested while the value is still a long, before it is narrowed to int.
    // StoreConstant is reached only if they hold, and a refusal leaves the cell as it was, so the
    // old constant can be read back from it.
    if (typed < -99999 || typed > 99999 || !StoreConstant(int(typed))) {
        PutBack(IDC_DR_DECIMAL, DecimalText(NibbleCellConstant(cell)));
        return;
    }
    m_bFilling = TRUE;
    m_hex.SetText(HexText(int(typed)));
    m_bFilling = FALSE;
}

void CDRPage::OnChangeHexValue()
{
    BYTE* cell = Record() + REGISTER_VALUE;
    if (NibbleCellSource(cell) != 0)
        return;
    int value = CHexMaskFormat::HexToInt(m_hex.GetText());
    // The field yields a plain number from four hex digits. With signed registers the upper half
    // stands for negative values: FFFE is 65534, and less 65536 that is -2. With unsigned
    // registers it stays 65534.
    if (SignedRegisters() && value > 0x7FFF)
        value -= 0x10000;
    if (!StoreConstant(value)) {
        PutBack(IDC_DR_DECIMAL, DecimalText(NibbleCellConstant(cell)));
        return;
    }
    PutBack(IDC_DR_DECIMAL, DecimalText(value));
}

// The analog popups name an input or output, or the data register holding
// its other reading.
void CDRPage::OnPopupResult()
{
    BYTE* cell = Record() + REGISTER_VALUE;
    const CAIModeDlg& ai = *m_source.m_pAIMode;
    const CATAQModeDlg& ataq = *m_source.m_pATAQMode;
    // The cell is written byte by byte: a source byte, then a number counted from 1. For index 2,
    // the 10-bit reading gives 30 03, the 12-bit reading 80 EA and the remaining one 80 E6. These
    // register numbers are one above the zero-based indexes in kDescriptions: E8 is 232, index
    // 231, channel 1 there.
    if (ai.m_bShown) {
        const int i = ai.m_nIndex;
        if (ai.m_nReading == CAIModeDlg::READING_10BIT) {
            cell[0] = 0x30;
            cell[1] = BYTE(i + 1);
        } else {
            cell[0] = 0x80;
            cell[1] = BYTE((ai.m_nReading == CAIModeDlg::READING_12BIT ? 0xE8 : 0xE4) + i);
        }
    } else if (ataq.m_bShown) {
        // Option 1 names the channel itself, so index 0 gives 60 01 or 70 01. Otherwise the cell
        // refers to a register counted from CA or D4, the first channels of the entries at 201 and
        // 211 in kDescriptions.
        const BOOL at = ataq.m_nKind == CATAQModeDlg::KIND_AT;
        const int i = ataq.m_nIndex;
        cell[0] = BYTE(ataq.m_nOption == 1 ? (at ? 0x60 : 0x70) : 0x80);
        cell[1] = BYTE(ataq.m_nOption == 1 ? i + 1 : (at ? 0xCA : 0xD4) + i);
    } else {
        // With neither popup shown there is no answer, and the cell stays untouched.
        return;
    }
    cell[2] = 0;
    SelectNumber(m_nNumber);
    if (ai.m_bShown)
        m_source.m_pAIMode->Invalidate();
    if (ataq.m_bShown)
        m_source.m_pATAQMode->Invalidate();
}
