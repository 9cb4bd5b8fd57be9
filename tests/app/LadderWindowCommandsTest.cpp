// The ladder frame's window commands from the menus: Clear Comments, the
// switch between diagram and front panel, and the station tool windows
// that the first simulation run opens, a run's end closes and the next run
// reopens where they were.
#include "tests/app/AppFixture.h"

#include "app/CHX5Doc.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "settings/StationToolWindows.h"

#include <cstring>

namespace {

class LadderWindowCommandsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        NewProject();
        program = frame->GetDocument()->GetCurrentLadProgram();
        ASSERT_NE(nullptr, program);
        ladder = frame->m_pLadderFrame;
        ASSERT_NE(nullptr, ladder);
        frame->GetDocument()->SetModifiedFlag(FALSE);
    }

    void TearDown() override
    {
        if (program && program->m_bSimulating)
            Command(ID_STOP);
        AppFixture::TearDown();
    }

    CLadderProgram* program = nullptr;
    CLadderFrame* ladder = nullptr;
};

TEST_F(LadderWindowCommandsTest, ClearCommentsLeavesOnlyTheProgramLines)
{
    const int lines = program->m_nLineCapacity;
    Command(ID_CLEAR_COMMENTS);
    EXPECT_FALSE(frame->GetDocument()->IsModified()) << "no comment rows: nothing to clear";
    std::memmove(program->m_RowFlags + 1, program->m_RowFlags, LADDER_MAX_ROWS - 1);
    program->m_RowFlags[0] = 1;
    std::strcpy(program->m_RowComments[0][0], "Pumps");
    ++program->m_nRowCount;
    Command(ID_CLEAR_COMMENTS);
    EXPECT_EQ(lines, program->m_nRowCount);
    EXPECT_EQ(0, program->m_RowFlags[0]);
    EXPECT_EQ(0, program->m_RowComments[0][0][0]);
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

TEST_F(LadderWindowCommandsTest, ThePanelAndTheDiagramTakeTurns)
{
    Command(ID_PANEL_VIEW);
    EXPECT_TRUE(program->m_bPanelMode);
    EXPECT_FALSE(ladder->m_toolBarInputs.IsWindowVisible());
    Command(ID_PANEL_VIEW);
    EXPECT_FALSE(program->m_bPanelMode) << "the panel command (Ctrl+K) switches back";
    EXPECT_TRUE(ladder->m_toolBarInputs.IsWindowVisible());
    Command(ID_PANEL_VIEW);
    EXPECT_TRUE(program->m_bPanelMode);
    Command(ID_DIAGRAM_VIEW);
    EXPECT_FALSE(program->m_bPanelMode);
    EXPECT_TRUE(ladder->m_toolBarInputs.IsWindowVisible());
    EXPECT_TRUE(frame->GetDocument()->IsModified());
}

TEST_F(LadderWindowCommandsTest, ToolWindowsOpenWhileSimulatingAndComeBackNextRun)
{
    ASSERT_FALSE(program->m_bPanelMode);
    Command(ID_RUN);
    ASSERT_TRUE(program->m_bSimulating);
    // The shown-at-start flags are on for a new station: the very first run
    // of the frame opens the tools they name.
    StationToolWindows& tools = ToolWindowsOf(*ladder);
    // (The new station's model has no analog channels: no high-speed or
    // analog tool.)
    for (CDialog* tool : { static_cast<CDialog*>(&tools.inputStatus), static_cast<CDialog*>(&tools.expandAnalog),
                           static_cast<CDialog*>(&tools.at) })
        EXPECT_TRUE(tool->IsWindow() && tool->IsWindowVisible()) << tool->GetTemplateId();
    ASSERT_TRUE(tools.inputStatus.IsWindow());
    tools.inputStatus.MoveWindow(40, 60, 300, 200);
    Command(ID_STOP);
    EXPECT_FALSE(tools.inputStatus.IsWindow()) << "the run's end closes it";
    Command(ID_RUN);
    ASSERT_TRUE(tools.inputStatus.IsWindow()) << "the next run reopens it";
    CRect place;
    tools.inputStatus.GetWindowRect(&place);
    EXPECT_EQ(CPoint(40, 60), place.TopLeft());
    // Closed by the user, it stays closed at the next run.
    Command(ID_INPUT_STATUS_TOOL);
    EXPECT_FALSE(tools.inputStatus.IsWindow() && tools.inputStatus.IsWindowVisible());
    Command(ID_STOP);
    Command(ID_RUN);
    EXPECT_FALSE(tools.inputStatus.IsWindow() && tools.inputStatus.IsWindowVisible());
}

} // namespace
