// Files, text lines, the data file reader and path handling.
#include "platform/CStdioFile.h"
#include "platform/CodePage.h"
#include "platform/DataFileReader.h"
#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <vector>

namespace {

// Checks the file classes, the line scanner and the path functions against real files and literal
// strings. The fixture gives a test its own directory, and its Write and ReadAll helpers go
// through standard binary streams, so the bytes on disk are set up and inspected without the
// classes under test. Paths are held in the program's GBK text and converted with OsPath where the
// system needs UTF-8. The path tests need no fixture, as they work mostly on strings.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override { m_dir = FromOsPath(MakeTestDir("FileTest")); }

    CString Write(const char* name, const std::string& bytes)
    {
        CString path = PathJoin(m_dir, name);
        std::ofstream(OsPath(path), std::ios::binary) << bytes;
        return path;
    }

    std::string ReadAll(const CString& path)
    {
        std::ifstream in(OsPath(path), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    CString m_dir;
};

} // namespace

TEST_F(FileTest, OpenModesSeekAndLength)
{
    CString path = PathJoin(m_dir, "a.bin");
    CFile file;
    // The file does not exist yet and modeRead does not create it. The same object can be opened
    // again after the failure.
    EXPECT_FALSE(file.Open(path, CFile::modeRead));
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyNone));
    ASSERT_TRUE(file.Write("0123456789", 10));
    EXPECT_EQ(file.GetLength(), 10u);
    // Seek returns the new position from the start: 10 - 3 = 7. The read of 8 bytes then gets just
    // the 3 that are left.
    EXPECT_EQ(file.Seek(-3, CFile::end), 7);
    char tail[8] = {};
    EXPECT_EQ(file.Read(tail, 8), 3u);
    EXPECT_STREQ(tail, "789");
    EXPECT_EQ(file.Seek(2, CFile::begin), 2);
    EXPECT_EQ(file.Seek(1, CFile::current), 3);
    file.Close();
    // modeNoTruncate keeps the ten bytes of an existing file. The next Open leaves the flag out,
    // and modeCreate alone cuts the length to 0.
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 10u);
    file.Close();
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 0u);
    EXPECT_EQ(file.GetFilePath(), path);
    EXPECT_EQ(file.GetFileName(), "a.bin");
    EXPECT_FALSE(file.Open(m_dir, CFile::modeRead));
}

TEST_F(FileTest, ChinesePathsReachTheDiskAsUtf8)
{
    CString path = PathJoin(m_dir, Gbk("\xe7\xa8\x8b\xe5\xba\x8f.hx5"));
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    file.Close();
    // The name was given to CFile in GBK but is looked up here by its UTF-8 bytes, which shows
    // that the conversion took place on the way to the disk.
    EXPECT_TRUE(PathExists(FromOsPath(OsPath(m_dir) + "/\xe7\xa8\x8b\xe5\xba\x8f.hx5")));
}

TEST_F(FileTest, TextModeTranslatesLineEnds)
{
    CString path = PathJoin(m_dir, "t.txt");
    CStdioFile out;
    ASSERT_TRUE(out.Open(path, CFile::modeCreate | CFile::modeWrite));
    // Each \n is stored as \r\n, and reading removes both again. The blank line comes back as an
    // empty string, and the last line counts although no line end follows it.
    ASSERT_TRUE(out.WriteString("one\ntwo\n\nlast"));
    out.Close();
    EXPECT_EQ(ReadAll(path), "one\r\ntwo\r\n\r\nlast");

    CStdioFile in;
    ASSERT_TRUE(in.Open(path, CFile::modeRead));
    CString line;
    std::vector<std::string> lines;
    while (in.ReadString(line))
        lines.push_back(line.Bytes());
    EXPECT_EQ(lines, (std::vector<std::string>{ "one", "two", "", "last" }));
    EXPECT_FALSE(in.ReadString(line));
}

TEST_F(FileTest, BinaryModeKeepsBytesAndPositionFollowsLines)
{
    CString path = Write("b.txt", "ab\r\ncd\nef");
    CStdioFile in;
    ASSERT_TRUE(in.Open(path, CFile::modeRead | CFile::typeBinary));
    CString line;
    ASSERT_TRUE(in.ReadString(line));
    // Binary mode drops the \n that ends the line but keeps the \r before it.
    EXPECT_EQ(line, "ab\r");
    // Counts the bytes handed out as lines, "ab\r\n" being 4, so the Read that follows starts
    // exactly at "cd".
    EXPECT_EQ(in.GetPosition(), 4u);
    char rest[3] = {};
    EXPECT_EQ(in.Read(rest, 2), 2u);
    EXPECT_STREQ(rest, "cd");
    // The file has 9 bytes, so two back from the end is 7, the start of "ef".
    EXPECT_EQ(in.Seek(-2, CFile::end), 7);
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "ef");
}

TEST_F(FileTest, DataFileReaderScansLines)
{
    CString path = Write("d.dat", "# header\r\n12 3.5 name\r\n\r\nX\r\n");
    DataFileReader reader;
    ASSERT_TRUE(reader.Open(path));
    CString header;
    ASSERT_TRUE(reader.ReadLine(header));
    int number = 0;
    float value = 0;
    char name[8] = {};
    // Returns the number of fields converted. The width 7 leaves room for the terminator in
    // name[8].
    EXPECT_EQ(reader.ScanLine("%d %f %7s", &number, &value, name), 3);
    EXPECT_EQ(number, 12);
    EXPECT_FLOAT_EQ(value, 3.5f);
    EXPECT_STREQ(name, "name");
    EXPECT_EQ(reader.ScanLine("%d", &number), 0);  // an empty line is not the end
    EXPECT_EQ(reader.GetLineNumber(), 3);
    // "X" is a line but not a number, hence 0. The next call finds no line left and returns -1.
    EXPECT_EQ(reader.ScanLine("%d", &number), 0);
    EXPECT_EQ(reader.ScanLine("%d", &number), -1);
}

TEST_F(FileTest, ScanFormatsMustBoundTextFields)
{
    const struct {
        const char* format;
        // A format is bounded when each text field it stores has a width. "%*s" stores nothing and
        // passes, "%ms" has no width and fails, and in "%20[^]x]" the first ] belongs to the set
        // instead of closing it.
        BOOL bounded;
    } cases[] = {
        { "%d %f", TRUE }, { "%15s", TRUE }, { "%s", FALSE }, { "%*s %3c", TRUE },
        { "%[^,]", FALSE }, { "%20[^]x]%d", TRUE }, { "%ms", FALSE }, { "100%% %ld", TRUE },
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsBoundedScanFormat(c.format), c.bounded) << c.format;
    // Three characters and the terminator fill the array exactly.
    char word[4] = {};
    EXPECT_EQ(ScanText("abcdefgh", "%3s", word), 1);
    EXPECT_STREQ(word, "abc");
}

TEST(PathTest, JoinAndSplit)
{
    // Joining leaves one slash between the parts, whether neither or both bring their own, and
    // turns backslashes into slashes in both.
    const struct {
        const char* dir;
        const char* name;
        const char* joined;
    } cases[] = {
        { "/a/b", "c.dat", "/a/b/c.dat" }, { "/a/b/", "/c.dat", "/a/b/c.dat" },
        { "dir\\sub", "x\\y.ini", "dir/sub/x/y.ini" }, { "", "c.dat", "c.dat" },
        { "/", "etc", "/etc" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathJoin(c.dir, c.name), c.joined) << c.dir << " + " << c.name;
    EXPECT_EQ(PathFileName("C:\\x\\y.hx5"), "y.hx5");
    EXPECT_EQ(PathDirectory("/x/y.hx5"), "/x");
    EXPECT_EQ(PathDirectory("y.hx5"), "");
}

// The second byte of a GBK character may be 0x5C, the backslash.
TEST(PathTest, BackslashInsideAGbkCharacterIsNoSeparator)
{
    CString name = Gbk("\xe6\x95\xb0");  // GBK CA FD
    CString tricky = Gbk("\xe8\xa1\xa8");  // GBK B1 ED
    CString withBackslash = CString("\x81\x5c", 2);
    // Three UTF-8 bytes show that the pair was decoded as a single character. A backslash read on
    // its own would remain one byte.
    ASSERT_EQ(GbkToUtf8(withBackslash).size(), 3u);
    CString path = CString("d\\") + withBackslash + name + tricky;
    // Only the backslash after "d" is a separator. A search byte by byte would also cut the
    // character 81 5C in half.
    EXPECT_EQ(NormalizeSeparators(path), CString("d/") + withBackslash + name + tricky);
    EXPECT_EQ(PathFileName(path), withBackslash + name + tricky);
}

TEST(PathTest, ProgramDirHoldsTheTestExecutable)
{
    CString dir = GetProgramDir();
    EXPECT_EQ(dir[0], '/');
    // The C library's program_invocation_short_name is the running executable's name without its
    // directory.
    EXPECT_TRUE(PathExists(PathJoin(dir, program_invocation_short_name)));
}
