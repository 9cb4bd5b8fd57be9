// The mode pictures: each timing diagram reads as its mode behaves (the
// output's level at chosen times), unknown numbers draw nothing, and the
// pages lay the picture of the shown mode into their frame.
#include "ladder_editor/ModePictures.h"

#include "ladder/CoilRecords.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/ImageFile.h"
#include "tests/ladder_editor/CoilPageDriver.h"
#include "tests/support/ImageCheck.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const COLORREF kInk = RGB(0, 0, 0);
const COLORREF kPaper = RGB(255, 255, 255);

PixelImage Picture(int number)
{
    CDC memory;
    CBitmap bitmap;
    memory.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&memory, MODE_PICTURE_WIDTH, MODE_PICTURE_HEIGHT);
    CBitmap* old = memory.SelectObject(&bitmap);
    EXPECT_TRUE(DrawModePicture(&memory, number)) << number;
    PixelImage image = CopyDCImage(memory);
    // The bitmap is destroyed before the DC, since it was declared later, and GDI does not delete
    // a bitmap that is still selected. The pixels are copied first, while the DC still draws on
    // it.
    memory.SelectObject(old);
    return image;
}

// Each row: a picture, a wave row and time slot, and whether the signal is
// high there (the line at that level, nothing at the other).
TEST(ModePictures, EachDiagramShowsItsModesTiming)
{
    ASSERT_TRUE(AfxInitToolkit());
    struct Case { const char* what; int picture; int row; int slot; BOOL high; };
    // The row of the wave under test depends on the picture: 1 for the delays, the flash and the
    // pulses, 3 for the stopwatch, 0 for the clock modes. A changed layout of a picture needs its
    // rows and slots changed here too.
    const Case cases[] = {
        {"on delay: still off before the delay", PICTURE_TIMER_MODE0 + 1, 1, 4, FALSE},
        {"on delay: on after the delay", PICTURE_TIMER_MODE0 + 1, 1, 7, TRUE},
        {"on delay: a short input starts nothing", PICTURE_TIMER_MODE0 + 1, 1, 15, FALSE},
        {"on delay 2: held after the input until reset", PICTURE_TIMER_MODE0 + 2, 1, 11, TRUE},
        {"off delay: still on after the input fell", PICTURE_TIMER_MODE0 + 3, 1, 8, TRUE},
        {"off delay 2: on only from the falling edge", PICTURE_TIMER_MODE0 + 4, 1, 3, FALSE},
        {"off delay 2: on after the falling edge", PICTURE_TIMER_MODE0 + 4, 1, 7, TRUE},
        {"flash: off in the second period", PICTURE_TIMER_MODE0 + 5, 1, 6, FALSE},
        {"stopwatch: paused, not yet reached", PICTURE_TIMER_MODE0 + 8, 3, 12, FALSE},
        {"pulse pair: the on time", PICTURE_TIMER_PAIR, 1, 3, TRUE},
        {"day interval: on within a day", PICTURE_RTC_MODE0 + 1, 0, 6, TRUE},
        {"day interval: off between days", PICTURE_RTC_MODE0 + 1, 0, 7, FALSE},
        {"time interval: on across the days", PICTURE_RTC_MODE0 + 2, 0, 10, TRUE},
        {"sun: off before sunrise", PICTURE_RTC_MODE0 + 5, 0, 3, FALSE},
        {"pulse width: the pulse", PICTURE_PWM, 1, 2, TRUE},
        {"pulse width: the pause", PICTURE_PWM, 1, 5, FALSE},
        {"pulse train: pulses end after PN", PICTURE_PLSY, 1, 14, FALSE},
    };
    for (const Case& c : cases) {
        const PixelImage image = Picture(c.picture);
        ASSERT_EQ(MODE_PICTURE_WIDTH, image.Width());
        ASSERT_EQ(MODE_PICTURE_HEIGHT, image.Height());
        // The sample lies 5 pixels to the right of the wave point, so that a vertical edge drawn
        // at the point itself is not mistaken for a level.
        const CPoint on = ModeWavePoint(c.row, c.slot, c.high) + CSize(5, 0);
        // The opposite level has to be blank as well, or a diagram with lines at both levels would
        // pass. For the flash at slot 6 the low level must be ink and the high level paper.
        const CPoint off = ModeWavePoint(c.row, c.slot, !c.high) + CSize(5, 0);
        EXPECT_TRUE(PixelIs(image, on, kInk, 60)) << c.what;
        EXPECT_TRUE(PixelIs(image, off, kPaper, 60)) << c.what;
    }
}

TEST(ModePictures, EveryModeHasItsOwnPictureAndOthersNone)
{
    ASSERT_TRUE(AfxInitToolkit());
    // The order of filling matters, since the sheets below pick by index: 0 to 8 are the timer
    // modes, 9 to 14 the clock modes, 15 and 16 the two pulse pictures. A number added in the
    // middle shifts the sheets' first values.
    std::vector<int> numbers;
    for (int mode = 0; mode <= 8; ++mode)
        numbers.push_back(PICTURE_TIMER_MODE0 + mode);
    for (int mode = 0; mode <= 5; ++mode)
        numbers.push_back(PICTURE_RTC_MODE0 + mode);
    numbers.push_back(PICTURE_PWM);
    numbers.push_back(PICTURE_PLSY);
    // One sheet per page kind, for a look.
    const struct { const char* name; size_t first, count; int columns; } sheets[] = {
        {"mode-pictures-timer", 0, 9, 3}, {"mode-pictures-rtc", 9, 6, 3}, {"mode-pictures-pwm", 15, 2, 2}};
    for (const auto& sheet : sheets) {
        // Rounds up so that a partly filled last row still gets its space: 9 pictures in 3 columns
        // give 11 / 3 = 3 rows, 2 in 2 columns give 3 / 2 = 1.
        const int rows = int((sheet.count + sheet.columns - 1) / sheet.columns);
        // Each cell is 4 pixels larger than its picture, which leaves a grey strip to the right
        // and below as a divider.
        PixelImage all(sheet.columns * (MODE_PICTURE_WIDTH + 4), rows * (MODE_PICTURE_HEIGHT + 4));
        all.FillRect(CRect(0, 0, all.Width(), all.Height()), RGB(128, 128, 128));
        for (size_t i = 0; i < sheet.count; ++i) {
            // The check that a number has a picture sits inside Picture, which expects the drawing
            // to succeed; the sheet itself is compared with nothing.
            const PixelImage one = Picture(numbers[sheet.first + i]);
            // Fills row by row: in 3 columns, i = 4 lands in column 1 of row 1.
            all.Draw(one, int(i % sheet.columns) * (MODE_PICTURE_WIDTH + 4), int(i / sheet.columns) * (MODE_PICTURE_HEIGHT + 4));
        }
        SaveScreenshot(all, sheet.name);
    }
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    // These are the first numbers after the last mode of each group. They must stay free, so a new
    // picture constant may not be given either of them.
    EXPECT_FALSE(DrawModePicture(&memory, PICTURE_TIMER_MODE0 + 9));
    EXPECT_FALSE(DrawModePicture(&memory, PICTURE_RTC_MODE0 + 6));
}

class TimerPicturePageTest : public CoilPageTest {
protected:
    TimerPicturePageTest() : CoilPageTest(OPKIND_T) {}
};

// Where the page's frame shows a point of the picture (it is stretched into
// the frame), as a small box to allow for the scaling.
CRect PagePoint(CDialog& page, CPoint picturePoint)
{
    CRect frame;
    page.GetDlgItem(IDC_PAGE_PICTURE)->GetWindowRect(&frame);
    // GetWindowRect answers in screen coordinates, while the page's image starts at the page's own
    // corner, hence the conversion.
    page.ScreenToClient(&frame);
    // Multiplying before dividing keeps the integer scaling from rounding to zero. In a frame
    // twice the picture's width, picture x 30 lands 60 pixels from the frame's left edge.
    const int x = frame.left + picturePoint.x * frame.Width() / MODE_PICTURE_WIDTH;
    const int y = frame.top + picturePoint.y * frame.Height() / MODE_PICTURE_HEIGHT;
    // Right and bottom are exclusive, so the box is 3 by 3 pixels with the scaled point in its
    // middle.
    return CRect(x - 1, y - 1, x + 2, y + 2);
}

PixelImage PageImage(CDialog& page)
{
    // Pending paint messages must be handled first, or the image could still show the picture of
    // the mode before.
    AfxPumpMessages(20);
    // Every call writes the same file and reads it back at once, so only the latest page image
    // remains on disk.
    const std::string path = ScreenshotPath("mode-picture-page-check");
    EXPECT_TRUE(SaveWindowImage(&page, path.c_str()));
    PixelImage image;
    EXPECT_TRUE(ReadImageFile(path.c_str(), image));
    return image;
}

TEST_F(TimerPicturePageTest, ThePageShowsThePictureOfTheChosenMode)
{
    Run(5, [](CInstructionPage& page) {
        ShowEditor(page);
        // The on delay's output is low at slot 4, the off delay's high.
        const CRect at = PagePoint(page, ModeWavePoint(1, 4, TRUE) + CSize(5, 0));
        EXPECT_FALSE(RectHas(PageImage(page), at, kInk, 1, 90));
        ChooseItem(page, IDC_TIMER_MODE, "3");
        // The same box had no ink before the mode changed, so ink here can only come from the new
        // picture.
        EXPECT_TRUE(RectHas(PageImage(page), at, kInk, 1, 90));
        EXPECT_TRUE(SaveWindowImage(page.GetParent()->GetParent(), ScreenshotPath("page-timer-mode-pictures").c_str()));
        ClickButton(page, IDC_OUTPUT_PULSE);
        // In the pulse pair diagram slot 3 of row 1 is the on time, as the timing table in the
        // first test has it, so its high level must show ink once the pulse output is chosen.
        EXPECT_TRUE(RectHas(PageImage(page), PagePoint(page, ModeWavePoint(1, 3, TRUE) + CSize(5, 0)), kInk, 1, 90));
    }, IDCANCEL);
}

} // namespace
