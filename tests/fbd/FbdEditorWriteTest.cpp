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
#include "panel/FbdPanelStation.h"
#include "panel/FbdPanelStation_Editor.h"
#include "tests/support/ModalScript.h"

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
    void Keys(CPanelMachine& m, const std::string& script)
    {
        std::istringstream in(script);
        std::string name;
        while (in >> name) {
            m.OnPress(PanelKeyFromName(name.c_str()));
            m.OnKey(PanelKeyFromName(name.c_str()));
        }
    }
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
    {
        FbdPanelStation station(*program);
        CPanelMachine machine(station);
        machine.Show();
        const int timer = FbdEditorNewBlockRowOf(ELEM_TIMER, 2);
        std::string script = "ESC OK SEL UP UP OK";
        for (int i = 0; i < timer; ++i)
            script += " UP";
        // The block, its input from I01, then its first value 5.00 (the
        // units digit is two cells left of the last).
        Keys(machine, script + " OK SEL OK UP OK");
        while (program->m_nPanelCursor != FBD_EDITOR_PAR_CELL)
            Keys(machine, "DOWN");
        Keys(machine, "OK SEL LEFT LEFT UP UP UP UP UP OK ESC ESC ESC");
    }
    CFBDProgram diagram;
    BuildInDiagram(diagram);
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
