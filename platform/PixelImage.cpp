// Plain pixel drawing for painted resources. Integer algorithms only, so a
// picture comes out the same on every machine and tests can check pixels.
#include "platform/PixelImage.h"

#include <algorithm>
#include <cstdlib>

// Draws clipped shapes into a row-major array of 32-bit pixels with integer arithmetic alone.
// Outlines and ellipses reach the array through SetPixel, filled rectangles and polygon spans
// through FillPixels, and both drop what lies outside, so shapes may reach past the edges.
// Rectangles exclude their right and bottom edge, while Line includes both ends. A size of zero or
// less leaves the image null, and drawing on it does nothing.
PixelImage::PixelImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    m_width = width;
    m_height = height;
    m_pixels.assign(size_t(width) * size_t(height), 0);
}

uint32_t PixelImage::Opaque(COLORREF color)
{
    // COLORREF keeps red in the low byte and the picture keeps it above green, so the bytes change
    // places: RGB(1, 2, 3) is 0x00030201 and becomes 0xFF010203.
    return 0xFF000000u | (uint32_t(GetRValue(color)) << 16) | (uint32_t(GetGValue(color)) << 8)
        | uint32_t(GetBValue(color));
}

uint32_t PixelImage::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
}

COLORREF PixelImage::ColorAt(int x, int y) const
{
    uint32_t p = Pixel(x, y);
    return RGB(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
}

void PixelImage::SetPixel(int x, int y, COLORREF color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    m_pixels[size_t(y) * size_t(m_width) + size_t(x)] = Opaque(color);
}

void PixelImage::Clear()
{
    std::fill(m_pixels.begin(), m_pixels.end(), 0u);
}

void PixelImage::FillPixels(const CRect& rect, uint32_t pixel)
{
    for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, m_height); ++y) {
        for (int x = std::max(rect.left, 0); x < std::min(rect.right, m_width); ++x)
            m_pixels[size_t(y) * size_t(m_width) + size_t(x)] = pixel;
    }
}

void PixelImage::ClearRect(const CRect& rect)
{
    FillPixels(rect, 0);
}

void PixelImage::FillRect(const CRect& rect, COLORREF color)
{
    FillPixels(rect, Opaque(color));
}

void PixelImage::Rectangle(const CRect& rect, COLORREF color)
{
    // An empty rectangle has to stop here: with right - 1 to the left of left, Line would still
    // walk between the two and paint pixels.
    if (rect.IsRectEmpty())
        return;
    Line(rect.left, rect.top, rect.right - 1, rect.top, color);
    Line(rect.left, rect.bottom - 1, rect.right - 1, rect.bottom - 1, color);
    Line(rect.left, rect.top, rect.left, rect.bottom - 1, color);
    Line(rect.right - 1, rect.top, rect.right - 1, rect.bottom - 1, color);
}

void PixelImage::Line(int x1, int y1, int x2, int y2, COLORREF color)
{
    // Bresenham, both end points included.
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    // dy is held negative so that one error term serves both axes. From (0,0) to (3,1) err starts
    // at 3 - 1 = 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        SetPixel(x1, y1, color);
        if (x1 == x2 && y1 == y2)
            return;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

namespace {
// Whether the pixel centre (x, y) lies inside the ellipse inscribed in bounds,
// in doubled integer coordinates so odd sizes stay symmetric.
bool InsideEllipse(const CRect& b, int x, int y)
{
    long w = b.Width(), h = b.Height();
    // Twice the distance from the pixel centre to the middle of the bounds. In a 4 by 4 box the
    // corner has cx = cy = -3, and 144 + 144 > 256 puts it outside; its neighbour with cx = -1
    // gives 16 + 144 and is inside.
    long cx = 2 * (x - b.left) + 1 - w, cy = 2 * (y - b.top) + 1 - h;
    return cx * cx * h * h + cy * cy * w * w <= w * w * h * h;
}
} // namespace

void PixelImage::FillEllipse(const CRect& bounds, COLORREF color)
{
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        for (int x = bounds.left; x < bounds.right; ++x) {
            if (InsideEllipse(bounds, x, y))
                SetPixel(x, y, color);
        }
    }
}

void PixelImage::Ellipse(const CRect& bounds, COLORREF color)
{
    // An inside pixel with an outside 4-neighbour is on the outline.
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        for (int x = bounds.left; x < bounds.right; ++x) {
            if (!InsideEllipse(bounds, x, y))
                continue;
            if (!InsideEllipse(bounds, x - 1, y) || !InsideEllipse(bounds, x + 1, y)
                || !InsideEllipse(bounds, x, y - 1) || !InsideEllipse(bounds, x, y + 1)
                || x == bounds.left || x == bounds.right - 1 || y == bounds.top
                || y == bounds.bottom - 1)
                SetPixel(x, y, color);
        }
    }
}

void PixelImage::FillPolygon(const CPoint* points, int count, COLORREF color)
{
    if (!points || count < 3)
        return;
    // Even-odd scan lines through pixel centres.
    for (int y = 0; y < m_height; ++y) {
        std::vector<int> crossings;
        for (int i = 0; i < count; ++i) {
            CPoint a = points[i], b = points[(i + 1) % count];
            // An edge counts only when its ends lie on different sides of the scan line. This
            // drops level edges, so the division below never meets zero, and a corner the outline
            // passes through counts once, not twice.
            if ((a.y <= y) == (b.y <= y))
                continue;
            // x of the edge at the scan line y + 0.5, rounded to a pixel centre.
            long num = long(2 * y + 1 - 2 * a.y) * (b.x - a.x);
            // Adding half the divisor rounds: the edge (0,0)-(4,4) at y = 1 gives (12 + 4) / 8 =
            // 2.
            crossings.push_back(a.x + int((num + (b.y - a.y)) / (2 * (b.y - a.y))));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            FillRect(CRect(crossings[i], y, crossings[i + 1], y + 1), color);
    }
    // The spans stop short of their right crossing, so the edges are drawn as well to complete the
    // border.
    for (int i = 0; i < count; ++i) {
        CPoint a = points[i], b = points[(i + 1) % count];
        Line(a.x, a.y, b.x, b.y, color);
    }
}

void PixelImage::Draw(const PixelImage& source, int x, int y)
{
    for (int sy = 0; sy < source.Height(); ++sy) {
        for (int sx = 0; sx < source.Width(); ++sx) {
            uint32_t p = source.Pixel(sx, sy);
            int tx = x + sx, ty = y + sy;
            // A pixel with a non-zero alpha replaces the target whole; nothing is blended.
            if ((p >> 24) != 0 && tx >= 0 && ty >= 0 && tx < m_width && ty < m_height)
                m_pixels[size_t(ty) * size_t(m_width) + size_t(tx)] = p;
        }
    }
}
