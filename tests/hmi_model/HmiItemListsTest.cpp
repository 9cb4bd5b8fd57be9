// The blocks offered for fields: coils in line order whose mode shows on the
// panel, a pulse timer's pair, the prefixes a letter refuses, and lists that
// grow past 31 entries.
#include "hmi/HmiItemLists.h"
#include "ladder/CLadderProgram.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Builds a blank ladder program in memory, places coils and block modes by hand, and checks which
// blocks CollectUsedBlocks offers for a letter. SetUp blanks the ladder and resets the block
// records, so a test sees only the coils it adds. Numbers keeps the order and the repeats of the
// list.
class HmiItemListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = std::make_unique<CLadderProgram>();
        program->ApplyLayoutLimits();
        std::memset(program->m_LadderText, ' ', sizeof program->m_LadderText);
        program->ResetBlockParameters();
    }

    void Coil(int line, const char* cell)
    {
        std::memcpy(program->m_LadderText + line * program->m_nLineWidth + program->m_nLineWidth - 4, cell, 4);
    }

    std::vector<int> Numbers(char letter) const
    {
        std::vector<int> n;
        for (const HmiBlockItem& item : CollectUsedBlocks(*program, letter))
            n.push_back(item.number);
        return n;
    }

    std::unique_ptr<CLadderProgram> program;
};

TEST_F(HmiItemListsTest, CoilsInLineOrderByModeAndPrefix)
{
    program->BlockRecord(BLOCK_T, 1)[1] = 0x11;
    program->BlockRecord(BLOCK_T, 3)[1] = 0x01; // mode 0: not shown
    program->BlockRecord(BLOCK_R, 2)[1] = 0x10;
    // The mode is the high nibble, so 0x80 is reported as 8.
    program->BlockRecord(BLOCK_C, 4)[1] = 0x80;
    Coil(0, "PT01");
    Coil(1, " T03");
    Coil(2, "AT01");
    Coil(3, " R02");
    Coil(4, "DR02");
    Coil(5, " C04");
    Coil(6, " T01");
    EXPECT_EQ(std::vector<int>({1, 2, 1}), Numbers('T')) << "P01 lists 01 and 02; the A prefix is left out";
    EXPECT_EQ(std::vector<int>({2}), Numbers('R'));
    const std::vector<HmiBlockItem> counters = CollectUsedBlocks(*program, 'C');
    ASSERT_EQ(1u, counters.size());
    EXPECT_EQ(8, counters[0].mode);
}

TEST_F(HmiItemListsTest, ListsGrowWithTheProgram)
{
    program->BlockRecord(BLOCK_G, 1)[1] = 0x10;
    // Forty coils of the same block give forty entries, as repeats are not merged.
    for (int line = 0; line < 40; ++line)
        Coil(line, " G01");
    EXPECT_EQ(40u, Numbers('G').size());
}

} // namespace
