// A placed block's mode stepped on its kind cell: the kinds whose mode picks
// their function step round their own cycle of modes, each step one edit of
// the program that keeps the source of the first input.
#include "panel_fbd/FbdPanelStation_Editor.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/KindParams.h"
#include "panel/CPanelMachine.h"

namespace {

// A kind's modes that Up and Down walk round; a counter's high-speed modes
// form a cycle of their own.
struct ModeCycle {
    int type;
    int first, last;
};
const ModeCycle kModeCycles[] = {
    {ELEM_TIMER, 0, 6}, {ELEM_COUNTER, 0, 5}, {ELEM_COUNTER, 6, 7}, {ELEM_RTC, 0, 2}, {ELEM_ANALOG_COMPARE, 0, 4},
};

const ModeCycle* CycleOf(int type, int mode)
{
    for (const ModeCycle& c : kModeCycles)
        if (c.type == type && mode >= c.first && mode <= c.last)
            return &c;
    return nullptr;
}

} // namespace

bool FbdEditorStepsMode(const CItemBase* e) { return e && CycleOf(e->m_nType, ParamInt(*e, "mode")); }

// Up and Down on the kind cell of a block shown while browsing.
bool FbdPanelStation::EditorStepMode(CPanelMachine& m, int direction)
{
    if (m_p.m_nPanelEditState != FBD_EDITOR_BROWSE || m_p.m_nPanelCursor != FBD_EDITOR_KIND_CELL)
        return false;
    const CItemBase* e = m_p.m_ItemList.FindByName(m_p.m_strEditorElement);
    const ModeCycle* cycle = e ? CycleOf(e->m_nType, ParamInt(*e, "mode")) : nullptr;
    if (!cycle)
        return false;
    const int count = cycle->last - cycle->first + 1, mode = ParamInt(*e, "mode");
    const int next = cycle->first + ((mode - cycle->first + direction) % count + count) % count;
    m_p.PanelSetBlockMode(m_p.m_strEditorElement, next);
    EditorShow(m);
    m.PlaceCursor(FBD_EDITOR_KIND_CELL);
    return true;
}
