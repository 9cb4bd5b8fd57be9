// The archive's counted texts at every length-form boundary, its failure
// reporting on damaged input and the hand-back of read-ahead on Close.
#include "platform/CArchive.h"
#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks CArchive against real files, comparing both the raw bytes it writes and the values it
// loads back. StoreFile writes through a storing archive and WriteBytes puts down bytes directly,
// both at m_path, which SetUp fills in first; the tests then reopen that file and read it raw or
// through a loading archive. A failed load is expected to clear its target and leave the archive
// failed, so targets often start with a value that would show if it were left untouched.
class CArchiveTest : public ::testing::Test {
protected:
    void SetUp() override { m_path = PathJoin(FromOsPath(MakeTestDir("CArchiveTest")), "data.bin"); }

    // An ASSERT that fails in here returns from this helper only; the calling test records the
    // failure and runs on.
    template <typename Store>
    void StoreFile(Store store)
    {
        CFile file;
        ASSERT_TRUE(file.Open(m_path, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        store(ar);
        // Close writes out what is still buffered, so IsFailed is asked afterwards to cover that
        // last write too.
        ar.Close();
        EXPECT_FALSE(ar.IsFailed());
    }

    // Bypasses the archive so that a test can set up input which storing would not produce. The
    // length comes from the string, so zero bytes are kept.
    void WriteBytes(const std::string& bytes)
    {
        CFile file;
        ASSERT_TRUE(file.Open(m_path, CFile::modeCreate | CFile::modeWrite));
        ASSERT_TRUE(file.Write(bytes.data(), UINT(bytes.size())));
    }

    CString m_path;
};

} // namespace

TEST_F(CArchiveTest, TextsRoundTripAtEveryLengthForm)
{
    struct Case {
        int length;
        ULONGLONG prefix;  // bytes of the length field
        // Up to 254 the length is one byte; then 0xFF leads a 16-bit length, and 0xFF 0xFF 0xFF
        // leads a 32-bit one. 70000 is 0x00011170, written as 70 11 01 00.
        std::vector<BYTE> head;  // the length field as written
    };
    // The 16-bit form stops at 65533: 0xFFFE and 0xFFFF are not lengths.
    const Case cases[] = {
        { 0, 1, { 0x00 } },
        { 254, 1, { 0xFE } },
        { 255, 3, { 0xFF, 0xFF, 0x00 } },
        { 65533, 3, { 0xFF, 0xFD, 0xFF } },
        { 65534, 7, { 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00 } },
        { 65535, 7, { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00 } },
        { 70000, 7, { 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00 } },
    };
    for (const Case& c : cases) {
        CString text;
        for (int i = 0; i < c.length; ++i)
            text += char('a' + i % 26);
        // The marker after the text comes back as 0x5A only if loading consumed exactly the length
        // field and the characters.
        StoreFile([&](CArchive& ar) { ar << text << BYTE(0x5A); });
        CFile file;
        ASSERT_TRUE(file.Open(m_path, CFile::modeRead));
        EXPECT_EQ(file.GetLength(), c.prefix + ULONGLONG(c.length) + 1) << c.length;
        std::vector<BYTE> head(c.head.size());
        ASSERT_EQ(UINT(head.size()), file.Read(head.data(), UINT(head.size())));
        EXPECT_EQ(c.head, head) << c.length;
        // The raw read above moved past the length field, so the file must be rewound before the
        // archive starts loading.
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        CString back;
        BYTE marker = 0;
        ar >> back >> marker;
        EXPECT_EQ(back, text) << c.length;
        EXPECT_EQ(marker, 0x5A) << c.length;
        EXPECT_FALSE(ar.IsFailed()) << c.length;
    }
}

TEST_F(CArchiveTest, NumbersAreLittleEndian)
{
    StoreFile([](CArchive& ar) { ar << WORD(0x1234) << int(-2) << DWORD(0xA1B2C3D4) << 1.5f; });
    CFile file;
    ASSERT_TRUE(file.Open(m_path, CFile::modeRead));
    BYTE raw[14];
    ASSERT_EQ(file.Read(raw, sizeof(raw)), sizeof(raw));
    // The 14 bytes are 2 + 4 + 4 + 4; 1.5f is 0x3FC00000 and so ends in C0 3F.
    const BYTE expected[14] = { 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xD4, 0xC3, 0xB2, 0xA1,
                                0x00, 0x00, 0xC0, 0x3F };
    EXPECT_EQ(std::string(raw, raw + 14), std::string(expected, expected + 14));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    WORD w;
    int i;
    DWORD d;
    float f;
    ar >> w >> i >> d >> f;
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(d, 0xA1B2C3D4u);
    EXPECT_EQ(f, 1.5f);
}

TEST_F(CArchiveTest, TruncatedTextIsReported)
{
    CString text(CString('x', 300));
    StoreFile([&](CArchive& ar) { ar << text; });
    CFile file;
    ASSERT_TRUE(file.Open(m_path, CFile::modeReadWrite));
    // The 300 characters follow a three-byte length field, so cutting the file to 100 bytes leaves
    // 97 of them.
    ASSERT_TRUE(file.SetLength(100));
    CArchive ar(&file, CArchive::load);
    CString back("old");
    ar >> back;
    EXPECT_TRUE(ar.IsFailed());
    EXPECT_TRUE(back.IsEmpty());
}

TEST_F(CArchiveTest, ReadingPastTheEndGivesZerosAndStaysFailed)
{
    // Two bytes are too few for an int, and the expected result is 0, not the partial value
    // 0x0201.
    WriteBytes("\x01\x02");
    CFile file;
    ASSERT_TRUE(file.Open(m_path, CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    int value = 7;
    ar >> value;
    EXPECT_TRUE(ar.IsFailed());
    EXPECT_EQ(value, 0);
    BYTE more = 9;
    ar >> more;
    EXPECT_EQ(more, 0);
    EXPECT_TRUE(ar.IsFailed());
}

// A 32-bit length of four billion must fail on the spot, not allocate.
TEST_F(CArchiveTest, ImpossibleLengthFailsWithoutAllocating)
{
    // The literal is split because a, b and c are hex digits and would otherwise be taken into the
    // last escape. The count 10 is seven length bytes plus these three.
    WriteBytes(std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF" "abc", 10));
    CFile file;
    ASSERT_TRUE(file.Open(m_path, CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    CString back;
    ar >> back;
    EXPECT_TRUE(ar.IsFailed());
    EXPECT_TRUE(back.IsEmpty());
    BYTE next = 1;
    ar >> next;  // "abc" is still buffered, but a failed archive reads nothing more
    EXPECT_EQ(next, 0);
}

TEST_F(CArchiveTest, CloseGivesReadAheadBackToTheFile)
{
    // About 12000 bytes follow the nine that are read back, which leaves plenty for the archive to
    // read ahead.
    StoreFile([](CArchive& ar) {
        ar << DWORD(1) << CString("head");
        for (int i = 0; i < 3000; ++i)
            ar << DWORD(i);
    });
    CFile file;
    ASSERT_TRUE(file.Open(m_path, CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    DWORD first = 0;
    CString head;
    ar >> first >> head;
    EXPECT_FALSE(ar.IsBufferEmpty());
    ar.Close();
    // Without the hand-back the position would be where buffering stopped; it must be 9: the
    // DWORD, one length byte and four letters.
    EXPECT_EQ(file.GetPosition(), 4u + 1u + 4u);
    DWORD next = 99;
    ASSERT_EQ(file.Read(&next, 4), 4u);
    EXPECT_EQ(next, 0u);
}

TEST_F(CArchiveTest, BufferEmptyAtTheEndOfWhatWasRead)
{
    StoreFile([](CArchive& ar) { ar << WORD(1); });
    CFile file;
    ASSERT_TRUE(file.Open(m_path, CFile::modeRead));
    CArchive ar(&file, CArchive::load);
    // True although two bytes are still unread in the file: only the buffer is asked about, not
    // the end of the file.
    EXPECT_TRUE(ar.IsBufferEmpty());
    WORD value;
    ar >> value;
    EXPECT_TRUE(ar.IsBufferEmpty());
    EXPECT_FALSE(ar.IsFailed());
    EXPECT_EQ(ar.GetFile(), &file);
}

TEST_F(CArchiveTest, LoadingFromAStoringArchiveFails)
{
    CFile file;
    // The file itself allows reading, so the failure below comes from the archive's direction.
    ASSERT_TRUE(file.Open(m_path, CFile::modeCreate | CFile::modeReadWrite));
    CArchive ar(&file, CArchive::store);
    BYTE value = 5;
    ar >> value;
    EXPECT_TRUE(ar.IsFailed());
    EXPECT_EQ(value, 0);
}
