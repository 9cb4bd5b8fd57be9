// The rule table of the main frame's items. A row names the rule for ladder
// stations and for FBD stations; a missing FBD rule leaves the item alone for
// FBD stations. Rows that test program flags disable their item while no
// document or no current program exists.
#include "app/CommandRules.h"

#include "app/CHX5Doc.h"
#include "fbd/CFBDProgram.h"
#include "ladder/CLadderProgram.h"
#include "platform/CCmdUI.h"
#include "resource.h"

namespace {

// Maps a command id and a snapshot of station flags to the state of a menu item: set enable, set
// check, both or neither. StationFlagsOf takes the document's part of the snapshot, and the main
// frame adds what depends on windows. EvaluateCommandRule then finds the row, chooses the function
// for the station kind and runs it, and ApplyCommandRule hands the result to the item. The rule
// functions see nothing but the flags, so a new condition needs a flag that is filled before the
// evaluation.
typedef ItemState (*RuleFn)(const StationFlags& f);

// SCOPE_PROGRAM rows need a document and a current program before their rule runs. SCOPE_FREE rows
// skip these tests and run the ladder function for both station kinds.
enum RuleScope { SCOPE_PROGRAM, SCOPE_FREE };

// A SCOPE_FREE row must have a ladder function, as it is called without a null test. In a
// SCOPE_PROGRAM row a null ladder function disables the item for ladder stations.
struct RuleRow {
    UINT nID;
    RuleScope scope;
    RuleFn ladder;
    RuleFn fbd; // null: FBD stations leave the item alone
};

// Marks only the enable part as set, so ApplyCommandRule does not touch the item's check mark.
ItemState Enable(BOOL bEnable)
{
    ItemState s;
    s.bSetEnable = TRUE;
    s.bEnable = bEnable ? TRUE : FALSE;
    return s;
}

// The counterpart for items that are only checked: their enabled state is left alone as long as a
// program exists.
ItemState Check(BOOL bCheck)
{
    ItemState s;
    s.bSetCheck = TRUE;
    s.nCheck = bCheck ? 1 : 0;
    return s;
}

ItemState EnableCheck(BOOL bEnable, BOOL bCheck)
{
    ItemState s = Enable(bEnable);
    s.bSetCheck = TRUE;
    s.nCheck = bCheck ? 1 : 0;
    return s;
}

// The mask drops bit 7, so codes that differ only there count as the same model: 0xB4 becomes 0x34
// and matches, while 0x38 does not.
BOOL HasIOLink(int modelCode)
{
    const int code = modelCode & 0x7F;
    return code == 0x30 || code == 0x34 || code == 0x70 || code == 0x74;
}

// Bit 3 of the code tells the models apart: 0x34 has it clear and gives TRUE, 0x38 has it set and
// gives FALSE.
BOOL HasAnalogInputs(int modelCode)
{
    return (modelCode & 0x08) == 0;
}

// The unary plus turns the lambda into a plain function pointer, which works only because it
// captures nothing. The cast to void covers expressions that ignore the flags, such as kAlways.
// Commas are accepted only inside parentheses, as in EnableCheck(a, b).
#define RULE(expr) +[](const StationFlags& f) -> ItemState { (void)f; return expr; }

// The table copies these pointers, so they must stand above it.
const RuleFn kDocument = RULE(Enable(f.bDocument));
const RuleFn kAlways = RULE(Enable(TRUE));
const RuleFn kChildFrame = RULE(Enable(f.bActiveFrame));
// Looks like kAlways, but in a SCOPE_PROGRAM row it is reached only when a program exists, so it
// means just that.
const RuleFn kProgram = RULE(Enable(TRUE));
const RuleFn kNotMonitoring = RULE(Enable(!f.bMonitoring));
const RuleFn kLinked = RULE(Enable(f.bLinked));
const RuleFn kSimulating = RULE(Enable(f.bSimulating));
const RuleFn kRunning = RULE(Enable(f.bSimulating || f.bMonitoring));
const RuleFn kIdle = RULE(Enable(!f.bMonitoring && !f.bSimulating));
const RuleFn kLinkedHx5 = RULE(Enable(f.bHx5Series && f.bLinked));
const RuleFn kLinkedNotMonitoring = RULE(Enable(f.bLinked && !f.bMonitoring));
// Stricter than kLinkedNotMonitoring by the simulation test: with the two in the read and write
// rows, a linked ladder station may transfer while simulating and an FBD station may not.
const RuleFn kLinkedIdle = RULE(Enable(f.bLinked && !f.bMonitoring && !f.bSimulating));
const RuleFn kLinkedNoTransfer = RULE(Enable(f.bLinked && !f.bUploading && !f.bDownloading));
const RuleFn kNoMonitorNoTransfer = RULE(Enable(!f.bMonitoring && !f.bUploading && !f.bDownloading));

// Ladder undo needs a depth of 1 to 3 and a valid slot, and redo a count of 1 to 3. FBD compares a
// position with a count: at 2 of 5 both undo and redo are enabled, at 5 of 5 only undo, at 0 of 5
// only redo. The checks of run and stop are opposites, as are those of three and five contacts, so
// exactly one of each pair is checked when their rules run.
const RuleRow kRules[] = {
    // File
    {ID_NEW_STATION,          SCOPE_FREE,    kDocument, kDocument},
    {ID_SAVE_PROJECT,         SCOPE_FREE,    kDocument, kDocument},
    {ID_FILE_SAVE,            SCOPE_FREE,    kDocument, kDocument},
    {ID_FILE_PRINT,           SCOPE_FREE,    kChildFrame, kChildFrame},
    {ID_HOW_TO,               SCOPE_FREE,    kAlways, kAlways},
    // Edit
    {ID_SELECT_MODEL,         SCOPE_FREE,    RULE(Enable(f.bDocument && !f.bLinked)), nullptr},
    {ID_EDIT_UNDO,            SCOPE_PROGRAM,
     RULE(Enable(!f.bSimulating && !f.bMonitoring && f.nUndoDepth >= 1 && f.nUndoDepth <= 3 && f.nUndoSlot >= 0)),
     RULE(Enable(f.bActiveFrame && !f.bSimulating && !f.bMonitoring && f.nUndoPosition > 0))},
    {ID_EDIT_REDO,            SCOPE_PROGRAM,
     RULE(Enable(!f.bSimulating && !f.bMonitoring && f.nRedoCount >= 1 && f.nRedoCount <= 3)),
     RULE(Enable(f.bActiveFrame && !f.bSimulating && !f.bMonitoring && f.nUndoPosition < f.nUndoCount))},
    {ID_CLEAR_COMMENTS,       SCOPE_PROGRAM, RULE(Enable(!f.bPanelMode && !f.bMonitoring && f.bCommentRows)), nullptr},
    {ID_EDIT_FIND,            SCOPE_PROGRAM, kIdle, nullptr},
    {ID_EDIT_REPLACE,         SCOPE_PROGRAM, kIdle, nullptr},
    {ID_HMI_TEXT,             SCOPE_PROGRAM, kNotMonitoring, kNotMonitoring},
    {ID_DATA_REGISTER_SET,    SCOPE_PROGRAM, kNotMonitoring, nullptr},
    {ID_ANALOG_OUTPUT_SET,    SCOPE_PROGRAM, kNotMonitoring, nullptr},
    {ID_IO_DISPLAY_SET,       SCOPE_PROGRAM, kProgram, kProgram},
    {ID_THREE_CONTACT,        SCOPE_PROGRAM, RULE(EnableCheck(!f.bMonitoring && !f.bSimulating, !f.bFiveContact)), nullptr},
    {ID_FIVE_CONTACT,         SCOPE_PROGRAM, RULE(EnableCheck(!f.bMonitoring && !f.bSimulating, f.bFiveContact)), nullptr},
    // Operation
    {ID_LINK,                 SCOPE_PROGRAM, kNotMonitoring, kNotMonitoring},
    {ID_NETWORK_SET,          SCOPE_PROGRAM, RULE(Enable(f.bHx5Series && !f.bMonitoring && !f.bSimulating)),
     RULE(Enable(f.bHx5Series && !f.bMonitoring && !f.bSimulating))},
    {ID_PROGRAM_TO_SD,        SCOPE_PROGRAM, kLinkedHx5, kLinkedHx5},
    {ID_SD_TO_MODULE,         SCOPE_PROGRAM, kLinkedHx5, kLinkedHx5},
    {ID_SD_FORMAT,            SCOPE_PROGRAM, kLinkedHx5, kLinkedHx5},
    {ID_MODULE_READS_SD,      SCOPE_PROGRAM, kLinkedHx5, kLinkedHx5},
    {ID_SD_OUTPUT_RECORD,     SCOPE_PROGRAM, kLinkedHx5, nullptr},
    {ID_IAP_ENTER,            SCOPE_PROGRAM, kLinkedHx5, kLinkedHx5},
    {ID_IAP_CANCEL,           SCOPE_PROGRAM, kLinkedHx5, kLinkedHx5},
    {ID_MONITOR,              SCOPE_PROGRAM, kLinked, kLinked},
    {ID_TREE_SIMULATOR,       SCOPE_PROGRAM, kNotMonitoring, kNotMonitoring},
    {ID_SIMULATOR_CONTROL,    SCOPE_PROGRAM, kIdle, kIdle},
    {ID_RUN,                  SCOPE_PROGRAM, RULE(EnableCheck(!f.bMonitoring && !f.bUploading && !f.bDownloading, f.bSimulating || f.bMonitoring)),
     RULE(EnableCheck(!f.bMonitoring && !f.bUploading && !f.bDownloading, f.bSimulating || f.bMonitoring))},
    {ID_STOP,                 SCOPE_PROGRAM, RULE(EnableCheck(TRUE, !f.bSimulating && !f.bMonitoring)),
     RULE(EnableCheck(TRUE, !f.bSimulating && !f.bMonitoring))},
    {ID_POWER,                SCOPE_PROGRAM, kSimulating, kSimulating},
    {ID_PAUSE,                SCOPE_PROGRAM, RULE(EnableCheck(f.bSimulating, f.bPaused)),
     RULE(EnableCheck(f.bSimulating, f.bPaused))},
    {ID_QUIT,                 SCOPE_PROGRAM, kRunning, kRunning},
    {ID_READ,                 SCOPE_PROGRAM, kLinkedNotMonitoring, kLinkedIdle},
    {ID_WRITE,                SCOPE_PROGRAM, kLinkedNotMonitoring, kLinkedIdle},
    {ID_COMPARE,              SCOPE_PROGRAM, RULE(Enable(f.bLinked && !f.bMonitoring && !f.bUploading && !f.bDownloading)), nullptr},
    {ID_CHECK_ERROR,          SCOPE_PROGRAM, kLinked, nullptr},
    {ID_RTC_SET,              SCOPE_FREE,    kDocument, kDocument},
    {ID_ANALOG_SET,           SCOPE_PROGRAM, kNotMonitoring, kNotMonitoring},
    {ID_FBD_ANALOG_SET,       SCOPE_PROGRAM, nullptr,        kNotMonitoring},
    {ID_PASSWORD,             SCOPE_PROGRAM, kLinkedNoTransfer, kLinkedNoTransfer},
    {ID_LANGUAGE,             SCOPE_PROGRAM, kNoMonitorNoTransfer, kNoMonitorNoTransfer},
    {ID_MODULE_SYSTEM_SET,    SCOPE_PROGRAM, kNotMonitoring, kNotMonitoring},
    {ID_MODULE_PASSWORD,      SCOPE_PROGRAM, kLinked, kLinked},
    // View
    {ID_VIEW_IO,              SCOPE_PROGRAM, RULE(Check(f.bShowIO)), nullptr},
    {ID_VIEW_FUNCTION,        SCOPE_PROGRAM, RULE(Check(f.bShowFunction)), nullptr},
    {ID_VIEW_CAPACITY,        SCOPE_PROGRAM, RULE(Check(f.bShowCapacity)), nullptr},
    {ID_INPUT_STATUS_TOOL,    SCOPE_PROGRAM, RULE(EnableCheck(f.bSimulating || f.bMonitoring, f.bInputStatusTool)),
     RULE(EnableCheck(f.bSimulating || f.bMonitoring, f.bInputStatusTool))},
    {ID_IO_LINK_STATUS_TOOL,  SCOPE_PROGRAM,
     RULE(EnableCheck(HasIOLink(f.nModelCode) && (f.bSimulating || f.bMonitoring), f.bIOLinkStatusTool)),
     RULE(EnableCheck(HasIOLink(f.nModelCode) && (f.bSimulating || f.bMonitoring), f.bIOLinkStatusTool))},
    {ID_ANALOG_TOOL,          SCOPE_PROGRAM, RULE(EnableCheck(f.bSimulating && HasAnalogInputs(f.nModelCode), f.bAnalogTool)),
     RULE(EnableCheck(f.bSimulating && HasAnalogInputs(f.nModelCode), f.bAnalogTool))},
    {ID_EXPAND_ANALOG_TOOL,   SCOPE_PROGRAM, RULE(EnableCheck(f.bSimulating, f.bExpandAnalogTool)),
     RULE(EnableCheck(f.bSimulating, f.bExpandAnalogTool))},
    {ID_HIGH_SPEED_INPUT_TOOL, SCOPE_PROGRAM,
     RULE(EnableCheck(f.bSimulating && HasAnalogInputs(f.nModelCode), f.bHighSpeedInputTool)),
     RULE(EnableCheck(f.bSimulating && HasAnalogInputs(f.nModelCode), f.bHighSpeedInputTool))},
    {ID_AT_TOOL,              SCOPE_PROGRAM, RULE(EnableCheck(f.bSimulating, f.bATTool)),
     RULE(EnableCheck(f.bSimulating, f.bATTool))},
    {ID_LADDER_TOOLBAR,       SCOPE_PROGRAM, RULE(Check(f.bLadderToolbars)), nullptr},
};

#undef RULE

// The first matching row wins, so a second row with the same id would have no effect. The pointer
// stays valid, as the table is static.
const RuleRow* FindRule(UINT nID)
{
    for (const RuleRow& row : kRules) {
        if (row.nID == nID)
            return &row;
    }
    return nullptr;
}

} // namespace

// TRUE means that a row exists, not that it sets anything for the current station.
BOOL HasCommandRule(UINT nID)
{
    return FindRule(nID) != nullptr;
}

ItemState EvaluateCommandRule(UINT nID, const StationFlags& flags)
{
    const RuleRow* row = FindRule(nID);
    if (!row)
        return ItemState();
    if (row->scope == SCOPE_FREE)
        return row->ladder(flags);
    // Tested before the station kind is used, since the kind means nothing without a document.
    if (!flags.bDocument)
        return Enable(FALSE);
    const RuleFn rule = flags.nKind == STATION_FBD ? row->fbd : row->ladder;
    // Comes before the program test, so an item without an FBD rule is left alone even when the
    // FBD station has no program. ID_EDIT_FIND is such an item.
    if (flags.nKind == STATION_FBD && !rule)
        return ItemState();
    // The null rule can only be a ladder one here, as with ID_FBD_ANALOG_SET, which is disabled
    // for ladder stations.
    if (!flags.bProgram || !rule)
        return Enable(FALSE);
    return rule(flags);
}

void ApplyCommandRule(CCmdUI* pCmdUI, const StationFlags& flags)
{
    const ItemState state = EvaluateCommandRule(pCmdUI->m_nID, flags);
    if (state.bSetEnable)
        pCmdUI->Enable(state.bEnable);
    if (state.bSetCheck)
        pCmdUI->SetCheck(state.nCheck);
}

// Accepts null. Each early return leaves the later flags at their initial values, and bDocument
// and bProgram tell the evaluation how far the filling got.
StationFlags StationFlagsOf(const CHX5Doc* pDoc)
{
    StationFlags f;
    f.bDocument = pDoc != nullptr;
    if (!pDoc)
        return f;
    // Read before the program test, because the evaluation needs the kind to choose a column even
    // without a program.
    f.nKind = pDoc->GetCurrentStationKind();
    const CProgramBase* program = pDoc->GetCurrentProgram();
    f.bProgram = program != nullptr;
    if (!program)
        return f;
    f.bLinked = program->m_bLinked;
    f.bMonitoring = program->m_bMonitoring;
    f.bSimulating = program->m_bSimulating;
    f.bUploading = program->m_bUploading;
    f.bDownloading = program->m_bDownloading;
    f.bPanelMode = program->m_bPanelMode;
    f.bHx5Series = program->IsSeries3();
    f.nModelCode = program->m_nModelCode;
    // Paused as both station frames pause it: the menu's check shows it.
    f.bPaused = program->m_bSimPaused || program->m_SimControl[SIM_CONTROL_PAUSE];
    // The two kinds keep their undo state in different fields; those of the kind not current stay
    // at their initial values.
    if (const CLadderProgram* lad = pDoc->GetCurrentLadProgram()) {
        f.nUndoDepth = lad->m_UndoRing.m_nUndoDepth;
        f.nUndoSlot = lad->m_UndoRing.m_nUndoSlot;
        f.nRedoCount = lad->m_UndoRing.m_nRedoCount;
        // TRUE only when there are more rows than the line capacity: 45 rows against 40 gives
        // TRUE, 40 against 40 gives FALSE.
        f.bCommentRows = lad->m_nRowCount > lad->m_nLineCapacity;
        f.bFiveContact = lad->m_bFiveContact;
    }
    if (const CFBDProgram* fbd = pDoc->GetCurrentFbdProgram()) {
        f.nUndoPosition = fbd->m_nUndoPosition;
        f.nUndoCount = fbd->m_nUndoCount;
    }
    return f;
}
