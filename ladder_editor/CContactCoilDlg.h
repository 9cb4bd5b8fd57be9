// The contact/coil editor: one tab per instruction kind of the station's
// model, the page of the chosen kind under the tabs. The caller sets the
// coil as it is (or the placing tool's kind); after IDOK the kind's table
// and symbol are in the program and m_nKind, m_nPrefix and m_nNumber give
// the coil cell to write.
#pragma once

#include "ladder_editor/CInstructionPage.h"
#include "platform/CDialog.h"
#include "platform/CTabCtrl.h"

#include <map>
#include <memory>
#include <vector>

class CLadderProgram;

enum : int { COIL_PREFIX_NORMAL = 0x07, COIL_PREFIX_SET = 0xE2, COIL_PREFIX_RESET = 0xE3, COIL_PREFIX_PULSE = 'P' };
// The kind of the empty coil cell, which has a tab and no page.
enum : int { OPKIND_BLANK = 25 };

class CContactCoilDlg : public CDialog {
public:
    explicit CContactCoilDlg(CWnd* pParentWnd = nullptr);
    ~CContactCoilDlg() override;

    CLadderProgram* m_pProgram = nullptr;
    int m_nKind = 0;
    int m_nEntryKind = 0;
    char m_chEntryLetter = ' ';
    int m_nEntryNumber = 0;
    int m_nPrefix = COIL_PREFIX_NORMAL;
    int m_nNumber = 1;
    int m_nOutputType = OUTPUT_NORMAL;
    int m_nRow = 0;
    int m_nTabCount = 0;
    CTabCtrl m_tab;

    // The kinds of the tabs in their order (after OnInitDialog).
    const std::vector<int>& TabKinds() const { return m_tabKinds; }
    // The page object of a kind (made on first request); null for none.
    CInstructionPage* Page(int kind);
    // The page of m_nKind when its window exists.
    CInstructionPage* ShownPage();
    void FocusNumberCombo();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnTabSelChange();
    DECLARE_MESSAGE_MAP()

private:
    void InsertTabs();
    void AddTab(const char* text, int kind);
    CRect PageRect() const;
    void OpenPage(int n, int outputType, BOOL opening);

    // Confirmation (CContactCoilDlg_OK.cpp): FALSE after a refusal message.
    BOOL CheckDuplicateCoil();
    BOOL CheckPulseTimer(int outputType);
    BOOL CheckHighSpeedCounter(const BYTE* record);
    BOOL CheckPCoil(const BYTE* record);
    void Refuse(const CString& text, BOOL focusNumber);
    void WriteBack(CInstructionPage& page);

    std::map<int, std::unique_ptr<CInstructionPage>> m_pages;
    std::vector<int> m_tabKinds;
};
