// The ladder station body: full round trips in both series and layouts give
// the same object and the same bytes, the documented byte layout, older
// headers and optional tails, and the faults that must fail soundly (refused
// headers, bodies cut short, headers that disagree with the series).
#include "tests/ladder_model/LadderFixture.h"
#include "tests/link_model/ModelTestFiles.h"
#include "ladder/CoilRecords.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>

using namespace ladder_fixture;

namespace {

// Both header texts, " PHX5 Ver:0.05" and " RT08 Ver:4.30", are 14 characters with the leading
// space, so a test can put one over the other without moving any later offset.
const int HEADER = 14;
// Comes to 31: the header, the model code at 14, the password flag at 15, four password digits at
// 16 to 19, one byte, three digits at 21 to 23 and seven more bytes. The ladder text starts at
// offset 31.
const int FIXED_BEFORE_TEXT = HEADER + 1 + 1 + 4 + 1 + 3 + 7;

// Tests save one program with SaveBytes, cut or patch the returned string, and give it to another
// program with LoadBytes. Both directions pass through real files, so SaveStation and LoadStation
// themselves are exercised.
class LadderStationFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseProgramDirectory();
        m_dir = MakeTestDir("LadderStationFileTest");
    }
    std::string Path(const char* name) const { return m_dir + "/" + name; }

    // The string is a copy of the file, so it stays good when a later call overwrites the same
    // name. A failed save is recorded with EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    std::string SaveBytes(CLadderProgram& p, const char* name = "s.mor")
    {
        EXPECT_TRUE(SaveStation(p, Path(name)));
        return ReadAll(Path(name));
    }

    // Loads bytes into a fresh program; returns the load result.
    int LoadBytes(CLadderProgram& p, const std::string& bytes, int context = LADDER_LOAD_OPENING)
    {
        WriteAll(Path("in.mor"), bytes);
        return LoadStation(p, Path("in.mor"), context);
    }

    std::string m_dir;
};

// Series 0 is HX5 and 1 is HX4. The line capacity is an expected result: the loading program has
// to reach it from the bytes alone.
struct LayoutRow {
    const char* name;
    int series;
    int five;
    int lineCapacity;
};

const LayoutRow kLayouts[] = {
    {"HX5 three contacts", 0, 0, 600},
    {"HX5 five contacts", 0, 1, 400},
    {"HX4 three contacts", 1, 0, 300},
    {"HX4 five contacts", 1, 1, 200},
};

TEST_F(LadderStationFileTest, FullStationRoundTripsToSameObjectAndBytes)
{
    for (const LayoutRow& row : kLayouts) {
        SCOPED_TRACE(row.name);
        auto a = FullStation(row.series, row.five);
        const std::string first = SaveBytes(*a);
        // Starts from the defaults, so series, layout and capacity must come out of the file.
        // Saving it again below also catches a stored value that the object comparisons do not
        // look at.
        CLadderProgram b;
        ASSERT_EQ(LADDER_LOAD_OK, LoadBytes(b, first));
        ExpectSameStation(*a, b);
        ExpectSameTables(*a, b, row.series == 0);
        EXPECT_EQ(row.lineCapacity, b.m_nLineCapacity);
        EXPECT_EQ(-1, FirstDifference(first, SaveBytes(b, "again.mor")));
    }
}

TEST_F(LadderStationFileTest, NewHx5ProgramHasTheDocumentedLayout)
{
    CLadderProgram p;
    const std::string bytes = SaveBytes(p);
    // 19200 is 600 lines of 16 columns, each column stored as a text byte and an attribute byte.
    // The size is asserted first because substr throws when its start lies beyond the end.
    ASSERT_GT(bytes.size(), size_t(FIXED_BEFORE_TEXT + 19200 + 1500));
    EXPECT_EQ(" PHX5 Ver:0.05", bytes.substr(0, HEADER));
    // password 0: flag 0 and four '0' | 0x80
    EXPECT_EQ(std::string("\0\xB0\xB0\xB0\xB0", 5), bytes.substr(HEADER + 1, 5));
    EXPECT_EQ("000", bytes.substr(HEADER + 7, 3));
    // first text/attribute pairs: blank with 0
    EXPECT_EQ(std::string(" \0", 2), bytes.substr(FIXED_BEFORE_TEXT, 2));
    // the first small block record: T01 default
    const size_t blocks = FIXED_BEFORE_TEXT + 19200 + 1500;
    // The block records start at 31 + 19200 + 1500 = 20731. The explicit length 10 keeps the
    // embedded zero bytes; without it the expected string would end after two characters.
    EXPECT_EQ(std::string("\x81\x11\0\0\x4C\x6F\0\x4C\x6F\0", 10), bytes.substr(blocks, 10));
}

TEST_F(LadderStationFileTest, PasswordsSurviveAsHexadecimal)
{
    struct Row { int password; const char* stored; int flag; };
    // Each hexadecimal digit is stored as its ASCII character with the top bit set: in 0x12AB, '1'
    // (0x31) becomes 0xB1 and 'A' (0x41) becomes 0xC1. The flag is 1 for a password that is not
    // zero.
    const Row rows[] = {{0x1234, "\xB1\xB2\xB3\xB4", 1}, {0x12AB, "\xB1\xB2\xC1\xC2", 1},
                        {0xFFFF, "\xC6\xC6\xC6\xC6", 1}};
    for (const Row& row : rows) {
        CLadderProgram a;
        a.m_nPassword = row.password;
        const std::string bytes = SaveBytes(a);
        EXPECT_EQ(char(row.flag), bytes[HEADER + 1]);
        EXPECT_EQ(std::string(row.stored), bytes.substr(HEADER + 2, 4));
        CLadderProgram b;
        ASSERT_EQ(LADDER_LOAD_OK, LoadBytes(b, bytes));
        EXPECT_EQ(row.password, b.m_nPassword) << std::hex << row.password;
    }
}

TEST_F(LadderStationFileTest, ZeroPasswordLeavesTheStationsPassword)
{
    CLadderProgram a;
    const std::string bytes = SaveBytes(a);
    CLadderProgram b;
    // The file carries flag 0 and the digits 0000. The load has to read that as no password rather
    // than as the password zero, so this value must survive.
    b.m_nPassword = 0x4321;
    ASSERT_EQ(LADDER_LOAD_OK, LoadBytes(b, bytes));
    EXPECT_EQ(0x4321, b.m_nPassword);
}

TEST_F(LadderStationFileTest, CommentLinesAreCountedTexts)
{
    CLadderProgram a;
    a.m_RowFlags[0] = 1;
    std::strcpy(a.m_RowComments[0][0], "ABC");
    const std::string bytes = SaveBytes(a);
    // A comment is a count byte and then its characters without a terminator, and an empty one is
    // just a zero count. The literal is split after \x03 because A, B and C are hexadecimal digits
    // and would be drawn into the escape.
    const std::string symbolsThenComments = std::string(4, '\0') + "\x03" "ABC" + std::string(3, '\0');
    EXPECT_NE(std::string::npos, bytes.find(symbolsThenComments));
}

TEST_F(LadderStationFileTest, OverlongStoredTextsLoadBoundedAndTerminated)
{
    CLadderProgram a;
    std::memset(a.m_RowComments[0][0], 'C', LADDER_COMMENT_WIDTH); // no terminator
    std::memset(a.m_PrintTitle.version, 'V', sizeof a.m_PrintTitle.version);
    std::string bytes = SaveBytes(a);
    CLadderProgram b;
    ASSERT_EQ(LADDER_LOAD_OK, LoadBytes(b, bytes));
    // Building a std::string from the array stops at the first zero byte, so a length of 51 shows
    // both that the text was shortened and that a terminator was put in. The version text is
    // checked the same way at 10 characters.
    EXPECT_EQ(std::string(51, 'C'), std::string(b.m_RowComments[0][0]));
    EXPECT_EQ(std::string(10, 'V'), std::string(b.m_PrintTitle.version));
}

TEST_F(LadderStationFileTest, OlderHx4HeaderLoadsTheHx4Layout)
{
    auto a = FullStation(1, 1);
    std::string bytes = SaveBytes(*a);
    ASSERT_EQ(" RT08 Ver:4.30", bytes.substr(0, HEADER));
    // Adding 128 in a byte flips just the top bit: 0x08 is stored as 0x88, and 0x88 wraps round to
    // 0x08.
    EXPECT_EQ(char(BYTE(a->m_nModelCode) + 128), bytes[HEADER]);
    CLadderProgram b;
    ASSERT_EQ(LADDER_LOAD_OK, LoadBytes(b, bytes));
    EXPECT_FALSE(b.IsSeries3());
    EXPECT_EQ(200, b.m_nLineCapacity);
    // Bit 7 is masked off, so this checks the model number and leaves open what the load does with
    // the top bit.
    EXPECT_EQ(a->m_nModelCode & 0x7F, b.m_nModelCode & 0x7F);
}

TEST_F(LadderStationFileTest, Version429ReadsAsHx5AndTakesTheHx5Header)
{
    CLadderProgram a;
    std::string bytes = SaveBytes(a);
    // The body is still an HX5 one. The load must pick the layout by the version digits and not by
    // the RT08 text, since 4.30 under the same text means HX4.
    bytes.replace(0, HEADER, " RT08 Ver:4.29");
    CLadderProgram b;
    ASSERT_EQ(LADDER_LOAD_OK, LoadBytes(b, bytes, LADDER_LOAD_IMPORTING));
    EXPECT_TRUE(b.IsSeries3());
    EXPECT_EQ(" PHX5 Ver:0.05", Bytes(b.m_VersionLine, HEADER));
}

TEST_F(LadderStationFileTest, RefusedHeadersReadNothingMore)
{
    CLadderProgram a;
    std::string bytes = SaveBytes(a);
    bytes.replace(0, HEADER, " RT08 Ver:4.22");
    CLadderProgram b;
    // A mark in the ladder text: if the load went on past the refused header, the first text byte
    // of the file would replace it.
    b.m_LadderText[0] = 'Z';
    EXPECT_EQ(LADDER_LOAD_BAD_HEADER, LoadBytes(b, bytes));
    EXPECT_EQ('Z', b.m_LadderText[0]);
    // An accepted header is found at the start of m_VersionLine, a refused one in the second 14
    // bytes, where the caller can still read what the file said.
    EXPECT_EQ(" RT08 Ver:4.22", Bytes(b.m_VersionLine + HEADER, HEADER));
}

TEST_F(LadderStationFileTest, Hx5FileIntoHx4StationImportIsRefused)
{
    CLadderProgram a;
    const std::string bytes = SaveBytes(a);
    CLadderProgram b;
    // Setting the model code is enough to make this an HX4 station for the import check. The same
    // file and model code pass when opening, as program c shows, so the refusal depends on the
    // context.
    b.m_nModelCode = 8; // an HX4 model code
    EXPECT_EQ(LADDER_LOAD_V4_IMPORT, LoadBytes(b, bytes, LADDER_LOAD_IMPORTING));
    CLadderProgram c;
    c.m_nModelCode = 8;
    EXPECT_EQ(LADDER_LOAD_OK, LoadBytes(c, bytes, LADDER_LOAD_OPENING));
}

TEST_F(LadderStationFileTest, BodyEndingAfterTheFixedPartKeepsTheStationsValues)
{
    CLadderProgram hx4;
    hx4.m_nSeries = 1;
    const std::string bytes = SaveBytes(hx4);
    // MU records, nine settings, five daylight values and one setting
    const size_t tail = 150 + 9 * 4 + 5 * 4 + 4;
    CLadderProgram b;
    // Marks for values the station held before the load. Their groups are absent from the cut
    // file, so they must be neither read nor reset.
    b.m_nMenuLanguage = 7;
    b.m_nSysSetting5 = 99;
    b.BlockRecord(BLOCK_MU, 1)[MU_FUNCTION_LINK] = 0x55;
    ASSERT_EQ(LADDER_LOAD_OK, LoadBytes(b, bytes.substr(0, bytes.size() - tail)));
    EXPECT_EQ(7, b.m_nMenuLanguage);
    EXPECT_EQ(99, b.m_nSysSetting5);
    EXPECT_EQ(0x55, b.BlockRecord(BLOCK_MU, 1)[MU_FUNCTION_LINK]);
    EXPECT_FALSE(b.IsSeries3()); // from the header
}

// Cut inside an optional group: the body is damaged, not short.
TEST_F(LadderStationFileTest, OptionalGroupCutInsideFails)
{
    CLadderProgram hx4;
    hx4.m_nSeries = 1;
    const std::string bytes = SaveBytes(hx4);
    CLadderProgram b;
    // Counted from the end: the last setting (4), the daylight values (20) and 2 more bytes, which
    // leaves the ninth of the nine settings half present.
    EXPECT_EQ(LADDER_LOAD_FAILED, LoadBytes(b, bytes.substr(0, bytes.size() - 4 - 20 - 2)));
}

TEST_F(LadderStationFileTest, BodiesCutShortFail)
{
    auto a = FullStation(0, 0);
    const std::string full = SaveBytes(*a);
    // In turn these end inside the header, after the first password digit (offset 17), in the 1500
    // bytes behind the text, among the later records, halfway, and 3 bytes short, where the last
    // group has begun but is not complete.
    const size_t cuts[] = {5, HEADER + 3, 20000, 30000, full.size() / 2, full.size() - 3};
    for (size_t cut : cuts) {
        CLadderProgram b;
        EXPECT_EQ(LADDER_LOAD_FAILED, LoadBytes(b, full.substr(0, cut))) << cut;
    }
}

TEST_F(LadderStationFileTest, OldVersionDigitsSkipTheLastGroups)
{
    auto a = FullStation(0, 0);
    std::string bytes = SaveBytes(*a);
    // An HX5 body of version 0.01 ends after the mail server settings.
    const size_t lastGroups = 4 + 150 + 4 + (4 + 1 + 16 + 4 + 4 + 4 + 9 + 9);
    bytes = bytes.substr(0, bytes.size() - lastGroups);
    bytes.replace(0, HEADER, " PHX5 Ver:0.01");
    CLadderProgram b;
    // The role lies in the removed groups and must keep this mark, while the sender and the net
    // mode lie before the cut and must come from the file.
    b.m_nNetworkRole = 5;
    ASSERT_EQ(LADDER_LOAD_OK, LoadBytes(b, bytes));
    EXPECT_EQ(5, b.m_nNetworkRole);
    EXPECT_EQ(0, b.m_bMailUserDefined);
    EXPECT_EQ(a->m_mailUser.m_strSender, b.m_mailUser.m_strSender);
    EXPECT_EQ(a->m_nNetMode, b.m_nNetMode);
}

// Rewrites the committed fixture only when HX5_WRITE_FIXTURES is set: an
// HX5 station as version 0.01 wrote it, without the last four groups.
TEST_F(LadderStationFileTest, WriteOldHeaderFixture)
{
    if (!std::getenv("HX5_WRITE_FIXTURES"))
        GTEST_SKIP() << "fixtures are rewritten only on request";
    auto a = FullStation(0, 0);
    // Default URL settings hold no texts, which makes the last group 17 bytes instead of the 51 it
    // has with FullStation's own settings.
    a->m_mailUserUrl = CMailUrlSettings();
    std::string bytes = SaveBytes(*a);
    // 4 + 150 + 4 + 17 = 175 bytes. It must match what SaveStation writes for these groups, or the
    // fixture would end in the wrong place.
    const size_t lastGroups = 4 + 150 + 4 + (4 + 1 + 4 + 4 + 4);
    bytes = bytes.substr(0, bytes.size() - lastGroups);
    bytes.replace(0, HEADER, " PHX5 Ver:0.01");
    WriteAll(DataFile("old_header_v001.mor"), bytes);
}

TEST_F(LadderStationFileTest, OldHeaderFixtureLoadsAndSavesWhole)
{
    CLadderProgram b;
    // Reads the committed data file, not one made in this run, so a change in reading old bodies
    // shows here even when save and load still agree with each other.
    ASSERT_EQ(LADDER_LOAD_OK, LoadStation(b, DataFile("old_header_v001.mor")));
    EXPECT_TRUE(b.IsSeries3());
    EXPECT_EQ(" PHX5 Ver:0.01", Bytes(b.m_VersionLine, HEADER));
    // Written again, the header says what the body holds: every group.
    const std::string bytes = SaveBytes(b);
    EXPECT_EQ(" PHX5 Ver:0.05", bytes.substr(0, HEADER));
    CLadderProgram c;
    ASSERT_EQ(LADDER_LOAD_OK, LoadBytes(c, bytes));
    ExpectSameStation(b, c);
    EXPECT_EQ(-1, FirstDifference(bytes, SaveBytes(c, "twice.mor")));
}

TEST_F(LadderStationFileTest, HeaderFollowsASeriesSwitch)
{
    struct Row { int from; int to; const char* header; };
    const Row rows[] = {{0, 1, " RT08 Ver:4.30"}, {1, 0, " PHX5 Ver:0.05"}};
    for (const Row& row : rows) {
        auto a = FullStation(row.from, 0);
        CLadderProgram loaded;
        // Loading first gives the program a header line of its old series. After the switch the
        // save must take the header from the current series and not repeat the line it read.
        ASSERT_EQ(LADDER_LOAD_OK, LoadBytes(loaded, SaveBytes(*a)));
        loaded.m_nSeries = row.to; // Select Model of the other series
        loaded.SetModel(0, loaded.m_nStationId);
        loaded.ApplyLayoutLimits();
        const std::string bytes = SaveBytes(loaded, "switched.mor");
        EXPECT_EQ(row.header, bytes.substr(0, HEADER));
        CLadderProgram b;
        ASSERT_EQ(LADDER_LOAD_OK, LoadBytes(b, bytes));
        EXPECT_EQ(row.to, b.m_nSeries);
        EXPECT_EQ(-1, FirstDifference(bytes, SaveBytes(b, "again.mor")));
    }
}

TEST_F(LadderStationFileTest, InvalidDaylightSavingModeBecomesModeThree)
{
    CLadderProgram a;
    a.m_nSeries = 1;
    a.m_nDaylightSaving = 1;
    // Row 0 of the rules belongs to mode 1, so these are the five values the save writes behind
    // the mode.
    for (int i = 0; i < 5; ++i)
        a.m_DaylightRules[0][i] = i + 1;
    std::string bytes = SaveBytes(a);
    // mode, five values, then m_nSysSetting5 end the HX4 body
    const size_t modeAt = bytes.size() - 4 - 20 - 4;
    // The mode is a four-byte little-endian number holding 1, so changing its lowest byte makes it
    // 7.
    bytes[modeAt] = 7;
    CLadderProgram b;
    // Has to exist before the load, because the load reports the bad mode while it runs.
    modeltest::RecordingUi ui;
    ASSERT_EQ(LADDER_LOAD_OK, LoadBytes(b, bytes));
    EXPECT_EQ(std::vector<std::string>{ "RTC daylight saving data error !! Check !!" }, ui.messages);
    EXPECT_EQ(3, b.m_nDaylightSaving);
    EXPECT_EQ(1, b.m_bDstDataError);
    // The five values read are kept under the replacement mode: mode 3 uses row 2, whose last
    // value is the 5 stored for mode 1.
    EXPECT_EQ(5, b.m_DaylightRules[2][4]);
}

// The mail port goes to the controller as four hexadecimal digits: a stored
// port beyond them is refused with a message and the usual port taken.
TEST_F(LadderStationFileTest, StoredMailPortBeyondFourHexDigitsIsRefused)
{
    CLadderProgram a;
    a.m_mailUser.m_nPort = 0x5A3C1E;  // a marker to find the field by
    const std::string saved = SaveBytes(a);
    const std::string marker("\x1E\x3C\x5A\0", 4);
    const size_t at = saved.find(marker);
    ASSERT_NE(std::string::npos, at);
    // A second match would make it uncertain which bytes are the port, and the patches below could
    // then change some other field.
    ASSERT_EQ(std::string::npos, saved.find(marker, at + 1));
    struct Row { int stored; int loaded; bool said; };
    // 65535 is the largest port four hexadecimal digits can hold and 65536 the first beyond them.
    // Port 0 is accepted as it stands.
    const Row rows[] = { { 70000, 587, true }, { -1, 587, true }, { 65536, 587, true },
                         { 65535, 65535, false }, { 0, 0, false }, { 25, 25, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        std::string bytes = saved;
        // Writes the port lowest byte first: 70000 is 0x11170 and becomes 70 11 01 00. The cast to
        // unsigned turns -1 into four FF bytes.
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((unsigned(row.stored) >> (8 * i)) & 0xFF);
        CLadderProgram b;
        modeltest::RecordingUi ui;
        ASSERT_EQ(LADDER_LOAD_OK, LoadBytes(b, bytes));
        EXPECT_EQ(row.loaded, b.m_mailUser.m_nPort);
        const std::vector<std::string> said{
            "The mail port in the station file is not a port from 0 to 65535: port 587 is used." };
        EXPECT_EQ(row.said ? said : std::vector<std::string>(), ui.messages);
    }
}

TEST_F(LadderStationFileTest, FiveContactBodyCountsCommentRows)
{
    auto a = FullStation(0, 1);
    CLadderProgram b;
    ASSERT_EQ(LADDER_LOAD_OK, LoadBytes(b, SaveBytes(*a)));
    EXPECT_EQ(400, b.m_nLineCapacity);
    // The 400 lines of this layout and 12 comment rows, which count as rows without using up line
    // capacity.
    EXPECT_EQ(412, b.m_nRowCount);
    EXPECT_EQ(0, b.m_UndoRing.m_nUndoDepth);
}

TEST_F(LadderStationFileTest, DefaultRecordsStoreIdenticalBytes)
{
    CLadderProgram a, b;
    // A stored field that the constructor left unset could differ between the two objects and
    // would show up here.
    EXPECT_EQ(-1, FirstDifference(SaveBytes(a, "a.mor"), SaveBytes(b, "b.mor")));
}

} // namespace

// A program built for loading leaves its comments to the load: whether the
// load succeeds or stops early, every comment line beyond what the file holds
// comes out cleared, even over memory that held other bytes before.
TEST_F(LadderStationFileTest, ProgramBuiltForLoadingEndsWithEveryCommentCleared)
{
    CLadderProgram hx4;
    hx4.m_nSeries = 1;
    hx4.m_RowFlags[0] = 1;
    std::strcpy(hx4.m_RowComments[0][1], "KEPT");
    const std::string full = SaveBytes(hx4);
    const struct {
        std::string bytes;
        int result;
    } loads[] = {{full, LADDER_LOAD_OK}, {full.substr(0, HEADER + 3), LADDER_LOAD_FAILED},
                 {full.substr(0, full.size() / 2), LADDER_LOAD_FAILED}};
    for (const auto& load : loads) {
        std::unique_ptr<unsigned char[]> memory(new unsigned char[sizeof(CLadderProgram)]);
        // Fills the memory with a byte that is not zero, so a comment byte that neither the
        // constructor nor the load clears is counted below.
        std::memset(memory.get(), 0x5A, sizeof(CLadderProgram));
        auto* p = new (memory.get()) CLadderProgram(CLadderProgram::ForLoading{});
        EXPECT_EQ(load.result, LoadBytes(*p, load.bytes)) << load.bytes.size();
        const bool loaded = load.result == LADDER_LOAD_OK;
        EXPECT_STREQ(p->m_RowComments[0][1], loaded ? "KEPT" : "");
        int dirty = 0;
        for (int r = 0; r < LADDER_MAX_ROWS; ++r)
            for (int line = 0; line < LADDER_COMMENT_LINES; ++line)
                for (int c = 0; c < LADDER_COMMENT_WIDTH; ++c)
                    dirty += (r || line != 1) && p->m_RowComments[r][line][c] != 0;
        EXPECT_EQ(dirty, 0) << load.bytes.size();
        // Placement new leaves destruction to the caller. It must come before the unique_ptr frees
        // the memory, which it does as plain bytes without running a destructor.
        p->~CLadderProgram();
    }
}
