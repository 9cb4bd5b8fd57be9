// The project commands as a user runs them: a new project through the
// new-project dialog, a station added, the project saved, closed and opened
// again; the unsaved-changes question; station import and export of *.mor
// bodies, including files that must leave the station as it was; help.
#include "tests/app/AppFixture.h"

#include "app/AppProgramBaseUi.h"
#include "controls/CErrorDlg.h"
#include "fbd/AllElements.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CBlockNameTable.h"
#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CFile.h"
#include "platform/RecentFileList.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

CComboBox& Combo(CDialog& d, int id) { return *static_cast<CComboBox*>(d.GetDlgItem(id)); }

CString StringOf(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

long FileSize(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return in ? long(in.tellg()) : -1;
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The station names under the tree's root, in order.
std::vector<CString> TreeStations(CTreeCtrl& tree)
{
    std::vector<CString> names;
    HTREEITEM root = tree.GetRootItem();
    for (HTREEITEM item = root ? tree.GetChildItem(root) : nullptr; item; item = tree.GetNextSiblingItem(item))
        names.push_back(tree.GetItemText(item));
    return names;
}

class ProjectCommandsTest : public AppFixture {
protected:
    CLadderProgram* Ladder() { return frame->GetDocument()->GetCurrentLadProgram(); }

    // A new project with an FBD station after its ladder station, shown,
    // holding the block B001.
    CFBDProgram* NewFbdStation()
    {
        NewProject();
        AddStation(STATION_FBD, "fbd");
        EXPECT_TRUE(frame->SelectStation(1));
        CFBDProgram* program = frame->GetDocument()->GetCurrentFbdProgram();
        if (program) {
            program->m_ItemList.Add(CFBDProgram::CreateElement(ELEM_AND));
            program->m_ItemList.GetAt(0)->SetName("B001");
        }
        return program;
    }

    // Exports the current ladder station to `path` as typed in the dialog.
    void Export(const std::string& path)
    {
        ModalScript script;
        script.FileDialog(path.c_str());
        Command(ID_EXPORT_STATION);
    }

    std::string dir = MakeTestDir("project_commands");
};

TEST_F(ProjectCommandsTest, NewAddSaveCloseOpenKeepsStationsAndTree)
{
    const std::string path = dir + "/plant.hxp";
    ModalScript script;
    script.Dialog(IDD_NEW_PROJECT, IDOK, [](CDialog& d) {
        CString name;
        d.GetDlgItemText(IDC_STATION_NAME, name);
        EXPECT_EQ(CString("Station"), name);
        d.SetDlgItemText(IDC_STATION_NAME, "Pump");
        Combo(d, IDC_MODEL_COMBO).SetCurSel(2);
    });
    Command(ID_NEW_PROJECT);
    CHX5Doc* doc = frame->GetDocument();
    ASSERT_NE(nullptr, doc);
    ASSERT_EQ(1u, doc->GetStationList().size());
    EXPECT_EQ(2, Program(0)->m_nModel);
    EXPECT_EQ(0, Program(0)->m_nSeries);
    EXPECT_EQ(CString(" PHX5 Ver:0.05"), Program(0)->m_strHeader);

    script.Dialog(IDD_NEW_PROJECT, IDOK, [](CDialog& d) {
        CString name;
        d.GetDlgItemText(IDC_STATION_NAME, name);
        EXPECT_EQ(CString("station1"), name);
        static_cast<CButton*>(d.GetDlgItem(IDC_SERIES_HX4))->Click();
    });
    Command(ID_NEW_STATION);
    ASSERT_EQ(2u, doc->GetStationList().size());
    EXPECT_EQ(1, frame->m_nCurStation);
    EXPECT_EQ(1, Program(1)->m_nSeries);
    EXPECT_EQ(CString(" RT08 Ver:4.30"), Program(1)->m_strHeader);
    EXPECT_EQ(std::vector<CString>({ "Pump", "station1" }), TreeStations(frame->m_wndStationTree));

    script.FileDialog(path.c_str());
    Command(ID_SAVE_PROJECT);
    EXPECT_GT(FileSize(path), 0);
    EXPECT_FALSE(doc->IsModified());
    ASSERT_NE(nullptr, app->GetProjectMRU());
    ASSERT_GE(app->GetProjectMRU()->GetSize(), 1);
    EXPECT_NE(-1, (*app->GetProjectMRU())[0].Find("plant.hxp"));
    EXPECT_EQ(CString("plant.hxp"), frame->m_pLadderFrame->GetTitle());

    Command(ID_CLOSE_PROJECT);
    EXPECT_EQ(nullptr, frame->GetDocument());
    EXPECT_EQ(-1, frame->m_nCurStation);
    EXPECT_EQ(0u, frame->m_wndStationTree.GetCount());

    script.FileDialog(path.c_str());
    Command(ID_OPEN_PROJECT);
    doc = frame->GetDocument();
    ASSERT_NE(nullptr, doc);
    ASSERT_EQ(2u, doc->GetStationList().size());
    EXPECT_EQ(CString("Pump"), doc->GetStationList()[0].m_strName);
    EXPECT_EQ(CString("station1"), doc->GetStationList()[1].m_strName);
    EXPECT_EQ(2, Program(0)->m_nModel);
    EXPECT_EQ(1, Program(1)->m_nSeries);
    EXPECT_EQ(0, frame->m_nCurStation);
    EXPECT_EQ(std::vector<CString>({ "Pump", "station1" }), TreeStations(frame->m_wndStationTree));
    HTREEITEM selected = frame->m_wndStationTree.GetSelectedItem();
    ASSERT_NE(nullptr, selected);
    EXPECT_EQ(1u, frame->m_wndStationTree.GetItemData(selected));
    EXPECT_EQ(CString("plant.hxp"), frame->m_pLadderFrame->GetTitle());
}

TEST_F(ProjectCommandsTest, CancelInTheSaveQuestionOrTheFileDialogLeavesTheProject)
{
    CHX5Doc* doc = NewProject();
    doc->SetModifiedFlag();
    ModalScript script;
    script.MessageBox(IDCANCEL);
    Command(ID_OPEN_PROJECT);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(StringOf(IDS_FILE_MODIFIED), script.messageTexts[0]);
    EXPECT_EQ(doc, frame->GetDocument());

    script.MessageBox(IDNO).FileDialog("");
    Command(ID_OPEN_PROJECT);
    EXPECT_EQ(doc, frame->GetDocument());
    EXPECT_EQ(0, frame->m_nCurStation);

    script.MessageBox(IDCANCEL);
    Command(ID_NEW_PROJECT);
    EXPECT_EQ(doc, frame->GetDocument());
}

// New keeps the open project in view behind its dialog: Cancel there leaves
// it whole, and it is replaced only when the dialog's OK makes the new one.
TEST_F(ProjectCommandsTest, NewClosesTheOpenProjectOnlyWhenTheNewOneIsMade)
{
    CHX5Doc* doc = NewProject();
    AddStation(STATION_LADDER, "second");
    doc->SetModifiedFlag();
    ModalScript script;
    script.MessageBox(IDNO).Dialog(IDD_NEW_PROJECT, IDCANCEL, [&](CDialog&) {
        EXPECT_EQ(doc, frame->GetDocument());
        EXPECT_EQ(2u, frame->m_wndStationTree.GetCount() - 1);
    });
    Command(ID_NEW_PROJECT);
    ASSERT_EQ(doc, frame->GetDocument());
    EXPECT_EQ(2u, doc->GetStationList().size());
    EXPECT_EQ(std::vector<CString>({ "Station", "second" }), TreeStations(frame->m_wndStationTree));
    EXPECT_NE(nullptr, frame->m_pLadderFrame);
    EXPECT_EQ(1u, script.messageTexts.size());

    script.MessageBox(IDNO).Dialog(IDD_NEW_PROJECT, IDOK, [](CDialog& d) {
        d.SetDlgItemText(IDC_STATION_NAME, "Fresh");
    });
    Command(ID_NEW_PROJECT);
    ASSERT_NE(nullptr, frame->GetDocument());
    EXPECT_EQ(1u, frame->GetDocument()->GetStationList().size());
    EXPECT_EQ(std::vector<CString>({ "Fresh" }), TreeStations(frame->m_wndStationTree));
}

// Save As leaves nothing unsaved: Close right after it asks no question.
TEST_F(ProjectCommandsTest, CloseAfterSaveAsAsksNothing)
{
    CHX5Doc* doc = NewProject();
    doc->SetModifiedFlag();
    ModalScript script;
    script.FileDialog((dir + "/as.hxp").c_str());
    Command(ID_FILE_SAVE_AS);
    EXPECT_GT(FileSize(dir + "/as.hxp"), 0);
    Command(ID_CLOSE_PROJECT);
    EXPECT_TRUE(script.messageTexts.empty());
    EXPECT_EQ(nullptr, frame->GetDocument());
}

// Ctrl+S on a ladder station saves the project, as the Save item says; the
// FBD menu's Close closes it, as the ladder menu's does.
TEST_F(ProjectCommandsTest, SaveAcceleratorAndFbdCloseWorkOnEveryStationKind)
{
    CHX5Doc* doc = NewProject();
    doc->SetModifiedFlag();
    ModalScript script;
    script.FileDialog((dir + "/keys.hxp").c_str());
    Command(ID_FILE_SAVE);
    EXPECT_GT(FileSize(dir + "/keys.hxp"), 0);
    EXPECT_FALSE(doc->IsModified());

    AddStation(STATION_FBD, "fbd");
    ASSERT_TRUE(frame->SelectStation(1));
    doc->SetModifiedFlag(FALSE);
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(nullptr, frame->GetDocument());
    EXPECT_EQ(-1, frame->m_nCurStation);
}

// File dialogs open in the project's folder, or without a project file in
// the folder of the file chosen last.
TEST_F(ProjectCommandsTest, FileDialogsStartInTheProjectFolderOrTheLastOneUsed)
{
    const std::string other = MakeTestDir("project_commands_other");
    NewProject();
    ModalScript script;
    script.FileDialog((dir + "/here.hxp").c_str());
    Command(ID_SAVE_PROJECT);
    script.FileDialog("");
    Command(ID_EXPORT_STATION);
    EXPECT_EQ(CString(dir.c_str()), script.fileDialogStarts.back());

    script.FileDialog((other + "/body.mor").c_str());
    Command(ID_EXPORT_STATION);
    Command(ID_CLOSE_PROJECT);
    NewProject();
    script.FileDialog("");
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(CString(other.c_str()), script.fileDialogStarts.back());
}

// A model set on the station shows the station's ID as two digits.
TEST_F(ProjectCommandsTest, TheIdPaneShowsTwoDigits)
{
    CAppProgramBaseUi ui;
    SetProgramBaseUi(&ui);
    NewProject();
    Program(0)->SetModel(Program(0)->m_nModel, 7);
    SetProgramBaseUi(nullptr);
    EXPECT_EQ(CString("ID:07"), frame->m_pLadderFrame->GetStatusPane(4));
}

// A new project has no file yet: nothing on screen keeps the name of the
// project that was open before.
TEST_F(ProjectCommandsTest, NewAfterAnOpenProjectDropsTheOldFileName)
{
    NewProject();
    ModalScript script;
    script.FileDialog((dir + "/old.hxp").c_str());
    Command(ID_SAVE_PROJECT);
    ASSERT_EQ(CString("old.hxp"), frame->m_pLadderFrame->GetTitle());
    NewProject();
    EXPECT_TRUE(frame->m_strProjectPath.IsEmpty());
    EXPECT_EQ(StringOf(IDS_CREATE_LADDER), frame->m_pLadderFrame->GetTitle());
    CString caption;
    frame->GetWindowText(caption);
    EXPECT_EQ(-1, caption.Find("old.hxp")) << caption.GetString();
    frame->m_pLadderFrame->GetWindowText(caption);
    EXPECT_EQ(-1, caption.Find("old.hxp")) << caption.GetString();
}

// Yes to the save question, then Cancel in the save dialog of a new
// project: nothing was saved, so the command (or the close) does not go on.
TEST_F(ProjectCommandsTest, YesThenACancelledSaveDialogKeepsTheProjectOpen)
{
    CHX5Doc* doc = NewProject();
    for (UINT command : { UINT(ID_NEW_PROJECT), UINT(ID_OPEN_PROJECT), UINT(ID_CLOSE_PROJECT), UINT(WM_CLOSE) }) {
        doc->SetModifiedFlag();
        ModalScript script;
        script.MessageBox(IDYES).FileDialog("");
        if (command == WM_CLOSE)
            frame->SendMessage(WM_CLOSE);
        else
            Command(command);
        ASSERT_EQ(frame, CMainFrame::Get()) << command;
        EXPECT_EQ(doc, frame->GetDocument()) << command;
        EXPECT_TRUE(doc->IsModified()) << command;
        EXPECT_EQ(0, frame->m_nCurStation) << command;
    }
}

// FBD bodies cannot be written yet: the save says so, the last saved file
// stays whole, and the project keeps its path and its unsaved changes.
TEST_F(ProjectCommandsTest, AFailedSaveIsToldAndKeepsTheLastSavedFile)
{
    const std::string saved = dir + "/kept.hxp";
    CHX5Doc* doc = NewProject();
    ModalScript script;
    script.FileDialog(saved.c_str());
    Command(ID_SAVE_PROJECT);
    const std::string before = ReadBytes(saved);
    ASSERT_FALSE(before.empty());

    // A station of a kind no body is written for makes every save fail.
    AddStation(STATION_LADDER, "odd");
    doc->GetStationList().back().m_nKind = 7;
    doc->SetModifiedFlag();
    script.MessageBox(IDOK);
    Command(ID_SAVE_PROJECT);
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(CString("Can not write file!"), script.messageTexts[0]);
    EXPECT_EQ(before, ReadBytes(saved));
    EXPECT_EQ(-1, FileSize(saved + ".part"));
    EXPECT_TRUE(doc->IsModified());

    script.FileDialog((dir + "/other.hxp").c_str()).MessageBox(IDOK);
    Command(ID_FILE_SAVE_AS);
    EXPECT_EQ(CString(saved.c_str()), frame->m_strProjectPath);
    EXPECT_EQ(-1, FileSize(dir + "/other.hxp"));
}

// An import chosen in the new-project dialog is checked before anything
// changes: no half-made project without stations is left behind.
TEST_F(ProjectCommandsTest, NewProjectWithABadImportLeavesNoProject)
{
    WriteBytes(dir + "/junk.mor", "not a station body");
    WriteBytes(dir + "/junk.mfb", "not a station body");
    struct Row {
        std::string path;
        int kind;
        const char* message;
    } rows[] = {
        { "", STATION_LADDER, "enter file path!" },
        { dir + "/missing.mor", STATION_LADDER, "open file error!" },
        { dir + "/junk.mor", STATION_LADDER, "can't open file!" },
    };
    for (const Row& row : rows) {
        ModalScript script;
        script.Dialog(IDD_NEW_PROJECT, IDOK, [&](CDialog& d) {
            d.CheckRadioButton(IDC_OPEN_NEW, IDC_OPEN_IMPORT, IDC_OPEN_IMPORT);
            d.SetDlgItemText(IDC_IMPORT_PATH, row.path.c_str());
            Combo(d, IDC_STATION_KIND).SetCurSel(row.kind);
        });
        script.MessageBox(IDOK);
        Command(ID_NEW_PROJECT);
        ASSERT_EQ(1u, script.messageTexts.size()) << row.path;
        EXPECT_EQ(CString(row.message), script.messageTexts[0]) << row.path;
        EXPECT_EQ(nullptr, frame->GetDocument()) << row.path;
        EXPECT_EQ(-1, frame->m_nCurStation) << row.path;
    }
}

// An FBD station made through the new-station dialog is saved with the
// project and comes back with its diagram and model when it is opened.
TEST_F(ProjectCommandsTest, FbdStationsAreCreatedSavedAndOpenedAgain)
{
    const std::string path = dir + "/mixed.hxp";
    CHX5Doc* doc = NewProject();
    ModalScript script;
    script.Dialog(IDD_NEW_PROJECT, IDOK, [](CDialog& d) {
        d.SetDlgItemText(IDC_STATION_NAME, "Blocks");
        Combo(d, IDC_STATION_KIND).SetCurSel(STATION_FBD);
        Combo(d, IDC_MODEL_COMBO).SetCurSel(3);
    });
    Command(ID_NEW_STATION);
    ASSERT_EQ(2u, doc->GetStationList().size());
    ASSERT_EQ(STATION_FBD, doc->GetStationList()[1].m_nKind);
    auto* fbd = static_cast<CFBDProgram*>(Program(1));
    fbd->m_ItemList.Add(CFBDProgram::CreateElement(ELEM_TIMER));
    fbd->m_ItemList.GetAt(0)->SetName("B001");
    fbd->m_nPagesDown = 2;

    script.FileDialog(path.c_str());
    Command(ID_SAVE_PROJECT);
    const std::string saved = ReadBytes(path);
    ASSERT_GT(saved.size(), 0u);
    Command(ID_CLOSE_PROJECT);
    script.FileDialog(path.c_str());
    Command(ID_OPEN_PROJECT);
    doc = frame->GetDocument();
    ASSERT_NE(nullptr, doc);
    ASSERT_EQ(2u, doc->GetStationList().size());
    ASSERT_EQ(STATION_FBD, doc->GetStationList()[1].m_nKind);
    fbd = static_cast<CFBDProgram*>(Program(1));
    ASSERT_EQ(1, fbd->m_ItemList.GetCount());
    EXPECT_EQ(CString("B001"), fbd->m_ItemList.GetAt(0)->m_strName);
    EXPECT_EQ(2, fbd->m_nPagesDown);
    EXPECT_EQ(3, fbd->m_nModel);

    script.FileDialog((dir + "/again.hxp").c_str());
    Command(ID_SAVE_AS_COPY);
    EXPECT_EQ(saved, ReadBytes(dir + "/again.hxp"));
}

TEST_F(ProjectCommandsTest, NewProjectImportsTheFirstStationFromAStationFile)
{
    NewProject();
    Ladder()->m_nPassword = 0x1234;
    Export(dir + "/first");
    Command(ID_CLOSE_PROJECT);

    ModalScript script;
    script.Dialog(IDD_NEW_PROJECT, IDOK, [&](CDialog& d) {
        d.CheckRadioButton(IDC_OPEN_NEW, IDC_OPEN_IMPORT, IDC_OPEN_IMPORT);
        d.SetDlgItemText(IDC_IMPORT_PATH, (dir + "/first.mor").c_str());
    });
    Command(ID_NEW_PROJECT);
    ASSERT_NE(nullptr, frame->GetDocument());
    ASSERT_NE(nullptr, Ladder());
    EXPECT_EQ(0x1234, Ladder()->m_nPassword);
}

TEST_F(ProjectCommandsTest, ExportThenImportRestoresTheStationBody)
{
    CHX5Doc* doc = NewProject();
    Ladder()->m_nPassword = 0x2345;
    std::strcpy(Ladder()->m_RowComments[0][0], "inlet valve");
    Export(dir + "/round");
    EXPECT_GT(FileSize(dir + "/round.mor"), 0);
    EXPECT_EQ(-1, FileSize(dir + "/round.mor.part"));

    const CLadderProgram* before = Ladder();
    Ladder()->m_nPassword = 0;
    Ladder()->m_RowComments[0][0][0] = 0;
    doc->SetModifiedFlag(FALSE);
    ModalScript script;
    script.FileDialog((dir + "/round.mor").c_str());
    Command(ID_IMPORT_STATION);
    EXPECT_EQ(before, Ladder());
    EXPECT_EQ(0x2345, Ladder()->m_nPassword);
    EXPECT_STREQ("inlet valve", Ladder()->m_RowComments[0][0]);
    EXPECT_EQ(Ladder(), g_pActiveProgram);
    EXPECT_TRUE(doc->IsModified());
}

// A body that cannot be read whole never reaches the station.
TEST_F(ProjectCommandsTest, ImportOfABadFileLeavesTheStationAsItWas)
{
    NewProject();
    Export(dir + "/whole");
    const std::string whole = ReadBytes(dir + "/whole.mor");
    ASSERT_GT(whole.size(), 100u);
    WriteBytes(dir + "/cut.mor", whole.substr(0, whole.size() / 2));
    WriteBytes(dir + "/junk.mor", "not a station body at all");

    for (const char* name : { "/cut.mor", "/junk.mor" }) {
        CLadderProgram* before = Ladder();
        before->m_nPassword = 0x0777;
        std::strcpy(before->m_RowComments[3][0], "kept");
        ModalScript script;
        script.FileDialog((dir + name).c_str()).MessageBox(IDOK);
        Command(ID_IMPORT_STATION);
        EXPECT_EQ(CString("can't open file!"), script.messageTexts.at(0)) << name;
        EXPECT_EQ(before, Ladder()) << name;
        EXPECT_EQ(0x0777, Ladder()->m_nPassword) << name;
        EXPECT_STREQ("kept", Ladder()->m_RowComments[3][0]) << name;
    }
}

// The export writes the file as the save writes the project: a link planted
// at the name beside the target is never written through (its victim keeps
// its bytes, the export is a file of its own), and a file the user made
// private stays private after an export or a save over it.
TEST_F(ProjectCommandsTest, ExportAndSaveWriteAnewAndKeepThePermissionBits)
{
    namespace fs = std::filesystem;
    CHX5Doc* doc = NewProject();
    WriteBytes(dir + "/victim", "not a station body");
    fs::remove(dir + "/planted.mor.part");
    fs::create_symlink(dir + "/victim", dir + "/planted.mor.part");
    Export(dir + "/planted.mor");
    EXPECT_EQ("not a station body", ReadBytes(dir + "/victim"));
    EXPECT_FALSE(fs::is_symlink(dir + "/planted.mor"));
    EXPECT_GT(FileSize(dir + "/planted.mor"), 100);
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir + "/planted.mor.part")));

    const fs::perms owner = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(dir + "/planted.mor", owner);
    Export(dir + "/planted.mor");
    EXPECT_EQ(owner, fs::status(dir + "/planted.mor").permissions() & fs::perms::mask);

    const std::string project = dir + "/private.hxp";
    ModalScript script;
    script.FileDialog(project.c_str());
    Command(ID_SAVE_PROJECT);
    ASSERT_GT(FileSize(project), 0);
    fs::permissions(project, owner);
    doc->SetModifiedFlag();
    Command(ID_SAVE_PROJECT);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(owner, fs::status(project).permissions() & fs::perms::mask);
}

// An export named in any case of the extension keeps the name as typed.
TEST_F(ProjectCommandsTest, LadderExportAlwaysEndsInMor)
{
    NewProject();
    struct Row {
        const char* typed;
        const char* written;
    } rows[] = {
        { "/plain", "/plain.mor" },
        { "/upper.MOR", "/upper.MOR" },
        { "/mixed.Mor", "/mixed.Mor" },
        { "/lower.mor", "/lower.mor" },
    };
    for (const Row& row : rows) {
        Export(dir + row.typed);
        EXPECT_GT(FileSize(dir + row.written), 0) << row.typed;
    }

    // Writing over a longer file leaves exactly the new body.
    const long size = FileSize(dir + "/lower.mor");
    WriteBytes(dir + "/lower.mor", std::string(size * 3, 'x'));
    Export(dir + "/lower.mor");
    EXPECT_EQ(size, FileSize(dir + "/lower.mor"));
}

// An exported *.mfb reads back into the station; a file that is cut short
// or no body at all is refused and the station keeps its diagram.
TEST_F(ProjectCommandsTest, FbdExportThenImportRestoresAndABadImportLeavesTheStation)
{
    CFBDProgram* program = NewFbdStation();
    ASSERT_NE(nullptr, program);
    CHX5Doc* doc = frame->GetDocument();
    program->m_ItemList.Add(CFBDProgram::CreateElement(ELEM_INPUT));
    program->m_ItemList.GetAt(1)->SetName("I002");
    program->m_nPassword = 0x2345;

    ModalScript script;
    script.FileDialog((dir + "/blocks.mfb").c_str());
    Command(ID_EXPORT_STATION);
    const std::string whole = ReadBytes(dir + "/blocks.mfb");
    ASSERT_GT(whole.size(), 100u);
    EXPECT_EQ(-1, FileSize(dir + "/blocks.mfb.part"));

    program->m_ItemList.DeleteAll();
    program->m_nPassword = 0;
    doc->SetModifiedFlag(FALSE);
    script.FileDialog((dir + "/blocks.mfb").c_str());
    Command(ID_IMPORT_STATION);
    EXPECT_EQ(program, doc->GetCurrentFbdProgram());
    ASSERT_EQ(2, program->m_ItemList.GetCount());
    EXPECT_EQ(CString("B001"), program->m_ItemList.GetAt(0)->m_strName);
    EXPECT_EQ(0x2345, program->m_nPassword);
    EXPECT_TRUE(doc->IsModified());
    ASSERT_GE(program->m_pBlockNames->m_I.m_used.size(), 2u);
    EXPECT_EQ(1, program->m_pBlockNames->m_I.m_used[1]) << "I002 stays taken";

    WriteBytes(dir + "/cut.mfb", whole.substr(0, whole.size() / 2));
    WriteBytes(dir + "/junk.mfb", "not a station body at all");
    // 20,000 inputs all named I01: more than any model offers.
    {
        CFBDProgram crafted;
        for (int i = 0; i < 20000; ++i) {
            crafted.m_ItemList.Add(CFBDProgram::CreateElement(ELEM_INPUT));
            crafted.m_ItemList.GetAt(i)->SetName("I01");
        }
        CFile file;
        ASSERT_TRUE(file.Open(FromOsPath(dir + "/inputs.mfb"), CFile::modeCreate | CFile::modeWrite));
        crafted.Save(&file);
    }
    CString junkMessage;
    for (const char* name : { "/junk.mfb", "/cut.mfb", "/inputs.mfb" }) {
        program->m_nPassword = 0x0777;
        script.messageTexts.clear();
        script.FileDialog((dir + name).c_str()).MessageBox(IDOK);
        Command(ID_IMPORT_STATION);
        ASSERT_FALSE(script.messageTexts.empty()) << name;
        if (junkMessage.IsEmpty())
            junkMessage = script.messageTexts[0];
        EXPECT_EQ(junkMessage, script.messageTexts[0]) << name;
        EXPECT_EQ(program, doc->GetCurrentFbdProgram()) << name;
        EXPECT_EQ(0x0777, program->m_nPassword) << name;
        EXPECT_EQ(2, program->m_ItemList.GetCount()) << name;
    }
}

// Edit > Undo and Redo on an FBD station step through its snapshots; the
// capacity pane counts the blocks still free.
TEST_F(ProjectCommandsTest, FbdUndoAndRedoStepThroughTheDiagramsSnapshots)
{
    CFBDProgram* program = NewFbdStation();
    ASSERT_NE(nullptr, program);
    program->PushUndo();
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(0, program->m_ItemList.GetCount());
    Command(ID_EDIT_REDO);
    ASSERT_EQ(1, program->m_ItemList.GetCount());
    EXPECT_EQ(CString("B001"), program->m_ItemList.GetAt(0)->m_strName);
    ASSERT_NE(nullptr, frame->m_pFbdFrame);
    EXPECT_EQ(CString("Capacity:499"), frame->m_pFbdFrame->GetStatusPane(5));
}

// The tree item chosen with the right button is the one deleted; the root
// and the first station never are.
TEST_F(ProjectCommandsTest, DeleteStationKeepsTheFirstAndRenumbersTheRest)
{
    NewProject();
    AddStation(STATION_LADDER, "b");
    AddStation(STATION_LADDER, "c");
    AddStation(STATION_LADDER, "d");
    CTreeCtrl& tree = frame->m_wndStationTree;
    auto itemOf = [&tree](int index) {
        HTREEITEM item = tree.GetChildItem(tree.GetRootItem());
        for (int i = 0; i < index && item; ++i)
            item = tree.GetNextSiblingItem(item);
        return item;
    };
    for (HTREEITEM item : { tree.GetRootItem(), itemOf(0) }) {
        tree.SelectItem(item);
        Command(ID_DELETE_STATION);
        EXPECT_EQ(4u, frame->GetDocument()->GetStationList().size());
    }

    ASSERT_TRUE(frame->SelectStation(2));
    tree.SelectItem(itemOf(2));
    Command(ID_DELETE_STATION);
    const std::vector<CStationEntry>& stations = frame->GetDocument()->GetStationList();
    ASSERT_EQ(3u, stations.size());
    EXPECT_EQ(CString("d"), stations[2].m_strName);
    EXPECT_EQ(1, frame->m_nCurStation);
    EXPECT_EQ(std::vector<CString>({ "Station", "b", "d" }), TreeStations(tree));
    EXPECT_EQ(3u, tree.GetItemData(itemOf(2)));
    EXPECT_EQ(2u, tree.GetItemData(tree.GetSelectedItem()));
}

// While the current station is monitored or simulated the switch away from
// it is refused, and so is deleting it.
TEST_F(ProjectCommandsTest, DeleteStationEndsWhenTheSwitchIsRefused)
{
    NewProject();
    AddStation(STATION_LADDER, "b");
    ASSERT_TRUE(frame->SelectStation(1));
    CTreeCtrl& tree = frame->m_wndStationTree;
    tree.SelectItem(tree.GetNextSiblingItem(tree.GetChildItem(tree.GetRootItem())));
    CProgramBase* current = Program(1);
    current->m_bSimulating = 1;
    ModalScript script;
    script.MessageBox(IDOK);
    Command(ID_DELETE_STATION);
    current->m_bSimulating = 0;
    ASSERT_EQ(1u, script.messageTexts.size());
    EXPECT_EQ(StringOf(IDS_SIMULATOR_NO_SWITCH), script.messageTexts[0]);
    ASSERT_EQ(2u, frame->GetDocument()->GetStationList().size());
    EXPECT_EQ(current, frame->GetDocument()->GetCurrentProgram());
    EXPECT_EQ(1, frame->m_nCurStation);
}

TEST_F(ProjectCommandsTest, HelpOpensTheFileOfTheStationKindOrSaysItIsMissing)
{
    const CString programDir = g_strProgramDir;
    ModalScript script;
    CString shown;
    script.Dialog(IDD_ERROR, IDCANCEL, [&](CDialog& d) { shown = static_cast<CErrorDlg&>(d).m_strText; });
    g_strProgramDir = dir.c_str();
    Command(ID_HOW_TO);
    EXPECT_EQ(StringOf(IDS_FILES_MISSING), shown);
    EXPECT_TRUE(script.documentsOpened.empty());

    WriteBytes(dir + "/lad.chm", "help");
    WriteBytes(dir + "/fbd.chm", "help");
    Command(ID_HOW_TO);
    g_strProgramDir = programDir;
    NewProject();
    AddStation(STATION_FBD, "fbd");
    ASSERT_TRUE(frame->SelectStation(1));
    g_strProgramDir = dir.c_str();
    Command(ID_HOW_TO);
    g_strProgramDir = programDir;
    ASSERT_EQ(2u, script.documentsOpened.size());
    EXPECT_NE(-1, script.documentsOpened[0].Find("lad.chm"));
    EXPECT_NE(-1, script.documentsOpened[1].Find("fbd.chm"));
}

} // namespace
