// CString byte operations, numeric conversion and the GBK code page.
#include "platform/CodePage.h"
#include "platform/CString.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

struct StringCase {
    const char* name;
    std::function<CString()> run;
    const char* expected;
};

CString Replaced(CString text, const char* from, const char* to)
{
    text.Replace(from, to);
    return text;
}

CString Trimmed(CString text)
{
    return text.Trim();
}

CString Upper(CString text)
{
    return text.MakeUpper();
}

CString Deleted(CString text, int index, int count)
{
    text.Delete(index, count);
    return text;
}

CString Inserted(CString text, int index, const char* what)
{
    text.Insert(index, what);
    return text;
}

CString Formatted(double value)
{
    CString text;
    text.Format("%.2f|%5d|%s", value, 42, "x");
    return text;
}

} // namespace

TEST(CStringTest, OperationsFollowTheTable)
{
    const StringCase cases[] = {
        { "Mid", [] { return CString("abcdef").Mid(2, 3); }, "cde" },
        { "Mid past end", [] { return CString("abc").Mid(2, 10); }, "c" },
        { "Mid from beyond", [] { return CString("abc").Mid(5); }, "" },
        { "Mid negative", [] { return CString("abc").Mid(-2, 2); }, "ab" },
        { "Left too many", [] { return CString("abc").Left(9); }, "abc" },
        { "Right", [] { return CString("abcdef").Right(2); }, "ef" },
        { "Right negative", [] { return CString("abc").Right(-1); }, "" },
        { "Replace text", [] { return Replaced("a--b--c", "--", "+"); }, "a+b+c" },
        { "Replace grows", [] { return Replaced("aaa", "a", "aa"); }, "aaaaaa" },
        { "Replace empty pattern", [] { return Replaced("abc", "", "x"); }, "abc" },
        { "Trim", [] { return Trimmed(" \t a b \r\n"); }, "a b" },
        { "Upper", [] { return Upper("ab1z"); }, "AB1Z" },
        { "Delete", [] { return Deleted("abcdef", 1, 2); }, "adef" },
        { "Delete past end", [] { return Deleted("abc", 2, 9); }, "ab" },
        { "Insert", [] { return Inserted("ad", 1, "bc"); }, "abcd" },
        { "Insert beyond", [] { return Inserted("ab", 9, "c"); }, "abc" },
        { "Format", [] { return Formatted(1.005e3); }, "1005.00|   42|x" },
        { "Concatenate", [] { return "x" + CString("y") + 'z'; }, "xyz" },
    };
    for (const StringCase& c : cases)
        EXPECT_EQ(c.run(), c.expected) << c.name;
}

TEST(CStringTest, FindAndCompare)
{
    CString text("a.b.c");
    EXPECT_EQ(text.Find('.'), 1);
    EXPECT_EQ(text.Find('.', 2), 3);
    EXPECT_EQ(text.Find('.', 99), -1);
    EXPECT_EQ(text.Find("b.c"), 2);
    EXPECT_EQ(text.Find("x"), -1);
    EXPECT_EQ(text.ReverseFind('.'), 3);
    EXPECT_EQ(text.FindOneOf("cb"), 2);
    EXPECT_EQ(text.GetAt(99), '\0');
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
    EXPECT_EQ(CString(nullptr), "");
}

// A GBK trail byte may be an ASCII letter: case changes must leave it alone.
TEST(CStringTest, CaseChangesKeepGbkCharactersWhole)
{
    CString text = Gbk("\xe4\xb9\xa4") + "ab";  // a character whose trail byte is 0x61 'a'
    ASSERT_EQ(text.GetLength(), 4);
    ASSERT_EQ(BYTE(text[1]), 0x61);
    CString upper(text);
    upper.MakeUpper();
    EXPECT_EQ(upper, Gbk("\xe4\xb9\xa4") + "AB");
    EXPECT_EQ(CString(upper).MakeLower(), text);
}

TEST(CStringTest, NumbersFollowAtoiAndAtof)
{
    EXPECT_EQ(StrToInt("  -12abc"), -12);
    EXPECT_EQ(StrToInt("x1"), 0);
    EXPECT_EQ(StrToInt(nullptr), 0);
    EXPECT_DOUBLE_EQ(StrToDouble(" 2.5e1x"), 25.0);
    EXPECT_DOUBLE_EQ(StrToDouble(""), 0.0);
}

// A locale with a decimal comma: the installed one, or one holding only the
// number rules compiled for the test (a whole locale takes seconds).
bool SelectCommaLocale()
{
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        return true;
    const std::string dir = MakeTestDir("locale");
    std::ofstream(dir + "/comma.src") << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                                         "grouping 3;3\nEND LC_NUMERIC\n";
    // -c: it warns of the categories left out and writes the locale all the same.
    const std::string command =
        "localedef -c -i " + dir + "/comma.src -f ANSI_X3.4-1968 " + dir + "/comma >/dev/null 2>&1";
    if (std::system(command.c_str()) == -1)
        return false;
    setenv("LOCPATH", dir.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "comma") != nullptr;
}

TEST(CStringTest, NumbersIgnoreTheUserLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    if (!SelectCommaLocale())
        GTEST_SKIP() << "no comma-decimal locale available";
    char plain[8];
    std::snprintf(plain, sizeof plain, "%.1f", 1.5);
    CString text;
    text.Format("%.1f", 1.5);
    double parsed = StrToDouble("2.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_STREQ("1,5", plain) << "the locale writes a decimal comma";
    EXPECT_EQ(text, "1.5");
    EXPECT_DOUBLE_EQ(parsed, 2.5);
}

TEST(CodePageTest, GbkRoundTripsThroughUtf8)
{
    const char* utf8 = "\xe5\x95\x8a X \xe4\xb8\xad\xe6\x96\x87 \xe2\x82\xac";  // ah X Chinese-text euro
    CString gbk = Utf8ToGbk(utf8);
    EXPECT_EQ(BYTE(gbk[0]), 0xB0);
    EXPECT_EQ(BYTE(gbk[1]), 0xA1);
    EXPECT_EQ(GbkToUtf8(gbk), utf8);
}

TEST(CodePageTest, DamagedTextKeepsItsReadablePart)
{
    EXPECT_EQ(GbkToUtf8(CString("ab\xff" "cd")), "ab?cd");
    EXPECT_EQ(GbkToUtf8(CString("ab\xb0")), "ab?");  // lead byte cut off at the end
    EXPECT_EQ(Utf8ToGbk("a\xe2\x98\x83z"), "a?z");    // a snowman has no GBK code
}

TEST(CodePageTest, SingleCharacterTables)
{
    EXPECT_EQ(Big5ToUnicode(0xA4A4), 0x4E2Du);
    EXPECT_EQ(UnicodeToGb2312(0x4E2D), 0xD6D0u);
    EXPECT_EQ(Gb2312ToUnicode(0xB0A1), 0x554Au);
    EXPECT_EQ(Gb2312ToUnicode(0xA1A0), 0u);
    EXPECT_EQ(UnicodeToGb2312(0x20AC), 0u);
    EXPECT_TRUE(IsLeadByte(0x81));
    EXPECT_FALSE(IsLeadByte(0x80));
    EXPECT_FALSE(IsLeadByte(0xFF));
}

// A text cut to a count of bytes ends on a whole character; a count below
// zero gives nothing rather than reading past the text.
TEST(CodePageTest, CutsEndOnWholeCharacters)
{
    const CString text("a\xd6\xd0\xce\xc4");  // a, then two two-byte characters
    struct Case {
        int bytes;
        const char* kept;
    };
    const Case cases[] = {{5, "a\xd6\xd0\xce\xc4"}, {9, "a\xd6\xd0\xce\xc4"}, {4, "a\xd6\xd0"},
                          {2, "a"},                 {0, ""},                    {-1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.kept), CutToWholeChars(text, c.bytes)) << c.bytes;
}
