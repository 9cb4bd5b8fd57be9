// The Select Model dialog of the current station: the models of a series
// with their descriptions, the number of expansion modules and the series.
// In list mode the caller supplies the records and the models it allows.
#pragma once

#include "link/CModelType.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CStatic.h"

#include <vector>

class CProgramBase;

enum : int { EXPANSION_MODULES_MAX = 3 };

class CSelectModelDlg : public CDialog {
public:
    explicit CSelectModelDlg(CWnd* pParentWnd = nullptr);

    // The expansion text for n modules: "X:01-0C\r\nY:01-0C" for 3.
    static CString ExpansionText(int modules);

    // Stores the answer in the station: the series first, then the model and
    // the model code, which depends on the series.
    void ApplyChoice(CProgramBase& program) const;

    CComboBox m_cbExpansion;
    CStatic m_picModel;
    CStatic m_picModel2;
    CComboBox m_cbModel;
    CString m_strDescription;
    int m_nSeries = 0;            // 0 "3.x" (HX5), 1 "2.x" (HX4)
    CString m_strModelName;
    CString m_strModelText;
    int m_nExpansion = 0;
    CProgramBase* m_pProgram = nullptr;
    std::vector<CModelType> m_pModelTypes;
    std::vector<CString> m_ModelDescriptions;
    const CModelType* m_pSelectedModel = nullptr;
    int m_nModel = 0;
    int m_nModelCount = 0;
    std::vector<int> m_AllowedModels;
    BOOL m_bListMode = FALSE;
    BOOL m_bSeriesEnabled = TRUE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    afx_msg void OnSelChangeModel();
    afx_msg void OnSelChangeExpansion();
    afx_msg void OnSelChangeSeries();
    DECLARE_MESSAGE_MAP()

private:
    void LoadSeries();
    BOOL ReadSeriesTables();
    void SelectCurrentModel();
    // The model index of the selected entry, -1 with an empty list.
    int SelectedModelIndex() const;
    // FALSE when the user keeps the dialog open.
    BOOL EndActivityFirst();
};
