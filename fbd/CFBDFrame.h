// The station frame of FBD stations: a child of the main frame holding the
// FBD view, the edit bar with the three element palettes the view switches,
// and the six status panes. The main frame calls its device commands by name
// after testing the station's kind; its own map keeps the commands that
// belong to it. Commands whose subsystem is still to come say so.
#pragma once

#include "link/CFrameCommandUi.h"
#include "link/CStationPasswordWindows.h"
#include "link/LinkSequence.h"
#include "platform/CMDIChildWnd.h"
#include "platform/CStatusBar.h"
#include "platform/CString.h"
#include "platform/CToolBar.h"

#include <memory>

class CFBDProgram;
class CFBDSimulator;
class CFBDView;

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

class CFBDFrame : public CMDIChildWnd {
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

    CFBDView* GetFbdView() const;

    // ---- simulation (CFBDFrame_Sim.cpp) ----
    void OnPower();
    void OnQuit();
    // A press on element `index` of the simulated diagram: a bit input
    // toggles and the diagram shows the next scan at once.
    void PressSimulatedElement(int index);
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
    // A press on element `index` of the monitored diagram: a bit operand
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
    // The panel shows no editing bars: all four go, the palette flags clear.
    void HideAllBars();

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
    afx_msg void OnSymbol();
    afx_msg void OnIODisplaySet();
    afx_msg void OnShowKeypadPanel();
    afx_msg void OnNotBuilt(UINT nID);
    // ---- update handlers ----
    afx_msg void OnUpdateFind(CCmdUI* pCmdUI);
    afx_msg void OnUpdateClearComments(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAlign(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowKeypadPanel(CCmdUI* pCmdUI);
    afx_msg void OnUpdateShowDiagram(CCmdUI* pCmdUI);


private:
    // The station of the active view, taken as the frame's; null when none.
    CFBDProgram* ActiveProgram();
    void StartSimulation(CFBDProgram& program);
    void StopSimulation(CFBDProgram& program);
    void PrepareSimulationView();
    void EndMonitoringForQuit(CFBDProgram& program);
    BOOL OnSimulationTimer(UINT_PTR nIDEvent);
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
