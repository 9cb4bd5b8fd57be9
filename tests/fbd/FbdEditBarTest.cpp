// The FBD station's bars and diagram menu agree with what the station can
// do: the edit bar speaks of its own tools, the FBD bar's function-block
// button is off, and the diagram menu's Undo and Redo follow Edit > Undo
// and Edit > Redo.
#include "tests/fbd/FbdWindowFixture.h"

#include "platform/CToolBar.h"
#include "tests/support/ModalScript.h"

#include <algorithm>
#include <cstring>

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

// Every button of the three element palettes names the element it places,
// in its tooltip and its status prompt; none shows the text of the ladder
// command that shares its id, and no two say the same.
TEST_F(FbdEditBarTest, EveryPaletteButtonNamesItsElement)
{
    std::vector<CString> tips;
    for (CToolBar* bar : {&fbdFrame->m_wndIoPalette, &fbdFrame->m_wndLogicPalette, &fbdFrame->m_wndBlockPalette}) {
        for (int i = 0; i < bar->GetCount(); ++i) {
            const UINT id = bar->GetItemID(i);
            if (id == 0)
                continue;
            const CString tip = bar->GetButtonTip(i);
            EXPECT_FALSE(tip.IsEmpty()) << id;
            EXPECT_FALSE(bar->GetButtonPrompt(i).IsEmpty()) << id;
            CString shared;
            shared.LoadString(id);
            EXPECT_TRUE(shared.IsEmpty() || shared.Find(tip.GetString()) < 0) << id << " " << tip.GetString();
            EXPECT_EQ(tips.end(), std::find(tips.begin(), tips.end(), tip)) << id << " " << tip.GetString();
            tips.push_back(tip);
        }
    }
    EXPECT_EQ(46u, tips.size());
    // The buttons a user looking for the H output meets, and those whose ids
    // name ladder commands with texts: each tip ends with its element's name.
    const struct {
        UINT id;
        const char* name;
    } named[] = {
        {ID_FBD_PLACE_HMI, " H"},     {ID_FBD_PLACE_XINPUT, " X"}, {ID_FBD_PLACE_PWM, " P"},
        {ID_FBD_PLACE_OUTPUT, " Q"},  {ID_FBD_PLACE_KOUTPUT, " K"}, {ID_FBD_PLACE_JINPUT, " J"},
        {ID_FBD_PLACE_AND, " AND"},  {ID_FBD_PLACE_TIMER, " T"},
    };
    for (const auto& row : named) {
        CToolBar* bar = nullptr;
        for (CToolBar* b : {&fbdFrame->m_wndIoPalette, &fbdFrame->m_wndLogicPalette, &fbdFrame->m_wndBlockPalette})
            if (b->CommandToIndex(row.id) >= 0)
                bar = b;
        ASSERT_NE(nullptr, bar) << row.id;
        const CString tip = bar->GetButtonTip(bar->CommandToIndex(row.id));
        EXPECT_EQ(CString(row.name), tip.Right(int(std::strlen(row.name)))) << row.id;
    }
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
