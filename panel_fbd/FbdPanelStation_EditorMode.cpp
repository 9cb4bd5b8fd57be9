// A placed block's mode stepped on its kind cell: the kinds whose mode picks
// their function step round their own cycle of modes, each step one edit of
// the program that keeps the source of the first input; a gate steps round
// the gate kinds the same way.
#include "panel_fbd/FbdPanelStation_Editor.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/KindParams.h"

#include <algorithm>
#include <iterator>

namespace {

// A kind's modes that Up and Down walk round; a counter's high-speed modes
// form a cycle of their own. `lastSingle` ends the cycle on a model that
// gives the kind a single number (a timer of two times needs two).
struct ModeCycle {
    int type;
    int first, last, lastSingle;
};
const ModeCycle kModeCycles[] = {
    {ELEM_TIMER, 0, 6, 5}, {ELEM_COUNTER, 0, 5, 5}, {ELEM_COUNTER, 6, 7, 7}, {ELEM_RTC, 0, 2, 2},
    {ELEM_ANALOG_COMPARE, 0, 4, 4},
};

// The gate kinds, in the order Up steps them.
const int kGateCycle[] = {ELEM_AND, ELEM_AND_EDGE, ELEM_NAND, ELEM_NAND_EDGE, ELEM_OR,
                          ELEM_NOR, ELEM_XOR,      ELEM_RS,   ELEM_NOT,       ELEM_PULSE};
const int kGateCount = int(std::size(kGateCycle));

const ModeCycle* CycleOf(int type, int mode)
{
    for (const ModeCycle& c : kModeCycles)
        if (c.type == type && mode >= c.first && mode <= c.last)
            return &c;
    return nullptr;
}

int GateAt(int type)
{
    return int(std::find(kGateCycle, kGateCycle + kGateCount, type) - kGateCycle);
}

int Wrap(int value, int count) { return ((value % count) + count) % count; }

} // namespace

bool FbdEditorStepsMode(const CItemBase* e)
{
    return e && (CycleOf(e->m_nType, ParamInt(*e, "mode")) || GateAt(e->m_nType) < kGateCount);
}

void FbdEditorStepMode(CFBDProgram& p, const CString& name, int direction)
{
    const CItemBase* e = p.m_ItemList.FindByName(name);
    if (!FbdEditorStepsMode(e))
        return;
    const int gate = GateAt(e->m_nType);
    if (gate < kGateCount) {
        p.PanelSetGateKind(name, kGateCycle[Wrap(gate + direction, kGateCount)]);
        return;
    }
    const int mode = ParamInt(*e, "mode");
    const ModeCycle& cycle = *CycleOf(e->m_nType, mode);
    const int last = p.BlockCapacity(e->m_nType) == 1 ? cycle.lastSingle : cycle.last;
    const int next = cycle.first + Wrap(std::min(mode, last) - cycle.first + direction, last - cycle.first + 1);
    p.PanelSetBlockMode(name, next);
}
