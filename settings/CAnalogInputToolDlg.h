// The modeless analog input tool: the voltages of the built-in analog
// channels A1..A4 (0.00 to 9.99 V) for the PC simulation, each with an edit
// and ON/OFF buttons; each channel also drives its shared input I09..I0C
// with hysteresis.
#pragma once

#include "controls/CHoverButton.h"
#include "controls/CValidEdit.h"
#include "platform/CSliderCtrl.h"
#include "platform/CSpinButtonCtrl.h"
#include "platform/CDialog.h"
#include "settings/ToolStation.h"

enum : int {
    ANALOG_TOOL_CHANNELS = 4,
    ANALOG_BIT_ON_HUNDREDTHS = 980,
    ANALOG_BIT_OFF_HUNDREDTHS = 499,
};

class CFBDProgram;

class CAnalogInputToolDlg : public CDialog {
public:
    // The station frame and program the window works on.
    ToolStation m_station;
    explicit CAnalogInputToolDlg(CWnd* pParentWnd = nullptr);

    // Hysteresis of the channel bit on the value in hundredths; the ON button
    // looks pressed while the bit is on, the OFF button while it is off.
    void UpdateChannelBit(int channel, int hundredths);
    // Shows the value in the channel's edit and controls; the edit's change
    // handler then writes the program.
    void SetChannelValue(int channel, float value);
    // The channel's value and bit into the current station's program.
    void PushToSimulation(int channel, float value);
    void PushToFbd(CFBDProgram& program, int channel, float value);

    float m_value[8] = {};
    int m_bitState[8] = {};
    // The positions the spin and slider of each channel stand at (hundredths).
    int m_position[ANALOG_TOOL_CHANNELS] = {};
    // Each channel's pair works as a two-position switch: the button of the
    // bit's state is drawn pushed in.
    CHoverButton m_onButton[ANALOG_TOOL_CHANNELS];
    CHoverButton m_offButton[ANALOG_TOOL_CHANNELS];
    // Volts as "#.##": only digits go in, and no value beyond 9.99.
    CDecimalMaskEdit m_edit[ANALOG_TOOL_CHANNELS];
    // A slider per channel over 0.00 to 9.99 V, in hundredths.
    CSliderCtrl m_slider[ANALOG_TOOL_CHANNELS];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    // Enter and Escape leave the window open.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OnChangeAnalog(int channel);
    CSpinButtonCtrl& Spin(int channel);
    static BOOL IsChannel(int channel) { return channel >= 0 && channel < ANALOG_TOOL_CHANNELS; }
};

// Raw 12-bit converter value of a voltage.
int AnalogRawValue(float volts);
