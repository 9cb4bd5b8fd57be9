// The pages of the HMI, PWM, shift register and I/O link outputs, opened by
// OK on an output's letter or number in the block editor: Up and Down walk
// the page's lines, Left and Right the fields of a line, SEL starts an edit,
// Up and Down step the value, OK stores it through the program's edit door
// (one undo step), ESC drops it.
#pragma once

#include "panel/PanelPage.h"
#include "panel_fbd/FbdBlockFacts.h"

#include <vector>

class CPanelMachine;

// The kind has a page of its own here.
bool FbdHasSpecialPage(int type);
// The page of the element of that name into cells 0-63, when it has a page
// of its own (else FALSE, nothing written). `cursor` and `pending`: the
// cell of the field being stepped and the value it shows before it is
// stored (-1, -1: the stored settings).
bool FbdDrawOutputPage(const IFbdBlockFacts& facts, CPanelLcd& lcd, const CString& name, int cursor = -1,
                       int pending = -1);
// A PWM value in the five cells of its source kind (FbdPwmSource): the
// constant's digits, an operand's hexadecimal number, a block's decimal one.
CString FbdPwmValueText(int kind, int value);
// The first W word a sending I/O link block uses: its station's eight.
int FbdLinkSendWord(int stationId);
// The page of the parameter item's element drawn, the cursor on its first
// field.
void FbdOpenSpecialPage(CPanelMachine& m);
// The keys of those pages; they act only while one is shown.
const std::vector<PanelTransition>& FbdSpecialPageRows();
