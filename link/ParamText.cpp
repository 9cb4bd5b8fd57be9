// Parameter cell texts in the two encodings of the block tables.
#include "link/ParamText.h"

#include "link/DigitConverters.h"

namespace {

// Long references of encoding 1 by their second byte (1-11).
const char* const kLongRefFormats[12] = {
    nullptr, "AT%.2X", "AQ%.2X", "DR%.2X", "AS%.2X", "MD%.2X",
    "PI%.2X", "MX%.2X", "AR%.2X", "NI%.2X", "NQ%.2X", " F%.2X",
};

// References of encoding 2 by the kind nibble (2-15; 15 is NQ unless the
// whole byte is 0xF1).
const char* const kNibbleRefFormats[16] = {
    nullptr, nullptr, " V%.2X", " A%.2X", " T%.2X", " C%.2X", "AT%.2X", "AQ%.2X",
    "DR%.2X", "AS%.2X", "MD%.2X", "PI%.2X", "MX%.2X", "AR%.2X", "NI%.2X", "NQ%.2X",
};

CString Formatted(const char* format, int value)
{
    CString text;
    text.Format(format, value);
    return text;
}

// A constant of the given width; empty for a width other than 4, 5 or 6.
CString ConstantText(int width, int value4, int value6)
{
    // Width 4 shows only the first two bytes' value; 5 and 6 show the whole one. The precision
    // sets a minimum of digits, and a minus sign comes on top of it.
    switch (width) {
    case 4: return Formatted("%.4d", value4);
    case 5: return Formatted("%.5d", value6);
    case 6: return Formatted("%.6d", value6);
    default: return CString();
    }
}

CString ShortCellText(const BYTE* cell, int width)
{
    const BYTE b0 = cell[0];
    // Below 0xA0 the cell is packed decimal, two digits a byte: 12 34 56 gives "1234" at width 4
    // and "123456" at width 6.
    if (b0 < 0xA0) {
        const int high = BcdToInt(b0) * 100 + BcdToInt(cell[1]);
        return ConstantText(width, high, high * 100 + BcdToInt(cell[2]));
    }
    // The range test keeps the index inside the table and off its null entry 0. The empty text of
    // any other second byte becomes zeros in FillShortText at widths 4 and 6.
    if (b0 == 0xA0)
        return cell[1] >= 1 && cell[1] <= 11 ? Formatted(kLongRefFormats[cell[1]], cell[2]) : CString();
    const int n = b0 & 0x0F;
    // From here each test relies on the ones above having returned, so their order matters. The
    // low nibble is the number: 0xA5 gives "A05", 0xE3 "T13" and 0xF3 "C13".
    if (b0 <= 0xB0)
        return Formatted("A%.2X", n);
    if (b0 <= 0xC0)
        return Formatted("T%.2X", n);
    if (b0 <= 0xD0)
        return Formatted("C%.2X", n);
    if (b0 <= 0xDF)
        return Formatted("V%.2X", n);
    return Formatted(b0 <= 0xEF ? "T1%X" : "C1%X", n);
}

// Encoding 1's filling: widths 4 and 6 always give at least their width.
CString FillShortText(CString text, int width)
{
    const int length = text.GetLength();
    if (width == 4) {
        if (length == 0)
            return "0000";
        // The length is known to be nonzero here, so text[0] exists. "A05" becomes " A05", while "
        // F05" stays as it is.
        if (length < 4 && text[0] != ' ')
            text = " " + text;
    } else if (width == 6) {
        if (length == 0)
            return "000000";
        // At width 6 a three-character reference gets one leading blank and the loop below adds
        // the rest: "A05" ends as " A05  ".
        if (length == 3)
            text = " " + text;
    } else {
        return text;
    }
    while (text.GetLength() < width)
        text += ' ';
    return text;
}

CString NibbleCellText(const BYTE* cell, int width)
{
    const int kind = cell[0] >> 4;
    // Kind 0 is a positive constant, 1 a negative one, and the low nibble is the leading digit: 11
    // 23 45 gives "-0123" at width 4 and "-012345" at width 6.
    if (kind <= 1) {
        const int sign = kind == 1 ? -1 : 1;
        const int high = (cell[0] & 0x0F) * 100 + BcdToInt(cell[1]);
        const int value = (cell[0] & 0x0F) * 10000 + BcdToInt(cell[1]) * 100 + BcdToInt(cell[2]);
        return ConstantText(width, sign * high, sign * value);
    }
    // 0xF1 must be tested before the table lookup, since its nibble 15 would otherwise give NQ.
    // References ignore the width and are not padded.
    const char* format = cell[0] == 0xF1 ? " F%.2X" : kNibbleRefFormats[kind];
    return Formatted(format, cell[1]);
}

} // namespace

CString FormatParam(const BYTE* cell, int width, int encoding)
{
    if (encoding == 1)
        return FillShortText(ShortCellText(cell, width), width);
    if (encoding == 2)
        return NibbleCellText(cell, width);
    return CString();
}

CString GetParamSourcePrefix(int source)
{
    static const char* const kPrefixes[16] = {
        "  ", " F", " V", " A", " T", " C", "AT", "AQ",
        "DR", "AS", "MD", "PI", "MX", "AR", "NI", "NQ",
    };
    return source >= 1 && source <= 15 ? kPrefixes[source] : kPrefixes[0];
}
