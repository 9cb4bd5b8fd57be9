// The AT temperature tool: its masked edits take only numbers; a typed
// temperature outside -100.0..600.0 is refused and the previous one comes
// back; a valid one goes into the station's AT values, which parameter
// references and the simulation read.
#include "settings/CATToolDlg.h"

#include "fbd/CItemBase.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "platform/CDataExchange.h"
#include "platform/CSpinButtonCtrl.h"
#include "platform/CView.h"
#include "resource.h"
#include "settings/ChannelControls.h"
#include "settings/StationToolWindows.h"

#include <cmath>
#include <cstdlib>

namespace {

const double MIN_TEMPERATURE = -100.0;
const double MAX_TEMPERATURE = 600.0;
const int POSITION_ZERO = 1000;
// Tenths of a degree + 1000 over -100.0..600.0; a page step is a degree.
const ChannelScale kScale = {10, POSITION_ZERO, 7000, 1.0};
const int FIRST_FAHRENHEIT_REGISTER = 202; // DRCA..DRCD
// Where the program's analog values keep the four AT temperatures.
const int FIRST_AT_VALUE = 9;

} // namespace

int TemperatureTenths(float temperature)
{
    return temperature >= 0 ? int(temperature * 10 + 0.1) : int(temperature * 10 - 0.1);
}

int FahrenheitTenths(int celsiusTenths)
{
    return (celsiusTenths - 100) * 9 / 5 + 500;
}

int FbdFahrenheitTenths(float temperature)
{
    return int(std::lround(double(temperature) * 10 * 9 / 5 + 320));
}

void PushTemperatureToFbd(CFBDProgram& program, CFBDFrame* frame, int channel, float temperature)
{
    if (channel < 0 || channel >= AT_TOOL_CHANNELS)
        return;
    const int tenths = TemperatureTenths(temperature);
    program.m_AnalogValues[FIRST_AT_VALUE + channel] = temperature;
    program.m_nAtValue[channel + 1] = tenths;
    if (CItemBase* at = FbdElementNamed(program, "AT", channel + 1))
        at->SetSimulatedInput(tenths);
    const int fahrenheit = FbdFahrenheitTenths(temperature);
    SetFbdSystemRegister(frame, FIRST_FAHRENHEIT_REGISTER + channel,
                         !program.m_nRegisterType && fahrenheit < 0 ? 0 : fahrenheit);
    if (CView* view = frame ? frame->GetActiveView() : nullptr)
        view->Invalidate(TRUE);
}

CATToolDlg::CATToolDlg(CWnd* pParentWnd)
    : CDialog(IDD_AT_TOOL, pParentWnd)
{
}

void CATToolDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int ch = 0; ch < AT_TOOL_CHANNELS; ++ch) {
        DDX_Control(pDX, kChannelEditIds[ch], m_edit[ch]);
        DDX_Control(pDX, IDC_CHANNEL_SLIDER_FIRST + ch, m_slider[ch]);
    }
}

BOOL CATToolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int ch = 0; ch < AT_TOOL_CHANNELS; ++ch) {
        m_edit[ch].SetMask("###.#");
        // Zero reads as every later value does, in the first run as in the next.
        m_edit[ch].SetWindowText(FormatChannelValue("%4.1f", 0.0f));
        m_position[ch] = POSITION_ZERO;
    }
    SetChannelRanges(*this, m_slider, kScale);
    for (int ch = 0; ch < AT_TOOL_CHANNELS; ++ch)
        ShowChannelPosition(*this, m_slider, ch, POSITION_ZERO);
    m_initialised = 1;
    return TRUE;
}

void CATToolDlg::SetChannelValue(int channel, float temperature)
{
    if (channel < 0 || channel >= AT_TOOL_CHANNELS)
        return;
    m_position[channel] = int(temperature * 10 + 0.0001) + POSITION_ZERO;
    ShowChannelPosition(*this, m_slider, channel, m_position[channel]);
    if (IsWindow())
        m_edit[channel].SetWindowText(FormatChannelValue("%4.1f", temperature));
}

void CATToolDlg::OnChangeAT(int channel)
{
    if (!m_initialised)
        return;
    const float old = m_temperature[channel];
    // The mask lets only a number with up to three whole digits through;
    // the tool's own range is narrower.
    const double value = std::atof(m_edit[channel].GetText());
    if (value + 0.001 < MIN_TEMPERATURE || value - 0.001 > MAX_TEMPERATURE) {
        m_temperature[channel] = old;
        m_edit[channel].SetWindowText(FormatChannelValue("%4.1f", old));
        return;
    }
    m_temperature[channel] = float(value);
    m_position[channel] = int(value * 10 + PositionRounding() + POSITION_ZERO);
    ShowChannelPosition(*this, m_slider, channel, m_position[channel]);
    PushToSimulation(channel, m_temperature[channel]);
}

BOOL CATToolDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = int(LOWORD(DWORD(wParam)));
    const UINT code = HIWORD(DWORD(wParam));
    const int channel = ChannelOfEdit(id);
    const int spun = ChannelOfSpin(id);
    if (code == EN_CHANGE && channel >= 0) {
        OnChangeAT(channel);
    } else if (code == UDN_DELTAPOS && spun >= 0) {
        const double t = double(SpinPosition(*this, spun) - POSITION_ZERO) / 10;
        m_edit[spun].SetWindowText(FormatChannelValue("%4.1f", t));
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CATToolDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const int channel = ChannelOfSlider(pScrollBar);
    double t = channel >= 0 ? m_temperature[channel] : 0;
    if (channel >= 0 && SliderValue(kScale, nSBCode, nPos, t))
        SetChannelValue(channel, float(t));
}
