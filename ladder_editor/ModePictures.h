// The mode pictures of the instruction pages: timing diagrams of the timer
// modes, the clock switch modes and the pulse outputs, drawn by our own
// code as black lines and labels on white, 302 x 115 pixels, and laid onto
// a page with AND so the page's background shows through the white.
#pragma once

#include "platform/CRect.h"
#include "platform/Types.h"

class CDC;

enum : int { MODE_PICTURE_WIDTH = 302, MODE_PICTURE_HEIGHT = 115 };

// The pictures by number: the clock switch modes 0-5 from 962, the timer
// modes 0-8 from 971 (978, mode 7, is also the pulse pair's), the pulse
// width and pulse train outputs.
enum : int {
    PICTURE_RTC_MODE0 = 962,
    PICTURE_TIMER_MODE0 = 971,
    PICTURE_TIMER_PAIR = 978,
    PICTURE_PWM = 990,
    PICTURE_PLSY = 991,
};

// Draws a picture with its top-left corner at the DC's origin; FALSE for a
// number that names none (nothing drawn).
BOOL DrawModePicture(CDC* pDC, int picture);
// Draws the picture off-screen and stretches it onto `target` with AND (a
// target smaller than the picture gets it unscaled, cut at its edges).
BOOL PaintModePicture(CDC* pDC, const CRect& target, int picture);

// Where a picture's wave row crosses a time slot, at its high or low level
// (picture pixels): what a test looks at to read the diagram.
CPoint ModeWavePoint(int row, int slot, BOOL high);
