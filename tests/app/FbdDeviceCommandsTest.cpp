// The FBD station frame runs the generic device commands through the same
// link-layer procedures as the ladder frame: a linked FBD station's card
// format follows the card to its end, its firmware-update switch says
// whether the controller took it, and offline they send nothing.
#include "tests/app/AppFixture.h"

#include "app/AppProgramBaseUi.h"
#include "app/CHX5Doc.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "link/CPortDlg.h"
#include "link/ProgramBaseUi.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <string>
#include <vector>

namespace {

CString StringOf(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

class FbdDeviceCommandsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        SetProgramBaseUi(&ui);
        ASSERT_TRUE(emulator.StartPty());
        g_serialPort.Close();
        g_serialPort = CSerialEx();
        NewProject();
        AddStation(STATION_FBD, "fbd");
        ASSERT_TRUE(frame->SelectStation(1));
        program = frame->GetDocument()->GetCurrentFbdProgram();
        ASSERT_NE(nullptr, program);
        controller.SetModelCode(program->GetModelCode(program->m_nModel));
        controller.SetStationId(1);
        LinkOnLine(emulator.PtyPath());
        ASSERT_TRUE(program->m_bLinked);
    }

    void TearDown() override
    {
        g_serialPort.Close();
        emulator.Stop();
        AppFixture::TearDown();
        SetProgramBaseUi(nullptr);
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

    size_t LogSize() const { return controller.RequestLog().size(); }

    CAppProgramBaseUi ui;
    CRelayController controller;
    CRelayEmulator emulator{ controller };
    CFBDProgram* program = nullptr;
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
