// The PARAMETER item's values as typed fields: each slot's value loaded
// from the stored record, the fields it shows as (digits, a point, a sign,
// a source and its number), the keys' steps and SEL's switch of the source.
#include "panel_ladder/ParamPageSlots.h"

#include "link/DigitConverters.h"
#include "link/ParamText.h"
#include "panel/PanelWeekdays.h"

#include <cctype>
#include <cstdlib>

namespace {

int At(int line, int column) { return LCD_COLUMNS * line + column; }
int Bcd(unsigned char b) { return BcdToInt(b); }

const ParamSlot kSlots[] = {
    {' ', 'T', 1, 15, 0, 2, 4, 8, SHAPE_TIMER, {2, 3, 6}, 0, 0, 0},
    {' ', 'T', 1, 15, 0, 2, 9, 9, SHAPE_UNIT, {1, 1, 1}, 0, 0, 0},
    {' ', 'C', 1, 7, 0, 2, 4, 9, SHAPE_PACKED6, {2, 3, 8}, 0, 0, 0},
    {' ', 'C', 8, 8, 0, 1, 4, 8, SHAPE_HUNDREDTHS, {8, 9, PARAM_FIELD_COUNTER_INTERVAL_LOW}, 0, 0, 0},
    {' ', 'C', 8, 8, 0, 2, 4, 9, SHAPE_PACKED6, {2, 3, 6}, 0, 0, 0},
    {' ', 'C', 8, 8, 0, 3, 4, 9, SHAPE_PACKED6, {4, 5, 7}, 0, 0, 0},
    {' ', 'G', 1, 15, 0, 1, 4, 8, SHAPE_COMPARE, {6, 4, 4}, 0, 0, 0},
    {' ', 'G', 1, 3, 0, 2, 4, 8, SHAPE_COMPARE, {7, 5, 5}, 0, 0, 0},
    {' ', 'G', 1, 15, 0, 3, 4, 8, SHAPE_THRESHOLD, {2, 3, 8}, 0, 0, 0},
    {'A', 'S', 0, 15, 0, 1, 4, 9, SHAPE_CAPPED, {1, 2, 3}, 0, 0, 0},
    {'A', 'S', 0, 15, 0, 2, 4, 9, SHAPE_CAPPED, {4, 5, 6}, 0, 0, 0},
    {'A', 'S', 0, 15, 0, 3, 4, 9, SHAPE_CAPPED, {7, 8, 9}, 0, 0, 0},
    {'M', 'D', 0, 15, 0, 1, 4, 9, SHAPE_CAPPED, {1, 2, 3}, 0, 0, 0},
    {'M', 'D', 0, 15, 0, 2, 4, 9, SHAPE_CAPPED, {4, 5, 6}, 0, 0, 0},
    {'M', 'D', 0, 15, 0, 3, 4, 9, SHAPE_CAPPED, {7, 8, 9}, 0, 0, 0},
    {'P', 'I', 0, 15, 1, 1, 4, 9, SHAPE_SIGNED, {2, 3, 4}, -32768, 32767, 0},
    {'P', 'I', 0, 15, 1, 2, 4, 9, SHAPE_SIGNED, {5, 6, 7}, -32768, 32767, 0},
    {'P', 'I', 0, 15, 1, 3, 4, 10, SHAPE_POINTED, {8, 9, 10}, 0, 65535, 8},
    {'P', 'I', 0, 15, 2, 1, 4, 9, SHAPE_SIGNED, {11, 12, 13}, 0, 65535, 0},
    {'P', 'I', 0, 15, 2, 2, 4, 10, SHAPE_POINTED, {14, 15, 16}, 0, 65535, 9},
    {'P', 'I', 0, 15, 2, 3, 4, 10, SHAPE_POINTED, {17, 18, 19}, 0, 65535, 8},
    {'M', 'X', 0, 15, 1, 1, 4, 9, SHAPE_SIGNED, {2, 3, 4}, -32768, 32767, 0},
    {'M', 'X', 0, 15, 1, 2, 4, 9, SHAPE_SIGNED, {5, 6, 7}, -32768, 32767, 0},
    {'M', 'X', 0, 15, 2, 1, 4, 9, SHAPE_SIGNED, {8, 9, 10}, -32768, 32767, 0},
    {'M', 'X', 0, 15, 2, 2, 4, 9, SHAPE_SIGNED, {11, 12, 13}, -32768, 32767, 0},
    // The ramp: every value 0-32767; the second sheet's gain (mode 1) is
    // dd.dd, its time (mode 2) dddd.d.
    {'A', 'R', 0, 15, 1, 1, 4, 9, SHAPE_SIGNED, {2, 3, 4}, 0, 32767, 0},
    {'A', 'R', 0, 15, 1, 2, 4, 9, SHAPE_SIGNED, {5, 6, 7}, 0, 32767, 0},
    {'A', 'R', 0, 15, 1, 3, 4, 9, SHAPE_SIGNED, {8, 9, 10}, 0, 32767, 0},
    {'A', 'R', 1, 1, 2, 0, 4, 9, SHAPE_SIGNED, {11, 12, 13}, 0, 32767, 0},
    {'A', 'R', 1, 1, 2, 1, 4, 9, SHAPE_SIGNED, {14, 15, 16}, 0, 32767, 0},
    {'A', 'R', 1, 1, 2, 2, 4, 9, SHAPE_GAIN, {17, 18, 19}, 0, 32767, 7},
    {'A', 'R', 1, 1, 2, 3, 4, 9, SHAPE_SIGNED, {20, 21, 22}, 0, 32767, 0},
    {'A', 'R', 2, 2, 2, 1, 4, 9, SHAPE_SIGNED, {11, 12, 13}, 0, 32767, 0},
    {'A', 'R', 2, 2, 2, 2, 4, 9, SHAPE_SIGNED, {14, 15, 16}, 0, 32767, 0},
    {'A', 'R', 2, 2, 2, 3, 4, 10, SHAPE_POINTED, {17, 18, 19}, 0, 32767, 9},
    {'M', 'U', 0, 15, 0, 2, 4, 7, SHAPE_ADDRESS, {2, 3, 4}, 0, 0, 0},
};
const int kSlotCount = int(sizeof kSlots / sizeof kSlots[0]);

// A held source is an index into this list, and SEL walks it in this order. One-letter sources
// carry a leading blank so that they compare equal to the two characters cut from a cell's text.
const std::vector<std::string> kSources = {" V", " A", " T", " C", "AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR"};
const std::vector<std::string> kRegister = {"DR"};

// Tests a range, so it depends on the order of the shape enumerators. These shapes keep column 4
// for a sign, which moves a reference's letters to column 5.
bool Nibble(int shape) { return shape >= SHAPE_CAPPED && shape <= SHAPE_GAIN; }

const std::vector<std::string>& Sources(const ParamSlot& s) { return s.shape == SHAPE_ADDRESS ? kRegister : kSources; }

// For unlisted letters the result is the list's size and not -1: a negative source means a
// constant, and the reference would be lost.
int SourceIndex(const ParamSlot& s, const std::string& letters)
{
    const std::vector<std::string>& names = Sources(s);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == letters)
            return int(i);
    return int(names.size()); // letters of no listed source, shown as they are
}

int HexValue(char c)
{
    const int v = HexDigitValue(c);
    return v < 0 ? 0 : v;
}

// A value as the program's cell text shows it: a constant's digits, or a
// reference's two letters and its hexadecimal number.
ParamHeld HeldFromText(const ParamSlot& s, const CString& t)
{
    // A text starting with a digit or a minus is a constant, anything else a reference: "DR1F"
    // gives the letters DR and the number 1 * 16 + 15 = 31. An empty text, or a reference shorter
    // than four characters, leaves the held value as it was initialised.
    ParamHeld h;
    if (t.GetLength() == 0)
        return h;
    if (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-') {
        h.value = std::strtol(t, nullptr, 10);
        // The sign is held apart from the value because "-0" converts to a plain 0.
        h.minus = t[0] == '-';
        return h;
    }
    if (t.GetLength() < 4)
        return h;
    h.letters = std::string(t.Mid(0, 2).GetString());
    h.number = HexValue(t[2]) * 16 + HexValue(t[3]);
    h.source = SourceIndex(s, h.letters);
    return h;
}

// The inverse of kBaseOfUnit in the commit code: bases 4, 3, 2 and 1 are units 0, 1, 2 and 3. A
// base outside 1 to 4 also loads as unit 0, minutes.
int UnitOfBase(int base) { return base == 1 ? 3 : base == 2 ? 2 : base == 3 ? 1 : 0; }

CString RecordCellText(const unsigned char* r, const unsigned char* beside, const ParamSlot& s, int width, int encoding)
{
    BYTE cell[3] = {r[s.bytes[0]], r[s.bytes[1]], 0};
    // This marker is a field number for the commit and no index into the record, so it must be
    // tested before the third byte is read. When the caller has the cell kept beside the record,
    // it replaces all three bytes; otherwise the record's two bytes stand with a zero third.
    if (s.bytes[2] == PARAM_FIELD_COUNTER_INTERVAL_LOW) {
        for (int i = 0; beside && i < 3; ++i)
            cell[i] = beside[i];
    } else {
        cell[2] = r[s.bytes[2]];
    }
    return FormatParam(cell, width, encoding);
}

ParamHeld LoadCompare(const ParamSlot& s, const unsigned char* r)
{
    ParamHeld h;
    const int high = r[s.bytes[0]], low = r[s.bytes[1]];
    // A high byte in BCD ends at 0x99, so anything above 0x9F marks a reference: its low four bits
    // pick the source and the low byte is the number in binary. Bytes 0x12 0x34 are the constant
    // 1234, shown as 12.34.
    if (high > 0x9F) {
        h.letters = std::string(GetParamSourcePrefix(high & 15).GetString());
        h.source = SourceIndex(s, h.letters);
        h.number = low;
    } else {
        h.value = Bcd(BYTE(high)) * 100 + Bcd(BYTE(low));
    }
    return h;
}

ParamHeld LoadAddress(const ParamSlot& s, const unsigned char* r)
{
    ParamHeld h;
    // 0x80 in the first byte marks a register, its number in the next byte. Otherwise the three
    // bytes are decimal digits, although the page shows the address in hexadecimal: 01 23 45 is
    // 12345, shown as 3039.
    if (r[2] == 0x80) {
        h.letters = "DR";
        h.source = SourceIndex(s, h.letters);
        h.number = r[3];
    } else {
        h.value = 10000 * Bcd(r[2]) + 100 * Bcd(r[3]) + Bcd(r[4]);
    }
    return h;
}

ParamHeld LoadHeld(const ParamSlot& s, const unsigned char* r, const unsigned char* beside)
{
    ParamHeld h;
    switch (s.shape) {
    case SHAPE_TIMER: h = HeldFromText(s, RecordCellText(r, beside, s, 4, 1)); break;
    case SHAPE_PACKED6: h = HeldFromText(s, RecordCellText(r, beside, s, 6, 1)); break;
    case SHAPE_HUNDREDTHS: case SHAPE_THRESHOLD: h = HeldFromText(s, RecordCellText(r, beside, s, 4, 1)); break;
    case SHAPE_COMPARE: h = LoadCompare(s, r); break;
    case SHAPE_ADDRESS: h = LoadAddress(s, r); break;
    case SHAPE_UNIT: break;
    default: h = HeldFromText(s, RecordCellText(r, beside, s, 5, 2)); break;
    }
    // The unit is set for the preset too, not just for the unit's own slot, because the preset's
    // point is placed by it.
    h.unit = UnitOfBase(r[1] & 0x0F);
    return h;
}

PanelField Point(int cell)
{
    // A field that is no stop is refused by StepParamField, so the keys cannot change the point.
    PanelField f = PanelFlagField(cell, PANEL_FIELD_POINT, true);
    f.stop = false;
    return f;
}

// Cells `first`..`last` of a line less the point's, at most `count`.
std::vector<int> DigitCells(int row, int first, int last, int dot, int count)
{
    // The point is a column of the line, compared before the row is added. Columns 4 to 8 with the
    // point at 6 and four digits give 4, 5, 7 and 8; with 0, which matches no column here, they
    // give 4 to 7.
    std::vector<int> cells;
    for (int c = first; c <= last && int(cells.size()) < count; ++c)
        if (c != dot)
            cells.push_back(row + c);
    return cells;
}

std::vector<PanelField> ReferenceFields(const ParamSlot& s, const ParamHeld& h)
{
    std::vector<std::string> names = Sources(s);
    // SourceIndex gave unlisted letters the index just past the list, so adding them there makes
    // that index valid. The list is a copy, and the shared one stays as it is.
    if (h.source >= int(names.size()))
        names.push_back(h.letters);
    const int letters = At(s.line, Nibble(s.shape) ? 5 : 4);
    PanelField source = PanelOperandSourceField(letters, names, h.source);
    source.stop = false; // SEL switches it, Up and Down leave it
    const int high = OperandNumberLimit(names[size_t(h.source)].c_str());
    return {source, PanelOperandNumberField(letters + 2, high, h.number)};
}

std::vector<PanelField> SignedFields(const ParamSlot& s, const ParamHeld& h)
{
    const int row = At(s.line, 0);
    // The range to column 10 always leaves five cells once the point is taken out, as the group
    // below needs. 12345 shows as 123.45 with the point at column 8, as 1234.5 at column 9, and
    // without a break when there is no point.
    const std::vector<int> digits = DigitCells(row, 5, 10, s.dot, 5);
    const int group[6] = {row + 4, digits[0], digits[1], digits[2], digits[3], digits[4]};
    PanelField f = PanelSignedField(group, s.low, s.high, h.value);
    // Set after the field is made, so that a held minus on zero still shows.
    f.minus = h.minus || h.value < 0;
    if (s.shape == SHAPE_POINTED)
        return {f, Point(row + s.dot)};
    return {f};
}

std::vector<PanelField> ConstantFields(const ParamSlot& s, const ParamHeld& h)
{
    const int row = At(s.line, 0);
    const long magnitude = h.value < 0 ? -h.value : h.value;
    switch (s.shape) {
    case SHAPE_TIMER: {
        // Only the point moves with the unit, never the value: 1234 reads 12.34 in unit 3, 123.4
        // in unit 2 and 1234 in the other two.
        const int dot = h.unit == 3 ? 6 : h.unit == 2 ? 7 : 0;
        const PanelField digits = PanelDigitCellsField(DigitCells(row, 4, 8, dot, 4), h.value);
        return dot ? std::vector<PanelField>{digits, Point(row + dot)} : std::vector<PanelField>{digits};
    }
    case SHAPE_UNIT:
        // Three units share the word Sec; the point in the preset tells them apart.
        return {PanelChoiceField(row + 9, PanelChoiceTexts({"Min", "Sec", "Sec", "Sec"}), h.unit)};
    case SHAPE_PACKED6: return {PanelDigitsField(row + 4, 6, h.value)};
    case SHAPE_HUNDREDTHS: case SHAPE_COMPARE: case SHAPE_THRESHOLD:
        return {PanelDigitCellsField(DigitCells(row, 4, 8, 6, 4), h.value), Point(row + 6)};
    case SHAPE_CAPPED:
        // Sign and magnitude are two fields here, so the value read back is never negative and the
        // minus comes from the sign cell alone.
        return {PanelFlagField(row + 4, PANEL_FIELD_SIGN_CELL, h.minus), PanelCappedField(row + 5, magnitude)};
    case SHAPE_GAIN:
        return {PanelDigitCellsField(DigitCells(row, 5, 9, s.dot, 4), magnitude), Point(row + s.dot)};
    case SHAPE_ADDRESS: return {PanelHexField(row + 4, 4, h.value)};
    default: return SignedFields(s, h);
    }
}

std::vector<PanelField> SlotFields(const ParamSlot& s, const ParamHeld& h)
{
    // A source of zero or more means a reference; the loading, SEL and commit code all rely on
    // this rule.
    return h.source >= 0 ? ReferenceFields(s, h) : ConstantFields(s, h);
}

bool InSlot(const PanelField& f, const ParamSlot& s)
{
    // Judged by the field's first cell alone: the timer's unit at column 9 stays out of the
    // preset's slot, columns 4 to 8.
    const int column = f.cell % LCD_COLUMNS;
    return f.cell / LCD_COLUMNS == s.line && column >= s.first && column <= s.last;
}

// A slot's fields made anew from its held value, the others kept.
void ReplaceSlot(PanelFieldEditor& held, const ParamSlot& s, const ParamHeld& h)
{
    std::vector<PanelField> fields;
    for (const PanelField& f : held.Fields())
        if (!InSlot(f, s))
            fields.push_back(f);
    for (const PanelField& f : SlotFields(s, h))
        fields.push_back(f);
    // The new editor does not know the old cursor, so it is carried over. Pointers and references
    // to the old fields must not be used after this.
    const int cursor = held.Cursor();
    held = PanelFieldEditor(fields);
    held.SetCursor(cursor);
}

// ---- the values that are no slot: the clock switch, the Modbus ID and data ----

PanelField Weekday(int cell, int day, int language)
{
    // The record counts days 1 to 7 and the choices 0 to 6, so 7 becomes 0; WeekdayByte turns 0
    // back into 7 when storing.
    return PanelChoiceField(cell, PanelWeekdayAbbrevChoices(language), day % 7);
}

void ClockLine(std::vector<PanelField>& out, const unsigned char* r, int mode, int line, int language)
{
    const bool on = line == 2;
    const int day = r[on ? 2 : 3], hour = on ? 4 : 6;
    // In this mode the three fields are year, month and day of the month instead of weekday, hour
    // and minute.
    if (mode == 3) {
        out.push_back(PanelDigitsField(At(line, 4), 2, Bcd(BYTE(day))));
        out.push_back(PanelNumberField(At(line, 7), 1, 12, Bcd(r[hour])));
        out.push_back(PanelNumberField(At(line, 10), 1, 31, Bcd(r[hour + 1])));
        return;
    }
    out.push_back(Weekday(At(line, 4), day, language));
    out.push_back(PanelNumberField(At(line, 7), 0, 23, Bcd(r[hour])));
    out.push_back(PanelNumberField(At(line, 10), 0, 59, Bcd(r[hour + 1])));
}

void ClockFields(std::vector<PanelField>& out, const unsigned char* r, int mode, int language)
{
    // Modes 1 to 3 fill two lines, mode 4 a single line with seconds taken from byte 7. Any other
    // mode has no fields, and nothing can be edited.
    if (mode >= 1 && mode <= 3) {
        ClockLine(out, r, mode, 2, language);
        ClockLine(out, r, mode, 3, language);
    } else if (mode == 4) {
        out.push_back(Weekday(At(3, 2), r[3], language));
        out.push_back(PanelNumberField(At(3, 5), 0, 23, Bcd(r[4])));
        out.push_back(PanelNumberField(At(3, 8), 0, 59, Bcd(r[5])));
        out.push_back(PanelNumberField(At(3, 11), 0, 59, Bcd(r[7])));
    }
}

void ModbusFields(std::vector<PanelField>& out, const unsigned char* r)
{
    // The hundreds are plain binary and the rest is BCD, while the page shows two hexadecimal
    // digits: bytes 1 and 0x23 are 123, that is 7 * 16 + 11, shown as 7B.
    const int slave = r[8] * 100 + Bcd(r[9]);
    out.push_back(PanelDigitsField(At(1, 4), 1, (slave / 16) % 16, 7));
    out.push_back(PanelHexField(At(1, 5), 1, slave % 16));
    PanelField source = PanelOperandSourceField(At(3, 4), kRegister, 0);
    source.stop = false;
    out.push_back(source);
    out.push_back(PanelOperandNumberField(At(3, 6), OperandNumberLimit("DR"), r[6]));
}

bool IsClock(const ParamRef& ref) { return ref.letter == 'R' && ref.prefix != 'A'; }

int MonthLength(int month, int year)
{
    // The year is the two held digits, so 00 counts as a leap year.
    if (month == 2)
        return year % 4 == 0 ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

// A date line of the clock switch (mode 3): the day follows the month.
bool StepDate(PanelFieldEditor& held, int cursor, int delta)
{
    const int row = cursor / LCD_COLUMNS * LCD_COLUMNS;
    PanelField* day = held.FieldAt(row + 10);
    const PanelField* month = held.FieldAt(row + 7);
    // Evaluated at each call, so after a step it gives the length of the new month.
    auto length = [&] { return MonthLength(int(held.FieldValue(row + 7)), int(held.FieldValue(row + 4))); };
    // The field was made with a limit of 31; the month's real length is set just before the day is
    // stepped.
    if (day && held.FieldAt(cursor) == day)
        day->high = length();
    const bool stepped = held.Change(cursor, delta);
    // Stepping the month from 1 to 2 with the day on 31 in year 23 brings the day down to 28.
    if (stepped && day && month && held.FieldAt(cursor) == month && day->value > length())
        day->value = length();
    return stepped;
}

// The timer's unit: Down goes minutes, seconds, the point before the last
// digit, before the last two; the preset's digits keep their value.
void StepUnit(PanelFieldEditor& held, const ParamRef& ref, PanelField& unit, int delta)
{
    // Adding 3 modulo 4 is one step back without a negative value: Up from 0 gives 3, Down from 3
    // gives 0.
    unit.value = (unit.value + (delta < 0 ? 1 : 3)) % 4;
    const ParamSlot* preset = FindParamSlot(ref, At(2, 4));
    if (!preset)
        return;
    // The new unit must be in its field by now, because reading the preset fetches it from there
    // and the rebuilt digits place their point by it. A reference has no point and is left alone.
    ParamHeld h = ReadParamHeld(held, *preset);
    if (h.source < 0)
        ReplaceSlot(held, *preset, h);
}

} // namespace

const ParamSlot* ParamSlots(int& count)
{
    count = kSlotCount;
    return kSlots;
}

bool SameParamKind(char rowPrefix, char rowLetter, const ParamRef& ref)
{
    if (rowLetter != ref.letter)
        return false;
    // Only R names two kinds here: the ramp with the prefix A.
    return rowLetter != 'R' || (rowPrefix == 'A') == (ref.prefix == 'A');
}

bool ParamSlotShows(const ParamSlot& s, const ParamRef& ref)
{
    // Sheet 0 in a row fits both sheets, and both mode limits are included. The second AR sheet
    // has rows for modes 1 and 2 only, so in other modes it has no slots.
    const int sheet = ref.subPage2 ? 2 : 1;
    return SameParamKind(s.prefix, s.letter, ref) && ref.mode >= s.modeLow && ref.mode <= s.modeHigh
           && (s.sheet == 0 || s.sheet == sheet);
}

const ParamSlot* FindParamSlot(const ParamRef& ref, int cursor)
{
    // Null means the cell is in no slot, as on the header, a label or the fields of the clock
    // switch; callers must test for it. A found row lives in the static table and outlasts any
    // rebuilding of the fields.
    const int line = cursor / LCD_COLUMNS, column = cursor % LCD_COLUMNS;
    for (const ParamSlot& s : kSlots)
        if (ParamSlotShows(s, ref) && s.line == line && column >= s.first && column <= s.last)
            return &s;
    return nullptr;
}

ParamHeld ReadParamHeld(const PanelFieldEditor& held, const ParamSlot& s)
{
    // The reverse of SlotFields: the slot's value is gathered again from whichever fields now lie
    // in its cells.
    ParamHeld h;
    for (const PanelField& f : held.Fields()) {
        if (!InSlot(f, s))
            continue;
        switch (f.kind) {
        case PANEL_FIELD_OPERAND_SOURCE:
            h.source = int(f.value);
            for (int g : f.choices[size_t(f.value)])
                h.letters += LcdGlyphToChar(g);
            break;
        case PANEL_FIELD_OPERAND_NUMBER: h.number = int(f.value); break;
        case PANEL_FIELD_SIGN_CELL: h.minus = f.value != 0; break;
        case PANEL_FIELD_SIGNED_DIGIT: h.value = f.value, h.minus = f.minus || f.value < 0; break;
        case PANEL_FIELD_POINT: break;
        case PANEL_FIELD_CHOICE: h.unit = int(f.value); break;
        default: h.value = f.value; break;
        }
    }
    // The unit's field lies in the slot beside the preset, so the loop above passes over it.
    // Without this a rebuilt preset would lose its point.
    if (s.shape == SHAPE_TIMER)
        h.unit = int(held.FieldValue(At(s.line, 9)));
    return h;
}

std::vector<PanelField> LoadParamFields(const ParamRef& ref, const unsigned char* record,
                                        const unsigned char* beside, int language)
{
    // A missing record loads as zeros, and the array is longer than the highest byte read, 22.
    // CommitParamField stores nothing for a missing record.
    static const unsigned char kZeros[64] = {};
    const unsigned char* r = record ? record : kZeros;
    std::vector<PanelField> fields;
    ForEachParamSlot(ref, [&](const ParamSlot& s) {
        for (const PanelField& f : SlotFields(s, LoadHeld(s, r, beside)))
            fields.push_back(f);
    });
    if (IsClock(ref))
        ClockFields(fields, r, ref.mode, language);
    else if (ref.letter == 'U')
        ModbusFields(fields, r);
    return fields;
}

void RenderParamFields(CPanelLcd& lcd, const ParamRef& ref, const PanelFieldEditor& held)
{
    // The new fields may cover fewer cells than the old ones: a reference takes four where a
    // counter's constant took six, and the last two digits would stay on the LCD.
    ForEachParamSlot(ref, [&](const ParamSlot& s) {
        for (int c = s.first; c <= s.last; ++c)
            lcd.Put(At(s.line, c), LCD_GLYPH_BLANK);
    });
    held.Render(lcd);
}

bool StepParamField(PanelFieldEditor& held, const ParamRef& ref, int cursor, int delta)
{
    PanelField* f = held.FieldAt(cursor);
    // Points and source letters are no stops. False tells the caller that nothing changed and no
    // redraw is needed.
    if (!f || !f->stop)
        return false;
    const ParamSlot* s = FindParamSlot(ref, cursor);
    // Handled before the general step because a new unit also moves the point in the preset's
    // cells.
    if (s && s->shape == SHAPE_UNIT) {
        StepUnit(held, ref, *f, delta);
        return true;
    }
    if (IsClock(ref) && ref.mode == 3)
        return StepDate(held, cursor, delta);
    return held.Change(cursor, delta);
}

int SelParamField(PanelFieldEditor& held, const ParamRef& ref, int cursor)
{
    const ParamSlot* s = FindParamSlot(ref, cursor);
    if (!s || s->shape == SHAPE_UNIT)
        return cursor;
    ParamHeld h = ReadParamHeld(held, *s);
    const int count = int(Sources(*s).size());
    // The walk goes from the constant through the sources in list order and back to the constant
    // after the last one. Unlisted letters go to the first source. The address has one source, so
    // it just alternates between a constant and DR.
    const int next = h.source < 0 || h.source >= count ? 0 : h.source + 1;
    const bool reference = next < count && !(s->shape == SHAPE_ADDRESS && h.source >= 0);
    if (reference) {
        h.source = next;
        h.letters = Sources(*s)[size_t(next)];
        // Neither side of the switch keeps its former content: a reference starts at number 1, and
        // a constant is reset below.
        h.number = 1;
    } else {
        // The address goes back to 0001, every other value to 0.
        h.source = -1;
        h.value = s->shape == SHAPE_ADDRESS ? 1 : 0;
        h.minus = false;
    }
    ReplaceSlot(held, *s, h);
    const int column = cursor % LCD_COLUMNS;
    // A register's number starts at column 6, so a cursor on the two cells before it moves there.
    // For the other shapes the cursor stays on a new reference and goes to the first digit of a
    // new constant, column 5 where a sign cell comes first.
    if (s->shape == SHAPE_ADDRESS)
        return reference && column < 6 ? At(s->line, 6) : cursor;
    return reference ? cursor : At(s->line, Nibble(s->shape) ? 5 : 4);
}

int ReferenceNumberCell(const PanelFieldEditor& held, int cursor)
{
    const PanelField* f = held.FieldAt(cursor);
    // Two letters and two digits follow each other, so the low digit is three cells after the
    // first letter. On any other field, or none, the cursor stays.
    return f && f->kind == PANEL_FIELD_OPERAND_SOURCE ? f->cell + 3 : cursor;
}
