// The main frame's command map and the routing of device and editing
// commands: each such command goes, by a direct call, to the method of the
// same name on the station frame of the current station's kind. Settings
// and tool-window commands whose subsystem is still to come say so.
#include "app/CMainFrame.h"

#include "app/CHX5Doc.h"
#include "controls/CommandNotBuilt.h"
#include "fbd/CFBDFrame.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "link/CProgramBase.h"
#include "resource.h"

// Connects command IDs to the frame's handlers and carries most device and editing commands on to
// the station frame. A routed handler only passes its ID to RouteToStationFrame, which finds the
// row in kFrameRoutes, picks the ladder or FBD column by the document's current station kind and
// calls that method on the active frame. If the document, frame, program or table entry is
// missing, the command ends silently. Find and Symbol try an FBD window first, Power goes through
// the simulator command, and the view commands change the ladder view directly. An ID therefore
// needs both a map entry to reach its handler and a table row to get any further.
IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_LINK_LOST,                         OnLinkLost)
    ON_MESSAGE(WM_HIDE_PROGRESS,                     OnHideProgress)
    ON_MESSAGE(WM_TREE_SELECT,                       OnTreeSelChanged)
    ON_MESSAGE(WM_TREE_CONTEXT,                      OnTreeRightClick)
    // File
    ON_COMMAND(ID_NEW_PROJECT,                       OnNewProject)
    ON_COMMAND(ID_NEW_STATION,                       OnNewStation)
    ON_UPDATE_COMMAND_UI(ID_NEW_STATION,             OnUpdateByRule)
    ON_COMMAND(ID_OPEN_PROJECT,                      OnOpen)
    ON_COMMAND(ID_FILE_OPEN,                         OnFileOpen)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN,               OnUpdateNothing)
    ON_COMMAND(ID_CLOSE_PROJECT,                     OnCloseProject)
    ON_COMMAND(ID_FILE_CLOSE,                        OnFileClose)
    ON_COMMAND(ID_SAVE_PROJECT,                      OnSave)
    ON_UPDATE_COMMAND_UI(ID_SAVE_PROJECT,            OnUpdateByRule)
    ON_COMMAND(ID_FILE_SAVE,                         OnFileSave)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE,               OnUpdateByRule)
    ON_COMMAND(ID_FILE_SAVE_AS,                      OnSaveAs)
    ON_COMMAND(ID_SAVE_AS_COPY,                      OnSaveAsCopy)
    ON_UPDATE_COMMAND_UI(ID_SAVE_AS_COPY,            OnUpdateNothing)
    ON_COMMAND(ID_FILE_PRINT,                        OnPrint)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT,              OnUpdateByRule)
    ON_COMMAND(ID_IMPORT_STATION,                    OnImportStation)
    ON_COMMAND(ID_EXPORT_STATION,                    OnExportStation)
    ON_COMMAND(ID_DELETE_STATION,                    OnDeleteStation)
    ON_COMMAND(ID_HOW_TO,                            OnHowTo)
    ON_UPDATE_COMMAND_UI(ID_HOW_TO,                  OnUpdateByRule)
    // Edit
    ON_COMMAND(ID_SELECT_MODEL,                      OnSelectModel)
    ON_UPDATE_COMMAND_UI(ID_SELECT_MODEL,            OnUpdateByRule)
    ON_COMMAND(ID_EDIT_UNDO,                         OnUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO,               OnUpdateByRule)
    ON_COMMAND(ID_EDIT_REDO,                         OnRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO,               OnUpdateByRule)
    ON_COMMAND(ID_CLEAR_COMMENTS,                    OnClearComments)
    ON_UPDATE_COMMAND_UI(ID_CLEAR_COMMENTS,          OnUpdateByRule)
    ON_COMMAND(ID_EDIT_FIND,                         OnFind)
    ON_UPDATE_COMMAND_UI(ID_EDIT_FIND,               OnUpdateByRule)
    ON_COMMAND(ID_EDIT_REPLACE,                      OnReplace)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REPLACE,            OnUpdateByRule)
    ON_COMMAND(ID_HMI_TEXT,                          OnHmiText)
    ON_UPDATE_COMMAND_UI(ID_HMI_TEXT,                OnUpdateByRule)
    ON_COMMAND(ID_SYMBOL,                            OnSymbol)
    ON_COMMAND(ID_DATA_REGISTER_SET,                 OnDataRegisterSet)
    ON_UPDATE_COMMAND_UI(ID_DATA_REGISTER_SET,       OnUpdateByRule)
    ON_COMMAND(ID_ANALOG_OUTPUT_SET,                 OnAnalogOutputSet)
    ON_UPDATE_COMMAND_UI(ID_ANALOG_OUTPUT_SET,       OnUpdateByRule)
    ON_COMMAND(ID_NQ_OUTPUT_SET,                     OnNQOutputSet)
    ON_COMMAND(ID_IO_DISPLAY_SET,                    OnIODisplaySet)
    ON_UPDATE_COMMAND_UI(ID_IO_DISPLAY_SET,          OnUpdateByRule)
    ON_COMMAND(ID_PARAMETERS_LIST,                   OnParametersList)
    ON_UPDATE_COMMAND_UI(ID_PARAMETERS_LIST,         OnUpdateParametersList)
    ON_COMMAND(ID_PROPERTIES,                        OnProperties)
    ON_UPDATE_COMMAND_UI(ID_PROPERTIES,              OnUpdateProperties)
    ON_COMMAND(ID_THREE_CONTACT,                     OnThreeContact)
    ON_UPDATE_COMMAND_UI(ID_THREE_CONTACT,           OnUpdateByRule)
    ON_COMMAND(ID_FIVE_CONTACT,                      OnFiveContact)
    ON_UPDATE_COMMAND_UI(ID_FIVE_CONTACT,            OnUpdateByRule)
    // Operation
    ON_COMMAND(ID_LINK,                              OnLink)
    ON_UPDATE_COMMAND_UI(ID_LINK,                    OnUpdateByRule)
    ON_COMMAND(ID_NETWORK_SET,                       OnNetworkSet)
    ON_UPDATE_COMMAND_UI(ID_NETWORK_SET,             OnUpdateByRule)
    ON_COMMAND(ID_PROGRAM_TO_SD,                     OnProgramToSd)
    ON_UPDATE_COMMAND_UI(ID_PROGRAM_TO_SD,           OnUpdateByRule)
    ON_COMMAND(ID_SD_TO_MODULE,                      OnSdToModule)
    ON_UPDATE_COMMAND_UI(ID_SD_TO_MODULE,            OnUpdateByRule)
    ON_COMMAND(ID_SD_FORMAT,                         OnSdFormat)
    ON_UPDATE_COMMAND_UI(ID_SD_FORMAT,               OnUpdateByRule)
    ON_COMMAND(ID_MODULE_READS_SD,                   OnModuleReadsSd)
    ON_UPDATE_COMMAND_UI(ID_MODULE_READS_SD,         OnUpdateByRule)
    ON_COMMAND(ID_SD_OUTPUT_RECORD,                  OnSdOutputRecord)
    ON_UPDATE_COMMAND_UI(ID_SD_OUTPUT_RECORD,        OnUpdateByRule)
    ON_COMMAND(ID_IAP_ENTER,                         OnIapEnter)
    ON_UPDATE_COMMAND_UI(ID_IAP_ENTER,               OnUpdateByRule)
    ON_COMMAND(ID_IAP_CANCEL,                        OnIapCancel)
    ON_UPDATE_COMMAND_UI(ID_IAP_CANCEL,              OnUpdateByRule)
    ON_COMMAND(ID_MONITOR,                           OnMonitor)
    ON_UPDATE_COMMAND_UI(ID_MONITOR,                 OnUpdateByRule)
    ON_COMMAND(ID_TREE_SIMULATOR,                    OnSimulator)
    ON_UPDATE_COMMAND_UI(ID_TREE_SIMULATOR,          OnUpdateByRule)
    ON_COMMAND(ID_SIMULATOR_CONTROL,                 OnSimulatorControl)
    ON_UPDATE_COMMAND_UI(ID_SIMULATOR_CONTROL,       OnUpdateByRule)
    ON_COMMAND(ID_RUN,                               OnRun)
    ON_UPDATE_COMMAND_UI(ID_RUN,                     OnUpdateByRule)
    ON_COMMAND(ID_STOP,                              OnStop)
    ON_UPDATE_COMMAND_UI(ID_STOP,                    OnUpdateByRule)
    ON_COMMAND(ID_POWER,                             OnPower)
    ON_UPDATE_COMMAND_UI(ID_POWER,                   OnUpdateByRule)
    ON_COMMAND(ID_PAUSE,                             OnPause)
    ON_UPDATE_COMMAND_UI(ID_PAUSE,                   OnUpdateByRule)
    ON_COMMAND(ID_QUIT,                              OnQuit)
    ON_UPDATE_COMMAND_UI(ID_QUIT,                    OnUpdateByRule)
    ON_COMMAND(ID_READ,                              OnRead)
    ON_UPDATE_COMMAND_UI(ID_READ,                    OnUpdateByRule)
    ON_COMMAND(ID_WRITE,                             OnWrite)
    ON_UPDATE_COMMAND_UI(ID_WRITE,                   OnUpdateByRule)
    ON_COMMAND(ID_COMPARE,                           OnCompare)
    ON_UPDATE_COMMAND_UI(ID_COMPARE,                 OnUpdateByRule)
    ON_COMMAND(ID_CHECK_ERROR,                       OnCheckError)
    ON_UPDATE_COMMAND_UI(ID_CHECK_ERROR,             OnUpdateByRule)
    ON_COMMAND(ID_RTC_SET,                           OnRTCSet)
    ON_UPDATE_COMMAND_UI(ID_RTC_SET,                 OnUpdateByRule)
    ON_COMMAND(ID_ANALOG_SET,                        OnAnalogSet)
    ON_UPDATE_COMMAND_UI(ID_ANALOG_SET,              OnUpdateByRule)
    ON_COMMAND(ID_FBD_ANALOG_SET,                    OnFbdAnalogSet)
    ON_UPDATE_COMMAND_UI(ID_FBD_ANALOG_SET,          OnUpdateByRule)
    ON_COMMAND(ID_PASSWORD,                          OnPassword)
    ON_UPDATE_COMMAND_UI(ID_PASSWORD,                OnUpdateByRule)
    ON_COMMAND(ID_LANGUAGE,                          OnLanguage)
    ON_UPDATE_COMMAND_UI(ID_LANGUAGE,                OnUpdateByRule)
    ON_COMMAND(ID_MODULE_SYSTEM_SET,                 OnModuleSystemSet)
    ON_UPDATE_COMMAND_UI(ID_MODULE_SYSTEM_SET,       OnUpdateByRule)
    ON_COMMAND(ID_MODULE_PASSWORD,                   OnModulePassword)
    ON_UPDATE_COMMAND_UI(ID_MODULE_PASSWORD,         OnUpdateByRule)
    // View
    ON_COMMAND(ID_VIEW_IO,                           OnViewIO)
    ON_UPDATE_COMMAND_UI(ID_VIEW_IO,                 OnUpdateByRule)
    ON_COMMAND(ID_VIEW_FUNCTION,                     OnViewFunction)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FUNCTION,           OnUpdateByRule)
    ON_COMMAND(ID_VIEW_CAPACITY,                     OnViewCapacity)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CAPACITY,           OnUpdateByRule)
    ON_COMMAND(ID_INPUT_STATUS_TOOL,                 OnInputStatusTool)
    ON_UPDATE_COMMAND_UI(ID_INPUT_STATUS_TOOL,       OnUpdateByRule)
    ON_COMMAND(ID_IO_LINK_STATUS_TOOL,               OnIOLinkStatusTool)
    ON_UPDATE_COMMAND_UI(ID_IO_LINK_STATUS_TOOL,     OnUpdateByRule)
    ON_COMMAND(ID_ANALOG_TOOL,                       OnAnalogTool)
    ON_UPDATE_COMMAND_UI(ID_ANALOG_TOOL,             OnUpdateByRule)
    ON_COMMAND(ID_EXPAND_ANALOG_TOOL,                OnExpandAnalogTool)
    ON_UPDATE_COMMAND_UI(ID_EXPAND_ANALOG_TOOL,      OnUpdateByRule)
    ON_COMMAND(ID_HIGH_SPEED_INPUT_TOOL,             OnHighSpeedInputTool)
    ON_UPDATE_COMMAND_UI(ID_HIGH_SPEED_INPUT_TOOL,   OnUpdateByRule)
    ON_COMMAND(ID_AT_TOOL,                           OnATTool)
    ON_UPDATE_COMMAND_UI(ID_AT_TOOL,                 OnUpdateByRule)
    ON_COMMAND(ID_VIEW_TOOLBAR,                      OnViewToolBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR,            OnUpdateViewToolBar)
    ON_COMMAND(ID_VIEW_STATUS_BAR,                   OnViewStatusBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR,         OnUpdateViewStatusBar)
    ON_COMMAND(ID_LADDER_TOOLBAR,                    OnLadderToolbar)
    ON_UPDATE_COMMAND_UI(ID_LADDER_TOOLBAR,          OnUpdateByRule)
    // The station toolbar's simulation buttons and the FBD bar's tools,
    // answered here while no station frame takes them.
    ON_COMMAND_RANGE(ID_SIM_QUIT, ID_SIM_QUIT,       OnCommandNotBuilt)
    ON_COMMAND_RANGE(ID_SIM_PAUSE, ID_SIM_PAUSE,     OnCommandNotBuilt)
    ON_COMMAND_RANGE(ID_SIM_POWER, ID_SIM_POWER,     OnCommandNotBuilt)
END_MESSAGE_MAP()

namespace {

// FrameRoute is public in the class so that this table, which stands outside it, can name the
// type.
typedef CMainFrame::FrameRoute Route;

// One row per routed command, found by ID, so the order of rows is free as long as no ID appears
// twice; the first match would win. Every row has a ladder method, while a null in the FBD column
// makes the command do nothing for FBD stations. The two methods of a row may have different
// names: ID_PROGRAM_TO_SD calls OnCopyRelayToSd on a ladder frame and OnRelayToSD on an FBD frame.
// Both must take no arguments and return nothing to fit the pointer types.
const Route kFrameRoutes[] = {
    {ID_EDIT_UNDO,          &CLadderFrame::OnUndo,             &CFBDFrame::OnUndo},
    {ID_EDIT_REDO,          &CLadderFrame::OnRedo,             &CFBDFrame::OnRedo},
    {ID_CLEAR_COMMENTS,     &CLadderFrame::OnClearComments,    nullptr},
    {ID_EDIT_FIND,          &CLadderFrame::OnFind,             nullptr},
    {ID_EDIT_REPLACE,       &CLadderFrame::OnReplace,          nullptr},
    {ID_HMI_TEXT,           &CLadderFrame::OnHmiText,          nullptr},
    {ID_SYMBOL,             &CLadderFrame::OnSymbol,           nullptr},
    {ID_LINK,               &CLadderFrame::OnLink,             &CFBDFrame::OnLink},
    {ID_PROGRAM_TO_SD,      &CLadderFrame::OnCopyRelayToSd,    &CFBDFrame::OnRelayToSD},
    {ID_SD_TO_MODULE,       &CLadderFrame::OnCopySdToRelay,    &CFBDFrame::OnSDToRelay},
    {ID_SD_FORMAT,          &CLadderFrame::OnSdFormat,         &CFBDFrame::OnSDFormat},
    {ID_MODULE_READS_SD,    &CLadderFrame::OnRelayReadSd,      &CFBDFrame::OnRelayReadSD},
    {ID_SD_OUTPUT_RECORD,   &CLadderFrame::StartSdOutputRecord, &CFBDFrame::OnSDOutputRecord},
    {ID_IAP_ENTER,          &CLadderFrame::OnIapEnter,         &CFBDFrame::OnIAPEnter},
    {ID_IAP_CANCEL,         &CLadderFrame::OnIapCancel,        &CFBDFrame::OnIAPCancel},
    {ID_MONITOR,            &CLadderFrame::OnMonitor,          &CFBDFrame::OnMonitor},
    {ID_TREE_SIMULATOR,     &CLadderFrame::OnSimulator,        &CFBDFrame::OnSimulator},
    {ID_RUN,                &CLadderFrame::OnRun,              &CFBDFrame::OnRun},
    {ID_STOP,               &CLadderFrame::OnStop,             &CFBDFrame::OnStop},
    {ID_PAUSE,              &CLadderFrame::OnPause,            &CFBDFrame::OnPause},
    {ID_QUIT,               &CLadderFrame::OnQuit,             &CFBDFrame::OnQuit},
    {ID_READ,               &CLadderFrame::OnRead,             &CFBDFrame::OnRead},
    {ID_WRITE,              &CLadderFrame::OnWrite,            &CFBDFrame::OnWrite},
    {ID_COMPARE,            &CLadderFrame::OnCompare,          nullptr},
    {ID_CHECK_ERROR,        &CLadderFrame::OnCheckError,       nullptr},
    {ID_PASSWORD,           &CLadderFrame::OnPassword,         &CFBDFrame::OnPasswordSet},
    {ID_MODULE_PASSWORD,    &CLadderFrame::OnPasswordSettings, &CFBDFrame::OnModulePasswords},
};

} // namespace

// Searches the table from the top and returns a pointer into it, valid for the whole run and not
// to be freed. An ID without a row gives null, which callers must test.
const CMainFrame::FrameRoute* CMainFrame::FindFrameRoute(UINT nID)
{
    // The loop variable has to be a reference: with a copy, the address returned below would point
    // to a local that is gone after the return.
    for (const Route& route : kFrameRoutes) {
        if (route.nID == nID)
            return &route;
    }
    return nullptr;
}

// Sends one command to the station on screen. The document decides which kind is meant, and the
// frame must then prove to be of that class; when the two disagree, nothing is called. For
// example, ID_RUN with a current ladder program and a ladder frame ends in CLadderFrame::OnRun,
// while ID_COMPARE with an FBD station stops at its null entry.
void CMainFrame::RouteToStationFrame(UINT nID)
{
    const Route* route = FindFrameRoute(nID);
    CHX5Doc* doc = GetDocument();
    // An ID without a row and a frame without an open document are both ordinary cases here, so
    // there is no message.
    if (!route || !doc)
        return;
    CFrameWnd* frame = GetActiveStationFrame();
    if (!frame)
        return;
    if (doc->GetCurrentStationKind() == STATION_FBD) {
        // The checked downcast gives null if the active frame is not an FBD frame, for instance
        // when the document already names an FBD station but a ladder frame is still active.
        CFBDFrame* fbd = DYNAMIC_DOWNCAST(CFBDFrame, frame);
        // All three are needed: calling through a null member pointer or a null frame is
        // undefined, and the command makes no sense without a current FBD program.
        if (route->pFbd && doc->GetCurrentFbdProgram() && fbd)
            (fbd->*route->pFbd)();
        // Leaves even when nothing was called, so an FBD command never falls through to the ladder
        // column.
        return;
    }
    // Every kind other than STATION_FBD is handled as ladder; a new kind would need its own branch
    // above.
    CLadderFrame* ladder = DYNAMIC_DOWNCAST(CLadderFrame, frame);
    if (route->pLadder && doc->GetCurrentLadProgram() && ladder)
        (ladder->*route->pLadder)();
}

// Takes the ID as a parameter because it is bound with ON_COMMAND_RANGE, which passes it on; a
// plain ON_COMMAND handler would not know which button was pressed. Each range in the map covers a
// single ID, so the three IDs need not be consecutive.
void CMainFrame::OnCommandNotBuilt(UINT nID)
{
    ReportCommandNotBuilt(nID);
}

// ---- edit ----

void CMainFrame::OnUndo() { RouteToStationFrame(ID_EDIT_UNDO); }
void CMainFrame::OnRedo() { RouteToStationFrame(ID_EDIT_REDO); }
// Does nothing for FBD stations, whose column is null in this row; the same holds for Replace, HMI
// text, Compare and Check Error below.
void CMainFrame::OnClearComments() { RouteToStationFrame(ID_CLEAR_COMMENTS); }
// Find has two paths. The FBD one is tried first, and only when it reports FALSE does the command
// go to the table, where the row has a method for ladder stations alone.
void CMainFrame::OnFind()
{
    if (!OpenFbdFind())
        RouteToStationFrame(ID_EDIT_FIND);
}
void CMainFrame::OnReplace() { RouteToStationFrame(ID_EDIT_REPLACE); }
void CMainFrame::OnHmiText() { RouteToStationFrame(ID_HMI_TEXT); }
// Works like OnFind: the FBD symbol window gets the first chance, and the route behind it can only
// reach a ladder frame.
void CMainFrame::OnSymbol()
{
    if (!OpenFbdSymbols())
        RouteToStationFrame(ID_SYMBOL);
}

// ---- operation ----

void CMainFrame::OnProgramToSd() { RouteToStationFrame(ID_PROGRAM_TO_SD); }
void CMainFrame::OnSdToModule() { RouteToStationFrame(ID_SD_TO_MODULE); }
void CMainFrame::OnSdFormat() { RouteToStationFrame(ID_SD_FORMAT); }
void CMainFrame::OnModuleReadsSd() { RouteToStationFrame(ID_MODULE_READS_SD); }
// The ladder method behind this row is StartSdOutputRecord, not one named after the command, so
// look in the table when tracing the call.
void CMainFrame::OnSdOutputRecord() { RouteToStationFrame(ID_SD_OUTPUT_RECORD); }
void CMainFrame::OnIapEnter() { RouteToStationFrame(ID_IAP_ENTER); }
void CMainFrame::OnIapCancel() { RouteToStationFrame(ID_IAP_CANCEL); }
void CMainFrame::OnMonitor() { RouteToStationFrame(ID_MONITOR); }
// Also called by OnPower, so a change here affects the power command too.
void CMainFrame::OnSimulator() { RouteToStationFrame(ID_TREE_SIMULATOR); }
void CMainFrame::OnRun() { RouteToStationFrame(ID_RUN); }
void CMainFrame::OnStop() { RouteToStationFrame(ID_STOP); }
void CMainFrame::OnPause() { RouteToStationFrame(ID_PAUSE); }
void CMainFrame::OnQuit() { RouteToStationFrame(ID_QUIT); }
void CMainFrame::OnRead() { RouteToStationFrame(ID_READ); }
void CMainFrame::OnWrite() { RouteToStationFrame(ID_WRITE); }
void CMainFrame::OnCompare() { RouteToStationFrame(ID_COMPARE); }
void CMainFrame::OnCheckError() { RouteToStationFrame(ID_CHECK_ERROR); }
void CMainFrame::OnPassword() { RouteToStationFrame(ID_PASSWORD); }
// Separate from OnPassword: this row leads to OnPasswordSettings or OnModulePasswords, the other
// to OnPassword or OnPasswordSet.
void CMainFrame::OnModulePassword() { RouteToStationFrame(ID_MODULE_PASSWORD); }

// ID_POWER has no row in the table. The command acts only while the current program is simulating,
// and then does exactly what the simulator command does.
void CMainFrame::OnPower()
{
    // With no document the program is null too, so the single test below covers both cases.
    CProgramBase* program = GetDocument() ? GetDocument()->GetCurrentProgram() : nullptr;
    if (program && program->m_bSimulating)
        OnSimulator();
}

// ---- view ----

namespace {

// Flips one int flag of a ladder view. The flag is passed as a pointer to member, so the three
// view commands share this code and differ only in the member they name.
void ToggleViewFlag(CLADView* view, int CLADView::*flag)
{
    // Null means there is no ladder view to change, and the command is then ignored.
    if (!view)
        return;
    // The negation stores 0 or 1: a flag of 0 becomes 1, and any nonzero value becomes 0.
    view->*flag = !(view->*flag);
    // The flag alone changes nothing on screen; this marks the view for repainting so that the new
    // state is drawn.
    view->Invalidate();
}

} // namespace

// The flags of these three commands live in the view object, not in the main frame or the
// document, so each view keeps its own settings.
void CMainFrame::OnViewIO() { ToggleViewFlag(GetActiveLadderView(), &CLADView::m_bShowLegend); }
void CMainFrame::OnViewFunction() { ToggleViewFlag(GetActiveLadderView(), &CLADView::m_bShowBlockBoxes); }
void CMainFrame::OnViewCapacity() { ToggleViewFlag(GetActiveLadderView(), &CLADView::m_bShowCapacity); }
// The three editing tool bars of the ladder frame go and come together; the
// front panel's layout follows the room they leave.
void CMainFrame::OnLadderToolbar()
{
    CFrameWnd* active = GetActiveStationFrame();
    CLADView* view = GetActiveLadderView();
    CLadderFrame* frame = m_pLadderFrame;
    // The ladder frame must exist and also be the active one, otherwise the bars of a frame in the
    // background would change. The window test on the inputs bar keeps the toggle from running
    // before that bar has been created.
    if (!view || !frame || active != frame || !frame->m_toolBarInputs.IsWindow())
        return;
    // The new state is the opposite of what the frame reports now, so no copy of it is kept here.
    frame->ShowPaletteBars(!frame->PaletteBarsShown());
    // Must come before BuildPanelLayout: until the frame is laid out again, the view still has the
    // size it had before the bars changed.
    frame->RecalcLayout();
    view->BuildPanelLayout(1, 0, 0);
    // Repaints the whole frame, since both the bars and the panel may have moved.
    frame->Invalidate();
}
