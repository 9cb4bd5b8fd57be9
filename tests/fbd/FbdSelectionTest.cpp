// Select All and deleting the selection: wires and pins go with their
// elements and the far pins forget them, split points go in pairs, numbers
// return to the model's tables, and the HMI screens lose references to what
// is gone without writing past their 64 characters.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/BlockNumbers.h"
#include "fbd/CHMI.h"
#include "link/CBlockNameTable.h"
#include "fbd/CPWM.h"
#include "fbd/CSplitBlock.h"
#include "fbd/CTimer.h"
#include "fbd/ElementFactory.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "resource.h"
#include "tests/support/ModalScript.h"

#include <cstring>
#include <string>

namespace {

// The tests build a diagram with Place and Join, mark parts of it with Select and delete through
// the toolbar command, so the whole command path runs. Results are read from the program's item,
// pin and wire lists and the model's tables of free numbers.
class FbdSelectionTest : public FbdWindowFixture {
protected:
    // A missing pin fails the expectation but does not stop the test: index 0 is used instead, so
    // later checks on the result then concern some other pin. The tests look a pin up again after
    // each change to the list.
    const CItemPin& Pin(const char* element, int number, int direction)
    {
        const int index = program->FindPin(element, number, direction);
        EXPECT_GE(index, 0) << element << " " << number;
        return program->m_PinList.GetAt(index < 0 ? 0 : index);
    }

    // The source is taken from output pin 0, so a block's second output cannot be joined this way.
    void Join(const char* from, const char* to, int input)
    {
        program->Connect(Pin(from, 0, PIN_OUTPUT), Pin(to, input, PIN_INPUT), 1);
    }

    // Keeps the three records of a selection in step: the element's own flag, the view's list of
    // indices, and the view's count and flag. It adds to what is already selected, so tests call
    // ClearSelection first. The indices hold only while the item list is unchanged, and an unknown
    // name selects nothing.
    void Select(const char* name)
    {
        for (int i = 0; i < program->m_ItemList.GetCount(); ++i)
            if (program->m_ItemList.GetAt(i)->m_strName == name) {
                program->m_ItemList.GetAt(i)->m_bSelected = 1;
                view->m_selItems.push_back(i);
                view->m_nSelItems++;
                view->m_bHasSelection = 1;
            }
    }

    void DeleteSelected() { Command(ID_FBD_TOOLBAR_DELETE); }

    // An HMI/Text block H01 with its screen text.
    CHMI* PlaceHmi(const std::string& screen)
    {
        Place(ID_FBD_PLACE_HMI, CPoint(600, 400));
        CHMI* hmi = static_cast<CHMI*>(Element("H01"));
        EXPECT_NE(nullptr, hmi);
        // Copies exactly HMI_CELLS bytes without a terminator, so the text must be full length:
        // four lines of 16 characters make the 64.
        std::memcpy(hmi->m_chScreen, screen.data(), HMI_CELLS);
        return hmi;
    }

    static std::string Screen(CHMI* hmi) { return std::string(reinterpret_cast<char*>(hmi->m_chScreen), HMI_CELLS); }
};

// Pads or cuts to one screen line of 16 columns: the ten characters of "AB      CD" gain six
// blanks.
std::string Line(const std::string& text) { return (text + std::string(16, ' ')).substr(0, 16); }

} // namespace

TEST_F(FbdSelectionTest, DeletingAnElementTakesItsWiresAndPinsAndFreesItsNumber)
{
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    Place(ID_FBD_PLACE_MARKER, CPoint(100, 300));
    Place(ID_FBD_PLACE_AND, CPoint(300, 100));
    Place(ID_FBD_PLACE_OUTPUT, CPoint(500, 100));
    Join("I01", "B001", 1);
    Join("M01", "B001", 2);
    Join("B001", "Q01", 1);
    ASSERT_EQ(3, program->m_WireList.GetCount());
    // Counted while M01 is still placed, so its deletion must raise the count by exactly one.
    const int markers = FreeCount(ELEM_MARKER);

    view->ClearSelection();
    Select("B001");
    Select("M01");
    DeleteSelected();
    EXPECT_EQ(2, program->m_ItemList.GetCount());
    // Each of the three wires ends at B001 or M01, so none may remain although I01 and Q01 stay.
    EXPECT_EQ(0, program->m_WireList.GetCount());
    EXPECT_TRUE(PinsOf("B001").empty());
    EXPECT_EQ(0, Pin("I01", 0, PIN_OUTPUT).m_nLinkCount);
    EXPECT_EQ(0, Pin("Q01", 1, PIN_INPUT).m_bConnected);
    EXPECT_TRUE(Pin("Q01", 1, PIN_INPUT).m_strSource.IsEmpty());
    EXPECT_EQ(markers + 1, FreeCount(ELEM_MARKER));
    EXPECT_FALSE(view->m_bHasSelection);
    // The freed number is the lowest one again, so the new marker must be M01.
    Place(ID_FBD_PLACE_MARKER, CPoint(100, 500));
    EXPECT_NE(nullptr, Element("M01"));
}

// A PWM block in a mode that drives both outputs holds both numbers; once
// deleted, two PWM blocks may be placed again.
TEST_F(FbdSelectionTest, DeletingAPwmThatDroveBothOutputsFreesBoth)
{
    // A model with both PWM outputs.
    program->m_nModel = 8;
    // The free counts come from these tables, so they are loaded again after the model changes.
    program->LoadModelTables();
    ASSERT_EQ(2, FreeCount(ELEM_PWM));
    SetFBDElementEditors(&dialogs);
    Place(ID_FBD_PLACE_PWM, CPoint(300, 100));
    Command(ID_FBD_TOOL_SELECT);
    ASSERT_EQ(1, CountType(ELEM_PWM));
    CPWM* pwm = nullptr;
    for (int i = 0; i < program->m_ItemList.GetCount(); ++i)
        if (program->m_ItemList.GetAt(i)->m_nType == ELEM_PWM)
            pwm = static_cast<CPWM*>(program->m_ItemList.GetAt(i));
    ASSERT_EQ(1, FreeCount(ELEM_PWM));
    // Its own dialog, opened by a double-click, sets mode 3.
    SetFBDElementEditors(m_pInstalled);
    // The script must exist before the double-click, because the dialog is modal and is answered
    // from inside that call.
    ModalScript shared;
    shared.Dialog(IDD_FBD_PWM, IDOK, [](CDialog& d) {
        auto* mode = static_cast<CComboBox*>(d.GetDlgItem(IDC_FP_MODE));
        ASSERT_GE(mode->FindStringExact(-1, "3"), 0);
        mode->SetCurSel(mode->FindStringExact(-1, "3"));
        // SetCurSel sends no notification, so the change of mode is reported to the dialog by
        // hand.
        d.SendMessage(WM_COMMAND, MAKELONG(IDC_FP_MODE, CBN_SELCHANGE), 0);
    });
    SimulateMouse(view, WM_LBUTTONDBLCLK, ClientOf(CPoint(pwm->m_ptPos.x + 20, pwm->m_ptPos.y + 20)));
    ASSERT_EQ(1u, shared.dialogsShown.size());
    pwm = static_cast<CPWM*>(Element(pwm->m_strName.GetString()));
    ASSERT_NE(nullptr, pwm);
    ASSERT_EQ(3, pwm->m_nMode);
    // Two numbers were free, placing took one and mode 3 takes the other, which also disables the
    // tool.
    ASSERT_EQ(0, FreeCount(ELEM_PWM));
    EXPECT_FALSE(Enabled(ID_FBD_PLACE_PWM));

    Command(ID_FBD_TOOL_SELECT);
    view->ClearSelection();
    Select(pwm->m_strName.GetString());
    DeleteSelected();
    EXPECT_EQ(0, CountType(ELEM_PWM));
    EXPECT_EQ(2, FreeCount(ELEM_PWM));
    EXPECT_TRUE(Enabled(ID_FBD_PLACE_PWM));

    // With the installed editors still set, each placement would open the real PWM dialog.
    SetFBDElementEditors(&dialogs);
    Place(ID_FBD_PLACE_PWM, CPoint(300, 100));
    Place(ID_FBD_PLACE_PWM, CPoint(300, 400));
    EXPECT_EQ(2, CountType(ELEM_PWM));
    EXPECT_NE(nullptr, Element("P01"));
    EXPECT_NE(nullptr, Element("P02"));
}

TEST_F(FbdSelectionTest, SelectAllThenDeleteEmptiesTheDiagramAndReturnsEveryNumber)
{
    const int inputs = FreeCount(ELEM_INPUT), timers = FreeCount(ELEM_TIMER);
    dialogs.setUp = [](CItemBase& item) { static_cast<CTimer&>(item).m_nMode = 6; };
    SetFBDElementEditors(&dialogs);
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    Place(ID_FBD_PLACE_TIMER, CPoint(300, 100));
    CTimer* timer = static_cast<CTimer*>(Element("B001"));
    ASSERT_NE(nullptr, timer);
    // A flash timer holds a second number.
    timer->m_nNumber2 = 2;
    // The second number is set by hand, so it must be marked in the table as well as in the timer;
    // one timer then accounts for two numbers.
    CBlockNameTable::MarkUsed(*BlockKindOf(*program->m_pBlockNames, ELEM_TIMER), 2);
    EXPECT_EQ(timers - 2, FreeCount(ELEM_TIMER));
    Join("I01", "B001", 1);

    Command(ID_EDIT_SELECT_ALL);
    EXPECT_EQ(2, view->m_nSelItems);
    EXPECT_EQ(1, view->m_nSelWires);
    EXPECT_TRUE(Enabled(ID_FBD_TOOLBAR_DELETE));
    DeleteSelected();
    EXPECT_EQ(0, program->m_ItemList.GetCount());
    EXPECT_EQ(0, program->m_WireList.GetCount());
    EXPECT_EQ(0, program->m_PinList.GetCount());
    EXPECT_EQ(inputs, FreeCount(ELEM_INPUT));
    EXPECT_EQ(timers, FreeCount(ELEM_TIMER));
    EXPECT_FALSE(Enabled(ID_FBD_TOOLBAR_DELETE));
}

TEST_F(FbdSelectionTest, ASplitPointGoesWithItsPartnerAndTheWiresAtBoth)
{
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    Place(ID_FBD_PLACE_OUTPUT, CPoint(600, 100));
    // The pair is built by hand: 1001 gets input pin 1 and 1002 gets output pin 0, told apart by
    // the last digit of the name.
    for (const char* name : {"1001", "1002"}) {
        CItemBase* split = CreateElementOfType(ELEM_SPLIT);
        split->SetName(name);
        program->m_ItemList.Add(split);
        CItemPin pin;
        // Taken anew on each pass, after the previous pin was added, so the two ids differ.
        pin.m_nId = program->m_PinList.GetMaxId() + 1;
        pin.m_strElemName = name;
        pin.m_nDirection = name[3] == '1' ? PIN_INPUT : PIN_OUTPUT;
        pin.m_strPinNumber = name[3] == '1' ? "1" : "0";
        program->m_PinList.Add(pin);
    }
    Join("I01", "1001", 1);
    Join("1002", "Q01", 1);
    ASSERT_EQ(2, program->m_WireList.GetCount());

    // The wire that leaves the second half is selected alone.
    view->ClearSelection();
    // Wires are listed in the order they were joined, so index 1 is the one from 1002 to Q01.
    view->m_selWires.push_back(1);
    view->m_nSelWires = view->m_bHasSelection = 1;
    DeleteSelected();
    // The deletion spreads from the selected wire to 1002, to its partner 1001 and on to the wire
    // from I01; the elements at the far ends stay.
    EXPECT_EQ(nullptr, Element("1001"));
    EXPECT_EQ(nullptr, Element("1002"));
    EXPECT_EQ(0, program->m_WireList.GetCount());
    EXPECT_NE(nullptr, Element("I01"));
    EXPECT_NE(nullptr, Element("Q01"));
}

// References to blocks and operands that are gone are blanked, whole lines
// and inline fields alike; those still there stay.
TEST_F(FbdSelectionTest, DeletingPurgesTheHmiScreensOfWhatIsGone)
{
    Place(ID_FBD_PLACE_TIMER, CPoint(100, 100));
    Place(ID_FBD_PLACE_TIMER, CPoint(100, 300));
    Place(ID_FBD_PLACE_MARKER, CPoint(300, 100));
    // The screen refers to timers by T number, not block name: B001 is T01 and B002 is T02. Each
    // string fills one line of 16 characters.
    const std::string timerLine = "\xF0T01 1" + std::string(10, ' ');
    const std::string inline1 = "AB\xF2T02  CD" + std::string(6, ' ');
    const std::string inline2 = "x\xF2M01 y" + std::string(9, ' ');
    // M1F was never placed, so this line is blanked although the deletion does not concern it.
    const std::string markerLine = "\xF1M1F" + std::string(12, ' ');
    CHMI* hmi = PlaceHmi(timerLine + inline1 + inline2 + markerLine);

    view->ClearSelection();
    Select("B002");
    DeleteSelected();
    const std::string screen = Screen(hmi);
    EXPECT_EQ(timerLine, screen.substr(0, 16));
    // The field covers six cells, its mark, T02 and two blanks, so CD keeps its columns.
    EXPECT_EQ(Line("AB      CD"), screen.substr(16, 16));
    EXPECT_EQ(inline2, screen.substr(32, 16));
    EXPECT_EQ(std::string(16, ' '), screen.substr(48, 16));
}

// A field that starts in the last columns of the screen is left alone: the
// purge neither reads nor writes past the 64 characters.
TEST_F(FbdSelectionTest, AFieldCutOffByTheEndOfTheScreenStaysAsItIs)
{
    // The mark lands in cell 62 (48 + 14) and the T in cell 63, the last one, leaving no room for
    // the number.
    const std::string last = std::string(14, ' ') + "\xF2T";
    CHMI* hmi = PlaceHmi(std::string(48, ' ') + last);
    view->ClearSelection();
    DeleteSelected();
    EXPECT_EQ(last, Screen(hmi).substr(48, 16));
}
