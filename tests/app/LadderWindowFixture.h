// A new project's ladder station in its window, for the tests that drive the
// ladder frame and view: the frame at a size the tests' cell positions
// assume, the view set up for it.
#pragma once

#include "tests/app/AppFixture.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"

class LadderWindowFixture : public AppFixture {
public:
    void OpenLadderStation(int height = 800)
    {
        NewProject();
        ladderFrame = frame->m_pLadderFrame;
        ASSERT_NE(nullptr, ladderFrame);
        view = ladderFrame->GetLadderView();
        ASSERT_NE(nullptr, view);
        program = static_cast<CLadderProgram*>(Program(0));
        ladderFrame->MoveWindow(0, 0, 1200, height);
        view->RefreshKeepScroll();
    }

    CLadderFrame* ladderFrame = nullptr;
    CLADView* view = nullptr;
    CLadderProgram* program = nullptr;
};
