// The FBD menu's parameter item, driven by key scripts through the panel
// machine: Up and Down walk between a block's value fields, SEL starts the
// edit, Left and Right move between its digits, Up and Down step a digit and
// OK stores the value into the program as one undo step.
#include "tests/fbd_model/FbdSimFixture.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/EElemType.h"
#include "fbd/ElementFactory.h"
#include "fbd/KindParams.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdPanelStation.h"
#include "panel/PanelKeys.h"
#include "panel/PanelPage.h"
#include "tests/support/PanelKeyScript.h"

#include <gtest/gtest.h>

#include <memory>

#include <sstream>

namespace {

class ParamItem {
public:
    ParamItem() : station(p, [this] { ++modified; })
    {
        p.m_nMenuLanguage = PANEL_LANG_ENGLISH;
        machine = std::make_unique<CPanelMachine>(station);
        machine->Show();
    }
    ~ParamItem() { p.m_ItemList.DeleteAll(); }
    CItemBase& Add(int type, const char* name, int mode)
    {
        CItemBase* e = CreateElementOfType(type);
        e->SetName(name);
        SetParamValue(*e, "mode", mode);
        p.m_ItemList.Add(e);
        return *e;
    }
    void Keys(const std::string& script) { PressKeys(*machine, script); }
    std::string Line(int line) const
    {
        std::string text;
        for (int c = 0; c < LCD_COLUMNS; ++c)
            {
            const int g = machine->Lcd().Cell(LCD_COLUMNS * line + c);
            text += g > LCD_GLYPH_OFFSET && g < LCD_GLYPH_OFFSET + 128 ? char(g - LCD_GLYPH_OFFSET) : ' ';
        }
        return text;
    }

    CFBDProgram p;
    FbdPanelStation station;
    std::unique_ptr<CPanelMachine> machine;
    int modified = 0;
};

} // namespace

// One row per kind and page mode: the keys from the block cell, the value
// stored and the cursor the keys leave.
TEST(FbdParamItemKeysTest, FieldEditStoresTheSetting)
{
    struct Row {
        const char* what;
        int type, mode;
        const char* key;
        double before;
        const char* keys;
        double after;
        int cursor;
    } rows[] = {
        {"timer: tens of seconds up", ELEM_TIMER, 0, "preset1", 5.0, "DOWN SEL UP OK", 15.0, 36},
        {"timer: Right passes the point", ELEM_TIMER, 0, "preset1", 5.0, "DOWN SEL RIGHT RIGHT UP OK", 5.1, 39},
        {"timer: Down wraps a digit", ELEM_TIMER, 0, "preset1", 5.0, "DOWN SEL DOWN OK", 95.0, 36},
        {"flash timer: Up from the block cell reaches the second time", ELEM_TIMER, 6, "preset2", 2.0,
         "UP SEL RIGHT RIGHT RIGHT LEFT RIGHT RIGHT UP OK", 2.01, 56},
        {"counter: units", ELEM_COUNTER, 0, "preset", 42, "DOWN SEL RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT UP OK", 43, 41},
        {"counter: Left stops at the field's start", ELEM_COUNTER, 0, "preset", 42, "DOWN SEL LEFT UP OK", 100042,
         36},
        {"interval counter: the upper bound is the second field", ELEM_COUNTER, 7, "upper", 7, "DOWN DOWN SEL UP OK",
         100007, 36},
        {"comparator: Up from the block cell is the reference", ELEM_ANALOG_COMPARE, 0, "reference", 2.5,
         "UP SEL RIGHT UP OK", 3.5, 53},
        {"comparator with one input: Down skips Ay", ELEM_ANALOG_COMPARE, 3, "reference", 1.0,
         "DOWN DOWN SEL UP OK", 11.0, 52},
        {"add/subtract: third value, units", ELEM_AS, 0, "v3", 12, "UP SEL RIGHT RIGHT RIGHT RIGHT DOWN OK", 11, 57},
        {"data register", ELEM_DR, 0, "preset", 7, "DOWN SEL RIGHT UP OK", 1007, 40},
        {"PID: sampling time in hundredths", ELEM_PID, 0, "ts", 150, "DOWN DOWN DOWN SEL RIGHT RIGHT RIGHT UP OK", 160,
         57},
        {"PID: Up from the block cell turns to the second page's last value", ELEM_PID, 0, "td", 200,
         "UP SEL RIGHT RIGHT RIGHT UP OK", 210, 57},
        {"add/subtract: Left reaches the sign, Up makes the value negative", ELEM_AS, 0, "v1", 12, "DOWN SEL LEFT UP OK",
         -12, 20},
        {"add/subtract: the minus goes again", ELEM_AS, 0, "v2", -40, "DOWN DOWN SEL LEFT DOWN OK", 40, 36},
        {"add/subtract: Up past the column's largest digit gives 0", ELEM_AS, 0, "v1", 32767, "DOWN SEL UP OK", 2767, 21},
        {"add/subtract: Down before 0 gives the column's largest", ELEM_AS, 0, "v1", 2767, "DOWN SEL DOWN OK", 32767, 21},
        {"add/subtract: the column's largest follows the digits after it", ELEM_AS, 0, "v1", 2768, "DOWN SEL DOWN OK",
         22768, 21},
        {"add/subtract: Right walks the digits before SEL", ELEM_AS, 0, "v1", 12, "DOWN RIGHT RIGHT SEL UP OK", 112, 23},
        {"ramp of mode 1: Up past the level's limit writes 0", ELEM_AR, 1, "level1", 20000, "DOWN SEL UP OK", 0, 21},
        {"ramp of mode 1: Down goes on down into the limits", ELEM_AR, 1, "level1", 20000, "DOWN SEL UP DOWN OK", 20000,
         21},
        {"data register: Up past 65535 writes 0", ELEM_DR, 0, "preset", 65535, "DOWN SEL RIGHT RIGHT RIGHT RIGHT UP OK",
         65530, 43},
        {"multiplexer: Down past the first page's values reaches the third", ELEM_MX, 0, "", 5,
         "DOWN DOWN DOWN DOWN SEL RIGHT RIGHT RIGHT UP OK", 15, 24},
        {"multiplexer: Up from the block cell is the fourth value", ELEM_MX, 0, "", -3, "UP SEL RIGHT RIGHT RIGHT RIGHT UP OK", -4,
         41},
        {"ramp: maximum level on the first page", ELEM_AR, 1, "maxLevel", 100, "DOWN DOWN DOWN SEL RIGHT UP OK", 1100, 54},
        {"ramp of mode 1: offset on the second page, signed", ELEM_AR, 1, "offset", 7,
         "UP SEL LEFT UP OK", -7, 52},
        {"ramp of mode 2: gain dddd.d on the second page's last line", ELEM_AR, 2, "gain", 2.5,
         "UP SEL RIGHT RIGHT UP OK", 12.5, 55},
        {"clock switch: ON hour", ELEM_RTC, 0, "onHour", 8, "DOWN DOWN SEL UP OK", 9, 40},
        {"clock switch: Saturday steps to Sunday", ELEM_RTC, 1, "onWeekday", 6, "DOWN SEL UP OK", 0, 37},
        {"clock switch: Down on the OFF minute wraps to 59", ELEM_RTC, 0, "offMinute", 0, "UP SEL DOWN OK", 59, 59},
        {"clock switch to the second: the second is the OFF minute", ELEM_RTC, 3, "offMinute", 30, "UP SEL UP UP OK", 32,
         59},
        {"clock switch by date: ON day wraps from 31 to 1", ELEM_RTC, 2, "onDay", 31, "DOWN DOWN DOWN SEL UP OK", 1, 43},
        {"Modbus block: slave ID in hexadecimal", ELEM_MU, 0, "slaveId", 9, "DOWN SEL RIGHT UP OK", 10, 21},
        {"Modbus block: the data register's number", ELEM_MU, 0, "dataRegister", 1, "UP SEL DOWN OK", 0xF1, 54},
        {"multiply/divide: first value", ELEM_MD, 0, "v1", 0, "DOWN SEL RIGHT RIGHT RIGHT RIGHT UP OK", 1, 25},
    };
    for (const Row& row : rows) {
        ParamItem item;
        CItemBase& e = item.Add(row.type, "B1", row.mode);
        // The multiplexer's presets: the one the keys reach carries the value.
        const bool presets = *row.key == 0;
        const char* key = presets ? "preset" : row.key;
        const int index = presets ? (row.before < 0 ? 3 : 2) : 0;
        SetParamValue(e, key, row.before, index);
        item.Keys("ESC DOWN OK");
        ASSERT_EQ(0, item.p.m_nPanelCursor) << row.what;
        const int undo = item.p.m_nUndoCount;
        item.Keys(row.keys);
        EXPECT_NEAR(row.after, ParamValue(e, key, index), 1e-4) << row.what;
        EXPECT_EQ(row.cursor, item.p.m_nPanelCursor) << row.what;
        EXPECT_EQ(undo + 1, item.p.m_nUndoCount) << row.what << ": one undo step";
        EXPECT_EQ(1, item.modified) << row.what;
        EXPECT_NE(PANEL_EDIT_FIELD, item.p.m_nPanelEditState) << row.what << ": OK ends the edit";
    }
}

// The edit holds the setting, not the page's drawing of it: an OK that
// changes no digit stores the setting as it was, where the field cuts off a
// digit, the sign or the digits past its width; a minus the field shows
// stays on a stepped value.
TEST(FbdParamItemKeysTest, AnUnchangedOkStoresTheSettingAsItWas)
{
    struct Row {
        const char* what;
        int type, mode;
        const char* key;
        double before;
        const char* keys;
        double after;
    } rows[] = {
        {"comparator: the minus and the hundredths past the field's five cells", ELEM_ANALOG_COMPARE, 0, "ax", -1.55,
         "DOWN SEL OK", -1.55},
        {"comparator: a hundred volts and more", ELEM_ANALOG_COMPARE, 0, "reference", 123.45, "UP SEL OK", 123.45},
        {"comparator: a stepped value keeps the minus it shows", ELEM_ANALOG_COMPARE, 0, "ax", -1.5, "DOWN SEL UP OK",
         -11.5},
        {"comparator: stepped and back is unchanged", ELEM_ANALOG_COMPARE, 0, "ax", -1.55, "DOWN SEL UP DOWN OK",
         -1.55},
        {"ramp of mode 1: a gain wider than its field", ELEM_AR, 1, "gain", 123.45, "UP UP SEL OK", 123.45},
        {"counter: a preset of seven digits", ELEM_COUNTER, 0, "preset", 1234567, "DOWN SEL OK", 1234567},
    };
    for (const Row& row : rows) {
        ParamItem item;
        CItemBase& e = item.Add(row.type, "B1", row.mode);
        SetParamValue(e, row.key, row.before);
        item.Keys("ESC DOWN OK");
        const int undo = item.p.m_nUndoCount;
        item.Keys(row.keys);
        EXPECT_NEAR(row.after, ParamValue(e, row.key), 1e-4) << row.what;
        EXPECT_EQ(undo + 1, item.p.m_nUndoCount) << row.what << ": OK stores";
        EXPECT_NE(PANEL_EDIT_FIELD, item.p.m_nPanelEditState) << row.what;
    }
}

// Down walks cell 0, the fields, back to cell 0; keys that only move or
// step a digit store nothing, and a wired setting is no field.
TEST(FbdParamItemKeysTest, WalkAndStepStoreNothingWithoutOk)
{
    ParamItem item;
    CItemBase& t = item.Add(ELEM_TIMER, "B1", 0);
    SetParamValue(t, "preset1", 5.0);
    item.Keys("ESC DOWN OK DOWN");
    EXPECT_EQ(36, item.p.m_nPanelCursor);
    item.Keys("DOWN");
    EXPECT_EQ(0, item.p.m_nPanelCursor) << "the timer's one field, then the block cell";
    item.Keys("DOWN SEL UP UP");
    EXPECT_EQ('2', item.Line(2)[4]) << "the page shows the stepped digit";
    EXPECT_NEAR(5.0, ParamValue(t, "preset1"), 1e-6);
    EXPECT_EQ(0, item.modified);
    item.Keys("ESC");
    EXPECT_EQ("05.00", item.Line(2).substr(4, 5)) << "ESC drops the stepped digits";
    EXPECT_EQ(PANEL_EDIT_PAGE, item.p.m_nPanelEditState);
    item.Keys("UP");
    EXPECT_EQ(0, item.p.m_nPanelCursor) << "back to walking the fields";

    ParamItem running;
    CItemBase& c = running.Add(ELEM_COUNTER, "B1", 0);
    SetParamValue(c, "preset", 42);
    running.Keys("ESC DOWN OK");
    running.p.m_bSimulating = 1;
    running.Keys("DOWN SEL UP OK");
    EXPECT_EQ(42, ParamInt(c, "preset")) << "no edit while the station runs";
}

// The item lists the blocks that have values to show, by block number; a
// gate, or a timer of the mode without a time, is passed over.
TEST(FbdParamItemKeysTest, TheItemListsTheBlocksWithValuesByNumber)
{
    ParamItem item;
    item.Add(ELEM_COUNTER, "B10", 0);
    item.Add(ELEM_AND, "B3", 0);
    item.Add(ELEM_TIMER, "B4", TIMER_MODE_COIL);
    item.Add(ELEM_MU, "B2", 0);
    item.Add(ELEM_RTC, "B7", 0);
    item.Keys("ESC DOWN OK");
    std::string walk = std::string(item.p.m_strPanelElement);
    for (int k = 0; k < 3; ++k) {
        item.Keys("RIGHT");
        walk += " " + std::string(item.p.m_strPanelElement);
    }
    EXPECT_EQ("B2 B7 B10 B2", walk);
}

// A two-page block's walk: Down past the last value of the first page shows
// the second page on the block cell, Up from there the first page's last
// value; a stored value shows on the page it belongs to.
TEST(FbdParamItemKeysTest, TwoPageBlocksTurnTheirPageOnTheWalk)
{
    ParamItem item;
    CItemBase& mx = item.Add(ELEM_MX, "B1", 0);
    for (int k = 0; k < 4; ++k)
        SetParamValue(mx, "preset", 10 * (k + 1), k);
    item.Keys("ESC DOWN OK DOWN DOWN");
    EXPECT_EQ(" V1= 00020      ", item.Line(2));
    EXPECT_EQ('1', item.Line(3)[15]) << "the page indicator";
    item.Keys("DOWN");
    EXPECT_EQ(0, item.p.m_nPanelCursor);
    EXPECT_EQ(" V2= 00030", item.Line(1).substr(0, 10));
    EXPECT_EQ(" V3= 00040      ", item.Line(2));
    EXPECT_EQ('2', item.Line(3)[15]);
    item.Keys("UP");
    EXPECT_EQ(37, item.p.m_nPanelCursor);
    EXPECT_EQ(" V1= 00020      ", item.Line(2)) << "back on the first page";
    EXPECT_EQ('1', item.Line(3)[15]);
    item.Keys("UP UP UP SEL LEFT UP OK");
    EXPECT_EQ(-40, ParamInt(mx, "preset", 3)) << "the fourth value, reached by Up from the block cell";
    EXPECT_EQ(" V3=-00040      ", item.Line(2));
}

// The clock switch's years are its texts; the Modbus block's address is
// edited where the page shows it: the constant, or the register's number.
TEST(FbdParamItemKeysTest, ClockYearsAndTheModbusAddress)
{
    ParamItem item;
    CItemBase& r = item.Add(ELEM_RTC, "B1", RTC_MODE_MONTH);
    SetParamText(r, "offYear", "24");
    item.Keys("ESC DOWN OK UP UP UP SEL RIGHT UP OK");
    EXPECT_EQ("25", std::string(ParamText(r, "offYear")));

    ParamItem mu;
    CItemBase& b = mu.Add(ELEM_MU, "B1", 0);
    SetParamValue(b, "addrRegister", 3);
    const int constant = ParamInt(b, "constAddr");
    mu.Keys("ESC DOWN OK DOWN DOWN");
    EXPECT_EQ(38, mu.p.m_nPanelCursor) << "the register's number, not DR as a constant";
    mu.Keys("SEL RIGHT UP OK");
    EXPECT_EQ(4, ParamInt(b, "addrRegister"));
    EXPECT_EQ(constant, ParamInt(b, "constAddr"));
}

namespace {

class ParamSourceTest : public FbdSimTest {
protected:
    ParamSourceTest() : station(p, [this] { ++modified; }), m(station)
    {
        p.m_nMenuLanguage = PANEL_LANG_ENGLISH;
        adder = &Add(ELEM_AS, "B001", 4);
        SetParamValue(*adder, "v2", 12);
        Add(ELEM_AINPUT, "A02");
        p.PushUndo();
        m.Show();
        Keys("ESC DOWN OK DOWN DOWN");
    }
    void Keys(const std::string& script) { PressKeys(m, script); }
    std::string Cells(int first, int count) const
    {
        std::string text;
        for (int c = first; c < first + count; ++c)
        {
            const int g = m.Lcd().Cell(c);
            text += g > LCD_GLYPH_OFFSET && g < LCD_GLYPH_OFFSET + 128 ? char(g - LCD_GLYPH_OFFSET) : ' ';
        }
        return text;
    }

    int modified = 0;
    CItemBase* adder = nullptr;
    FbdPanelStation station;
    CPanelMachine m;
};

} // namespace

// SEL on a value being edited steps its source: V01, A01 (Up: A02), and
// OK wires the input that supplies the value; a constant chosen there
// again replaces the wire.
TEST_F(ParamSourceTest, SelChoosesTheSourceAndOkWiresIt)
{
    ASSERT_EQ(37, p.m_nPanelCursor) << "V2 of the adder";
    Keys("SEL SEL");
    EXPECT_EQ("  V01 ", Cells(36, 6));
    Keys("SEL UP");
    EXPECT_EQ("  A02 ", Cells(36, 6)) << "A01, then Up steps its number";
    EXPECT_EQ(12, ParamInt(*adder, "v2")) << "nothing stored before OK";
    const int undo = p.m_nUndoPosition, wires = p.m_WireList.GetCount();
    Keys("OK");
    EXPECT_EQ(" A02", std::string(p.GetOperandCode(*adder, 3).GetString())) << "pin 3 supplies V2";
    EXPECT_EQ(wires + 1, p.m_WireList.GetCount());
    EXPECT_EQ(undo + 1, p.m_nUndoPosition);
    EXPECT_EQ("  A02 ", Cells(36, 6)) << "the page shows the wired source";

    Keys("DOWN UP");
    ASSERT_EQ(40, p.m_nPanelCursor) << "the wired value is walked to on its source's number";
    Keys("SEL SEL SEL SEL");
    EXPECT_EQ(" 00000", Cells(36, 6)) << "AT01, AQ01, then (no other block) a constant";
    Keys("UP OK");
    EXPECT_EQ(" ", std::string(p.GetOperandCode(*adder, 3).GetString())) << "the constant replaces the wire";
    EXPECT_EQ(10000, ParamInt(*adder, "v2"));
    EXPECT_EQ(wires, p.m_WireList.GetCount());
}

// A counter's value takes no block's output: OK on B002 marks the line
// with 'x' in column 6 and the edit goes on, nothing stored; the next key
// takes the mark away and acts (ESC drops the edit).
TEST(FbdParamItemKeysTest, ACounterRefusesABlockSourceWithTheMark)
{
    ParamItem item;
    CItemBase& counter = item.Add(ELEM_COUNTER, "B001", 0);
    SetParamValue(counter, "preset", 42);
    item.Add(ELEM_TIMER, "B002", 0);
    item.Keys("ESC DOWN OK DOWN SEL");
    ASSERT_EQ(PANEL_EDIT_FIELD, item.p.m_nPanelEditState);
    for (int i = 0; i < 5 && item.Line(2).substr(4, 4) != "B002"; ++i)
        item.Keys("SEL");
    ASSERT_EQ("B002", item.Line(2).substr(4, 4));
    const int undo = item.p.m_nUndoCount;
    const int cursor = item.p.m_nPanelCursor;
    item.Keys("OK");
    EXPECT_EQ('x', item.Line(2)[6]);
    EXPECT_EQ(PANEL_EDIT_FIELD, item.p.m_nPanelEditState) << "the edit goes on";
    EXPECT_EQ(cursor, item.p.m_nPanelCursor);
    EXPECT_EQ(42, ParamInt(counter, "preset"));
    EXPECT_EQ(undo, item.p.m_nUndoCount);
    EXPECT_EQ(0, item.modified);
    item.Keys("ESC");
    EXPECT_NE(PANEL_EDIT_FIELD, item.p.m_nPanelEditState);
    EXPECT_EQ(std::string::npos, item.Line(2).find('x'));
    EXPECT_NE(std::string::npos, item.Line(2).find("42"));
    EXPECT_EQ(undo, item.p.m_nUndoCount);
}
