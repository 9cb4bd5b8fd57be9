// The enable and check rules of the main frame's menu and toolbar items, as
// one table over the current station's flags. The main frame's update
// handlers gather the flags and apply the table's answer; the rules
// themselves know no window, so they are checked as tables of flags.
#pragma once

#include "platform/Types.h"

class CCmdUI;
class CHX5Doc;

// The index of the pause flag among the program's simulation control values.
enum : int { SIM_CONTROL_PAUSE = 0 };

// What the rules read, taken from the document, the current station's
// program object and the station frame on screen.
struct StationFlags {
    BOOL bDocument = FALSE;     // a project document exists
    int nKind = -1;             // EStationKind of the current station, -1 none
    BOOL bProgram = FALSE;      // the current station's program object exists
    BOOL bActiveFrame = FALSE;  // a station frame is active
    BOOL bLinked = FALSE, bMonitoring = FALSE, bSimulating = FALSE;
    BOOL bUploading = FALSE, bDownloading = FALSE, bPanelMode = FALSE;
    BOOL bHx5Series = FALSE;
    int nModelCode = 0;         // the model code byte
    BOOL bPaused = FALSE;
    // Ladder program.
    int nUndoDepth = 0, nUndoSlot = -1, nRedoCount = 0;
    BOOL bCommentRows = FALSE;  // row count beyond the line capacity
    BOOL bFiveContact = FALSE;
    // FBD program.
    int nUndoPosition = 0, nUndoCount = 0;
    // Shown in the station frame or its view (checked when shown).
    BOOL bShowIO = FALSE, bShowFunction = FALSE, bShowCapacity = FALSE;
    BOOL bLadderToolbars = FALSE;
    BOOL bInputStatusTool = FALSE, bIOLinkStatusTool = FALSE, bAnalogTool = FALSE;
    BOOL bExpandAnalogTool = FALSE, bHighSpeedInputTool = FALSE, bATTool = FALSE;
};

// The answer of a rule: whether it sets the item's enable and check state.
struct ItemState {
    BOOL bSetEnable = FALSE;
    BOOL bEnable = TRUE;
    BOOL bSetCheck = FALSE;
    int nCheck = 0;
};

// The rule of a command id for the flags; an id without a rule leaves the
// item alone (HasCommandRule is FALSE for it).
BOOL HasCommandRule(UINT nID);
ItemState EvaluateCommandRule(UINT nID, const StationFlags& flags);

// Evaluates the rule of the item's id and sets what it answers.
void ApplyCommandRule(CCmdUI* pCmdUI, const StationFlags& flags);

// The program flags of the document's current station (everything
// ladder- or FBD-specific included); the frame-side fields stay clear.
StationFlags StationFlagsOf(const CHX5Doc* pDoc);
