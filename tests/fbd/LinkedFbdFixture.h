// An FBD station linked to the relay emulator over a pseudo-terminal, the
// controller on the FBD side: the fixture of the FBD frame's device
// commands, driven through the main frame's menu commands, with helpers
// that build a small diagram.
#pragma once

#include "tests/support/LinkedFrameFixture.h"

#include "app/AppProgramBaseUi.h"
#include "app/CHX5Doc.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/EElemType.h"
#include "link/CPortDlg.h"
#include "link/ProgramBaseUi.h"
#include "platform/GuiInput.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <algorithm>
#include <string>
#include <vector>

// Brings up a whole link for each test: the emulator listens on a pseudo-terminal, a new project
// gets an FBD station, and the program goes on line through that terminal. Tests then draw with
// Element and Wire, which edit the lists of the same program that is linked.
class LinkedFbdFixture : public LinkedFrameFixture {
protected:
    void SetUp() override
    {
        LinkedFrameFixture::SetUp();
        // The program's own link-layer windows, as the application installs them.
        SetProgramBaseUi(&ui);
        controller.SetFbdSide(true);
        ASSERT_TRUE(emulator.StartPty());
        // The port is a global that outlives a test, so it is closed and replaced to start from
        // fresh state.
        g_serialPort.Close();
        g_serialPort = CSerialEx();
        NewProject();
        AddStation(STATION_FBD, "fbd");
        ASSERT_TRUE(frame->SelectStation(1));
        program = frame->GetDocument()->GetCurrentFbdProgram();
        ASSERT_NE(nullptr, program);
        // The emulated controller takes its model code from the program, before linking, so both
        // ends agree.
        controller.SetModelCode(program->GetModelCode(program->m_nModel));
        controller.SetStationId(1);
        LinkOnLine(emulator.PtyPath());
        ASSERT_TRUE(program->m_bLinked);
    }

    void TearDown() override
    {
        // A failed assertion in SetUp can leave program null, and TearDown still runs.
        if (program && program->m_bMonitoring && frame->m_pFbdFrame) {
            ModalScript script;
            frame->m_pFbdFrame->OnQuit();
        }
        g_serialPort.Close();
        emulator.Stop();
        LinkedFrameFixture::TearDown();
        // ui dies with the fixture, so the global pointer must be dropped here.
        SetProgramBaseUi(nullptr);
    }

    CItemBase* Element(int type, const char* name)
    {
        CItemBase* item = CreateElementOfType(type);
        item->SetName(name);
        program->m_ItemList.Add(item);
        return item;
    }
    // Finds the pin or adds it with the next free id: if the highest is 7, the new one gets 8. The
    // result is a copy, so changing it leaves the list untouched.
    CItemPin Pin(const char* elem, int number, int direction)
    {
        const int at = program->FindPin(elem, number, direction);
        if (at >= 0)
            return program->m_PinList.GetAt(at);
        CItemPin pin;
        pin.m_nId = program->m_PinList.GetMaxId() + 1;
        pin.m_strElemName = elem;
        pin.m_strPinNumber.Format("%d", number);
        pin.m_nDirection = direction;
        program->m_PinList.Add(pin);
        return pin;
    }
    void Wire(const char* from, const char* to, int in)
    {
        // C++ leaves the order of the two Pin calls open, so tests shouldn't rely on which new pin
        // gets the lower id.
        program->Connect(Pin(from, 0, PIN_OUTPUT), Pin(to, in, PIN_INPUT), 1);
    }

    CProgramBase* LinkedStation() const override { return program; }
    const CRelayController& Controller() const override { return controller; }

    CAppProgramBaseUi ui;
    CRelayController controller;
    // Must stay below controller, since members are built in declaration order.
    CRelayEmulator emulator{controller};
    CFBDProgram* program = nullptr;
};
