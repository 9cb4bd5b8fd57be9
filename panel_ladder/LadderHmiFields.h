// Editing the variable fields of the HMI screen a ladder station shows on
// its status screen: SEL chooses the first editable field and then starts
// its edit (the values held from the program), Up and Down move between the
// fields' lines or step the held value, Left and Right move within the
// field, OK stores the held value in the block's
// record (one edit; while monitoring written to the controller), ESC steps
// back one level.
#pragma once

#include <vector>

#include "panel/PanelFieldEditor.h"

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

// The edit session of the field under the cursor, loaded from the
// program's records: a clock switch's three rows, a preset's constant or
// reference. FALSE when the line has no such field.
bool LadderHmiLoadClock(CPanelMachine& m);
bool LadderHmiLoadPreset(CPanelMachine& m, int line);

// SEL while editing: the operand kind of the held value stepped (a
// constant, then each reference kind); FALSE when the field has none.
bool LadderHmiCycleKind(CPanelMachine& m);
// Up/Down on a held reference: its number's digit stepped.
bool LadderHmiStepReference(CPanelMachine& m, int step);
// The record bytes of a held reference; empty for a constant.
std::vector<PanelEdit> LadderHmiReferenceEdits(CPanelMachine& m, const unsigned char* codes);
// The held constant's digits in cell order (at most `count`) and its sign;
// 0 when a reference is held.
int LadderHmiHeldDigits(const PanelFieldEditor& s, int* digits, int count, bool& negative);
