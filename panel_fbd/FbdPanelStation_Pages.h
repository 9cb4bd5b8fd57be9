// The FBD station's item pages written into the LCD store: a block's
// parameter page (its settings, the operands wired to its inputs and, while
// the station runs, its live values), the pages of the HMI, PWM, shift and
// I/O link blocks, the clock and summer time pages and the data register
// values. They write cells only; the painter shows them.
#pragma once

#include "panel/CPanelLcd.h"
#include "panel/PanelClock.h"
#include "panel_fbd/FbdBlockSheets.h"

class CFBDProgram;
class CItemBase;

// The page of one element into cells 0-63: a block with a page of its own
// (the kind's row), else its name alone; a null element blanks the page.
// `cursor` and `pending`: the cell of the field being stepped and the value
// it shows before it is stored (-1, -1: the stored settings). `page`: the
// page of a two-page block (1 or 2), whose indicator goes into cell 63.
void FbdShowElementPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor = -1, int pending = -1,
                        PanelClockSource pcClock = PcPanelClock, int page = 1);
// The two halves of it: the parameter page (timers, counters, clocks and
// the value blocks) and the special pages (HMI, PWM, shift, I/O link).
void FbdShowBlockPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor, int pending,
                      PanelClockSource pcClock, int page = 1);
bool FbdShowSpecialBlockPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor, int pending);


// PID, MX and AR: their parameter page has two pages, the indicator in cell 63.
bool FbdTwoPageBlock(const CItemBase* e);
