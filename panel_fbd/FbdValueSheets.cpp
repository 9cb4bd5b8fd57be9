// The parameter pages of an FBD station's value blocks: analog comparator,
// data register, AS and MD, PID, multiplexer, analog ramp and Modbus block.
// The PID, MX and AR pages have two sub-pages, chosen by the page glyph the
// keys leave in cell 63.
#include "panel_fbd/FbdBlockSheets.h"


namespace {

// A label fills three cells, separator included, so one put at 17 leaves 20 as the first cell a
// value can take.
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
    // Decides the second line and also the pin numbering: with a pair Ay is on pin 3 and the
    // reference moves to pin 4.
    const bool pair = w.Int("mode") < 3;
    w.Char(13, 'G');
    w.Number(14, w.Int("number"));
    Label(w, 17, 'A', 'x');
    w.Char(25, 'V');
    w.Value(20, 24, FBD_FIELD_REAL, "ax", 0, 5);
    w.Window(20, 5, 24, 2);
    if (pair) {
        Label(w, 33, 'A', 'y');
        w.Value(36, 40, FBD_FIELD_REAL, "ay", 0, 5);
        w.Window(36, 5, 40, 3);
        w.Char(41, 'V');
    }
    w.Char(49, 'G');
    w.Put(51, LCD_GLYPH_SEPARATOR);
    w.Value(52, 56, FBD_FIELD_REAL, "reference", 0, 5);
    w.Char(57, 'V');
    w.Window(52, 5, 56, pair ? 4 : 3);
    // The settings are already on the page here; the live readings go over the same cells, so this
    // part has to stay last.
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
    // The second name heads the preset's line: letters in 33-34, number in 35-36, then the
    // separator in 37.
    Name(w, "DR", 33);
    w.Put(37, LCD_GLYPH_SEPARATOR);
    w.Value(39, 43, FBD_FIELD_PADDED, "preset");
    w.Window(39, 6, 44, 2, 38);
    // The current value has cells of its own, so the preset stays readable beside it, unlike the
    // comparator's settings.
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
        w.Value(line + 5, line + 9, FBD_FIELD_PADDED, keys[k]);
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
    // Any page but 2 counts as the first, the same test KeepPage makes, so the fields and the
    // indicator agree. The pins run on across the sub-pages: 2-4 here, 5-7 on the second.
    if (w.page != 2) {
        Label(w, 17, 'S', 'P');
        w.Value(21, 25, FBD_FIELD_PADDED, "sv");
        w.Window(21, 6, 26, 2);
        Label(w, 33, 'P', 'V');
        w.Value(37, 41, FBD_FIELD_PADDED, "pv");
        w.Window(37, 6, 42, 3);
        Label(w, 49, 'T', 's');
        w.Text(59, "Sec");
        // Six cells where the padded fields take five, which is why the unit starts no earlier
        // than 59.
        w.Value(53, 58, FBD_FIELD_HUNDREDTHS, "ts");
        w.Window(53, 6, 58, 4);
        if (w.live)
            w.RightTo(9, Padded5(w.Int("mv")));
    } else {
        Label(w, 17, 'K', 'p');
        w.Value(21, 25, FBD_FIELD_PADDED, "kp");
        w.Window(21, 6, 26, 5);
        Label(w, 33, 'T', 'i');
        w.Text(43, "Sec");
        w.Value(37, 42, FBD_FIELD_TENTHS, "ti");
        w.Window(37, 6, 42, 6);
        Label(w, 49, 'T', 'd');
        w.Text(59, "Sec");
        w.Value(53, 58, FBD_FIELD_HUNDREDTHS, "td");
        w.Window(53, 6, 58, 7);
    }
    KeepPage(w);
}

void MultiplexerPage(const FbdSheetWriter& w)
{
    Name(w, "MX");
    const bool first = w.page != 2;
    // Index of the sub-page's first preset; label, array index and pin all follow from it. On page
    // 2 it is 2, so the lower line shows V3 from preset 3 on pin 5 + 2 = 7.
    const int v = first ? 0 : 2;
    LabelDigit(w, 17, 'V', v);
    w.Value(21, 25, FBD_FIELD_PADDED, "preset", v);
    w.Window(21, 6, 26, 4 + v, first ? -1 : 20);
    LabelDigit(w, 33, 'V', v + 1);
    w.Value(37, 41, FBD_FIELD_PADDED, "preset", v + 1);
    w.Window(37, 6, 42, 5 + v, 36);
    if (first && w.live)
        w.RightTo(9, Padded5(w.Int("current")));
    KeepPage(w);
}

namespace {

void RampFirstPage(const FbdSheetWriter& w, int mode)
{
    // Only the labels depend on the mode; the keys, cells and pins below do not. The key level1
    // stands beside L1 in mode 1 but beside L0 in the others, so a label's digit is no guide to
    // its key.
    if (mode == 1) {
        LabelDigit(w, 17, 'L', 1);
        LabelDigit(w, 33, 'L', 2);
        Label(w, 49, 'M', 'L');
    } else {
        LabelDigit(w, 17, 'L', 0);
        LabelDigit(w, 33, 'L', 1);
        LabelDigit(w, 49, 'L', 2);
    }
    w.Value(21, 25, FBD_FIELD_PADDED, "level1");
    w.Window(21, 6, 26, 4);
    w.Value(37, 41, FBD_FIELD_PADDED, "level2");
    w.Window(37, 6, 42, 5);
    w.Value(53, 57, FBD_FIELD_PADDED, "maxLevel");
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
    // A single blank means no source to show: the constant the caller has just written stays, and
    // so does the cursor.
    if (code == " ")
        return;
    w.Text(53, code);
    // Clears what the constant left behind the code, from cell 59 backwards. A four-character code
    // fills 53-56, so 59 and 58 go here; 57 and the code's first character in 53 go below, leaving
    // three characters in 54-56.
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
    // Mode 1 has four settings and needs the top line too, so its fields start there, left of the
    // name in 12-15. The other modes have three and shift startStop and rate down one line: r = 16
    // moves startStop from 5-9 to 21-25.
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
    w.Value(5 + r, 9 + r, FBD_FIELD_PADDED, "startStop");
    // Pins 7 and 8 carry on from the first sub-page's 4-6, whichever line the fields land on.
    w.Window(5 + r, 6, 10 + r, 7);
    w.Value(21 + r, 25 + r, FBD_FIELD_PADDED, "rate");
    w.Window(21 + r, 6, 26 + r, 8);
    if (mode == 1) {
        w.Value(37, 41, FBD_FIELD_REAL_TO_LAST, "gain");
        w.Window(37, 6, 42, 9);
        w.Value(53, 57, FBD_FIELD_PADDED, "offset");
        w.Window(53, 6, 58, 10);
    } else {
        // Here the key gain holds the time labelled Ta, on the same pin 9 that mode 1 uses for its
        // gain. It must be written before RampTimeSource, which overwrites it when a source is
        // wired.
        w.Value(53, 58, FBD_FIELD_REAL_TENTHS, "gain");
        RampTimeSource(w);
    }
}

} // namespace

void RampPage(const FbdSheetWriter& w)
{
    Name(w, "AR");
    const int mode = w.Int("mode");
    // The name is already in place and the second page clears no more than the line's first cells,
    // so it survives both layouts.
    if (w.page == 2)
        RampSecondPage(w, mode);
    else
        RampFirstPage(w, mode);
    KeepPage(w);
}

void ModbusPage(const FbdSheetWriter& w)
{
    Name(w, "MU");
    Label(w, 17, 'I', 'D');
    w.Value(20, 21, FBD_FIELD_HEX2, "slaveId");
    LabelDigit(w, 33, 'V', 1);
    const int addressRegister = w.Int("addrRegister");
    // Zero means no register is named and the address is the constant. Both forms fill cells
    // 36-39: "DR" with two hex digits, or four hex digits.
    if (addressRegister != 0) {
        w.Text(36, "DR");
        w.Value(38, 39, FBD_FIELD_HEX2, "addrRegister");
    } else {
        w.Value(36, 39, FBD_FIELD_HEX4, "constAddr");
    }
    LabelDigit(w, 49, 'V', 2);
    // The data side has no constant form, so "DR" is written unconditionally.
    w.Text(52, "DR");
    w.Value(54, 55, FBD_FIELD_HEX2, "dataRegister");
}
