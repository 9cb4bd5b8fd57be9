// A block's own dialog, opened by a double-click in the view, changes the
// block's mode: its pins become those of the new mode, the wires of pins
// that stay follow them, the wires of pins that go are removed, and the
// whole change is one undo step.
#include "tests/fbd/FbdWindowFixture.h"

#include "fbd/AllElements.h"
#include "platform/CComboBox.h"
#include "platform/CDialog.h"
#include "resource.h"
#include "tests/fbd_model/FbdStationFixture.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ModalScript.h"

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>

namespace {

class FbdModeChangeTest : public FbdWindowFixture {
protected:
    // A block placed with the palette; the scripted dialog may set its mode.
    CItemBase* PlaceBlock(UINT tool, CPoint at, std::function<void(CItemBase&)> setUp = nullptr)
    {
        SetFBDElementEditors(&dialogs);
        dialogs.setUp = std::move(setUp);
        const int before = program->m_ItemList.GetCount();
        Place(tool, at);
        EXPECT_EQ(before + 1, program->m_ItemList.GetCount()) << tool;
        dialogs.setUp = nullptr;
        Command(ID_FBD_TOOL_SELECT);
        return program->m_ItemList.GetAt(program->m_ItemList.GetCount() - 1);
    }

    // An operand at `at` wired to input `number` of the block.
    CString FeedInput(CPoint at, const CItemBase* block, int number, UINT tool = ID_FBD_PLACE_MARKER)
    {
        const CString source = PlaceBlock(tool, at)->m_strName;
        const int from = program->FindPin(source, 0, PIN_OUTPUT);
        const int to = program->FindPin(block->m_strName, number, PIN_INPUT);
        EXPECT_GE(from, 0) << source;
        EXPECT_GE(to, 0) << number;
        if (from >= 0 && to >= 0)
            program->Connect(program->m_PinList.GetAt(from), program->m_PinList.GetAt(to), 1);
        program->PushUndo();
        return source;
    }

    // The block's own dialog by a double-click: the mode list takes `mode`.
    void ChooseModeInDialog(CItemBase* block, UINT dialog, int modeList, const char* mode)
    {
        SetFBDElementEditors(m_pInstalled);
        ModalScript script;
        script.Dialog(dialog, IDOK, [&](CDialog& d) {
            CComboBox* combo = static_cast<CComboBox*>(d.GetDlgItem(modeList));
            ASSERT_GE(combo->FindStringExact(-1, mode), 0) << mode;
            combo->SetCurSel(combo->FindStringExact(-1, mode));
            d.SendMessage(WM_COMMAND, MAKELONG(modeList, CBN_SELCHANGE), 0);
        });
        const CPoint at = block->m_ptPos;
        SimulateMouse(view, WM_LBUTTONDBLCLK, ClientOf(CPoint(at.x + 20, at.y + 20)));
        EXPECT_EQ(1u, script.dialogsShown.size());
    }

    // Input number each source operand's wire ends at on the block.
    std::map<CString, int> InputsFed(const CItemBase* block) const
    {
        std::map<CString, int> fed;
        for (int w = 0; w < program->m_WireList.GetCount(); ++w) {
            const CWire& wire = program->m_WireList.GetAt(w);
            const int t = program->m_PinList.FindIndexById(wire.m_nTargetPin);
            if (wire.m_strTargetName == block->m_strName && t >= 0)
                fed[wire.m_strSourceName] = std::atoi(program->m_PinList.GetAt(t).m_strPinNumber);
        }
        return fed;
    }

    // The block's pins are the `pins` its mode has, once each, down its
    // edge in number order (inputs on the left), and every wire at them
    // leaves and enters its pins level with them.
    void ExpectPinsOfMode(const CItemBase* block, int pins) const
    {
        std::map<std::pair<int, int>, CPoint> seen;
        for (int i = 0; i < program->m_PinList.GetCount(); ++i) {
            const CItemPin& pin = program->m_PinList.GetAt(i);
            if (pin.m_strElemName != block->m_strName)
                continue;
            const auto key = std::make_pair(pin.m_nDirection, std::atoi(pin.m_strPinNumber));
            EXPECT_EQ(0u, seen.count(key)) << "pin " << key.second << " twice";
            seen[key] = pin.m_ptPos;
            if (pin.m_nDirection == PIN_INPUT) {
                EXPECT_EQ(block->m_ptPos.x, pin.m_ptPos.x) << "input " << key.second;
            }
        }
        EXPECT_EQ(size_t(pins), seen.size());
        EXPECT_EQ(pins, block->m_nPinCount);
        for (auto it = seen.begin(); it != seen.end(); ++it) {
            const auto next = std::next(it);
            if (next != seen.end() && next->first.first == it->first.first) {
                EXPECT_LT(it->second.y, next->second.y) << "pin " << next->first.second << " above its predecessor";
            }
        }
        for (int w = 0; w < program->m_WireList.GetCount(); ++w) {
            const CWire& wire = program->m_WireList.GetAt(w);
            if (wire.m_strTargetName != block->m_strName && wire.m_strSourceName != block->m_strName)
                continue;
            CPoint s, t;
            ASSERT_TRUE(wire.FindEnds(program->m_PinList, s, t)) << wire.m_strSourceName;
            ASSERT_FALSE(wire.m_route.empty());
            EXPECT_EQ(s.y, wire.m_route.front().y) << wire.m_strSourceName;
            EXPECT_EQ(t.y, wire.m_route.back().y) << wire.m_strSourceName;
        }
    }

    int ReloadedWireCount(const char* name) const
    {
        CFBDProgram reloaded;
        const std::string path = MakeTestDir("fbd_mode_change") + "/" + name;
        EXPECT_TRUE(fbd_station::SaveFbd(*program, path));
        EXPECT_EQ(FBD_LOAD_OK, fbd_station::LoadFbd(reloaded, path));
        EXPECT_EQ(program->m_PinList.GetCount(), reloaded.m_PinList.GetCount());
        return reloaded.m_WireList.GetCount();
    }

    void Screenshot(const char* name)
    {
        view->Invalidate();
        EXPECT_TRUE(SaveWindowImage(view, ScreenshotPath(name).c_str())) << name;
    }
};

// The high-speed comparison counter (mode 7) back to an ordinary counter:
// the fixed-time input 3 becomes the preset input 4 with its wire, the
// wires of inputs 4 and 5 go with input 5, and the count input loses its
// source as the counter leaves the high-speed modes. One undo brings it all
// back.
TEST_F(FbdModeChangeTest, CounterLeavingTheComparisonModeMovesAndDropsItsWires)
{
    CItemBase* counter =
        PlaceBlock(ID_FBD_PLACE_COUNTER, CPoint(500, 200), [](CItemBase& e) { static_cast<CCounter&>(e).m_nMode = 7; });
    ASSERT_EQ(7, counter->m_nPinCount);
    const CString count = FeedInput(CPoint(100, 80), counter, 1);
    const CString reset = FeedInput(CPoint(100, 180), counter, 2);
    const CString fixed = FeedInput(CPoint(100, 280), counter, 3);
    const CString upper = FeedInput(CPoint(100, 380), counter, 4);
    const CString lower = FeedInput(CPoint(100, 480), counter, 5);
    ASSERT_EQ(5u, InputsFed(counter).size());
    const int channels = view->GetProgram()->CountHsCounterChannels();

    ChooseModeInDialog(counter, IDD_FBD_COUNTER, IDC_FC_MODE, "1");  // mode 0
    EXPECT_EQ(0, counter->BlockMode());
    EXPECT_EQ(channels - 1, view->GetProgram()->CountHsCounterChannels());
    EXPECT_LT(program->FindPin(counter->m_strName, 5, PIN_INPUT), 0);
    const std::map<CString, int> expected = {{reset, 2}, {fixed, 4}};
    EXPECT_EQ(expected, InputsFed(counter));
    ExpectPinsOfMode(counter, 6);
    Screenshot("fbd-counter-mode-reworked");
    EXPECT_EQ(2, ReloadedWireCount("counter.fbd"));

    Command(ID_EDIT_UNDO);
    ASSERT_EQ(1, CountType(ELEM_COUNTER));
    counter = program->m_ItemList.GetAt(0);
    ASSERT_EQ(ELEM_COUNTER, counter->m_nType);
    EXPECT_EQ(7, counter->BlockMode());
    const std::map<CString, int> before = {{count, 1}, {reset, 2}, {fixed, 3}, {upper, 4}, {lower, 5}};
    EXPECT_EQ(before, InputsFed(counter));
}

// Between the counter's modes of three, four and five inputs each rework
// leaves the pins of the new mode and keeps the wires of the pins that stay.
TEST_F(FbdModeChangeTest, CounterPinsFollowEveryModeChange)
{
    CItemBase* counter = PlaceBlock(ID_FBD_PLACE_COUNTER, CPoint(500, 200));
    const CString reset = FeedInput(CPoint(100, 180), counter, 2);
    struct Step {
        const char* item;
        int mode;
        int resetPin;  // where the reset wire ends, 0 when it went
        int pins;      // inputs and the two outputs
    };
    const Step steps[] = {
        {"8", 7, 2, 7},  // four inputs to five
        {"9", 9, 2, 5},  // five to three (A/B phase)
        {"2", 1, 2, 6},  // three to four
        {"9", 9, 0, 5},  // four to three: input 2 goes with its wire
        {"0", 8, 0, 6},  // A/B phase to the coil mode: the four inputs again
    };
    for (const Step& step : steps) {
        ChooseModeInDialog(counter, IDD_FBD_COUNTER, IDC_FC_MODE, step.item);
        ASSERT_EQ(step.mode, counter->BlockMode()) << step.item;
        ExpectPinsOfMode(counter, step.pins);
        const std::map<CString, int> fed = InputsFed(counter);
        EXPECT_EQ(step.resetPin, fed.count(reset) ? fed.at(reset) : 0) << step.item;
    }
}

// The PWM block's pair mode has three source inputs beside its enable
// input; the single mode drops them and their wires, and back in the pair
// mode they come back empty.
TEST_F(FbdModeChangeTest, PwmSingleModeDropsTheSourceInputs)
{
    program->m_nModel = 8;  // a transistor model: it has PWM outputs
    program->LoadModelTables();
    CItemBase* pwm = PlaceBlock(ID_FBD_PLACE_PWM, CPoint(500, 200));
    ASSERT_EQ(4, pwm->m_nPinCount);
    const CString enable = FeedInput(CPoint(100, 80), pwm, 1);
    FeedInput(CPoint(100, 180), pwm, 2);
    FeedInput(CPoint(100, 280), pwm, 4);

    ChooseModeInDialog(pwm, IDD_FBD_PWM, IDC_FP_MODE, "2");
    EXPECT_EQ(1, pwm->m_nPinCount);
    const std::map<CString, int> onlyEnable = {{enable, 1}};
    EXPECT_EQ(onlyEnable, InputsFed(pwm));
    ExpectPinsOfMode(pwm, 1);
    Screenshot("fbd-pwm-mode-reworked");

    ChooseModeInDialog(pwm, IDD_FBD_PWM, IDC_FP_MODE, "1");
    EXPECT_EQ(4, pwm->m_nPinCount);
    EXPECT_EQ(onlyEnable, InputsFed(pwm));
    ExpectPinsOfMode(pwm, 4);
    EXPECT_EQ(1, ReloadedWireCount("pwm.fbd"));
}

// The comparator, the ramp, the filter and the timer through their own
// dialogs: which wires stay, on which input, and which go.
TEST_F(FbdModeChangeTest, BlocksKeepTheWiresOfThePinsTheNewModeHas)
{
    // Comparator mode 0 to mode 3: Ay goes, the reference moves up to 3.
    CItemBase* compare = PlaceBlock(ID_FBD_PLACE_COMPARE, CPoint(500, 100));
    const CString ax = FeedInput(CPoint(100, 60), compare, 2);
    FeedInput(CPoint(100, 160), compare, 3);
    const CString ref = FeedInput(CPoint(100, 260), compare, 4);
    ChooseModeInDialog(compare, IDD_FBD_COMPARE, IDC_FG_MODE, "4");
    EXPECT_EQ(3, compare->BlockMode());
    EXPECT_EQ((std::map<CString, int>{{ax, 2}, {ref, 3}}), InputsFed(compare));
    ExpectPinsOfMode(compare, 4);

    // Ramp mode 1 to mode 2: input 10 goes with its wire, input 9 keeps its.
    CItemBase* ramp = PlaceBlock(ID_FBD_PLACE_AR, CPoint(800, 100));
    const CString nine = FeedInput(CPoint(650, 60), ramp, 9);
    FeedInput(CPoint(650, 160), ramp, 10);
    ChooseModeInDialog(ramp, IDD_FBD_AR, IDC_FR2_MODE, "2");
    EXPECT_EQ((std::map<CString, int>{{nine, 9}}), InputsFed(ramp));
    ExpectPinsOfMode(ramp, 11);

    // Filter average (mode 2) to mode 1: input 3 goes, input 2 stays.
    CItemBase* filter = PlaceBlock(ID_FBD_PLACE_FILTER, CPoint(500, 380),
                                   [](CItemBase& e) { static_cast<CFilter&>(e).m_nMode = 2; });
    ASSERT_EQ(5, filter->m_nPinCount);
    const CString source = FeedInput(CPoint(300, 360), filter, 2);
    FeedInput(CPoint(300, 460), filter, 3);
    ChooseModeInDialog(filter, IDD_FBD_FILTER, IDC_FF_MODE, "1");
    EXPECT_EQ((std::map<CString, int>{{source, 2}}), InputsFed(filter));
    ExpectPinsOfMode(filter, 4);

    // Timer mode 0 to the two-timer mode 6 and on to mode 8.
    CItemBase* timer = PlaceBlock(ID_FBD_PLACE_TIMER, CPoint(850, 450));
    const CString trigger = FeedInput(CPoint(650, 420), timer, 1);
    const CString preset = FeedInput(CPoint(650, 520), timer, 2);
    ChooseModeInDialog(timer, IDD_FBD_TIMER, IDC_FT_MODE, "7");
    EXPECT_EQ(6, timer->BlockMode());
    EXPECT_EQ((std::map<CString, int>{{trigger, 1}, {preset, 2}}), InputsFed(timer));
    EXPECT_GE(program->FindPin(timer->m_strName, 2, PIN_OUTPUT), 0);
    ExpectPinsOfMode(timer, 6);
    ChooseModeInDialog(timer, IDD_FBD_TIMER, IDC_FT_MODE, "2");  // mode 1
    EXPECT_EQ(1, timer->BlockMode());
    EXPECT_EQ((std::map<CString, int>{{trigger, 1}}), InputsFed(timer));
    EXPECT_LT(program->FindPin(timer->m_strName, 2, PIN_OUTPUT), 0);
    ExpectPinsOfMode(timer, 5);
}

template <class Block>
std::function<void(CItemBase&)> SetMode(int mode)
{
    return [mode](CItemBase& e) { static_cast<Block&>(e).m_nMode = mode; };
}

// A block changed to a mode has its pins where a block placed in that mode
// has them: both go by the block's own layout for the mode.
TEST_F(FbdModeChangeTest, ChangedBlocksHaveThePinsOfBlocksPlacedInTheNewMode)
{
    program->m_nModel = 8;  // a transistor model: it has PWM outputs
    program->LoadModelTables();
    struct Row {
        UINT tool;
        std::function<void(CItemBase&)> from, to;
        const char* what;
    };
    const Row rows[] = {
        {ID_FBD_PLACE_TIMER, SetMode<CTimer>(0), SetMode<CTimer>(1), "timer 0 to 1"},
        {ID_FBD_PLACE_TIMER, SetMode<CTimer>(1), SetMode<CTimer>(8), "timer 1 to 8"},
        {ID_FBD_PLACE_TIMER, SetMode<CTimer>(8), SetMode<CTimer>(6), "timer 8 to 6"},
        {ID_FBD_PLACE_TIMER, SetMode<CTimer>(6), SetMode<CTimer>(0), "timer 6 to 0"},
        {ID_FBD_PLACE_COUNTER, SetMode<CCounter>(0), SetMode<CCounter>(9), "counter 0 to 9"},
        {ID_FBD_PLACE_COUNTER, SetMode<CCounter>(9), SetMode<CCounter>(7), "counter 9 to 7"},
        {ID_FBD_PLACE_COUNTER, SetMode<CCounter>(7), SetMode<CCounter>(0), "counter 7 to 0"},
        {ID_FBD_PLACE_COUNTER, SetMode<CCounter>(9), SetMode<CCounter>(1), "counter 9 to 1"},
        {ID_FBD_PLACE_COMPARE, SetMode<CAnalogCompare>(0), SetMode<CAnalogCompare>(3), "compare 0 to 3"},
        {ID_FBD_PLACE_COMPARE, SetMode<CAnalogCompare>(3), SetMode<CAnalogCompare>(5), "compare 3 to 5"},
        {ID_FBD_PLACE_FILTER, SetMode<CFilter>(1), SetMode<CFilter>(2), "filter 1 to 2"},
        {ID_FBD_PLACE_FILTER, SetMode<CFilter>(2), SetMode<CFilter>(3), "filter 2 to 3"},
        {ID_FBD_PLACE_AR, SetMode<CAR>(1), SetMode<CAR>(2), "ramp 1 to 2"},
        {ID_FBD_PLACE_AR, SetMode<CAR>(2), SetMode<CAR>(1), "ramp 2 to 1"},
        // A PWM block is placed in mode 1 only: it reaches mode 2 by its dialog.
        {ID_FBD_PLACE_PWM, SetMode<CPWM>(2), SetMode<CPWM>(1), "PWM 2 to 1"},
    };
    using Layout = std::map<std::pair<int, int>, CPoint>;
    auto layoutOf = [this](const CItemBase* block) {
        Layout pins;
        for (int i = 0; i < program->m_PinList.GetCount(); ++i) {
            const CItemPin& pin = program->m_PinList.GetAt(i);
            if (pin.m_strElemName == block->m_strName)
                pins[{pin.m_nDirection, std::atoi(pin.m_strPinNumber)}] =
                    CPoint(pin.m_ptPos.x - block->m_ptPos.x, pin.m_ptPos.y - block->m_ptPos.y);
        }
        return pins;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // One at a time: the model may allow a single block of the kind.
        const CItemBase* placed = PlaceBlock(row.tool, CPoint(100, 100), row.to);
        const int mode = placed->BlockMode();
        const Layout wanted = layoutOf(placed);
        Command(ID_EDIT_SELECT_ALL);
        Command(ID_EDIT_CUT);
        CItemBase* changed = PlaceBlock(row.tool, CPoint(100, 100), row.from);
        SetFBDElementEditors(&dialogs);
        for (const auto& setUp : {row.from, row.to}) {
            dialogs.setUp = setUp;
            SimulateMouse(view, WM_LBUTTONDBLCLK, ClientOf(CPoint(120, 120)));
        }
        dialogs.setUp = nullptr;
        ASSERT_EQ(mode, changed->BlockMode());
        EXPECT_EQ(wanted, layoutOf(changed));
        Command(ID_EDIT_SELECT_ALL);
        Command(ID_EDIT_CUT);
    }
}

} // namespace
