// The main frame kind that hosts station child frames in its centre, one
// shown at a time and maximised; commands go to the active child first.
#pragma once

#include "platform/CFrameWnd.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIFrameWnd)
public:
    // The active child frame, or null.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    void MDIActivate(CWnd* pWndActivate);
    CFrameWnd* GetActiveFrame() override;
    CView* GetActiveView() const override;

    // The active child frame's routing first, then this frame's own.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;
    void OnIdleUpdateCmdUI() override;
    // The title, then " - [child title]" for the active child (always maximised).
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    // Children call these as they come and go; a frame that keeps pointers
    // to its children forgets them in its override.
    void ChildCreated(CMDIChildWnd* pChild);
    virtual void ChildDestroyed(CMDIChildWnd* pChild);
    // The toolkit parent of child frames.
    struct MdiArea;
    MdiArea* GetMdiArea() const { return m_pArea; }

protected:
    BOOL CreateFrameWindow(DWORD dwStyle, CWnd* pParentWnd) override;

private:
    std::vector<CMDIChildWnd*> m_children;  // activation order, active last
    MdiArea* m_pArea = nullptr;
};
