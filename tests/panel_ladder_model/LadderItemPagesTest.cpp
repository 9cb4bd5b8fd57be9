// The ladder menu's item pages through the panel machine: each test enters
// an item as the main menu does, presses keys by name and reads the four
// shown lines, the cursor and what was stored in the station.
#include "tests/panel_ladder_model/LadderItemPagesFixture.h"

#include "ladder/CoilRecords.h"
#include "link/CRelayLink.h"

#include <cstring>

namespace {

void SetRegister(CLadderProgram& p, int n, BYTE b0, BYTE b1, BYTE b2)
{
    BYTE* r = p.BlockRecord(BLOCK_DR, n);
    r[REGISTER_VALUE] = b0;
    r[REGISTER_VALUE + 1] = b1;
    r[REGISTER_VALUE + 2] = b2;
}

std::string RegisterBytes(CLadderProgram& p, int n)
{
    const BYTE* r = p.BlockRecord(BLOCK_DR, n) + REGISTER_VALUE;
    char text[16];
    std::snprintf(text, sizeof text, "%02X %02X %02X", r[0], r[1], r[2]);
    return text;
}

} // namespace

// ---- clock and summer/winter time ----

TEST_F(LadderItemPages, ClockPageOfflineShowsThePcClockAndNoVersion)
{
    Enter(PANEL_ITEM_SET_RTC);
    EXPECT_EQ("RTC SET Vx.x    \n"
              "  2026.03.06    \n"
              "  Fri. 14:07    \n"
              "                ", Page());
    EXPECT_EQ(64, Cursor());
}

TEST_F(LadderItemPages, ClockEditStepsTheDateAndKeepsTheWeekdayToIt)
{
    // Offline there is no clock to set: SEL starts no edit.
    Enter(PANEL_ITEM_SET_RTC);
    Keys("SEL");
    EXPECT_EQ(PANEL_EDIT_NONE, State());
    // Linked, the edit starts on the year's units from the relay's clock.
    // 2026-03-06: to February (no 29th in 2026), the day to 28.
    RelayClockTime = {26, 3, 6, 5, 14, 7, 30};
    p->m_bLinked = 1;
    p->m_nPanelRtcDay = 0;
    Keys("SEL");
    EXPECT_EQ(PANEL_EDIT_VALUE, State());
    Keys("RIGHT DOWN RIGHT UP UP UP UP UP UP UP UP UP UP UP UP UP UP UP UP UP UP UP UP UP UP");
    EXPECT_EQ("  2026.02.28    ", Line(1));
    EXPECT_EQ("  Sat. 14:07    ", Line(2));
    Keys("UP");
    EXPECT_EQ("  2026.02.01    ", Line(1));
    EXPECT_EQ("  Sun. 14:07    ", Line(2));
    Keys("ESC");
    EXPECT_EQ(PANEL_EDIT_NONE, State());
    EXPECT_EQ("  2026.03.06    ", Line(1));
    p->m_bLinked = 0;
}

TEST_F(LadderItemPages, SummerTimeUserRuleIsEditedAndStored)
{
    p->m_nDaylightSaving = 3;
    const int rule[5] = {3, 5, 2, 10, 4};
    std::memcpy(p->m_DaylightRules[2], rule, sizeof rule);
    Enter(PANEL_ITEM_SET_RTC);
    Keys("DOWN");
    EXPECT_EQ("SUM/WIN SET     \n"
              "OTHER       H:02\n"
              "SUM    M:03 D:05\n"
              "WINTER M:10 D:04", Page());
    Keys("SEL RIGHT UP RIGHT DOWN DOWN DOWN RIGHT UP OK");
    EXPECT_EQ(PANEL_EDIT_NONE, State());
    const int stored[5] = {12, 0, 3, 10, 4};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(stored[k], p->m_DaylightRules[2][k]) << k;
    EXPECT_EQ(1, modified);
    // The other modes show their fixed rules and keep them.
    p->m_nDaylightSaving = 0;
    Keys("UP DOWN");
    EXPECT_EQ("NO          H:  ", Line(1));
    Keys("UP");
    EXPECT_EQ("RTC SET Vx.x    ", Line(0));
}

// SEL on the edited mode cycles it 0, 1, 2, 3, 0 (Up and Down step it too);
// each mode shows its rule.
TEST_F(LadderItemPages, SummerTimeModeCycledWithSel)
{
    const int rule[5] = {3, 5, 2, 10, 4};
    std::memcpy(p->m_DaylightRules[2], rule, sizeof rule);
    Enter(PANEL_ITEM_SET_RTC);
    Keys("DOWN SEL");
    ASSERT_EQ("NO          H:  ", Line(1));
    const char* const modes[] = {"EUROPE      H:", "USA         H:", "OTHER       H:02", "NO          H:  "};
    for (const char* mode : modes) {
        Keys("SEL");
        EXPECT_EQ(mode, Line(1).substr(0, std::strlen(mode)));
        EXPECT_EQ(16, Cursor());
    }
    Keys("UP");
    EXPECT_EQ("EUROPE", Line(1).substr(0, 6)) << "Up steps the mode as well";
    Keys("SEL SEL OK");
    EXPECT_EQ(3, p->m_nDaylightSaving);
}

// ---- data registers ----

TEST_F(LadderItemPages, RegisterListShowsStoredValuesInTheSixDigitForm)
{
    SetRegister(*p, 2, 0x11, 0x23, 0x45); // -12345
    SetRegister(*p, 3, 0x40, 0x1F, 0x00); // T1F
    SetRegister(*p, 4, 0x20, 0x05, 0x00); // V05
    Enter(PANEL_ITEM_DATA_REGISTER);
    EXPECT_EQ("DR01= 00000     \n"
              "DR02=-12345     \n"
              "DR03=  T1F      \n"
              "DR04=  V05      ", Page());
    EXPECT_EQ(3, Cursor());
    // The last register is line 239; Down there stays.
    for (int i = 0; i < 245; ++i)
        Keys("DOWN");
    EXPECT_EQ(239 * 16 + 3, Cursor());
    EXPECT_EQ("DRF0= 00000     ", Line(3));
    Keys("UP UP UP UP");
    EXPECT_EQ(235, Top());
}

TEST_F(LadderItemPages, RegisterEditStepsDigitsWithinTheRegisterRange)
{
    p->m_nRegisterType = 0;
    Enter(PANEL_ITEM_DATA_REGISTER);
    Keys("RIGHT RIGHT RIGHT RIGHT RIGHT SEL UP UP UP LEFT UP");
    EXPECT_EQ("DR01= 00013     ", Line(0));
    // 65535 is the unsigned top: the ten-thousands digit stops at 6.
    Keys("LEFT LEFT LEFT DOWN");
    EXPECT_EQ("DR01= 60013     ", Line(0));
    Keys("OK");
    EXPECT_EQ("06 00 13", RegisterBytes(*p, 1));
    EXPECT_EQ(1, modified);
    // A reference keeps its kind; its number steps within the kind's range.
    SetRegister(*p, 2, 0x40, 0x1F, 0x00);
    Keys("DOWN LEFT LEFT LEFT LEFT LEFT RIGHT RIGHT SEL UP OK");
    EXPECT_EQ("40 01 00", RegisterBytes(*p, 2));
}

TEST_F(LadderItemPages, RegisterSignIsOnlyForSignedRegisters)
{
    p->m_nRegisterType = 1;
    Enter(PANEL_ITEM_DATA_REGISTER);
    Keys("RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT SEL UP LEFT LEFT LEFT LEFT LEFT UP OK");
    EXPECT_EQ("DR01=-00001     ", Line(0));
    EXPECT_EQ("10 00 01", RegisterBytes(*p, 1));
}

TEST_F(LadderItemPages, RegisterLiveValuesReplaceTheShownLinesButNotTheEdit)
{
    p->m_bSimulating = 1;
    p->m_RegisterValues[0] = 321;
    p->m_RegisterValues[1] = -7;
    Enter(PANEL_ITEM_DATA_REGISTER);
    EXPECT_EQ("DR01= 00321     ", Line(0));
    EXPECT_EQ("DR02=-00007     ", Line(1));
    Keys("RIGHT RIGHT RIGHT RIGHT RIGHT SEL UP");
    m.Refresh();
    EXPECT_EQ("DR01= 00001     ", Line(0));
}

// ---- system settings ----

TEST_F(LadderItemPages, SettingsSubPagesShowEachSettingByItsRule)
{
    p->m_nStationId = 7;
    p->m_nSysSetting2 = 2, p->m_nSysSetting3 = 1, p->m_nSysSetting1 = 0;
    p->m_nSysSetting6 = 3, p->m_nSysSetting15 = 1, p->m_nSysSetting4 = 1, p->m_nSysSetting12 = 0;
    p->m_nSysSetting10 = 2, p->m_nSysSetting11 = 5, p->m_nRegisterType = 1, p->m_nSysSetting5 = 8;
    Enter(PANEL_ITEM_SET);
    EXPECT_EQ("ID SET       07 \n"
              "REMOTE I/O    M \n"
              "BACKLIGHT     v \n"
              "M KEEP        v ", Page());
    Keys("DOWN DOWN DOWN DOWN");
    EXPECT_EQ("I/O NUMBER    3 \n"
              "I/O ALARM     x \n"
              "C KEEP        v \n"
              "Z KEY         x ", Page());
    EXPECT_EQ(14, Cursor());
    Keys("DOWN DOWN DOWN DOWN DOWN DOWN DOWN");
    EXPECT_EQ("RS485 SET    25 \n"
              "DR SET        S \n"
              "RETENTIVE     8 \n"
              "                ", Page());
    EXPECT_EQ(46, Cursor());
}

TEST_F(LadderItemPages, SettingsEditWrapsEachValueAndStoresTheSubPage)
{
    Enter(PANEL_ITEM_SET);
    // Module ID 01 -> 91 by the tens digit, remote I/O wraps 3 -> 1.
    p->m_nStationId = 1;
    p->m_nSysSetting2 = 3;
    Keys("UP SEL DOWN RIGHT RIGHT UP OK");
    EXPECT_EQ(91, p->m_nStationId);
    EXPECT_EQ(1, p->m_nSysSetting2);
    EXPECT_EQ(1, modified);
    EXPECT_EQ(PANEL_EDIT_NONE, State());
}

// ---- analog setting ----

TEST_F(LadderItemPages, AnalogPageKeepsTwoInputsAndGainsWithinRange)
{
    Enter(PANEL_ITEM_ANALOG_SET);
    EXPECT_EQ("A01=GAIN  :010  \n"
              "    OFFSET:+00  \n"
              "A02=GAIN  :010  \n"
              "    OFFSET:+00  ", Page());
    // Two inputs: Down on line 3 stays and the page keeps A01-A02.
    Keys("DOWN DOWN DOWN DOWN");
    EXPECT_EQ(59, Cursor());
    EXPECT_EQ("A01=GAIN  :010  ", Line(0));
    // Gain 000 on both inputs is stored as 001; the offset stops at 50.
    Keys("UP UP UP SEL RIGHT DOWN RIGHT RIGHT UP RIGHT UP UP UP UP UP RIGHT UP");
    EXPECT_EQ("    OFFSET:-50  ", Line(1));
    Keys("RIGHT RIGHT DOWN");
    EXPECT_EQ("A02=GAIN  :000  ", Line(2));
    Keys("OK");
    const BYTE* a1 = p->BlockRecord(BLOCK_AI_CAL, 1);
    const BYTE* a2 = p->BlockRecord(BLOCK_AI_CAL, 2);
    EXPECT_EQ(0x01, a1[2]);
    EXPECT_EQ(0x10, a1[3] & 0xF0);
    EXPECT_EQ(0x50, a1[4]);
    EXPECT_EQ(0x01, a2[2]);
}

// ---- language ----

TEST_F(LadderItemPages, LanguageListStopsAtTheSeventhInRunAndStoresTheLine)
{
    p->m_bSimulating = 1;
    p->m_bRelayRunning = 1;
    Enter(PANEL_ITEM_SET); // the RUN menu's item 9
    EXPECT_EQ(PANEL_PAGE_LANGUAGE, m.PageId());
    for (int i = 0; i < 9; ++i)
        Keys("DOWN");
    EXPECT_EQ(6 * 16, Cursor());
    p->m_bSimulating = 0;
    p->m_bRelayRunning = 0;
    Enter(PANEL_ITEM_LANGUAGE);
    for (int i = 0; i < 12; ++i)
        Keys("DOWN");
    EXPECT_EQ(9 * 16, Cursor());
    EXPECT_EQ(6, Top());
    Keys("OK");
    EXPECT_EQ(PANEL_LANG_TURKISH, p->m_nMenuLanguage);
    EXPECT_EQ(1, p->m_nCharSet);
}

// ---- questions ----

TEST_F(LadderItemPages, QuestionsStartOnNoAndAskTheFrameOnYes)
{
    Enter(PANEL_ITEM_RUN_STOP);
    EXPECT_EQ("RUN             \n"
              "                \n"
              " YES            \n"
              ">NO             ", Page());
    Keys("OK");
    EXPECT_EQ(PANEL_COMMAND_NONE, effects.command);
    EXPECT_EQ(PANEL_PAGE_LADDER_MENU, m.PageId());
    EXPECT_EQ(2 * 16, Cursor()) << "the list's third line, not the item's own";
    Enter(PANEL_ITEM_RUN_STOP);
    Keys("UP OK");
    EXPECT_EQ(PANEL_COMMAND_RUN, effects.command);
    // A card command needs the link.
    effects = PanelEffects();
    Enter(PANEL_ITEM_FORMAT_CARD);
    EXPECT_EQ("FORMAT CARD     ", Line(0));
    Keys("DOWN UP OK");
    EXPECT_EQ(PANEL_COMMAND_NONE, effects.command);
    EXPECT_EQ("HX5 not link with PC!!!", std::string(effects.message.GetString()));
}

TEST_F(LadderItemPages, YesNoWordsFollowTheMenuLanguage)
{
    p->m_nMenuLanguage = PANEL_LANG_TURKISH;
    Enter(PANEL_ITEM_CLEAR_PROG);
    EXPECT_EQ(" EVET           ", Line(2));
    EXPECT_EQ(">HAYIR          ", Line(3));
    p->m_nMenuLanguage = PANEL_LANG_POLISH;
    Enter(PANEL_ITEM_CLEAR_PROG);
    EXPECT_EQ(" TAK            ", Line(2));
}

TEST_F(LadderItemPages, InitialDisplayStartsOnTheStoredAnswer)
{
    p->m_bPanelInitialLadder = 0;
    Enter(PANEL_ITEM_INITIAL);
    EXPECT_EQ(48, Cursor());
    EXPECT_EQ(482, m.Lcd().Cell(59));
    Keys("UP OK");
    EXPECT_EQ(1, p->m_bPanelInitialLadder);
    EXPECT_EQ(PANEL_PAGE_LADDER_MENU, m.PageId());
}

// ---- network ----

TEST_F(LadderItemPages, NetConfigAddressIsEditedAndOctetsKeptTo255)
{
    Enter(PANEL_ITEM_NETCONFIG);
    Keys("OK");
    EXPECT_EQ("IP ADDRESS      ", Line(0));
    // 300.1.2.3 typed digit by digit: stored 255.1.2.3.
    Keys("SEL");
    const int digits[12] = {3, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 3};
    int* d = p->m_PanelDigits;
    for (int k = 0, c = 16; k < 12; ++k, ++c) {
        if ((c - 16) % 4 == 3)
            ++c;
        d[c] = digits[k];
    }
    Keys("OK");
    EXPECT_EQ(255, p->m_ipAddress[0]);
    EXPECT_EQ(1, p->m_ipAddress[1]);
    EXPECT_EQ(3, p->m_ipAddress[3]);
    EXPECT_EQ("255.001.002.003 ", Line(1));
    EXPECT_EQ(3, State());
}

TEST_F(LadderItemPages, FirmwareUpdateOfflineReturnsToItsLine)
{
    Enter(PANEL_ITEM_NETCONFIG);
    Keys("DOWN DOWN DOWN DOWN OK");
    EXPECT_EQ(48, Cursor());
    Keys("UP OK");
    EXPECT_EQ("HX5 not link with PC!!!", std::string(effects.message.GetString()));
    EXPECT_EQ(4 * 16, Cursor());
    EXPECT_EQ(1, Top());
    EXPECT_EQ(PANEL_EDIT_NONE, State());
}

TEST_F(LadderItemPages, NetIoEntryNumbersStayWithinTheirTables)
{
    Enter(PANEL_ITEM_NET_IO_SET);
    EXPECT_EQ("SET:         J01\n"
              "SET:         K01\n"
              "SET:       NAI01\n"
              "SET:       NAQ01", Page());
    // J: the high digit to 0 with the low digit 0 can not make entry 0.
    Keys("SEL UP RIGHT DOWN LEFT DOWN OK");
    EXPECT_EQ(1, p->m_NetIoEntry[0]);
    // NAQ runs 1-15 both ways.
    Keys("DOWN DOWN DOWN SEL DOWN OK");
    EXPECT_EQ(15, p->m_NetIoEntry[3]);
    EXPECT_EQ("SET:       NAQ0F", Line(3));
}

TEST_F(LadderItemPages, NetIoEntryPageShowsAndStoresTheMapping)
{
    CNetMapEntry& j5 = p->m_NetInputs[4];
    const BYTE ip[4] = {192, 168, 1, 5};
    std::memcpy(j5.m_ip, ip, 4);
    j5.m_nType = 31;
    j5.m_nNumber = 0x12;
    p->m_NetIoEntry[0] = 5;
    Enter(PANEL_ITEM_NET_IO_SET);
    Keys("OK");
    EXPECT_EQ(46, Cursor());
    EXPECT_EQ("SET:    J05     \n"
              "SLAVE IP        \n"
              "192.168.001.005 \n"
              "SET: DR12       ", Page());
    // The operand to T03: type forward from DR, number stepped.
    // The operand to T03: type forward from DR, number stepped. The
    // address digit changed on the way is shown but not stored: OK stores
    // the field under the cursor only.
    Keys("SEL UP");
    EXPECT_EQ("192.168.001.006 ", Line(2));
    Keys("RIGHT");
    EXPECT_EQ(54, Cursor());
    Keys("DOWN DOWN DOWN RIGHT DOWN RIGHT UP OK");
    EXPECT_EQ("SET:  T03       ", Line(3));
    EXPECT_EQ("192.168.001.005 ", Line(2));
    EXPECT_EQ(7, j5.m_nType);
    EXPECT_EQ(3, j5.m_nNumber);
    EXPECT_EQ(5, j5.m_ip[3]);
    // OK on the address stores it, the operand stays.
    Keys("UP SEL UP UP OK");
    EXPECT_EQ(7, j5.m_ip[3]);
    EXPECT_EQ("192.168.1.7", std::string(j5.m_strIp.GetString()));
    EXPECT_EQ(7, j5.m_nType);
}

TEST_F(LadderItemPages, ModbusChannelServerIsEdited)
{
    Enter(PANEL_ITEM_MODBUS_SET);
    // The mode is changed on the page too, but OK on the channel stores
    // the channel alone.
    Keys("SEL UP RIGHT UP UP OK");
    EXPECT_EQ(0, p->m_nNetMode);
    EXPECT_EQ(3, p->m_nModbusChannel);
    EXPECT_EQ("TCP/RTU      TCP", Line(1));
    Keys("UP SEL UP OK");
    EXPECT_EQ(1, p->m_nNetMode);
    EXPECT_EQ(3, p->m_nModbusChannel);
    EXPECT_EQ("TCP/RTU      RTU", Line(1));
    Keys("DOWN");
    Keys("OK");
    EXPECT_EQ("CHANNEL 03      ", Line(0));
    Keys("DOWN SEL RIGHT UP UP OK");
    EXPECT_EQ(2, p->m_IpEntries[2].m_nValue);
    EXPECT_EQ("ID:  02         ", Line(3));
}

TEST_F(LadderItemPages, MailPageMasksThePasswordAndScrollsByPages)
{
    p->m_bMailUserDefined = 1;
    p->m_mailUser.m_strPassword = "abcde";
    p->m_mailUser.m_strSender = "me@example.org";
    p->m_mailUser.m_nPort = 587;
    Enter(PANEL_ITEM_MAIL_DATA);
    Keys("DOWN");
    EXPECT_EQ("PORT            \n"
              "00587           \n"
              "                \n"
              "                ", Page());
    Keys("DOWN DOWN");
    EXPECT_EQ("*****           ", Line(1));
    EXPECT_EQ(12, Top());
    Keys("DOWN");
    EXPECT_EQ(16, Top());
    Keys("DOWN UP");
    EXPECT_EQ(16, Top());
}

// ---- card items ----

// YES on a card question of a linked station asks the frame for its card
// command once and comes back to the item's own line; offline the role
// page changes the station alone.
TEST_F(LadderItemPages, CardQuestionsAskTheFrameAndReturnToTheirLine)
{
    p->m_bLinked = 1;
    const struct {
        int item;
        const char* label;
        int command;
    } rows[] = {
        {PANEL_ITEM_WRITE, "PLC->CARD       ", PANEL_COMMAND_PLC_TO_CARD},
        {PANEL_ITEM_READ, "CARD->PLC       ", PANEL_COMMAND_CARD_TO_PLC},
        {PANEL_ITEM_OUTPUT_RECORD, "OUTPUT RECORD   ", PANEL_COMMAND_OUTPUT_RECORD},
        {PANEL_ITEM_FORMAT_CARD, "FORMAT CARD     ", PANEL_COMMAND_FORMAT_CARD},
    };
    for (const auto& row : rows) {
        effects = PanelEffects();
        Enter(row.item);
        EXPECT_EQ(row.label, Line(0));
        EXPECT_EQ(48, Cursor()) << "on NO";
        Keys("OK");
        EXPECT_EQ(PANEL_COMMAND_NONE, effects.command) << "NO asks nothing";
        Enter(row.item);
        Keys("UP OK");
        EXPECT_EQ(row.command, effects.command) << row.label;
        EXPECT_EQ(PANEL_PAGE_LADDER_MENU, m.PageId());
        EXPECT_EQ(16 * (row.item - 1), Cursor()) << row.label;
    }
}

TEST_F(LadderItemPages, NetworkRoleOfflineStaysInTheStation)
{
    p->m_nNetworkRole = 0;
    Enter(PANEL_ITEM_NETCONFIG);
    Keys("DOWN DOWN DOWN DOWN DOWN OK");
    EXPECT_EQ("M/S SET        S", Line(0));
    Keys("SEL UP OK");
    EXPECT_EQ(1, p->m_nNetworkRole);
    EXPECT_EQ("M/S SET        M", Line(0));
    EXPECT_TRUE(effects.frames.empty());
    EXPECT_EQ(1, modified);
}

// The newer series' card and network lines of the main menu: the format
// card line from cell 241 on a stopped relay; the running menu's network
// I/O status line, blank in Chinese.
TEST_F(LadderItemPages, CardAndNetworkLinesOfTheMainMenu)
{
    m.ShowMainMenu();
    for (int k = 0; k < 15; ++k)
        Keys("DOWN");
    const std::string formatCard = "FORMAT CARD";
    for (size_t i = 0; i < formatCard.size(); ++i)
        EXPECT_EQ(CharToLcdGlyph(formatCard[i]), m.Lcd().Cell(241 + int(i))) << i;
    p->m_bSimulating = 1;
    p->m_nMenuLanguage = PANEL_LANG_CHINESE;
    m.ShowMainMenu();
    for (int k = 0; k < 9; ++k)
        Keys("DOWN");
    EXPECT_EQ(9 * 16, Cursor()) << "the status line is the RUN menu's last";
    EXPECT_EQ("               ", Line(3).substr(1)) << "no label in Chinese";
}

// SEL on the state memory line starts its edit from the stored value, so
// Down from 8 gives 7 (not the wrap from a zero the edit never showed).
TEST_F(LadderItemPages, StateMemoryEditStartsFromTheStoredValue)
{
    p->m_nSysSetting5 = 8;
    Enter(PANEL_ITEM_SET);
    Keys("DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN");
    ASSERT_EQ(46, Cursor());
    Keys("SEL DOWN OK");
    EXPECT_EQ(7, p->m_nSysSetting5);
    EXPECT_EQ("RETENTIVE     7 ", Line(2));
}
