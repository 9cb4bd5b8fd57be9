// Write of an HX4 ladder station to a controller below firmware 2.5,
// against the relay emulator: screens H01-H0F are the ones such a
// controller shows, and a field it cannot fill there stops the Write with
// the screen's own number; the same field on H10 goes through.
#include "tests/support/LinkedLadderFixture.h"

#include "app/AppProgramBaseUi.h"
#include "app/CHX5Doc.h"
#include "ladder/CLadderProgram.h"
#include "link/CPortDlg.h"
#include "link/RelayExchangeHost.h"
#include "platform/CButton.h"
#include "platform/GuiInput.h"
#include "tests/support/TestSupport.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <cstring>

namespace {

class LadderOldFirmwareWriteTest : public LinkedLadderStation {
protected:
    // Check messages in boxes, as the program installs them.
    LadderOldFirmwareWriteTest() : LinkedLadderStation(true) {}

    void OpenProject() override
    {
        ModalScript script;
        script.Dialog(IDD_NEW_PROJECT, IDOK, [](CDialog& d) {
            static_cast<CButton*>(d.GetDlgItem(IDC_SERIES_HX4))->Click();
        });
        Command(ID_NEW_PROJECT);
    }

    void SetUp() override
    {
        LinkedLadderStation::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_FALSE(program->IsSeries3());
        controller.SetFirmware('2', '3');
        Link();
        std::memcpy(program->m_LadderText, "I01-----   \0\x07Q01", 16);
    }

    // An inline M12 field in row 1 of screen record `record` alone.
    void FieldOnRecord(int record)
    {
        std::memset(program->m_HmiScreens, ' ', sizeof program->m_HmiScreens);
        BYTE* codes = program->m_HmiScreens[record].codes;
        codes[16] = HMI_CODE_INLINE;
        std::memcpy(codes + 17, "M12", 3);
    }
};

TEST_F(LadderOldFirmwareWriteTest, ScreenFieldsOfH01ToH0FStopTheWriteByTheirNumbers)
{
    struct Case {
        int record;
        const char* refused; // null: the Write goes through
    };
    const Case cases[] = {{0, "M12(H1)"}, {14, "M12(HF)"}, {15, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        FieldOnRecord(c.record);
        ModalScript script;
        if (c.refused) {
            script.MessageBox(IDOK);
            Command(ID_WRITE);
            EXPECT_FALSE(program->m_bDownloading);
            ASSERT_EQ(1u, script.messageTexts.size());
            EXPECT_NE(-1, script.messageTexts[0].Find(c.refused)) << script.messageTexts[0].GetString();
            continue;
        }
        WriteAndWait(script);
    }
}

} // namespace
