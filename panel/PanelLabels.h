// The labels of the panel's menus and pages in the ten panel languages:
// their ids, one table row per label, and their writer into the LCD store.
#pragma once

#include "panel/CPanelLcd.h"

enum : int { PANEL_LANGUAGE_COUNT = 10 };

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
    // The system settings' three sub-pages, line by line.
    MENU_LABEL_SET_MODULE_ID,
    MENU_LABEL_SET_REMOTE_IO,
    MENU_LABEL_SET_BACKLIGHT,
    MENU_LABEL_SET_M_KEEP,
    MENU_LABEL_SET_IO_NUMBER,
    MENU_LABEL_SET_IO_ALARM,
    MENU_LABEL_SET_C_KEEP,
    MENU_LABEL_SET_Z_KEYS,
    MENU_LABEL_SET_RS485,
    MENU_LABEL_SET_REGISTERS,
    MENU_LABEL_SET_RETENTIVE,
    // The analog page (the offset label is written from column 2).
    MENU_LABEL_GAIN,
    MENU_LABEL_OFFSET,
    // The question pages.
    MENU_LABEL_YES,
    MENU_LABEL_NO,
    MENU_LABEL_FBD_WORD,     // the initial page's second choice
    MENU_LABEL_RUN_QUESTION, // after the run or stop word
    // The network pages (the Chinese ones differ).
    MENU_LABEL_NET_IP_ADDRESS,
    MENU_LABEL_NET_SUBNET_MASK,
    MENU_LABEL_NET_GATEWAY,
    MENU_LABEL_NET_MASTER_IP,
    MENU_LABEL_NET_IAP_SET,
    MENU_LABEL_NET_MS_SET,
    MENU_LABEL_MODBUS_CHANNEL,
    MENU_LABEL_MODBUS_SERVER_IP,
    MENU_LABEL_NET_IO_SET_WORD,
    MENU_LABEL_NET_IO_SLAVE_IP,
    MENU_LABEL_MAIL_SERVER_IP,
    MENU_LABEL_MAIL_PORT,
    MENU_LABEL_MAIL_SENDER,
    MENU_LABEL_MAIL_PASSWORD,
    MENU_LABEL_MAIL_RECEIVER,
    // The FBD menu's own.
    MENU_LABEL_FBD,
    MENU_LABEL_FBD_PASSWORD,
    MENU_LABEL_FBD_STATUS_WORD, // the initial page's first choice
    MENU_LABEL_NET_MS_PAGE,     // the master/slave page's title
    MENU_LABEL_COUNT,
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
// The glyphs of one text of a label row (see the table's encoding).
MenuLabelGlyphs LabelTextGlyphs(const char* utf8, int language);

// A label row: its text in the ten languages, English first. The rows live
// in the tables of the pages' families; every label has one row.
struct LabelRow {
    int label;
    const char* text[PANEL_LANGUAGE_COUNT];
};
const LabelRow* ItemLabelRows(int& count);
const LabelRow* FbdLabelRows(int& count);
// The label the FBD menu list shows for a line's English text; -1 when the
// text is no label.
int FbdMenuLabelOf(const char* english);
// Writes the label of the FBD list's line text from `cell`; a text without
// a label is written as it is.
void LcdPutFbdMenuText(CPanelLcd& lcd, const char* english, int language, int cell);
// Line `line` of the language page: language `language` named in its own
// writing from column 1.
void LcdPutLanguageName(CPanelLcd& lcd, int line, int language);

// Writes the label from `cell` on, touching no other cell; the cells taken.
int LcdPutMenuLabel(CPanelLcd& lcd, int label, int language, int cell);

