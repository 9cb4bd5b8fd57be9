// The window side of the Link sequence that both station frames share: the
// port dialog with its Disconnect, the station search, the boxes and the
// frame's layout. Each frame adds its panes, its monitor and its link watch.
#pragma once

#include "link/LinkSequence.h"

class CFrameWnd;

class CFrameLinkUi : public CLinkUi {
public:
    explicit CFrameLinkUi(CFrameWnd* frame) : m_pFrame(frame) {}

    BOOL ChoosePort(CProgramBase& program, LinkPortChoice& choice) override;
    BOOL SearchStation(CProgramBase& program, int first, int last) override;
    void ShowErrorString(UINT stringId) override;
    void ShowMessage(const CString& text) override;
    void RecalcLayout() override;
    void Repaint() override;

    // The port dialog's Disconnect closed a linked station's port: the
    // frame stops its link watch and shows the station offline.
    virtual void ShowOffline() = 0;

protected:
    CFrameWnd* m_pFrame;
};
