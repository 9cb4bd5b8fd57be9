// The block pages' common steps: the base, the empty box, the choice of the
// kind's page, the shared value layouts, the cursor scan and the re-display
// of the page that the LCD shows.
#include "panel_ladder/BlockPages.h"

#include "link/DigitConverters.h"
#include "link/ParamText.h"

#include <cstdio>

namespace {

const BYTE kZeroRecord[100] = {};

const BlockPageKind kKinds[] = {
    {'R', 'A', true, BuildRampPage},
    {'R', 'D', false, BuildRegisterPage},
    {'R', 0, false, BuildClockPage},
    {'G', 'L', true, BuildLogPage},
    {'G', 0, false, BuildComparatorPage},
    {'S', 'A', true, BuildArithPage},
    {'S', 0, false, BuildShiftPage},
    {'C', 0, false, BuildCounterPage},
    {'T', 0, false, BuildTimerPage},
    {'F', 0, false, BuildFilterPage},
    {'D', 0, true, BuildArithPage},
    {'X', 0, true, BuildMuxPage},
    {'I', 0, true, BuildPidPage},
    {'L', 0, false, BuildLinkPage},
    {'P', 0, false, BuildPwmPage},
    {'U', 0, true, BuildModbusPage},
    {'H', 0, false, BuildHmiBlockPage},
};

} // namespace

const BlockPageKind* FindBlockPageKind(char prefix, char letter)
{
    for (const BlockPageKind& kind : kKinds)
        if (kind.letter == letter && (kind.prefix == 0 || kind.prefix == prefix))
            return &kind;
    return nullptr;
}

CString BlockPage::Param(int a, int b, int c, int width, int encoding) const
{
    const BYTE cell[3] = {r[a], r[b], r[c]};
    return FormatParam(cell, width, encoding);
}

void BlockPage::StandardBox()
{
    const int left[4] = {LCD_GLYPH_TOP_LEFT, LCD_GLYPH_EDGE, LCD_GLYPH_INPUT_MARK, LCD_GLYPH_BOTTOM_LEFT};
    const int right[4] = {LCD_GLYPH_TOP_RIGHT, LCD_GLYPH_EDGE, LCD_GLYPH_OUTPUT_MARK, LCD_GLYPH_BOTTOM_RIGHT};
    for (int line = 0; line < LCD_LINES; ++line) {
        w.Glyph(line, 3, left[line]);
        w.Glyph(line, 12, right[line]);
    }
}

void BlockPage::NarrowBox(bool outputMark)
{
    const int right[4] = {LCD_GLYPH_TOP_RIGHT, LCD_GLYPH_EDGE, LCD_GLYPH_OUTPUT_MARK, LCD_GLYPH_BOTTOM_RIGHT};
    for (int line = 0; line < LCD_LINES; ++line) {
        w.Glyph(line, 11, right[line]);
        w.Glyph(line, 12, LCD_GLYPH_BLANK);
    }
    if (outputMark)
        w.Glyph(1, 11, LCD_GLYPH_OUTPUT_MARK);
}

void BlockPage::Name(bool twoLetters)
{
    if (twoLetters)
        w.Char(2, 12, prefix);
    w.Char(2, 13, letter);
    Hex2(2, 14, number);
}

void BlockPage::Hex2(int line, int column, int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%.2X", value & 0xFF);
    w.Text(line, column, text);
}

void BlockPage::Input(int line, BYTE letterByte, BYTE numberByte)
{
    if (numberByte == 'o') {
        w.Text(line, 0, "Low");
        return;
    }
    w.Char(line, 0, char(letterByte));
    Hex2(line, 1, numberByte);
}

void BlockPage::Output(BYTE kind, BYTE numberByte)
{
    if (kind == 0) {
        w.Text(1, 12, "Nop");
        return;
    }
    w.Char(1, 12, kind == 1 ? 'M' : 'N');
    Hex2(1, 13, numberByte);
}

void BlockPage::SignedParam(int line, int a, int b, int c, bool blankC10)
{
    const CString t = Param(a, b, c, 5, 2);
    if (t.GetLength() == 6 && t[0] <= '9' && t[0] != ' ') {
        w.Glyph(line, 4, t[0] == '-' ? LCD_GLYPH_MINUS_SIGN : LCD_GLYPH_BLANK);
        w.Text(line, 5, t, 1, 5);
    } else if (t.GetLength() == 5) {
        w.Glyph(line, 4, LCD_GLYPH_BLANK);
        w.Text(line, 5, t, 0, 5);
    } else {
        w.Text(line, 5, t, 0, 4);
        w.Glyph(line, 9, LCD_GLYPH_BLANK);
    }
    if (blankC10)
        w.Glyph(line, 10, LCD_GLYPH_BLANK);
}

void BlockPage::RuntimeValue(int line, int value)
{
    const CString t = PadNumber(value, 5);
    const bool negative = t[0] == '-';
    w.Glyph(line, 4, negative ? LCD_GLYPH_MINUS_SIGN : LCD_GLYPH_BLANK);
    w.Text(line, 5, t, negative ? 1 : 0, 5);
}

void BlockPage::Pointed(int line, int column, const CString& t)
{
    w.Text(line, column, t, 0, 2);
    w.Glyph(line, column + 2, LCD_GLYPH_DOT);
    w.Text(line, column + 3, t, 2, 2);
}

void CLadderPanel::LcdShowFunctionBlockPage(char prefix, char letter, int number)
{
    // The station keeps which block the page shows: a rebuilt machine draws
    // it again from there.
    CPanelState& s = m_r.station;
    s.m_nShownBlockPrefix = prefix;
    s.m_nShownBlockLetter = letter;
    s.m_nShownBlockNumber = number;
    s.m_bShownBlockSheet2 = 0;
    const int base = m_lcd.PageBase();
    m_lcd.ClearRange(base, LCD_PAGE_CELLS);
    BlockPage page{*this, LcdWriter(m_lcd, base), prefix, letter, number, kZeroRecord, IsLive()};
    page.StandardBox();
    const BlockPageKind* kind = FindBlockPageKind(prefix, letter);
    if (!kind)
        return;
    // A number beyond the kind's table draws the page of an all-zero
    // record rather than reading past the table.
    if (const BYTE* record = m_r.record(prefix, letter, number))
        page.r = record;
    kind->build(page);
}

int CLadderPanel::ForwardScan(int start) const
{
    // Bounded to the page: a page without a digit keeps the cursor on the
    // start cell instead of running through the store.
    const int end = m_lcd.PageBase() + LCD_PAGE_CELLS;
    for (int cell = start; cell >= 0 && cell < end; ++cell) {
        const int g = m_lcd.Cell(cell);
        if (g != LCD_GLYPH_BLANK && g < LCD_GLYPH_COLON)
            return cell;
    }
    return start;
}

void CLadderPanel::SetCursor(int cell)
{
    m_r.station.m_nPanelCursor = cell;
}

void CLadderPanel::RedisplayBlockPage()
{
    // The block and sheet come from the state the page builders keep, not
    // from the cells shown (a rebuilt machine's store is blank).
    const CPanelState& s = m_r.station;
    if (!s.m_nShownBlockLetter)
        return;
    const int cursor = s.m_nPanelCursor;
    const bool sheet2 = s.m_bShownBlockSheet2;
    m_r.station.m_bPanelPidArPage = 0; // the builders of PI and AR set it
    LcdShowFunctionBlockPage(char(s.m_nShownBlockPrefix), char(s.m_nShownBlockLetter), s.m_nShownBlockNumber);
    if (s.m_bPanelPidArPage) {
        // The two-page kinds keep the cursor their sheet's scan gives.
        if (sheet2)
            LcdShowPidArSheet(s.m_nShownBlockLetter == 'R' ? PANEL_KIND_AR : PANEL_KIND_PI, 2);
        return;
    }
    m_r.station.m_nPanelCursor = cursor;
}
