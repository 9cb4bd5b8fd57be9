// Model codes by brand: the code of each model index (GetModelCode), the
// model a controller's code stands for (ApplyModelCode), the feature checks,
// and that no code ever yields a model past the station's table.
#include "link/CProgramBase.h"
#include "link/ModelCodeTables.h"
#include "tests/link_model/ModelTestFiles.h"

#include <gtest/gtest.h>

using namespace modeltest;

namespace {

// A station of the series whose files hold `models` models.
std::unique_ptr<CProgramBase> MakeStation(const char* dirName, int series, int models)
{
    // The files must exist before the constructor runs, since it already reads the HX5 tables from
    // g_strProgramDir. m_nSeries is set before LoadModelTables because that call picks the files
    // by series.
    MakeModelDir(dirName, series, models);
    auto program = std::make_unique<CProgramBase>();
    program->m_nSeries = series;
    program->LoadModelTables();
    return program;
}

// `code` is the full expected value, with 128 included for series 0: ZUL index 0 is 128 + 8 = 136
// in series 0 and plain 8 in series 1.
struct CodeCase {
    const char* brand;
    int series;
    int index;
    int code;
};

} // namespace

TEST(ModelCode, GetModelCodeByBrandSeriesAndIndex)
{
    // Besides listed codes, the rows pin the edges. FUMA has 18 HX5 models, so index 17 gives 128
    // + 90 while index 18 gives the bare 128. Index -1 in series 1 gives 0. The brand match is
    // case-sensitive: "fuma" gets 128 at index 0, where "FUMA" has 136.
    const CodeCase cases[] = {
        {"ZUL", 0, 0, 136},     {"ZUL", 1, 0, 8},       {"ZUL", 0, 13, 128 + 52},
        {"ZUL", 0, 14, 128},    {"ZUL", 1, 20, 88},     {"RIDA", 1, 6, 11},
        {"YRO", 0, 7, 128 + 88}, {"FUMASP", 1, 1, 16},  {"FUMA", 0, 17, 128 + 90},
        {"FUMA", 0, 18, 128},   {"FUMA", 1, 2, 64},     {"FUMA", 1, 30, 112},
        {"GAV", 1, 11, 22},     {"BUX", 0, 2, 128 + 64}, {"BUX", 1, 30, 112},
        {"TALVIR", 0, 4, 128 + 48}, {"TALVIR", 1, 8, 80}, {"QO", 1, 7, 52},
        {"HOLTRIN", 1, 1, 10},  {"MIRVEL", 1, 1, 24},   {"NEB", 1, 0, 0},
        {"fuma", 0, 0, 128},    {"FUMA", 1, -1, 0},     {"", 1, 0, 0},
    };
    // One station serves all the cases, because GetModelCode looks at the brand word and m_nSeries
    // on each call, so neither change needs a reload.
    CProgramBase program;
    for (const CodeCase& c : cases) {
        BrandScope brand(c.brand);
        program.m_nSeries = c.series;
        EXPECT_EQ(c.code, program.GetModelCode(c.index))
            << c.brand << " series " << c.series << " index " << c.index;
    }
}

TEST(ModelCode, EveryCodeOfABrandRowMapsBackToItsModel)
{
    const char* brands[] = {"ZUL", "RIDA", "YRO", "FUMASP", "FUMA", "GAV", "BUX",
                            "TALVIR", "QO", "HOLTRIN", "MIRVEL"};
    for (int series = 0; series < 2; ++series) {
        // 31 models cover FUMA's HX4 row, whose last index is 30. With a shorter table
        // ApplyModelCode would refuse the higher codes and the round trip would fail for the wrong
        // reason.
        auto program = MakeStation("ModelCode_RoundTrip", series, 31);
        for (const char* word : brands) {
            // The ZUL brand maps no HX4 code back; BUX numbers its HX5 models
            // with the HX4 codes but maps HX5 codes as FUMA does.
            if ((series == 1 && CString(word) == "ZUL") || (series == 0 && CString(word) == "BUX"))
                continue;
            BrandScope brand(word);
            const int models = BrandModelCount(word, series == 0);
            // A row length of 0 would skip the loop below and let the brand pass untested.
            ASSERT_GT(models, 0) << word;
            for (int i = 0; i < models; ++i) {
                // The station model is set to the one being linked, so the feature check compares
                // a code with itself and has to fit. The -1 is no valid index, so a code that
                // leaves the linked index alone can't pass on a value from an earlier round.
                program->m_nModel = i;
                program->m_nLinkedModel = -1;
                const int code = program->GetModelCode(i);
                EXPECT_EQ(MODEL_CODE_FITS, program->ApplyModelCode(code, TRUE)) << word << i;
                EXPECT_EQ(i, program->m_nLinkedModel) << word << " series " << series;
            }
        }
    }
}

TEST(ModelCode, AdoptingTheControllerModelWithTheFeatureCheck)
{
    // Declared before the station, so it is installed for every call the station makes and
    // outlives it.
    RecordingUi ui;
    BrandScope brand("FUMA");
    auto program = MakeStation("ModelCode_Adopt", 0, 18);

    // Index 0 (code 8: bit 3 only) agrees with a controller reporting 0x88.
    program->SetModel(0, 1);
    // FALSE asks for adoption, and a fitting model is announced to the windows too, which is why
    // two adoptions are expected at the end.
    EXPECT_EQ(MODEL_CODE_FITS, program->ApplyModelCode(0x88, FALSE));

    // Index 7 has code 16 (bit 4): a controller without bit 4 conflicts, yet
    // the controller's model is adopted all the same.
    program->SetModel(7, 1);
    program->LoadModelTables();
    EXPECT_EQ(MODEL_CODE_FEATURE_CONFLICT, program->ApplyModelCode(0x88, FALSE));
    EXPECT_EQ(0, program->m_nModel);
    EXPECT_EQ(0, program->m_nLinkedModel);
    EXPECT_EQ(136, program->m_nModelCode);
    EXPECT_STREQ("TM-0", program->m_pCurModelType->m_strName);
    // The adopted record gets the same treatment as a loaded one: the type file says Z=2, but the
    // current record has four keys.
    EXPECT_EQ(4, program->m_pCurModelType->m_nZ);
    // ModelAdopted receives the record that was current before the switch, here the clone of model
    // 7 loaded above.
    ASSERT_EQ(2u, ui.adoptedFrom.size());
    EXPECT_EQ("TM-7", ui.adoptedFrom[1]);
}

TEST(ModelCode, FeatureChecksCompareWithTheStationModel)
{
    struct Case {
        int stationIndex; // FUMA HX5 codes: 1->0, 2->4, 7->16, 12->48
        int controller;
        int result;
    };
    // Bits 0 and 3 conflict when the controller adds them, while PWM (0x04), bit 4 and I/O link
    // (0x20) conflict when it lacks them. Station 12 has 48 = 0x10 | 0x20: a controller with 0x10
    // alone misses 0x20, and one with 0x34 has both plus PWM, so it fits.
    const Case cases[] = {
        {1, 0x80 | 0x01, MODEL_CODE_FEATURE_CONFLICT}, // adds bit 0
        {2, 0x80, MODEL_CODE_FEATURE_CONFLICT},        // lacks PWM
        {1, 0x80 | 0x08, MODEL_CODE_FEATURE_CONFLICT}, // adds bit 3
        {7, 0x80, MODEL_CODE_FEATURE_CONFLICT},        // lacks bit 4
        {12, 0x80 | 0x10, MODEL_CODE_FEATURE_CONFLICT}, // lacks I/O link
        {12, 0x80 | 0x34, MODEL_CODE_FITS},
        {1, 0x80 | 0x04 | 0x10 | 0x20, MODEL_CODE_FITS}, // more features are fine
    };
    BrandScope brand("FUMA");
    auto program = MakeStation("ModelCode_Features", 0, 18);
    for (const Case& c : cases) {
        // A check with TRUE leaves m_nModel alone, so this assignment is all that sets up the next
        // case.
        program->m_nModel = c.stationIndex;
        EXPECT_EQ(c.result, program->ApplyModelCode(c.controller, TRUE))
            << "station " << c.stationIndex << " controller " << c.controller;
    }
}

TEST(ModelCode, CheckOnlyNeverChangesTheStationModel)
{
    BrandScope brand("FUMA");
    auto program = MakeStation("ModelCode_CheckOnly", 0, 18);
    program->SetModel(3, 1);
    program->LoadModelTables();
    // Comparing the pointer later also catches a current record replaced by an equal copy.
    const CModelType* current = program->m_pCurModelType.get();
    // Code 90 is the last FUMA HX5 model, index 17. Only the linked index may move there; the
    // station keeps model 3 and its code 128 + 10.
    program->ApplyModelCode(0x80 | 90, TRUE);
    EXPECT_EQ(17, program->m_nLinkedModel);
    EXPECT_EQ(3, program->m_nModel);
    EXPECT_EQ(128 + 10, program->m_nModelCode);
    EXPECT_EQ(current, program->m_pCurModelType.get());
}

TEST(ModelCode, BrandWithoutAModelForTheCode)
{
    BrandScope brand("FUMASP");
    auto program = MakeStation("ModelCode_Fumasp", 1, 2);
    // Starts at 1 rather than 0, so that a fall back to the first model would show.
    program->m_nLinkedModel = 1;
    EXPECT_EQ(MODEL_CODE_UNKNOWN, program->ApplyModelCode(2, FALSE));
    EXPECT_EQ(1, program->m_nLinkedModel);
    EXPECT_EQ(0, program->m_nModel);
}

TEST(ModelCode, UnlistedCodesKeepTheIndexOrTakeTheRowDefault)
{
    struct Case {
        const char* brand;
        int series;
        int linked; // 7 = unchanged
    };
    // 0x7F is listed for none of these brands. ZUL falls back to 13 in series 0 but keeps the
    // index in series 1; a result of 0 is a row default as well, not a failure.
    const Case cases[] = {{"FUMA", 0, 7}, {"ZUL", 0, 13}, {"ZUL", 1, 7}, {"QO", 1, 0},
                          {"NEB", 0, 0}, {"TALVIR", 1, 0}, {"OTHER", 0, 7}};
    for (const Case& c : cases) {
        BrandScope brand(c.brand);
        // 20 models keep both 7 and 13 inside the table, so the bounds check can't hide which rule
        // applied.
        auto program = MakeStation("ModelCode_Unlisted", c.series, 20);
        program->m_nLinkedModel = 7;
        program->ApplyModelCode(0x7F, TRUE);
        EXPECT_EQ(c.linked, program->m_nLinkedModel) << c.brand << " series " << c.series;
    }
}

TEST(ModelCode, CodesOfModelsPastTheTableAreRefused)
{
    // The ZUL brand maps HX5 codes up to index 17 and defaults to 13, but a
    // family of 14 models ends at index 13.
    BrandScope brand("ZUL");
    auto program = MakeStation("ModelCode_PastTable", 0, 14);
    program->SetModel(2, 1);
    program->m_nLinkedModel = 5;
    // The refusal comes before any change, even though FALSE asks for adoption: linked index and
    // station model both stay.
    EXPECT_EQ(MODEL_CODE_UNKNOWN, program->ApplyModelCode(0x80 | 72, FALSE));
    EXPECT_EQ(5, program->m_nLinkedModel);
    EXPECT_EQ(2, program->m_nModel);
    // 0x44 is unlisted, so the default 13 applies, which is just the last index of 14 models.
    EXPECT_EQ(MODEL_CODE_FITS, program->ApplyModelCode(0x80 | 0x44, TRUE)) << "default 13";
    EXPECT_EQ(13, program->m_nLinkedModel);

    // With one model fewer the same default lies past the end, so defaults are bounded like listed
    // codes.
    auto smaller = MakeStation("ModelCode_PastTable13", 0, 13);
    EXPECT_EQ(MODEL_CODE_UNKNOWN, smaller->ApplyModelCode(0x80 | 0x44, FALSE));
    EXPECT_EQ(0, smaller->m_nModel);

    // 0x88 stands for ZUL index 0, yet an empty table refuses even that.
    auto none = MakeStation("ModelCode_NoTable", 0, 0);
    EXPECT_EQ(MODEL_CODE_UNKNOWN, none->ApplyModelCode(0x88, FALSE));
}

TEST(ModelCode, SetModelStoresTheCodeAndTellsTheFrame)
{
    RecordingUi ui;
    BrandScope brand("ZUL");
    CProgramBase program;
    program.SetModel(0, 7);
    EXPECT_EQ(136, program.m_nModelCode);
    EXPECT_EQ(7, program.m_nStationId);
    // Checked before the second SetModel, which would be free to raise the count.
    EXPECT_EQ(1, ui.modelShown);
    // The series is read when SetModel runs, so the second code has no 128 in it.
    program.m_nSeries = 1;
    program.SetModel(2, 7);
    EXPECT_EQ(64, program.m_nModelCode);
    EXPECT_TRUE(program.IsNarrowModel());
}

TEST(ModelCode, LegacyCodesOfOlderFbdBodies)
{
    // These are static and need no station or brand. An index past the end gives 0: 21 for the
    // long table, 8 for the short one.
    EXPECT_EQ(8, CProgramBase::OldModelCode(0));
    EXPECT_EQ(88, CProgramBase::OldModelCode(20));
    EXPECT_EQ(0, CProgramBase::OldModelCode(21));
    EXPECT_EQ(72, CProgramBase::OldModelCodeShort(6));
    EXPECT_EQ(0, CProgramBase::OldModelCodeShort(8));
}
