// The program base's model tables: what construction, LoadModelTables and
// ReloadModelTables take from the files, the derived capacities, and that a
// failed read changes nothing.
#include "link/CBlockNameTable.h"
#include "link/CProgramBase.h"
#include "tests/link_model/ModelTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace modeltest;

TEST(ModelTables, ConstructionReadsTheHx5FilesButKeepsAnEmptyCurrentModel)
{
    MakeModelDir("ModelTables_Construct", 0, 4);
    CProgramBase program;
    EXPECT_EQ(4, program.m_nModelCount);
    EXPECT_EQ(4u, program.m_ModelDescriptions.size());
    // Construction fills in an MU capacity of 240, while LoadModelTables fills in 250; the two
    // readers must not be mixed up.
    EXPECT_EQ(240, program.ModelTypeAt(0)->m_nMU);
    EXPECT_EQ(240, program.ModelTypeAt(0)->m_nF);
    // The current record exists but is blank until LoadModelTables runs, so it can be dereferenced
    // right after construction.
    EXPECT_TRUE(program.m_pCurModelType->m_strName.IsEmpty());
    EXPECT_EQ(0, program.m_pCurModelType->m_nInputs);
    EXPECT_TRUE(program.m_pBlockNames->m_I.m_used.empty());
    EXPECT_EQ(nullptr, program.ModelTypeAt(4));
}

TEST(ModelTables, LoadTakesACloneOfTheStationModel)
{
    MakeModelDir("ModelTables_Load", 0, 4);
    CProgramBase program;
    // Set before the load, which takes the current record and the block names from this index.
    program.m_nModel = 3;
    program.LoadModelTables();
    const CModelType& current = *program.m_pCurModelType;
    EXPECT_STREQ("TM-3", current.m_strName);
    EXPECT_EQ(3, current.m_nIndex);
    EXPECT_EQ(4, current.m_nZ) << "the current record always has four keys";
    EXPECT_EQ(2, program.ModelTypeAt(3)->m_nZ) << "the table keeps the file's value";
    EXPECT_EQ(current.m_nAnalogInputs, current.m_nAnalogInputsCopy);
    EXPECT_EQ(250, current.m_nMU);
    // Model 3 has 3 + 1 = 4 inputs, so the names run from I01 to I04.
    ASSERT_EQ(4u, program.m_pBlockNames->m_I.m_names.size());
    EXPECT_STREQ("I04", program.m_pBlockNames->m_I.m_names[3]);
    // The name table is sized from the current record with its four keys, not from the file's Z=2.
    EXPECT_EQ(4, program.m_pBlockNames->m_Z.m_freeCount);
    // The table's records are shared between stations, so the current record has to be a copy of
    // its own.
    EXPECT_NE(program.m_pCurModelType.get(), program.ModelTypeAt(3));
}

TEST(ModelTables, StationModelBeyondTheTableFallsBackToTheFirst)
{
    MakeModelDir("ModelTables_Beyond", 0, 4);
    CProgramBase program;
    // With 4 models the last index is 3, so 4 is the first one out of range. It falls back to 0
    // and is not clamped to 3.
    program.m_nModel = 4;
    program.LoadModelTables();
    EXPECT_EQ(0, program.m_nModel);
    EXPECT_STREQ("TM-0", program.m_pCurModelType->m_strName);
}

TEST(ModelTables, EmptyFamilyLeavesAnEmptyCurrentModel)
{
    MakeModelDir("ModelTables_Empty", 0, 0);
    CProgramBase program;
    program.m_nModel = 2;
    program.LoadModelTables();
    EXPECT_EQ(0, program.m_nModelCount);
    // The index becomes 0 although no model 0 exists, so it is m_nModelCount that tells whether
    // the index is usable.
    EXPECT_EQ(0, program.m_nModel);
    EXPECT_TRUE(program.m_pCurModelType->m_strName.IsEmpty());
}

TEST(ModelTables, Hx4LinkModelsGetTheMuCapacityOfTheReader)
{
    // Model 0 has no I/O link, model 1 one.
    MakeModelDir("ModelTables_Hx4", 1, 2);
    // The constructor reads for HX5; the HX4 files come in with the load after the series is
    // changed.
    CProgramBase program;
    program.m_nSeries = 1;
    program.LoadModelTables();
    EXPECT_EQ(0, program.ModelTypeAt(0)->m_nMU);
    EXPECT_EQ(250, program.ModelTypeAt(1)->m_nMU);
    EXPECT_EQ(0, program.ModelTypeAt(1)->m_nF);
    EXPECT_EQ(0, program.ModelTypeAt(1)->m_nNI);
    // A reload recomputes the capacity with 240 in place of the 250 from LoadModelTables, for
    // models with an I/O link.
    program.ReloadModelTables();
    EXPECT_EQ(240, program.ModelTypeAt(1)->m_nMU);
}

TEST(ModelTables, FailedReadsChangeNothing)
{
    RecordingUi ui;
    const std::string dir = MakeModelDir("ModelTables_Failed", 0, 3);
    CProgramBase program;
    program.m_nModel = 2;
    program.LoadModelTables();
    ASSERT_TRUE(ui.errors.empty());

    // The description file is valid and now lists 5 models, but the type file is gone. Taking over
    // the half that was read would leave 5 descriptions beside 3 records.
    WriteFile(dir + "/oDravu3.spe", SpeText(5));
    std::filesystem::remove(dir + "/oDravu3.typ");
    program.LoadModelTables();
    EXPECT_TRUE(ui.errors.empty()) << "LoadModelTables stays silent";
    program.ReloadModelTables();
    // Exactly one entry: the reload reports the failure once and the silent load before it added
    // nothing.
    EXPECT_EQ(std::vector<UINT>{62448}, ui.errors);
    EXPECT_EQ(3, program.m_nModelCount);
    EXPECT_EQ(3u, program.m_ModelDescriptions.size());
    EXPECT_EQ(2, program.m_nModel);
    EXPECT_STREQ("TM-2", program.m_pCurModelType->m_strName);
}

TEST(ModelTables, MissingFilesAtConstructionAreReportedAndTheTableStaysEmpty)
{
    // Must be installed before the station is built, because the error comes from the constructor.
    RecordingUi ui;
    g_strProgramDir = MakeTestDir("ModelTables_Missing").c_str();
    CProgramBase program;
    EXPECT_EQ(std::vector<UINT>{62448}, ui.errors);
    EXPECT_EQ(0, program.m_nModelCount);
    EXPECT_EQ(nullptr, program.ModelTypeAt(0));
    EXPECT_EQ(1, program.m_nStationId) << "the other defaults are still set";
}

TEST(ModelTables, BlockNamesOfEightInputsBesideAnalogInputsSkipToI09)
{
    struct Case {
        int inputs;
        int analog;
        const char* seventh;
        const char* eighth;
    };
    // Only 8 inputs together with analog inputs skip numbers: six names I01 to I06, then I09 and
    // I0A. Without analog inputs, or with 12 inputs, the numbering runs on.
    const Case cases[] = {{8, 2, "I09", "I0A"}, {8, 0, "I07", "I08"}, {12, 4, "I07", "I08"}};
    for (const Case& c : cases) {
        // The 3 is the timer count and the 2 the key count, which the table raises to four.
        CBlockNameTable names(c.inputs, c.analog, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0,
                              0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_STREQ(c.seventh, names.m_I.m_names[6]) << c.inputs << "/" << c.analog;
        EXPECT_STREQ(c.eighth, names.m_I.m_names[7]) << c.inputs << "/" << c.analog;
        EXPECT_EQ(size_t(c.analog), names.m_V.m_names.size());
        EXPECT_EQ(3, names.m_T.m_freeCount);
        EXPECT_TRUE(names.m_T.m_names.empty()) << "timers are numbered only";
        EXPECT_EQ(4, names.m_Z.m_freeCount) << "a model with keys has four";
    }
    // Block numbers are upper-case hexadecimal and grow past two digits when needed: 250 is FA,
    // 256 is 100.
    EXPECT_STREQ("FA", FormatBlockNumber(250));
    EXPECT_STREQ("100", FormatBlockNumber(256));
}
