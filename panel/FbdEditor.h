// The FBD station's block editor on the panel: one element at a time as a
// box with the sources of its inputs on the left. From an output the user
// walks into the blocks that feed it, sets each input's source (an operand
// in place, a new AND, a new block of a chosen kind and mode), sets the
// block's values and deletes what is no longer wanted. The state lives in
// CPanelState (m_strEditorElement ...); every change goes through the FBD
// program's edit doors. The station kind that has an editor answers
// IPanelStation::FbdEditor.
#pragma once

class CPanelMachine;

// The edit states of the editor page (m_nPanelEditState).
enum : int {
    FBD_EDITOR_BROWSE = 0,   // the element shown
    FBD_EDITOR_SELECT = 1,   // a pin row chosen, its source's way being chosen
    FBD_EDITOR_SOURCE = 2,   // an operand source being chosen
    FBD_EDITOR_NEW_BLOCK = 5, // a new block's kind and mode being chosen
    FBD_EDITOR_VALUE = 10,   // a value's digits being set on the value page
};

// Cells of the editor page.
enum : int {
    FBD_EDITOR_KIND_CELL = 9,     // a new block's kind and mode
    FBD_EDITOR_NAME_CELL = 12,    // a block's name
    FBD_EDITOR_OUTPUT_CELL = 38,  // an output's letter, its number in 39-40
    FBD_EDITOR_PAR_CELL = 48,     // a block's value row
    FBD_EDITOR_VALUE_SIGN = 32,   // the value page's sign, five digits after it
};

class IFbdPanelEditor {
public:
    virtual ~IFbdPanelEditor() = default;
    // OK on the menu's block editor line: the output Q01, the stack empty.
    virtual void EditorEnter(CPanelMachine& m) = 0;
    // The page of the state: the editor page or the value page.
    virtual void EditorShow(CPanelMachine& m) = 0;
    virtual void EditorSel(CPanelMachine& m) = 0;
    // Up (+1) and Down (-1); Left (-1) and Right (+1).
    virtual void EditorStep(CPanelMachine& m, int direction) = 0;
    virtual void EditorMove(CPanelMachine& m, int direction) = 0;
    virtual void EditorOk(CPanelMachine& m) = 0;
    // FALSE when ESC leaves the editor for the menu list.
    virtual bool EditorEscape(CPanelMachine& m) = 0;
};

// The editor of the machine's station (null: the kind has none).
IFbdPanelEditor* FbdEditorOf(const CPanelMachine& m);
// The menu's entry: enters the editor on the station.
void EnterFbdBlockEditor(CPanelMachine& m);
