// The ladder station's own pages of the panel machine: which page its state
// stands on, and the steps the ladder pages share (the main menu opened or
// returned to, ESC on an entered item, the password digits). The item
// pages of the menu route here by item (LadderItemPageId) and use
// LadderItemEscape as their ESC row.
#pragma once

#include "panel/CPanelMachine.h"
#include "panel/PanelPage.h"

// The page of a ladder station's state; `running` the RUN menu, `series3`
// the HX5 series' menu.
int LadderPageIdOf(const CPanelState& s, bool running, bool series3);
// The page of an entered item of the ladder menu (RUN or STOP menu).
int LadderItemPageId(int item, bool running);

// The ladder station's pages.
const CPanelPage& LadderStatusPanelPage();
const CPanelPage& LadderMenuPanelPage();
const CPanelPage& LadderPasswordPanelPage();
const CPanelPage& LadderItemPanelPage();
const CPanelPage& ParameterPanelPage();
const CPanelPage& BlockEditPanelPage();
const CPanelPage& LadderEditorPanelPage();

// The main menu opened from the status screen: line 0, browsing.
void OpenLadderMainMenu(CPanelMachine& m);
// Back to the main menu with the cursor on `line`, browsing (edit state 0).
void LadderBackToLine(CPanelMachine& m, int line);
// The page the state stands on, shown again.
void ShowCurrentPage(CPanelMachine& m);
// ESC on an entered item of the ladder menu: one level back.
void LadderItemEscape(CPanelMachine& m);

// The password typed on a password page: four hexadecimal digits, most
// significant first, in the page values of cells 36-39.
int* PasswordDigits(CPanelState& s);
int TypedPassword(CPanelState& s);
// Shows the password page: typed digits while the edit state is 10.
void ShowLadderPasswordPage(CPanelMachine& m);
// The digit under the cursor stepped (Up +1, Down -1), 0-F wrapping.
void StepPasswordDigit(CPanelMachine& m, int step);
// The cursor one digit left or right within the four digits.
void MovePasswordCursor(CPanelMachine& m, int step);
