// The FBD block editor on the panel: one element at a time as a box with
// the sources of its inputs on the left. From an output the user walks into
// the blocks that feed it, sets each input's source (an operand in place, a
// new AND, a new timer of a chosen mode), steps a block's gate kind or mode
// on its kind cell, sets the block's values and deletes what is no longer
// wanted. The state lives in CPanelState
// (m_strEditorElement ...); the diagram is reached through its role
// (panel_fbd/FbdEditorDiagram.h), every change through its edits.
#pragma once

#include "panel_fbd/FbdEditorDiagram.h"

class CPanelMachine;
struct CPanelState;
class LcdWriter;

// The edit states of the editor page (m_nPanelEditState).
enum : int {
    FBD_EDITOR_BROWSE = 0,   // the element shown
    FBD_EDITOR_SELECT = 1,   // a pin row chosen, its source's way (or a new block's mode) being chosen
    FBD_EDITOR_SOURCE = 2,   // an operand source (or the shown block's kind) being chosen
    FBD_EDITOR_VALUE = 10,   // a value's digits being set on the value page
};

// Cells of the editor page.
enum : int {
    FBD_EDITOR_KIND_CELL = 9,     // a block's gate kind or mode
    FBD_EDITOR_NAME_CELL = 12,    // a block's name
    FBD_EDITOR_OUTPUT_CELL = 38,  // an output's letter, its number in 39-40
    FBD_EDITOR_PAR_CELL = 48,     // a block's value row
    FBD_EDITOR_VALUE_SIGN = 32,   // the value page's sign, five digits after it
};

// The editor's keys on the machine's state; made for each key.
class CFbdBlockEditor {
public:
    CFbdBlockEditor(CPanelMachine& m, IFbdEditorDiagram& diagram);

    // OK on the menu's block editor line: the output Q01, the stack empty.
    void Enter();
    // The page of the state: the editor page or the value page.
    void Show();
    void Sel();
    // Up (+1) and Down (-1); Left (-1) and Right (+1).
    void Step(int direction);
    void Move(int direction);
    void Ok();
    // FALSE when ESC leaves the editor for the menu list.
    bool Escape();

private:
    // ---- the page (FbdBlockEditor.cpp) ----
    bool IsOutput(int kind) const;
    bool ShownIsOutput() const;
    bool Holding() const;
    FbdKindMode ShownKind() const;
    bool HasKindCell() const;
    bool Exists(const CString& name) const;
    std::vector<int> Pins() const;
    const FbdEditorLook* Look() const;
    std::vector<int> RowLines() const;
    std::vector<int> RowPins() const;
    bool HasPar() const;
    int RowOfPin(int pin) const;
    int PinAt(int cell) const;
    void DrawOutputBox(LcdWriter& w, const FbdEditorLook& look) const;
    void DrawBlockBox(LcdWriter& w, const FbdEditorLook& look, const CString& element, const CString& name,
                      const CString& feeds) const;
    CString SourceOnRow(int pin) const;
    void DrawSources(LcdWriter& w, const FbdEditorLook& look) const;
    void ShowEditorPage(CPanelLcd& lcd) const;
    void ShowCategory(CPanelLcd& lcd, int row) const;
    void ShowSourceField(CPanelLcd& lcd, int row) const;

    // ---- the source under edit and the cursor (FbdBlockEditorKeys.cpp) ----
    const FbdSourceChoice& SourceChoice() const;
    bool OnHighSpeedPin() const;
    CString SourceName() const;
    int OperandCount() const;
    CString SourceText() const;
    std::vector<int> Stops() const;
    int StopOrDefault(int cell) const;
    int RowStart(int cell) const;
    int Settle(int cell) const;
    void ShowElement(const CString& name, int cursor);
    void StepOutput(int direction);
    void StepHighSpeed(int direction);
    void StepSource(int direction);
    void StepKindCell(int direction);
    void Hold(FbdKindMode block, bool isNew);
    void ReleaseHeld();
    void MoveInSource(int direction);
    void WalkRows(int direction);
    void MoveLeft(int cell, int pin);
    void MoveRight(int cell, int pin);
    void Descend(int pin);

    // ---- OK and ESC (FbdBlockEditorCommit.cpp) ----
    void StartSource();
    void SetSource(const CString& source);
    void CommitSource();
    void Insert(FbdKindMode block);
    void PlaceHeld();
    void EscapeHeld();
    bool OpenSpecial();
    void OpenPar();

    CPanelMachine& m_m;
    CPanelState& m_s;
    IFbdEditorDiagram& m_d;
    const IFbdEditorKinds& m_k;
};

// The menu's entry: enters the editor on the station.
void EnterFbdBlockEditor(CPanelMachine& m);
