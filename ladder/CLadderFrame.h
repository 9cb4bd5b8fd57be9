// The station frame of ladder stations: a child of the main frame holding the
// ladder view. The main frame calls its device and editing commands by name
// after testing the station's kind; its own map keeps the few commands that
// belong to the frame. Commands whose subsystem is still to come say so.
#pragma once

#include "ladder/LadderFrameTimers.h"
#include "platform/CMDIChildWnd.h"
#include "platform/CString.h"

#include <memory>

class CLADView;
struct StationToolWindows;
class CLadderProgram;

class CLadderFrame;

// What the frame's ticks ask of its tool windows, which sit above it: the
// tool windows' owner installs it when it makes them (ToolWindowsOf).
class CLadderToolRefresh {
public:
    virtual ~CLadderToolRefresh() = default;
    // Each does nothing for a window that is not open.
    virtual void RefreshInputStatus(CLadderFrame& frame) = 0;
    virtual void RefreshLinkBits(CLadderFrame& frame) = 0;
    // The analog tool's channel 0-3 follows its shared input.
    virtual void SwitchAnalogChannel(CLadderFrame& frame, int channel, int on) = 0;
};

class CLadderFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CLadderFrame)
public:
    CLadderFrame();
    ~CLadderFrame() override;

    // ---- status panes: 0 version, 1 run state, 2 link, 3 model, 4 ID ----
    void SetStatusPane(int pane, const CString& text);
    CString GetStatusPane(int pane) const;
    // Takes the active view's program as the frame's and refreshes the panes.
    void UpdateStatusPanes();

    // ---- device and editing commands, called by the main frame ----
    void OnLink();
    void OnRead();
    void OnWrite();
    void OnSimulator();
    void OnMonitor();
    void OnStop();
    void OnRun();
    void OnPause();
    void OnQuit();
    void OnCompare();
    void OnCheckError();
    void OnPassword();
    void OnPasswordSettings();
    void OnCopyRelayToSd();
    void OnCopySdToRelay();
    void OnSdFormat();
    void OnRelayReadSd();
    void OnIapEnter();
    void OnIapCancel();
    void OnUndo();
    void OnRedo();
    void OnClearComments();
    void OnFind();
    void OnReplace();
    void OnHmiText();
    void OnSymbol();
    void OnDataRegisterSet();
    void OnAnalogOutputSet();

    CLADView* GetLadderView() const;

    // ---- timers and simulation (CLadderFrame_Timers.cpp) ----
    void StartSimulation(CLadderProgram& program);
    void StopSimulation(CLadderProgram& program);
    void EndMonitoring(CLadderProgram& program);
    // The whole upload and the whole download of the one-shot ticks
    // (CLadderFrame_Transfer.cpp); nonzero on success.
    BOOL ReadProgramFromRelay();
    BOOL WriteProgramToRelay();

    CLadderProgram* m_pProgram;
    // The frame's modeless tool windows with their remembered places, made
    // on first use by ToolWindowsOf (the tool windows sit above this frame).
    std::shared_ptr<StationToolWindows> m_pToolWindows;
    // Null until the tool windows exist.
    CLadderToolRefresh* m_pToolRefresh = nullptr;

protected:
    // ---- own command entries ----
    afx_msg void OnSaveAccelerator();
    afx_msg void OnPanelView();
    afx_msg void OnDiagramView();

    void OnDestroy() override;
    void OnTimer(UINT_PTR nIDEvent) override;

private:
    CLadderProgram* TimerProgram();
    void RepaintView();
    void ReportOffline();
    void OnLinkWatchTick(CLadderProgram& program);
    BOOL KeepAlive(CLadderProgram& program);
    void RunMonitorWorker(CLadderProgram& program);
    void OnRestartWatchTick(CLadderProgram& program);
    void OnMonitorRefreshTick(CLadderProgram& program);
    void OnUploadTick(CLadderProgram& program);
    void OnDownloadTick(CLadderProgram& program);
    void OnRunAfterUploadTick(CLadderProgram& program);
    void OnSdPollTick(CLadderProgram& program);

    static const int kPaneCount = 5;
    CString m_paneTexts[kPaneCount];

    DECLARE_MESSAGE_MAP()
};
