// The modeless expansion analog tool: the inputs A5..A8 of an analog
// expansion module as volts (0.00..9.99) or, with the current column shown,
// as currents (4 mA per volt), written into the station's program.
#pragma once

#include "platform/CDialog.h"
#include "platform/CRect.h"
#include "platform/CSliderCtrl.h"
#include "settings/ToolStation.h"

class CFBDProgram;

class CExpandAnalogToolDlg : public CDialog {
public:
    // The station frame and program the window works on.
    ToolStation m_station;
    explicit CExpandAnalogToolDlg(CWnd* pParentWnd = nullptr);

    // The single way a value reaches the controls; the volt edit's change
    // handler then writes the program.
    void SetChannelValue(int channel, float value);
    void PushToSimulation(int channel, float value);
    void PushToFbd(CFBDProgram& program, int channel, float value);
    afx_msg void OnToggleCurrent();

    float m_value[4] = {};
    int m_showCurrent = 0;
    CRect m_fullRect;
    CRect m_narrowRect;
    int m_position[4] = {};
    // A slider per channel over 0.00 to 9.99 V, in hundredths.
    CSliderCtrl m_slider[4];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Page steps move a volt; the thumb sets its position's voltage.
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    // Enter and Escape leave the window open.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OnChangeAnalog(int channel);
    void OnChangeCurrent(int channel);
    void ApplyCurrentColumn();

    DECLARE_MESSAGE_MAP()
};
