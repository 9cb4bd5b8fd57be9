// Reading operand fields back from the LCD and stepping them in place, as
// tables: each row writes a line of text, acts at a cell and reads the
// line or the code back.
#include "panel/LcdFieldParsers.h"
#include "panel/PanelWeekdays.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the functions that turn LCD cells back into codes and those that step a digit, number or
// letter in place. Write lays a text on one line and blanks the rest of it, the function under
// test works on a cell or column, and Read returns the line without trailing blanks. Table rows
// get a fresh CPanelLcd, so none depends on the one before; the last test reuses one display, so
// text stays on its other lines.
void Write(CPanelLcd& lcd, int line, const std::string& text)
{
    for (int c = 0; c < LCD_COLUMNS; ++c)
        lcd.Put(LCD_COLUMNS * line + c, c < int(text.size()) ? CharToLcdGlyph(text[size_t(c)]) : LCD_GLYPH_BLANK);
}

std::string Read(const CPanelLcd& lcd, int line)
{
    std::string text;
    for (int c = 0; c < LCD_COLUMNS; ++c)
        text += LcdGlyphToChar(lcd.Cell(LCD_COLUMNS * line + c));
    // On a blank line find_last_not_of gives npos, and adding 1 wraps to 0, so the result is
    // empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace

TEST(LcdFieldParsers, OperandReferencesAndConstantsParseToTheirCodes)
{
    struct Row { const char* text; int form; int code; };
    // The form decides how a text is read: 12.34 gives 0x123400 in form 4 but 0 in form 2. An
    // unknown name such as QQQQ gives 0.
    const Row rows[] = {
        {" T1F", 4, 0xEF0000}, {" T0F", 4, 0xBF0000}, {" C10", 4, 0xF00000}, {"DR12", 4, 0xA00312},
        {"12.34", 4, 0x123400}, {"000100", 6, 0x000100}, {"12.34", 2, 0}, {" V03", 4, 0xD30000},
        {" A07", 4, 0xA70000}, {"AR0F", 4, 0xA0080F}, {"QQQQ", 4, 0},
    };
    for (const Row& r : rows) {
        CPanelLcd lcd;
        Write(lcd, 0, r.text);
        EXPECT_EQ(r.code, LcdParseOperandRef(lcd, 0, r.form)) << r.text;
    }
}

TEST(LcdFieldParsers, WeekdaysReadBackAsTheyAreWritten)
{
    // Two days written alike read back as the first of them.
    for (int language = 1; language <= 10; ++language)
        for (int w = 0; w < 7; ++w) {
            CPanelLcd lcd, first;
            LcdPutWeekdayAbbrev(lcd, language, w, 3, 4);
            int expected = w;
            for (int v = 0; v < w; ++v) {
                LcdPutWeekdayAbbrev(first, language, v, 3, 4);
                if (first.Cell(3) == lcd.Cell(3) && first.Cell(4) == lcd.Cell(4)) {
                    expected = v;
                    break;
                }
            }
            EXPECT_EQ(expected, LcdParseWeekday(lcd, language, 3, 4)) << language << "/" << w;
        }
    CPanelLcd lcd;
    // Language 11 lies outside the 1 to 10 tested above and gives 0, the same value as the first
    // day.
    EXPECT_EQ(0, LcdParseWeekday(lcd, 11, 3, 4));
}

TEST(LcdFieldParsers, OperandDigitsStepWithinTheKindsRange)
{
    struct Row { const char* before; int cursor; bool up; const char* after; };
    // Number zero is skipped: M01 goes down to M0F, yet M1F goes up to M10 because its high digit
    // is 1.
    const Row rows[] = {
        {" I0C", 3, true, " I01"}, {" I01", 3, false, " I0C"}, {" M1F", 3, true, " M10"},
        {" M01", 3, false, " M0F"}, {" DRE5", 3, true, " DRF0"}, {" DRF0", 3, true, " DR01"},
        {" DR01", 3, false, " DRF0"}, {" T1F", 2, true, " T0F"}, {"  42", 2, false, "  32"},
        {"  07", 3, true, "  08"}, {" Q08", 3, true, " Q01"},
    };
    for (const Row& r : rows) {
        CPanelLcd lcd;
        Write(lcd, 1, r.before);
        EXPECT_TRUE(StepOperandDigit(lcd, LCD_COLUMNS + r.cursor, true, r.up)) << r.before;
        EXPECT_EQ(r.after, Read(lcd, 1)) << r.before;
    }
}

TEST(LcdFieldParsers, BlockNumbersAndLettersWrap)
{
    struct Row { const char* before; int letter; bool up; const char* after; };
    // Here the whole number steps, so T1F wraps to T01; letter is the column just before the
    // digits.
    const Row rows[] = {
        {" T1F", 1, true, " T01"}, {" P01", 1, false, " P02"}, {"DR01", 1, false, "DRF0"}, {"AS1F", 1, true, "AS01"},
    };
    for (const Row& r : rows) {
        CPanelLcd lcd;
        Write(lcd, 0, r.before);
        EXPECT_TRUE(StepBlockNumber(lcd, r.letter, r.up)) << r.before;
        EXPECT_EQ(r.after, Read(lcd, 0)) << r.before;
    }
    CPanelLcd lcd;
    Write(lcd, 0, "X05-i07-L03");
    // A letter step keeps the case (i becomes x), and L is refused and left as it was.
    EXPECT_TRUE(StepOperandLetter(lcd, 0, true));
    EXPECT_TRUE(StepOperandLetter(lcd, 4, false));
    EXPECT_FALSE(StepOperandLetter(lcd, 8, true));
    EXPECT_EQ("I01-x01-L03", Read(lcd, 0));
}

TEST(LcdFieldParsers, OutputValueKeepsItsLimitAndSkipsStayOnTheLine)
{
    CPanelLcd lcd;
    Write(lcd, 2, "AQ01  19.99");
    EXPECT_TRUE(StepOutputValue(lcd, 2 * LCD_COLUMNS + 6, true, true));
    EXPECT_EQ("AQ01  09.99", Read(lcd, 2));
    // Column 6 now holds the A of an operand name, not a digit, so the step is refused.
    Write(lcd, 2, "AQ01  AQ02");
    EXPECT_FALSE(StepOutputValue(lcd, 2 * LCD_COLUMNS + 6, true, true));

    // From column 3 the skip passes the blanks and the point at column 5 and lands on B at column
    // 11.
    Write(lcd, 3, "A    .     B");
    EXPECT_EQ(3 * LCD_COLUMNS + 11, SkipToEditableCell(lcd, 3 * LCD_COLUMNS + 3));
    Write(lcd, 3, "       B");
    EXPECT_EQ(3 * LCD_COLUMNS + 7, SkipToEditableCell(lcd, 3 * LCD_COLUMNS + 3));
    Write(lcd, 3, "");
    EXPECT_EQ(3 * LCD_COLUMNS + 12, SkipToEditableCell(lcd, 3 * LCD_COLUMNS + 12)) << "bounded: nothing to the left";
    Write(lcd, 0, "");
    EXPECT_EQ(13, SkipToEditableCell(lcd, 13));
}
