// The FBD view's Copy, Cut and context-menu Paste through the program's one
// FBD clipboard; the frame's Cut, Copy and Paste come here too.
#include "fbd/CFBDView.h"

#include "controls/CErrorDlg.h"
#include "fbd/CFBDProgram.h"
#include "fbd/FbdClipboard.h"
#include "platform/CCmdUI.h"
#include "resource.h"

namespace {

// The shift of each paste of the frame: every further paste of the same
// copy lands another step down and right.
const CPoint kFramePasteShift(50, 50);

} // namespace

BOOL CFBDView::IsEditable() const
{
    return m_pProgram && !m_pProgram->m_bSimulating && !m_pProgram->m_bMonitoring;
}

void CFBDView::CopySelection(bool takeGlyphs)
{
    if (BindProgram())
        TheFbdClipboard().Fill(*this, *m_pProgram, takeGlyphs);
}

// Cut keeps the user glyphs of the last Copy in the clipboard.
void CFBDView::CutSelection()
{
    if (!BindProgram() || !m_bHasSelection)
        return;
    CopySelection(false);
    DeleteSelection();
    m_pProgram->CommitEdit();
    Invalidate();
}

int CFBDView::PasteClipboard(CPoint shift, bool mergeGlyphs, CWnd* errorParent)
{
    if (!BindProgram() || !IsEditable())
        return FBD_PASTE_NOTHING;
    ClearSelection();
    FbdSelection pasted;
    const int result = m_pProgram->Paste(TheFbdClipboard(), shift, mergeGlyphs, pasted);
    for (int index : pasted.items)
        SelectItem(index);
    for (int index : pasted.comments)
        SelectComment(index);
    for (int index : pasted.wires)
        SelectWire(index);
    Invalidate();
    if (result == FBD_PASTE_REFUSED)
        ShowErrorString(IDS_FBD_BLOCK_OVER_RANGE, errorParent);
    return result;
}

int CFBDView::PasteFromFrame(CWnd* errorParent)
{
    return PasteClipboard(kFramePasteShift, true, errorParent);
}

void CFBDView::OnEditCopy()
{
    if (BindProgram() && m_bHasSelection && IsEditable())
        CopySelection(true);
}

void CFBDView::OnEditCut()
{
    if (BindProgram() && IsEditable())
        CutSelection();
}

// The copy's top-left corner goes to the right-click point.
void CFBDView::OnPasteHere()
{
    const FbdClipboard& clip = TheFbdClipboard();
    if (clip.IsEmpty())
        return;
    const CPoint origin = clip.Origin();
    PasteClipboard(CPoint(m_ptContextMenu.x - origin.x, m_ptContextMenu.y - origin.y), false, this);
}

void CFBDView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(BindProgram() && IsEditable() && m_bHasSelection);
}

void CFBDView::OnUpdatePasteHere(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(BindProgram() && IsEditable() && TheFbdClipboard().filled);
}
