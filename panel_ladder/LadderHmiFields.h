// Editing the variable fields of the HMI screen a ladder station shows on
// its status screen: SEL chooses the first editable field and then starts
// its edit, Up and Down move between the fields' lines or step the digit,
// Left and Right move within the field, OK stores the value in the block's
// record (one edit; while monitoring written to the controller), ESC steps
// back one level.
#pragma once

#include <vector>

class CPanelMachine;
struct PanelEdit;

void LadderHmiFieldSel(CPanelMachine& m);
void LadderHmiFieldOk(CPanelMachine& m);
// `step` +1 for Up, -1 for Down.
void LadderHmiFieldArrow(CPanelMachine& m, int step);
void LadderHmiFieldMove(CPanelMachine& m, int step);
void LadderHmiFieldEscape(CPanelMachine& m);

// The cells of the shown screen where an editable field's cursor stands,
// into the state's HMI edit cells; the first one, -1 when none.
int LadderMarkEditableFields(CPanelMachine& m);

// Browsing the HMI screens while the program switches none on (SEL held
// on the status screen): Up (-1) and Down (+1) step to the next screen of
// display mode 1 that way; the screen stays when there is none.
void LadderHmiBrowseStep(CPanelMachine& m, int step);

// A clock switch's preset field (three rows from its line) under the
// cursor: Up/Down step the value, Left/Right move, OK stores; FALSE when
// the cursor is in no such field.
bool LadderHmiClockStep(CPanelMachine& m, int step);
bool LadderHmiClockMove(CPanelMachine& m, int step);
bool LadderHmiClockCommit(CPanelMachine& m);

// SEL while editing: the operand kind of the field's value stepped (a
// constant, then each reference kind); FALSE when the field has none.
bool LadderHmiCycleKind(CPanelMachine& m);
// Up/Down on a field showing a reference: its number's digit stepped.
bool LadderHmiStepReference(CPanelMachine& m, int step);
// The record bytes of a preset field showing a reference; empty otherwise.
std::vector<PanelEdit> LadderHmiReferenceEdits(CPanelMachine& m, int line, const unsigned char* codes);
