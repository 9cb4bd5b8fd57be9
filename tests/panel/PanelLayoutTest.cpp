// The panel geometry by model flags and mode, and the hit tests on it.
#include "ladder/CLadderProgram.h"
#include "panel/PanelLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The client area each layout is centred in. A 263 by 377 faceplate lands at ((1020 - 263) / 2,
// (612 - 377) / 2) = (378, 117), the first row of the faceplate test.
const CSize kArea(1020, 612);

class PanelLayoutTest : public ::testing::Test {
protected:
    // Both program fields are written on each call, so one test can build many layouts from the
    // same program without state left over from the row before. The LCD shape stays at its default
    // here; a test that needs another calls BuildPanelLayout itself.
    PanelLayout Build(int flags, bool live, int screenWidth = 1024)
    {
        p->m_nModelCode = flags;
        p->m_bSimulating = live;
        PanelLayout layout;
        BuildPanelLayout(layout, *p, kArea, screenWidth);
        return layout;
    }
    std::unique_ptr<CLadderProgram> p{new CLadderProgram};
};

// Expected values are absolute pixels, so a change to the centring, to an offset for one mode or
// to the small-screen shift shows up in its own row. With 0x10 live the faceplate is 590 wide:
// (1020 - 590) / 2 = 215, and 70 more gives 285.
TEST_F(PanelLayoutTest, FaceplateAndLcdByModeAndFlags)
{
    struct Row {
        int flags;
        bool live;
        int screen;
        CRect faceplate;
        CPoint lcd;
    } rows[] = {
        {0x00, false, 1024, CRect(378, 117, 641, 494), CPoint(396, 264)},
        {0x00, true, 1024, CRect(311, 117, 709, 494), CPoint(329, 273)},   // 9 down from the origin
        {0x10, false, 1024, CRect(285, 117, 734, 494), CPoint(303, 264)},
        {0x10, true, 1024, CRect(285, 106, 875, 506), CPoint(303, 262)},   // 70 right of centre
        {0x02, false, 1024, CRect(378, 117, 641, 494), CPoint(260, 246)},  // the separate display
        {0x02, true, 1024, CRect(311, 117, 709, 494), CPoint(193, 256)},   // 10 down
        {0x00, true, 800, CRect(311, 85, 709, 462), CPoint(329, 241)},     // 32 higher
        {0x10, true, 800, CRect(285, 91, 875, 491), CPoint(303, 247)},     // 15 higher
    };
    for (const Row& row : rows) {
        const PanelLayout l = Build(row.flags, row.live, row.screen);
        EXPECT_EQ(row.faceplate, l.m_faceplate) << std::hex << row.flags << " " << row.live << " " << row.screen;
        // Stops the test on a wrong count, since cells 0 and 63 are indexed next.
        ASSERT_EQ(64u, l.m_lcdCellRects.size());
        EXPECT_EQ(row.lcd, l.m_lcdCellRects[0].TopLeft()) << std::hex << row.flags << " " << row.live;
        EXPECT_EQ(CRect(row.lcd.x + 8 * 15, row.lcd.y + 63, row.lcd.x + 130, row.lcd.y + 84), l.m_lcdCellRects[63]);
    }
}

// An FBD station's faceplate places seven lines of cells, the three below
// the glass continuing at the same pitch, one pixel further left.
TEST_F(PanelLayoutTest, TheFbdLcdPlacesSevenLines)
{
    struct Row {
        int flags;
        bool live;
        CPoint lcd;
    } rows[] = {
        {0x00, false, CPoint(395, 264)}, {0x10, true, CPoint(302, 262)}, {0x02, true, CPoint(192, 256)},
    };
    for (const Row& row : rows) {
        p->m_nModelCode = row.flags;
        p->m_bSimulating = row.live;
        PanelLayout l;
        BuildPanelLayout(l, *p, kArea, 1024, FBD_LCD_SHAPE);
        // Seven lines of 16 cells.
        ASSERT_EQ(112u, l.m_lcdCellRects.size()) << std::hex << row.flags;
        EXPECT_EQ(row.lcd, l.m_lcdCellRects[0].TopLeft()) << std::hex << row.flags;
        EXPECT_EQ(CRect(row.lcd.x + 8 * 15, row.lcd.y + 126, row.lcd.x + 130, row.lcd.y + 147),
                  l.m_lcdCellRects[111]) << "line 6, column 15";
    }
}

TEST_F(PanelLayoutTest, LedsAndAnalogReadoutsOnlyInLiveMode)
{
    const PanelLayout editing = Build(0x10, false);
    EXPECT_TRUE(editing.m_inputLedRects.empty());
    EXPECT_TRUE(editing.m_outputLedRects.empty());
    EXPECT_TRUE(editing.m_expInputLedRects.empty());
    // The button array has a fixed size, so absence shows as an empty rectangle rather than an
    // empty list.
    EXPECT_EQ(CRect(), editing.m_analogButtonRects[0][0]);

    // In these rows each model with bit 0x08 set has no analog channels; without it 0x10 has four
    // and 0x00 two.
    struct { int flags; size_t inputs, outputs; int channels; } rows[] = {
        {0x18, 12, 8, 0}, {0x10, 8, 8, 4}, {0x48, 8, 4, 0}, {0x08, 6, 4, 0}, {0x00, 6, 4, 2},
    };
    for (const auto& row : rows) {
        const PanelLayout l = Build(row.flags, true);
        EXPECT_EQ(row.inputs, l.m_inputLedRects.size()) << std::hex << row.flags;
        EXPECT_EQ(row.outputs, l.m_outputLedRects.size()) << std::hex << row.flags;
        EXPECT_EQ(row.channels, l.m_nAnalogChannels) << std::hex << row.flags;
        // The expansion's input count does not vary with the model flags.
        EXPECT_EQ(12u, l.m_expInputLedRects.size());
    }
    const PanelLayout two = Build(0x00, true);
    // Offsets are from the live faceplate's corner at (311, 117).
    EXPECT_EQ(CRect(311 + 88, 129, 311 + 101, 158), two.m_inputLedRects[0]);
    EXPECT_EQ(CRect(311 + 296 + 54, 117 + 220, 311 + 296 + 54 + 22, 117 + 234), two.m_analogButtonRects[1][2]);
    EXPECT_EQ(CRect(), Build(0x08, true).m_analogButtonRects[0][0]) << "no analog buttons to hit";
    const PanelLayout wide = Build(0x10, true);
    // The expansion sits 10 below the faceplate's bottom edge at 506. Its x is 437 / 2 = 218 in
    // integer division, less 80, which gives the 138 used in the next check.
    EXPECT_EQ(CPoint((1020 - 583) / 2 - 80, 506 + 10), wide.m_expansionOrigin);
    EXPECT_EQ(CRect(138 + 283 + 114 + 23, 516 + 17, 138 + 283 + 114 + 23 + 16, 516 + 47), wide.m_expOutputLedRects[5]);
}

TEST_F(PanelLayoutTest, EveryKeyIsHitAtItsPointerPoint)
{
    for (int flags : {0x00, 0x02})
        for (bool live : {false, true}) {
            const PanelLayout l = Build(flags, live);
            // The pointer points are indexed by key code, so the hit test must return the index it
            // was given.
            for (int k = 0; k < PANEL_KEY_COUNT; ++k)
                EXPECT_EQ(k, HitTestPanelKey(l, l.m_keyPointerPoints[k])) << flags << live << k;
            EXPECT_EQ(PANEL_KEY_NONE, HitTestPanelKey(l, l.m_faceplate.TopLeft()));
        }
    const PanelLayout l = Build(0x00, true);
    EXPECT_EQ(2, HitTestRectList(l.m_inputLedRects, l.m_inputLedRects[2].CenterPoint()));
    // A miss is -1, because 0 is a valid index.
    EXPECT_EQ(-1, HitTestRectList(l.m_inputLedRects, CPoint(0, 0)));
}

} // namespace
