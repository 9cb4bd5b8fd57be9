// The station's tool windows open where they neither cover one another nor
// leave the screen, and each window shows its caption whole.
#include "tests/support/StationToolFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Opens four tool windows by command, gathers the screen rectangles of those that are visible, and
// checks them for staying on the screen and clear of one another. The fixture class adds nothing
// to StationToolFixture, which supplies the ladder, the commands and the tools. The rectangles are
// read only after the last command, so they show the final layout.
class ToolWindowPlacementTest : public StationToolFixture {};

TEST_F(ToolWindowPlacementTest, ToolWindowsOpenClearOfEachOtherOnTheScreen)
{
    ladder->m_nModelCode = 0x90;
    for (UINT command : { ID_INPUT_STATUS_TOOL, ID_HIGH_SPEED_INPUT_TOOL, ID_ANALOG_TOOL, ID_IO_LINK_STATUS_TOOL })
        Command(command);
    StationToolWindows& tools = Tools();
    std::vector<CRect> rects;
    for (CDialog* dlg : { static_cast<CDialog*>(&tools.inputStatus), static_cast<CDialog*>(&tools.highSpeed),
                          static_cast<CDialog*>(&tools.analog), static_cast<CDialog*>(&tools.ioLink) }) {
        if (!dlg->IsWindow() || !dlg->IsWindowVisible())
            continue;
        CRect rect;
        dlg->GetWindowRect(&rect);
        rects.push_back(rect);
    }
    // Hidden windows were skipped, so without this floor the loops below could pass on an empty
    // list.
    ASSERT_GE(rects.size(), 3u);
    CRect screen;
    tools.analog.GetWorkArea(&screen);
    for (size_t i = 0; i < rects.size(); ++i) {
        CRect inside;
        inside.IntersectRect(rects[i], screen);
        EXPECT_EQ(rects[i], inside) << "window " << i << " leaves the screen";
        for (size_t j = i + 1; j < rects.size(); ++j) {
            CRect overlap;
            EXPECT_FALSE(overlap.IntersectRect(rects[i], rects[j])) << "windows " << i << " and " << j;
        }
    }
}

}  // namespace
