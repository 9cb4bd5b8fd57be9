// The default ladder simulation host: no frame and no tool
// windows, check messages through the program base's window interface.
#include "ladder/LadderSimHost.h"

#include "link/ProgramBaseUi.h"

namespace {

CLadderSimHost* g_pInstalledHost = nullptr;

} // namespace

void CLadderSimHost::ShowCheckMessage(const CString& text, BOOL)
{
    ProgramBaseUi().ShowMessage(text);
}

void CLadderSimHost::SetFrameTimer(int, int) {}
void CLadderSimHost::KillFrameTimer(int) {}
void CLadderSimHost::RefreshInputStatus() {}
void CLadderSimHost::RefreshLinkBits() {}
void CLadderSimHost::SwitchAnalogToolChannel(int, int) {}

CLadderSimHost& LadderSimHost()
{
    static CLadderSimHost standard;
    return g_pInstalledHost ? *g_pInstalledHost : standard;
}

void SetLadderSimHost(CLadderSimHost* host)
{
    g_pInstalledHost = host;
}
