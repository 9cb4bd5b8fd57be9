// The panel session ends where the user leaves it, on a ladder station
// driven with the mouse on the faceplate's keys: for each page that edits,
// an edit confirmed with OK, then one begun and not confirmed; the page
// left by each way a user has (the diagram and back, another station and
// back, a rebuilt machine, a simulation, Undo) and come back to. The page
// then shows the program's values, and OK stores nothing the user did not
// confirm: the saved station is the one before leaving (before the
// confirmed edit, for Undo).
#include "tests/panel/LadderPanelWindowFixture.h"

#include "link/RelayExchangeHost.h"
#include "link/StationTimers.h"
#include "platform/CFile.h"
#include "platform/ProgramDir.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <sstream>
#include <string>

namespace {

enum Leave { LEAVE_DIAGRAM, LEAVE_SWITCH, LEAVE_REBUILD, LEAVE_SIMULATION, LEAVE_UNDO };

const char* const kLeaveNames[] = {"the diagram and back", "another station and back", "a rebuilt machine",
                                   "a simulation started and stopped", "Undo"};

// The diagram and a simulation show the status screen on return: the page
// is entered again.
bool KeepsPage(Leave way) { return way == LEAVE_SWITCH || way == LEAVE_REBUILD || way == LEAVE_UNDO; }

struct PageRow {
    const char* page;
    const char* enter;  // from the status screen to the page
    const char* commit; // an edit confirmed with OK
    const char* open;   // an edit begun, not confirmed
};


class PanelSessionEndTest : public LadderPanelWindowFixture {
protected:
    void SetUp() override
    {
        LadderPanelWindowFixture::SetUp();
        AddStation(STATION_LADDER, "second");
        std::memcpy(program->m_LadderText, "I01---------\x07" "Q01", 16);
        // T01 with the preset 12.34 s, on an HMI screen SEL held browses.
        std::memcpy(program->BlockRecord(BLOCK_T, 1), "\x01\x11\x12\x34Lo\x00", 7);
        std::memcpy(program->m_HmiScreens[1].codes, "PUMP STATION    \xF0T01 1", 22);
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
    std::string Page()
    {
        CPanelMachine* m = view->m_panel.Machine();
        if (!m)
            return "(no machine)";
        const int base = LCD_COLUMNS * PanelPageOf(m->PageId()).TopLine(*m);
        std::string text;
        for (int c = 0; c < LCD_PAGE_CELLS; ++c) {
            text += LcdGlyphToChar(m->Lcd().Cell(base + c));
            if (c % LCD_COLUMNS == LCD_COLUMNS - 1)
                text += '\n';
        }
        return text;
    }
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
        Command(ID_PANEL_VIEW);
        ASSERT_TRUE(program->m_bPanelMode);
        Keys(row.enter);
        Wait();
        const std::string entered = Page(), enteredBytes = Saved();
        Keys(row.commit);
        Wait();
        const std::string committed = Page(), committedBytes = Saved();
        if (*row.commit)
            ASSERT_NE(enteredBytes, committedBytes) << "the confirmed edit is stored";
        Keys(row.open);
        ASSERT_NE(committed, Page()) << "the edit begun shows";
        LeaveAndReturn(way);
        const bool undone = way == LEAVE_UNDO;
        if (KeepsPage(way))
            EXPECT_EQ(undone ? entered : committed, Page());
        Keys("OK");
        Wait();
        EXPECT_EQ(undone ? enteredBytes : committedBytes, Saved()) << "OK stored nothing unconfirmed";
        if (!KeepsPage(way)) {
            Keys(row.enter);
            Wait();
            EXPECT_EQ(committed, Page());
        }
        Command(ID_DIAGRAM_VIEW);
    }

    std::string m_dir;
};

const PageRow kPages[] = {
    {"the LCD ladder editor's element", "ESC OK", "RIGHT RIGHT RIGHT RIGHT SEL RIGHT RIGHT UP OK", "SEL UP"},
    {"the function block item's field", "ESC DOWN OK", "DOWN SEL UP OK", "SEL UP"},
    {"the PARAMETER page's value", "ESC DOWN DOWN OK", "DOWN SEL UP OK", "SEL UP"},
    {"the data register list", "ESC DOWN DOWN DOWN DOWN OK", "SEL UP OK", "SEL UP"},
    {"an HMI field", "HOLD", "SEL UP OK", "SEL UP"},
    {"the password", "ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK", "SEL UP OK", "SEL UP"},
};

// Pages whose values live in the controller: nothing of the program to
// confirm offline.
const PageRow kControllerPages[] = {
    {"the system settings", "ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK", "", "SEL UP"},
    {"the clock", "ESC DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN DOWN OK", "", "SEL UP"},
};

TEST_F(PanelSessionEndTest, EveryEditingPageLeftEveryWayShowsTheProgramAndStoresNothingUnconfirmed)
{
    for (const PageRow& row : kPages)
        for (Leave way : {LEAVE_DIAGRAM, LEAVE_SWITCH, LEAVE_REBUILD, LEAVE_SIMULATION, LEAVE_UNDO})
            Run(row, way);
    for (const PageRow& row : kControllerPages)
        for (Leave way : {LEAVE_DIAGRAM, LEAVE_SWITCH, LEAVE_REBUILD, LEAVE_SIMULATION})
            Run(row, way);
}

} // namespace
