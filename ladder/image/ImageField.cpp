// Field codecs of the ladder program image: one encoder and its decoder per
// field kind. A constant travels as digits ('0' + nibble, so a nibble above
// 9 goes out as ':' to '?' and comes back as the same nibble); a reference
// travels as its four-character text after the flag '1'.
#include "ladder/image/ImageField.h"

#include "ladder/ParamCell.h"
#include "link/RelayFrame.h"
#include "platform/CString.h"

#include <cstring>

namespace {

// The mask lets callers pass an unshifted byte, as Digit(v) does for a low nibble. Nibble 11 gives
// ';' here but a hexadecimal letter from Hex, so the two agree only for 0 to 9.
BYTE Digit(int nibble) { return BYTE('0' + (nibble & 0x0F)); }
BYTE Hex(int nibble) { return HexDigit(nibble & 0x0F); }

void PutText(BYTE* at, const char* text, int count)
{
    // Copies exactly count characters and no terminator, so the neighbouring frame fields stay
    // intact; the text must hold at least that many.
    std::memcpy(at, text, size_t(count));
}

void PutDigits(BYTE* at, BYTE value)
{
    at[0] = Digit(value >> 4);
    at[1] = Digit(value & 0x0F);
}

// The four characters after a flag, as the text converters want them.
struct RefText {
    // The frame has no terminator after a field, so the four characters are copied out and closed
    // with a zero before a converter reads them as a string.
    char chars[5];
    explicit RefText(const BYTE* at)
    {
        std::memcpy(chars, at, 4);
        chars[4] = 0;
    }
};

void PutCode3(BYTE* record, const BYTE* b, int code)
{
    record[b[0]] = BYTE(code >> 16);
    record[b[1]] = BYTE(code >> 8);
    record[b[2]] = BYTE(code);
}

// A wide reference code (kind nibble and number) into the cell's bytes; an
// unreadable text leaves a zero cell.
void PutWideRef(BYTE* record, const BYTE* b, const BYTE* at)
{
    RefText text(at);
    int code = ParamTextToWideRefCode(text.chars);
    if (code < 0)
        code = 0;
    // The reference needs only two bytes; the third is cleared so that no digits of an earlier
    // constant stay in the cell.
    record[b[0]] = BYTE(code >> 8);
    record[b[1]] = BYTE(code);
    record[b[2]] = 0;
}

BOOL IsUnsetOperand(BYTE letter, BYTE number, BOOL zeroLetter)
{
    // The pair 'L', 'o' and the pair of blanks both mean no operand. With zeroLetter the letter
    // alone decides, whatever the number byte holds.
    if ((letter == 'L' && number == 'o') || (letter == ' ' && number == ' '))
        return TRUE;
    return zeroLetter && (letter == 0 || letter == ' ');
}

void EncodeOperand(const ImageField& f, const BYTE* r, BYTE* at)
{
    const BYTE letter = r[f.b[0]];
    const BYTE number = r[f.b[1]];
    if (IsUnsetOperand(letter, number, f.kind == IF_OPERAND_Z)) {
        PutText(at, "   ", 3);
        return;
    }
    // The number byte travels in hexadecimal: letter 'M' with number 0x1F goes out as "M1F".
    at[0] = letter;
    at[1] = Hex(number >> 4);
    at[2] = Hex(number);
}

void DecodeOperand(const ImageField& f, const BYTE* at, BYTE* r)
{
    // Both unset forms reach the wire as three blanks, so they come back as the single form 'L',
    // 'o'; a record stored with two blanks therefore changes its bytes but not its meaning.
    if (at[0] == ' ' || (at[1] == ' ' && at[2] == ' ')) {
        r[f.b[0]] = 'L';
        r[f.b[1]] = 'o';
        return;
    }
    r[f.b[0]] = at[0];
    r[f.b[1]] = ImagePair(at + 1);
}

// The parameter fields of short-reference cells (P4, P4L, P5, P6).
void EncodeShortParam(const ImageField& f, const BYTE* r, BYTE* at)
{
    const BYTE cell[3] = { r[f.b[0]], r[f.b[1]], r[f.b[2]] };
    // The first byte tells the two cases apart: BCD digits end at 0x99, so 0xA0 and above can only
    // be a reference.
    if (cell[0] >= 0xA0) {
        at[0] = '1';
        // Four characters follow the flag. P5 and P6 then fill the rest of their width, so a
        // reference takes as much room as the digits and the next field keeps its offset.
        PutText(at + 1, FormatParamRefForWire(cell).GetString(), 4);
        if (f.kind == IF_P5)
            at[5] = BYTE(f.pad);
        else if (f.kind == IF_P6)
            PutText(at + 5, "00", 2);
        return;
    }
    at[0] = '0';
    switch (f.kind) {
    case IF_P4: PutDigits(at + 1, cell[0]); PutDigits(at + 3, cell[1]); break;
    case IF_P4L: PutDigits(at + 1, cell[1]); PutDigits(at + 3, cell[2]); break;
    // Five digits from three bytes: only the low nibble of the first is sent, so 0x01, 0x23, 0x45
    // go out as "012345" with the flag in front.
    case IF_P5: at[1] = Digit(cell[0]); PutDigits(at + 2, cell[1]); PutDigits(at + 4, cell[2]); break;
    default: PutDigits(at + 1, cell[0]); PutDigits(at + 3, cell[1]); PutDigits(at + 5, cell[2]); break;
    }
}

void DecodeShortParam(const ImageField& f, const BYTE* at, BYTE* r)
{
    const BYTE* b = f.b;
    if (at[0] != '0') {
        RefText text(at + 1);
        PutCode3(r, b, ParamTextToCode(text.chars));
        return;
    }
    switch (f.kind) {
    case IF_P4: r[b[0]] = ImagePair(at + 1); r[b[1]] = ImagePair(at + 3); break;
    // The first byte is not on the wire for this kind. It is set to 0 because a leftover value of
    // 0xA0 or more would make the encoder take the digits for a reference.
    case IF_P4L: r[b[0]] = 0; r[b[1]] = ImagePair(at + 1); r[b[2]] = ImagePair(at + 3); break;
    case IF_P5:
        r[b[0]] = BYTE(ImageNibble(at[1]));
        r[b[1]] = ImagePair(at + 2);
        r[b[2]] = ImagePair(at + 4);
        break;
    default:
        r[b[0]] = ImagePair(at + 1);
        r[b[1]] = ImagePair(at + 3);
        r[b[2]] = ImagePair(at + 5);
        break;
    }
}

// The value fields of kind-nibble cells (S7 signed, U6 unsigned).
void EncodeWideParam(const ImageField& f, const BYTE* r, BYTE* at)
{
    const BYTE b0 = r[f.b[0]];
    const BYTE b1 = r[f.b[1]];
    const BYTE b2 = r[f.b[2]];
    // The high nibble of b0 selects the case: 0 is a plain value, 1 a negative one, and 2 or more
    // the kind of a reference. The formatter gets that kind moved down into a byte of its own.
    if (b0 > 0x1F) {
        const BYTE ref[3] = { BYTE(b0 >> 4), b1, b0 };
        at[0] = '1';
        PutText(at + 1, FormatSourceRefForWire(ref).GetString(), 4);
        if (f.kind == IF_S7)
            PutText(at + 5, "00", 2);
        else
            at[5] = BYTE(f.pad);
        return;
    }
    at[0] = '0';
    BYTE* digits = at + 1;
    // The sign takes one extra character ahead of the five digits. Bytes 0x12, 0x34, 0x56 go out
    // as "0-23456" for S7, while U6 has no sign position and sends "023456".
    if (f.kind == IF_S7)
        *digits++ = (b0 >> 4) == 1 ? '-' : '0';
    digits[0] = Digit(b0);
    PutDigits(digits + 1, b1);
    PutDigits(digits + 3, b2);
}

void DecodeWideParam(const ImageField& f, const BYTE* at, BYTE* r)
{
    if (at[0] != '0') {
        PutWideRef(r, f.b, at + 1);
        return;
    }
    const BYTE* digits = at + 1;
    BYTE sign = 0;
    if (f.kind == IF_S7)
        sign = *digits++ == '-' ? 0x10 : 0;
    // The sign returns to the high nibble as 0x10, next to the top digit: '-' and '2' give 0x12,
    // the form the encoder reads as negative.
    r[f.b[0]] = BYTE(ImageNibble(digits[0]) + sign);
    r[f.b[1]] = ImagePair(digits + 1);
    r[f.b[2]] = ImagePair(digits + 3);
}

// A comparator input: a kind byte 0xA0 and up is a reference (0xF0 plus the
// source kind), else the BCD volts, with the number byte beside it.
void EncodeSource(const ImageField& f, const BYTE* r, BYTE* at)
{
    const BYTE kind = r[f.b[0]];
    const BYTE number = r[f.b[1]];
    if (kind >= 0xA0) {
        const BYTE ref[3] = { BYTE(kind - 0xF0), number, 0 };
        at[0] = '1';
        PutText(at + 1, FormatSourceRefForWire(ref).GetString(), 4);
        return;
    }
    at[0] = '0';
    PutDigits(at + 1, kind);
    PutDigits(at + 3, number);
}

void DecodeSource(const ImageField& f, const BYTE* at, BYTE* r)
{
    if (at[0] == '0') {
        r[f.b[0]] = ImagePair(at + 1);
        r[f.b[1]] = ImagePair(at + 3);
        return;
    }
    RefText text(at + 1);
    const int code = ParamTextToRefCode(text.chars);
    // Adding 0xF000 puts the source kind back on its 0xF0 base: code 0x0205 is stored as 0xF2,
    // 0x05, and the encoder subtracts 0xF0 again. A text the converter rejects leaves both bytes
    // 0, which reads as zero volts.
    r[f.b[0]] = code < 0 ? 0 : BYTE((code + 0xF000) >> 8);
    r[f.b[1]] = code < 0 ? 0 : BYTE(code);
}

void EncodeErrorCoil(const ImageField& f, const BYTE* r, BYTE* at)
{
    const BYTE kind = r[f.b[0]];
    if (kind == 0) {
        PutText(at, "   ", 3);
        return;
    }
    at[0] = kind == 1 ? 'M' : 'N';
    at[1] = Hex(r[f.b[1]] >> 4);
    at[2] = Hex(r[f.b[1]]);
}

void DecodeErrorCoil(const ImageField& f, const BYTE* at, BYTE* r)
{
    const BOOL set = at[0] == 'M' || at[0] == 'N';
    // Kinds 1 and 2 stand for 'M' and 'N'. Another letter, including the blank of an unset coil,
    // clears the number as well, so no stale number remains.
    r[f.b[0]] = at[0] == 'M' ? 1 : at[0] == 'N' ? 2 : 0;
    r[f.b[1]] = set ? ImagePair(at + 1) : 0;
}

// A Modbus register address: a five-digit BCD number (b0 low nibble and
// two BCD bytes) sent as four hexadecimal digits, or a data register.
void EncodeModbusAddress(const ImageField& f, const BYTE* r, BYTE* at)
{
    const BYTE b1 = r[f.b[0]];
    const BYTE b2 = r[f.b[1]];
    const BYTE b3 = r[f.b[2]];
    // A first byte above 0x0F cannot be the top decimal digit, so it marks a data register, whose
    // number is in the second byte alone.
    if (b1 > 0x0F) {
        PutText(at, "000", 3);
        at[3] = Hex(b2 >> 4);
        at[4] = Hex(b2);
        return;
    }
    // Bytes 0x04, 0x23, 0x45 make 42345, which is 0xA569 and goes out as "1A569". Four hexadecimal
    // digits carry values up to 65535.
    const int v = 10000 * (b1 & 0x0F) + 1000 * (b2 >> 4) + 100 * (b2 & 0x0F) + 10 * (b3 >> 4)
                + (b3 & 0x0F);
    at[0] = '1';
    at[1] = Hex(v >> 12);
    at[2] = Hex(v >> 8);
    at[3] = Hex(v >> 4);
    at[4] = Hex(v);
}

void DecodeModbusAddress(const ImageField& f, const BYTE* at, BYTE* r)
{
    if (at[0] != '1') {
        // 0x80 is above 0x0F, so encoding this record again takes the data register branch.
        r[f.b[0]] = 0x80;
        r[f.b[1]] = ImagePair(at + 3);
        r[f.b[2]] = 0;
        return;
    }
    const int v = (ImagePair(at + 1) << 8) | ImagePair(at + 3);
    r[f.b[0]] = BYTE(v / 10000);
    // Splits the number back into BCD: 42345 gives 4, then 2 and 3 packed as 0x23, then 4 and 5 as
    // 0x45.
    r[f.b[1]] = BYTE(((v % 10000) / 1000) * 16 + ((v % 10000) / 100) % 10);
    r[f.b[2]] = BYTE(((v % 100) / 10) * 16 + v % 10);
}

} // namespace

// ':' to '?' follow '9' as 10-15: the controller writes nibbles either way.
int ImageNibble(BYTE c)
{
    // These characters lie between '9' and 'A', so they cannot be confused with hexadecimal
    // letters: ';' and 'B' both give 11. They are handled first because the hexadecimal lookup
    // would return its fallback 0 for them.
    if (c >= ':' && c <= '?')
        return c - '0';
    return HexDigitValue(char(c), 0);
}

BYTE ImagePair(const BYTE* chars)
{
    return BYTE(ImageNibble(chars[0]) * 16 + ImageNibble(chars[1]));
}

namespace {

template <typename Test>
BOOL AllChars(const BYTE* at, int count, Test test)
{
    // Stops at the first character that fails; a count of 0 passes.
    for (int i = 0; i < count; ++i)
        if (!test(at[i]))
            return FALSE;
    return TRUE;
}

BOOL IsDecimal(BYTE c) { return c >= '0' && c <= '9'; }
BOOL IsHex(BYTE c) { return IsDecimal(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

} // namespace

BOOL AreHexChars(const BYTE* at, int count) { return AllChars(at, count, IsHex); }
BOOL AreDecimalChars(const BYTE* at, int count) { return AllChars(at, count, IsDecimal); }

BOOL AreNibbleChars(const BYTE* at, int count)
{
    return AllChars(at, count, [](BYTE c) { return IsHex(c) || (c >= ':' && c <= '?'); });
}

BOOL AreTextChars(const BYTE* at, int count)
{
    // Bytes from 0x80 up pass, so characters outside ASCII count as text.
    return AllChars(at, count, [](BYTE c) { return c >= 0x20 && c != 0x7F; });
}

BOOL IsWideParamWellFormed(const ImageField& field, const BYTE* at)
{
    // Stricter than the decoder, which takes a flag other than '0' as a reference and turns
    // unreadable text into a zero cell. Checking first keeps such a reply from being stored as a
    // value of 0.
    if (at[0] == '1')
        return ParamTextToWideRefCode(RefText(at + 1).chars) >= 0;
    if (at[0] != '0')
        return FALSE;
    if (field.kind != IF_S7)
        return AreNibbleChars(at + 1, 5);
    return (at[1] == '0' || at[1] == '-') && AreNibbleChars(at + 2, 5);
}

int ImageFieldWidth(const ImageField& field)
{
    // Widths include the flag character. A new kind longer than one character needs its own case,
    // since the default answers 1.
    switch (field.kind) {
    case IF_END: return 0;
    case IF_TEXT: return int(std::strlen(field.text));
    case IF_BCD: case IF_HEX: return 2;
    case IF_OPERAND: case IF_OPERAND_Z: case IF_ERROR_COIL: return 3;
    case IF_P4: case IF_P4L: case IF_SOURCE: case IF_MU_ADDRESS: return 5;
    case IF_P5: case IF_U6: return 6;
    case IF_P6: case IF_S7: return 7;
    default: return 1;
    }
}

void EncodeImageField(const ImageField& f, const BYTE* r, BYTE* frame)
{
    BYTE* at = frame + f.offset;
    // Read before the kind is known, so b[0] must index a byte inside the record even for IF_TEXT,
    // which does not use it.
    const BYTE v = r[f.b[0]];
    switch (f.kind) {
    case IF_END: break;
    case IF_TEXT: PutText(at, f.text, ImageFieldWidth(f)); break;
    case IF_DIGIT_HI: *at = Digit(v >> 4); break;
    case IF_DIGIT_LO: case IF_DIGIT: *at = Digit(v); break;
    case IF_HEX_HI: *at = Hex(v >> 4); break;
    case IF_HEX_LO: *at = Hex(v); break;
    case IF_BCD: PutDigits(at, v); break;
    case IF_HEX: at[0] = Hex(v >> 4); at[1] = Hex(v); break;
    case IF_CHAR: *at = v; break;
    case IF_WEEKDAY: *at = BYTE('0' + (v == 7 ? 0 : v)); break;
    case IF_OPERAND: case IF_OPERAND_Z: EncodeOperand(f, r, at); break;
    case IF_P4: case IF_P4L: case IF_P5: case IF_P6: EncodeShortParam(f, r, at); break;
    case IF_S7: case IF_U6: EncodeWideParam(f, r, at); break;
    case IF_SOURCE: EncodeSource(f, r, at); break;
    case IF_ERROR_COIL: EncodeErrorCoil(f, r, at); break;
    case IF_MU_ADDRESS: EncodeModbusAddress(f, r, at); break;
    // A stored high nibble of 3 is sent as '2'; decoding adds the 1 again and leaves the low
    // nibble alone.
    case IF_RAMP_MODE: *at = BYTE('0' + (v >> 4) - 1); break;
    case IF_SIGN: *at = v == 0x10 ? '-' : '+'; break;
    case IF_MODE: *at = Digit(v >> 4); break;
    }
}

void DecodeImageField(const ImageField& f, const BYTE* frame, BYTE* r)
{
    const BYTE* at = frame + f.offset;
    BYTE& v = r[f.b[0]];
    switch (f.kind) {
    case IF_END: case IF_TEXT: break;
    // Only the named half of the byte changes, so two fields can share one byte: 0x05 with a
    // received '3' becomes 0x35.
    case IF_DIGIT_HI: case IF_HEX_HI: v = BYTE((v & 0x0F) | (ImageNibble(*at) << 4)); break;
    case IF_DIGIT_LO: case IF_HEX_LO: v = BYTE((v & 0xF0) | ImageNibble(*at)); break;
    case IF_DIGIT: v = BYTE(ImageNibble(*at)); break;
    case IF_BCD: case IF_HEX: v = ImagePair(at); break;
    case IF_CHAR: v = *at; break;
    // 0 on the wire means no weekday and is stored as 7; the other digits are kept as they are.
    case IF_WEEKDAY: v = BYTE(ImageNibble(*at) == 0 ? 7 : ImageNibble(*at)); break;
    case IF_OPERAND: case IF_OPERAND_Z: DecodeOperand(f, at, r); break;
    case IF_P4: case IF_P4L: case IF_P5: case IF_P6: DecodeShortParam(f, at, r); break;
    case IF_S7: case IF_U6: DecodeWideParam(f, at, r); break;
    case IF_SOURCE: DecodeSource(f, at, r); break;
    case IF_ERROR_COIL: DecodeErrorCoil(f, at, r); break;
    case IF_MU_ADDRESS: DecodeModbusAddress(f, at, r); break;
    case IF_RAMP_MODE: v = BYTE((v & 0x0F) | ((ImageNibble(*at) + 1) << 4)); break;
    case IF_SIGN: v = *at == '-' ? 0x10 : 0; break;
    case IF_MODE: v = BYTE(ImageNibble(*at) << 4); break;
    }
}

void EncodeImageFields(const ImageField* fields, const BYTE* record, BYTE* frame)
{
    for (const ImageField* f = fields; f->kind != IF_END; ++f)
        EncodeImageField(*f, record, frame);
}

void DecodeImageFields(const ImageField* fields, const BYTE* frame, BYTE* record)
{
    // Order matters where fields share a byte: IF_MODE and IF_DIGIT replace the whole byte, so a
    // field for one nibble of it must come later in the layout. Without the closing IF_END the
    // loop would run past the table.
    for (const ImageField* f = fields; f->kind != IF_END; ++f)
        DecodeImageField(*f, frame, record);
}
