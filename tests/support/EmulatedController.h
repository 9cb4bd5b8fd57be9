// A controller emulated on a pseudo-terminal for an application test's
// station: it answers as station 1 of the station's model. The port the
// program linked through is closed and the emulator stopped with it. The
// one set-up of every test that links a station through the Link command.
#pragma once

#include "link/CPortDlg.h"
#include "link/CProgramBase.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <string>

struct EmulatedController {
    CRelayController controller;
    CRelayEmulator emulator{ controller };

    // The line to link on; empty when the emulator could not start.
    std::string Start(const CProgramBase& program)
    {
        if (!StartLine())
            return std::string();
        AnswerAs(program);
        return emulator.PtyPath();
    }

    // The emulator on its line and the program's port fresh, before the
    // station exists.
    bool StartLine()
    {
        if (!emulator.StartPty())
            return false;
        g_serialPort.Close();
        g_serialPort = CSerialEx();
        return true;
    }

    // The controller answers as station 1 of the program's model.
    void AnswerAs(const CProgramBase& program)
    {
        controller.SetModelCode(program.GetModelCode(program.m_nModel));
        controller.SetStationId(1);
    }

    // Before the application closes, so nothing it sends on closing waits
    // for the line.
    void Stop()
    {
        g_serialPort.Close();
        emulator.Stop();
    }

    ~EmulatedController() { Stop(); }
};
