// The right button on the FBD diagram: it selects what lies under the mouse
// and opens the selection's menu (cut, copy, delete, alignment,
// properties) or the diagram's (undo, redo, paste here, select all, tools,
// find, properties). With the split tool or a placing tool it only returns
// to the select tool.
#include "fbd/CFBDView.h"

#include "fbd/CCommentBox.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/FbdClipboard.h"
#include "platform/CMenu.h"
#include "platform/CWinApp.h"
#include "resource.h"

void CFBDView::OnRButtonDown(UINT nFlags, CPoint point)
{
    CScrollView::OnRButtonDown(nFlags, point);
    OnDiagramRButtonDown(nFlags, point);
}

void CFBDView::OnDiagramRButtonDown(UINT nFlags, CPoint point)
{
    if (nFlags != MK_RBUTTON || !BindProgram() || !IsEditable())
        return;
    if (!InPageArea(LogicalPointOf(point), 0, 0))
        return;
    m_nHoverItem = -1;
    if (&CurrentTool() != &m_selectTool) {
        OnToolSelect();
        return;
    }
    m_ptContextMenu = DiagramPointOf(point);
    const bool onSelection =
        m_selectTool.IsOnSelection(*this, m_ptContextMenu) || SelectUnderRightClick(m_ptContextMenu);
    Invalidate();
    ShowContextMenu(onSelection ? IDR_FBD_SELECTION_POPUP : IDR_FBD_POPUP);
}

// Not on the selection: it goes, and the element under the point, else the
// comment box, becomes the selection and its menu opens. A wire is never
// picked this way.
bool CFBDView::SelectUnderRightClick(CPoint d)
{
    ClearSelection();
    CFBDProgram& program = *m_pProgram;
    const int item = program.m_ItemList.HitTest(d.x, d.y);
    if (item >= 0) {
        SelectItem(item);
        return true;
    }
    const int comment = program.m_CommentList.HitTest(d.x, d.y);
    if (comment >= 0) {
        SelectComment(comment);
        return true;
    }
    return false;
}

// The chosen command goes the way of the main window's commands: the view
// first, then the station's frame, then the main frame.
void CFBDView::ShowContextMenu(UINT menuId)
{
    CMenu menu;
    if (!menu.LoadMenu(menuId) || !menu.GetSubMenu(0))
        return;
    CMenu& popup = *menu.GetSubMenu(0);
    if (menuId == IDR_FBD_POPUP) {
        auto enable = [&popup](UINT id, bool on) { popup.EnableMenuItem(id, on ? MF_ENABLED : MF_GRAYED); };
        enable(ID_FBD_PASTE_HERE, TheFbdClipboard().filled != 0);
        enable(ID_EDIT_UNDO, m_pProgram->CanUndo());
        enable(ID_EDIT_REDO, m_pProgram->CanRedo());
        enable(ID_PROPERTIES, m_nSelItems > 0);
    }
    CPoint at;
    GetCursorPos(&at);
    // The main window owns the popup, so its items are brought up to date
    // along the same route as the menu bar's (Undo and Redo are the main
    // frame's).
    CWnd* main = AfxGetMainWnd();
    CWnd* target = main ? main : this;
    const UINT chosen = popup.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, at.x, at.y, target);
    if (chosen == 0 || (popup.GetMenuState(chosen, MF_BYCOMMAND) & MF_GRAYED))
        return;
    target->SendMessage(WM_COMMAND, chosen, 0);
}
