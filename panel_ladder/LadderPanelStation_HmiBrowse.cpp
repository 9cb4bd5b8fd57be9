// Browsing a ladder station's HMI screens while its program switches none
// on: SEL held on the status screen shows the first screen of display mode
// 1 (the H block's mode), Up and Down step to the next such screen.
#include "ladder/CLadderProgram.h"
#include "panel_ladder/LadderHmiFields.h"
#include "panel_ladder/LadderPages.h"
#include "panel_ladder/LadderPanelStation.h"

namespace {

enum : int {
    HMI_SCREENS = 31,
    HMI_MODE_BROWSED = 1,
};

bool Browsed(CLadderProgram& p, int screen)
{
    const BYTE* h = p.BlockRecord(BLOCK_H, screen);
    return h && (h[1] >> 4) == HMI_MODE_BROWSED;
}

// The first browsed screen from `start` one way within 1..31; 0 none.
int BrowsedScreenFrom(CLadderProgram& p, int start, int step)
{
    for (int n = start; n >= 1 && n <= HMI_SCREENS; n += step)
        if (Browsed(p, n))
            return n;
    return 0;
}

} // namespace

// With screens switched on SEL edits their fields at once: no browsing.
bool LadderPanelStation::BeginHmiBrowsing()
{
    const int screen = m_p.m_nActiveHmiScreens > 0 ? 0 : BrowsedScreenFrom(m_p, 1, 1);
    if (screen == 0)
        return false;
    m_p.m_bPanelHmiFieldMode = 1;
    m_p.m_bPanelHmiBrowse = 1; // until the hold's release
    m_p.m_bPanelHmiFieldSelected = 0;
    m_p.m_bPanelHmiFieldEditing = 0;
    m_p.m_nPanelHmiScreen = screen;
    return true;
}

void LadderHmiBrowseStep(CPanelMachine& m, int step)
{
    IPanelLadderProgram* ladder = m.Station().LadderProgram();
    if (!ladder)
        return;
    CPanelState& s = m.State();
    s.m_bPanelHmiBrowse = 0;
    const int next = ladder->BrowsedScreen(s.m_nPanelHmiScreen + step, step);
    if (next > 0)
        s.m_nPanelHmiScreen = next;
    ShowCurrentPage(m);
}

int LadderPanelStation::BrowsedScreen(int from, int step) const { return BrowsedScreenFrom(m_p, from, step); }
