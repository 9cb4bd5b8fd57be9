// A running application shell for GUI tests: the application object with its
// template and main frame (offscreen, the program's own resources), torn down
// after each test. Helpers start projects and stations without dialogs.
#pragma once

#include "app/CHX5App.h"
#include "app/CHX5Doc.h"
#include "app/CMainFrame.h"
#include "controls/CommandNotBuilt.h"
#include "link/AppGlobals.h"
#include "platform/CDialog.h"
#include "platform/ProgramDir.h"
#include "platform/Resources.h"
#include "resource.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitToolkit());
        UnloadLanguageLibrary();
        g_strProgramDir = GetProgramDir();
        app = std::make_unique<CHX5App>();
        app->LoadRecentProjectLists();
        app->RegisterDocumentTemplate();
        ASSERT_TRUE(app->CreateMainFrame());
        frame = CMainFrame::Get();
        ASSERT_NE(nullptr, frame);
        frame->ShowWindow(SW_SHOW);
        ResetLastCommandNotBuilt();
    }

    void TearDown() override
    {
        if (CMainFrame::Get()) {
            if (CHX5Doc* doc = frame->GetDocument())
                doc->SetModifiedFlag(FALSE);
            frame->DestroyWindow();
        }
        app->m_pMainWnd = nullptr;
        app.reset();
    }

    // A new project through the File menu's New (one ladder station), the
    // new-project dialog taking its defaults.
    CHX5Doc* NewProject()
    {
        ModalScript script;
        script.Dialog(IDD_NEW_PROJECT, IDOK);
        Command(ID_NEW_PROJECT);
        return frame->GetDocument();
    }

    // Appends a station of a kind to the open project and shows it in the tree.
    void AddStation(int kind, const char* name)
    {
        CHX5Doc* doc = frame->GetDocument();
        doc->AddStation(int(doc->GetStationList().size()), name, kind, nullptr);
        doc->RenumberStations();
        frame->FillStationTree();
    }

    CProgramBase* Program(int index) { return frame->GetDocument()->GetStationList()[index].m_pProgram; }

    // A command as a menu item or accelerator sends it.
    void Command(UINT nID) { frame->SendMessage(WM_COMMAND, nID); }

    // Save through the File menu to a path, close, and open it again.
    void SaveAndReopen(const std::string& path)
    {
        ModalScript script;
        script.FileDialog(path.c_str());
        Command(ID_SAVE_PROJECT);
        Command(ID_CLOSE_PROJECT);
        script.FileDialog(path.c_str());
        Command(ID_OPEN_PROJECT);
        ASSERT_NE(nullptr, frame->GetDocument());
    }

    // Link through the port dialog with a line typed in (an emulator's
    // pseudo-terminal), taking the message that follows.
    void LinkOnLine(const std::string& line)
    {
        ModalScript script;
        script.Dialog(IDD_PORT, IDOK, [line](CDialog& d) {
            d.GetDlgItem(IDC_PORT_LIST)->SetWindowText(line.c_str());
            d.SendMessage(WM_COMMAND, MAKELONG(IDC_PORT_LIST, CBN_EDITCHANGE), 0);
        });
        script.MessageBox(IDOK);
        Command(ID_LINK);
    }

    std::unique_ptr<CHX5App> app;
    CMainFrame* frame = nullptr;
};
