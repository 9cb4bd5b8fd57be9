// The menu label table and its writer. A label is written as UTF-8 text:
// Latin letters, digits and punctuation through the one character map,
// Cyrillic capitals and the few accented letters of each language through
// their glyph codes, and "[n]" for a wide glyph of the built-in table
// (index n), which takes two cells.
#include "panel/LadderMenuLabels.h"

#include "link/PanelState.h"
#include "panel/PanelFieldEditor.h"
#include "panel/PanelLetterGlyphs.h"

#include <cstdlib>

namespace {

// Languages in the table's column order: English, French, Spanish,
// Italian, German, Portuguese, Chinese, Polish, Russian, Turkish.
const LabelRow kLabels[] = {
    {MENU_LABEL_LADDER, {"LADDER", "LOGIQUE", "ESCALA", "LADDER", "LADDER", "LADDER", "[4][6][7]", "DRABINA",
                         "ЛАДДЕР", "LADDER"}},
    {MENU_LABEL_FUN_BLOCK, {"FUN.BLOCK", "BLOC FCT", "BLOQUE FUN", "BLOCCO FUN", "BAUSTEINE", "BLOCO FUNC",
                            "[4][5][21]", "BLOK FUNKCJI", "ФУНК.БЛОКИ", "FONK.BLOK"}},
    {MENU_LABEL_PARAMETER, {"PARAMETER", "PARAMÈTRE", "PARAMETRO", "PARAMETRI", "PARAMETER", "PARAMETRO",
                            "[10][11]", "PARAMETR", "ПАРАМЕТРЫ", "PARAMETRE"}},
    {MENU_LABEL_DATA_REGISTER, {"DATA REGISTER", "REGIS.DONNÉES", "REG. DE DATOS", "REGISTRO DATI",
                                "DATENREGISTER", "REG. DE DADOS", "DR[88][70][54]", "DANE REJESTRU",
                                "РЕГИСТР ДАНН.", "VERİ REGİSTER"}},
    {MENU_LABEL_CLEAR_PROG, {"CLEAR PROG.", "EFFACER PRG", "BORRAR PRG", "CANC.PROG.", "LOESCHE PRG",
                             "APAGAR PROG", "[8][9][6][7]", "KASUJ PROGRAM", "СТЕРЕТЬ ПРОГР", "PROGRAMI SİL"}},
    {MENU_LABEL_WRITE, {"WRITE", "ÉCRIRE", "ESCRIBIR", "SCRIVERE", "SCHREIBEN", "ESCREVER", "[73][49][52][53][54]",
                        "PISZ", "ЗАПИСАТЬ", "YAZ"}},
    {MENU_LABEL_READ, {"READ", "LIRE", "LEER", "LEGGERE", "LESEN", "LER", "[65][52][53][54][72]", "WCZYTAJ",
                       "СЧИТАТЬ", "OKU"}},
    {MENU_LABEL_SET, {"SET", "RÉGLAGES", "CONF", "SET", "KONF", "CONFIG.", "[26][27][12][13]", "USTAW",
                      "НАСТРОЙКИ", "AYARLA"}},
    {MENU_LABEL_SET_RTC, {"SET RTC", "RÉG. RTC", "AJUS.RTC", "IMP.RTC", "ZEIT/DAT", "AJUSTE RTC",
                          "[14][15][12][13]", "ZEGAR RTC", "УСТАНОВ.ЧАСОВ", "SAAT AYARI"}},
    {MENU_LABEL_ANALOG_SET, {"ANALOG SET", "RÉG.ANALOG.", "AJUS.ANALOG", "IMP.ANALOG", "ANALOG KAL.",
                             "AJUS.ANALOG", "[108][109][119][12][13]", "USTAW.ANALOG", "АНАЛОГ. НАСТР",
                             "ANALOG AYAR"}},
    {MENU_LABEL_PASSWORD, {"PASSWORD", "MOT PASSE", "CONTRASEÑA", "PASSWORD", "PASSWORT", "SENHA",
                           "[16][17][12][13]", "HASŁO", "ПАРОЛЬ", "ŞİFRE"}},
    {MENU_LABEL_LANGUAGE, {"LANGUAGE", "LANGUE", "IDIOMA", "LINGUA", "SPRACHE", "IDIOMA", "[96][97][18][19]",
                           "JĘZYK", "ЯЗЫК", "DİL"}},
    {MENU_LABEL_INITIAL, {"INITIAL", "DÉMARRER", "INICIAL", "INIZIALE", "STARTANZ", "INICIO",
                          "[106][107][14][98][99]", "POCZĄTK", "СТАРТ", "BAŞLANGIÇ"}},
    // The run and stop labels: one Latin form, a Chinese and a Russian one.
    {MENU_LABEL_RUN, {"RUN", "RUN", "RUN", "RUN", "RUN", "RUN", "[0][1]", "RUN", "ПУСК", "RUN"}},
    {MENU_LABEL_STOP, {"STOP", "STOP", "STOP", "STOP", "STOP", "STOP", "[2][3]", "STOP", "СТОП", "STOP"}},
    // The card and network labels: one Latin text, its own Chinese form.
    // The longer ones carry trailing blanks to clear a fifteen-cell line.
    {MENU_LABEL_PLC_TO_SD,
     {"PLC->CARD", "PLC->CARD", "PLC->CARD", "PLC->CARD", "PLC->CARD",
      "PLC->CARD", "PLC->SD[69]", "PLC->CARD", "PLC->CARD", "PLC->CARD"}},
    {MENU_LABEL_SD_TO_PLC,
     {"CARD->PLC", "CARD->PLC", "CARD->PLC", "CARD->PLC", "CARD->PLC",
      "CARD->PLC", "SD[69]->PLC", "CARD->PLC", "CARD->PLC", "CARD->PLC"}},
    {MENU_LABEL_OUTPUT_RECORD,
     {"OUTPUT RECORD  ", "OUTPUT RECORD  ", "OUTPUT RECORD  ", "OUTPUT RECORD  ", "OUTPUT RECORD  ",
      "OUTPUT RECORD  ", "[48][50][70][71]->[69]", "OUTPUT RECORD  ", "OUTPUT RECORD  ", "OUTPUT RECORD  "}},
    {MENU_LABEL_FORMAT_CARD,
     {"FORMAT CARD    ", "FORMAT CARD    ", "FORMAT CARD    ", "FORMAT CARD    ", "FORMAT CARD    ",
      "FORMAT CARD    ", "[69][8][9][7]", "FORMAT CARD    ", "FORMAT CARD    ", "FORMAT CARD    "}},
    {MENU_LABEL_NET_CONFIG,
     {"NETCONFIG      ", "NETCONFIG      ", "NETCONFIG      ", "NETCONFIG      ", "NETCONFIG      ",
      "NETCONFIG      ", "[24][25][12][13]", "NETCONFIG      ", "NETCONFIG      ", "NETCONFIG      "}},
    {MENU_LABEL_NET_IO_SET,
     {"NET IO SET     ", "NET IO SET     ", "NET IO SET     ", "NET IO SET     ", "NET IO SET     ",
      "NET IO SET     ", "[24][25]I/O[12][13]", "NET IO SET     ", "NET IO SET     ", "NET IO SET     "}},
    {MENU_LABEL_MODBUS_SET,
     {"MODBUS SET     ", "MODBUS SET     ", "MODBUS SET     ", "MODBUS SET     ", "MODBUS SET     ",
      "MODBUS SET     ", "MODBUS[12][13]", "MODBUS SET     ", "MODBUS SET     ", "MODBUS SET     "}},
    {MENU_LABEL_MAIL_DATA,
     {"SMTP DATA      ", "SMTP DATA      ", "SMTP DATA      ", "SMTP DATA      ", "SMTP DATA      ",
      "SMTP DATA      ", "[58][59][11][89]", "SMTP DATA      ", "SMTP DATA      ", "SMTP DATA      "}},
    // Not shown in the Chinese menu.
    {MENU_LABEL_NET_IO_STATUS,
     {"NET IO STATUS  ", "NET IO STATUS  ", "NET IO STATUS  ", "NET IO STATUS  ", "NET IO STATUS  ",
      "NET IO STATUS  ", "", "NET IO STATUS  ", "NET IO STATUS  ", "NET IO STATUS  "}},
};

// FindRow indexes the table by the label's own value, so the rows must stand in enum order, with
// none skipped. The assert checks only their count; a new label needs its row at the matching
// place.
static_assert(sizeof kLabels / sizeof kLabels[0] == MENU_LABEL_NET_IO_STATUS + 1, "one row per menu label");

// One UTF-8 character from text[i]; i moves past it.
unsigned NextCodePoint(const char* text, int& i)
{
    // Plain char may be signed, and a byte of 0x80 or more would then be negative and pass as
    // ASCII below. The caller makes sure text[i] is not the terminator, since i moves past it
    // here.
    const unsigned char c = static_cast<unsigned char>(text[i++]);
    if (c < 0x80)
        return c;
    // The lead byte tells how many continuation bytes follow, and the mask keeps its payload bits:
    // 0x1F, 0x0F or 0x07 for one, two or three. For А, bytes D0 90, more is 1 and cp starts as
    // 0x10; the loop then makes (0x10 << 6) | 0x10 = 0x410.
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    unsigned cp = c & (0x3F >> more);
    // The test of text[i] stops a sequence cut short at the terminator, so i never runs past the
    // end of the text.
    while (more-- > 0 && text[i])
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    return cp;
}

// Cyrillic capitals in alphabet order from А, Ё the seventh.
int CyrillicGlyph(unsigned cp)
{
    // Ё lies outside the code run from А to Я, so it is matched by itself and given offset 6,
    // between Е and Ж.
    if (cp == 0x401)
        return LCD_GLYPH_CYRILLIC_FIRST + 6;
    if (cp >= 0x410 && cp <= 0x415)
        return LCD_GLYPH_CYRILLIC_FIRST + int(cp - 0x410);
    // From Ж on, the glyphs stand one place further than the code points because Ё sits among
    // them: Ж is 0x416 - 0x410 + 1 = 7, and Я is 32. Small letters fall through to -1.
    if (cp >= 0x416 && cp <= 0x42F)
        return LCD_GLYPH_CYRILLIC_FIRST + int(cp - 0x410) + 1;
    return -1;
}

// Gives the glyph of one character in a language, or -1 when it has none; LabelTextGlyphs turns -1
// into a blank cell and a cleared ok.
int LetterGlyphOf(int language, unsigned cp)
{
    // CharToLcdGlyph answers an unknown character with the blank glyph, so a blank counts as found
    // only for a real space. ASCII is settled before the language is looked at, which lets a
    // Russian label such as "PLC->CARD" mix in Latin text.
    if (cp < 0x80)
        return cp == ' ' || CharToLcdGlyph(char(cp)) != LCD_GLYPH_BLANK ? CharToLcdGlyph(char(cp)) : -1;
    if (language == PANEL_LANG_RUSSIAN)
        return CyrillicGlyph(cp);
    return GlyphOfLetter(cp, language == PANEL_LANG_TURKISH);
}

// Labels of this file's table are found directly by index; others are searched for in the item and
// FBD tables, where the first matching row wins. Null when no table has the label.
const LabelRow* FindRow(int label)
{
    if (label >= 0 && label < int(sizeof kLabels / sizeof kLabels[0]))
        return &kLabels[label];
    for (auto rows : {ItemLabelRows, FbdLabelRows}) {
        int count = 0;
        const LabelRow* r = rows(count);
        for (int i = 0; i < count; ++i)
            if (r[i].label == label)
                return &r[i];
    }
    return nullptr;
}

// Adds one cell. When the line is full the glyph is dropped and ok cleared, while the cells
// already written stay.
void Push(MenuLabelGlyphs& out, int glyph)
{
    if (out.count < LCD_COLUMNS)
        out.cells[out.count++] = glyph;
    else
        out.ok = false;
}

} // namespace

MenuLabelGlyphs MenuLabelOf(int label, int language)
{
    const LabelRow* row = FindRow(label);
    if (!row)
        return MenuLabelGlyphs();
    // Languages count from 1, the text columns from 0. A number out of range falls back to English
    // before it is used as an index.
    if (language < 1 || language > PANEL_LANGUAGE_COUNT)
        language = PANEL_LANG_ENGLISH;
    return LabelTextGlyphs(row->text[language - 1], language);
}

// Turns a text into cells, with ok false if anything in it could not be shown. "DR[88][70][54]"
// gives 8 cells: one each for D and R, then a marker and an index for each of the three wide
// glyphs.
MenuLabelGlyphs LabelTextGlyphs(const char* text, int language)
{
    MenuLabelGlyphs out;
    // The loop has no step of its own: NextCodePoint moves i past a character, and the bracket
    // branch sets it just after the ']'.
    for (int i = 0; text[i];) {
        if (text[i] == '[') {
            char* end = nullptr;
            const long index = std::strtol(text + i + 1, &end, 10);
            // A number not closed by ']' or an index outside the built-in wide table ends the
            // label here; the cells before it are kept.
            if (*end != ']' || !IsWideGlyphIndex(LCD_GLYPH_WIDE_BUILTIN, int(index))) {
                out.ok = false;
                break;
            }
            Push(out, LCD_GLYPH_WIDE_BUILTIN);
            Push(out, int(index));
            i = int(end - text) + 1;
            continue;
        }
        const int glyph = LetterGlyphOf(language, NextCodePoint(text, i));
        // Once false, ok stays false. The unknown letter still takes a blank cell, so the letters
        // after it keep their columns.
        out.ok = out.ok && glyph >= 0;
        Push(out, glyph >= 0 ? glyph : LCD_GLYPH_BLANK);
    }
    return out;
}

// Returns the number of cells written, 0 for an empty text. Cells after the label are not cleared,
// so a longer text already on the line shows through unless the label carries trailing blanks.
int LcdPutMenuLabel(CPanelLcd& lcd, int label, int language, int cell)
{
    const MenuLabelGlyphs glyphs = MenuLabelOf(label, language);
    for (int i = 0; i < glyphs.count; ++i)
        lcd.Put(cell + i, glyphs.cells[i]);
    return glyphs.count;
}

// Stars show that a password is set without giving its digits; zeros stand for none.
int PasswordPlaceholder(int password)
{
    return password > 0 ? LCD_GLYPH_STAR : DigitGlyph(0);
}

void LcdShowPasswordEntry(CPanelLcd& lcd, int language, int password, bool entering, const int digits[4])
{
    lcd.ClearRange(0, 3 * LCD_PAGE_CELLS);
    LcdPutMenuLabel(lcd, MENU_LABEL_PASSWORD, language, 0);
    // The longest password label, the Spanish one, ends at cell 9, so the mark at cell 11
    // overwrites no label.
    lcd.Put(11, password > 0 ? LCD_GLYPH_CHECK : LCD_GLYPH_CROSS);
    // The digits array is read only while entering; otherwise each of the four places shows the
    // same placeholder.
    for (int d = 0; d < 4; ++d)
        lcd.Put(PANEL_PASSWORD_FIRST_DIGIT + d, entering ? LcdHexDigitGlyph(digits[d]) : PasswordPlaceholder(password));
}

void LcdShowNoParameter(CPanelLcd& lcd, int cell)
{
    LcdWriter(lcd, cell).Text(0, 0, "NO PARAMETER");
}

namespace {

// Sizes the name table and bounds the language number in LcdPutLanguageName, so both change
// together when a language is added.
enum : int { LANGUAGE_NAME_COUNT = 10 };

// A language's own letters in its name: the cell and the glyph.
struct NameLetter {
    int language;
    // Counted from the start of the line, where the name begins at column 1: column 5 is the fifth
    // letter, the C of FRANCAIS.
    int column;
    int glyph;
};
const NameLetter kNameLetters[] = {
    {PANEL_LANG_FRENCH, 5, 503}, // Ç
    {PANEL_LANG_SPANISH, 5, 392}, // Ñ
    {PANEL_LANG_TURKISH, 2, 727}, // Ü
    {PANEL_LANG_TURKISH, 5, 705}, // Ç
};

} // namespace

// Writes the name from column 1 of the line, leaving column 0 untouched. Unlike MenuLabelOf, a
// language out of range writes nothing.
void LcdPutLanguageName(CPanelLcd& lcd, int line, int language)
{
    // Each language named in its own writing; Chinese as wide glyphs.
    static const char* const kNames[LANGUAGE_NAME_COUNT] = {
        "ENGLISH", "FRANCAIS", "ESPANOL", "ITALIANO", "DEUTSCH", "PORTUGUES", "[51][114][18][19]", "POLSKI",
        "РУССКИЙ", "TURKCE"};
    if (language < 1 || language > LANGUAGE_NAME_COUNT)
        return;
    // The language goes along with the text because LetterGlyphOf maps Cyrillic only for Russian.
    const MenuLabelGlyphs name = LabelTextGlyphs(kNames[language - 1], language);
    const int first = LCD_COLUMNS * line + 1;
    for (int i = 0; i < name.count; ++i)
        lcd.Put(first + i, name.cells[i]);
    // Must follow the name, as it overwrites plain letters already put there. The whole table is
    // walked because a language can have several rows: Turkish replaces both its U and its C.
    for (const NameLetter& l : kNameLetters)
        if (l.language == language)
            lcd.Put(LCD_COLUMNS * line + l.column, l.glyph);
}
