// The parameter pages of an FBD station's value blocks: analog comparator,
// data register, AS and MD, PID, multiplexer, analog ramp and Modbus block.
// The PID, MX and AR pages have two sub-pages, chosen by the page glyph the
// keys leave in cell 63.
#include "panel_fbd/FbdBlockSheets.h"

#include "link/RelayFrame.h"

namespace {

void Label(const FbdSheetWriter& w, int cell, char a, char b)
{
    w.Char(cell, a);
    w.Char(cell + 1, b);
    w.Put(cell + 2, LCD_GLYPH_SEPARATOR);
}

void LabelDigit(const FbdSheetWriter& w, int cell, char a, int digit)
{
    w.Char(cell, a);
    w.Put(cell + 1, DigitGlyph(digit));
    w.Put(cell + 2, LCD_GLYPH_SEPARATOR);
}

// Two letters and the block number from `cell` (12: cells 12-15).
void Name(const FbdSheetWriter& w, const char* letters, int cell = 12)
{
    w.Text(cell, letters, 2);
    w.Number(cell + 2, w.Int("number"));
}

CString Volts(float v)
{
    return FormatFixedDecimals(v, 2, 2);
}

// The page's indicator in cell 63.
void KeepPage(const FbdSheetWriter& w)
{
    w.Put(LCD_PAGE_CELLS - 1, w.page == 2 ? LCD_GLYPH_PAGE2 : LCD_GLYPH_PAGE1);
}

} // namespace

// Modes 0-2 compare Ax with Ay; from mode 3 on the reference comes in on
// pin 3 and there is no Ay line.
void ComparatorPage(const FbdSheetWriter& w)
{
    const FbdLiveValues& g = w.b.live;
    const bool pair = w.Int("mode") < 3;
    w.Char(13, 'G');
    w.Number(14, w.Int("number"));
    Label(w, 17, 'A', 'x');
    w.Char(25, 'V');
    w.Text(20, Volts(w.Real("ax")), 5);
    w.Window(20, 5, 24, 2);
    if (pair) {
        Label(w, 33, 'A', 'y');
        w.Text(36, Volts(w.Real("ay")), 5);
        w.Window(36, 5, 40, 3);
        w.Char(41, 'V');
    }
    w.Char(49, 'G');
    w.Put(51, LCD_GLYPH_SEPARATOR);
    w.Text(52, Volts(w.Real("reference")), 5);
    w.Char(57, 'V');
    w.Window(52, 5, 56, pair ? 4 : 3);
    if (!w.live)
        return;
    w.Text(20, Volts(g.ax), 5);
    w.Text(52, Volts(g.ref));
    if (pair) {
        Label(w, 33, 'A', 'y');
        w.Text(36, Volts(g.ay), 5);
    }
}

void RegisterPage(const FbdSheetWriter& w)
{
    Name(w, "DR");
    Name(w, "DR", 33);
    w.Put(37, LCD_GLYPH_SEPARATOR);
    w.RightTo(43, Padded5(w.Int("preset")));
    w.Window(39, 6, 44, 2, 38);
    if (w.live)
        w.RightTo(27, Padded5(w.Int("current")));
}

namespace {

// AS and MD alike but for the name.
void ArithmeticPage(const FbdSheetWriter& w, const char* letters)
{
    Name(w, letters);
    const char* keys[3] = {"v1", "v2", "v3"};
    for (int k = 0; k < 3; ++k) {
        const int line = 16 * (k + 1);
        LabelDigit(w, line + 1, 'V', k + 1);
        w.RightTo(line + 9, Padded5(w.Int(keys[k])));
        w.Window(line + 5, 6, line + 10, k + 2);
    }
    if (w.live)
        w.RightTo(9, Padded5(w.Int("current")));
}

} // namespace

void AddSubPage(const FbdSheetWriter& w) { ArithmeticPage(w, "AS"); }
void MulDivPage(const FbdSheetWriter& w) { ArithmeticPage(w, "MD"); }

void PidPage(const FbdSheetWriter& w)
{
    Name(w, "PI");
    if (w.page != 2) {
        Label(w, 17, 'S', 'P');
        w.RightTo(25, Padded5(w.Int("sv")));
        w.Window(21, 6, 26, 2);
        Label(w, 33, 'P', 'V');
        w.RightTo(41, Padded5(w.Int("pv")));
        w.Window(37, 6, 42, 3);
        Label(w, 49, 'T', 's');
        w.Text(59, "Sec");
        w.RightTo(58, FormatFixedDecimals(float(w.Int("ts") / 100.0), 3, 2));
        w.Window(53, 6, 58, 4);
        if (w.live)
            w.RightTo(9, Padded5(w.Int("mv")));
    } else {
        Label(w, 17, 'K', 'p');
        w.RightTo(25, Padded5(w.Int("kp")));
        w.Window(21, 6, 26, 5);
        Label(w, 33, 'T', 'i');
        w.Text(43, "Sec");
        w.RightTo(42, FormatFixedDecimals(float(w.Int("ti") / 10.0), 4, 1));
        w.Window(37, 6, 42, 6);
        Label(w, 49, 'T', 'd');
        w.Text(59, "Sec");
        w.RightTo(58, FormatFixedDecimals(float(w.Int("td") / 100.0), 3, 2));
        w.Window(53, 6, 58, 7);
    }
    KeepPage(w);
}

void MultiplexerPage(const FbdSheetWriter& w)
{
    Name(w, "MX");
    const bool first = w.page != 2;
    const int v = first ? 0 : 2;
    LabelDigit(w, 17, 'V', v);
    w.RightTo(25, Padded5(w.Int("preset", v)));
    w.Window(21, 6, 26, 4 + v, first ? -1 : 20);
    LabelDigit(w, 33, 'V', v + 1);
    w.RightTo(41, Padded5(w.Int("preset", v + 1)));
    w.Window(37, 6, 42, 5 + v, 36);
    if (first && w.live)
        w.RightTo(9, Padded5(w.Int("current")));
    KeepPage(w);
}

namespace {

void RampFirstPage(const FbdSheetWriter& w, int mode)
{
    if (mode == 1) {
        LabelDigit(w, 17, 'L', 1);
        LabelDigit(w, 33, 'L', 2);
        Label(w, 49, 'M', 'L');
    } else {
        LabelDigit(w, 17, 'L', 0);
        LabelDigit(w, 33, 'L', 1);
        LabelDigit(w, 49, 'L', 2);
    }
    w.RightTo(25, Padded5(w.Int("level1")));
    w.Window(21, 6, 26, 4);
    w.RightTo(41, Padded5(w.Int("level2")));
    w.Window(37, 6, 42, 5);
    w.RightTo(57, Padded5(w.Int("maxLevel")));
    w.Window(53, 6, 58, 6);
    if (w.live)
        w.RightTo(9, Padded5(w.Int("current")));
}

// Mode 2's ramp time Ta: a wired source shows its last three characters
// before the cursor's cell, which the page moves there.
void RampTimeSource(const FbdSheetWriter& w)
{
    if (w.live)
        return;
    const CString code = w.Code(9);
    if (code == " ")
        return;
    w.Text(53, code);
    for (int k = 0; k < 6 - code.GetLength(); ++k)
        w.Put(59 - k, LCD_GLYPH_BLANK);
    w.Put(53, LCD_GLYPH_BLANK);
    w.Put(57, LCD_GLYPH_BLANK);
    *w.moveCursor = 56;
}

void RampSecondPage(const FbdSheetWriter& w, int mode)
{
    // Any mode but 1 lays out as mode 2.
    const int r = mode == 1 ? 0 : 16;
    if (mode == 1) {
        w.lcd.ClearRange(0, 4);
        w.Char(1, 'S');
        w.Put(3, LCD_GLYPH_SEPARATOR);
        w.Char(17, 'R');
        w.Put(19, LCD_GLYPH_SEPARATOR);
        w.Char(33, 'A');
        w.Put(35, LCD_GLYPH_SEPARATOR);
        w.Char(49, 'B');
        w.Put(51, LCD_GLYPH_SEPARATOR);
    } else {
        LabelDigit(w, 17, 'L', 3);
        Label(w, 33, 'M', 'L');
        Label(w, 49, 'T', 'a');
    }
    w.RightTo(9 + r, Padded5(w.Int("startStop")));
    w.Window(5 + r, 6, 10 + r, 7);
    w.RightTo(25 + r, Padded5(w.Int("rate")));
    w.Window(21 + r, 6, 26 + r, 8);
    if (mode == 1) {
        w.RightTo(41, FormatFixedDecimals(w.Real("gain"), 2, 2));
        w.Window(37, 6, 42, 9);
        w.RightTo(57, Padded5(w.Int("offset")));
        w.Window(53, 6, 58, 10);
    } else {
        w.RightTo(58, FormatFixedDecimals(w.Real("gain"), 4, 1));
        RampTimeSource(w);
    }
}

} // namespace

void RampPage(const FbdSheetWriter& w)
{
    Name(w, "AR");
    const int mode = w.Int("mode");
    if (w.page == 2)
        RampSecondPage(w, mode);
    else
        RampFirstPage(w, mode);
    KeepPage(w);
}

namespace {

void Hex(const FbdSheetWriter& w, int cell, int value, int digits)
{
    for (int k = 0; k < digits; ++k)
        w.Char(cell + k, char(HexDigit((value >> (4 * (digits - 1 - k))) & 0xF)));
}

} // namespace

void ModbusPage(const FbdSheetWriter& w)
{
    Name(w, "MU");
    Label(w, 17, 'I', 'D');
    Hex(w, 20, w.Int("slaveId"), 2);
    LabelDigit(w, 33, 'V', 1);
    const int addressRegister = w.Int("addrRegister");
    if (addressRegister != 0) {
        w.Text(36, "DR");
        Hex(w, 38, addressRegister, 2);
    } else {
        Hex(w, 36, w.Int("constAddr"), 4);
    }
    LabelDigit(w, 49, 'V', 2);
    w.Text(52, "DR");
    Hex(w, 54, w.Int("dataRegister"), 2);
}
