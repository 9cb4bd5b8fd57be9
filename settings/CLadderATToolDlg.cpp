// The AT temperature tool: its masked edits take only numbers; a typed
// temperature outside -100.0..600.0 is refused and the previous one comes
// back; a valid one goes into the ladder program's AT values, which
// parameter references read.
#include "settings/CLadderATToolDlg.h"

#include "fbd/CAT.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CStationDocument.h"
#include "link/RelayExchangeHost.h"
#include "platform/CDataExchange.h"
#include "resource.h"
#include "settings/ChannelControls.h"
#include "settings/StationToolWindows.h"

#include <cstdlib>

namespace {

const double MIN_TEMPERATURE = -100.0;
const double MAX_TEMPERATURE = 600.0;
const int POSITION_ZERO = 1000;
const int FIRST_FAHRENHEIT_REGISTER = 202; // DRCA..DRCD

} // namespace

int TemperatureTenths(float temperature)
{
    return temperature >= 0 ? int(temperature * 10 + 0.1) : int(temperature * 10 - 0.1);
}

int FahrenheitTenths(int celsiusTenths)
{
    return (celsiusTenths - 100) * 9 / 5 + 500;
}

CLadderATToolDlg::CLadderATToolDlg(CWnd* pParentWnd)
    : CDialog(IDD_AT_TOOL, pParentWnd)
{
}

void CLadderATToolDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int ch = 0; ch < 4; ++ch)
        DDX_Control(pDX, kChannelEditIds[ch], m_edit[ch]);
}

BOOL CLadderATToolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int ch = 0; ch < 4; ++ch) {
        m_edit[ch].SetWindowText("000.0");
        m_edit[ch].SetMask("###.#");
        m_position[ch] = POSITION_ZERO;
    }
    m_initialised = 1;
    return TRUE;
}

void CLadderATToolDlg::SetChannelValue(int channel, float temperature)
{
    if (channel < 0 || channel > 3)
        return;
    m_position[channel] = int(temperature * 10 + 0.0001) + POSITION_ZERO;
    if (IsWindow())
        m_edit[channel].SetWindowText(FormatChannelValue("%4.1f", temperature));
}

void CLadderATToolDlg::OnChangeAT(int channel)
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
    m_position[channel] = int(value * 10 + 0.1 + POSITION_ZERO);
    PushToSimulation(channel, m_temperature[channel]);
}

BOOL CLadderATToolDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int channel = ChannelOfEdit(int(LOWORD(DWORD(wParam))));
    if (int(HIWORD(DWORD(wParam))) == EN_CHANGE && channel >= 0)
        OnChangeAT(channel);
    return CDialog::OnCommand(wParam, lParam);
}

// The FBD diagram's temperature input AT01..AT04 and the station's
// temperature table take the temperature in tenths.
void CLadderATToolDlg::PushToFbd(CFBDProgram& program, int channel, float temperature)
{
    const int tenths = TemperatureTenths(temperature);
    program.m_nAtValue[channel + 1] = tenths;
    if (auto* at = dynamic_cast<CAT*>(FbdElementNamed(program, "AT", channel + 1)))
        at->m_nCurrent = tenths;
    if (CFBDFrame* frame = m_station.pFbdFrame)
        if (CView* view = frame->GetActiveView())
            view->Invalidate(TRUE);
}

// Signed data registers take a negative Fahrenheit value as it is, so that
// the register never keeps a stale temperature; unsigned ones take 0.
void CLadderATToolDlg::PushToSimulation(int channel, float temperature)
{
    CStationDocument* doc = m_station.Document();
    if (!doc || channel < 0 || channel > 3)
        return;
    if (CFBDProgram* fbd = doc->GetCurrentFbdProgram()) {
        PushToFbd(*fbd, channel, temperature);
        return;
    }
    if (doc->GetCurrentStationKind() != STATION_LADDER)
        return;
    CLadderProgram* ladder = doc->GetCurrentLadProgram();
    if (!ladder)
        return;
    const int tenths = TemperatureTenths(temperature);
    ladder->m_AnalogChannels[channel].value = tenths;
    const int fahrenheit = FahrenheitTenths(tenths);
    ladder->m_RegisterValues[FIRST_FAHRENHEIT_REGISTER + channel - 1] =
        ladder->m_nRegisterType == 0 && fahrenheit < 0 ? 0 : fahrenheit;
    if (m_station.pFrame)
        if (CLADView* view = m_station.pFrame->GetLadderView())
            view->Invalidate(TRUE);
}
