// Parameter cell encode and decode. The tables below are the byte forms the
// controller's program image uses; both directions read them so that they
// cannot drift apart.
#include "ladder/ParamCell.h"

#include "ladder/OperandNames.h"
#include "link/OperandKind.h"

namespace {

// Converts block parameters between three-byte cells, packed codes and operand texts. The kSources
// table gives the text prefix and operand kind of a source and serves both directions. Received
// texts pass through ShiftLeadingBlank and TextSource, and each ParamTextTo function packs the
// result its own way; cells leave as text through FormatSource or as kind and value through
// DecodeParam. No state is kept between calls.
struct SourceRow {
    const char* prefix; // text prefix; two letters carry the number after it
    int operandKind;
};

// Indexed by EParamSource.
const SourceRow kSources[16] = {
    {"", 0},
    {"F", OPKIND_F},
    {"V", OPKIND_V},
    {"A", OPKIND_A},
    {"T", OPKIND_T},
    {"C", OPKIND_C},
    {"AT", OPKIND_AT},
    {"AQ", OPKIND_AQ},
    {"DR", OPKIND_DR},
    {"AS", OPKIND_AS},
    {"MD", OPKIND_MD},
    {"PI", OPKIND_PI},
    {"MX", OPKIND_MX},
    {"AR", OPKIND_AR},
    {"NI", OPKIND_NI},
    {"NQ", OPKIND_NQ},
};

// The extended kind of a form-1 0xA0 cell (1 AT ... 10 NQ, 11 F) as a source.
int ExtendedKindSource(int extended)
{
    // Extended kinds 1 to 10 follow the source order from AT, so 1 is source 6 and 10 is source
    // 15; F stands outside that run as 11.
    if (extended >= 1 && extended <= 10)
        return extended + PSRC_AT - 1;
    return extended == 11 ? PSRC_F : 0;
}

int SourceExtendedKind(int source)
{
    if (source >= PSRC_AT && source <= PSRC_NQ)
        return source - PSRC_AT + 1;
    return source == PSRC_F ? 11 : 0;
}

// The fourth character stays as it was: " T01" becomes "T011", of which a one-letter source reads
// just the first three.
void ShiftLeadingBlank(char* text)
{
    if (text[0] != ' ')
        return;
    text[0] = text[1];
    text[1] = text[2];
    text[2] = text[3];
}

// The source a text names and its number, or 0 when it names none.
int TextSource(const char* text, int& number)
{
    // Two-letter prefixes are tried first; otherwise "AT01" would match the single letter A.
    for (int s = PSRC_AT; s <= PSRC_NQ; ++s) {
        if (text[0] == kSources[s].prefix[0] && text[1] == kSources[s].prefix[1]) {
            number = OperandNumber(text[2], text[3]);
            return s;
        }
    }
    for (int s = PSRC_F; s <= PSRC_C; ++s) {
        if (text[0] == kSources[s].prefix[0]) {
            number = OperandNumber(text[1], text[2]);
            return s;
        }
    }
    return 0;
}

int Mod16(int n)
{
    return ((n % 16) + 16) % 16;
}

int DecimalDigits(const char* text)
{
    return (text[0] - '0') * 1000 + (text[1] - '0') * 100 + (text[2] - '0') * 10
        + (text[3] - '0');
}

CString FormatSource(int source, int number, BOOL nqMarker)
{
    if (source == PSRC_NQ && !nqMarker)
        source = PSRC_F;
    CString text;
    if (source < PSRC_F || source > PSRC_NQ)
        return "0000";
    // One-letter sources get a closing 0 to fill four characters: T with 5 gives "T050", DR with
    // 31 gives "DR1F".
    if (source <= PSRC_C)
        text.Format("%s%.2X0", kSources[source].prefix, number);
    else
        text.Format("%s%.2X", kSources[source].prefix, number);
    return text;
}

int DecodeShortForm(const BYTE* cell, int& value)
{
    int b0 = cell[0];
    int low = b0 & 0x0F;
    // A first byte below 0xA0 starts a six-digit BCD constant: 01 23 45 is 12345.
    if (b0 < 0xA0) {
        value = BcdToInt(cell[0]) * 10000 + BcdToInt(cell[1]) * 100 + BcdToInt(cell[2]);
        return 0;
    }
    // Exactly 0xA0 announces an extended source in the second byte, so source A can use 0xA1 to
    // 0xAF only.
    if (b0 == 0xA0) {
        int source = ExtendedKindSource(cell[1]);
        if (source == 0)
            return 0;
        value = cell[2];
        return kSources[source].operandKind;
    }
    int kind = 0;
    int number = low;
    switch (b0 & 0xF0) {
    case 0xA0: kind = OPKIND_A; break;
    // Number 0 is no reference for T, C and V; the result is 0 and value stays untouched.
    case 0xB0: kind = low ? OPKIND_T : 0; break;
    case 0xC0: kind = low ? OPKIND_C : 0; break;
    case 0xD0: kind = low ? OPKIND_V : 0; break;
    // 0xE0 and 0xF0 carry on the numbers of T and C from 16: 0xE5 is T with number 21.
    case 0xE0: kind = OPKIND_T; number = 16 + low; break;
    case 0xF0: kind = OPKIND_C; number = 16 + low; break;
    }
    if (kind)
        value = number;
    return kind;
}

int DecodeNibbleForm(const BYTE* cell, int& value)
{
    int b0 = cell[0];
    int high = b0 >> 4;
    // Must come before the 0xFF test, or a reference whose third byte is 0xFF would be read as a
    // constant. 0xF0 is NQ and 0xF1 is F; otherwise the low nibble is the source, as 0xF8 for DR.
    if (high == 0x0F) {
        int source = b0 == 0xF0 ? PSRC_NQ : (b0 == 0xF1 ? PSRC_F : (b0 & 0x0F));
        value = cell[1];
        return kSources[source].operandKind;
    }
    // A third byte of 0xFF marks a four-digit constant: 12 34 FF is 1234.
    if (cell[2] == 0xFF) {
        value = BcdToInt(cell[0]) * 100 + BcdToInt(cell[1]);
        return 0;
    }
    // High nibble 1 is the minus sign: 11 23 45 gives -12345 and returns -1.
    if (high <= 1) {
        int magnitude = (b0 & 0x0F) * 10000 + BcdToInt(cell[1]) * 100 + BcdToInt(cell[2]);
        value = high ? -magnitude : magnitude;
        return high ? -1 : 0;
    }
    value = cell[1];
    return kSources[high].operandKind;
}

} // namespace

int ParamSourceOperandKind(int source)
{
    if (source < PSRC_F || source > PSRC_NQ)
        return 0;
    return kSources[source].operandKind;
}

int ParamTextToCode(char* text)
{
    ShiftLeadingBlank(text);
    int number = 0;
    int source = TextSource(text, number);
    switch (source) {
    case 0:
        return DecimalDigits(text);
    case PSRC_T:
        // The first byte has room for 15 numbers per range, so "T0F" gives 0xBF0000 and "T10"
        // gives 0xE00000.
        return (number <= 15 ? 0xB0 + number : 0xE0 + Mod16(number)) << 16;
    case PSRC_C:
        return (number <= 15 ? 0xC0 + number : 0xF0 + Mod16(number)) << 16;
    case PSRC_A:
        return (0xA0 + number) << 16;
    case PSRC_V:
        return (0xD0 + number) << 16;
    default:
        // "AT01" becomes 0xA00101: marker, extended kind 1, number 1.
        return (0xA0 << 16) + (SourceExtendedKind(source) << 8) + number;
    }
}

int ParamTextToRefCode(char* text)
{
    ShiftLeadingBlank(text);
    int number = 0;
    int source = TextSource(text, number);
    return source ? source * 256 + number : -1;
}

int ParamTextToWideRefCode(char* text)
{
    ShiftLeadingBlank(text);
    int number = 0;
    int source = TextSource(text, number);
    if (source == 0)
        return -1;
    // The source lands in the high nibble, "DR1F" giving 0x801F. F takes 0xF1 there, matching the
    // first byte DecodeNibbleForm reads as F.
    return source == PSRC_F ? 0xF100 + number : source * 4096 + number;
}

CString FormatParamRefForWire(const BYTE* cell)
{
    int b0 = cell[0];
    int low = b0 & 0x0F;
    if (b0 == 0xA0)
        return FormatSource(ExtendedKindSource(cell[1]), cell[2], TRUE);
    switch (b0 & 0xF0) {
    case 0xA0: return FormatSource(PSRC_A, low, TRUE);
    case 0xB0: return low ? FormatSource(PSRC_T, low, TRUE) : CString("0000");
    case 0xC0: return low ? FormatSource(PSRC_C, low, TRUE) : CString("0000");
    case 0xD0: return low ? FormatSource(PSRC_V, low, TRUE) : CString("0000");
    case 0xE0: return FormatSource(PSRC_T, 16 + low, TRUE);
    case 0xF0: return FormatSource(PSRC_C, 16 + low, TRUE);
    }
    return "0000";
}

CString FormatSourceRefForWire(const BYTE* ref)
{
    // A marker of 0xF1 turns source NQ into F; other sources ignore it.
    return FormatSource(ref[0], ref[1], ref[2] != 0xF1);
}

int DecodeParam(const BYTE* cell, int& value, int form)
{
    if (form == PARAM_FORM_SHORT)
        return DecodeShortForm(cell, value);
    return DecodeNibbleForm(cell, value);
}
