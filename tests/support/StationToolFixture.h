// A running shell with one ladder station under simulation, for the tests of
// the station's tool windows: the program, the frame's tool windows and a
// dialog item's text at hand.
#pragma once

#include "ladder/CLadderFrame.h"
#include "ladder/CLadderProgram.h"
#include "settings/StationToolWindows.h"
#include "tests/app/AppFixture.h"

class StationToolFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        NewProject();
        ladder = frame->GetDocument()->GetCurrentLadProgram();
        ASSERT_NE(nullptr, ladder);
        ladder->m_bSimulating = 1;
    }

    StationToolWindows& Tools() { return ToolWindowsOf(*frame->m_pLadderFrame); }

    static CString ItemText(CDialog& d, int id)
    {
        CString text;
        d.GetDlgItemText(id, text);
        return text;
    }

    CLadderProgram* ladder = nullptr;
};
