// The diagram around the cells: background, power rails, dotted grid, the
// two heading lines of the selected element, the legend of used numbers or
// live states, the row numbers and the capacity and PC-mode strip. The
// legend and headings stay at fixed window heights while the rows scroll.
#include "ladder/LadderPainter.h"

#include "link/DigitConverters.h"
#include "resource.h"

#include <algorithm>
#include <cstring>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kLabelGreen = RGB(50, 150, 56);
const COLORREF kCapacityGreen = RGB(80, 150, 56);
const COLORREF kGridGrey = RGB(200, 200, 200);

// The legend labels with their window heights, in the order of the
// program's used-number strings.
struct LegendLabel {
    const char* text;
    int y;
};
// The entry order is a contract with PaintLegend, which pairs entry i with string i of the
// program's legend arrays. Entries stand 34 apart, which leaves room for the row of marks drawn 17
// below each label.
const LegendLabel kLegend[] = {
    {"I:123456789ABC", 71},    {"Z:1234", 105},           {"X:123456789ABC", 139},
    {"Q:12345678 P:1", 173},   {"Y:123456789ABC", 207},   {"M:123456789ABCDEF", 241},
    {"T:123456789ABCDEF", 275}, {"C:123456789ABCDEF", 309}, {"R:123456789ABCDEF", 343},
    {"G:123456789ABCDEF", 377}, {"H:123456789ABCDEF", 411}, {"L:12345678", 445},
};
const int kLegendCount = int(sizeof kLegend / sizeof kLegend[0]);
const int kLegendCell = 9;
// One more step of 34 below the last table entry (445 + 34). D stays out of the table because it
// shows a count in place of marks.
const int kLegendDY = 479;

// The character width is half the height, so the 14-high font has 7-wide characters. The caller
// owns the font and must select it out of the device context before it is destroyed.
void CreateCourier(CFont& font, int height, BYTE charset, BYTE pitch)
{
    font.CreateFont(height, height / 2, 0, 0, 100, 0, 0, 0, charset, 0, 0, 0, pitch, "Courier New");
}

} // namespace

// Three-contact diagrams start a third of the width in. The wider five-contact ones move left by a
// twelfth, but only from a width of 800 up: with left 0, a width of 1200 gives 400 - 100 = 300,
// while 780 gives 260.
int LadderGridOrigin(int left, int width, BOOL fiveContact)
{
    if (fiveContact && width < 800)
        return left + width / 3;
    return left + width / 3 - (width * (fiveContact ? 1 : 0)) / 12;
}

// The state and its program are held by reference, so both must outlive the painter, and the
// program pointer must not be null. The right rail offset is 62 * (coil column + 1) - 20, which
// gives 662 or 414.
CLadderPainter::CLadderPainter(CDC* dc, const LadderPaintState& state)
    : m_dc(dc), m_s(state), m_p(*state.program), m_bFive(state.program->m_bFiveContact != 0),
      m_x0(LadderGridOrigin(state.left, state.width, m_bFive)), m_nRight(m_bFive ? 662 : 414),
      m_nContacts(m_bFive ? 5 : 3), m_nCoilColumn(m_bFive ? 10 : 6),
      m_bLive(state.program->m_bMonitoring || state.program->m_bSimulating),
      m_penBlue(PS_SOLID, 1, kBlue), m_penMagenta(PS_SOLID, 2, kMagenta),
      m_penGreen(PS_SOLID, 2, RGB(0, 255, 0))
{
    // Read once here and used for all later culling, so the clip region must be set before the
    // painter is made.
    dc->GetClipBox(&m_clip);
}

// The order is the stacking order: background, grid, texts, cells, boxes, then the strip. The
// fonts are local, so the old font has to be selected again before they go out of scope.
void CLadderPainter::PaintDiagram(const CRect& area)
{
    m_dc->FillSolidRect(area, kWhite);
    CFont heading, main;
    CreateCourier(heading, 14, DEFAULT_CHARSET, FIXED_PITCH | FF_SWISS);
    CreateCourier(main, 16, DEFAULT_CHARSET, FF_SWISS);
    CFont* oldFont = m_dc->SelectObject(&heading);
    const int rows = RowCount();
    PaintRailsAndGrid(rows);
    PaintHeadingLabels();
    m_dc->SelectObject(&main);
    PaintSelectedElement();
    PaintLegend();
    PaintRowNumbers(rows);
    CPen* oldPen = m_dc->SelectObject(&m_penBlue);
    PaintCells();
    if (m_s.showBlockBoxes)
        PaintBlockBoxes();
    m_dc->SelectObject(oldPen);
    // Painted after the cells because its white band must cover whatever has scrolled up
    // underneath it.
    PaintHeadingStrip();
    m_dc->SelectObject(oldFont);
}

void CLadderPainter::PaintRailsAndGrid(int rows)
{
    const int bottom = LADDER_ROW_HEIGHT * rows + LADDER_GRID_TOP;
    CPen rail(PS_SOLID, 3, kBlack);
    CPen grid(PS_DOT, 1, kGridGrey);
    CPen* old = m_dc->SelectObject(&grid);
    for (int i = 1; i <= m_nCoilColumn; ++i)
        Line(m_x0 - 20 + 62 * i, LADDER_GRID_TOP, m_x0 - 20 + 62 * i, bottom);
    // Line i is the border between rows i - 1 and i, and only those near the clip box are drawn. A
    // clip from 500 to 1000 gives 480 / 62 = 7 and 980 / 62 + 1 = 16.
    const int first = std::max(1, (m_clip.top - LADDER_GRID_TOP) / LADDER_ROW_HEIGHT);
    const int last = std::min(rows - 1, (m_clip.bottom - LADDER_GRID_TOP) / LADDER_ROW_HEIGHT + 1);
    for (int i = first; i <= last; ++i)
        Line(m_x0 - 18, 62 * i + 20, m_x0 + (m_bFive ? 662 : 412), 62 * i + 20);
    m_dc->SelectObject(&rail);
    Line(m_x0 - 20, LADDER_GRID_TOP, m_x0 - 20, bottom);
    Line(m_x0 + m_nRight, LADDER_GRID_TOP, m_x0 + m_nRight, bottom);
    m_dc->SelectObject(old);
}

void CLadderPainter::PaintHeadingLabels()
{
    m_dc->SetTextColor(kLabelGreen);
    Text(m_s.left + 5, m_s.scroll.y + 1, LoadText(IDS_LABEL_COIL_CONTACT));
    Text(m_s.left + 5, m_s.scroll.y + 18, LoadText(IDS_LABEL_SYMBOL));
}

void CLadderPainter::PaintSelectedElement()
{
    if (!m_s.selection)
        return;
    // With several cells selected the last one found wins: the rightmost column, and in it the
    // lowest row on screen.
    int col = -1, row = -1;
    for (int c = 0; c < LADDER_SEL_COLUMNS; ++c)
        for (int r = 0; r < LADDER_MAX_ROWS; ++r)
            if ((*m_s.selection)[c][r])
                col = c, row = r;
    // Contacts stand in the even grid columns, so an odd one has no element to name. The last test
    // matters for three contacts, where the selection array has more columns than the diagram.
    if (row < 0 || IsCommentRow(row) || (col & 1) || col > m_nCoilColumn)
        return;
    int line = 0;
    for (int r = 0; r < row; ++r)
        line += !IsCommentRow(r);
    if (line >= LineCount())
        return;
    const int width = m_p.m_nLineWidth;
    const BOOL coil = col == m_nCoilColumn;
    const int offset = coil ? line * width + width - 3 : line * width + (col / 2) * 4;
    const char* t = m_p.m_LadderText + offset;
    CString text;
    if (!coil && (t[0] == 'D' || t[0] == 'd'))
        text.Format("%c", t[0]);
    else if (coil && t[-1] == 'P' && t[0] == 'I')
        text.Format("PI%c%c", t[1], t[2]);
    else if (coil && BYTE(t[-1]) != 7 && BYTE(t[-1]) != 0xE2 && BYTE(t[-1]) != 0xE3 && t[-1] != 'P')
        text.Format("%c%c%c%c", t[-1], t[0], t[1], t[2]);
    else
        text.Format("%c%c%c", t[0], t[1], t[2]);
    m_dc->SetTextColor(kBlue);
    Text(m_s.left + 120, m_s.scroll.y + 1, text);
    Text(m_s.left + 60, m_s.scroll.y + 18, m_p.GetSymbolAt(offset));
}

void CLadderPainter::PaintLegend()
{
    if (!m_s.showLegend)
        return;
    const int sy = m_s.scroll.y, x = m_s.left + 5;
    // Each character is placed by itself at a 9-pixel pitch, so a mark stands exactly under its
    // label character whatever the font's own spacing. The text's own length also bounds the loop,
    // so a short string is not read past its end.
    auto cells = [&](const CString& text, int length, int y) {
        for (int k = 0; k < length && k < text.GetLength(); ++k)
            Text(x + kLegendCell * k, y, CString(text[k], 1));
    };
    m_dc->SetTextColor(kBlack);
    for (const LegendLabel& label : kLegend)
        cells(label.text, int(strlen(label.text)), label.y + sy);
    cells("D:", 2, kLegendDY + sy);
    const CString* marks = m_bLive ? m_p.m_StatusLegend : m_p.m_UsedLegend;
    m_dc->SetTextColor(m_bLive ? kMagenta : kBlue);
    Text(x, 53 + sy, LoadText(m_bLive ? IDS_LEGEND_STATUS_ON : IDS_LEGEND_USED));
    for (int i = 0; i < kLegendCount; ++i)
        cells(marks[i], int(strlen(kLegend[i].text)), kLegend[i].y + 17 + sy);
    if (!m_bLive) {
        CString count;
        count.Format("%2d", m_p.m_nUsedRegisters);
        Text(m_s.left + 25, kLegendDY + sy, count);
    }
}

void CLadderPainter::PaintRowNumbers(int rows)
{
    m_dc->SetTextColor(kBlack);
    for (int r = 0; r < rows; ++r) {
        // Numbers count display rows, comment rows included, so skipping a row outside the clip
        // does not shift the others.
        if (!Visible(62 * r + 50, 62 * r + 70))
            continue;
        CString number;
        number.Format("%.3d", r + 1);
        Text(m_x0 - 60, 62 * r + 50, number);
    }
}

void CLadderPainter::PaintHeadingStrip()
{
    const int sy = m_s.scroll.y;
    m_dc->FillSolidRect(CRect(m_x0 - 30, sy, m_x0 + (m_bFive ? 730 : 630), sy + 20), kWhite);
    if (m_s.showCapacity) {
        m_dc->SetTextColor(kCapacityGreen);
        Text(m_x0 + 70, sy, LoadText(IDS_LABEL_CAPACITY));
        CString cells;
        cells.Format("%d", m_p.m_nFreeCells);
        m_dc->SetTextColor(kBlue);
        Text(m_x0 + 140, sy, cells);
        m_dc->SetTextColor(kLabelGreen);
        Text(m_x0 + 175, sy, LoadText(IDS_LABEL_FREE_SPACE));
    }
    m_dc->SetTextColor(kBlue);
    Text(m_x0 + 450, sy, LoadText(IDS_LABEL_PC_MODE));
    // Simulation is tested first and names the mode if both flags are set.
    const UINT mode = m_p.m_bSimulating ? IDS_MODE_SIMULATOR
                      : m_p.m_bMonitoring ? IDS_MODE_MONITOR : IDS_MODE_PROGRAM;
    Text(m_x0 + 545, sy, LoadText(mode));
}

BOOL CLadderPainter::Visible(int top, int bottom) const
{
    return bottom >= m_clip.top && top <= m_clip.bottom;
}

// Allows 20 pixels for the height of a text, enough for the 16-high main font, and drops empty
// strings.
void CLadderPainter::Text(int x, int y, const CString& text)
{
    if (!text.IsEmpty() && y <= m_clip.bottom && y + 20 >= m_clip.top)
        m_dc->TextOut(x, y, text);
}

void CLadderPainter::Line(int x1, int y1, int x2, int y2)
{
    m_dc->MoveTo(x1, y1);
    m_dc->LineTo(x2, y2);
}

// Does no range check: the line must be below LineCount().
const char* CLadderPainter::LineText(int line) const
{
    return m_p.m_LadderText + line * m_p.m_nLineWidth;
}

// A row outside the table counts as no comment row, so callers may pass an unchecked row.
BOOL CLadderPainter::IsCommentRow(int row) const
{
    return row >= 0 && row < LADDER_MAX_ROWS && m_p.m_RowFlags[row] == 1;
}

int CLadderPainter::RowCount() const
{
    return std::max(0, std::min(m_p.m_nRowCount, int(LADDER_MAX_ROWS)));
}

// Program lines that fit the text and the layout, whatever a damaged file
// claims.
int CLadderPainter::LineCount() const
{
    // The fallback width avoids a division by zero, and the division drops a last line that would
    // only partly fit the text.
    const int width = m_p.m_nLineWidth > 0 ? m_p.m_nLineWidth : 16;
    return std::min(m_p.m_nLineCapacity, int(LADDER_TEXT_BYTES) / width);
}
