// Timer block: defaults, copy and its drawing. The screen leaves out the
// Value1 lines in the coil mode; paper shows them and right-aligns whole
// units in four characters.
#include "fbd/CTimer.h"

#include "fbd/ModelFit.h"

#include "fbd/CItemPin.h"

#include "resource.h"

#include <algorithm>

// Holds a timer whose m_nMode decides nearly everything else: the lines of text, the picture, the
// pins and their places, and the program words. Nothing derived from the mode is stored; each
// method works it out again from m_nMode when called. On a mode change m_nMode must therefore be
// set first and ModeChangeSteps called after it with the old mode, as it takes the new one from
// the member. Several methods test plain mode numbers instead of the named constants, so a search
// for the names alone does not find each place that depends on a mode.
IMPLEMENT_DYNCREATE(CTimer, CItemBase)

CTimer::CTimer()
    : m_nMode(0), m_nBase1(TIMEBASE_10MS), m_nBase2(TIMEBASE_10MS), m_fCurrent1(0),
      m_fCurrent2(0), m_nWork(), m_fPreset1(0), m_fPreset2(0), m_nConst16(16), m_nNumber(0),
      m_nNumber2(0)
{
}

void CTimer::CopyOwnFrom(const CTimer& src)
{
    m_nMode = src.m_nMode;
    m_nBase1 = src.m_nBase1;
    m_nBase2 = src.m_nBase2;
    m_fCurrent1 = src.m_fCurrent1;
    m_fCurrent2 = src.m_fCurrent2;
    std::copy(std::begin(src.m_nWork), std::end(src.m_nWork), m_nWork);
    m_fPreset1 = src.m_fPreset1;
    m_fPreset2 = src.m_fPreset2;
    m_nNumber = src.m_nNumber;
    m_nNumber2 = src.m_nNumber2;
}

bool CTimer::SameOwnData(const CTimer& other) const
{
    // The times are compared exactly, so 1.501 and 1.502 make two timers unequal although both are
    // drawn as 1.50 with the 10 ms base.
    return m_nMode == other.m_nMode && m_nBase1 == other.m_nBase1 &&
           m_nBase2 == other.m_nBase2 && m_fCurrent1 == other.m_fCurrent1 &&
           m_fCurrent2 == other.m_fCurrent2 &&
           std::equal(std::begin(m_nWork), std::end(m_nWork), other.m_nWork) &&
           m_fPreset1 == other.m_fPreset1 && m_fPreset2 == other.m_fPreset2 &&
           m_nNumber == other.m_nNumber && m_nNumber2 == other.m_nNumber2;
}

int CTimer::GetShownMode() const
{
    if (m_nMode == TIMER_MODE_COIL)
        return 0;
    // Codes 0 to 6 are shown one higher, as 1 to 7. The coil mode, code 7, is shown as 0 and drops
    // out of the count, so the stopwatch mode keeps its own code, 8.
    return m_nMode == TIMER_MODE_STOPWATCH ? m_nMode : m_nMode + 1;
}

namespace {

void AppendTime(CString& text, UINT label, float value, int base, BOOL bPrint)
{
    // The time base sets the decimals: 1.5 prints as "1.50" with 10 ms and as " 1.5" with 100 ms.
    // A base that is neither of these is taken as whole units, where 12 is padded to "  12" on
    // paper and stays "12" on the screen.
    const char* format = base == TIMEBASE_10MS    ? "%s%4.2f\n"
                         : base == TIMEBASE_100MS ? "%s%4.1f\n"
                         : bPrint                 ? "%s%4.0f\n"
                                                  : "%s%.0f\n";
    text.AppendFormat(format, LoadLabel(label).GetString(), double(value));
}

} // namespace

CString CTimer::BuildText(BOOL bPrint) const
{
    const CString timer = LoadLabel(IDS_FBD_TIMER);
    CString text;
    text.Format("%s%d\n", LoadLabel(IDS_FBD_MODE).GetString(), GetShownMode());
    text.AppendFormat("%s%.2X\n", timer.GetString(), unsigned(m_nNumber));
    if (m_nMode != TIMER_MODE_COIL || bPrint) {
        AppendTime(text, IDS_FBD_CUR_VALUE1, m_fCurrent1, m_nBase1, bPrint);
        AppendTime(text, IDS_FBD_PRE_VALUE1, m_fPreset1, m_nBase1, bPrint);
    }
    // Only this mode has a second timer, with its own number, time base, current value and preset.
    if (m_nMode == TIMER_MODE_FLASH2) {
        text.AppendFormat("%s%.2X\n", timer.GetString(), unsigned(m_nNumber2));
        AppendTime(text, IDS_FBD_CUR_VALUE2, m_fCurrent2, m_nBase2, bPrint);
        AppendTime(text, IDS_FBD_PRE_VALUE2, m_fPreset2, m_nBase2, bPrint);
    }
    return text;
}

UINT CTimer::PickPicture() const
{
    // The modes are grouped as in TimerPinGroup: 1, 2, 3 and 5 share a picture, 6 and 8 have one
    // each, and 0, 4 and 7 take the default.
    switch (m_nMode) {
    case 1:
    case 2:
    case 3:
    case 5:
        return PickLivePicture(IDB_ELEM_TIMER2, IDB_ELEM_TIMER2_SIM, IDB_ELEM_TIMER2_MON);
    case TIMER_MODE_FLASH2:
        return PickLivePicture(IDB_ELEM_TIMER_FLASH, IDB_ELEM_TIMER_FLASH_SIM,
                               IDB_ELEM_TIMER_FLASH_MON);
    case TIMER_MODE_STOPWATCH:
        return PickLivePicture(IDB_ELEM_TIMER_WATCH, IDB_ELEM_TIMER_WATCH_SIM,
                               IDB_ELEM_TIMER_WATCH_MON);
    default:
        return PickLivePicture(IDB_ELEM_TIMER, IDB_ELEM_TIMER_SIM, IDB_ELEM_TIMER_MON);
    }
}

void CTimer::Draw(const CDrawPlace& where) const
{
    const CString text = BuildText(FALSE);
    DrawTextBlock(where, ELEM_FONT_TEXT, PickPicture(), text);
}

void CTimer::PrintDraw(const CDrawPlace& where) const
{
    const CString text = BuildText(TRUE);
    DrawTextBlock(where, ELEM_FONT_TEXT, PickPicture(), text);
}

void CTimer::Fields(CElementFields& io)
{
    // The current values and m_nWork are copied and compared but not passed to io, so only the
    // settings and the two numbers go through here.
    io.Int(m_nMode);
    io.Int(m_nBase1);
    io.Int(m_nBase2);
    io.Float(m_fPreset1);
    io.Float(m_fPreset2);
    io.Int(m_nNumber);
    io.Int(m_nNumber2);
}

// Modes 0, 4 and 7 have two inputs, 6 a third output, 8 a fourth input.
int CTimer::ModePinCount() const
{
    // Each count is inputs plus outputs: 2 + 2 for group A, 3 + 2 for B, 3 + 3 for C and 4 + 2 for
    // D.
    switch (m_nMode) {
    case 0: case 4: case TIMER_MODE_COIL: return 4;
    case TIMER_MODE_FLASH2: case TIMER_MODE_STOPWATCH: return 6;
    default: return 5;
    }
}

namespace {

// Pin groups: A modes 0, 4, 7 (inputs 1-2, outputs 0-1); B modes 1, 2, 3, 5
// (inputs 1-3); C mode 6 (inputs 1-3, outputs 0-2); D mode 8 (inputs 1-4).
char TimerPinGroup(int mode)
{
    if (mode == TIMER_MODE_FLASH2)
        return 'C';
    if (mode == TIMER_MODE_STOPWATCH)
        return 'D';
    return mode == 1 || mode == 2 || mode == 3 || mode == 5 ? 'B' : 'A';
}

// The target group comes first: a row starting 'C', 'A' is the change from A to C. The steps are
// separated by semicolons and are only handed on here, not carried out.
struct TimerGroupChange {
    char to, from;
    const char* steps;
};

// The twelve rows cover each change between two different groups. The order inside a script
// matters: from D to A, inputs 2 and 3 are removed before input 4 is renumbered to 2, so that the
// number is free by then.
const TimerGroupChange kTimerGroupChanges[] = {
    {'C', 'A', "take 2; add 3; add out 2; rejoin; take 1; rejoin; reroute out 1; reroute out 0"},
    {'C', 'B', "drop 2; add out 2; reroute out 1; reroute out 0"},
    {'C', 'D', "drop 2; remove 3; renumber 4 3; take 1; rejoin; take 3; rejoin; add out 2; reroute out 1; reroute out 0"},
    {'B', 'A', "take 2; renumber 2 3; add 2; rejoin; take 1; rejoin"},
    {'B', 'C', "drop 2; dropall out 2; remove out 2; reroute out 1; reroute out 0"},
    {'B', 'D', "remove 3; renumber 4 3; take 1; rejoin; take 2; rejoin; take 3; rejoin"},
    {'D', 'A', "take 2; renumber 2 4; add 2; add 3; rejoin; take 1; rejoin; reroute out 1; reroute out 0"},
    {'D', 'B', "take 3; renumber 3 4; add 3; rejoin; take 1; rejoin; take 2; rejoin; reroute out 1; reroute out 0"},
    {'D', 'C', "remove 3; take 2; renumber 2 4; add 2; add 3; rejoin; take 1; rejoin; dropall out 2; remove out 2; reroute out 1; reroute out 0"},
    {'A', 'B', "remove 2; renumber 3 2; take 1; rejoin"},
    {'A', 'C', "remove 3; take 2; rejoin; take 1; rejoin; dropall out 2; remove out 2; reroute out 1; reroute out 0"},
    {'A', 'D', "remove 2; remove 3; renumber 4 2; take 1; rejoin; take 2; rejoin"},
};

} // namespace

// The group's script; the coil mode never keeps a wire on its preset input
// or its second output, whatever mode it came from.
CString CTimer::ModeChangeSteps(int oldMode) const
{
    // Stays empty when both modes are in one group, since the table has no row for that: going
    // from mode 1 to mode 2 changes no pins.
    CString steps;
    const char from = TimerPinGroup(oldMode), to = TimerPinGroup(m_nMode);
    for (const TimerGroupChange& change : kTimerGroupChanges)
        if (change.from == from && change.to == to)
            steps = change.steps;
    // These steps come last, so pin 2 here means the input that has that number after the group's
    // script; coming from mode 1 it is the former input 3. From mode 0 or 4 no row matches and the
    // result begins with the semicolon, so whoever reads the script must accept an empty first
    // step.
    if (m_nMode == TIMER_MODE_COIL)
        steps += "; drop 2; dropall out 1";
    return steps;
}

int CTimer::ModeInputCount() const
{
    if (m_nMode == TIMER_MODE_STOPWATCH)
        return 4;
    return m_nMode == 1 || m_nMode == 4 || m_nMode == TIMER_MODE_COIL ? 2 : 3;
}

int CTimer::ModeProgramWords() const
{
    return m_nMode == TIMER_MODE_COIL ? 5 : m_nMode == TIMER_MODE_FLASH2 ? 12 : 10;
}

int* CTimer::NumberField()
{
    return &m_nNumber;
}

int CTimer::SecondNumber() const
{
    // m_nNumber2 may still hold a number from earlier use in the two-times mode, so it is hidden
    // in the others. 0 means that there is no second number, which PresetLineSetting relies on.
    return m_nMode == TIMER_MODE_FLASH2 ? m_nNumber2 : 0;
}

// The preset inputs and the current-value outputs are analog; the coil
// mode has no preset and no current-value output.
BOOL CTimer::IsAnalogPin(int number, int direction) const
{
    if (direction == PIN_OUTPUT)
        return number == 1 || (m_nMode == TIMER_MODE_FLASH2 && number == 2);
    switch (m_nMode) {
    case 0: case 4: case TIMER_MODE_COIL: return number == 2;
    case TIMER_MODE_FLASH2: return number == 2 || number == 3;
    case TIMER_MODE_STOPWATCH: return number == 4;
    default: return number == 3;
    }
}

BOOL CTimer::TakesAnalogSource(int input) const
{
    switch (m_nMode) {
    // The coil mode needs its own case because IsAnalogPin counts its pin 2 as analog, while
    // IsBarredPin bars that same pin.
    case TIMER_MODE_COIL: return FALSE;
    case TIMER_MODE_FLASH2: return input != 1;
    default: return IsAnalogPin(input, PIN_INPUT);
    }
}

namespace {

// The input pin that may supply the first time in place of its preset:
// pin 2 in the modes without a separate trigger input (0, 4, the two-times
// and the coil mode), pin 3 in the others.
int TimerFirstTimePin(int mode)
{
    return mode == 0 || mode == 4 || mode == TIMER_MODE_FLASH2 || mode == TIMER_MODE_COIL ? 2 : 3;
}

} // namespace

BOOL CTimer::IsBarredPin(int number, int direction) const
{
    // Input 2 and output 1 are the pins whose wires ModeChangeSteps drops on entering the coil
    // mode, so the two places have to change together.
    return m_nMode == TIMER_MODE_COIL && number == (direction == PIN_OUTPUT ? 1 : 2);
}

int CTimer::ModeLoopInputs() const
{
    // The result is one less than TimerFirstTimePin gives for the same mode; both conditions list
    // the same four modes.
    return m_nMode == 0 || m_nMode == 4 || m_nMode == TIMER_MODE_FLASH2 || m_nMode == TIMER_MODE_COIL
               ? 1
               : 2;
}

CPoint CTimer::PinOffset(int number, int direction) const
{
    // Outputs are numbered from 0 and inputs from 1, hence the + 1 only here. Outputs 0 and 1 sit
    // at 20 and 40, or at 15 and 30 with output 2 at 45 in the two-times mode.
    if (direction == PIN_OUTPUT)
        return CPoint(ELEM_CELL, (m_nMode == TIMER_MODE_FLASH2 ? 15 : 20) * (number + 1));
    const bool wide = m_nMode == 0 || m_nMode == 4 || m_nMode == TIMER_MODE_COIL;
    // Fewer inputs are spaced wider: two sit at 20 and 40, three at 15, 30 and 45, and the
    // stopwatch's four at 12, 24, 36 and 48.
    return CPoint(0, (wide ? 20 : m_nMode == TIMER_MODE_STOPWATCH ? 12 : 15) * number);
}

bool IsTwoTimeTimer(const CItemBase& item)
{
    // The cast is made on a pointer so that an element of another class gives null, and so false,
    // where a cast to a reference would throw.
    const CTimer* timer = dynamic_cast<const CTimer*>(&item);
    return timer && timer->m_nMode == TIMER_MODE_FLASH2;
}

void CTimer::TallyFit(CFitTally& tally) const
{
    tally.Raise(m_nType, std::max(m_nNumber, m_nNumber2));
}

// The first time from pin 2 or 3 by the mode, the second time from pin 3.
int CTimer::SettingInputPin(const char* key, int) const
{
    return PinOfSetting({{"preset1", TimerFirstTimePin(m_nMode)}, {"preset2", 3}}, key);
}

const char* CTimer::PresetLineSetting(int number, int) const
{
    // The first number is tested first, so if both numbers are equal the line counts as preset1.
    if (number == m_nNumber)
        return "preset1";
    // Without the test for 0, a number of 0 would match the 0 that stands for no second number. A
    // number that fits neither gives nullptr.
    return SecondNumber() != 0 && number == SecondNumber() ? "preset2" : nullptr;
}
