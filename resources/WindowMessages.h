// The system's own window messages (WM_USER + n), named in one place so that
// a number is read by its meaning and two messages of one window never
// share a number by accident. Messages of different windows may share one.
#pragma once

#include "platform/Types.h"

enum : UINT {
    // To the main frame: a link lost while monitoring.
    WM_LINK_LOST = WM_USER + 1,
    // From the station tree to the main frame: left and right clicks.
    WM_TREE_SELECT = WM_USER + 3,
    WM_TREE_CONTEXT = WM_USER + 7,
    // To the main frame: a worker's exchange asked to hide the active
    // station's progress window.
    WM_HIDE_PROGRESS = WM_USER + 9,
    // From the cell list to its owner: a committed cell is empty (wParam
    // the row, lParam the column).
    WM_CELLLIST_CELLEMPTY = WM_USER + 4,
    // From the simulation rule list to its dialog: a rule was clicked.
    WM_SIM_RULE_CLICKED = WM_USER + 4,
    // To a list cell's edit, after a typed character went in: widen to fit.
    WM_LISTEDIT_WIDEN = WM_USER + 5,
    // From the edit list to its owner: a cell was left empty.
    WM_EDITLIST_CELLEMPTY = WM_USER + 60,
    // Bases of the operand pages' messages, numbered on by the combo's
    // ordinal (1 to 7): see PopupResultMessage and SourceChangeMessage.
    WM_OPERAND_POPUP_RESULT = WM_USER + 36,
    WM_OPERAND_SOURCE_CHANGE = WM_USER + 49,
};

// The message an analog-source popup posts to its page, and the one an
// operand-type combo posts after a new source, by the combo's ordinal.
constexpr UINT PopupResultMessage(int ordinal) { return WM_OPERAND_POPUP_RESULT + UINT(ordinal); }
constexpr UINT SourceChangeMessage(int ordinal) { return WM_OPERAND_SOURCE_CHANGE + UINT(ordinal); }
