// The block editor's page of each kind and mode, driven from the panel's
// keys: the picture cells, where the sources stand, the value row "Par", the
// walk of Up and Down over the rows, and the parameter item's list of the
// blocks that have values.
#include "tests/fbd_model/FbdStationFixture.h"

#include "fbd/CItemBase.h"
#include "fbd/KindParams.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdPanelStation.h"
#include "panel/PanelPage.h"
#include "tests/support/PanelKeyScript.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class FbdEditorLooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fbd_station::UseProgramDirectory();
        p.m_nSeries = 0;
        p.m_nModel = 8;
        p.LoadModelTables();
        station = std::make_unique<FbdPanelStation>(p);
        machine = std::make_unique<CPanelMachine>(*station);
        machine->Show();
    }
    void Keys(const std::string& script) { PressKeys(*machine, script); }
    std::string Text(int cell, int count) const
    {
        std::string text;
        for (int c = cell; c < cell + count; ++c)
            text += LcdGlyphToChar(machine->Lcd().Cell(c));
        return text;
    }
    int Cell(int cell) const { return machine->Lcd().Cell(cell); }
    CItemBase* Place(int type, int mode = -1)
    {
        const auto ask = [&](CItemBase& e, BOOL, BOOL&) {
            if (mode >= 0)
                SetParamValue(e, "mode", mode);
            return IDOK;
        };
        CItemBase* item = nullptr;
        EXPECT_EQ(FBD_PLACE_DONE, p.PlaceElement(type, CPoint(100, 100), ask, &item)) << type;
        return item;
    }
    void Wire(const CString& from, const CString& to, int pin)
    {
        p.WirePins(p.FindPin(from, 0, PIN_OUTPUT), p.FindPin(to, pin, PIN_INPUT));
    }
    // Q01 <- the block; the editor entered and walked into the block.
    CString ShowBlock(int type, int mode)
    {
        Place(ELEM_OUTPUT);
        const CString name = Place(type, mode)->m_strName;
        Wire(name, "Q01", 1);
        Keys("ESC OK LEFT LEFT"); // Q01's input row, into the block feeding it
        EXPECT_EQ(name, p.m_strEditorElement);
        return name;
    }

    CFBDProgram p;
    std::unique_ptr<FbdPanelStation> station;
    std::unique_ptr<CPanelMachine> machine;
};

// The output page: the closed box, "Nop" right of the line start, the name.
TEST_F(FbdEditorLooksTest, OutputWithoutSourceShowsNopInItsBox)
{
    Keys("ESC OK");
    EXPECT_EQ("Nop", Text(33, 3));
    EXPECT_EQ("Q01", Text(38, 3));
    for (int c : {5, 6, 7, 8, 9, 53, 54, 55, 56, 57})
        EXPECT_EQ(292, Cell(c)) << c;
    EXPECT_EQ(FBD_EDITOR_OUTPUT_CELL, p.m_nPanelCursor);
}

// A look per kind and mode: a few picture cells, the value row and the
// cells the Up walk visits from the block's first row.
TEST_F(FbdEditorLooksTest, EachKindAndModeDrawsItsPictureAndWalksItsRows)
{
    struct Row {
        int type, mode;
        std::vector<std::pair<int, int>> cells; // cell, glyph
        bool par;
        std::vector<int> upWalk; // the row starts Up visits, round the page
    };
    const Row rows[] = {
        {ELEM_AND, 0, {{23, LookChar('A')}, {20, 407}, {52, 372}}, false, {16, 48, 32, 16}},
        {ELEM_XOR, 0, {{23, LookChar('X')}, {52, 472}}, false, {16, 32, 16}},
        {ELEM_NOT, 0, {{22, LookChar('N')}}, false, {16, 16}},
        {ELEM_TIMER, 0, {{22, 266}, {39, 268}, {52, 372}}, true, {16, 48, 16}},
        {ELEM_TIMER, 2, {{54, 266}, {56, 269}, {36, 407}}, true, {16, 48, 32, 16}},
        {ELEM_TIMER, 7, {{54, LookChar('T')}, {52, 472}}, false, {16, 16}},
        {ELEM_COUNTER, 1, {{6, 342}, {55, 309}, {4, 373}}, true, {0, 48, 32, 16, 0}},
        {ELEM_COUNTER, 8, {{54, LookChar('C')}, {52, 472}}, false, {0, 0}},
        {ELEM_RTC, 0, {{23, 510}, {55, LookChar('D')}}, true, {16, 48, 16}},
        {ELEM_RTC, 4, {{55, LookChar('R')}, {52, 472}}, false, {16, 16}},
        {ELEM_ANALOG_COMPARE, 1, {{22, LookChar('A')}, {39, 494}}, true, {0, 48, 0}},
        {ELEM_ANALOG_COMPARE, 5, {{55, LookChar('G')}, {52, 472}}, false, {0, 0}},
        {ELEM_DR, 0, {{54, 315}, {55, 329}}, true, {16, 48, 16}},
        {ELEM_MX, 0, {{54, 324}, {55, 335}}, true, {0, 48, 32, 16, 0}},
        {ELEM_BL, 0, {{23, LookChar('B')}, {38, LookChar('0')}}, false, {0, 48, 32, 16, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type * 100 + row.mode);
        p.m_ItemList.DeleteAll();
        p.m_PinList.RemoveAll();
        p.m_WireList.RemoveAll();
        SetUp();
        ShowBlock(row.type, row.mode);
        for (const auto& [cell, glyph] : row.cells)
            EXPECT_EQ(glyph, Cell(cell)) << "cell " << cell;
        EXPECT_EQ("Q01", Text(44, 3)) << "the element it feeds";
        EXPECT_EQ(row.par, Text(49, 3) == "Par");
        // From the name, Down reaches the first row; Up then walks round.
        Keys("DOWN");
        for (size_t i = 0; i < row.upWalk.size(); ++i) {
            if (i > 0)
                Keys("UP");
            const int cursor = p.m_nPanelCursor;
            EXPECT_EQ(row.upWalk[i], cursor - cursor % LCD_COLUMNS) << "step " << i;
            EXPECT_LE(cursor % LCD_COLUMNS, 1) << "a row's start or the cell after a blank start";
        }
    }
}

// The sources: a three-character name right of the line start on a gate,
// a four-character one from the start; on a timer right-aligned in four.
TEST_F(FbdEditorLooksTest, SourceNamesStandWhereTheirLengthPutsThem)
{
    const CString gate = ShowBlock(ELEM_AND, 0);
    Place(ELEM_INPUT);
    Wire("I01", gate, 1);
    const CString timer = Place(ELEM_TIMER, 0)->m_strName;
    Wire(timer, gate, 2);
    Keys("RIGHT LEFT LEFT"); // up to Q01 and down again: the page drawn anew
    ASSERT_EQ(gate, p.m_strEditorElement);
    EXPECT_EQ(" I01", Text(16, 4));
    EXPECT_EQ(timer.Left(4).GetString(), Text(32, 4));
    EXPECT_EQ(" Nop", Text(48, 4));
}

// "Par" opens the block's parameter page with the cursor on its first value
// (a DR's preset); Left and Right there do not switch to another block; ESC
// comes back to the block's editor page on its name.
TEST_F(FbdEditorLooksTest, ParOpensTheBlocksParameterPageAndEscComesBack)
{
    const CString dr = ShowBlock(ELEM_DR, -1);
    Place(ELEM_TIMER, 0);
    Keys("UP");
    ASSERT_EQ(3, p.m_nPanelCursor / LCD_COLUMNS);
    Keys("OK");
    EXPECT_EQ(PANEL_PAGE_FBD_EDITOR, machine->PageId());
    EXPECT_EQ(dr, p.m_strPanelElement);
    const int value = p.m_nPanelCursor;
    EXPECT_EQ(2, value / LCD_COLUMNS) << "the preset's line";
    EXPECT_GE(Cell(value), LCD_GLYPH_DIGIT0);
    EXPECT_LE(Cell(value), LCD_GLYPH_DIGIT0 + 9);
    Keys("UP"); // the walk reaches the block cell
    Keys("RIGHT LEFT");
    EXPECT_EQ(dr, p.m_strPanelElement) << "no other block from the editor";
    Keys("ESC");
    EXPECT_EQ(dr, p.m_strEditorElement);
    EXPECT_EQ(FBD_EDITOR_NAME_CELL, p.m_nPanelCursor);
    EXPECT_EQ("Par", Text(49, 3));
    Keys("ESC");
    EXPECT_EQ(PANEL_PAGE_MAIN_MENU, machine->PageId());
}

// The parameter item lists the blocks with a value row by number: a timer
// in mode 7 has none.
TEST_F(FbdEditorLooksTest, ParameterItemListsTheBlocksWithValuesByNumber)
{
    CItemBase* t3 = Place(ELEM_TIMER, 0);
    CItemBase* t1 = Place(ELEM_TIMER, 7);
    CItemBase* dr = Place(ELEM_DR);
    t3->SetName("B003");
    t1->SetName("B001");
    dr->SetName("B002");
    Keys("ESC DOWN OK");
    EXPECT_EQ(CString("B002"), p.m_strPanelElement);
    Keys("RIGHT");
    EXPECT_EQ(CString("B003"), p.m_strPanelElement);
    Keys("RIGHT");
    EXPECT_EQ(CString("B002"), p.m_strPanelElement) << "B001 (mode 7) is passed over";
}

} // namespace
