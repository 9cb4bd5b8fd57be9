// The gain (0-999) and offset (-50..+50) fields put their previous text back
// when an entry leaves the range; the value field takes what "#.##" allows.
#include "fbd_dialogs/CVInputBlockDlg.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <cstdlib>

namespace {

// Edits the gain, offset and input value of the analog channel behind a V name. Choosing a name
// finds the channel with ChannelOf and loads its entries from the program's tables. The gain and
// offset handlers check each change, and they do nothing while m_bShowing is set, so a refresh of
// the fields is not taken for typing. ReadOwnFields writes the entries back together with the
// scaled result. Without a channel or a program the tables are left alone.
BOOL IsSignOrLead(char c) { return (c >= '1' && c <= '9') || c == '+' || c == '-'; }

} // namespace

BOOL IsOffsetText(const CString& t)
{
    const int n = t.GetLength();
    BOOL form = FALSE;
    if (n == 0)
        return TRUE;
    if (n == 1)
        form = IsSignOrLead(t[0]);
    else if (n == 2)
        form = IsSignOrLead(t[0]) && t[1] >= '0' && t[1] <= '9';
    else if (n == 3)
        form = IsSignOrLead(t[0]) && t[1] >= '1' && t[1] <= '5' && t[2] >= '0' && t[2] <= '9';
    // A lone sign reads as 0 and passes, so "-5" can be typed one character at a time. "+51" has
    // the right form but fails the range, and a text of four or more characters fails the form.
    const int value = std::atoi(t.GetString());
    return form && value >= -50 && value <= 50;
}

BEGIN_MESSAGE_MAP(CVInputBlockDlg, CBlockNameDlg)
    ON_CBN_SELCHANGE(IDC_FBD_V_NAME, OnSelchangeName)
    ON_EN_CHANGE(IDC_FBD_V_GAIN, OnChangeGain)
    ON_EN_CHANGE(IDC_FBD_V_OFFSET, OnChangeOffset)
    ON_EN_CHANGE(IDC_FBD_V_VALUE, OnChangeValue)
END_MESSAGE_MAP()

CVInputBlockDlg::CVInputBlockDlg(CWnd* pParentWnd)
    : CBlockNameDlg(IDD_FBD_VINPUT, IDC_FBD_V_NAME, IDC_FBD_SYMBOL, pParentWnd)
{
}

int CVInputBlockDlg::ChannelOf(const CString& name)
{
    const int n = ElementNumberAt(name, 1);
    // Channels count from 1, which leaves 0 free to mean none.
    return n >= 1 && n <= CFBDProgram::ANALOG_CHANNELS ? n : 0;
}

void CVInputBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockNameDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FBD_V_VALUE, m_editValue);
    DDX_Text(pDX, IDC_FBD_V_CHANNEL, m_strChannel);
    DDX_Text(pDX, IDC_FBD_V_GAIN, m_nGain);
    DDX_Text(pDX, IDC_FBD_V_OFFSET, m_strOffset);
    DDX_Text(pDX, IDC_FBD_V_RESULT, m_strResult);
}

void CVInputBlockDlg::InitOwnControls()
{
    m_editValue.SetMask("#.##");
    CString text;
    text.Format("%4.2f", double(m_fValue));
    m_editValue.SetText(text);
}

void CVInputBlockDlg::OnSelchangeName()
{
    UpdateData(TRUE);
    // An empty selection is treated as the first item.
    m_nSel = m_cbName.GetCurSel() < 0 ? 0 : m_cbName.GetCurSel();
    if (m_cbName.GetCount() > 0)
        m_strName = ChosenItemText();
    // V03 gives Ai03.
    m_strChannel = "Ai" + m_strName.Right(2);
    const int n = ChannelOf(m_strName);
    if (n && m_pProgram) {
        const CFBDProgram& p = *m_pProgram;
        // Gain 10, value 2.5 and offset -5 show 20.00.
        m_strResult.Format("%4.2f", double(p.m_nAnalogGain[n]) * double(p.m_fAiValue[n]) +
                                        double(p.m_nAnalogOffset[n]));
        m_fValue = p.m_fAiValue[n];
        CString text;
        text.Format("%4.2f", double(m_fValue));
        m_editValue.SetText(text);
        m_nGain = p.m_nAnalogGain[n];
        // The sign comes from the flag and the digits from the absolute offset, so an offset
        // entered as "-0" is shown as "-0" again.
        m_strOffset.Format("%s%d", p.m_nAnalogSetFlag[n] ? "+" : "-", std::abs(p.m_nAnalogOffset[n]));
    }
    ShowFields();
}

void CVInputBlockDlg::OnChangeGain()
{
    if (m_bShowing)
        return;
    // UpdateData overwrites m_nGain, so the value to fall back on is saved first.
    const int before = m_nGain;
    if (!UpdateData(TRUE))
        return;
    if (m_nGain > 999 || m_nGain < 0)
        m_nGain = before;
    ShowFields();
}

void CVInputBlockDlg::OnChangeOffset()
{
    if (m_bShowing)
        return;
    const CString before = m_strOffset;
    if (!UpdateData(TRUE))
        return;
    if (!IsOffsetText(m_strOffset))
        m_strOffset = before;
    ShowFields();
}

BOOL CVInputBlockDlg::ReadOwnFields()
{
    if (!UpdateData(TRUE))
        return FALSE;
    const int n = ChannelOf(m_strName);
    m_strValueText = m_editValue.GetText();
    // A name without a channel is no error: the texts have been read and there is no table entry
    // to write.
    if (!n || !m_pProgram)
        return TRUE;
    CFBDProgram& p = *m_pProgram;
    p.m_fAiValue[n] = float(std::atof(m_strValueText.GetString()));
    p.m_nAnalogGain[n] = m_nGain;
    p.m_nAnalogOffset[n] = std::atoi(m_strOffset.GetString());
    p.m_fVValue[n] = float(p.m_nAnalogOffset[n]) + p.m_fAiValue[n] * float(m_nGain);
    // Anything not starting with "-", an empty text included, counts as plus.
    p.m_nAnalogSetFlag[n] = m_strOffset.Left(1) == "-" ? 0 : 1;
    return TRUE;
}
