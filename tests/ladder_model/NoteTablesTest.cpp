// The operand comment tables: sorted insert, lookup by operand name, and the
// archive form (exact bytes, round trip, and corrupt archives refused).
#include "ladder/CElemNote.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Gives the entry numbers in stored order, duplicates included, so that one vector comparison
// checks both the sorting and the uniqueness.
std::vector<int> Numbers(const CNoteList& list)
{
    std::vector<int> numbers;
    for (const CNoteEntry& e : list.m_Entries)
        numbers.push_back(e.m_nNumber);
    return numbers;
}

// Binary mode keeps the bytes free of newline translation. A file that cannot be opened reads as
// an empty string, which then fails the comparison in the caller.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file is truncated first, so a test can reuse one path for several contents. The temporary
// stream closes at the end of the statement, which puts the bytes in the file before a load opens
// it.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Four bytes, lowest first, whatever the byte order of the host: 3 becomes 03 00 00 00 and 1 << 30
// becomes 00 00 00 40. The cast to unsigned makes the shift well defined for negative counts, so
// -1 gives four FF bytes.
std::string Int32(int v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[size_t(i)] = char((unsigned(v) >> (8 * i)) & 0xFF);
    return s;
}

// Returns void because ASSERT_TRUE needs that. A failed open ends only this helper, and the
// calling test carries on and fails at its own checks.
void StoreTable(const CElemNote& table, const std::string& path)
{
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    CArchive ar(&file, CArchive::store);
    table.Store(ar);
    // The archive works on file, so it is closed while file is still open.
    ar.Close();
}

// FALSE means either that the file did not open or that Load refused its content. The caller
// supplies the table, which may already hold lists.
BOOL LoadTable(CElemNote& table, const std::string& path)
{
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead))
        return FALSE;
    CArchive ar(&file, CArchive::load);
    return table.Load(ar);
}

} // namespace

TEST(NoteList, SetNoteKeepsNumbersSortedAndUnique)
{
    CNoteList list(NOTE_Q);
    // The result is 1 when a text is stored, whether it is new or replaces one, and 0 when the
    // text is empty.
    EXPECT_EQ(1, list.SetNote(5, "five"));
    EXPECT_EQ(1, list.SetNote(2, "two"));
    EXPECT_EQ(1, list.SetNote(9, "nine"));
    EXPECT_EQ(1, list.SetNote(2, "two again"));
    EXPECT_EQ((std::vector<int>{2, 5, 9}), Numbers(list));
    EXPECT_STREQ("two again", list.GetNote(2));
    // An empty text for a number without an entry adds nothing, so the size stays 3.
    EXPECT_EQ(0, list.SetNote(7, ""));
    EXPECT_EQ(3u, list.m_Entries.size());
    // An empty text for a number that has an entry removes it, although the result is again 0.
    EXPECT_EQ(0, list.SetNote(5, ""));
    EXPECT_EQ((std::vector<int>{2, 9}), Numbers(list));
    // Removing an absent number must be harmless, and looking one up gives an empty text.
    list.RemoveNote(100);
    EXPECT_TRUE(list.GetNote(5).IsEmpty());
}

// The number in a name is hexadecimal and counts from one, while entries count from zero: M3F is
// 0x3F = 63 and finds entry 62, AS0A finds entry 9.
TEST(NoteList, LookupByOperandName)
{
    CElemNote table;
    table.AddList(NOTE_Q)->SetNote(0, "valve");
    table.AddList(NOTE_AR)->SetNote(0, "ramp one");
    table.AddList(NOTE_M)->SetNote(62, "M3F text");
    table.AddList(NOTE_AS)->SetNote(9, "AS0A text");
    struct Case {
        const char* name;
        const char* note;
    };
    // AT and AR names share the NOTE_AR list. Lower case, a digit that is not hexadecimal (M3G), a
    // number without an entry (Q02) and names too short to hold a number all give an empty text.
    const Case cases[] = {
        {"Q01", "valve"}, {"q01", ""}, {"AT01", "ramp one"}, {"AR01", "ramp one"},
        {"M3F", "M3F text"}, {"M3G", ""}, {"AS0A", "AS0A text"}, {"Q02", ""},
        {"Y01", ""}, {"D01", ""}, {"Q", ""}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.note, table.GetNote(c.name)) << c.name;
}

TEST(NoteList, KindLettersBothWays)
{
    struct Case {
        char first, second;
        int type;
    };
    // The second character decides only where kinds share a first letter. M followed by a digit is
    // NOTE_M, but D followed by a digit is no kind and gives 0.
    const Case cases[] = {
        {'A', 'S', NOTE_AS}, {'A', 'T', NOTE_AR}, {'D', 'R', NOTE_DR}, {'D', '1', 0},
        {'L', 'G', NOTE_LG}, {'L', '0', NOTE_L}, {'M', 'D', NOTE_MD}, {'M', 'X', NOTE_MX},
        {'M', 'U', NOTE_MU}, {'M', '0', NOTE_M}, {'P', 'I', NOTE_PI}, {'P', '0', NOTE_P},
        {'N', 'I', NOTE_N}, {'F', '0', NOTE_F}, {'J', '0', NOTE_J}, {'K', '0', NOTE_K},
        {'S', '0', NOTE_S}, {'Z', '0', NOTE_Z}, {'m', '0', 0}, {'B', '0', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.type, CElemNote::TypeFromLetters(c.first, c.second)) << c.first << c.second;
    EXPECT_STREQ("PI", CElemNote::LettersFromType(NOTE_PI));
    EXPECT_STREQ("DR", CElemNote::LettersFromType(NOTE_DR));
    // The way back is not a full inverse: NOTE_MU is reached from M and U but is written as I, the
    // same text that 0 gives.
    EXPECT_STREQ("I", CElemNote::LettersFromType(NOTE_MU));
    EXPECT_STREQ("I", CElemNote::LettersFromType(0));
}

TEST(NoteList, ArchiveFormIsCountsKindsNumbersAndCountedBytes)
{
    const std::string dir = MakeTestDir("NoteList_Form");
    CElemNote table;
    table.AddList(NOTE_T)->SetNote(3, "ab");
    table.AddList(NOTE_C);
    StoreTable(table, dir + "/notes.bin");
    // The list count comes first, then for each list its entry count, its kind and its entries as
    // number, length and bytes. The text has no terminator, and the empty second list still takes
    // its count and kind, so the file is 30 bytes long.
    const std::string expected = Int32(2) + Int32(1) + Int32(NOTE_T) + Int32(3) + Int32(2) +
                                 "ab" + Int32(0) + Int32(NOTE_C);
    EXPECT_EQ(expected, ReadBytes(dir + "/notes.bin"));
}

TEST(NoteList, StoreThenLoadGivesTheSameLists)
{
    const std::string dir = MakeTestDir("NoteList_RoundTrip");
    CElemNote table;
    CNoteList* q = table.AddList(NOTE_Q);
    // Stored out of order on purpose: the loaded list must read 1, 7. The text is multibyte, so
    // its stored length has to count bytes and not characters.
    q->SetNote(7, Gbk("阀门"));
    q->SetNote(1, "pump");
    table.AddList(NOTE_H);
    table.AddList(NOTE_DR)->SetNote(239, "last register");
    StoreTable(table, dir + "/notes.bin");

    CElemNote loaded;
    ASSERT_TRUE(LoadTable(loaded, dir + "/notes.bin"));
    ASSERT_EQ(3u, loaded.m_Lists.size());
    EXPECT_EQ(NOTE_Q, loaded.m_Lists[0]->m_nType);
    EXPECT_EQ((std::vector<int>{1, 7}), Numbers(*loaded.m_Lists[0]));
    EXPECT_EQ(Gbk("阀门"), loaded.GetNote("Q08"));
    EXPECT_EQ(NOTE_H, loaded.m_Lists[1]->m_nType);
    EXPECT_TRUE(loaded.m_Lists[1]->m_Entries.empty());
    // Entry 239 is named by 240, which is F0 in hexadecimal.
    EXPECT_STREQ("last register", loaded.GetNote("DRF0"));
}

TEST(NoteList, LoadSortsRepeatsAndSkipsEmptyTexts)
{
    const std::string dir = MakeTestDir("NoteList_LoadRules");
    // One list of four entries: 9 "a", 2 "b", 9 "c" and 5 with no text. The later 9 replaces the
    // earlier one and 5 is dropped, which leaves 2 and 9.
    const std::string bytes = Int32(1) + Int32(4) + Int32(NOTE_M) + Int32(9) + Int32(1) +
                              "a" + Int32(2) + Int32(1) + "b" + Int32(9) + Int32(1) + "c" +
                              Int32(5) + Int32(0);
    WriteBytes(dir + "/notes.bin", bytes);
    CElemNote table;
    // A list present before the load must stay at index 0, with the loaded one after it.
    table.AddList(NOTE_Q)->SetNote(0, "present");
    ASSERT_TRUE(LoadTable(table, dir + "/notes.bin"));
    ASSERT_EQ(2u, table.m_Lists.size()) << "loading appends";
    EXPECT_EQ((std::vector<int>{2, 9}), Numbers(*table.m_Lists[1]));
    EXPECT_STREQ("c", table.m_Lists[1]->GetNote(9));
}

TEST(NoteList, CorruptArchivesAreRefusedWithoutACrash)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Counts and lengths are tried both negative and far larger than the file. The last two rows
    // have believable counts, but the data ends early: three bytes of a promised ten, and one list
    // of a promised two.
    const Case cases[] = {
        {"empty", ""},
        {"negative list count", Int32(-1)},
        {"huge list count", Int32(1 << 30)},
        {"negative entry count", Int32(1) + Int32(-3) + Int32(NOTE_Q)},
        {"negative text length", Int32(1) + Int32(1) + Int32(NOTE_Q) + Int32(0) + Int32(-5)},
        {"huge text length", Int32(1) + Int32(1) + Int32(NOTE_Q) + Int32(0) + Int32(1 << 30)},
        {"text cut short", Int32(1) + Int32(1) + Int32(NOTE_Q) + Int32(0) + Int32(10) + "abc"},
        {"second list missing", Int32(2) + Int32(0) + Int32(NOTE_Q)},
    };
    const std::string dir = MakeTestDir("NoteList_Corrupt");
    for (const Case& c : cases) {
        WriteBytes(dir + "/notes.bin", c.bytes);
        CElemNote table;
        EXPECT_FALSE(LoadTable(table, dir + "/notes.bin")) << c.what;
    }
}

TEST(NoteList, OverlongStoredTextIsCutAtACharacterBoundary)
{
    const std::string dir = MakeTestDir("NoteList_Long");
    // 1998 ASCII bytes then a two-byte character straddling the limit.
    const std::string text = std::string(1998, 'x') + Gbk("阀").Bytes() + "tail";
    // The stored length is 1998 + 2 + 4 = 2004 bytes. Cutting inside the two-byte character would
    // leave half of it, so the whole character goes and 1998 bytes remain.
    WriteBytes(dir + "/notes.bin", Int32(1) + Int32(2) + Int32(NOTE_Q) + Int32(0) +
                                       Int32(int(text.size())) + text + Int32(1) + Int32(2) +
                                       "ok");
    CElemNote table;
    ASSERT_TRUE(LoadTable(table, dir + "/notes.bin"));
    EXPECT_EQ(1998, table.GetNote("Q01").GetLength());
    // The loader has to read past the bytes it drops. Otherwise the number of the second entry
    // would be taken from the middle of the first text.
    EXPECT_STREQ("ok", table.GetNote("Q02")) << "the archive stays in step";
}
