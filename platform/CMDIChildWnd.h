// A station child frame inside the main frame's centre area: it holds the
// view, may have bars of its own, and is shown maximised.
#pragma once

#include "platform/CFrameWnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNAMIC(CMDIChildWnd)
public:
    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void MDIMaximize();
    void MDIDestroy() { DestroyWindow(); }

    // The child's title shows in the MDI frame's caption as well.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

protected:
    BOOL CreateFrameWindow(DWORD dwStyle, CWnd* pParentWnd) override;
    void OnDestroy() override;

private:
    CMDIFrameWnd* m_pMDIFrame = nullptr;
};
