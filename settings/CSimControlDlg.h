// The "Simulate Control" dialog: edits a working copy of a station's
// simulation rules (at most 256) in a tree of rules and one rule page; the
// caller fills the copy before DoModal and takes it back after OK.
#pragma once

#include "link/StationSettings.h"
#include "platform/CDialog.h"
#include "platform/CTreeCtrl.h"
#include "resources/WindowMessages.h"

#include <vector>

enum : int {
    SIM_RULES_MAX = 256,
    SIM_DELAY_MAX_MS = 3600000,
};

class CSimControlDlg : public CDialog {
public:
    explicit CSimControlDlg(CWnd* pParentWnd = nullptr);

    // Whether the rule page is up (a rule is shown).
    BOOL IsPageShown() const { return m_bPageShown; }

    std::vector<CSimRule> m_rules;

    // The rule page's fields, as the controls show them.
    int m_and = 0;
    int m_actionInput = 0;
    int m_actionStatus = 0;
    int m_output1 = 0;
    int m_output2 = 0;
    int m_status1 = 0;
    int m_status2 = 0;
    CString m_actionInputText = "1";
    CString m_output1Text = "1";
    CString m_output2Text = "1";
    int m_delayMs = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;

    afx_msg void OnAddRule();
    afx_msg void OnDeleteRule();
    afx_msg LRESULT OnRuleItemClicked(WPARAM, LPARAM);
    afx_msg void OnAndCheck();
    afx_msg void OnSelchangeOutput1();
    afx_msg void OnSelchangeStatus1();
    afx_msg void OnSelchangeOutput2();
    afx_msg void OnSelchangeStatus2();
    afx_msg void OnChangeDelay();
    afx_msg void OnSelchangeInput();
    afx_msg void OnSelchangeInputStatus();
    DECLARE_MESSAGE_MAP()

private:
    CTreeCtrl* Tree() const;
    void FillCombos();
    void RebuildTree();
    HTREEITEM RuleItem(int n) const;
    void ShowRule(const CSimRule& rule);
    void ShowRuleNumber(int n);
    void ShowPage(BOOL bShow);
    void EnableOutput2(BOOL bEnable);
    void SetConditionCaption(int n);
    // The rule the tree selects, 0 for none or the root.
    int SelectedRule() const;
    // Takes the page's controls; FALSE when the delay is refused.
    BOOL TakePage();
    // Writes one page field into the selected rule, after taking the page.
    template <class Apply> void EditSelectedRule(Apply apply);

    BOOL m_bFilling = FALSE; // the page's controls are being filled
    BOOL m_bPageShown = FALSE;
    HTREEITEM m_hClickedItem = nullptr; // the item the last selection showed
};
