// The FBD tool palette: the edit bar's tools and switches, and the element
// tools of the three palettes with their enabling by free numbers, the block
// limit and the controller series.
#include "fbd/CFBDView.h"

#include "fbd/BlockNumbers.h"
#include "fbd/EElemType.h"
#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "link/CBlockNameTable.h"
#include "platform/CCmdUI.h"
#include "resource.h"

namespace {

// When an element tool is enabled: A a free number; B also series HX4 or
// HX5; C a free number on the HX5 series; D always; E below the block
// limit; F that on either series; G a free number below the limit; H that
// on either series; J that on the HX5 series alone.
enum EnableRule { RULE_A, RULE_B, RULE_C, RULE_D, RULE_E, RULE_F, RULE_G, RULE_H, RULE_J };

// An element tool: its command, the element it places, when it is enabled
// and its own text ("prompt\ntip"), since the command ids also name ladder
// commands.
struct ElementTool {
    UINT command;
    // The same number serves as the view's tool number: ChooseTool stores it through TakeTool, and
    // OnCmdMsg compares it with m_nTool to set the check mark. It must therefore differ from the
    // FBD_TOOL_ values.
    int type;
    EnableRule rule;
    UINT text;
};

// One row per command, since the lookup stops at the first match. A new element also has to pass
// IsPlaceableTool, or a press on the diagram will not place it even though its tool can be chosen.
const ElementTool kElementTools[] = {
    {ID_FBD_PLACE_INPUT, ELEM_INPUT, RULE_A, IDS_FBD_TIP_PLACE_INPUT},
    {ID_FBD_PLACE_AINPUT, ELEM_AINPUT, RULE_A, IDS_FBD_TIP_PLACE_AINPUT},
    {ID_FBD_PLACE_VINPUT, ELEM_VINPUT, RULE_A, IDS_FBD_TIP_PLACE_VINPUT},
    {ID_FBD_PLACE_HSINPUT, ELEM_HSINPUT, RULE_A, IDS_FBD_TIP_PLACE_HSINPUT},
    {ID_FBD_PLACE_ZINPUT, ELEM_ZINPUT, RULE_A, IDS_FBD_TIP_PLACE_ZINPUT},
    {ID_FBD_PLACE_JINPUT, ELEM_JINPUT, RULE_A, IDS_FBD_TIP_PLACE_JINPUT},
    {ID_FBD_PLACE_AT, ELEM_AT, RULE_B, IDS_FBD_TIP_PLACE_AT},
    {ID_FBD_PLACE_NAINPUT, ELEM_NAINPUT, RULE_C, IDS_FBD_TIP_PLACE_NAINPUT},
    {ID_FBD_PLACE_OUTPUT, ELEM_OUTPUT, RULE_A, IDS_FBD_TIP_PLACE_OUTPUT},
    {ID_FBD_PLACE_MARKER, ELEM_MARKER, RULE_A, IDS_FBD_TIP_PLACE_MARKER},
    {ID_FBD_PLACE_NMARKER, ELEM_NMARKER, RULE_A, IDS_FBD_TIP_PLACE_NMARKER},
    {ID_FBD_PLACE_KOUTPUT, ELEM_KOUTPUT, RULE_A, IDS_FBD_TIP_PLACE_KOUTPUT},
    {ID_FBD_PLACE_HIGH, ELEM_HIGH, RULE_D, IDS_FBD_TIP_PLACE_HIGH},
    {ID_FBD_PLACE_LOW, ELEM_LOW, RULE_D, IDS_FBD_TIP_PLACE_LOW},
    {ID_FBD_PLACE_XINPUT, ELEM_XINPUT, RULE_A, IDS_FBD_TIP_PLACE_XINPUT},
    {ID_FBD_PLACE_YOUTPUT, ELEM_YOUTPUT, RULE_A, IDS_FBD_TIP_PLACE_YOUTPUT},
    {ID_FBD_PLACE_HMI, ELEM_HMI, RULE_A, IDS_FBD_TIP_PLACE_HMI},
    {ID_FBD_PLACE_PWM, ELEM_PWM, RULE_A, IDS_FBD_TIP_PLACE_PWM},
    {ID_FBD_PLACE_LINK, ELEM_LINK, RULE_A, IDS_FBD_TIP_PLACE_LINK},
    {ID_FBD_PLACE_SHIFT, ELEM_SHIFT, RULE_A, IDS_FBD_TIP_PLACE_SHIFT},
    {ID_FBD_PLACE_LG, ELEM_LG, RULE_C, IDS_FBD_TIP_PLACE_LG},
    {ID_FBD_PLACE_AQ, ELEM_AQ, RULE_B, IDS_FBD_TIP_PLACE_AQ},
    {ID_FBD_PLACE_NAQ, ELEM_NAQ, RULE_C, IDS_FBD_TIP_PLACE_NAQ},
    {ID_FBD_PLACE_AND, ELEM_AND, RULE_E, IDS_FBD_TIP_PLACE_AND},
    {ID_FBD_PLACE_AND_EDGE, ELEM_AND_EDGE, RULE_E, IDS_FBD_TIP_PLACE_AND_EDGE},
    {ID_FBD_PLACE_NAND, ELEM_NAND, RULE_E, IDS_FBD_TIP_PLACE_NAND},
    {ID_FBD_PLACE_NAND_EDGE, ELEM_NAND_EDGE, RULE_E, IDS_FBD_TIP_PLACE_NAND_EDGE},
    {ID_FBD_PLACE_OR, ELEM_OR, RULE_E, IDS_FBD_TIP_PLACE_OR},
    {ID_FBD_PLACE_NOR, ELEM_NOR, RULE_E, IDS_FBD_TIP_PLACE_NOR},
    {ID_FBD_PLACE_XOR, ELEM_XOR, RULE_E, IDS_FBD_TIP_PLACE_XOR},
    {ID_FBD_PLACE_NOT, ELEM_NOT, RULE_E, IDS_FBD_TIP_PLACE_NOT},
    {ID_FBD_PLACE_PULSE, ELEM_PULSE, RULE_E, IDS_FBD_TIP_PLACE_PULSE},
    {ID_FBD_PLACE_RS, ELEM_RS, RULE_E, IDS_FBD_TIP_PLACE_RS},
    {ID_FBD_PLACE_BL, ELEM_BL, RULE_F, IDS_FBD_TIP_PLACE_BL},
    {ID_FBD_PLACE_TIMER, ELEM_TIMER, RULE_G, IDS_FBD_TIP_PLACE_TIMER},
    {ID_FBD_PLACE_COUNTER, ELEM_COUNTER, RULE_G, IDS_FBD_TIP_PLACE_COUNTER},
    {ID_FBD_PLACE_RTC, ELEM_RTC, RULE_G, IDS_FBD_TIP_PLACE_RTC},
    {ID_FBD_PLACE_COMPARE, ELEM_ANALOG_COMPARE, RULE_G, IDS_FBD_TIP_PLACE_COMPARE},
    {ID_FBD_PLACE_AS, ELEM_AS, RULE_H, IDS_FBD_TIP_PLACE_AS},
    {ID_FBD_PLACE_MD, ELEM_MD, RULE_H, IDS_FBD_TIP_PLACE_MD},
    {ID_FBD_PLACE_PID, ELEM_PID, RULE_H, IDS_FBD_TIP_PLACE_PID},
    {ID_FBD_PLACE_MX, ELEM_MX, RULE_H, IDS_FBD_TIP_PLACE_MX},
    {ID_FBD_PLACE_AR, ELEM_AR, RULE_H, IDS_FBD_TIP_PLACE_AR},
    {ID_FBD_PLACE_DR, ELEM_DR, RULE_H, IDS_FBD_TIP_PLACE_DR},
    {ID_FBD_PLACE_MU, ELEM_MU, RULE_H, IDS_FBD_TIP_PLACE_MU},
    {ID_FBD_PLACE_FILTER, ELEM_FILTER, RULE_J, IDS_FBD_TIP_PLACE_FILTER},
};

// Null means the command is not an element tool. The pointer leads into the constant table, so the
// caller may keep it and must not free it.
const ElementTool* FindElementTool(UINT command)
{
    for (const ElementTool& tool : kElementTools)
        if (tool.command == command)
            return &tool;
    return nullptr;
}

// The first tool each palette chooses when it is switched on.
const int kPaletteFirstTool[] = {ELEM_INPUT, ELEM_AND, ELEM_TIMER};

// A program without a number table, or a type without an entry in it, counts as having no free
// numbers, which disables the tools whose rule asks for one.
int FreeNumbers(CFBDProgram& program, int type)
{
    CBlockKindEntry* entry = program.m_pBlockNames ? BlockKindOf(*program.m_pBlockNames, type) : nullptr;
    return entry ? entry->m_freeCount : 0;
}

// Combines three conditions as the tool's rule demands. A TRUE here is no promise that the
// placement succeeds: PlaceElementAt checks numbers and the block limit again at the press and
// also applies a word limit.
BOOL IsToolEnabled(CFBDProgram& program, const ElementTool& tool)
{
    const bool free = FreeNumbers(program, tool.type) >= 1;
    // Strictly below the capacity, so one more block still fits: with one place left the tools are
    // enabled, and after that block is placed the count equals the capacity and they go grey.
    const bool room = program.CountFunctionBlocks() < FBD_BLOCK_CAPACITY;
    const bool series = program.m_nSeries <= 1;
    switch (tool.rule) {
    case RULE_A: return free;
    case RULE_B: return free && series;
    case RULE_C: return free && program.IsSeries3();
    // High and low need neither a number nor room; PlaceElementAt exempts the same two from its
    // block and word limits.
    case RULE_D: return TRUE;
    case RULE_E: return room;
    // No free number is asked for, because NumberBlock places a BL without taking one.
    case RULE_F: return room && series;
    case RULE_G: return free && room;
    case RULE_H: return free && room && series;
    case RULE_J: return program.IsSeries3() && free && room;
    }
    // Reached only by a rule value without a case above; a newly added rule keeps its tools
    // disabled until it gets one.
    return FALSE;
}

} // namespace

// Handles the element commands straight from the table, so they need no handler of their own;
// other ids go on to the base class. TRUE ends the routing of the command.
BOOL CFBDView::OnCmdMsg(UINT nID, int nCode, void* pExtra)
{
    const ElementTool* tool = FindElementTool(nID);
    if (!tool)
        return CScrollView::OnCmdMsg(nID, nCode, pExtra);
    if (nCode == CN_UPDATE_COMMAND_UI) {
        // pExtra holds a CCmdUI only for this notification code, so the cast must stay inside this
        // branch.
        auto* ui = static_cast<CCmdUI*>(pExtra);
        CFBDProgram* program = BindProgram();
        ui->Enable(program && IsToolEnabled(*program, *tool));
        ui->SetCheck(m_nTool == tool->type);
        return TRUE;
    }
    if (nCode == CN_COMMAND)
        ChooseTool(tool->type);
    // A probe is answered with TRUE but chooses nothing, so asking whether the command is handled
    // does not change the tool.
    return nCode == CN_COMMAND || nCode == CN_PROBE_COMMAND;
}

// Returns 0 for a command that is not an element tool.
UINT CFBDView::ElementToolText(UINT command)
{
    const ElementTool* tool = FindElementTool(command);
    return tool ? tool->text : 0;
}

// Leaves the palettes as they are, unlike the edit bar's tools, which hide them first.
void CFBDView::ChooseTool(int tool)
{
    TakeTool(tool);
}

void CFBDView::HidePalettes()
{
    CFBDFrame* frame = GetFbdFrame();
    if (!frame)
        return;
    // This loop and those below rely on the palette constants being consecutive, from IO to
    // BLOCKS.
    for (int palette = FBD_PALETTE_IO; palette <= FBD_PALETTE_BLOCKS; ++palette) {
        frame->PaletteShown(palette) = 0;
        frame->ShowBar(frame->PaletteBar(palette), FALSE);
    }
    // One layout pass after the loop covers all three bars.
    frame->RecalcLayout();
}

// Besides serving its own button, this is the way back when ShowPalette or OnShowAllPalettes
// switches palettes off.
void CFBDView::OnToolSelect()
{
    HidePalettes();
    // HidePalettes resets only the flags of the single palettes, so this one is cleared
    // separately.
    m_bAllPalettes = 0;
    m_wireTool.DropRubber();
    TakeTool(FBD_TOOL_SELECT);
    // PressWireTool returns to m_nPrevTool after a wire while the one-shot flag is set; clearing
    // both keeps a later wire from bringing back an outdated tool.
    m_bToolOneShot = 0;
    m_nPrevTool = -1;
    // PressWireTool takes a value of 0 or less as no pin under the pointer.
    m_nHoverPin = -1;
    Invalidate();
}

void CFBDView::OnToolWire()
{
    HidePalettes();
    TakeTool(FBD_TOOL_WIRE);
    Invalidate();
}

void CFBDView::OnToolSplit()
{
    HidePalettes();
    TakeTool(FBD_TOOL_SPLIT);
    Invalidate();
}

void CFBDView::OnToolComment()
{
    HidePalettes();
    TakeTool(FBD_TOOL_COMMENT);
}

// At most one palette shows after a switch; showing one picks its first tool.
void CFBDView::ShowPalette(int palette)
{
    CFBDFrame* frame = GetFbdFrame();
    if (!frame)
        return;
    // A reference to the frame's own flag: the toggle below writes to the frame, and the reset in
    // HidePalettes shows through it.
    int& shown = frame->PaletteShown(palette);
    // When all three palettes are on, the pressed one already has its flag at 1. Toggling would
    // hide it, so only the common mode ends and the loop below removes the other two.
    if (m_bAllPalettes)
        m_bAllPalettes = 0;
    else
        shown = !shown;
    if (shown) {
        frame->ShowBar(frame->PaletteBar(palette), TRUE);
        // Indexed by the palette constant, so the order of kPaletteFirstTool must follow those
        // constants.
        ChooseTool(kPaletteFirstTool[palette]);
    } else {
        frame->ShowBar(frame->PaletteBar(palette), FALSE);
        OnToolSelect();
    }
    // With the IO palette on, pressing the logic switch sets the logic flag, chooses ELEM_AND and
    // then hides IO here. After a switch-off OnToolSelect has already cleared the flags, so
    // nothing is left to do.
    for (int other = FBD_PALETTE_IO; other <= FBD_PALETTE_BLOCKS; ++other)
        if (other != palette && frame->PaletteShown(other)) {
            frame->PaletteShown(other) = 0;
            frame->ShowBar(frame->PaletteBar(other), FALSE);
        }
    frame->RecalcLayout();
}

void CFBDView::OnShowIoPalette() { ShowPalette(FBD_PALETTE_IO); }
void CFBDView::OnShowLogicPalette() { ShowPalette(FBD_PALETTE_LOGIC); }
void CFBDView::OnShowBlockPalette() { ShowPalette(FBD_PALETTE_BLOCKS); }

void CFBDView::OnShowAllPalettes()
{
    CFBDFrame* frame = GetFbdFrame();
    if (!frame)
        return;
    m_bAllPalettes = !m_bAllPalettes;
    for (int palette = FBD_PALETTE_IO; palette <= FBD_PALETTE_BLOCKS; ++palette)
        frame->PaletteShown(palette) = m_bAllPalettes;
    if (m_bAllPalettes) {
        for (int palette : {FBD_PALETTE_LOGIC, FBD_PALETTE_BLOCKS, FBD_PALETTE_IO})
            frame->ShowBar(frame->PaletteBar(palette), TRUE);
        ChooseTool(ELEM_INPUT);
    } else {
        frame->ShowBar(frame->PaletteBar(FBD_PALETTE_LOGIC), FALSE);
        // Hides all three bars through HidePalettes, not just the logic bar above.
        OnToolSelect();
    }
    frame->RecalcLayout();
}

void CFBDView::OnToolbarDelete()
{
    // BindProgram has to succeed before m_pProgram is used below.
    if (!BindProgram())
        return;
    DeleteSelection();
    m_pProgram->CommitEdit();
    Invalidate();
}

// ---- update handlers ----------------------------------------------------

namespace {

CFBDProgram* ProgramOf(CFBDView& view) { return view.BindProgram(); }

// A missing program counts as not monitoring, so the select, wire and comment tools stay enabled
// without one.
BOOL Monitoring(CFBDProgram* program) { return program && program->m_bMonitoring; }

} // namespace

void CFBDView::OnUpdateToolSelect(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!Monitoring(ProgramOf(*this)));
    pCmdUI->SetCheck(m_nTool == FBD_TOOL_SELECT);
}

void CFBDView::OnUpdateToolWire(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!Monitoring(ProgramOf(*this)));
    pCmdUI->SetCheck(m_nTool == FBD_TOOL_WIRE);
}

void CFBDView::OnUpdateToolComment(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!Monitoring(ProgramOf(*this)));
    pCmdUI->SetCheck(m_nTool == FBD_TOOL_COMMENT);
}

void CFBDView::OnUpdateShowIoPalette(CCmdUI* pCmdUI)
{
    CFBDFrame* frame = GetFbdFrame();
    // Monitoring alone does not disable the switch; it takes monitoring together with the
    // all-palettes mode. The logic and block switches follow the same rule.
    pCmdUI->Enable(!(Monitoring(ProgramOf(*this)) && m_bAllPalettes));
    // In the all-palettes mode the three switches are checked whatever the frame's flags say;
    // otherwise a missing frame leaves them unchecked.
    pCmdUI->SetCheck(m_bAllPalettes || (frame && frame->m_bIoPaletteShown));
}

void CFBDView::OnUpdateShowLogicPalette(CCmdUI* pCmdUI)
{
    CFBDFrame* frame = GetFbdFrame();
    pCmdUI->Enable(!(Monitoring(ProgramOf(*this)) && m_bAllPalettes));
    pCmdUI->SetCheck(m_bAllPalettes || (frame && frame->m_bLogicPaletteShown));
}

void CFBDView::OnUpdateShowBlockPalette(CCmdUI* pCmdUI)
{
    CFBDFrame* frame = GetFbdFrame();
    pCmdUI->Enable(!(Monitoring(ProgramOf(*this)) && m_bAllPalettes));
    pCmdUI->SetCheck(m_bAllPalettes || (frame && frame->m_bBlockPaletteShown));
}

void CFBDView::OnUpdateShowAllPalettes(CCmdUI* pCmdUI)
{
    // Enabled even while monitoring, when the single switches are disabled in the all-palettes
    // mode, so that mode can still be left.
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(m_bAllPalettes);
}

void CFBDView::OnUpdateToolSplit(CCmdUI* pCmdUI)
{
    CFBDProgram* program = ProgramOf(*this);
    // Splitting needs at least one wire. Unlike the select, wire and comment tools, it is also
    // disabled during simulation and without a program.
    pCmdUI->Enable(program && program->m_WireList.GetCount() > 0 && !program->m_bSimulating &&
                   !program->m_bMonitoring);
    pCmdUI->SetCheck(m_nTool == FBD_TOOL_SPLIT);
}

void CFBDView::OnUpdateToolbarDelete(CCmdUI* pCmdUI)
{
    CFBDProgram* program = ProgramOf(*this);
    pCmdUI->Enable(m_bHasSelection && program && !program->m_bMonitoring && !program->m_bSimulating);
}
