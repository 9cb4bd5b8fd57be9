// The analog comparator dialog: the list's order of modes and each mode's
// fields, presets through their masked edits, the reference wire kept
// across a change of the inputs, and the number bounded by the model.
#include "FbdDialogFixture.h"

#include "platform/Resources.h"
#include "platform/ResourceTypes.h"

namespace {

// Drives the comparator dialog through scripted modal runs and checks the block, its pins and its
// wires afterwards. The list's item text is not the stored mode: item "0" is stored mode 5, while
// "2", "4" and "5" are modes 1, 3 and 4. With two values the inputs are Ax on pin 2, Ay on pin 3
// and the reference on pin 4; without Ay the reference moves down to pin 3. The wiring tests
// therefore look pins up again after each change of mode.
class CompareDialogTest : public FbdDialogTest {
protected:
    // A real wire from the source block's output to input `pin` of `target`.
    void Wire(const CItemBase* source, const CItemBase* target, int pin)
    {
        // The source's output is its pin 0. FindPin gives an index into the pin list, negative
        // when there is no such pin, so both are checked before GetAt uses them.
        const int from = program->FindPin(source->m_strName, 0, PIN_OUTPUT);
        const int to = program->FindPin(target->m_strName, pin, PIN_INPUT);
        ASSERT_GE(from, 0);
        ASSERT_GE(to, 0);
        // Connecting through the program makes a wire that a rebuild of the pins can carry over,
        // where the fixture's WireInput sets just the pin's flag.
        program->Connect(program->m_PinList.GetAt(from), program->m_PinList.GetAt(to), 1);
        ASSERT_TRUE(program->IsInputPinConnected(target->m_strName, pin)) << pin;
    }
    int InputPins(const CItemBase* item)
    {
        int count = 0;
        for (int i = 0; i < program->m_PinList.GetCount(); ++i) {
            const CItemPin& pin = program->m_PinList.GetAt(i);
            count += pin.m_strElemName == item->m_strName && pin.m_nDirection == PIN_INPUT;
        }
        return count;
    }
    // Runs the whole dialog once and ends it with OK, so the mode and the pins change as they
    // would for a user. `item` is the list's text, not the stored mode: "2" stores mode 1.
    void ChooseMode(CItemBase* g, const char* item)
    {
        ModalScript script;
        script.Dialog(IDD_FBD_COMPARE, IDOK, [&](CDialog& d) { Choose(d, IDC_FG_MODE, item); });
        EXPECT_EQ(IDOK, Edit(g));
    }
};

TEST_F(CompareDialogTest, ModesShowTheirFieldsAndPresetsAreSaved)
{
    CAnalogCompare* g = static_cast<CAnalogCompare*>(Place(ELEM_ANALOG_COMPARE));
    // Starting from the coil mode shows that the values are displayed even while their fields are
    // disabled.
    g->m_nMode = 5;
    g->m_fPresetAx = 5;
    g->m_fRef = 12.5f;
    ModalScript script;
    script.Dialog(IDD_FBD_COMPARE, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("0,1,2,3,4,5,6,7"), Items(d, IDC_FG_MODE));
        EXPECT_EQ(CString("0"), Chosen(d, IDC_FG_MODE));  // the coil mode
        EXPECT_EQ(LoadedString(IDS_FG_MODE5), Text(d, IDC_FG_DESC));
        for (int id : {IDC_FG_AX, IDC_FG_AY, IDC_FG_REF})
            EXPECT_FALSE(Enabled(d, id)) << id;
        EXPECT_TRUE(Shown(d, IDC_FG_AY));
        EXPECT_EQ(CString("05.00"), Text(d, IDC_FG_AX));
        EXPECT_EQ(CString("12.50"), Text(d, IDC_FG_REF));
        Choose(d, IDC_FG_MODE, "4");  // mode 3: Ax alone
        EXPECT_EQ(LoadedString(IDS_FG_MODE3), Text(d, IDC_FG_DESC));
        for (int id : {IDC_FG_AY, IDC_FG_CUR_AY, IDC_FG_CUR_AY_LABEL})
            EXPECT_FALSE(Shown(d, id)) << id;
        EXPECT_TRUE(Enabled(d, IDC_FG_AX));
        Choose(d, IDC_FG_MODE, "2");  // mode 1: Ax <= Ay
        EXPECT_TRUE(Shown(d, IDC_FG_AY));
        EXPECT_TRUE(Shown(d, IDC_FG_CUR_AY_LABEL));
        EXPECT_TRUE(Enabled(d, IDC_FG_AY));
        // Ax is left untouched here, so the checks after OK also show that an unedited preset and
        // the reference survive the change from mode 5 to mode 1.
        Type(d, IDC_FG_AY, "07.25");
        TypeKeys(d, IDC_FBD_SYMBOL, "level");
        Screenshot(d, "fbd-dialog-compare");
    });
    EXPECT_EQ(IDOK, Edit(g));
    EXPECT_EQ(1, g->m_nMode);
    EXPECT_FLOAT_EQ(5.0f, g->m_fPresetAx);
    EXPECT_FLOAT_EQ(7.25f, g->m_fPresetAy);
    EXPECT_FLOAT_EQ(12.5f, g->m_fRef);
    EXPECT_EQ(1, g->m_nHidden);  // carried through
    const auto back = Reloaded("compare.mfb");
    const CAnalogCompare* loaded = static_cast<const CAnalogCompare*>(Named(*back, g->m_strName));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(1, loaded->m_nMode);
    EXPECT_FLOAT_EQ(7.25f, loaded->m_fPresetAy);
}

TEST_F(CompareDialogTest, ReferenceWireFollowsAChangeOfTheInputs)
{
    CItemBase* source = Place(ELEM_AS);
    CAnalogCompare* g = static_cast<CAnalogCompare*>(Place(ELEM_ANALOG_COMPARE));
    ChooseMode(g, "2");  // mode 1
    // Pins 1 to 4 are inputs; with the output, pin 0, that makes the pin count of 5 checked
    // further down.
    ASSERT_EQ(4, InputPins(g));
    Wire(source, g, 4);  // the reference
    ChooseMode(g, "5");  // mode 4: no Ay
    EXPECT_EQ(4, g->m_nPinCount);
    EXPECT_EQ(3, InputPins(g));
    // The wire was made to pin 4. With Ay gone the inputs end at pin 3, so the reference wire has
    // to move there rather than be dropped.
    EXPECT_TRUE(program->IsInputPinConnected(g->m_strName, 3));
    ChooseMode(g, "2");
    EXPECT_EQ(5, g->m_nPinCount);
    EXPECT_EQ(4, InputPins(g));
    EXPECT_TRUE(program->IsInputPinConnected(g->m_strName, 4));
    // Pin 3 is Ay again, and the reference wire must not stay behind on it.
    EXPECT_FALSE(program->IsInputPinConnected(g->m_strName, 3));

    // Now both Ax and the reference are wired, so the loop below checks that two existing wires
    // are removed.
    Wire(source, g, 2);
    ChooseMode(g, "0");  // the coil mode keeps no value wires
    for (int pin = 2; pin <= 4; ++pin)
        EXPECT_FALSE(program->IsInputPinConnected(g->m_strName, pin)) << pin;
}

TEST_F(CompareDialogTest, WiredAxShowsZeroAndNumbersStopAtTheModelsComparators)
{
    CItemBase* source = Place(ELEM_AS);
    CAnalogCompare* g = static_cast<CAnalogCompare*>(Place(ELEM_ANALOG_COMPARE));
    g->m_fPresetAx = 3;
    // The wire comes before the dialog opens, because the dialog reads the connection to decide
    // what Ax shows. OK then stores that zero over the preset of 3.
    Wire(source, g, 2);
    const int capacity = int(Kind(ELEM_ANALOG_COMPARE).m_used.size());
    CString past;
    // Block numbers are typed in hexadecimal and start at 1, so capacity + 1 is the first number
    // the model lacks.
    past.Format("%X", capacity + 1);
    ModalScript script;
    script.Dialog(IDD_FBD_COMPARE, IDOK, [&](CDialog& d) {
        EXPECT_EQ(CString("00.00"), Text(d, IDC_FG_AX));
        EXPECT_FALSE(Enabled(d, IDC_FG_AX));
        TypeKeys(d, IDC_FG_NUMBER, past.GetString());
        // Checks just that the number does not stand, not which text the field falls back to.
        EXPECT_NE(past, Text(d, IDC_FG_NUMBER));
    });
    EXPECT_EQ(IDOK, Edit(g));
    EXPECT_FLOAT_EQ(0.0f, g->m_fPresetAx);
    EXPECT_LE(g->m_nNumber, capacity);
}

} // namespace

// The preset fields of Ax and Ay have the column heads above them and
// nothing between them, in both language sets.
TEST_F(CompareDialogTest, NoLabelStandsBetweenTheAxAndAyFields)
{
    for (int language = 0; language < 2; ++language) {
        if (language == 1) {
            ASSERT_TRUE(LoadLanguageLibrary("libradizudodu.so"));
        }
        // Looked up within the loop so that the second pass reads the template after the language
        // library is loaded.
        const DialogTemplate* t = ResourceFindDialog(IDD_FBD_COMPARE);
        ASSERT_NE(nullptr, t);
        CRect ax, ay;
        for (const DialogItemTemplate& item : t->items) {
            if (item.id == IDC_FG_AX)
                ax = item.rect;
            if (item.id == IDC_FG_AY)
                ay = item.rect;
        }
        // The strip from the right edge of Ax to the left edge of Ay, at the height of Ax. A label
        // that merely touches its border gives an empty intersection and passes.
        const CRect gap(ax.right, ax.top, ay.left, ax.bottom);
        for (const DialogItemTemplate& item : t->items) {
            CRect overlap;
            EXPECT_FALSE(item.kind == ControlKind::Static && overlap.IntersectRect(item.rect, gap))
                << language << ": " << item.text.GetString();
        }
    }
    // Without this the second language would stay loaded for tests that run later in the same
    // process.
    UnloadLanguageLibrary();
}
