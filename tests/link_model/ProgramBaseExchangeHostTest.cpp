// The relay exchange's host over the active station: the exchange reads and
// changes the active program object, and nothing at all without one.
#include "link/CProgramBase.h"
#include "link/RelayExchangeHost.h"

#include <gtest/gtest.h>

TEST(ProgramBaseExchangeHost, ActsOnTheActiveProgram)
{
    CRelayExchangeHost* host = ActiveProgramExchangeHost();
    ClearActiveStation();
    EXPECT_EQ(nullptr, host->ActiveConnection());
    EXPECT_FALSE(host->IsLinked());
    host->SetLinked(TRUE);
    host->EndTransfers();

    CProgramBase program;
    program.m_nKind = STATION_FBD;
    program.m_bUploading = program.m_bDownloading = 1;
    ScopedActiveStation active(&program);
    EXPECT_EQ(&program.m_serial, host->ActiveConnection());
    EXPECT_EQ(STATION_FBD, host->StationKind());
    host->SetLinked(TRUE);
    EXPECT_EQ(1, program.m_bLinked);
    host->EndTransfers();
    EXPECT_EQ(0, program.m_bUploading + program.m_bDownloading);
    host->SetLinkLost();
    EXPECT_EQ(1, program.m_bLinkLost);
    host->SetStationId(12);
    EXPECT_EQ(12, host->StationId());
    EXPECT_FALSE(host->AskYesNo("Replace the ID?")) << "no application: the answer is No";
    host->SetLinked(FALSE);
}
