// The F page: a filter block's mode (coil, filter, average, maximum,
// minimum), its rate (a time base, or the sampling rate in filter mode; one
// nibble serves both), and the data source and Sn cells in the packed form.
#pragma once

#include "controls/CValidEdit.h"
#include "ladder_editor/CInstructionPage.h"
#include "ladder_editor/COperandTypeCombo.h"

class CFilterPage : public CInstructionPage {
public:
    CFilterPage();

    int m_nMode = 0;
    int m_nTimeBase = -1;
    int m_nSampling = -1;
    CString m_strDataNumber, m_strSnNumber, m_strCurrent;
    CRect m_rcPicture;

    void SelectNumber(int n) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowRecord() override;
    void ShowLiveValues() override;
    std::vector<int> LockedControls() const override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

    void OnSelchangeMode();
    void OnSelchangeRate(int id);
    void OnChangeNumber(int cell);
    void OnChangeValue(int cell);
    LRESULT OnSelchangeDataType(WPARAM, LPARAM) { return OnSourceChange(DATA); }
    LRESULT OnSelchangeSnType(WPARAM, LPARAM) { return OnSourceChange(SN); }
    LRESULT OnDataPopup(WPARAM, LPARAM) { return OnPopupResult(DATA); }
    LRESULT OnSnPopup(WPARAM, LPARAM) { return OnPopupResult(SN); }
    DECLARE_MESSAGE_MAP()

private:
    enum { DATA = 0, SN = 1 };
    LRESULT OnSourceChange(int cell);
    LRESULT OnPopupResult(int cell);
    void ShowCell(int cell);
    void ApplyModeStates();
    BYTE* Cell(int cell);
    void WriteReference(int cell, int source, int number);

    COperandTypeCombo m_sources[2];
    CDecimalMaskEdit m_values[2];
};
