// The pages of the FBD blocks with a layout of their own: HMI, PWM, shift
// register and I/O link. While a field is stepped its pending value shows in
// place of the stored setting.
#include "panel_fbd/FbdOutputPages.h"

#include <algorithm>

// Eight W words a station, from W01 for station 0, 8, 16 ...
int FbdLinkSendWord(int stationId)
{
    return (stationId % 8 + 8) % 8 * 8 + 1;
}

namespace {

// The direction marks of the I/O link page.
enum : int { GLYPH_LINK_RECEIVE = 507, GLYPH_LINK_SEND = 509 };

// Cell c of line l.
int At(int line, int column)
{
    return LCD_COLUMNS * line + column;
}

CString Format(const char* format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}

// One output page being written (cells 0-63, writes elsewhere dropped),
// the block's settings read by their keys.
struct OutputPageWriter {
    const IFbdBlockFacts& facts;
    CPanelLcd& lcd;
    const CString& name;
    int cursor;  // the field being stepped, -1 none
    int pending; // its value before it is stored, -1 none

    void Put(int cell, int glyph) const
    {
        if (cell >= 0 && cell < LCD_PAGE_CELLS)
            lcd.Put(cell, glyph);
    }
    void Char(int cell, char ch) const { Put(cell, CharToLcdGlyph(ch)); }
    // The first `count` characters of text (all of them for -1) from cell.
    void Text(int cell, const CString& text, int count = -1) const
    {
        const int n = count < 0 ? text.GetLength() : std::min(count, text.GetLength());
        for (int i = 0; i < n; ++i)
            Char(cell + i, text[i]);
    }
    int Int(const char* key, int index = 0) const { return facts.SettingOf(name, key, index); }
    CString BlockDigits() const { return name.Right(2); }
};

// The pending value of a field when it stands on the field's cell and is
// above 0, else the stored one.
int Shown(const OutputPageWriter& w, int cell, int stored)
{
    return w.cursor == cell && w.pending > 0 ? w.pending : stored;
}

void HmiBlockPage(const OutputPageWriter& w)
{
    const int mode = w.pending >= 0 ? w.pending : w.Int("mode") + 1;
    w.Text(At(0, 0), "HMI" + w.BlockDigits());
    w.Text(At(1, 1), "Mode:");
    w.Char(At(1, 6), mode == 1 ? '1' : '2');
    if (mode != 1)
        w.Text(At(2, 0), "No");
    w.Text(At(2, 3), "Display");
}

} // namespace

CString FbdPwmValueText(int kind, int value)
{
    switch (kind) {
    case FBD_PWM_CONSTANT: return Format("%.5d", value);
    case FBD_PWM_V: return Format(" V%.2X ", value);
    case FBD_PWM_A: return Format(" A%.2X ", value);
    case FBD_PWM_AT: return Format("AT%.2X ", value);
    case FBD_PWM_AQ: return Format("AQ%.2X ", value);
    default: return Format("B%.3d ", value);
    }
}

namespace {

// Step s (1-8) of the two values; a step outside them has none to show.
CString PwmStepValue(const OutputPageWriter& w, const char* valueKey, const char* sourceKey, int step)
{
    if (step < 1 || step > FBD_PWM_STEPS)
        return CString();
    return FbdPwmValueText(w.Int(sourceKey, step - 1), w.Int(valueKey, step - 1));
}

void PwmLine(const OutputPageWriter& w, int line, const char* label, char step, const CString& value)
{
    w.Text(At(line, 1), label);
    if (step)
        w.Char(At(line, 3), step);
    w.Put(At(line, 4), LCD_GLYPH_SEPARATOR);
    w.Text(At(line, 5), value, 5);
}

void PwmPage(const OutputPageWriter& w)
{
    const int mode = w.Int("mode");
    w.Text(At(0, 0), "PWM" + w.BlockDigits());
    w.Text(At(0, 8), Format("Mode:%d", mode));
    if (mode != 1) {
        PwmLine(w, 2, "PF", 0, PwmStepValue(w, "width", "widthSource", 1));
        PwmLine(w, 3, "PN", 0, PwmStepValue(w, "period", "periodSource", 1));
        return;
    }
    const int step = w.pending >= 0 ? w.pending : w.facts.PwmStepShown(w.name);
    const char c = Format("%d", step)[0];
    w.Text(At(1, 1), "SET");
    w.Char(At(1, 5), c);
    w.Text(At(1, 8), Format("Out:Q0%d", w.Int("output")));
    PwmLine(w, 2, "TP", c, PwmStepValue(w, "width", "widthSource", step));
    PwmLine(w, 3, "TT", c, PwmStepValue(w, "period", "periodSource", step));
}

const char kCoilLetters[] = {'Q', 'Y', 'M', 'N'};

// The range shows in hexadecimal; its end follows the stored count even
// while the count is stepped.
void ShiftPage(const OutputPageWriter& w)
{
    const int kind = Shown(w, 38, w.Int("coilKind") + 1);
    const char letter = kind >= 1 && kind <= 3 ? kCoilLetters[kind - 1] : 'N';
    const int first = w.Int("firstCoil"), count = w.Int("coilCount");
    w.Text(At(0, 0), "Shift" + w.BlockDigits());
    w.Text(At(2, 1), "Type:");
    w.Char(At(2, 6), letter);
    w.Text(At(2, 7), Format("%.2X", first), 2);
    w.Put(At(2, 9), LCD_GLYPH_RANGE_ARROW);
    w.Char(At(2, 10), letter);
    w.Text(At(2, 11), Format("%.2X", first + count - 1), 2);
    w.Text(At(3, 2), "Num:");
    w.Char(At(3, 6), Format("%d", Shown(w, 54, count))[0]);
}

const char kLinkLetters[] = {'I', 'X', 'Q', 'Y', 'M', 'N'};

CString TwoOrMore(int value)
{
    CString text = Format("%d", value);
    return text.GetLength() == 1 ? "0" + text : text;
}

void LinkRange(const OutputPageWriter& w, int line, char letter, int operand, int glyph, int word)
{
    if (letter)
        w.Char(At(line, 3), letter);
    w.Text(At(line, 4), TwoOrMore(operand), 2);
    w.Put(At(line, 6), glyph);
    w.Char(At(line, 7), 'W');
    w.Text(At(line, 8), TwoOrMore(word), 2);
}

// The numbers show in decimal. A sending block sends into the W group of
// the station's number; the page shows that range (the element keeps what
// it holds: a page only shows).
void LinkPage(const OutputPageWriter& w)
{
    const int mode = Shown(w, 22, w.Int("direction") + 1);
    const int count = Shown(w, 28, w.Int("pointCount"));
    const int kind = Shown(w, 35, w.Int("operandKind") + 1);
    // A new coil letter starts its run again at 01.
    const bool letterStepped = w.cursor == 35 && w.pending > 0;
    const int start = letterStepped ? 1 : Shown(w, 37, w.Int("firstOperand"));
    const int sendWord = FbdLinkSendWord(w.facts.StationNumber());
    const int word = Shown(w, 40, mode == 1 ? sendWord : w.Int("firstWord"));
    const char letter = kind >= 1 && kind <= 6 ? kLinkLetters[kind - 1] : 0;
    const int glyph = mode == 1 ? GLYPH_LINK_SEND : GLYPH_LINK_RECEIVE;
    w.Char(At(0, 0), 'I');
    w.Char(At(0, 1), '/');
    w.Char(At(0, 2), 'O');
    w.Text(At(0, 4), "Link" + w.BlockDigits());
    w.Text(At(1, 1), "Mode:");
    w.Char(At(1, 6), mode == 1 ? '1' : '2');
    w.Text(At(1, 8), "Num:");
    w.Char(At(1, 12), Format("%d", count)[0]);
    LinkRange(w, 2, letter, start, glyph, word);
    LinkRange(w, 3, letter, start + count - 1, glyph, word + count - 1);
}

struct OutputPageKind {
    int kind;
    void (*build)(const OutputPageWriter&);
};

const OutputPageKind kOutputPages[] = {
    {FBD_OUTPUT_HMI, HmiBlockPage},
    {FBD_OUTPUT_PWM, PwmPage},
    {FBD_OUTPUT_SHIFT, ShiftPage},
    {FBD_OUTPUT_LINK, LinkPage},
};

} // namespace

bool FbdDrawOutputPage(const IFbdBlockFacts& facts, CPanelLcd& lcd, const CString& name, int cursor, int pending)
{
    const int kind = facts.OutputKindOf(name);
    for (const OutputPageKind& page : kOutputPages) {
        if (page.kind != kind)
            continue;
        lcd.ClearRange(0, LCD_PAGE_CELLS);
        page.build(OutputPageWriter{facts, lcd, name, cursor, pending});
        return true;
    }
    return false;
}
