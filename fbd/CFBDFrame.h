// The station frame of FBD stations: a child of the main frame holding the
// FBD view, the edit bar with the three element palettes the view switches,
// and the six status panes. The main frame calls its device commands by name
// after testing the station's kind; its own map keeps the commands that
// belong to it. Commands whose subsystem is still to come say so.
#pragma once

#include "link/CFrameCommandUi.h"
#include "link/CRelayLink.h"
#include "link/CStationPasswordWindows.h"
#include "link/LinkSequence.h"
#include "link/StationMonitorFlow.h"
#include "link/StationToolRefresh.h"
#include "platform/CMDIChildWnd.h"
#include "platform/CStatusBar.h"
#include "platform/CString.h"
#include "platform/CToolBar.h"

#include <memory>

class CFBDProgram;
class CFBDSimulator;
class CFBDView;
struct StationToolWindows;

// The six panes of the frame's status bar.
enum EFbdStatusPane {
    FBD_PANE_VERSION = 0,
    FBD_PANE_RUN_STATE = 1,
    FBD_PANE_ONLINE = 2,
    FBD_PANE_MODEL = 3,
    FBD_PANE_PAGE = 4,
    FBD_PANE_CAPACITY = 5,
};

// The three element palettes, as the view's palette commands name them.
enum EFbdPalette { FBD_PALETTE_IO = 0, FBD_PALETTE_LOGIC = 1, FBD_PALETTE_BLOCKS = 2 };

class CFBDFrame : public CMDIChildWnd, private CMonitorFlowUi {
    DECLARE_DYNCREATE(CFBDFrame)
public:
    CFBDFrame();
    ~CFBDFrame() override;

    // ---- status panes (EFbdStatusPane) ----
    // Writes one pane: its label (the indicator text up to its last ':')
    // and the value; other pane numbers change nothing.
    void SetStatusPane(int pane, const CString& text);
    CString GetStatusPane(int pane) const;
    void UpdateStatusPanes();
    // The same for a given station: the view calls it when it is activated,
    // before the frame knows it as its active view.
    void ShowStationPanes(CFBDProgram& program);

    // ---- device and editing commands, called by the main frame ----
    void OnLink();
    void OnRead();
    void OnWrite();
    void OnSimulator();
    void OnMonitor();
    void OnStop();
    void OnRun();
    void OnPause();
    void OnPasswordSet();
    void OnModulePasswords();
    void OnRelayToSD();
    void OnSDToRelay();
    void OnSDFormat();
    void OnRelayReadSD();
    void OnIAPEnter();
    void OnIAPCancel();
    void OnUndo();
    void OnRedo();

    // ---- network and module settings (CFBDFrame_Network.cpp) ----
    // The shown station's network role and four addresses, read before the
    // Network Set dialog and written after it; the writes answer FALSE when
    // nothing was written.
    void ReadNetworkRole();
    BOOL WriteNetworkRole();
    void ReadNetworkSettings();
    BOOL WriteNetworkSettings();
    // A linked station's module ID and settings read from its controller
    // before the module system window opens: 0 when an exchange failed,
    // else the register sign setting read.
    int OnModuleSystemSet();
    // The station tool windows of the frame, made by the settings layer on
    // first use.
    std::shared_ptr<StationToolWindows> m_pToolWindows;
    // Null until the tool windows exist.
    CStationToolRefresh* m_pToolRefresh = nullptr;
    // The input status and I/O link tools show the station's live values.
    void RefreshToolWindows();

    CFBDView* GetFbdView() const;

    // ---- simulation (CFBDFrame_Sim.cpp) ----
    void OnPower();
    void OnQuit();
    // Element `index` of the simulated diagram takes the value a click gave
    // it, and the diagram shows the next scan at once; FALSE when no
    // simulation runs.
    BOOL SetSimulatedValue(int index, int value);
    // The running simulation, or null.
    CFBDSimulator* Simulator() const { return m_pSimulator.get(); }

    // ---- alignment (CFBDFrame_Align.cpp) ----
    void OnAlignAutomatic();
    void OnAlignTop();
    void OnAlignBottom();
    void OnAlignLeft();
    void OnAlignRight();

    // ---- forcing online (CFBDFrame_Maintenance.cpp) ----
    // Sends one force request for the operand (its first three characters);
    // the link watch pauses around it and resumes after a success.
    void ForceOperand(const CString& name, int state);
    // A click on element `index` of the monitored diagram: a bit operand
    // the controller takes from the PC flips there.
    void PressMonitoredElement(int index);
    // The card's output recording ("SDO"), followed as the other card
    // operations.
    void OnSDOutputRecord();

    // ---- front panel (CFBDFrame_Panel.cpp) ----
    void OnShowDiagram();
    // Drops the split points whose label no pin names any more, in pairs.
    void RemoveOrphanSplitPoints();

    // ---- bars ----
    CToolBar& PaletteBar(int palette);
    int& PaletteShown(int palette);
    void ShowBar(CToolBar& bar, BOOL bShow);
    void ShowEditBar(BOOL bShow);
    // The panel shows no palettes (their flags clear); the edit bar stays for
    // its "Show the diagram" button.
    void HidePaletteBars();

    CToolBar m_wndEditBar;
    CToolBar m_wndIoPalette;
    CToolBar m_wndLogicPalette;
    CToolBar m_wndBlockPalette;
    int m_bIoPaletteShown = 0;
    int m_bLogicPaletteShown = 0;
    int m_bBlockPaletteShown = 0;
    CStatusBar m_wndStatusBar;
    CFBDProgram* m_pProgram = nullptr;

    // The modeless password windows, re-created by each Password command.
    CStationPasswordWindows m_passwords;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    BOOL CreateBar(CToolBar& bar, UINT nIDResource, BOOL bShow);
    BOOL CreateStatusPanes();
    void OnDestroy() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    // ---- own command entries ----
    afx_msg void OnClearComments();
    afx_msg void OnHMIText();
    afx_msg void OnShowKeypadPanel();
    // ---- update handlers ----
    afx_msg void OnUpdateFind(CCmdUI* pCmdUI);
    afx_msg void OnUpdateClearComments(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSimPause(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSimPower(CCmdUI* pCmdUI);
    // ---- clipboard (CFBDFrame_Clipboard.cpp) ----
    afx_msg void OnEditCopy();
    afx_msg void OnEditCut();
    afx_msg void OnEditPaste();
    afx_msg void OnUpdateEditCutCopy(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAlign(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowKeypadPanel(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowDiagram(CCmdUI* pCmdUI);

private:
    // ---- device operations: Link, Read, Write and their ticks ----
    // The station of the active view becomes the frame's and the link's.
    CFBDProgram* TakeActiveProgram();
    BOOL Exchange(void (CRelayLink::*build)(BYTE*), int command);
    BOOL ReadEditMode(BOOL& fbdMode);
    BOOL CheckWritable(CFBDProgram& program);
    BOOL PrepareController(CFBDProgram& program, BOOL& converted);
    BOOL SaveBeforeRead();
    void EndSimulationForLink(CFBDProgram& program);
    void TellFailedRead(CFBDProgram& program, int toldBefore);
    void EnableFileMenu(BOOL enable);
    void RestartLinkWatch();
    void EndFailedWrite(UINT textId);
    CFBDProgram* TransferTarget(UINT_PTR timer);
    void RunDownload();
    void RunUpload();
    // The frame's ticks of the link watch and the transfers; FALSE for
    // another timer.
    BOOL OnDeviceTimer(UINT_PTR nIDEvent);
    void OnLinkWatchTick(CFBDProgram& program);
    BOOL KeepAlive(CFBDProgram& program);
    // The pane says offline; the box opens unless someone else tells it.
    void ReportOffline(BOOL bTellUser = TRUE);
    void RunMonitorWorker(CFBDProgram& program);
    void EndMonitoring(CFBDProgram& program);
    void ShowMonitoredValues(CFBDProgram& program, BOOL upload);
    // ---- the FBD's part of the monitor flow (CFBDFrame_Monitor.cpp) ----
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
    // The frame's link, bound to the frame's station whenever it is asked for.
    CRelayLink& Link();
    CRelayLink m_link;
    BYTE m_reply[RELAY_BUFFER_SIZE] = {};
    void StartSimulation(CFBDProgram& program);
    void StopSimulation(CFBDProgram& program);
    void PrepareSimulationView();
    void EndMonitoringForQuit(CFBDProgram& program);
    BOOL OnSimulationTimer(UINT_PTR nIDEvent);
    // I09..I0C share their terminals with the analog channels 1-4.
    static const int kFirstSharedInput = 8;
    static const int kSharedInputs = 4;
    void FollowSharedInputs(const CFBDProgram& program, const int* before);
    // The selection's shared edge: Top/Left (bLow) or Bottom/Right, on y
    // (bVertical) or x.
    void AlignSelection(BOOL bVertical, BOOL bLow);
    void FinishEdit(CFBDProgram& program);
    std::unique_ptr<CFBDSimulator> m_pSimulator;

    void StepUndoHistory(BOOL bRedo);
    // The station shown, when it is linked; null else.
    CFBDProgram* LinkedProgram() const;
    // The model read and the password, before a card copy.
    BOOL UnlockController(CFBDProgram& program);
    void StartSd(int operation, BOOL unlockFirst);

    // The last model read of the controller.
    ModelReply m_model;
    CFrameCommandUi m_commandUi{this};

    static const int kPaneCount = 6;
    static const int kCapacityPane = 5;
    CString m_paneTexts[kPaneCount];
    // Held while the frame lives: the program's capacity hook refreshes the
    // pane only through it, so a hook that outlives the frame does nothing.
    std::shared_ptr<CFBDFrame*> m_alive;

    DECLARE_MESSAGE_MAP()
};
