// A controller emulated on a pseudo-terminal for an application test's
// station: it answers as station 1 of the station's model. The port the
// program linked through is closed and the emulator stopped with it.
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
        if (!emulator.StartPty())
            return std::string();
        g_serialPort.Close();
        g_serialPort = CSerialEx();
        controller.SetModelCode(program.GetModelCode(program.m_nModel));
        controller.SetStationId(1);
        return emulator.PtyPath();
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
