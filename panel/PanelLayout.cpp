// The panel geometry: faceplate origin, LCD cells, the key tables of the
// four mode and display combinations, the LEDs by model and the expansion
// strip.
#include "panel/PanelLayout.h"

#include "link/CProgramBase.h"

namespace {

// Coordinates here are offsets from the faceplate's top-left corner; BuildPanelLayout adds the
// origin. The corners must follow the outline, in either direction, because
// PanelKeyRegion::Contains joins each to the next. A triangle leaves the fourth entry unused.
struct KeyRow {
    CPoint region[4];
    int corners; // 3 triangles, 4 diamonds
    CPoint pointer;
    CPoint pressed;
};

// Indexed [live][separate display][key].
const KeyRow kKeys[2][2][PANEL_KEY_COUNT] = {
    {{
         {{{155, 134}, {183, 134}, {155, 162}}, 3, {170, 143}, {154, 132}},
         {{{215, 134}, {243, 134}, {243, 162}}, 3, {230, 149}, {214, 132}},
         {{{155, 198}, {155, 225}, {185, 225}}, 3, {170, 213}, {154, 197}},
         {{{215, 225}, {245, 225}, {245, 196}}, 3, {230, 211}, {214, 197}},
         {{{200, 139}, {181, 158}, {200, 169}, {218, 158}}, 4, {196, 158}, {179, 137}},
         {{{200, 192}, {181, 204}, {200, 222}, {219, 204}}, 4, {200, 204}, {179, 189}},
         {{{176, 161}, {158, 180}, {176, 200}, {188, 180}}, 4, {176, 180}, {157, 159}},
         {{{224, 162}, {211, 180}, {224, 199}, {241, 189}}, 4, {224, 180}, {209, 159}},
     },
     {
         {{{17, 115}, {47, 115}, {17, 143}}, 3, {32, 126}, {18, 114}},
         {{{77, 115}, {107, 115}, {107, 142}}, 3, {92, 126}, {78, 114}},
         {{{18, 180}, {18, 208}, {48, 208}}, 3, {33, 195}, {18, 179}},
         {{{77, 208}, {106, 180}, {106, 208}}, 3, {92, 195}, {78, 179}},
         {{{62, 120}, {43, 138}, {62, 151}, {80, 138}}, 4, {62, 138}, {43, 119}},
         {{{62, 173}, {43, 185}, {62, 203}, {82, 186}}, 4, {62, 186}, {43, 171}},
         {{{37, 142}, {20, 162}, {38, 180}, {50, 161}}, 4, {38, 162}, {21, 141}},
         {{{86, 142}, {73, 162}, {86, 180}, {103, 162}}, 4, {86, 162}, {73, 141}},
     }},
    {{
         {{{155, 143}, {155, 170}, {186, 143}}, 3, {170, 150}, {154, 141}},
         {{{214, 143}, {245, 143}, {245, 170}}, 3, {230, 152}, {214, 141}},
         {{{155, 206}, {155, 234}, {186, 234}}, 3, {170, 221}, {154, 206}},
         {{{215, 234}, {245, 206}, {245, 234}}, 3, {230, 221}, {214, 206}},
         {{{201, 140}, {188, 166}, {201, 174}, {215, 166}}, 4, {201, 166}, {179, 146}},
         {{{202, 203}, {188, 210}, {202, 235}, {215, 210}}, 4, {202, 210}, {179, 198}},
         {{{178, 174}, {155, 188}, {178, 203}, {186, 188}}, 4, {178, 188}, {157, 168}},
         {{{225, 174}, {217, 188}, {225, 203}, {248, 188}}, 4, {225, 188}, {209, 168}},
     },
     {
         {{{18, 124}, {18, 152}, {47, 124}}, 3, {33, 134}, {18, 123}},
         {{{76, 124}, {106, 124}, {106, 151}}, 3, {91, 134}, {78, 123}},
         {{{18, 189}, {18, 217}, {47, 217}}, 3, {30, 203}, {18, 188}},
         {{{106, 188}, {77, 217}, {106, 217}}, 3, {92, 203}, {78, 188}},
         {{{62, 129}, {43, 146}, {62, 159}, {79, 146}}, 4, {62, 146}, {43, 128}},
         {{{61, 182}, {43, 195}, {62, 211}, {80, 195}}, 4, {62, 195}, {43, 180}},
         {{{38, 151}, {20, 171}, {38, 190}, {51, 171}}, 4, {38, 171}, {21, 150}},
         {{{86, 151}, {74, 170}, {86, 189}, {103, 170}}, 4, {86, 170}, {73, 150}},
     }},
};

CRect Box(int left, int top, int width, int height)
{
    return CRect(left, top, left + width, top + height);
}

// Rectangles are appended group by group, left to right, so LED k of group g lands 4 * g + k
// places after the first one added. With the wide lefts, g = 1 and k = 2 give offset 197 + 36 =
// 233 at index 6. groupLefts needs at least `groups` entries.
void AddLeds(std::vector<CRect>& list, CPoint origin, const int* groupLefts, int groups, int top, int w, int h)
{
    for (int g = 0; g < groups; ++g)
        for (int k = 0; k < 4; ++k)
            list.push_back(Box(origin.x + groupLefts[g] + 18 * k, origin.y + top, w, h));
}

// Needs the model flags already set and the LED lists empty, since it only appends. The channel
// count chosen in either branch then drives the analog loop.
void BuildLeds(PanelLayout& l, CPoint o)
{
    const int flags = l.m_nModelFlags;
    static const int kWideGroups[3] = {107, 197, 287};
    if (flags & PANEL_FLAG_WIDE) {
        AddLeds(l.m_inputLedRects, o, kWideGroups, flags & PANEL_FLAG_NO_ANALOG ? 3 : 2, 12, 13, 28);
        for (int k = 0; k < 8; ++k)
            l.m_outputLedRects.push_back(Box(o.x + 32 + 54 * k, o.y + 352, 19, 19));
        l.m_nAnalogChannels = flags & PANEL_FLAG_NO_ANALOG ? 0 : 4;
    } else {
        // The eight-input flag counts only together with the no-analog flag. Eight LEDs from 88
        // and six from 124 both end at offset 227; with analog inputs there are six from 88.
        int left = 88, count = 6;
        if ((flags & PANEL_FLAG_NO_ANALOG) && (flags & PANEL_FLAG_EIGHT_INPUTS))
            count = 8;
        else if (flags & PANEL_FLAG_NO_ANALOG)
            left = 124;
        for (int k = 0; k < count; ++k)
            l.m_inputLedRects.push_back(Box(o.x + left + 18 * k, o.y + 12, 13, 29));
        for (int k = 0; k < 4; ++k)
            l.m_outputLedRects.push_back(Box(o.x + 49 + 54 * k, o.y + 352, 19, 19));
        l.m_nAnalogChannels = flags & PANEL_FLAG_NO_ANALOG ? 0 : 2;
    }
    // The count is 0, 2 or 4, so n stays inside the PANEL_ANALOG_CHANNELS rows; entries past the
    // count keep their default rectangles.
    for (int n = 0; n < l.m_nAnalogChannels; ++n) {
        const bool four = l.m_nAnalogChannels == 4;
        // Four channels repeat every 88 pixels, so channel 3 has its value at 66 + 264 = 330. The
        // two-channel faceplate has uneven spacing, hence the separate constants.
        const int valueTop = four ? 66 + 88 * n : (n == 0 ? 72 : 182);
        const int buttonTop = four ? 96 + 88 * n : (n == 0 ? 108 : 220);
        for (int j = 0; j < PANEL_ANALOG_DIGITS; ++j)
            l.m_analogDigitRects[n][j] = Box(o.x + (four ? 496 : 310) + 10 * j, o.y + valueTop, 10, 10);
        for (int b = 0; b < PANEL_ANALOG_BUTTONS; ++b)
            l.m_analogButtonRects[n][b] = Box(o.x + (four ? 480 : 296) + 27 * b, o.y + buttonTop, 22, 14);
    }
}

// Reads m_faceplate.bottom, so the faceplate must be placed first. In an area 1020 wide the strip
// starts at (1020 - 583) / 2 = 218, or 138 on a wide model.
void BuildExpansion(PanelLayout& l, CSize area, int screenWidth)
{
    const bool wide = (l.m_nModelFlags & PANEL_FLAG_WIDE) != 0;
    const int ex = (area.cx - 583) / 2 - (wide ? 80 : 0);
    const int ey = l.m_faceplate.bottom + 10 - (wide && screenWidth == 800 ? 33 : 0);
    l.m_expansionOrigin = CPoint(ex, ey);
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < 4; ++k) {
            const int left = ex + 88 * g + 18 * k;
            l.m_expInputLedRects.push_back(CRect(left, ey + 8, left + (g == 0 ? 16 : 13), ey + 35));
            l.m_expOutputLedRects.push_back(Box(ex + 283 + 114 * g + 23 * k, ey + 17, 16, 30));
        }
}

} // namespace

// Counts the edges to the right of the point, up and down with opposite signs, so either corner
// order works. An empty polygon holds no point.
BOOL PanelKeyRegion::Contains(CPoint point) const
{
    // Non-zero winding over the polygon's edges.
    int winding = 0;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const CPoint a = points[i], b = points[(i + 1) % n];
        const long cross = long(b.x - a.x) * (point.y - a.y) - long(point.x - a.x) * (b.y - a.y);
        // The half-open test on y counts a corner shared by two edges once and skips horizontal
        // edges. For the triangle (155,134), (183,134), (155,162) and the point (160,140), only
        // the slanted edge counts: its cross product is 476, so the winding is 1.
        if (a.y <= point.y) {
            if (b.y > point.y && cross > 0)
                ++winding;
        } else if (b.y <= point.y && cross < 0) {
            --winding;
        }
    }
    return winding != 0;
}

CSize PanelAreaForScreen(int screenWidth, int screenHeight)
{
    if (screenWidth == 1024)
        return CSize(1020, 612);
    if (screenWidth == 800)
        return CSize(795, 445);
    return CSize(screenWidth - 200, screenHeight - 100);
}

void BuildPanelLayout(PanelLayout& l, const CProgramBase& station, CSize area, int screenWidth,
                      const PanelLcdShape& shape)
{
    // Everything below appends to vectors, so without this reset a second build would double the
    // cells and key corners and keep old LEDs.
    l = PanelLayout();
    l.m_nModelFlags = station.m_nModelCode & 0x7F;
    l.m_bLive = station.m_bSimulating || station.m_bMonitoring;
    const int flags = l.m_nModelFlags;
    const bool wide = (flags & PANEL_FLAG_WIDE) != 0;
    const bool separate = (flags & PANEL_FLAG_SEPARATE_DISPLAY) != 0;
    const CSize size = l.m_bLive ? (wide ? CSize(590, 400) : CSize(398, 377)) : (wide ? CSize(449, 377) : CSize(263, 377));
    CPoint o((area.cx - size.cx) / 2, (area.cy - size.cy) / 2);
    if (l.m_bLive) {
        // In the 445-high area a narrow faceplate moves from y 34 to 2, ending at 379, which
        // leaves room for the expansion strip below it.
        if (screenWidth == 800)
            o.y -= wide ? 15 : 32;
        if (wide)
            o.x += 70;
    }
    l.m_faceplate = CRect(o, size);
    const CPoint lcd = separate ? CPoint(o.x + shape.leftSeparate, o.y + (l.m_bLive ? 139 : 129))
                                : CPoint(o.x + shape.left, o.y + (l.m_bLive ? 156 : 147));
    // Cells are stored row by row, so a cell's index is r * LCD_COLUMNS + c. Each is 10 wide on an
    // 8-pixel pitch, so neighbours share two pixels and a first-match search picks the left one.
    for (int r = 0; r < shape.lines; ++r)
        for (int c = 0; c < LCD_COLUMNS; ++c)
            l.m_lcdCellRects.push_back(Box(lcd.x + 8 * c, lcd.y + 21 * r, 10, 21));
    for (int k = 0; k < PANEL_KEY_COUNT; ++k) {
        const KeyRow& row = kKeys[l.m_bLive ? 1 : 0][separate ? 1 : 0][k];
        for (int i = 0; i < row.corners; ++i)
            l.m_keyRegions[k].points.push_back(CPoint(o.x + row.region[i].x, o.y + row.region[i].y));
        l.m_keyPointerPoints[k] = CPoint(o.x + row.pointer.x, o.y + row.pointer.y);
        l.m_keyPressedPoints[k] = CPoint(o.x + row.pressed.x, o.y + row.pressed.y);
    }
    // Outside live mode the LED lists stay empty and the analog channel count stays 0.
    if (!l.m_bLive)
        return;
    BuildLeds(l, o);
    BuildExpansion(l, area, screenWidth);
}

int HitTestPanelKey(const PanelLayout& layout, CPoint point)
{
    for (int k = 0; k < PANEL_KEY_COUNT; ++k)
        if (layout.m_keyRegions[k].Contains(point))
            return k;
    return PANEL_KEY_NONE;
}

// The result is the position in append order, so callers depend on the order in which the builders
// fill the list. Where rectangles overlap, the earlier one wins.
int HitTestRectList(const std::vector<CRect>& rects, CPoint point)
{
    for (size_t i = 0; i < rects.size(); ++i)
        if (rects[i].PtInRect(point))
            return int(i);
    return -1;
}
