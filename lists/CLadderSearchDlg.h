// What the ladder frame's find and replace windows share: made modeless
// over the frame on first use and centred on the main window, hidden by
// their exit button, and working on the station of the frame's view.
#pragma once

#include "ladder/CLADView_Editors.h"
#include "platform/CDialog.h"

class CLADView;
class CLadderFrame;

class CLadderSearchDlg : public CDialog, public CLadderSearchWindow {
public:
    explicit CLadderSearchDlg(UINT templateId);
    ~CLadderSearchDlg() override;

    void Open(CLadderFrame* frame) override;

protected:
    // Exit, Escape and the close box hide the window; everything in it stays.
    void OnCancel() override;
    CLADView* View() const;

    CLadderFrame* m_pFrame = nullptr;

private:
    UINT m_nTemplate;
};
