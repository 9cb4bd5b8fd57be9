// The FBD frame's online forcing and the card's output recording, through
// the link layer's shared procedures.
#include "fbd/CFBDFrame.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CItemBase.h"
#include "link/RelayCommandTable.h"
#include "link/StationCommands.h"
#include "link/StationTimers.h"

#include <algorithm>
#include <iterator>

namespace {

// The operands a press forces while monitoring.
const int kForcedOperands[] = {ELEM_INPUT, ELEM_XINPUT, ELEM_ZINPUT,
                               ELEM_MARKER, ELEM_NMARKER, ELEM_JINPUT};

} // namespace

void CFBDFrame::ForceOperand(const CString& name, int state)
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program)
        return;
    // No monitor cycle starts while the force is under way, and a cycle
    // planned before it does not undo the forced state.
    KillTimer(TIMER_LINK_WATCH);
    program->NoteMonitorForce();
    if (ForceStationOperand(*program, name, state, CMD_FBD_CW) && program->m_bLinked)
        SetTimer(TIMER_LINK_WATCH, PERIOD_LINK_WATCH);
}

void CFBDFrame::PressMonitoredElement(int index)
{
    CFBDProgram* program = TakeActiveProgram();
    if (!program || !program->m_bMonitoring || index < 0 || index >= program->m_ItemList.GetCount())
        return;
    CItemBase& e = *program->m_ItemList.GetAt(index);
    if (std::find(std::begin(kForcedOperands), std::end(kForcedOperands), e.m_nType) ==
        std::end(kForcedOperands))
        return;
    e.m_nValue = !e.m_nValue;
    ForceOperand(e.m_strName, e.m_nValue);
    if (CFBDView* view = GetFbdView())
        view->Invalidate();
}

void CFBDFrame::OnSDOutputRecord()
{
    StartSd(SD_OUTPUT_RECORD, FALSE);
}
