// The panel's labels in the ten languages: the fields they fit, the letters
// each language writes with, and every page of both station kinds walked in
// every language through the machine, its labels the language's.
#include "tests/panel_ladder_model/LadderItemPagesFixture.h"

#include "fbd/CFBDProgram.h"
#include "panel_fbd/FbdPanelStation.h"
#include "panel/PanelLabels.h"
#include "panel/PanelLetterGlyphs.h"
#include "panel/PanelWeekdays.h"
#include "tests/support/PanelKeyScript.h"

#include <set>

namespace {

// The first and last column a label takes when written from column 0.
struct Extent {
    int first, last;
};

Extent ExtentOf(int label, int language)
{
    const MenuLabelGlyphs g = MenuLabelOf(label, language);
    int first = 0;
    while (first < g.count && g.cells[first] == LCD_GLYPH_BLANK)
        ++first;
    return {first, g.count - 1};
}

TEST(PanelLabelTest, SettingsAndAnalogLabelsTakeTheirColumnsInEveryLanguage)
{
    // Last column of each label, English to Turkish; the settings labels
    // start in column 0 but where a first column is given.
    struct Row {
        int label;
        int last[PANEL_LANGUAGE_COUNT];
        int first[PANEL_LANGUAGE_COUNT];
    };
    const Row rows[] = {
        {MENU_LABEL_SET_MODULE_ID, {5, 5, 6, 5, 6, 8, 6, 7, 9, 8}, {}},
        {MENU_LABEL_SET_REMOTE_IO, {9, 9, 9, 9, 9, 9, 7, 9, 12, 7}, {}},
        {MENU_LABEL_SET_BACKLIGHT, {8, 10, 12, 12, 4, 8, 3, 9, 8, 8}, {0, 0, 4, 4, 0, 0, 0, 0, 0, 0}},
        {MENU_LABEL_SET_M_KEEP, {5, 10, 9, 10, 10, 10, 5, 8, 10, 6}, {}},
        {MENU_LABEL_SET_IO_NUMBER, {9, 9, 9, 9, 9, 9, 6, 9, 8, 11}, {}},
        {MENU_LABEL_SET_IO_ALARM, {8, 8, 8, 8, 8, 9, 6, 8, 9, 9}, {}},
        {MENU_LABEL_SET_C_KEEP, {5, 10, 9, 10, 10, 10, 4, 8, 10, 6}, {}},
        {MENU_LABEL_SET_Z_KEYS, {4, 4, 5, 4, 5, 7, 5, 6, 9, 9}, {}},
        {MENU_LABEL_SET_RS485, {8, 8, 8, 8, 8, 8, 9, 10, 8, 8}, {}},
        {MENU_LABEL_SET_REGISTERS, {5, 5, 5, 5, 5, 5, 5, 8, 5, 8}, {}},
        {MENU_LABEL_SET_RETENTIVE, {8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, {}},
        // Written from column 4: gain columns 4-7 (Portuguese 4-8, Polish,
        // Russian and Turkish 4-9).
        {MENU_LABEL_GAIN, {3, 3, 3, 3, 3, 4, 3, 5, 5, 5}, {}},
        // Written from column 2: offset columns 4-9 (German 3-9, Russian
        // 2-9, Chinese and Turkish 4-7).
        {MENU_LABEL_OFFSET, {7, 7, 7, 7, 7, 7, 5, 7, 7, 5}, {2, 2, 2, 2, 1, 2, 2, 2, 0, 2}},
    };
    for (const Row& row : rows)
        for (int lang = 1; lang <= PANEL_LANGUAGE_COUNT; ++lang) {
            const Extent e = ExtentOf(row.label, lang);
            EXPECT_EQ(row.last[lang - 1], e.last) << "label " << row.label << " language " << lang;
            EXPECT_EQ(row.first[lang - 1], e.first) << "label " << row.label << " language " << lang;
            EXPECT_NE(LCD_GLYPH_BLANK, MenuLabelOf(row.label, lang).cells[e.last]);
        }
    // The FBD list's fields: the password nine cells, the others as long as
    // the line allows, the Chinese list without the network I/O status.
    for (int lang = 1; lang <= PANEL_LANGUAGE_COUNT; ++lang) {
        EXPECT_LE(MenuLabelOf(MENU_LABEL_FBD_PASSWORD, lang).count, 9) << lang;
        EXPECT_LE(MenuLabelOf(MENU_LABEL_LANGUAGE, lang).count, 8) << lang;
        EXPECT_LE(MenuLabelOf(MENU_LABEL_FBD, lang).count, lang == PANEL_LANG_CHINESE ? 10 : 3) << lang;
    }
}

// The letters beyond A-Z each language's labels are written with: the
// code page's own codes, Cyrillic for Russian, nothing else.
TEST(PanelLabelTest, EachLanguageWritesWithItsOwnLetterCodes)
{
    const std::set<int> allowed[PANEL_LANGUAGE_COUNT] = {
        {}, {391, 475}, {392, 470}, {}, {397}, {470, 473}, {}, {415, 416, 417, 420}, {}, {705, 713, 724},
    };
    for (int label = 0; label < MENU_LABEL_COUNT; ++label)
        for (int lang = 1; lang <= PANEL_LANGUAGE_COUNT; ++lang) {
            const MenuLabelGlyphs g = MenuLabelOf(label, lang);
            EXPECT_TRUE(g.ok) << "label " << label << " language " << lang;
            EXPECT_LE(g.count, LCD_COLUMNS - 1) << "label " << label << " language " << lang;
            for (int i = 0; i < g.count; ++i) {
                const int c = g.cells[i];
                if (c == LCD_GLYPH_WIDE_BUILTIN) {
                    ++i;
                    continue;
                }
                const bool plain = c >= LCD_GLYPH_BLANK && c <= 'z' + LCD_GLYPH_OFFSET;
                const bool cyrillic = c >= LCD_GLYPH_CYRILLIC_FIRST && c <= LCD_GLYPH_CYRILLIC_LAST;
                EXPECT_TRUE(plain || (cyrillic && lang == PANEL_LANG_RUSSIAN) || allowed[lang - 1].count(c))
                    << "label " << label << " language " << lang << " code " << c;
            }
        }
    // The code page: a letter's code by the menus' character set.
    struct { unsigned letter; bool turkish; int glyph; } letters[] = {
        {0xC9, false, 391}, {0xC8, false, 475}, {0xD1, false, 392}, {0xD3, false, 470}, {0xDC, false, 397},
        {0xC7, false, 473}, {0x141, false, 415}, {0x104, false, 420}, {0xC7, true, 705}, {0x130, true, 713},
        {0x15E, true, 724}, {0xDC, true, 727}, {'x', false, -1},
    };
    for (const auto& l : letters)
        EXPECT_EQ(l.glyph, GlyphOfLetter(l.letter, l.turkish)) << std::hex << l.letter;
    // Every code of the accented ranges that is no box piece is a letter.
    for (int code = 391; code <= 475; ++code) {
        const bool boxPiece = (code >= 407 && code <= 412) || code == 472 || code == 474;
        EXPECT_EQ(!boxPiece, LetterOfGlyph(code) != nullptr) << code;
    }
    for (int code = 705; code <= 724; ++code)
        EXPECT_NE(nullptr, LetterOfGlyph(code)) << code;
}

// The two-cell weekday forms of the languages with letters of their own:
// Turkish a capital and a small letter (Wednesday's Ç), Polish Sunday one
// letter.
TEST(PanelLabelTest, WeekdayAbbreviationsOfTurkishAndPolish)
{
    CPanelLcd lcd;
    struct { int language, weekday, first, second; } rows[] = {
        {PANEL_LANG_TURKISH, 3, 705, 'a' + LCD_GLYPH_OFFSET},
        {PANEL_LANG_TURKISH, 0, 'P' + LCD_GLYPH_OFFSET, 'z' + LCD_GLYPH_OFFSET},
        {PANEL_LANG_POLISH, 0, 'N' + LCD_GLYPH_OFFSET, LCD_GLYPH_BLANK},
        {PANEL_LANG_POLISH, 1, 'P' + LCD_GLYPH_OFFSET, 'N' + LCD_GLYPH_OFFSET},
    };
    for (const auto& row : rows) {
        lcd.Put(0, LCD_GLYPH_DOT);
        lcd.Put(5, LCD_GLYPH_DOT);
        LcdPutWeekdayAbbrev(lcd, row.language, row.weekday, 0, 5);
        EXPECT_EQ(row.first, lcd.Cell(0)) << row.language << " " << row.weekday;
        EXPECT_EQ(row.second, lcd.Cell(5)) << row.language << " " << row.weekday;
    }
}

// Each item page of a ladder station and one of its labels at its cell.
struct LadderLabelAt {
    int item;
    const char* keys; // pressed after entering
    int label;
    int cell;
};

const LadderLabelAt kLadderPages[] = {
    {PANEL_ITEM_SET, "", MENU_LABEL_SET_MODULE_ID, 0},
    {PANEL_ITEM_SET, "", MENU_LABEL_SET_BACKLIGHT, 32},
    {PANEL_ITEM_SET, "", MENU_LABEL_SET_M_KEEP, 48},
    {PANEL_ITEM_ANALOG_SET, "", MENU_LABEL_GAIN, 4},
    {PANEL_ITEM_ANALOG_SET, "", MENU_LABEL_OFFSET, 50},
    {PANEL_ITEM_CLEAR_PROG, "", MENU_LABEL_CLEAR_PROG, 0},
    {PANEL_ITEM_CLEAR_PROG, "", MENU_LABEL_YES, 33},
    {PANEL_ITEM_CLEAR_PROG, "", MENU_LABEL_NO, 49},
    {PANEL_ITEM_WRITE, "", MENU_LABEL_PLC_TO_SD, 0},
    {PANEL_ITEM_READ, "", MENU_LABEL_SD_TO_PLC, 0},
    {PANEL_ITEM_INITIAL, "", MENU_LABEL_INITIAL, 1},
    {PANEL_ITEM_INITIAL, "", MENU_LABEL_LADDER, 33},
    {PANEL_ITEM_OUTPUT_RECORD, "", MENU_LABEL_OUTPUT_RECORD, 0},
    {PANEL_ITEM_FORMAT_CARD, "", MENU_LABEL_FORMAT_CARD, 0},
    {PANEL_ITEM_NETCONFIG, "", MENU_LABEL_NET_SUBNET_MASK, 17},
    {PANEL_ITEM_NETCONFIG, "OK", MENU_LABEL_NET_IP_ADDRESS, 0},
    {PANEL_ITEM_NET_IO_SET, "", MENU_LABEL_NET_IO_SET_WORD, 48},
    {PANEL_ITEM_MODBUS_SET, "", MENU_LABEL_MODBUS_CHANNEL, 32},
    {PANEL_ITEM_MAIL_DATA, "", MENU_LABEL_MAIL_SENDER, 128},
    {PANEL_ITEM_PASSWORD, "", MENU_LABEL_PASSWORD, 0},
};

class PanelLabelPages : public LadderItemPages {
protected:
    // The label's glyphs stand in the store from `cell`.
    void ExpectLabelAt(int label, int language, int cell, const std::string& where)
    {
        const MenuLabelGlyphs g = MenuLabelOf(label, language);
        ASSERT_GT(g.count, 0) << where;
        for (int i = 0; i < g.count; ++i)
            EXPECT_EQ(g.cells[i], m.Lcd().Cell(cell + i)) << where << " cell " << cell + i;
    }
};

TEST_F(PanelLabelPages, EveryLadderPageShowsTheMenuLanguage)
{
    for (int lang = 1; lang <= PANEL_LANGUAGE_COUNT; ++lang) {
        const std::string language = " language " + std::to_string(lang);
        for (const LadderLabelAt& page : kLadderPages) {
            p->m_nMenuLanguage = lang;
            Keys("ESC ESC ESC");
            Enter(page.item);
            Keys(page.keys);
            ExpectLabelAt(page.label, lang, page.cell, "item " + std::to_string(page.item) + language);
        }
        // The settings' other sub-pages: Down past the last line of one.
        Keys("ESC ESC ESC");
        Enter(PANEL_ITEM_SET);
        Keys("DOWN DOWN DOWN DOWN");
        ExpectLabelAt(MENU_LABEL_SET_IO_NUMBER, lang, 0, "sub-page 2" + language);
        ExpectLabelAt(MENU_LABEL_SET_Z_KEYS, lang, 48, "sub-page 2" + language);
        Keys("DOWN DOWN DOWN DOWN");
        ExpectLabelAt(MENU_LABEL_SET_RETENTIVE, lang, 32, "sub-page 3" + language);
        // The language list names every language its own way, whatever the
        // menu language.
        Keys("ESC ESC ESC");
        Enter(PANEL_ITEM_LANGUAGE);
        EXPECT_EQ(LCD_GLYPH_WIDE_BUILTIN, m.Lcd().Cell(LCD_COLUMNS * 6 + 1)) << language;
        EXPECT_EQ(51, m.Lcd().Cell(LCD_COLUMNS * 6 + 2)) << "中" << language;
        EXPECT_EQ(503, m.Lcd().Cell(LCD_COLUMNS * 1 + 5)) << "FRANÇAIS" << language;
        EXPECT_EQ(LCD_GLYPH_CYRILLIC_FIRST + 17, m.Lcd().Cell(LCD_COLUMNS * 8 + 1)) << "РУССКИЙ" << language;
        EXPECT_EQ(727, m.Lcd().Cell(LCD_COLUMNS * 9 + 2)) << "TÜRKÇE" << language;
    }
}

// The FBD station's list, its confirmation pages and item pages.
class FbdLabelPages : public ::testing::Test {
protected:
    FbdLabelPages() : station(p, [] {}), m(station)
    {
        station.m_pcClock = FixedClock;
        m.Show();
    }
    ~FbdLabelPages() override { p.m_ItemList.DeleteAll(); }
    void Keys(const std::string& script) { PressKeys(m, script); }
    void ShowList()
    {
        m.Show();
        Keys("ESC");
    }
    void Enter(int line)
    {
        ShowList();
        for (int i = 0; i < line; ++i)
            Keys("DOWN");
        Keys("OK");
    }
    void ExpectLabelAt(int label, int language, int cell, const std::string& where)
    {
        const MenuLabelGlyphs g = MenuLabelOf(label, language);
        ASSERT_GT(g.count, 0) << where;
        for (int i = 0; i < g.count; ++i)
            EXPECT_EQ(g.cells[i], m.Lcd().Cell(cell + i)) << where << " cell " << cell + i;
    }

    CFBDProgram p;
    FbdPanelStation station;
    CPanelMachine m;
};

TEST_F(FbdLabelPages, TheListAndEveryPageShowTheMenuLanguage)
{
    const int stopList[] = {MENU_LABEL_FBD, MENU_LABEL_PARAMETER, MENU_LABEL_RUN, MENU_LABEL_DATA_REGISTER,
                            MENU_LABEL_CLEAR_PROG, MENU_LABEL_PLC_TO_SD, MENU_LABEL_SD_TO_PLC, MENU_LABEL_SET,
                            MENU_LABEL_SET_RTC, MENU_LABEL_ANALOG_SET, MENU_LABEL_FBD_PASSWORD, MENU_LABEL_LANGUAGE,
                            MENU_LABEL_INITIAL, MENU_LABEL_OUTPUT_RECORD, MENU_LABEL_FORMAT_CARD,
                            MENU_LABEL_NET_CONFIG, MENU_LABEL_NET_IO_SET, MENU_LABEL_MODBUS_SET,
                            MENU_LABEL_MAIL_DATA};
    struct { int line; int label; int cell; } pages[] = {
        {4, MENU_LABEL_CLEAR_PROG, 0}, {4, MENU_LABEL_YES, 33}, {4, MENU_LABEL_NO, 49},
        {5, MENU_LABEL_PLC_TO_SD, 0},  {6, MENU_LABEL_SD_TO_PLC, 0}, {13, MENU_LABEL_OUTPUT_RECORD, 0},
        {14, MENU_LABEL_FORMAT_CARD, 0}, {12, MENU_LABEL_INITIAL, 1}, {12, MENU_LABEL_FBD_STATUS_WORD, 33},
        {10, MENU_LABEL_FBD_PASSWORD, 0},
    };
    for (int lang = 1; lang <= PANEL_LANGUAGE_COUNT; ++lang) {
        const std::string language = " language " + std::to_string(lang);
        p.m_nMenuLanguage = lang;
        ShowList();
        for (int line = 0; line < int(std::size(stopList)); ++line)
            ExpectLabelAt(stopList[line], lang, LCD_COLUMNS * line + 1, "line " + std::to_string(line) + language);
        for (const auto& page : pages) {
            Enter(page.line);
            ExpectLabelAt(page.label, lang, page.cell, "line " + std::to_string(page.line) + language);
        }
        // The run page: the Latin run word but in Chinese, then the question.
        Enter(2);
        const int word = lang == PANEL_LANG_CHINESE ? PANEL_LANG_CHINESE : PANEL_LANG_ENGLISH;
        ExpectLabelAt(MENU_LABEL_RUN, word, 0, "run page" + language);
        ExpectLabelAt(MENU_LABEL_RUN_QUESTION, lang, 4, "run page" + language);
        // The system and analog pages: English keeps the FBD's own words.
        Enter(9);
        ExpectLabelAt(MENU_LABEL_GAIN, lang, 4, "analog page" + language);
        ExpectLabelAt(MENU_LABEL_OFFSET, lang, LCD_COLUMNS + 2, "analog page" + language);
        if (lang != PANEL_LANG_ENGLISH) {
            Enter(7);
            ExpectLabelAt(MENU_LABEL_SET_MODULE_ID, lang, 0, "system page" + language);
        }
        Enter(11);
        EXPECT_EQ(LCD_GLYPH_CYRILLIC_FIRST + 17, m.Lcd().Cell(LCD_COLUMNS * 8 + 1)) << "РУССКИЙ" << language;
    }
    // In RUN the Chinese list leaves the network I/O status line blank.
    p.m_nMenuLanguage = PANEL_LANG_CHINESE;
    p.m_bSimulating = 1;
    ShowList();
    ExpectLabelAt(MENU_LABEL_STOP, PANEL_LANG_CHINESE, LCD_COLUMNS * 2 + 1, "RUN layout");
    for (int c = 0; c < LCD_COLUMNS; ++c)
        EXPECT_EQ(LCD_GLYPH_BLANK, m.Lcd().Cell(LCD_COLUMNS * 9 + c)) << c;
}

} // namespace

// The card and network lines: their Latin texts (the longer ones padded to
// clear fifteen cells) and the widths of their Chinese forms.
TEST(PanelLabelTest, CardAndNetworkLabelsKeepTheirWidths)
{
    const struct {
        int label;
        int latinCells;
        int chineseCells;
    } rows[] = {
        {MENU_LABEL_PLC_TO_SD, 9, 9},       {MENU_LABEL_SD_TO_PLC, 9, 9},    {MENU_LABEL_OUTPUT_RECORD, 15, 12},
        {MENU_LABEL_FORMAT_CARD, 15, 8},    {MENU_LABEL_NET_CONFIG, 15, 8},  {MENU_LABEL_NET_IO_SET, 15, 11},
        {MENU_LABEL_MODBUS_SET, 15, 10},    {MENU_LABEL_MAIL_DATA, 15, 8},   {MENU_LABEL_NET_IO_STATUS, 15, 0},
    };
    for (const auto& r : rows)
        for (int lang = 1; lang <= PANEL_LANGUAGE_COUNT; ++lang)
            EXPECT_EQ(lang == PANEL_LANG_CHINESE ? r.chineseCells : r.latinCells, MenuLabelOf(r.label, lang).count)
                << "label " << r.label << " language " << lang;
}

// The weekday names by menu language: English four cells (a dot ends the
// three-letter names; Tuesday and Thursday fill all four), Saturday of the
// Latin-alphabet menus the English name, an unknown language Saturday
// alone; the two-cell forms share one Saturday across languages 1-7.
TEST(PanelLabelTest, WeekdayNamesAndTheSharedSaturday)
{
    auto name = [](int language, int weekday) {
        CPanelLcd lcd;
        for (int c = 0; c < 4; ++c)
            lcd.Put(c, LCD_GLYPH_BLANK);
        LcdPutWeekdayName(lcd, language, weekday, 0, 1);
        std::string text;
        for (int c = 0; c < 4; ++c)
            text += LcdGlyphToChar(lcd.Cell(c));
        return text;
    };
    struct { int language, weekday; const char* shown; } rows[] = {
        {PANEL_LANG_ENGLISH, 0, "Sun."}, {PANEL_LANG_ENGLISH, 2, "Tues"}, {PANEL_LANG_ENGLISH, 4, "Thur"},
        {PANEL_LANG_ENGLISH, 6, "Sat."}, {PANEL_LANG_FRENCH, 1, "LU  "},  {PANEL_LANG_FRENCH, 6, "Sat."},
        {PANEL_LANG_PORTUGUESE, 6, "Sat."}, {PANEL_LANG_POLISH, 6, "SO  "}, {PANEL_LANG_TURKISH, 6, "Ct  "},
        {11, 1, "    "}, {11, 6, "Sat."}, {PANEL_LANG_ENGLISH, 7, "    "},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.shown, name(row.language, row.weekday)) << row.language << " " << row.weekday;

    auto abbrev = [](int language, int weekday) {
        CPanelLcd lcd;
        lcd.Put(0, LCD_GLYPH_BLANK);
        lcd.Put(1, LCD_GLYPH_BLANK);
        LcdPutWeekdayAbbrev(lcd, language, weekday, 0, 1);
        return std::string{LcdGlyphToChar(lcd.Cell(0)), LcdGlyphToChar(lcd.Cell(1))};
    };
    const std::string saturday = abbrev(PANEL_LANG_ENGLISH, 6);
    for (int language = PANEL_LANG_ENGLISH; language <= PANEL_LANG_CHINESE; ++language)
        EXPECT_EQ(saturday, abbrev(language, 6)) << language;
    EXPECT_EQ(saturday, abbrev(0, 6)) << "an unknown language";
    EXPECT_EQ("  ", abbrev(0, 3)) << "an unknown language names no other day";
    EXPECT_EQ("Tu", abbrev(PANEL_LANG_ENGLISH, 2));
    EXPECT_EQ("SO", abbrev(PANEL_LANG_POLISH, 6));

    // Russian Wednesday: the name is the two capitals, the abbreviation its
    // own form with a small second letter; the other days share one form.
    auto cells = [](void (*put)(CPanelLcd&, int, int, int, int), int weekday) {
        CPanelLcd lcd;
        put(lcd, PANEL_LANG_RUSSIAN, weekday, 0, 1);
        return std::pair<int, int>{lcd.Cell(0), lcd.Cell(1)};
    };
    const int es = LCD_GLYPH_CYRILLIC_FIRST + 18, er = LCD_GLYPH_CYRILLIC_FIRST + 17;
    EXPECT_EQ(std::make_pair(es, er), cells(LcdPutWeekdayName, 3));
    EXPECT_EQ(std::make_pair(es, CharToLcdGlyph('p')), cells(LcdPutWeekdayAbbrev, 3));
    for (int weekday : {0, 4, 6})
        EXPECT_EQ(cells(LcdPutWeekdayName, weekday), cells(LcdPutWeekdayAbbrev, weekday)) << weekday;
}
