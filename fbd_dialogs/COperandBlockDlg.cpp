// One row per operand kind; the members with a value of their own add a
// control to the shared shape.
#include "fbd_dialogs/COperandBlockDlg.h"

#include "controls/CErrorDlg.h"
#include "fbd/EElemType.h"
#include "fbd/KindParams.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <cstdlib>

namespace {

// Ties each operand element type to a dialog template and symbol control, and runs the extra
// controls that some kinds have. FindOperandDlgRow picks the row, and the constructor hands its
// IDs to CBlockNameDlg. The derived dialogs take their starting value from a public member, show
// it in InitOwnControls or AfterSelchange and put the edited value back in that member, so the
// caller sets it before the dialog opens and reads it after OK.
const OperandDlgRow kRows[] = {
    {ELEM_INPUT, IDD_FBD_INPUT, IDC_FBD_SYMBOL_1004, TRUE},
    {ELEM_JINPUT, IDD_FBD_JINPUT, IDC_FBD_SYMBOL_1004, TRUE},
    {ELEM_KOUTPUT, IDD_FBD_KOUTPUT, IDC_FBD_SYMBOL, FALSE},
    {ELEM_OUTPUT, IDD_FBD_OUTPUT, IDC_FBD_SYMBOL, FALSE},
    {ELEM_XINPUT, IDD_FBD_XINPUT, IDC_FBD_SYMBOL, TRUE},
    {ELEM_YOUTPUT, IDD_FBD_YOUTPUT, IDC_FBD_SYMBOL, FALSE},
    {ELEM_ZINPUT, IDD_FBD_ZINPUT, IDC_FBD_SYMBOL, TRUE},
    {ELEM_MARKER, IDD_FBD_MARKER, IDC_FBD_SYMBOL, TRUE},
    {ELEM_NMARKER, IDD_FBD_NMARKER, IDC_FBD_SYMBOL_1007, TRUE},
    {ELEM_NAINPUT, IDD_FBD_NAINPUT, IDC_FBD_SYMBOL_1004, FALSE},
    {ELEM_NAQ, IDD_FBD_NAQ, IDC_FBD_SYMBOL_1004, FALSE},
    {ELEM_HMI, IDD_FBD_HMI, IDC_FBD_SYMBOL, FALSE},
    {ELEM_HSINPUT, IDD_FBD_HSINPUT, IDC_FBD_SYMBOL_1007, FALSE},
    {ELEM_AINPUT, IDD_FBD_AINPUT, IDC_FBD_SYMBOL, FALSE},
    {ELEM_AT, IDD_FBD_AT, IDC_FBD_SYMBOL_1004, FALSE},
};

// Markers M31 to M3F (table indices 48 to 62) have descriptions.
enum : int { FIRST_SPECIAL_MARKER = 48, CHANNEL_MARKERS = 51, LAST_CHANNEL_MARKER = 54, LAST_SPECIAL_MARKER = 62 };

// Maps a name table index to its description, empty for an index outside 48 to 62. Indices 48 to
// 50 and 55 to 62 each have a string of their own, so those resource IDs must stay consecutive: 50
// loads IDS_MARKER_M31 + 2 and 55 loads IDS_MARKER_M38 + 0. Indices 51 to 54 share one format
// string that receives 1 to 4.
CString MarkerNote(int index)
{
    CString note;
    if (index < FIRST_SPECIAL_MARKER || index > LAST_SPECIAL_MARKER)
        return note;
    if (index < CHANNEL_MARKERS) {
        note.LoadString(IDS_MARKER_M31 + UINT(index - FIRST_SPECIAL_MARKER));
    } else if (index <= LAST_CHANNEL_MARKER) {
        CString format;
        format.LoadString(IDS_MARKER_M34);
        note.Format(format.GetString(), index - 50);
    } else {
        note.LoadString(IDS_MARKER_M38 + UINT(index - LAST_CHANNEL_MARKER - 1));
    }
    return note;
}

} // namespace

const OperandDlgRow* FindOperandDlgRow(int type)
{
    for (const OperandDlgRow& row : kRows)
        if (row.type == type)
            return &row;
    return nullptr;
}

COperandBlockDlg::COperandBlockDlg(const OperandDlgRow& row, CWnd* pParentWnd)
    : CBlockNameDlg(row.templateId, IDC_FBD_NAME, row.symbolId, pParentWnd)
{
}

// ---- M ---------------------------------------------------------------------

void CMarkerBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    COperandBlockDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FBD_MARKER_NOTE, m_strNote);
}

void CMarkerBlockDlg::AfterSelchange()
{
    // MarkerNote needs the index in the name table, so the chosen text is looked up there instead
    // of using its position in the list.
    m_strNote = MarkerNote(FindNameIndex(ChosenItemText()));
}

BOOL CMarkerBlockDlg::OnInitDialog()
{
    COperandBlockDlg::OnInitDialog();
    // AfterSelchange sets only the member; the UpdateData(FALSE) after it brings the note of the
    // first selection to the screen.
    AfterSelchange();
    UpdateData(FALSE);
    return TRUE;
}

// ---- NQ --------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CNAQBlockDlg, COperandBlockDlg)
    ON_EN_CHANGE(IDC_FBD_NQ_PRESET, OnChangePreset)
END_MESSAGE_MAP()

void CNAQBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    COperandBlockDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FBD_NQ_PRESET, m_editPreset);
    DDX_Text(pDX, IDC_FBD_NQ_PRESET, m_strPreset);
}

BOOL CNAQBlockDlg::OnInitDialog()
{
    COperandBlockDlg::OnInitDialog();
    m_editPreset.SetMask("####");
    return TRUE;
}

void CNAQBlockDlg::AfterSelchange()
{
    // The preset is padded to the four places of the mask, so 25 is shown as 0025.
    m_strPreset.Format("%.4d", m_nPreset);
    m_editPreset.SetMask("####");
    m_editPreset.SetText(m_strPreset);
    m_editPreset.EnableWindow(!m_bInputConnected);
}

void CNAQBlockDlg::OnChangePreset()
{
    if (m_bShowing)
        return;
    // The member still holds the text from before the keystroke, because the exchange has not run
    // yet. The copy is what the field returns to when the new number is out of range.
    const CString before = m_strPreset;
    UpdateData(TRUE);
    const int value = std::atoi(m_strPreset.GetString());
    if (!ParamInRange(*FindParamField(ELEM_NAQ, "preset"), value)) {
        m_strPreset = before;
        ShowFields();
    }
}

BOOL CNAQBlockDlg::ReadOwnFields()
{
    m_nPreset = std::atoi(m_editPreset.GetText().GetString());
    return TRUE;
}

// ---- H ---------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CHMIBlockDlg, COperandBlockDlg)
    ON_CBN_SELCHANGE(IDC_FBD_HMI_MODE, OnSelchangeMode)
END_MESSAGE_MAP()

void CHMIBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    COperandBlockDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FBD_HMI_MODE, m_cbMode);
    DDX_Text(pDX, IDC_FBD_HMI_MODE_TEXT, m_strModeText);
}

void CHMIBlockDlg::InitOwnControls()
{
    m_cbMode.ResetContent();
    m_cbMode.AddString("1");
    m_cbMode.AddString("2");
    // The list shows 1 and 2 for the modes 0 and 1. A stored mode other than 1 selects the first
    // entry, and the handler is called directly so that the text beside the list matches from the
    // start.
    m_cbMode.SetCurSel(m_nMode == 1 ? 1 : 0);
    OnSelchangeMode();
}

void CHMIBlockDlg::OnSelchangeMode()
{
    m_nMode = m_cbMode.GetCurSel() == 1 ? 1 : 0;
    m_strModeText.LoadString(m_nMode ? IDS_FBD_HMI_HIDDEN : IDS_FBD_HMI_SHOWN);
    UpdateData(FALSE);
}

// ---- HS-I ------------------------------------------------------------------

void CHSInputBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    COperandBlockDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FBD_HSI_SETPOINT, m_editSetpoint);
}

void CHSInputBlockDlg::InitOwnControls()
{
    m_editSetpoint.SetMask("####");
    CString text;
    text.Format("%d", m_nSetpoint);
    m_editSetpoint.SetText(text);
}

BOOL CHSInputBlockDlg::ReadOwnFields()
{
    const int value = std::atoi(m_editSetpoint.GetText().GetString());
    // The check comes before the assignment, so a refused entry leaves m_nSetpoint at its old
    // value.
    if (!ParamInRange(*FindParamField(ELEM_HSINPUT, "setValue"), value)) {
        ShowErrorString(IDS_FBD_OVERFLOW, this);
        return FALSE;
    }
    m_nSetpoint = value;
    return TRUE;
}

// ---- Ai --------------------------------------------------------------------

void CAnalogInputBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    COperandBlockDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FBD_AI_VALUE, m_editValue);
    DDX_Text(pDX, IDC_FBD_AI_INFO, m_strInfo);
}

void CAnalogInputBlockDlg::InitOwnControls()
{
    m_editValue.SetMask("#.##");
    CString text;
    text.Format("%f", double(m_fValue));
    m_editValue.SetText(text);
}

void CAnalogInputBlockDlg::AfterSelchange()
{
    const CString name = ChosenItemText();
    // The number is read from the last two characters of the name, so it has to be written with
    // two digits: a name ending in 05 gives 5. A name shorter than two characters gives 0.
    const int n = name.GetLength() >= 2 ? std::atoi(name.Right(2).GetString()) : 0;
    CString format, line;
    format.LoadString(IDS_FBD_AI_DATA);
    m_strInfo.Format(format.GetString(), n, n + 231);
    // Numbers above 4 get a second line. For 5 the first line is given 5 and 236, the second 5 and
    // 228.
    if (n > 4) {
        format.LoadString(IDS_FBD_AI_CURRENT);
        line.Format(format.GetString(), n, n + 223);
        m_strInfo += "\r\n" + line;
    }
}

BOOL CAnalogInputBlockDlg::ReadOwnFields()
{
    // Text that does not start with a number is stored as 0.
    m_fValue = float(std::atof(m_editValue.GetText().GetString()));
    return TRUE;
}
