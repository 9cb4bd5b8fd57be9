// The FBD menu's items on the shared item pages, driven by key scripts
// through the panel machine: OK entering each item by layout and series
// and ESC back to its line; the parameter item's block switch; the data
// register list; the clock and summer/winter time pages with the FBD keys;
// the network pages, offline into the station and linked against the relay
// emulator.
#include "tests/panel_ladder_model/PanelFixture.h"
#include "tests/support/RelayLinkFixture.h"
#include "tests/fbd_model/FbdStationFixture.h"

#include "fbd/CDR.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "fbd/ElementFactory.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdPanelStation.h"
#include "panel/PanelPage.h"
#include "tests/support/PanelKeyScript.h"

#include <sstream>

namespace {

class FbdItems {
public:
    explicit FbdItems(bool hx5 = true) : station(p, [this] { ++modified; })
    {
        station.m_pcClock = FixedClock;
        p.m_nSeries = hx5 ? 0 : 1;
        p.m_nMenuLanguage = PANEL_LANG_ENGLISH;
        machine = std::make_unique<CPanelMachine>(station);
        machine->Show();
    }
    ~FbdItems() { p.m_ItemList.DeleteAll(); }

    void Keys(const std::string& script) { PressKeys(*machine, script, &effects); }
    // ESC to the list, Down `line` times, OK.
    void Enter(int line)
    {
        std::string keys = "ESC";
        for (int i = 0; i < line; ++i)
            keys += " DOWN";
        Keys(keys + " OK");
    }
    std::string Line(int line) const
    {
        const CPanelLcd& lcd = machine->Lcd();
        const int base = LCD_COLUMNS * PanelPageOf(*machine, machine->PageId()).TopLine(*machine);
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
        {
            const int g = lcd.Cell(base + LCD_COLUMNS * line + c);
            text += g == LCD_GLYPH_CURSOR ? '>' : CellChar(g);
        }
        return text;
    }
    std::string Screen() const { return Line(0) + "|" + Line(1) + "|" + Line(2) + "|" + Line(3); }
    CItemBase& Add(int type, const char* name)
    {
        CItemBase* e = CreateElementOfType(type);
        e->SetName(name);
        p.m_ItemList.Add(e);
        return *e;
    }
    int Cursor() const { return p.m_nPanelCursor; }
    int State() const { return p.m_nPanelEditState; }

    CFBDProgram p;
    FbdPanelStation station;
    std::unique_ptr<CPanelMachine> machine;
    PanelEffects effects;
    int modified = 0;
};

} // namespace

// Every item of the list reaches its page by OK and ESC returns to its
// line, the list scrolled to show it; items of the other series or layout
// leave the list as it is.
TEST(FbdMenuItemsTest, OkEntersEachItemAndEscReturnsToItsLine)
{
    struct Row {
        const char* what;
        bool hx5;
        bool running;
        int line;
        int page;
        int cursor;
        const char* line0;
    } rows[] = {
        {"parameter: the first block", true, false, 1, PANEL_PAGE_FBD_ITEM, 0, nullptr},
        {"data registers", true, false, 3, PANEL_PAGE_REGISTERS, 3, "DR01= 00000     "},
        {"clock, STOP", true, false, 8, PANEL_PAGE_CLOCK, 13, "SET RTC     Vx.x"},
        {"clock, RUN", true, true, 5, PANEL_PAGE_CLOCK, 21, "SET RTC     Vx.x"},
        {"clock, older series", false, false, 8, PANEL_PAGE_CLOCK, 13, "SET RTC     Vx.x"},
        {"network configuration", true, false, 15, PANEL_PAGE_NETCONFIG, 0, ">IP ADDRESS     "},
        {"network I/O", true, false, 16, PANEL_PAGE_NET_IO, 14, nullptr},
        {"network I/O status, RUN", true, true, 9, PANEL_PAGE_NET_IO, 14, nullptr},
        {"Modbus", true, false, 17, PANEL_PAGE_MODBUS, 31, "MODBUS TCP      "},
        {"mail", true, false, 18, PANEL_PAGE_MAIL, 15, nullptr},
    };
    for (const Row& row : rows) {
        FbdItems menu(row.hx5);
        menu.Add(ELEM_TIMER, "B1");
        menu.p.m_bSimulating = row.running;
        menu.Enter(row.line);
        EXPECT_EQ(row.page, menu.machine->PageId()) << row.what;
        EXPECT_EQ(row.line + 1, menu.p.m_nPanelMenuItem) << row.what;
        EXPECT_EQ(row.cursor, menu.Cursor()) << row.what;
        if (row.line0) {
            EXPECT_EQ(row.line0, menu.Line(0)) << row.what;
        }
        menu.Keys("ESC");
        EXPECT_EQ(PANEL_PAGE_MAIN_MENU, menu.machine->PageId()) << row.what;
        EXPECT_EQ(LCD_COLUMNS * row.line, menu.Cursor()) << row.what;
        const int top = PanelPageOf(*menu.machine, menu.machine->PageId()).TopLine(*menu.machine);
        EXPECT_TRUE(row.line >= top && row.line < top + LCD_LINES) << row.what << ": the item's line shown";
        EXPECT_EQ(LCD_GLYPH_CURSOR, menu.machine->Lcd().Cell(menu.Cursor())) << row.what;
    }
    FbdItems older(false);
    older.Enter(3);
    EXPECT_EQ(PANEL_ITEM_MAIN, older.p.m_nPanelMenuItem) << "no data registers on the older series";
}

// Left and Right on the block cell switch the shown block, around the
// diagram's blocks; an empty diagram shows an empty page.
TEST(FbdMenuItemsTest, ParameterItemStepsThroughTheBlocks)
{
    FbdItems menu;
    menu.Add(ELEM_OUTPUT, "Q01");
    menu.Add(ELEM_TIMER, "B1");
    menu.Add(ELEM_COUNTER, "B2");
    menu.Enter(1);
    EXPECT_EQ("B1", std::string(menu.p.m_strPanelElement));
    const char* const steps[][2] = {{"RIGHT", "B2"}, {"RIGHT", "B1"}, {"LEFT", "B2"}, {"LEFT", "B1"}};
    for (const auto& step : steps) {
        menu.Keys(step[0]);
        EXPECT_EQ(step[1], std::string(menu.p.m_strPanelElement)) << step[0];
        EXPECT_EQ(0, menu.Cursor());
    }
    menu.Keys("ESC");
    EXPECT_EQ(LCD_COLUMNS, menu.Cursor());

    // Between two-page blocks Left keeps the page indicator, Right opens on
    // page 1; a block of one page between them resets it.
    FbdItems pages;
    pages.Add(ELEM_AR, "B1");
    pages.Add(ELEM_MX, "B2");
    pages.Add(ELEM_TIMER, "B3");
    pages.Enter(1);
    const char* const turns[][3] = {
        {"RIGHT DOWN DOWN DOWN", "B2", "2"}, {"LEFT", "B1", "2"}, {"RIGHT", "B2", "1"},
        {"DOWN DOWN DOWN LEFT", "B1", "2"},  {"LEFT", "B3", ""},  {"LEFT", "B2", "1"},
    };
    for (const auto& turn : turns) {
        pages.Keys(turn[0]);
        EXPECT_EQ(turn[1], std::string(pages.p.m_strPanelElement)) << turn[0];
        if (*turn[2]) {
            EXPECT_EQ(turn[2][0], pages.Line(3)[15]) << turn[0] << " on " << turn[1];
        }
        EXPECT_EQ(0, pages.Cursor());
    }

    FbdItems empty;
    empty.Enter(1);
    EXPECT_EQ(PANEL_ITEM_PARAMETER - 1, empty.p.m_nPanelMenuItem);
    EXPECT_EQ("                ", empty.Line(0));
    empty.Keys("RIGHT ESC");
    EXPECT_EQ(LCD_COLUMNS, empty.Cursor());
}

// The list shows the DR blocks' constants; an edit stores into the block of
// the line's number as a panel edit.
TEST(FbdMenuItemsTest, DataRegisterListEditsTheBlocksConstant)
{
    FbdItems menu;
    CDR& dr = static_cast<CDR&>(menu.Add(ELEM_DR, "B1"));
    dr.m_nRegister = 3;
    dr.m_nPreset = 42;
    menu.Enter(3);
    EXPECT_EQ("DR03= 00042     ", menu.Line(2));
    const int undo = menu.p.m_nUndoPosition;
    menu.Keys("DOWN DOWN SEL UP OK");
    EXPECT_EQ(43, static_cast<CDR*>(menu.p.m_ItemList.FindByName("B1"))->m_nPreset);
    EXPECT_EQ(undo + 1, menu.p.m_nUndoPosition) << "one edit through the program's door";
    EXPECT_EQ(1, menu.modified);
    menu.Keys("UP SEL");
    EXPECT_EQ(PANEL_EDIT_NONE, menu.State()) << "no block numbered 2: nothing to edit";
}

// A register whose value is wired shows its source where the constant
// stands; a constant stored there takes the wire's place, in the station
// file too.
TEST(FbdMenuItemsTest, DataRegisterListShowsAWiredSourceAndAConstantReplacesIt)
{
    fbd_station::UseProgramDirectory();
    FbdItems menu;
    menu.p.m_nModel = 8;
    menu.p.LoadModelTables();
    CItemBase* ai = nullptr;
    CItemBase* dr = nullptr;
    ASSERT_EQ(FBD_PLACE_DONE, menu.p.PlaceElement(ELEM_AINPUT, CPoint(100, 100), {}, &ai));
    ASSERT_EQ(FBD_PLACE_DONE, menu.p.PlaceElement(ELEM_DR, CPoint(300, 100), {}, &dr));
    const CString name = dr->m_strName;
    static_cast<CDR*>(dr)->m_nRegister = 4;
    static_cast<CDR*>(dr)->m_nPreset = 7;
    menu.p.WirePins(menu.p.FindPin(ai->m_strName, 0, PIN_OUTPUT), menu.p.FindPin(name, 2, PIN_INPUT));
    ASSERT_EQ(ai->m_strName, menu.p.PanelPinSource(name, 2));
    menu.Enter(3);
    menu.Keys("DOWN DOWN DOWN");
    EXPECT_EQ("DR04=  A01      ", menu.Line(3)) << "the source in columns 6-9";
    const int undo = menu.p.m_nUndoPosition;
    menu.Keys("SEL UP OK");
    EXPECT_EQ("DR04= 00008     ", menu.Line(3));
    const CDR* stored = static_cast<const CDR*>(menu.p.m_ItemList.FindByName(name));
    EXPECT_EQ(8, stored->m_nPreset);
    EXPECT_EQ(CString(), menu.p.PanelPinSource(name, 2)) << "the constant clears the wire";
    EXPECT_EQ(undo + 1, menu.p.m_nUndoPosition);

    const std::string path = MakeTestDir("FbdMenuItems") + "/register.hxf";
    ASSERT_TRUE(fbd_station::SaveFbd(menu.p, path));
    CFBDProgram reloaded;
    ASSERT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
    EXPECT_EQ(8, static_cast<const CDR*>(reloaded.m_ItemList.FindByName(name))->m_nPreset);
    EXPECT_EQ(CString(), reloaded.PanelPinSource(name, 2));
}

// Offline the clock cannot be set (SEL does nothing); Up and Down switch to
// the summer/winter time page with the cursor kept. There SEL edits, SEL on
// the mode cell steps the mode, Left and Right walk the user's fields
// round, Up and Down step them, OK stores the rule.
TEST(FbdMenuItemsTest, ClockItemOfflineEditsTheSummerTimeRule)
{
    FbdItems menu;
    menu.p.m_DaylightRules[0][0] = 3;
    menu.p.m_DaylightRules[0][2] = 0;
    menu.p.m_DaylightRules[2][0] = 1;
    menu.p.m_DaylightRules[2][2] = 0;
    menu.Enter(8);
    menu.Keys("SEL");
    EXPECT_EQ(PANEL_EDIT_NONE, menu.State()) << "offline the clock is not edited";
    menu.Keys("UP");
    EXPECT_EQ("SUMTIME SET     ", menu.Line(0));
    EXPECT_EQ(13, menu.Cursor());
    menu.Keys("DOWN");
    EXPECT_EQ("SET RTC     Vx.x", menu.Line(0));
    menu.Keys("DOWN SEL");
    EXPECT_EQ(PANEL_EDIT_VALUE, menu.State());
    EXPECT_EQ(16, menu.Cursor());
    menu.Keys("SEL");
    EXPECT_EQ("EUROPE      H:00", menu.Line(1));
    EXPECT_EQ("SUM    M:03 W:00", menu.Line(2));
    menu.Keys("UP RIGHT");
    EXPECT_EQ(16, menu.Cursor()) << "Up does not step the mode; no walk outside the user's mode";
    menu.Keys("SEL SEL");
    EXPECT_EQ("OTHER       H:00", menu.Line(1));
    struct Step {
        const char* keys;
        int cursor;
    } walk[] = {{"RIGHT", 31}, {"RIGHT", 42}, {"LEFT LEFT LEFT", 63}, {"RIGHT", 16}};
    for (const Step& s : walk) {
        menu.Keys(s.keys);
        EXPECT_EQ(s.cursor, menu.Cursor()) << s.keys;
    }
    menu.Keys("RIGHT UP RIGHT DOWN");
    EXPECT_EQ("OTHER       H:01", menu.Line(1)) << "the hour 00 up";
    EXPECT_EQ("SUM    M:12", menu.Line(2).substr(0, 11)) << "month 01 down to 12";
    menu.Keys("OK");
    EXPECT_EQ(3, menu.p.m_nDaylightSaving);
    EXPECT_EQ(12, menu.p.m_DaylightRules[2][0]);
    EXPECT_EQ(1, menu.p.m_DaylightRules[2][2]);
    EXPECT_EQ(64, menu.Cursor());
    EXPECT_EQ(PANEL_EDIT_NONE, menu.State());
}

// What the clock item allows by layout and by what runs: the summer time
// page's edit (RUN layout: off the relay), its mode stepped by SEL (STOP:
// nothing running; RUN: simulating), its dates walked (STOP only), and the
// clock walked (RUN layout: only while monitoring).
TEST(FbdMenuItemsTest, ClockItemKeysByLayoutAndWhatRuns)
{
    struct Row {
        const char* what;
        int line; // 8 STOP, 5 RUN
        bool simulating, monitoring, linked;
        bool simulateOnThePage;
        const char* keys;
        int state;
        int cursor;
        int mode; // the edited summer time mode, -1 not checked
    } rows[] = {
        {"STOP: SEL steps the mode", 8, false, false, false, false, "DOWN SEL SEL", PANEL_EDIT_VALUE, 16, 1},
        {"STOP, simulation started: the mode stays", 8, false, false, false, true, "DOWN SEL SEL", PANEL_EDIT_VALUE,
         16, 0},
        {"STOP: the user's dates walked", 8, false, false, false, false, "DOWN SEL SEL SEL SEL RIGHT",
         PANEL_EDIT_VALUE, 31, 3},
        {"STOP, linked: the clock walked", 8, false, false, true, false, "SEL RIGHT", PANEL_EDIT_VALUE, 24, -1},
        {"RUN, simulating: SEL steps the mode", 5, true, false, false, false, "DOWN SEL SEL", PANEL_EDIT_VALUE, 16,
         1},
        {"RUN: the user's dates not walked", 5, true, false, false, false, "DOWN SEL SEL SEL SEL RIGHT",
         PANEL_EDIT_VALUE, 16, 3},
        {"RUN, linked: no summer time edit", 5, true, false, true, false, "DOWN SEL", PANEL_EDIT_NONE, 21, -1},
        {"RUN, monitoring: the mode stays", 5, false, true, false, false, "DOWN SEL SEL", PANEL_EDIT_VALUE, 16, 0},
        {"RUN, linked, simulating: the clock not walked", 5, true, false, true, false, "SEL RIGHT", PANEL_EDIT_VALUE,
         21, -1},
        {"RUN, monitoring: the clock walked", 5, false, true, true, false, "SEL RIGHT", PANEL_EDIT_VALUE, 24, -1},
    };
    for (const Row& row : rows) {
        FbdItems menu;
        menu.p.m_bSimulating = row.simulating;
        menu.p.m_bMonitoring = row.monitoring;
        menu.p.m_bRelayRunning = row.monitoring;
        menu.p.m_bLinked = row.linked;
        menu.Enter(row.line);
        menu.p.m_bSimulating |= row.simulateOnThePage;
        menu.Keys(row.keys);
        EXPECT_EQ(row.state, menu.State()) << row.what;
        EXPECT_EQ(row.cursor, menu.Cursor()) << row.what;
        if (row.mode >= 0) {
            EXPECT_EQ(row.mode, menu.p.m_PanelDigits[16]) << row.what;
        }
    }
}

// Offline the network pages store into the station: the list scrolls, an
// octet above 255 is stored as 255, ESC drops an edit and steps back.
TEST(FbdMenuItemsTest, NetworkAddressStoredOffline)
{
    FbdItems menu;
    menu.Enter(15);
    menu.Keys("DOWN DOWN DOWN DOWN");
    EXPECT_EQ(">IAP SET        ", menu.Line(3)) << "window on lines 1-4";
    menu.Keys("UP UP UP UP OK");
    EXPECT_EQ(30, menu.Cursor());
    menu.Keys("SEL LEFT LEFT LEFT LEFT LEFT LEFT LEFT LEFT LEFT LEFT LEFT LEFT");
    EXPECT_EQ(16, menu.Cursor()) << "Left stops on the first digit";
    menu.Keys("UP UP UP RIGHT UP OK");
    EXPECT_EQ(255, menu.p.m_ipAddress[0]);
    EXPECT_EQ("255.000.000.000 ", menu.Line(1));
    EXPECT_TRUE(menu.effects.frames.empty());
    menu.Keys("ESC");
    EXPECT_EQ(0, menu.Cursor());
    menu.Keys("ESC");
    EXPECT_EQ(PANEL_PAGE_MAIN_MENU, menu.machine->PageId());
    EXPECT_EQ(15 * LCD_COLUMNS, menu.Cursor());
}

// The FBD kind's own keys on the network pages: ESC dropping an edit puts
// the cursor on the address's last digit, and the operand kind steps in
// the rings I Q M N and T C DR, the number starting again from 01.
TEST(FbdMenuItemsTest, NetworkKeysOfTheFbdKind)
{
    struct Row {
        const char* what;
        int type; // of the first J entry, number 20
        int line;
        const char* keys;
        int cursor;
        int shownLine;
        const char* text;
    } rows[] = {
        {"ESC drops an address edit", 6, 15, "OK SEL LEFT LEFT LEFT UP ESC", 30, 1, "000.000.000.000 "},
        {"ESC drops an entry edit", 6, 16, "OK DOWN SEL UP ESC", 46, 3, "SET:  M20       "},
        {"Up: M to N", 6, 16, "OK DOWN SEL UP", 54, 3, "SET:  N01       "},
        {"Up around the ring to I", 6, 16, "OK DOWN SEL UP UP", 54, 3, "SET:  I01       "},
        {"Down: M to Q", 6, 16, "OK DOWN SEL DOWN", 54, 3, "SET:  Q01       "},
        {"Up: C to DR", 8, 16, "OK DOWN SEL UP", 54, 3, "SET: DR01       "},
        {"Up: DR to T", 8, 16, "OK DOWN SEL UP UP", 54, 3, "SET:  T01       "},
        {"Down: T to DR", 7, 16, "OK DOWN SEL DOWN", 54, 3, "SET: DR01       "},
    };
    for (const Row& row : rows) {
        FbdItems menu;
        menu.p.m_NetInputs[0].m_nType = row.type;
        menu.p.m_NetInputs[0].m_nNumber = 0x20;
        menu.Enter(row.line);
        menu.Keys(row.keys);
        EXPECT_EQ(row.cursor, menu.Cursor()) << row.what;
        EXPECT_EQ(row.text, menu.Line(row.shownLine)) << row.what;
    }
    FbdItems stored;
    stored.p.m_NetInputs[0].m_nNumber = 0x20;
    stored.Enter(16);
    stored.Keys("OK DOWN SEL UP OK");
    EXPECT_EQ(26, stored.p.m_NetInputs[0].m_nType) << "M to N stored";
    EXPECT_EQ(1, stored.p.m_NetInputs[0].m_nNumber);
}

// Texts longer than their three lines stop there: the labels after them
// stay readable and nothing is written past the page.
TEST(FbdMenuItemsTest, LongMailTextsKeepToTheirLines)
{
    FbdItems menu;
    menu.p.m_bMailUserDefined = 1;
    menu.p.m_mailUser.m_strSender = CString(std::string(70, 's').c_str());
    menu.p.m_mailUser.m_strPassword = CString(std::string(70, 'p').c_str());
    menu.p.m_mailUser.m_strReceiver = CString(std::string(5000, 'r').c_str());
    menu.Enter(18);
    menu.Keys("DOWN DOWN");
    EXPECT_EQ(std::string(16, 's'), menu.Line(3));
    menu.Keys("DOWN");
    EXPECT_EQ("PASSWORD        ", menu.Line(0));
    for (int cell = 15 * LCD_COLUMNS; cell < 16 * LCD_COLUMNS; ++cell)
        EXPECT_EQ(LCD_GLYPH_STAR, menu.machine->Lcd().Cell(cell)) << "masked, " << cell;
    menu.Keys("DOWN");
    EXPECT_EQ("RECEIVE MAIL    ", menu.Line(0));
    EXPECT_EQ(std::string(16, 'r'), menu.Line(3));
    for (int cell = 20 * LCD_COLUMNS; cell < 40 * LCD_COLUMNS; ++cell)
        ASSERT_EQ(LCD_GLYPH_BLANK, menu.machine->Lcd().Cell(cell)) << cell;
}

// The items against the relay emulator: entering the network item reads the
// addresses, a stored address is written at once, and the clock is set.
class FbdMenuItemsLinkedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        controller.SetStationId(1);
        menu.p.m_nStationId = 1;
        ASSERT_TRUE(emulator.StartTcp());
        ASSERT_TRUE(OpenOnEmulator(menu.p.m_serial, emulator, true));
        menu.p.m_bLinked = 1;
    }
    void TearDown() override
    {
        menu.p.m_serial.Close();
        emulator.Stop();
    }
    std::vector<std::string> Sent(size_t from) const
    {
        const std::vector<std::string> letters = controller.RequestLog();
        return std::vector<std::string>(letters.begin() + long(std::min(from, letters.size())), letters.end());
    }

    FbdItems menu;
    CRelayController controller;
    CRelayEmulator emulator{controller};
};

TEST_F(FbdMenuItemsLinkedTest, NetworkItemReadsOnEntryAndWritesTheStoredAddress)
{
    menu.Enter(15);
    const std::vector<std::string> read = Sent(0);
    ASSERT_FALSE(read.empty());
    EXPECT_EQ("SRI", read.front());
    const size_t before = controller.RequestLog().size();
    menu.Keys("DOWN OK SEL UP OK");
    EXPECT_EQ(std::vector<std::string>{"SWI"}, Sent(before));
}

// The firmware update asks the frame for its command only on YES; either
// answer returns to the list's line with the window on lines 1-4.
TEST_F(FbdMenuItemsLinkedTest, FirmwareUpdateAnsweredOnItsPage)
{
    menu.Enter(15);
    menu.Keys("DOWN DOWN DOWN DOWN OK");
    EXPECT_EQ(48, menu.Cursor()) << "opens on NO";
    menu.Keys("OK");
    EXPECT_EQ(0, menu.effects.command);
    EXPECT_EQ(64, menu.Cursor());
    EXPECT_EQ(">IAP SET        ", menu.Line(3));
    menu.Keys("OK UP OK");
    EXPECT_EQ(PANEL_COMMAND_FIRMWARE_UPDATE, menu.effects.command);
    EXPECT_EQ(64, menu.Cursor());
}

// SEL takes the relay's clock and starts on the year's units; Left wraps
// from the year to the minute; a day past the month's end is clamped when
// the clock is written.
TEST_F(FbdMenuItemsLinkedTest, ClockPageSetsTheRelaysClock)
{
    RelayClockTime = {23, 1, 31, 2, 10, 20, 5};
    menu.Enter(8);
    menu.Keys("SEL");
    EXPECT_EQ(PANEL_EDIT_VALUE, menu.State());
    EXPECT_EQ(21, menu.Cursor());
    menu.Keys("LEFT LEFT");
    EXPECT_EQ(43, menu.Cursor()) << "the walk wraps";
    menu.Keys("UP LEFT LEFT LEFT UP");
    EXPECT_EQ("  2023.02.28    ", menu.Line(1)) << "January 31 to February: the day kept in the month";
    menu.Keys("OK");
    EXPECT_EQ(PANEL_EDIT_NONE, menu.State());
    const RelayControllerClock c = controller.Clock();
    EXPECT_EQ(23, c.year);
    EXPECT_EQ(2, c.month);
    EXPECT_EQ(28, c.day);
    EXPECT_EQ(2, c.weekday) << "Tuesday";
    EXPECT_EQ(21, c.minute);
    EXPECT_EQ(24, menu.Cursor()) << "the cursor kept";
}
