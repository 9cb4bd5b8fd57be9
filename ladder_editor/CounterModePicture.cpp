// The counter timing pictures: a few lanes of square waves, each given by
// its label and the x positions where it toggles (starting low), and for
// the counting modes a staircase of the current value up to the preset.
#include "ladder_editor/CounterModePicture.h"

#include "platform/CDC.h"
#include "platform/CGdiObject.h"

#include <vector>

namespace {

// Draws one counter timing diagram at a fixed size in memory, then blends it, scaled, into the
// page. The mode number picks the lanes, and a lane is just a label and a list of toggle
// positions, so one list of count pulses can feed both its wave and the staircase above it.
// Positions are pixels of the fixed-size picture; scaling happens only in the final blit.
const int WAVE_LEFT = 48;   // the lanes' labels stand left of this
const int WAVE_RIGHT = 296;
const int LANE_HEIGHT = 16;
const COLORREF INK = RGB(0, 0, 0);
const COLORREF VALUE_INK = RGB(0, 0, 160);

struct Lane {
    const char* label;
    std::vector<int> edges;  // toggle points, x from WAVE_LEFT
};

// Gives a flat list with rising edges at even places and falling ones at odd places: Pulses(8, 16,
// 8, 10) yields 8, 16, 24, 32 and so on up to 152, 160.
std::vector<int> Pulses(int first, int period, int width, int count)
{
    std::vector<int> edges;
    for (int i = 0; i < count; ++i) {
        edges.push_back(first + i * period);
        edges.push_back(first + i * period + width);
    }
    return edges;
}

void DrawLane(CDC& dc, const Lane& lane, int top)
{
    dc.TextOut(2, top + 2, lane.label);
    const int high = top + 3, low = top + LANE_HEIGHT - 2;
    int x = WAVE_LEFT, y = low;
    dc.MoveTo(x, y);
    // Edges must ascend, as the pen runs left to right; an empty list leaves a flat low line.
    for (int edge : lane.edges) {
        dc.LineTo(WAVE_LEFT + edge, y);
        y = y == low ? high : low;
        dc.LineTo(WAVE_LEFT + edge, y);
    }
    dc.LineTo(WAVE_RIGHT, y);
}

// The current value rising one step per count edge up to the preset line,
// back to 0 at the reset.
void DrawValue(CDC& dc, const std::vector<int>& counts, int reset, int top, int height, const char* label)
{
    dc.TextOut(2, top + 2, label);
    CPen dotted(PS_DOT, 1, VALUE_INK);
    CPen* old = dc.SelectObject(&dotted);
    dc.MoveTo(WAVE_LEFT, top + 3);
    dc.LineTo(WAVE_RIGHT, top + 3);
    dc.TextOut(WAVE_RIGHT - 14, top + 4, "20");
    CPen solid(PS_SOLID, 1, VALUE_INK);
    dc.SelectObject(&solid);
    const int bottom = top + height - 2;
    const int steps = int(counts.size());
    int y = bottom;
    dc.MoveTo(WAVE_LEFT, y);
    for (int i = 0; i < steps; ++i) {
        dc.LineTo(WAVE_LEFT + counts[i], y);
        // Multiplying before dividing lands the last step exactly on the dotted line: with top 0,
        // height 30 and ten steps, y starts at 28, goes to 26 and ends at 28 - 25 = 3.
        y = bottom - (height - 5) * (i + 1) / steps;
        dc.LineTo(WAVE_LEFT + counts[i], y);
    }
    if (reset > 0) {
        dc.LineTo(WAVE_LEFT + reset, y);
        dc.LineTo(WAVE_LEFT + reset, bottom);
        y = bottom;
    }
    dc.LineTo(WAVE_RIGHT, y);
    // Both pens are locals, so neither may still be selected when it is destroyed.
    dc.SelectObject(old);
}

std::vector<int> RisingEdges(const std::vector<int>& edges)
{
    std::vector<int> rising;
    for (size_t i = 0; i < edges.size(); i += 2)
        rising.push_back(edges[i]);
    return rising;
}

void DrawMode(CDC& dc, int mode)
{
    if (mode == 0) {
        DrawLane(dc, {"Enable", {40, 180}}, 30);
        DrawLane(dc, {"Output", {40, 180}}, 60);
        return;
    }
    if (mode == 8) {
        const std::vector<int> pulses = Pulses(6, 10, 5, 23);
        DrawLane(dc, {"I1/I2", pulses}, 28);
        DrawLane(dc, {"Output", {80, 200}}, 58);
        dc.TextOut(WAVE_LEFT, 4, "1s: On=4  Off=2");
        dc.MoveTo(WAVE_LEFT, 88);
        dc.LineTo(WAVE_LEFT + 80, 88);
        dc.TextOut(WAVE_LEFT + 30, 92, "1s");
        return;
    }
    if (mode == 9) {
        const std::vector<int> a = Pulses(10, 24, 12, 9);
        // B runs 6 pixels behind A, a quarter of the 24-pixel period.
        const std::vector<int> b = Pulses(16, 24, 12, 9);
        DrawValue(dc, RisingEdges(a), 0, 2, 36, "Count");
        DrawLane(dc, {"A", a}, 44);
        DrawLane(dc, {"B", b}, 64);
        return;
    }
    const std::vector<int> count = Pulses(8, 16, 8, 10);
    const int reset = 200;
    DrawValue(dc, RisingEdges(count), reset, 0, 30, "Value");
    int top = 32;
    DrawLane(dc, {"Count", count}, top);
    top += 20;
    if (mode != 7) {
        DrawLane(dc, {"Dir", {}}, top);
        top += 20;
    }
    DrawLane(dc, {"Reset", {reset, reset + 10}}, top);
    top += 20;
    // Entry 18 is the rising edge of the tenth pulse, 8 + 9 * 16 = 152, where the staircase
    // reaches the preset. The output ends 20 pixels later in modes 5 and 6, otherwise at the
    // reset. Fewer than ten pulses would put this index past the end.
    const std::vector<int> output = mode == 5 || mode == 6 ? std::vector<int>{count[18], count[18] + 20}
                                                           : std::vector<int>{count[18], reset};
    DrawLane(dc, {"Output", output}, top);
}

} // namespace

void DrawCounterModePicture(CDC& dc, const CRect& where, int mode)
{
    CDC mem;
    CBitmap bitmap;
    // The bitmap is made from the target because a new memory DC holds a monochrome bitmap, which
    // would lose the blue.
    if (!mem.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, COUNTER_PICTURE_WIDTH, COUNTER_PICTURE_HEIGHT))
        return;
    CBitmap* oldBitmap = mem.SelectObject(&bitmap);
    mem.FillSolidRect(CRect(0, 0, COUNTER_PICTURE_WIDTH, COUNTER_PICTURE_HEIGHT), RGB(255, 255, 255));
    CFont font;
    font.CreatePointFont(75, "Tahoma", &mem);
    CFont* oldFont = mem.SelectObject(&font);
    CPen pen(PS_SOLID, 1, INK);
    CPen* oldPen = mem.SelectObject(&pen);
    mem.SetBkMode(TRANSPARENT);
    DrawMode(mem, mode);
    mem.SelectObject(oldPen);
    mem.SelectObject(oldFont);
    dc.StretchBlt(where.left, where.top, where.Width(), where.Height(), &mem, 0, 0, COUNTER_PICTURE_WIDTH,
                  COUNTER_PICTURE_HEIGHT, SRCAND);
    mem.SelectObject(oldBitmap);
}
