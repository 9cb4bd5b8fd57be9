// The New project and New Station dialog: the station's name, series, model
// (read from the series' model description files), program kind, and
// whether the station starts empty or from an imported station file.
#pragma once

#include "link/CModelType.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"

#include <vector>

enum : int {
    OPEN_MODE_NEW = 0,
    OPEN_MODE_IMPORT = 1,
};

class CNewProjectDlg : public CDialog {
public:
    explicit CNewProjectDlg(CWnd* pParentWnd = nullptr);

    std::vector<CString> m_ModelDescriptions;
    std::vector<CModelType> m_pModelTypes;
    CComboBox m_cbModel;
    int m_nModel = 0;
    CString m_strPath;
    int m_nKind = 0;             // EStationKind: 0 ladder, 1 FBD
    int m_nOpenMode = OPEN_MODE_NEW;
    CString m_strStationName;
    int m_nSeries = 0;           // 0 HX5, 1 HX4

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnOpenFile();
    afx_msg void OnSeriesHX5();
    afx_msg void OnSeriesHX4();
    DECLARE_MESSAGE_MAP()

private:
    void LoadModelList();
    void SwitchSeries(int series);
};
