// The modeless I/O link status tool: the 64 link bits W01..W64 of the
// current station as "0"/"1" buttons, which the user flips while the
// station is simulated.
#pragma once

#include "platform/CDialog.h"
#include "settings/ToolStation.h"

class CLinkBitTable;

enum : int { LINK_TOOL_BITS = 64 };

class CIOLinkStatusToolDlg : public CDialog {
public:
    // The station frame and program the window works on.
    ToolStation m_station;
    explicit CIOLinkStatusToolDlg(CWnd* pParentWnd = nullptr);

    // Reloads the buttons from the station's link-bit table.
    void RefreshLinkBits();
    void ToggleLinkBit(UINT nID);

    int m_linkBits[LINK_TOOL_BITS] = {};

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter and Escape neither close nor hide the window.
    void OnOK() override {}
    void OnCancel() override {}

private:
    // Ladder stations use the ladder program's own table, FBD stations the
    // program base's; null without a current station.
    CLinkBitTable* StationLinkBits(BOOL* pbMonitoring);
    void ShowBit(int k);
};
