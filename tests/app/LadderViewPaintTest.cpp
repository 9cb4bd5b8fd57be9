// The ladder view's paint changes nothing: the legend's buttons and the
// drawing width follow a resize and a scroll, not the paint; a refused
// daylight-saving record offers the clock window when the view takes the
// station up (once), and the transfer progress window is hidden by the
// transfer that showed it, not by the next paint.
#include "tests/support/LinkedLadderFixture.h"

#include "app/CProgressDlg.h"
#include "ladder/CLADView.h"
#include "platform/GuiInput.h"
#include "tests/support/ImageCheck.h"
#include "tests/support/ProgressSampler.h"
#include "tests/support/TestSupport.h"

#include <cstring>

namespace {

std::string IntBytes(int value)
{
    std::string bytes(4, '\0');
    std::memcpy(&bytes[0], &value, 4);
    return bytes;
}

// Records, for each message box, whether the transfer progress shows.
class ProgressWatchScript : public ModalScript {
public:
    explicit ProgressWatchScript(CProgramBase* program) : m_program(program) {}
    int MessageBox(const CString& text, const CString& caption, UINT nType) override
    {
        progressShown.push_back(m_program->m_pProgress->IsWindowVisible());
        return ModalScript::MessageBox(text, caption, nType);
    }
    using ModalScript::MessageBox;
    std::vector<bool> progressShown;

private:
    CProgramBase* m_program;
};

// The program's own windows (the progress window among them) on a station
// linked to the relay emulator.
class LadderViewPaintTest : public LinkedLadderFixture {
protected:
    void Paint(const char* name)
    {
        EXPECT_TRUE(SaveWindowImage(frame->m_pLadderFrame, ScreenshotPath(name).c_str()));
    }

    // The station exported with a daylight-saving record of an unknown mode,
    // then imported back into it through the File menu.
    void ImportBadDaylightRecord()
    {
        const std::string dir = MakeTestDir("ladder_view_paint");
        const std::string path = dir + "/station.mor";
        program->m_nDaylightSaving = 1;
        const int rules[5] = { 1001, 1002, 1003, 1004, 1005 };
        std::memcpy(program->m_DaylightRules[0], rules, sizeof rules);
        {
            ModalScript script;
            script.FileDialog(path.c_str());
            Command(ID_EXPORT_STATION);
        }
        std::string bytes = ReadFileBytes(path);
        std::string record = IntBytes(1);
        for (int v : rules)
            record += IntBytes(v);
        const size_t at = bytes.find(record);
        ASSERT_NE(std::string::npos, at);
        bytes.replace(at, 4, IntBytes(7));
        WriteFileBytes(path, bytes);
        ModalScript script;
        script.FileDialog(path.c_str());
        // The scratch read and the station's own read each tell the error.
        script.MessageBox(IDOK).MessageBox(IDOK);
        Command(ID_IMPORT_STATION);
        EXPECT_EQ(2u, script.messageTexts.size());
    }
};

TEST_F(LadderViewPaintTest, PaintingLeavesTheStationAsItWas)
{
    program->m_bDstDataError = 1;
    ProgramBaseUi().ShowTransferProgress(program->m_pProgress, frame->m_pLadderFrame);
    ASSERT_TRUE(program->m_pProgress->IsWindowVisible());
    ASSERT_FALSE(program->m_bDownloading || program->m_bUploading);
    Paint("ladder-view-plain-paint");
    AfxPumpMessages(50);
    EXPECT_EQ(1, program->m_bDstDataError);
    EXPECT_TRUE(program->m_pProgress->IsWindowVisible());
    EXPECT_FALSE(frame->m_dlgRtcSet.IsWindow() && frame->m_dlgRtcSet.IsWindowVisible());
}

// The legend's "More..." button in the view's client coordinates.
CRect MoreButtonPlace(CLADView& view)
{
    CRect rect;
    view.m_symbolButtons[3]->GetWindowRect(&rect);
    view.ScreenToClient(&rect);
    return rect;
}

TEST_F(LadderViewPaintTest, ButtonsAndWidthFollowResizeAndScrollNotThePaint)
{
    CLADView* view = frame->m_pLadderFrame->GetLadderView();
    ASSERT_NE(nullptr, view);
    ASSERT_NE(nullptr, view->m_symbolButtons[3]);
    AfxPumpMessages(50);
    const CRect placed = MoreButtonPlace(*view);
    CRect client;
    view->GetClientRect(&client);
    EXPECT_GE(view->m_rcView.Width(), client.Width()) << "the width never shrinks";

    // A paint puts back neither a moved button nor a narrowed width.
    view->m_symbolButtons[3]->MoveWindow(300, 20, 40, 20);
    const CRect narrowed(0, 0, 10, 10);
    view->m_rcView = narrowed;
    Paint("ladder-view-paint-moves-nothing");
    EXPECT_EQ(CRect(300, 20, 340, 40), MoreButtonPlace(*view));
    EXPECT_EQ(narrowed, view->m_rcView);
    EXPECT_EQ(program, view->m_pProgram);

    // A resize grows the width to the window and places the button again.
    CRect outer;
    frame->m_pLadderFrame->GetWindowRect(&outer);
    frame->m_pLadderFrame->MoveWindow(0, 0, outer.Width() + 40, outer.Height());
    AfxPumpMessages(50);
    view->GetClientRect(&client);
    EXPECT_EQ(client.Width(), view->m_rcView.Width());
    EXPECT_EQ(placed, MoreButtonPlace(*view));

    // A scroll to the right takes the button along.
    frame->m_pLadderFrame->MoveWindow(0, 0, 700, outer.Height());
    AfxPumpMessages(50);
    view->ScrollToPosition(CPoint(40, 0));
    AfxPumpMessages(50);
    const int scrolled = view->GetScrollPosition().x;
    ASSERT_GT(scrolled, 0);
    EXPECT_EQ(placed.left - scrolled, MoreButtonPlace(*view).left);
    Paint("ladder-view-scrolled-right");
}

TEST_F(LadderViewPaintTest, RefusedDaylightRecordOffersTheClockOnceOnImport)
{
    ImportBadDaylightRecord();
    EXPECT_EQ(3, program->m_nDaylightSaving);
    EXPECT_TRUE(AfxPumpUntil([this] { return frame->m_dlgRtcSet.IsWindow() && frame->m_dlgRtcSet.IsWindowVisible(); },
                             2000));
    EXPECT_EQ(program, frame->m_dlgRtcSet.m_program);
    EXPECT_EQ(0, program->m_bDstDataError);
    frame->m_dlgRtcSet.SendMessage(WM_COMMAND, IDCANCEL);
    // Neither a paint nor the view taking the station up again reopens it.
    Paint("ladder-view-after-daylight-error");
    frame->m_pLadderFrame->GetLadderView()->SendMessage(WM_INITIALUPDATE);
    AfxPumpMessages(50);
    EXPECT_FALSE(frame->m_dlgRtcSet.IsWindowVisible());
}

TEST_F(LadderViewPaintTest, AFailedWriteTakesItsProgressDownBeforeSayingSo)
{
    ProgressWatchScript script(program);
    script.Dialog(IDD_MSG_YESNO, IDOK);
    Command(ID_WRITE);
    ASSERT_TRUE(program->m_bDownloading);
    // The settings went through; the image meets a silent controller.
    controller.SetFault(RelayFault::NoReply);
    script.MessageBox(IDOK).MessageBox(IDOK);
    EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bDownloading; }, 30000));
    EXPECT_TRUE(AfxPumpUntil([&script] { return script.messageTexts.size() == 2; }, 5000));
    ASSERT_EQ(2u, script.messageTexts.size());
    EXPECT_EQ(CString("Write failed!"), script.messageTexts[0]);
    EXPECT_EQ(std::vector<bool>({ false, false }), script.progressShown);
}

} // namespace

// On a slow line the Write and the Read show their progress window with the
// bar moving while they run (the transfer lets it paint), and take it down
// when they end.
TEST_F(LadderViewPaintTest, ASlowWriteAndReadShowTheirProgressWhileTheyRun)
{
    emulator.SetBaudPace(115200);
    for (UINT command : { UINT(ID_WRITE), UINT(ID_READ) }) {
        ProgressSampler sampler(program->m_pProgress,
                                command == ID_WRITE ? "progress-ladder-write" : "progress-ladder-read");
        ModalScript script;
        if (command == ID_WRITE)
            script.Dialog(IDD_MSG_YESNO, IDOK).MessageBox(IDOK);
        frame->GetDocument()->SetModifiedFlag(FALSE);
        Command(command);
        EXPECT_TRUE(AfxPumpUntil([this] { return !program->m_bDownloading && !program->m_bUploading; }, 60000));
        EXPECT_GT(sampler.samples, 1) << command;
        EXPECT_GT(sampler.maxPos, 0) << command;
        EXPECT_FALSE(sampler.text.IsEmpty()) << command;
        EXPECT_FALSE(program->m_pProgress->IsWindowVisible()) << command;
    }
}
