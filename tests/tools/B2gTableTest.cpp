// b2g.dat as the build generates it: size, byte order, characters GB2312
// holds as they are, traditional forms through their simplified variants,
// and codes without a GB2312 counterpart left at 0.
#include "DataPaths.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Checks the generated Big5 to GB2312 table against known pairs and against the platform's own
// code page conversions. The fixture loads the whole file before each test, and GbOf reads one
// entry from it. The second test sweeps a whole code range, comparing entries with the direct
// conversion where there is one.
class B2gTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::ifstream in(std::string(HX5_DATA_DIR) + "/b2g.dat", std::ios::binary);
        table.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Two bytes for each of 65536 codes. A missing file reads as empty and fails here, and a
        // fatal failure in SetUp keeps the test body from indexing a short table.
        ASSERT_EQ(table.size(), 131072u);
    }

    unsigned GbOf(unsigned big5) const
    {
        // Entry 0xA4A4 starts at byte 0x14948, where D6 D0 gives 0xD6D0. The casts stop bytes
        // above 0x7F from sign-extending.
        return static_cast<unsigned char>(table[big5 * 2]) << 8 |
               static_cast<unsigned char>(table[big5 * 2 + 1]);
    }

    std::string table;
};

bool IsGb2312Code(unsigned gb)
{
    return (gb >> 8) >= 0xA1 && (gb >> 8) <= 0xF7 && (gb & 0xFF) >= 0xA1 && (gb & 0xFF) <= 0xFE;
}

} // namespace

TEST_F(B2gTableTest, MapsBig5CodesLeadByteFirst)
{
    struct Case { unsigned big5; unsigned gb; const char* what; };
    const Case cases[] = {
        {0xA4A4, 0xD6D0, "zhong, the same form in both"},
        {0xB3A5, 0xD2B0, "ye, the same form in both"},
        {0xA140, 0xA1A1, "ideographic space"},
        {0xADCC, 0xC3C7, "men, traditional form through its variant"},
        {0xB0EA, 0xB9FA, "guo, traditional form through its variant"},
        {0xC5E9, 0xCCE5, "ti, traditional form through its variant"},
        {0xF9D5, 0x0000, "a character GB2312 has no form of"},
        {0x4141, 0x0000, "ASCII bytes are no Big5 code"},
        {0xFEFE, 0x0000, "user-defined area"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GbOf(c.big5), c.gb) << c.what;
}

TEST_F(B2gTableTest, VariantRouteOnlyForFormsMissingFromGb2312)
{
    // Confirms that 0xADCC has no direct conversion, so its nonzero entry in the test above must
    // come from the variant route.
    EXPECT_EQ(UnicodeToGb2312(Big5ToUnicode(0xADCC)), 0u);
    for (unsigned big5 = 0x8140; big5 <= 0xFEFE; ++big5) {
        const unsigned direct = UnicodeToGb2312(Big5ToUnicode(big5));
        if (direct != 0) {
            ASSERT_EQ(GbOf(big5), direct) << std::hex << big5;
        } else if (GbOf(big5) != 0) {
            // Without a direct conversion only the code range is checked, not which character was
            // chosen; 0 is accepted too.
            ASSERT_TRUE(IsGb2312Code(GbOf(big5))) << std::hex << big5;
        }
    }
}
