// The model files installed in the program directory, read the way a
// station reads them: every model of the default brand's rows is present,
// its code maps back to it, and its PWM and I/O link counts agree with the
// feature bits of its code.
#include "link/CProgramBase.h"
#include "link/ModelFiles.h"
#include "platform/ProgramDir.h"
#include "tests/link_model/ModelTestFiles.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

struct SeriesCase {
    int series;
    int models; // the default brand's row length
};

class ModelInstalledFiles : public ::testing::TestWithParam<SeriesCase> {};

} // namespace

TEST_P(ModelInstalledFiles, EveryModelOfTheBrandRowIsThereAndConsistent)
{
    const SeriesCase c = GetParam();
    g_strProgramDir = GetProgramDir();
    if (!PathExists(ModelFilePath(c.series, "typ")))
        GTEST_SKIP() << "model files not generated in " << g_strProgramDir.GetString();
    BrandScope brand("FUMA");
    CProgramBase program;
    program.m_nSeries = c.series;
    program.LoadModelTables();
    ASSERT_GE(program.m_nModelCount, c.models);
    ASSERT_EQ(size_t(program.m_nModelCount), program.m_ModelDescriptions.size());
    for (int i = 0; i < c.models; ++i) {
        const CModelType& type = *program.ModelTypeAt(i);
        const int code = program.GetModelCode(i);
        EXPECT_EQ((code & 0x04) != 0, type.m_nPWM > 0) << type.m_strName.GetString();
        EXPECT_EQ((code & 0x20) != 0, type.m_nL > 0) << type.m_strName.GetString();
        program.m_nModel = i;
        EXPECT_EQ(MODEL_CODE_FITS, program.ApplyModelCode(code, TRUE));
        EXPECT_EQ(i, program.m_nLinkedModel) << type.m_strName.GetString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeries, ModelInstalledFiles,
                         ::testing::Values(SeriesCase{0, 18}, SeriesCase{1, 31}));
