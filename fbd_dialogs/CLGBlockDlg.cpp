// The reference number is checked while it is typed, as the PWM sources are;
// a constant above 32767 ms is refused at OK.
#include "fbd_dialogs/CLGBlockDlg.h"

#include "controls/CErrorDlg.h"
#include "fbd/EElemType.h"
#include "fbd/KindParams.h"
#include "fbd_dialogs/SourceNumber.h"
#include "platform/CDataExchange.h"
#include "resource.h"

#include <cstdlib>

// One number, m_nPreset, serves both forms of the preset, and m_nPresetType decides how it is
// read. RefreshPresetControls shows it in the constant's edit or in the reference field and
// disables the other; ReadOwnFields reads it back from the one in use.
BEGIN_MESSAGE_MAP(CLGBlockDlg, CBlockNameDlg)
    ON_CBN_SELCHANGE(IDC_LG_TYPE, OnSelchangePresetType)
    ON_EN_CHANGE(IDC_LG_REF, OnChangeRef)
END_MESSAGE_MAP()

CLGBlockDlg::CLGBlockDlg(CWnd* pParentWnd) : CBlockNameDlg(IDD_FBD_LG, IDC_FBD_NAME, IDC_FBD_SYMBOL, pParentWnd)
{
}

void CLGBlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CBlockNameDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LG_PRESET, m_edPreset);
    DDX_Text(pDX, IDC_LG_REF, m_strRef);
    DDX_CBIndex(pDX, IDC_LG_TYPE, m_nPresetType);
}

void CLGBlockDlg::InitOwnControls()
{
    CComboBox* types = static_cast<CComboBox*>(GetDlgItem(IDC_LG_TYPE));
    for (const char* kind : kSourceKindNames)
        types->AddString(kind);
    types->SetCurSel(m_nPresetType);
    m_edPreset.SetMask("#####");
}

void CLGBlockDlg::AfterSelchange()
{
    if (m_cbName.GetCount() > 0)
        m_strName = ChosenItemText();
    RefreshPresetControls();
}

void CLGBlockDlg::RefreshPresetControls()
{
    // A type outside the list, such as the initial -1, also counts as a constant and is put back
    // to N.
    const BOOL constant = m_nPresetType <= SOURCE_KIND_N || m_nPresetType >= SOURCE_KINDS;
    if (constant) {
        m_nPresetType = SOURCE_KIND_N;
        m_strRef.Empty();
        CString text;
        text.Format("%d", m_nPreset);
        m_edPreset.SetText(text);
    } else {
        m_edPreset.SetText("0");
        m_strRef = SourceNumberText(m_nPresetType, m_nPreset);
    }
    GetDlgItem(IDC_LG_REF)->EnableWindow(!constant);
    m_edPreset.EnableWindow(constant);
    ShowFields();
}

void CLGBlockDlg::OnSelchangePresetType()
{
    // UpdateData overwrites m_nPresetType with the list's choice, so the old one is kept first.
    // Choosing the same kind again leaves the preset as it is.
    const int previous = m_nPresetType;
    UpdateData(TRUE);
    if (m_nPresetType == previous)
        return;
    // The old number means nothing under the new kind: a constant of 500 ms must not become
    // operand 500. An operand starts at 1, a constant at 0.
    m_nPreset = m_nPresetType > SOURCE_KIND_N ? 1 : 0;
    RefreshPresetControls();
}

void CLGBlockDlg::OnChangeRef()
{
    if (m_bShowing)
        return;
    // UpdateData replaces m_strRef with the typed text, so the text before the keystroke must be
    // copied ahead of it.
    const CString copy = m_strRef;
    UpdateData(TRUE);
    TakeSourceNumber(IDC_LG_REF, m_strRef, copy, m_nPresetType);
}

BOOL CLGBlockDlg::ReadOwnFields()
{
    if (!UpdateData(TRUE))
        return FALSE;
    if (m_nPresetType > SOURCE_KIND_N) {
        m_nPreset = SourceNumberValue(m_strRef, m_nPresetType);
        return TRUE;
    }
    m_nPresetType = SOURCE_KIND_N;
    m_nPreset = std::atoi(m_edPreset.GetText().GetString());
    // Only a constant is held against the preset's upper limit; an operand number has already
    // returned above.
    if (m_nPreset <= FindParamField(ELEM_LG, "preset")->high)
        return TRUE;
    ShowErrorString(IDS_FBD_BLOCK_OVER_RANGE, this);
    GotoDlgCtrl(&m_edPreset);
    return FALSE;
}
