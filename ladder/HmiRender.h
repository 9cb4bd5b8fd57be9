// HMI/Text screens of a ladder station turned into LCD glyph codes through
// the one screen renderer (link/HmiScreenRender): the whole set of 31
// screens for the view and printing, one variable field for the editors,
// and the preset of one block as a short run of glyphs. Cells beyond a
// screen's 64 and glyph indices outside their tables are dropped (blank), so
// a damaged screen never reads or writes out of bounds.
#pragma once

#include "link/HmiScreenRender.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CLadderProgram;
class CProgramBase;

enum : int {
    HMI_RENDER_SCREENS = 31,
    HMI_VALUE_CELLS = 15,
};

typedef int HmiGlyphScreens[HMI_RENDER_SCREENS][HMI_SCREEN_CELLS];

// Sets every cell of every screen to the blank glyph.
void ClearHmiGlyphs(HmiGlyphScreens& glyphs);
// The glyph of a screen character through the station's character map.
int HmiCharToGlyph(const CProgramBase& program, BYTE ch);
// Renders the 31 screens into glyphs; cells no row writes keep their code.
void BuildHmiGlyphs(const CLadderProgram& program, HmiGlyphScreens& glyphs);
// Renders the field whose code stands at `cell` of `screen` (0-30).
void RenderHmiField(const CLadderProgram& program, char letter, int number, int format, int cell,
                    int screen, HmiGlyphScreens& glyphs);
// The same for a screen held apart from the program (an editor's working
// copy): `code` is the field's code (240-242), `cells` the screen's glyphs.
void RenderHmiFieldCells(const CLadderProgram& program, BYTE code, char letter, int number, int format,
                         int cell, int cells[HMI_SCREEN_CELLS]);
// The preset of block letter + number (from 1) of a value field as the
// text its glyphs are drawn from: a reference's kind letters and hex
// number, or the constant's digits (a register's sign first). Empty when
// the block has no record or the letter no such preset.
CString HmiPresetText(const CLadderProgram& program, char letter, int number, int format);
// The preset of block letter + number (from 1) as glyphs into out; cells the
// letter does not use are left as they are.
void RenderHmiValue(const CLadderProgram& program, char letter, int number, int format,
                    int out[HMI_VALUE_CELLS]);
