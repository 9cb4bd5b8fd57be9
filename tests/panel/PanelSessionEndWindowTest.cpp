// The panel session ends where the user leaves it, on a ladder station
// driven with the mouse on the faceplate's keys: for each page that edits,
// an edit confirmed with OK, then one begun and not confirmed; the page
// left by each way a user has (the diagram and back, another station and
// back, a rebuilt machine, a simulation, Undo) and come back to. The page
// then shows the program's values, and OK stores nothing the user did not
// confirm: the saved station is the one before leaving (before the
// confirmed edit, for Undo; its text and records, for a simulation).
#include "tests/panel/LadderPanelWindowFixture.h"

#include "link/RelayExchangeHost.h"
#include "panel/PanelPage.h"
#include "link/StationTimers.h"
#include "platform/CFile.h"
#include "platform/ProgramDir.h"
#include "tests/support/PanelPageText.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <sstream>
#include <string>

namespace {

enum Leave { LEAVE_DIAGRAM, LEAVE_SWITCH, LEAVE_REBUILD, LEAVE_SIMULATION, LEAVE_UNDO };

const char* const kLeaveNames[] = {"the diagram and back", "another station and back", "a rebuilt machine",
                                   "a simulation started and stopped", "Undo"};

// The diagram and a simulation show the status screen on return: the page
// is entered again, as a browsed HMI screen is after any way.
bool KeepsPage(Leave way) { return way == LEAVE_SWITCH || way == LEAVE_REBUILD || way == LEAVE_UNDO; }

struct PageRow {
    const char* page;
    const char* enter;  // from the status screen to the page
    const char* commit; // an edit confirmed with OK
    const char* open;   // an edit begun, not confirmed
    bool kept;          // the page stays where the panel stays (HMI browsing ends)
};


class PanelSessionEndTest : public LadderPanelWindowFixture {
protected:
    void SetUp() override
    {
        LadderPanelWindowFixture::SetUp();
        AddStation(STATION_LADDER, "second");
        std::memcpy(program->m_LadderText, "I01---------\x07" "Q01", 16);
        std::memcpy(program->m_LadderText + program->m_nLineWidth, "I02---------\x07" "T01", 16);
        // T01 with the preset 12.34 s, on an HMI screen SEL held browses.
        std::memcpy(program->BlockRecord(BLOCK_T, 1), "\x01\x11\x12\x34Lo\x00", 7);
        std::memcpy(program->m_HmiScreens[1].codes, "PUMP STATION    \xF0T01 1          ", 32);
        program->BlockRecord(BLOCK_H, 2)[1] = 0x10;
        m_dir = MakeTestDir("PanelSessionEndTest");
    }

    void Keys(const std::string& script)
    {
        std::istringstream in(script);
        std::string name;
        while (in >> name) {
            if (name == "HOLD") {
                // SEL held past the hold's deadline: the HMI screens.
                SimulateMouse(view, WM_LBUTTONDOWN, PanelKeyClientPoint(view, PANEL_KEY_SEL));
                view->SendMessage(WM_TIMER, TIMER_PANEL_BLINK);
                SimulateMouse(view, WM_LBUTTONUP, PanelKeyClientPoint(view, PANEL_KEY_SEL));
                continue;
            }
            const int key = PanelKeyFromName(name.c_str());
            ASSERT_NE(PANEL_KEY_NONE, key) << name;
            Click(key);
        }
    }
    // A second of panel ticks: a header shown on entering goes, and the
    // page follows the program.
    void Wait()
    {
        for (int n = 0; n < 12; ++n)
            view->SendMessage(WM_TIMER, TIMER_PANEL_BLINK);
    }
    // The four lines the glass shows, without the blinking cursor.
    std::string Page() { return PanelPageText(view->m_panel.Machine()); }
    // The station as its file holds it.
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

    // The program's text and block records: a simulation leaves run-time
    // values in the file, never in these.
    std::string Records()
    {
        std::string bytes(program->m_LadderText, sizeof program->m_LadderText);
        for (int t = 0; t < BLOCK_TABLE_COUNT; ++t)
            for (int n = 1; n <= kBlockTableShapes[t].recordCount; ++n)
                bytes.append(reinterpret_cast<const char*>(program->BlockRecord(EBlockTable(t), n)),
                             size_t(kBlockTableShapes[t].recordBytes));
        return bytes;
    }
    std::string Stored(Leave way) { return way == LEAVE_SIMULATION ? Records() : Saved(); }

    void LeaveAndReturn(Leave way)
    {
        switch (way) {
        case LEAVE_DIAGRAM:
            Command(ID_DIAGRAM_VIEW);
            Command(ID_PANEL_VIEW);
            break;
        case LEAVE_SWITCH:
            ASSERT_TRUE(frame->SelectStation(1));
            ASSERT_TRUE(frame->SelectStation(0));
            break;
        case LEAVE_REBUILD:
            // The view makes a new machine over the station on its next tick.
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
        ASSERT_TRUE(frame->SelectStation(0));
        program->m_bPanelMode = 0;
        program->m_nPassword = 0; // each row starts with an open menu
        Command(ID_PANEL_VIEW);
        ASSERT_TRUE(program->m_bPanelMode);
        Keys(row.enter);
        Wait();
        const std::string entered = Page(), enteredBytes = Stored(way);
        Keys(row.commit);
        Wait();
        const std::string committed = Page(), committedBytes = Stored(way);
        if (*row.commit) {
            ASSERT_TRUE(enteredBytes != committedBytes) << "the confirmed edit is stored";
        }
        Keys(row.open);
        ASSERT_NE(committed, Page()) << "the edit begun shows";
        LeaveAndReturn(way);
        const bool undone = way == LEAVE_UNDO, kept = KeepsPage(way) && row.kept;
        if (kept) {
            EXPECT_EQ(undone ? entered : committed, Page());
        }
        Keys("OK");
        Wait();
        EXPECT_TRUE((undone ? enteredBytes : committedBytes) == Stored(way)) << "OK stored nothing unconfirmed";
        if (!kept) {
            Keys(row.enter);
            Wait();
            EXPECT_EQ(undone ? entered : committed, Page());
        }
        Command(ID_DIAGRAM_VIEW);
    }

    std::string m_dir;
};

const PageRow kPages[] = {
    {"the LCD ladder editor's element", "ESC OK", "RIGHT RIGHT RIGHT RIGHT SEL RIGHT RIGHT UP OK", "SEL UP", true},
    {"the function block item's field", "ESC DOWN OK", "DOWN DOWN DOWN SEL UP OK", "SEL UP", true},
    {"the function block item's kind", "ESC DOWN OK", "DOWN DOWN DOWN SEL UP OK", "UP UP UP SEL DOWN", true},
    {"the PARAMETER page's value", "ESC DOWN DOWN OK", "DOWN SEL UP OK", "DOWN SEL UP", true},
    {"the PARAMETER page's kind", "ESC DOWN DOWN OK", "DOWN SEL UP OK", "SEL UP", true},
    {"the data register list", "ESC DOWN DOWN DOWN DOWN OK", "RIGHT SEL UP OK", "RIGHT SEL UP", true},
    {"an HMI field", "HOLD", "SEL SEL RIGHT UP OK", "SEL RIGHT UP", false},
};

// Pages with no confirmed edit in the rows: offline the settings go to the
// controller and the row leaves the password as it is; an unlinked clock
// starts no edit at all, so it has no row here.
const PageRow kOfflinePages[] = {
    {"the system settings", "ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK", "", "SEL UP", true},
    {"the password", "ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK", "", "SEL UP", true},
};

TEST_F(PanelSessionEndTest, EveryEditingPageLeftEveryWayShowsTheProgramAndStoresNothingUnconfirmed)
{
    for (const PageRow& row : kPages)
        for (Leave way : {LEAVE_DIAGRAM, LEAVE_SWITCH, LEAVE_REBUILD, LEAVE_SIMULATION, LEAVE_UNDO})
            Run(row, way);
    for (const PageRow& row : kOfflinePages)
        for (Leave way : {LEAVE_DIAGRAM, LEAVE_SWITCH, LEAVE_REBUILD, LEAVE_SIMULATION})
            Run(row, way);
}

// The pulse-timer pair's mark belongs to the page of the pair's first
// timer, opened when the pair's coil is put on the LCD ladder editor: the
// page left by a station switch, ESC on another block's page leads back to
// the ladder display, not to a timer's page.
TEST_F(PanelSessionEndTest, ThePulsePairMarkEndsWithItsPage)
{
    ASSERT_TRUE(frame->SelectStation(0));
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    // Line 0 waits for its coil; C01's coil on line 2.
    std::memcpy(program->m_LadderText, "I01-------------", 16);
    std::memcpy(program->m_LadderText + program->m_nLineWidth, "I02---------\x07" "Q02", 16);
    std::memcpy(program->m_LadderText + 2 * program->m_nLineWidth, "I03---------\x07" "C01", 16);
    Keys("ESC OK");
    for (int n = 0; n < 12; ++n)
        Keys("RIGHT");
    Keys("SEL UP UP UP UP UP LEFT DOWN OK"); // PT01 on line 0: the pair's first timer
    ASSERT_EQ(PANEL_EDIT_PAGE, program->m_nPanelEditState);
    ASSERT_TRUE(program->m_bPulseTimerPair);
    LeaveAndReturn(LEAVE_SWITCH);
    EXPECT_FALSE(program->m_bPulseTimerPair);
    EXPECT_EQ(PANEL_EDIT_NONE, program->m_nPanelEditState) << "the ladder display";
    Keys("DOWN DOWN OK"); // C01's coil: its page
    ASSERT_EQ(PANEL_EDIT_PAGE, program->m_nPanelEditState);
    EXPECT_NE(std::string::npos, Page().find("C01"));
    Keys("ESC");
    EXPECT_EQ(PANEL_EDIT_NONE, program->m_nPanelEditState) << "back on the ladder display";
    EXPECT_EQ(std::string::npos, Page().find("T02")) << "no timer's page";
}

} // namespace
