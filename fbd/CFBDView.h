// The view of FBD stations. For now it holds what the main frame and the
// station switch rely on: the program it shows, its selection state, the
// panel layout hook and its own command entries (Monitor, Run, Stop, the
// editing tools and accelerators). Drawing and editing come later.
#pragma once

#include "platform/CDialog.h"
#include "platform/CView.h"

#include <memory>
#include <vector>

class CFBDFrame;
class CFBDProgram;
class CStationDocument;

class CFBDView : public CView {
    DECLARE_DYNCREATE(CFBDView)
public:
    CFBDView();
    ~CFBDView() override;

    // ---- program and station ----
    CStationDocument* GetStationDocument() const;
    CFBDProgram* GetProgram() const;
    CFBDProgram* BindProgram();
    // The whole diagram is painted on every paint: no visible part to keep.
    void CalcVisibleRect() {}
    void BuildPanelLayout(int nMode, int nArg1, int nArg2);
    // Forgets the selection before the station is left.
    void ClearSelection();

    // ---- drawing ----
    void OnDraw(CDC* pDC) override;

    CFBDProgram* m_pProgram;
    int m_bSelecting;
    std::vector<int> m_selectedItems;
    std::vector<int> m_selectedWires;
    std::vector<int> m_selectedNotes;
    int m_nSelectedItems;
    int m_nSelectedWires;
    int m_nSelectedNotes;
    // The modeless page format window, from command 32918 to the next one.
    std::unique_ptr<CDialog> m_pageFormatDlg;

protected:
    CFBDFrame* GetFbdFrame() const;

    // ---- command handlers ----
    afx_msg void OnMonitor();
    afx_msg void OnRun();
    afx_msg void OnStop();
    afx_msg void OnSimulator();
    afx_msg void OnPageFormat();
    afx_msg void OnNotBuilt(UINT nID);

    DECLARE_MESSAGE_MAP()
};
