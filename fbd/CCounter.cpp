// Counter block: defaults, copy and its drawing (screen and paper alike).
#include "fbd/CCounter.h"

#include "fbd/ModelFit.h"

#include "fbd/CItemPin.h"

#include "resource.h"

// Holds a counter block's values and derives its text, picture, pins and rewiring from m_nMode.
// Most modes have four inputs with the preset on input 4; mode 7 has five, with the fixed time,
// upper and lower values on 3 to 5, and mode 9 has three, with the preset on 3. A mode change sets
// m_nMode first and then asks ModeChangeSteps, passing the old mode, for a text of pin steps that
// carries the wires over.
CCounter::CCounter()
    : m_nCurrent(0), m_nPreset(0), m_nMode(0), m_nWorkA(1), m_fFixedTime(0), m_nWorkB(0),
      m_nLower(0), m_nWorkC(0), m_nUpper(0), m_nWorkD(0), m_nSpare(0), m_fCurFixedTime(0),
      m_nOne(1), m_nNumber(0)
{
}

void CCounter::CopyOwnFrom(const CCounter& src)
{
    m_nMode = src.m_nMode;
    m_nCurrent = src.m_nCurrent;
    m_nPreset = src.m_nPreset;
    m_fFixedTime = src.m_fFixedTime;
    m_nUpper = src.m_nUpper;
    m_nLower = src.m_nLower;
    m_nSpare = src.m_nSpare;
    m_nNumber = src.m_nNumber;
    // The working values and m_fCurFixedTime of the target stay as they were, since a copy takes
    // settings and not the state of a running simulation.
    m_nOne = 1;
}

bool CCounter::SameOwnData(const CCounter& other) const
{
    return m_nMode == other.m_nMode && m_nCurrent == other.m_nCurrent &&
           m_nPreset == other.m_nPreset && m_fFixedTime == other.m_fFixedTime &&
           m_nUpper == other.m_nUpper && m_nLower == other.m_nLower &&
           m_nSpare == other.m_nSpare && m_nNumber == other.m_nNumber;
}

int CCounter::GetShownMode() const
{
    if (m_nMode == COUNTER_MODE_COIL)
        return 0;
    // Code 8 is shown as 0, so codes 0 to 7 fill 1 to 8 and code 9 needs no shift.
    return m_nMode == COUNTER_MODE_AB ? m_nMode : m_nMode + 1;
}

CString CCounter::BuildText() const
{
    auto number = [](CString& text, UINT label, int value) {
        text.AppendFormat("%s%d\n", LoadLabel(label).GetString(), value);
    };
    CString text;
    text.Format("%s%d\n", LoadLabel(IDS_FBD_MODE).GetString(), GetShownMode());
    text.AppendFormat("%s%.2X\n", LoadLabel(IDS_FBD_COUNTER).GetString(), unsigned(m_nNumber));
    if (m_nMode == COUNTER_MODE_COIL)
        return text;
    // Only mode 7 goes on to the fixed time and limits. Its live values are added at the end,
    // during simulation or monitoring.
    if (m_nMode != COUNTER_MODE_HS_COMPARE) {
        number(text, IDS_FBD_CUR_VALUE, m_nCurrent);
        number(text, IDS_FBD_PRE_VALUE, m_nPreset);
        return text;
    }
    text.AppendFormat("%s%4.2f\n", LoadLabel(IDS_FBD_FIXED_TIME).GetString(),
                      double(m_fFixedTime));
    number(text, IDS_FBD_UPPER, m_nUpper);
    number(text, IDS_FBD_LOWER, m_nLower);
    if (m_bSimulating || m_bMonitoring) {
        // A fixed time of 5 with a current one of -1 prints 0.00.
        const float current = m_fFixedTime <= 0 || m_fCurFixedTime <= 0 ? 0 : m_fCurFixedTime;
        text.AppendFormat("%s%4.2f\n", LoadLabel(IDS_FBD_CUR_FIXED_TIME).GetString(),
                          double(current));
        number(text, IDS_FBD_CUR_VALUE, m_nCurrent);
    }
    return text;
}

void CCounter::Draw(const CDrawPlace& where) const
{
    UINT picture;
    if (m_nMode == COUNTER_MODE_HS_COMPARE)
        picture = PickLivePicture(IDB_ELEM_COUNTER_HS, IDB_ELEM_COUNTER_HS_SIM,
                                  IDB_ELEM_COUNTER_HS_MON);
    else if (m_nMode == COUNTER_MODE_AB)
        picture = PickLivePicture(IDB_ELEM_COUNTER_AB, IDB_ELEM_COUNTER_AB_SIM,
                                  IDB_ELEM_COUNTER_AB_MON);
    else
        picture = PickLivePicture(IDB_ELEM_COUNTER, IDB_ELEM_COUNTER_SIM, IDB_ELEM_COUNTER_MON);
    const CString text = BuildText();
    DrawTextBlock(where, ELEM_FONT_TEXT, picture, text);
}

void CCounter::PrintDraw(const CDrawPlace& where) const
{
    Draw(where);
}

void CCounter::Fields(CElementFields& io)
{
    // The current count is not among these fields, so a newly created block that is loaded starts
    // from 0.
    io.Int(m_nMode);
    io.Int(m_nPreset);
    io.Int(m_nUpper);
    io.Int(m_nLower);
    io.Float(m_fFixedTime);
    io.Int(m_nNumber);
}

// Mode 7 has five inputs, mode 9 three, the others four.
int CCounter::ModePinCount() const
{
    return m_nMode == 7 ? 7 : m_nMode == 9 ? 5 : 6;
}

namespace {

bool IsFourInputMode(int mode)
{
    // Modes 7 and 9 are the two left out, as their pins differ from the common layout.
    return (mode >= 0 && mode <= 6) || mode == COUNTER_MODE_COIL;
}

// From mode 7 the fifth input goes first; the count of the fixed time
// (input 3) moves to the preset input of the new mode.
CString CounterStepsFromMode7(int newMode)
{
    if (newMode == COUNTER_MODE_HS_COMPARE)
        return CString();
    // Input 3 is taken before 4 and 5 go, so its wire can be joined again to the preset, which is
    // input 3 in mode 9.
    if (newMode == COUNTER_MODE_AB)
        return "take 3; drop 4; drop 5; remove 5; remove 4; rejoin; take 1; rejoin; take 2; rejoin";
    return "take 3; drop 4; drop 5; remove 5; rejoinTo 4; take 1; rejoin; take 2; rejoin";
}

// Input 3 becomes 4 first, which frees number 3 for the added pin and puts the preset back where
// the four-input modes have it.
const char* const kCounterFrom9ToFour =
    "renumber 3 4; add 3; take 1; rejoin; take 2; rejoin; take 4; rejoin";

CString CounterStepsBetweenOthers(int oldMode, int newMode)
{
    if (newMode == COUNTER_MODE_COIL) {
        // From mode 9 the coil mode takes the four inputs of the others too,
        // so its pins agree with its pin count.
        CString steps = oldMode == COUNTER_MODE_AB ? kCounterFrom9ToFour : "";
        // The separator is added only after earlier steps. From mode 0 the result is just "drop 4;
        // dropall out 1".
        return steps + (steps.IsEmpty() ? "" : "; ") + "drop 4; dropall out 1";
    }
    // The reverse of leaving mode 7: what was on preset input 4 goes to fixed-time input 3, and
    // input 5 is added for the lower value.
    if (newMode == COUNTER_MODE_HS_COMPARE && IsFourInputMode(oldMode))
        return "take 4; drop 3; add 5; rejoinTo 3; take 1; rejoin; take 2; rejoin";
    // With input 2 removed, 3 moves to 2 before 4 moves to 3, so no two pins hold one number at a
    // time. The preset ends on input 3.
    if (newMode == COUNTER_MODE_AB && IsFourInputMode(oldMode))
        return "drop 3; remove 2; take 1; rejoin; renumber 3 2; renumber 4 3; take 3; rejoin";
    if (newMode == COUNTER_MODE_HS_COMPARE && oldMode == COUNTER_MODE_AB)
        return "take 3; add 4; add 5; rejoin; take 1; rejoin; take 2; rejoin";
    if (newMode >= 0 && newMode <= 6 && oldMode == COUNTER_MODE_AB)
        return kCounterFrom9ToFour;
    return CString();
}

} // namespace

CString CCounter::ModeChangeSteps(int oldMode) const
{
    // Both parts are needed from mode 7 to 8: the first brings the pins to four inputs, the second
    // drops the wires the coil mode cannot have. From 7 to 9 the second part is empty.
    const CString first = oldMode == COUNTER_MODE_HS_COMPARE ? CounterStepsFromMode7(m_nMode) : CString();
    const CString second = CounterStepsBetweenOthers(oldMode, m_nMode);
    return first + (first.IsEmpty() || second.IsEmpty() ? "" : "; ") + second;
}

int CCounter::ModeInputCount() const
{
    return m_nMode == 7 ? 5 : 4;
}

int CCounter::ModeProgramWords() const
{
    return m_nMode == 7 ? 16 : m_nMode == 8 ? 5 : 14;
}

int* CCounter::NumberField()
{
    return &m_nNumber;
}

// The preset inputs and the current-value output "1" are analog.
BOOL CCounter::IsAnalogPin(int number, int direction) const
{
    if (direction == PIN_OUTPUT)
        return number == 1;
    if (m_nMode == 7)
        return number >= 3 && number <= 5;
    return number == (m_nMode == 9 ? 3 : 4);
}

// Mode 8 counts without direction, preset or current-value output.
BOOL CCounter::IsBarredPin(int number, int direction) const
{
    if (m_nMode != 8)
        return FALSE;
    // Input 1 stays open to wires, as do outputs other than 1.
    return direction == PIN_OUTPUT ? number == 1 : number >= 2 && number <= 4;
}

int CCounter::ModeLoopInputs() const
{
    return m_nMode == 7 ? 2 : 3;
}

// Mode 7's five inputs sit at 3.75, 15, 27.5, 40 and 52.5, truncated.
CPoint CCounter::PinOffset(int number, int direction) const
{
    if (direction == PIN_OUTPUT)
        return CPoint(ELEM_CELL, 20 * (number + 1));
    static const int kMode7[] = {3, 15, 27, 40, 52};
    if (m_nMode == 7 && number >= 1 && number <= 5)
        return CPoint(0, kMode7[number - 1]);
    // The four inputs sit at 12, 24, 36 and 48.
    return CPoint(0, 12 * number);
}

void CCounter::TallyFit(CFitTally& tally) const
{
    tally.Raise(m_nType, m_nNumber);
    // One high-speed counter is enough to set the flag, and later blocks cannot clear it.
    tally.highSpeed |= IsHighSpeedCounter(this);
}

int CCounter::HighSpeedChannelsOfMode(int mode)
{
    // This counts input units, which is a different question from IsHighSpeedCounter: mode 9 holds
    // two units here but is not high-speed there.
    return mode == COUNTER_MODE_AB ? 2 : mode == 6 || mode == COUNTER_MODE_HS_COMPARE ? 1 : 0;
}

BOOL IsHighSpeedCounter(const CItemBase* item)
{
    // The cast gives null for a null item or another block type, and the answer is then false.
    const CCounter* counter = dynamic_cast<const CCounter*>(item);
    return counter && (counter->m_nMode == 6 || counter->m_nMode == COUNTER_MODE_HS_COMPARE);
}

CString CCounter::OperandCode() const
{
    CString code;
    // The code starts with a space and has a hexadecimal number: counter 10 gives " C0A".
    code.Format(" C%.2X", m_nNumber);
    return code;
}

void CCounter::ClampLiveToPreset()
{
    // In modes 0 and 2 a count of 12 with a preset of 10 becomes 10. The other modes may hold a
    // count beyond the preset.
    if ((m_nMode == 0 || m_nMode == 2) && m_nCurrent >= m_nPreset)
        m_nCurrent = m_nPreset;
}

int CCounter::SettingInputPin(const char* key, int) const
{
    return PinOfSetting({{"preset", 4}, {"fixedTime", 3}, {"upper", 4}, {"lower", 5}}, key);
}

// The interval mode's lines name its time, upper and lower value; the
// other modes' line the preset.
const char* CCounter::PresetLineSetting(int, int selector) const
{
    if (m_nMode != COUNTER_MODE_HS_COMPARE)
        return "preset";
    // A selector other than 1 or 2 falls to the lower value.
    return selector == 1 ? "fixedTime" : selector == 2 ? "upper" : "lower";
}
