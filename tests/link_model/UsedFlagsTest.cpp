// The used flags of a name table kind: a model's few hundred numbers sit in
// the entry; a longer list moves to the heap and back without losing a flag.
#include "link/UsedFlags.h"

#include <gtest/gtest.h>

#include <vector>

TEST(UsedFlags, KeepEveryFlagPastTheInlineRoomAndBack)
{
    CUsedFlags flags;
    std::vector<BYTE> expected;
    for (size_t i = 0; i < 300; ++i) {
        flags.push_back(BYTE(i % 3 == 0));
        expected.push_back(BYTE(i % 3 == 0));
    }
    ASSERT_EQ(300u, flags.size());
    EXPECT_TRUE(expected == flags);
    flags[299] = 1;
    expected[299] = 1;
    const CUsedFlags copy = flags;
    EXPECT_TRUE(copy == flags);
    EXPECT_EQ(expected, std::vector<BYTE>(copy));

    flags.assign(4, 1);
    EXPECT_EQ(std::vector<BYTE>(4, 1), std::vector<BYTE>(flags));
    flags.assign(256, 0);
    flags.push_back(1);
    ASSERT_EQ(257u, flags.size());
    EXPECT_EQ(0, flags[255]);
    EXPECT_EQ(1, flags[256]);
    flags.clear();
    EXPECT_TRUE(flags.empty());
    EXPECT_FALSE(copy == flags);
}
