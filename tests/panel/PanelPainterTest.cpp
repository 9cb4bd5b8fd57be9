// The panel frame at chosen pixels: the faceplate by model and mode, LEDs
// from the status image, the held key, LCD glyphs and the two-cell glyphs
// whose index must lie inside their table.
#include "ladder/CLadderProgram.h"
#include "panel/PanelPainter.h"
#include "panel/PanelPictures.h"
#include "tests/support/ImageCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Renders the panel off screen and reads single pixels of the result, so no window or mouse is
// involved. Each test sets program, LCD or view state in the fixture, calls Compose for a fresh
// image, then looks up positions in the layout which that call rebuilt. State set in one step
// stays for later images of the same test, so order matters. White stands for background on which
// nothing was drawn.
const COLORREF kWhite = RGB(255, 255, 255);

class PanelPainterTest : public ::testing::Test {
protected:
    // Returns a new image for the given model code and mode. The layout is filled here, so its
    // rectangles may be read only after a first call, and they fit the shape passed last.
    PixelImage Compose(int flags, bool live, const PanelLcdShape& shape = LADDER_LCD_SHAPE)
    {
        p->m_nModelCode = flags;
        p->m_bSimulating = live;
        BuildPanelLayout(layout, *p, CSize(1020, 612), 1024, shape);
        view.layout = &layout;
        // The LCD contents are copied on each call, so a Put shows only in the next image. The
        // underline is not touched here; tests set it on screen directly.
        for (int i = 0; i < LCD_PAGE_CELLS; ++i)
            screen.cells[i] = lcd.Cell(i);
        // The view points at the fixture's own layout and screen, so both must outlive the
        // ComposePanel call.
        view.screen = &screen;
        view.area = CSize(1020, 612);
        return ComposePanel(*p, view);
    }
    std::unique_ptr<CLadderProgram> p{new CLadderProgram};
    PanelLayout layout;
    CPanelLcd lcd;
    PanelScreen screen;
    PanelView view;
};

TEST_F(PanelPainterTest, FaceplatePicturesByFlagsModeSeriesAndBrand)
{
    // The last row expects 0, meaning no picture exists for that flags value. Flags 0x03 appears
    // twice with only zul differing, 3116 against 845.
    struct { int flags; bool live, series3, zul; int id; } rows[] = {
        {0x00, true, true, true, 3087}, {0x00, false, false, false, 161}, {0x03, true, true, false, 3116},
        {0x03, true, true, true, 845}, {0x34, true, false, false, 3074}, {0x52, false, true, false, 3153},
        {0x70, false, false, true, 900}, {0x01, true, true, true, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.id, FaceplatePictureId(row.flags, row.live, row.series3, row.zul)) << std::hex << row.flags;

    const PixelImage editing = Compose(0x34, false);
    // Two pixels left of the faceplate is still background, while two pixels inside must show the
    // picture.
    EXPECT_EQ(kWhite, editing.ColorAt(layout.m_faceplate.left - 2, layout.m_faceplate.top + 20));
    EXPECT_NE(kWhite, editing.ColorAt(layout.m_faceplate.left + 2, layout.m_faceplate.top + 100));
    EXPECT_EQ(PANEL_LCD_BACK, editing.ColorAt(layout.m_lcdCellRects[0].left, layout.m_lcdCellRects[0].top + 20));
    // A flags value without a picture still gets its LCD cells painted.
    const PixelImage none = Compose(0x01, false);
    EXPECT_EQ(kWhite, none.ColorAt(layout.m_faceplate.left + 2, layout.m_faceplate.top + 100));
}

TEST_F(PanelPainterTest, LedsOnlyLiveAndByState)
{
    p->m_StatusImage[STATUS_I] = 1;
    // Status entries count from zero, so STATUS_Q + 1 is Q02 and Q01 stays off.
    p->m_StatusImage[STATUS_Q + 1] = 1;
    const PixelImage editing = Compose(0x00, false);
    const PixelImage live = Compose(0x00, true);
    // Both images share one model and shape, so rectangles from the later Compose also fit the
    // editing image.
    const CRect i01 = layout.m_inputLedRects[0], i02 = layout.m_inputLedRects[1];
    EXPECT_NE(PANEL_LED_ON, editing.ColorAt(i01.left + 4, i01.top + 4)) << "editing mode draws no LEDs";
    ExpectPixels(live, {
        {"I01 on", CPoint(i01.left + 4, i01.top + 4), PANEL_LED_ON},
        {"I02 off", CPoint(i02.left + 4, i02.top + 4), PANEL_LED_OFF},
        {"Q02 on", layout.m_outputLedRects[1].CenterPoint(), PANEL_LED_ON},
        {"Q01 off", layout.m_outputLedRects[0].CenterPoint(), PANEL_LED_OFF},
    });
    // Expansion LEDs show for the configured groups only.
    EXPECT_EQ(kWhite, live.ColorAt(layout.m_expOutputLedRects[0].left + 4, layout.m_expOutputLedRects[0].top + 4));
    // With the setting at 1, the LED at index 0 is drawn as off while the one at index 4 remains
    // background.
    p->m_nSysSetting6 = 1;
    const PixelImage expanded = Compose(0x00, true);
    EXPECT_EQ(PANEL_LED_OFF, expanded.ColorAt(layout.m_expOutputLedRects[0].left + 4, layout.m_expOutputLedRects[0].top + 4));
    EXPECT_EQ(kWhite, expanded.ColorAt(layout.m_expOutputLedRects[4].left + 4, layout.m_expOutputLedRects[4].top + 4));
}

TEST_F(PanelPainterTest, HeldKeyAndAnalogReadouts)
{
    view.keyDown = 1;
    view.pressedKey = PANEL_KEY_OK;
    p->m_AnalogValues[1] = 1.0f;
    view.pressedAnalogButton = 1; // channel 1, button 1
    const PixelImage image = Compose(0x00, true);
    EXPECT_EQ(PANEL_KEY_PRESSED, image.ColorAt(layout.m_keyPointerPoints[PANEL_KEY_OK].x, layout.m_keyPointerPoints[PANEL_KEY_OK].y));
    EXPECT_NE(PANEL_KEY_PRESSED, image.ColorAt(layout.m_keyPointerPoints[PANEL_KEY_ESC].x, layout.m_keyPointerPoints[PANEL_KEY_ESC].y));
    // Channels count from zero in the layout but buttons are matched by their number here, so
    // channel 1, button 1 is [0][1].
    const CRect held = layout.m_analogButtonRects[0][1];
    EXPECT_EQ(PANEL_KEY_PRESSED, image.ColorAt(held.left + 5, held.top + 5));
    const CRect digit = layout.m_analogDigitRects[0][0];
    EXPECT_EQ(PANEL_LCD_INK, image.ColorAt(digit.left + 1, digit.bottom + 1)) << "the cursor bar under the first digit";
}

TEST_F(PanelPainterTest, StrokeGlyphsAndTwoCellGlyphsWithinTheirTables)
{
    // A wide glyph takes two cells: the marker in the first and the table index in the next. Cells
    // 2 and 3 therefore ask for user glyph 0, cells 4 and 5 for user glyph 60.
    lcd.Put(0, LCD_GLYPH_EDGE);
    lcd.Put(2, LCD_GLYPH_WIDE_USER);
    lcd.Put(3, 0);
    lcd.Put(4, LCD_GLYPH_WIDE_USER);
    lcd.Put(5, 60); // one past the user table
    lcd.Put(6, LCD_GLYPH_WIDE_BUILTIN);
    lcd.Put(7, 500); // far past the built-in table
    // Filling the glyph with set bits makes its ink predictable at any sampled dot.
    std::memset(p->m_UserGlyphs[0], 0xFF, sizeof p->m_UserGlyphs[0]);
    const PixelImage image = Compose(0x00, false);
    const CRect c0 = layout.m_lcdCellRects[0], c2 = layout.m_lcdCellRects[2];
    const CRect c4 = layout.m_lcdCellRects[4], c6 = layout.m_lcdCellRects[6];
    EXPECT_EQ(PANEL_LCD_INK, image.ColorAt(c0.left + 3, c0.top + 5)) << "the box edge";
    EXPECT_EQ(PANEL_LCD_BACK, image.ColorAt(c0.left + 0, c0.top + 5));
    EXPECT_EQ(PANEL_LCD_INK, image.ColorAt(c2.left + 2, c2.top + 2)) << "user glyph 0";
    // Cells are 8 pixels wide, so offset 17 is already one pixel inside cell 4 and proves the
    // overhang is drawn.
    EXPECT_EQ(PANEL_LCD_INK, image.ColorAt(c2.left + 17, c2.top + 17));
    // The glyph of cell 2 is 20 wide and reaches 4 pixels into cell 4.
    EXPECT_FALSE(RectHas(image, CRect(c4.left + 4, c4.top, c4.left + 16, c4.top + 18), PANEL_LCD_INK));
    EXPECT_FALSE(RectHas(image, CRect(c6.left, c6.top, c6.left + 16, c6.top + 18), PANEL_LCD_INK));

    // A negative index draws blank too; the underline marks its cell only.
    lcd.Put(2, LCD_GLYPH_WIDE_BUILTIN);
    lcd.Put(3, -1);
    screen.underline = 8;
    const PixelImage next = Compose(0x00, false);
    // The range is 20 pixels wide to cover the overhang too; cells 4 and 5 still hold the index
    // that draws blank.
    EXPECT_FALSE(RectHas(next, CRect(c2.left, c2.top, c2.left + 20, c2.top + 18), PANEL_LCD_INK));
    const CRect c8 = layout.m_lcdCellRects[8];
    EXPECT_EQ(PANEL_LCD_INK, next.ColorAt(c8.left + 4, c8.top + 19)) << "the underline bar";
    EXPECT_FALSE(RectHas(next, CRect(c2.left, c2.top + 18, c2.left + 8, c2.top + 20), PANEL_LCD_INK));
}

// The FBD faceplate: glyphs on the four lines of glass, the bar under any of
// the seven placed lines, none beyond them; the glass ends after line 3.
TEST_F(PanelPainterTest, TheFbdBarReachesTheSevenPlacedLinesOnly)
{
    struct { int underline; int cell; bool drawn; } rows[] = {
        {20, 20, true}, {100, 100, true}, {111, 111, true}, {112, 111, false}, {-1, 0, false},
    };
    for (const auto& row : rows) {
        screen.underline = row.underline;
        const PixelImage image = Compose(0x00, false, FBD_LCD_SHAPE);
        // Stops the test before a row could index past the rectangles.
        ASSERT_EQ(112u, layout.m_lcdCellRects.size());
        const CRect c = layout.m_lcdCellRects[row.cell];
        EXPECT_EQ(row.drawn, bool(RectHas(image, CRect(c.left, c.top + 18, c.left + 8, c.top + 20), PANEL_LCD_INK)))
            << "bar under cell " << row.underline;
    }
    // This is cell 84. The loop left the underline at -1, so no bar can colour the sampled pixel.
    const CRect below = layout.m_lcdCellRects[5 * LCD_COLUMNS + 4];
    EXPECT_NE(PANEL_LCD_BACK, Compose(0x00, false, FBD_LCD_SHAPE).ColorAt(below.left + 4, below.top + 8))
        << "line 5 is below the glass";
}

} // namespace
