// The relay exchange's host over a station: the exchange reads and changes
// the station it was given, whichever station is the active one.
#include "link/CProgramBase.h"
#include "link/RelayExchangeHost.h"

#include <gtest/gtest.h>

TEST(ProgramBaseExchangeHost, ActsOnItsOwnStationNotTheActiveOne)
{
    CProgramBase program;
    CProgramBase active;
    program.m_nKind = STATION_FBD;
    program.m_bUploading = program.m_bDownloading = 1;
    PublishActiveStation(&active);
    CStationExchangeHost host(program);
    EXPECT_EQ(&program.m_serial, host.ActiveConnection());
    EXPECT_EQ(STATION_FBD, host.StationKind());
    host.SetLinked(TRUE);
    EXPECT_EQ(1, program.m_bLinked);
    host.EndTransfers();
    EXPECT_EQ(0, program.m_bUploading + program.m_bDownloading);
    host.SetLinkLost();
    EXPECT_EQ(1, program.m_bLinkLost);
    host.SetStationId(12);
    EXPECT_EQ(12, host.StationId());
    EXPECT_FALSE(host.AskYesNo("Replace the ID?")) << "no application: the answer is No";
    EXPECT_EQ(0, active.m_bLinked + active.m_bLinkLost);
    EXPECT_NE(12, active.m_nStationId);
    ClearActiveStation();
}
