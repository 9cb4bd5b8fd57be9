// The password windows of a linked ladder station against the relay
// emulator: Password opens the set window on a controller without a
// password and the change window on one with, each sending "PA" to the
// station's controller and keeping the password only as the controller
// took it; the module code dialog reads and writes the two module codes.
#include "tests/support/LinkedLadderFixture.h"

#include "link/CModulePasswordDlg.h"
#include "link/CPasswordChangeDlg.h"
#include "link/CPasswordSetDlg.h"
#include "link/PasswordText.h"
#include "platform/CButton.h"
#include "platform/GuiInput.h"
#include "tests/support/ImageCheck.h"

namespace {

class LadderPasswordCommandsTest : public LinkedLadderFixture {
protected:
    CLadderFrame& Frame() { return *frame->m_pLadderFrame; }

    static void Press(CDialog& dlg, int id) { static_cast<CButton*>(dlg.GetDlgItem(id))->Click(); }

    // Runs the module code dialog: `fill` types into it, OK is pressed and
    // `boxes` message boxes are answered; the dialog is cancelled when OK
    // left it open. Returns whether OK closed it.
    bool RunModuleDialog(ModalScript& script, int boxes, std::function<void(CDialog&)> fill)
    {
        bool closed = false;
        script.Dialog(IDD_MODULE_PASSWORD, IDCANCEL, [&](CDialog& d) {
            // Shown, so that the controls it hides show as hidden.
            d.ShowWindow(SW_SHOW);
            fill(d);
            Press(d, IDOK);
            closed = d.HasEnded();
        });
        for (int i = 0; i < boxes; ++i)
            script.MessageBox(IDOK);
        Command(ID_MODULE_PASSWORD);
        return closed;
    }
};

TEST_F(LadderPasswordCommandsTest, WithoutAPasswordTheSetWindowSetsOne)
{
    const struct {
        const char* typed;
        int stored;
    } cases[] = { { "12ab", 0x12AB }, { "FFFF", 0 }, { "", 0 }, { "7", 7 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        controller.SetPassword(0);
        frame->GetDocument()->SetModifiedFlag(FALSE);
        program->m_nPassword = 0x5555;
        Command(ID_PASSWORD);
        EXPECT_TRUE(frame->GetDocument()->IsModified());
        EXPECT_EQ(nullptr, Frame().m_passwords.m_pPasswordChangeDlg.get());
        ASSERT_NE(nullptr, Frame().m_passwords.m_pPasswordSetDlg.get());
        CPasswordSetDlg& dlg = *Frame().m_passwords.m_pPasswordSetDlg;
        ASSERT_TRUE(dlg.IsWindowVisible());
        CString shown;
        dlg.GetDlgItemText(IDC_SET_PASSWORD, shown);
        EXPECT_EQ(CString(), shown) << "each command starts the window empty";
        dlg.SetDlgItemText(IDC_SET_PASSWORD, c.typed);
        Press(dlg, IDOK);
        EXPECT_FALSE(dlg.IsWindowVisible());
        EXPECT_EQ(c.stored, program->m_nPassword);
        EXPECT_EQ(c.stored, controller.Password());
    }
}

TEST_F(LadderPasswordCommandsTest, TheSetWindowTakesOnlyHexadecimalDigits)
{
    Command(ID_PASSWORD);
    ASSERT_NE(nullptr, Frame().m_passwords.m_pPasswordSetDlg.get());
    CPasswordSetDlg& dlg = *Frame().m_passwords.m_pPasswordSetDlg;
    const struct {
        const char* typed;
        const char* kept;
    } steps[] = { { "12", "12" }, { "12G", "12" }, { "12a", "12a" }, { "1x2", "12a" } };
    for (const auto& s : steps) {
        dlg.SetDlgItemText(IDC_SET_PASSWORD, s.typed);
        CString text;
        dlg.GetDlgItemText(IDC_SET_PASSWORD, text);
        EXPECT_EQ(CString(s.kept), text) << s.typed;
    }
}

TEST_F(LadderPasswordCommandsTest, TheChangeWindowNeedsTheOldPassword)
{
    controller.SetPassword(0x1234);
    program->m_nPassword = 0x1234;
    Command(ID_PASSWORD);
    ASSERT_NE(nullptr, Frame().m_passwords.m_pPasswordChangeDlg.get());
    CPasswordChangeDlg* dlg = Frame().m_passwords.m_pPasswordChangeDlg.get();
    ASSERT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(1, dlg->m_isPasswordSet);
    EXPECT_TRUE(dlg->GetDlgItem(IDC_OLD_PASSWORD)->IsWindowEnabled());

    // A wrong old password is told, the window closes, nothing changes.
    {
        ModalScript script;
        script.Dialog(IDD_ERROR, IDOK);
        dlg->SetDlgItemText(IDC_OLD_PASSWORD, "1111");
        dlg->SetDlgItemText(IDC_NEW_PASSWORD, "beef");
        Press(*dlg, IDOK);
        EXPECT_EQ(1u, script.dialogsShown.size());
    }
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_EQ(0x1234, program->m_nPassword);
    EXPECT_EQ(0x1234, controller.Password());

    // The right one: the controller and the station take the new one.
    Command(ID_PASSWORD);
    dlg = Frame().m_passwords.m_pPasswordChangeDlg.get();
    dlg->SetDlgItemText(IDC_OLD_PASSWORD, "1234");
    dlg->SetDlgItemText(IDC_NEW_PASSWORD, "beef");
    Press(*dlg, IDOK);
    EXPECT_FALSE(dlg->IsWindowVisible());
    EXPECT_EQ(0xBEEF, program->m_nPassword);
    EXPECT_EQ(0xBEEF, controller.Password());
}

TEST_F(LadderPasswordCommandsTest, AFailedExchangeLeavesTheWindowOpenAndThePasswordKept)
{
    controller.SetPassword(0x1234);
    program->m_nPassword = 0x1234;
    Command(ID_PASSWORD);
    ASSERT_NE(nullptr, Frame().m_passwords.m_pPasswordChangeDlg.get());
    CPasswordChangeDlg& dlg = *Frame().m_passwords.m_pPasswordChangeDlg;
    controller.SetFaultOn("PA", RelayFault::ErrorReply, -1, '3');
    dlg.SetDlgItemText(IDC_OLD_PASSWORD, "1234");
    dlg.SetDlgItemText(IDC_NEW_PASSWORD, "4321");
    {
        // No box of its own: the link layer tells a lost link.
        ModalScript script;
        Press(dlg, IDOK);
    }
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(0x1234, program->m_nPassword);
    EXPECT_EQ(0x1234, controller.Password());
}

// The window holds the station it was opened for: it closes when another
// station is shown, so a later deletion of that station leaves nothing
// pointing at it.
TEST_F(LadderPasswordCommandsTest, TheWindowClosesWhenTheStationChanges)
{
    AddStation(STATION_LADDER, "second");
    Command(ID_PASSWORD);
    ASSERT_NE(nullptr, Frame().m_passwords.m_pPasswordSetDlg.get());
    ASSERT_TRUE(frame->SelectStation(1));
    EXPECT_EQ(nullptr, Frame().m_passwords.m_pPasswordSetDlg.get());
}

// The change window as it opens over the frame.
TEST_F(LadderPasswordCommandsTest, PasswordWindowScreenshot)
{
    controller.SetPassword(0x1234);
    Command(ID_PASSWORD);
    ASSERT_NE(nullptr, Frame().m_passwords.m_pPasswordChangeDlg.get());
    CPasswordChangeDlg& dlg = *Frame().m_passwords.m_pPasswordChangeDlg;
    dlg.SetDlgItemText(IDC_OLD_PASSWORD, "1234");
    AfxPumpUntil([] { return FALSE; }, 200);
    EXPECT_TRUE(SaveWindowImage(&dlg, ScreenshotPath("ladder-password-change").c_str()));
}

TEST_F(LadderPasswordCommandsTest, ModuleCodesWithoutASecondCode)
{
    controller.SetModuleCodes("ab", "");
    ModalScript script;
    const bool closed = RunModuleDialog(script, 1, [](CDialog& d) {
            EXPECT_FALSE(d.GetDlgItem(IDC_NEW_PASSWORD)->IsWindowVisible());
            EXPECT_FALSE(d.GetDlgItem(IDC_MODULE_CLEAR_CODES)->IsWindowEnabled());
            CString first;
            d.GetDlgItemText(IDC_MODULE_FIRST_CODE, first);
            EXPECT_EQ(CString("ab"), first);
            // Punctuation never reaches the first code.
            d.SetDlgItemText(IDC_MODULE_FIRST_CODE, "AB.1");
            d.GetDlgItemText(IDC_MODULE_FIRST_CODE, first);
            EXPECT_EQ(CString("AB1"), first);
            d.SetDlgItemText(IDC_SET_PASSWORD, "xy");
        });
    EXPECT_TRUE(closed);
    EXPECT_EQ("     AB1      xy", controller.WrittenData("WW"));
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Write OK!"), script.messageTexts[0]);
}

TEST_F(LadderPasswordCommandsTest, ASecondCodeIsConfirmedBeforeItIsReplaced)
{
    const struct {
        const char* name;
        const char* confirm;
        bool running;
        int clear;
        const char* message;
        const char* written;  // "" when nothing is written
    } cases[] = {
        { "wrong old code", "nope", false, 0, "Confirm old password!", "" },
        { "right old code", "old2", false, 0, "Write OK!", "   first    new2" },
        { "controller runs", "old2", true, 0, "The module is running!Write failed!", "" },
        { "clear", "", false, 1, "Clear OK!", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller.SetModuleCodes("first", "old2");
        controller.SetRunning(c.running);
        const size_t before = LogSize();
        ModalScript script;
        const bool closed = RunModuleDialog(script, 1, [&](CDialog& d) {
                EXPECT_TRUE(d.GetDlgItem(IDC_NEW_PASSWORD)->IsWindowVisible());
                d.SetDlgItemText(IDC_SET_PASSWORD, c.confirm);
                d.SetDlgItemText(IDC_NEW_PASSWORD, "new2");
                d.CheckDlgButton(IDC_MODULE_CLEAR_CODES, c.clear);
            });
        ASSERT_EQ(1u, script.messageTexts.size());
        EXPECT_EQ(CString(c.message), script.messageTexts[0]);
        const bool written = c.clear || *c.written;
        EXPECT_EQ(written, closed);
        EXPECT_EQ(written, Sent("WW", before));
        if (c.clear) {
            const std::string code(PadModuleCode(ModuleDefaultCode()).GetString());
            EXPECT_EQ(code + code, controller.WrittenData("WW"));
        } else if (written) {
            EXPECT_EQ(c.written, controller.WrittenData("WW"));
        }
    }
}

TEST_F(LadderPasswordCommandsTest, AFailedCodeWriteIsToldAndTheDialogStaysOpen)
{
    controller.SetModuleCodes("ab", "");
    controller.SetFaultOn("WW", RelayFault::NoReply);
    ModalScript script;
    const bool closed = RunModuleDialog(script, 1, [](CDialog& d) { d.SetDlgItemText(IDC_SET_PASSWORD, "xy"); });
    EXPECT_FALSE(closed);
    ASSERT_FALSE(script.messageTexts.empty());
    EXPECT_EQ(CString("Write failed!"), script.messageTexts.back());
}

} // namespace
