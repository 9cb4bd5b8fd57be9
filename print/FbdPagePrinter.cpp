// A diagram page p of the grid lies at column (p-1) / pagesDown and row
// (p-1) % pagesDown; its 1090 x 680 units fill the printable area inside the
// margins, moved right by the horizontal margin.
#include "print/FbdPagePrinter.h"

#include "fbd/CFBDProgram.h"
#include "print/FbdPrintJob.h"
#include "fbd/CItemBase.h"
#include "fbd/FbdDiagramPainter.h"
#include "platform/CDC.h"
#include "platform/CGdiObject.h"
#include "print/PrintTitleFields.h"
#include "resource.h"

#include <algorithm>

namespace {

// The program being printed laid out as an unscrolled screen at zoom 1: it
// gives each element and wire the pages it reaches (a station printed before
// it was ever shown has none) and lists the junction dots by page row, so
// that a station printed right after another one never gets the other's
// dots.
struct StationLayout {
    // Indexed by page row counted from 0; the column plays no part in the choice of list.
    std::vector<CPoint> dots[FBD_JUNCTION_LISTS];

    // The layout pass runs before the dots are collected from it. The lists are copied out because
    // the painter lives only as long as this constructor.
    explicit StationLayout(CFBDProgram& program)
    {
        CFbdDiagramPainter painter(program, FbdDiagramLayout{});
        painter.LayOutElementsAndWires();
        painter.CollectJunctionDots();
        for (int r = 0; r < FBD_JUNCTION_LISTS; ++r)
            dots[r] = painter.JunctionDots(r);
    }
};

void PrintJunctionDots(CDC* dc, const CFBDProgram& program, const StationLayout& paint,
                       const FbdPageGeometry& g, int page)
{
    // Pages are numbered down a column first: with 3 pages down, page 5 gives column 4 / 3 = 1 and
    // row 4 % 3 = 1. The count down must not be zero.
    const int column = (page - 1) / program.m_nPagesDown, row = (page - 1) % program.m_nPagesDown;
    if (row >= 8)
        return;
    const double s = g.scale;
    // The dots are in units of the whole grid, so the page's own origin is taken off, less the
    // margin. With scale 2, margin 20 and column 1, ox is 2160, and a dot at x = 1100 spans 34 to
    // 46 on paper.
    const int ox = int(-g.marginX + FBD_PAGE_WIDTH * s * column);
    const int oy = int(FBD_PAGE_HEIGHT * s * row);
    dc->SelectStockObject(BLACK_BRUSH);
    for (const CPoint& p : paint.dots[row])
        dc->Ellipse(int((p.x - 3) * s - ox), int((p.y - 3) * s - oy), int((p.x + 3) * s - ox),
                    int((p.y + 3) * s - oy));
}

// Comments, blocks, wires and dots are painted in that order, so later ones lie on top; the dots
// must follow the wires they mark.
void PrintDiagramPage(const FbdPageRequest& r, const FbdPageGeometry& g)
{
    CFBDProgram& program = *r.program;
    // Built before any list prints, because the print painters select by page and this layout is
    // what gives the elements and wires their pages.
    const StationLayout paint(program);
    const int mx = int(g.marginX), my = int(g.marginY);
    const float s = float(g.scale);
    if (program.m_CommentList.GetCount() > 0)
        program.m_CommentList.DrawAll(r.dc, r.page, 0, -my, -mx, -my, s, &program);
    if (program.m_ItemList.GetCount() > 0)
        program.m_ItemList.PrintAll(r.dc, r.page, 0, -my, -mx, -my, s, &program);
    // Junction dots sit on wires, so without wires there is nothing left to draw.
    if (program.m_WireList.GetCount() == 0)
        return;
    program.m_WireList.PrintAll(r.dc, r.page, 0, -my, program.m_PinList, -mx, -my, s, &program);
    PrintJunctionDots(r.dc, program, paint, g, r.page);
}

void PrintListingPage(const FbdPageRequest& r, const FbdPageGeometry& g)
{
    // Without a job the page still comes out, with its frame and title block alone.
    if (!r.job)
        return;
    const int mx = int(g.marginX), my = int(g.marginY);
    r.job->PrintBlockParameters(r.dc, mx, mx, my, my, r.printable, float(g.scale));
}

void PrintHmiPage(const FbdPageRequest& r, const FbdPageGeometry& g, int number)
{
    if (!r.job)
        return;
    const int mx = int(g.marginX), my = int(g.marginY);
    r.job->PrintHMIScreens(r.dc, number, mx, mx, my, my, r.printable, float(g.scale));
}

// Paints with whatever pen and brush are selected; the caller sets a white brush and no pen, so
// the strip leaves no outline.
void FillBlank(CDC* dc, double l, double t, double rr, double b)
{
    dc->Rectangle(int(l), int(t), int(rr), int(b));
}

void PrintTitleTexts(CDC* dc, const CFBDProgram& program, const FbdPageGeometry& g, int page)
{
    // y0 is the bottom edge of the frame; rowsUp counts grid units upwards from it, in rows of 7.
    // With uy = 10, the title row starts 280 pixels above that edge.
    const double mL = g.marginX, y0 = g.area.bottom - g.marginY, ux = g.unitX, uy = g.unitY;
    const int t = int(g.scale * 10 / 3);
    CString number;
    number.Format("%d", page);
    const struct {
        UINT label;
        CString value;
        double x, rowsUp;
    } kCells[] = {
        {IDS_PRINT_TITLE_LABEL, program.m_strPrintTitle[0], 1, 28},
        {IDS_PRINT_COMPANY_LABEL, program.m_strPrintTitle[1], 1, 21},
        {IDS_PRINT_FBD_PROGRAMMER_LABEL, program.m_strPrintTitle[2], 1, 14},
        {IDS_PRINT_REMARK_LABEL, program.m_strPrintTitle[3], 1, 7},
        {IDS_PRINT_VERSION_LABEL, program.m_strPrintTitle[4], 201, 28},
        {IDS_PRINT_DATE_LABEL, program.m_strPrintTitle[5], 201, 21},
        {IDS_PRINT_PAGE_LABEL, number, 201, 14},
    };
    for (const auto& cell : kCells) {
        const int y = int(y0 - cell.rowsUp * uy) + t;
        // The value cells start 35 units (left column) or 25 units (right
        // column) after the label cell.
        const double valueX = cell.x == 1 ? 36 : 226;
        dc->TextOut(int(mL + cell.x * ux), y, LoadText(cell.label));
        dc->TextOut(int(mL + valueX * ux), y, cell.value);
    }
}

// The white strips cover whatever the diagram drew beyond the margins and under the title block,
// so the frame has to be drawn after the diagram.
void PrintPageFrame(CDC* dc, const CFBDProgram& program, const FbdPageGeometry& g, int page)
{
    const CRect& R = g.area;
    const double mL = g.marginX, mR = g.marginX, mT = g.marginY, mB = g.marginY;
    const double ux = g.unitX, uy = g.unitY, s = g.scale;
    CFont font;
    // Point fonts are sized in tenths of a point: scale 1 gives 8 points.
    font.CreatePointFont(int(80 * s), "Syetem");
    CFont* oldFont = dc->SelectObject(&font);
    dc->SelectStockObject(WHITE_BRUSH);
    dc->SelectStockObject(NULL_PEN);
    FillBlank(dc, -(s * 10 / 3), 0, mL, R.bottom);
    FillBlank(dc, 0, -(s * 5 / 3), R.right, R.top + mT);
    FillBlank(dc, R.right - mR, R.top - mT, R.right + 100, R.bottom);
    FillBlank(dc, 0, R.bottom - mT - 28 * uy, R.right + mR * s, R.bottom + mB);
    dc->SelectStockObject(BLACK_PEN);
    // An empty brush keeps the frame rectangle from painting over the diagram inside it.
    dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(int(mL), int(mT), int(R.right - mR), int(R.bottom - mB));
    const double y0 = R.bottom - mT;
    auto line = [dc](double x1, double y1, double x2, double y2) {
        dc->MoveTo(int(x1), int(y1));
        dc->LineTo(int(x2), int(y2));
    };
    line(mL + 35 * ux, y0 - 28 * uy, mL + 35 * ux, y0);
    // These two rules stop 7 units above the bottom, which leaves the remark row undivided to the
    // right of its label.
    for (double x : {200.0, 225.0})
        line(mL + x * ux, y0 - 28 * uy, mL + x * ux, y0 - 7 * uy);
    for (double rows : {7.0, 14.0, 21.0, 28.0})
        line(mL, y0 - rows * uy, R.right - mR, y0 - rows * uy);
    PrintTitleTexts(dc, program, g, page);
    dc->SelectStockObject(NULL_BRUSH);
    // The font is a local object, so it must be out of the device context before it is destroyed.
    dc->SelectObject(oldFont);
}

} // namespace

// Right and bottom serve as width and height, so the area is taken to start at 0, 0. For 2880 x
// 2010 pixels the whole-number divisions give margins 5 * 6 = 30 and 2 * 10 = 20 and units of 10 x
// 10; the scale is the smaller of 2820 / 1090 and 1970 / 680, about 2.59, so the diagram page fits
// both ways.
FbdPageGeometry FbdPageGeometry::Of(const CRect& printable)
{
    FbdPageGeometry g;
    g.area = printable;
    g.marginX = 5 * (printable.bottom / 288);
    g.marginY = 2 * (printable.bottom / 201);
    g.scale = std::min((printable.right - 2 * g.marginX) / FBD_PAGE_WIDTH,
                       (printable.bottom - 2 * g.marginY) / FBD_PAGE_HEIGHT);
    g.unitX = printable.right / 288;
    g.unitY = printable.bottom / 201;
    return g;
}

void PrintFbdPage(const FbdPageRequest& r)
{
    const FbdPageGeometry g = FbdPageGeometry::Of(r.printable);
    r.dc->SetMapMode(MM_TEXT);
    int number = 0;
    // The plan decides what the page holds; the number it hands back is used for the HMI page
    // alone.
    const int kind = r.plan->runs.KindOf(r.page, number);
    if (kind == FBD_PRINT_DIAGRAM)
        PrintDiagramPage(r, g);
    // The frame's white strips must come after a diagram but before listing or HMI contents, which
    // are drawn into the finished frame.
    PrintPageFrame(r.dc, *r.program, g, r.page);
    if (kind == FBD_PRINT_LISTING)
        PrintListingPage(r, g);
    else if (kind == FBD_PRINT_HMI)
        PrintHmiPage(r, g, number);
}
