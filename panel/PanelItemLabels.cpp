// The labels of the menu items' pages in the ten panel languages, one row
// per label (encoded as the menu labels are: UTF-8, "[n]" a wide glyph).
// Leading blanks move a label right where a language needs its room on the
// left of the page's field.
#include "panel/PanelLabels.h"

namespace {

// English, French, Spanish, Italian, German, Portuguese, Chinese, Polish,
// Russian, Turkish.
const LabelRow kItemLabels[] = {
    // The system settings: labels from column 0, values in columns 13-14.
    {MENU_LABEL_SET_MODULE_ID, {"ID SET", "ID MOD", "ID MÓD.", "ID MOD", "MOD. ID", "ID MÓDULO", "[20][21] ID",
                                "ADRES ID", "ИДЕНТ.МОД.", "CİHAZ NO."}},
    {MENU_LABEL_SET_REMOTE_IO, {"REMOTE I/O", "E/S DÉPORT", "E/S REMOTA", "I/O REMOTO", "DEZENT.E/A", "E/S REMOTA",
                                "[24][25] I/O", "ZDALNE I/O", "УДАЛЕННЫЕ В/В", "UZAK G/Ç"}},
    {MENU_LABEL_SET_BACKLIGHT, {"BACKLIGHT", "LUMIÈRE LCD", "    LUZ FONDO", "    RETROILL.", "LICHT", "LUZ FUNDO",
                                "[100][101]", "PODŚWIETL.", "ПОДСВЕТКА", "ARKA IŞIK"}},
    {MENU_LABEL_SET_M_KEEP, {"M KEEP", "M RÉMANENTS", "M RETENIDO", "M RITENTIVI", "M SPEICHERN", "M RETENTIVO",
                             "M [74][87]", "M PODTRZ.", "M СОХРАНЯТЬ", "M SAKLA"}},
    {MENU_LABEL_SET_IO_NUMBER, {"I/O NUMBER", "NOMBRE E/S", "CANTID.E/S", "NUMERO I/O", "ANZAHL E/A", "QUANT. E/S",
                                "I/O[20][21]", "LICZBA I/O", "ЧИСЛО В/В", "G/Ç BİRİMLER"}},
    {MENU_LABEL_SET_IO_ALARM, {"I/O ALARM", "ALARM.E/S", "ALARM.E/S", "ALLAR.I/O", "E/A-ALARM", "ALARME E/S",
                               "I/O[79][80]", "ALARM I/O", "АВАРИЯ В/В", "G/Ç ALARMI"}},
    {MENU_LABEL_SET_C_KEEP, {"C KEEP", "C RÉMANENTS", "C RETENIDO", "C RITENTIVI", "C SPEICHERN", "C RETENTIVO",
                             "C[74][87]", "C PODTRZ.", "C СОХРАНЯТЬ", "C SAKLA"}},
    {MENU_LABEL_SET_Z_KEYS, {"Z KEY", "Z TCH", "TECL.Z", "TAS.Z", "Z-TAST", "TECLAS Z", "Z [102][103]", "KLAW. Z",
                             "КЛАВИШИ ВХ", "TUŞ GİRİŞİ"}},
    {MENU_LABEL_SET_RS485, {"RS485 SET", "RS485 RÉG", "RS485 CFG", "RS485 IMP", "RS485 EIN", "RS485 CFG",
                            "RS485 [12][13]", "USTAW.RS485", "RS485 УСТ", "RS485 AYR"}},
    {MENU_LABEL_SET_REGISTERS, {"DR SET", "DR RÉG", "DR CFG", "DR IMP", "DR EIN", "DR CFG", "DR[12][13]", "USTAW. DR",
                                "DR УСТ", "DR AYARLA"}},
    {MENU_LABEL_SET_RETENTIVE, {"RETENTIVE", "RÉMANENCE", "RETENTIVO", "RITENTIVO", "SPEICHER.", "RETENTIVO",
                                "U[70][71][12][13]", "PODTRZYM.", "СОХРАНЕН.", "KALICILIK"}},
    // The analog page: the gain label from column 4, the offset label
    // from column 2 (ending in column 9, or 7 where it is short).
    {MENU_LABEL_GAIN, {"GAIN", "GAIN", "GAN.", "GAIN", "GAIN", "GANHO", "[110][111]", "WZMOC.", "КОЭФФ.", "KAZANÇ"}},
    {MENU_LABEL_OFFSET, {"  OFFSET", "  DÉCAL.", "  DESPL.", "  OFFSET", " VERSATZ", "  DESVIO", "  [112][113]",
                         "  PRZES.", "СМЕЩЕНИЕ", "  OFST"}},
    // The question pages.
    {MENU_LABEL_YES, {"YES", "OUI", "SI", "SI", "JA", "SIM", "[34]", "TAK", "ДА", "EVET"}},
    {MENU_LABEL_NO, {"NO", "NON", "NO", "NO", "NEIN", "NAO", "[35]", "NIE", "НЕТ", "HAYIR"}},
    {MENU_LABEL_FBD_WORD, {"FBD", "FBD", "FBD", "FBD", "FBD", "FBD", "FBD", "FBD", "FBD", "FBD"}},
    {MENU_LABEL_RUN_QUESTION, {"PLC", "API", "PLC", "PLC", "SPS", "CLP", "[30][31]", "PLC", "ПЛК", "PLC"}},
    // The network pages: one text but in Chinese.
    {MENU_LABEL_NET_IP_ADDRESS, {"IP ADDRESS", "IP ADDRESS", "IP ADDRESS", "IP ADDRESS", "IP ADDRESS", "IP ADDRESS",
                                 "[20][21]IP[22][23]", "IP ADDRESS", "IP ADDRESS", "IP ADDRESS"}},
    {MENU_LABEL_NET_SUBNET_MASK, {"SUBNET MASK", "SUBNET MASK", "SUBNET MASK", "SUBNET MASK", "SUBNET MASK",
                                  "SUBNET MASK", "[68][24][67][17][12][13]", "SUBNET MASK", "SUBNET MASK",
                                  "SUBNET MASK"}},
    {MENU_LABEL_NET_GATEWAY, {"GATEWAY", "GATEWAY", "GATEWAY", "GATEWAY", "GATEWAY", "GATEWAY",
                              "[24][47][22][23][12][13]", "GATEWAY", "GATEWAY", "GATEWAY"}},
    {MENU_LABEL_NET_MASTER_IP, {"MASTER IP", "MASTER IP", "MASTER IP", "MASTER IP", "MASTER IP", "MASTER IP",
                                "[64][66][12][13]IP", "MASTER IP", "MASTER IP", "MASTER IP"}},
    {MENU_LABEL_NET_IAP_SET, {"IAP SET", "IAP SET", "IAP SET", "IAP SET", "IAP SET", "IAP SET", "IAP[12][13]",
                              "IAP SET", "IAP SET", "IAP SET"}},
    {MENU_LABEL_NET_MS_SET, {"NET SET", "NET SET", "NET SET", "NET SET", "NET SET", "NET SET", "[64][65][12][13]",
                             "NET SET", "NET SET", "NET SET"}},
    {MENU_LABEL_NET_MS_PAGE, {"M/S SET", "M/S SET", "M/S SET", "M/S SET", "M/S SET", "M/S SET", "[64][65][12][13]",
                              "M/S SET", "M/S SET", "M/S SET"}},
    {MENU_LABEL_MODBUS_CHANNEL, {"CHANNEL", "CHANNEL", "CHANNEL", "CHANNEL", "CHANNEL", "CHANNEL", "[65][66]",
                                 "CHANNEL", "CHANNEL", "CHANNEL"}},
    {MENU_LABEL_MODBUS_SERVER_IP, {"SERVER IP", "SERVER IP", "SERVER IP", "SERVER IP", "SERVER IP", "SERVER IP",
                                   "[66][22][23] IP", "SERVER IP", "SERVER IP", "SERVER IP"}},
    {MENU_LABEL_NET_IO_SET_WORD, {"SET:", "SET:", "SET:", "SET:", "SET:", "SET:", "[12][13]:", "SET:", "SET:", "SET:"}},
    {MENU_LABEL_NET_IO_SLAVE_IP, {"SLAVE IP", "SLAVE IP", "SLAVE IP", "SLAVE IP", "SLAVE IP", "SLAVE IP",
                                  "[65][66][22][23]:", "SLAVE IP", "SLAVE IP", "SLAVE IP"}},
    {MENU_LABEL_MAIL_SERVER_IP, {"SMTP SERVER IP", "SMTP SERVER IP", "SMTP SERVER IP", "SMTP SERVER IP",
                                 "SMTP SERVER IP", "SMTP SERVER IP", "SMTP[66][22][23]", "SMTP SERVER IP",
                                 "SMTP SERVER IP", "SMTP SERVER IP"}},
    {MENU_LABEL_MAIL_PORT, {"PORT", "PORT", "PORT", "PORT", "PORT", "PORT", "PORT", "PORT", "PORT", "PORT"}},
    {MENU_LABEL_MAIL_SENDER, {"SEND MAIL", "SEND MAIL", "SEND MAIL", "SEND MAIL", "SEND MAIL", "SEND MAIL",
                              "[58][59][50]", "SEND MAIL", "SEND MAIL", "SEND MAIL"}},
    {MENU_LABEL_MAIL_PASSWORD, {"PASSWORD", "PASSWORD", "PASSWORD", "PASSWORD", "PASSWORD", "PASSWORD", "[16][17]",
                                "PASSWORD", "PASSWORD", "PASSWORD"}},
    {MENU_LABEL_MAIL_RECEIVER, {"RECEIVE MAIL", "RECEIVE MAIL", "RECEIVE MAIL", "RECEIVE MAIL", "RECEIVE MAIL",
                                "RECEIVE MAIL", "[58][59][49]", "RECEIVE MAIL", "RECEIVE MAIL", "RECEIVE MAIL"}},
};

} // namespace

// Hands out this file's table as it stands, with its length in `count`, which is overwritten
// whatever it held. The rows are static and constant, so the pointer stays valid for the whole run
// and the caller must not free it. A row has to be found by its `label` field and not by its
// position: MENU_LABEL_NET_MS_PAGE, for example, stands here after MENU_LABEL_NET_MS_SET but near
// the end of the enum. Within a row the text of language n is text[n - 1], so Chinese, language 7,
// is text[6].
const LabelRow* ItemLabelRows(int& count)
{
    // The table has no end marker, so this count is the only bound a search has. It is worked out
    // from the array and follows when a row is added: 33 rows of 88 bytes give 2904 / 88 = 33.
    // This works only where the array itself is in sight, as sizeof on the returned pointer would
    // give the size of a pointer.
    count = int(sizeof kItemLabels / sizeof kItemLabels[0]);
    // The texts carry their own layout, so a changed one has to be measured in cells. A wide glyph
    // takes two: "[20][21]IP[22][23]" is 4 * 2 + 2 = 10 cells. Settings labels may fill columns
    // 0-12 at most, because the values start in column 13; "    LUZ FONDO" uses all 13 cells, its
    // four blanks included. The offset label starts in column 2, so "  OFFSET" puts its word in
    // columns 4-9, while " VERSATZ" needs one blank less to end in column 9 too.
    return kItemLabels;
}
