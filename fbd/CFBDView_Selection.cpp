// The FBD view's selection: clearing it, Select All, and deleting what it
// holds through the program's door.
#include "fbd/CFBDView.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"

// Keeps the selection in two matching forms: the m_bSelected flag on each item, comment and wire
// of the program, and the view's own index lists with their counts. Selecting one element or all
// of them writes both forms, and clearing resets both. Deleting hands copies of the lists to the
// program's EraseSelection. The lists hold positions in the program's lists, so they go stale once
// elements are removed.
void CFBDView::ClearSelection()
{
    m_bHasSelection = 0;
    m_selItems.clear();
    m_selComments.clear();
    m_selWires.clear();
    m_nSelItems = m_nSelComments = m_nSelWires = 0;
    CFBDProgram* program = GetProgram();
    // The view's own lists are already empty here, so a view without a program still ends up with
    // no selection.
    if (!program)
        return;
    for (int i = 0; i < program->m_ItemList.GetCount(); ++i)
        program->m_ItemList.GetAt(i)->m_bSelected = 0;
    for (int i = 0; i < program->m_CommentList.GetCount(); ++i)
        program->m_CommentList.GetAt(i).m_bSelected = 0;
    for (int i = 0; i < program->m_WireList.GetCount(); ++i)
        program->m_WireList.GetAt(i).m_bSelected = 0;
}

// Needs m_pProgram set and a valid index. An index passed twice is listed and counted twice.
void CFBDView::SelectItem(int index)
{
    m_pProgram->m_ItemList.GetAt(index)->m_bSelected = 1;
    m_selItems.push_back(index);
    ++m_nSelItems;
    m_bHasSelection = 1;
}

void CFBDView::SelectComment(int index)
{
    m_pProgram->m_CommentList.GetAt(index).m_bSelected = 1;
    m_selComments.push_back(index);
    ++m_nSelComments;
    m_bHasSelection = 1;
}

void CFBDView::SelectWire(int index)
{
    m_pProgram->m_WireList.GetAt(index).m_bSelected = 1;
    m_selWires.push_back(index);
    ++m_nSelWires;
    m_bHasSelection = 1;
}

void CFBDView::OnSelectAll()
{
    // Starting from empty lists keeps elements that were already selected from being listed twice.
    ClearSelection();
    if (!BindProgram())
        return;
    CFBDProgram& program = *m_pProgram;
    for (int i = 0; i < program.m_ItemList.GetCount(); ++i) {
        program.m_ItemList.GetAt(i)->m_bSelected = 1;
        m_selItems.push_back(i);
    }
    for (int i = 0; i < program.m_CommentList.GetCount(); ++i) {
        program.m_CommentList.GetAt(i).m_bSelected = 1;
        m_selComments.push_back(i);
    }
    for (int i = 0; i < program.m_WireList.GetCount(); ++i) {
        program.m_WireList.GetAt(i).m_bSelected = 1;
        m_selWires.push_back(i);
    }
    m_nSelItems = int(m_selItems.size());
    m_nSelComments = int(m_selComments.size());
    m_nSelWires = int(m_selWires.size());
    m_bHasSelection = m_nSelItems + m_nSelComments + m_nSelWires > 0;
    Invalidate();
}

void CFBDView::DeleteSelection()
{
    m_nHoverItem = -1;
    if (!BindProgram())
        return;
    FbdSelection selection;
    selection.items = m_selItems;
    selection.comments = m_selComments;
    selection.wires = m_selWires;
    m_pProgram->EraseSelection(selection);
    // The stored indexes no longer describe the program after the erase, so they must not survive
    // it.
    if (m_bHasSelection)
        ClearSelection();
}
