// The new-project dialog: the model list follows the series radios, and the
// Open button takes a station file whose extension gives the program kind.
#include "app/CNewProjectDlg.h"

#include "controls/CErrorDlg.h"
#include "controls/RadioIdGroup.h"
#include "link/ModelFiles.h"
#include "platform/CDataExchange.h"
#include "platform/CFileDialog.h"
#include "resource.h"

// Collects the settings of a new station in public members, and refills the model combo from the
// two model files of a series at start and whenever a series radio is clicked. Handlers pull the
// controls into the members before changing one, so that text already typed is kept.
BEGIN_MESSAGE_MAP(CNewProjectDlg, CDialog)
    ON_BN_CLICKED(IDC_OPEN_FILE, OnOpenFile)
    ON_BN_CLICKED(IDC_SERIES_HX5, OnSeriesHX5)
    ON_BN_CLICKED(IDC_SERIES_HX4, OnSeriesHX4)
END_MESSAGE_MAP()

CNewProjectDlg::CNewProjectDlg(CWnd* pParentWnd) : CDialog(IDD_NEW_PROJECT, pParentWnd) {}

void CNewProjectDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MODEL_COMBO, m_cbModel);
    DDX_CBIndex(pDX, IDC_MODEL_COMBO, m_nModel);
    DDX_Text(pDX, IDC_IMPORT_PATH, m_strPath);
    DDX_CBIndex(pDX, IDC_STATION_KIND, m_nKind);
    DDX_RadioIds(pDX, { IDC_OPEN_NEW, IDC_OPEN_IMPORT }, m_nOpenMode);
    DDX_Text(pDX, IDC_STATION_NAME, m_strStationName);
    DDX_RadioIds(pDX, { IDC_SERIES_HX5, IDC_SERIES_HX4 }, m_nSeries);
}

BOOL CNewProjectDlg::OnInitDialog()
{
    // The kind strings go in before the base call, because that call runs the data exchange, and
    // DDX_CBIndex can select m_nKind only in a filled list. The base call also attaches m_cbModel,
    // so the model list is loaded after it.
    auto* kind = static_cast<CComboBox*>(GetDlgItem(IDC_STATION_KIND));
    kind->AddString("LADDER");
    kind->AddString("FBD");
    CDialog::OnInitDialog();
    LoadModelList();
    return TRUE;
}

void CNewProjectDlg::LoadModelList()
{
    std::vector<CString> descriptions;
    if (!ReadModelDescriptions(ModelFilePath(m_nSeries, "spe"), descriptions)) {
        ShowErrorString(IDS_FILES_MISSING, this);
        return;
    }
    m_ModelDescriptions = descriptions;
    m_cbModel.ResetContent();
    std::vector<CModelType> types;
    // The number of descriptions tells the reader how many type records to read, which is why the
    // "spe" file comes first.
    if (!ReadModelTypes(ModelFilePath(m_nSeries, "typ"), int(descriptions.size()), types)) {
        ShowErrorString(IDS_FILES_MISSING, this);
        return;
    }
    m_pModelTypes = types;
    for (const CModelType& type : m_pModelTypes)
        m_cbModel.AddString(type.m_strName);
    m_cbModel.SetCurSel(0);
}

void CNewProjectDlg::SwitchSeries(int series)
{
    UpdateData(TRUE);
    // Set after the exchange, which writes m_nSeries from the radios itself.
    m_nSeries = series;
    LoadModelList();
}

void CNewProjectDlg::OnSeriesHX5()
{
    SwitchSeries(0);
}

void CNewProjectDlg::OnSeriesHX4()
{
    SwitchSeries(1);
}

void CNewProjectDlg::OnOpenFile()
{
    UpdateData(TRUE);
    CString filter;
    filter.Format("LADDER File(%s)|%s|", "*.mor", "*.mor");
    // The double bar ends the whole filter list; the single bar above only ends the first pair.
    filter.AppendFormat("FBD File(%s)|%s||", "*.mfb", "*.mfb");
    CFileDialog dlg(TRUE, "mor", nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                    filter, this);
    if (dlg.DoModal() != IDOK)
        return;
    m_strPath = dlg.GetPathName();
    CString extension = dlg.GetFileExt();
    extension.MakeUpper();
    // Upper case makes "mor" and "Mor" count as ladder (0); every other extension gives FBD (1).
    m_nKind = extension == "MOR" ? 0 : 1;
    UpdateData(FALSE);
}
