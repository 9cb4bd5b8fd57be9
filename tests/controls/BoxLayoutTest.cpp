// The message boxes' growth rule: a text that fits keeps the designed size,
// a wide text widens the box on the right by exactly what is missing, a tall
// text lowers it by exactly the difference, and the buttons follow.
#include "controls/BoxLayout.h"

#include <gtest/gtest.h>

namespace {

// A question box of 180 x 100 pixels with a 24-pixel caption: Yes and No
// 52 x 28 at the bottom, text from 10,10.
BoxLayoutInput YesNoBox(CSize text)
{
    BoxLayoutInput in;
    in.window = CRect(100, 100, 280, 200);
    in.client = CSize(180, 76);
    in.buttons = {CRect(28, 40, 80, 68), CRect(100, 40, 152, 68)};
    in.gapButton = 1;
    in.limitButton = 0;
    in.text = text;
    in.extraWidth = 20;
    in.textOrigin = CPoint(10, 10);
    return in;
}

TEST(BoxLayoutTest, ShortTextKeepsTheDesignedBox)
{
    BoxLayoutInput in = YesNoBox(CSize(60, 14));
    BoxLayoutResult out = LayoutMessageBox(in);
    EXPECT_EQ(in.window, out.window);
    EXPECT_EQ(in.buttons, out.buttons);
    EXPECT_EQ(CRect(10, 10, 70, 24), out.text);
}

TEST(BoxLayoutTest, WideTextWidensOnTheRightAndShiftsButtonsByHalf)
{
    BoxLayoutResult out = LayoutMessageBox(YesNoBox(CSize(200, 14)));
    EXPECT_EQ(CRect(100, 100, 320, 200), out.window); // 200 + 20 - 180 = 40 wider
    EXPECT_EQ(CRect(48, 40, 100, 68), out.buttons[0]);
    EXPECT_EQ(CRect(120, 40, 172, 68), out.buttons[1]);
}

TEST(BoxLayoutTest, TallTextLowersTheBottomByTheDifference)
{
    // Room for text: the Yes button's top (40) less the 20-pixel gap = 20.
    BoxLayoutResult out = LayoutMessageBox(YesNoBox(CSize(60, 50)));
    EXPECT_EQ(CRect(100, 100, 280, 230), out.window);
    EXPECT_EQ(CRect(28, 70, 80, 98), out.buttons[0]);
    EXPECT_EQ(CRect(100, 70, 152, 98), out.buttons[1]);
    EXPECT_EQ(CRect(10, 10, 70, 60), out.text);
}

TEST(BoxLayoutTest, CentredButtonStaysCentredAsTheBoxGrows)
{
    BoxLayoutInput in;
    in.window = CRect(0, 0, 160, 90);
    in.client = CSize(160, 66);
    in.buttons = {CRect(30, 36, 72, 60)};
    in.extraWidth = 40;
    in.textOrigin = CPoint(20, 10);
    in.centreButtons = TRUE;

    in.text = CSize(50, 14);
    BoxLayoutResult fits = LayoutMessageBox(in);
    EXPECT_EQ(in.window, fits.window);
    EXPECT_EQ(CRect(59, 36, 101, 60), fits.buttons[0]);

    in.text = CSize(300, 40);
    BoxLayoutResult grown = LayoutMessageBox(in);
    EXPECT_EQ(CRect(0, 0, 340, 114), grown.window);
    EXPECT_EQ(CRect(149, 60, 191, 84), grown.buttons[0]);
}

} // namespace
