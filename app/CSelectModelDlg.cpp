// The Select Model dialog: reads the series' description and model type
// files itself (or takes the caller's list), shows the chosen model's
// description and the expansion ranges, and ends monitoring or simulation
// before a model change when the user agrees.
#include "app/CSelectModelDlg.h"

#include "controls/CErrorDlg.h"
#include "link/CProgramBase.h"
#include "link/ModelFiles.h"
#include "platform/CDataExchange.h"
#include "platform/CWinApp.h"
#include "platform/Shell.h"
#include "resource.h"

// Lets the user choose series, model and expansion count, and keeps the answer in members until
// ApplyChoice copies series and model to a station. Each series load reads the tables, fills the
// combo, restores the selection and refreshes the description, in that order. A combo position
// equals a model index except in list mode, where m_AllowedModels translates between them.
BEGIN_MESSAGE_MAP(CSelectModelDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_MODEL_COMBO, OnSelChangeModel)
    ON_CBN_SELCHANGE(IDC_EXPANSION_COUNT, OnSelChangeExpansion)
    ON_CBN_SELCHANGE(IDC_SERIES_COMBO, OnSelChangeSeries)
END_MESSAGE_MAP()

CSelectModelDlg::CSelectModelDlg(CWnd* pParentWnd) : CDialog(IDD_SELECT_MODEL, pParentWnd) {}

// Each module adds four numbers, counted from 1 and printed in hexadecimal: one module gives
// 01-04, two give 01-08. No modules gives 00-00.
CString CSelectModelDlg::ExpansionText(int modules)
{
    int first = modules > 0 ? 1 : 0;
    int last = modules > 0 ? 4 * modules : 0;
    CString text;
    text.Format("X:%.2X-%.2X\r\nY:%.2X-%.2X", first, last, first, last);
    return text;
}

// The expansion count is not stored here; it stays in m_nExpansion.
void CSelectModelDlg::ApplyChoice(CProgramBase& program) const
{
    program.m_nSeries = m_nSeries;
    program.m_nModel = m_nModel;
    program.m_nModelCode = program.GetModelCode(m_nModel);
}

// Only the description and the series travel as values. The model and expansion selections are
// read from their combos directly, so an exchange in either direction leaves them alone.
void CSelectModelDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXPANSION_COUNT, m_cbExpansion);
    DDX_Control(pDX, IDC_MODEL_PICTURE_A, m_picModel);
    DDX_Control(pDX, IDC_MODEL_PICTURE_B, m_picModel2);
    DDX_Control(pDX, IDC_MODEL_COMBO, m_cbModel);
    DDX_Text(pDX, IDC_MODEL_DESCRIPTION, m_strDescription);
    DDX_CBIndex(pDX, IDC_SERIES_COMBO, m_nSeries);
}

BOOL CSelectModelDlg::OnInitDialog()
{
    auto* series = static_cast<CComboBox*>(GetDlgItem(IDC_SERIES_COMBO));
    series->AddString("3.x");
    series->AddString("2.x");
    auto* expansion = static_cast<CComboBox*>(GetDlgItem(IDC_EXPANSION_COUNT));
    for (const char* count : { "0", "1", "2", "3" })
        expansion->AddString(count);
    // Selects m_nSeries in the strings added above and attaches the combo members; m_cbExpansion
    // cannot be used before this call.
    CDialog::OnInitDialog();
    m_cbExpansion.SetCurSel(m_nExpansion);
    // The count is not kept in the station file: until set, it is the controller's.
    const BOOL fromController = m_pProgram && !m_pProgram->m_bExpansionCountKnown;
    GetDlgItem(IDC_EXPANSION_SOURCE)->ShowWindow(fromController ? SW_SHOW : SW_HIDE);
    LoadSeries();
    OnSelChangeExpansion();
    if (!m_bSeriesEnabled)
        series->EnableWindow(FALSE);
    return TRUE;
}

// Description list, record table (unless the caller gave it), model combo
// and selection for the series in m_nSeries.
void CSelectModelDlg::LoadSeries()
{
    m_cbModel.ResetContent();
    if (ReadSeriesTables()) {
        if (m_bListMode) {
            for (int index : m_AllowedModels)
                if (index >= 0 && index < int(m_pModelTypes.size()))
                    m_cbModel.AddString(m_pModelTypes[size_t(index)].m_strName);
        } else {
            for (const CModelType& type : m_pModelTypes)
                m_cbModel.AddString(type.m_strName);
        }
    }
    SelectCurrentModel();
    OnSelChangeModel();
}

BOOL CSelectModelDlg::ReadSeriesTables()
{
    m_nModelCount = 0;
    std::vector<CString> descriptions;
    if (!ReadModelDescriptions(ModelFilePath(m_nSeries, "spe"), descriptions)) {
        ShowErrorString(IDS_FILES_MISSING, this);
        return FALSE;
    }
    m_nModelCount = int(descriptions.size());
    // In list mode only the count is taken from the file; the caller's records and descriptions
    // stay in place.
    if (m_bListMode)
        return TRUE;
    m_ModelDescriptions = descriptions;
    std::vector<CModelType> types;
    m_pModelTypes.clear();
    if (!ReadModelTypes(ModelFilePath(m_nSeries, "typ"), m_nModelCount, types)) {
        ShowErrorString(IDS_FILES_MISSING, this);
        return FALSE;
    }
    for (size_t i = 0; i < types.size(); ++i) {
        if (m_nSeries == 0) {
            m_pModelTypes.push_back(*types[i].Clone());
            // For series 0 the position in the list becomes the record's index; the other series
            // keeps what the reader delivered.
            m_pModelTypes.back().m_nIndex = int(i);
        } else {
            m_pModelTypes.push_back(types[i]);
        }
    }
    return TRUE;
}

// Turns the model index back into a combo position. With allowed models 4, 7, 9 and m_nModel 7 the
// position is 1; a model not in the list gives 0. Without m_pSelectedModel, m_nModel is itself
// taken as the position.
void CSelectModelDlg::SelectCurrentModel()
{
    int position = m_nModel;
    if (m_bListMode && m_pSelectedModel) {
        position = 0;
        for (size_t i = 0; i < m_AllowedModels.size(); ++i)
            if (m_AllowedModels[i] == m_nModel)
                position = int(i);
    }
    // A position past the end clears the selection; OnSelChangeModel then falls back to the first
    // entry if there is one.
    m_cbModel.SetCurSel(position < m_cbModel.GetCount() ? position : -1);
}

// The reverse of SelectCurrentModel: in list mode with allowed models 4, 7, 9, position 2 gives
// model 9.
int CSelectModelDlg::SelectedModelIndex() const
{
    int position = m_cbModel.GetCurSel();
    if (position < 0)
        return -1;
    if (!m_bListMode)
        return position;
    return position < int(m_AllowedModels.size()) ? m_AllowedModels[size_t(position)] : -1;
}

// LoadSeries calls this directly, since SetCurSel sends no selection message.
void CSelectModelDlg::OnSelChangeModel()
{
    if (m_cbModel.GetCurSel() < 0 && m_cbModel.GetCount() > 0)
        m_cbModel.SetCurSel(0);
    int index = SelectedModelIndex();
    if (index >= 0) {
        // Descriptions and records are separate lists that may differ in length, so each is
        // checked on its own; a missing entry leaves the former text.
        if (index < int(m_ModelDescriptions.size()))
            m_strDescription = m_ModelDescriptions[size_t(index)];
        m_cbModel.GetLBText(m_cbModel.GetCurSel(), m_strModelText);
        if (index < int(m_pModelTypes.size()))
            m_strModelName = m_pModelTypes[size_t(index)].m_strName;
    }
    UpdateData(FALSE);
}

void CSelectModelDlg::OnSelChangeExpansion()
{
    UpdateData(FALSE);
    int modules = m_cbExpansion.GetCurSel();
    // Without a selection GetCurSel gives -1, which is shown as no modules.
    if (modules < 0 || modules > EXPANSION_MODULES_MAX)
        modules = 0;
    SetDlgItemText(IDC_EXPANSION_TEXT, ExpansionText(modules));
    UpdateData(TRUE);
}

// A series change in list mode leaves the caller's list, which belongs to
// the old series: the new series offers all its models.
void CSelectModelDlg::OnSelChangeSeries()
{
    // LoadSeries builds the file names from m_nSeries, so the new choice must be in the member
    // first. m_nModel is kept, so the new series opens on the same index where it has one.
    UpdateData(TRUE);
    if (m_bListMode) {
        m_bListMode = FALSE;
        m_AllowedModels.clear();
    }
    LoadSeries();
}

// Monitoring is tested first, so at most one question is asked. No program or no activity counts
// as agreement.
BOOL CSelectModelDlg::EndActivityFirst()
{
    if (!m_pProgram)
        return TRUE;
    UINT question = 0;
    UINT command = 0;
    if (m_pProgram->m_bMonitoring) {
        question = IDS_MONITOR_ABORT;
        command = ID_MONITOR;
    } else if (m_pProgram->m_bSimulating) {
        question = IDS_SIMULATOR_ABORT;
        command = ID_SIMULATOR;
    } else {
        return TRUE;
    }
    CString text;
    text.LoadString(question);
    if (MessageBox(text, nullptr, MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return FALSE;
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_COMMAND, command);
    return TRUE;
}

void CSelectModelDlg::OnOK()
{
    // Asked before any member changes, so a refusal leaves the dialog open as it was.
    if (!EndActivityFirst())
        return;
    int index = SelectedModelIndex();
    if (index < 0 || index >= int(m_pModelTypes.size())) {
        // Nothing to choose: the station keeps its model.
        EndDialog(IDCANCEL);
        return;
    }
    UpdateData(TRUE);
    m_nModel = index;
    // Points into m_pModelTypes, so it holds only while this dialog lives and that list is not
    // refilled.
    m_pSelectedModel = &m_pModelTypes[size_t(index)];
    m_nExpansion = m_cbExpansion.GetCurSel();
    EndDialog(IDOK);
}
