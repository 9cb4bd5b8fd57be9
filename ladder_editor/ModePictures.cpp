// The mode pictures as data: per picture up to four rows of a labelled wave
// (one character per time slot, '-' high, '_' low), time spans drawn as
// arrows under a row, and free texts. One drawing routine reads the rows,
// so a new picture is one table entry.
#include "ladder_editor/ModePictures.h"

#include "platform/CDC.h"
#include "platform/CGdiObject.h"

#include <algorithm>
#include <cstring>

namespace {

// Draws timing diagrams from a constant table, looked up by picture number. Rows, spans and texts
// are placed on one grid of time slots and rows, so a table entry holds slot numbers and no
// pixels. DrawModePicture paints a whole picture at the origin of a DC; PaintModePicture has it do
// so in a memory bitmap and then ANDs that onto the page. Both report an unknown number with FALSE
// before drawing.
const int ROWS = 4;
const int ROW_HEIGHT = 28;
const int TOP = 2;
const int WAVE_LEFT = 36;
// A wave of 26 slots ends at 36 + 26 * 10 = 296, inside the picture's 302 pixels; four rows end at
// 2 + 4 * 28 = 114 of 115.
const int SLOT_WIDTH = 10;
const int HIGH_OFFSET = 3;   // the high level below the row's top
const int LOW_OFFSET = 15;
const int SPAN_OFFSET = 23;
const COLORREF INK = RGB(0, 0, 0);
const COLORREF PAPER = RGB(255, 255, 255);

struct PictureRow { const char* label; const char* wave; };
// The ends are slot edges, not slots: 2 to 6 covers slots 2, 3, 4 and 5.
struct PictureSpan { int row; int from; int to; const char* text; };
struct PictureText { int row; int slot; const char* text; };
// Entries left out of an initializer are zeroed, and the drawing code skips those with null
// pointers. A week axis takes seven of the eight texts, which leaves room for one more.
struct ModePicture {
    int number;
    PictureRow rows[ROWS];
    PictureSpan spans[3];
    PictureText texts[8];
};

// The weekdays along a row, three slots a day from slot 2.
#define WEEK_AXIS(row) \
    {row, 2, "Mon"}, {row, 5, "Tue"}, {row, 8, "Wed"}, {row, 11, "Thu"}, {row, 14, "Fri"}, {row, 17, "Sat"}, {row, 20, "Sun"}

// Rows and spans have to agree by slot. In timer mode 1, En rises at slot 2 and T at slot 6, which
// the span 2 to 6 marks as t; the En pulse at slots 14 and 15 is shorter than t, so T stays low;
// En rises again at 20 and T at 24.
const ModePicture kPictures[] = {
    {PICTURE_TIMER_MODE0, {{"En", "___------_____-----_______"}, {"T", "___------_____-----_______"}}, {}, {}},
    {PICTURE_TIMER_MODE0 + 1, {{"En", "__--------____--____------"}, {"T", "______----______________--"}},
     {{1, 2, 6, "t"}, {1, 20, 24, "t"}}, {}},
    {PICTURE_TIMER_MODE0 + 2,
     {{"En", "__------____________------"}, {"T", "______--------__________--"}, {"Rst", "______________--__________"}},
     {{1, 2, 6, "t"}, {1, 20, 24, "t"}}, {}},
    {PICTURE_TIMER_MODE0 + 3,
     {{"En", "__----________----________"}, {"T", "__--------____------______"}, {"Rst", "____________________--____"}},
     {{1, 6, 10, "t"}}, {}},
    {PICTURE_TIMER_MODE0 + 4,
     {{"En", "__----________----________"}, {"T", "______----________--______"}, {"Rst", "____________________--____"}},
     {{1, 6, 10, "t"}}, {}},
    {PICTURE_TIMER_MODE0 + 5, {{"En", "__--------------------____"}, {"T", "__---___---___---___--____"}},
     {{1, 2, 5, "t"}, {1, 5, 8, "t"}}, {}},
    {PICTURE_TIMER_MODE0 + 6,
     {{"En", "__--______________________"}, {"T", "__---___---___---_________"}, {"Rst", "___________________--_____"}},
     {{1, 2, 5, "t"}, {1, 5, 8, "t"}}, {}},
    {PICTURE_TIMER_PAIR, {{"En", "__--------------------____"}, {"T", "__----___----___----______"}},
     {{1, 2, 6, "t1"}, {1, 6, 9, "t2"}}, {}},
    {PICTURE_TIMER_MODE0 + 8,
     {{"En", "__----------------________"}, {"Pause", "______----________________"},
      {"Rst", "______________________--__"}, {"T", "______________--------____"}},
     {{3, 2, 6, "t1"}, {3, 10, 14, "t2"}}, {}},
    {PICTURE_RTC_MODE0, {{"En", "___------_____-----_______"}, {"R", "___------_____-----_______"}}, {}, {}},
    {PICTURE_RTC_MODE0 + 1, {{"R", "___-__-__-__-__-__________"}, {"", ""}}, {{0, 3, 4, "On-Off"}},
     {WEEK_AXIS(1)}},
    {PICTURE_RTC_MODE0 + 2, {{"R", "___-------------__________"}, {"", ""}}, {{0, 3, 16, "On day hh:mm - Off day hh:mm"}},
     {WEEK_AXIS(1)}},
    {PICTURE_RTC_MODE0 + 3, {{"R", "________--------__________"}, {"", ""}}, {{0, 8, 16, "MM.DD - MM.DD"}},
     {{1, 2, "1"}, {1, 6, "3"}, {1, 10, "5"}, {1, 14, "7"}, {1, 18, "9"}, {1, 22, "11"}, {2, 2, "Month"}}},
    {PICTURE_RTC_MODE0 + 4, {{"R", "_________-________________"}, {"", ""}}, {{0, 9, 10, "30s"}},
     {WEEK_AXIS(1), {2, 2, "Clock set by 30 s at the day and time"}}},
    {PICTURE_RTC_MODE0 + 5, {{"R", "_______----------_________"}, {"", ""}}, {{0, 7, 17, "Day light"}},
     {{1, 2, "0:00"}, {1, 5, "Sunrise"}, {1, 15, "Sunset"}, {1, 23, "24:00"}}},
    {PICTURE_PWM, {{"En", "_------------------------_"}, {"Q", "__--___--___--___--___--__"}, {"", ""}},
     {{1, 2, 4, "t"}, {2, 2, 7, "T"}}, {{3, 2, "T, t: pair chosen by the inputs"}}},
    {PICTURE_PLSY, {{"En", "_------------------------_"}, {"Q", "__-_-_-_-_-_______________"}, {"", ""}},
     {{1, 2, 4, "1/PF"}, {2, 2, 11, "PN pulses"}}, {}},
};

#undef WEEK_AXIS

const ModePicture* FindPicture(int number)
{
    for (const ModePicture& picture : kPictures)
        if (picture.number == number)
            return &picture;
    return nullptr;
}

int SlotX(int slot) { return WAVE_LEFT + slot * SLOT_WIDTH; }
int RowTop(int row) { return TOP + row * ROW_HEIGHT; }

// Draws slot by slot, with a vertical stroke wherever the level differs from the slot before. A
// character other than '-' counts as low.
void DrawWave(CDC* pDC, int row, const char* wave)
{
    const int length = int(std::strlen(wave));
    BOOL previous = FALSE;
    for (int slot = 0; slot < length; ++slot) {
        const BOOL high = wave[slot] == '-';
        const CPoint at = ModeWavePoint(row, slot, high);
        if (slot > 0 && high != previous) {
            pDC->MoveTo(at.x, RowTop(row) + HIGH_OFFSET);
            // LineTo leaves out its end point, so the extra pixel lets the stroke reach the low
            // level.
            pDC->LineTo(at.x, RowTop(row) + LOW_OFFSET + 1);
        }
        pDC->MoveTo(at.x, at.y);
        pDC->LineTo(at.x + SLOT_WIDTH, at.y);
        previous = high;
    }
}

// A span: an arrow between two slot edges with its text over the middle.
void DrawSpan(CDC* pDC, const PictureSpan& span)
{
    const int y = RowTop(span.row) + SPAN_OFFSET;
    const int left = SlotX(span.from), right = SlotX(span.to);
    pDC->MoveTo(left, y);
    pDC->LineTo(right, y);
    for (int x : {left, right}) {
        pDC->MoveTo(x, y - 3);
        pDC->LineTo(x, y + 4);
    }
    // Each arrowhead is given as its tip and the direction towards the middle, so one loop draws
    // both.
    const int inward[2][2] = {{left, 1}, {right, -1}};
    for (const auto& tip : inward) {
        pDC->MoveTo(tip[0] + 3 * tip[1], y - 2);
        pDC->LineTo(tip[0], y);
        // The end point is one step further out, again because LineTo does not draw it; the
        // visible stroke then matches the upper one.
        pDC->LineTo(tip[0] + 3 * tip[1] + tip[1], y + 3);
    }
    const CString text(span.text);
    const CSize size = pDC->GetTextExtent(text);
    // Centred on the line: for slots 2 to 6, the edges are 56 and 96, and a text 8 wide starts at
    // (152 - 8) / 2 = 72. Its opaque background interrupts the line behind it.
    pDC->TextOut((left + right - size.cx) / 2, y - size.cy / 2, text);
}

} // namespace

// Shares its arithmetic with DrawWave, so the points it gives are those drawn: row 0, slot 2 is
// (56, 5) when high and (56, 17) when low.
CPoint ModeWavePoint(int row, int slot, BOOL high)
{
    return CPoint(SlotX(slot), RowTop(row) + (high ? HIGH_OFFSET : LOW_OFFSET));
}

BOOL DrawModePicture(CDC* pDC, int number)
{
    const ModePicture* picture = FindPicture(number);
    if (!picture)
        return FALSE;
    // The whole area must be white first, as white is what leaves the page unchanged under AND.
    pDC->FillSolidRect(0, 0, MODE_PICTURE_WIDTH, MODE_PICTURE_HEIGHT, PAPER);
    CPen pen(PS_SOLID, 1, INK);
    CFont font;
    font.CreatePointFont(70, "Tahoma", pDC);
    CPen* oldPen = pDC->SelectObject(&pen);
    CFont* oldFont = pDC->SelectObject(&font);
    pDC->SetTextColor(INK);
    pDC->SetBkColor(PAPER);
    pDC->SetBkMode(OPAQUE);
    for (int row = 0; row < ROWS; ++row) {
        const PictureRow& r = picture->rows[row];
        if (r.label)
            pDC->TextOut(2, RowTop(row) + HIGH_OFFSET + 1, r.label);
        if (r.wave)
            DrawWave(pDC, row, r.wave);
    }
    // Spans and texts come after the waves so that their opaque background covers lines and is not
    // crossed by them.
    for (const PictureSpan& span : picture->spans)
        if (span.text)
            DrawSpan(pDC, span);
    for (const PictureText& text : picture->texts)
        if (text.text)
            pDC->TextOut(SlotX(text.slot), RowTop(text.row) + HIGH_OFFSET, text.text);
    // The font and pen are locals and must be out of the DC before they are destroyed.
    pDC->SelectObject(oldFont);
    pDC->SelectObject(oldPen);
    return TRUE;
}

BOOL PaintModePicture(CDC* pDC, const CRect& target, int number)
{
    // Checked before the bitmap is made, so an unknown number costs nothing; FALSE also results
    // when the memory DC or bitmap cannot be created.
    if (!FindPicture(number))
        return FALSE;
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, MODE_PICTURE_WIDTH, MODE_PICTURE_HEIGHT))
        return FALSE;
    CBitmap* old = memory.SelectObject(&bitmap);
    DrawModePicture(&memory, number);
    // Shrinking would drop the one-pixel lines: a frame smaller than the
    // picture shows it unscaled, cut at the frame.
    if (target.Width() >= MODE_PICTURE_WIDTH && target.Height() >= MODE_PICTURE_HEIGHT) {
        pDC->StretchBlt(target.left, target.top, target.Width(), target.Height(), &memory, 0, 0, MODE_PICTURE_WIDTH,
                        MODE_PICTURE_HEIGHT, SRCAND);
    } else {
        // A frame 200 wide gets the left 200 columns. One short side is enough to come here, and
        // the picture is then not enlarged along the other.
        pDC->BitBlt(target.left, target.top, std::min(target.Width(), int(MODE_PICTURE_WIDTH)),
                    std::min(target.Height(), int(MODE_PICTURE_HEIGHT)), &memory, 0, 0, SRCAND);
    }
    memory.SelectObject(old);
    return TRUE;
}
