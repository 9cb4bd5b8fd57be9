// The main frame: its bars and empty tree after creation, a new project's
// ladder frame, the station switch between kinds and within a kind (frame,
// menu, bars, title, view and published globals), the refusal while a
// station is monitored or simulated, the tree, and the exit question.
#include "tests/app/AppFixture.h"

#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "platform/CMenu.h"
#include "platform/GuiInput.h"
#include "platform/Resources.h"
#include "platform/Shell.h"
#include "tests/support/TestSupport.h"

namespace {

// Whether the main window's menu has an item with the id.
bool MenuHas(CMainFrame* frame, UINT nID)
{
    // GetMenuState gives -1 for an id it does not find, and MF_BYCOMMAND searches the submenus
    // too. A window without a menu counts as not having the item.
    CMenu* menu = frame->GetMenu();
    return menu && menu->GetMenuState(nID, MF_BYCOMMAND) != UINT(-1);
}

// Reads the expected text from the resources, so the tests compare against the string table
// instead of repeating its wording.
CString StringOf(UINT nID)
{
    CString text;
    text.LoadString(nID);
    return text;
}

// Adds nothing to AppFixture; it gives these tests a suite name of their own, while frame,
// NewProject(), AddStation() and Program() come from the base.
class MainFrameTest : public AppFixture {};

TEST_F(MainFrameTest, StartsWithBarsPicturesAndAnEmptyTree)
{
    EXPECT_EQ(5, frame->m_wndToolBar.GetCount());
    for (int i = 0; i < frame->m_wndToolBar.GetCount(); ++i) {
        // Items with id 0 are separators and have no picture, yet they count among the five.
        if (frame->m_wndToolBar.GetItemID(i) != 0) {
            EXPECT_TRUE(frame->m_wndToolBar.HasButtonPicture(i)) << i;
        }
    }
    EXPECT_EQ(ID_NEW_STATION, frame->m_wndStationBar.GetItemID(0));
    EXPECT_FALSE(frame->m_wndStationBar.IsVisible());
    EXPECT_FALSE(frame->m_wndFbdBar.IsVisible());
    EXPECT_EQ(4, frame->m_wndStatusBar.GetCount());
    EXPECT_EQ(1, frame->m_wndTabCtrl.GetPageCount());
    EXPECT_EQ(CString("Project"), frame->m_wndTabCtrl.GetPageTitle(0));
    CString caption;
    frame->m_wndDockBar.GetWindowText(caption);
    EXPECT_EQ(Gbk("\xe8\xa3\x85\xe5\x8d\xb8\xe7\xaa\x97\xe5\x8f\xa3"), caption);  // the docking bar's caption
    EXPECT_EQ(0u, frame->m_wndStationTree.GetCount());
    EXPECT_EQ(nullptr, frame->GetDocument());
    // -1 means nothing is shown, for the index as well as the kind, because 0 is already the first
    // station.
    EXPECT_EQ(-1, frame->m_nCurStation);
    EXPECT_EQ(-1, frame->m_nShownKind);
    EXPECT_EQ(nullptr, frame->m_pLadderFrame);
    EXPECT_EQ(nullptr, frame->m_pFbdFrame);
    EXPECT_TRUE(MenuHas(frame, ID_NEW_PROJECT));
    EXPECT_FALSE(MenuHas(frame, ID_SAVE_PROJECT));
}

// Every toolbar button has its tool tip and its status bar prompt, in the
// program's own set and in the English one.
TEST_F(MainFrameTest, ToolbarButtonsHaveTipsAndPrompts)
{
    // Gathers the button ids of all three bars while the program's own texts are in use, so the
    // same buttons can be looked up again in the English set below.
    std::vector<UINT> ids;
    for (CToolBar* bar : { &frame->m_wndToolBar, &frame->m_wndStationBar, &frame->m_wndFbdBar }) {
        for (int i = 0; i < bar->GetCount(); ++i) {
            if (bar->GetItemID(i) == 0)
                continue;
            ids.push_back(bar->GetItemID(i));
            EXPECT_FALSE(bar->GetButtonTip(i).IsEmpty()) << bar->GetItemID(i);
            EXPECT_FALSE(bar->GetButtonPrompt(i).IsEmpty()) << bar->GetItemID(i);
        }
    }
    // The language library stays in force until it is unloaded, so the test must end with
    // UnloadLanguageLibrary() or later tests would read English texts.
    ASSERT_TRUE(LoadLanguageLibrary("libradizudodu.so"));
    for (UINT id : ids) {
        // Part 0 of a command text is the status bar prompt and part 1 the tool tip, as the two
        // ID_NEW_PROJECT checks below show.
        EXPECT_FALSE(ResourceCommandText(id, 0).IsEmpty()) << id;
        EXPECT_FALSE(ResourceCommandText(id, 1).IsEmpty()) << id;
    }
    EXPECT_EQ(CString("New"), ResourceCommandText(ID_NEW_PROJECT, 1));
    EXPECT_EQ(CString("Create a new project"), ResourceCommandText(ID_NEW_PROJECT, 0));
    UnloadLanguageLibrary();
}

TEST_F(MainFrameTest, NewProjectShowsALadderStation)
{
    CHX5Doc* doc = NewProject();
    ASSERT_NE(nullptr, doc);
    ASSERT_EQ(1u, doc->GetStationList().size());
    EXPECT_EQ(CString("Station"), doc->GetStationList()[0].m_strName);
    ASSERT_NE(nullptr, frame->m_pLadderFrame);
    EXPECT_EQ(STATION_LADDER, frame->m_nShownKind);
    EXPECT_EQ(0, frame->m_nCurStation);
    EXPECT_TRUE(MenuHas(frame, ID_SAVE_PROJECT));
    EXPECT_TRUE(frame->m_wndStationBar.IsVisible());
    EXPECT_FALSE(frame->m_wndFbdBar.IsVisible());
    EXPECT_EQ(StringOf(IDS_CREATE_LADDER), frame->m_pLadderFrame->GetTitle());
    EXPECT_EQ(doc->GetCurrentLadProgram(), g_pActiveProgram);
    // Two items: the project root and its single station.
    EXPECT_EQ(2u, frame->m_wndStationTree.GetCount());
    HTREEITEM selected = frame->m_wndStationTree.GetSelectedItem();
    ASSERT_NE(nullptr, selected);
    // Item data is the station index plus one, so station 0 carries 1.
    EXPECT_EQ(1u, frame->m_wndStationTree.GetItemData(selected));
}

TEST_F(MainFrameTest, SwitchingKindsReplacesTheFrameMenuAndBars)
{
    CHX5Doc* doc = NewProject();
    // Adding a station does not show it; station 0 stays current until SelectStation(1).
    AddStation(STATION_FBD, "fbd");

    // Switching to another kind drops the old frame and clears its pointer, so exactly one of
    // m_pLadderFrame and m_pFbdFrame is set afterwards.
    ASSERT_TRUE(frame->SelectStation(1));
    EXPECT_EQ(nullptr, frame->m_pLadderFrame);
    ASSERT_NE(nullptr, frame->m_pFbdFrame);
    EXPECT_EQ(STATION_FBD, frame->m_nShownKind);
    // Menu 217: its own Close item and no ladder View items.
    EXPECT_TRUE(MenuHas(frame, ID_FILE_CLOSE));
    EXPECT_FALSE(MenuHas(frame, ID_CLOSE_PROJECT));
    EXPECT_FALSE(MenuHas(frame, ID_VIEW_IO));
    EXPECT_TRUE(frame->m_wndStationBar.IsVisible());
    EXPECT_TRUE(frame->m_wndFbdBar.IsVisible());
    EXPECT_EQ(StringOf(IDS_CREATE_FBD), frame->m_pFbdFrame->GetTitle());
    // The cast brings the FBD program to the base class pointer that GetTakeActiveProgram() is
    // compared with.
    EXPECT_EQ(static_cast<CProgramBase*>(doc->GetCurrentFbdProgram()), frame->GetTakeActiveProgram());
    EXPECT_EQ(STATION_FBD, frame->GetActiveKind());
    // The document survives the frame it was shown in.
    EXPECT_EQ(doc, frame->GetDocument());
    EXPECT_EQ(2u, doc->GetStationList().size());

    // Going back needs a new ladder frame, since the first was dropped. The menu, bars and
    // g_pActiveProgram must follow it.
    ASSERT_TRUE(frame->SelectStation(0));
    EXPECT_EQ(nullptr, frame->m_pFbdFrame);
    ASSERT_NE(nullptr, frame->m_pLadderFrame);
    EXPECT_TRUE(MenuHas(frame, ID_VIEW_IO));
    EXPECT_TRUE(MenuHas(frame, ID_CLOSE_PROJECT));
    EXPECT_FALSE(frame->m_wndFbdBar.IsVisible());
    EXPECT_EQ(doc->GetCurrentLadProgram(), g_pActiveProgram);
}

TEST_F(MainFrameTest, SameKindKeepsTheFrameAndRepointsTheView)
{
    CHX5Doc* doc = NewProject();
    AddStation(STATION_LADDER, "second");
    // Both pointers are taken before the switch, so comparing them afterwards shows that the same
    // frame and view were kept and just the view's program changed.
    CLadderFrame* ladderFrame = frame->m_pLadderFrame;
    CLADView* view = ladderFrame->GetLadderView();
    ASSERT_NE(nullptr, view);

    ASSERT_TRUE(frame->SelectStation(1));
    EXPECT_EQ(ladderFrame, frame->m_pLadderFrame);
    EXPECT_EQ(view, ladderFrame->GetLadderView());
    EXPECT_EQ(Program(1), view->m_pProgram);
    EXPECT_EQ(Program(1), g_pActiveProgram);
    EXPECT_EQ(1, doc->GetCurrentIndex());
}

TEST_F(MainFrameTest, MonitoringOrSimulatingRefusesTheSwitch)
{
    // Each row pairs a flag of the program, held as a pointer to member, with the refusal text
    // expected while it is set.
    struct Row {
        const char* name;
        int CProgramBase::*flag;
        UINT text;
    };
    const Row rows[] = {
        {"monitoring", &CProgramBase::m_bMonitoring, IDS_MONITOR_NO_SWITCH},
        {"simulating", &CProgramBase::m_bSimulating, IDS_SIMULATOR_NO_SWITCH},
    };
    NewProject();
    AddStation(STATION_FBD, "fbd");
    // Puts the tree selection on the current station, which is where a refused switch must return
    // it.
    frame->SelectTreeItem();
    for (const Row& row : rows) {
        // The flag alone is enough to cause the refusal, so no real monitoring or simulation has
        // to run.
        Program(0)->*row.flag = 1;
        CProgramBase* published = g_pActiveProgram;
        // The script must be in place before the click, because it answers the message box that
        // would otherwise wait for a user.
        ModalScript script;
        script.MessageBox(IDOK);
        // The user clicks the FBD station in the tree.
        HTREEITEM root = frame->m_wndStationTree.GetRootItem();
        // The root's first child is station 0 and its next sibling is station 1, the FBD one.
        HTREEITEM fbd = frame->m_wndStationTree.GetNextSiblingItem(
            frame->m_wndStationTree.GetChildItem(root));
        frame->m_wndStationTree.SelectItem(fbd);
        // The selection has already moved to the FBD item here; this message makes the frame act
        // on it. Exactly one message box must appear.
        frame->SendMessage(WM_TREE_SELECT);
        ASSERT_EQ(1u, script.messageTexts.size()) << row.name;
        EXPECT_EQ(StringOf(row.text), script.messageTexts[0]) << row.name;
        EXPECT_EQ(0, frame->m_nCurStation) << row.name;
        EXPECT_NE(nullptr, frame->m_pLadderFrame) << row.name;
        EXPECT_EQ(published, g_pActiveProgram) << row.name;
        HTREEITEM selected = frame->m_wndStationTree.GetSelectedItem();
        // The refusal has to move the selection back as well, or the tree would point at a station
        // that is not shown.
        EXPECT_EQ(1u, frame->m_wndStationTree.GetItemData(selected)) << row.name;
        // Cleared so that the next row tests its own flag alone.
        Program(0)->*row.flag = 0;
    }
}

TEST_F(MainFrameTest, TreeContextMenuOpensAtThePointer)
{
    NewProject();
    HTREEITEM root = frame->m_wndStationTree.GetRootItem();
    frame->m_wndStationTree.SelectItem(frame->m_wndStationTree.GetChildItem(root));
    ASSERT_TRUE(SetCursorPos(130, 95));
    ModalScript script;
    // Answering with 0 picks no command, so opening the menu has no further effect.
    script.PopupMenu(0);
    frame->SendMessage(WM_TREE_CONTEXT);
    ASSERT_EQ(1u, script.popupPoints.size());
    // The menu must open at the pointer's screen position, not at the selected item.
    EXPECT_EQ(CPoint(130, 95), script.popupPoints[0]);
}

TEST_F(MainFrameTest, TreeItemsCarryTheStationIndexPlusOne)
{
    NewProject();
    AddStation(STATION_FBD, "second");
    AddStation(STATION_LADDER, "third");
    HTREEITEM root = frame->m_wndStationTree.GetRootItem();
    // The root carries 0, which the plus one keeps free of any station index.
    EXPECT_EQ(0u, frame->m_wndStationTree.GetItemData(root));
    EXPECT_EQ(CString("New Project"), frame->m_wndStationTree.GetItemText(root));
    // Three stations must give 1, 2 and 3, which leaves the counter at 4. That final check also
    // catches a missing or extra item.
    DWORD expected = 1;
    for (HTREEITEM item = frame->m_wndStationTree.GetChildItem(root); item;
         item = frame->m_wndStationTree.GetNextSiblingItem(item))
        EXPECT_EQ(expected++, frame->m_wndStationTree.GetItemData(item));
    EXPECT_EQ(4u, expected);
    // The name is that of the station added last, although station 0 is still the current one.
    EXPECT_EQ(CString("third"), frame->m_strStationName);

    // A click on the root changes nothing.
    frame->m_wndStationTree.SelectItem(root);
    frame->SendMessage(WM_TREE_SELECT);
    EXPECT_EQ(0, frame->m_nCurStation);
}

TEST_F(MainFrameTest, ClosingAsksAboutAModifiedProject)
{
    CHX5Doc* doc = NewProject();
    doc->SetModifiedFlag();
    {
        ModalScript script;
        // Cancel must keep both the window and the document, so the same frame can be asked again
        // below.
        script.MessageBox(IDCANCEL);
        frame->SendMessage(WM_CLOSE);
        ASSERT_EQ(1u, script.messageTexts.size());
        EXPECT_EQ(StringOf(IDS_FILE_MODIFIED), script.messageTexts[0]);
        EXPECT_EQ(UINT(MB_YESNOCANCEL | MB_ICONQUESTION), script.messageTypes[0]);
    }
    // An ASSERT, because the rest of the test goes on using `frame`, which must still exist.
    ASSERT_EQ(frame, CMainFrame::Get());
    EXPECT_EQ(doc, frame->GetDocument());
    {
        ModalScript script;
        script.MessageBox(IDNO);
        frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(1u, script.messageTexts.size());
    }
    // After No the frame is gone, so the `frame` pointer must not be used from here on; Get() is
    // asked instead.
    EXPECT_EQ(nullptr, CMainFrame::Get());
}

} // namespace

namespace {

// The key a menu text shows after its tab ("Ctrl+N", "F1", "Del", " Space"),
// as a virtual key and its flags; FALSE when the text shows none.
bool ShownKey(const CString& text, UINT& vk, UINT& flags)
{
    // Takes the text after the tab, strips the Ctrl prefix into flags, and then maps the rest to a
    // virtual key. For example, "Save\tCtrl+S" gives 'S' with MK_CONTROL. Without a tab it returns
    // early and leaves vk and flags untouched.
    const int tab = text.Find('\t');
    if (tab < 0)
        return false;
    CString key = text.Mid(tab + 1);
    // Some texts have a blank after the tab, as in " Space", which would not match the key names
    // below.
    key.Trim();
    flags = 0;
    if (key.Left(5) == "Ctrl+") {
        flags = MK_CONTROL;
        key = key.Mid(5);
    }
    // A single character serves as its own virtual key, which holds for capital letters and
    // digits. A name that is not known gives 0.
    vk = key == "Del" ? VK_DELETE : key == "Space" ? VK_SPACE : key.GetLength() == 1 ? UINT(key[0]) : 0;
    // "F10" gives VK_F1 + 10 - 1. The length test keeps a lone "F", as left over from "Ctrl+F", a
    // letter.
    if (key.GetLength() >= 2 && key[0] == 'F')
        vk = VK_F1 + UINT(atoi(key.Mid(1).GetString())) - 1;
    return vk != 0;
}

// Save and Open have a key of their own id that runs the same command.
UINT SameCommand(UINT id)
{
    // Maps the shortcut's id to the menu's id before the two are compared; other ids pass through
    // unchanged.
    return id == ID_FILE_SAVE ? ID_SAVE_PROJECT : id == ID_FILE_OPEN ? ID_OPEN_PROJECT : id;
}

// Returns how many items show a key.
int ExpectShownKeysWork(CMainFrame* frame, CMenu* menu, const char* kind)
{
    int shown = 0;
    // Walks the menu by position and goes down into submenus, adding up their counts. A null menu
    // gives 0, which the caller's minimum then reports as a failure.
    for (UINT i = 0; menu && i < menu->GetMenuItemCount(); ++i) {
        if (CMenu* sub = menu->GetSubMenu(int(i))) {
            shown += ExpectShownKeysWork(frame, sub, kind);
            continue;
        }
        CString text;
        menu->GetMenuString(i, text, MF_BYPOSITION);
        UINT vk = 0, flags = 0;
        if (!ShownKey(text, vk, flags))
            continue;
        ++shown;
        // Failures are reported per item without stopping, so one run names every wrong key.
        EXPECT_EQ(menu->GetMenuItemID(int(i)), SameCommand(ShortcutCommandOf(frame, vk, flags)))
            << kind << ": " << text.GetString();
    }
    return shown;
}

} // namespace

// Every key a menu shows beside an item sends that item's command on the
// station kind whose menu shows it; Ctrl with a letter that the ladder menu
// does not show stays the ladder view's letter.
TEST_F(MainFrameTest, EveryShortcutAMenuShowsSendsItsCommand)
{
    NewProject();
    AddStation(STATION_FBD, "fbd");
    for (int language = 0; language < 2; ++language) {
        if (language == 1) {
            ASSERT_TRUE(LoadLanguageLibrary("libradizudodu.so"));
        }
        // Each pass begins on station 0, so both selections change the kind and thus replace the
        // menu after the language library is loaded.
        ASSERT_TRUE(frame->SelectStation(1));
        // The minimum keeps the check from passing on a menu that shows no keys, where no
        // comparison would be made.
        EXPECT_LT(10, ExpectShownKeysWork(frame, frame->GetMenu(), "FBD"));
        ASSERT_TRUE(frame->SelectStation(0));
        EXPECT_LT(10, ExpectShownKeysWork(frame, frame->GetMenu(), "ladder"));
        EXPECT_EQ(0u, ShortcutCommandOf(frame, 'M', MK_CONTROL));
        EXPECT_EQ(0u, ShortcutCommandOf(frame, 'I', MK_CONTROL));
    }
    UnloadLanguageLibrary();
    ASSERT_TRUE(frame->SelectStation(1));

    // Ctrl+I on the FBD station switches its simulation on and off.
    CProgramBase* fbd = Program(1);
    ASSERT_TRUE(SimulateShortcut(frame, 'I', MK_CONTROL));
    EXPECT_TRUE(fbd->m_bSimulating);
    // The second press must undo the first, which also leaves no simulation running when the test
    // ends.
    ASSERT_TRUE(SimulateShortcut(frame, 'I', MK_CONTROL));
    EXPECT_FALSE(fbd->m_bSimulating);
}
