// Up and Down released with SEL held on a ladder station's item pages: on
// most pages the slide from SEL onto an arrow changes nothing; on the system
// settings, the initial display, the card questions and the network I/O and
// Modbus pages the arrow acts as it does without the hold.
#include "tests/panel_ladder_model/LadderBlockFixture.h"
#include "tests/panel_ladder_model/LadderItemPagesFixture.h"

namespace {

struct HeldStation : LadderBlockStation {
    HeldStation(bool running, int series)
        : LadderBlockStation([running, series](CLadderProgram& program) {
              program.m_bSimulating = running;
              program.m_nSeries = series;
          })
    {
    }
    // The store lines the page shows, the cursor, the item and edit state.
    std::string Snapshot() const
    {
        const int top = PanelPageOf(machine, machine.PageId()).TopLine(machine);
        std::string text;
        for (int cell = 0; cell < LCD_COLUMNS * LCD_LINES; ++cell)
            text += std::to_string(machine.Lcd().Cell(LCD_COLUMNS * top + cell)) + ",";
        return text + "|" + std::to_string(p->m_nPanelCursor) + "|" + std::to_string(p->m_nPanelMenuItem) + "|"
               + std::to_string(p->m_nPanelEditState) + "|" + std::to_string(p->m_nSetSubPage) + "|"
               + std::to_string(p->m_nAnalogSetPage);
    }
};

enum { HX5 = 0, HX4 = 1 };

TEST(LadderItemSelHeldTest, UpAndDownWithSelHeldDoNothingOnTheseItems)
{
    struct Row {
        const char* what;
        int item;
        bool running;
        int series;
        const char* before; // keys that bring a state where the arrow acts
        const char* key;    // the arrow
    } rows[] = {
        {"run/stop question", PANEL_ITEM_RUN_STOP, false, HX5, "", "UP"},
        {"clear program question", PANEL_ITEM_CLEAR_PROG, false, HX4, "", "UP"},
        {"relay-to-card question, RUN", PANEL_ITEM_CLEAR_PROG, true, HX5, "UP", "DOWN"},
        {"relay-to-card question, STOP", PANEL_ITEM_WRITE, false, HX5, "", "UP"},
        {"card-to-relay question", PANEL_ITEM_READ, false, HX5, "UP", "DOWN"},
        {"the clock in RUN: the other page", PANEL_ITEM_WRITE, true, HX5, "", "DOWN"},
        {"the clock being edited", PANEL_ITEM_SET_RTC, false, HX5, "SEL", "UP"},
        {"the password page in RUN, editing", PANEL_ITEM_READ, true, HX5, "SEL", "UP"},
        {"the language list in RUN", PANEL_ITEM_SET, true, HX5, "DOWN", "UP"},
        {"the language list in STOP", PANEL_ITEM_LANGUAGE, false, HX4, "", "DOWN"},
        {"the analog calibration", PANEL_ITEM_ANALOG_SET, false, HX5, "", "DOWN"},
        {"the analog calibration, editing", PANEL_ITEM_ANALOG_SET, false, HX5, "SEL", "UP"},
        {"the password item, editing", PANEL_ITEM_PASSWORD, false, HX5, "SEL", "DOWN"},
        {"the network configuration list", PANEL_ITEM_NETCONFIG, false, HX5, "", "DOWN"},
    };
    for (const Row& row : rows) {
        HeldStation s(row.running, row.series);
        EnterPanelItem(s.machine, row.item);
        s.Keys(row.before);
        const std::string before = s.Snapshot();
        s.Keys(std::string("+") + row.key);
        EXPECT_EQ(before, s.Snapshot()) << row.what;
        EXPECT_EQ(0, s.p->m_bSelHeld) << row.what << ": the release ends the hold";
        s.Keys(row.key);
        EXPECT_NE(before, s.Snapshot()) << row.what << ": without the hold the key acts";
    }
}

TEST(LadderItemSelHeldTest, UpAndDownWithSelHeldActOnTheOtherPages)
{
    struct Row {
        const char* what;
        int item;
        bool running;
        const char* key;
        int cursor; // after the key
    } rows[] = {
        {"system settings: the next line", PANEL_ITEM_SET, false, "+DOWN", 30},
        {"initial display: the choice cursor", PANEL_ITEM_INITIAL, false, "+UP", 32},
        {"output record question", PANEL_ITEM_OUTPUT_RECORD, false, "+UP", 32},
        {"card format question", PANEL_ITEM_FORMAT_CARD, false, "+UP", 32},
        {"Modbus page: the channel line", PANEL_ITEM_MODBUS_SET, false, "+DOWN", 47},
    };
    for (const Row& row : rows) {
        HeldStation s(row.running, HX5);
        EnterPanelItem(s.machine, row.item);
        s.Keys(row.key);
        EXPECT_EQ(row.cursor, s.p->m_nPanelCursor) << row.what;
    }
}

// The register list keeps its own rule for the hold: it pages by four lines.
TEST(LadderItemSelHeldTest, TheRegisterListPagesWithSelHeld)
{
    HeldStation s(false, HX5);
    EnterPanelItem(s.machine, PANEL_ITEM_DATA_REGISTER);
    s.Keys("+DOWN");
    EXPECT_EQ(4 * LCD_COLUMNS + 3, s.p->m_nPanelCursor) << "the register list pages by four lines";
}

} // namespace
