// The FBD view's simulation popups as the settings layer serves them: one
// high-speed value popup, re-created on each click of a high-speed input
// block and placed at the click.
#pragma once

#include "fbd/FbdSimPopups.h"
#include "settings/CAnalogValueDlg.h"

class FbdSimPopups : public CFBDSimPopups {
public:
    void OpenHighSpeedValue(CFBDView& view, CFBDProgram& program, int elemIndex, CPoint screenPoint) override;
    void CloseHighSpeedValue() override;

    CAnalogValueDlg m_highSpeedValue;
};

// Installs the popups for the FBD view; the same object serves until exit.
void InstallFbdSimPopups();
FbdSimPopups& InstalledFbdSimPopups();
