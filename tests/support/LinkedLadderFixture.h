// A ladder station of a new project and the relay emulator on a
// pseudo-terminal, answering as station 1 of the station's model: the one
// set-up of the tests that link a ladder station through the main frame's
// Link command. LinkedLadderFixture links it over a small program of one
// contact line, for the ladder frame's device commands.
#pragma once

#include "tests/support/LinkedFrameFixture.h"

#include "app/AppProgramBaseUi.h"
#include "app/CHX5Doc.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CPortDlg.h"
#include "link/ProgramBaseUi.h"
#include "link/RelayExchangeHost.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "platform/GuiInput.h"
#include "tests/support/EmulatedController.h"
#include "tests/support/TestSupport.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

class LinkedLadderStation : public LinkedFrameFixture {
protected:
    // withProgramUi: the program's own link-layer windows, installed as the
    // application installs them, before the project opens.
    explicit LinkedLadderStation(bool withProgramUi = false) : m_withProgramUi(withProgramUi) {}

    void SetUp() override
    {
        LinkedFrameFixture::SetUp();
        if (m_withProgramUi)
            SetProgramBaseUi(&ui);
        ASSERT_TRUE(line.StartLine());
        OpenProject();
        program = frame->GetDocument()->GetCurrentLadProgram();
        ASSERT_NE(nullptr, program);
        line.AnswerAs(*program);
    }

    void TearDown() override
    {
        line.Stop();
        LinkedFrameFixture::TearDown();
        if (m_withProgramUi)
            SetProgramBaseUi(nullptr);
    }

    // The project the station is the first of: a new one of the default series.
    virtual void OpenProject() { NewProject(); }

    // The Link command on the emulator's line, its report answered.
    void Link()
    {
        LinkOnLine(emulator.PtyPath());
        ASSERT_TRUE(program->m_bLinked);
    }

    CLADView* View() const { return frame->m_pLadderFrame->GetLadderView(); }

    // Read, through to the upload's end (a modified project is asked about
    // first: the caller scripts that).
    void ReadAndWait()
    {
        Command(ID_READ);
        ASSERT_TRUE(program->m_bUploading);
        EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bUploading; }, 30000));
    }

    // Saved to `path` and opened again: the line closed first, the program
    // the reopened project's.
    void SaveAndReopenStation(const std::string& path)
    {
        g_serialPort.Close();
        SaveAndReopen(path);
        program = frame->GetDocument()->GetCurrentLadProgram();
        ASSERT_NE(nullptr, program);
    }

    CProgramBase* LinkedStation() const override { return program; }
    const CRelayController& Controller() const override { return controller; }

    CAppProgramBaseUi ui;
    EmulatedController line;
    CRelayController& controller = line.controller;
    CRelayEmulator& emulator = line.emulator;
    CLadderProgram* program = nullptr;

private:
    bool m_withProgramUi;
};

class LinkedLadderFixture : public LinkedLadderStation {
protected:
    LinkedLadderFixture() : LinkedLadderStation(true) {}

    void SetUp() override
    {
        LinkedLadderStation::SetUp();
        if (HasFatalFailure())
            return;
        // I01 and I02 in series drive Q01; M05 drives T01.
        std::memcpy(program->m_LadderText, "I01-I02-----\x07Q01", 16);
        std::memcpy(program->m_LadderText + 16, "M05---------\x07T01", 16);
        program->MarkUsedBlocks();
        BYTE* timer = program->BlockRecord(BLOCK_T, 1) + 1;
        timer[0] = 0x23;
        timer[1] = 0x12;
        Link();
    }

    void TearDown() override
    {
        if (program && program->m_bMonitoring) {
            ModalScript script;
            frame->m_pLadderFrame->OnQuit();
        }
        LinkedLadderStation::TearDown();
    }

    // Monitor with No to the question whether to read the program first.
    void StartMonitor()
    {
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, IDCANCEL);
        Command(ID_MONITOR);
    }
};
