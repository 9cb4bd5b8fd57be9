// The FBD station's menu driven by key scripts through the panel machine:
// the list's OK by layout and series, the confirmation pages and what they
// ask of the frame, the refusal while a password is set, and the setting
// pages' keys and commits, offline into the station and linked against the
// relay emulator (failed reads included).
#include "tests/panel_ladder_model/PanelFixture.h"
#include "tests/support/RelayLinkFixture.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/EElemType.h"
#include "link/StationSettingFields.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdMenuPages.h"
#include "panel_fbd/FbdPanelStation.h"
#include "tests/support/PanelKeyScript.h"

#include <functional>
#include <sstream>

namespace {

// A glyph read back as a character: text as itself, the marks as below.
//   > cursor marker  * solid block or star  ! wide check  % cross  & check
char MenuChar(int g)
{
    switch (g) {
    case LCD_GLYPH_SOLID: return '@';
    case LCD_GLYPH_CHECK_WIDE: return '!';
    case LCD_GLYPH_CROSS: return '%';
    case LCD_GLYPH_CHECK: return '&';
    default: break;
    }
    return g >= LCD_GLYPH_BLANK && g < LCD_GLYPH_BLANK + 95 ? char(g - LCD_GLYPH_OFFSET) : '?';
}

class FbdMenu {
public:
    explicit FbdMenu(bool hx5 = true) : station(p, [this] { ++modified; })
    {
        station.m_pcClock = FixedClock;
        p.m_nSeries = hx5 ? 0 : 1;
        machine = std::make_unique<CPanelMachine>(station);
        machine->Show();
    }
    ~FbdMenu() { p.m_ItemList.DeleteAll(); }

    void Keys(const std::string& script) { PressKeys(*machine, script, &effects); }
    // "ESC" then Down n times and OK: the item of line n entered.
    void Enter(int line)
    {
        std::string keys = "ESC";
        for (int i = 0; i < line; ++i)
            keys += " DOWN";
        Keys(keys + " OK");
    }
    std::string Line(int line) const
    {
        const PanelScreen screen = machine->Screen();
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            text += MenuChar(screen.cells[LCD_COLUMNS * line + c]);
        return text;
    }
    std::string Screen() const { return Line(0) + "|" + Line(1) + "|" + Line(2) + "|" + Line(3); }

    CFBDProgram p;
    FbdPanelStation station;
    std::unique_ptr<CPanelMachine> machine;
    PanelEffects effects;
    int modified = 0;
};

void Simulating(CFBDProgram& p) { p.m_bSimulating = 1; }

// A line as the row writes it, blanks added up to the 16 columns.
std::string Padded(const char* text)
{
    std::string line(text);
    line.resize(LCD_COLUMNS, ' ');
    return line;
}

struct MenuRow {
    const char* what;
    bool hx5;
    std::function<void(CFBDProgram&)> setUp;
    int line;         // the list line OK enters
    const char* keys; // then these
    const char* lines[4];
    int cursor;
    int command;
};

void RunMenuRows(const std::vector<MenuRow>& rows)
{
    for (const MenuRow& row : rows) {
        FbdMenu menu(row.hx5);
        if (row.setUp)
            row.setUp(menu.p);
        menu.Enter(row.line);
        menu.Keys(row.keys);
        for (int l = 0; l < 4; ++l)
            EXPECT_EQ(Padded(row.lines[l]), menu.Line(l)) << row.what << " line " << l;
        EXPECT_EQ(row.cursor, menu.p.m_nPanelCursor) << row.what;
        EXPECT_EQ(row.command, menu.effects.command) << row.what;
    }
}

} // namespace

TEST(FbdMenuTest, ConfirmationPagesByLayoutAndSeries)
{
    const char* const list[4] = {" FBD", " PARAMETER", ">RUN", " DATA REGISTER"};
    RunMenuRows({
        {"STOP: the run page opens on YES", true, nullptr, 2, "", {"RUN PLC", "", ">YES", " NO"}, 32, 0},
        {"Down moves to NO, Up back", true, nullptr, 2, "DOWN UP DOWN", {"RUN PLC", "", " YES", ">NO"}, 48, 0},
        {"YES runs the frame's Run and returns to the list", true, nullptr, 2, "OK",
         {list[0], list[1], list[2], list[3]}, 32, PANEL_COMMAND_RUN},
        {"NO only returns", true, nullptr, 2, "DOWN OK", {list[0], list[1], list[2], list[3]}, 32, 0},
        {"RUN: the stop page", true, Simulating, 2, "", {"STOP PLC", "", ">YES", " NO"}, 32, 0},
        {"RUN: YES stops", true, Simulating, 2, "OK", {list[0], list[1], ">STOP", list[3]}, 32,
         PANEL_COMMAND_STOP},
        {"HX5 PLC to card opens on NO", true, nullptr, 5, "", {"PLC->CARD", "", " YES", ">NO"}, 48, 0},
        {"OK there right away is NO", true, nullptr, 5, "OK", {" RUN", " DATA REGISTER", " CLEAR PROG.", ">PLC->CARD"},
         80, 0},
        {"Up reaches YES on the card page", true, nullptr, 6, "UP", {"CARD->PLC", "", ">YES", " NO"}, 32, 0},
        {"RUN output record opens on NO", true, Simulating, 8, "UP DOWN", {"OUTPUT RECORD", "", " YES", ">NO"}, 48, 0},
        {"format card", true, nullptr, 14, "", {"FORMAT CARD", "", " YES", ">NO"}, 48, 0},
        {"initial: the stored choice checked", true, nullptr, 12, "", {" INITIAL", "", ">STATUS      &", " HMI"}, 32, 0},
        {"initial: OK on the second stores it", true, nullptr, 12, "DOWN OK",
         {" ANALOG SET", " PASSWORD", " LANGUAGE", ">INITIAL"}, 192, 0},
        {"older series: line 3 enters nothing", false, nullptr, 3, "", {" FBD", " PARAMETER", " RUN", ">DATA REGISTER"},
         48, 0},
        {"older series RUN: output record listed, OK enters nothing", false, Simulating, 8, "",
         {" SET RTC", " PASSWORD", " LANGUAGE", ">OUTPUT RECORD"}, 128, 0},
        {"older series RUN: the walk ends on the network status line", false, Simulating, 12, "",
         {" PASSWORD", " LANGUAGE", " OUTPUT RECORD", ">NET IO STATUS"}, 144, 0},
    });
}

// Commands that need the relay tell that it is not linked instead; Write
// and Read of the older series run at once from the list.
TEST(FbdMenuTest, DeviceCommandsAskTheFrameOnlyWhenLinked)
{
    struct Row {
        const char* what;
        bool hx5;
        bool linked;
        int line;
        const char* keys;
        int command;
        bool running = false;
    } rows[] = {
        {"older series Write at once, offline", false, false, 5, "", 0},
        {"older series Write at once", false, true, 5, "", PANEL_COMMAND_WRITE},
        {"older series Read at once", false, true, 6, "", PANEL_COMMAND_READ},
        {"card to PLC confirmed", true, true, 6, "UP OK", PANEL_COMMAND_CARD_TO_PLC},
        {"PLC to card offline", true, false, 5, "UP OK", 0},
        {"format confirmed", true, true, 14, "UP OK", PANEL_COMMAND_FORMAT_CARD},
        {"output record confirmed", true, true, 13, "UP OK", PANEL_COMMAND_OUTPUT_RECORD},
        {"RUN: output record reached by Up", true, true, 8, "UP OK", PANEL_COMMAND_OUTPUT_RECORD, true},
    };
    for (const Row& row : rows) {
        FbdMenu menu(row.hx5);
        menu.p.m_bLinked = row.linked;
        menu.p.m_bSimulating = row.running;
        menu.Enter(row.line);
        menu.Keys(row.keys);
        EXPECT_EQ(row.command, menu.effects.command) << row.what;
        EXPECT_EQ(row.linked ? "" : PANEL_NOT_LINKED_TEXT, std::string(menu.effects.message.GetString())) << row.what;
        EXPECT_EQ(PANEL_ITEM_MAIN, menu.p.m_nPanelMenuItem) << row.what << ": back on the list";
        EXPECT_EQ(LCD_COLUMNS * row.line, menu.p.m_nPanelCursor) << row.what;
    }
}

TEST(FbdMenuTest, ClearProgramDeletesTheDiagramAsOneUndoStep)
{
    FbdMenu menu;
    CItemBase* q = CreateElementOfType(ELEM_OUTPUT);
    q->SetName("Q01");
    menu.p.m_ItemList.Add(q);
    menu.p.PushUndo();
    const int undo = menu.p.m_nUndoPosition;
    menu.Enter(4);
    menu.Keys("DOWN OK");
    EXPECT_EQ(1, menu.p.m_ItemList.GetCount()) << "NO keeps the diagram";
    menu.Keys("ESC");
    menu.Enter(4);
    EXPECT_EQ("CLEAR PROG.     ", menu.Line(0)) << "the title from column 0";
    menu.Keys("OK");
    EXPECT_EQ(0, menu.p.m_ItemList.GetCount());
    EXPECT_EQ(undo + 1, menu.p.m_nUndoPosition);
    EXPECT_TRUE(menu.p.Undo()) << "one step brings the diagram back";
    EXPECT_EQ(1, menu.p.m_ItemList.GetCount());
    EXPECT_EQ(1, menu.modified);
    EXPECT_EQ(64, menu.p.m_nPanelCursor);
}

// Items 1, 5, 6, 7 and 13 are refused for a second while a password is
// set: the password word with the refusal mark over the shown lines.
TEST(FbdMenuTest, APasswordRefusesGuardedItemsForASecond)
{
    FbdMenu menu;
    menu.Keys("ESC");
    menu.p.m_nPassword = 0x1234;
    menu.Keys("OK");
    EXPECT_EQ("PASSWORD   !    ", menu.Line(0));
    EXPECT_EQ(PANEL_ITEM_MAIN, menu.p.m_nPanelMenuItem);
    menu.machine->OnTick(1000);
    EXPECT_EQ(">FBD            ", menu.Line(0)) << "the list back after the second";
    menu.Keys("DOWN DOWN DOWN DOWN OK");
    EXPECT_EQ("PASSWORD   !    ", menu.Line(0)) << "on the window's top line";
    menu.Keys("UP");
    EXPECT_EQ(" PARAMETER      ", menu.Line(0)) << "a key brings the list back";
    menu.Keys("DOWN DOWN DOWN OK");
    EXPECT_EQ(FBD_MENU_ITEM_SET, menu.p.m_nPanelMenuItem) << "the system item is not guarded";
}

TEST(FbdMenuTest, SystemPagesWalkTheirLinesAndSubPages)
{
    struct Row {
        const char* keys;
        int subPage;
        int cursor;
    } rows[] = {
        {"", 1, 14},
        {"LEFT DOWN", 1, 30},
        {"UP", 1, 13},
        {"UP UP", 1, 13},
        {"DOWN DOWN DOWN", 1, 62},
        {"DOWN DOWN DOWN DOWN", 2, 14},
        {"DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN", 3, 14},
        {"DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN", 3, 46},
        {"DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN UP", 2, 14},
        {"DOWN DOWN DOWN DOWN UP", 1, 14},
    };
    for (const Row& row : rows) {
        FbdMenu menu;
        menu.Enter(7);
        menu.Keys(row.keys);
        EXPECT_EQ(row.subPage, menu.p.m_nSetSubPage) << row.keys;
        EXPECT_EQ(row.cursor, menu.p.m_nPanelCursor) << row.keys;
    }
    FbdMenu menu;
    menu.Enter(7);
    menu.Keys("DOWN DOWN DOWN DOWN ESC");
    EXPECT_EQ(1, menu.p.m_nSetSubPage) << "leaving the item starts it on its first page again";
}

TEST(FbdMenuTest, SystemValuesShowStepAndCommitOffline)
{
    FbdMenu menu;
    menu.p.m_nStationId = 5;
    RemoteIoMode(menu.p) = 3;
    BacklightOn(menu.p) = 1;
    MRetainOff(menu.p) = 1;
    menu.Enter(7);
    EXPECT_EQ("MODULE ID    05 ", menu.Line(0));
    EXPECT_EQ("REMOTE I/O    S ", menu.Line(1));
    EXPECT_EQ("BACKLIGHT     ! ", menu.Line(2));
    EXPECT_EQ("M KEEP        % ", menu.Line(3));
    menu.Keys("SEL LEFT UP UP OK");
    EXPECT_EQ(25, menu.p.m_nStationId);
    EXPECT_EQ(PANEL_EDIT_NONE, menu.p.m_nPanelEditState);
    EXPECT_EQ(1, menu.modified);
    menu.Keys("DOWN SEL UP OK");
    EXPECT_EQ(1, RemoteIoMode(menu.p)) << "3 wraps to 1";
    menu.Keys("DOWN SEL DOWN ESC");
    EXPECT_EQ(1, BacklightOn(menu.p)) << "ESC drops the edit";
    EXPECT_EQ("BACKLIGHT     ! ", menu.Line(2));
    menu.Keys("DOWN DOWN DOWN DOWN DOWN SEL UP OK");
    EXPECT_EQ(2, menu.p.m_nSetSubPage);
    EXPECT_EQ(1, ZSetOn(menu.p)) << "the Z keys on";
}

// Up and Down step the four hexadecimal digits; OK sets a password where
// none is, removes the one set when it matches, and FFFF means none.
TEST(FbdMenuTest, PasswordPageSetsAndRemovesThePassword)
{
    FbdMenu menu;
    menu.Enter(10);
    EXPECT_EQ("PASSWORD   %    ", menu.Line(0));
    EXPECT_EQ("    0000        ", menu.Line(2));
    menu.Keys("SEL UP LEFT UP UP");
    EXPECT_EQ("    0021        ", menu.Line(2));
    menu.Keys("OK");
    EXPECT_EQ(0x21, menu.p.m_nPassword);
    EXPECT_EQ("PASSWORD   &    ", menu.Line(0));
    EXPECT_EQ("    ****        ", menu.Line(2));
    menu.Keys("SEL UP OK");
    EXPECT_EQ(0x21, menu.p.m_nPassword) << "a wrong code changes nothing";
    menu.Keys("SEL UP UP RIGHT UP OK");
    EXPECT_EQ(0, menu.p.m_nPassword) << "the right code removes it";
    menu.Keys("SEL DOWN LEFT DOWN LEFT DOWN LEFT DOWN");
    EXPECT_EQ("    FFFF        ", menu.Line(2));
    menu.Keys("OK");
    EXPECT_EQ(0, menu.p.m_nPassword) << "FFFF is no password";
}

TEST(FbdMenuTest, AnalogOffsetsStayWithinFiftyAndPairsFollowTheLines)
{
    FbdMenu menu;
    menu.p.m_nAnalogGain[1] = 123;
    menu.p.m_nAnalogOffset[1] = -7;
    menu.p.m_nAnalogSetFlag[1] = 0;
    menu.p.m_nAnalogOffset[2] = 40;
    menu.p.m_nAnalogSetFlag[2] = 1;
    menu.Enter(9);
    EXPECT_EQ(" 01 GAIN   123  ", menu.Line(0)) << "column 0 blank, the channel in 1-2";
    EXPECT_EQ("    OFFSET -07  ", menu.Line(1));
    EXPECT_EQ("    OFFSET +40  ", menu.Line(3));
    // Second channel's tens: with units 0, 4 -> 5 -> 0.
    menu.Keys("DOWN DOWN DOWN RIGHT SEL UP");
    EXPECT_EQ("    OFFSET +50  ", menu.Line(3));
    menu.Keys("RIGHT UP");
    EXPECT_EQ("    OFFSET +50  ", menu.Line(3)) << "units stay 0 under tens 5";
    menu.Keys("LEFT UP OK");
    EXPECT_EQ(0, menu.p.m_nAnalogOffset[2]);
    menu.Keys("DOWN");
    EXPECT_EQ(1, menu.p.m_nPanelAnalogPair) << "past the last line: channels 3 and 4";
    EXPECT_EQ(" 03 GAIN   010  ", menu.Line(0));
    EXPECT_EQ(11, menu.p.m_nPanelCursor);
    menu.Keys("UP");
    EXPECT_EQ(0, menu.p.m_nPanelAnalogPair);
    menu.Keys("UP");
    EXPECT_EQ(3, menu.p.m_nPanelAnalogPair) << "before channels 1 and 2: 7 and 8";
}

TEST(FbdMenuTest, LanguageListReachesEveryLanguageInBothLayouts)
{
    for (bool running : {false, true}) {
        FbdMenu menu;
        menu.p.m_nMenuLanguage = 1;
        menu.p.m_bSimulating = running;
        menu.Enter(running ? 7 : 11);
        menu.Keys("DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK");
        EXPECT_EQ(144, menu.p.m_nPanelCursor) << running;
        EXPECT_EQ(">T?RK?E       *&", menu.Line(3)) << "named in its own letters (Ü, Ç)";
        EXPECT_EQ(10, menu.p.m_nMenuLanguage) << running;
        menu.Keys("UP UP OK");
        EXPECT_EQ(8, menu.p.m_nMenuLanguage) << running;
        EXPECT_EQ(1, menu.p.m_nCharSet) << "9 and 10 share one setting: the last chosen stays starred";
    }
}

// The setting pages of a station linked to the relay emulator: entering
// reads the controller, OK reads its settings back and writes the one line.
class FbdMenuLinkedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        controller.SetStationId(12);
        menu.p.m_nStationId = 12;
        ASSERT_TRUE(emulator.StartTcp());
        ASSERT_TRUE(OpenOnEmulator(menu.p.m_serial, emulator, true));
        menu.p.m_bLinked = 1;
    }
    void TearDown() override
    {
        menu.p.m_serial.Close();
        emulator.Stop();
    }
    // The letters and data of the requests since `from`.
    std::vector<std::string> Sent(size_t from) const
    {
        const std::vector<std::string> letters = controller.RequestLog();
        const std::vector<std::string> data = controller.RequestDataLog();
        std::vector<std::string> out;
        for (size_t i = from; i < letters.size(); ++i)
            out.push_back(letters[i] + ":" + data[i]);
        return out;
    }

    FbdMenu menu;
    CRelayController controller;
    CRelayEmulator emulator{controller};
};

TEST_F(FbdMenuLinkedTest, SystemLinesWriteOneRequestAfterTheReadBack)
{
    controller.SetReplyData("SR", "310100");
    menu.Enter(7);
    EXPECT_EQ((std::vector<std::string>{"IR:", "SR:", "SRM:", "XR:", "SR:U"}), Sent(0)) << "read on entry";
    EXPECT_EQ("MODULE ID    12 ", menu.Line(0));
    EXPECT_EQ("REMOTE I/O    N ", menu.Line(1));
    size_t before = controller.RequestLog().size();
    menu.Keys("DOWN SEL UP OK");
    EXPECT_EQ((std::vector<std::string>{"IR:", "SR:", "XR:", "SRM:", "SR:U", "SW:310200"}), Sent(before));
    EXPECT_EQ(2, RemoteIoMode(menu.p));
    EXPECT_TRUE(menu.effects.message.IsEmpty());

    before = controller.RequestLog().size();
    menu.Keys("UP SEL UP OK");
    const std::vector<std::string> sent = Sent(before);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ("IW:13", sent.back()) << "the new ID, sent to the old one";
    EXPECT_EQ(13, controller.StationId());
    EXPECT_EQ(13, menu.p.m_nStationId);
    before = controller.RequestLog().size();
    menu.Keys("DOWN DOWN SEL UP OK");
    EXPECT_EQ("SW:310110", Sent(before).back()) << "later requests reach the new ID; the rest as read back";
}

// A read-back that fails writes nothing and says so; the edit stays in
// the station.
TEST_F(FbdMenuLinkedTest, AFailedReadBackWritesNothing)
{
    controller.SetReplyData("SR", "310100");
    menu.Enter(7);
    controller.SetFaultOn("XR", RelayFault::ErrorReply, -1, '2');
    const size_t before = controller.RequestLog().size();
    menu.Keys("DOWN SEL UP OK");
    for (const std::string& request : Sent(before))
        EXPECT_NE("SW", request.substr(0, 2)) << request;
    EXPECT_EQ("The controller's settings could not be read: nothing was written.",
              std::string(menu.effects.message.GetString()));
    EXPECT_EQ(2, RemoteIoMode(menu.p)) << "the edit kept";
}

// A write the controller refuses is told as such, not as a failed read.
TEST_F(FbdMenuLinkedTest, ARefusedWriteIsToldApartFromAFailedRead)
{
    controller.SetReplyData("SR", "310100");
    menu.Enter(7);
    controller.SetFaultOn("SW", RelayFault::ErrorReply, -1, '2');
    menu.Keys("DOWN SEL UP OK");
    EXPECT_EQ("The setting was not written to the controller.", std::string(menu.effects.message.GetString()));
    EXPECT_EQ(2, RemoteIoMode(menu.p)) << "the edit kept in the station";
}

// A read on entry that fails keeps what the station holds and shows it
// (the failed exchange drops the link, as every failed exchange does).
TEST_F(FbdMenuLinkedTest, AFailedSystemReadOnEntryKeepsTheStoredSettings)
{
    RemoteIoMode(menu.p) = 3;
    BacklightOn(menu.p) = 1;
    controller.SetFaultOn("SR", RelayFault::ErrorReply, -1, '2');
    menu.Enter(7);
    EXPECT_EQ("REMOTE I/O    S ", menu.Line(1));
    EXPECT_EQ("BACKLIGHT     ! ", menu.Line(2));
    EXPECT_EQ(3, RemoteIoMode(menu.p));
}

TEST_F(FbdMenuLinkedTest, AFailedAnalogReadOnEntryKeepsTheStoredChannel)
{
    menu.p.m_nAnalogGain[2] = 321;
    menu.p.m_nAnalogOffset[2] = -12;
    menu.p.m_nAnalogSetFlag[2] = 0;
    controller.SetFaultAfter(1, RelayFault::ErrorReply, -1, '2');
    menu.Enter(9);
    EXPECT_EQ("AR:1", Sent(0).front()) << "channel 1 read";
    EXPECT_EQ(" 02 GAIN   321  ", menu.Line(2));
    EXPECT_EQ("    OFFSET -12  ", menu.Line(3));
}

// What the controller answers is taken only as digits (and the offset's
// sign): a garbled channel keeps what the station holds, on the page and
// in the program, as a garbled state-memory field does.
TEST_F(FbdMenuLinkedTest, GarbledAnalogAndStateMemoryDigitsKeepTheStoredValues)
{
    const struct { const char* answer; int gain; int offset; } rows[] = {
        {"1Z3+05", 321, -12}, {"123*05", 321, -12}, {"123+0:", 321, -12}, {"123+05", 123, 5},
    };
    for (const auto& row : rows) {
        FbdMenu fresh;
        fresh.p.m_nStationId = 12;
        ASSERT_TRUE(OpenOnEmulator(fresh.p.m_serial, emulator, true));
        fresh.p.m_bLinked = 1;
        fresh.p.m_nAnalogGain[1] = 321;
        fresh.p.m_nAnalogOffset[1] = -12;
        fresh.p.m_nAnalogSetFlag[1] = 0;
        controller.SetReplyData("AR", row.answer);
        fresh.Enter(9);
        EXPECT_EQ(row.gain, fresh.p.m_nAnalogGain[1]) << row.answer;
        EXPECT_EQ(row.offset, fresh.p.m_nAnalogOffset[1]) << row.answer;
        EXPECT_EQ(row.offset > 0 ? 1 : 0, fresh.p.m_nAnalogSetFlag[1]) << row.answer;
        EXPECT_EQ(row.offset > 0 ? "    OFFSET +05  " : "    OFFSET -12  ", fresh.Line(1)) << row.answer;
        fresh.p.m_serial.Close();
    }

    StateMemoryCode(menu.p) = 3;
    controller.SetReplyData("SR", "310100" "0" "Z5");
    menu.Enter(7);
    EXPECT_EQ(3, StateMemoryCode(menu.p));
}

TEST_F(FbdMenuLinkedTest, AModuleIdTheControllerDidNotTakeKeepsTheAddress)
{
    menu.Enter(7);
    controller.SetFaultOn("SRM", RelayFault::ErrorReply, -1, '2');
    menu.Keys("SEL UP OK");
    EXPECT_FALSE(menu.effects.message.IsEmpty());
    EXPECT_EQ(12, menu.p.m_nStationId);
    EXPECT_EQ(12, controller.StationId());
}

TEST_F(FbdMenuLinkedTest, AnalogPageReadsAndWritesAllEightChannels)
{
    menu.Enter(9);
    std::vector<std::string> sent = Sent(0);
    ASSERT_EQ(8u, sent.size());
    EXPECT_EQ("AR:1", sent[0]);
    EXPECT_EQ("AR:8", sent[7]);
    menu.p.m_nAnalogGain[1] = 123;
    menu.p.m_nAnalogOffset[1] = -7;
    menu.p.m_nAnalogSetFlag[1] = 0;
    size_t before = controller.RequestLog().size();
    menu.Keys("SEL OK");
    sent = Sent(before);
    ASSERT_EQ(8u, sent.size());
    EXPECT_EQ("AW:1123-07", sent[0]);
    EXPECT_EQ("AW:8", sent[7].substr(0, 4));
    EXPECT_TRUE(menu.effects.message.IsEmpty());
    controller.SetFaultOn("AW", RelayFault::ErrorReply, -1, '2');
    menu.Keys("SEL OK");
    EXPECT_FALSE(menu.effects.message.IsEmpty()) << "a channel not taken is told";
    EXPECT_EQ(-7, menu.p.m_nAnalogOffset[1]) << "the values stay stored";
}

// Status pages the I/O display setting hides are passed over both ways;
// with all of them hidden both keys stay on page 0.
TEST(FbdMenuTest, HiddenStatusPagesArePassedOver)
{
    struct Row {
        int mask;
        int from;
        const char* keys;
        int page;
    } rows[] = {
        {0, 0, "UP", 1},
        {1 << 2, 1, "UP", 3},
        {1 << 2, 3, "DOWN", 1},
        {1 << 12 | 1 << 13, 7, "UP", 0},
        {1 << 12 | 1 << 13, 0, "DOWN", 7},
        {0x3E | 0x3C00, 0, "UP", 0},
        {0x3E | 0x3C00, 0, "DOWN", 0},
    };
    for (const Row& row : rows) {
        FbdMenu menu;
        menu.p.m_MiscWords[15] = row.mask; // the I/O display window's mask
        menu.p.m_nPanelStatusPage = row.from;
        menu.Keys(row.keys);
        EXPECT_EQ(row.page, menu.p.m_nPanelStatusPage) << row.mask << " from " << row.from << " " << row.keys;
    }
}

// In Chinese the RUN list's network I/O status line has no text: the line
// shows the cursor marker alone, on both series, and English shows it.
TEST(FbdMenuTest, ChineseRunListLeavesTheNetworkStatusLineBlank)
{
    for (const bool hx5 : {true, false}) {
        for (const int language : {PANEL_LANG_CHINESE, PANEL_LANG_ENGLISH}) {
            FbdMenu menu(hx5);
            menu.p.m_bSimulating = 1;
            menu.p.m_nMenuLanguage = language;
            menu.Keys("ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN");
            EXPECT_EQ(144, menu.p.m_nPanelCursor) << hx5;
            EXPECT_EQ(Padded(language == PANEL_LANG_CHINESE ? ">" : ">NET IO STATUS"), menu.Line(3))
                << hx5 << " " << language;
        }
    }
}

// A password from A000 on guards the menu: ESC on the status screen asks
// for it; the stored code opens the menu and keeps the password, a wrong
// one asks again, ESC returns to the status screen. A lower password lets
// the menu open (its guarded items refuse).
TEST(FbdMenuTest, AHighPasswordIsAskedBeforeTheMenu)
{
    FbdMenu low;
    low.p.m_nPassword = 0x1234;
    low.Keys("ESC");
    EXPECT_EQ(PANEL_MODE_MENU, low.p.m_nPanelScreenMode);
    EXPECT_EQ(">FBD            ", low.Line(0));

    FbdMenu menu;
    menu.p.m_nPassword = 0xA123;
    menu.Keys("ESC");
    EXPECT_EQ("PASSWORD   &    ", menu.Line(0));
    EXPECT_EQ("    ****        ", menu.Line(2));
    EXPECT_EQ(39, menu.p.m_nPanelCursor);
    menu.Keys("SEL UP OK");
    EXPECT_EQ(PANEL_MODE_MENU, menu.p.m_nPanelScreenMode);
    EXPECT_EQ("    ****        ", menu.Line(2)) << "a wrong code: asked again";
    menu.Keys("SEL UP UP UP LEFT UP UP LEFT UP LEFT DOWN DOWN DOWN DOWN DOWN DOWN");
    EXPECT_EQ("    A123        ", menu.Line(2));
    menu.Keys("OK");
    EXPECT_EQ(">FBD            ", menu.Line(0)) << "the menu on its first line";
    EXPECT_EQ(0xA123, menu.p.m_nPassword) << "the password stays";
    menu.Keys("DOWN OK");
    EXPECT_EQ(FBD_MENU_ITEM_PARAMETER, menu.p.m_nPanelMenuItem);

    FbdMenu back;
    back.p.m_nPassword = 0xA123;
    back.Keys("ESC SEL UP ESC");
    EXPECT_EQ(PANEL_MODE_STATUS, back.p.m_nPanelScreenMode);
    EXPECT_EQ(0xA123, back.p.m_nPassword);
    back.Keys("ESC");
    EXPECT_EQ("    ****        ", back.Line(2)) << "asked again, no digits kept";
}

// The controller's answers as a write left them: a language past nine is a
// hex digit in "SR" and a decimal pair in the 'U' block; the commit sends
// them back as they came.
TEST_F(FbdMenuLinkedTest, LanguagesPastNineGoBackAsTheControllerHasThem)
{
    CRelayLink link = menu.p.BoundLink();
    BYTE frame[RELAY_BUFFER_SIZE] = {}, reply[RELAY_BUFFER_SIZE] = {};
    link.BuildSW(frame, 10, 1, 0, 1, 0, 0);
    ASSERT_NE(EXCHANGE_FAILED, link.SendCommand(menu.p, frame, CMD_SW, reply));
    link.BuildSWExt(frame, 'U', 10, 1, 16, 2, 0, 0);
    ASSERT_NE(EXCHANGE_FAILED, link.SendCommand(menu.p, frame, CMD_SW_EXT, reply));
    menu.Enter(7);
    size_t before = controller.RequestLog().size();
    menu.Keys("DOWN SEL UP OK");
    EXPECT_EQ("SW:A10200", Sent(before).back());
    for (int i = 0; i < 20 && menu.p.m_nSetSubPage != 3; ++i)
        menu.Keys("DOWN");
    for (int i = 0; i < 4 && menu.p.m_nPanelCursor != 46; ++i)
        menu.Keys("DOWN");
    ASSERT_EQ(3, menu.p.m_nSetSubPage);
    ASSERT_EQ(46, menu.p.m_nPanelCursor);
    before = controller.RequestLog().size();
    menu.Keys("SEL UP OK");
    EXPECT_EQ("SW:U100116030000", Sent(before).back());
}

// A read-back answering other than digits is no read: nothing is written.
TEST_F(FbdMenuLinkedTest, ARefusedReadBackWritesNothing)
{
    controller.SetReplyData("SR", "31X1Y0");
    menu.Enter(7);
    const size_t before = controller.RequestLog().size();
    menu.Keys("DOWN SEL UP OK");
    for (const std::string& request : Sent(before))
        EXPECT_NE("SW", request.substr(0, 2)) << request;
    EXPECT_FALSE(menu.effects.message.IsEmpty());
}
