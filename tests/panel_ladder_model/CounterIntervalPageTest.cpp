// A mode-8 counter's edit page reads its interval cell whole: bytes 8 and 9
// of the record and the counter's extra byte of the table.
#include "tests/panel_ladder_model/PanelFixture.h"

namespace {

class CounterIntervalPageTest : public PanelFixture {};

TEST_F(CounterIntervalPageTest, TheIntervalShowsItsReferenceNumberFromTheExtraByte)
{
    SetRecord(BLOCK_C, 2, {0x82, 0x81, 0, 0, 0, 0, 0, 0, 0xA0, 1});
    p->m_CounterParams[352] = 1; // counter 2's extra byte: AT01
    p->m_CounterParams[351] = 7;
    panel.LcdShowFunctionBlockPage(' ', 'C', 2);
    EXPECT_EQ("AT01", Line(1).substr(5, 4));
}

} // namespace
