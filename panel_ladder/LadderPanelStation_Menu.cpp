// What the ladder adapter answers for the station's own pages: the page its
// state stands on, the status pages its I/O display settings hide, the
// reads an entered item makes from the linked controller, and several
// bytes of one block changed as one edit.
#include "panel_ladder/LadderPanelStation.h"

#include "ladder/CLadderProgram.h"
#include "ladder/image/ImageProgress.h"
#include "ladder/image/LadderSettingsFrames.h"
#include "ladder/image/SettingsImage.h"
#include "ladder/image/SettingsReplies.h"
#include "link/StationCommands.h"
#include "link/StationExchange.h"
#include "link/StationSettingFields.h"
#include "panel_ladder/CLadderPanel.h"
#include "panel_ladder/LadderPages.h"
#include "resource.h"

namespace {

enum : int { NO_BOX = -1 };

// The I/O display box (bit of the mask) of each HX5 status page, by what
// the page shows: X/Y, M01-M1F, M20-M3F, N01-N1F, N20-N3F, T, C, R, G,
// A01-A04, A05-A08, AT, AQ. Page 0 has none: it is always shown.
const int kBoxOfPage[STATUS_PAGE_LAST_HX5 + 1] = {NO_BOX, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// The HX5 page an HX4 page shows (the HX4 has no M and N pages past the
// first two of each).
int Hx5PageOf(int page)
{
    return page == 4 || page == 5 ? page + 2 : page > 5 ? page + 4 : page;
}

bool IsDecimalChar(BYTE c) { return c >= '0' && c <= '9'; }

// Each read on its own: a failed one leaves its settings as they were and
// the next one still goes out.
void ReadSettings(CLadderProgram& p)
{
    {
        CStationExchange ir(p);
        if (ir.Send(&CRelayLink::BuildIR, CMD_IR) && IsDecimalChar(ir.reply[7]) && IsDecimalChar(ir.reply[8]))
            ModuleId(p) = (ir.reply[7] - '0') * 10 + (ir.reply[8] - '0');
    }
    {
        CStationExchange sr(p);
        if (sr.Send(&CRelayLink::BuildSR, CMD_SR))
            DecodeSystemDigits(p, sr.reply);
    }
    {
        CStationExchange srm(p);
        if (srm.Send(&CRelayLink::BuildSRM, CMD_SRM))
            DecodeBlockM(p, srm.reply, TRUE);
    }
    {
        CStationExchange xr(p);
        if (xr.Send(&CRelayLink::BuildXR, CMD_XR))
            DecodeExpansionDigits(p, xr.reply);
    }
    CStationExchange ext(p);
    if (ext.SendBuilt([](CRelayLink& link, BYTE* frame) { link.BuildSRValue(frame, 'U'); }, CMD_SR_VALUE))
        DecodeExtendedSettings(p, ext.reply);
}

// Channel by channel; the first failed exchange ends the read (the
// channels read so far keep their values).
bool ReadCalibration(CLadderProgram& p)
{
    const int channels = AnalogChannelCount(p);
    // The station's progress window follows the channels read.
    CFrameProgress progress(p.m_pProgress);
    progress.ShowStage(IDS_READ_ANALOG, channels);
    for (int n = 1; n <= channels; ++n) {
        progress.SetPosition(n);
        CStationExchange exchange(p);
        if (!exchange.SendBuilt([&](CRelayLink& link, BYTE* frame) { BuildAnalogChannelRead(n, link.StationId(), frame); },
                                CMD_AR)
            || !DecodeAnalogChannel(p, n, exchange.reply))
            return false;
    }
    return true;
}

} // namespace

int LadderPanelStation::PageIdOf(const CPanelState& s) const
{
    return LadderPageIdOf(s, IsRunning(), IsSeries3());
}

const CPanelPage& LadderPanelStation::KindPage(int id) const
{
    switch (id) {
    case PANEL_PAGE_LADDER_MENU: return LadderMenuPanelPage();
    case PANEL_PAGE_LADDER_PASSWORD: return LadderPasswordPanelPage();
    case PANEL_PAGE_LADDER_ITEM: return LadderItemPanelPage();
    case PANEL_PAGE_PARAMETER: return ParameterPanelPage();
    case PANEL_PAGE_BLOCK_EDIT: return BlockEditPanelPage();
    case PANEL_PAGE_LADDER: return LadderEditorPanelPage();
    default: return LadderStatusPanelPage();
    }
}

bool LadderPanelStation::KeyInputsEnabled() const
{
    return ProgramPanelStation::KeyInputsEnabled() && m_p.m_nPanelStatusPage == 0;
}

bool LadderPanelStation::StatusPageHidden(int page) const
{
    if (!m_p.IsSeries3())
        page = Hx5PageOf(page);
    if (page < 0 || page > STATUS_PAGE_LAST_HX5 || kBoxOfPage[page] == NO_BOX)
        return false;
    return (m_p.m_nHiddenIoPages >> kBoxOfPage[page]) & 1;
}

bool LadderPanelStation::ReadFromController(int what)
{
    switch (what) {
    case PANEL_READ_SETTINGS: ReadSettings(m_p); return true;
    case PANEL_READ_CALIBRATION: return ReadCalibration(m_p);
    case PANEL_READ_NETWORK:
        ReadNetworkAddresses(m_p);
        if (m_p.HasNetworkExtras())
            ReadNetworkRole(m_p);
        return true;
    default: return true;
    }
}
