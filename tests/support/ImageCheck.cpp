// Image checks for rendering tests; PDF pages go through the poppler tools.
#include "tests/support/ImageCheck.h"

#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "platform/ImageFile.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

// Compares rendered pictures with expected colours, saves them as PNG files, and turns PDF pages
// into text or images through command-line tools. The rectangle and table checks all go through
// PixelIs, which applies the tolerance to each channel separately. The PDF text functions share
// Run, which gives an empty string for a failed command, so their callers see failure as missing
// output.
bool Near(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string ColorText(COLORREF c)
{
    char text[32];
    std::snprintf(text, sizeof text, "RGB(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

std::string RectText(const CRect& r)
{
    std::ostringstream out;
    out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
    return out.str();
}

// Output of a shell command, empty when it fails.
std::string Run(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    // Output already read is dropped when the command exits with an error, so a half-written
    // result is never taken for a whole one.
    return pclose(pipe) == 0 ? out : std::string();
}

}  // namespace

::testing::AssertionResult PixelIs(const PixelImage& image, CPoint at, COLORREF color,
                                   int tolerance)
{
    COLORREF got = image.ColorAt(at.x, at.y);
    // A point outside the image fails whatever colour was read for it, so a check placed beyond
    // the edge cannot pass by chance.
    if (at.x >= 0 && at.y >= 0 && at.x < image.Width() && at.y < image.Height() &&
        Near(got, color, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << at.x << "," << at.y << ") is "
                                         << ColorText(got) << ", expected " << ColorText(color);
}

::testing::AssertionResult RectIs(const PixelImage& image, const CRect& rect, COLORREF color,
                                  int tolerance)
{
    // Right and bottom are exclusive, as in any CRect, and a rectangle with no area passes without
    // a pixel being looked at.
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            if (!PixelIs(image, CPoint(x, y), color, tolerance))
                return ::testing::AssertionFailure()
                       << "in " << RectText(rect) << ": " << PixelIs(image, CPoint(x, y), color,
                                                                     tolerance).message();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult RectHas(const PixelImage& image, const CRect& rect, COLORREF color,
                                   int count, int tolerance)
{
    int found = 0;
    for (int y = rect.top; y < rect.bottom; y++)
        for (int x = rect.left; x < rect.right; x++)
            if (PixelIs(image, CPoint(x, y), color, tolerance))
                found++;
    // Pixels outside the image count as not found, and a count of 0 passes for any picture.
    if (found >= count)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << RectText(rect) << " has " << found << " pixels of "
                                         << ColorText(color) << ", expected at least " << count;
}

void ExpectPixels(const PixelImage& image, std::initializer_list<PixelCheck> checks,
                  int tolerance)
{
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, so one run reports
    // every wrong pixel.
    for (const PixelCheck& c : checks)
        EXPECT_TRUE(PixelIs(image, c.at, c.color, tolerance)) << c.what;
}

std::string ScreenshotPath(const std::string& name)
{
    const char* tmp = std::getenv("HX5_TEST_TMP");
    // The folder is a sibling of the test directory: with HX5_TEST_TMP at build/tmp the pictures
    // go to build/screenshots. Without the variable it is relative to the working directory.
    std::filesystem::path dir = tmp ? std::filesystem::path(tmp).parent_path() / "screenshots"
                                    : std::filesystem::path("screenshots");
    std::error_code ignored;
    // The error_code form does not throw; if the folder cannot be made, the later write of the
    // picture is what fails.
    std::filesystem::create_directories(dir, ignored);
    return (dir / (name + ".png")).string();
}

bool SameImage(const PixelImage& a, const PixelImage& b)
{
    // The sizes must be compared first, because std::equal takes its length from a alone and would
    // run past the end of a smaller b.
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Bits(), a.Bits() + size_t(a.Width()) * size_t(a.Height()), b.Bits());
}

void SaveScreenshot(const PixelImage& image, const std::string& name)
{
    EXPECT_TRUE(WriteImageFile(image, ScreenshotPath(name).c_str())) << name;
}

int PdfPageCount(const std::string& pdf)
{
    std::string info = Run("pdfinfo '" + pdf + "' 2>/dev/null");
    size_t at = info.find("Pages:");
    // The 6 skips the label "Pages:" and atoi skips the blanks after it, so "Pages:   3" gives 3.
    // Empty output from a failed run has no label and gives -1.
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

std::string PdfPageText(const std::string& pdf, int page)
{
    const std::string p = std::to_string(page);
    // The same number as first and last page limits the output to one page, and the lone dash
    // sends it to standard output, where Run collects it.
    return Run("pdftotext -layout -f " + p + " -l " + p + " '" + pdf + "' - 2>/dev/null");
}

PixelImage RasterisePdfPage(const std::string& pdf, int page, int dpi)
{
    std::string base = MakeTestDir("pdf-page");
    std::string prefix = base + "/page";
    // With -singlefile the tool adds no page number to the name, so the result is exactly
    // prefix.png, the name read below.
    std::string command = "pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " +
                          std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf +
                          "' '" + prefix + "' 2>/dev/null";
    PixelImage image;
    if (std::system(command.c_str()) == 0)
        ReadImageFile((prefix + ".png").c_str(), image);
    return image;
}

void SelectDialogFont(CDC& dc, CFont& font, const DialogTemplate& dialog)
{
    dc.CreateCompatibleDC(nullptr);
    // CreatePointFont takes tenths of a point, so a template size of 8 is passed as 80. The font
    // stays selected on return, so the caller must keep it alive while measuring with dc.
    font.CreatePointFont(dialog.fontSize * 10, dialog.fontName);
    dc.SelectObject(&font);
}
