// A ladder station's HMI screens browsed on its status screen through the
// panel machine: SEL held with no screen switched on, the arrows through
// the active screens and on into the status pages, and the clock opened
// from the status screen with SEL held for OK.
#include "tests/panel_ladder_model/PanelFixture.h"

#include "ladder/CoilRecords.h"
#include "link/StatusImage.h"
#include "panel/CPanelMachine.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel/PanelPage.h"
#include "panel/PanelStation.h"

#include <sstream>

namespace {

// A ladder station, its adapter and machine. A script names keys pressed
// and released; "SEL+OK" slides from SEL onto OK (SEL held for it),
// "HOLD" holds SEL past its hold time and lets go.
struct HmiScript {
    HmiScript()
    {
        auto adapter = std::make_unique<LadderPanelStation>(p, [this] { ++modified; });
        adapter->m_pcClock = FixedClock;
        station = std::move(adapter);
        machine = std::make_unique<CPanelMachine>(*station);
    }
    void Keys(const std::string& script)
    {
        std::istringstream in(script);
        std::string name;
        while (in >> name) {
            if (name == "HOLD") {
                effects |= machine->OnPress(PANEL_KEY_SEL);
                effects |= machine->OnTick(PANEL_TICK_MS);
                effects |= machine->OnKey(PANEL_KEY_SEL);
                continue;
            }
            const bool slide = name.rfind("SEL+", 0) == 0;
            const int key = PanelKeyFromName((slide ? name.substr(4) : name).c_str());
            ASSERT_NE(PANEL_KEY_NONE, key) << name;
            effects |= machine->OnPress(slide ? PANEL_KEY_SEL : key);
            effects |= machine->OnKey(key);
        }
    }
    std::string Line(int line) const
    {
        const PanelScreen screen = machine->Screen();
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += CellChar(screen.cells[LCD_COLUMNS * line + c]);
        return text;
    }
    void Screen(int n, const char* line0, int mode)
    {
        std::memcpy(p.m_HmiScreens[n - 1].codes, line0, 16);
        p.BlockRecord(BLOCK_H, n)[1] = BYTE(mode << 4);
    }

    CLadderProgram p;
    std::unique_ptr<IPanelStation> station;
    std::unique_ptr<CPanelMachine> machine;
    PanelEffects effects;
    int modified = 0;
};

// No screen switched on: SEL held shows the first screen of display mode
// 1; the arrows step between such screens and stay at the ends; the
// release of the hold chooses no field, the next SEL does; ESC leaves.
TEST(LadderHmiBrowseTest, SelHeldBrowsesTheScreensOfDisplayModeOne)
{
    HmiScript s;
    s.Screen(1, "SCREEN ONE      ", 2);
    s.Screen(2, "SCREEN TWO      ", 1);
    s.Screen(4, "\xF0T01 1          ", 1);
    s.Screen(5, "SCREEN FIVE     ", 2);
    std::memcpy(s.p.BlockRecord(BLOCK_T, 1), "\x01\x11\x12\x34Lo\x00", 7);
    s.machine->Show();
    s.Keys("SEL");
    EXPECT_EQ("I.123456789ABC  ", s.Line(0)) << "a short press browses nothing";

    struct { const char* keys; int screen; const char* line0; } rows[] = {
        {"HOLD", 2, "SCREEN TWO      "},
        {"DOWN", 4, " T01=12.34Sec   "},
        {"DOWN", 4, " T01=12.34Sec   "}, // none of mode 1 above: stays
        {"UP", 2, "SCREEN TWO      "},
        {"UP", 2, "SCREEN TWO      "},  // screen 1 is of mode 2
        {"DOWN", 4, " T01=12.34Sec   "},
    };
    for (const auto& row : rows) {
        s.Keys(row.keys);
        EXPECT_EQ(row.screen, s.p.m_nPanelHmiScreen) << row.keys;
        EXPECT_EQ(row.line0, s.Line(0)) << row.keys;
        EXPECT_EQ(0, s.p.m_bPanelHmiFieldSelected) << row.keys;
    }
    s.Keys("SEL");
    EXPECT_EQ(1, s.p.m_bPanelHmiFieldSelected) << "the timer's preset chosen";
    EXPECT_EQ(5, s.p.m_nPanelCursor);
    s.Keys("SEL UP OK");
    EXPECT_EQ(0x22, s.p.BlockRecord(BLOCK_T, 1)[TIMER_PRESET]) << "edited on the browsed screen";
    s.Keys("ESC ESC");
    EXPECT_EQ(PANEL_MODE_STATUS, s.p.m_nPanelScreenMode);
    EXPECT_EQ("I.123456789ABC  ", s.Line(0)) << "out of browsing: the status page";
    s.Keys("UP");
    EXPECT_EQ(1, s.p.m_nPanelStatusPage) << "the arrows step the status pages again";

    HmiScript none;
    none.Screen(1, "SCREEN ONE      ", 2);
    none.machine->Show();
    none.Keys("HOLD");
    EXPECT_EQ(0, none.p.m_bPanelHmiFieldMode) << "no screen of mode 1: nothing to browse";
    EXPECT_EQ("I.123456789ABC  ", none.Line(0));
}

// Screens switched on by the running program: Down runs through them in
// number order, then the status pages from the last down to 0 (hidden
// ones passed over), then the first screen again; Up the other way.
TEST(LadderHmiBrowseTest, TheActiveScreensLeadIntoTheStatusPages)
{
    HmiScript s;
    s.Screen(1, "FIRST           ", 0);
    s.Screen(3, "THIRD           ", 0);
    s.p.m_bSimulating = 1;
    s.p.m_nHiddenIoPages = 0x2000; // AQ hidden: page 17
    s.p.m_StatusImage[STATUS_H] = 1;
    s.p.m_StatusImage[STATUS_H + 2] = 1;
    UpdateActiveHmiScreens(s.p);
    s.machine->Show();
    ASSERT_EQ("THIRD           ", s.Line(0)) << "the last screen switched on";
    const int none = PANEL_HMI_SCREEN_NONE;
    struct { const char* key; int screen, page; } rows[] = {
        {"DOWN", none, 16}, // past the highest screen: the last page shown
        {"DOWN", none, 15},
        {"UP", none, 16},
        {"UP", 3, 16},      // past the last page: the highest screen
        {"UP", 1, 16},
        {"UP", none, 0},    // below the lowest screen: page 0
        {"DOWN", 1, 0},     // past page 0: the first screen
        {"DOWN", 3, 0},
    };
    for (const auto& row : rows) {
        s.Keys(row.key);
        EXPECT_EQ(row.screen, s.p.m_nPanelHmiScreen) << row.key << " to " << row.screen << "/" << row.page;
        if (row.screen == none) {
            EXPECT_EQ(row.page, s.p.m_nPanelStatusPage) << row.key;
        }
    }
    EXPECT_EQ("THIRD           ", s.Line(0));
    s.Keys("DOWN DOWN DOWN");
    EXPECT_EQ(14, s.p.m_nPanelStatusPage);
    EXPECT_EQ(" A01=00.00V     ", s.Line(0)) << "the analog page shown while the screens stay on";
}

// SEL held for OK on the status screen opens the clock item of the menu
// shown (STOP and RUN keep it on different lines); its ESC returns to the
// status screen. With a screen switched on OK does not open it.
TEST(LadderHmiBrowseTest, SelHeldForOkOpensTheClock)
{
    struct { bool running; int item; } rows[] = {{false, PANEL_ITEM_SET_RTC}, {true, PANEL_ITEM_WRITE}};
    for (const auto& row : rows) {
        HmiScript s;
        s.p.m_bSimulating = row.running;
        s.machine->Show();
        s.Keys("OK");
        EXPECT_EQ(PANEL_MODE_STATUS, s.p.m_nPanelScreenMode) << "OK alone: nothing";
        s.Keys("SEL+OK");
        EXPECT_EQ(PANEL_MODE_MENU, s.p.m_nPanelScreenMode) << row.running;
        EXPECT_EQ(row.item, s.p.m_nPanelMenuItem);
        EXPECT_EQ(1, s.p.m_bClockShortcut);
        EXPECT_EQ(PANEL_PAGE_CLOCK, s.machine->PageId());
        s.Keys("SEL");
        EXPECT_EQ(PANEL_EDIT_NONE, s.p.m_nPanelEditState) << "unlinked, SEL edits no clock";
        s.Keys("ESC");
        EXPECT_EQ(PANEL_MODE_STATUS, s.p.m_nPanelScreenMode) << "ESC: back to the status screen";
        EXPECT_EQ(0, s.p.m_bClockShortcut);
        EXPECT_EQ("I.123456789ABC  ", s.Line(0));
    }
    HmiScript s;
    s.p.m_bSimulating = 1;
    s.p.m_StatusImage[STATUS_H] = 1;
    UpdateActiveHmiScreens(s.p);
    s.machine->Show();
    s.Keys("SEL+OK");
    EXPECT_EQ(PANEL_MODE_STATUS, s.p.m_nPanelScreenMode) << "a screen switched on keeps OK for its fields";
}

} // namespace
