// SEL on the LCD ladder display's cells: a contact element's cycle, the
// coil's, and the link cell that the first line lacks.
#include "tests/panel_ladder_model/PanelFixture.h"

#include "panel_ladder/LadderCellSel.h"

namespace {

std::string Cells(const CPanelLcd& lcd, int first, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        const int g = lcd.Cell(first + i);
        text += g == LCD_GLYPH_HLINK ? '-' : g == LCD_GLYPH_COIL ? '(' : CellChar(g);
    }
    return text;
}

TEST(LadderCellSelTest, ContactCoilAndLinkCycles)
{
    CPanelLcd lcd;
    // The same sel is passed to each press, as its edit state tells a first SEL from a later one.
    LadderCellSel sel{PANEL_EDIT_NONE, false, false};
    const int line = 2 * LCD_COLUMNS;
    EXPECT_TRUE(PanelSelOnLadderCell(lcd, line + 5, sel));
    EXPECT_EQ(PANEL_EDIT_LADDER_CELL, sel.editState);
    const char* contact[] = {"I01 ", "i01 ", "--- ", "    ", "I01 "};
    EXPECT_EQ(contact[0], Cells(lcd, line + 4, 4)) << "an empty element becomes I01";
    // Four more presses complete the cycle: normally open, normally closed, link, blank and I01
    // again.
    for (int i = 1; i < 5; ++i) {
        PanelSelOnLadderCell(lcd, line + 5, sel);
        EXPECT_EQ(contact[i], Cells(lcd, line + 4, 4)) << i;
    }

    // A fresh state makes this a first SEL again. The coil takes columns 12-15, clear of the
    // contact in columns 4-7.
    LadderCellSel coil{PANEL_EDIT_NONE, false, false};
    EXPECT_TRUE(PanelSelOnLadderCell(lcd, line + 14, coil));
    EXPECT_EQ("(Q01", Cells(lcd, line + 12, 4));
    PanelSelOnLadderCell(lcd, line + 14, coil);
    EXPECT_EQ("    ", Cells(lcd, line + 12, 4)) << "editing: the coil goes";

    LadderCellSel link{PANEL_EDIT_NONE, false, false};
    EXPECT_FALSE(PanelSelOnLadderCell(lcd, 3, link)) << "line 0 has no link cell to cycle";
    EXPECT_TRUE(PanelSelOnLadderCell(lcd, line + 3, link));
    EXPECT_TRUE(link.linkEdited);
    PanelSelOnLadderCell(lcd, line + 3, link);
    EXPECT_TRUE(link.redraw) << "a second SEL on a cycled link draws the program again";
    EXPECT_FALSE(link.linkEdited);
}

} // namespace
