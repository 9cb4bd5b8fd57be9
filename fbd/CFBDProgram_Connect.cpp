// Joining pins: the connection check with its pin rules (split points,
// high-speed inputs, analog sources, barred pins, loops, analog and digital
// classes), the join itself with both pins' bookkeeping, and the loop
// search. What a pin is (analog, barred, taking an analog source) is asked
// of its element's class; the kind's flags say which rules apply.
#include "fbd/CFBDProgram.h"

#include "fbd/CCounter.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"

#include <cstdlib>
#include <set>

namespace {

// Text that does not start with a number gives 0, so such a pin is treated like pin 0 by the rules
// below.
int PinNumber(const CItemPin& pin)
{
    return std::atoi(pin.m_strPinNumber.GetString());
}

// A null item simply has no flag, which lets SearchLoop pass the result of LastElementNamed
// straight in.
BOOL HasFlag(const CItemBase* item, unsigned flag)
{
    return item && KindHasFlag(*item, flag);
}

BOOL IsInputOne(const CItemPin& pin)
{
    return pin.m_nDirection == PIN_INPUT && pin.m_strPinNumber == "1";
}

// Only output 0 counts as the analog source; another output of the same element is not held to the
// analog source rule in PinRulesAllow.
BOOL IsAnalogSource(const CItemPin& pin, const CItemBase* item)
{
    return pin.m_nDirection == PIN_OUTPUT && PinNumber(pin) == 0 &&
           HasFlag(item, KIND_ANALOG_SOURCE);
}

// The item is used without a null test here and in IsBarred; CheckConnection rejects unknown
// elements before either is reached.
BOOL TakesSource(const CItemPin& pin, const CItemBase* item)
{
    return pin.m_nDirection == PIN_INPUT && item->TakesAnalogSource(PinNumber(pin));
}

BOOL IsBarred(const CItemPin& pin, const CItemBase* item)
{
    return item->IsBarredPin(PinNumber(pin), pin.m_nDirection);
}

// An element is taken for a split point by its name alone: the first character is a digit from 1
// to 9. The empty test must come first, because name[0] is read next.
BOOL IsSplitName(const CString& name)
{
    return !name.IsEmpty() && name[0] >= '1' && name[0] <= '9';
}

} // namespace

// The search runs from the end of the list, so if two elements share a name, the one added later
// decides. Returns null when none matches.
const CItemBase* CFBDProgram::LastElementNamed(const CString& name) const
{
    for (int i = m_ItemList.GetCount() - 1; i >= 0; --i)
        if (m_ItemList.GetAt(i)->m_strName == name)
            return m_ItemList.GetAt(i);
    return nullptr;
}

BOOL CFBDProgram::IsAnalogPin(const CItemPin& pin, const CItemBase& item)
{
    return item.IsAnalogPin(PinNumber(pin), pin.m_nDirection);
}

// An output may feed several inputs and so stays free, while an input is free only until its first
// wire.
BOOL CFBDProgram::IsFreeAnalogPin(const CItemPin& pin, const CItemBase& item)
{
    return IsAnalogPin(pin, item) && (pin.m_nDirection == PIN_OUTPUT || !pin.m_bConnected);
}

// High-speed inputs feed input "1" of a counter in mode 6 or 7, one
// counter each, and that input takes nothing else; asked both ways round.
BOOL CFBDProgram::HighSpeedRulesAllow(const CItemPin& a, const CItemPin& b, const CItemBase* A,
                                      const CItemBase* B, int reattach) const
{
    // With A a high-speed input, B must be pin "1" of a high-speed counter. On a new join
    // (reattach 0) A must also have no link yet, which keeps it to one counter.
    if (HasFlag(A, KIND_HIGH_SPEED)) {
        if ((reattach == 0 && a.m_nLinkCount != 0) || !IsHighSpeedCounter(B) || b.m_strPinNumber != "1")
            return FALSE;
    } else if (IsHighSpeedCounter(B) && IsInputOne(b)) {
        // A is not a high-speed input here, so input "1" of the counter refuses it.
        return FALSE;
    }
    // The same rule with the ends swapped: A is the counter's input "1", so B has to be a
    // high-speed input without a link.
    if (IsHighSpeedCounter(A) && IsInputOne(a))
        return HasFlag(B, KIND_HIGH_SPEED) && b.m_nLinkCount == 0;
    // What remains is an A that is not such a counter input; a high-speed B has nowhere to go
    // then.
    return !HasFlag(B, KIND_HIGH_SPEED);
}

// Split points are refused outright, so a wire to one can only come from a forced join. The analog
// source rule is asked in both directions because either a or b may be the output.
BOOL CFBDProgram::PinRulesAllow(const CItemPin& a, const CItemPin& b, const CItemBase* A,
                                const CItemBase* B, int reattach) const
{
    if (IsSplitPoint(*A) || IsSplitPoint(*B))
        return FALSE;
    if (!HighSpeedRulesAllow(a, b, A, B, reattach))
        return FALSE;
    if (IsAnalogSource(a, A) && !TakesSource(b, B))
        return FALSE;
    if (IsAnalogSource(b, B) && !TakesSource(a, A))
        return FALSE;
    return !IsBarred(a, A) && !IsBarred(b, B);
}

// Two digital pins pass and a digital pin never meets an analog one. Two analog pins pass if the
// input is free; when a wire is reattached with moveTarget 0, the input's connected flag is not
// considered.
int CFBDProgram::CheckPinCompatibility(const CItemPin& a, const CItemPin& b, const CItemBase& A,
                                       const CItemBase& B, int reattach, int moveTarget) const
{
    const BOOL analogA = IsAnalogPin(a, A), analogB = IsAnalogPin(b, B);
    if (!analogA && !analogB)
        return 1;
    if (analogA != analogB)
        return 0;
    const CItemPin& input = a.m_nDirection == PIN_INPUT ? a : b;
    if (reattach == 1 && moveTarget == 0)
        return 1;
    return input.m_bConnected ? 0 : 1;
}

// Returns 1 if the wire may be made. m_bLoopRefused is cleared on entry and set only when the loop
// search refuses, so a caller can tell that case from the other refusals, but only until the next
// check.
int CFBDProgram::CheckConnection(const CItemPin& a, const CItemPin& b, int reattach,
                                 int moveTarget)
{
    m_bLoopRefused = 0;
    if (a.m_nDirection == b.m_nDirection)
        return 0;
    // A block may not feed itself through a pin "0": its output 0 to its own input 1 is refused,
    // while output 2 to that input gets past this test.
    if (a.m_strElemName == b.m_strElemName && (a.m_strPinNumber == "0" || b.m_strPinNumber == "0"))
        return 0;
    const BOOL aTaken = a.m_nDirection == PIN_INPUT && a.m_bConnected;
    const BOOL bTaken = b.m_nDirection == PIN_INPUT && b.m_bConnected;
    // An input holds a single source, so a new wire to a connected input is refused.
    if (reattach == 0 && (aTaken || bTaken))
        return 0;
    if (reattach == 1 && moveTarget == 1 && b.m_bConnected)
        return 0;
    const CItemBase* A = LastElementNamed(a.m_strElemName);
    const CItemBase* B = LastElementNamed(b.m_strElemName);
    if (!A || !B || !PinRulesAllow(a, b, A, B, reattach))
        return 0;
    // The loop search looks for the element that would receive the signal, whichever way round the
    // pins were given.
    const CString& target = a.m_nDirection == PIN_OUTPUT ? b.m_strElemName : a.m_strElemName;
    if (FindCircularPath(a, b, target)) {
        m_bLoopRefused = 1;
        return 0;
    }
    // One class-checked element is enough to require matching pin classes, but an analog I/O
    // element at either end lifts the requirement.
    const BOOL classed = HasFlag(A, KIND_CLASS_CHECKED) || HasFlag(B, KIND_CLASS_CHECKED);
    const BOOL exempt = HasFlag(A, KIND_ANALOG_IO) || HasFlag(B, KIND_ANALOG_IO);
    if (classed && !exempt && !CheckPinCompatibility(a, b, *A, *B, reattach, moveTarget))
        return 0;
    return 1;
}

// A forced join skips every check and takes a as the output and b as the input, so the caller must
// pass them in that order. Unforced, the order is free. Nothing is returned; a refused join shows
// only in an unchanged wire count.
void CFBDProgram::Connect(const CItemPin& a, const CItemPin& b, int force)
{
    const int wires = m_WireList.GetCount();
    if (force) {
        JoinPins(a.m_nId, b.m_nId);
    } else if (CheckConnection(a, b, 0, 0)) {
        const BOOL aIsSource = a.m_nDirection == PIN_OUTPUT;
        JoinPins(aIsSource ? a.m_nId : b.m_nId, aIsSource ? b.m_nId : a.m_nId);
    }
    // JoinPins appends its wire, so a changed count means the last wire is the new one and needs a
    // route.
    if (m_WireList.GetCount() != wires)
        RouteWire(m_WireList.GetCount() - 1);
}

// An unknown id changes nothing. Otherwise the output counts one more link and the input records
// its source's name and pin id, the labels from which RebuildWiresFromLabels makes the wires
// again. RemoveWire undoes the same fields, so keep the two in step.
void CFBDProgram::JoinPins(int sourceId, int targetId)
{
    const int s = m_PinList.FindIndexById(sourceId), t = m_PinList.FindIndexById(targetId);
    if (s < 0 || t < 0)
        return;
    CItemPin& source = m_PinList.GetAt(s);
    CItemPin& target = m_PinList.GetAt(t);
    CWire wire;
    wire.m_strSourceName = source.m_strElemName;
    wire.m_nSourcePin = source.m_nId;
    wire.m_strTargetName = target.m_strElemName;
    wire.m_nTargetPin = target.m_nId;
    ++source.m_nLinkCount;
    target.m_strSource = source.m_strElemName;
    target.m_nPeerId = source.m_nId;
    target.m_bConnected = 1;
    m_WireList.Add(wire);
}

int CFBDProgram::FindCircularPath(const CItemPin& a, const CItemPin& b,
                                  const CString& targetName) const
{
    std::set<CString> searched;
    return SearchLoop(a, b, targetName, searched);
}

// Walks back from the element that would feed the wire through the sources
// of its followed inputs. Each element is searched once: a diagram that
// already holds a loop (forced joins, a file) cannot make it run on.
int CFBDProgram::SearchLoop(const CItemPin& a, const CItemPin& b, const CString& targetName,
                            std::set<CString>& searched) const
{
    // Only outputs "0" and elements flagged as loop nodes carry a loop; the search ends at
    // anything else.
    if ((a.m_nDirection == PIN_OUTPUT && a.m_strPinNumber != "0") ||
        (b.m_nDirection == PIN_OUTPUT && b.m_strPinNumber != "0"))
        return 0;
    if (!HasFlag(LastElementNamed(a.m_strElemName), KIND_LOOP_NODE) ||
        !HasFlag(LastElementNamed(b.m_strElemName), KIND_LOOP_NODE))
        return 0;
    const CString& source = a.m_nDirection == PIN_OUTPUT ? a.m_strElemName : b.m_strElemName;
    if (!searched.insert(source).second)
        return 0;
    // The flag test above has already shown that this element exists. Inputs numbered higher than
    // the returned value are not followed.
    const int followed = LastElementNamed(source)->ModeLoopInputs();
    for (int i = 0; i < m_PinList.GetCount(); ++i) {
        const CItemPin& p = m_PinList.GetAt(i);
        if (p.m_strElemName != source || p.m_nDirection != PIN_INPUT || !p.m_bConnected ||
            PinNumber(p) > followed)
            continue;
        // Example: B1 feeds B2, B2 feeds B3, and B3 is to feed B1. The target is B1; B3's input
        // names B2, the search goes on from B2, whose input names B1, and a loop is reported.
        if (p.m_strSource == targetName)
            return 1;
        CString feeder = p.m_strSource;
        BOOL mainOnly = TRUE;
        // A split point is no block of its own, so the search continues from the element named by
        // its symbol.
        if (IsSplitName(feeder)) {
            const CItemBase* split = LastElementNamed(feeder);
            feeder = split ? split->m_strSymbol : CString();
            if (feeder == targetName)
                return 1;
            mainOnly = FALSE;
        }
        for (int k = 0; k < m_PinList.GetCount(); ++k) {
            const CItemPin& q = m_PinList.GetAt(k);
            // The input p and the feeder's output q become the next pair, which makes the feeder
            // the next element searched while the target stays the same.
            if (q.m_strElemName == feeder && q.m_nDirection == PIN_OUTPUT &&
                (!mainOnly || q.m_strPinNumber == "0") &&
                SearchLoop(p, q, targetName, searched))
                return 1;
        }
    }
    return 0;
}
