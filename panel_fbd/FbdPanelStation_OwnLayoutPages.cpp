// The pages of the FBD blocks with a layout of their own: HMI, PWM, shift
// register and I/O link. While a field is stepped its pending value shows in
// place of the stored setting.
#include "panel_fbd/FbdPanelStation_PageWriter.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindParams.h"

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

// The pending value of a field when it stands on the field's cell and is
// above 0, else the stored one.
int Shown(const FbdPageWriter& w, int cell, int stored)
{
    return w.cursor == cell && w.pending > 0 ? w.pending : stored;
}

CString Format(const char* format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}

CString BlockDigits(const FbdPageWriter& w)
{
    return w.e.m_strName.Right(2);
}

void HmiBlockPage(const FbdPageWriter& w)
{
    const int mode = w.pending >= 0 ? w.pending : w.Int("mode") + 1;
    w.Text(At(0, 0), "HMI" + BlockDigits(w));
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
    case PWM_SOURCE_N: return Format("%.5d", value);
    case PWM_SOURCE_V: return Format(" V%.2X ", value);
    case PWM_SOURCE_A: return Format(" A%.2X ", value);
    case PWM_SOURCE_AT: return Format("AT%.2X ", value);
    case PWM_SOURCE_AQ: return Format("AQ%.2X ", value);
    default: return Format("B%.3d ", value);
    }
}

namespace {

// Step s (1-8) of the two values; a step outside them has none to show.
CString PwmStepValue(const FbdPageWriter& w, const char* valueKey, const char* sourceKey, int step)
{
    if (step < 1 || step > PWM_PAIRS)
        return CString();
    return FbdPwmValueText(w.Int(sourceKey, step - 1), w.Int(valueKey, step - 1));
}

void PwmLine(const FbdPageWriter& w, int line, const char* label, char step, const CString& value)
{
    w.Text(At(line, 1), label);
    if (step)
        w.Char(At(line, 3), step);
    w.Put(At(line, 4), LCD_GLYPH_SEPARATOR);
    w.Text(At(line, 5), value, 5);
}

void PwmPage(const FbdPageWriter& w)
{
    const int mode = w.Int("mode");
    w.Text(At(0, 0), "PWM" + BlockDigits(w));
    w.Text(At(0, 8), Format("Mode:%d", mode));
    if (mode != 1) {
        PwmLine(w, 2, "PF", 0, PwmStepValue(w, "width", "widthSource", 1));
        PwmLine(w, 3, "PN", 0, PwmStepValue(w, "period", "periodSource", 1));
        return;
    }
    const CPWM& pwm = static_cast<const CPWM&>(w.e);
    const int step = w.pending >= 0 ? w.pending : w.p.m_bSimulating ? pwm.m_nSelPair + 1 : 1;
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
void ShiftPage(const FbdPageWriter& w)
{
    const int kind = Shown(w, 38, w.Int("coilKind") + 1);
    const char letter = kind >= 1 && kind <= 3 ? kCoilLetters[kind - 1] : 'N';
    const int first = w.Int("firstCoil"), count = w.Int("coilCount");
    w.Text(At(0, 0), "Shift" + BlockDigits(w));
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

void LinkRange(const FbdPageWriter& w, int line, char letter, int operand, int glyph, int word)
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
void LinkPage(const FbdPageWriter& w)
{
    const int mode = Shown(w, 22, w.Int("direction") + 1);
    const int count = Shown(w, 28, w.Int("pointCount"));
    const int kind = Shown(w, 35, w.Int("operandKind") + 1);
    // A new coil letter starts its run again at 01.
    const bool letterStepped = w.cursor == 35 && w.pending > 0;
    const int start = letterStepped ? 1 : Shown(w, 37, w.Int("firstOperand"));
    const int sendWord = FbdLinkSendWord(w.p.m_nStationId);
    const int word = Shown(w, 40, mode == 1 ? sendWord : w.Int("firstWord"));
    const char letter = kind >= 1 && kind <= 6 ? kLinkLetters[kind - 1] : 0;
    const int glyph = mode == 1 ? GLYPH_LINK_SEND : GLYPH_LINK_RECEIVE;
    w.Char(At(0, 0), 'I');
    w.Char(At(0, 1), '/');
    w.Char(At(0, 2), 'O');
    w.Text(At(0, 4), "Link" + BlockDigits(w));
    w.Text(At(1, 1), "Mode:");
    w.Char(At(1, 6), mode == 1 ? '1' : '2');
    w.Text(At(1, 8), "Num:");
    w.Char(At(1, 12), Format("%d", count)[0]);
    LinkRange(w, 2, letter, start, glyph, word);
    LinkRange(w, 3, letter, start + count - 1, glyph, word + count - 1);
}

struct FbdSpecialPageKind {
    int type;
    void (*build)(const FbdPageWriter&);
};

const FbdSpecialPageKind kSpecialPages[] = {
    {ELEM_HMI, HmiBlockPage},
    {ELEM_PWM, PwmPage},
    {ELEM_SHIFT, ShiftPage},
    {ELEM_LINK, LinkPage},
};

} // namespace

bool FbdShowSpecialBlockPage(CFBDProgram& p, CPanelLcd& lcd, const CItemBase* e, int cursor, int pending)
{
    if (!e)
        return false;
    const int type = e->m_nType;
    for (const FbdSpecialPageKind& kind : kSpecialPages) {
        if (kind.type != type)
            continue;
        lcd.ClearRange(0, LCD_PAGE_CELLS);
        const FbdPageWriter w{p, lcd, *e, p.m_bSimulating || p.m_bMonitoring, cursor, pending,
                              LCD_GLYPH_BLANK, PcPanelClock};
        kind.build(w);
        return true;
    }
    return false;
}
