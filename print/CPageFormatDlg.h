// The page format window of an FBD station: how many diagram pages lie side
// by side and how many are stacked, 1 to 8 each. It works on the program
// that was current when it opened and asks before a choice leaves pages
// that hold elements outside the grid.
#pragma once

#include "platform/CComboBox.h"
#include "platform/CDialog.h"

#include <memory>

class CFBDProgram;
class CFBDView;
class CStationDocument;

class CPageFormatDlg : public CDialog {
public:
    explicit CPageFormatDlg(CWnd* pParentWnd = nullptr);

    // The view whose current program the window edits, read when it opens.
    void SetView(CFBDView* view) { m_pView = view; }

    CComboBox m_comboPagesAcross;
    CComboBox m_comboPagesDown;
    int m_nSelDown;
    int m_nMaxPage;
    int m_nDownAtOpen;
    int m_nAcrossAtOpen;
    int m_nSelAcross;
    CFBDProgram* m_pProgram;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnSelchangePagesDown();
    afx_msg void OnSelchangePagesAcross();

    DECLARE_MESSAGE_MAP()

private:
    // The choice of one list against the pages in use: kept, or put back.
    void CheckChoice(CComboBox& combo, int& selection, int otherAtOpen, int ownAtOpen);
    static void StoreCount(const CComboBox& combo, int& selection, int& count);

    CFBDView* m_pView = nullptr;
    CStationDocument* m_pDocument = nullptr;
};

// Opens the page format window of the view centred over it, shown.
std::unique_ptr<CDialog> OpenPageFormatWindow(CFBDView& view);
