// The station search of the find-ID link mode against the relay emulator:
// the answering station is found, an exhausted range ends with the closing
// probe and the error box, and an error reply stops the search at once.
#include "link/CConnectPortDlg.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "resource.h"
#include "tests/support/ModalScript.h"
#include "tests/support/RelayLinkFixture.h"

#include <gtest/gtest.h>

namespace {

class StationSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        ASSERT_TRUE(emulator.StartTcp());
        ASSERT_TRUE(OpenOnEmulator(host.connection, emulator, true));
        host.linked = FALSE;
    }
    void TearDown() override
    {
        host.connection.Close();
        emulator.Stop();
    }

    // Runs the dialog over the range until it ends by itself; the error
    // box, when expected, is answered after it.
    int Search(int first, int last, ModalScript& script, bool errorBox = false)
    {
        CConnectPortDlg dlg;
        dlg.m_pHost = &host;
        dlg.m_nFirst = first;
        dlg.m_nLast = last;
        script.Dialog(IDD_CONNECT_PORT, IDCANCEL, [](CDialog& d) {
            EXPECT_TRUE(AfxPumpUntil([&d] { return d.HasEnded(); }, 20000));
        });
        if (errorBox)
            script.Dialog(IDD_ERROR, IDCANCEL);
        EXPECT_EQ(IDOK, dlg.DoModal());
        return dlg.m_bFound;
    }

    CRelayController controller;
    CRelayEmulator emulator{ controller };
    RecordingExchangeHost host;
};

} // namespace

TEST_F(StationSearchTest, FindsTheStationThatAnswers)
{
    controller.SetStationId(4);
    ModalScript script;
    EXPECT_EQ(1, Search(2, 6, script));
    EXPECT_EQ("MR", controller.LastLetters());
}

TEST_F(StationSearchTest, ExhaustedRangeEndsWithTheLinkStationAndTheErrorBox)
{
    controller.SetStationId(7);
    ModalScript script;
    EXPECT_EQ(0, Search(3, 3, script, true));
    EXPECT_EQ(std::vector<UINT>({ IDD_CONNECT_PORT, IDD_ERROR }), script.dialogsShown);
}

TEST_F(StationSearchTest, ErrorReplyStopsTheSearchWithoutTheRest)
{
    controller.SetStationId(5);
    controller.SetFault(RelayFault::ErrorReply, -1, '1');
    ModalScript script;
    EXPECT_EQ(0, Search(5, 9, script));
    int afterStation5 = controller.RequestCount();
    EXPECT_EQ(std::vector<UINT>({ IDD_CONNECT_PORT }), script.dialogsShown) << "no error box";
    EXPECT_LE(afterStation5, 3) << "stations 6 to 9 are never probed";
}
