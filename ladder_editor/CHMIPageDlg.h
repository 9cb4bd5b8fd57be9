// The H page: which of the 31 HMI/Text screens an H coil shows, whether that
// screen is shown at all (mode 1) or not (mode 2), and the way to the screen
// editor for it, over the grid picture of the analog pages.
#pragma once

#include "ladder_editor/CInstructionPage.h"

#include <vector>

class CLADView;

class CHMIPage : public CInstructionPage {
public:
    enum { SCREENS = 31, MODE_SHOWN = 1, MODE_NOT_SHOWN = 2 };
    CHMIPage();

    int m_nMode = 0;
    CRect m_rcPicture; // the grid picture, 302 x 115 from the placeholder's corner

protected:
    BOOL OnInitDialog() override;
    void OnPaint() override;
    void ShowRecord() override;
    std::vector<int> LockedControls() const override;

    afx_msg void OnSelchangeMode();
    afx_msg void OnEdit();
    CLADView* OwningView() const;
    DECLARE_MESSAGE_MAP()
};
