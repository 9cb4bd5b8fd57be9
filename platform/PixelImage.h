// A plain 32-bit picture that resource painters draw into, so pictures can be
// made and tested without any toolkit. The windowing layer turns it into its
// own image type; pixels are 0xAARRGGBB, fully transparent when created.
#pragma once

#include "platform/CRect.h"
#include "platform/Types.h"

#include <cstdint>
#include <vector>

class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    BOOL IsNull() const { return m_width <= 0 || m_height <= 0; }
    // Row-major pixels, Width() * Height() of them.
    const uint32_t* Bits() const { return m_pixels.data(); }

    // 0 (transparent) outside the image.
    uint32_t Pixel(int x, int y) const;
    // Colour of a pixel as 0x00BBGGRR, alpha dropped.
    COLORREF ColorAt(int x, int y) const;
    BOOL IsTransparent(int x, int y) const { return (Pixel(x, y) >> 24) == 0; }

    // Drawing clips to the image; colours are opaque COLORREF values.
    void SetPixel(int x, int y, COLORREF color);
    void Clear(); // back to fully transparent
    void ClearRect(const CRect& rect);
    void FillRect(const CRect& rect, COLORREF color);
    void Rectangle(const CRect& rect, COLORREF color); // one-pixel outline
    void Line(int x1, int y1, int x2, int y2, COLORREF color); // both ends drawn
    void Ellipse(const CRect& bounds, COLORREF color);          // outline
    void FillEllipse(const CRect& bounds, COLORREF color);
    void FillPolygon(const CPoint* points, int count, COLORREF color);
    // Copies `source` with its top-left at (x, y); transparent pixels are skipped.
    void Draw(const PixelImage& source, int x, int y);

    static uint32_t Opaque(COLORREF color);

private:
    void FillPixels(const CRect& rect, uint32_t pixel);

    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
};
