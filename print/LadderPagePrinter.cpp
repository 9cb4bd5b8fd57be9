// Measures are millimetres on the paper from the page origin; the rungs are
// the view's painter drawing at its own logical units, scaled so that a
// display row takes 16 mm and the power rails stand at 25 and 157 mm.
#include "print/LadderPagePrinter.h"

#include "ladder/CLADView.h"
#include "ladder/CLadderProgram.h"
#include "ladder/LadderPainter.h"
#include "platform/CDC.h"
#include "link/OperandKind.h"
#include "print/PrintTitleFields.h"
#include "resource.h"

#include <algorithm>
#include <ctime>

namespace {

// Prints one page of a ladder program: the title block on top, then rungs, parameter lists or HMI
// screens, as the plan says for that page number. PrintLadderPage sets up scale, pens and fonts
// and hands them on in a Page, whose origin is moved so that the parts can use millimetre
// coordinates of their own. The pen and font selected in the device context are shared state:
// helpers draw with whatever was selected last, so the order of the SelectObject calls matters.
// What a page shows is worked out from its number, not from the page printed before it.
const COLORREF kBlack = RGB(0, 0, 0);
// Rows are 5 mm apart: the last one starts at 27 + 5 * 46 = 257 mm, just above the frame's bottom
// line at 260.
const int kListRows = 47;

// The pens and fonts of a page, made for it and released at its end.
struct PageTools {
    CPen p5{PS_SOLID, 5, kBlack};
    CPen p7{PS_SOLID, 7, kBlack};
    CFont small; // S: title block, row numbers, listing lines
    CFont bold;  // B: headings and page titles
    CFont hmi;   // H: screen labels
    explicit PageTools(const PrintPageScale& s)
    {
        // Font sizes are in device units: 3.5 mm at 20 units per millimetre asks for a height of
        // 70.
        small.CreateFont(int(3.5 * s.sy), 0, 0, 0, 100, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0,
                         FIXED_PITCH | FF_SWISS, "Courier New");
        // Height 0 leaves the size to the system's default, so this font does not follow the page
        // scale as the other two do.
        bold.CreateFont(0, 0, 0, 0, 800, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH | FF_SWISS,
                        "Courier New");
        hmi.CreateFont(int(5 * s.sy), int(5 * s.sx), 0, 0, 150, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                       FIXED_PITCH | FF_SWISS, "Courier New");
    }
};

// The scale is held by value, so a function can copy the Page and move the origin for its own part
// without touching the caller's. The device context and the tools are only borrowed and must
// outlive it.
struct Page {
    CDC* dc;
    PrintPageScale s;
    PageTools& tools;

    void Line(double x1, double y1, double x2, double y2) const
    {
        dc->MoveTo(s.X(x1), s.Y(y1));
        dc->LineTo(s.X(x2), s.Y(y2));
    }
    void Text(double x, double y, const CString& text) const
    {
        if (!text.IsEmpty())
            dc->TextOut(s.X(x), s.Y(y), text);
    }
};

PrintPageScale PageScale(CDC* dc, int printableBottom)
{
    PrintPageScale s;
    const int mmX = dc->GetDeviceCaps(HORZSIZE), mmY = dc->GetDeviceCaps(VERTSIZE);
    // Device units per millimetre. A device that reports no size in millimetres gets 1, which
    // avoids a division by zero.
    s.sx = mmX > 0 ? double(dc->GetDeviceCaps(HORZRES)) / mmX : 1;
    s.sy = mmY > 0 ? double(dc->GetDeviceCaps(VERTRES)) / mmY : 1;
    // Whole-number division, so the offsets change in steps: a printableBottom of 6600 gives 22 *
    // 5 = 110 units to the left and 32 * 2 = 64 up.
    s.ox = -(printableBottom / 288) * 5;
    s.oy = -(printableBottom / 201) * 2;
    return s;
}

void PrintTitleBlock(const Page& pg, const PrintTitleRecord& t, int page, int lastPage)
{
    Page b{pg.dc, pg.s, pg.tools};
    // With the copy's origin at 15, 10 mm, the block is laid out in its own coordinates, 180 mm
    // wide and 30 high.
    b.s.ox = pg.s.X(15);
    b.s.oy = pg.s.Y(10);
    pg.dc->SelectObject(&pg.tools.p5);
    pg.dc->SelectObject(&pg.tools.small);
    for (double y : {0.0, 5.0, 10.0, 15.0, 30.0})
        b.Line(0, y, 180, y);
    // These two start at 23 mm, so the remark label keeps one undivided cell beside its three
    // lines of text.
    for (double y : {20.0, 25.0})
        b.Line(23, y, 180, y);
    // Each entry is an x and the span from y1 to y2. The edge between label and text sits
    // elsewhere in each of the upper rows, hence the short pieces.
    const struct { double x, y1, y2; } kVerticals[] = {
        {0, 0, 30}, {23, 0, 5}, {37, 5, 10}, {31, 10, 15}, {23, 15, 30}, {121, 0, 15}, {180, 0, 30},
    };
    for (const auto& v : kVerticals)
        b.Line(v.x, v.y1, v.x, v.y2);
    CString pages;
    pages.Format("%d/%d", page, lastPage);
    const struct {
        double x, y;
        CString text;
    } kTexts[] = {
        {5, 0.6, LoadText(IDS_PRINT_TITLE_LABEL)},     {28, 0.5, TitleFieldText(t.title)},
        {5, 5.5, LoadText(IDS_PRINT_COMPANY_LABEL)},   {42, 5.5, TitleFieldText(t.company)},
        {5, 10.5, LoadText(IDS_PRINT_PROGRAMMER_LABEL)}, {36, 10.5, TitleFieldText(t.programmer)},
        {5, 20.5, LoadText(IDS_PRINT_REMARK_LABEL)},   {28, 15.5, TitleFieldText(t.remark1)},
        {28, 20.5, TitleFieldText(t.remark2)},         {28, 25.5, TitleFieldText(t.remark3)},
        {128, 0.6, LoadText(IDS_PRINT_VERSION_LABEL)}, {155, 0.5, TitleFieldText(t.version)},
        {132, 5.5, LoadText(IDS_PRINT_DATE_LABEL)},    {155, 5.5, TitleFieldText(t.date)},
        {132, 10.5, LoadText(IDS_PRINT_PAGE_LABEL)},   {155, 10.5, pages},
    };
    for (const auto& text : kTexts)
        b.Text(text.x, text.y, text.text);
}

// The rows of the page through the view's painter: the page's band of
// display rows mapped onto the paper and clipped to it, so a vertical link
// that crosses the page break shows as a stub on both pages.
void PrintRungs(const Page& pg, const CLadderProgram& program, int firstRow, int rows)
{
    // Logical x of the right power rail; the left one is at -20.
    const int right = program.m_bFiveContact ? 662 : 414;
    const int top = LADDER_ROW_HEIGHT * firstRow + LADDER_GRID_TOP;
    CDC* dc = pg.dc;
    const int saved = dc->SaveDC();
    // The mode has to be set first: under MM_TEXT the extents below would be ignored.
    dc->SetMapMode(MM_ANISOTROPIC);
    // right + 20 units span 132 mm, which puts -20 at 25 mm and right at 157 mm, and one row spans
    // 16 mm. Both directions are given ten times over, so cutting the device size to an int costs
    // less precision.
    dc->SetWindowExt(10 * (right + 20), 10 * LADDER_ROW_HEIGHT);
    dc->SetViewportExt(int(1320 * pg.s.sx), int(160 * pg.s.sy));
    dc->SetWindowOrg(-20, top);
    dc->SetViewportOrg(pg.s.X(25), pg.s.Y(20));
    // Given in logical units, so it must follow the mapping calls. It leaves room beyond the rails
    // at the sides but ends exactly with the page's rows above and below.
    dc->IntersectClipRect(CRect(-40, top, right + 40, top + LADDER_ROW_HEIGHT * rows));
    LadderPaintState state;
    state.program = &program;
    CLadderPainter(dc, state).PaintCells();
    // Brings back the caller's mapping and clip region, without which later millimetre positions
    // would land elsewhere.
    dc->RestoreDC(saved);
}

void PrintLadderRows(const Page& pg, const CLadderProgram& program, const LadderPrintPlan& plan, int number)
{
    const int first = PRINT_ROWS_PER_PAGE * (number - 1);
    // The last page may be short, as lastRow is the total number of rows: with 3 rows left the
    // frame ends at 20 + 16 * 3 = 68 mm.
    const int rows = std::min(int(PRINT_ROWS_PER_PAGE), plan.lastRow - first);
    pg.dc->SelectObject(&pg.tools.bold);
    pg.Text(15, 13, LoadText(IDS_PRINT_LINE));
    pg.Text(35, 13, LoadText(IDS_PRINT_PROGRAM));
    pg.dc->SelectObject(&pg.tools.p5);
    pg.Line(15, 20, 195, 20);
    const double bottom = 20 + 16 * rows;
    for (double x : {15.0, 25.0, 157.0, 195.0})
        pg.Line(x, 20, x, bottom);
    // The 6 is in device units, not millimetres, so this gap gets smaller on a finer printer.
    const int closing = pg.s.Y(bottom) + 6;
    pg.dc->MoveTo(pg.s.X(15), closing);
    pg.dc->LineTo(pg.s.X(195), closing);
    pg.dc->SelectObject(&pg.tools.small);
    for (int r = 0; r < rows; ++r) {
        // Hides the page number parameter inside the loop; this one is the row's label, counted
        // from 1 across all ladder pages.
        CString number;
        number.Format("%.3d", first + r + 1);
        pg.Text(18, 25 + 16 * r, number);
    }
    PrintRungs(pg, program, first, rows);
}

// ---- listing pages ----

struct ListSection {
    int kind;
    UINT heading; // string id, 0 for the literal text
    const char* text;
};
// The order on paper. PrintParameterListing walks just these rows, so a kind without one is not
// printed.
const ListSection kListingOrder[] = {
    {OPKIND_T, IDS_TIMER, ""},          {OPKIND_C, IDS_COUNTER, ""},
    {OPKIND_G, IDS_PRINT_ANALOG, ""},   {OPKIND_R, IDS_PRINT_RTC, ""},
    {OPKIND_H, IDS_PRINT_HMI_TEXT, ""}, {OPKIND_AS, 0, "AS"},
    {OPKIND_MD, 0, "MD"},               {OPKIND_S, 0, "Shift"},
    {OPKIND_PI, 0, "PID"},              {OPKIND_MX, 0, "MX"},
    {OPKIND_AR, 0, "AR"},               {OPKIND_DR, 0, "DR"},
    {OPKIND_MU, 0, "MU"},
};

// The first characters of a text, no double-byte character cut in two.
CString LeftChars(const CString& text, int count)
{
    int i = 0;
    // A byte from 0x81 up counts together with its follower as one character, so 30 characters may
    // be 60 bytes. With nothing after it, it counts as a single byte, which keeps i within the
    // text.
    for (int n = 0; i < text.GetLength() && n < count; ++n)
        i += (BYTE(text[i]) >= 0x81 && i + 1 < text.GetLength()) ? 2 : 1;
    return text.Left(i);
}

// Splits at the first two semicolons: "a;b;c;d" puts a at 40 mm, b at 52 and "c;d" at 120. With
// one semicolon the last column stays empty; with none the whole line goes there.
void PrintListLine(const Page& pg, const CString& line, double y)
{
    const int a = line.Find(';');
    const int b = a < 0 ? -1 : line.Find(';', a + 1);
    if (a < 0) {
        pg.Text(120, y, line);
        return;
    }
    pg.Text(40, y, line.Left(a));
    if (b < 0) {
        pg.Text(52, y, LeftChars(line.Mid(a + 1), 30));
        return;
    }
    pg.Text(52, y, LeftChars(line.Mid(a + 1, b - a - 1), 30));
    pg.Text(120, y, line.Mid(b + 1));
}

CString ClockRowDate(const std::tm& now)
{
    char text[16];
    const bool dayFirst = LoadText(IDS_BRAND) == "GAV";
    // Either form takes 8 characters and its terminator, well within the buffer.
    std::strftime(text, sizeof text, dayFirst ? "%d.%m.%y" : "%y.%m.%d", &now);
    return text;
}

// Fills row 0 of the listing with the local time of printing. The line at 31 mm closes that row on
// the same 5 mm grid the lists use.
void PrintClockRow(const Page& pg)
{
    const std::time_t t = std::time(nullptr);
    std::tm now{};
    localtime_r(&t, &now);
    char time[8];
    std::strftime(time, sizeof time, "%H:%M", &now);
    pg.Line(15, 31, 195, 31);
    pg.Text(17, 27, LoadText(IDS_PRINT_CLOCK));
    // tm_wday is 0 for Sunday, so the weekday strings need seven consecutive ids starting at
    // IDS_WEEKDAY_SU.
    pg.Text(120, 27, LoadText(IDS_WEEKDAY_SU + now.tm_wday));
    pg.Text(130, 27, time);
    pg.Text(145, 27, ClockRowDate(now));
}

// The listing runs as one sequence of rows over all listing pages: row 0 of
// the first page is the clock row, then every list's lines in order. A list
// cut by a page break goes on under its heading repeated on the next page.
void PrintParameterListing(const Page& pg, const LadderPrintLists& lists, int number)
{
    // Lists of 30 and 40 lines take positions 1 to 30 and 31 to 70. Page 1 covers 0 to 46 and
    // shows the first 16 lines of the second list; page 2 starts at 47 and shows its other 24 in
    // rows 0 to 23.
    const int pageStart = kListRows * (number - 1);
    int before = 0; // lines of the lists before this one
    for (const ListSection& section : kListingOrder) {
        const std::vector<CString>& lines = lists.Lines(section.kind);
        const int count = int(lines.size());
        // The extra one is for the clock row at position 0.
        const int firstPos = before + 1, lastPos = before + count;
        // Advanced before the skip below, since lists that fall on other pages still take up
        // positions.
        before += count;
        if (count == 0 || lastPos < pageStart || firstPos >= pageStart + kListRows)
            continue;
        // A list that began on an earlier page gets its heading in row 0.
        const int firstRow = std::max(firstPos, pageStart) - pageStart;
        pg.Text(17, 27 + 5 * firstRow, section.heading ? LoadText(section.heading) : CString(section.text));
        for (int i = 0; i < count; ++i) {
            const int row = firstPos + i - pageStart;
            if (row >= 0 && row < kListRows)
                PrintListLine(pg, lines[i], 27 + 5 * row);
        }
        // The closing line is drawn on the page where the list ends; a list that runs on gets none
        // here.
        if (lastPos < pageStart + kListRows)
            pg.Line(15, 26 + 5 * (lastPos - pageStart + 1), 195, 26 + 5 * (lastPos - pageStart + 1));
    }
}

void PrintListingPage(const Page& pg, const LadderPrintLists& lists, int number)
{
    // Works on a copy, so raising the origin for the listing leaves the caller's page alone.
    Page l = pg;
    l.s.oy = pg.s.oy - 3 * pg.s.sx;
    l.dc->SelectObject(&pg.tools.p5);
    for (double y : {20.0, 26.0, 260.0})
        l.Line(15, y, 195, y);
    // Column edges. The text positions in PrintListLine, PrintClockRow and PrintParameterListing
    // sit inside these columns, so they have to be changed together.
    for (double x : {15.0, 36.0, 50.0, 115.0, 195.0})
        l.Line(x, 20, x, 260);
    l.dc->SelectObject(&pg.tools.bold);
    l.Text(15, 14, LoadText(IDS_PRINT_BLOCKS));
    // Stays selected for the clock row and the list lines, which choose no font themselves.
    l.dc->SelectObject(&pg.tools.small);
    l.Text(17, 21, LoadText(IDS_PRINT_FUNCTION));
    l.Text(38, 21, LoadText(IDS_PRINT_MARK));
    l.Text(79, 21, LoadText(IDS_PRINT_MODE));
    l.Text(138, 21, LoadText(IDS_CMP_PRESET));
    if (number == 1)
        PrintClockRow(l);
    PrintParameterListing(l, lists, number);
}

// ---- HMI/Text pages ----

void PrintHmiScreen(const Page& pg, CLADView& view, int screen, int column, int band)
{
    CString label;
    label.Format("H%.2X:", screen + 1);
    pg.Text(17 + 90 * column, 25 + 35 * band, label);
    const float dot = float(0.3 * pg.s.sy);
    const int* cells = view.m_hmiGlyphs[screen];
    for (int k = 0; k < HMI_SCREEN_CELLS; ++k) {
        // Sixteen cells to a line, each 4 mm wide and 6 mm high: cell 17 of the top left screen
        // lands at 41, 31 mm.
        const int x = pg.s.X(37 + 90 * column + 4 * (k % 16));
        const int y = pg.s.Y(25 + 35 * band + 6 * (k / 16));
        const int code = cells[k];
        // A wide code takes the next cell as its glyph, so the two are used up together. In the
        // screen's last cell it has no partner and is drawn like a plain code.
        if ((code == LCD_GLYPH_WIDE_BUILTIN || code == LCD_GLYPH_WIDE_USER) && k + 1 < HMI_SCREEN_CELLS) {
            view.DrawGlyph(pg.dc, x, y, code, cells[k + 1], dot);
            ++k;
        } else {
            view.DrawGlyph(pg.dc, x, y, 0, code, dot);
        }
    }
}

void PrintHmiPage(const Page& pg, CLADView& view, int number)
{
    // Has to run before PrintHmiScreen reads the view's glyph cells.
    view.BuildHmiGlyphs();
    pg.dc->SelectObject(&pg.tools.p5);
    for (double y : {20.0, 55.0, 90.0, 125.0, 160.0})
        pg.Line(15, y, 195, y);
    for (double x : {15.0, 105.0, 195.0})
        pg.Line(x, 20, x, 160);
    pg.dc->SelectObject(&pg.tools.bold);
    pg.Text(15, 13, LoadText(IDS_PRINT_FUNCTION) + ": HMI/TEXT");
    pg.dc->SelectObject(&pg.tools.hmi);
    // Slots run left to right, then down: slot 5 is the right column of the third band. Page 2
    // holds screens 8 to 15, labelled H09 to H10 in hex.
    for (int slot = 0; slot < 8; ++slot) {
        const int screen = 8 * (number - 1) + slot;
        // The last page may have more slots than there are screens left; those stay blank.
        if (screen < HMI_RENDER_SCREENS)
            PrintHmiScreen(pg, view, screen, slot % 2, slot / 2);
    }
}

} // namespace

void PrintLadderPage(CLADView& view, const LadderPageRequest& request)
{
    if (!request.dc || !request.program || !request.plan)
        return;
    CDC* dc = request.dc;
    const int saved = dc->SaveDC();
    // One logical unit is one device unit here, as positions come already scaled from
    // PrintPageScale.
    dc->SetMapMode(MM_TEXT);
    // Keeps text from blanking out the lines it overlaps.
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(kBlack);
    PrintPageScale scale = PageScale(dc, request.printableBottom);
    PageTools tools(scale);
    Page pg{dc, scale, tools};
    PrintTitleBlock(pg, request.program->m_PrintTitle, request.page, request.lastPageOfRange);
    // Done only after the title block, which ends at 40 mm: a body y of 20 now lands at 50 mm.
    pg.s.oy += 30 * scale.sy;
    int number = 0;
    // KindOf also sets number, the page's place among those of its kind, counted from 1.
    switch (request.plan->KindOf(request.page, number)) {
    case PAGE_LADDER: PrintLadderRows(pg, *request.program, *request.plan, number); break;
    case PAGE_LISTING: PrintListingPage(pg, request.plan->lists, number); break;
    case PAGE_HMI: PrintHmiPage(pg, view, number); break;
    }
    // Deselects the pens and fonts before tools goes out of scope and deletes them; a GDI object
    // must not be deleted while a device context still holds it.
    dc->RestoreDC(saved);
}
