// The parsed model files are shared by every station that reads them: a
// file that changes (size or modification time) is read anew, a file that
// goes missing fails the read, and each station gets its own name table.
#include "link/CBlockNameTable.h"
#include "link/CProgramBase.h"
#include "link/ModelFiles.h"
#include "tests/link_model/ModelTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace modeltest;

namespace {

// Moves a file's modification time by whole seconds, so that a rewrite of
// the same size is told apart however coarse the file system's clock is.
void ShiftModificationTime(const std::string& path, int seconds)
{
    namespace fs = std::filesystem;
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(seconds));
}

int InputsOfModel(int series, int model)
{
    CSharedTexts descriptions;
    CSharedList<CModelType> types;
    if (!ReadModelFilesCached(series, MU_CAPACITY_LOAD, descriptions, types) ||
        model >= int(types.size()))
        return -1;
    return types[size_t(model)].m_nInputs;
}

} // namespace

TEST(ModelFilesCache, ChangedFilesAreReadAgain)
{
    const std::string dir = MakeModelDir("ModelFilesCache_Changed", 1, 3);
    const std::string typ = dir + "/oDravu2.typ";
    EXPECT_EQ(3, InputsOfModel(1, 2));

    // Same size, new contents: only the modification time tells.
    std::string text = TypText(3);
    text.replace(text.rfind("Input=3"), 7, "Input=7");
    WriteFile(typ, text);
    ShiftModificationTime(typ, 5);
    EXPECT_EQ(7, InputsOfModel(1, 2));

    WriteFile(typ, TypText(3) + "\n");
    EXPECT_EQ(3, InputsOfModel(1, 2)) << "a new size is a new file";

    std::filesystem::remove(typ);
    EXPECT_EQ(-1, InputsOfModel(1, 2)) << "a missing file is no success";
    WriteFile(typ, TypText(3));
    EXPECT_EQ(3, InputsOfModel(1, 2));
}

TEST(ModelFilesCache, AnotherProgramDirectoryHasItsOwnFiles)
{
    MakeModelDir("ModelFilesCache_First", 0, 2);
    EXPECT_EQ(2, InputsOfModel(0, 1));
    MakeModelDir("ModelFilesCache_Second", 0, 5);
    EXPECT_EQ(5, InputsOfModel(0, 4));
}

TEST(ModelFilesCache, StationsShareTheModelTextsUntilOneWritesItsOwn)
{
    MakeModelDir("ModelFilesCache_Names", 0, 4);
    CProgramBase first;
    first.m_nModel = 3;
    first.LoadModelTables();
    CProgramBase second;
    second.m_nModel = 3;
    second.LoadModelTables();
    // The names are one list until a station writes its own.
    EXPECT_EQ(&first.m_pBlockNames->m_I.m_names[0], &second.m_pBlockNames->m_I.m_names[0]);
    ASSERT_FALSE(first.m_ModelDescriptions.empty());
    EXPECT_EQ(&first.m_ModelDescriptions[0], &second.m_ModelDescriptions[0]);
    first.m_pBlockNames->m_I.m_used[0] = 1;
    first.m_pBlockNames->m_I.m_names.Edit()[0] = "renamed";
    EXPECT_STREQ("renamed", first.m_pBlockNames->m_I.m_names[0]);
    ASSERT_EQ(4u, second.m_pBlockNames->m_I.m_used.size());
    EXPECT_EQ(0, second.m_pBlockNames->m_I.m_used[0]);
    EXPECT_STREQ("I01", second.m_pBlockNames->m_I.m_names[0]);
    EXPECT_NE(first.m_pBlockNames, second.m_pBlockNames);
}

// The model records are one list per MU capacity; a changed file gives the
// stations after it a new list and leaves the one an earlier station holds.
TEST(ModelFilesCache, StationsShareTheModelRecordsOfTheirCapacity)
{
    const std::string dir = MakeModelDir("ModelFilesCache_Records", 0, 4);
    CProgramBase first;
    CProgramBase second;
    EXPECT_EQ(first.ModelTypeAt(0), second.ModelTypeAt(0));
    EXPECT_EQ(240, first.ModelTypeAt(0)->m_nMU);
    first.LoadModelTables();
    EXPECT_NE(first.ModelTypeAt(0), second.ModelTypeAt(0));
    EXPECT_EQ(250, first.ModelTypeAt(0)->m_nMU);
    EXPECT_EQ(240, second.ModelTypeAt(0)->m_nMU);
    second.LoadModelTables();
    EXPECT_EQ(first.ModelTypeAt(3), second.ModelTypeAt(3));

    const std::string typ = dir + "/oDravu3.typ";
    std::string text = TypText(4);
    text.replace(text.rfind("Input=4"), 7, "Input=9");
    WriteFile(typ, text);
    ShiftModificationTime(typ, 5);
    CProgramBase third;
    third.LoadModelTables();
    EXPECT_EQ(9, third.ModelTypeAt(3)->m_nInputs);
    EXPECT_EQ(4, first.ModelTypeAt(3)->m_nInputs) << "a loaded station keeps its records";
}
