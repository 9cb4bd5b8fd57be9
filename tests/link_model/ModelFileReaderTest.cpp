// The model file readers: well-formed files, the piece rule of description
// lines, and every short or malformed file refused without touching the
// caller's tables.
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

TEST(ModelFileReader, BadDescriptionFilesFailAndKeepTheList)
{
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"no count line", "Models=1\n" + SpeText(1).substr(8)},
        {"count not a number", "Total=x\n"},
        {"negative count", "Total=-1\n"},
        {"count above the limit", "Total=256\n"},
        {"ends inside a model", SpeText(2).substr(0, SpeText(2).size() - 40)},
        {"empty file", ""},
    };
    const std::string dir = MakeTestDir("ModelFileReader_BadSpe");
    g_strProgramDir = dir.c_str();
    for (const Case& c : cases) {
        WriteFile(dir + "/oDravu3.spe", c.text);
        std::vector<CString> descriptions = {"kept"};
        EXPECT_FALSE(ReadModelDescriptions(ModelFilePath(0, "spe"), descriptions)) << c.what;
        ASSERT_EQ(1u, descriptions.size()) << c.what;
        EXPECT_STREQ("kept", descriptions[0]) << c.what;
    }
    std::vector<CString> descriptions;
    EXPECT_FALSE(ReadModelDescriptions(ModelFilePath(1, "spe"), descriptions)) << "missing";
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

TEST(ModelFileReader, BadTypeFilesFailAndKeepTheTable)
{
    auto replace = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string good = TypText(2);
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"name of 20 characters", replace(good, "TM-1", std::string(20, 'N'))},
        {"empty name", replace(good, "Mode=TM-1", "Mode=")},
        {"key misspelt", replace(good, "Timer=", "Timers=")},
        {"keys out of order", replace(good, "X=12\nY=12", "Y=12\nX=12")},
        {"value not a number", replace(good, "Counter=31", "Counter=many")},
        {"value above 255", replace(good, "DR=240", "DR=100000")},
        {"negative value", replace(good, "PWM=2", "PWM=-2")},
        {"fewer blocks than models", TypBlock(0, "ONLY")},
        {"cut inside a block", good.substr(0, good.size() - 20)},
    };
    const std::string dir = MakeTestDir("ModelFileReader_BadTyp");
    g_strProgramDir = dir.c_str();
    for (const Case& c : cases) {
        WriteFile(dir + "/oDravu3.typ", c.text);
        std::vector<CModelType> types(1);
        types[0].m_strName = "kept";
        EXPECT_FALSE(ReadModelTypes(ModelFilePath(0, "typ"), 2, types)) << c.what;
        ASSERT_EQ(1u, types.size()) << c.what;
        EXPECT_STREQ("kept", types[0].m_strName) << c.what;
    }
    WriteFile(dir + "/oDravu3.typ", replace(good, "TM-1", std::string(19, 'N')));
    std::vector<CModelType> types;
    EXPECT_TRUE(ReadModelTypes(ModelFilePath(0, "typ"), 2, types)) << "19 characters fit";
    EXPECT_FALSE(ReadModelTypes(ModelFilePath(0, "typ"), 300, types)) << "count above limit";
}
