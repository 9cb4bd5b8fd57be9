// The HMI/Text editors' screen preview as the user sees it: the cells are
// read from the rendered dialog (runs of the LCD's paper colour along each
// line), each line must show 16, and a click on a corner of the first or
// the last of them must put the cursor on that cell. Shared by the ladder
// and the FBD editor.
#pragma once

#include "hmi/CHmiTextDlgBase.h"
#include "hmi/HmiPreview.h"
#include "platform/GuiInput.h"
#include "platform/ImageFile.h"
#include "tests/support/ImageCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace preview_clicks {

inline bool IsPaper(const PixelImage& image, int x, int y)
{
    return PixelIs(image, CPoint(x, y), HmiLcdPaper(), 4);
}

// The painted cells crossing the line y of the preview area, left to right.
inline std::vector<CRect> PaintedCellsAlong(const PixelImage& image, const CRect& area, int y)
{
    std::vector<CRect> cells;
    for (int x = area.left; x < area.right; ++x) {
        if (!IsPaper(image, x, y))
            continue;
        int right = x;
        while (right + 1 < area.right && IsPaper(image, right + 1, y))
            ++right;
        // Up and down along the run's last column (the cursor bar keeps to
        // the cell's left part).
        int top = y, bottom = y;
        while (top - 1 >= area.top && IsPaper(image, right, top - 1))
            --top;
        while (bottom + 1 < area.bottom && IsPaper(image, right, bottom + 1))
            ++bottom;
        cells.push_back(CRect(x, top, right + 1, bottom + 1));
        x = right;
    }
    return cells;
}

// Pixel rows through the four preview lines and the area around the cells,
// from the editor's cell rectangles (the painted extents are read from the
// image).
template <class Dlg>
std::vector<int> PreviewMiddles()
{
    std::vector<int> middles;
    for (int line = 0; line < 4; ++line)
        middles.push_back(Dlg::PreviewCellRect(16 * line).CenterPoint().y);
    return middles;
}

template <class Dlg>
CRect AroundPreview()
{
    CRect area;
    area.UnionRect(Dlg::PreviewCellRect(0), Dlg::PreviewCellRect(63));
    area.InflateRect(12, 12);
    return area;
}

inline void Click(CHmiTextDlgBase& d, CPoint at)
{
    SimulateMouse(&d, WM_LBUTTONDOWN, at);
    SimulateMouse(&d, WM_LBUTTONUP, at);
}

// Renders the editor on a blank screen and clicks the corners of the first
// and last painted cell of every line; `middles` are pixel rows through the
// four lines of the preview.
inline void ExpectPaintedCellsTakeTheirClicks(CHmiTextDlgBase& d, const CRect& area, const std::string& shotName,
                                              const std::vector<int>& middles)
{
    d.UpdateWindow();
    const std::string shot = ScreenshotPath(shotName);
    ASSERT_TRUE(SaveWindowImage(&d, shot.c_str()));
    PixelImage image;
    ASSERT_TRUE(ReadImageFile(shot.c_str(), image));
    ASSERT_EQ(4u, middles.size());
    for (int line = 0; line < 4; ++line) {
        const std::vector<CRect> cells = PaintedCellsAlong(image, area, middles[size_t(line)]);
        ASSERT_EQ(16u, cells.size()) << "line " << line << ": the painted cells are the preview's 16";
        for (int column : {0, 15}) {
            const CRect& cell = cells[size_t(column)];
            const int expected = 16 * line + column;
            for (CPoint at : {cell.TopLeft(), CPoint(cell.right - 1, cell.bottom - 1),
                              CPoint(cell.left, cell.bottom - 1), CPoint(cell.right - 1, cell.top)}) {
                d.Edit()->MoveCursor(expected == 0 ? 63 : 0);
                Click(d, at);
                EXPECT_EQ(expected, d.Edit()->m_nCursor)
                    << "line " << line << " cell " << column << " clicked at " << at.x << "," << at.y;
            }
        }
    }
}

} // namespace preview_clicks
