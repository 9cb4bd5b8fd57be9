// The small pages made of a ladder station's menu labels: the password
// page, the glyph of a hexadecimal digit and the notice of a block kind
// without parameters. The labels themselves are in panel/PanelLabels.h.
#pragma once

#include "panel/PanelLabels.h"

enum : int {
    PANEL_CURSOR_PASSWORD = 39,    // the last of the four password digits
    PANEL_PASSWORD_FIRST_DIGIT = 36,
    LCD_NO_PARAMETER_CELLS = 12,
};

// The password page: its label, the stored-password mark, and the four
// digits: typed ones (hexadecimal) while `entering`, else placeholders.
void LcdShowPasswordEntry(CPanelLcd& lcd, int language, int password, bool entering, const int digits[4]);
// The placeholder glyph of a password digit.
int PasswordPlaceholder(int password);

// The fixed twelve-cell notice of a block kind that has no parameter page.
void LcdShowNoParameter(CPanelLcd& lcd, int cell);
