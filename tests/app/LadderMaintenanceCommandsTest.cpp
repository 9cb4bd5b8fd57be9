// The service commands of a linked ladder station against the relay
// emulator: the error check names every code (an unknown one as such),
// the storage-card commands ask for the password only where it guards the
// program and follow the card to its end, and the firmware-update mode
// says whether the controller took it.
#include "tests/support/LinkedLadderFixture.h"
#include "platform/GuiInput.h"

namespace {

// Issues the maintenance commands as the menu would and checks the message texts, the requests the
// controller logged and the state left in the program. A test first sets the emulator's replies,
// password or faults, takes LogSize as a mark where traffic matters, and then runs the command,
// mostly through Messages. Expected texts come from the string resources, except those of the
// error check, which are written out.
CString StringOf(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

class LadderMaintenanceCommandsTest : public LinkedLadderFixture {
protected:
    // The command's message boxes, answered OK.
    std::vector<CString> Messages(UINT command, int boxes = 1)
    {
        // The script has to exist before the command runs, because a box may open while the
        // command is still being handled.
        ModalScript script;
        for (int i = 0; i < boxes; ++i)
            script.MessageBox(IDOK);
        Command(command);
        // A card operation can show its box after the command has returned, so messages are pumped
        // until enough texts have arrived or 5 seconds pass. On a timeout the list is shorter,
        // which is why callers assert its size before they index it.
        AfxPumpUntil([&] { return int(script.messageTexts.size()) >= boxes; }, 5000);
        return script.messageTexts;
    }
};

TEST_F(LadderMaintenanceCommandsTest, CheckErrorNamesTheCode)
{
    // The unknown codes are the reply character minus '0': 'A' is 65 - 48 = 17, and '/' is 47 - 48
    // = -1, which covers a character below the digits.
    const struct {
        const char* reply;
        CString text;
    } cases[] = {
        { "0", "no error" }, { "4", "Program error" }, { "9", "RTC error" }, { "A", "unknown error 17" },
        { "/", "unknown error -1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        controller.SetReplyData("ER", c.reply);
        const std::vector<CString> shown = Messages(ID_CHECK_ERROR);
        ASSERT_EQ(1u, shown.size());
        EXPECT_EQ(c.text, shown[0]);
    }
}

TEST_F(LadderMaintenanceCommandsTest, OfflineTheCommandsSendNothing)
{
    program->m_bLinked = 0;
    const size_t before = LogSize();
    // Messages is not used here since no box is expected. One log comparison after the loop covers
    // all six commands.
    for (UINT command : { ID_CHECK_ERROR, ID_PROGRAM_TO_SD, ID_SD_FORMAT, ID_SD_OUTPUT_RECORD, ID_IAP_ENTER,
                          ID_IAP_CANCEL })
        Command(command);
    EXPECT_EQ(before, LogSize());
}

TEST_F(LadderMaintenanceCommandsTest, ProgramToCardRunsUntilTheCardIsDone)
{
    // Status 100 is the reply that ends the operation as done.
    controller.SetReplyData("SDA", "100");
    const size_t before = LogSize();
    const std::vector<CString> shown = Messages(ID_PROGRAM_TO_SD);
    EXPECT_TRUE(Sent("SDW", before));
    EXPECT_FALSE(Sent("PA", before)) << "the controller has no password";
    EXPECT_TRUE(Sent("SDA", before));
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(StringOf(IDS_SD_DONE), shown[0]);
    EXPECT_EQ(0, program->m_nSdOperation);
}

TEST_F(LadderMaintenanceCommandsTest, CardErrorsAreNamedWithTheirCode)
{
    // Both 105 and 999 take the file system text, while 7 takes the general card text. The leading
    // zeros of "007" must not show in the message.
    const struct {
        const char* status;
        UINT text;
        int code;
    } cases[] = { { "105", IDS_SD_CARD_FS_ERROR, 105 }, { "007", IDS_SD_CARD_ERROR, 7 },
                  { "999", IDS_SD_CARD_FS_ERROR, 999 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        controller.SetReplyData("SDA", c.status);
        const std::vector<CString> shown = Messages(ID_PROGRAM_TO_SD);
        ASSERT_EQ(1u, shown.size());
        CString expected;
        expected.Format(StringOf(c.text), c.code);
        EXPECT_EQ(expected, shown[0]);
        // The expected text is built from the same resource, so it would still match if that
        // resource lost its number placeholder. Searching for the digits catches that.
        EXPECT_NE(-1, shown[0].Find(std::to_string(c.code).c_str()));
        EXPECT_EQ(0, program->m_nSdOperation);
    }
}

TEST_F(LadderMaintenanceCommandsTest, ARefusedPasswordIsAskedForAndCancelStopsTheCopy)
{
    // The station's stored password differs from the controller's, so the stored one is refused
    // and the dialog has to appear.
    controller.SetPassword(0x12AB);
    program->m_nPassword = 0x1111;
    size_t before = LogSize();
    {
        // Only hexadecimal digits reach the password edit.
        ModalScript script;
        script.Dialog(IDD_PASSWORD_ENTRY, IDCANCEL, [](CDialog& d) {
            // A valid text goes in first, so the edit must still read "12" after the attempt with
            // the G.
            d.SetDlgItemText(IDC_PASSWORD_TEXT, "12");
            d.SetDlgItemText(IDC_PASSWORD_TEXT, "12G");
            CString text;
            d.GetDlgItemText(IDC_PASSWORD_TEXT, text);
            EXPECT_EQ(CString("12"), text);
        });
        Command(ID_SD_TO_MODULE);
    }
    EXPECT_TRUE(Sent("PA", before));
    EXPECT_FALSE(Sent("SDR", before));

    // A wrong typed password is told; the right one is kept for the copy
    // (not as the station's own) and the copy starts.
    before = LogSize();
    {
        ModalScript script;
        script.Dialog(IDD_PASSWORD_ENTRY, IDOK,
                      [](CDialog& d) { d.GetDlgItem(IDC_PASSWORD_TEXT)->SetWindowText("2222"); });
        script.Dialog(IDD_ERROR, IDOK);
        Command(ID_SD_TO_MODULE);
    }
    EXPECT_FALSE(Sent("SDR", before));
    // The status is set before the command that starts the copy, so that the card already reports
    // its end when it is asked.
    controller.SetReplyData("SDA", "100");
    // This script stays alive to the end of the test, unlike the two in blocks above, because the
    // closing box may come only during the final pump.
    ModalScript script;
    script.Dialog(IDD_PASSWORD_ENTRY, IDOK,
                  [](CDialog& d) { d.GetDlgItem(IDC_PASSWORD_TEXT)->SetWindowText("12ab"); });
    script.MessageBox(IDOK);
    before = LogSize();
    Command(ID_SD_TO_MODULE);
    EXPECT_TRUE(Sent("SDR", before));
    // The typed "12ab" is read as hexadecimal regardless of case.
    EXPECT_EQ(0x12AB, program->m_nEnteredPassword);
    EXPECT_EQ(0x1111, program->m_nPassword);
    EXPECT_TRUE(AfxPumpUntil([&script] { return !script.messageTexts.empty(); }, 5000));
}

// The output record, on the SD Card menu as on the panel: no password
// asked, the card followed to its end like every card operation.
TEST_F(LadderMaintenanceCommandsTest, OutputRecordRunsWithoutThePasswordUntilTheCardIsDone)
{
    // With a password set on the controller, the missing PA request shows that this command does
    // not ask, not merely that there was nothing to ask for.
    controller.SetPassword(0x12AB);
    const size_t before = LogSize();
    const std::vector<CString> shown = Messages(ID_SD_OUTPUT_RECORD);
    EXPECT_TRUE(Sent("SD", before));
    EXPECT_FALSE(Sent("PA", before));
    EXPECT_TRUE(Sent("SDA", before));
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(StringOf(IDS_SD_DONE), shown[0]);
    EXPECT_EQ(0, program->m_nSdOperation);

    // Here the start request itself is refused, so the plain failure text appears and not one of
    // the numbered card errors.
    controller.SetFaultOn("SD", RelayFault::ErrorReply, -1, '2');
    const std::vector<CString> failed = Messages(ID_SD_OUTPUT_RECORD);
    ASSERT_EQ(1u, failed.size());
    EXPECT_EQ(StringOf(IDS_SD_FAILED), failed[0]);
}

TEST_F(LadderMaintenanceCommandsTest, FormatNeverAsksForThePasswordAndAFailureIsTold)
{
    controller.SetPassword(0x12AB);
    controller.SetFaultOn("SDC", RelayFault::ErrorReply, -1, '2');
    const size_t before = LogSize();
    const std::vector<CString> shown = Messages(ID_SD_FORMAT);
    EXPECT_FALSE(Sent("PA", before));
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(StringOf(IDS_SD_FAILED), shown[0]);
    // A refused start must leave no operation pending, just as a finished one does.
    EXPECT_EQ(0, program->m_nSdOperation);
}

TEST_F(LadderMaintenanceCommandsTest, FirmwareUpdateModeSaysWhetherTheControllerTookIt)
{
    std::vector<CString> shown = Messages(ID_IAP_ENTER);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(StringOf(IDS_IAP_ENTER_OK), shown[0]);
    shown = Messages(ID_IAP_CANCEL);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(StringOf(IDS_IAP_CANCEL_OK), shown[0]);
    // The fault is set only after both successes, so the same enter command now shows the error
    // text.
    controller.SetFaultOn("SWF", RelayFault::ErrorReply, -1, '2');
    shown = Messages(ID_IAP_ENTER);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(StringOf(IDS_IAP_ENTER_ERROR), shown[0]);
}

} // namespace
