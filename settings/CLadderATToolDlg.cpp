// The ladder station's AT temperature tool: a ladder station takes the
// temperature in its AT values and DRCA..DRCD, an FBD station as the FBD
// tool writes it.
#include "settings/CLadderATToolDlg.h"

#include "fbd/CFBDProgram.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CStationDocument.h"

namespace {

const int FIRST_FAHRENHEIT_REGISTER = 202; // DRCA..DRCD

} // namespace

// Signed data registers take a negative Fahrenheit value as it is, so that
// the register never keeps a stale temperature; unsigned ones take 0.
void CLadderATToolDlg::PushToSimulation(int channel, float temperature)
{
    CStationDocument* doc = m_station.Document();
    if (!doc || channel < 0 || channel >= AT_TOOL_CHANNELS)
        return;
    if (CFBDProgram* fbd = doc->GetCurrentFbdProgram()) {
        PushTemperatureToFbd(*fbd, m_station.pFbdFrame, channel, temperature);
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
