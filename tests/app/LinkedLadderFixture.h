// A ladder station linked to the relay emulator over a pseudo-terminal,
// with a small program of one contact line: the fixture of the ladder
// frame's device commands, driven through the main frame's menu commands.
#pragma once

#include "tests/app/AppFixture.h"

#include "app/AppProgramBaseUi.h"
#include "app/CHX5Doc.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "link/CPortDlg.h"
#include "link/ProgramBaseUi.h"
#include "link/RelayExchangeHost.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "platform/CWinApp.h"
#include "tests/support/TestSupport.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

class LinkedLadderFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The program's own link-layer windows, as the application installs them.
        SetProgramBaseUi(&ui);
        ASSERT_TRUE(emulator.StartPty());
        g_serialPort.Close();
        g_serialPort = CSerialEx();
        NewProject();
        program = frame->GetDocument()->GetCurrentLadProgram();
        ASSERT_NE(nullptr, program);
        controller.SetModelCode(program->GetModelCode(program->m_nModel));
        controller.SetStationId(1);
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
        g_serialPort.Close();
        emulator.Stop();
        AppFixture::TearDown();
        SetProgramBaseUi(nullptr);
    }

    void Link()
    {
        LinkOnLine(emulator.PtyPath());
        ASSERT_TRUE(program->m_bLinked);
    }

    // Monitor with No to the question whether to read the program first.
    void StartMonitor()
    {
        ModalScript script;
        script.Dialog(IDD_MSG_YESNO, IDCANCEL);
        Command(ID_MONITOR);
    }

    // Whether the controller was sent these letters since `from`.
    bool Sent(const std::string& letters, size_t from = 0) const
    {
        const std::vector<std::string> log = controller.RequestLog();
        return std::find(log.begin() + std::min(from, log.size()), log.end(), letters) != log.end();
    }
    size_t LogSize() const { return controller.RequestLog().size(); }

    CAppProgramBaseUi ui;
    CRelayController controller;
    CRelayEmulator emulator{ controller };
    CLadderProgram* program = nullptr;
};
