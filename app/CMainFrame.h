// The main window: menu, toolbars, status bar and the station tree; at most
// one station frame, switched by kind, with device and editing commands
// routed to it. Split by concern into CMainFrame_*.cpp (Stations, Commands,
// Update, Project, StationFiles, Settings, Link), named in the banners below.
#pragma once

#include "platform/CCoolBar.h"
#include "platform/CCoolTabCtrl.h"
#include "platform/CMDIFrameWnd.h"
#include "platform/CStatusBar.h"
#include "platform/CToolBar.h"
#include "platform/CTreeCtrl.h"
#include "resources/WindowMessages.h"
#include "settings/CModuleSystemSetDlg.h"
#include "settings/CRTCSetDlg.h"

#include <memory>

class CFBDFrame;
class CFBDView;
class CHX5Doc;
class CLADView;
class CLadderFrame;
class CFBDProgram;
class CFile;
class CLadderProgram;
class CNewProjectDlg;
class CProgramBase;
class CSelectModelDlg;
struct StationFlags;

// Model code bit of the models without high-speed input and analog tools.
enum : int { MODEL_CODE_NO_ANALOG_TOOLS = 0x08 };

// GetActiveKind when no station program is current.
enum : int { ACTIVE_KIND_NONE = 2 };

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // The application's main window when it is a CMainFrame, else null.
    static CMainFrame* Get();

    // ---- creation and bars (CMainFrame.cpp) ----
    BOOL PreCreateWindow(CREATESTRUCT& cs);
    void DockBarBeside(CControlBar* pBar, CControlBar* pLeftOf);
    void SetPaneText(int nPane, const CString& value);

    // ---- document, tree and station switching (CMainFrame_Stations.cpp) ----
    CHX5Doc* GetDocument() const;
    void InitStationTree();
    void FillStationTree();
    void SelectTreeItem();
    BOOL SelectStation(int nIndex);
    BOOL ShowStationFrame(int nKind);
    BOOL SwitchKind(int nKind);
    void CloseStationFrame(int nKind);
    void RefreshActiveView();
    void CloseProject();
    // A station frame going away is forgotten with every pointer to it.
    void ChildDestroyed(CMDIChildWnd* pChild) override;
    CProgramBase* GetTakeActiveProgram() const;
    BOOL OpenSettingsWindow(CDialog& dlg, UINT nIDTemplate);
    int GetActiveKind() const;

    // ---- project commands (CMainFrame_Project.cpp) ----
    // Nonzero when the project was opened (or the save prompt cancelled).
    BOOL OpenProject(const CString& path);
    void DoFileOpen();
    CString GetProjectFileTitle() const;
    CString GetProjectFolder() const;
    // The project dialogs; on OK the path is stored in m_strProjectPath.
    BOOL AskOpenPath();
    BOOL AskSaveAsPath();

    // ---- members, in the documented order ----
    CToolBar m_wndStationBar;
    CToolBar m_wndFbdBar;
    int m_bOpening;
    int m_bImporting;
    CCoolBar m_wndDockBar;
    CCoolTabCtrl m_wndTabCtrl;
    CTreeCtrl m_wndStationTree;
    CCreateContext m_context;
    CLadderFrame* m_pLadderFrame;
    CFBDFrame* m_pFbdFrame;
    int m_nShownKind;
    int m_nCurStation;
    CString m_strStationName;
    CString m_strProjectPath;
    int m_bPrintAll;
    int m_bPrintCancelled;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CRTCSetDlg m_dlgRtcSet;
    CModuleSystemSetDlg m_dlgModuleSystemSet;
    // The FBD station's modeless symbol window (CMainFrame_Lists.cpp).
    std::unique_ptr<CDialog> m_pFbdSymbolDlg;

    // ---- routing (CMainFrame_Commands.cpp) ----
    // The device and editing commands that go to a station frame's method.
    struct FrameRoute {
        UINT nID;
        void (CLadderFrame::*pLadder)();  // null: no action for ladder stations
        void (CFBDFrame::*pFbd)();        // null: no action for FBD stations
    };
    static const FrameRoute* FindFrameRoute(UINT nID);
    // Calls the route's method on the active station frame of the current kind.
    void RouteToStationFrame(UINT nID);

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnClose() override;

    // ---- creation helpers ----
    BOOL CreateToolBar(CToolBar& bar, UINT nIDResource);
    BOOL CreateStatusBar();
    BOOL CreateStationTree();
    void DockBars();

    // ---- switching helpers ----
    CFrameWnd* GetActiveStationFrame();
    void PublishCurrentStation();
    // The panel of the station shown ends its session: the switch leaves it.
    void EndShownPanelSession();
    void ReopenLadderToolWindows(CLadderFrame* pFrame);
    void ShowStationBars(int nKind);
    BOOL LoadStationMenu(int nKind);
    void MakeStationToolWindows(int nKind);
    CString StationFrameTitle(int nKind) const;

    // ---- project helpers ----
    // Yes/No/Cancel about unsaved changes: 0 cancelled, 1 saved, 2 not saved.
    int AskSaveModified();
    CHX5Doc* CreateProjectDocument();
    void EndMonitorOrSimulation();
    BOOL LoadProjectAt(const CString& path);
    BOOL SaveProjectAs(BOOL bAskPath, BOOL bClearModified);
    BOOL AskNewStation(const CString& name, CNewProjectDlg& dlg, CFile& file, CFile*& pFile);
    void TakeNewStationChoice(CHX5Doc& doc, const CNewProjectDlg& dlg);
    static void ShowStationFileUnreadable(BOOL bFbd);
    void ApplyNewStationModel(CProgramBase* program, const CHX5Doc& doc);
    void InsertStationTreeItem(int index);

    // ---- settings and tool helpers (CMainFrame_Settings.cpp, _Commands.cpp) ----
    CLADView* GetActiveLadderView();
    void SwitchContactLayout(BOOL bFiveContact, UINT nRefusal);
    BOOL AskModel(CProgramBase& program, CSelectModelDlg& dlg);
    void SelectLadderModel(CLadderProgram& program);
    void SelectFbdModel(CFBDProgram& program);

    // ---- link helpers (CMainFrame_Link.cpp) ----

    // ---- station file helpers (CMainFrame_StationFiles.cpp) ----
    void ImportLadderStation();
    void ImportFbdStation();
    void ExportLadderStation();
    void ExportFbdStation();
    // The current station's program becomes `program` (the old one is deleted).
    void StationBodyImported();
    void CloseSettingsWindows();

    // ---- tree messages ----
    afx_msg LRESULT OnTreeSelChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTreeRightClick(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLinkLost(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHideProgress(WPARAM wParam, LPARAM lParam);

    // ---- file and project commands ----
    afx_msg void OnNewProject();
    afx_msg void OnNewStation();
    afx_msg void OnOpen();
    afx_msg void OnFileOpen();
    afx_msg void OnCloseProject();
    afx_msg void OnFileClose();
    afx_msg void OnSave();
    afx_msg void OnFileSave();
    afx_msg void OnSaveAs();
    afx_msg void OnSaveAsCopy();
    afx_msg void OnPrint();
    afx_msg void OnImportStation();
    afx_msg void OnExportStation();
    afx_msg void OnDeleteStation();
    afx_msg void OnHowTo();

    // ---- edit commands ----
    afx_msg void OnSelectModel();
    afx_msg void OnUndo();
    afx_msg void OnRedo();
    afx_msg void OnClearComments();
    afx_msg void OnFind();
    afx_msg void OnReplace();
    afx_msg void OnHmiText();
    afx_msg void OnSymbol();
    afx_msg void OnDataRegisterSet();
    afx_msg void OnAnalogOutputSet();
    afx_msg void OnNQOutputSet();
    afx_msg void OnIODisplaySet();
    afx_msg void OnThreeContact();
    // ---- FBD lists and I/O display settings (CMainFrame_Lists.cpp) ----
    afx_msg void OnParametersList();
    afx_msg void OnProperties();
    afx_msg void OnUpdateParametersList(CCmdUI* pCmdUI);
    afx_msg void OnUpdateProperties(CCmdUI* pCmdUI);
    // The FBD view shown for the current FBD station, or null.
    CFBDView* CurrentFbdView() const;
    BOOL OpenFbdFind();
    BOOL OpenFbdSymbols();
    void OpenParamList(BOOL selectedOnly);
    void CloseListWindows();
    afx_msg void OnFiveContact();

    // ---- operation commands ----
    afx_msg void OnLink();
    afx_msg void OnNetworkSet();
    afx_msg void OnProgramToSd();
    afx_msg void OnSdToModule();
    afx_msg void OnSdFormat();
    afx_msg void OnModuleReadsSd();
    afx_msg void OnSdOutputRecord();
    afx_msg void OnIapEnter();
    afx_msg void OnIapCancel();
public:
    afx_msg void OnMonitor();
    afx_msg void OnSimulator();
protected:
    afx_msg void OnSimulatorControl();
    afx_msg void OnRun();
    afx_msg void OnStop();
    afx_msg void OnPower();
    afx_msg void OnPause();
    afx_msg void OnQuit();
    afx_msg void OnRead();
    afx_msg void OnWrite();
    afx_msg void OnCompare();
    afx_msg void OnCheckError();
    afx_msg void OnRTCSet();
    afx_msg void OnAnalogSet();
    // FBD station settings (CMainFrame_FbdSettings.cpp).
    afx_msg void OnFbdAnalogSet();
    afx_msg void OnPassword();
    afx_msg void OnLanguage();
    afx_msg void OnModuleSystemSet();
    afx_msg void OnModulePassword();

    // ---- view commands ----
    afx_msg void OnViewIO();
    afx_msg void OnViewFunction();
    afx_msg void OnViewCapacity();
    afx_msg void OnInputStatusTool();
    afx_msg void OnIOLinkStatusTool();
    afx_msg void OnAnalogTool();
    afx_msg void OnExpandAnalogTool();
    afx_msg void OnHighSpeedInputTool();
    afx_msg void OnATTool();
    afx_msg void OnLadderToolbar();
    afx_msg void OnCommandNotBuilt(UINT nID);
    afx_msg void OnViewToolBar();
    afx_msg void OnViewStatusBar();
    afx_msg void OnUpdateViewToolBar(CCmdUI* pCmdUI);
    afx_msg void OnUpdateViewStatusBar(CCmdUI* pCmdUI);

    // ---- update handlers (CMainFrame_Update.cpp) ----
    StationFlags CurrentFlags();
    afx_msg void OnUpdateByRule(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNothing(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
