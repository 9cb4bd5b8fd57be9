// What an FBD HMI field's edit on the status screen finds in the diagram
// (cell = line x 16 + column): the screens, the block a field line names,
// the constant each kind lays out, the sources a setting may be wired to in
// SEL's order: constant, V01, A01, AT01, AQ01 and the other blocks. The
// parameter item's pages use the sources too.
#pragma once

#include "panel/CPanelLcd.h"
#include "panel/PanelFieldEditor.h"
#include "platform/Types.h"

#include <string>
#include <vector>

class CFBDProgram;
class CItemBase;

// The codes of screen n, held by the HMI element "H" and n as two
// upper-case hexadecimal digits; null when no element holds it.
const BYTE* FbdHmiScreenCodes(const CFBDProgram& p, int screen);
// Browsing shows the screens of the first mode only.
bool FbdHmiScreenBrowsed(const CFBDProgram& p, int screen);
// The block a field line names (its letter and number), the last that
// matches; null for none.
const CItemBase* FbdHmiFieldBlock(const CFBDProgram& p, const BYTE* line);

// The function blocks other than `item`, by number.
std::vector<CString> OtherBlockNames(const CFBDProgram& p, const CItemBase* item);
// The constant a source choice falls back to, laid out by the element's
// kind for its field on `line` (the page shown by `lastCell`, '1' or '2',
// on a two-page block's page): the field's cells from its first.
std::string FbdConstantLayout(const CItemBase* item, int line, char lastCell, int width);

// Sources a setting may be wired to, as kind x 1000 + number (the kind an
// element kind, or FBD_SOURCE_BLOCK / FBD_SOURCE_BLOCK2 for a block's first
// and second output); -1 for the constant.
// The source after `source` in SEL's order for element `e`: constant, V01,
// A01, AT01, AQ01 (AQ02 for AQ01 itself), the first other block (its second
// output after it when it has one), the constant again.
int FbdNextPinSource(const CFBDProgram& p, const CItemBase& e, int source);
// The source four cells name (" V01", "AT01", "B001", "b001"); -1 for none.
int FbdSourceOfText(const std::string& text);
// The four cells a source shows.
CString FbdSourceText(int source);
