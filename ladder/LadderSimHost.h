// What the ladder simulation, checks and monitor reads need from outside the
// model: the check message box, the station frame's timers and tool
// windows. The model only calls this narrow interface; the ladder frame
// installs its own and tests install fakes. The clocks are the simulation
// clock's (link/SimClock.h), shared with FBD.
#pragma once

#include "platform/CString.h"

class CLadderSimHost {
public:
    virtual ~CLadderSimHost() = default;

    // The message box of a program check; infoIcon selects the
    // information icon. The default passes the text to ProgramBaseUi.
    virtual void ShowCheckMessage(const CString& text, BOOL infoIcon);
    // Timers 5, 14 and 19 of the active ladder frame; nothing by default.
    virtual void SetFrameTimer(int id, int ms);
    virtual void KillFrameTimer(int id);
    // The input status and I/O link status tool windows, when they exist.
    virtual void RefreshInputStatus();
    virtual void RefreshLinkBits();
    // The analog tool window's channel 0-3 follows a rule that switched its
    // shared input.
    virtual void SwitchAnalogToolChannel(int channel, int on);
};

// The host in use: the installed one, else the default.
CLadderSimHost& LadderSimHost();
// Installs a host (not owned); null restores the default.
void SetLadderSimHost(CLadderSimHost* host);
