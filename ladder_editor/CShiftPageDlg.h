// The SHIFT page: the station's one shift register S01, its start coil
// (Q, Y, M or N and a number), how many coils it runs (1-8) and the contact
// that clocks it.
#pragma once

#include "ladder_editor/CInstructionPage.h"

class CShiftPage : public CInstructionPage {
public:
    CShiftPage();

protected:
    BOOL OnInitDialog() override;
    void ShowRecord() override;
    std::vector<int> LockedControls() const override;

    afx_msg void OnSelchangeBitCount();
    afx_msg void OnSelchangeStartKind();
    afx_msg void OnChangeStartNumber();
    afx_msg void OnSelchangePulseInput();
    afx_msg void OnChangePulseNumber();
    DECLARE_MESSAGE_MAP()

private:
    // The number typed into an edit: accepted (1..limit) or put back.
    int TakeNumberText(int id, CString& previous, int limit);

    BOOL m_bFilling = FALSE;
    CString m_strStartText;
    CString m_strPulseText;
};
