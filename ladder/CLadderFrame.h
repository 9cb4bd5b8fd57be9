// The station frame of ladder stations: a child of the main frame holding the
// ladder view, the three palette toolbars docked in one row at the bottom and
// the five status panes. The main frame calls its device and editing
// commands by name after testing the station's kind; its own map keeps the
// few commands that belong to the frame. Commands whose subsystem is still
// to come say so.
#pragma once

#include "link/CFrameCommandUi.h"
#include "link/CRelayLink.h"
#include "link/CStationPasswordWindows.h"
#include "link/StationCommands.h"
#include "link/StationMonitorFlow.h"
#include "link/StationTimers.h"
#include "link/StationToolRefresh.h"
#include "platform/CMDIChildWnd.h"
#include "platform/CStatusBar.h"
#include "platform/CString.h"
#include "platform/CToolBar.h"

#include <deque>
#include <memory>

class CCompareDlg;
class CCompareView;
class CLADView;
struct LadderDifference;
struct StationToolWindows;
class CLadderProgram;
class CLadderSearchWindow;

class CLadderFrame;

// The five panes of the frame's status bar.
enum EStatusPane {
    PANE_VERSION = 0,
    PANE_STATUS = 1,
    PANE_LINK = 2,
    PANE_MODEL = 3,
    PANE_ID = 4,
};

class CLadderFrame : public CMDIChildWnd, private CMonitorFlowUi {
    DECLARE_DYNCREATE(CLadderFrame)
public:
    CLadderFrame();
    ~CLadderFrame() override;

    // ---- status panes (EStatusPane) ----
    // Sets one pane: " Ver:" + text, " Status:" + text, " " + text,
    // " Model:" + text, "ID:" + text; other pane numbers change nothing.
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
    static CString RunStateText(const CLadderProgram& program);
    void OnQuit();
    void OnCompare();
    void OnCheckError();
    void OnPassword();
    void OnPasswordSettings();
    void OnCopyRelayToSd();
    void OnCopySdToRelay();
    void OnSdFormat();
    void OnRelayReadSd();
    // The controller records its outputs on the card (the panel's output
    // record, also on the SD Card menu).
    void StartSdOutputRecord();
    void OnIapEnter();
    void OnIapCancel();
    void OnUndo();
    void OnRedo();
    void OnClearComments();
    // The panel's clear program answered YES: one undo step.
    void ClearProgramFromPanel();
    void OnFind();
    void OnReplace();
    void OnHmiText();
    void OnSymbol();

    // ---- network settings of a linked controller (CLadderFrame_Network.cpp) ----
    // A failed exchange changes nothing; the writes say whether they went out.
    void ReadNetworkMode();
    BOOL WriteNetworkMode();
    void ReadIpSettings();
    BOOL WriteIpSettings();

    // The password windows close with the station they serve (a switch,
    // an import, the project's end).
    void DestroyPasswordWindows();
    // The same moment for the symbol, find and replace windows: they let
    // go of the station they showed.
    void ForgetStationWindows();

    CLADView* GetLadderView() const;
    // The three editing palettes go and come together; the first stands for
    // the three.
    void ShowPaletteBars(BOOL bShow);
    BOOL PaletteBarsShown() const;

    CToolBar m_toolBarInputs;
    CToolBar m_toolBarOperands;
    CToolBar m_toolBarBlocks;
    CStatusBar m_statusBar;
    // ---- timers and simulation (CLadderFrame_Timers.cpp) ----
    void StartSimulation(CLadderProgram& program);
    void StopSimulation(CLadderProgram& program);
    void EndMonitoring(CLadderProgram& program);

    CLadderProgram* m_pProgram;
    // The frame's link, bound to the frame's station whenever it is asked
    // for, so it never addresses a station the frame left.
    CRelayLink& Link();
    CRelayLink m_link;
    // The frame's modeless tool windows with their remembered places, made
    // on first use by ToolWindowsOf (the tool windows sit above this frame).
    std::shared_ptr<StationToolWindows> m_pToolWindows;
    // Null until the tool windows exist.
    CStationToolRefresh* m_pToolRefresh = nullptr;
    // The modeless compare window, made by the first Compare; the view
    // adapter it marks differences through.
    std::shared_ptr<CCompareDlg> m_pCompareDlg;
    std::shared_ptr<CCompareView> m_compareView;
    // The modeless password windows, re-created by each Password command.
    CStationPasswordWindows m_passwords;
    // The modeless find and replace windows, made by their first command.
    std::unique_ptr<CLadderSearchWindow> m_pFindDlg;
    std::unique_ptr<CLadderSearchWindow> m_pReplaceDlg;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    BOOL CreatePaletteBar(CToolBar& bar, UINT nIDResource);
    BOOL CreateStatusPanes();

    // The panel follows the HMI screens the simulation switches on.
    void FollowActiveHmiScreens(CLadderProgram& program);

    // ---- own command entries ----
    afx_msg void OnSaveAccelerator();
    afx_msg void OnPanelView();
    afx_msg void OnDiagramView();
    afx_msg void OnUpdatePanelView(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDiagramView(CCmdUI* pCmdUI);

    void OnDestroy() override;
    void OnTimer(UINT_PTR nIDEvent) override;

private:
    void StepUndoRing(BOOL bRedo);
    CLadderProgram* TimerProgram();
    void RepaintView();
    void ReportOffline();
    // Opens a search window, made on first use; FALSE when none is installed.
    BOOL OpenSearchWindow(std::unique_ptr<CLadderSearchWindow>& window, BOOL replace);
    void OnLinkWatchTick(CLadderProgram& program);
    BOOL KeepAlive(CLadderProgram& program);
    void RunMonitorWorker(CLadderProgram& program);
    void OnRestartWatchTick(CLadderProgram& program);
    void OnMonitorRefreshTick(CLadderProgram& program);
    void OnRunAfterUploadTick(CLadderProgram& program);
    void OnSdPollTick(CLadderProgram& program);
    void RepaintOnAppliedCycles(CLadderProgram& program);

    // ---- the ladder's part of the monitor flow (CLadderFrame_Monitor.cpp) ----
    BOOL PrepareMonitoring(CProgramBase& station, BYTE* settings) override;
    BOOL AskReadProgramFirst() override;
    BOOL SettleBeforeRead(CProgramBase& station) override;
    int ControllerModelCode() const override;
    BOOL AdoptSettings(CProgramBase& station, const BYTE* settings) override;
    BOOL SendStationCommand(Builder build, int command) override;
    void SetStationTimer(UINT timer, UINT period) override;
    void KillStationTimer(UINT timer) override;
    void ShowMonitoringStarted(CProgramBase& station, BOOL upload) override;
    void EndKindMonitoring(CProgramBase& station) override;
    void ShowMonitoringEnded(CProgramBase& station) override;
    void StartStationSimulation(CProgramBase& station) override;
    void StopStationSimulation(CProgramBase& station) override;

    // ---- window commands (CLadderFrame_Window.cpp) ----
    void MarkModified();
    void ShowDisplayOfMode(CLADView& view);

    // ---- maintenance (CLadderFrame_Maintenance.cpp) ----
    // The station shown, when it is linked.
    BOOL TakeLinkedProgram();

    // ---- Compare (CLadderFrame_Compare.cpp) ----
    BOOL ReadRelayProgramAndCompare(CLadderProgram& p, std::deque<LadderDifference>& diffs);
    void ShowCompareResult(const std::deque<LadderDifference>& diffs);

    // ---- Write and Read (CLadderFrame_Transfer.cpp) ----
    BOOL ReadLadderModeSettings(BYTE* settings);
    void TakeActiveProgram();
    BOOL Exchange(const BYTE* request, int command);
    BOOL ReadModel();
    BOOL ReadVersionIfNeeded();
    BOOL SettlePassword(int use = PASSWORD_STORED);
    BOOL CheckForHx4Firmware();
    BOOL StopRunningRelay();
    BOOL ConvertToLadderMode();
    BOOL SaveBeforeRead();
    void RestartLinkWatch();
    void EndFailedWrite();
    // A run starts with the selection tool: an armed palette tool would
    // edit the program the scan reads.
    void DisarmPaletteTool();
    void ShowTransferProgress();
    void HideTransferProgress();
    // The one-shot ticks that run the whole download and upload.
    BOOL OnTransferTimer(UINT_PTR id);
    void RunDownload();
    void RunUpload();

    BYTE m_reply[RELAY_BUFFER_SIZE] = {};
    // The last model read of the controller.
    ModelReply m_model;
    CFrameCommandUi m_commandUi{this};

    static const int kPaneCount = 5;
    CString m_paneTexts[kPaneCount];
    // Held by the station's cycle-applied callback, which may outlive the frame.
    std::shared_ptr<CLadderFrame*> m_alive = std::make_shared<CLadderFrame*>(this);

    DECLARE_MESSAGE_MAP()
};
