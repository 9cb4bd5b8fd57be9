// The station frame of FBD stations: a child of the main frame holding the
// FBD view. The main frame calls its device commands by name after testing
// the station's kind; its own map keeps the commands that belong to it.
// Commands whose subsystem is still to come say so.
#pragma once

#include "link/CFrameCommandUi.h"
#include "link/CStationPasswordWindows.h"
#include "link/LinkSequence.h"
#include "platform/CMDIChildWnd.h"
#include "platform/CString.h"

#include <memory>

class CFBDProgram;
class CFBDView;

class CFBDFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CFBDFrame)
public:
    CFBDFrame();
    ~CFBDFrame() override;

    // ---- status panes: 3 is the model pane, 5 the blocks still free ----
    void SetStatusPane(int pane, const CString& text);
    CString GetStatusPane(int pane) const;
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

    // The modeless password windows, re-created by each Password command.
    CStationPasswordWindows m_passwords;

protected:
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


private:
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
