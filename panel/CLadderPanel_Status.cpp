// The status screen of the emulated controller: I/O, keys, outputs, the
// clock and date, the marker, timer, counter, clock switch and comparator
// grids, the analog, temperature and AQ values, or the active HMI screen;
// and the weekday names in the menu language.
#include "panel/CLadderPanel.h"

#include "ladder/CLadderProgram.h"
#include "link/CProgramBase.h"
#include "link/ParamText.h"
#include "panel/PanelStation.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The four-cell abbreviations of the English menus and the two-letter ones
// of the other Latin-alphabet menus, Sunday first.
const char* const kEnglishDays[7] = {"Sun.", "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat."};
// Rows are picked by language - PANEL_LANG_FRENCH, so their order has to follow the language codes
// from French to Portuguese.
const char* const kShortDays[][7] = {
    {"DI", "LU", "MA", "ME", "JE", "VE", "SA"}, // French
    {"DO", "LU", "MA", "MI", "JU", "VI", "SA"}, // Spanish
    {"DO", "LU", "MA", "ME", "GI", "VE", "SA"}, // Italian
    {"SO", "MO", "DI", "MI", "DO", "FR", "SA"}, // German
    {"DO", "SE", "TE", "QU", "QI", "SE", "SA"}, // Portuguese
};
const char* const kPolishDays[7] = {"ND", "PN", "WT", "SR", "CZ", "PT", "SO"};
const char* const kTurkishDays[7] = {"PZ", "PT", "SA", "CA", "PE", "CU", "CT"};
// Russian: two Cyrillic capitals each, as offsets from А (ВС ПН ВТ СР ЧТ ПТ СБ).
const int kRussianDays[7][2] = {{2, 18}, {16, 14}, {2, 19}, {18, 17}, {24, 19}, {16, 19}, {18, 1}};
// Chinese: the wide glyphs of 星 and the day's character in the menu table.
const int kChineseWeek = 39;
// Sunday has a glyph apart, 36; Monday to Saturday run from 40 to 45.
const int kChineseDays[7] = {36, 40, 41, 42, 43, 44, 45};

enum : int { STATUS_PAGE_BLANK_LIMIT = 17 };

} // namespace

// Simulating or monitoring counts as live: the I/O page then reads RUN, and the AQ page shows
// monitored values instead of the program's settings.
bool CLadderPanel::IsLive() const
{
    return m_p.m_bSimulating || m_p.m_bMonitoring;
}

bool CLadderPanel::IsRunning() const
{
    return IsLive();
}

PanelClock CLadderPanel::Clock() const
{
    return m_p.m_bLinked ? RelayPanelClock() : m_pcClock();
}

// English fills four cells from first, and Chinese fills the same four with two wide characters;
// neither uses second. The other languages put one letter in first and one in second.
void CLadderPanel::LcdPutWeekdayName(int weekday, int first, int second)
{
    if (weekday < 0 || weekday > 6)
        return;
    const int language = m_p.m_nMenuLanguage;
    if (language == PANEL_LANG_ENGLISH) {
        for (int i = 0; i < 4; ++i)
            m_lcd.Put(first + i, CharToLcdGlyph(kEnglishDays[weekday][i]));
    } else if (language == PANEL_LANG_CHINESE) {
        // Each wide character takes two cells, the LCD_GLYPH_WIDE_BUILTIN code and then the index
        // of the glyph, so the order of these writes matters to the pair.
        m_lcd.Put(first, LCD_GLYPH_WIDE_BUILTIN);
        m_lcd.Put(first + 1, kChineseWeek);
        m_lcd.Put(first + 2, LCD_GLYPH_WIDE_BUILTIN);
        m_lcd.Put(first + 3, kChineseDays[weekday]);
    } else {
        LcdPutWeekdayAbbrev(weekday, first, second);
    }
}

// Takes two separate cells, so the letters need not be neighbours. A language without a table
// here, Chinese included, gets the first two letters of the English name.
void CLadderPanel::LcdPutWeekdayAbbrev(int weekday, int first, int second)
{
    if (weekday < 0 || weekday > 6)
        return;
    const int language = m_p.m_nMenuLanguage;
    if (language == PANEL_LANG_RUSSIAN) {
        // The offsets count Ё as a letter after Е, so П is 16 and С is 18, each one more than its
        // distance from А in Unicode.
        m_lcd.Put(first, LCD_GLYPH_CYRILLIC_FIRST + kRussianDays[weekday][0]);
        m_lcd.Put(second, LCD_GLYPH_CYRILLIC_FIRST + kRussianDays[weekday][1]);
        return;
    }
    const char* text = kEnglishDays[weekday];
    // The range test bounds the table index, which works only while the five language codes from
    // French to Portuguese are consecutive.
    if (language >= PANEL_LANG_FRENCH && language <= PANEL_LANG_PORTUGUESE)
        text = kShortDays[language - PANEL_LANG_FRENCH][weekday];
    else if (language == PANEL_LANG_POLISH)
        text = kPolishDays[weekday];
    else if (language == PANEL_LANG_TURKISH)
        text = kTurkishDays[weekday];
    m_lcd.Put(first, CharToLcdGlyph(text[0]));
    m_lcd.Put(second, CharToLcdGlyph(text[1]));
}

void CLadderPanel::LcdShowStatusScreen()
{
    m_p.m_nPanelScreenMode = PANEL_MODE_STATUS;
    m_lcd.m_bBlockPageAtTop = 0;
    // The page builders write only the cells they need and rely on the rest being blank.
    m_lcd.Clear();
    // Set before the page is built, because StatusIoPage moves the cursor to its own cell
    // afterwards.
    m_p.m_nPanelCursor = 0;
    // The screen shown is the active one the simulation tick chose, not
    // always the first.
    if (m_p.m_nActiveHmiScreens > 0 && m_p.m_nPanelHmiScreen >= 1 && m_p.m_nPanelHmiScreen < PANEL_HMI_SCREEN_NONE) {
        LcdShowHmiScreen(m_p.m_nPanelHmiScreen);
        return;
    }
    int page = m_p.m_nPanelStatusPage;
    // Other series have two M pages and two N pages instead of four, so their page numbers skip
    // the missing ones: 4 and 5 become 6 and 7 (N), 6 becomes 10 (T) and 13 becomes 17 (AQ). Pages
    // 0 to 3 are the same for both.
    if (!m_p.IsSeries3())
        page = page == 4 || page == 5 ? page + 2 : page > 5 ? page + 4 : page;
    switch (page) {
    case 0: StatusIoPage(); break;
    case 1: StatusExpansionPage(); break;
    // A page covers two high digits, so page 3 passes 2 and shows M21 to M2F and M30 to M3F, with
    // M20 at the start.
    case 2: case 3: case 4: case 5: StatusOperandGrid('M', STATUS_M, 2 * (page - 2)); break;
    case 6: case 7: case 8: case 9: StatusOperandGrid('N', STATUS_N, 2 * (page - 6)); break;
    case 10: StatusOperandGrid('T', STATUS_T, 0); break;
    case 11: StatusOperandGrid('C', STATUS_C, 0); break;
    case 12: StatusOperandGrid('R', STATUS_R, 0); break;
    case 13: StatusOperandGrid('G', STATUS_G, 0); break;
    case 14: StatusAnalogPage(1); break;
    case 15: StatusAnalogPage(5); break;
    case 16: StatusTemperaturePage(); break;
    case 17: StatusOutputPage(); break;
    // A page number outside 0 to 17 leaves the cleared screen blank.
    default: break;
    }
}

namespace {

// An operand that is on shows the inverse form of its glyph, which lies LCD_GLYPH_INVERT_DELTA
// below the plain one. A slot outside the status image counts as off.
int StateGlyph(const CLadderProgram& p, int slot, int glyph, bool invertable = true)
{
    return invertable && slot >= 0 && slot < STATUS_IMAGE_SIZE && p.m_StatusImage[slot]
               ? glyph - LCD_GLYPH_INVERT_DELTA : glyph;
}

// The glyph of operand digit k (1-15) of a row: 1-9, then A-F.
int RowDigitGlyph(int k)
{
    return k < 10 ? DigitGlyph(k) : LCD_GLYPH_LETTER_A + k - 10;
}

// A row of states: letter, dot, then `count` digits from column 2.
void StateRow(CPanelLcd& lcd, const CLadderProgram& p, int line, char letter, int slot, int count, bool invert = true)
{
    // Digit k reads slot + k - 1 and lands in column k + 1, so the twelve inputs fill columns 2 to
    // 13. With invert false the digits stay plain whatever the image holds.
    LcdWriter w(lcd, 0);
    w.Char(line, 0, letter);
    w.Glyph(line, 1, LCD_GLYPH_DOT);
    for (int k = 1; k <= count; ++k)
        w.Glyph(line, 1 + k, StateGlyph(p, slot + k - 1, RowDigitGlyph(k), invert));
}

// The analog value text of the status pages: two decimals and at least two
// integer digits, five characters shown.
CString AnalogText(float value)
{
    // FormatFixedDecimals cuts to two decimals; a dot at index 1 means a single integer digit,
    // which gets a zero in front. So 3.14159 gives "03.14" and 10 gives "10.00".
    CString t = FormatFixedDecimals(value, 1, 2);
    const int dot = t.Find('.');
    if (dot == 1)
        t = "0" + t;
    return t;
}

} // namespace

void CLadderPanel::StatusIoPage()
{
    LcdWriter w(m_lcd, 0);
    StateRow(m_lcd, m_p, 0, 'I', STATUS_I, 12);
    // With the key inputs disabled the Z digits stay plain even where their image bits are set.
    const bool keys = KeyInputsEnabled(m_p);
    StateRow(m_lcd, m_p, 1, 'Z', STATUS_Z, 4, keys);
    w.Glyph(1, 14, keys ? LCD_GLYPH_KEYS_ON : LCD_GLYPH_KEYS_OFF);
    StateRow(m_lcd, m_p, 2, 'Q', STATUS_Q, 8);
    w.Text(3, 0, IsLive() ? "RUN" : "STOP");
    const PanelClock c = Clock();
    // The name starts at column 5 and takes at most four cells, which leaves column 9 blank before
    // the hour.
    LcdPutWeekdayName(c.weekday, w.At(3, 5), w.At(3, 6));
    w.Text(3, 10, PadNumber(c.hour, 2));
    w.Text(3, 13, PadNumber(c.minute, 2));
    m_p.m_nPanelCursor = 45;
}

void CLadderPanel::StatusExpansionPage()
{
    LcdWriter w(m_lcd, 0);
    StateRow(m_lcd, m_p, 0, 'X', STATUS_X, 11);
    StateRow(m_lcd, m_p, 1, 'Y', STATUS_Y, 11);
    w.Text(2, 0, "EXT");
    w.Glyph(2, 3, LCD_GLYPH_DOT);
    // The clamp keeps the unit glyphs within columns 4 to 6, whatever count the program reports.
    const int groups = std::min(3, std::max(0, ExpansionGroupCount(m_p)));
    for (int k = 0; k < groups; ++k)
        w.Glyph(2, 4 + k, LCD_GLYPH_EXPANSION_UNIT);
    const PanelClock c = Clock();
    w.Text(3, 4, PadNumber(c.year, 4));
    w.Glyph(3, 8, LCD_GLYPH_DOT);
    w.Text(3, 9, PadNumber(c.month, 2));
    w.Glyph(3, 11, LCD_GLYPH_DOT);
    w.Text(3, 12, PadNumber(c.day, 2));
}

// Lays out 32 operands, two lines for each high digit: low digits 0 to 9 on the first, A to F on
// the second. The high argument is the digit of the upper pair of lines.
void CLadderPanel::StatusOperandGrid(char letter, int slot, int high)
{
    LcdWriter w(m_lcd, 0);
    w.Char(0, 0, letter);
    for (int line = 0; line < LCD_LINES; ++line) {
        const int digit = high + (line >= 2 ? 1 : 0);
        w.Glyph(line, 1, DigitGlyph(digit));
        w.Glyph(line, 2, LCD_GLYPH_DOT);
        const bool letters = line % 2 == 1;
        for (int k = 0; k < (letters ? 6 : 10); ++k) {
            const int low = letters ? 10 + k : k;
            // Operand numbers are hexadecimal: high digit 1 with low digit F is 16 * 1 + 15 = 31,
            // read from slot + 30.
            const int number = 16 * digit + low;
            // Numbering starts at 01. Number 00 would read the slot before this operand's range,
            // so its cell stays blank.
            if (number == 0)
                continue;
            const int glyph = letters ? LCD_GLYPH_LETTER_A + k : DigitGlyph(k);
            w.Glyph(line, 3 + k, StateGlyph(m_p, slot + number - 1, glyph));
        }
    }
}

void CLadderPanel::StatusAnalogPage(int first)
{
    LcdWriter w(m_lcd, 0);
    // Only the second page, channels 5 to 8, can switch to milliamperes.
    const bool current = first == 5 && m_p.m_bAnalogPageAltScale;
    for (int line = 0; line < LCD_LINES; ++line) {
        const int channel = first + line;
        w.Text(line, 1, "A0");
        w.Glyph(line, 3, DigitGlyph(channel));
        w.Glyph(line, 4, LCD_GLYPH_SEPARATOR);
        float value = m_p.m_AnalogValues[channel];
        // One volt stands for 4 mA: 2.5 V shows as 10 mA, and 5 V or more stops at 20 mA.
        if (current)
            value = std::min(20.0f, value / 0.25f);
        w.Text(line, 5, AnalogText(value), 0, 5);
        w.Text(line, 10, current ? "mA" : "V");
    }
}

void CLadderPanel::StatusTemperaturePage()
{
    LcdWriter w(m_lcd, 0);
    for (int line = 0; line < LCD_LINES; ++line) {
        w.Text(line, 1, "AT0");
        w.Glyph(line, 4, DigitGlyph(line + 1));
        w.Glyph(line, 5, LCD_GLYPH_SEPARATOR);
        // The four temperatures follow analog channels 1 to 8 in the same array, at indexes 9 to
        // 12.
        float t = m_p.m_AnalogValues[9 + line];
        // Equal to t * 9 / 5 + 32, worked from the pair 10 °C and 50 °F: 25 °C gives 15 * 9 / 5 +
        // 50 = 77 °F.
        if (m_p.m_bTempPageFahrenheit)
            t = (t - 10) * 9 / 5 + 50;
        const CString text = FormatFixedDecimals(t, 4, 1);
        // Right-aligned to end at column 12, before the degree glyph: 25 gives "0025.0" from
        // column 7, and a minus sign moves the start to column 6.
        w.Text(line, 13 - text.GetLength(), text);
        w.Glyph(line, 13, LCD_GLYPH_DEGREE);
        w.Char(line, 14, m_p.m_bTempPageFahrenheit ? 'F' : 'C');
    }
}

void CLadderPanel::StatusOutputPage()
{
    LcdWriter w(m_lcd, 0);
    for (int line = 0; line < LCD_LINES; ++line) {
        w.Text(line, 1, "AQ0");
        w.Glyph(line, 4, DigitGlyph(line + 1));
        w.Glyph(line, 5, LCD_GLYPH_SEPARATOR);
        const BOOL current = m_p.IsCurrentAqOutput(line + 1);
        w.Text(line, 11, current ? "mA" : "V");
        if (IsLive()) {
            const float v = m_p.m_AqMonitorValues[line];
            // The voltage is rounded to hundredths before it is scaled by 4: 2.5 V becomes 250 and
            // then 250 / 25 = 10 mA.
            w.Text(line, 6, AnalogText(current ? int(v * 100 + 0.5f) / 25.0f : v), 0, 5);
            continue;
        }
        // With nothing running, the value comes from the program's AQ block. Without a record the
        // line keeps only its label and unit.
        const BYTE* r = m_p.BlockRecord(BLOCK_AQ, line + 1);
        if (!r)
            continue;
        CString t = FormatParam(r + 1, 6, 2).Right(4);
        // The text holds hundredths without a dot, so "0250" for 2.50 V becomes 250 / 0.25 = 1000
        // and shows as 10.00 mA. Only a record with r[1] equal to 0 is scaled.
        if (current && r[1] == 0)
            t.Format("%.4d", int(std::atoi(t.GetString()) / 0.25));
        // With r[1] at 0 the four digits are split around a dot; otherwise the four characters are
        // shown unsplit.
        if (r[1] == 0) {
            w.Text(line, 6, t, 0, 2);
            w.Glyph(line, 8, LCD_GLYPH_DOT);
            w.Text(line, 9, t, 2, 2);
        } else {
            w.Text(line, 6, t, 0, 4);
        }
    }
}
