// Monitor, Run and Stop of a station, one flow for both station kinds:
// monitoring a linked controller that runs its program starts (with the
// offer to read its program first) and ends, and Run and Stop go to the
// controller when linked and to the simulation otherwise. What differs by
// kind (the checks and reads before monitoring, what the window shows, the
// command indices) is asked of the station frame through CMonitorFlowUi.
// Every failed exchange ends the command; the link layer has then closed
// the port and the link watch tells it.
#pragma once

#include "link/CRelayLink.h"
#include "platform/Types.h"

class CProgramBase;

// What the flow asks of the station frame.
class CMonitorFlowUi {
public:
    typedef void (CRelayLink::*Builder)(BYTE*);

    virtual ~CMonitorFlowUi() = default;
    // The kind's checks and reads before monitoring starts: the controller's
    // mode, its settings reply (into settings, RELAY_BUFFER_SIZE bytes) and
    // its model; the simulation ends. FALSE ends the command.
    virtual BOOL PrepareMonitoring(CProgramBase& station, BYTE* settings) = 0;
    // The question whether to read the controller's program first.
    virtual BOOL AskReadProgramFirst() = 0;
    // The password and the offer to save, before the program is read;
    // FALSE ends the command.
    virtual BOOL SettleBeforeRead(CProgramBase& station) = 0;
    // The model code of the controller's last model read.
    virtual int ControllerModelCode() const = 0;
    // The settings reply of PrepareMonitoring taken into the station.
    virtual BOOL AdoptSettings(CProgramBase& station, const BYTE* settings) = 0;
    // A command without data ("RU", "ST") under the kind's index for the
    // ladder index `command`; FALSE when the exchange failed.
    virtual BOOL SendStationCommand(Builder build, int command) = 0;
    virtual void SetStationTimer(UINT timer, UINT period) = 0;
    virtual void KillStationTimer(UINT timer) = 0;
    // What the window shows once monitoring runs.
    virtual void ShowMonitoringStarted(CProgramBase& station, BOOL upload) = 0;
    // The kind's end of monitoring (EndStationMonitor and the live values
    // and tool windows), then what the window shows once it ended.
    virtual void EndKindMonitoring(CProgramBase& station) = 0;
    virtual void ShowMonitoringEnded(CProgramBase& station) = 0;
    virtual void StartStationSimulation(CProgramBase& station) = 0;
    virtual void StopStationSimulation(CProgramBase& station) = 0;
};

// The Monitor command: ends monitoring when it runs, else starts it on a
// linked station.
void ToggleMonitoring(CProgramBase& station, CMonitorFlowUi& ui);
// The Run command: the simulation when unlinked, else monitoring.
void RunStation(CProgramBase& station, CMonitorFlowUi& ui);
// The Stop command: the simulation ends; a linked controller stops, and
// monitoring ends first. FALSE when the stop command failed.
BOOL StopStation(CProgramBase& station, CMonitorFlowUi& ui);

// The controller's mode and model, the offer to read its program, then its
// run command (or the run after the upload); monitoring starts only when
// all went through. Nothing starts during a transfer or unlinked.
void StartStationMonitoring(CProgramBase& station, CMonitorFlowUi& ui);
// Monitoring ends (EndStationMonitor), the link watch takes over and,
// when asked and the link is there, the controller is stopped.
void StopStationMonitoring(CProgramBase& station, CMonitorFlowUi& ui, BOOL sendStop);
// The core of every end of monitoring: no new worker starts, a running one
// is waited for while the station is still monitored, then the flag
// clears and nothing is told of applied cycles any more.
void EndStationMonitor(CProgramBase& station, CMonitorFlowUi& ui);
