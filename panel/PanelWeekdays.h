// The weekday names the panel pages write, in the menu language.
#pragma once

#include "panel/CPanelLcd.h"

#include <vector>

// The weekday (0 Sunday) from cell `first`: four cells in English and
// Chinese, else the two-cell abbreviation into `first` and `second`.
void LcdPutWeekdayName(CPanelLcd& lcd, int language, int weekday, int first, int second);
// The two-cell abbreviation into two given cells.
void LcdPutWeekdayAbbrev(CPanelLcd& lcd, int language, int weekday, int first, int second);
// The seven abbreviations (Sunday first) as a choice field's glyphs.
std::vector<std::vector<int>> PanelWeekdayAbbrevChoices(int language);
// The weekday whose abbreviation two glyphs show in the language (the
// first glyph alone where only one day starts with it); 0 for none.
int PanelWeekdayOfGlyphs(int language, int first, int second);
