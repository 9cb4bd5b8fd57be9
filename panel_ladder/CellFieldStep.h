// Up or Down on a field of the block and parameter pages that still keep
// their values in the page's cells: the field's value taken from the cells,
// stepped by the field editor and written back.
#pragma once

#include "panel/PanelFieldEditor.h"

// `f` names the field (its first cell, or its group); `cursor` the cell the
// key acts on. FALSE when the cursor is on no cell of the field.
bool StepFieldInCells(CPanelLcd& lcd, PanelField f, int cursor, int delta);
