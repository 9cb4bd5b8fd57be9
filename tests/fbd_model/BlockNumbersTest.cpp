// Block numbers: a new block takes the first free number of its kind within
// the model's capacity, a deleted one gives it back, a new model keeps the
// numbers in use that it still offers.
#include "fbd/AllElements.h"
#include "fbd/BlockNumbers.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "link/CBlockNameTable.h"
#include "tests/link_model/ModelTestFiles.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Inputs, outputs, timers, AS and F as given; every other kind 0.
CBlockNameTable Table(int inputs, int outputs, int timers, int as, int filters)
{
    // The capacities are told apart by position only, 32 in a row, so an argument added or dropped
    // shifts every kind after it without a compile error.
    return CBlockNameTable(inputs, 0, 0, 0, 0, outputs, 0, 0, 0, 0, 0, 0, 0, 0, 0, timers, 0, 0,
                           0, 0, as, 0, 0, 0, 0, 0, filters, 0, 0, 0, 0, 0);
}

// The factory returns a raw pointer. Wrapping it here makes each test the owner of its blocks,
// which are never put in a program's item list.
std::unique_ptr<CItemBase> New(int type)
{
    return std::unique_ptr<CItemBase>(CreateElementOfType(type));
}

} // namespace

// Two inputs of capacity give I01 and I02, which uses up the free count, so the third request has
// to fail. The same table then serves AS, showing that each kind counts on its own.
TEST(BlockNumbersTest, NewBlocksTakeTheFirstFreeNumberUntilNoneIsLeft)
{
    CBlockNameTable table = Table(2, 0, 0, 2, 0);
    auto first = New(ELEM_INPUT), second = New(ELEM_INPUT), third = New(ELEM_INPUT);
    EXPECT_TRUE(TakeBlockNumber(table, *first));
    EXPECT_TRUE(TakeBlockNumber(table, *second));
    EXPECT_EQ(CString("I01"), first->m_strName);
    EXPECT_EQ(CString("I02"), second->m_strName);
    EXPECT_EQ(0, table.m_I.m_freeCount);
    // The name is set beforehand to prove that a failed request leaves the block as it was, with
    // no half-assigned number.
    third->SetName("none");
    EXPECT_FALSE(TakeBlockNumber(table, *third));
    EXPECT_EQ(CString("none"), third->m_strName);
    auto as = New(ELEM_AS);
    EXPECT_TRUE(TakeBlockNumber(table, *as));
    EXPECT_EQ(CString("AS01"), as->m_strName);
    // An AS block keeps its number in a field besides the name, and both have to agree after the
    // number is taken.
    EXPECT_EQ(1, static_cast<CAS&>(*as).m_nNumber);
    auto gate = New(ELEM_AND);
    EXPECT_FALSE(TakeBlockNumber(table, *gate));
}

// Of four inputs two are taken, so releasing I01 raises the free count from 2 to 3. The second
// release finds the number unused and returns false. Without that check the count would climb to 4
// while I02 is still in use.
TEST(BlockNumbersTest, DeletedBlocksGiveTheirNumberBackOnce)
{
    CBlockNameTable table = Table(4, 0, 2, 0, 0);
    auto a = New(ELEM_INPUT), b = New(ELEM_INPUT);
    TakeBlockNumber(table, *a);
    TakeBlockNumber(table, *b);
    EXPECT_TRUE(ReleaseBlockNumber(table, *a));
    EXPECT_EQ(3, table.m_I.m_freeCount);
    EXPECT_FALSE(ReleaseBlockNumber(table, *a));  // not in use any more
    EXPECT_EQ(3, table.m_I.m_freeCount);
    // The search starts from the lowest number again, so the new block fills the gap at I01 and
    // does not go on to I03.
    auto c = New(ELEM_INPUT);
    TakeBlockNumber(table, *c);
    EXPECT_EQ(CString("I01"), c->m_strName);

    auto timer = New(ELEM_TIMER);
    EXPECT_TRUE(TakeBlockNumber(table, *timer));
    EXPECT_EQ(CString("T01"), timer->m_strName);
    EXPECT_EQ(1, static_cast<CTimer&>(*timer).m_nNumber);
    EXPECT_TRUE(ReleaseBlockNumber(table, *timer));
    EXPECT_EQ(2, table.m_T.m_freeCount);
}

TEST(BlockNumbersTest, LoadedBlocksMarkTheirNumbers)
{
    CBlockNameTable table = Table(8, 0, 0, 0, 240);
    auto filter = New(ELEM_FILTER);
    // Only the first F is the kind; the rest is the number in hexadecimal. F0 is 240, the last one
    // of this capacity, and it sits at index 239 because numbers start at 1.
    filter->SetName("FF0");
    EXPECT_TRUE(MarkBlockNumberUsed(table, *filter));
    EXPECT_EQ(1, table.m_F.m_used[239]);
    EXPECT_EQ(239, table.m_F.m_freeCount);
    EXPECT_TRUE(MarkBlockNumberUsed(table, *filter));  // twice counts once
    EXPECT_EQ(239, table.m_F.m_freeCount);
    // The trailing X makes the number unreadable, and such a name is reported with false and marks
    // nothing.
    filter->SetName("F99X");
    EXPECT_FALSE(MarkBlockNumberUsed(table, *filter));
}

TEST(BlockNumbersTest, ANewModelKeepsTheNumbersItStillOffers)
{
    CBlockNameTable old = Table(12, 4, 0, 0, 0);
    // MarkUsed takes the number as counted from 1, so 10 is the input named I0A and 4 lands in
    // index 3 of the outputs.
    CBlockNameTable::MarkUsed(old.m_I, 1);
    CBlockNameTable::MarkUsed(old.m_I, 10);
    CBlockNameTable::MarkUsed(old.m_Q, 4);
    CBlockNameTable smaller = Table(8, 6, 0, 0, 0);
    // The new table is built with its own capacities first and then receives the marks that fit.
    // Inputs end with 8 - 1 = 7 free because number 10 lies beyond 8, and outputs with 6 - 1 = 5.
    smaller.CarryUsedFrom(old);
    EXPECT_EQ(1, smaller.m_I.m_used[0]);
    EXPECT_EQ(7, smaller.m_I.m_freeCount);   // I0A is gone with the model
    EXPECT_EQ(1, smaller.m_Q.m_used[3]);
    EXPECT_EQ(5, smaller.m_Q.m_freeCount);
    EXPECT_EQ(33u, smaller.Entries().size());
}

TEST(BlockNumbersTest, EmptyModelOffersNothingAndNamesFollowTheCapacities)
{
    CBlockNameTable none = Table(0, 0, 0, 0, 0);
    for (CBlockKindEntry* entry : none.Entries())
        EXPECT_EQ(0, entry->m_freeCount);
    auto input = New(ELEM_INPUT);
    EXPECT_FALSE(TakeBlockNumber(none, *input));
    // Only two capacities are set here, 3 and 250. The last MU number is 250, FA in hexadecimal,
    // which gives MUFA at index 249.
    CBlockNameTable mu(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0,
                       0, 250, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(CString("MUFA"), mu.m_MU.m_names[249]);
    EXPECT_EQ(4u, mu.m_Z.m_names.size());
    EXPECT_EQ(CString("Z04"), mu.m_Z.m_names[3]);
    // Numbers are written in upper-case hexadecimal with at least two digits. Two is a minimum and
    // not a limit, so 256 becomes 100 and is not cut to 00.
    EXPECT_EQ(CString("00"), FormatBlockNumber(0));
    EXPECT_EQ(CString("FF"), FormatBlockNumber(255));
    EXPECT_EQ(CString("100"), FormatBlockNumber(256));
}

TEST(BlockNumbersTest, SwitchingTheStationsModelKeepsTheNumbersInUse)
{
    // The program directory is a global that other tests read too, so its value is kept here and
    // put back on the last line.
    const CString programDir = g_strProgramDir;
    modeltest::MakeModelDir("BlockNumbers_ModelSwitch", 0, 4);
    CFBDProgram program;
    program.m_nModel = 3;  // four inputs
    program.LoadModelTables();
    auto first = New(ELEM_INPUT), second = New(ELEM_INPUT);
    TakeBlockNumber(*program.m_pBlockNames, *first);
    TakeBlockNumber(*program.m_pBlockNames, *second);
    // Number 4 is marked without a block so that one used number falls outside the smaller model.
    // I01 and I02 fit its two inputs, which leaves none free.
    CBlockNameTable::MarkUsed(program.m_pBlockNames->m_I, 4);
    program.m_nModel = 1;  // two inputs
    program.LoadModelTablesKeepingNumbers();
    ASSERT_EQ(2u, program.m_pBlockNames->m_I.m_used.size());
    EXPECT_EQ(1, program.m_pBlockNames->m_I.m_used[1]);
    EXPECT_EQ(0, program.m_pBlockNames->m_I.m_freeCount);
    g_strProgramDir = programDir;
}

// Undo, redo and load recount from the elements: numbered blocks by their
// field (MU and F included), operands by their name; numbers outside the
// model's capacity are skipped.
TEST(BlockNumbersTest, RecountMarksEveryKindAndSkipsNumbersOutsideTheCapacity)
{
    // Saved for the same reason as in the model switch test, since the tables are loaded from a
    // directory made for this test.
    const CString programDir = g_strProgramDir;
    modeltest::MakeModelDir("BlockNumbers_Recount", 0, 4);
    CFBDProgram program;
    program.m_nModel = 3;
    program.LoadModelTables();
    CBlockNameTable& t = *program.m_pBlockNames;
    // Elements go straight into the list without taking a number, as after a load, so the usage
    // table knows nothing of them until the recount.
    auto add = [&](int type, const char* name) {
        CItemBase* item = CreateElementOfType(type);
        item->SetName(name);
        program.m_ItemList.Add(item);
        return item;
    };
    add(ELEM_INPUT, "I02");
    // These three carry block names such as B001, which say nothing about the MU, F or timer
    // number. The recount has to read the number field.
    static_cast<CMU*>(add(ELEM_MU, "B001"))->m_nBlock = 1;
    static_cast<CFilter*>(add(ELEM_FILTER, "B002"))->m_nNumber = 1;
    static_cast<CTimer*>(add(ELEM_TIMER, "B003"))->m_nNumber = 200;
    add(ELEM_INPUT, "I7F");
    program.RecountOperandUsage();
    EXPECT_EQ(1, t.m_I.m_used[1]);
    // Exactly one input counts as used. I7F is number 127, and had it been counted the free count
    // would be one lower.
    EXPECT_EQ(int(t.m_I.m_used.size()) - 1, t.m_I.m_freeCount);
    // A model may offer no MU or F blocks at all. The table is then empty and index 0 must not be
    // read.
    if (!t.m_MU.m_used.empty()) {
        EXPECT_EQ(1, t.m_MU.m_used[0]);
    }
    if (!t.m_F.m_used.empty()) {
        EXPECT_EQ(1, t.m_F.m_used[0]);
    }
    EXPECT_EQ(int(t.m_T.m_used.size()), t.m_T.m_freeCount) << "T200 is outside the model";
    g_strProgramDir = programDir;
}
