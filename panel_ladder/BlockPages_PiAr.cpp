// The two-page PI and AR pages: page 1 drawn whole by the block page, the
// value columns 4-10 of either page by LcdShowPidArSheet; the station's
// state keeps which sheet is shown, the page digit at L3C15 only shows it.
#include "panel_ladder/BlockPages.h"

#include "link/ParamText.h"

#include <cmath>
#include <cstdio>

namespace {

// Five characters of t as d d d . d d from C5 (C4 blank, or the minus sign
// of a six-character negative constant).
void ThreeTwo(BlockPage& page, int line, const CString& t)
{
    int from = 0;
    page.w.Glyph(line, 4, LCD_GLYPH_BLANK);
    // A sign or a digit as the first of six characters means a constant, since both sort at or
    // below '9'; a text that starts with a letter fails the test. With "-01234" the minus goes to
    // C4, from becomes 1 and the line reads 012.34.
    if (t.GetLength() == 6 && t[0] <= '9' && t[0] != ' ') {
        page.w.Glyph(line, 4, t[0] == '-' ? LCD_GLYPH_MINUS_SIGN : LCD_GLYPH_BLANK);
        from = 1;
    } else if (t.GetLength() != 5) {
        // Any other text, including six characters that begin with a letter, has no place for the
        // point: its first four characters are shown and C9 is blanked.
        page.w.Text(line, 5, t, 0, 4);
        page.w.Glyph(line, 9, LCD_GLYPH_BLANK);
        return;
    }
    page.w.Text(line, 5, t, from, 3);
    page.w.Glyph(line, 8, LCD_GLYPH_DOT);
    page.w.Text(line, 9, t, from + 3, 2);
}

// A five-character text with the point before its last digit (C5-C8, C9
// point, C10), else its first four characters.
void FourOne(BlockPage& page, int line, const CString& t)
{
    // "01234" becomes 0123.4. In the other branch C9 and C10 are not written, so they keep what
    // the caller left there.
    if (t.GetLength() == 5) {
        page.w.Text(line, 5, t, 0, 4);
        page.w.Glyph(line, 9, LCD_GLYPH_DOT);
        page.w.Text(line, 10, t, 4, 1);
    } else {
        page.w.Text(line, 5, t, 0, 4);
    }
}

// Five characters at C5-C9, else four and a blank.
void FiveOrFour(BlockPage& page, int line, const CString& t)
{
    if (t.GetLength() == 5) {
        page.w.Text(line, 5, t, 0, 5);
    } else {
        page.w.Text(line, 5, t, 0, 4);
        page.w.Glyph(line, 9, LCD_GLYPH_BLANK);
    }
}

// C4 is blanked whatever the value, so there is no place for a minus sign here; signed values go
// through RuntimeValue instead.
void PlainFive(BlockPage& page, int line, int value)
{
    page.w.Glyph(line, 4, LCD_GLYPH_BLANK);
    page.w.Text(line, 5, PadNumber(value, 5), 0, 5);
}

void PidValues(BlockPage& page, int pageNumber)
{
    const SimPidState& v = LiveState(page.Data().simPid, SIM_SMALL_COUNT, page.number);
    if (page.live && pageNumber == 1) {
        page.RuntimeValue(0, v.output);
        page.RuntimeValue(1, v.sv);
        page.RuntimeValue(2, v.pv);
        ThreeTwo(page, 3, PadNumber(v.ts, 5));
    } else if (page.live) {
        page.RuntimeValue(1, v.kp);
        // The last digit of ti is a tenth: the text "01234" shows as 0123.4, the same columns that
        // FourOne gives the stored parameter in edit.
        const CString ti = PadNumber(v.ti, 5);
        page.w.Glyph(2, 4, LCD_GLYPH_BLANK);
        page.w.Text(2, 5, ti, 0, 4);
        page.w.Glyph(2, 9, LCD_GLYPH_DOT);
        page.w.Text(2, 10, ti, 4, 1);
        ThreeTwo(page, 3, PadNumber(v.td, 5));
    } else if (pageNumber == 1) {
        page.SignedParam(1, 2, 3, 4, true);
        page.SignedParam(2, 5, 6, 7, true);
        ThreeTwo(page, 3, page.Param(8, 9, 10, 5, 2));
    } else {
        FiveOrFour(page, 1, page.Param(11, 12, 13, 5, 2));
        FourOne(page, 2, page.Param(14, 15, 16, 5, 2));
        ThreeTwo(page, 3, page.Param(17, 18, 19, 5, 2));
    }
}

// Page 1 shows the same four values in either mode. Page 2 uses all four lines in mode 1 and
// starts one line lower otherwise; RampEdit follows the same line order, so both must change
// together.
void RampLive(BlockPage& page, int pageNumber, int mode)
{
    const SimRampState& v = LiveState(page.Data().simRamp, SIM_SMALL_COUNT, page.number);
    if (pageNumber == 1) {
        const int values[4] = {v.output, v.level1, v.level2, v.level3};
        for (int line = 0; line < 4; ++line)
            page.RuntimeValue(line, values[line]);
        return;
    }
    // The gain is split by floor, so its decimals are cut and not rounded: 2.999 shows as 02.99 in
    // mode 1 and as 0002.9 otherwise.
    const double f = v.gain, whole = std::floor(f);
    char text[32];
    if (mode == 1) {
        PlainFive(page, 0, v.level4);
        PlainFive(page, 1, v.rate);
        std::snprintf(text, sizeof text, "%.2d.%.2d", int(f), int(std::floor((f - whole) * 100)));
        page.w.Glyph(2, 4, LCD_GLYPH_BLANK);
        page.w.Text(2, 5, text, 0, 5);
        page.RuntimeValue(3, v.offset);
    } else {
        page.w.Glyph(0, 4, LCD_GLYPH_BLANK);
        PlainFive(page, 1, v.level4);
        PlainFive(page, 2, v.rate);
        std::snprintf(text, sizeof text, "%.4d.%.1d", int(f), int(std::floor((f - whole) * 10)));
        // This text has six characters and fills C5-C10, one more than the mode 1 form.
        page.w.Text(3, 5, text, 0, 6);
    }
}

void RampEdit(BlockPage& page, int pageNumber, int mode)
{
    if (pageNumber == 1) {
        for (int line = 1; line <= 3; ++line)
            page.SignedParam(line, 3 * line - 1, 3 * line, 3 * line + 1, false);
        return;
    }
    const int first = mode == 1 ? 0 : 1;
    FiveOrFour(page, first, page.Param(11, 12, 13, 5, 2));
    FiveOrFour(page, first + 1, page.Param(14, 15, 16, 5, 2));
    if (mode == 1) {
        // The gain dd.dd: the last four digits of the stored value, as OK
        // stores them back.
        const CString t = page.Param(17, 18, 19, 5, 2);
        // "01250" loses its first digit and shows as 12.50. A text that is not a five-digit
        // constant takes four characters without a point.
        if (t.GetLength() == 5 && t[0] >= '0' && t[0] <= '9')
            page.Pointed(2, 5, t.Mid(1));
        else
            page.w.Text(2, 5, t, 0, 4);
        page.SignedParam(3, 20, 21, 22, false);
        return;
    }
    const CString t = page.Param(17, 18, 19, 5, 2);
    // The same stored bytes read differently here: "01250" shows as 0125.0, with one decimal.
    if (t.GetLength() == 5 && t[0] >= '0' && t[0] <= '9')
        FourOne(page, 3, t);
    else
        page.w.Text(3, 5, t, 0, 4);
}

} // namespace

void BuildPidPage(BlockPage& page)
{
    // RedisplayBlockPage clears this mark and tests it after the rebuild. Without it the second
    // sheet would not come back and the old cursor would replace the one from the scan.
    page.Data().station.m_bPanelPidArPage = 1;
    // Must run before Name and Output: it moves the right edge to C11 and blanks C12, where those
    // two write their first letter.
    page.NarrowBox(true);
    // The standard box has an input mark on this line; this page names no inputs, so a plain edge
    // replaces it.
    page.w.Glyph(2, 3, LCD_GLYPH_EDGE);
    page.Name(true);
    page.Output(page.At(20), page.At(21));
    page.w.Glyph(3, 15, LCD_GLYPH_PAGE1);
    PidValues(page, 1);
    page.panel.SetCursor(page.panel.ForwardScan(page.w.At(3, 4)));
}

void BuildRampPage(BlockPage& page)
{
    page.Data().station.m_bPanelPidArPage = 1;
    page.w.Glyph(0, 3, LCD_GLYPH_RAMP_CORNER);
    page.NarrowBox(true);
    page.w.Glyph(1, 3, LCD_GLYPH_INPUT_MARK);
    page.w.Glyph(2, 3, LCD_GLYPH_INPUT_MARK);
    page.Name(true);
    page.Digit(0, 2, page.Mode());
    page.w.Glyph(3, 15, LCD_GLYPH_PAGE1);
    page.Input(1, page.At(23), page.At(24));
    page.Input(2, page.At(25), page.At(26));
    page.Output(page.At(27), page.At(28));
    // The common page code has reset the sheet mark to page 1 before this builder runs, so page 1
    // is the one to draw.
    if (page.live)
        RampLive(page, 1, page.Mode());
    else
        RampEdit(page, 1, page.Mode());
    page.panel.SetCursor(page.panel.ForwardScan(page.w.At(3, 4)));
}

void CLadderPanel::LcdShowPidArPage(int kind) { LcdShowPidArSheet(kind, m_r.station.m_bShownBlockSheet2 ? 1 : 2); }

// Redraws just the value columns and the page digit; the box, name and inputs must already stand
// on the LCD from the page build. The block number is taken from the station state and sheet must
// be 1 or 2.
void CLadderPanel::LcdShowPidArSheet(int kind, int sheet)
{
    if (kind != PANEL_KIND_PI && kind != PANEL_KIND_AR)
        return;
    const bool ar = kind == PANEL_KIND_AR;
    LcdWriter w(m_lcd, m_lcd.PageBase());
    const int number = m_r.station.m_nShownBlockNumber;
    const BYTE* record = m_r.record(ar ? 'A' : 0, ar ? 'R' : 'I', number);
    // Stands in for a missing record, so that the layouts read zeros; RampEdit reads up to byte
    // 22. It is static because page.r points into it.
    static const BYTE kZeros[30] = {};
    BlockPage page{*this, w, ar ? 'A' : 'P', ar ? 'R' : 'I', number, record ? record : kZeros, IsLive()};
    for (int line = 0; line < LCD_LINES; ++line)
        page.w.Blank(line, 4, 10);
    page.w.Glyph(3, 15, sheet == 2 ? LCD_GLYPH_PAGE2 : LCD_GLYPH_PAGE1);
    // LcdShowPidArPage flips the sheet by this mark and RedisplayBlockPage restores the sheet from
    // it.
    m_r.station.m_bShownBlockSheet2 = sheet == 2;
    if (ar) {
        page.Digit(0, 2, page.Mode());
        if (page.live)
            RampLive(page, sheet, page.Mode());
        else
            RampEdit(page, sheet, page.Mode());
    } else {
        PidValues(page, sheet);
    }
    SetCursor(ForwardScan(w.At(3, 4)));
}
