// Command routing and enabling: every id of every menu, toolbar and
// accelerator reaches a handler in each state of the program (no project,
// ladder station, FBD station); device commands reach the method of the
// current kind's station frame; the enable and check rules hold as tables
// of program flags.
#include "tests/app/AppFixture.h"

#include "app/CommandRules.h"
#include "fbd/CFBDFrame.h"
#include "ladder/CLADView.h"
#include "ladder/CLADView_Editors.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CCmdUI.h"
#include "platform/ModalHost.h"
#include "platform/Shell.h"

#include <set>
#include <vector>

namespace {

// Descends into popups and takes only their children: a popup's own id is left out, as are
// separators and items with id 0, none of which a user can send. The ids are added to the caller's
// set, so several menus can be collected into one.
void CollectMenuIds(const std::vector<MenuItemTemplate>& items, std::set<UINT>& ids)
{
    for (const MenuItemTemplate& item : items) {
        if (item.IsPopup())
            CollectMenuIds(item.children, ids);
        else if (!item.IsSeparator() && item.id != 0)
            ids.insert(item.id);
    }
}

// The ids a user can send in a state: its menu, the shown toolbars, the
// tree's context menu and the accelerators.
std::set<UINT> IdsOf(UINT menu, std::initializer_list<UINT> toolbars, bool treeMenu)
{
    // A set, because the same command may sit in a menu, on a toolbar and on a key; each id is
    // then tested once per state.
    std::set<UINT> ids;
    // The lookups here are dereferenced at once, so the menu and toolbar ids passed in must name
    // templates that exist in the resources.
    CollectMenuIds(ResourceFindMenu(menu)->items, ids);
    if (treeMenu)
        CollectMenuIds(ResourceFindMenu(IDR_TREE_MENU)->items, ids);
    for (UINT bar : toolbars) {
        // A zero in a toolbar's list is not a command. Left in, it would be probed for a handler
        // like a real id.
        for (UINT id : ResourceFindToolbar(bar)->commands) {
            if (id)
                ids.insert(id);
        }
    }
    // The accelerators come from IDR_MAINFRAME whatever menu was asked for. That is why
    // station-only keys turn up in the "no project" set and ExpectEveryIdHandled has to skip them.
    for (const AccelEntry& entry : ResourceFindAccelerators(IDR_MAINFRAME)->entries)
        ids.insert(entry.command);
    return ids;
}

// Accelerators that only a station frame or view takes.
const std::set<UINT> kStationOnlyAccelerators = {
    ID_PANEL_VIEW, ID_CANCEL_TOOL, ID_EDIT_SELECT_ALL, ID_EDIT_COPY,
    ID_EDIT_CUT, ID_EDIT_PASTE, ID_DELETE, ID_PROPERTIES, ID_ZOOM_IN, ID_ZOOM_OUT,
};

// Accelerators that only the ladder view takes; FBD stations leave them unused.
const std::set<UINT> kLadderOnlyAccelerators = {};

// Answers every modal a command opens with its cancel, so each command can
// be sent as a user sends it; keeps the message texts.
class RefusingHost : public ModalHost {
public:
    // Install hands back the host it replaces, and the destructor puts that one back, so hosts
    // must be destroyed in the reverse order of their creation. The messages vector is declared
    // before m_pPrevious and is therefore already constructed when this host becomes reachable.
    RefusingHost() : m_pPrevious(ModalHost::Install(this)) {}
    ~RefusingHost() override { ModalHost::Install(m_pPrevious); }
    int RunDialog(CDialog*) override { return IDCANCEL; }
    int MessageBox(const CString& text, const CString&, UINT) override
    {
        // The text is kept before the box is answered, so ExpectNoIdNotBuilt can look at it once
        // the command has returned.
        messages.push_back(text);
        return IDCANCEL;
    }
    int RunFileDialog(CFileDialog*) override { return IDCANCEL; }
    int RunPrintDialog(CPrintDialog*) override { return IDCANCEL; }
    int RunPrintPreview(CPrintPreview*) override { return IDCANCEL; }
    // Zero is the result of a popup menu closed without a choice, so no further command follows
    // from it.
    UINT TrackPopupMenu(CMenu*, CPoint, CWnd*) override { return 0; }
    // Refusing the document keeps the program in the state whose ids are being walked.
    BOOL OpenDocument(const CString&) override { return FALSE; }

    std::vector<CString> messages;

private:
    ModalHost* m_pPrevious;
};

// Commands that end the state they are sent in: the program, the project or
// the recent project they would open instead.
const std::set<UINT> kLeavingCommands = {
    ID_APP_EXIT, ID_CLOSE_PROJECT, ID_FILE_CLOSE, ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE2,
    ID_FILE_MRU_FILE3, ID_FILE_MRU_FILE4,
};

class RoutingTest : public AppFixture {
protected:
    // Probes with CN_PROBE_COMMAND instead of sending the command, so the ids in kLeavingCommands
    // stay in the check here, unlike in ExpectNoIdNotBuilt. The kind only decides which
    // accelerators are excused.
    void ExpectEveryIdHandled(const std::set<UINT>& ids, const char* state, int kind)
    {
        for (UINT id : ids) {
            if (kind == STATION_NONE && kStationOnlyAccelerators.count(id))
                continue;
            // The set is empty at present, so this skips nothing; an id added to it is excused on
            // FBD stations only and must still be handled on a ladder station.
            if (kind == STATION_FBD && kLadderOnlyAccelerators.count(id))
                continue;
            // EXPECT rather than ASSERT, so one run reports all the unhandled ids of a state.
            EXPECT_TRUE(frame->OnCmdMsg(id, CN_PROBE_COMMAND, nullptr)) << state << " id " << id;
        }
    }

    // Each id sent as a menu item or key sends it (a disabled one does not
    // run); none may answer "This command is not available yet.".
    void ExpectNoIdNotBuilt(const std::set<UINT>& ids, const char* state)
    {
        // Loaded from the resources rather than written out, so the comparison follows the text
        // the program would show.
        CString notBuilt;
        notBuilt.LoadString(IDS_NOT_BUILT);
        for (UINT id : ids) {
            // Sending one of these would leave the remaining ids running in a different state from
            // the one named in the failure message.
            if (kLeavingCommands.count(id))
                continue;
            // A new host for each id: its messages hold only what this command showed, and the
            // former host is back before the next one starts.
            RefusingHost host;
            // Must come before the command, or an id recorded earlier would be blamed on this one.
            ResetLastCommandNotBuilt();
            Command(id);
            // Two checks on the same fault: the recorded id, and below it the texts of the message
            // boxes. Either one alone would miss a command that gives only the other sign.
            EXPECT_EQ(0u, LastCommandNotBuilt()) << state << " id " << id;
            for (const CString& text : host.messages)
                EXPECT_NE(notBuilt, text) << state << " id " << id;
        }
    }

    // The enable state an item gets through routing.
    CCmdUI Update(UINT nID)
    {
        // A fresh item for each query, returned by value. Callers can tell an item that was
        // disabled through routing (m_bEnableChanged set, m_bEnabled clear) from one that nothing
        // touched.
        CCmdUI ui;
        ui.m_nID = nID;
        ui.DoUpdate(frame, TRUE);
        return ui;
    }
};

// Walks the three states in one program, so the order matters: the empty frame has to be probed
// before NewProject, which supplies the ladder station at index 0. The added FBD station gets
// index 1.
TEST_F(RoutingTest, EveryMenuToolbarAndAcceleratorIdReachesAHandler)
{
    ExpectEveryIdHandled(IdsOf(IDR_MAINFRAME, {IDR_MAINFRAME}, false), "no project", STATION_NONE);
    NewProject();
    ExpectEveryIdHandled(IdsOf(IDR_LADDER_MENU, {IDR_MAINFRAME, IDR_STATION_BAR}, true), "ladder",
                         STATION_LADDER);
    AddStation(STATION_FBD, "fbd");
    // An ASSERT, because with the ladder station still current the FBD ids would be tested against
    // the wrong frame.
    ASSERT_TRUE(frame->SelectStation(1));
    ExpectEveryIdHandled(IdsOf(IDR_FBD_MENU, {IDR_MAINFRAME, IDR_STATION_BAR, IDR_FBD_BAR}, true),
                         "fbd", STATION_FBD);
}

// Every id a user can send, in each state, does what it does or nothing:
// none reaches "not available yet". On a ladder station the FBD view's
// zoom keys and Properties are shown disabled.
TEST_F(RoutingTest, NoIdReachesNotAvailableYet)
{
    ExpectNoIdNotBuilt(IdsOf(IDR_MAINFRAME, {IDR_MAINFRAME}, false), "no project");
    NewProject();
    // Checked before the ladder commands are sent, while the project is still as NewProject left
    // it. Both flags are needed: m_bEnabled alone would not show that routing had set the state.
    for (UINT id : {ID_PROPERTIES, ID_ZOOM_IN, ID_ZOOM_OUT}) {
        const CCmdUI ui = Update(id);
        EXPECT_TRUE(ui.m_bEnableChanged && !ui.m_bEnabled) << "ladder id " << id;
    }
    ExpectNoIdNotBuilt(IdsOf(IDR_LADDER_MENU, {IDR_MAINFRAME, IDR_STATION_BAR}, true), "ladder");
    // The ladder commands have all been sent by now; this makes sure none of them closed the
    // project that the FBD part adds its station to.
    ASSERT_NE(nullptr, frame->GetDocument());
    AddStation(STATION_FBD, "fbd");
    ASSERT_TRUE(frame->SelectStation(1));
    ExpectNoIdNotBuilt(IdsOf(IDR_FBD_MENU, {IDR_MAINFRAME, IDR_STATION_BAR, IDR_FBD_BAR}, true), "fbd");
}

// Works in two steps: the route table is compared with the expected methods without calling any,
// then one command per kind is really sent to see that the route is followed.
TEST_F(RoutingTest, DeviceCommandsReachTheFrameMethodOfTheStationKind)
{
    // Holds one method pointer per frame class because the two frames name some of the methods
    // differently. A null fbd entry says that the route must have no FBD method, as for
    // ID_COMPARE.
    struct Row {
        UINT id;
        void (CLadderFrame::*ladder)();
        void (CFBDFrame::*fbd)();
    };
    const Row rows[] = {
        {ID_WRITE, &CLadderFrame::OnWrite, &CFBDFrame::OnWrite},
        {ID_READ, &CLadderFrame::OnRead, &CFBDFrame::OnRead},
        {ID_LINK, &CLadderFrame::OnLink, &CFBDFrame::OnLink},
        {ID_PROGRAM_TO_SD, &CLadderFrame::OnCopyRelayToSd, &CFBDFrame::OnRelayToSD},
        {ID_PASSWORD, &CLadderFrame::OnPassword, &CFBDFrame::OnPasswordSet},
        {ID_MODULE_PASSWORD, &CLadderFrame::OnPasswordSettings, &CFBDFrame::OnModulePasswords},
        {ID_TREE_SIMULATOR, &CLadderFrame::OnSimulator, &CFBDFrame::OnSimulator},
        {ID_QUIT, &CLadderFrame::OnQuit, &CFBDFrame::OnQuit},
        {ID_COMPARE, &CLadderFrame::OnCompare, nullptr},
        {ID_CLEAR_COMMENTS, &CLadderFrame::OnClearComments, nullptr},
    };
    for (const Row& row : rows) {
        // The ASSERT that follows guards the two comparisons, which dereference the route.
        const CMainFrame::FrameRoute* route = CMainFrame::FindFrameRoute(row.id);
        ASSERT_NE(nullptr, route) << row.id;
        EXPECT_TRUE(route->pLadder == row.ladder) << row.id;
        EXPECT_TRUE(route->pFbd == row.fbd) << row.id;
    }

    // A linked HX5 station of each kind: the command runs the frame's method.
    NewProject();
    AddStation(STATION_FBD, "fbd");
    // The ladder frame's Symbol command shows the view's symbol window; the
    // FBD frame's Read refuses a second read while one is under way.
    ASSERT_TRUE(frame->SelectStation(0));
    // The link is faked by setting the program's flag; no device takes part.
    Program(0)->m_bLinked = 1;
    Command(ID_SYMBOL);
    CLADView* view = frame->m_pLadderFrame->GetLadderView();
    ASSERT_NE(nullptr, view);
    // Stops here when the command made no window, since the next line dereferences it.
    ASSERT_TRUE(view->m_pSymbolDlg);
    EXPECT_TRUE(view->m_pSymbolDlg->IsShown());

    ASSERT_TRUE(frame->SelectStation(1));
    Program(1)->m_bLinked = 1;
    // Stands for a read already under way, so the command is expected to end in the error dialog
    // scripted below instead of starting another.
    Program(1)->m_bUploading = 1;
    ModalScript script;
    // Has to be scripted before the command is sent, because the dialog runs inside that call.
    script.Dialog(IDD_ERROR, IDOK);
    // Clears what earlier commands may have recorded, so the check after Read speaks for Read
    // alone.
    ResetLastCommandNotBuilt();
    Command(ID_READ);
    EXPECT_EQ(0u, LastCommandNotBuilt());
    // Puts the faked state back, as there is no read that would end and clear it.
    Program(1)->m_bUploading = 0;
}

TEST_F(RoutingTest, WithoutAProjectRoutedItemsAreDisabledAndDoNothing)
{
    for (UINT id : {ID_WRITE, ID_READ, ID_LINK, ID_EDIT_UNDO, ID_MONITOR, ID_SAVE_PROJECT,
                    ID_NEW_STATION, ID_RTC_SET}) {
        CCmdUI ui = Update(id);
        // Asks for an explicit disable: an item that routing had left alone would fail here.
        EXPECT_TRUE(ui.m_bEnableChanged) << id;
        EXPECT_FALSE(ui.m_bEnabled) << id;
    }
    // The counter-check: these two work without a project, so the loop above cannot pass merely
    // because everything is disabled.
    EXPECT_TRUE(Update(ID_HOW_TO).m_bEnabled);
    EXPECT_TRUE(Update(ID_NEW_PROJECT).m_bEnabled);
    // Calls the router directly, past the enable state that would hold back a menu item, to show
    // that it does nothing when there is no station frame.
    frame->RouteToStationFrame(ID_WRITE);
    EXPECT_EQ(0u, LastCommandNotBuilt());
}

TEST_F(RoutingTest, TheViewTakesMonitorRunAndStopFirst)
{
    NewProject();
    // Run and Stop reach the station's frame: offline they drive the simulator.
    Command(ID_RUN);
    // The program is not linked, so Run starts the simulator; the flag is cleared again by Stop,
    // which leaves the station idle for the next step.
    EXPECT_TRUE(Program(0)->m_bSimulating);
    Command(ID_STOP);
    EXPECT_FALSE(Program(0)->m_bSimulating);
    ModalScript script;
    // Ctrl+O with or without a station frame opens the project dialog.
    script.FileDialog("");
    Command(ID_FILE_OPEN);
}

// ---- rules as tables of flags ----

StationFlags Ladder()
{
    // The base of most rows: an idle, unlinked HX5 ladder station with an active frame. Flags not
    // set here keep their defaults, so a row only has to add what it is about.
    StationFlags f;
    f.bDocument = TRUE;
    f.nKind = STATION_LADDER;
    f.bProgram = TRUE;
    f.bActiveFrame = TRUE;
    f.bHx5Series = TRUE;
    return f;
}

// Differs from Ladder() in the kind alone. When a ladder row and an FBD row with the same added
// flags expect different results, the kind is the reason.
StationFlags Fbd()
{
    StationFlags f = Ladder();
    f.nKind = STATION_FBD;
    return f;
}

// One expectation about one command; name appears in the failure message. Note that 0 and -1
// differ: 0 means the rule disables or unchecks the item, -1 means it must not set that property
// at all.
struct RuleRow {
    const char* name;
    UINT id;
    StationFlags flags;
    int enabled; // 1, 0, or -1 when the rule leaves it alone
    int checked; // 1, 0, or -1
};

// Takes the flags by value and returns the changed copy, so calls nest: With(With(Ladder(),
// bLinked), bSimulating) has both set. It can only set a flag; HX4() is there to clear one.
StationFlags With(StationFlags f, BOOL StationFlags::*flag)
{
    f.*flag = TRUE;
    return f;
}

// Sets the code as given, without masking. The I/O link rows use this: 0xB0 is 0x30 with bit 0x80
// added and is accepted while simulated, while 0x31 is refused.
StationFlags WithModel(StationFlags f, int code)
{
    f.nModelCode = code;
    return f;
}

// Relies on a default StationFlags describing a program without a document. Write must be disabled
// for it, How To enabled.
StationFlags NoDocument()
{
    return StationFlags();
}

// Clears the series flag that Ladder() and Fbd() set, for commands that need an HX5: a linked
// station may copy to SD, but not after passing through here.
StationFlags HX4(StationFlags f)
{
    f.bHx5Series = FALSE;
    return f;
}

// Undo needs a depth and a valid slot: depth 1 with slot 0 is enabled; depth 0, slot -1 and depth
// 4 are not. Redo looks at its own count, so 3 enables it even with depth 0.
StationFlags LadderUndo(int depth, int slot, int redo)
{
    StationFlags f = Ladder();
    f.nUndoDepth = depth;
    f.nUndoSlot = slot;
    f.nRedoCount = redo;
    return f;
}

// Here undo and redo share one list. At position 1 of 1 there is a step to undo and none to redo;
// at 1 of 2 redo is enabled too.
StationFlags FbdUndo(int position, int count)
{
    StationFlags f = Fbd();
    f.nUndoPosition = position;
    f.nUndoCount = count;
    return f;
}

// Neighbouring rows often differ in a single flag, which shows what decides the result. A linked,
// simulating station may write on a ladder but not on FBD. Run and Stop are checked in opposition:
// idle gives Run 0 and Stop 1, simulating gives Run 1 and Stop 0. While monitoring, Run is checked
// yet disabled.
const RuleRow kRuleRows[] = {
    {"no document disables write", ID_WRITE, NoDocument(), 0, -1},
    {"ladder write needs a link", ID_WRITE, Ladder(), 0, -1},
    {"ladder write linked", ID_WRITE, With(Ladder(), &StationFlags::bLinked), 1, -1},
    {"ladder write while simulated", ID_WRITE, With(With(Ladder(), &StationFlags::bLinked), &StationFlags::bSimulating), 1, -1},
    {"fbd write while simulated", ID_WRITE, With(With(Fbd(), &StationFlags::bLinked), &StationFlags::bSimulating), 0, -1},
    {"ladder read while monitored", ID_READ, With(With(Ladder(), &StationFlags::bLinked), &StationFlags::bMonitoring), 0, -1},
    {"fbd read simulated", ID_READ, With(With(Fbd(), &StationFlags::bLinked), &StationFlags::bSimulating), 0, -1},
    {"link while monitored", ID_LINK, With(Ladder(), &StationFlags::bMonitoring), 0, -1},
    {"compare while monitored", ID_COMPARE, With(With(Ladder(), &StationFlags::bLinked), &StationFlags::bMonitoring), 0, -1},
    {"compare while uploading", ID_COMPARE, With(With(Ladder(), &StationFlags::bLinked), &StationFlags::bUploading), 0, -1},
    {"compare for fbd left alone", ID_COMPARE, Fbd(), -1, -1},
    {"tree simulator while monitored", ID_TREE_SIMULATOR, With(Ladder(), &StationFlags::bMonitoring), 0, -1},
    {"language while monitored", ID_LANGUAGE, With(Ladder(), &StationFlags::bMonitoring), 0, -1},
    {"language while downloading", ID_LANGUAGE, With(Ladder(), &StationFlags::bDownloading), 0, -1},
    {"run while monitored", ID_RUN, With(Ladder(), &StationFlags::bMonitoring), 0, 1},
    {"run while simulated", ID_RUN, With(Ladder(), &StationFlags::bSimulating), 1, 1},
    {"run idle", ID_RUN, Ladder(), 1, 0},
    {"stop idle", ID_STOP, Ladder(), 1, 1},
    {"stop simulated", ID_STOP, With(Fbd(), &StationFlags::bSimulating), 1, 0},
    {"select model unlinked", ID_SELECT_MODEL, Ladder(), 1, -1},
    {"select model linked", ID_SELECT_MODEL, With(Fbd(), &StationFlags::bLinked), 0, -1},
    {"sd on HX5 linked", ID_PROGRAM_TO_SD, With(Ladder(), &StationFlags::bLinked), 1, -1},
    {"sd on HX4 linked", ID_PROGRAM_TO_SD, With(HX4(Ladder()), &StationFlags::bLinked), 0, -1},
    {"iap on HX4 linked", ID_IAP_ENTER, With(HX4(Fbd()), &StationFlags::bLinked), 0, -1},
    {"network set on HX4", ID_NETWORK_SET, HX4(Ladder()), 0, -1},
    {"network set on HX5", ID_NETWORK_SET, Ladder(), 1, -1},
    {"io link tool 0x30 simulated", ID_IO_LINK_STATUS_TOOL, With(WithModel(Ladder(), 0xB0), &StationFlags::bSimulating), 1, 0},
    {"io link tool 0x74 monitored", ID_IO_LINK_STATUS_TOOL, With(WithModel(Fbd(), 0x74), &StationFlags::bMonitoring), 1, 0},
    {"io link tool 0x31", ID_IO_LINK_STATUS_TOOL, With(WithModel(Ladder(), 0x31), &StationFlags::bSimulating), 0, 0},
    {"io link tool idle", ID_IO_LINK_STATUS_TOOL, WithModel(Ladder(), 0x30), 0, 0},
    {"analog tool without inputs", ID_ANALOG_TOOL, With(WithModel(Ladder(), 0x08), &StationFlags::bSimulating), 0, 0},
    {"analog tool simulated", ID_ANALOG_TOOL, With(Ladder(), &StationFlags::bSimulating), 1, 0},
    {"pause checked while paused", ID_PAUSE, With(With(Ladder(), &StationFlags::bSimulating), &StationFlags::bPaused), 1, 1},
    {"pause off without simulation", ID_PAUSE, Ladder(), 0, 0},
    {"quit while monitored", ID_QUIT, With(Fbd(), &StationFlags::bMonitoring), 1, -1},
    {"quit idle", ID_QUIT, Ladder(), 0, -1},
    {"ladder undo depth 1", ID_EDIT_UNDO, LadderUndo(1, 0, 0), 1, -1},
    {"ladder undo depth 0", ID_EDIT_UNDO, LadderUndo(0, 0, 0), 0, -1},
    {"ladder undo slot -1", ID_EDIT_UNDO, LadderUndo(2, -1, 0), 0, -1},
    {"ladder undo depth 4", ID_EDIT_UNDO, LadderUndo(4, 1, 0), 0, -1},
    {"ladder redo 3", ID_EDIT_REDO, LadderUndo(0, 0, 3), 1, -1},
    {"ladder redo 0", ID_EDIT_REDO, LadderUndo(0, 0, 0), 0, -1},
    {"fbd undo at 1", ID_EDIT_UNDO, FbdUndo(1, 1), 1, -1},
    {"fbd redo at the end", ID_EDIT_REDO, FbdUndo(1, 1), 0, -1},
    {"fbd redo below the end", ID_EDIT_REDO, FbdUndo(1, 2), 1, -1},
    {"clear comments without comment rows", ID_CLEAR_COMMENTS, Ladder(), 0, -1},
    {"clear comments with comment rows", ID_CLEAR_COMMENTS, With(Ladder(), &StationFlags::bCommentRows), 1, -1},
    {"clear comments in panel mode", ID_CLEAR_COMMENTS,
     With(With(Ladder(), &StationFlags::bCommentRows), &StationFlags::bPanelMode), 0, -1},
    {"five contact checked", ID_FIVE_CONTACT, With(Ladder(), &StationFlags::bFiveContact), 1, 1},
    {"three contact unchecked", ID_THREE_CONTACT, With(Ladder(), &StationFlags::bFiveContact), 1, 0},
    {"three contact simulated", ID_THREE_CONTACT, With(Ladder(), &StationFlags::bSimulating), 0, 1},
    {"hmi text for fbd off while monitoring", ID_HMI_TEXT, With(Fbd(), &StationFlags::bMonitoring), 0, -1},
    {"hmi text for fbd while idle", ID_HMI_TEXT, Fbd(), 1, -1},
    {"print needs a station frame", ID_FILE_PRINT, Ladder(), 1, -1},
    {"how to always", ID_HOW_TO, NoDocument(), 1, -1},
};

// Needs no frame or project, as the rule is evaluated from the id and the flags alone; hence a
// plain TEST without the fixture.
TEST(RoutingRulesTest, EnableAndCheckFollowTheProgramFlags)
{
    for (const RuleRow& row : kRuleRows) {
        const ItemState state = EvaluateCommandRule(row.id, row.flags);
        // For an untouched property only the "set" flag is tested; the value beside it means
        // nothing then.
        if (row.enabled < 0) {
            EXPECT_FALSE(state.bSetEnable) << row.name;
        } else {
            EXPECT_TRUE(state.bSetEnable) << row.name;
            EXPECT_EQ(row.enabled, state.bEnable) << row.name;
        }
        if (row.checked < 0) {
            EXPECT_FALSE(state.bSetCheck) << row.name;
        } else {
            EXPECT_TRUE(state.bSetCheck) << row.name;
            EXPECT_EQ(row.checked, state.nCheck) << row.name;
        }
    }
}

// Covers what the table cannot: that the flags are gathered from the live program of the current
// station at each update. Fields are changed directly and the same ids asked again.
TEST_F(RoutingTest, UpdateHandlersReadTheCurrentStation)
{
    NewProject();
    AddStation(STATION_FBD, "fbd");
    EXPECT_FALSE(Update(ID_WRITE).m_bEnabled);
    Program(0)->m_bLinked = 1;
    // The only change since the last query is station 0's link, so this also shows that adding the
    // FBD station did not make it current.
    EXPECT_TRUE(Update(ID_WRITE).m_bEnabled);
    Program(0)->m_bMonitoring = 1;
    EXPECT_FALSE(Update(ID_WRITE).m_bEnabled);
    EXPECT_FALSE(Update(ID_LINK).m_bEnabled);
    // Monitoring is taken back before the switch, so station 0 is left without a running mode.
    Program(0)->m_bMonitoring = 0;

    ASSERT_TRUE(frame->SelectStation(1));
    Program(1)->m_bLinked = 1;
    Program(1)->m_bSimulating = 1;
    // Linked and simulating disables Write only because the station is FBD; the same flags on a
    // ladder would enable it, as the table says.
    EXPECT_FALSE(Update(ID_WRITE).m_bEnabled);
    EXPECT_TRUE(Update(ID_PAUSE).m_bEnabled);
    Program(1)->m_bSimulating = 0;
}

} // namespace
