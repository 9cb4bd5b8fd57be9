// The ladder frame's modeless find window: looks for a contact or coil by
// its operand name or by a symbol, moves the view's cursor cell to the next
// one up or down, or lists them all; a click on a listed hit moves the
// cursor there.
#pragma once

#include "controls/CSelectListCtrl.h"
#include "lists/CLadderSearchDlg.h"
#include "lists/LadderSearch.h"

#include <vector>

class CLadderProgram;

class CLadderFindDlg : public CLadderSearchDlg {
public:
    CLadderFindDlg();

    void ForgetStation() override;

    int m_nMode = 0;       // 0 operand name, 1 symbol
    int m_nDirection = 1;  // 0 up, 1 down
    CString m_strContact;
    CString m_strSymbol;
    CSelectListCtrl m_hitList;
    // One per row of the hit list; as many as the ladder has.
    std::vector<LadderHit> m_hits;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg void OnContactMode();
    afx_msg void OnSymbolMode();
    afx_msg void OnFindNext();
    afx_msg void OnFindAll();
    afx_msg LRESULT OnHitListClick(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CLadderProgram* Program() const;
    // The data error box for a bad name; TRUE when the name is valid.
    BOOL CheckContactText();
    std::vector<CString> BuildPatterns(const CLadderProgram& program) const;
    void ReportNotFound();
    void MoveCursorTo(const LadderHit& hit);
};
