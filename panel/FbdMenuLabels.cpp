// The FBD menu's labels: its own rows (the FBD item, the password that
// must fit nine cells, the initial page's status choice) and the map from
// the FBD list's line texts to the labels shown in the menu language.
#include "panel/PanelLabels.h"

#include "link/LcdGlyph.h"

#include <cstring>

namespace {

// English, French, Spanish, Italian, German, Portuguese, Chinese, Polish,
// Russian, Turkish.
const LabelRow kFbdLabels[] = {
    {MENU_LABEL_FBD, {"FBD", "FBD", "FBD", "FBD", "FBD", "FBD", "[21][4][5][6][7]", "FBD", "FBD", "FBD"}},
    {MENU_LABEL_FBD_PASSWORD, {"PASSWORD", "MOT PASSE", "CLAVE", "PASSWORD", "PASSWORT", "SENHA", "[16][17][12][13]",
                               "HASŁO", "ПАРОЛЬ", "ŞİFRE"}},
    {MENU_LABEL_FBD_STATUS_WORD, {"STATUS", "ÉTAT", "ESTADO", "STATO", "STATUS", "ESTADO", "[124][125]", "STAN",
                                  "СОСТОЯНИЕ", "DURUM"}},
};

// The FBD list's line texts and their labels.
struct LineLabel {
    const char* english;
    int label;
};

const LineLabel kLineLabels[] = {
    {"FBD", MENU_LABEL_FBD},
    {"PARAMETER", MENU_LABEL_PARAMETER},
    {"RUN", MENU_LABEL_RUN},
    {"STOP", MENU_LABEL_STOP},
    {"DATA REGISTER", MENU_LABEL_DATA_REGISTER},
    {"CLEAR PROG.", MENU_LABEL_CLEAR_PROG},
    {"WRITE", MENU_LABEL_WRITE},
    {"READ", MENU_LABEL_READ},
    {"PLC->SD", MENU_LABEL_PLC_TO_SD},
    {"SD->PLC", MENU_LABEL_SD_TO_PLC},
    {"SET", MENU_LABEL_SET},
    {"SET RTC", MENU_LABEL_SET_RTC},
    {"ANALOG SET", MENU_LABEL_ANALOG_SET},
    {"PASSWORD", MENU_LABEL_FBD_PASSWORD},
    {"LANGUAGE", MENU_LABEL_LANGUAGE},
    {"INITIAL", MENU_LABEL_INITIAL},
    {"OUTPUT RECORD", MENU_LABEL_OUTPUT_RECORD},
    {"FORMAT CARD", MENU_LABEL_FORMAT_CARD},
    {"NET CONFIG", MENU_LABEL_NET_CONFIG},
    {"NET I/O SET", MENU_LABEL_NET_IO_SET},
    {"MODBUS SET", MENU_LABEL_MODBUS_SET},
    {"MAIL DATA", MENU_LABEL_MAIL_DATA},
    {"NET I/O STATUS", MENU_LABEL_NET_IO_STATUS},
};

} // namespace

const LabelRow* FbdLabelRows(int& count)
{
    count = int(sizeof kFbdLabels / sizeof kFbdLabels[0]);
    return kFbdLabels;
}

int FbdMenuLabelOf(const char* english)
{
    for (const LineLabel& l : kLineLabels)
        if (english && std::strcmp(l.english, english) == 0)
            return l.label;
    return -1;
}

void LcdPutFbdMenuText(CPanelLcd& lcd, const char* english, int language, int cell)
{
    const int label = FbdMenuLabelOf(english);
    if (label >= 0) {
        LcdPutMenuLabel(lcd, label, language, cell);
        return;
    }
    for (int i = 0; english && english[i]; ++i)
        lcd.Put(cell + i, CharToLcdGlyph(english[i]));
}
