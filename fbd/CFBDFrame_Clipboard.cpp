// The FBD frame's Cut, Copy and Paste: they work on the active view's
// station through the program's one FBD clipboard.
#include "fbd/CFBDFrame.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/FbdClipboard.h"
#include "platform/CCmdUI.h"

void CFBDFrame::OnEditCopy()
{
    if (CFBDView* view = GetFbdView(); view && view->BindProgram() && view->IsEditable())
        view->CopySelection(true);
}

void CFBDFrame::OnEditCut()
{
    if (CFBDView* view = GetFbdView(); view && view->BindProgram() && view->IsEditable())
        view->CutSelection();
}

void CFBDFrame::OnEditPaste()
{
    if (CFBDView* view = GetFbdView(); view && TheFbdClipboard().filled)
        view->PasteFromFrame(this);
}

void CFBDFrame::OnUpdateEditCutCopy(CCmdUI* pCmdUI)
{
    CFBDView* view = GetFbdView();
    pCmdUI->Enable(view && view->BindProgram() && view->IsEditable() && view->m_bHasSelection);
}

void CFBDFrame::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    CFBDView* view = GetFbdView();
    pCmdUI->Enable(view && view->BindProgram() && view->IsEditable() && TheFbdClipboard().filled);
}
