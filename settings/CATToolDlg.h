// The modeless AT temperature tool: the four temperature inputs AT1..AT4
// (-100.0 to 600.0 C) for the PC simulation, each an edit on one template.
// The ladder frame and the FBD frame each keep their own class of it: they
// round apart and write their own station's tables.
#pragma once

#include "controls/CMultiMaskEdit.h"
#include "platform/CDialog.h"
#include "platform/CSliderCtrl.h"
#include "settings/ToolStation.h"

class CFBDFrame;
class CFBDProgram;

enum : int { AT_TOOL_CHANNELS = 4 };

class CATToolDlg : public CDialog {
public:
    // The station frame and program the window works on.
    ToolStation m_station;
    explicit CATToolDlg(CWnd* pParentWnd = nullptr);

    // The single way a temperature reaches the controls; the edit's change
    // handler then writes the program.
    void SetChannelValue(int channel, float temperature);
    // The temperature into the current station's tables.
    virtual void PushToSimulation(int channel, float temperature) = 0;

    float m_temperature[AT_TOOL_CHANNELS] = {};
    int m_initialised = 0;
    // Spin and slider positions: tenths of a degree + 1000.
    int m_position[AT_TOOL_CHANNELS] = {};
    // The temperature edits of AT1..AT4: the mask takes three whole digits,
    // one place and a sign, so only numbers can be typed.
    CMultiMaskEdit m_edit[AT_TOOL_CHANNELS];
    // A slider per channel over the positions 0..7000.
    CSliderCtrl m_slider[AT_TOOL_CHANNELS];

protected:
    // What is added to tenths + 1000 before a typed temperature's position
    // is truncated.
    virtual double PositionRounding() const = 0;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Page steps move a degree, the thumb sets its position's temperature.
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    // Enter and Escape leave the window open.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OnChangeAT(int channel);
};

// Tenths of a degree C, rounded away from the nearest tenth's edge.
int TemperatureTenths(float temperature);
// Tenths of a degree F of tenths of a degree C, in integer arithmetic (the
// ladder station's register).
int FahrenheitTenths(int celsiusTenths);
// Tenths of a degree F of a temperature in floating point, rounded half
// away from zero (the FBD station's register).
int FbdFahrenheitTenths(float temperature);

// The FBD station takes AT channel `channel`'s temperature: its AT value
// table, the diagram's AT01..AT04 and, while `frame` simulates, the system
// register DR202 + channel in tenths of a degree F (0 for a negative value
// when the registers are unsigned).
void PushTemperatureToFbd(CFBDProgram& program, CFBDFrame* frame, int channel, float temperature);
