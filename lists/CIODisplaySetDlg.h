// The I/O display settings: one check box per status page of the emulated
// front panel; an unchecked page is passed over while stepping. The mask
// (bit n hides page n) is set by the opener and read back after OK.
#pragma once

#include "platform/CDialog.h"

class CProgramBase;

enum : int { IO_DISPLAY_BOXES = 13 };

class CIODisplaySetDlg : public CDialog {
public:
    explicit CIODisplaySetDlg(CWnd* pParent = nullptr);

    int m_nHiddenPages = 0;
    int m_bShown[IO_DISPLAY_BOXES] = {};

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

// The station's mask: an FBD station keeps it in its settings words (saved
// with the station), a ladder station in its program for the session.
int* HiddenIoPagesOf(CProgramBase& station);

// Runs the dialog on the station's mask; TRUE when OK stored a new one.
BOOL EditIoDisplayPages(CProgramBase& station, CWnd* parent);
