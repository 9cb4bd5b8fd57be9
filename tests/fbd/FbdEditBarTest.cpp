// The FBD station's bars and diagram menu agree with what the station can
// do: the edit bar speaks of its own tools, the FBD bar's function-block
// button is off, and the diagram menu's Undo and Redo follow Edit > Undo
// and Edit > Redo.
#include "tests/fbd/FbdWindowFixture.h"

#include "platform/CToolBar.h"
#include "tests/support/ModalScript.h"

#include <algorithm>

namespace {

class FbdEditBarTest : public FbdWindowFixture {
protected:
    BOOL MainFrameEnables(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(frame, TRUE);
        return ui.m_bEnabled;
    }
    // The diagram menu opened on empty diagram: the ids it shows enabled.
    std::vector<UINT> DiagramMenuEnabled()
    {
        ModalScript script;
        script.PopupMenu(0);
        SimulateMouse(view, WM_RBUTTONDOWN, ClientOf(CPoint(700, 500)), MK_RBUTTON);
        SimulateMouse(view, WM_RBUTTONUP, ClientOf(CPoint(700, 500)));
        return script.popupEnabled.empty() ? std::vector<UINT>() : script.popupEnabled[0];
    }
    static bool Has(const std::vector<UINT>& ids, UINT id)
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

} // namespace

// Every button of the edit bar has a tooltip of its own; none shows the
// text of the ladder command that shares its id.
TEST_F(FbdEditBarTest, EveryEditBarButtonHasItsOwnTooltip)
{
    CToolBar& bar = fbdFrame->m_wndEditBar;
    int buttons = 0;
    for (int i = 0; i < bar.GetCount(); ++i) {
        const UINT id = bar.GetItemID(i);
        if (id == 0)
            continue;
        ++buttons;
        const CString tip = bar.GetButtonTip(i);
        EXPECT_FALSE(tip.IsEmpty()) << id;
        EXPECT_FALSE(bar.GetButtonPrompt(i).IsEmpty()) << id;
        CString shared;
        shared.LoadString(id);
        EXPECT_EQ(-1, shared.Find(tip.GetString())) << id << " " << tip.GetString();
    }
    EXPECT_EQ(9, buttons);
    CString wire;
    wire.LoadString(IDS_FBD_TIP_WIRE);
    EXPECT_EQ(wire.Mid(wire.Find('\n') + 1), bar.GetButtonTip(bar.CommandToIndex(ID_FBD_TOOL_WIRE)));
}

// The FBD bar's button 32783 is off on an FBD station, and the command, sent
// all the same, neither answers nor reaches another handler.
TEST_F(FbdEditBarTest, TheFunctionBlockButtonIsOffOnFbdStations)
{
    frame->OnIdleUpdateCmdUI();
    CToolBar& bar = frame->m_wndFbdBar;
    const int index = bar.CommandToIndex(ID_TOOL_F);
    ASSERT_GE(index, 0);
    EXPECT_FALSE(bar.IsButtonEnabled(index));
    EXPECT_FALSE(MainFrameEnables(ID_TOOL_F));
    ModalScript script;  // no message may open
    Command(ID_TOOL_F);
    EXPECT_EQ(0u, LastCommandNotBuilt());
    EXPECT_TRUE(script.messageTexts.empty());
}

// The diagram menu enables Undo and Redo exactly when Edit > Undo and
// Edit > Redo are.
TEST_F(FbdEditBarTest, TheDiagramMenuUndoAndRedoFollowTheEditMenu)
{
    Place(ID_FBD_PLACE_INPUT, CPoint(100, 100));
    Command(ID_FBD_TOOL_SELECT);
    for (int step = 0; step < 3; ++step) {
        const std::vector<UINT> menu = DiagramMenuEnabled();
        EXPECT_EQ(bool(MainFrameEnables(ID_EDIT_UNDO)), Has(menu, ID_EDIT_UNDO)) << step;
        EXPECT_EQ(bool(MainFrameEnables(ID_EDIT_REDO)), Has(menu, ID_EDIT_REDO)) << step;
        if (step == 0) {
            EXPECT_TRUE(Has(menu, ID_EDIT_UNDO));
            Command(ID_EDIT_UNDO);
        } else if (step == 1) {
            EXPECT_TRUE(Has(menu, ID_EDIT_REDO));
            Command(ID_EDIT_REDO);
        }
    }
}
