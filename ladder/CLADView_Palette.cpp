// The tool palette: each button arms its tool (the delete button deletes a
// marked row block instead), each is enabled by the station's series and
// model features and disabled while the station runs, Esc disarms, and the
// armed tool chooses the cursor shown over the grid.
#include "ladder/CLADView.h"

#include "ladder/CLadderProgram.h"
#include "platform/CCmdUI.h"
#include "resource.h"

namespace {

// RULE_ALWAYS and RULE_PROGRAM part ways only when the view has no program: the first then leaves
// its button enabled, the second disables it. With a program both reach the default case of
// IsPaletteToolEnabled.
enum PaletteRule {
    RULE_ALWAYS,
    RULE_HX5,
    RULE_PROGRAM,
    RULE_PWM,
    RULE_IO_LINK,
    RULE_MODBUS,
};

// Both the click and the enabling go through this table, so a command without a row here arms
// nothing and its button stays disabled.
const PaletteTool kPalette[] = {
    {ID_TOOL_I, TOOL_I, RULE_ALWAYS},      {ID_TOOL_X, TOOL_X, RULE_ALWAYS},
    {ID_TOOL_Z, TOOL_Z, RULE_ALWAYS},      {ID_TOOL_J, TOOL_J, RULE_HX5},
    {ID_TOOL_K, TOOL_K, RULE_HX5},         {ID_TOOL_Q, TOOL_Q, RULE_ALWAYS},
    {ID_TOOL_Y, TOOL_Y, RULE_ALWAYS},      {ID_TOOL_M, TOOL_M, RULE_ALWAYS},
    {ID_TOOL_N, TOOL_N, RULE_ALWAYS},      {ID_TOOL_T, TOOL_T, RULE_ALWAYS},
    {ID_TOOL_C, TOOL_C, RULE_ALWAYS},      {ID_TOOL_R, TOOL_R, RULE_ALWAYS},
    {ID_TOOL_G, TOOL_G, RULE_ALWAYS},      {ID_TOOL_F, TOOL_F, RULE_HX5},
    {ID_TOOL_D, TOOL_D, RULE_PROGRAM},     {ID_TOOL_H, TOOL_H, RULE_ALWAYS},
    {ID_TOOL_P, TOOL_P, RULE_PWM},         {ID_TOOL_L, TOOL_L, RULE_IO_LINK},
    {ID_TOOL_AS, TOOL_AS, RULE_ALWAYS},    {ID_TOOL_MD, TOOL_MD, RULE_ALWAYS},
    {ID_TOOL_PI, TOOL_PI, RULE_ALWAYS},    {ID_TOOL_MX, TOOL_MX, RULE_ALWAYS},
    {ID_TOOL_AR, TOOL_AR, RULE_ALWAYS},    {ID_TOOL_S, TOOL_S, RULE_ALWAYS},
    {ID_TOOL_DR, TOOL_DR, RULE_ALWAYS},    {ID_TOOL_MU, TOOL_MU, RULE_MODBUS},
    {ID_TOOL_LG, TOOL_LG, RULE_HX5},       {ID_TOOL_HLINE, TOOL_HLINE, RULE_ALWAYS},
    {ID_TOOL_VLINE, TOOL_VLINE, RULE_ALWAYS}, {ID_TOOL_DELETE, TOOL_DELETE, RULE_ALWAYS},
    {ID_TOOL_INSERT_LINE, TOOL_INSERT_LINE, RULE_ALWAYS},
    {ID_TOOL_INSERT_COMMENT, TOOL_INSERT_COMMENT, RULE_ALWAYS},
};

// Bit masks within m_nModelCode, tested separately: a code of 0x24 has both features, 0x20 only
// the second.
const int MODEL_HAS_PWM = 0x04;
const int MODEL_HAS_IO_LINK = 0x20;

// The cursors of the tools: over a cell the tool acts on, and elsewhere.
struct ToolCursors {
    ELadderTool tool;
    UINT first;
    UINT second;
};
const ToolCursors kCursors[] = {
    {TOOL_I, 181, 182}, {TOOL_X, 183, 182}, {TOOL_Z, 184, 182}, {TOOL_Q, 185, 182},
    {TOOL_Y, 186, 182}, {TOOL_M, 196, 182}, {TOOL_T, 203, 182}, {TOOL_C, 187, 182},
    {TOOL_R, 201, 182}, {TOOL_G, 193, 182}, {TOOL_D, 189, 182}, {TOOL_H, 198, 199},
    {TOOL_HLINE, 170, 182}, {TOOL_VLINE, 165, 166}, {TOOL_DELETE, 190, 191},
    {TOOL_INSERT_LINE, 208, 209}, {TOOL_INSERT_COMMENT, 167, 168}, {TOOL_N, 238, 182},
    {TOOL_F, 577, 182}, {TOOL_J, 581, 182}, {TOOL_K, 580, 182},
};
const UINT CURSOR_POINTER = 163;
const UINT CURSOR_NO_PLACE = 182;
const UINT CURSOR_HLINE_OFF = 171;
const UINT CURSOR_COIL = 198;
const UINT CURSOR_BLOCK = 199;

// Returns a copy, because a tool without a row, such as TOOL_P, gets a pair built on the spot with
// the no-place cursor in both fields.
ToolCursors CursorsOf(ELadderTool tool)
{
    for (const ToolCursors& c : kCursors)
        if (c.tool == tool)
            return c;
    return ToolCursors{tool, CURSOR_NO_PLACE, CURSOR_NO_PLACE};
}

bool IsBlockCoilTool(ELadderTool t)
{
    switch (t) {
    case TOOL_H: case TOOL_P: case TOOL_L: case TOOL_AS: case TOOL_MD: case TOOL_PI: case TOOL_MX:
    case TOOL_AR: case TOOL_DR: case TOOL_S: case TOOL_MU: case TOOL_F: case TOOL_LG:
        return true;
    default:
        return false;
    }
}

// The delete and insert-line tools count here too, but ToolCursorAt handles row tools after coil
// tools, so their own cursors win.
bool IsCoilTool(ELadderTool t)
{
    switch (t) {
    case TOOL_Q: case TOOL_Y: case TOOL_M: case TOOL_N: case TOOL_T: case TOOL_C: case TOOL_R:
    case TOOL_G: case TOOL_DELETE: case TOOL_INSERT_LINE:
        return true;
    default:
        return IsBlockCoilTool(t);
    }
}

} // namespace

// These tools act on whole rows, so they alone still work on a comment row: OnLButtonDown and
// ToolCursorAt turn the other armed tools away there.
bool IsRowTool(ELadderTool t)
{
    return t == TOOL_DELETE || t == TOOL_INSERT_LINE || t == TOOL_INSERT_COMMENT;
}

// Tools that go on even columns: OnLButtonDown drops a press with one of them on an odd column.
// TOOL_F joins them only in the three-contact layout.
bool IsElementTool(ELadderTool t, BOOL three)
{
    switch (t) {
    case TOOL_I: case TOOL_X: case TOOL_Z: case TOOL_Q: case TOOL_Y: case TOOL_M: case TOOL_T:
    case TOOL_C: case TOOL_R: case TOOL_G: case TOOL_D: case TOOL_N: case TOOL_J: case TOOL_K:
    case TOOL_HLINE:
        return true;
    case TOOL_F:
        return three;
    default:
        return false;
    }
}

bool IsContactTool(ELadderTool t, BOOL three)
{
    return t != TOOL_HLINE && IsElementTool(t, three);
}

bool IsCoilEditorTool(ELadderTool t, BOOL three)
{
    switch (t) {
    case TOOL_Q: case TOOL_Y: case TOOL_M: case TOOL_N: case TOOL_T: case TOOL_C: case TOOL_R:
    case TOOL_G: case TOOL_F: case TOOL_H: case TOOL_P: case TOOL_L: case TOOL_AS: case TOOL_MD:
    case TOOL_PI: case TOOL_MX: case TOOL_AR: case TOOL_S: case TOOL_DR: case TOOL_MU: case TOOL_LG:
        return true;
    case TOOL_K:
        return three;
    default:
        return false;
    }
}

// The pointer leads into the constant table, so it stays valid and must not be freed; an unknown
// command gives null.
const PaletteTool* FindPaletteTool(UINT command)
{
    for (const PaletteTool& tool : kPalette)
        if (tool.command == command)
            return &tool;
    return nullptr;
}

BOOL IsPaletteToolEnabled(const PaletteTool& tool, const CLadderProgram* p)
{
    if (!p)
        return tool.rule == RULE_ALWAYS;
    // Tested before the rules, so a running station disables even the RULE_ALWAYS buttons.
    if (p->m_bMonitoring || p->m_bSimulating)
        return FALSE;
    switch (tool.rule) {
    case RULE_HX5: return p->m_nSeries < 1;
    case RULE_PWM: return (p->m_nModelCode & MODEL_HAS_PWM) != 0;
    case RULE_IO_LINK: return (p->m_nModelCode & MODEL_HAS_IO_LINK) != 0;
    case RULE_MODBUS: return p->IsSeries3() || (p->m_nModelCode & MODEL_HAS_IO_LINK) != 0;
    default: return TRUE;
    }
}

void CLADView::OnPaletteTool(UINT nID)
{
    const PaletteTool* tool = FindPaletteTool(nID);
    if (!tool)
        return;
    // With a block start marked, delete acts at once and returns before arming, so the tool and
    // mode in force before the click stay as they were.
    if (tool->tool == TOOL_DELETE && m_bMarkStartSet) {
        OnDeleteBlock();
        return;
    }
    // Both fields change together: ToolCursorAt shows the plain pointer while select mode is on,
    // whatever tool is set.
    m_bSelectMode = 0;
    m_nTool = tool->tool;
}

void CLADView::OnUpdatePaletteTool(CCmdUI* pCmdUI)
{
    const PaletteTool* tool = FindPaletteTool(pCmdUI->m_nID);
    pCmdUI->Enable(tool && IsPaletteToolEnabled(*tool, GetProgram()));
}

void CLADView::OnCancelTool()
{
    m_bSelectMode = 1;
    m_nTool = TOOL_NONE;
}

// Expects pt in ladder coordinates, with the scroll position already added. The tool groups
// overlap, so the steps below run from general to specific and a later one overwrites the cursor
// of an earlier one.
UINT CLADView::ToolCursorAt(CPoint pt) const
{
    if (!m_pProgram)
        return IDC_ARROW;
    const BOOL three = IsThreeContact();
    const int x0 = GridOrigin();
    // The grid starts 20 pixels left of the origin and its columns are 62 wide: 7 * 62 - 20 = 414
    // for three contacts, 11 * 62 - 20 = 662 otherwise.
    const int right = x0 + (three ? 414 : 662);
    const bool inGrid = pt.x > x0 - 20 && pt.x < right && pt.y > LADDER_GRID_TOP;
    if (m_bSelectMode || m_nTool <= 0)
        return inGrid ? CURSOR_POINTER : IDC_ARROW;
    // Integer division rounds toward zero, so a point slightly left of or above the grid also
    // yields column or row 0. The cell numbers therefore count only together with inGrid.
    const int column = (pt.x - (x0 - 20)) / LADDER_ROW_HEIGHT;
    const int row = (pt.y - LADDER_GRID_TOP) / LADDER_ROW_HEIGHT;
    const int coilColumn = three ? 6 : 10;
    const ToolCursors cursors = CursorsOf(m_nTool);
    // The row bounds are checked before m_RowFlags is indexed. A flag of 1 marks a comment row,
    // which takes no elements.
    if (inGrid && row >= 0 && row < LADDER_MAX_ROWS && m_pProgram->m_RowFlags[row] == 1 && !IsRowTool(m_nTool))
        return cursors.second;
    UINT cursor = IDC_ARROW;
    if (IsElementTool(m_nTool, three)) {
        // Contacts sit on even columns left of the coil: 0, 2 and 4 with three contacts, 0 to 8
        // otherwise.
        const bool contactCell = inGrid && column % 2 == 0 && column < coilColumn;
        cursor = contactCell ? cursors.first : m_nTool == TOOL_HLINE ? CURSOR_HLINE_OFF : CURSOR_NO_PLACE;
    }
    // Replaces the element cursor on the coil column: TOOL_Q there has just been given 182 and now
    // gets 198. Elsewhere only block coils change, to 199.
    if (IsCoilTool(m_nTool)) {
        if (inGrid && column == coilColumn)
            cursor = CURSOR_COIL;
        else if (IsBlockCoilTool(m_nTool))
            cursor = CURSOR_BLOCK;
    }
    if (IsRowTool(m_nTool))
        cursor = inGrid ? cursors.first : cursors.second;
    // Vertical lines go on the odd columns between the contacts, the reverse of the element tools.
    if (m_nTool == TOOL_VLINE)
        cursor = inGrid && column % 2 == 1 ? cursors.first : cursors.second;
    return cursor;
}
