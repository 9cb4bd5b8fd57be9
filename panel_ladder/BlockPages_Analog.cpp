// The pages of the analog comparator, filter, AS, MD, MX and LG blocks.
#include "panel_ladder/BlockPages.h"

#include "link/ParamText.h"

#include <cstdio>

namespace {

// A comparator input of the edit variant: a reference (source byte above
// 0x9F) or a constant of four BCD digits in volts.
void ComparatorInput(BlockPage& page, int line, BYTE source, BYTE number)
{
    // A BCD byte is at most 0x99, so a constant can't be mistaken for a reference. Source 0xA3
    // passes 3 to the prefix lookup, and the number follows from column 7 in hex.
    if (source > 0x9F) {
        page.w.Text(line, 5, GetParamSourcePrefix(source & 0x0F), 0, 2);
        page.Hex2(line, 7, number);
        return;
    }
    char text[8];
    // Printing BCD bytes in hex gives their decimal digits: 0x03 and 0x50 make "0350", which
    // Pointed shows as 03.50.
    std::snprintf(text, sizeof text, "%.2X%.2X", source, number);
    page.Pointed(line, 5, text);
}

void FilterValue(BlockPage& page, int line, int value)
{
    page.w.Text(line, 4, PadNumber(value, 4), 0, 4);
}

} // namespace

void BuildComparatorPage(BlockPage& page)
{
    const int mode = page.Mode();
    page.Name(false);
    // L2C3 is where the standard box has its input mark; this page puts a plain edge there.
    page.w.Glyph(2, 3, LCD_GLYPH_EDGE);
    page.Digit(0, 4, mode);
    // Mode 0 shows no values, so the cursor rests on the mode digit.
    if (mode == 0) {
        page.panel.SetCursor(page.w.At(0, 4));
        return;
    }
    // The live page fills all three lines whatever the mode, and a block number outside the table
    // shows zeros.
    if (page.live) {
        const SimCompareState& v = LiveState(page.Data().simCompares, SIM_COMPARE_COUNT, page.number);
        const int values[3] = {v.a, v.b, v.c};
        for (int line = 1; line <= 3; ++line) {
            page.Pointed(line, 5, PadNumber(values[line - 1], 4));
            page.w.Char(line, 10, 'V');
        }
    } else {
        // A long reference's number is byte 8 (byte 4 is Ax's).
        const CString t = page.Param(2, 3, 8, 4, 1);
        // Four characters starting with a digit are a constant, which fills columns 5 to 9 with
        // its point. Other text ends by column 8, so column 9 is blanked.
        if (t.GetLength() == 4 && t[0] >= '0' && t[0] <= '9') {
            page.Pointed(3, 5, t);
        } else {
            page.w.Text(3, 5, t, 0, 4);
            page.w.Glyph(3, 9, LCD_GLYPH_BLANK);
        }
        ComparatorInput(page, 1, page.At(6), page.At(4));
        if (mode <= 3)
            ComparatorInput(page, 2, page.At(7), page.At(5));
        page.w.Glyph(1, 10, LCD_GLYPH_VOLT);
        page.w.Glyph(3, 10, LCD_GLYPH_VOLT);
        if (mode < 4)
            page.w.Glyph(2, 10, LCD_GLYPH_VOLT);
    }
    page.panel.SetCursor(page.w.At(3, 8));
}

void BuildFilterPage(BlockPage& page)
{
    const int mode = page.Mode();
    page.Name(false);
    page.Digit(0, 4, mode);
    page.w.Glyph(2, 3, LCD_GLYPH_EDGE);
    const SimFilterState& v = LiveState(page.Data().simFilters, SIM_FILTER_COUNT, page.number);
    if (mode == 1 || mode == 2) {
        page.w.Glyph(1, 3, LCD_GLYPH_INPUT_MARK);
        // The low half of byte 1 is the input digit: 0x23 gives mode 2 and input 3.
        page.Digit(1, 2, page.Low());
        if (page.live) {
            FilterValue(page, 1, v.output);
            FilterValue(page, 2, v.input);
            if (mode == 2)
                FilterValue(page, 3, v.period);
        } else {
            page.w.Text(2, 5, page.Param(2, 3, 4, 4, 1), 0, 4);
            if (mode == 2)
                page.w.Text(3, 5, page.Param(5, 6, 7, 4, 1), 0, 4);
        }
    } else if (mode >= 3 && (mode <= 4 || !page.live)) {
        page.w.Glyph(1, 2, LCD_GLYPH_BLANK);
        page.w.Glyph(1, 3, LCD_GLYPH_EDGE);
        if (page.live) {
            FilterValue(page, 1, v.output);
            FilterValue(page, 2, v.input);
        } else {
            page.w.Text(2, 5, page.Param(2, 3, 4, 4, 1), 0, 4);
        }
    }
    page.panel.SetCursor(page.w.At(2, 8));
}

void BuildArithPage(BlockPage& page)
{
    page.NarrowBox(true);
    page.w.Glyph(2, 3, LCD_GLYPH_EDGE);
    page.Name(true);
    page.Output(page.At(10), page.At(11));
    if (page.live) {
        // Both arithmetic kinds share this page; the letter picks the state table.
        const bool md = page.letter == 'D';
        const SimArithState& v = LiveState(md ? page.Data().simMulDiv : page.Data().simAddSub,
                                                     SIM_ARITH_COUNT, page.number);
        const int values[4] = {v.output, v.a, v.b, v.c};
        for (int line = 0; line < 4; ++line)
            page.RuntimeValue(line, values[line]);
    } else {
        for (int line = 1; line <= 3; ++line)
            page.SignedParam(line, 3 * line - 2, 3 * line - 1, 3 * line, false);
    }
    page.panel.SetCursor(page.w.At(3, 8));
}

void BuildMuxPage(BlockPage& page)
{
    page.NarrowBox(false);
    page.w.Glyph(1, 3, LCD_GLYPH_INPUT_MARK);
    page.w.Glyph(2, 3, LCD_GLYPH_INPUT_MARK);
    page.Name(true);
    page.Input(1, page.At(14), page.At(15));
    page.Input(2, page.At(16), page.At(17));
    if (page.live) {
        const SimMuxState& v = LiveState(page.Data().simMux, SIM_SMALL_COUNT, page.number);
        const int values[4] = {v.value1, v.value2, v.value3, v.value4};
        for (int line = 0; line < 4; ++line)
            page.RuntimeValue(line, values[line]);
    } else {
        for (int line = 0; line < 4; ++line)
            page.SignedParam(line, 2 + 3 * line, 3 + 3 * line, 4 + 3 * line, true);
    }
    page.panel.SetCursor(page.panel.ForwardScan(page.w.At(3, 4)));
}

void BuildLogPage(BlockPage& page)
{
    page.NarrowBox(false);
    page.w.Glyph(1, 3, LCD_GLYPH_EDGE);
    page.w.Glyph(2, 3, LCD_GLYPH_EDGE);
    page.Name(true);
    if (page.live) {
        const LadderPanelRecords& p = page.Data();
        // This kind's entries follow the SIM_REGISTER_COUNT registers in the same arrays, so block
        // 1 reads the element at that index. Both arrays must extend SIM_SMALL_COUNT entries past
        // it.
        const int value = LiveState(p.registerValues + SIM_REGISTER_COUNT, SIM_SMALL_COUNT, page.number);
        const SimRegisterState& state = LiveState(p.simRegisters + SIM_REGISTER_COUNT, SIM_SMALL_COUNT, page.number);
        page.w.Text(1, 5, PadNumber(value, 5), 0, 5);
        page.w.Text(2, 5, PadNumber(state.preset, 5), 0, 5);
        page.panel.SetCursor(page.w.At(2, 5));
        return;
    }
    // Blanked before the text is written: five characters reach column 9 and replace the blank,
    // shorter text leaves it.
    page.w.Glyph(2, 9, LCD_GLYPH_BLANK);
    page.w.Text(2, 5, page.Param(2, 3, 4, 5, 2));
    page.panel.SetCursor(page.w.At(2, 8));
}
