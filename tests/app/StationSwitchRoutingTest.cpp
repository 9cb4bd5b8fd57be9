// The station switch names the user's station for both kinds, and an FBD
// view draws the program of the station it shows: its page layout and its
// live-display flag, not those of the station shown before.
#include "tests/app/AppFixture.h"

#include "fbd/CFBDFrame.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFBDView.h"
#include "fbd/CPWM.h"
#include "platform/CGdiObject.h"
#include "platform/CDC.h"
#include "platform/ImageFile.h"
#include "tests/support/ImageCheck.h"

namespace {

class StationSwitchRoutingTest : public AppFixture {
protected:
    // One pulse element in the second page column of the station's diagram.
    CPWM* AddPulseElement(int index, int pagesDown, BOOL live)
    {
        CFBDProgram* program = static_cast<CFBDProgram*>(Program(index));
        program->m_nPagesDown = pagesDown;
        program->m_bLiveDisplay = BYTE(live);
        auto* pwm = new CPWM;
        pwm->SetName("PWM01");
        pwm->m_ptPos = CPoint(1100, 20);
        pwm->m_nLivePeriod = 7;
        program->m_ItemList.Add(pwm);
        return pwm;
    }

    // The FBD view on screen painted into a picture, kept as a screenshot.
    void DrawFbdView(const std::string& name)
    {
        ASSERT_NE(nullptr, frame->m_pFbdFrame);
        CFBDView* view = frame->m_pFbdFrame->GetFbdView();
        ASSERT_NE(nullptr, view);
        CDC dc;
        CBitmap bitmap;
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, 1400, 300);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(CRect(0, 0, 1400, 300), RGB(255, 255, 255));
        view->OnDraw(&dc);
        SaveScreenshot(CopyDCImage(dc), name);
    }
};

} // namespace

TEST_F(StationSwitchRoutingTest, LadderFbdFbdLadderPublishesEachAndDrawsItsOwnProgram)
{
    CHX5Doc* doc = NewProject();
    ASSERT_NE(nullptr, doc);
    AddStation(STATION_FBD, "first");
    AddStation(STATION_FBD, "second");
    CPWM* first = AddPulseElement(1, 2, TRUE);
    CPWM* second = AddPulseElement(2, 3, FALSE);
    CProgramBase* ladder = Program(0);
    EXPECT_EQ(ladder, g_pActiveProgram);

    ASSERT_TRUE(frame->SelectStation(1));
    EXPECT_EQ(Program(1), g_pActiveProgram);
    EXPECT_EQ(Program(1), frame->m_pFbdFrame->GetFbdView()->m_pProgram);
    DrawFbdView("station-switch-first-fbd");
    EXPECT_EQ(2 * 1 + 0 + 1, first->m_nPage) << "two pages down a column";
    EXPECT_EQ(CString("Output1\nT:7 t:0"), first->m_strParam) << "live display on";

    ASSERT_TRUE(frame->SelectStation(2));
    EXPECT_EQ(Program(2), g_pActiveProgram);
    EXPECT_EQ(Program(2), frame->m_pFbdFrame->GetFbdView()->m_pProgram);
    DrawFbdView("station-switch-second-fbd");
    EXPECT_EQ(3 * 1 + 0 + 1, second->m_nPage) << "three pages down a column";
    EXPECT_EQ(CString(), second->m_strParam) << "live display off";

    ASSERT_TRUE(frame->SelectStation(0));
    EXPECT_EQ(ladder, g_pActiveProgram);
    EXPECT_EQ(nullptr, frame->m_pFbdFrame);
}
