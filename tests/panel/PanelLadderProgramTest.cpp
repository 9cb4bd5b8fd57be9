// A small ladder program built twice by a new user: once entirely on the
// panel's LCD editor with clicks on the panel's keys (contacts of three
// kinds, a normally closed one, a parallel branch, an output coil, a timer
// and a counter whose pages open from their coils and take presets with OK,
// a pulse timer pair), once in the diagram with the palette and the coil
// editor. Both give the same text, links and block records, save and load
// as they were, and write the same frames to the relay emulator.
#include "tests/support/LinkedLadderFixture.h"
#include "tests/support/PanelViewImage.h"

#include "ladder/CLADView.h"
#include "panel_ladder/LadderEditor.h"
#include "panel/PanelKeys.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ModalScript.h"

#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the two ways of building must agree on.
struct ProgramImage {
    std::string text, attr, rows, timers, counters;
    bool operator==(const ProgramImage& o) const
    {
        return text == o.text && attr == o.attr && rows == o.rows && timers == o.timers && counters == o.counters;
    }
};

// The letters and data of each request the controller was sent.
typedef std::vector<std::string> Frames;

std::string Repeat(const std::string& key, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += key + " ";
    return out;
}

class PanelLadderProgramTest : public LinkedLadderStation {
protected:
    PanelLadderProgramTest() : LinkedLadderStation(true) {}


    CPoint ClientOf(CPoint logical)
    {
        const CPoint scroll = View()->GetScrollPosition();
        return CPoint(logical.x - scroll.x, logical.y - scroll.y);
    }

    // Clicks on the panel's keys: "SEL DOWN OK"; "SEL+DEL" presses SEL and
    // lets go on DEL (SEL held).
    void Keys(const std::string& script)
    {
        std::istringstream in(script);
        std::string name;
        while (in >> name) {
            int from = PANEL_KEY_NONE;
            const size_t plus = name.find('+');
            if (plus != std::string::npos) {
                from = PanelKeyFromName(name.substr(0, plus).c_str());
                name = name.substr(plus + 1);
            }
            const int key = PanelKeyFromName(name.c_str());
            ASSERT_NE(PANEL_KEY_NONE, key) << name;
            const auto& points = View()->m_panel.Layout().m_keyPointerPoints;
            SimulateMouse(View(), WM_LBUTTONDOWN, ClientOf(points[from == PANEL_KEY_NONE ? key : from]));
            SimulateMouse(View(), WM_LBUTTONUP, ClientOf(points[key]));
        }
    }

    std::string Line(int line) const { return std::string(program->m_LadderText + 16 * line, 16); }

    ProgramImage Image() const
    {
        ProgramImage i;
        i.text.assign(program->m_LadderText, sizeof program->m_LadderText);
        i.attr.assign(program->m_CellAttr, sizeof program->m_CellAttr);
        i.rows.assign(program->m_RowFlags, sizeof program->m_RowFlags);
        i.timers.assign(reinterpret_cast<const char*>(program->m_TimerParams), sizeof program->m_TimerParams);
        i.counters.assign(reinterpret_cast<const char*>(program->m_CounterParams), sizeof program->m_CounterParams);
        return i;
    }

    // Saved, closed and opened again; the station's program read anew.
    void SaveAndLoad(const std::string& name)
    {
        g_serialPort.Close();
        SaveAndReopen(MakeTestDir("PanelLadderProgram") + "/" + name + ".hxp");
        program = frame->GetDocument()->GetCurrentLadProgram();
        ASSERT_NE(nullptr, program);
    }

    // Linked, written with Write, and the frames of that write.
    Frames WriteToController()
    {
        Link();
        const std::vector<std::string> letters = controller.RequestLog();
        const std::vector<std::string> data = controller.RequestDataLog();
        const size_t from = letters.size();
        WriteAndWait();
        const std::vector<std::string> after = controller.RequestLog();
        const std::vector<std::string> afterData = controller.RequestDataLog();
        Frames frames;
        for (size_t i = from; i < after.size(); ++i)
            frames.push_back(after[i] + afterData[i]);
        return frames;
    }

    CPoint Cell(int column, int row) { return ClientOf(View()->CellAnchor(column, row)); }

    // The palette's tool clicked on a cell; the editor that opens answered.
    void Place(UINT tool, int column, int row, UINT dialog, std::function<void(CDialog&)> answer)
    {
        ModalScript script;
        script.Dialog(dialog, IDOK, answer);
        Command(tool);
        SimulateMouse(View(), WM_LBUTTONDOWN, Cell(column, row));
    }
    void Tool(UINT tool, int column, int row)
    {
        Command(tool);
        SimulateMouse(View(), WM_LBUTTONDOWN, Cell(column, row));
    }

    static std::function<void(CDialog&)> Contact(const char* number, bool negated = false)
    {
        return [number, negated](CDialog& dlg) {
            static_cast<CComboBox*>(dlg.GetDlgItem(IDC_CONTACT_NUMBER))->SelectString(-1, number);
            if (negated) {
                dlg.CheckDlgButton(IDC_CONTACT_STR, 0);
                dlg.CheckDlgButton(IDC_CONTACT_NOT, 1);
            }
        };
    }
};

struct PanelStep {
    const char* what;
    std::string keys;
    int line;            // the program line the keys wrote
    const char* text;    // its 16 bytes after them
    int edits;           // undo steps the keys made (at most three)
};

TEST_F(PanelLadderProgramTest, AProgramBuiltOnThePanelEqualsTheSameBuiltInTheDiagram)
{
    CHX5Doc* doc = frame->GetDocument();
    program->ResetUndoHistory();
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    Keys("ESC OK"); // the main menu, its first item: the ladder display

    const std::string left12 = Repeat("LEFT", 12);
    const PanelStep steps[] = {
        {"SEL puts I01, OK writes it", "SEL OK", 0, "I01-   \0   \0    ", 1},
        {"SEL twice: the normally closed i01", "SEL SEL OK", 0, "I01-i01-   \0    ", 1},
        {"SEL three times: a link through", "SEL SEL SEL OK", 0, "I01-i01-----    ", 1},
        {"the coil Q01", "SEL OK", 0, "I01-i01-----\x07Q01", 1},
        {"line 1: Up three times from I gives Q01", "DOWN " + left12 + "SEL UP UP UP OK", 1,
         "Q01-   \0   \0    ", 1},
        {"the link cell after it joins line 0: the parallel branch", "LEFT SEL OK", 1, "Q01\x0d   \0   \0    ", 1},
        {"line 2: I03 and two links", "DOWN LEFT LEFT LEFT LEFT SEL RIGHT RIGHT UP UP OK SEL SEL SEL OK SEL SEL SEL OK",
         2, "I03---------    ", 3},
        {"the timer coil T01 opens its page", "SEL RIGHT " + Repeat("UP", 5) + "OK", 2, "I03---------\x07T01", 1},
        {"its preset 12.50 with OK, ESC back", "DOWN DOWN DOWN SEL UP RIGHT UP UP RIGHT UP UP UP UP UP OK ESC", 2,
         "I03---------\x07T01", 1},
        {"line 3: I04 and two links", "DOWN " + left12 + "SEL RIGHT RIGHT UP UP UP OK SEL SEL SEL OK SEL SEL SEL OK",
         3, "I04---------    ", 3},
        {"the counter coil C01 opens its page", "SEL RIGHT " + Repeat("UP", 6) + "OK", 3, "I04---------\x07" "C01", 1},
        {"its preset 300 with OK, ESC back", "DOWN DOWN DOWN DOWN SEL UP UP UP OK ESC", 3, "I04---------\x07" "C01", 1},
        {"line 4: C01 and two links", "DOWN " + left12 + "SEL DOWN DOWN DOWN OK SEL SEL SEL OK SEL SEL SEL OK", 4,
         "C01---------    ", 3},
        {"the pulse pair P T03: T01, the low digit, the mark",
         "SEL RIGHT " + Repeat("UP", 5) + "RIGHT RIGHT UP UP LEFT LEFT LEFT DOWN OK", 4, "C01---------PT03", 1},
        {"ESC shows T04's page, ESC again the display", "ESC ESC", 4, "C01---------PT03", 0},
    };
    for (const PanelStep& step : steps) {
        SCOPED_TRACE(step.what);
        doc->SetModifiedFlag(FALSE);
        const int slot = program->m_UndoRing.m_nUndoSlot;
        Keys(step.keys);
        EXPECT_EQ(std::string(step.text, 16), Line(step.line));
        // The ring has four slots; no step makes more than three edits.
        const int pushed = ((program->m_UndoRing.m_nUndoSlot - slot) % LADDER_UNDO_SLOTS + LADDER_UNDO_SLOTS) %
                           LADDER_UNDO_SLOTS;
        EXPECT_EQ(step.edits, pushed) << "one undo step per edit";
        EXPECT_EQ(step.edits > 0, bool(doc->IsModified())) << "every edit marks the project modified";
    }
    EXPECT_EQ(std::string("I01\x03i01-----\x07Q01", 16), Line(0)) << "line 0 joined to line 1";
    EXPECT_EQ(PANEL_EDIT_NONE, program->m_nPanelEditState);
    EXPECT_EQ("C01---------PT03", PanelLcdLine(View(), 4));
    const BYTE timer[] = {0x81, 0x11, 0x12, 0x50};
    EXPECT_EQ(0, std::memcmp(timer, program->BlockRecord(BLOCK_T, 1), sizeof timer));
    EXPECT_EQ(0x71, program->BlockRecord(BLOCK_T, 3)[1]);
    EXPECT_EQ(0x71, program->BlockRecord(BLOCK_T, 4)[1]);
    Command(ID_PANEL_VIEW);

    const ProgramImage onPanel = Image();
    SaveAndLoad("panel");
    EXPECT_TRUE(onPanel == Image()) << "the panel's program saved and loaded";
    const Frames panelFrames = WriteToController();
    ASSERT_FALSE(panelFrames.empty());

    // The same program in a new project's diagram.
    g_serialPort.Close();
    NewProject();
    program = frame->GetDocument()->GetCurrentLadProgram();
    ASSERT_NE(nullptr, program);
    frame->m_pLadderFrame->MoveWindow(0, 0, 1200, 800);
    View()->RefreshKeepScroll();
    Place(ID_TOOL_I, 0, 0, IDD_EDIT_CONTACT, Contact("01"));
    Place(ID_TOOL_I, 2, 0, IDD_EDIT_CONTACT, Contact("01", true));
    Tool(ID_TOOL_HLINE, 4, 0);
    Place(ID_TOOL_Q, 6, 0, IDD_CONTACT_COIL, ChooseCoilNumber("01"));
    Place(ID_TOOL_Q, 0, 1, IDD_EDIT_CONTACT, Contact("01"));
    Tool(ID_TOOL_VLINE, 1, 1);
    Place(ID_TOOL_I, 0, 2, IDD_EDIT_CONTACT, Contact("03"));
    Tool(ID_TOOL_HLINE, 2, 2);
    Tool(ID_TOOL_HLINE, 4, 2);
    Place(ID_TOOL_T, 6, 2, IDD_CONTACT_COIL, [](CDialog& d) {
        ChooseCoilNumber("01")(d);
        ShownPage(d).SetDlgItemText(IDC_TIMER_PRESET, "12.50");
    });
    Place(ID_TOOL_I, 0, 3, IDD_EDIT_CONTACT, Contact("04"));
    Tool(ID_TOOL_HLINE, 2, 3);
    Tool(ID_TOOL_HLINE, 4, 3);
    Place(ID_TOOL_C, 6, 3, IDD_CONTACT_COIL, [](CDialog& d) {
        ChooseCoilNumber("01")(d);
        ShownPage(d).SetDlgItemText(IDC_C_PRESET, "300");
    });
    Place(ID_TOOL_C, 0, 4, IDD_EDIT_CONTACT, Contact("01"));
    Tool(ID_TOOL_HLINE, 2, 4);
    Tool(ID_TOOL_HLINE, 4, 4);
    Place(ID_TOOL_T, 6, 4, IDD_CONTACT_COIL, [](CDialog& d) {
        ChooseCoilNumber("03")(d);
        CInstructionPage& page = ShownPage(d);
        page.CheckRadioButton(IDC_OUTPUT_NORMAL, IDC_OUTPUT_PULSE, IDC_OUTPUT_PULSE);
        ClickButton(page, IDC_OUTPUT_PULSE);
    });
    Command(ID_CANCEL_TOOL);
    for (int l = 0; l < 5; ++l)
        EXPECT_EQ(std::string(onPanel.text, 16 * l, 16), Line(l)) << "line " << l;
    const ProgramImage inDiagram = Image();
    EXPECT_TRUE(onPanel.attr == inDiagram.attr) << "the vertical link's marks";
    EXPECT_TRUE(onPanel.timers == inDiagram.timers) << "the timer records";
    EXPECT_TRUE(onPanel.counters == inDiagram.counters) << "the counter records";
    EXPECT_TRUE(onPanel == inDiagram);

    SaveAndLoad("diagram");
    EXPECT_TRUE(inDiagram == Image()) << "the diagram's program saved and loaded";
    const Frames diagramFrames = WriteToController();
    ASSERT_EQ(panelFrames.size(), diagramFrames.size());
    for (size_t i = 0; i < panelFrames.size(); ++i)
        EXPECT_EQ(panelFrames[i], diagramFrames[i]) << "frame " << i;
}

// Clear program answered YES on a linked station clears the controller's
// program too ("CL"); NO sends nothing.
TEST_F(PanelLadderProgramTest, ClearProgramAnsweredYesClearsTheLinkedControllersProgram)
{
    Link();
    Command(ID_PANEL_VIEW);
    ASSERT_TRUE(program->m_bPanelMode);
    const size_t from = LogSize();
    Keys("ESC DOWN DOWN DOWN DOWN DOWN OK"); // the clear program line: NO
    ASSERT_EQ(PANEL_ITEM_CLEAR_PROG, program->m_nPanelMenuItem);
    Keys("OK");
    EXPECT_FALSE(Sent("CL", from)) << "NO";
    Keys("OK UP OK"); // YES
    EXPECT_EQ(PANEL_ITEM_MAIN, program->m_nPanelMenuItem);
    EXPECT_TRUE(Sent("CL", from)) << "YES";
    EXPECT_TRUE(program->m_bLinked);
    Command(ID_PANEL_VIEW);
}

} // namespace
