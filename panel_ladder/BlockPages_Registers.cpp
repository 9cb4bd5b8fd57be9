// The pages of the data registers, I/O link, PWM, shift register, Modbus and
// HMI blocks.
#include "panel_ladder/BlockPages.h"

#include "link/DigitConverters.h"

#include <cstdio>

namespace {

// Eight pairs of two three-byte cells fill the record bytes 2-49; the input bytes start right
// behind them at 50.
enum : int { PWM_PAIRS = 8 };

// The format must take exactly two int arguments; a result longer than 31 characters is cut.
CString Format2(const char* format, int a, int b)
{
    char text[32];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Writes a PWM cell from a start column; a three-character text gets a
// leading blank.
void PwmCell(BlockPage& page, int line, int first)
{
    CString t = page.Param(first, first + 1, first + 2, 5, 1);
    // The blank moves a three-character text to C6-C8 and clears C5.
    if (t.GetLength() == 3)
        t = " " + t;
    page.w.Text(line, 5, t);
}

} // namespace

void BuildRegisterPage(BlockPage& page)
{
    // Removes the standard box that was drawn before the builder ran; the register page has no
    // frame.
    page.w.Lcd().ClearRange(page.w.Base(), LCD_PAGE_CELLS);
    page.w.Text(2, 0, "DR");
    page.Hex2(2, 2, page.number);
    page.w.Glyph(2, 4, LCD_GLYPH_SEPARATOR);
    if (page.live) {
        // Registers count from 1 and the status cells from 0.
        const int index = page.number - 1;
        const CString t = PadNumber(LiveState(page.Data().registerValues, SIM_REGISTER_COUNT, page.number), 5);
        const bool negative = t[0] == '-';
        page.w.Glyph(2, 5, negative ? LCD_GLYPH_MINUS_SIGN : LCD_GLYPH_BLANK);
        // Without its sign the text starts at C6 either way, so digits stay in the same columns
        // for negative and positive values.
        page.w.Text(2, 6, t, negative ? 1 : 0, 5);
        const int slot = STATUS_DR + index;
        // The upper bound keeps the slot inside the register part of the status image, which ends
        // where STATUS_MU begins.
        if (index >= 0 && slot < STATUS_MU && page.Data().station.m_StatusImage[slot]) {
            for (int c = 5; c <= 10; ++c)
                page.w.Glyph(1, c + 1, page.w.Get(2, c));
        } else {
            page.w.Text(1, 7, "00000");
        }
    } else {
        const CString t = page.Param(1, 2, 3, 5, 2);
        // The same split as in SignedParam, one column further right: sign or digit first means a
        // constant, a letter first falls to the four-character branch.
        if (t.GetLength() == 6 && t[0] <= '9' && t[0] != ' ') {
            page.w.Glyph(2, 5, t[0] == '-' ? LCD_GLYPH_MINUS_SIGN : LCD_GLYPH_BLANK);
            page.w.Text(2, 6, t, 1, 5);
        } else if (t.GetLength() == 5) {
            page.w.Glyph(2, 5, LCD_GLYPH_BLANK);
            page.w.Text(2, 6, t, 0, 5);
        } else {
            page.w.Text(2, 6, t, 0, 4);
            page.w.Glyph(2, 10, LCD_GLYPH_BLANK);
        }
    }
    // The scan starts behind the sign cell C5, so the cursor lands on the value itself.
    page.panel.SetCursor(page.panel.ForwardScan(page.w.At(2, 6)));
}

void BuildLinkPage(BlockPage& page)
{
    const int count = page.At(1) >> 4, mode = page.Low();
    page.Name(false);
    page.Digit(0, 4, mode);
    page.w.Glyph(1, 3, LCD_GLYPH_INPUT_MARK);
    page.w.Glyph(2, 3, LCD_GLYPH_EDGE);
    page.Digit(1, 2, count);
    page.w.Char(1, 4, char(page.At(2)));
    page.Hex2(1, 5, page.At(3));
    page.w.Glyph(1, 7, LCD_GLYPH_RANGE_ARROW);
    // The last operand is start + count - 1: start 1 with count 4 ends at 04.
    page.Hex2(1, 8, page.At(3) + count - 1);
    int first;
    // In mode 1 the station number fixes the range, eight places for each station: station 0
    // starts at 1, station 3 at 25, and station 8 starts at 1 again. The other modes take the
    // start from the record as BCD.
    if (mode == 1)
        first = 8 * (page.Data().station.m_nStationId % 8) + 1;
    else
        first = BcdToInt(page.At(4));
    // Both numbers go into one text that is cut after two characters: 25 with count 4 gives
    // "2528", shown as 25 and 28.
    const CString range = Format2("%.2d%.2d", first, first + count - 1);
    page.w.Char(3, 4, 'W');
    page.w.Text(3, 5, range, 0, 2);
    page.w.Glyph(3, 7, LCD_GLYPH_RANGE_ARROW);
    page.w.Text(3, 8, range, 2, 2);
    // Even modes show the up arrow and odd modes the glyph with the next code, so this depends on
    // the order of the glyph codes.
    const int direction = LCD_GLYPH_UP_ARROW + mode % 2;
    page.w.Glyph(2, 5, direction);
    page.w.Glyph(2, 8, direction);
    page.panel.SetCursor(page.w.At(1, 4));
}

void BuildPwmPage(BlockPage& page)
{
    const int mode = page.Mode(), pair = page.Low();
    page.Name(false);
    page.Digit(0, 4, mode);
    page.w.Glyph(1, 12, LCD_GLYPH_OUTPUT_MARK);
    page.w.Char(1, 13, 'Q');
    page.Digit(1, 14, 0);
    page.Digit(1, 15, page.At(56));
    if (page.live) {
        const int inUse = LiveState(page.Data().simPwm, SIM_PWM_COUNT, page.number).selection;
        // A selection of 0 means no pair is in use, and nothing is written.
        if (inUse > 0)
            page.w.Text(1, 5, PadNumber(inUse, 1));
    }
    if (mode == 1) {
        page.Digit(0, 11, pair);
        page.w.Glyph(1, 3, LCD_GLYPH_INPUT_MARK);
        page.w.Glyph(2, 3, LCD_GLYPH_INPUT_MARK);
        page.w.Glyph(3, 3, LCD_GLYPH_INPUT_CORNER);
        page.Input(1, page.At(50), page.At(51));
        page.Input(2, page.At(52), page.At(53));
        page.Input(3, page.At(54), page.At(55));
        // A pair outside 1-8 names no cells of the record: none is shown.
        if (pair >= 1 && pair <= PWM_PAIRS) {
            PwmCell(page, 3, 6 * pair - 4);
            PwmCell(page, 2, 6 * pair - 1);
        }
    } else {
        // Outside mode 1 the page has no inputs, so plain edges and a corner replace the marks.
        page.w.Glyph(1, 3, LCD_GLYPH_EDGE);
        page.w.Glyph(2, 3, LCD_GLYPH_EDGE);
        page.w.Glyph(3, 3, LCD_GLYPH_BOTTOM_LEFT);
        PwmCell(page, 3, 5);
        PwmCell(page, 2, 2);
    }
    page.panel.SetCursor(page.panel.ForwardScan(page.w.At(2, 5)));
}

void BuildShiftPage(BlockPage& page)
{
    const int count = page.At(1);
    const char output = char(page.At(2));
    page.Name(false);
    page.w.Glyph(1, 3, LCD_GLYPH_INPUT_MARK);
    page.w.Glyph(2, 3, LCD_GLYPH_INPUT_MARK);
    page.Digit(1, 2, count);
    page.Input(2, page.At(4), page.At(5));
    page.w.Char(2, 4, output);
    page.Hex2(2, 5, page.At(3));
    page.w.Glyph(2, 7, LCD_GLYPH_MINUS_SIGN);
    page.w.Char(2, 8, output);
    page.Hex2(2, 9, page.At(3) + count - 1);
    // One sequencer state serves whichever block is shown. It is dereferenced before the live
    // test, so the pointer must be valid in edit too.
    const SimSequencerState& s = *page.Data().simSequencer;
    if (page.live && s.enable && s.position > 0) {
        page.w.Char(1, 4, output);
        page.Hex2(1, 5, page.At(3) + s.position - 1);
    }
    page.panel.SetCursor(page.w.At(1, 2));
}

void BuildModbusPage(BlockPage& page)
{
    page.NarrowBox(false);
    page.w.Glyph(2, 3, LCD_GLYPH_EDGE);
    page.Name(true);
    char text[16];
    if (page.live) {
        const SimMuState& v = LiveState(page.Data().simMu, SIM_SMALL_COUNT, page.number);
        page.Hex2(1, 7, v.number);
        // The mask keeps the text at four hex digits for negative values too: -1 shows as FFFF.
        std::snprintf(text, sizeof text, "%.4X", v.p1 & 0xFFFF);
        page.w.Text(2, 5, text);
        std::snprintf(text, sizeof text, "%.4X", v.p2 & 0xFFFF);
        page.w.Text(3, 5, text);
    } else {
        page.Digit(0, 4, page.Mode());
        // Byte 8 holds the hundreds and byte 9 two BCD digits: 1 and 0x23 make 123, which Hex2
        // shows as 7B.
        page.Hex2(1, 7, page.At(8) * 100 + BcdToInt(page.At(9)));
        // 0x80 in byte 2 marks a register, whose number is byte 3. Otherwise bytes 2-4 hold a
        // decimal number that is shown in hex: 1, 0x23, 0x45 make 12345 and show as 3039.
        if (page.At(2) == 0x80)
            std::snprintf(text, sizeof text, "DR%.2X", page.At(3));
        else
            std::snprintf(text, sizeof text, "%.4X",
                          (page.At(2) * 10000 + BcdToInt(page.At(3)) * 100 + BcdToInt(page.At(4))) & 0xFFFF);
        page.w.Text(2, 5, text);
        std::snprintf(text, sizeof text, "DR%.2X", page.At(6));
        page.w.Text(3, 5, text);
    }
    page.w.Glyph(2, 4, LCD_GLYPH_BLANK);
    page.w.Glyph(3, 4, LCD_GLYPH_BLANK);
    // The cursor stands on the last of the four characters at C5-C8.
    page.panel.SetCursor(page.w.At(3, 8));
}

// The page has no values besides the mode digit, so the cursor goes there.
void BuildHmiBlockPage(BlockPage& page)
{
    page.Name(false);
    page.Digit(0, 4, page.Mode());
    page.w.Glyph(2, 3, LCD_GLYPH_EDGE);
    page.panel.SetCursor(page.w.At(0, 4));
}
