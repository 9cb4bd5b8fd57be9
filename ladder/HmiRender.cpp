// Ladder HMI/Text screens as the records hold them, through the one screen
// renderer (link/HmiScreenRender): text rows through the station's character
// map, and the preset, mask and inline forms of the variable fields of
// timers, counters, clock switches, comparators, data registers and analog
// outputs.
#include "ladder/HmiRender.h"

#include "ladder/CLadderProgram.h"
#include "link/DigitConverters.h"
#include "link/ParamText.h"

#include <cstring>

namespace {

// Turns block records into LCD glyph codes in two stages. RecordOf finds the record and
// HmiPresetText picks a formatter by letter, giving digits without a point or a short reference
// such as DR05. RenderHmiValue turns that text into a small glyph array, and PlacePreset spreads
// the array over screen cells, adding points, units and arrows. Clock switches skip the text
// stage, because ClockValue writes glyphs straight from the record. BuildHmiGlyphs gives the
// screen renderer callbacks that end in PlaceField, which the single-field entry points also
// reach. No state is kept between calls.
const int BLANK = LCD_GLYPH_BLANK;

// The BYTE cast keeps a character from 0x80 up from turning negative before the offset is added.
int G(char c)
{
    return BYTE(c) + LCD_GLYPH_OFFSET;
}

// Bytes of a block record as the tables number them (b0 after the record's
// own number byte); a missing record reads as zeros.
struct Rec {
    const BYTE* r;
    bool ok() const { return r != nullptr; }
    // Index k is one less than the offsets in ladder/CoilRecords.h: r[1] here is record byte 2,
    // where a timer's preset starts.
    BYTE operator[](int k) const { return r ? r[k + 1] : 0; }
};

CString Text(const char* format, int value)
{
    CString t;
    t.Format(format, value);
    return t;
}

// Prints both nibbles of each byte without checking them, so 12 34 gives "1234"; a nibble above 9
// would print as two characters.
CString BcdDigits(const BYTE* bytes, int count)
{
    CString t;
    for (int i = 0; i < count; ++i) {
        CString pair;
        pair.Format("%d%d", bytes[i] >> 4, bytes[i] & 0x0F);
        t += pair;
    }
    return t;
}

// A one-byte short reference (0xA1 and above).
CString ShortRefText(BYTE b)
{
    // Only nibbles A to F have a format, so the caller must rule out lower bytes first, as
    // ValueOrRef does. Nibbles E and F carry numbers from 0x10 up: 0xB5 gives " T05" and 0xE3
    // gives " T13".
    static const char* const kByNibble[16] = {
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, " A%.2X", " T%.2X", " C%.2X", " V%.2X", " T1%.1X", " C1%.1X",
    };
    return Text(kByNibble[b >> 4], b & 0x0F);
}

// A long reference by its kind byte; kinds outside 1-8 give AT or nothing.
CString LongRefText(int kind, int number, bool otherIsAt)
{
    static const char* const kKinds[9] = {
        nullptr, "AT%.2X", "AQ%.2X", "DR%.2X", "AS%.2X", "MD%.2X", "PI%.2X", "MX%.2X", "AR%.2X",
    };
    // The bounds test also keeps the null entry 0 away from Format. Kind 3 with number 5 gives
    // "DR05".
    if (kind >= 1 && kind <= 8)
        return Text(kKinds[kind], number);
    return otherIsAt ? Text("AT%.2X", number) : CString();
}

// A value of BCD bytes, or the reference that its first byte starts.
CString ValueOrRef(const BYTE* bcd, int count, int kind, int number, bool otherIsAt)
{
    // 0xA0 has to be tested before the short references: it shares its high nibble with the A
    // references but only announces that kind and number follow. BCD digits keep the first byte at
    // 0x99 or below, so a constant falls through to the last line.
    if (bcd[0] == 0xA0)
        return LongRefText(kind, number, otherIsAt);
    if (bcd[0] > 0xA0)
        return ShortRefText(bcd[0]);
    return BcdDigits(bcd, count);
}

// Each character as its own glyph, blanks up to the width.
void Direct(const CString& text, int width, int* out)
{
    // Text is cut at HMI_VALUE_CELLS, but the padding loop is bounded by width alone, so width
    // must not exceed the size of out. A four-character reference in a six-cell field gets two
    // blanks after it.
    int i = 0;
    for (; i < text.GetLength() && i < HMI_VALUE_CELLS; ++i)
        out[i] = G(text[i]);
    for (; i < width; ++i)
        out[i] = BLANK;
}

// Each character through the panel's character conversion, blanks up to four.
void Mapped(const CString& text, int* out)
{
    int i = 0;
    for (; i < text.GetLength() && i < HMI_VALUE_CELLS; ++i)
        out[i] = CharToLcdGlyph(text[i]);
    for (; i < 4; ++i)
        out[i] = BLANK;
}

// Data register and analog output references by the kind byte; empty for a
// constant.
CString KindByteRef(BYTE kind, BYTE number)
{
    static const char* const kKinds[16] = {
        nullptr, nullptr, " V%.2X", " A%.2X", " T%.2X", " C%.2X", "AT%.2X", "AQ%.2X",
        "DR%.2X", "AS%.2X", "MD%.2X", "PI%.2X", "MX%.2X", "AR%.2X", nullptr, nullptr,
    };
    // A nonzero low nibble is the ten-thousands digit of a constant, and high nibbles 0 and 1 are
    // a constant's sign; both give empty text, which callers take as "format the number instead".
    // 80 05 gives "DR05".
    if ((kind & 0x0F) || !kKinds[kind >> 4])
        return CString();
    return Text(kKinds[kind >> 4], number);
}

// The value without its sign, which sits in the high nibble of the first byte: 11 23 45 gives 1 *
// 10000 + 23 * 100 + 45 = 12345.
int KindByteMagnitude(Rec r)
{
    return (r[0] & 0x0F) * 10000 + BcdToInt(r[1]) * 100 + BcdToInt(r[2]);
}

// Third byte of a compare counter's interval, kept after the records at table bytes 351 to 381; a
// number outside 1-31 reads as 0 instead of indexing past that range.
int CounterExtra(const CLadderProgram& p, int number)
{
    return number >= 1 && number <= 31 ? p.m_CounterParams[350 + number] : 0;
}


// Picks the bytes by mode, since a compare counter keeps its cells elsewhere. Below mode 8 the
// preset's third byte is r[7]; in mode 8 that place holds the interval, so the On preset ends in
// r[5] and the Off preset in r[6]. For a long reference the second byte is the kind and the third
// the number, which is why those two are passed again.
CString CounterText(const CLadderProgram& p, Rec r, int number, int format)
{
    const int mode = r[0] >> 4;
    if (mode < 8) {
        const BYTE bcd[3] = {r[1], r[2], r[7]};
        return ValueOrRef(bcd, 3, r[2], r[7], true);
    }
    // The interval shows only four digits, so its third byte matters just for a long reference,
    // where it is the operand number.
    if (format == 1) {
        const BYTE bcd[2] = {r[7], r[8]};
        return ValueOrRef(bcd, 2, r[8], CounterExtra(p, number), false);
    }
    if (format == 2) {
        const BYTE bcd[3] = {r[1], r[2], r[5]};
        return ValueOrRef(bcd, 3, r[2], r[5], false);
    }
    if (format == 3) {
        const BYTE bcd[3] = {r[3], r[4], r[6]};
        return ValueOrRef(bcd, 3, r[4], r[6], false);
    }
    return CString();
}

// A counter's preset takes six cells, a compare counter's interval four;
// a compare counter's unknown format none.
int CounterWidth(Rec r, int format)
{
    if ((r[0] >> 4) < 8)
        return 6;
    return format == 1 ? 4 : format == 2 || format == 3 ? 6 : 0;
}

// From 0xF1 the low nibble selects the source; 0xA0 to 0xF0 has no form and gives empty text. A
// constant comes back without its point: 05 25 gives "0525", and PutPointed later shows 05.25.
CString ComparatorSourceText(BYTE source, BYTE number)
{
    if (source >= 0xF1)
        return GetParamSourcePrefix(source - 0xF0) + Text("%.2X", number);
    if (source >= 0xA0)
        return CString();
    const BYTE bcd[2] = {source, number};
    return BcdDigits(bcd, 2);
}

// Formats 1 and 2 are Ax and Ay, whose high bytes lie two places after their low bytes, hence r[5]
// before r[3] and r[6] before r[4]. Format 3 is the Ref cell, with its number apart in r[7].
CString ComparatorText(Rec r, int format)
{
    if (format == 1)
        return ComparatorSourceText(r[5], r[3]);
    if (format == 2)
        return ComparatorSourceText(r[6], r[4]);
    if (format == 3) {
        const BYTE bcd[2] = {r[1], r[2]};
        return ValueOrRef(bcd, 2, r[2], r[7], true);
    }
    return CString();
}

void DigitPair(int* out, int v)
{
    out[0] = G(char('0' + (v / 10) % 10));
    out[1] = G(char('0' + v % 10));
}

// The remainder makes both 0 and 7 Sunday and keeps any nonnegative value inside the table.
void WeekdayPair(int* out, int w)
{
    static const char kDays[7][3] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
    out[0] = G(kDays[w % 7][0]);
    out[1] = G(kDays[w % 7][1]);
}

// Modes 1 to 3 fill twelve cells and mode 4 fills eight, in the order PlaceClockPreset reads them.
// Other modes write nothing, so the caller must have blanked out beforehand.
void ClockValue(Rec r, int* out)
{
    switch (r[0] >> 4) {
    case 1:
    case 2:
        WeekdayPair(out, r[1]);
        WeekdayPair(out + 2, r[2]);
        for (int k = 0; k < 4; ++k)
            DigitPair(out + 4 + 2 * k, BcdToInt(r[3 + k]));
        break;
    case 3:
        // Record order is on year, off year, on month, on day, off month, off day, so the two
        // years land in the cells that hold weekdays in modes 1 and 2.
        for (int k = 0; k < 6; ++k)
            DigitPair(out + 2 * k, BcdToInt(r[1 + k]));
        break;
    case 4:
        WeekdayPair(out, r[2]);
        DigitPair(out + 2, BcdToInt(r[3]));
        DigitPair(out + 4, BcdToInt(r[4]));
        DigitPair(out + 6, BcdToInt(r[6]));
        break;
    default:
        break;
    }
}

// Six characters for a constant: a minus or a space, then five digits. 11 23 45 gives "-12345" and
// 01 23 45 gives " 12345".
CString RegisterText(Rec r)
{
    CString text = KindByteRef(r[0], r[1]);
    if (text.IsEmpty()) {
        const int v = KindByteMagnitude(r);
        text = (r[0] >> 4) == 1 ? Text("%.5d", -v) : Text(" %.5d", v);
    }
    return text;
}

// A constant for a current output is scaled by four: 00 05 00 is 500, shown as "0500" on a voltage
// output and "2000" on a current one. References are not scaled.
CString AnalogOutputText(const CLadderProgram& p, Rec r, int number)
{
    CString text = KindByteRef(r[0], r[1]);
    if (text.IsEmpty())
        text = Text("%.4d", KindByteMagnitude(r) * (p.IsCurrentAqOutput(number) ? 4 : 1));
    return text;
}

// Fills cells 4 and 5, so it has to run after the four value cells are written.
void AnalogOutputUnit(const CLadderProgram& p, int number, int* out)
{
    const bool amperes = p.IsCurrentAqOutput(number);
    out[4] = amperes ? G('m') : G('V');
    out[5] = amperes ? G('A') : BLANK;
}

EBlockTable TableOfLetter(char letter)
{
    switch (letter) {
    case 'T': return BLOCK_T;
    case 'C': return BLOCK_C;
    case 'R': return BLOCK_R;
    case 'G': return BLOCK_G;
    case 'D': return BLOCK_DR;
    case 'O': return BLOCK_AQ;
    // BLOCK_TABLE_COUNT stands for "no table"; RecordOf turns it into a missing record without
    // asking the program.
    default: return BLOCK_TABLE_COUNT;
    }
}

Rec RecordOf(const CLadderProgram& p, char letter, int number)
{
    const EBlockTable table = TableOfLetter(letter);
    return Rec{table == BLOCK_TABLE_COUNT ? nullptr : p.BlockRecord(table, number)};
}

// Tells a constant from a reference by its first cell: digits lie below 'A' in the glyph order,
// while a letter or a blank fails. Callers use it to keep a decimal point out of a reference.
bool IsValueGlyph(int code)
{
    return code < G('A') && code != BLANK;
}

void PutUnit(const HmiCells& s, int d, const char* unit)
{
    s.Text(d + 10, unit);
}

// Two digits, the point when the first is a digit glyph, two more digits.
void PutPointed(const HmiCells& s, int d, const int* out, int pointAfter)
{
    // With "0525", pointAfter 2 gives 05.25 and any other value gives 052.5, both in d + 5 to d +
    // 9. A reference stays together in d + 5 to d + 8 and leaves d + 9 as it was.
    s.Copy(d + 5, out, 2);
    if (!IsValueGlyph(out[0])) {
        s.Copy(d + 7, out + 2, 2);
        return;
    }
    if (pointAfter == 2) {
        s.Put(d + 7, LCD_GLYPH_DOT);
        s.Copy(d + 8, out + 2, 2);
    } else {
        s.Put(d + 7, out[2]);
        s.Put(d + 8, LCD_GLYPH_DOT);
        s.Put(d + 9, out[3]);
    }
}

void PlaceTimerPreset(const HmiCells& s, int d, Rec r, const int* out)
{
    // The time base sets the decimals: base 1 has two, base 2 one, and bases 3 and 4 none. Another
    // base returns before the unit, so neither value nor unit is drawn.
    const int base = r[0] & 0x0F;
    if (base == 1 || base == 2) {
        PutPointed(s, d, out, base == 1 ? 2 : 3);
    } else if (base == 3 || base == 4) {
        s.Copy(d + 5, out, 4);
        s.Put(d + 9, BLANK);
    } else {
        return;
    }
    PutUnit(s, d, base == 4 ? "Min" : "Sec");
}

void PlaceCounterPreset(const HmiCells& s, int d, Rec r, int format, const int* out)
{
    const int mode = r[0] >> 4;
    if (mode < 8) {
        s.Copy(d + 5, out, 6);
    } else if (mode == 8 && format == 1) {
        s.Copy(d + 5, out, 2);
        // A reference gets a blank in the point's place, so the interval keeps its five cells and
        // the unit stays aligned.
        s.Put(d + 7, IsValueGlyph(out[0]) ? LCD_GLYPH_DOT : BLANK);
        s.Copy(d + 8, out + 2, 2);
        PutUnit(s, d, "Sec");
    } else if (mode == 8 && (format == 2 || format == 3)) {
        s.Copy(d + 5, out, 6);
        // The arrow follows the six value cells and tells the On preset (up) from the Off preset
        // (down).
        s.Put(d + 11, format == 2 ? LCD_GLYPH_UP_ARROW : LCD_GLYPH_DOWN_ARROW);
    }
}

// A clock switch's preset takes three rows: the range, the ON time and the
// OFF time.
void PlaceClockPreset(const HmiCells& s, int d, Rec r, const int* out)
{
    const int mode = r[0] >> 4;
    if (mode >= 1 && mode <= 3) {
        // The offsets 5, 21 and 37 are the same column on three successive rows of 16 cells. Mode
        // 3 puts a point between month and day where modes 1 and 2 have a colon between hour and
        // minute.
        const int sep = mode == 3 ? LCD_GLYPH_DOT : LCD_GLYPH_COLON;
        s.Copy(d + 5, out, 2);
        s.Put(d + 7, LCD_GLYPH_DASH);
        s.Copy(d + 8, out + 2, 2);
        s.Copy(d + 21, out + 4, 2);
        s.Put(d + 23, sep);
        s.Copy(d + 24, out + 6, 2);
        s.Text(d + 26, "ON");
        s.Copy(d + 37, out + 8, 2);
        s.Put(d + 39, sep);
        s.Copy(d + 40, out + 10, 2);
        s.Text(d + 42, "OFF");
    } else if (mode == 4) {
        // Weekday on the first row, hour and minute on the second, and the second on the third,
        // placed under the minutes with its own colon.
        s.Copy(d + 8, out, 2);
        s.Copy(d + 21, out + 2, 2);
        s.Put(d + 23, LCD_GLYPH_COLON);
        s.Copy(d + 24, out + 4, 2);
        s.Put(d + 39, LCD_GLYPH_COLON);
        s.Copy(d + 40, out + 6, 2);
    }
}

void PlacePreset(const CLadderProgram& p, const HmiCells& s, int d, char letter, int number, int format)
{
    const Rec r = RecordOf(p, letter, number);
    // Removes the letter and number PlaceField has just written. This comes before the record
    // test, so the label also goes when the record is missing.
    if (letter == 'R' && (format == 2 || format == 3))
        s.Fill(d + 1, d + 3, BLANK);
    if (!r.ok())
        return;
    int out[HMI_VALUE_CELLS];
    // RenderHmiValue may leave cells untouched, for instance for a clock mode without a value, and
    // the layouts below would then copy uninitialised numbers.
    for (int& cell : out)
        cell = BLANK;
    RenderHmiValue(p, letter, number, format, out);
    switch (letter) {
    case 'D': s.Copy(d + 5, out, 6); break;
    case 'T': PlaceTimerPreset(s, d, r, out); break;
    case 'C': PlaceCounterPreset(s, d, r, format, out); break;
    case 'R': PlaceClockPreset(s, d, r, out); break;
    case 'G':
        PutPointed(s, d, out, 2);
        s.Put(d + 10, G('V'));
        break;
    default: break;
    }
}

// Callers give the last cell of the run, not the one after it: d + 5 to d + 6 are the two places
// before a point at d + 7.
void PutHashes(const HmiCells& s, int from, int to)
{
    s.Fill(from, to, LCD_GLYPH_PLACEHOLDER);
}

// Repeats the cell layout of PlaceTimerPreset with placeholders, so the two should change
// together: ##.## for base 1, ###.# for base 2, #### for bases 3 and 4.
void PlaceTimerMask(const HmiCells& s, int d, int base)
{
    if (base == 1) {
        PutHashes(s, d + 5, d + 6);
        s.Put(d + 7, LCD_GLYPH_DOT);
        PutHashes(s, d + 8, d + 9);
    } else if (base == 2) {
        PutHashes(s, d + 5, d + 7);
        s.Put(d + 8, LCD_GLYPH_DOT);
        s.Put(d + 9, LCD_GLYPH_PLACEHOLDER);
    } else if (base == 3 || base == 4) {
        PutHashes(s, d + 5, d + 8);
        s.Put(d + 9, BLANK);
    } else {
        return;
    }
    PutUnit(s, d, base == 4 ? "Min" : "Sec");
}

void PlaceMask(const CLadderProgram& p, const HmiCells& s, int d, char letter, int number)
{
    switch (letter) {
    case 'D':
    case 'C':
        PutHashes(s, d + 5, d + 10);
        break;
    case 'T': {
        // Only the record knows the time base, so a timer without one gets no mask at all.
        const Rec r = RecordOf(p, 'T', number);
        if (r.ok())
            PlaceTimerMask(s, d, r[0] & 0x0F);
        break;
    }
    case 'R': {
        const Rec r = RecordOf(p, 'R', number);
        // Eight placeholders first, then two are overwritten by separators: ##.##.## for a clock
        // in mode 3, otherwise ## ##:##. A missing record takes the time form.
        PutHashes(s, d + 5, d + 12);
        const bool date = r.ok() && (r[0] >> 4) == 3;
        s.Put(d + 7, date ? LCD_GLYPH_DOT : BLANK);
        s.Put(d + 10, date ? LCD_GLYPH_DOT : LCD_GLYPH_COLON);
        break;
    }
    case 'A':
        s.Put(d + 5, LCD_GLYPH_PLACEHOLDER);
        s.Put(d + 6, LCD_GLYPH_DOT);
        PutHashes(s, d + 7, d + 8);
        s.Put(d + 9, G('V'));
        break;
    case 'I': case 'Z': case 'M': case 'X':
        PutHashes(s, d + 5, d + 7);
        break;
    default:
        break;
    }
}

// Draws only around the label, which PlaceField has put in d + 1 to d + 3; the placeholder at d
// takes the cell of the field's own code.
void FrameInline(const HmiCells& s, int d, char letter)
{
    switch (letter) {
    case 'D': case 'C':
        s.Put(d, LCD_GLYPH_PLACEHOLDER);
        PutHashes(s, d + 4, d + 6);
        break;
    case 'T': case 'A':
        s.Put(d, LCD_GLYPH_PLACEHOLDER);
        s.Put(d + 4, LCD_GLYPH_PLACEHOLDER);
        break;
    case 'I': case 'Z': case 'X': case 'M':
        s.Put(d, LCD_GLYPH_PLACEHOLDER);
        break;
    default:
        break;
    }
}

// How far an inline field of a letter moves the text row on.
int InlineSkip(char letter)
{
    // Counts the cells after the field's first one, which the caller adds: D gives 6 + 1 = 7,
    // matching the frame from d to d + 6. A change to FrameInline's widths must be matched here.
    switch (letter) {
    case 'T': return 5;
    case 'C': case 'D': return 6;
    case 'A': return 4;
    case 'I': case 'M': case 'N': case 'X': case 'Z': return 3;
    default: return 0;
    }
}

// The field's letter, number and form: its preset, its mask or its inline
// frame.
void PlaceField(const CLadderProgram& p, const HmiCells& s, BYTE code, char letter, int number, int format,
                int cell)
{
    if (code != HMI_CODE_PRESET_ROW && code != HMI_CODE_VALUE_ROW && code != HMI_CODE_INLINE)
        return;
    // The label takes three cells, with the number as two hexadecimal digits: 31 shows as 1F. For
    // the row forms a separator follows at cell + 4, which is why every value layout starts at d +
    // 5.
    s.Put(cell + 1, G(letter));
    s.Put(cell + 2, G(HexDigitChar((number / 16) & 0x0F)));
    s.Put(cell + 3, G(HexDigitChar(number % 16)));
    if (code == HMI_CODE_INLINE) {
        FrameInline(s, cell, letter);
        return;
    }
    s.Put(cell + 4, LCD_GLYPH_SEPARATOR);
    if (code == HMI_CODE_PRESET_ROW)
        PlacePreset(p, s, cell, letter, number, format);
    else
        PlaceMask(p, s, cell, letter, number);
}

// The inverse of the label PlaceField draws: '1' and 'F' give 1 * 16 + 15 = 31.
int FieldNumber(const HmiField& f)
{
    return Base36DigitValue(f.hi) * 16 + Base36DigitValue(f.lo);
}

int FieldFormat(const HmiField& f)
{
    return Base36DigitValue(char(f.selector));
}

// Ladder screens as the view, printing and the editors show them: the
// records' presets and masks, never live values.
HmiStationKind RecordKind(const CLadderProgram& p)
{
    HmiStationKind kind;
    kind.charMap = p.m_CharMap;
    // The callbacks hold the program by reference, so the returned kind must not outlive it. Each
    // result tells the renderer how far to move on: rows here, cells for an inline field.
    kind.rowField = [&p](const HmiCells& s, const HmiField& f) {
        const int format = FieldFormat(f);
        PlaceField(p, s, f.code, f.letter, FieldNumber(f), format, f.cell);
        // The three rows of a clock switch's range end the screen.
        return f.letter == 'R' && format == 1 && f.code == HMI_CODE_PRESET_ROW ? int(HMI_SCREEN_ROWS) : 1;
    };
    kind.inlineField = [&p](const HmiCells& s, const HmiField& f) {
        PlaceField(p, s, f.code, f.letter, FieldNumber(f), FieldFormat(f), f.cell);
        return InlineSkip(f.letter) + 1;
    };
    kind.phoneRow = [&p](const HmiCells& s, const BYTE* codes, int row) {
        PutHmiPhoneDigits(s, codes, row, p.m_CharMap);
    };
    return kind;
}

} // namespace

void ClearHmiGlyphs(HmiGlyphScreens& glyphs)
{
    for (auto& screen : glyphs)
        for (int& cell : screen)
            cell = BLANK;
}

// Taking ch as a BYTE keeps the index within 0 to 255, even for characters that would be negative
// as char.
int HmiCharToGlyph(const CProgramBase& program, BYTE ch)
{
    return program.m_CharMap[ch];
}

// Empty for a missing record, an unknown letter and a clock switch, whose value exists only as
// glyphs from ClockValue.
CString HmiPresetText(const CLadderProgram& p, char letter, int number, int format)
{
    const Rec r = RecordOf(p, letter, number);
    if (!r.ok())
        return CString();
    switch (letter) {
    case 'T': {
        // The reset input occupies the two bytes after the preset, so the number of a long
        // reference comes from r[5], not from the next byte.
        const BYTE bcd[2] = {r[1], r[2]};
        return ValueOrRef(bcd, 2, r[2], r[5], true);
    }
    case 'C': return CounterText(p, r, number, format);
    case 'D': return RegisterText(r);
    case 'O': return AnalogOutputText(p, r, number);
    case 'G': return ComparatorText(r, format);
    default: return CString();
    }
}

// Leaves out untouched when there is no record or the letter has no value form, and may fill only
// part of it otherwise; callers that read the whole array must blank it first.
void RenderHmiValue(const CLadderProgram& p, char letter, int number, int format, int out[HMI_VALUE_CELLS])
{
    const Rec r = RecordOf(p, letter, number);
    if (!r.ok())
        return;
    const CString text = HmiPresetText(p, letter, number, format);
    switch (letter) {
    case 'T':
    case 'G': Mapped(text, out); break;
    case 'C': Direct(text, CounterWidth(r, format), out); break;
    case 'D': Direct(text, 6, out); break;
    case 'O':
        Direct(text, 4, out);
        AnalogOutputUnit(p, number, out);
        break;
    case 'R': ClockValue(r, out); break;
    default: break;
    }
}

void RenderHmiField(const CLadderProgram& p, char letter, int number, int format, int cell,
                    int screen, HmiGlyphScreens& glyphs)
{
    // Both indexes are checked before the stored code is read, since that code decides between
    // preset, mask and inline form.
    if (screen < 0 || screen >= HMI_RENDER_SCREENS || cell < 0 || cell >= HMI_SCREEN_CELLS)
        return;
    RenderHmiFieldCells(p, p.m_HmiScreens[screen].codes[cell], letter, number, format, cell, glyphs[screen]);
}

// Takes the code from the caller instead of a stored screen, so a field can be drawn before the
// program holds it. Only the starting cell is checked here.
void RenderHmiFieldCells(const CLadderProgram& p, BYTE code, char letter, int number, int format, int cell,
                         int cells[HMI_SCREEN_CELLS])
{
    if (cell >= 0 && cell < HMI_SCREEN_CELLS)
        PlaceField(p, HmiCells(cells), code, letter, number, format, cell);
}

void BuildHmiGlyphs(const CLadderProgram& p, HmiGlyphScreens& glyphs)
{
    const HmiStationKind kind = RecordKind(p);
    for (int s = 0; s < HMI_RENDER_SCREENS; ++s)
        RenderHmiScreenCodes(p.m_HmiScreens[s].codes, kind, glyphs[s]);
}
