// The LCD ladder display built from the program text: lines in, four LCD
// lines out; the header, the energised links, the five-contact notices and
// the whole program of either series.
#include "tests/panel_ladder_model/LadderEditorFixture.h"

namespace {

struct DisplayRow {
    const char* what;
    const char* text[4]; // 16 bytes each, null: an empty line
    int joined[3];       // attribute cells set to the join with the line above
    const char* lcd[4];
};

TEST(LadderDisplayTest, ProgramLinesToLcdLines)
{
    const DisplayRow rows[] = {
        {"an empty program", {}, {}, {"                ", "                ", "                ", "                "}},
        {"contacts in series and a coil", {"I01-I02-----\x07Q01"}, {},
         {"I01-I02-----oQ01", "                ", "                ", "                "}},
        {"D, normally closed, blank and digit-led contacts, a set coil",
         {"D01-m02\0 03-\xe2M01", "101-            ", "---------------\0"}, {},
         {"D---m02    -(M01", "   -            ", "------------    ", "                "}},
        {"reset and pulse coils", {"            \xe3Q02", "            PQ03", "            \x07" "C05"}, {},
         {"            )Q02", "            PQ03", "            oC05", "                "}},
        {"two-letter coils read as their two letters",
         {"            MX01", "            AR02", "            PI03", "            DR04"}, {},
         {"            MX01", "            AR02", "            PI03", "            DR04"}},
        {"more two-letter coils", {"            MD05", "            AS06", "            MU07", "            LG08"}, {},
         {"            MD05", "            AS06", "            MU07", "            LG08"}},
        {"a vertical link joins lines 0-2 at the first link column",
         {"I01\0            ", "I02\0            ", "I03\0            "}, {16 + 2, 32 + 2},
         {"I01v            ", "I02|            ", "I03^            ", "                "}},
    };
    for (const DisplayRow& row : rows) {
        LadderEditorStation s;
        for (int l = 0; l < 4; ++l)
            if (row.text[l])
                s.SetLine(l, row.text[l]);
        for (int cell : row.joined)
            if (cell)
                s.program->m_CellAttr[cell] = PANEL_SEGMENT_UP;
        s.Enter(1);
        for (int l = 0; l < 4; ++l)
            EXPECT_EQ(row.lcd[l], s.Line(l)) << row.what << ", line " << l;
    }
}

// Each program line has a store line: 600 on the HX5 series, 300 on the
// HX4; the cursor walks to the last one and no further.
TEST(LadderDisplayTest, TheWholeProgramOfEitherSeries)
{
    struct { const char* what; int series; int lines; } rows[] = {{"HX5", 0, 600}, {"HX4", 1, 300}};
    for (const auto& row : rows) {
        LadderEditorStation s;
        s.program->m_nSeries = row.series;
        s.program->ApplyLayoutLimits();
        s.SetLine(row.lines - 1, "T05-            ");
        s.Enter(1);
        EXPECT_EQ("T05-            ", s.StoreLine(row.lines - 1)) << row.what;
        s.Keys(LadderEditorStation::Repeat("DOWN", row.lines + 3));
        EXPECT_EQ(LCD_COLUMNS * (row.lines - 1), s.Cursor()) << row.what;
        EXPECT_EQ(row.lines - 4, s.machine.Lcd().m_nLcdTopLine) << row.what;
        EXPECT_EQ("T05-            ", s.Line(3)) << row.what;
    }
}

// Entering shows the header in the fourth line for a second; RUN puts its
// number from column 8, STOP from column 9.
TEST(LadderDisplayTest, TheHeaderShowsForASecond)
{
    struct { const char* what; bool simulating; const char* header; } rows[] = {
        {"STOP", false, "STOP LINE001    "},
        {"RUN", true, "RUN LINE001     "},
    };
    for (const auto& row : rows) {
        LadderEditorStation s;
        s.SetLine(3, "I04-            ");
        s.program->m_bSimulating = row.simulating;
        s.Enter(0);
        EXPECT_EQ(row.header, s.Line(3)) << row.what;
        s.machine.OnTick(PANEL_MESSAGE_MS);
        EXPECT_EQ("I04-            ", s.Line(3)) << row.what << ": the program again";
        EXPECT_EQ(0, s.Cursor());
    }
}

// While simulating, the links of a contact that conducts take their
// energised glyphs at each tick; when it stops they go back.
TEST(LadderDisplayTest, LinksFollowTheScan)
{
    LadderEditorStation s;
    s.SetLine(0, "I01-I02\0        ");
    s.SetLine(1, "------------\x07Q01");
    s.program->m_CellAttr[16 + 2] = PANEL_SEGMENT_UP;
    s.Enter(1);
    EXPECT_EQ("I01vI02         ", s.Line(0));
    s.program->m_bSimulating = 1;
    s.program->m_CellStateTable[0][0] = 1;
    s.program->m_CellStateTable[1][0] = 1;
    s.program->m_CellStateTable[1][2] = 1;
    s.machine.OnTick(PANEL_TICK_MS);
    EXPECT_EQ("I01%I02         ", s.Line(0));
    EXPECT_EQ("===&----====oQ01", s.Line(1));
    s.program->m_bSimulating = 0;
    s.machine.OnTick(PANEL_TICK_MS);
    EXPECT_EQ("I01vI02         ", s.Line(0));
    EXPECT_EQ("---^--------oQ01", s.Line(1));
}

TEST(LadderDisplayTest, AFiveContactProgramGetsItsNotices)
{
    LadderEditorStation s;
    s.program->m_bFiveContact = 1;
    s.program->ApplyLayoutLimits();
    s.Enter(0);
    EXPECT_EQ("5 CONTACT LADDER", s.Line(0));
    EXPECT_EQ("NOT SHOWN HERE  ", s.Line(1));
    s.Keys("UP");
    EXPECT_EQ("5 CONTACT LADDER", s.Line(0)) << "a redraw shows the one-line notice";
    EXPECT_EQ("                ", s.Line(1));
}

} // namespace

namespace {

// A machine made anew for the station (the panel shown again) finds the
// display; a key during the header ends it first.
TEST(LadderDisplayTest, TheDisplayComesBackAndAKeyEndsTheHeader)
{
    LadderEditorStation s;
    s.SetLine(0, "I01-------------");
    s.SetLine(3, "I04-            ");
    s.Enter(0);
    s.Keys("DOWN");
    EXPECT_EQ("I04-            ", s.Line(3));
    EXPECT_EQ(16, s.Cursor());
    CPanelMachine again(s.station);
    again.Refresh();
    EXPECT_EQ(LCD_GLYPH_HLINK, again.Lcd().Cell(4)) << "the program drawn again";
    EXPECT_EQ(16, s.Cursor());
}

} // namespace
