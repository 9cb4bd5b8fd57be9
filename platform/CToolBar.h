// Toolbars from toolbar resources: one button per command id with its cell
// of the resource's picture strip, the tooltip from the text after '\n' in
// the string of the command's id; buttons enabled and checked at idle time.
#pragma once

#include "platform/CControlBar.h"
#include "platform/CFrameWnd.h"

#include <vector>

class PixelImage;

enum : DWORD { TBSTYLE_FLAT = 0x0800, TBSTYLE_TRANSPARENT = 0x8000 };

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP,
                  const CRect& rcBorders = CRect(), UINT nID = AFX_IDW_TOOLBAR);
    BOOL LoadToolBar(UINT nIDResource);
    // Buttons without pictures (0 for a separator).
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int GetCount() const { return int(m_ids.size()); }
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    CString GetButtonTip(int nIndex) const;
    // The status bar prompt shown while the pointer is over the button.
    CString GetButtonPrompt(int nIndex) const;
    // A bar's own texts for a button whose command id has another meaning
    // elsewhere: "prompt\ntip", as the string table holds command texts.
    void SetButtonText(int nIndex, const CString& promptAndTip);
    BOOL IsButtonEnabled(int nIndex) const;
    BOOL IsButtonChecked(int nIndex) const;
    BOOL HasButtonPicture(int nIndex) const;
    // Where the button stands in the bar's client area; empty when hidden.
    void GetItemRect(int nIndex, CRect* lpRect) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;

private:
    void AddButtons(const std::vector<UINT>& ids, const PixelImage* strip, CSize cell);
    std::vector<UINT> m_ids;
};
