// The weekday names of the status screens and clock pages, both station
// kinds, in the ten menu languages.
#include "panel/PanelWeekdays.h"

#include "link/PanelState.h"

namespace {

// The four-cell names of the English menus (a dot ends the three-letter
// ones) and the two-letter ones of the other Latin-alphabet menus, Sunday
// first.
const char* const kEnglishDays[7] = {"Sun.", "Mon.", "Tues", "Wed.", "Thur", "Fri.", "Sat."};
const int SATURDAY = 6;
const char* const kShortDays[][7] = {
    {"DI", "LU", "MA", "ME", "JE", "VE", "SA"}, // French
    {"DO", "LU", "MA", "MI", "JU", "VI", "SA"}, // Spanish
    {"DO", "LU", "MA", "ME", "GI", "VE", "SA"}, // Italian
    {"SO", "MO", "DI", "MI", "DO", "FR", "SA"}, // German
    {"DO", "SE", "TE", "QU", "QI", "SE", "SA"}, // Portuguese
};
// Polish Sunday leaves its second cell blank.
const char* const kPolishDays[7] = {"N ", "PN", "WT", "SR", "CZ", "PT", "SO"};
// Turkish: a capital and a small letter; Wednesday starts with Ç.
const char* const kTurkishDays[7] = {"Pz", "Pt", "Sa", "Ca", "Pe", "Cu", "Ct"};
const int TURKISH_C_CEDILLA = 705;
// Russian: two Cyrillic capitals each, as offsets from А (ВС ПН ВТ СР ЧТ ПТ СБ).
const int kRussianDays[7][2] = {{2, 18}, {16, 14}, {2, 19}, {18, 17}, {24, 19}, {16, 19}, {18, 1}};
// The two-cell abbreviation of Russian Wednesday is a form of its own: the
// capital С and a small р (the Latin p's glyph draws the same letter).
const int RUSSIAN_WEDNESDAY = 3;
const int RUSSIAN_CAPITAL_ES = 18;
// Chinese: the wide glyphs of 星 and the day's character in the menu table.
const int kChineseWeek = 39;
const int kChineseDays[7] = {36, 40, 41, 42, 43, 44, 45};

void PutRussianName(CPanelLcd& lcd, int weekday, int first, int second)
{
    lcd.Put(first, LCD_GLYPH_CYRILLIC_FIRST + kRussianDays[weekday][0]);
    lcd.Put(second, LCD_GLYPH_CYRILLIC_FIRST + kRussianDays[weekday][1]);
}

} // namespace

void LcdPutWeekdayName(CPanelLcd& lcd, int language, int weekday, int first, int second)
{
    if (weekday < 0 || weekday > 6)
        return;
    const bool latin = language >= PANEL_LANG_FRENCH && language <= PANEL_LANG_PORTUGUESE;
    const bool known = language >= PANEL_LANG_ENGLISH && language <= PANEL_LANG_TURKISH;
    // Saturday of the Latin-alphabet menus and of an unknown language is
    // the English four-cell name; an unknown language names no other day.
    if (language == PANEL_LANG_ENGLISH || (weekday == SATURDAY && (latin || !known))) {
        for (int i = 0; i < 4; ++i)
            lcd.Put(first + i, CharToLcdGlyph(kEnglishDays[weekday][i]));
    } else if (!known) {
        return;
    } else if (language == PANEL_LANG_CHINESE) {
        lcd.Put(first, LCD_GLYPH_WIDE_BUILTIN);
        lcd.Put(first + 1, kChineseWeek);
        lcd.Put(first + 2, LCD_GLYPH_WIDE_BUILTIN);
        lcd.Put(first + 3, kChineseDays[weekday]);
    } else if (language == PANEL_LANG_RUSSIAN) {
        PutRussianName(lcd, weekday, first, second);
    } else {
        LcdPutWeekdayAbbrev(lcd, language, weekday, first, second);
    }
}

void LcdPutWeekdayAbbrev(CPanelLcd& lcd, int language, int weekday, int first, int second)
{
    if (weekday < 0 || weekday > 6)
        return;
    if (language == PANEL_LANG_RUSSIAN && weekday == RUSSIAN_WEDNESDAY) {
        lcd.Put(first, LCD_GLYPH_CYRILLIC_FIRST + RUSSIAN_CAPITAL_ES);
        lcd.Put(second, CharToLcdGlyph('p'));
        return;
    }
    if (language == PANEL_LANG_RUSSIAN) {
        PutRussianName(lcd, weekday, first, second);
        return;
    }
    const bool known = language >= PANEL_LANG_ENGLISH && language <= PANEL_LANG_TURKISH;
    // Saturday of languages 1-7 and of an unknown one is one shared form;
    // an unknown language names no other day.
    if (!known && weekday != SATURDAY)
        return;
    const bool sharedSaturday = weekday == SATURDAY && (!known || language <= PANEL_LANG_CHINESE);
    const char* text = kEnglishDays[weekday];
    if (!sharedSaturday && language >= PANEL_LANG_FRENCH && language <= PANEL_LANG_PORTUGUESE)
        text = kShortDays[language - PANEL_LANG_FRENCH][weekday];
    else if (language == PANEL_LANG_POLISH)
        text = kPolishDays[weekday];
    else if (language == PANEL_LANG_TURKISH)
        text = kTurkishDays[weekday];
    if (language == PANEL_LANG_TURKISH && weekday == 3) {
        lcd.Put(first, TURKISH_C_CEDILLA);
        lcd.Put(second, CharToLcdGlyph('a'));
        return;
    }
    lcd.Put(first, CharToLcdGlyph(text[0]));
    lcd.Put(second, CharToLcdGlyph(text[1]));
}

std::vector<std::vector<int>> PanelWeekdayAbbrevChoices(int language)
{
    std::vector<std::vector<int>> days;
    for (int w = 0; w < 7; ++w) {
        CPanelLcd cells;
        LcdPutWeekdayAbbrev(cells, language, w, 0, 1);
        days.push_back({cells.Cell(0), cells.Cell(1)});
    }
    return days;
}

int PanelWeekdayOfGlyphs(int language, int first, int second)
{
    if (language < 1 || language > 10)
        return 0;
    const std::vector<std::vector<int>> days = PanelWeekdayAbbrevChoices(language);
    int byFirst = -1, matches = 0;
    for (int w = 0; w < 7; ++w) {
        if (days[size_t(w)][0] != first)
            continue;
        if (days[size_t(w)][1] == second)
            return w;
        byFirst = w;
        ++matches;
    }
    return matches == 1 ? byFirst : 0;
}
