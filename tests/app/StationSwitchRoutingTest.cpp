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

    // The FBD view on screen painted into a picture.
    PixelImage PaintFbdView()
    {
        CFBDView* view = frame->m_pFbdFrame ? frame->m_pFbdFrame->GetFbdView() : nullptr;
        EXPECT_NE(nullptr, view);
        if (!view)
            return PixelImage();
        CDC dc;
        CBitmap bitmap;
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, 1400, 300);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(CRect(0, 0, 1400, 300), RGB(255, 255, 255));
        view->OnDraw(&dc);
        return CopyDCImage(dc);
    }

    // Ink the view's picture has beyond the same view repainted with the
    // station program's live-display flag turned over: above 0 when the
    // picture shows live texts, below 0 when it leaves them out. For the
    // look the view is widened and the diagram given a second page column,
    // where the pulse element sits; both are put back after.
    int LiveTextInk(int index)
    {
        CFBDView* view = frame->m_pFbdFrame->GetFbdView();
        CRect place;
        view->GetWindowRect(&place);
        view->GetParent()->ScreenToClient(&place);
        view->MoveWindow(CRect(0, 0, 1400, 300), FALSE);
        CFBDProgram* program = static_cast<CFBDProgram*>(Program(index));
        const int across = program->m_nPagesAcross;
        program->m_nPagesAcross = 2;
        const PixelImage shown = PaintFbdView();
        program->m_bLiveDisplay = BYTE(!program->m_bLiveDisplay);
        const PixelImage turned = PaintFbdView();
        program->m_bLiveDisplay = BYTE(!program->m_bLiveDisplay);
        program->m_nPagesAcross = across;
        view->MoveWindow(place, FALSE);
        return Ink(shown) - Ink(turned);
    }

    static int Ink(const PixelImage& image)
    {
        int ink = 0;
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
                ink += image.ColorAt(x, y) != RGB(255, 255, 255);
        return ink;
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
    SaveScreenshot(PaintFbdView(), "station-switch-first-fbd");
    EXPECT_EQ(2 * 1 + 0 + 1, first->m_nPage) << "two pages down a column";
    EXPECT_GT(LiveTextInk(1), 0) << "live display on";

    ASSERT_TRUE(frame->SelectStation(2));
    EXPECT_EQ(Program(2), g_pActiveProgram);
    EXPECT_EQ(Program(2), frame->m_pFbdFrame->GetFbdView()->m_pProgram);
    SaveScreenshot(PaintFbdView(), "station-switch-second-fbd");
    EXPECT_EQ(3 * 1 + 0 + 1, second->m_nPage) << "three pages down a column";
    EXPECT_LT(LiveTextInk(2), 0) << "live display off";

    ASSERT_TRUE(frame->SelectStation(0));
    EXPECT_EQ(ladder, g_pActiveProgram);
    EXPECT_EQ(nullptr, frame->m_pFbdFrame);
}
