// OK on a PARAMETER page: the field under the cursor read back from the
// cells into the record bytes of its block, per kind. The encodings are
// those of the station file's block tables, the ones the instruction pages
// write: packed cells (timer, counter, comparator), nibble cells (the value
// blocks), BCD clock fields, the Modbus record.
#include "panel_ladder/ParamPageRules.h"

#include "ladder/ParamCell.h"

#include <cstring>

namespace {

int At(int line, int column) { return LCD_COLUMNS * line + column; }

typedef std::vector<PanelEdit> Edits;

void Put(Edits& out, int field, int value) { out.push_back({0, 0, field, value & 0xFF}); }

void PutCell(Edits& out, int a, int b, int c, int code)
{
    Put(out, a, code >> 16);
    Put(out, b, code >> 8);
    Put(out, c, code);
}

// A reference text of four cells; -1 when it names none.
int WideRef(const CPanelLcd& lcd, int first)
{
    char t[5];
    CellText(lcd, first, 4, t);
    return ParamTextToWideRefCode(t);
}

// A signed value over columns 4-9 of a line (sign, five digits), or a
// reference in 5-8 with 9 blank, as a nibble cell into bytes k..k+2. A text
// that names no reference stores nothing: neither of the byte forms it
// could take is a cell of the block tables.
void SignedValue(Edits& out, const CPanelLcd& lcd, int line, int k, const int digits[5])
{
    const int row = At(line, 0);
    if (lcd.Cell(row + 9) == LCD_GLYPH_BLANK && digits[4] == 9) {
        const int code = WideRef(lcd, row + 5);
        if (code >= 0)
            PutCell(out, k, k + 1, k + 2, (code & 0xFFFF) << 8);
        return;
    }
    const int b1 = BcdPairOf(lcd, row + digits[1], row + digits[2]);
    const int b2 = BcdPairOf(lcd, row + digits[3], row + digits[4]);
    const int first = CellDigit(lcd, row + digits[0]);
    // A minus sign on zero stores zero: the codec has one zero.
    const bool negative = lcd.Cell(row + 4) == LCD_GLYPH_MINUS_SIGN && (first || b1 || b2);
    Put(out, k, first + (negative ? 0x10 : 0));
    Put(out, k + 1, b1);
    Put(out, k + 2, b2);
}

const int kPlain[5] = {5, 6, 7, 8, 9};
const int kDotAt8[5] = {5, 6, 7, 9, 10};  // ddd.dd
const int kDotAt9[5] = {5, 6, 7, 8, 10};  // dddd.d

// The reference form when column 9 is blank, else the pointed digits.
void PointedValue(Edits& out, const CPanelLcd& lcd, int line, int k, const int digits[5])
{
    const int row = At(line, 0);
    if (lcd.Cell(row + 9) == LCD_GLYPH_BLANK) {
        SignedValue(out, lcd, line, k, kPlain);
        return;
    }
    SignedValue(out, lcd, line, k, digits);
}

void Timer(Edits& out, const CPanelLcd& lcd, const ParamRef&, const unsigned char* r, int cursor, int)
{
    const int line = cursor / LCD_COLUMNS, column = cursor % LCD_COLUMNS;
    const int row = At(2, 0);
    if (line != 2 || column < 4 || column > 9)
        return;
    if (column == 9) {
        const bool minutes = LcdGlyphToChar(lcd.Cell(row + 9)) == 'M';
        const int base = minutes ? 4 : lcd.Cell(row + 6) == LCD_GLYPH_DOT ? 1 : lcd.Cell(row + 7) == LCD_GLYPH_DOT ? 2 : 3;
        Put(out, 1, (r[1] & 0xF0) | base);
        return;
    }
    if (IsDigitCell(lcd, row + 4)) {
        Put(out, 2, BcdPairOf(lcd, row + 4, row + 5));
        if (lcd.Cell(row + 6) == LCD_GLYPH_DOT)
            Put(out, 3, BcdPairOf(lcd, row + 7, row + 8));
        else
            Put(out, 3, BcdPairOf(lcd, row + 6, lcd.Cell(row + 7) == LCD_GLYPH_DOT ? row + 8 : row + 7));
        Put(out, 6, 0);
        return;
    }
    char t[5];
    CellText(lcd, row + 4, 4, t);
    PutCell(out, 2, 3, 6, ParamTextToCode(t));
}

void Counter(Edits& out, const CPanelLcd& lcd, const ParamRef& ref, const unsigned char*, int cursor, int)
{
    const int line = cursor / LCD_COLUMNS, column = cursor % LCD_COLUMNS;
    if (column < 4 || column > 9)
        return;
    const bool interval = ref.mode == 8;
    if (interval && line == 1 && column <= 8)
        PutCell(out, 8, 9, PARAM_FIELD_COUNTER_INTERVAL_LOW, ParseOperandRef(lcd, At(1, 4), 4));
    else if (line == 2)
        PutCell(out, 2, 3, interval ? 6 : 8, ParseOperandRef(lcd, At(2, 4), 6));
    else if (interval && line == 3)
        PutCell(out, 4, 5, 7, ParseOperandRef(lcd, At(3, 4), 6));
}

// A comparator threshold: a packed cell whose third byte sits apart.
void Threshold(Edits& out, const CPanelLcd& lcd)
{
    const int row = At(3, 0);
    char t[5];
    CellText(lcd, row + 4, 4, t);
    if (IsDigitCell(lcd, row + 4)) {
        Put(out, 2, BcdPairOf(lcd, row + 4, row + 5));
        Put(out, 3, BcdPairOf(lcd, row + 7, row + 8));
        return;
    }
    const int nn = 16 * CellDigit(lcd, row + 6) + CellDigit(lcd, row + 7);
    if (t[1] == 'V' || (t[0] == ' ' && t[1] == 'A')) {
        Put(out, 2, (t[1] == 'V' ? 0xD0 : 0xA0) + CellDigit(lcd, row + 7));
        Put(out, 3, 0);
    } else if (t[0] == ' ' && (t[1] == 'T' || t[1] == 'C')) {
        const int base = t[1] == 'T' ? 0xB0 : 0xC0;
        Put(out, 2, nn <= 15 ? base + nn : base + 0x30 + (nn & 0x0F));
        // A short reference's second byte is zero, as the instruction page
        // writes it; a constant's digits left there would be read back.
        Put(out, 3, 0);
    } else {
        static const char* const kinds[] = {"AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR"};
        for (int k = 0; k < 8; ++k)
            if (std::strncmp(t, kinds[k], 2) == 0) {
                Put(out, 2, 0xA0);
                Put(out, 3, k + 1);
                Put(out, 8, nn);
            }
    }
}

void CompareOperand(Edits& out, const CPanelLcd& lcd, int line, int high, int low)
{
    const int row = At(line, 0);
    if (lcd.Cell(row + 6) == LCD_GLYPH_DOT) {
        Put(out, high, BcdPairOf(lcd, row + 4, row + 5));
        Put(out, low, BcdPairOf(lcd, row + 7, row + 8));
        return;
    }
    char t[5];
    CellText(lcd, row + 4, 4, t);
    const int code = ParamTextToRefCode(t);
    if (code < 0)
        return; // names no source: the operand stays
    Put(out, high, (code + 0xF000) >> 8);
    Put(out, low, code);
}

void Comparator(Edits& out, const CPanelLcd& lcd, const ParamRef&, const unsigned char*, int cursor, int)
{
    const int line = cursor / LCD_COLUMNS, column = cursor % LCD_COLUMNS;
    if (column < 4 || column > 8)
        return;
    if (line == 3)
        Threshold(out, lcd);
    else if (line == 1)
        CompareOperand(out, lcd, 1, 6, 4);
    else if (line == 2)
        CompareOperand(out, lcd, 2, 7, 5);
}

void Arith(Edits& out, const CPanelLcd& lcd, const ParamRef&, const unsigned char*, int cursor, int)
{
    const int line = cursor / LCD_COLUMNS, column = cursor % LCD_COLUMNS;
    if (line >= 1 && column >= 4 && column <= 9)
        SignedValue(out, lcd, line, 1 + 3 * (line - 1), kPlain);
}

void Pid(Edits& out, const CPanelLcd& lcd, const ParamRef& ref, const unsigned char*, int cursor, int)
{
    const int line = cursor / LCD_COLUMNS, column = cursor % LCD_COLUMNS;
    if (line < 1 || column < 4 || column > 10 || (line == 1 && column == 10))
        return;
    if (line == 3)
        PointedValue(out, lcd, 3, ref.subPage2 ? 17 : 8, kDotAt8);
    else if (!ref.subPage2 && column <= 9)
        SignedValue(out, lcd, line, line == 1 ? 2 : 5, kPlain);
    else if (ref.subPage2 && line == 1)
        SignedValue(out, lcd, 1, 11, kPlain);
    else if (ref.subPage2)
        PointedValue(out, lcd, 2, 14, kDotAt9);
}

void Mux(Edits& out, const CPanelLcd& lcd, const ParamRef& ref, const unsigned char*, int cursor, int)
{
    const int line = cursor / LCD_COLUMNS, column = cursor % LCD_COLUMNS;
    if ((line == 1 || line == 2) && column >= 4 && column <= 9)
        SignedValue(out, lcd, line, 2 + 3 * (line - 1) + (ref.subPage2 ? 6 : 0), kPlain);
}

// The ramp: the first sheet holds bytes 2-10, the second the rest by mode
// (mode 1 from line 0: 11, 14, the gain dd.dd, the offset; mode 2 from
// line 1: 11, 14, the time dddd.d).
void Ramp(Edits& out, const CPanelLcd& lcd, const ParamRef& ref, const unsigned char*, int cursor, int)
{
    const int line = cursor / LCD_COLUMNS, column = cursor % LCD_COLUMNS;
    if (column < 4 || column > 10)
        return;
    if (!ref.subPage2) {
        if (line >= 1 && column <= 9)
            SignedValue(out, lcd, line, 2 + 3 * (line - 1), kPlain);
        return;
    }
    const int row = line - (ref.mode - 1); // 0 the first value of the sheet
    if (ref.mode != 1 && ref.mode != 2)
        return;
    static const int kGain[5] = {5, 6, 6, 8, 9}; // 0, then the pairs around the dot
    if (row == 0 || row == 1) {
        SignedValue(out, lcd, line, 11 + 3 * row, kPlain);
    } else if (row == 2 && ref.mode == 1) {
        const int at = At(line, 0);
        if (lcd.Cell(at + 9) == LCD_GLYPH_BLANK) {
            SignedValue(out, lcd, line, 17, kPlain);
        } else {
            Put(out, 17, 0);
            Put(out, 18, BcdPairOf(lcd, at + kGain[0], at + kGain[1]));
            Put(out, 19, BcdPairOf(lcd, at + kGain[3], at + kGain[4]));
        }
    } else if (row == 2) {
        PointedValue(out, lcd, line, 17, kDotAt9);
    } else if (row == 3 && ref.mode == 1) {
        SignedValue(out, lcd, 3, 20, kPlain);
    }
}

int Weekday(const CPanelLcd& lcd, int first, int language)
{
    const int day = ParseWeekday(lcd, first, language);
    return day <= 0 ? 7 : day;
}

void Clock(Edits& out, const CPanelLcd& lcd, const ParamRef& ref, const unsigned char*, int cursor, int language)
{
    const int line = cursor / LCD_COLUMNS;
    if (ref.mode == 4) {
        const int row = At(3, 0);
        Put(out, 3, Weekday(lcd, row + 2, language));
        Put(out, 4, BcdPairOf(lcd, row + 5, row + 6));
        Put(out, 5, BcdPairOf(lcd, row + 8, row + 9));
        Put(out, 7, BcdPairOf(lcd, row + 11, row + 12));
        return;
    }
    if (ref.mode < 1 || ref.mode > 3)
        return;
    const bool on = line == 2;
    const int row = At(on ? 2 : 3, 0);
    const int day = on ? 2 : 3, hour = on ? 4 : 6;
    Put(out, day, ref.mode == 3 ? BcdPairOf(lcd, row + 4, row + 5) : Weekday(lcd, row + 4, language));
    Put(out, hour, BcdPairOf(lcd, row + 7, row + 8));
    Put(out, hour + 1, BcdPairOf(lcd, row + 10, row + 11));
}

int HexCells(const CPanelLcd& lcd, int first, int count)
{
    int v = 0;
    for (int i = 0; i < count; ++i)
        v = 16 * v + CellDigit(lcd, first + i);
    return v;
}

int Bcd(int v) { return (v / 10 % 10) << 4 | v % 10; }

void Modbus(Edits& out, const CPanelLcd& lcd, const ParamRef&, const unsigned char*, int cursor, int)
{
    const int line = cursor / LCD_COLUMNS, column = cursor % LCD_COLUMNS;
    const int row = At(line, 0);
    if (line == 1 && (column == 4 || column == 5)) {
        const int v = HexCells(lcd, row + 4, 2);
        Put(out, 8, v / 100);
        Put(out, 9, Bcd(v % 100));
    } else if (line == 2 && column >= 4 && column <= 7) {
        if (LcdGlyphToChar(lcd.Cell(row + 5)) == 'R') {
            Put(out, 2, 0x80);
            Put(out, 3, HexCells(lcd, row + 6, 2));
            return;
        }
        const int v = HexCells(lcd, row + 4, 4);
        Put(out, 2, v / 10000);
        Put(out, 3, Bcd(v % 10000 / 100));
        Put(out, 4, Bcd(v % 100));
    } else if (line == 3 && (column == 6 || column == 7)) {
        Put(out, 5, 0x80);
        Put(out, 6, HexCells(lcd, row + 6, 2));
    }
}

typedef void (*CommitRule)(Edits&, const CPanelLcd&, const ParamRef&, const unsigned char*, int, int);

struct CommitRow {
    char prefix; // 'A' tells the ramp from the clock
    char letter;
    CommitRule commit;
};

const CommitRow kCommits[] = {
    {' ', 'T', Timer}, {' ', 'C', Counter}, {' ', 'G', Comparator}, {'A', 'S', Arith}, {'M', 'D', Arith},
    {'P', 'I', Pid},   {'M', 'X', Mux},     {'A', 'R', Ramp},       {' ', 'R', Clock}, {'M', 'U', Modbus},
};

} // namespace

std::vector<PanelEdit> CommitParamField(const CPanelLcd& lcd, const ParamRef& ref, const unsigned char* record,
                                        int cursor, int language)
{
    Edits out;
    if (!record)
        return out;
    for (const CommitRow& row : kCommits)
        if (row.letter == ref.letter && (row.letter != 'R' || (row.prefix == 'A') == (ref.prefix == 'A'))) {
            row.commit(out, lcd, ref, record, cursor, language);
            break;
        }
    return out;
}
