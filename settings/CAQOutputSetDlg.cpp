// AQ output settings. A constant is held twice: as the raw output value the
// box shows and, in the record, as the shown value in BCD; every accepted
// keystroke keeps the two together.
#include "settings/CAQOutputSetDlg.h"

#include "ladder/CLadderProgram.h"
#include "link/DigitConverters.h"
#include "platform/CComboBox.h"
#include "platform/CDataExchange.h"
#include "platform/CEdit.h"
#include "resource.h"
#include "settings/OutputSourceCell.h"

#include <algorithm>
#include <cstring>

namespace {

// These tables are indexed by channel, 0 for AQ1; ChannelOf searches them to turn a control ID
// back into that index, so every table must keep the same order.
const int kModeLists[AQ_CHANNELS] = { IDC_AQ_MODE1, IDC_AQ_MODE2, IDC_AQ_MODE3, IDC_AQ_MODE4 };
const int kSourceLists[AQ_CHANNELS] = { IDC_AQ_SOURCE1, IDC_AQ_SOURCE2, IDC_AQ_SOURCE3, IDC_AQ_SOURCE4 };
const int kValueBoxes[AQ_CHANNELS] = { IDC_AQ_VALUE1, IDC_AQ_VALUE2, IDC_AQ_VALUE3, IDC_AQ_VALUE4 };
const int kNumberBoxes[AQ_CHANNELS] = { IDC_AQ_NUMBER1, IDC_AQ_NUMBER2, IDC_AQ_NUMBER3, IDC_AQ_NUMBER4 };
const int kLines[AQ_CHANNELS] = { IDC_AQ_LINE1, IDC_AQ_LINE2, IDC_AQ_LINE3, IDC_AQ_LINE4 };
const UINT kModeTexts[4] = { IDS_AQ_MODE0, IDS_AQ_MODE1, IDS_AQ_MODE2, IDS_AQ_MODE3 };

} // namespace

// The source, mode and number ranges need their IDs to run in one block; each value box has an
// entry of its own and does not.
BEGIN_MESSAGE_MAP(CAQOutputSetDlg, CDialog)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_AQ_SOURCE1, IDC_AQ_SOURCE4, OnSelchangeSource)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_AQ_MODE1, IDC_AQ_MODE4, OnSelchangeMode)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_AQ_NUMBER1, IDC_AQ_NUMBER4, OnChangeNumber)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_AQ_VALUE1, IDC_AQ_VALUE1, OnChangeValue)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_AQ_VALUE2, IDC_AQ_VALUE2, OnChangeValue)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_AQ_VALUE3, IDC_AQ_VALUE3, OnChangeValue)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_AQ_VALUE4, IDC_AQ_VALUE4, OnChangeValue)
    ON_CONTROL_RANGE(CBN_SETFOCUS, IDC_AQ_SOURCE1, IDC_AQ_SOURCE4, OnSetFocusField)
    ON_CONTROL_RANGE(CBN_SETFOCUS, IDC_AQ_MODE1, IDC_AQ_MODE4, OnSetFocusField)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_AQ_NUMBER1, IDC_AQ_NUMBER4, OnSetFocusField)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_AQ_VALUE1, IDC_AQ_VALUE1, OnSetFocusField)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_AQ_VALUE2, IDC_AQ_VALUE2, OnSetFocusField)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_AQ_VALUE3, IDC_AQ_VALUE3, OnSetFocusField)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_AQ_VALUE4, IDC_AQ_VALUE4, OnSetFocusField)
END_MESSAGE_MAP()

CAQOutputSetDlg::CAQOutputSetDlg(CWnd* pParentWnd) : CDialog(IDD_AQ_OUTPUT_SET, pParentWnd)
{
    std::memset(m_aqTable, 0, sizeof m_aqTable);
    for (int n = 0; n < AQ_CHANNELS; ++n) {
        m_nPresetRaw[n] = 0;
        m_nSource[n] = 0;
        // No mode is selected until OnInitDialog takes one from the program.
        m_nMode[n] = -1;
    }
}

void CAQOutputSetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Writing a box raises EN_CHANGE; while this flag is set the handlers return at once, so a
    // half-finished exchange is not taken for typing.
    m_bExchanging = TRUE;
    for (int n = 0; n < AQ_CHANNELS; ++n) {
        DDX_CBIndex(pDX, kSourceLists[n], m_nSource[n]);
        DDX_Text(pDX, kValueBoxes[n], m_strValue[n]);
        DDV_MaxChars(pDX, m_strValue[n], 4);
        DDX_Text(pDX, kNumberBoxes[n], m_strNumber[n]);
        DDV_MaxChars(pDX, m_strNumber[n], 2);
        DDX_CBIndex(pDX, kModeLists[n], m_nMode[n]);
    }
    m_bExchanging = FALSE;
}

int CAQOutputSetDlg::LargestRaw(int channel) const
{
    return IsCurrentMode(m_nMode[channel]) ? AQ_RAW_CURRENT_MAX : AQ_RAW_VOLTAGE_MAX;
}

// A constant whose raw value is not known (a table read back or loaded)
// takes it from its shown value, whenever that is not zero.
BOOL CAQOutputSetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int n = 0; n < AQ_CHANNELS; ++n) {
        auto* modes = static_cast<CComboBox*>(GetDlgItem(kModeLists[n]));
        for (const char* item : { "1", "2", "3", "4" })
            modes->AddString(item);
        FillSourceKindList(*static_cast<CComboBox*>(GetDlgItem(kSourceLists[n])));
        static_cast<CEdit*>(GetDlgItem(kValueBoxes[n]))->LimitText(4);
        static_cast<CEdit*>(GetDlgItem(kNumberBoxes[n]))->LimitText(2);
        const BYTE* cell = Cell(n);
        const int shown = SourceCellConstant(cell);
        // The division truncates, yet DisplayValue gives the same shown value back: 333 becomes
        // 1363, which shows as 333 again. An operand cell is left out, as its bytes hold no
        // constant.
        if (m_nPresetRaw[n] == 0 && cell[0] == 0 && shown != 0)
            m_nPresetRaw[n] = shown * 4096 / 1000;
        const int mode = m_pLadderProgram ? m_pLadderProgram->m_AqMode[n] : 0;
        // The mode must be settled before the clamp below, which depends on it. Full scale needs
        // that clamp: shown 1000 gives 4096, cut to 4095, and shown 500 in a current mode gives
        // 2048, cut to 2047.
        m_nMode[n] = mode >= 0 && mode <= 3 ? mode : 0;
        m_nPresetRaw[n] = std::clamp(m_nPresetRaw[n], 0, LargestRaw(n));
    }
    RefreshChannels();
    return TRUE;
}

CString CAQOutputSetDlg::ChannelLine(int channel) const
{
    const int mode = m_nMode[channel];
    CString line = LoadText(mode >= 0 && mode <= 3 ? kModeTexts[mode] : kModeTexts[0]);
    const BYTE* cell = Cell(channel);
    if (cell[0] != 0)
        return line;
    const int shown = SourceCellConstant(cell);
    CString value;
    // A current is four times the shown value: 500 becomes 2000 and reads "20.00 mA", while 1000
    // in a voltage mode reads "10.00 V". Padding to four digits keeps the point right at position
    // 2, so 5 reads "00.05 V".
    if (IsCurrentMode(mode))
        value.Format("%.4d mA", shown * 4);
    else
        value.Format("%.4d V", shown);
    value.Insert(2, '.');
    CString head;
    head.Format("  DRD%d", 4 + channel);
    return line + head + LoadText(IDS_AQ_OUTPUT_LINE) + value;
}

// Rebuilds the source index, texts and visible box of every channel from its cell and raw value,
// then sends the members to the controls. Only the text of the box being shown is renewed.
void CAQOutputSetDlg::RefreshChannels()
{
    for (int n = 0; n < AQ_CHANNELS; ++n) {
        const BYTE* cell = Cell(n);
        const BOOL constant = cell[0] == 0;
        m_nSource[n] = SourceKindIndex(cell[0]);
        // A kind beyond the list's entries leaves the list without a selection.
        if (m_nSource[n] >= OUTPUT_SOURCE_KINDS)
            m_nSource[n] = -1;
        if (constant)
            m_strValue[n].Format("%.4d", m_nPresetRaw[n]);
        else
            m_strNumber[n].Format("%.2x", cell[1]);
        GetDlgItem(kValueBoxes[n])->ShowWindow(constant ? SW_SHOW : SW_HIDE);
        GetDlgItem(kNumberBoxes[n])->ShowWindow(constant ? SW_HIDE : SW_SHOW);
        SetDlgItemText(kLines[n], ChannelLine(n));
    }
    ShowMembers();
}

void CAQOutputSetDlg::ShowMembers()
{
    UpdateData(FALSE);
}

int CAQOutputSetDlg::ChannelOf(UINT nID, const int* ids) const
{
    for (int n = 0; n < AQ_CHANNELS; ++n) {
        if (ids[n] == int(nID))
            return n;
    }
    return 0;
}

void CAQOutputSetDlg::OnSelchangeSource(UINT nID)
{
    if (m_bExchanging)
        return;
    const int n = ChannelOf(nID, kSourceLists);
    const int chosen = static_cast<CComboBox*>(GetDlgItem(int(nID)))->GetCurSel();
    // Choosing the same kind again must not wipe the channel's constant or operand.
    if (chosen == m_nSource[n] || chosen < 0)
        return;
    ResetSourceCell(Cell(n), chosen);
    // Without this an earlier constant would come back in the box when the source returns to
    // constant.
    m_nPresetRaw[n] = 0;
    RefreshChannels();
}

// A current mode holds at most 2047 (20.00 mA); a larger constant is cut.
void CAQOutputSetDlg::OnSelchangeMode(UINT nID)
{
    if (m_bExchanging)
        return;
    const int n = ChannelOf(nID, kModeLists);
    // Set first, because the limit check and the refreshed line both go by the new mode. Going
    // back to a voltage mode does not restore a constant that was cut.
    m_nMode[n] = static_cast<CComboBox*>(GetDlgItem(int(nID)))->GetCurSel();
    if (Cell(n)[0] == 0 && IsCurrentMode(m_nMode[n]) && m_nPresetRaw[n] > AQ_RAW_CURRENT_MAX) {
        SetSourceCellConstant(Cell(n), DisplayValue(AQ_RAW_CURRENT_MAX));
        m_nPresetRaw[n] = AQ_RAW_CURRENT_MAX;
    }
    RefreshChannels();
}

void CAQOutputSetDlg::OnChangeValue(UINT nID)
{
    if (m_bExchanging)
        return;
    const int n = ChannelOf(nID, kValueBoxes);
    CString typed;
    GetDlgItemText(int(nID), typed);
    const int raw = TypedDecimalValue(typed, LargestRaw(n));
    // A negative result means refused: the box gets back the last accepted text, still held in
    // m_strValue.
    if (raw < 0) {
        ShowMembers();
        return;
    }
    // Typing 1024 stores 250, shown as "02.50 V" or "10.00 mA" by mode.
    SetSourceCellConstant(Cell(n), DisplayValue(raw));
    m_nPresetRaw[n] = raw;
    m_strValue[n] = typed;
    // Only the line is renewed; RefreshChannels would pad the text under the user's hands, turning
    // a typed "5" into "0005".
    SetDlgItemText(kLines[n], ChannelLine(n));
}

void CAQOutputSetDlg::OnChangeNumber(UINT nID)
{
    if (m_bExchanging)
        return;
    const int n = ChannelOf(nID, kNumberBoxes);
    // The channel line needs no update, since for an operand it shows just the mode text.
    if (TakeOperandNumberBox(*this, int(nID), m_strNumber[n], Cell(n)))
        ShowMembers();
}

void CAQOutputSetDlg::OnSetFocusField(UINT)
{
    // Moving to another field pads the values typed so far to four digits. During an exchange this
    // is skipped, as it would start a second exchange inside the first.
    if (!m_bExchanging)
        RefreshChannels();
}
