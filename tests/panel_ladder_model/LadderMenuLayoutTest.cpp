// The ladder main menu's four layouts line by line (STOP and RUN, the HX5
// and HX4 series) in every panel language: each line holds its item's label
// from column 1, column 0 and the cells after the label blank, and the lines
// past the layout's last blank.
#include "tests/panel_ladder_model/PanelFixture.h"

#include "panel/CPanelMachine.h"
#include "panel/LadderMenuLabels.h"
#include "panel_ladder/LadderPanelStation.h"

#include <vector>

namespace {

struct Layout {
    const char* what;
    int series; // 0 HX5, 1 HX4
    bool running;
    std::vector<int> labels; // one per line
};

const Layout kLayouts[] = {
    {"STOP, HX5", 0, false,
     {MENU_LABEL_LADDER, MENU_LABEL_FUN_BLOCK, MENU_LABEL_PARAMETER, MENU_LABEL_RUN, MENU_LABEL_DATA_REGISTER,
      MENU_LABEL_CLEAR_PROG, MENU_LABEL_PLC_TO_SD, MENU_LABEL_SD_TO_PLC, MENU_LABEL_SET, MENU_LABEL_SET_RTC,
      MENU_LABEL_ANALOG_SET, MENU_LABEL_PASSWORD, MENU_LABEL_LANGUAGE, MENU_LABEL_INITIAL, MENU_LABEL_OUTPUT_RECORD,
      MENU_LABEL_FORMAT_CARD, MENU_LABEL_NET_CONFIG, MENU_LABEL_NET_IO_SET, MENU_LABEL_MODBUS_SET,
      MENU_LABEL_MAIL_DATA}},
    {"STOP, HX4", 1, false,
     {MENU_LABEL_LADDER, MENU_LABEL_FUN_BLOCK, MENU_LABEL_PARAMETER, MENU_LABEL_RUN, MENU_LABEL_DATA_REGISTER,
      MENU_LABEL_CLEAR_PROG, MENU_LABEL_WRITE, MENU_LABEL_READ, MENU_LABEL_SET, MENU_LABEL_SET_RTC,
      MENU_LABEL_ANALOG_SET, MENU_LABEL_PASSWORD, MENU_LABEL_LANGUAGE, MENU_LABEL_INITIAL}},
    {"RUN, HX5", 0, true,
     {MENU_LABEL_LADDER, MENU_LABEL_FUN_BLOCK, MENU_LABEL_PARAMETER, MENU_LABEL_STOP, MENU_LABEL_DATA_REGISTER,
      MENU_LABEL_PLC_TO_SD, MENU_LABEL_SET_RTC, MENU_LABEL_PASSWORD, MENU_LABEL_LANGUAGE,
      MENU_LABEL_NET_IO_STATUS}},
    {"RUN, HX4", 1, true,
     {MENU_LABEL_LADDER, MENU_LABEL_FUN_BLOCK, MENU_LABEL_PARAMETER, MENU_LABEL_STOP, MENU_LABEL_DATA_REGISTER,
      MENU_LABEL_WRITE, MENU_LABEL_SET_RTC, MENU_LABEL_PASSWORD, MENU_LABEL_LANGUAGE}},
};

// The cells a menu line must hold: blank column 0, the label from column 1.
std::vector<int> ExpectedLine(int label, int language)
{
    std::vector<int> cells(LCD_COLUMNS, LCD_GLYPH_BLANK);
    const MenuLabelGlyphs g = MenuLabelOf(label, language);
    for (int i = 0; i < g.count && 1 + i < LCD_COLUMNS; ++i)
        cells[1 + i] = g.cells[i];
    return cells;
}

TEST(LadderMenuLayoutTest, EveryLineOfEveryLayoutInEveryLanguage)
{
    for (const Layout& layout : kLayouts)
        for (int language = 1; language <= PANEL_LANGUAGE_COUNT; ++language) {
            CLadderProgram p;
            LadderPanelStation station(p, [] {});
            station.m_pcClock = FixedClock;
            p.m_nSeries = layout.series;
            p.m_bSimulating = layout.running;
            p.m_nMenuLanguage = language;
            CPanelMachine machine(station);
            machine.Show();
            machine.OnPress(PANEL_KEY_ESC);
            machine.OnKey(PANEL_KEY_ESC);
            ASSERT_EQ(PANEL_MODE_MENU, p.m_nPanelScreenMode) << layout.what;
            const int lines = int(layout.labels.size());
            for (int line = 0; line < 22; ++line) {
                std::vector<int> shown(LCD_COLUMNS);
                for (int c = 0; c < LCD_COLUMNS; ++c)
                    shown[c] = machine.Lcd().Cell(LCD_COLUMNS * line + c);
                if (line == 0)
                    shown[0] = LCD_GLYPH_BLANK; // the cursor's cell
                const std::vector<int> expected = line < lines ? ExpectedLine(layout.labels[line], language)
                                                               : std::vector<int>(LCD_COLUMNS, LCD_GLYPH_BLANK);
                EXPECT_EQ(expected, shown) << layout.what << ", language " << language << ", line " << line;
            }
        }
}

} // namespace
