// The FBD frame's password windows hold the station they were opened for:
// a switch to another station of the same kind, which keeps the frame,
// closes them.
#include "tests/fbd/LinkedFbdFixture.h"

#include "link/CPasswordSetDlg.h"

namespace {

class FbdPasswordWindowsTest : public LinkedFbdFixture {};

} // namespace

TEST_F(FbdPasswordWindowsTest, AStationSwitchClosesThePasswordWindows)
{
    CFBDFrame* fbd = frame->m_pFbdFrame;
    Command(ID_PASSWORD);
    ASSERT_NE(nullptr, fbd->m_passwords.m_pPasswordSetDlg.get());
    ASSERT_TRUE(fbd->m_passwords.m_pPasswordSetDlg->IsWindow());

    AddStation(STATION_FBD, "fbd2");
    ASSERT_TRUE(frame->SelectStation(2));
    ASSERT_EQ(fbd, frame->m_pFbdFrame) << "the same kind keeps its frame";
    EXPECT_EQ(nullptr, fbd->m_passwords.m_pPasswordSetDlg.get());
    EXPECT_EQ(nullptr, fbd->m_passwords.m_pPasswordChangeDlg.get());
}
