// OK and ESC of the FBD block editor: the commits through the diagram's
// edits, one undo step each, the block's own pages behind "Par" and an
// output's letter, and the way back.
#include "panel_fbd/FbdBlockEditor.h"

#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdMenuPages.h"
#include "panel_fbd/FbdOutputPages.h"

#include <algorithm>

namespace {

// The row of the source choices a source name stands for, and its number;
// a block's name (replaced by an operand only when one is chosen) and no
// source stand for "Nop".
int SourceChoiceOf(const std::vector<FbdSourceChoice>& choices, const IFbdEditorDiagram& d, const CString& name,
                   int& number)
{
    number = 1;
    int nop = 0;
    for (size_t k = 0; k < choices.size(); ++k) {
        const FbdSourceChoice& choice = choices[k];
        if (choice.kind == 0) {
            nop = int(k);
            continue;
        }
        if (name.IsEmpty())
            continue;
        if (choice.numbered && name[0] == choice.text[0]) {
            number = std::max(1, d.NumberOfName(name));
            return int(k);
        }
        if (!choice.numbered && name.Left(CString(choice.text).GetLength()) == choice.text)
            return int(k);
    }
    return nop;
}

// Where the cursor starts on a block's value page: from the kind's first
// value cell on to a digit of its line. The search is bounded to the line;
// a line without a digit keeps the start.
int FirstValueCell(const CPanelLcd& lcd, int start)
{
    const int line = start - start % LCD_COLUMNS;
    int cell = start;
    for (int step = 0; step < LCD_COLUMNS && !IsDigitGlyph(lcd.Cell(cell)); ++step) {
        cell += cell % LCD_COLUMNS < 9 ? 1 : -1;
        if (cell < line || cell >= line + LCD_COLUMNS)
            return start;
    }
    return IsDigitGlyph(lcd.Cell(cell)) ? cell : start;
}

} // namespace

void CFbdBlockEditor::StartSource()
{
    int number = 1;
    const CString source = m_d.PinSource(m_s.m_strEditorElement, m_s.m_nEditorPin);
    m_s.m_nEditorSourceKind = SourceChoiceOf(m_k.SourceChoices(), m_d, source, number);
    if (OnHighSpeedPin())
        number = std::max(1, m_d.NumberOfName(source));
    // A source past the kind's capacity (from a file or the controller)
    // starts the choice on the last operand, never on an empty one that OK
    // would take as "Nop".
    m_s.m_nEditorOperand = std::min(number, std::max(1, OperandCount()));
    m_s.m_nPanelEditState = FBD_EDITOR_SOURCE;
    m_s.m_nPanelCursor = RowOfPin(m_s.m_nEditorPin);
    Show();
}

// "Nop" on an output's only input takes the output out of the diagram: an
// output is in the diagram while it has a source, as the editor first shows
// Q01 before it has one. The page keeps showing it by name. An output that
// stores settings (HMI, link, PWM, shift, LG) stays with them; only its
// wire goes.
void CFbdBlockEditor::SetSource(const CString& source)
{
    const CString& name = m_s.m_strEditorElement;
    const int kind = m_s.m_nEditorElementType;
    const bool output = IsOutput(kind) && !m_k.StoresSettings(kind);
    if (source.IsEmpty() && output && Pins().size() == 1) {
        if (Exists(name))
            m_d.DeleteElement(name);
        return;
    }
    m_d.SetPinSource(kind, name, m_s.m_nEditorPin, source);
}

void CFbdBlockEditor::CommitSource()
{
    const int row = RowOfPin(m_s.m_nEditorPin);
    SetSource(SourceName());
    m_s.m_nPanelEditState = FBD_EDITOR_BROWSE;
    m_s.m_nPanelCursor = row;
    Show();
}

// A new block placed in front of the pin: its page, the cursor on its kind
// cell. Refused, the pin's row again with nothing made.
void CFbdBlockEditor::Insert(FbdKindMode block)
{
    const CString parent = m_s.m_strEditorElement;
    CString name;
    if (!m_d.InsertBlock(m_s.m_nEditorElementType, parent, m_s.m_nEditorPin, block, name)) {
        m_s.m_nPanelEditState = FBD_EDITOR_BROWSE;
        m_s.m_nPanelCursor = RowOfPin(m_s.m_nEditorPin);
        Show();
        return;
    }
    m_s.m_EditorStack.push_back(parent);
    ShowElement(name, FBD_EDITOR_KIND_CELL);
}

// OK on the kind cell: the held new block is placed, or the shown block
// becomes the held kind or mode, each one edit.
void CFbdBlockEditor::PlaceHeld()
{
    const FbdKindMode held = ShownKind();
    const bool isNew = m_s.m_bEditorHeldNew;
    ReleaseHeld();
    if (isNew) {
        Insert(held);
        return;
    }
    const CString name = m_s.m_strEditorElement;
    const FbdKindMode now = ShownKind();
    if (held.kind != now.kind || held.mode != now.mode)
        m_d.SetKind(name, held);
    ShowElement(name, FBD_EDITOR_KIND_CELL);
}

// ESC on the kind cell: nothing was made; a new block's pin row again, or
// the shown block as it is.
void CFbdBlockEditor::EscapeHeld()
{
    const bool isNew = m_s.m_bEditorHeldNew;
    ReleaseHeld();
    m_s.m_nPanelEditState = FBD_EDITOR_BROWSE;
    const int row = RowOfPin(m_s.m_nEditorPin);
    m_s.m_nPanelCursor = isNew && row >= 0 ? row : int(FBD_EDITOR_KIND_CELL);
    Show();
}

void CFbdBlockEditor::Ok()
{
    if (Holding()) {
        PlaceHeld();
        return;
    }
    switch (m_s.m_nPanelEditState) {
    case FBD_EDITOR_SELECT:
        if (m_s.m_nEditorCategory == 0)
            StartSource();
        else if (m_s.m_nEditorCategory == 1)
            Insert(m_k.PlainGate());
        else
            Hold(m_k.NewFunctionBlock(), true); // "Fn": held on the kind cell, still choosing
        break;
    case FBD_EDITOR_SOURCE: CommitSource(); break;
    default:
        if (RowStart(m_s.m_nPanelCursor) == FBD_EDITOR_PAR_CELL && HasPar())
            OpenPar();
        else
            OpenSpecial();
    }
}

// OK on the letter or number of an HMI, PWM, shift or link output: its own
// page, under the parameter item's keys; ESC comes back. An output chosen
// in the menu and not yet in the diagram is placed first, its input open,
// so the page has settings to show and store.
bool CFbdBlockEditor::OpenSpecial()
{
    const int kind = m_s.m_nEditorElementType, cell = m_s.m_nPanelCursor;
    if (!FbdHasSpecialPage(kind) || cell < FBD_EDITOR_OUTPUT_CELL || cell > FBD_EDITOR_OUTPUT_CELL + 2
        || !m_s.m_EditorStack.empty())
        return false;
    const CString name = m_s.m_strEditorElement;
    if (!Exists(name) && !m_d.SetPinSource(kind, name, 1, ""))
        return false;
    m_s.m_bEditorValuePage = 1;
    m_s.m_nPanelFbdPage = FBD_PAGE_NONE;
    m_m.Station().OpenBlockPage(m_m.Lcd(), name);
    FbdOpenSpecialPage(m_m);
    return true;
}

// OK on "Par": the block's parameter page, the parameter item's page and
// keys; ESC comes back here.
void CFbdBlockEditor::OpenPar()
{
    const CString name = m_s.m_strEditorElement;
    if (!Exists(name))
        return;
    m_s.m_bEditorValuePage = 1;
    m_s.m_nPanelFbdPage = FBD_PAGE_NONE;
    m_m.Station().OpenBlockPage(m_m.Lcd(), name);
    // Where the values stand on the page as the diagram draws it.
    CPanelLcd drawn(m_m.Lcd().Shape());
    m_d.DrawValuePage(drawn, name);
    m_s.m_nPanelCursor = FirstValueCell(drawn, m_d.ValuePageStart(drawn, name));
    m_m.PlaceCursor(m_s.m_nPanelCursor);
}

bool CFbdBlockEditor::Escape()
{
    int& state = m_s.m_nPanelEditState;
    if (m_s.m_bEditorValuePage) {
        // Back from the parameter page to the block's editor page.
        m_s.m_bEditorValuePage = 0;
        m_s.m_nPanelMenuItem = FBD_MENU_ITEM_FBD;
        m_s.m_nPanelFbdPage = FBD_PAGE_BLOCK_EDITOR;
        m_m.Lcd().m_bBlockPageAtTop = 0;
        state = FBD_EDITOR_BROWSE;
        // An output's own page returns to its letter, a block's to its name.
        m_s.m_nPanelCursor = ShownIsOutput() ? FBD_EDITOR_OUTPUT_CELL : FBD_EDITOR_NAME_CELL;
        Show();
        return true;
    }
    if (Holding()) {
        EscapeHeld();
        return true;
    }
    if (state != FBD_EDITOR_BROWSE) {
        // Nothing was changed yet: the page shows the diagram again.
        const int row = RowOfPin(m_s.m_nEditorPin);
        state = FBD_EDITOR_BROWSE;
        m_s.m_nPanelCursor = row >= 0 ? row : m_s.m_nPanelCursor;
        Show();
        return true;
    }
    // Browsing, ESC leaves the editor for the list from any depth; Right
    // is the way back up the chain.
    m_s.m_EditorStack.clear();
    m_s.m_strEditorElement.Empty();
    return false;
}

IFbdEditorDiagram* FbdEditorDiagramOf(const CPanelMachine& m) { return m.Station().FbdEditorDiagram(); }

void EnterFbdBlockEditor(CPanelMachine& m)
{
    IFbdEditorDiagram* diagram = FbdEditorDiagramOf(m);
    if (!diagram)
        return;
    m.State().m_nPanelFbdPage = FBD_PAGE_BLOCK_EDITOR;
    CFbdBlockEditor(m, *diagram).Enter();
}
