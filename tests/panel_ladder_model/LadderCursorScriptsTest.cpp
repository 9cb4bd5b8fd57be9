// Key scripts worked out by hand for where the ladder station's panel puts
// the cursor and what its LCD shows: each changes what the next key does.
#include "tests/panel_ladder_model/LadderBlockFixture.h"

#include "panel/PanelItems.h"
#include "panel/PanelPage.h"

#include <cstring>

namespace {

// The glyph shown in a cell in the blink-on and the blink-off phase.
std::pair<int, int> BothPhases(CPanelMachine& m, int cell)
{
    const int first = m.Screen().cells[cell];
    // One phase of either blink (a simulated ladder panel blinks slower).
    m.OnTick(PANEL_SIM_BLINK_MS);
    const int second = m.Screen().cells[cell];
    return m.BlinkOn() ? std::make_pair(second, first) : std::make_pair(first, second);
}

// ---- PARAMETER ----

TEST(LadderParameterCursorTest, TheCursorStaysOnItsField)
{
    struct Row {
        const char* what;
        bool simulating;
        const char* keys;
        int cursor;
        int state;
    } rows[] = {
        {"ESC out of an edit redraws the page, the cursor kept", false, "DOWN SEL ESC", 36, PANEL_EDIT_PAGE},
        {"Down from the kind cell to the preset, stopped", false, "DOWN", 36, PANEL_EDIT_PAGE},
        {"Down from the kind cell to the preset, simulating, the tick after it", true, "DOWN", 36, PANEL_EDIT_PAGE},
        {"and the preset edited there", true, "DOWN SEL UP", 36, PANEL_EDIT_BLOCK_FIELD},
    };
    for (const Row& row : rows) {
        LadderBlockStation s([&](CLadderProgram& p) {
            const BYTE t[6] = {0x81, 0x11, 0x00, 0x50, 'L', 'o'};
            std::memcpy(p.BlockRecord(BLOCK_T, 1), t, sizeof t);
            p.m_bSimulating = row.simulating;
        });
        PanelEnterParameterPage(s.machine);
        s.Keys(row.keys);
        s.machine.OnTick(PANEL_TICK_MS); // a live page is drawn again on the tick
        EXPECT_EQ(row.cursor, s.p->m_nPanelCursor) << row.what;
        EXPECT_EQ(row.state, s.p->m_nPanelEditState) << row.what;
    }
}

// ---- menu item pages ----

struct ItemRow {
    const char* what;
    int item;
    const char* keys;
    int cursor;
    int subPage = 0; // the settings' sub-page, 0 not checked
};

void RunItemRows(const std::vector<ItemRow>& rows)
{
    for (const ItemRow& row : rows) {
        LadderBlockStation s;
        EnterPanelItem(s.machine, row.item);
        s.Keys(row.keys);
        EXPECT_EQ(row.cursor, s.p->m_nPanelCursor) << row.what;
        if (row.subPage) {
            EXPECT_EQ(row.subPage, s.p->m_nSetSubPage) << row.what;
        }
    }
}

TEST(LadderItemCursorTest, TheCursorLandsWhereTheNextKeyActs)
{
    RunItemRows({
        {"analog setting: Right walks columns 11-13", PANEL_ITEM_ANALOG_SET, "RIGHT RIGHT", 13},
        {"analog setting: and stops at 13", PANEL_ITEM_ANALOG_SET, "RIGHT RIGHT RIGHT LEFT", 12},
        {"analog setting: the offset line's columns", PANEL_ITEM_ANALOG_SET, "DOWN RIGHT", 28},
        {"settings: Down past line 3 of sub-page 2", PANEL_ITEM_SET, "DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN", 14, 3},
        {"settings: Up from line 1 of sub-page 3", PANEL_ITEM_SET,
         "DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN UP", 14, 3},
        {"RUN: OK on NO lands on the list's third line", PANEL_ITEM_RUN_STOP, "OK", 32},
        {"RUN: ESC lands on the item's own line", PANEL_ITEM_RUN_STOP, "ESC", 48},
    });
}

// The data register list browsed while simulating shows no block cursor
// over the register number; stopped it does.
TEST(LadderItemCursorTest, NoBlockCursorOnTheLiveRegisterList)
{
    for (bool live : {false, true}) {
        LadderBlockStation s([&](CLadderProgram& p) { p.m_bSimulating = live; });
        EnterPanelItem(s.machine, PANEL_ITEM_DATA_REGISTER);
        const std::pair<int, int> cell = BothPhases(s.machine, 3);
        EXPECT_EQ(!live, cell.first == LCD_GLYPH_SOLID) << (live ? "simulating" : "stopped");
        EXPECT_EQ(LcdGlyphToChar(cell.second), '1');
    }
}

// ---- the clock ----

// Unlinked, SEL on the clock only shows it again; linked it starts the edit
// on the year's units. The colon blinks while nothing is edited.
TEST(LadderClockCursorTest, SelEditsOnlyTheLinkedClock)
{
    struct Row {
        const char* what;
        bool linked, simulating;
        int item; // the menu line of the clock
        int state, cursor;
    } rows[] = {
        {"STOP menu line 10, unlinked", false, false, PANEL_ITEM_SET_RTC, PANEL_EDIT_NONE, 64},
        {"RUN menu line 7, simulating", false, true, PANEL_ITEM_WRITE, PANEL_EDIT_NONE, 64},
        {"STOP menu line 10, linked", true, false, PANEL_ITEM_SET_RTC, PANEL_EDIT_VALUE, 21},
    };
    for (const Row& row : rows) {
        LadderBlockStation s([&](CLadderProgram& p) {
            p.m_bLinked = row.linked;
            p.m_bSimulating = row.simulating;
        });
        EnterPanelItem(s.machine, row.item);
        const std::string date = s.Line(1);
        const std::pair<int, int> before = BothPhases(s.machine, 41);
        EXPECT_EQ(LCD_GLYPH_COLON, before.first) << row.what;
        EXPECT_EQ(LCD_GLYPH_BLANK, before.second) << row.what << ": the colon blinks";
        s.Keys("SEL");
        EXPECT_EQ(row.state, s.p->m_nPanelEditState) << row.what;
        EXPECT_EQ(row.cursor, s.p->m_nPanelCursor) << row.what;
        if (row.linked) {
            const std::pair<int, int> editing = BothPhases(s.machine, 41);
            EXPECT_EQ(LCD_GLYPH_COLON, editing.first) << row.what;
            EXPECT_EQ(LCD_GLYPH_COLON, editing.second) << row.what << ": steady while edited";
            continue;
        }
        EXPECT_EQ(date, s.Line(1)) << row.what << ": the clock shown again";
    }
}

} // namespace
