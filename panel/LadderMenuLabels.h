// The labels of a ladder station's on-device menus in the ten panel
// languages (one row per label), their writer into the LCD store, and the
// small pages made of them: the password page, the glyph of a hexadecimal
// digit and the notice of a block kind without parameters.
#pragma once

#include "panel/CPanelLcd.h"

enum MenuLabel : int {
    MENU_LABEL_LADDER,
    MENU_LABEL_FUN_BLOCK,
    MENU_LABEL_PARAMETER,
    MENU_LABEL_DATA_REGISTER,
    MENU_LABEL_CLEAR_PROG,
    MENU_LABEL_WRITE,
    MENU_LABEL_READ,
    MENU_LABEL_SET,
    MENU_LABEL_SET_RTC,
    MENU_LABEL_ANALOG_SET,
    MENU_LABEL_PASSWORD,
    MENU_LABEL_LANGUAGE,
    MENU_LABEL_INITIAL,
    MENU_LABEL_RUN,
    MENU_LABEL_STOP,
    MENU_LABEL_PLC_TO_SD,
    MENU_LABEL_SD_TO_PLC,
    MENU_LABEL_OUTPUT_RECORD,
    MENU_LABEL_FORMAT_CARD,
    MENU_LABEL_NET_CONFIG,
    MENU_LABEL_NET_IO_SET,
    MENU_LABEL_MODBUS_SET,
    MENU_LABEL_MAIL_DATA,
    MENU_LABEL_NET_IO_STATUS,
    MENU_LABEL_COUNT,
};

enum : int {
    PANEL_LANGUAGE_COUNT = 10,
    LCD_GLYPH_PASSWORD_NONE = 367, // password page mark: no password stored
    LCD_GLYPH_PASSWORD_SET = 482,  // and a password stored
    LCD_GLYPH_CHECK = 498,         // the locked notice's mark
    PANEL_CURSOR_PASSWORD = 39,    // the last of the four password digits
    PANEL_PASSWORD_FIRST_DIGIT = 36,
    LCD_NO_PARAMETER_CELLS = 12,
};

// The glyph codes of one label in one language (at most 16 cells; a wide
// glyph is its marker and its index). `language` 1-10; any other value
// reads as English. Empty for a label the language does not show.
struct MenuLabelGlyphs {
    int cells[LCD_COLUMNS];
    int count = 0;
    bool ok = true; // every character of the row had a glyph
};
MenuLabelGlyphs MenuLabelOf(int label, int language);

// Writes the label from `cell` on, touching no other cell; the cells taken.
int LcdPutMenuLabel(CPanelLcd& lcd, int label, int language, int cell);

// The password page: its label, the stored-password mark, and the four
// digits: typed ones (hexadecimal) while `entering`, else placeholders.
void LcdShowPasswordEntry(CPanelLcd& lcd, int language, int password, bool entering, const int digits[4]);
// The placeholder glyph of a password digit.
int PasswordPlaceholder(int password);


// The fixed twelve-cell notice of a block kind that has no parameter page.
void LcdShowNoParameter(CPanelLcd& lcd, int cell);
