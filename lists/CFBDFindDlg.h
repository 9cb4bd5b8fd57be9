// The FBD station's find dialog: a block by its tag (name) or its symbol,
// visited from the top of the diagram to the bottom or back; a hit is
// selected in the view and scrolled to the middle. The end of the search is
// told in a modeless box that the dialog keeps.
#pragma once

#include "platform/CDialog.h"

#include <memory>
#include <vector>

class CErrorDlg;
class CFBDProgram;
class CFBDView;
class CItemBase;

class CFBDFindDlg : public CDialog {
public:
    explicit CFBDFindDlg(CWnd* pParent = nullptr);
    ~CFBDFindDlg() override;

    void SetView(CFBDView* view);
    void OnFindNext();

    std::vector<int> m_order;
    int m_nDirection = 1;  // 1 down, 0 up
    int m_nMode = 0;       // 0 by tag, 1 by symbol
    int m_nLast = -1;
    CFBDView* m_pView = nullptr;
    CFBDProgram* m_pProgram = nullptr;
    std::unique_ptr<CErrorDlg> m_pMsgDlg;
    CString m_strTag;
    CString m_strSymbol;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    afx_msg void OnTagMode();
    afx_msg void OnSymbolMode();
    afx_msg void OnUp();
    afx_msg void OnDown();
    DECLARE_MESSAGE_MAP()

private:
    void BuildOrder();
    int ElementCount() const;
    BOOL Matches(int position) const;
    void ShowHit(int index);
    void MoveClearOf(const CItemBase& element);
    void ShowDone();
};

// The typed tag as element names spell it: upper case with Ai, High, Low.
CString NormaliseFindTag(const CString& typed);
