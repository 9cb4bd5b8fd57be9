// The FBD station frame runs the generic device commands through the same
// link-layer procedures as the ladder frame: a linked FBD station's card
// format follows the card to its end, its firmware-update switch says
// whether the controller took it, and offline they send nothing.
#include "tests/fbd/LinkedFbdFixture.h"

#include "app/AppProgramBaseUi.h"
#include "app/CHX5Doc.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "link/CPortDlg.h"
#include "link/ProgramBaseUi.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

CString StringOf(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

class FbdDeviceCommandsTest : public LinkedFbdFixture {
protected:
    void SetUp() override
    {
        LinkedFbdFixture::SetUp();
        // The commands here run against a controller on the ladder side.
        controller.SetFbdSide(false);
    }

    // The command's message boxes, answered OK.
    std::vector<CString> Messages(UINT command)
    {
        ModalScript script;
        script.MessageBox(IDOK);
        Command(command);
        AfxPumpUntil([&] { return !script.messageTexts.empty(); }, 5000);
        return script.messageTexts;
    }
};

} // namespace

TEST_F(FbdDeviceCommandsTest, CardFormatAndFirmwareUpdateGoThroughTheSharedProcedures)
{
    controller.SetReplyData("SDA", "100");
    std::vector<CString> shown = Messages(ID_SD_FORMAT);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(StringOf(IDS_SD_DONE), shown[0]);
    EXPECT_EQ(0, program->m_nSdOperation);

    shown = Messages(ID_IAP_ENTER);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(StringOf(IDS_IAP_ENTER_OK), shown[0]);

    program->m_bLinked = 0;
    const size_t before = LogSize();
    for (UINT command : { ID_SD_FORMAT, ID_PROGRAM_TO_SD, ID_IAP_CANCEL })
        Command(command);
    EXPECT_EQ(before, LogSize());
}

// A password typed for an SD copy unlocks the controller for the copy and
// is kept apart: the station's own password stays as it was.
TEST_F(FbdDeviceCommandsTest, APasswordTypedForACardCopyLeavesTheStationsOwn)
{
    controller.SetPassword(0x12AB);
    program->m_nPassword = 0x1111;
    controller.SetReplyData("SDA", "100");
    ModalScript script;
    script.Dialog(IDD_PASSWORD_ENTRY, IDOK,
                  [](CDialog& d) { d.GetDlgItem(IDC_PASSWORD_TEXT)->SetWindowText("12ab"); });
    script.MessageBox(IDOK);
    const size_t before = LogSize();
    Command(ID_SD_TO_MODULE);
    EXPECT_TRUE(AfxPumpUntil([&script] { return !script.messageTexts.empty(); }, 5000));
    const std::vector<std::string> log = controller.RequestLog();
    EXPECT_NE(log.end(), std::find(log.begin() + long(before), log.end(), "SDR"));
    EXPECT_EQ(0x12AB, program->m_nEnteredPassword);
    EXPECT_EQ(0x1111, program->m_nPassword);
}

// A force goes out as one "CW" with the operand's first three characters;
// the link watch runs again after a success and stays off after a failure.
TEST_F(FbdDeviceCommandsTest, ForcingAnOperandSendsOneForceRequest)
{
    CFBDFrame* fbd = frame->m_pFbdFrame;
    ASSERT_NE(nullptr, fbd);
    controller.SetFbdSide(true);
    const int before = controller.RequestCount();
    fbd->ForceOperand("M1F", 1);
    EXPECT_EQ(before + 1, controller.RequestCount());
    EXPECT_EQ("CW", controller.LastLetters());
    EXPECT_EQ("M1F1", controller.WrittenData("CW"));
    fbd->ForceOperand("I0A_long", 0);
    EXPECT_EQ("I0A0", controller.WrittenData("CW"));
    EXPECT_TRUE(program->m_bLinked);

    controller.SetFault(RelayFault::NoReply);
    fbd->ForceOperand("I01", 1);
    EXPECT_FALSE(program->m_bLinked);
}

TEST_F(FbdDeviceCommandsTest, OutputRecordingStartsTheCardOperation)
{
    controller.SetReplyData("SDA", "100");
    const std::vector<CString> shown = Messages(ID_SD_OUTPUT_RECORD);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(StringOf(IDS_SD_DONE), shown[0]);
}
