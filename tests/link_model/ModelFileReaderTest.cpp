// The model file readers: well-formed files, the piece rule of description
// lines, and short or malformed files read as their patterns read them,
// bounded.
#include "link/ModelFiles.h"
#include "tests/link_model/ModelTestFiles.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

std::string Line(int length)
{
    return std::string(size_t(length), 'x') + "\n";
}

} // namespace

TEST(ModelFileReader, ReadsDescriptionsAndTypes)
{
    const std::string dir = MakeModelDir("ModelFileReader_Good", 0, 3);
    std::vector<CString> descriptions;
    ASSERT_TRUE(ReadModelDescriptions(ModelFilePath(0, "spe"), descriptions));
    ASSERT_EQ(3u, descriptions.size());
    std::string expected;
    for (int line = 0; line < 11; ++line)
        expected += "model 1 line " + std::to_string(line) + "\n";
    EXPECT_EQ(expected, descriptions[1].Bytes());

    std::vector<CModelType> types;
    ASSERT_TRUE(ReadModelTypes(ModelFilePath(0, "typ"), 3, types));
    ASSERT_EQ(3u, types.size());
    EXPECT_STREQ("TM-2", types[2].m_strName);
    EXPECT_EQ(3, types[2].m_nInputs);
    EXPECT_EQ(4, types[2].m_nOutputs);
    EXPECT_EQ(2, types[2].m_nZ);
    EXPECT_EQ(240, types[2].m_nDR);
    EXPECT_EQ(2, types[2].m_nIndex);
}

TEST(ModelFileReader, CrLfLinesAndBlankLinesAfterTheCount)
{
    const std::string dir = MakeTestDir("ModelFileReader_CrLf");
    g_strProgramDir = dir.c_str();
    std::string spe = "Total=1\r\n\r\n  \r\n";
    for (int i = 0; i < 11; ++i)
        spe += "d" + std::to_string(i) + "\r\n";
    WriteFile(dir + "/oDravu2.spe", spe);
    std::string typ = "\r\n" + TypBlock(0, "CR-1");
    WriteFile(dir + "/oDravu2.typ", typ);

    std::vector<CString> descriptions;
    ASSERT_TRUE(ReadModelDescriptions(ModelFilePath(1, "spe"), descriptions));
    EXPECT_EQ("d0\nd1\nd2\nd3\nd4\nd5\nd6\nd7\nd8\nd9\nd10\n", descriptions[0].Bytes());
    std::vector<CModelType> types;
    ASSERT_TRUE(ReadModelTypes(ModelFilePath(1, "typ"), 1, types));
    EXPECT_STREQ("CR-1", types[0].m_strName);
}

TEST(ModelFileReader, LongDescriptionLineSplitsAfter42Characters)
{
    const std::string dir = MakeTestDir("ModelFileReader_Pieces");
    g_strProgramDir = dir.c_str();
    std::string tail;
    for (int i = 0; i < 10; ++i)
        tail += "t" + std::to_string(i) + "\n";

    WriteFile(dir + "/oDravu3.spe", "Total=1\n" + Line(41) + tail);
    std::vector<CString> descriptions;
    ASSERT_TRUE(ReadModelDescriptions(ModelFilePath(0, "spe"), descriptions));
    EXPECT_EQ(Line(41) + tail, descriptions[0].Bytes());

    // 42 characters fill a piece; the line end is the second piece, so the
    // last description line is left for a next model.
    WriteFile(dir + "/oDravu3.spe", "Total=1\n" + Line(42) + tail);
    ASSERT_TRUE(ReadModelDescriptions(ModelFilePath(0, "spe"), descriptions));
    EXPECT_EQ(Line(42) + tail.substr(0, tail.size() - 3), descriptions[0].Bytes());
}

// A damaged description file reads the way its pattern reads it: no count
// is no model, a count above the limit is cut to it, and a piece past the
// end is one blank. Only a missing file fails.
TEST(ModelFileReader, DamagedDescriptionFilesReadAsThePatternSays)
{
    const std::string blanks(11, ' ');
    const std::string cut = SpeText(2).substr(0, SpeText(2).size() - 40);
    struct Case {
        const char* what;
        std::string text;
        size_t count;
        std::string last;  // the last description
    };
    const std::vector<Case> cases = {
        {"no count line", "Models=1\n" + SpeText(1).substr(8), 0, ""},
        {"count not a number", "Total=x\n", 0, ""},
        {"negative count", "Total=-1\n", 0, ""},
        {"count above the limit", "Total=256\n", 255, blanks},
        {"ends inside a model", cut, 2, cut.substr(cut.find("model 1 line 0")) + "  "},
        {"empty file", "", 0, ""},
    };
    const std::string dir = MakeTestDir("ModelFileReader_BadSpe");
    g_strProgramDir = dir.c_str();
    for (const Case& c : cases) {
        WriteFile(dir + "/oDravu3.spe", c.text);
        std::vector<CString> descriptions = {"old"};
        ASSERT_TRUE(ReadModelDescriptions(ModelFilePath(0, "spe"), descriptions)) << c.what;
        ASSERT_EQ(c.count, descriptions.size()) << c.what;
        if (c.count) {
            EXPECT_EQ(c.last, descriptions.back().Bytes()) << c.what;
        }
    }
    std::vector<CString> descriptions = {"kept"};
    EXPECT_FALSE(ReadModelDescriptions(ModelFilePath(1, "spe"), descriptions)) << "missing";
    EXPECT_EQ(1u, descriptions.size());
}

TEST(ModelFileReader, CountOfZeroIsAnEmptyFamily)
{
    const std::string dir = MakeTestDir("ModelFileReader_Zero");
    g_strProgramDir = dir.c_str();
    WriteFile(dir + "/oDravu3.spe", "Total=0");
    WriteFile(dir + "/oDravu3.typ", "");
    std::vector<CString> descriptions = {"old"};
    ASSERT_TRUE(ReadModelDescriptions(ModelFilePath(0, "spe"), descriptions));
    EXPECT_TRUE(descriptions.empty());
    std::vector<CModelType> types(2);
    ASSERT_TRUE(ReadModelTypes(ModelFilePath(0, "typ"), 0, types));
    EXPECT_TRUE(types.empty());
}

// A damaged type file: a block is read up to its first bad field, whose
// value and the ones after keep the previous block's (0 for the first);
// the next block is read from there, so missing blocks repeat the last one.
TEST(ModelFileReader, DamagedTypeFilesKeepThePreviousBlocksValues)
{
    auto replace = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string good = TypText(2);
    struct Case {
        const char* what;
        std::string text;
        const char* secondName;
        int firstTimers, firstDr, secondInputs;
    };
    const std::vector<Case> cases = {
        {"name of 20 characters", replace(good, "TM-1", std::string(20, 'N')), "TM-0", 31, 240, 1},
        {"key misspelt", replace(good, "Timer=", "Timers="), "TM-0", 0, 0, 1},
        {"value above 255", replace(good, "DR=240", "DR=100000"), "TM-1", 31, 0, 2},
        {"fewer blocks than models", TypBlock(0, "ONLY"), "ONLY", 31, 240, 1},
        {"cut inside a block", good.substr(0, good.size() - 20), "TM-1", 31, 240, 2},
    };
    const std::string dir = MakeTestDir("ModelFileReader_BadTyp");
    g_strProgramDir = dir.c_str();
    for (const Case& c : cases) {
        WriteFile(dir + "/oDravu3.typ", c.text);
        std::vector<CModelType> types;
        ASSERT_TRUE(ReadModelTypes(ModelFilePath(0, "typ"), 2, types)) << c.what;
        ASSERT_EQ(2u, types.size()) << c.what;
        EXPECT_EQ(c.firstTimers, types[0].m_nTimers) << c.what;
        EXPECT_EQ(c.firstDr, types[0].m_nDR) << c.what;
        EXPECT_STREQ(c.secondName, types[1].m_strName) << c.what;
        EXPECT_EQ(c.secondInputs, types[1].m_nInputs) << c.what;
        EXPECT_EQ(1, types[1].m_nIndex) << c.what;
    }
    WriteFile(dir + "/oDravu3.typ", replace(good, "TM-1", std::string(19, 'N')));
    std::vector<CModelType> types;
    EXPECT_TRUE(ReadModelTypes(ModelFilePath(0, "typ"), 2, types)) << "19 characters fit";
    EXPECT_FALSE(ReadModelTypes(ModelFilePath(0, "typ"), 300, types)) << "count above limit";
}
