// A ladder station's main menu and status screen through the panel machine:
// the menu labels of every language against the lengths their fields
// allow, the menu layouts by series and RUN or STOP, the password page,
// key scripts for entering the items, ESC back from them, the password asked
// before the menu, the status pages the I/O display settings hide, and HMI
// field editing on the status screen.
#include "tests/panel_ladder_model/PanelFixture.h"

#include "fbd/CFBDProgram.h"
#include "ladder/CoilRecords.h"
#include "link/StatusImage.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdPanelStation.h"
#include "panel/LadderMenuLabels.h"
#include "panel_ladder/LadderPanelStation.h"
#include "panel/PanelStation.h"
#include "tests/support/PanelKeyScript.h"

#include <sstream>

namespace {

// A ladder station, its adapter and machine; keys pressed and released by
// name, the four lines read back as shown.
struct LadderScript {
    LadderScript()
    {
        auto adapter = std::make_unique<LadderPanelStation>(p, [this] { ++modified; });
        adapter->m_pcClock = FixedClock;
        station = std::move(adapter);
        machine = std::make_unique<CPanelMachine>(*station);
    }
    void Keys(const std::string& script) { PressKeys(*machine, script, &effects); }
    // The cells as the blink-off phase shows them: the menu cursor '>',
    // stars '*', the checked mark 'v', wide glyphs '@'.
    std::string Line(int line) const
    {
        const PanelScreen screen = machine->Screen();
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c) {
            const int g = screen.cells[LCD_COLUMNS * line + c];
            text += g == LCD_GLYPH_CURSOR ? '>' : g == LCD_GLYPH_STAR ? '*' : g == LCD_GLYPH_CHECK_WIDE ? 'v'
                    : g == CharToLcdGlyph('/') ? '/' : CellChar(g);
        }
        return text;
    }
    std::string Page() const { return Line(0) + "|" + Line(1) + "|" + Line(2) + "|" + Line(3); }

    CLadderProgram p;
    std::unique_ptr<IPanelStation> station;
    std::unique_ptr<CPanelMachine> machine;
    PanelEffects effects;
    int modified = 0;
};

// The label lengths (cells up to the last one written) the menu fields
// allow, English to Turkish in the panel languages' order.
TEST(LadderMenuLabelTest, EveryLanguageFitsItsField)
{
    struct { int label; int lengths[PANEL_LANGUAGE_COUNT]; } rows[] = {
        {MENU_LABEL_LADDER, {6, 7, 6, 6, 6, 6, 6, 7, 6, 6}},
        {MENU_LABEL_FUN_BLOCK, {9, 8, 10, 10, 9, 10, 6, 12, 10, 9}},
        {MENU_LABEL_PARAMETER, {9, 9, 9, 9, 9, 9, 4, 8, 9, 9}},
        {MENU_LABEL_DATA_REGISTER, {13, 13, 13, 13, 13, 13, 8, 13, 13, 13}},
        {MENU_LABEL_CLEAR_PROG, {11, 11, 10, 10, 11, 11, 8, 13, 13, 12}},
        {MENU_LABEL_WRITE, {5, 6, 8, 8, 9, 8, 10, 4, 8, 3}},
        {MENU_LABEL_READ, {4, 4, 4, 7, 5, 3, 10, 7, 7, 3}},
        {MENU_LABEL_SET, {3, 8, 4, 3, 4, 7, 8, 5, 9, 6}},
        {MENU_LABEL_SET_RTC, {7, 8, 8, 7, 8, 10, 8, 9, 13, 10}},
        {MENU_LABEL_ANALOG_SET, {10, 11, 11, 10, 11, 11, 10, 12, 13, 11}},
        {MENU_LABEL_PASSWORD, {8, 9, 10, 8, 8, 5, 8, 5, 6, 5}},
        {MENU_LABEL_LANGUAGE, {8, 6, 6, 6, 7, 6, 8, 5, 4, 3}},
        {MENU_LABEL_INITIAL, {7, 8, 7, 8, 8, 6, 10, 7, 5, 9}},
    };
    for (const auto& row : rows)
        for (int lang = 1; lang <= PANEL_LANGUAGE_COUNT; ++lang) {
            const MenuLabelGlyphs g = MenuLabelOf(row.label, lang);
            EXPECT_EQ(row.lengths[lang - 1], g.count) << "label " << row.label << " language " << lang;
            ASSERT_GT(g.count, 0);
            EXPECT_NE(LCD_GLYPH_BLANK, g.cells[g.count - 1]) << "label " << row.label << " language " << lang;
        }
    // Every label of every language: each character has its glyph, it fits
    // a menu line from column 1, and a Chinese one is made of wide glyphs
    // from the built-in table (a Latin part aside).
    for (int label = 0; label < MENU_LABEL_COUNT; ++label)
        for (int lang = 1; lang <= PANEL_LANGUAGE_COUNT; ++lang) {
            const MenuLabelGlyphs g = MenuLabelOf(label, lang);
            EXPECT_TRUE(g.ok) << "label " << label << " language " << lang;
            EXPECT_LE(g.count, LCD_COLUMNS - 1) << "label " << label << " language " << lang;
            for (int i = 0; i < g.count; ++i)
                if (g.cells[i] == LCD_GLYPH_WIDE_BUILTIN) {
                    ASSERT_LT(i + 1, g.count);
                    EXPECT_TRUE(IsWideGlyphIndex(LCD_GLYPH_WIDE_BUILTIN, g.cells[++i])) << label;
                }
        }
    EXPECT_EQ(0, MenuLabelOf(MENU_LABEL_NET_IO_STATUS, PANEL_LANG_CHINESE).count) << "not in the Chinese menu";
    const MenuLabelGlyphs dr = MenuLabelOf(MENU_LABEL_DATA_REGISTER, PANEL_LANG_CHINESE);
    EXPECT_EQ(CharToLcdGlyph('D'), dr.cells[0]) << "two Latin letters, then three wide glyphs";
    EXPECT_EQ(LCD_GLYPH_WIDE_BUILTIN, dr.cells[2]);
    EXPECT_EQ(LCD_GLYPH_CYRILLIC_FIRST + 16, MenuLabelOf(MENU_LABEL_PASSWORD, PANEL_LANG_RUSSIAN).cells[0]) << "П";
    EXPECT_EQ(392, MenuLabelOf(MENU_LABEL_PASSWORD, PANEL_LANG_SPANISH).cells[8]) << "the Spanish Ñ";
}

TEST(LadderMenuLabelTest, ThePasswordPage)
{
    CPanelLcd lcd;
    const int digits[4] = {10, 0, 15, 9};
    struct { int password; bool entering; int mark; int d0, d3; } rows[] = {
        {0, false, LCD_GLYPH_CROSS, DigitGlyph(0), DigitGlyph(0)},
        {0x1234, false, LCD_GLYPH_CHECK, LCD_GLYPH_STAR, LCD_GLYPH_STAR},
        {0x1234, true, LCD_GLYPH_CHECK, LCD_GLYPH_LETTER_A, DigitGlyph(9)},
    };
    for (const auto& row : rows) {
        lcd.Put(150, LCD_GLYPH_DOT);
        LcdShowPasswordEntry(lcd, PANEL_LANG_ENGLISH, row.password, row.entering, digits);
        EXPECT_EQ(CharToLcdGlyph('P'), lcd.Cell(0));
        EXPECT_EQ(row.mark, lcd.Cell(11)) << row.password;
        EXPECT_EQ(row.d0, lcd.Cell(36)) << row.password;
        EXPECT_EQ(row.d3, lcd.Cell(39)) << row.password;
        EXPECT_EQ(LCD_GLYPH_BLANK, lcd.Cell(150)) << "cells 0-191 start blank";
    }
    EXPECT_EQ(LCD_GLYPH_LETTER_A + 5, lcd.Cell(38)) << "F";
    LcdShowNoParameter(lcd, 33);
    EXPECT_EQ(CharToLcdGlyph('N'), lcd.Cell(33));
    EXPECT_EQ(LCD_GLYPH_BLANK, lcd.Cell(35)) << "a blank third cell";
    EXPECT_EQ(CharToLcdGlyph('R'), lcd.Cell(44));
}

// The four menu layouts: the lines shown at the bottom and the last cursor
// cell, the labels in the menu language.
TEST(LadderMenuTest, TheMenuOfEachSeriesAndRunState)
{
    const std::string twentyDowns =
        "ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN";
    struct {
        const char* what;
        int series; // 0 HX5, 1 HX4
        bool running;
        int language;
        const char* keys;
        const char* page;
        int cursor;
    } rows[] = {
        {"HX5 STOP", 0, false, PANEL_LANG_ENGLISH, "ESC", ">LADDER         | FUN.BLOCK      | PARAMETER      | RUN            ", 0},
        {"HX5 STOP ends at line 19", 0, false, PANEL_LANG_ENGLISH, twentyDowns.c_str(),
         " NETCONFIG      | NET IO SET     | MODBUS SET     |>SMTP DATA      ", 304},
        {"HX4 STOP: write and read on lines 6, 7; ends at 13", 1, false, PANEL_LANG_ENGLISH, twentyDowns.c_str(),
         " ANALOG SET     | PASSWORD       | LANGUAGE       |>INITIAL        ", 208},
        {"HX5 RUN ends at the network I/O status", 0, true, PANEL_LANG_ENGLISH, twentyDowns.c_str(),
         " SET RTC        | PASSWORD       | LANGUAGE       |>NET IO STATUS  ", 144},
        {"HX4 RUN ends at line 8", 1, true, PANEL_LANG_ENGLISH, twentyDowns.c_str(),
         " WRITE          | SET RTC        | PASSWORD       |>LANGUAGE       ", 128},
        {"German", 0, false, PANEL_LANG_GERMAN, "ESC DOWN DOWN DOWN DOWN DOWN",
         " PARAMETER      | RUN            | DATENREGISTER  |>LOESCHE PRG    ", 80},
        {"Chinese: wide glyphs, the register label's letters", 0, false, PANEL_LANG_CHINESE,
         "ESC DOWN DOWN DOWN DOWN DOWN", " @?@?           | @?@?           | DR@?@?@?       |>@?@?@?@?       ", 80},
        {"Chinese RUN: the stop label", 0, true, PANEL_LANG_CHINESE, "ESC DOWN DOWN DOWN",
         " @?@?@?         | @?@?@?         | @?@?           |>@?@?           ", 48},
        {"Up on line 0 stays", 0, false, PANEL_LANG_ENGLISH, "ESC UP",
         ">LADDER         | FUN.BLOCK      | PARAMETER      | RUN            ", 0},
    };
    for (const auto& row : rows) {
        LadderScript s;
        s.p.m_nSeries = row.series;
        s.p.m_bSimulating = row.running;
        s.p.m_nMenuLanguage = row.language;
        s.machine->Show();
        s.Keys(row.keys);
        EXPECT_EQ(row.page, s.Page()) << row.what;
        EXPECT_EQ(row.cursor, s.p.m_nPanelCursor) << row.what;
    }
}

// OK on the menu enters the cursor line's item: its page, cursor and
// sub-state; a protected item shows the locked notice while a password is
// stored.
TEST(LadderMenuTest, OkEntersTheItemOfTheCursorLine)
{
    struct {
        const char* what;
        int password;
        bool running;
        int series;
        const char* keys;
        int item;
        int cursor;
        int state;
        bool notice;
    } rows[] = {
        {"the parameter item is never locked: its first block page, the kind cell", 0x1234, false, 0, "ESC DOWN DOWN OK", 3,
         13, PANEL_EDIT_PAGE, false},
        {"run/stop: cursor on the yes line", 0x1234, false, 0, "ESC DOWN DOWN DOWN OK", 4, 48, PANEL_EDIT_NONE, false},
        {"data registers: the list's top line, column 3", 0, false, 0, "ESC DOWN DOWN DOWN DOWN OK", 5, 3,
         PANEL_EDIT_NONE, false},
        {"the ladder item is locked", 0x1234, false, 0, "ESC OK", 0, 0, PANEL_EDIT_NONE, true},
        {"line 8 locked in STOP", 0x1234, false, 0, "ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK", 0, 112,
         PANEL_EDIT_NONE, true},
        {"line 8 not locked in RUN: the password page", 0x1234, true, 0, "ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK", 8,
         39, PANEL_EDIT_NONE, false},
        {"the clock in RUN", 0, true, 0, "ESC DOWN DOWN DOWN DOWN DOWN DOWN OK", 7, 64, PANEL_EDIT_NONE, false},
        {"the password item", 0, false, 0, "ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK", 12, 39,
         PANEL_EDIT_NONE, false},
        {"the Modbus item starts on its page state", 0,
         false, 0, "ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK",
         19, 31, PANEL_EDIT_PAGE, false},
    };
    for (const auto& row : rows) {
        LadderScript s;
        s.p.m_nPassword = row.password;
        s.p.m_bSimulating = row.running;
        s.p.m_nSeries = row.series;
        s.machine->Show();
        s.Keys(row.keys);
        EXPECT_EQ(row.item, s.p.m_nPanelMenuItem) << row.what;
        EXPECT_EQ(row.cursor, s.p.m_nPanelCursor) << row.what;
        EXPECT_EQ(row.state, s.p.m_nPanelEditState) << row.what;
        EXPECT_EQ(row.notice ? 1 : 0, s.p.m_bPanelMessageShown) << row.what;
    }
}

TEST(LadderMenuTest, TheLockedNoticeGivesWayAfterASecondOrAKey)
{
    LadderScript s;
    s.p.m_nPassword = 0x1234;
    s.machine->Show();
    s.Keys("ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK");
    EXPECT_EQ("PASSWORD   v    ", s.Line(0));
    EXPECT_EQ(10, s.machine->Lcd().m_nLcdTopLine) << "the notice on the first visible line";
    s.machine->OnTick(PANEL_MESSAGE_MS);
    EXPECT_EQ(0, s.p.m_bPanelMessageShown);
    EXPECT_EQ(">INITIAL        ", s.Line(3)) << "the menu back, the cursor where it was";
    s.Keys("OK DOWN");
    EXPECT_EQ(">INITIAL        ", s.Line(3)) << "a key during the notice only brings the menu back";
}

TEST(LadderMenuTest, TheWriteLineOfARunningHx4IsRefused)
{
    LadderScript s;
    s.p.m_nSeries = 1;
    s.p.m_bSimulating = 1;
    s.machine->Show();
    s.Keys("ESC DOWN DOWN DOWN DOWN DOWN OK");
    EXPECT_EQ(PANEL_ITEM_MAIN, s.p.m_nPanelMenuItem);
    EXPECT_FALSE(s.effects.message.IsEmpty()) << "told why";
    EXPECT_EQ(">WRITE          ", s.Line(3));
}

// ESC from an entered item, by item and sub-state. The item pages' own
// editing states step back on their pages (their tests show it).
TEST(LadderMenuTest, EscStepsBackOneLevel)
{
    struct {
        const char* what;
        int item;
        int state;
        int cursor;
        int itemAfter;
        int stateAfter;
        int cursorAfter;
    } rows[] = {
        {"network I/O page: the menu browses again", PANEL_ITEM_NET_IO_SET, PANEL_EDIT_PAGE, 14, 0, 0, 16 * 17},
        {"Modbus page", PANEL_ITEM_MODBUS_SET, PANEL_EDIT_PAGE, 31, 0, 0, 16 * 18},
        {"mail data", PANEL_ITEM_MAIL_DATA, PANEL_EDIT_PAGE, 15, 0, 0, 16 * 19},
        {"a clock value edited: the page, no cursor shown", PANEL_ITEM_SET_RTC, PANEL_EDIT_VALUE, 21,
         PANEL_ITEM_SET_RTC, 0, 64},
        {"the gateway page: the list, cursor on line 2", PANEL_ITEM_NETCONFIG, 5, 30, PANEL_ITEM_NETCONFIG, 0, 32},
        {"the register list", PANEL_ITEM_DATA_REGISTER, 0, 35, 0, 0, 64},
        {"a block page of the function block item", PANEL_ITEM_FUN_BLOCK, PANEL_EDIT_PAGE, 45, 0, 0, 16},
    };
    for (const auto& row : rows) {
        LadderScript s;
        s.machine->Show();
        s.p.m_nPanelScreenMode = PANEL_MODE_MENU;
        s.p.m_nPanelMenuItem = row.item;
        s.p.m_nPanelEditState = row.state;
        s.p.m_nPanelCursor = row.cursor;
        s.Keys("ESC");
        EXPECT_EQ(row.itemAfter, s.p.m_nPanelMenuItem) << row.what;
        EXPECT_EQ(row.stateAfter, s.p.m_nPanelEditState) << row.what;
        EXPECT_EQ(row.cursorAfter, s.p.m_nPanelCursor) << row.what;
        EXPECT_EQ(PANEL_MODE_MENU, s.p.m_nPanelScreenMode) << row.what;
    }
    LadderScript s;
    s.machine->Show();
    s.Keys("ESC ESC");
    EXPECT_EQ(PANEL_MODE_STATUS, s.p.m_nPanelScreenMode) << "the menu's ESC: the status screen";
    EXPECT_EQ(PANEL_EDIT_RESET, s.p.m_nPanelEditState);
    s.Keys("ESC");
    EXPECT_EQ(0, s.p.m_nPanelCursor) << "and again the menu on line 0";
}

// The password item: SEL starts typing (hexadecimal digits, Left and Right
// between them), ESC drops what was typed, a second ESC leaves.
TEST(LadderMenuTest, ThePasswordItemTakesHexadecimalDigits)
{
    LadderScript s;
    s.p.m_nPassword = 0x00AF;
    s.machine->Show();
    s.Keys("ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK");
    EXPECT_EQ("    ****        ", s.Line(2));
    s.Keys("SEL DOWN LEFT UP UP UP");
    EXPECT_EQ("    003F        ", s.Line(2)) << "0 Down wraps to F; digits run 0-F";
    EXPECT_EQ(38, s.p.m_nPanelCursor);
    s.Keys("LEFT LEFT LEFT LEFT");
    EXPECT_EQ(36, s.p.m_nPanelCursor) << "Left stops at the first digit";
    s.Keys("ESC");
    EXPECT_EQ("    ****        ", s.Line(2)) << "the typed digits dropped";
    EXPECT_EQ(0, s.p.m_PanelDigits[38]);
    EXPECT_EQ(0x00AF, s.p.m_nPassword);
    s.Keys("ESC");
    EXPECT_EQ(PANEL_ITEM_MAIN, s.p.m_nPanelMenuItem);
    EXPECT_EQ(176, s.p.m_nPanelCursor);
}

// Before the menu opens: a stored password from A000 on locks it (only the
// password item opens); while live with an HMI screen on, the password is
// asked and checked, hexadecimal digits included.
TEST(LadderMenuTest, ThePasswordAskedOnTheStatusScreen)
{
    {
        LadderScript s;
        s.p.m_nPassword = 0xA123;
        s.machine->Show();
        s.Keys("ESC");
        EXPECT_EQ(PANEL_ITEM_PASSWORD, s.p.m_nPanelMenuItem);
        EXPECT_EQ(1, s.p.m_bPanelPasswordItemPage);
        EXPECT_EQ(39, s.p.m_nPanelCursor);
        s.Keys("ESC");
        EXPECT_EQ(PANEL_MODE_STATUS, s.p.m_nPanelScreenMode) << "ESC on it: the status screen";
        EXPECT_EQ(0, s.p.m_bPanelPasswordItemPage);
        EXPECT_EQ("I.123456789ABC  ", s.Line(0));
    }
    {
        LadderScript s;
        s.p.m_nPassword = 0x1234;
        s.p.m_bSimulating = 1;
        s.machine->Show();
        s.Keys("ESC");
        EXPECT_EQ(PANEL_MODE_MENU, s.p.m_nPanelScreenMode) << "no HMI screen on: the menu at once";
    }
    LadderScript s;
    s.p.m_nPassword = 0x1A2B;
    s.p.m_bSimulating = 1;
    s.p.m_StatusImage[STATUS_H] = 1;
    UpdateActiveHmiScreens(s.p);
    std::memcpy(s.p.m_HmiScreens[0].codes, "HELLO           ", 16);
    s.machine->Show();
    EXPECT_EQ("HELLO           ", s.Line(0));
    s.Keys("ESC");
    EXPECT_EQ(1, s.p.m_bPanelPasswordEntry);
    EXPECT_EQ("PASSWORD   ?    |                |    ****        |                ", s.Page());
    auto type = [&](const char* keys) {
        s.Keys("SEL");
        s.Keys(keys);
        s.Keys("OK");
    };
    type("UP UP LEFT UP UP LEFT DOWN DOWN DOWN DOWN DOWN DOWN LEFT UP");
    EXPECT_EQ(PANEL_MODE_STATUS, s.p.m_nPanelScreenMode) << "1A22: wrong";
    EXPECT_EQ("    ****        ", s.Line(2)) << "masked again";
    s.p.m_nPanelCursor = 39;
    type("DOWN DOWN DOWN DOWN DOWN LEFT UP UP LEFT DOWN DOWN DOWN DOWN DOWN DOWN LEFT UP");
    EXPECT_EQ(PANEL_MODE_MENU, s.p.m_nPanelScreenMode) << "1A2B opens the menu";
    EXPECT_EQ(0, s.p.m_bPanelPasswordEntry);
    EXPECT_EQ(">LADDER         ", s.Line(0));
}

// Up and Down while the password is asked over the HMI screens: before SEL
// they change nothing (the screens do not step behind the question); typed,
// they step the digit only. Should the program switch its screens off
// meanwhile, they step the status pages and show them, the question still
// pending: SEL asks again, ESC ends it.
TEST(LadderMenuTest, TheArrowsWhileThePasswordIsAsked)
{
    LadderScript s;
    s.p.m_nPassword = 0x1234;
    s.p.m_bSimulating = 1;
    s.p.m_StatusImage[STATUS_H] = s.p.m_StatusImage[STATUS_H + 1] = 1;
    UpdateActiveHmiScreens(s.p);
    std::memcpy(s.p.m_HmiScreens[0].codes, "HELLO           ", 16);
    std::memcpy(s.p.m_HmiScreens[1].codes, "WORLD           ", 16);
    s.machine->Show();
    s.Keys("ESC");
    ASSERT_EQ(1, s.p.m_bPanelPasswordEntry);
    const std::string asked = s.Page();
    const int screen = s.p.m_nPanelHmiScreen;
    s.Keys("DOWN UP DOWN");
    EXPECT_EQ(asked, s.Page()) << "before SEL: nothing";
    EXPECT_EQ(screen, s.p.m_nPanelHmiScreen);
    s.Keys("SEL UP UP");
    EXPECT_EQ("    0002        ", s.Line(2)) << "typed: the digit";
    EXPECT_EQ(screen, s.p.m_nPanelHmiScreen);
    EXPECT_EQ(0, s.p.m_nPanelStatusPage);
    s.Keys("ESC"); // the typed digits dropped, the question stays

    s.p.m_StatusImage[STATUS_H] = s.p.m_StatusImage[STATUS_H + 1] = 0;
    UpdateActiveHmiScreens(s.p);
    s.Keys("UP");
    EXPECT_EQ(1, s.p.m_nPanelStatusPage);
    EXPECT_EQ("X.12345678ABC   ", s.Line(0)) << "the status page shown";
    EXPECT_EQ(1, s.p.m_bPanelPasswordEntry) << "the question pending";
    s.Keys("SEL");
    EXPECT_EQ("    0000        ", s.Line(2)) << "SEL asks again, typing";
    EXPECT_EQ(39, s.p.m_nPanelCursor) << "on a digit again";
    s.Keys("UP");
    EXPECT_EQ(2, s.p.m_nPanelStatusPage) << "the page steps behind the question";
    EXPECT_EQ("    0001        ", s.Line(2)) << "the password page drawn last";
    s.Keys("ESC");
    EXPECT_EQ(0, s.p.m_bPanelPasswordEntry);
    EXPECT_EQ(PANEL_MODE_STATUS, s.p.m_nPanelScreenMode);
}

// The arrows pass over the status pages the station's I/O display
// settings hide, both station kinds; page 0 always shows.
TEST(LadderMenuTest, HiddenStatusPagesArePassedOver)
{
    struct { int mask; int from; const char* keys; int to; } rows[] = {
        {0x0008, 3, "UP", 6},          // M20-M3F hidden: pages 4 and 5
        {0x0008, 6, "DOWN", 3},
        {0x3FFE, 0, "UP", 0},          // every box cleared: only page 0
        {0x3FFE, 0, "DOWN", 0},
        {0x2000, 16, "UP", 0},         // AQ hidden: past AT the first page
        {0x0002, 0, "UP", 2},
    };
    for (const auto& row : rows) {
        LadderScript s;
        s.p.m_nHiddenIoPages = row.mask;
        s.p.m_nPanelStatusPage = row.from;
        s.machine->Show();
        s.Keys(row.keys);
        EXPECT_EQ(row.to, s.p.m_nPanelStatusPage) << row.mask << " from " << row.from;
    }
    CFBDProgram fbd;
    FbdPanelStation station(fbd);
    CPanelMachine machine(station);
    fbd.m_MiscWords[15] = 0x0400; // A01-A04 hidden
    fbd.m_nPanelStatusPage = 5;
    machine.Show();
    machine.OnKey(PANEL_KEY_UP);
    EXPECT_EQ(7, fbd.m_nPanelStatusPage) << "FBD: from page 5 to page 7";
}

// The shown HMI screen's timer preset edited with SEL, the arrows and OK:
// the record takes the digits as one edit; ESC while typing drops them.
TEST(LadderMenuTest, AnHmiFieldEditedOnTheStatusScreen)
{
    LadderScript s;
    std::memcpy(s.p.m_HmiScreens[0].codes, "\xF0T01 1          \xF0T02 1          ", 32);
    std::memcpy(s.p.BlockRecord(BLOCK_T, 1), "\x01\x11\x12\x34Lo\x00", 7);
    std::memcpy(s.p.BlockRecord(BLOCK_T, 2), "\x02\x11\x00\x50Lo\x00", 7);
    s.p.m_StatusImage[STATUS_H] = 1;
    UpdateActiveHmiScreens(s.p);
    s.machine->Show();
    EXPECT_EQ(" T01=12.34Sec   ", s.Line(0));
    const int depth = s.p.m_UndoRing.m_nUndoDepth;
    s.Keys("SEL");
    EXPECT_EQ(5, s.p.m_nPanelCursor) << "the first editable field";
    s.Keys("DOWN");
    EXPECT_EQ(21, s.p.m_nPanelCursor) << "the next line's field";
    s.Keys("UP SEL UP RIGHT RIGHT DOWN");
    EXPECT_EQ(1, s.p.m_bPanelHmiFieldEditing);
    EXPECT_EQ(" T01=22.24Sec   ", s.Line(0)) << "the point passed over";
    s.machine->OnTick(PANEL_BLINK_MS);
    EXPECT_EQ(8, s.machine->Screen().underline) << "the underline while editing";
    s.Keys("OK");
    const BYTE* t = s.p.BlockRecord(BLOCK_T, 1);
    EXPECT_EQ(0x22, t[TIMER_PRESET]);
    EXPECT_EQ(0x24, t[TIMER_PRESET + 1]);
    EXPECT_EQ(depth + 1, s.p.m_UndoRing.m_nUndoDepth) << "one undo step";
    EXPECT_EQ(1, s.modified);
    EXPECT_TRUE(s.effects.frames.empty()) << "offline: nothing written";
    EXPECT_EQ(1, s.p.m_bPanelHmiFieldSelected) << "the field stays chosen";
    s.Keys("SEL UP ESC");
    EXPECT_EQ(DigitGlyph(2), s.machine->Lcd().Cell(8)) << "ESC while typing drops the digit";
    EXPECT_EQ(0, s.p.m_bPanelHmiFieldEditing);
    s.Keys("ESC ESC");
    EXPECT_EQ(PANEL_MODE_MENU, s.p.m_nPanelScreenMode) << "out of the field mode with a screen on: the menu";
}

} // namespace
