// An HMI block's screen (4 x 16 bytes of text, value lines and embedded
// fields) rendered into the 64 LCD glyph cells of the relay display by the
// one screen renderer (link/HmiScreenRender), with
// the cells where an editable field begins, for the HMI/Text editor's
// preview, printing and the front panel. Values show live while `active`
// (simulating or monitoring), else placeholders; settings wired from
// another block show that block's operand code offline.
#pragma once

#include "link/HmiScreenRender.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <functional>

class CFBDProgram;
class CItemBase;

struct CFBDHmiRender {
    // ---- what the caller sets ----
    BOOL shown = FALSE;   // the front panel shows the screen: its cells survive
    int cursorCell = -1;  // the panel's cursor cell (0-63) while shown
    BOOL active = FALSE;  // live values (simulating or monitoring)
    // DR201-DR240 of the run (AQ output modes), or null for all 0.
    const int* systemRegisters = nullptr;
    // The operand code of a block input's source (" " for a constant);
    // the program's own codes when none is given.
    std::function<CString(const CItemBase&, int)> operandCode;
    // The two glyphs of a weekday's abbreviation (0 Sunday); English
    // letters when none is given.
    std::function<void(int weekday, int glyphs[2])> weekdayGlyphs;

    // ---- what the render writes ----
    int lcd[HMI_SCREEN_CELLS] = {};
    int editCells[HMI_SCREEN_CELLS] = {};
    int editDigits[HMI_SCREEN_CELLS] = {};
};

// Renders every HMI block named "H" + the screen number as two upper-case
// hexadecimal digits (screen 1-31), in list order.
void RenderHMIScreen(const CFBDProgram& p, int screen, CFBDHmiRender& out);
