// Which models can hold an FBD program, and whether it stays within the
// smaller series' limits, against a table of made-up model records.
#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Shrinks single capacities in a table of otherwise roomy model records, puts a few elements into
// one program and watches two results of FitsModel. Its return value is the answer for the smaller
// series; m_ModelFitList collects the indexes of the models that can hold the program. SetUp fills
// the table, Add appends elements, and Fit empties the list before asking, so a test can change
// one thing and ask again. The limits are mostly checked in pairs, just inside and just outside.
const int kModels = 12;

class ModelFitTest : public ::testing::Test {
protected:
    // The capacity table test also calls this between its rows, so it has to rebuild the whole
    // table and not rely on a fresh fixture.
    void SetUp() override
    {
        p.m_ModelTypes = CSharedList<CModelType>(std::vector<CModelType>(kModels));
        p.m_nModelCount = kModels;
        for (CModelType& model : p.m_ModelTypes.Edit())
            Roomy(model);
    }
    static void Roomy(CModelType& m)
    {
        // Pointers to members let one loop set the fields. m_nMarkers is not among them and keeps
        // its initial value.
        for (int CModelType::*field :
             {&CModelType::m_nInputs, &CModelType::m_nAnalogInputs, &CModelType::m_nOutputs,
              &CModelType::m_nX, &CModelType::m_nY, &CModelType::m_nZ, &CModelType::m_nL,
              &CModelType::m_nPWM, &CModelType::m_nRTC, &CModelType::m_nTimers,
              &CModelType::m_nCounters, &CModelType::m_nComparators, &CModelType::m_n1KHzInputs,
              &CModelType::m_nAS, &CModelType::m_nMD, &CModelType::m_nPID, &CModelType::m_nMX,
              &CModelType::m_nMU, &CModelType::m_nAR, &CModelType::m_nAT, &CModelType::m_nAQ,
              &CModelType::m_nDR})
            m.*field = 200;
    }
    template <class T = CItemBase>
    T* Add(int type, const char* name)
    {
        // The cast below is unchecked: T must be the class the factory makes for this type number.
        CItemBase* item = CreateElementOfType(type);
        item->SetName(name);
        p.m_ItemList.Add(item);
        return static_cast<T*>(item);
    }
    BOOL Fit()
    {
        // Without this, indexes found by an earlier call in the same test could still be in the
        // list.
        p.m_ModelFitList.clear();
        return p.FitsModel();
    }
    std::deque<int> All() const
    {
        // Ascending indexes 0 to 11, so comparing with this checks the order of the fit list as
        // well as its content.
        std::deque<int> all;
        for (int k = 0; k < kModels; ++k)
            all.push_back(k);
        return all;
    }

    CFBDProgram p;
};

TEST_F(ModelFitTest, EmptyProgramFitsEveryModelAndTheSmallerSeries)
{
    EXPECT_TRUE(Fit());
    EXPECT_EQ(All(), p.m_ModelFitList);
}

// Eight-input models name their seventh and eighth inputs I09 and I0A; key
// and network inputs share the range of the inputs.
TEST_F(ModelFitTest, InputNumbersCountAgainstTheInputCapacity)
{
    p.m_ModelTypes.Edit()[3].m_nInputs = 8;
    // Model 5 offers four Z inputs but only two inputs. Z04 is expected to fail on the second
    // number, not the first.
    p.m_ModelTypes.Edit()[5].m_nInputs = 2;
    p.m_ModelTypes.Edit()[5].m_nZ = 4;
    for (const char* name : {"I01", "I02", "I03", "I04", "I05", "I06", "I09"})
        Add(ELEM_INPUT, name);
    CItemBase* last = Add(ELEM_INPUT, "I0A");
    Fit();
    EXPECT_EQ(1, std::count(p.m_ModelFitList.begin(), p.m_ModelFitList.end(), 3));
    last->SetName("I0B");
    Fit();
    EXPECT_EQ(0, std::count(p.m_ModelFitList.begin(), p.m_ModelFitList.end(), 3));

    p.m_ItemList.DeleteAll();
    Add(ELEM_ZINPUT, "Z04");
    Fit();
    EXPECT_EQ(0, std::count(p.m_ModelFitList.begin(), p.m_ModelFitList.end(), 5));
    // Eleven models remain, so model 3 with its eight inputs still takes Z04.
    EXPECT_EQ(kModels - 1, int(p.m_ModelFitList.size()));
}

// Each row: one element on a table where model 2 has the given capacity.
TEST_F(ModelFitTest, CountsAndHighestNumbersAgainstEachCapacity)
{
    // Q05 fails a capacity of 4 although it is the only output, so its number counts. AQ05 passes
    // a capacity of 1, so there the number does not. Markers are not held against m_nMarkers at
    // all.
    const struct {
        int type;
        const char* name;
        int CModelType::*capacity;
        int value;
        bool fits;
    } rows[] = {
        {ELEM_OUTPUT, "Q05", &CModelType::m_nOutputs, 4, false},
        {ELEM_OUTPUT, "Q04", &CModelType::m_nOutputs, 4, true},
        {ELEM_AINPUT, "Ai03", &CModelType::m_nAnalogInputs, 2, false},
        {ELEM_AT, "AT02", &CModelType::m_nAT, 1, false},
        {ELEM_HSINPUT, "HS-I02", &CModelType::m_n1KHzInputs, 1, false},
        {ELEM_LINK, "L03", &CModelType::m_nL, 2, false},
        {ELEM_AQ, "AQ05", &CModelType::m_nAQ, 1, true},
        {ELEM_AQ, "AQ01", &CModelType::m_nAQ, 0, false},
        {ELEM_MU, "B001", &CModelType::m_nMU, 0, false},
        {ELEM_TIMER, "B001", &CModelType::m_nTimers, 0, false},
        {ELEM_XINPUT, "X01", &CModelType::m_nX, 0, false},
        {ELEM_MARKER, "M40", &CModelType::m_nMarkers, 0, true},
    };
    for (const auto& row : rows) {
        p.m_ItemList.DeleteAll();
        // Undoes the previous row's small capacity; otherwise the limits would pile up on model 2.
        SetUp();
        p.m_ModelTypes.Edit()[2].*row.capacity = row.value;
        Add(row.type, row.name);
        Fit();
        EXPECT_EQ(row.fits ? 1 : 0, std::count(p.m_ModelFitList.begin(), p.m_ModelFitList.end(), 2))
            << row.name;
        // The total shows that the other eleven models are unaffected by the row.
        EXPECT_EQ(kModels - (row.fits ? 0 : 1), int(p.m_ModelFitList.size())) << row.name;
    }
}

TEST_F(ModelFitTest, HighSpeedCountingSkipsModelsWithoutIt)
{
    std::deque<int> plain;
    for (int k = 0; k < kModels; ++k)
        if (!(p.GetModelCode(k) & 8))
            plain.push_back(k);
    // Both kinds of model must occur, or the comparison below would not tell mode 6 from a mode
    // that fits everywhere.
    ASSERT_LT(plain.size(), size_t(kModels));
    ASSERT_FALSE(plain.empty());
    CCounter* c = Add<CCounter>(ELEM_COUNTER, "B001");
    c->m_nMode = 6;
    Fit();
    EXPECT_EQ(plain, p.m_ModelFitList);
    c->m_nMode = 8;
    Fit();
    EXPECT_EQ(All(), p.m_ModelFitList);
}

// The answer for the smaller series; the model list is built either way.
TEST_F(ModelFitTest, SmallerSeriesLimits)
{
    EXPECT_TRUE(Fit());
    CItemBase* marker = Add(ELEM_MARKER, "M0F");
    EXPECT_TRUE(Fit());
    marker->SetName("M10");
    EXPECT_FALSE(Fit());
    EXPECT_EQ(All(), p.m_ModelFitList);
    // Each limit is put back inside its range before the next is tried, so a later FALSE has one
    // cause.
    marker->SetName("N0F");

    CPWM* first = Add<CPWM>(ELEM_PWM, "P01");
    CPWM* second = Add<CPWM>(ELEM_PWM, "P02");
    second->m_nOutput = 2;
    EXPECT_TRUE(Fit());
    first->m_nMode = 2;
    EXPECT_FALSE(Fit());
    first->m_nMode = 1;
    // The last of the eight slots, so a check that stops early would be noticed.
    second->m_nPeriodSrc[7] = PWM_SOURCE_V;
    EXPECT_FALSE(Fit());
    second->m_nPeriodSrc[7] = PWM_SOURCE_N;

    CAnalogCompare* g = Add<CAnalogCompare>(ELEM_ANALOG_COMPARE, "B001");
    g->m_nNumber = 15;
    EXPECT_TRUE(Fit());
    g->m_fPresetAy = 0.5f;
    EXPECT_FALSE(Fit());
    g->m_fPresetAy = 0.0f;
    g->m_nNumber = 16;
    EXPECT_FALSE(Fit());
    g->m_nNumber = 1;

    CLink* link = Add<CLink>(ELEM_LINK, "L01");
    // First operand and point count work together: 8 + 7 = 15 passes, 8 + 8 = 16 does not.
    link->m_nFirstOperand = 8;
    link->m_nPointCount = 7;
    EXPECT_TRUE(Fit());
    link->m_nPointCount = 8;
    EXPECT_FALSE(Fit());
    link->m_nPointCount = 1;

    Add(ELEM_DR, "B002");
    EXPECT_FALSE(Fit());
    // RemoveAt hands the element back without destroying it, so the test deletes it.
    delete p.m_ItemList.RemoveAt(p.m_ItemList.GetCount() - 1);
    EXPECT_TRUE(Fit());

    // Tops the program up to 100 blocks, whatever the steps above left in it. 100 is refused, and
    // 99 passes after one is removed.
    const int blocks = p.CountFunctionBlocks();
    for (int i = blocks; i < 100; ++i)
        Add(ELEM_AND, "B100");
    EXPECT_FALSE(Fit());
    delete p.m_ItemList.RemoveAt(p.m_ItemList.GetCount() - 1);
    EXPECT_TRUE(Fit());
}

} // namespace
