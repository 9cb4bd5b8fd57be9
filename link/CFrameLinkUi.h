// The window side of the Link sequence that both station frames share: the
// port dialog with its Disconnect, the station search, the boxes, the
// frame's layout and its link watch. Each frame gives its panes and its
// Monitor.
#pragma once

#include "link/LinkSequence.h"

#include <functional>

class CFrameWnd;

class CFrameLinkUi : public CLinkUi {
public:
    typedef std::function<void(int pane, const CString& text)> PaneWriter;

    CFrameLinkUi(CFrameWnd* frame, PaneWriter setPane, std::function<void()> startMonitor)
        : m_pFrame(frame), m_setPane(std::move(setPane)), m_startMonitor(std::move(startMonitor))
    {
    }

    BOOL ChoosePort(CProgramBase& program, LinkPortChoice& choice) override;
    BOOL SearchStation(CProgramBase& program, int first, int last) override;
    void ShowErrorString(UINT stringId) override;
    void ShowMessage(const CString& text) override;
    void RecalcLayout() override;
    void Repaint() override;
    void SetPane(int pane, const CString& text) override { m_setPane(pane, text); }
    void StartMonitor() override { m_startMonitor(); }
    void RestartLinkWatch(CProgramBase& program) override;

    // The port dialog's Disconnect closed a linked station's port: the
    // frame stops its link watch and shows the station offline.
    void ShowOffline();

private:
    CFrameWnd* m_pFrame;
    PaneWriter m_setPane;
    std::function<void()> m_startMonitor;
};
