// A channel outside AQ01 to AQ04 has no entry in the tables: it shows mode 0
// and preset 0 and gives nothing back.
#include "fbd_dialogs/CAQBlockDlg.h"

#include "fbd/CAQ.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <cstdlib>

namespace {

// Shows the mode and preset of the channel whose name is chosen, and edits them in the dialog's
// own copy of the channel tables. AfterSelchange loads the channel's entries into the controls,
// and Describe builds the description line from the mode and preset shown. The tables are written
// only in ReadOwnFields, for the channel of the final name. Values typed under one name are
// therefore lost when another name is chosen before that.
const UINT kModeTexts[CAQBlockDlg::CHANNELS] = {IDS_AQ_MODE0, IDS_AQ_MODE1, IDS_AQ_MODE2, IDS_AQ_MODE3};
const int FIRST_AQ_REGISTER = 0xD3;  // channel c is mirrored by register D3 + c

// Hundredths as the description shows them: 1000 reads 10.00.
CString LevelText(int level)
{
    // Four digits are forced so that the cut after the second one always falls right: 50 becomes
    // "0050" and reads 00.50.
    CString digits;
    digits.Format("%.4d", level);
    return digits.Left(2) + "." + digits.Mid(2);
}

} // namespace

BEGIN_MESSAGE_MAP(CAQBlockDlg, CBlockNameDlg)
    ON_CBN_SELCHANGE(IDC_FQ_MODE, OnSelchangeMode)
    ON_EN_CHANGE(IDC_FQ_PRESET, OnChangePreset)
END_MESSAGE_MAP()

CAQBlockDlg::CAQBlockDlg(CWnd* pParentWnd)
    : CBlockNameDlg(IDD_FBD_AQ, IDC_FBD_NAME, IDC_FBD_SYMBOL_1004, pParentWnd)
{
}

int CAQBlockDlg::ChannelOf(const CString& name)
{
    const int c = name.GetLength() >= 2 ? std::atoi(name.Right(2).GetString()) : 0;
    return c >= 1 && c <= CHANNELS ? c : 0;
}

int CAQBlockDlg::OutputLevel(int preset)
{
    return CAQ::OutputLevel(preset);
}

int CAQBlockDlg::ModeMaximum(int mode)
{
    return mode == 1 || mode == 3 ? MAX_CURRENT : MAX_VOLTAGE;
}

void CAQBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockNameDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FQ_PRESET, m_edPreset);
    DDX_CBIndex(pDX, IDC_FQ_MODE, m_nMode);
    DDX_Text(pDX, IDC_FQ_PRESET, m_strPreset);
    DDX_Text(pDX, IDC_FQ_DESC, m_strDesc);
}

void CAQBlockDlg::InitOwnControls()
{
    CComboBox* modes = static_cast<CComboBox*>(GetDlgItem(IDC_FQ_MODE));
    for (const char* item : {"1", "2", "3", "4"})
        modes->AddString(item);
    m_edPreset.SetMask("####");
}

// The chosen name's channel: its mode and preset are shown.
void CAQBlockDlg::AfterSelchange()
{
    const int c = ChannelOf(ChosenItemText());
    const int mode = c ? m_nModes[c - 1] : 0;
    // A table value outside 0 to 3 is shown as mode 0, which keeps the list selection valid.
    m_nMode = mode >= 0 && mode <= 3 ? mode : 0;
    m_strPreset.Format("%.4d", c ? m_nPresets[c - 1] : 0);
    m_edPreset.EnableWindow(!m_bLinked);
    Describe();
}

void CAQBlockDlg::Describe()
{
    const int c = ChannelOf(ChosenItemText());
    CString mode, output, reg;
    mode.LoadString(kModeTexts[m_nMode >= 0 && m_nMode <= 3 ? m_nMode : 0]);
    output.LoadString(IDS_AQ_OUTPUT_LINE);
    reg.Format("   DR%.2X", FIRST_AQ_REGISTER + c);
    // A preset of 2047 gives level 500 and reads 05.00; 4095 gives 1000 and reads 10.00.
    m_strDesc = mode + reg + output + LevelText(OutputLevel(std::atoi(m_strPreset.GetString())));
}

void CAQBlockDlg::OnSelchangeMode()
{
    UpdateData(TRUE);
    // Going from a voltage to a current mode can leave the preset too high: 3000 is cut to 2047.
    // The other way needs no cut, as 4095 covers both ranges.
    if (std::atoi(m_strPreset.GetString()) > ModeMaximum(m_nMode))
        m_strPreset.Format("%d", MAX_CURRENT);
    Describe();
    ShowFields();
}

// Only a refused key rewrites the edit; the caret stays where the user types.
void CAQBlockDlg::OnChangePreset()
{
    if (m_bShowing)
        return;
    // The old text must be copied first, because UpdateData overwrites the member with what was
    // typed.
    const CString before = m_strPreset;
    UpdateData(TRUE);
    const int value = std::atoi(m_strPreset.GetString());
    if (value < 0 || value > ModeMaximum(m_nMode)) {
        m_strPreset = before;
        ShowFields();
        m_edPreset.SetSel(-1, -1);
    }
    Describe();
    SetDlgItemText(IDC_FQ_DESC, m_strDesc);
}

BOOL CAQBlockDlg::ReadOwnFields()
{
    UpdateData(TRUE);
    m_nPreset = std::atoi(m_strPreset.GetString());
    // A name without a channel leaves the tables alone, though m_nPreset still carries the typed
    // value to the opener.
    if (const int c = ChannelOf(m_strName)) {
        m_nModes[c - 1] = m_nMode;
        m_nPresets[c - 1] = m_nPreset;
    }
    return TRUE;
}
