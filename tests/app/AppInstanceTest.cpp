// The application object's start-up effects: the settings key follows the
// brand word, the recent-project lists keep their rules, a missing glyph
// font file ends start-up with the error box, and a project path on the
// command line is opened once and remembered.
#include "tests/app/AppFixture.h"

#include "app/AppStartup.h"
#include "controls/CErrorDlg.h"
#include "platform/CFile.h"
#include "platform/CMenu.h"
#include "platform/GuiInput.h"
#include "platform/RecentFileList.h"
#include "platform/Settings.h"
#include "tests/support/TestSupport.h"

#include <fstream>

namespace {

class AppInstanceTest : public AppFixture {};

TEST_F(AppInstanceTest, SettingsKeyIsTheBrandWord)
{
    OverrideBrandWord("ZUL");
    EXPECT_EQ(CString("ZUL"), app->UseBrandSettingsKey());
    EXPECT_EQ(CString("ZUL"), GetRegistryKey());
    OverrideBrandWord(nullptr);
    EXPECT_EQ(CString("FUMA"), app->UseBrandSettingsKey());
    EXPECT_EQ(CString("FUMA"), GetRegistryKey());
}

TEST_F(AppInstanceTest, RecentProjectsMoveToTheHeadAndTheFifthFallsOff)
{
    for (const char* path : {"/p/a.hxp", "/p/b.hxp", "/p/c.hxp", "/p/b.hxp", "/p/d.hxp", "/p/e.hxp"})
        app->AddToRecentFileList(path);
    for (CRecentFileList* list : {app->GetProjectMRU(), app->GetStandardMRU()}) {
        ASSERT_EQ(4, list->GetCount());
        EXPECT_EQ(CString("/p/e.hxp"), (*list)[0]);
        EXPECT_EQ(CString("/p/d.hxp"), (*list)[1]);
        EXPECT_EQ(CString("/p/b.hxp"), (*list)[2]);
        EXPECT_EQ(CString("/p/c.hxp"), (*list)[3]);
    }
}

TEST_F(AppInstanceTest, AFailedRecentOpenLeavesOnlyTheMenuListForThisRun)
{
    DeleteProfileEntry("Recent File List", nullptr);
    app->LoadRecentProjectLists();
    app->AddToRecentFileList("/nowhere/gone.hxp");
    ModalScript script;
    script.MessageBox(IDOK);
    Command(ID_FILE_MRU_FILE1);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Can not open file!"), script.messageTexts[0]);
    EXPECT_EQ(0, app->GetProjectMRU()->GetCount());
    EXPECT_EQ(1, app->GetStandardMRU()->GetCount());

    // The framework's list is written at exit and read at the next start.
    app->GetStandardMRU()->WriteList();
    CHX5App next;
    next.LoadRecentProjectLists();
    ASSERT_EQ(1, next.GetProjectMRU()->GetCount());
    EXPECT_EQ(CString("/nowhere/gone.hxp"), (*next.GetProjectMRU())[0]);
}

// A project file dropped on the main window opens as from the File menu.
TEST_F(AppInstanceTest, ADroppedProjectFileIsOpened)
{
    const std::string dir = MakeTestDir("AppInstanceTest_drop");
    NewProject();
    ModalScript script;
    script.FileDialog((dir + "/dropped.hxp").c_str());
    Command(ID_SAVE_PROJECT);
    Command(ID_CLOSE_PROJECT);
    ASSERT_EQ(nullptr, frame->GetDocument());
    EXPECT_TRUE(SimulateDropFiles(frame, { CString((dir + "/dropped.hxp").c_str()) }));
    ASSERT_NE(nullptr, frame->GetDocument());
    EXPECT_EQ(CString((dir + "/dropped.hxp").c_str()), frame->m_strProjectPath);
}

// A project file without stations (the older form's count 0) is no project:
// it is refused like a missing one and leaves the recent list.
TEST_F(AppInstanceTest, AProjectWithoutStationsIsRefused)
{
    const std::string path = MakeTestDir("AppInstanceTest_empty") + "/empty.hxp";
    std::ofstream(path, std::ios::binary).write("\0\0\0\0", 4);
    app->AddToRecentFileList(path.c_str());
    ModalScript script;
    script.MessageBox(IDOK);
    Command(ID_FILE_MRU_FILE1);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Can not open file!"), script.messageTexts[0]);
    EXPECT_EQ(nullptr, frame->GetDocument());
    EXPECT_EQ(-1, frame->m_nCurStation);
    for (int i = 0; i < app->GetProjectMRU()->GetCount(); ++i)
        EXPECT_NE(CString(path.c_str()), (*app->GetProjectMRU())[i]);
}

TEST_F(AppInstanceTest, MissingGlyphFontShowsTheErrorBoxAndStops)
{
    g_strProgramDir = MakeTestDir("AppInstanceTest_nofont").c_str();
    CString shown;
    ModalScript script;
    script.Dialog(IDD_ERROR, IDCANCEL,
                  [&](CDialog& d) { shown = static_cast<CErrorDlg&>(d).m_strText; });
    EXPECT_FALSE(app->OpenGlyphFont());
    EXPECT_EQ(nullptr, g_pGlyphFontFile);
    EXPECT_EQ(CString("Can not  find the relative files,You should reinstall HX5!"), shown);
    g_strProgramDir = GetProgramDir();
}

TEST_F(AppInstanceTest, StartUpOpensTheProjectOnTheCommandLineOnce)
{
    // A project of two stations, saved where the command line names it.
    std::string dir = MakeTestDir("AppInstanceTest_start");
    CString path = CString(dir.c_str()) + "/two.hxp";
    {
        CHX5Doc doc;
        doc.AddStation(0, "first", STATION_LADDER, nullptr);
        doc.AddStation(1, "second", STATION_LADDER, nullptr);
        ASSERT_TRUE(doc.SaveProject(path));
    }
    if (frame->GetDocument())
        frame->CloseProject();
    frame->DestroyWindow();
    app->m_pMainWnd = nullptr;

    char name[] = "hx5";
    std::string arg = path.GetString();
    char* argv[] = {name, arg.data(), nullptr};
    app->m_argc = 2;
    app->m_argv = argv;
    DeleteProfileEntry("Recent File List", nullptr);
    ASSERT_TRUE(app->InitInstance());
    frame = CMainFrame::Get();
    ASSERT_NE(nullptr, frame);
    ASSERT_NE(nullptr, frame->GetDocument());
    EXPECT_EQ(2u, frame->GetDocument()->GetStationList().size());
    EXPECT_EQ(0, frame->m_nCurStation);
    EXPECT_EQ(1, app->GetProjectMRU()->GetCount());
    EXPECT_EQ(path, (*app->GetProjectMRU())[0]);
    EXPECT_NE(nullptr, g_pGlyphFontFile);
    const ShellRegistration& reg = ShellRegistrationForBrand(LoadBrandWord());
    EXPECT_EQ(g_strProgramDir + reg.commandSuffix, GetClassesKeyDefault(reg.commandKey));
    app->ExitInstance();
    EXPECT_EQ(nullptr, g_pGlyphFontFile);
    EXPECT_FALSE(IsLanguageLibraryLoaded());
}

} // namespace

// The File menu's recent projects read in one style: when one path is too
// long to show whole, the others leave out their middle folders too.
TEST_F(AppInstanceTest, RecentProjectsAreShortenedAlike)
{
    app->AddToRecentFileList("/home/u/a.hxp");
    app->AddToRecentFileList("/home/user/projects/plant/line-one/pump.hxp");
    CMenu* file = frame->GetMenu()->GetSubMenu(0);
    frame->OnInitMenuPopup(file, 0, FALSE);
    CString first, second;
    file->GetMenuString(ID_FILE_MRU_FILE1, first, MF_BYCOMMAND);
    file->GetMenuString(ID_FILE_MRU_FILE1 + 1, second, MF_BYCOMMAND);
    EXPECT_EQ(CString("&1 /home/.../line-one/pump.hxp"), first);
    EXPECT_EQ(CString("&2 /home/.../a.hxp"), second);
}
