// The FBD station's clock-setting page, its summer/winter time page and the
// values of its data register page, written into the LCD store from the
// station's settings and the diagram's registers. They write cells only;
// the painter shows them.
#pragma once

#include "link/CProgramBase.h"
#include "panel/CPanelLcd.h"
#include "panel/PanelClock.h"
#include "panel_fbd/FbdBlockFacts.h"

void FbdShowRtcSetPage(const CProgramBase& p, CPanelLcd& lcd, PanelClockSource pcClock = PcPanelClock);
void FbdShowDaylightSavingPage(const CProgramBase& p, CPanelLcd& lcd);
// The values of the four data registers shown from the register page's top
// line. `systemRegisters`: DR201-DR240 of the run, null when there is none.
void FbdRefreshDataRegisterValues(const IFbdBlockFacts& facts, CPanelLcd& lcd, const int* systemRegisters = nullptr);
