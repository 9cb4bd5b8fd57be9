// Coils of every page kind placed the way a user places them (palette tool,
// click on the coil cell, the editor answered by control id), then the
// station saved and loaded: the cells, the edited records and the symbols
// come back as they were written.
#include "tests/app/LadderWindowFixture.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "platform/GuiInput.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/ladder_model/LadderFixture.h"
#include "tests/support/TestSupport.h"

#include <cstring>
#include <functional>
#include <string>

namespace {

// Drives the ladder view with simulated mouse and key input, then checks the program's cell text
// and block records. Open must run first in a test, since it brings up the station whose program
// and view the helpers work on. Place opens the coil editor and lets a callback fill in its page;
// Coil reads back what the edit left in the line. One test also compares the program with a second
// one loaded from its saved file.
class CoilEditorPlacementTest : public LadderWindowFixture {
protected:
    void Open()
    {
        OpenLadderStation();
        program->m_nModelCode |= 0x24;
    }

    // Arms the tool and clicks the coil cell of a line; the editor answers.
    void Place(UINT tool, int line, std::function<void(CDialog&)> answer)
    {
        // The script is set up before any input, because the click that opens the modal editor
        // does not return until the editor ends. The first click goes to column 0 with no tool
        // armed, which leaves the one scripted dialog for the coil cell.
        ModalScript script;
        script.Dialog(IDD_CONTACT_COIL, IDOK, answer);
        Command(ID_CANCEL_TOOL);
        SimulateMouse(view, WM_LBUTTONDOWN, At(0, line));
        Command(tool);
        SimulateMouse(view, WM_LBUTTONDOWN, At(CoilColumn(), line));
    }

    // A column is two characters wide and a coil fills the last two. With a line width of 24 the
    // coil column is 10, whose text starts at character 20, the same place Coil reads from.
    int CoilColumn() const { return program->m_nLineWidth / 2 - 2; }
    CPoint At(int column, int row) const
    {
        // Clicks are given in window positions, so the scroll offset comes off the anchor: y 300
        // in a view scrolled down by 120 is clicked at 180.
        const CPoint logical = view->CellAnchor(column, row);
        const CPoint scroll = view->GetScrollPosition();
        return CPoint(logical.x - scroll.x, logical.y - scroll.y);
    }
    std::string Coil(const CLadderProgram& p, int line) const
    {
        return std::string(p.m_LadderText + (line + 1) * p.m_nLineWidth - 4, 4);
    }

};

TEST_F(CoilEditorPlacementTest, CoilsOfEveryPageKindSurviveSaveAndLoad)
{
    Open();
    Place(ID_TOOL_Q, 0, [](CDialog& d) {
        CInstructionPage& page = ShownPage(d);
        ChooseItem(page, IDC_ELEMENT_NUMBER, "03");
        page.CheckRadioButton(IDC_OUTPUT_NORMAL, IDC_OUTPUT_PULSE, IDC_OUTPUT_SET);
        ClickButton(page, IDC_OUTPUT_SET);
        page.m_strSymbol = "Lamp";
    });
    Place(ID_TOOL_Y, 1, ChooseCoilNumber("0C"));
    Place(ID_TOOL_M, 2, ChooseCoilNumber("7F"));
    Place(ID_TOOL_N, 3, [](CDialog& d) {
        CInstructionPage& page = ShownPage(d);
        ChooseItem(page, IDC_ELEMENT_NUMBER, "11");
        page.CheckRadioButton(IDC_OUTPUT_NORMAL, IDC_OUTPUT_PULSE, IDC_OUTPUT_PULSE);
        ClickButton(page, IDC_OUTPUT_PULSE);
    });
    Place(ID_TOOL_K, 4, ChooseCoilNumber("3F"));
    Place(ID_TOOL_S, 5, [](CDialog& d) {
        CInstructionPage& page = ShownPage(d);
        ChooseItem(page, IDC_SHIFT_START_KIND, "M");
        page.SetDlgItemText(IDC_SHIFT_START_NUMBER, "10");
        ChooseItem(page, IDC_SHIFT_BITS, "6");
        ChooseItem(page, IDC_SHIFT_PULSE, "I");
        page.SetDlgItemText(IDC_SHIFT_PULSE_NUMBER, "02");
    });
    Place(ID_TOOL_T, 6, [](CDialog& d) {
        CInstructionPage& page = ShownPage(d);
        ChooseItem(page, IDC_ELEMENT_NUMBER, "04");
        // The preset is written into the page's own table, so it reaches the program only if OK
        // hands that table over. Record 4 has to match the number chosen just above.
        SetBcdWordValue(RecordInTable(page.m_table.data(), BLOCK_T, 4) + TIMER_PRESET, 250);
    });
    Place(ID_TOOL_MX, 7, [](CDialog& d) {
        CInstructionPage& page = ShownPage(d);
        ChooseItem(page, IDC_ELEMENT_NUMBER, "02");
        page.SetDlgItemText(IDC_MX_CONSTANT3, "-120");
        ChooseItem(page, IDC_MX_S2, "Q");
    });
    Place(ID_TOOL_PI, 8, [](CDialog& d) {
        CInstructionPage& page = ShownPage(d);
        ChooseItem(page, IDC_ELEMENT_NUMBER, "0F");
        page.SetDlgItemText(IDC_PI_CONSTANT0, "1500");
    });
    Place(ID_TOOL_R, 9, [](CDialog& d) {
        CInstructionPage& page = ShownPage(d);
        ChooseItem(page, IDC_ELEMENT_NUMBER, "1F");
        ChooseItem(page, IDC_RTC_MODE, "2");
        page.SetDlgItemText(IDC_RTC_ON_HOUR, "08");
    });
    Place(ID_TOOL_P, 10, [](CDialog& d) {
        CInstructionPage& page = ShownPage(d);
        ChooseItem(page, IDC_ELEMENT_NUMBER, "02");
        page.SetDlgItemText(IDC_PWM_CONSTANT_RIGHT, "500");
    });

    // The first character is the output form: \xE2 for the set coil, P for the pulse coil, \x07
    // for the plain ones. MX and PI have two-letter names that take up this place. S01 comes from
    // a page where no number was chosen.
    const char* expected[] = {"\xE2Q03", "\x07Y0C", "\x07M7F", "PN11", "\x07K3F", "\x07S01", "\x07T04", "MX02", "PI0F", "\x07R1F", "\x07P02"};
    for (int line = 0; line < 11; ++line)
        EXPECT_EQ(std::string(expected[line], 4), Coil(*program, line)) << line;
    const BYTE* shift = program->BlockRecord(BLOCK_S, 1);
    EXPECT_EQ('M', shift[SHIFT_START]);
    EXPECT_EQ(0x10, shift[SHIFT_START + 1]);
    EXPECT_EQ(6, shift[SHIFT_BIT_COUNT]);
    EXPECT_EQ('I', shift[SHIFT_PULSE]);
    EXPECT_EQ(2, shift[SHIFT_PULSE + 1]);

    const std::string path = MakeTestDir("coil-editor-station") + "/coil-editor-station.lad";
    ASSERT_TRUE(ladder_fixture::SaveStation(*program, path));
    CLadderProgram loaded;
    loaded.m_nSeries = program->m_nSeries;
    ASSERT_EQ(LADDER_LOAD_OK, ladder_fixture::LoadStation(loaded, path));
    for (int line = 0; line < 11; ++line)
        EXPECT_EQ(Coil(*program, line), Coil(loaded, line)) << line;
    // Whole tables are compared, so a changed byte in a record that was not edited fails too.
    // Equality would also hold if an edit had never reached the program, so entered values are
    // checked separately below.
    for (EBlockTable table : {BLOCK_S, BLOCK_T, BLOCK_MX, BLOCK_PI, BLOCK_R, BLOCK_P})
        EXPECT_EQ(0, std::memcmp(loaded.BlockArea(table), program->BlockArea(table), CLadderProgram::BlockAreaBytes(table)))
            << table;
    EXPECT_EQ(250, BcdWordValue(loaded.BlockRecord(BLOCK_T, 4) + TIMER_PRESET));
    EXPECT_EQ(-120, NibbleCellConstant(loaded.BlockRecord(BLOCK_MX, 2) + 11));
    EXPECT_EQ('Q', loaded.BlockRecord(BLOCK_MX, 2)[16]);
    // Coil numbers are hexadecimal and records are indexed by value: 0F is record 15, and 1F below
    // is record 31.
    EXPECT_EQ(1500, NibbleCellConstant(loaded.BlockRecord(BLOCK_PI, 15) + 2));
    EXPECT_EQ(RTC_MODE_TIME_INTERVAL, RecordMode(loaded.BlockRecord(BLOCK_R, 31)));
    EXPECT_EQ(0x08, loaded.BlockRecord(BLOCK_R, 31)[RTC_ON_HOUR]);
    EXPECT_EQ(500, PwmCellConstant(loaded.BlockRecord(BLOCK_P, 2) + PwmCellOffset(1, 1)));
    EXPECT_EQ(CString("Lamp"), loaded.GetCellTextSymbol("QQ03"));
}

} // namespace

// Opened by a letter key, the editor takes the number keys at once; Enter
// in the page confirms the editor and Escape cancels it.
TEST_F(CoilEditorPlacementTest, LetterNumberEnterPlacesTheCoilAndEscapeCancels)
{
    Open();
    Command(ID_CANCEL_TOOL);
    SimulateMouse(view, WM_LBUTTONDOWN, At(CoilColumn(), 0));
    const struct {
        UINT last;
        const char* coil;
    } cases[] = { { VK_RETURN, "\x07Q05" }, { VK_ESCAPE, "\x07Q05" } };
    const char* digits[] = { "05", "07" };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        bool ended = false;
        ModalScript script;
        // The scripted ending is the opposite of what the key should do. If Enter did nothing,
        // IDCANCEL would leave no Q05; if Escape did nothing, IDOK would put Q07 in its place.
        script.Dialog(IDD_CONTACT_COIL, i == 0 ? IDCANCEL : IDOK, [&](CDialog& d) {
            for (const char* k = digits[i]; *k; ++k)
                SimulateKeyToFocus(&d, UINT(*k));
            SimulateKeyToFocus(&d, cases[i].last);
            ended = d.HasEnded();
        });
        SimulateMouse(view, WM_LBUTTONDOWN, At(CoilColumn(), 0));
        SimulateKey(view, 'Q');
        EXPECT_TRUE(ended) << "the key ended the editor";
        EXPECT_EQ(std::string(cases[i].coil), Coil(*program, 0));
    }
}
