// The FBD frame's editing commands that work on the diagram as a whole.
#include "fbd/CFBDFrame.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "platform/CCmdUI.h"

void CFBDFrame::OnUpdateClearComments(CCmdUI* pCmdUI)
{
    CFBDView* view = GetFbdView();
    const CFBDProgram* program = view ? view->GetProgram() : nullptr;
    pCmdUI->Enable(program && !program->m_bSimulating && !program->m_bMonitoring &&
                   program->m_CommentList.GetCount() > 0);
}

// Every comment goes in one undo step; a selection of elements or wires
// stays as it was.
void CFBDFrame::OnClearComments()
{
    CFBDProgram* program = TakeActiveProgram();
    CFBDView* view = GetFbdView();
    if (!program || !view)
        return;
    view->m_selComments.clear();
    view->m_nSelComments = 0;
    program->m_CommentList.RemoveAll();
    if (view->m_nSelItems == 0 && view->m_nSelWires == 0)
        view->m_bHasSelection = 0;
    FinishEdit(*program);
}
