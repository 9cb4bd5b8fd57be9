// The editable list's cell rules: characters checked on the text they would
// make, and committed texts going into data register records and address IDs
// only when the record can hold them.
#include "controls/EditListRules.h"

#include <gtest/gtest.h>

namespace {

// Checks the list's cell rules as plain functions, with no list or window. A typed character is
// judged on the text that would result, so the tables give the old text, the selection it replaces
// and the key. Committing is a second gate: texts that typing may leave unfinished, such as a lone
// "-", are stored as digits or refused there. Refused texts must leave the record as it was.
struct CharRow {
    // The same type number that the second test puts in the upper four bits of record byte 2.
    int type;
    bool bSigned;
    const char* text;
    int s, e;
    char c;
    bool accepted;
};

}  // namespace

TEST(EditListRules, TypedCharactersCheckedOnTheCandidateText)
{
    // Each limit is tried from both sides: "3276" plus 7 makes 32767 and passes, plus 8 makes
    // 32768 and fails. With "32767" fully selected, 5 replaces it, so the candidate is just "5".
    const CharRow rows[] = {
        {0, true, "3276", 4, 4, '7', true},    {0, true, "3276", 4, 4, '8', false},
        {0, true, "32767", 0, 5, '5', true},   {0, true, "12345", 5, 5, '1', false},
        {0, true, "", 0, 0, '-', true},        {0, true, "12", 1, 1, '-', false},
        {1, true, "-3276", 5, 5, '8', true},   {1, true, "-3276", 5, 5, '9', false},
        {0, false, "6553", 4, 4, '5', true},   {0, false, "6553", 4, 4, '6', false},
        {0, false, "", 0, 0, '-', false},      {2, true, "0", 1, 1, '8', true},
        {2, true, "0", 1, 1, '9', false},      {4, true, "1", 1, 1, 'F', true},
        {4, true, "2", 1, 1, '0', false},      {8, true, "F", 1, 1, '0', true},
        {8, true, "F", 1, 1, '1', false},      {6, true, "", 0, 0, 'a', false},
        {0, true, "1", 1, 1, 0x16, false},
    };
    for (const CharRow& r : rows)
        EXPECT_EQ(r.accepted, DataRegCharAccepted(r.type, r.bSigned, r.text, r.s, r.e, r.c))
            << r.type << " " << r.text << " " << r.c;
    // The limit is 128, the same one ParseAddressId applies to the whole text below.
    EXPECT_TRUE(AddressIdCharAccepted("12", 2, 2, '8'));
    EXPECT_FALSE(AddressIdCharAccepted("12", 2, 2, '9'));
    EXPECT_FALSE(AddressIdCharAccepted("", 0, 0, 'x'));
}

TEST(EditListRules, CommittedValuesGoIntoTheRecordAsDigitsOrAreRefused)
{
    struct Row {
        int type;
        const char* text;
        BOOL stored;
        BYTE b2, b3, b4;
        bool raised;
    };
    // Type 0 stores one decimal digit per half byte: 12345 gives 01 23 45, and a minus adds 0x10
    // to the first byte, so -32768 gives 13 27 68. Type 4 keeps its type in the first byte and the
    // hex value in the next; 0 or an empty text is raised to 1 and reported through the flag.
    const Row rows[] = {
        {0, "12345", TRUE, 0x01, 0x23, 0x45, false},
        {0, "", TRUE, 0x00, 0x00, 0x00, false},
        {0, "-", TRUE, 0x10, 0x00, 0x00, false},
        {0, "-32768", TRUE, 0x13, 0x27, 0x68, false},
        {0, "-32769", FALSE, 0, 0, 0, false},
        {0, "12a4", FALSE, 0, 0, 0, false},
        {0, "32768", FALSE, 0, 0, 0, false},
        {4, "1F", TRUE, 0x40, 0x1F, 0, false},
        {4, "0", TRUE, 0x40, 0x01, 0, true},
        {4, "", TRUE, 0x40, 0x01, 0, true},
        {4, "20", FALSE, 0, 0, 0, false},
        {4, "x1", FALSE, 0, 0, 0, false},
    };
    for (const Row& r : rows) {
        BYTE record[10] = {};
        record[2] = BYTE(r.type << 4);
        bool raised = false;
        EXPECT_EQ(r.stored, StoreDataRegValue(record, true, r.text, raised)) << r.text;
        if (!r.stored) {
            EXPECT_EQ(BYTE(r.type << 4), record[2]) << "a refused text leaves the record";
            EXPECT_EQ(0, record[3]);
            // For refused rows the expected bytes in the table are fillers and are not compared.
            continue;
        }
        EXPECT_EQ(r.b2, record[2]) << r.text;
        EXPECT_EQ(r.b3, record[3]) << r.text;
        EXPECT_EQ(r.b4, record[4]) << r.text;
        EXPECT_EQ(r.raised, raised) << r.text;
    }
    // Starts at a value no valid ID has, so the first check proves that the function wrote it.
    int id = -1;
    EXPECT_TRUE(ParseAddressId("128", id));
    EXPECT_EQ(128, id);
    EXPECT_TRUE(ParseAddressId("", id));
    EXPECT_EQ(0, id);
    EXPECT_FALSE(ParseAddressId("129", id));
    EXPECT_FALSE(ParseAddressId("1a", id));
}
