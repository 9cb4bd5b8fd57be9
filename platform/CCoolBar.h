// The resizable docking bar with a caption that holds one child window (the
// tab control of the station tree), docked at a side of its frame.
#pragma once

#include "platform/CControlBar.h"

class CCoolBar : public CControlBar {
    DECLARE_DYNAMIC(CCoolBar)
public:
    BOOL Create(const char* lpszWindowName, CWnd* pParentWnd, CSize sizeDefault,
                BOOL bHasGripper, UINT nID, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP);
    CSize GetDefaultSize() const { return m_sizeDefault; }

private:
    CSize m_sizeDefault;
};
