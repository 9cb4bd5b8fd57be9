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

typedef ItemState (*RuleFn)(const StationFlags& f);

enum RuleScope { SCOPE_PROGRAM, SCOPE_FREE };

struct RuleRow {
    UINT nID;
    RuleScope scope;
    RuleFn ladder;
    RuleFn fbd; // null: FBD stations leave the item alone
};

ItemState Enable(BOOL bEnable)
{
    ItemState s;
    s.bSetEnable = TRUE;
    s.bEnable = bEnable ? TRUE : FALSE;
    return s;
}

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

BOOL HasIOLink(int F)
{
    const int code = F & 0x7F;
    return code == 0x30 || code == 0x34 || code == 0x70 || code == 0x74;
}

BOOL HasAnalogInputs(int F)
{
    return (F & 0x08) == 0;
}

#define RULE(expr) +[](const StationFlags& f) -> ItemState { (void)f; return expr; }

const RuleFn kDocument = RULE(Enable(f.bDocument));
const RuleFn kAlways = RULE(Enable(TRUE));
const RuleFn kChildFrame = RULE(Enable(f.bActiveFrame));
const RuleFn kProgram = RULE(Enable(TRUE));
const RuleFn kNotM = RULE(Enable(!f.M));
const RuleFn kL = RULE(Enable(f.L));
const RuleFn kS = RULE(Enable(f.S));
const RuleFn kSorM = RULE(Enable(f.S || f.M));
const RuleFn kNotMNotS = RULE(Enable(!f.M && !f.S));
const RuleFn kNotSNotM = RULE(Enable(!f.S && !f.M));
const RuleFn kH5L = RULE(Enable(f.H5 && f.L));
const RuleFn kLNotM = RULE(Enable(f.L && !f.M));
const RuleFn kLNotMNotS = RULE(Enable(f.L && !f.M && !f.S));
const RuleFn kLNotUNotD = RULE(Enable(f.L && !f.U && !f.D));
const RuleFn kNotMUD = RULE(Enable(!f.M && !f.U && !f.D));

const RuleRow kRules[] = {
    // File
    {ID_NEW_STATION,          SCOPE_FREE,    kDocument, kDocument},
    {ID_SAVE_PROJECT,         SCOPE_FREE,    kDocument, kDocument},
    {ID_FILE_SAVE,            SCOPE_FREE,    kDocument, kDocument},
    {ID_FILE_PRINT,           SCOPE_FREE,    kChildFrame, kChildFrame},
    {ID_HOW_TO,               SCOPE_FREE,    kAlways, kAlways},
    // Edit
    {ID_SELECT_MODEL,         SCOPE_FREE,    RULE(Enable(f.bDocument && !f.L)), nullptr},
    {ID_EDIT_UNDO,            SCOPE_PROGRAM,
     RULE(Enable(!f.S && !f.M && f.nUndoDepth >= 1 && f.nUndoDepth <= 3 && f.nUndoSlot >= 0)),
     RULE(Enable(f.bActiveFrame && !f.S && !f.M && f.nUndoPosition > 0))},
    {ID_EDIT_REDO,            SCOPE_PROGRAM,
     RULE(Enable(!f.S && !f.M && f.nRedoCount >= 1 && f.nRedoCount <= 3)),
     RULE(Enable(f.bActiveFrame && !f.S && !f.M && f.nUndoPosition < f.nUndoCount))},
    {ID_CLEAR_COMMENTS,       SCOPE_PROGRAM, RULE(Enable(!f.P && !f.M && f.bCommentRows)), nullptr},
    {ID_EDIT_FIND,            SCOPE_PROGRAM, kNotSNotM, nullptr},
    {ID_EDIT_REPLACE,         SCOPE_PROGRAM, kNotSNotM, nullptr},
    {ID_HMI_TEXT,             SCOPE_PROGRAM, kNotM, nullptr},
    {ID_DATA_REGISTER_SET,    SCOPE_PROGRAM, kNotM, nullptr},
    {ID_ANALOG_OUTPUT_SET,    SCOPE_PROGRAM, kNotM, nullptr},
    {ID_IO_DISPLAY_SET,       SCOPE_PROGRAM, kProgram, kProgram},
    {ID_THREE_CONTACT,        SCOPE_PROGRAM, RULE(EnableCheck(!f.M && !f.S, !f.bFiveContact)), nullptr},
    {ID_FIVE_CONTACT,         SCOPE_PROGRAM, RULE(EnableCheck(!f.M && !f.S, f.bFiveContact)), nullptr},
    // Operation
    {ID_LINK,                 SCOPE_PROGRAM, kNotM, kNotM},
    {ID_NETWORK_SET,          SCOPE_PROGRAM, RULE(Enable(f.H5 && !f.M && !f.S)),
     RULE(Enable(f.H5 && !f.M && !f.S))},
    {ID_PROGRAM_TO_SD,        SCOPE_PROGRAM, kH5L, kH5L},
    {ID_SD_TO_MODULE,         SCOPE_PROGRAM, kH5L, kH5L},
    {ID_SD_FORMAT,            SCOPE_PROGRAM, kH5L, kH5L},
    {ID_MODULE_READS_SD,      SCOPE_PROGRAM, kH5L, kH5L},
    {ID_IAP_ENTER,            SCOPE_PROGRAM, kH5L, kH5L},
    {ID_IAP_CANCEL,           SCOPE_PROGRAM, kH5L, kH5L},
    {ID_MONITOR,              SCOPE_PROGRAM, kL, kL},
    {ID_TREE_SIMULATOR,       SCOPE_PROGRAM, kNotM, kNotM},
    {ID_SIMULATOR_CONTROL,    SCOPE_PROGRAM, kNotMNotS, kNotMNotS},
    {ID_RUN,                  SCOPE_PROGRAM, RULE(EnableCheck(!f.M && !f.U && !f.D, f.S || f.M)),
     RULE(EnableCheck(!f.M && !f.U && !f.D, f.S || f.M))},
    {ID_STOP,                 SCOPE_PROGRAM, RULE(EnableCheck(TRUE, !f.S && !f.M)),
     RULE(EnableCheck(TRUE, !f.S && !f.M))},
    {ID_POWER,                SCOPE_PROGRAM, kS, kS},
    {ID_PAUSE,                SCOPE_PROGRAM, RULE(EnableCheck(f.S, f.bPaused)),
     RULE(EnableCheck(f.S, f.bPaused))},
    {ID_QUIT,                 SCOPE_PROGRAM, kSorM, kSorM},
    {ID_READ,                 SCOPE_PROGRAM, kLNotM, kLNotMNotS},
    {ID_WRITE,                SCOPE_PROGRAM, kLNotM, kLNotMNotS},
    {ID_COMPARE,              SCOPE_PROGRAM, RULE(Enable(f.L && !f.M && !f.U && !f.D)), nullptr},
    {ID_CHECK_ERROR,          SCOPE_PROGRAM, kL, nullptr},
    {ID_RTC_SET,              SCOPE_FREE,    kDocument, kDocument},
    {ID_ANALOG_SET,           SCOPE_PROGRAM, kNotM, kNotM},
    {ID_PASSWORD,             SCOPE_PROGRAM, kLNotUNotD, kLNotUNotD},
    {ID_LANGUAGE,             SCOPE_PROGRAM, kNotMUD, kNotMUD},
    {ID_MODULE_SYSTEM_SET,    SCOPE_PROGRAM, kNotM, kNotM},
    {ID_MODULE_PASSWORD,      SCOPE_PROGRAM, kL, kL},
    // View
    {ID_VIEW_IO,              SCOPE_PROGRAM, RULE(Check(f.bShowIO)), nullptr},
    {ID_VIEW_FUNCTION,        SCOPE_PROGRAM, RULE(Check(f.bShowFunction)), nullptr},
    {ID_VIEW_CAPACITY,        SCOPE_PROGRAM, RULE(Check(f.bShowCapacity)), nullptr},
    {ID_INPUT_STATUS_TOOL,    SCOPE_PROGRAM, RULE(EnableCheck(f.S || f.M, f.bInputStatusTool)),
     RULE(EnableCheck(f.S || f.M, f.bInputStatusTool))},
    {ID_IO_LINK_STATUS_TOOL,  SCOPE_PROGRAM,
     RULE(EnableCheck(HasIOLink(f.F) && (f.S || f.M), f.bIOLinkStatusTool)),
     RULE(EnableCheck(HasIOLink(f.F) && (f.S || f.M), f.bIOLinkStatusTool))},
    {ID_ANALOG_TOOL,          SCOPE_PROGRAM, RULE(EnableCheck(f.S && HasAnalogInputs(f.F), f.bAnalogTool)),
     RULE(EnableCheck(f.S && HasAnalogInputs(f.F), f.bAnalogTool))},
    {ID_EXPAND_ANALOG_TOOL,   SCOPE_PROGRAM, RULE(EnableCheck(f.S, f.bExpandAnalogTool)),
     RULE(EnableCheck(f.S, f.bExpandAnalogTool))},
    {ID_HIGH_SPEED_INPUT_TOOL, SCOPE_PROGRAM,
     RULE(EnableCheck(f.S && HasAnalogInputs(f.F), f.bHighSpeedInputTool)),
     RULE(EnableCheck(f.S && HasAnalogInputs(f.F), f.bHighSpeedInputTool))},
    {ID_AT_TOOL,              SCOPE_PROGRAM, RULE(EnableCheck(f.S, f.bATTool)),
     RULE(EnableCheck(f.S, f.bATTool))},
    {ID_LADDER_TOOLBAR,       SCOPE_PROGRAM, RULE(Check(f.bLadderToolbars)), nullptr},
};

#undef RULE

const RuleRow* FindRule(UINT nID)
{
    for (const RuleRow& row : kRules) {
        if (row.nID == nID)
            return &row;
    }
    return nullptr;
}

} // namespace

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
    if (!flags.bDocument)
        return Enable(FALSE);
    const RuleFn rule = flags.nKind == STATION_FBD ? row->fbd : row->ladder;
    if (flags.nKind == STATION_FBD && !rule)
        return ItemState();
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

StationFlags StationFlagsOf(const CHX5Doc* pDoc)
{
    StationFlags f;
    f.bDocument = pDoc != nullptr;
    if (!pDoc)
        return f;
    f.nKind = pDoc->GetCurrentStationKind();
    const CProgramBase* program = pDoc->GetCurrentProgram();
    f.bProgram = program != nullptr;
    if (!program)
        return f;
    f.L = program->m_bLinked;
    f.M = program->m_bMonitoring;
    f.S = program->m_bSimulating;
    f.U = program->m_bUploading;
    f.D = program->m_bDownloading;
    f.P = program->m_bPanelMode;
    f.H5 = program->IsSeries3();
    f.F = program->m_nModelCode;
    f.bPaused = program->m_SimControl[SIM_CONTROL_PAUSE];
    if (const CLadderProgram* lad = pDoc->GetCurrentLadProgram()) {
        f.nUndoDepth = lad->m_UndoRing.m_nUndoDepth;
        f.nUndoSlot = lad->m_UndoRing.m_nUndoSlot;
        f.nRedoCount = lad->m_UndoRing.m_nRedoCount;
        f.bCommentRows = lad->m_nRowCount > lad->m_nLineCapacity;
        f.bFiveContact = lad->m_bFiveContact;
    }
    if (const CFBDProgram* fbd = pDoc->GetCurrentFbdProgram()) {
        f.nUndoPosition = fbd->m_nUndoPosition;
        f.nUndoCount = fbd->m_nUndoCount;
    }
    return f;
}
