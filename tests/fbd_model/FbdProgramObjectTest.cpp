// The FBD program object: a new program's state, the element factory and
// default names, names mapped back to kinds, staged pins, the undo history
// of full snapshots, the block and memory counters, and the widening of
// two-digit block names.
#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "fbd/ElementFields.h"
#include "tests/fbd_model/FbdStationFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// Exercises the program object without a view or a station: elements are made by a factory, put in
// the item list, and the object is asked for names, kinds, capacity and undo steps. This helper
// makes and names an element and adds it to the list, so it suits only kinds the program's own
// factory knows; tests that cover every kind use CreateElementOfType instead. The history tests
// depend on the order of calls, since PushUndo records the state after an edit and Undo returns to
// the state recorded before it. The capacity tests compare word and block totals with sums worked
// out from tables.
CItemBase* Add(CFBDProgram& p, int type, const char* name)
{
    CItemBase* item = CFBDProgram::CreateElement(type);
    item->SetName(name);
    p.m_ItemList.Add(item);
    return item;
}

TEST(FbdProgramObjectTest, NewProgramIsEmptyWithItsDefaults)
{
    CFBDProgram p;
    // Counts can't be negative, so a zero sum means that all four lists are empty.
    EXPECT_EQ(0, p.m_ItemList.GetCount() + p.m_PinList.GetCount() + p.m_WireList.GetCount() +
                     p.m_CommentList.GetCount());
    EXPECT_EQ(1, p.m_nPagesDown);
    EXPECT_EQ(1, p.m_nPagesAcross);
    EXPECT_FLOAT_EQ(0.8f, p.m_fZoom);
    EXPECT_EQ(1, p.m_nKind);
    // Analog channels are numbered from 1; entry 0 of the arrays is not a channel.
    for (int n = 1; n <= CFBDProgram::ANALOG_CHANNELS; ++n) {
        EXPECT_EQ(10, p.m_nAnalogGain[n]);
        EXPECT_EQ(0, p.m_nAnalogOffset[n]);
    }
    EXPECT_FALSE(p.CanUndo());
    EXPECT_FALSE(p.CanRedo());
}

TEST(FbdProgramObjectTest, FactoryMakesListedKindsWithTheirPinCounts)
{
    // The program's factory: K and LG get two pins here, one from the view's.
    struct Row { int type; int pins; };
    const Row rows[] = {
        {ELEM_INPUT, 1},   {ELEM_AINPUT, 1},  {ELEM_HSINPUT, 1},  {ELEM_OUTPUT, 2},     {ELEM_XINPUT, 1},
        {ELEM_YOUTPUT, 2}, {ELEM_MARKER, 2},  {ELEM_NMARKER, 2},  {ELEM_HMI, 1},        {ELEM_PWM, 4},
        {ELEM_SHIFT, 2},   {ELEM_LINK, 1},    {ELEM_HIGH, 1},     {ELEM_LOW, 1},        {ELEM_PULSE, 2},
        {ELEM_RS, 3},      {ELEM_DIF, 2},     {ELEM_DDIF, 2},     {ELEM_TIMER, 2},      {ELEM_COUNTER, 4},
        {ELEM_RTC, 2},     {ELEM_ANALOG_COMPARE, 4}, {ELEM_AND, 4}, {ELEM_AND_EDGE, 4}, {ELEM_NAND, 4},
        {ELEM_NAND_EDGE, 4}, {ELEM_OR, 4},    {ELEM_NOR, 4},      {ELEM_XOR, 3},        {ELEM_NOT, 2},
        {ELEM_ZINPUT, 1},  {ELEM_VINPUT, 1},  {ELEM_AT, 1},       {ELEM_AQ, 2},         {ELEM_DR, 4},
        {ELEM_AS, 6},      {ELEM_MD, 6},      {ELEM_PID, 9},      {ELEM_MX, 9},         {ELEM_AR, 12},
        {ELEM_KOUTPUT, 2}, {ELEM_LG, 2},
    };
    for (const Row& row : rows) {
        // The element is never added to a program, so the test owns it and must free it.
        std::unique_ptr<CItemBase> item(CFBDProgram::CreateElement(row.type));
        ASSERT_TRUE(item) << row.type;
        EXPECT_EQ(row.type, item->m_nType);
        EXPECT_EQ(row.pins, item->m_nPinCount) << row.type;
    }
    // Split points, MU, BL, filter, J, NI and NQ are not made here.
    for (int type : {0, 1, 34, 35, 36, 40, 49, 55, 56, 57, 58, 59, 60, 62, 63, 65})
        EXPECT_EQ(nullptr, CFBDProgram::CreateElement(type)) << type;
    std::unique_ptr<CItemBase> timer(CFBDProgram::CreateElement(ELEM_TIMER));
    EXPECT_EQ(0, static_cast<CTimer&>(*timer).m_nMode);
}

TEST(FbdProgramObjectTest, DefaultNamesTakeTheLowestFreeNumber)
{
    CFBDProgram p;
    // MakeUniqueName only proposes a name. Nothing is added here, so the number stays free until
    // an element with that name is in the list.
    EXPECT_EQ(CString("B001"), p.MakeUniqueName("B"));
    EXPECT_EQ(CString("Q001"), p.MakeUniqueName(CFBDProgram::GetTypePrefix(ELEM_OUTPUT)));
    Add(p, ELEM_AND, "B001");
    Add(p, ELEM_OR, "B003");
    // B001 and B003 are taken, so the gap at 2 is filled before the numbering goes on to 4.
    EXPECT_EQ(CString("B002"), p.MakeUniqueName("B"));
    EXPECT_EQ(CString("HS-I"), CFBDProgram::GetTypePrefix(ELEM_HSINPUT));
    EXPECT_EQ(CString("B"), CFBDProgram::GetTypePrefix(ELEM_PID));
}

TEST(FbdProgramObjectTest, DefaultNamesGrowAndSplitPointsJumpTo201)
{
    CFBDProgram p;
    // Fills every three-digit number, so the next name must grow to four digits instead of
    // wrapping or repeating.
    for (int i = 1; i <= 999; ++i) {
        CString name;
        name.Format("B%03d", i);
        Add(p, ELEM_AND, name);
    }
    EXPECT_EQ(CString("B1000"), p.MakeUniqueName("B"));
    CFBDProgram splits;
    // With prefix "1" the names run from 1001 to 1099. Once these 99 are used the next name is
    // "201", which no longer starts with the prefix. The elements are inputs, so the jump depends
    // on the names and not on the kind.
    for (int i = 1; i <= 99; ++i) {
        CString name;
        name.Format("1%03d", i);
        Add(splits, ELEM_INPUT, name);
    }
    EXPECT_EQ(CString("201"), splits.MakeUniqueName("1"));
}

TEST(FbdProgramObjectTest, NamesMapBackToKinds)
{
    CFBDProgram p;
    Add(p, ELEM_TIMER, "B007");
    struct Row { const char* name; int type; };
    // A "B" name says nothing about its kind, so it is looked up in the program: B007 is found as
    // a timer, B999 is absent and gives 0. Other names go by their first letters, and case
    // matters, so "q01" gives 0. "High005" must be told from "HS-I01" and "Hx", which share its H,
    // and both "AQ01" and "AT01" read as analog inputs.
    const Row rows[] = {{"B007", ELEM_TIMER}, {"HS-I01", ELEM_HSINPUT}, {"High005", ELEM_HIGH},
                        {"AQ01", ELEM_AINPUT},  {"", 0},                {"q01", 0},
                        {"Z02", ELEM_ZINPUT},   {"Low1", ELEM_LOW},     {"B999", 0},
                        {"I03", ELEM_INPUT},    {"M01", ELEM_MARKER},   {"N01", ELEM_NMARKER},
                        {"Q02", ELEM_OUTPUT},   {"V01", ELEM_VINPUT},   {"X01", ELEM_XINPUT},
                        {"Y01", ELEM_YOUTPUT},  {"AT01", ELEM_AINPUT},  {"Hx", ELEM_HSINPUT},
                        {"T01", 0},             {"1001", 0}};
    for (const Row& row : rows)
        EXPECT_EQ(row.type, p.GetTypeByName(row.name)) << row.name;
    EXPECT_TRUE(p.ElementExists("B007"));
    EXPECT_FALSE(p.ElementExists("b007"));
}

TEST(FbdProgramObjectTest, GetOrCreateFindsTheLastOrStagesTheNewOnesPins)
{
    CFBDProgram p;
    // Two elements share one name on purpose, to fix which of them a lookup returns.
    Add(p, ELEM_INPUT, "I001");
    CItemBase* later = Add(p, ELEM_INPUT, "I001");
    CItemPin pin;
    // The highest pin id in use is 41, so the first staged pin below must get 42.
    pin.m_nId = 41;
    p.m_PinList.Add(pin);
    // An existing element comes back as the pointer the list already holds, so it must not be
    // wrapped in a unique_ptr like the new ones below.
    EXPECT_EQ(later, p.GetOrCreateElement(ELEM_INPUT, "I001"));

    // An empty name asks for the default one. The pins of the new element wait in m_PanelPins, the
    // output first and then input "1", and the caller holds the element until it is placed.
    std::unique_ptr<CItemBase> q(p.GetOrCreateElement(ELEM_OUTPUT, ""));
    EXPECT_EQ(CString("Q001"), q->m_strName);
    EXPECT_EQ(2, p.m_PanelPins.GetCount());
    EXPECT_EQ(42, p.m_PanelPins.GetAt(0).m_nId);
    EXPECT_EQ(PIN_OUTPUT, p.m_PanelPins.GetAt(0).m_nDirection);
    EXPECT_EQ(CString("1"), p.m_PanelPins.GetAt(1).m_strPinNumber);
    EXPECT_EQ(PIN_INPUT, p.m_PanelPins.GetAt(1).m_nDirection);
    EXPECT_EQ(2, p.m_ItemList.GetCount()) << "a new element is not added";

    std::unique_ptr<CItemBase> h(p.GetOrCreateElement(ELEM_HMI, "H01"));
    // One pin and not three: staging a new element replaces the pins staged for the previous one.
    ASSERT_EQ(1, p.m_PanelPins.GetCount());
    EXPECT_EQ(CString("1"), p.m_PanelPins.GetAt(0).m_strPinNumber);
    EXPECT_EQ(PIN_INPUT, p.m_PanelPins.GetAt(0).m_nDirection);
    EXPECT_EQ(nullptr, p.GetOrCreateElement(ELEM_SPLIT, ""));
}

TEST(FbdProgramObjectTest, UndoAndRedoStepThroughFullSnapshots)
{
    CFBDProgram p;
    static_cast<CTimer*>(Add(p, ELEM_TIMER, "B001"))->m_nMode = 6;
    p.m_nPagesDown = 2;
    // The snapshot is taken after the edit. This one holds the timer in mode 6 and two pages, and
    // it is the state that the first Undo below must return to.
    p.PushUndo();
    EXPECT_TRUE(p.CanUndo());
    EXPECT_FALSE(p.CanRedo());
    Add(p, ELEM_AND, "B002");
    p.m_nPagesDown = 3;
    p.PushUndo();
    // A later edit of a live element leaves the snapshots alone.
    static_cast<CTimer*>(p.m_ItemList.GetAt(0))->m_nMode = 1;

    // Two steps are recorded, so this goes from the second snapshot back to the first. The timer
    // reads 6 although the live one was set to 1, which shows that a snapshot has its own copies
    // of the elements.
    ASSERT_TRUE(p.Undo());
    ASSERT_EQ(1, p.m_ItemList.GetCount());
    EXPECT_EQ(6, static_cast<CTimer*>(p.m_ItemList.GetAt(0))->m_nMode);
    EXPECT_EQ(2, p.m_nPagesDown);
    EXPECT_TRUE(p.CanRedo());
    // Redo restores the second snapshot, page count included.
    ASSERT_TRUE(p.Redo());
    EXPECT_EQ(2, p.m_ItemList.GetCount());
    EXPECT_EQ(3, p.m_nPagesDown);

    // The first call returns to snapshot one, the second to the empty program from before any
    // step. A third has nowhere to go and reports false.
    p.Undo();
    p.Undo();
    EXPECT_EQ(0, p.m_ItemList.GetCount());
    EXPECT_FALSE(p.Undo());
    // Recording at position 0 discards both undone steps, so position and count are both 1
    // afterwards.
    Add(p, ELEM_OR, "B005");
    p.PushUndo(); // drops the redo tail
    EXPECT_FALSE(p.CanRedo());
    EXPECT_EQ(1, p.m_nUndoPosition);
    EXPECT_EQ(p.m_nUndoPosition, p.m_nUndoCount);

    p.m_bSimulating = 1;
    EXPECT_FALSE(p.CanUndo()) << "no undo while the station is simulated";
    p.m_bSimulating = 0;
    // Only the history is dropped; the element on the page stays.
    p.ResetUndoHistory();
    EXPECT_FALSE(p.CanUndo());
    EXPECT_EQ(1, p.m_ItemList.GetCount());
}

// An undo gives back every field a save would have kept, also those the
// clipboard's copy leaves out (AQ preset, AT current value, comparator's
// hidden setting, the filter's stored value, LG's stored word).
TEST(FbdProgramObjectTest, UndoSnapshotsCarryEveryStoredField)
{
    CFBDProgram p;
    int count = 0;
    const int* types = ElementTypes(&count);
    for (int k = 0; k < count; ++k) {
        CItemBase* item = CreateElementOfType(types[k]);
        // The index k selects the field values, so the same k builds an equal element for the
        // comparison below.
        fbd_station::FillKindFields(*item, k);
        p.m_ItemList.Add(item);
    }
    p.PushUndo();
    // A second step is needed: with one step only, Undo would lead to the empty program and not to
    // the filled snapshot.
    Add(p, ELEM_AND, "B999");
    p.PushUndo();
    ASSERT_TRUE(p.Undo());
    // Stops the test on a wrong count, because the loop below reads the list by index up to count.
    ASSERT_EQ(count, p.m_ItemList.GetCount());
    for (int k = 0; k < count; ++k) {
        // Built afresh instead of kept from above, so that a change to the live elements can't
        // hide a field lost in the snapshot.
        std::unique_ptr<CItemBase> expected(CreateElementOfType(types[k]));
        fbd_station::FillKindFields(*expected, k);
        EXPECT_TRUE(SameStoredFields(*expected, *p.m_ItemList.GetAt(k))) << "type " << types[k];
    }
}

TEST(FbdProgramObjectTest, RecordingAStepTellsTheCapacityPane)
{
    CFBDProgram p;
    std::vector<CString> told;
    p.m_onCapacityText = [&told](const CString& text) { told.push_back(text); };
    Add(p, ELEM_AND, "B001");
    Add(p, ELEM_INPUT, "I001");
    p.PushUndo();
    Add(p, ELEM_TIMER, "B002");
    p.PushUndo();
    // The text is the number of function blocks left of 500, sent once for each recorded step. The
    // AND counts and the input doesn't, giving 499; the timer then makes it 498.
    EXPECT_EQ((std::vector<CString>{"499", "498"}), told);
}

TEST(FbdProgramObjectTest, CapacityCountsFunctionBlocksAndProgramWords)
{
    CFBDProgram p;
    struct Row { int type; int mode; int words; };
    // For timers, counters, clocks and comparators the words depend on the mode: a timer needs 10
    // in mode 0, 12 in mode 6 and 5 in mode 7. The mode column is unused for the other kinds. The
    // rows add up to 85 words.
    const Row rows[] = {{ELEM_TIMER, 6, 12},  {ELEM_TIMER, 7, 5},   {ELEM_TIMER, 0, 10},
                        {ELEM_COUNTER, 8, 5}, {ELEM_COUNTER, 7, 16}, {ELEM_RTC, 4, 5},
                        {ELEM_ANALOG_COMPARE, 5, 5}, {ELEM_AR, 0, 23}, {ELEM_NOT, 0, 4}};
    int words = 0;
    for (const Row& row : rows) {
        // All elements share the name "B", so the totals must count elements and not distinct
        // names.
        CItemBase* item = Add(p, row.type, "B");
        if (row.type == ELEM_TIMER)
            static_cast<CTimer*>(item)->m_nMode = row.mode;
        if (row.type == ELEM_COUNTER)
            static_cast<CCounter*>(item)->m_nMode = row.mode;
        if (row.type == ELEM_RTC)
            static_cast<CRTC*>(item)->m_nMode = row.mode;
        if (row.type == ELEM_ANALOG_COMPARE)
            static_cast<CAnalogCompare*>(item)->m_nMode = row.mode;
        words += row.words;
    }
    EXPECT_EQ(words, p.CalcProgramSize());
    EXPECT_EQ(9, p.CountFunctionBlocks());
    // These kinds add neither blocks nor words, so both totals must stay as they were.
    for (int type : {ELEM_DIF, ELEM_DDIF, ELEM_INPUT, ELEM_OUTPUT, ELEM_HMI, ELEM_AQ})
        Add(p, type, "X");
    EXPECT_EQ(9, p.CountFunctionBlocks());
    EXPECT_EQ(words, p.CalcProgramSize());
    // 500 blocks less the nine counted ones.
    EXPECT_EQ(CString("491"), p.CapacityText());
}

// Every kind alone in a program: its default name prefix (every kind not
// listed takes "B"), whether it counts against the 500 function blocks, and
// the program words it needs in its first mode.
TEST(FbdProgramObjectTest, EachKindHasItsPrefixBlockCountAndWords)
{
    const std::map<int, const char*> prefixes = {
        {ELEM_INPUT, "I"},    {ELEM_AINPUT, "Ai"},  {ELEM_HSINPUT, "HS-I"}, {ELEM_OUTPUT, "Q"},
        {ELEM_XINPUT, "X"},   {ELEM_YOUTPUT, "Y"},  {ELEM_MARKER, "M"},     {ELEM_NMARKER, "N"},
        {ELEM_HMI, "H"},      {ELEM_PWM, "P"},      {ELEM_SHIFT, "S"},      {ELEM_LINK, "L"},
        {ELEM_HIGH, "High"},  {ELEM_LOW, "Low"},    {ELEM_ZINPUT, "Z"},     {ELEM_VINPUT, "V"},
        {ELEM_AT, "AT"},      {ELEM_AQ, "AQ"},      {ELEM_JINPUT, "J"},     {ELEM_KOUTPUT, "K"},
        {ELEM_NAINPUT, "NI"}, {ELEM_NAQ, "NQ"},     {ELEM_LG, "LG"},
    };
    // Block count and words are separate: LG is in this set but has no entry in the word table, so
    // it uses up a block and no program words.
    const std::set<int> functionBlocks = {
        ELEM_PULSE, ELEM_RS, ELEM_TIMER, ELEM_COUNTER, ELEM_RTC, ELEM_ANALOG_COMPARE, ELEM_AND,
        ELEM_AND_EDGE, ELEM_NAND, ELEM_NAND_EDGE, ELEM_OR, ELEM_NOR, ELEM_XOR, ELEM_NOT, ELEM_DR,
        ELEM_AS, ELEM_MD, ELEM_PID, ELEM_MX, ELEM_AR, ELEM_MU, ELEM_BL, ELEM_FILTER, ELEM_LG,
    };
    // Timer, counter, clock and comparator in mode 0; the filter in its
    // first kind setting, 1. Kinds not listed need none.
    const std::map<int, int> words = {
        {ELEM_PULSE, 4},    {ELEM_NOT, 4},     {ELEM_RS, 6},      {ELEM_XOR, 6},
        {ELEM_AND, 8},      {ELEM_AND_EDGE, 8}, {ELEM_NAND, 8},   {ELEM_NAND_EDGE, 8},
        {ELEM_OR, 8},       {ELEM_NOR, 8},     {ELEM_TIMER, 10},  {ELEM_COUNTER, 14},
        {ELEM_RTC, 11},     {ELEM_ANALOG_COMPARE, 12}, {ELEM_DR, 6}, {ELEM_AS, 11},
        {ELEM_MD, 11},      {ELEM_PID, 17},    {ELEM_MX, 17},     {ELEM_AR, 23},
        {ELEM_MU, 12},      {ELEM_BL, 12},     {ELEM_FILTER, 12},
    };
    int count = 0;
    const int* types = ElementTypes(&count);
    for (int k = 0; k < count; ++k) {
        const int type = types[k];
        SCOPED_TRACE(type);
        const auto prefix = prefixes.find(type);
        EXPECT_EQ(CString(prefix == prefixes.end() ? "B" : prefix->second), CFBDProgram::GetTypePrefix(type));
        // A new program for each kind keeps the totals down to that one element.
        CFBDProgram p;
        CItemBase* item = CreateElementOfType(type);
        item->SetName("E");
        p.m_ItemList.Add(item);
        EXPECT_EQ(functionBlocks.count(type) ? 1 : 0, p.CountFunctionBlocks());
        const auto need = words.find(type);
        EXPECT_EQ(need == words.end() ? 0 : need->second, p.CalcProgramSize());
    }
    // Numbers that are no element kind also fall back to "B" instead of failing.
    for (int outside : {0, 1, 65})
        EXPECT_EQ(CString("B"), CFBDProgram::GetTypePrefix(outside)) << outside;
    CFBDProgram filters;
    CFilter* filter = static_cast<CFilter*>(CreateElementOfType(ELEM_FILTER));
    // The filter's need falls from 12 words to 10 in this mode.
    filter->m_nMode = 2;
    filters.m_ItemList.Add(filter);
    EXPECT_EQ(10, filters.CalcProgramSize());
}

TEST(FbdProgramObjectTest, HexConversionsAndWidenedBlockNames)
{
    // A single bad character gives -1, but a string without valid digits gives 0, which can't be
    // told from a real zero.
    EXPECT_EQ(-1, CFBDProgram::HexCharToInt('g'));
    EXPECT_EQ(15, CFBDProgram::HexCharToInt('F'));
    EXPECT_EQ(10, CFBDProgram::HexStringToInt("0A"));
    EXPECT_EQ(0, CFBDProgram::HexStringToInt("zz"));
    // Only a B followed by exactly two digits gets the extra zero; "B1" and names of other kinds
    // come back unchanged.
    EXPECT_EQ(CString("B012"), CFBDProgram::WidenBlockName("B12"));
    EXPECT_EQ(CString("B1"), CFBDProgram::WidenBlockName("B1"));
    EXPECT_EQ(CString("I01"), CFBDProgram::WidenBlockName("I01"));

    CFBDProgram p;
    Add(p, ELEM_AND, "B12");
    CItemBase* split = CreateElementOfType(ELEM_SPLIT);
    split->SetName("1001");
    // A split point refers to its source block in its symbol. The block part before the slash must
    // be widened with the block, while the "/2" and the split's own name stay as they are.
    split->SetSymbol("B05/2");
    p.m_ItemList.Add(split);
    CItemPin pin;
    // Pins and wires refer to elements by name, so widening must reach them too, or they would
    // point at names that no longer exist.
    pin.m_strElemName = "B12";
    pin.m_strSource = "B05";
    p.m_PinList.Add(pin);
    CWire wire;
    wire.m_strSourceName = "B05";
    wire.m_strTargetName = "B12";
    p.m_WireList.Add(wire);
    p.WidenBlockNames();
    EXPECT_EQ(CString("B012"), p.m_ItemList.GetAt(0)->m_strName);
    EXPECT_EQ(CString("B005/2"), split->m_strSymbol);
    EXPECT_EQ(CString("1001"), split->m_strName);
    EXPECT_EQ(CString("B005"), p.m_PinList.GetAt(0).m_strSource);
    EXPECT_EQ(CString("B012"), p.m_WireList.GetAt(0).m_strTargetName);
}

} // namespace
