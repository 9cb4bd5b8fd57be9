// The block kind chosen with SEL on the function block item's kind cell:
// the ring of kinds by series and by the model's flag bits (L with 0x20, P
// with 0x04, F and LG on the HX5 series, MU with 0x20).
#include "tests/panel_ladder_model/LadderBlockFixture.h"

#include <string>

namespace {

TEST(LadderKindChoiceTest, TheKindRingBySeriesAndModel)
{
    struct Row {
        int series; // 0 HX5, 1 HX4
        int model;
        const char* ring; // the kinds from T01 until T01 again
    } rows[] = {
        {1, 0x00, " T C R G H SASMDPIMXAR T"},
        {0, 0x00, " T C R G H S FASMDPIMXARLG T"},
        {1, 0x24, " T C R G H L P SASMDPIMXARMU T"},
        {0, 0x24, " T C R G H L P S FASMDPIMXARMULG T"},
    };
    for (const Row& row : rows) {
        LadderBlockStation s;
        s.p->m_nSeries = row.series;
        s.p->m_nModelCode = row.model;
        s.Open(' ', 'T', 1);
        s.Put(45);
        s.Keys("SEL");
        // The name cells: the prefix (the output mark 'o' for none) and letter.
        auto kind = [&s] {
            const std::string name = s.Name();
            return std::string(1, name[0] == 'o' ? ' ' : name[0]) + name[1];
        };
        std::string ring = kind();
        for (int i = 0; i < 20 && (ring.size() < 4 || ring.substr(ring.size() - 2) != " T"); ++i) {
            s.Keys("SEL");
            ring += kind();
        }
        EXPECT_EQ(row.ring, ring) << "series " << row.series << " model " << row.model;
    }
}

} // namespace
