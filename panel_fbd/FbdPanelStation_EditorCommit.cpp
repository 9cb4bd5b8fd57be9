// OK, ESC and DEL of the FBD block editor: the commits through the
// program's panel doors and the way back.
#include "panel_fbd/FbdPanelStation_Editor.h"

#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/KindParams.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdMenuPages.h"
#include "panel_fbd/FbdOutputPages.h"
#include "panel_fbd/FbdPanelStation_Pages.h"

#include <algorithm>

namespace {

// The row of the source table a source name stands for (the table's order:
// I X Q Y M N Hi Lo Nop).
int SourceKindOf(const CString& name, int& number)
{
    static const char* const kLetters = "IXQYMN";
    number = 1;
    if (name.IsEmpty())
        return 8;
    if (name == "Hi" || name.Left(2) == "Hi")
        return 6;
    if (name == "Lo" || name.Left(2) == "Lo")
        return 7;
    for (int k = 0; kLetters[k]; ++k)
        if (name[0] == kLetters[k]) {
            number = std::max(1, CFBDProgram::GetElementNumber(name));
            return k;
        }
    return 8; // a block: replaced by an operand only when one is chosen
}

// Where the cursor starts on a block's parameter page opened from "Par":
// the kind's first value cell, then on to a digit of its line. The search
// is bounded to the line; a line without a digit keeps the start.
struct ParStart {
    int type;
    int (*cell)(const CPanelLcd& lcd, int mode);
};
const ParStart kParStarts[] = {
    {ELEM_TIMER, [](const CPanelLcd& lcd, int) { return lcd.Cell(40) == LCD_GLYPH_BLANK ? 39 : 36; }},
    {ELEM_COUNTER, [](const CPanelLcd&, int mode) { return mode == 7 ? 20 : 36; }},
    {ELEM_RTC, [](const CPanelLcd&, int mode) { return mode <= 1 ? 37 : mode == 3 ? 50 : 36; }},
    {ELEM_DR, [](const CPanelLcd&, int) { return 39; }},
    {ELEM_MX, [](const CPanelLcd&, int) { return 39; }},
    {ELEM_MU, [](const CPanelLcd&, int) { return 21; }},
};

bool IsValueDigit(int glyph) { return glyph >= LCD_GLYPH_DIGIT0 && glyph <= LCD_GLYPH_DIGIT0 + 9; }

int ParFirstValueCell(const CPanelLcd& lcd, int type, int mode)
{
    int start = 52; // the comparator, AS, MD, PID and AR
    for (const ParStart& row : kParStarts)
        if (row.type == type)
            start = row.cell(lcd, mode);
    const int line = start - start % LCD_COLUMNS;
    int cell = start;
    for (int step = 0; step < LCD_COLUMNS && !IsValueDigit(lcd.Cell(cell)); ++step) {
        cell += cell % LCD_COLUMNS < 9 ? 1 : -1;
        if (cell < line || cell >= line + LCD_COLUMNS)
            return start;
    }
    return IsValueDigit(lcd.Cell(cell)) ? cell : start;
}

} // namespace

void FbdPanelStation::EditorStartSource(CPanelMachine& m)
{
    int number = 1;
    const CString source = m_p.PanelPinSource(m_p.m_strEditorElement, m_p.m_nEditorPin);
    m_p.m_nEditorSourceKind = SourceKindOf(source, number);
    if (EditorOnHighSpeedPin())
        number = std::max(1, CFBDProgram::GetElementNumber(source));
    // A source past the kind's capacity (from a file or the controller)
    // starts the choice on the last operand, never on an empty one that OK
    // would take as "Nop".
    m_p.m_nEditorOperand = std::min(number, std::max(1, EditorOperandCount()));
    m_p.m_nPanelEditState = FBD_EDITOR_SOURCE;
    m_p.m_nPanelCursor = EditorRowOfPin(m_p.m_nEditorPin);
    EditorShow(m);
}

// "Nop" on an output's only input takes the output out of the program: an
// output is in the program while it has a source, as the editor first shows
// Q01 before it has one. The page keeps showing it by name. An output that
// stores settings (HMI, link, PWM, shift, LG) stays with them; only its
// wire goes.
void FbdPanelStation::EditorSetSource(const CString& source)
{
    const CString& name = m_p.m_strEditorElement;
    const int type = m_p.m_nEditorElementType;
    const bool output = FbdEditorIsOutput(type) && !FindKindParams(type);
    if (source.IsEmpty() && output && EditorPins().size() == 1) {
        if (m_p.m_ItemList.FindByName(name))
            m_p.PanelDeleteElement(name);
        return;
    }
    m_p.PanelSetPinSource(m_p.m_nEditorElementType, name, m_p.m_nEditorPin, source);
}

void FbdPanelStation::EditorCommitSource(CPanelMachine& m)
{
    const int row = EditorRowOfPin(m_p.m_nEditorPin);
    EditorSetSource(EditorSourceName());
    m_p.m_nPanelEditState = FBD_EDITOR_BROWSE;
    m_p.m_nPanelCursor = row;
    EditorShow(m);
}

void FbdPanelStation::EditorInsert(CPanelMachine& m, int type, int mode)
{
    const CString parent = m_p.m_strEditorElement;
    CString name;
    if (!m_p.PanelInsertBlock(m_p.m_nEditorElementType, parent, m_p.m_nEditorPin, type, mode, name)) {
        m_p.m_nPanelEditState = FBD_EDITOR_BROWSE;
        EditorShow(m);
        return;
    }
    m_p.m_EditorStack.push_back(parent);
    EditorShowElement(m, name, FBD_EDITOR_NAME_CELL);
}

void FbdPanelStation::EditorOk(CPanelMachine& m)
{
    switch (m_p.m_nPanelEditState) {
    case FBD_EDITOR_SELECT:
        if (m_p.m_nEditorCategory == 0) {
            EditorStartSource(m);
        } else if (m_p.m_nEditorCategory == 1) {
            EditorInsert(m, ELEM_AND, 0);
        } else {
            m_p.m_nEditorNewBlock = 0;
            m_p.m_nPanelEditState = FBD_EDITOR_NEW_BLOCK;
            EditorShow(m);
        }
        break;
    case FBD_EDITOR_SOURCE: EditorCommitSource(m); break;
    case FBD_EDITOR_NEW_BLOCK: {
        const FbdEditorNewBlock& row = FbdEditorNewBlockRow(m_p.m_nEditorNewBlock);
        EditorInsert(m, row.type, row.mode);
        break;
    }
    default:
        if (EditorRowStart(m_p.m_nPanelCursor) == FBD_EDITOR_PAR_CELL && EditorHasPar())
            EditorOpenPar(m);
        else
            EditorOpenSpecial(m);
    }
}

// OK on the letter or number of an HMI, PWM, shift or link output: its own
// page, under the parameter item's keys; ESC comes back. An output chosen
// in the menu and not yet in the program is placed first, its input open,
// so the page has settings to show and store.
bool FbdPanelStation::EditorOpenSpecial(CPanelMachine& m)
{
    const int type = m_p.m_nEditorElementType, cell = m_p.m_nPanelCursor;
    if (!FbdHasSpecialPage(type) || cell < FBD_EDITOR_OUTPUT_CELL || cell > FBD_EDITOR_OUTPUT_CELL + 2
        || !m_p.m_EditorStack.empty())
        return false;
    const CString name = m_p.m_strEditorElement;
    if (!m_p.m_ItemList.FindByName(name) && !m_p.PanelSetPinSource(type, name, 1, ""))
        return false;
    m_p.m_bEditorValuePage = 1;
    m_p.m_nPanelFbdPage = FBD_PAGE_NONE;
    OpenBlockPage(m.Lcd(), name);
    FbdOpenSpecialPage(m);
    return true;
}

// OK on "Par": the block's parameter page, the parameter item's page and
// keys; ESC comes back here.
void FbdPanelStation::EditorOpenPar(CPanelMachine& m)
{
    const CItemBase* e = m_p.m_ItemList.FindByName(m_p.m_strEditorElement);
    if (!e)
        return;
    m_p.m_bEditorValuePage = 1;
    m_p.m_nPanelFbdPage = FBD_PAGE_NONE;
    OpenBlockPage(m.Lcd(), m_p.m_strEditorElement);
    // Where the values stand on the page as the program draws it.
    CPanelLcd drawn(m.Lcd().Shape());
    FbdShowElementPage(m_p, drawn, e, -1, -1, m_pcClock, m_marks.blockPage);
    m_p.m_nPanelCursor = ParFirstValueCell(drawn, e->m_nType, e->BlockMode());
    m.PlaceCursor(m_p.m_nPanelCursor);
}

bool FbdPanelStation::EditorEscape(CPanelMachine& m)
{
    int& state = m_p.m_nPanelEditState;
    if (m_p.m_bEditorValuePage) {
        // Back from the parameter page to the block's editor page.
        m_p.m_bEditorValuePage = 0;
        m_p.m_nPanelMenuItem = FBD_MENU_ITEM_FBD;
        m_p.m_nPanelFbdPage = FBD_PAGE_BLOCK_EDITOR;
        m.Lcd().m_bBlockPageAtTop = 0;
        state = FBD_EDITOR_BROWSE;
        // An output's own page returns to its letter, a block's to its name.
        m_p.m_nPanelCursor = FbdEditorIsOutput(m_p.m_nEditorElementType) ? FBD_EDITOR_OUTPUT_CELL : FBD_EDITOR_NAME_CELL;
        EditorShow(m);
        return true;
    }
    if (state != FBD_EDITOR_BROWSE) {
        // Nothing was changed yet: the page shows the program again.
        const int row = EditorRowOfPin(m_p.m_nEditorPin);
        state = FBD_EDITOR_BROWSE;
        m_p.m_nPanelCursor = row >= 0 ? row : m_p.m_nPanelCursor;
        EditorShow(m);
        return true;
    }
    // Browsing, ESC leaves the editor for the list from any depth; Right
    // is the way back up the chain.
    m_p.m_EditorStack.clear();
    m_p.m_strEditorElement.Empty();
    return false;
}
