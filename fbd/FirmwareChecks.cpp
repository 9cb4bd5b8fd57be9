// The older series' firmware limits as one table: the version a rule
// applies below, the elements it refuses and the message that says so.
#include "fbd/FirmwareChecks.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindTable.h"
#include "resource.h"

namespace {

// Tests a program's elements against an ordered rule table and answers the message id of the first
// rule that both applies to the firmware version and finds an element it refuses. A rule joins a
// version bound to a stateless predicate, which narrows the item by a cast or looks up its kind,
// then tests a mode, a number or operands. The order of the rows, not of the elements, decides
// which message wins.
struct CFirmwareRule {
    // Exclusive bound: a program at 3.0 skips the 3.0 rules, one at 1.5 is tested against both
    // groups.
    float below;
    bool (*refuses)(const CItemBase& item);
    UINT textId;
};

// Null for an item of another class, so each rule tests the cast before it reads a member through
// it.
template <class T>
const T* As(const CItemBase& item)
{
    return dynamic_cast<const T*>(&item);
}

// The analog blocks, which version 3.0 added.
const KindRow<bool> kAnalogBlockRows[] = {
    {ELEM_AT, true}, {ELEM_AQ, true}, {ELEM_DR, true}, {ELEM_NAQ, true}, {ELEM_AS, true},
    {ELEM_MD, true}, {ELEM_PID, true}, {ELEM_MX, true}, {ELEM_AR, true},
};
const KindTable<bool> kAnalogBlocks(kAnalogBlockRows);

// For the rules on B blocks, HMI, PWM and markers; timers, counters, clocks and compares are
// judged by m_nNumber instead.
int NameNumber(const CItemBase& item)
{
    return CFBDProgram::GetElementNumber(item.m_strName);
}

// One nonzero source in any pair is enough.
bool OperandPwm(const CPWM& pwm)
{
    for (int i = 0; i < PWM_PAIRS; ++i)
        if (pwm.m_nWidthSrc[i] != 0 || pwm.m_nPeriodSrc[i] != 0)
            return true;
    return false;
}

// The unary plus turns the captureless lambda into the plain function pointer the rule stores. A
// body with a comma outside parentheses would be split into two macro arguments.
#define REFUSES(body) +[](const CItemBase& item) -> bool { return body; }

// In the timer number rule, mode 6 has the lower limit: number 15 is refused there but passes in
// other modes, while 16 is refused in all.
const CFirmwareRule kRules[] = {
    // The modes whose record code is 0.
    {1.9f, REFUSES(As<CTimer>(item) && As<CTimer>(item)->m_nMode == 7), IDS_FW_TIMER_MODE_ZERO},
    {1.9f, REFUSES(As<CRTC>(item) && As<CRTC>(item)->m_nMode == 4), IDS_FW_CLOCK_MODE_ZERO},
    {1.9f, REFUSES(As<CAnalogCompare>(item) && As<CAnalogCompare>(item)->m_nMode == 5),
     IDS_FW_COMPARE_MODE_ZERO},
    // What version 3.0 added.
    {3.0f, REFUSES(item.m_strName.Left(1) == "B" && NameNumber(item) > 99), IDS_FW_BLOCK_NUMBER},
    {3.0f, REFUSES(kAnalogBlocks[item.m_nType]), IDS_FW_ANALOG_BLOCKS},
    {3.0f,
     REFUSES(As<CTimer>(item) && As<CTimer>(item)->m_nNumber > (As<CTimer>(item)->m_nMode == 6 ? 14 : 15)),
     IDS_FW_TIMER_NUMBER},
    {3.0f, REFUSES(As<CCounter>(item) && As<CCounter>(item)->m_nMode == 8), IDS_FW_COUNTER_MODE},
    {3.0f, REFUSES(As<CCounter>(item) && As<CCounter>(item)->m_nNumber > 15), IDS_FW_COUNTER_NUMBER},
    {3.0f, REFUSES(As<CRTC>(item) && As<CRTC>(item)->m_nNumber > 15), IDS_FW_CLOCK_NUMBER},
    {3.0f, REFUSES(As<CAnalogCompare>(item) && As<CAnalogCompare>(item)->m_nNumber > 15),
     IDS_FW_COMPARE_NUMBER},
    {3.0f, REFUSES(As<CAnalogCompare>(item) && As<CAnalogCompare>(item)->m_nMode >= 6),
     IDS_FW_COMPARE_MODE},
    {3.0f, REFUSES(As<CHMI>(item) && NameNumber(item) > 15), IDS_FW_HMI_NUMBER},
    {3.0f, REFUSES(As<CPWM>(item) && NameNumber(item) > 1), IDS_FW_PWM_NUMBER},
    {3.0f, REFUSES(As<CPWM>(item) && As<CPWM>(item)->m_nMode == 2), IDS_FW_PWM_MODE},
    {3.0f, REFUSES(As<CPWM>(item) && OperandPwm(*As<CPWM>(item))), IDS_FW_PWM_OPERANDS},
    {3.0f, REFUSES(As<CMarker>(item) && NameNumber(item) > 15), IDS_FW_MARKER_NUMBER},
    {3.0f, REFUSES(As<CNMarker>(item) && NameNumber(item) > 15), IDS_FW_NMARKER_NUMBER},
    {3.0f,
     REFUSES(As<CShift>(item) && As<CShift>(item)->m_nCoilKind != SHIFT_COIL_Q &&
             As<CShift>(item)->m_nCoilKind != SHIFT_COIL_Y),
     IDS_FW_SHIFT_COILS},
};

#undef REFUSES

} // namespace

UINT OldFirmwareRefusal(const CFBDProgram& p)
{
    if (p.IsSeries3())
        return 0;
    for (const CFirmwareRule& rule : kRules) {
        if (!(p.m_fFirmwareVersion < rule.below))
            continue;
        // The whole list is searched for one rule before the next is tried: a counter in mode 8 is
        // reported before a PWM numbered 2 that stands earlier in the list.
        for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
            if (rule.refuses(*p.m_ItemList.GetAt(i)))
                return rule.textId;
    }
    return 0;
}
