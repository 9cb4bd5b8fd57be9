// Parameter cells: both byte forms decode to the documented constants and
// references, received texts convert to the codes the callers split into
// bytes, and the wire formatters give the texts back.
#include "ladder/ParamCell.h"

#include "link/OperandKind.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The kind is what DecodeParam returns and the value is what it writes through its reference
// argument. The name only labels a failure.
struct DecodeRow {
    const char* name;
    BYTE cell[3];
    int form;
    int kind;
    int value;
};

// In the short form 12 34 56 is read as decimal digits. B5 holds kind and number in one byte, E
// and F as high digit add 16 for T and C (EF is T 31), and A0 moves the kind to the second byte
// and the number to the third. In the nibble form a leading 1 means negative, so 13 45 67 is
// -34567, but a third byte of FF marks a two-byte cell, so 12 34 FF is plain 1234.
const DecodeRow kDecodeRows[] = {
    {"short constant", {0x12, 0x34, 0x56}, PARAM_FORM_SHORT, 0, 123456},
    {"short A03", {0xA3, 0, 0}, PARAM_FORM_SHORT, OPKIND_A, 3},
    {"short T05", {0xB5, 0, 0}, PARAM_FORM_SHORT, OPKIND_T, 5},
    {"short T1F", {0xEF, 0, 0}, PARAM_FORM_SHORT, OPKIND_T, 31},
    {"short C0F", {0xCF, 0, 0}, PARAM_FORM_SHORT, OPKIND_C, 15},
    {"short C10", {0xF0, 0, 0}, PARAM_FORM_SHORT, OPKIND_C, 16},
    {"short V02", {0xD2, 0, 0}, PARAM_FORM_SHORT, OPKIND_V, 2},
    {"short AT", {0xA0, 1, 4}, PARAM_FORM_SHORT, OPKIND_AT, 4},
    {"short DR", {0xA0, 3, 0xF0}, PARAM_FORM_SHORT, OPKIND_DR, 240},
    {"short NQ", {0xA0, 10, 7}, PARAM_FORM_SHORT, OPKIND_NQ, 7},
    {"short F", {0xA0, 11, 9}, PARAM_FORM_SHORT, OPKIND_F, 9},
    {"nibble negative", {0x13, 0x45, 0x67}, PARAM_FORM_NIBBLE, -1, -34567},
    {"nibble positive", {0x03, 0x45, 0x67}, PARAM_FORM_NIBBLE, 0, 34567},
    {"nibble two-byte constant", {0x12, 0x34, 0xFF}, PARAM_FORM_NIBBLE, 0, 1234},
    {"nibble two-byte T05", {0xF4, 0x05, 0xFF}, PARAM_FORM_NIBBLE, OPKIND_T, 5},
    {"nibble NQ as F0", {0xF0, 0x05, 0x00}, PARAM_FORM_NIBBLE, OPKIND_NQ, 5},
    {"nibble NQ as FF", {0xFF, 0x05, 0x00}, PARAM_FORM_NIBBLE, OPKIND_NQ, 5},
    {"nibble F", {0xF1, 0x05, 0x00}, PARAM_FORM_NIBBLE, OPKIND_F, 5},
    {"nibble AS shape kind x 16", {0x90, 0x0A, 0x00}, PARAM_FORM_NIBBLE, OPKIND_AS, 10},
    {"nibble NI", {0xE0, 0x02, 0x00}, PARAM_FORM_NIBBLE, OPKIND_NI, 2},
    {"nibble DR as F8", {0xF8, 0x21, 0x00}, PARAM_FORM_NIBBLE, OPKIND_DR, 0x21},
    {"any other form is form 2", {0x13, 0x45, 0x67}, 0, -1, -34567},
};

TEST(ParamCell, DecodesBothFormsAsTabled)
{
    for (const DecodeRow& row : kDecodeRows) {
        // No row expects 777, so a decoder that forgets to write the value is caught.
        int value = 777;
        EXPECT_EQ(row.kind, DecodeParam(row.cell, value, row.form)) << row.name;
        EXPECT_EQ(row.value, value) << row.name;
    }
}

// The result 0 is also the kind of a constant. Only the untouched value tells a caller that the
// cell matched nothing.
TEST(ParamCell, UnwrittenShortFormsMatchNoRowAndLeaveValue)
{
    const BYTE cells[][3] = {{0xB0, 0, 0}, {0xC0, 0, 0}, {0xD0, 0, 0}, {0xA0, 12, 1}, {0xA0, 0, 1}};
    for (const auto& cell : cells) {
        int value = 777;
        EXPECT_EQ(0, DecodeParam(cell, value, PARAM_FORM_SHORT));
        EXPECT_EQ(777, value);
    }
}

// The code packs the three cell bytes into one integer, or is the number itself for a constant.
// The other two columns put the kind above the number, mostly shifted by 8 and by 12 bits: T050
// gives 0x405 and 0x4005.
struct TextRow {
    const char* text;
    int code;
    int refCode;
    int wideCode;
};

// One-letter names carry a trailing 0 after their two hexadecimal digits, and two-letter names do
// not. F050 breaks the wide pattern with 0xF105, sharing its top digit with NQ05. Digits alone are
// no reference and give -1.
const TextRow kTextRows[] = {
    {"T050", 0xB50000, 0x405, 0x4005},
    {"T1F0", 0xEF0000, 0x41F, 0x401F},
    {"C100", 0xF00000, 0x510, 0x5010},
    {"C030", 0xC30000, 0x503, 0x5003},
    {"A020", 0xA20000, 0x302, 0x3002},
    {"V070", 0xD70000, 0x207, 0x2007},
    {"F050", 0xA00B05, 0x105, 0xF105},
    {"AT05", 0xA00105, 0x605, 0x6005},
    {"AQ02", 0xA00202, 0x702, 0x7002},
    {"DRF0", 0xA003F0, 0x8F0, 0x80F0},
    {"AS0A", 0xA0040A, 0x90A, 0x900A},
    {"MD01", 0xA00501, 0xA01, 0xA001},
    {"PI03", 0xA00603, 0xB03, 0xB003},
    {"MX04", 0xA00704, 0xC04, 0xC004},
    {"AR05", 0xA00805, 0xD05, 0xD005},
    {"NI06", 0xA00906, 0xE06, 0xE006},
    {"NQ05", 0xA00A05, 0xF05, 0xF005},
    {"1234", 1234, -1, -1},
};

TEST(ParamCell, ReceivedTextsGiveTheirCodes)
{
    for (const TextRow& row : kTextRows) {
        // Each converter gets its own writable copy, because a conversion may change the text in
        // place. Five bytes take the terminator along.
        char a[5], b[5], c[5];
        std::memcpy(a, row.text, 5);
        std::memcpy(b, row.text, 5);
        std::memcpy(c, row.text, 5);
        EXPECT_EQ(row.code, ParamTextToCode(a)) << row.text;
        EXPECT_EQ(row.refCode, ParamTextToRefCode(b)) << row.text;
        EXPECT_EQ(row.wideCode, ParamTextToWideRefCode(c)) << row.text;
    }
}

TEST(ParamCell, LeadingBlankShiftsTheTextInPlace)
{
    // The characters move one place left and the last place keeps its old content, so " T05"
    // becomes "T055" and is read as T with number 05.
    char text[5] = {' ', 'T', '0', '5', 0};
    EXPECT_EQ(0xB50000, ParamTextToCode(text));
    EXPECT_STREQ("T055", text);
}

TEST(ParamCell, ShortReferencesRoundTripThroughTheWireText)
{
    const char* texts[] = {"T050", "T1F0", "C100", "C0F0", "A030", "V020", "AT04", "AQ01",
                           "DRF0", "AS1F", "MD02", "PI0F", "MX03", "AR0E", "NI1F", "NQ0F", "F1F0"};
    for (const char* t : texts) {
        char text[5];
        std::memcpy(text, t, 5);
        int code = ParamTextToCode(text);
        // The code is split highest byte first: DRF0 gives 0xA003F0 and so the cell A0 03 F0.
        BYTE cell[3] = {BYTE(code >> 16), BYTE(code >> 8), BYTE(code)};
        EXPECT_EQ(CString(t), FormatParamRefForWire(cell)) << t;
    }
    // A constant and a cell that matches no kind both give "0000", so the wire text does not tell
    // them apart.
    BYTE constant[3] = {0x12, 0x34, 0x56};
    EXPECT_EQ(CString("0000"), FormatParamRefForWire(constant));
    BYTE unwritten[3] = {0xB0, 0, 0};
    EXPECT_EQ(CString("0000"), FormatParamRefForWire(unwritten));
}

TEST(ParamCell, SourceReferencesFormatByKindAndMarker)
{
    // The bytes are kind, number and marker. Kind 15 needs the marker to choose between F (F1) and
    // NQ (F0), while kind 1 is F by itself. Kinds 0 and 16 have no text and give "0000".
    struct Row { BYTE ref[3]; const char* text; };
    const Row rows[] = {
        {{15, 5, 0xF1}, "F050"}, {{15, 5, 0xF0}, "NQ05"}, {{0, 5, 0}, "0000"},
        {{1, 0x1F, 0}, "F1F0"},  {{2, 3, 0}, "V030"},     {{4, 0x12, 0x40}, "T120"},
        {{8, 0xF0, 0x80}, "DRF0"}, {{14, 1, 0xE0}, "NI01"}, {{16, 1, 0}, "0000"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CString(row.text), FormatSourceRefForWire(row.ref)) << row.text;
}

} // namespace
