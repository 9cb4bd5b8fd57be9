// The steps of an FBD HMI field's edit on the status screen, over the LCD
// cells of the shown screen (cell = line x 16 + column): reading a marker
// field's state, showing a wired setting's source, stepping the source of a
// setting through constant, V01, A01, AT01, AQ01 and the other blocks.
#pragma once

#include "panel/CPanelLcd.h"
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

// The state of the M or N operand of the field at the cursor (its line's
// bit field, or an inline field starting at the cursor); 0 for none.
int HmiReadFieldValue(const CFBDProgram& p, const BYTE* screen, int cursor);
// A setting's field whose input is wired shows the source's code and the
// cursor moves onto it; a constant stays as shown.
void HmiBeginFieldEdit(CFBDProgram& p, CPanelLcd& lcd, const BYTE* screen);
// The next source of the cursor line's field.
void HmiCycleFieldSource(CFBDProgram& p, CPanelLcd& lcd, int cursor);
// The function blocks other than `item`, by number.
std::vector<CString> OtherBlockNames(const CFBDProgram& p, const CItemBase* item);
// The constant a source choice falls back to, laid out by the element's
// kind for its field on `line` (the page shown by `lastCell`, '1' or '2',
// on a two-page block's page): the field's cells from its first.
std::string FbdConstantLayout(const CItemBase* item, int line, char lastCell, int width);
// The next source choice of the 5- or 6-cell field from `index`, for the
// element `item` (whose kind gives the constant's layout).
void PanelChoosePinSource(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* item, int index, int width);
