// Checks of rendered images: chosen pixels and rectangles against colours
// (with a per-channel tolerance for rasterised or smoothed pictures), a
// table of pixel checks, screenshots under build/screenshots, and pages of
// a PDF read back as images.
#pragma once

#include "platform/PixelImage.h"

class CDC;
class CFont;
struct DialogTemplate;

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

struct PixelCheck {
    const char* what;
    CPoint at;
    COLORREF color;
};

// The pixel has the colour (each channel within `tolerance`).
::testing::AssertionResult PixelIs(const PixelImage& image, CPoint at, COLORREF color,
                                   int tolerance = 0);
// Every pixel of the rectangle has the colour; the failure names the first that has not.
::testing::AssertionResult RectIs(const PixelImage& image, const CRect& rect, COLORREF color,
                                  int tolerance = 0);
// At least `count` pixels of the rectangle have the colour.
::testing::AssertionResult RectHas(const PixelImage& image, const CRect& rect, COLORREF color,
                                   int count = 1, int tolerance = 0);
// A table of pixel checks, each failure named by its row.
void ExpectPixels(const PixelImage& image, std::initializer_list<PixelCheck> checks,
                  int tolerance = 0);

// Same size and every pixel equal.
bool SameImage(const PixelImage& a, const PixelImage& b);

// build/screenshots/<name>.png, the folder made when missing.
std::string ScreenshotPath(const std::string& name);
// Writes the image to build/screenshots/<name>.png for a look.
void SaveScreenshot(const PixelImage& image, const std::string& name);

// The page count of a PDF file (through pdfinfo), -1 when it cannot be read.
int PdfPageCount(const std::string& pdf);
// The text of one page (from 1) of a PDF in its layout (through pdftotext).
std::string PdfPageText(const std::string& pdf, int page);
// One page (from 1) of a PDF rasterised at `dpi` (through pdftoppm); an
// empty image when it cannot be.
PixelImage RasterisePdfPage(const std::string& pdf, int page, int dpi);

// Makes `dc` a memory DC drawing in the dialog template's own font (kept in
// `font`), to measure texts as the dialog shows them.
void SelectDialogFont(CDC& dc, CFont& font, const DialogTemplate& dialog);
