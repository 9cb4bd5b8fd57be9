// The FBD station's AT temperature tool writes the FBD station only.
#include "settings/CFBDATToolDlg.h"

#include "fbd/CFBDProgram.h"
#include "link/CStationDocument.h"

void CFBDATToolDlg::PushToSimulation(int channel, float temperature)
{
    CStationDocument* doc = m_station.Document();
    if (CFBDProgram* program = doc && m_station.Kind() == STATION_FBD ? doc->GetCurrentFbdProgram() : nullptr)
        PushTemperatureToFbd(*program, m_station.pFbdFrame, channel, temperature);
}
