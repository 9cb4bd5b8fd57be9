// What a station frame's ticks and commands ask of its tool windows, which
// sit in a layer above the frames: the tool windows' owner installs it on
// the frame when it makes them (ToolWindowsOf). One interface serves the
// ladder and the FBD frame; the implementation tells the frames apart.
#pragma once

#include "platform/Types.h"

class CMDIChildWnd;

class CStationToolRefresh {
public:
    virtual ~CStationToolRefresh() = default;
    // Each does nothing for a window that is not open.
    virtual void RefreshInputStatus(CMDIChildWnd& frame) = 0;
    virtual void RefreshLinkBits(CMDIChildWnd& frame) = 0;
    // The analog tool's channel 0-3 follows its shared input.
    virtual void SwitchAnalogChannel(CMDIChildWnd& frame, int channel, int on) = 0;
    // A simulation (`simulating`) or monitoring run ends: which windows were
    // visible is remembered, their places kept, the windows closed or, for
    // the windows an FBD station keeps, hidden.
    virtual void CloseToolWindows(CMDIChildWnd& frame, BOOL simulating) = 0;
    // A run starts: the remembered windows open again (through the main
    // window's commands); the simulator's panel mode has its own choice.
    virtual void ReopenToolWindows(CMDIChildWnd& frame, BOOL simulating) = 0;
    // The view shows another thing (its panel, its diagram): each window
    // the program placed moves clear of it; one the user moved stays.
    virtual void KeepToolsClear(CMDIChildWnd& frame) = 0;
    // While monitoring: the expansion analog and AT tools show the values
    // the monitor read.
    virtual void FeedMonitorValues(CMDIChildWnd& frame) = 0;
};
