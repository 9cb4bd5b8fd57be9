// Left and Right in the LCD ladder editor: the cursor over the display
// while browsing (over the mark cell of a coil that has none or shows a
// two-letter kind's first letter), and while an element is edited the
// moves within it that commit it when they leave it.
#include "panel_ladder/LadderEditor.h"

namespace {

// The mark cell the browsing cursor passes over.
bool SkipsMarkCell(const LadderEditor& e, int c)
{
    if (c % LCD_COLUMNS != 12)
        return false;
    const char mark = e.DrawnChar(c);
    return e.DrawnBlank(c) || (mark == 'P' && e.DrawnChar(c + 1) == 'I') || mark == 'A' || mark == 'M' || mark == 'D';
}

void Browse(LadderEditor& e, bool right)
{
    int c = e.Cursor() + (right ? 1 : -1);
    if (c < 0 || c > e.LastCell())
        c = e.Cursor();
    else if (SkipsMarkCell(e, c))
        c += right ? 1 : -1;
    c = c < 0 ? 0 : c > e.LastCell() ? e.LastCell() : c;
    e.s.m_nPanelCursor = c;
    right ? e.FollowCursorDown() : e.FollowCursorUp();
    e.Place(c);
}

// The link cell: the pending vertical link into the text; the edit ends.
void LeaveLink(LadderEditor& e, int to)
{
    if (e.s.m_bLinkEdited) {
        ToggleVerticalLink(e, e.Cursor());
        e.p->CommitEdit();
    }
    e.s.m_bLinkEdited = 0;
    e.s.m_nPanelEditState = PANEL_EDIT_NONE;
    e.Redraw();
    e.s.m_nPanelCursor = to;
    e.Place(to);
}

// Leaving the coil to the left writes it (refused, it stays in edit).
void LeaveCoil(LadderEditor& e, int to)
{
    if (!WriteLadderCoil(e, e.Column() == 12))
        return;
    e.p->CommitEdit();
    e.s.m_nPanelEditState = PANEL_EDIT_NONE;
    e.Redraw();
    e.s.m_nPanelCursor = to;
    e.Place(to);
}

void EditedLeft(LadderEditor& e)
{
    const int c = e.Cursor();
    const int col = e.Column();
    if (col < 12) {
        switch (c % 4) {
        case 0:
            if (c > 0) {
                CommitLadderElement(e);
                if (e.s.m_nPanelEditState == PANEL_EDIT_NONE)
                    e.Place(c - 1);
            }
            break;
        case 3: LeaveLink(e, c - 1); break;
        default: e.Place(c - 1); break;
        }
    } else if (col >= 14 || (col == 13 && e.Held().coil.MarkEditable())) {
        e.Place(c - 1);
    } else {
        LeaveCoil(e, c - col + 11);
    }
}

void EditedRight(LadderEditor& e)
{
    const int c = e.Cursor();
    const int col = e.Column();
    if (col >= 12)
        e.Place(col < 15 ? c + 1 : c);
    else if (c % 4 == 2)
        CommitLadderElement(e);
    else if (c % 4 == 3)
        LeaveLink(e, c + 1);
    else
        e.Place(c + 1);
}

void Key(CPanelMachine& m, bool right)
{
    LadderEditor e(m);
    if (!e.Usable())
        return;
    e.s.m_bSelHeld = 0;
    if (e.p->FiveContact())
        return;
    if (e.s.m_nPanelEditState == PANEL_EDIT_NONE)
        Browse(e, right);
    else if (e.s.m_nPanelEditState == PANEL_EDIT_LADDER_CELL)
        right ? EditedRight(e) : EditedLeft(e);
    else
        m.Effects().repaint = true;
}

} // namespace

void LadderKeyLeft(CPanelMachine& m) { Key(m, false); }
void LadderKeyRight(CPanelMachine& m) { Key(m, true); }
