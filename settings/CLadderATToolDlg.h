// The AT temperature tool of ladder stations: the temperatures go into the
// ladder program's AT values and into DRCA..DRCD in tenths of a degree
// Fahrenheit; the current station decides the program kind it writes.
#pragma once

#include "settings/CATToolDlg.h"

class CLadderATToolDlg : public CATToolDlg {
public:
    explicit CLadderATToolDlg(CWnd* pParentWnd = nullptr) : CATToolDlg(pParentWnd) {}
    void PushToSimulation(int channel, float temperature) override;

protected:
    double PositionRounding() const override { return 0.1; }
};
