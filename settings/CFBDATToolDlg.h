// The AT temperature tool of FBD stations: the temperatures go into the FBD
// station's AT table, its AT01..AT04 blocks and, while simulated, its
// system registers DR202..DR205 in tenths of a degree Fahrenheit.
#pragma once

#include "settings/CATToolDlg.h"

class CFBDATToolDlg : public CATToolDlg {
public:
    explicit CFBDATToolDlg(CWnd* pParentWnd = nullptr) : CATToolDlg(pParentWnd) {}
    void PushToSimulation(int channel, float temperature) override;

protected:
    double PositionRounding() const override { return 0.01; }
};
