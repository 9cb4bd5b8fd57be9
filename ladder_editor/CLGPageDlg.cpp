// The LG page reads and writes its preset cell through the record codec and
// the shared operand row; the constant is taken from 0 to 32767 (0000-7FFF),
// anything else shows the stored value again.
#include "ladder_editor/CLGPageDlg.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "link/OperandKind.h"
#include "platform/CDataExchange.h"
#include "resource.h"

namespace {

const OperandRow kRow[1] = {{IDC_LG_SOURCE, 0, IDC_LG_NUMBER, LOG_PRESET}};
const long HIGHEST_PRESET = 0x7FFF;

CString DecText(int value)
{
    // The precision pads to four digits but does not cut: 7 shows as 0007 and 32767 keeps its five
    // digits.
    CString text;
    text.Format("%.4d", value);
    return text;
}

// A negative constant shows its 16-bit two's complement: -1000 is FC18.
CString HexText(int value)
{
    CString text;
    text.Format("%.4X", unsigned(value) & 0xFFFF);
    return text;
}

} // namespace

CLGPage::CLGPage() : CInstructionPage(IDD_LG_PAGE, OPKIND_LG, SIM_SMALL_COUNT), m_rows(*this, kRow, 1, 0), m_hex("####")
{
}

// The offset makes a non-null pointer even out of a null record, so callers test Record() first
// and not the result of this method.
BYTE* CLGPage::Preset() { return Record() + LOG_PRESET; }

void CLGPage::DoDataExchange(CDataExchange* pDX)
{
    CInstructionPage::DoDataExchange(pDX);
    m_rows.Bind(pDX);
    DDX_Control(pDX, IDC_LG_DEC, m_dec);
    DDX_Control(pDX, IDC_LG_HEX, m_hex);
}

BOOL CLGPage::OnInitDialog()
{
    CInstructionPage::OnInitDialog();
    m_rows.Init(m_pProgram && m_pProgram->IsSeries3());
    m_hex.SetMask("####");
    return TRUE;
}

std::vector<int> CLGPage::LockedControls() const
{
    std::vector<int> ids = {IDC_LG_DEC, IDC_LG_HEX};
    m_rows.AppendControls(ids);
    return ids;
}

void CLGPage::ShowRecord()
{
    m_rows.Show(Record());
    // Source 0 means a constant. With any other source the preset refers to an operand, so both
    // fields show zero and are disabled.
    const BOOL constant = NibbleCellSource(Preset()) == 0;
    const int value = constant ? NibbleCellConstant(Preset()) : 0;
    m_rows.SetText(IDC_LG_DEC, DecText(value));
    m_rows.SetText(IDC_LG_HEX, HexText(value));
    GetDlgItem(IDC_LG_DEC)->EnableWindow(constant);
    GetDlgItem(IDC_LG_HEX)->EnableWindow(constant);
    // This comes last so that in a running station the live value replaces the preset just written
    // to the decimal field; the hexadecimal field keeps the preset.
    ShowLiveValues();
}

void CLGPage::ShowLiveValues()
{
    if (!IsStationRunning())
        return;
    CString live;
    // The LG values follow the first LADDER_DR_COUNT entries, and m_nNumber is already zero-based.
    // IsStationRunning has checked that there is a program.
    live.Format("%.5d", m_pProgram->m_RegisterValues[LADDER_DR_COUNT + m_nNumber]);
    m_rows.SetText(IDC_LG_DEC, live);
}

BOOL CLGPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(DWORD(wParam));
    const int code = HIWORD(DWORD(wParam));
    BOOL reshow = FALSE;
    if (!Record())
        return CInstructionPage::OnCommand(wParam, lParam);
    if (m_rows.Route(id, code, Record(), reshow))
        return TRUE;
    if (code == EN_CHANGE && (id == IDC_LG_DEC || id == IDC_LG_HEX)) {
        // Text set by the page also raises EN_CHANGE. Only typed text may be stored, and only
        // while the preset is a constant; otherwise typing would overwrite an operand reference.
        if (!m_rows.IsFilling() && NibbleCellSource(Preset()) == 0) {
            if (id == IDC_LG_DEC)
                OnChangePresetDec();
            else
                OnChangePresetHex();
        }
        return TRUE;
    }
    return CInstructionPage::OnCommand(wParam, lParam);
}

LRESULT CLGPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // When the row takes a message, the whole page is shown again, so that the constant fields
    // follow the row's present source.
    if (message > WM_USER && Record() && m_rows.OnPageMessage(message, Record())) {
        SelectNumber(m_nNumber);
        return 0;
    }
    return CInstructionPage::WindowProc(message, wParam, lParam);
}

BOOL CLGPage::StorePreset(long value)
{
    // The test is made on the long, before the narrowing to int. Both handlers rely on a refusal
    // leaving the record untouched, since they then read the old value back.
    if (value < 0 || value > HIGHEST_PRESET)
        return FALSE;
    SetNibbleCellConstant(Preset(), int(value));
    return TRUE;
}

void CLGPage::OnChangePresetDec()
{
    const long value = m_dec.GetNumber();
    // Typing 1000 stores it and shows 03E8 in the other field. 40000 is refused, and the decimal
    // field returns to the stored preset.
    if (StorePreset(value))
        m_rows.SetText(IDC_LG_HEX, HexText(int(value)));
    else
        m_rows.SetText(IDC_LG_DEC, DecText(NibbleCellConstant(Preset())));
}

// Four hexadecimal digits above 7FFF would be a negative 16-bit value,
// which the block's preset does not take; the hexadecimal field keeps
// what was typed.
void CLGPage::OnChangePresetHex()
{
    // 8000 is 32768, one above the limit, so it is refused and the decimal field shows the preset
    // still stored.
    const int value = CHexMaskFormat::HexToInt(m_hex.GetText());
    if (StorePreset(value))
        m_rows.SetText(IDC_LG_DEC, DecText(value));
    else
        m_rows.SetText(IDC_LG_DEC, DecText(NibbleCellConstant(Preset())));
}
