// Data register values are stored as packed BCD digits (type N) or as an
// operand number byte; every other text is refused before it reaches the
// record, so a record never holds a nibble that is not a digit or a type.
#include "controls/EditListRules.h"

#include <cstdlib>

namespace {

// What an operand number may be typed with, and the largest value it may have.
struct TypeRule {
    const char* accepted;
    int largest;
};

// Codes 2 to 13, by code - 2.
const TypeRule kTypeRules[] = {
    {"012345678", 8}, {"012345678", 8},
    {"0123456789ABCDEFabcdef", 0x1F}, {"0123456789ABCDEFabcdef", 0x1F},
    {"01234", 4}, {"01234", 4},
    {"0123456789ABCDEFabcdef", 0xF0},
    {"0123456789ABCDEFabcdef", 0x1F}, {"0123456789ABCDEFabcdef", 0x1F},
    {"0123456789ABCDEFabcdef", 0x0F}, {"0123456789ABCDEFabcdef", 0x0F},
    {"0123456789ABCDEFabcdef", 0x0F},
};

// Runs parallel to kTypeRules: both are indexed by code - 2 and must change together.
const char* const kRangeTexts[] = {
    "01~08", "01~08", "01~1F", "01~1F", "01~04", "01~04", "01~F0", "01~1F", "01~1F", "01~0F", "01~0F", "01~0F",
};

bool IsOneOf(char c, const char* set)
{
    // The loop ends at the terminator, so a null character is never accepted.
    for (; *set; set++)
        if (*set == c)
            return true;
    return false;
}

CString PadLeft(CString text, int width)
{
    // A longer text comes back uncut; callers that need a fixed width add Left or check the
    // length.
    while (text.GetLength() < width)
        text.Insert(0, '0');
    return text;
}

bool AllDigits(const CString& text, int from)
{
    // True when nothing is left to check from that position on.
    for (int i = from; i < text.GetLength(); i++)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// The value of a number-type candidate: a signed text is read as minus the
// five digits after its sign, any other as its first five digits.
long NumberValue(CString text)
{
    if (!text.IsEmpty() && text[0] == '-') {
        // The zeros go in behind the sign: "-5" becomes "-00005" and gives -5.
        while (text.GetLength() < 6)
            text.Insert(1, '0');
        return -atol(text.Mid(1, 5));
    }
    return atol(PadLeft(text, 5).Left(5));
}

int TwoDigitValue(const CString& text)
{
    // A single digit counts as the low one: "5" is read as "05", and "1F" gives 1 * 16 + 15 = 31.
    const CString padded = PadLeft(text, 2);
    return HexDigitValue(padded[0]) * 16 + HexDigitValue(padded[1]);
}

}  // namespace

const char* const DataRegTypeNames[13] = {
    "N", "V", "A", "T", "C", "AT", "AQ", "DR", "AS", "MD", "PI", "MX", "AR",
};

int DataRegType(const BYTE* record)
{
    // The high half of byte 2 is the type code. 0 and 1 are both numbers, 1 being a negative one;
    // codes from 2 up are operands.
    return record[2] >> 4;
}

CString DataRegRangeText(int typeCode, bool bSigned)
{
    if (typeCode <= 1)
        return bSigned ? "-32768~32767" : "0~65535";
    return typeCode - 2 < 12 ? kRangeTexts[typeCode - 2] : "";
}

BOOL OperandNumberRule(int typeCode, const char*& accepted, int& largest)
{
    if (typeCode < 2 || typeCode - 2 >= 12)
        return FALSE;
    accepted = kTypeRules[typeCode - 2].accepted;
    largest = kTypeRules[typeCode - 2].largest;
    return TRUE;
}

CString CandidateText(const CString& text, int selStart, int selEnd, char c)
{
    // The text as it would be after the key: "12345" with positions 1 to 3 selected and '9' typed
    // gives "1945".
    CString result = text;
    if (selEnd > selStart)
        result.Delete(selStart, selEnd - selStart);
    result.Insert(selStart, c);
    return result;
}

bool DataRegCharAccepted(int typeCode, bool bSigned, const CString& text, int selStart,
                         int selEnd, char c)
{
    const CString candidate = CandidateText(text, selStart, selEnd, c);
    if (typeCode <= 1) {
        if (!IsOneOf(c, bSigned ? "-0123456789" : "0123456789"))
            return false;
        // Only the first five digits count: '6' after "6553" makes 65536 and is refused, '5' is
        // taken.
        if (!bSigned)
            return atol(PadLeft(candidate, 5).Left(5)) <= 65535;
        if (c == '-')
            return selStart == 0;
        const bool bNegative = !text.IsEmpty() && text[0] == '-';
        // Without a sign, a caret behind the fifth digit takes no more unless a selection is being
        // replaced.
        if (!bNegative && selEnd == selStart && selStart > 4)
            return false;
        // The limits differ by sign: '8' after "3276" is refused as 32768, but after "-3276" it
        // gives -32768 and is taken.
        const long value = NumberValue(candidate);
        return value >= -32768 && value <= 32767;
    }
    if (typeCode - 2 >= 12)
        return true;
    const TypeRule& rule = kTypeRules[typeCode - 2];
    // The character is tested first, then the first two digits as a hexadecimal value: with a
    // largest value of 0x1F, 'F' after "1" passes and '0' after "2" does not.
    return IsOneOf(c, rule.accepted) && TwoDigitValue(candidate.Left(2)) <= rule.largest;
}

bool AddressIdCharAccepted(const CString& text, int selStart, int selEnd, char c)
{
    if (c < '0' || c > '9')
        return false;
    return atoi(PadLeft(CandidateText(text, selStart, selEnd, c), 3).Left(3)) <= EDITLIST_ADDRESS_ID_MAX;
}

BOOL StoreDataRegValue(BYTE* record, bool bSigned, const CString& typed, bool& bZeroRaised)
{
    bZeroRaised = false;
    // An empty text counts as 0, which an operand number then raises to 1. Each refusal below
    // returns before a byte is written, so the record keeps its old value.
    const CString text = typed.IsEmpty() ? CString("0") : typed;
    const int type = DataRegType(record);
    if (type <= 1) {
        const bool bNegative = bSigned && text[0] == '-';
        if (!AllDigits(text, bNegative ? 1 : 0) || text.GetLength() > (bNegative ? 6 : 5))
            return FALSE;
        const long value = NumberValue(text);
        if (bNegative ? value < -32768 : value > (bSigned ? 32767 : 65535))
            return FALSE;
        CString digits = bNegative ? text.Mid(1) : text;
        digits = PadLeft(digits, 5);
        const int d[5] = { digits[0] - '0', digits[1] - '0', digits[2] - '0', digits[3] - '0', digits[4] - '0' };
        // Sign and first digit share byte 2, so storing also switches the type code between 0 and
        // 1. -12345 becomes 0x11, 0x23, 0x45.
        record[2] = BYTE((bNegative ? 0x10 : 0x00) + d[0]);
        record[3] = BYTE(d[1] * 16 + d[2]);
        record[4] = BYTE(d[3] * 16 + d[4]);
        return TRUE;
    }
    if (type - 2 >= 12)
        return FALSE;
    if (text.GetLength() > 2 || HexDigitValue(PadLeft(text, 2)[0]) < 0 || HexDigitValue(PadLeft(text, 2)[1]) < 0)
        return FALSE;
    int value = TwoDigitValue(text);
    if (value > kTypeRules[type - 2].largest)
        return FALSE;
    // Operand numbers start at 01, so 0 is stored as 1 and the caller is told through bZeroRaised.
    if (value == 0) {
        value = 1;
        bZeroRaised = true;
    }
    // Only byte 3 changes; the type code in byte 2 stays.
    record[3] = BYTE(value);
    return TRUE;
}

BOOL ParseAddressId(const CString& text, int& id)
{
    // An empty text becomes "000" and gives 0. The id is left untouched when the text is refused.
    const CString padded = PadLeft(text, 3);
    if (padded.GetLength() > 3 || !AllDigits(padded, 0))
        return FALSE;
    const int value = atoi(padded);
    if (value > EDITLIST_ADDRESS_ID_MAX)
        return FALSE;
    id = value;
    return TRUE;
}
