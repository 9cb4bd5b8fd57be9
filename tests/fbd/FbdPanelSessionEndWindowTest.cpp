// The panel session of an FBD station ends where the user leaves it, driven
// with the mouse on the faceplate's keys over Q01 <- timer <- I01 built on
// the panel and an HMI screen showing the timer's preset: for each page
// that edits, an edit confirmed with OK, then one begun and not confirmed,
// the page left by each way a user has and come back to; the page shows
// the program's values and OK stores nothing the user did not confirm. The
// panel's changes are one undo step for the session, and the value page
// opened from the block editor's "Par" leaves no mark on the PARAMETER
// item.
#include "tests/fbd/FbdPanelWindowFixture.h"

#include "fbd/AllElements.h"
#include "link/RelayExchangeHost.h"
#include "panel/PanelPage.h"
#include "link/StationTimers.h"
#include "platform/CFile.h"
#include "platform/ProgramDir.h"
#include "tests/support/PanelPageText.h"
#include "tests/support/ModalScript.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <sstream>
#include <string>

namespace {

enum Leave { LEAVE_DIAGRAM, LEAVE_SWITCH, LEAVE_REBUILD, LEAVE_SIMULATION, LEAVE_UNDO };

const char* const kLeaveNames[] = {"the diagram and back", "another station and back", "a rebuilt machine",
                                   "a simulation started and stopped", "Undo"};

bool KeepsPage(Leave way) { return way == LEAVE_SWITCH || way == LEAVE_REBUILD || way == LEAVE_UNDO; }

// The diagram and a simulation show the status screen on return: the page
// is entered again, as a browsed HMI screen is after any way.
//
// Q01 <- a timer of mode 2 <- I01, built in the block editor from the menu.
const char kBuildTimer[] = "ESC OK SEL UP UP OK UP UP OK SEL OK UP OK";

struct PageRow {
    const char* page;
    const char* enter;  // from the status screen to the page ("HOLD": SEL held)
    const char* commit; // an edit confirmed with OK
    const char* open;   // an edit begun, not confirmed
    bool undo;          // the page is there again after an Undo
    bool kept;          // the page stays where the panel stays (HMI browsing ends)
    bool again;         // entered again, the page is where the confirmed edit left it
};

class FbdPanelSessionEndTest : public FbdPanelWindowFixture {
protected:
    void SetUp() override
    {
        FbdPanelWindowFixture::SetUp();
        ASSERT_TRUE(app->OpenGlyphFont());
        m_dir = MakeTestDir("FbdPanelSessionEndTest");
    }

    // Places an HMI block enabled by I01 whose screen shows T01's preset,
    // and builds the timer on the panel.
    void BuildStation()
    {
        Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
        Place(ID_FBD_PLACE_HMI, CPoint(400, 300));
        Command(ID_FBD_TOOL_WIRE);
        ClickPin(PinAt("I01", 0, PIN_OUTPUT));
        ClickPin(PinAt("H01", 1, PIN_INPUT));
        Command(ID_FBD_TOOL_SELECT);
        CHMI* hmi = dynamic_cast<CHMI*>(Element("H01"));
        ASSERT_NE(nullptr, hmi);
        std::memset(hmi->m_chScreen, ' ', sizeof hmi->m_chScreen);
        std::memcpy(hmi->m_chScreen, "\xF0T01 1", 6);
        Command(ID_PANEL_VIEW);
        ASSERT_TRUE(program->m_bPanelMode);
        Keys(kBuildTimer);
        timer = program->m_strEditorElement;
        ASSERT_NE(nullptr, Element(timer.GetString()));
        Diagram();
    }

    void Keys(const std::string& script)
    {
        std::istringstream in(script);
        std::string name;
        while (in >> name) {
            if (name == "HOLD") {
                // SEL held past the hold's deadline: the HMI screens.
                SimulateMouse(view, WM_LBUTTONDOWN, ClientOfKey(PANEL_KEY_SEL));
                Tick();
                SimulateMouse(view, WM_LBUTTONUP, ClientOfKey(PANEL_KEY_SEL));
                continue;
            }
            const int key = PanelKeyFromName(name.c_str());
            ASSERT_NE(PANEL_KEY_NONE, key) << name;
            Click(key);
        }
    }
    void Tick() { view->SendMessage(WM_TIMER, TIMER_PANEL_BLINK); }
    void Wait()
    {
        for (int n = 0; n < 12; ++n)
            Tick();
    }
    void Diagram()
    {
        ModalScript script;
        script.Dialog(0, IDCANCEL);
        Command(ID_DIAGRAM_VIEW);
    }
    void Panel()
    {
        Command(ID_PANEL_VIEW);
        ASSERT_TRUE(program->m_bPanelMode);
    }
    std::string Page() { return PanelPageText(view->m_panel.Machine()); }
    std::string Saved()
    {
        const std::string path = m_dir + "/station.bin";
        {
            CFile file;
            EXPECT_TRUE(file.Open(FromOsPath(path), CFile::modeCreate | CFile::modeWrite));
            program->Save(&file);
        }
        return ReadFileBytes(path);
    }

    void LeaveAndReturn(Leave way)
    {
        switch (way) {
        case LEAVE_DIAGRAM:
            Diagram();
            Panel();
            break;
        case LEAVE_SWITCH:
            // The fixture's station is the project's second; the third is
            // another FBD station.
            ASSERT_TRUE(frame->SelectStation(2));
            ASSERT_TRUE(frame->SelectStation(1));
            fbdFrame = frame->m_pFbdFrame;
            view = fbdFrame->GetFbdView();
            break;
        case LEAVE_REBUILD:
            view->m_panel.Detach();
            break;
        case LEAVE_SIMULATION:
            Command(ID_SIMULATOR);
            ASSERT_TRUE(program->m_bSimulating);
            Keys("OK");
            Command(ID_SIMULATOR);
            break;
        case LEAVE_UNDO:
            Command(ID_EDIT_UNDO);
            break;
        }
        Wait();
    }

    void Run(const PageRow& row, Leave way)
    {
        SCOPED_TRACE(std::string(row.page) + ", left by " + kLeaveNames[way]);
        Panel();
        Keys(row.enter);
        Wait();
        const std::string entered = Page(), enteredBytes = Saved();
        Keys(row.commit);
        Wait();
        const std::string committed = Page(), committedBytes = Saved();
        ASSERT_NE(enteredBytes, committedBytes) << "the confirmed edit is stored";
        Keys(row.open);
        ASSERT_NE(committed, Page()) << "the edit begun shows";
        LeaveAndReturn(way);
        const bool undone = way == LEAVE_UNDO, kept = KeepsPage(way) && row.kept;
        if (kept) {
            EXPECT_EQ(undone ? entered : committed, Page());
        }
        Keys("OK");
        Wait();
        EXPECT_TRUE((undone ? enteredBytes : committedBytes) == Saved()) << "OK stored nothing unconfirmed";
        if (!kept && row.again) {
            Keys(row.enter);
            Wait();
            EXPECT_EQ(undone ? entered : committed, Page());
        }
        Keys("ESC ESC ESC ESC");
        Diagram();
    }

    CString timer;
    std::string m_dir;
};

const PageRow kPages[] = {
    {"an HMI field", "HOLD", "SEL SEL UP OK", "SEL UP", true, false, true},
    {"the parameter item's value", "ESC DOWN OK", "DOWN SEL UP OK", "SEL UP", true, true, true},
    // Entered again, the editor starts from Q01; Undo takes away the block
    // the editor shows.
    {"the block editor", "ESC OK", "SEL UP UP OK UP UP OK", "SEL UP", false, true, false},
};

TEST_F(FbdPanelSessionEndTest, EveryEditingPageLeftEveryWayShowsTheProgramAndStoresNothingUnconfirmed)
{
    BuildStation();
    AddStation(STATION_FBD, "second");
    for (const PageRow& row : kPages)
        for (Leave way : {LEAVE_DIAGRAM, LEAVE_SWITCH, LEAVE_REBUILD, LEAVE_SIMULATION, LEAVE_UNDO})
            if (way != LEAVE_UNDO || row.undo)
                Run(row, way);
}

// Building Q01 <- timer <- I01 on the panel from an empty diagram is one
// undo step, taken when the diagram comes back: Undo gives the diagram
// before the panel, Redo the one the panel left; no step in between.
TEST_F(FbdPanelSessionEndTest, ABlockBuiltOnThePanelIsOneUndoStep)
{
    const int undo = program->m_nUndoPosition;
    const std::string before = Saved();
    Panel();
    Keys(kBuildTimer);
    const CString block = program->m_strEditorElement, source = program->PanelPinSource(block, 1);
    ASSERT_FALSE(source.IsEmpty());
    EXPECT_EQ(undo, program->m_nUndoPosition) << "nothing recorded while the panel shows";
    Diagram();
    const std::string built = Saved();
    EXPECT_EQ(undo + 1, program->m_nUndoPosition);
    Command(ID_EDIT_UNDO);
    EXPECT_TRUE(before == Saved()) << "the diagram before the panel";
    EXPECT_EQ(nullptr, Element(block.GetString()));
    Command(ID_EDIT_REDO);
    EXPECT_TRUE(built == Saved());
    EXPECT_EQ(source, program->PanelPinSource(block, 1));
}

// A value page opened from the block editor's "Par" and left for the
// diagram while a value is edited: the PARAMETER item entered afterwards is
// the item's own page, whose ESC goes back to the menu.
TEST_F(FbdPanelSessionEndTest, TheParPageLeftForTheDiagramLeavesNoMarkOnTheParameterItem)
{
    Panel();
    Keys(kBuildTimer);
    for (int n = 0; n < 8 && program->m_nPanelCursor / LCD_COLUMNS != 3; ++n)
        Keys("DOWN");
    Keys("OK");
    ASSERT_TRUE(program->m_bEditorValuePage) << "the timer's value page";
    Keys("DOWN SEL UP");
    const std::string bytes = Saved();
    Diagram();
    EXPECT_TRUE(bytes == Saved()) << "the value stepped is not stored";
    Panel();
    Keys("ESC DOWN OK");
    EXPECT_EQ(PANEL_PAGE_FBD_ITEM, view->m_panel.Machine()->PageId()) << "the PARAMETER item's page";
    Keys("ESC");
    EXPECT_EQ(PANEL_PAGE_MAIN_MENU, view->m_panel.Machine()->PageId());
}

} // namespace
