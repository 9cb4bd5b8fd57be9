// The modeless AT temperature tool of ladder stations: the four temperature
// inputs AT1..AT4 (-100.0 to 600.0 C) for the PC simulation, written into
// the program in tenths of a degree and into DRCA..DRCD in tenths of a
// degree Fahrenheit.
#pragma once

#include "controls/CMultiMaskEdit.h"
#include "platform/CDialog.h"
#include "settings/ToolStation.h"

class CFBDProgram;

class CLadderATToolDlg : public CDialog {
public:
    // The station frame and program the window works on.
    ToolStation m_station;
    explicit CLadderATToolDlg(CWnd* pParentWnd = nullptr);

    // The single way a temperature reaches the controls; the edit's change
    // handler then writes the program.
    void SetChannelValue(int channel, float temperature);
    void PushToSimulation(int channel, float temperature);
    void PushToFbd(CFBDProgram& program, int channel, float temperature);

    float m_temperature[4] = {};
    int m_initialised = 0;
    // Spin and slider positions: tenths of a degree + 1000.
    int m_position[4] = {};
    // The temperature edits of AT1..AT4: the mask takes three whole digits,
    // one place and a sign, so only numbers can be typed.
    CMultiMaskEdit m_edit[4];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter and Escape leave the window open.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OnChangeAT(int channel);
};

// Tenths of a degree C, rounded away from the nearest tenth's edge.
int TemperatureTenths(float temperature);
// Tenths of a degree F of tenths of a degree C, in integer arithmetic.
int FahrenheitTenths(int celsiusTenths);
