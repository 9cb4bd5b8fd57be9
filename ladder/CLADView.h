// The view of ladder stations. For now it holds what the main frame and the
// station switch rely on: the program it shows, its display flags, the panel
// layout and undo hooks, and its own command entries (Monitor, Run, Stop,
// Simulator and the view's accelerators). Painting and editing come later.
#pragma once

#include "platform/CView.h"

class CStationDocument;
class CLadderFrame;
class CLadderProgram;

class CLADView : public CView {
    DECLARE_DYNCREATE(CLADView)
public:
    CLADView();
    ~CLADView() override;

    // ---- program and station ----
    CStationDocument* GetStationDocument() const;
    // The document's current ladder program, null for another station kind.
    CLadderProgram* GetProgram() const;
    void AttachProgram();
    void OnStationActivated() {}
    void OnInitialUpdate() override;
    void BuildPanelLayout(int nMode, int nArg1, int nArg2);
    void PushUndoSnapshot();

    // ---- drawing ----
    void OnDraw(CDC* pDC) override;

    CLadderProgram* m_pProgram;
    // Display flags inverted by the View menu.
    int m_bShowIO;
    int m_bShowFunction;
    int m_bShowCapacity;

protected:
    CLadderFrame* GetLadderFrame() const;

    // ---- command handlers ----
    afx_msg void OnMonitor();
    afx_msg void OnRun();
    afx_msg void OnStop();
    afx_msg void OnSimulator();
    afx_msg void OnClearComments() {}
    afx_msg void OnNotBuilt(UINT nID);

    DECLARE_MESSAGE_MAP()
};
