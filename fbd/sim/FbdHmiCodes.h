// The glyphs of a screen that is not (yet) an H block's: the editor renders
// its working copy with the same rules the front panel uses, offline.
#pragma once

#include "platform/Types.h"

class CFBDProgram;

// The 64 glyph codes of the 64 screen codes, values shown as the program
// holds them offline (presets, placeholders, wired operand codes).
void RenderHMICodes(const CFBDProgram& p, const BYTE* codes, int glyphs[64]);
