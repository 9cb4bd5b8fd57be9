// A block built with the FBD block editor's keys is written to the relay
// emulator as the frames of the same block placed, wired and set with the
// diagram's doors, and reads back as written.
#include "tests/fbd/LinkedFbdFixture.h"

#include "app/CHX5Doc.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/KindParams.h"
#include "fbd/image/FbdImage.h"
#include "panel/CPanelMachine.h"
#include "panel_fbd/FbdPanelStation.h"
#include "panel/PanelPage.h"
#include "tests/support/ModalScript.h"
#include "tests/support/PanelKeyScript.h"

#include <sstream>

namespace {

std::vector<std::string> FramesOf(const CFBDProgram& p)
{
    std::vector<std::string> frames;
    for (const CFbdFrame& f : EncodeFbdImage(p, 1).frames)
        frames.emplace_back(f.bytes.begin(), f.bytes.end());
    return frames;
}

class FbdEditorWriteTest : public LinkedFbdFixture {
protected:
    void Keys(CPanelMachine& m, const std::string& script) { PressKeys(m, script); }
    // Q01 <- timer of mode 2 (preset 5) <- I01 with the diagram's doors.
    void BuildInDiagram(CFBDProgram& v)
    {
        v.m_nSeries = program->m_nSeries;
        v.m_nModel = program->m_nModel;
        v.LoadModelTables();
        v.PlaceElement(ELEM_INPUT, CPoint(100, 100), {});
        v.PlaceElement(ELEM_OUTPUT, CPoint(400, 100), {});
        CItemBase* timer = nullptr;
        const auto mode = [](CItemBase& e, BOOL, BOOL&) {
            SetParamValue(e, "mode", 2);
            return IDOK;
        };
        ASSERT_EQ(FBD_PLACE_DONE, v.PlaceElement(ELEM_TIMER, CPoint(250, 100), mode, &timer));
        const CString name = timer->m_strName;
        v.WirePins(v.FindPin("I01", 0, PIN_OUTPUT), v.FindPin(name, 1, PIN_INPUT));
        v.WirePins(v.FindPin(name, 0, PIN_OUTPUT), v.FindPin("Q01", 1, PIN_INPUT));
        const auto preset = [](CItemBase& e, BOOL, BOOL&) {
            SetParamValue(e, "preset1", 5);
            return IDOK;
        };
        v.EditParameters(v.m_ItemList.GetCount() - 1, preset);
    }
};

TEST_F(FbdEditorWriteTest, APanelBuiltBlockWritesAsTheDiagramsAndReadsBack)
{
    CFBDProgram diagram;
    BuildInDiagram(diagram);
    CPanelLcd target;
    FbdShowElementPage(diagram, target, diagram.m_ItemList.GetAt(diagram.m_ItemList.GetCount() - 1));
    {
        FbdPanelStation station(*program);
        CPanelMachine machine(station);
        machine.Show();
        // "Fn": a new timer, its mode stepped to 2 on the kind cell.
        const std::string script = "ESC OK SEL UP UP OK UP UP";
        // The block, its input from I01, then on its parameter page ("Par")
        // the first value stepped digit by digit to what the diagram's shows.
        Keys(machine, script + " OK SEL OK UP OK");
        while (program->m_nPanelCursor / LCD_COLUMNS != 3)
            Keys(machine, "DOWN");
        Keys(machine, "OK SEL"); // the cursor starts on the first value
        for (int digit = 0; digit < 8; ++digit) {
            const int cell = program->m_nPanelCursor;
            for (int i = 0; i < 10 && machine.Lcd().Cell(cell) != target.Cell(cell); ++i)
                Keys(machine, "UP");
            Keys(machine, "RIGHT");
            if (program->m_nPanelCursor == cell)
                break;
        }
        Keys(machine, "OK ESC ESC"); // stored, the editor page, the list
        EXPECT_EQ(PANEL_PAGE_MAIN_MENU, machine.PageId());
    }
    const std::vector<std::string> written = FramesOf(*program);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(FramesOf(diagram), written);

    ModalScript script;
    script.Dialog(IDD_MSG_YESNO, IDOK);
    script.Dialog(IDD_MSG_YESNO, IDOK);
    script.MessageBox(IDOK);
    Command(ID_WRITE);
    ASSERT_TRUE(program->m_bDownloading);
    ASSERT_TRUE(AfxPumpUntil([this] { return !program->m_bDownloading; }, 30000));

    program->m_ItemList.DeleteAll();
    program->m_PinList.RemoveAll();
    program->m_WireList.RemoveAll();
    frame->GetDocument()->SetModifiedFlag(FALSE);
    Command(ID_READ);
    ASSERT_TRUE(program->m_bUploading);
    ASSERT_TRUE(AfxPumpUntil([this] { return !program->m_bUploading; }, 30000));
    EXPECT_EQ(written, FramesOf(*program)) << "the controller holds what the panel built";
}

} // namespace
