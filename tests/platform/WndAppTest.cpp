// The entry point: AfxWinMain runs InitInstance with numbers in the "C"
// locale, the loop until the main window closes, then ExitInstance (also
// after a failed InitInstance). A dialog that resizes itself keeps the size.
#include "platform/CDialog.h"
#include "platform/CMDIFrameWnd.h"
#include "platform/CWinApp.h"
#include "platform/Resources.h"
#include "resources/ProgramResources.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// Runs the program's start and end with a scripted application object: a test sets succeed, calls
// AfxWinMain, then reads what the overrides recorded in exits and numericLocale. The dialog test
// needs no such object and works through a modal script instead.
class ScriptedApp : public CWinApp {
public:
    bool succeed = false;
    std::string numericLocale;
    int exits = 0;

    BOOL InitInstance() override
    {
        // A null locale only queries. Reading it before the succeed check records it for a failed
        // start too.
        numericLocale = std::setlocale(LC_NUMERIC, nullptr);
        if (!succeed)
            return FALSE;
        auto* frame = new CMDIFrameWnd;
        if (!frame->LoadFrame(9993))
            return FALSE;
        m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOWMAXIMIZED);
        // The user closes the window once the loop runs.
        frame->PostMessage(WM_CLOSE);
        return TRUE;
    }
    int ExitInstance() override
    {
        exits++;
        // A value unlike the -1 of a failed start, so a test can tell which of the two AfxWinMain
        // returned.
        return 3;
    }
};

char g_name[] = "hx5";
char* g_argv[] = { g_name, nullptr };

}  // namespace

TEST(WndAppTest, FailedInitInstanceStillExits)
{
    ScriptedApp app;
    // ExitInstance runs here as well, but its 3 is not what comes back.
    EXPECT_EQ(-1, AfxWinMain(1, g_argv));
    EXPECT_EQ(1, app.exits);
    EXPECT_EQ("C", app.numericLocale);
    EXPECT_EQ(&app, AfxGetApp());
}

TEST(WndAppTest, LoopRunsUntilTheMainWindowCloses)
{
    ScriptedApp app;
    app.succeed = true;
    EXPECT_EQ(3, AfxWinMain(1, g_argv));
    EXPECT_EQ(1, app.exits);
    EXPECT_EQ(nullptr, app.m_pMainWnd);
}

TEST(WndAppTest, CommandLineFileBecomesAnOpen)
{
    ScriptedApp app;
    char file[] = "/tmp/a.hxp";
    char* argv[] = { g_name, file, nullptr };
    // AfxWinMain does not run in this test, so the arguments are put in by hand; the count of 2
    // includes the program name.
    app.m_argc = 2;
    app.m_argv = argv;
    CCommandLineInfo info;
    info.m_nShellCommand = CCommandLineInfo::FileDDE;
    app.ParseCommandLine(info);
    EXPECT_EQ(CString("/tmp/a.hxp"), info.m_strFileName);
    EXPECT_TRUE(app.ProcessShellCommand(info));
}

namespace {

class GrowingDlg : public CDialog {
public:
    GrowingDlg() : CDialog(510) {}
    CRect after;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        CRect w;
        GetWindowRect(&w);
        // The top left corner stays and only the size grows. The client area is read straight
        // afterwards, while the window still exists.
        MoveWindow(w.left, w.top, w.Width() + 40, w.Height() + 30);
        GetClientRect(&after);
        return TRUE;
    }
};

}  // namespace

TEST(WndAppTest, DialogTakesTheSizeItGivesItself)
{
    ASSERT_TRUE(AfxInitToolkit());
    RegisterOwnResourceScript("dialog 510\n  caption \"Box\"\n  rect 0 0 40 40\n"
                              "  button 2 \"OK\" 5 20 30 14\nend\n");
    GrowingDlg dlg;
    ModalScript script;
    // The answer has to be queued before DoModal, which would otherwise wait for a user.
    script.Dialog(510, IDCANCEL);
    dlg.DoModal();
    // The template's 40 by 40 units come out as 70 by 70 pixels, 1.75 a unit, so the grown client
    // area is 110 by 100.
    EXPECT_EQ(70 + 40, dlg.after.Width());
    EXPECT_EQ(70 + 30, dlg.after.Height());
    // The registered script outlives this test, so the program's own text is put back for later
    // ones.
    RegisterOwnResourceScript(OwnResourceScriptText());
}
