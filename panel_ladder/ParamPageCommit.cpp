// OK on a PARAMETER page: the held value under the cursor turned into the
// record bytes of its block, per shape. The encodings are those of the
// station file's block tables, the ones the instruction pages write: packed
// cells (timer, counter, comparator), nibble cells (the value blocks), BCD
// clock fields, the Modbus record.
#include "panel_ladder/ParamPageSlots.h"

#include "panel_ladder/BlockEditValueForms.h"

#include "ladder/ParamCell.h"

#include <cstdio>

namespace {

int At(int line, int column) { return LCD_COLUMNS * line + column; }
int Bcd2(long v) { return int((v / 10 % 10) << 4 | v % 10); }

void Put(Edits& out, int field, long value) { out.push_back({0, 0, field, int(value & 0xFF)}); }

void PutCell(Edits& out, const int bytes[3], int code)
{
    Put(out, bytes[0], code >> 16);
    Put(out, bytes[1], code >> 8);
    Put(out, bytes[2], code);
}

// A reference's text as the codec reads it: two letters, two hex digits.
struct RefText {
    char t[8];
    explicit RefText(const ParamHeld& h) { std::snprintf(t, sizeof t, "%-2.2s%02X", h.letters.c_str(), h.number & 0xFF); }
};

// A constant of five digits into a nibble cell; a minus sign on zero
// stores zero: the codec has one zero.
void NibbleConstant(Edits& out, const int bytes[3], const ParamHeld& h)
{
    const long magnitude = h.value < 0 ? -h.value : h.value;
    const bool negative = h.minus && magnitude != 0;
    Put(out, bytes[0], magnitude / 10000 % 10 + (negative ? 0x10 : 0));
    Put(out, bytes[1], Bcd2(magnitude / 100 % 100));
    Put(out, bytes[2], Bcd2(magnitude % 100));
}

// A reference that names no source stores nothing: neither of the byte
// forms it could take is a cell of the block tables.
void NibbleValue(Edits& out, const ParamSlot& s, const ParamHeld& h)
{
    if (h.source < 0) {
        NibbleConstant(out, s.bytes, h);
        return;
    }
    RefText text(h);
    const int code = ParamTextToWideRefCode(text.t);
    if (code >= 0)
        PutCell(out, s.bytes, (code & 0xFFFF) << 8);
}

void ShortReference(Edits& out, const ParamSlot& s, const ParamHeld& h)
{
    RefText text(h);
    PutCell(out, s.bytes, ParamTextToCode(text.t));
}

void Hundredths(Edits& out, const ParamSlot& s, const ParamHeld& h)
{
    Put(out, s.bytes[0], Bcd2(h.value / 100));
    Put(out, s.bytes[1], Bcd2(h.value % 100));
}

void Compare(Edits& out, const ParamSlot& s, const ParamHeld& h)
{
    if (h.source < 0) {
        Hundredths(out, s, h);
        return;
    }
    RefText text(h);
    const int code = ParamTextToRefCode(text.t);
    if (code < 0)
        return; // names no source: the operand stays
    Put(out, s.bytes[0], (code + 0xF000) >> 8);
    Put(out, s.bytes[1], code);
}

// A comparator threshold: the compare value's store, shared with the
// block page.
void Threshold(Edits& out, const ParamSlot& s, const ParamHeld& h)
{
    if (h.source < 0) {
        Hundredths(out, s, h);
        return;
    }
    RefText text(h);
    PutCompareValue(out, s.bytes, ParamTextToCode(text.t));
}

void Address(Edits& out, const ParamHeld& h)
{
    if (h.source >= 0) {
        Put(out, 2, 0x80);
        Put(out, 3, h.number);
        return;
    }
    Put(out, 2, h.value / 10000);
    Put(out, 3, Bcd2(h.value % 10000 / 100));
    Put(out, 4, Bcd2(h.value % 100));
}

void CommitSlot(Edits& out, const ParamSlot& s, const ParamHeld& h, const unsigned char* r)
{
    static const int kBaseOfUnit[4] = {4, 3, 2, 1};
    const bool reference = h.source >= 0;
    switch (s.shape) {
    case SHAPE_UNIT: Put(out, 1, (r[1] & 0xF0) | kBaseOfUnit[h.unit & 3]); break;
    case SHAPE_TIMER:
        if (reference)
            ShortReference(out, s, h);
        else
            Hundredths(out, s, h), Put(out, s.bytes[2], 0);
        break;
    case SHAPE_PACKED6:
        if (reference)
            ShortReference(out, s, h);
        else
            PutCell(out, s.bytes, Bcd2(h.value / 10000 % 100) << 16 | Bcd2(h.value / 100 % 100) << 8 | Bcd2(h.value % 100));
        break;
    case SHAPE_HUNDREDTHS:
        if (reference)
            ShortReference(out, s, h);
        else
            Hundredths(out, s, h), Put(out, s.bytes[2], 0);
        break;
    case SHAPE_COMPARE: Compare(out, s, h); break;
    case SHAPE_THRESHOLD: Threshold(out, s, h); break;
    case SHAPE_ADDRESS: Address(out, h); break;
    default: NibbleValue(out, s, h); break;
    }
}

int WeekdayByte(long day) { return day <= 0 ? 7 : int(day); }

void Clock(Edits& out, const PanelFieldEditor& held, int mode, int cursor)
{
    auto value = [&](int line, int column) { return held.FieldValue(At(line, column)); };
    if (mode == 4) {
        Put(out, 3, WeekdayByte(value(3, 2)));
        Put(out, 4, Bcd2(value(3, 5)));
        Put(out, 5, Bcd2(value(3, 8)));
        Put(out, 7, Bcd2(value(3, 11)));
        return;
    }
    if (mode < 1 || mode > 3)
        return;
    const bool on = cursor / LCD_COLUMNS == 2;
    const int line = on ? 2 : 3, day = on ? 2 : 3, hour = on ? 4 : 6;
    Put(out, day, mode == 3 ? Bcd2(value(line, 4)) : WeekdayByte(value(line, 4)));
    Put(out, hour, Bcd2(value(line, 7)));
    Put(out, hour + 1, Bcd2(value(line, 10)));
}

void Modbus(Edits& out, const PanelFieldEditor& held, int cursor)
{
    const int line = cursor / LCD_COLUMNS, column = cursor % LCD_COLUMNS;
    if (line == 1 && (column == 4 || column == 5)) {
        const long v = 16 * held.FieldValue(At(1, 4)) + held.FieldValue(At(1, 5));
        Put(out, 8, v / 100);
        Put(out, 9, Bcd2(v % 100));
    } else if (line == 3 && (column == 6 || column == 7)) {
        Put(out, 5, 0x80);
        Put(out, 6, held.FieldValue(At(3, 6)));
    }
}

} // namespace

std::vector<PanelEdit> CommitParamField(const PanelFieldEditor& held, const ParamRef& ref,
                                        const unsigned char* record, int cursor)
{
    Edits out;
    if (!record)
        return out;
    if (const ParamSlot* s = FindParamSlot(ref, cursor))
        CommitSlot(out, *s, ReadParamHeld(held, *s), record);
    else if (ref.letter == 'R' && ref.prefix != 'A')
        Clock(out, held, ref.mode, cursor);
    else if (ref.letter == 'U')
        Modbus(out, held, cursor);
    return out;
}
