// The cells of the diagram: the highlight of the selected cell and of marked
// rows, operand names and symbols, contacts, horizontal and vertical links,
// coils with their action marks, and comment rows. Energised elements take
// the 2-pixel magenta (monitoring) or green (simulation) pen.
#include "ladder/LadderPainter.h"

#include <algorithm>
#include <cstring>

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kHighlight = RGB(75, 125, 100);
const COLORREF kComment = RGB(130, 115, 2);

// The range also takes in 'a' and the signs between 'Z' and 'a', while 'A' is outside it.
// PaintContacts sorts these out with the two narrower tests below.
bool IsElementLetter(char c)
{
    return c >= 'B' && c <= 'z';
}

bool IsOpenLetter(char c)
{
    return c >= 'B' && c <= 'Z';
}

bool IsClosedLetter(char c)
{
    return c >= 'b' && c <= 'z';
}

} // namespace

// The two-letter block kinds whose coil cell starts with the kind's first
// letter: AS, AR, MD, MX, MU, PI, DR, LG.
bool IsTwoLetterBlockCoil(char prefix, char letter)
{
    switch (prefix) {
    case 'A': return letter == 'S' || letter == 'R';
    case 'M': return letter == 'D' || letter == 'X' || letter == 'U';
    case 'P': return letter == 'I';
    case 'D': return letter == 'R';
    case 'L': return letter == 'G';
    default: return false;
    }
}

// Walks display rows and program lines side by side: r places things on screen, line indexes the
// text, and only program rows advance line. The highlights go first because their filled
// rectangles would cover the cells.
void CLadderPainter::PaintCells()
{
    PaintHighlights();
    CFont cellFont;
    cellFont.CreateFont(14, 7, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0x01 | 0x20, "Courier New");
    CFont* oldFont = m_dc->SelectObject(&cellFont);
    CPen* oldPen = m_dc->SelectObject(&m_penBlue);
    // Opaque text would punch background-coloured boxes into the highlights.
    const int oldMode = m_dc->SetBkMode(TRANSPARENT);
    m_dc->SetTextColor(kBlack);
    const int rows = RowCount(), lines = LineCount();
    int line = 0, commentsAbove = 0;
    for (int r = 0; r < rows; ++r) {
        if (IsCommentRow(r)) {
            if (Visible(62 * r + 20, 62 * r + 82))
                PaintCommentRow(r);
            ++commentsAbove;
            continue;
        }
        // Stops before reading past the text, even if the row count promises more rows.
        if (line >= lines)
            break;
        // A vertical link reaches up across comment rows to the line above.
        if (Visible(62 * (r - commentsAbove) - 10, 62 * r + 82)) {
            if (m_s.showOperands)
                PaintOperandNames(r, line);
            if (m_s.showSymbols)
                PaintSymbols(r, line);
            PaintContacts(r, line);
            PaintCoil(r, line);
            PaintVerticalLinks(r, commentsAbove, line);
        }
        // Only comment rows directly above the next line count. Both steps must also run for rows
        // outside the clip, or later rows would show the wrong line's text.
        commentsAbove = 0;
        ++line;
    }
    m_dc->SetBkMode(oldMode);
    m_dc->SelectObject(oldPen);
    m_dc->SelectObject(oldFont);
}

void CLadderPainter::PaintHighlights()
{
    CPen pen(PS_SOLID, 1, kHighlight);
    CBrush brush(kHighlight);
    CPen* oldPen = m_dc->SelectObject(&pen);
    CBrush* oldBrush = m_dc->SelectObject(&brush);
    const int right = m_x0 + m_nRight;
    auto markRow = [&](int s) { m_dc->Rectangle(m_x0 - 18, 62 * s + 20, right, 62 * s + 82); };
    if (m_s.markStartSet)
        markRow(m_s.markStartRow);
    if (m_s.markEndSet)
        markRow(m_s.markEndRow);
    // The end rows are already filled, so only the rows between are added, whichever mark is
    // higher: marks at 7 and 3 fill 4, 5 and 6.
    if (m_s.markStartSet && m_s.markEndSet) {
        const int low = std::min(m_s.markStartRow, m_s.markEndRow);
        const int high = std::max(m_s.markStartRow, m_s.markEndRow);
        for (int s = low + 1; s < high; ++s)
            markRow(s);
    }
    if (m_s.selection) {
        for (int c = 0; c < LADDER_SEL_COLUMNS; ++c)
            for (int r = 0; r < LADDER_MAX_ROWS; ++r)
                if ((*m_s.selection)[c][r])
                    m_dc->Rectangle(m_x0 - 18 + 62 * c, 62 * r + 20, m_x0 - 20 + 62 * (c + 1), 62 * r + 82);
    }
    // The pen and brush are local and must be out of the device context before their destructors
    // run.
    m_dc->SelectObject(oldBrush);
    m_dc->SelectObject(oldPen);
}

// A line is four bytes per contact followed by four for the coil: 5 * 4 + 4 = 24 or 3 * 4 + 4 =
// 16. Contacts stand 124 apart, two grid columns, and the coil takes the next place, so 6 + 124 *
// 5 = 626.
void CLadderPainter::PaintOperandNames(int row, int line)
{
    const char* text = LineText(line);
    CString name;
    for (int k = 0; k < m_nContacts; ++k) {
        const char* cell = text + 4 * k;
        if (!IsElementLetter(cell[0]))
            continue;
        if (cell[0] == 'D' || cell[0] == 'd')
            name.Format("%c", cell[0]);
        else
            name.Format("%c%c%c", cell[0], cell[1], cell[2]);
        Text(m_x0 + 6 + 124 * k, 62 * row + 25, name);
    }
    const char* coil = text + m_p.m_nLineWidth - 4;
    if (!IsElementLetter(coil[1]))
        return;
    if (IsTwoLetterBlockCoil(coil[0], coil[1]))
        name.Format("%c%c%c%c", coil[0], coil[1], coil[2], coil[3]);
    else
        name.Format("%c%c%c", coil[1], coil[2], coil[3]);
    Text(m_x0 + (m_bFive ? 626 : 378), 62 * row + 25, name);
}

void CLadderPainter::PaintSymbols(int row, int line)
{
    const int base = line * m_p.m_nLineWidth;
    // The extra pass at k == m_nContacts is the coil, whose lookup offset is its letter, one byte
    // past the prefix.
    for (int k = 0; k <= m_nContacts; ++k) {
        const BOOL coil = k == m_nContacts;
        const int offset = coil ? base + m_p.m_nLineWidth - 3 : base + 4 * k;
        const char letter = m_p.m_LadderText[offset];
        if (letter == ' ' || letter == 0 || letter == '-')
            continue;
        const CString symbol = m_p.GetSymbolAt(offset);
        // Eight characters of the 7-wide cell font take 56 pixels and so stay within a 62-pixel
        // grid column.
        Text(m_x0 - 15 + 124 * k, 62 * row + 65, symbol.Left(8));
    }
}

void CLadderPainter::PaintCommentRow(int row)
{
    m_dc->SetTextColor(kComment);
    for (int k = 0; k < LADDER_COMMENT_LINES; ++k) {
        const char* text = m_p.m_RowComments[row][k];
        // A comment line may fill its whole width without a terminating zero, so the length is
        // bounded.
        const int length = int(strnlen(text, LADDER_COMMENT_WIDTH));
        Text(m_x0 - 18, 62 * row + 21 + 15 * k, CString(text, length));
    }
    // PaintCells sets black once before its loop, so the colour must be put back for the rows that
    // follow.
    m_dc->SetTextColor(kBlack);
}

// Only state 1 counts as energised; all else is blue. Monitoring is tested first and wins if both
// flags are set.
CPen* CLadderPainter::StatePen(int state)
{
    if (state == 1 && m_p.m_bMonitoring)
        return &m_penMagenta;
    if (state == 1 && m_p.m_bSimulating)
        return &m_penGreen;
    return &m_penBlue;
}

void CLadderPainter::PaintContacts(int row, int line)
{
    const char* text = LineText(line);
    const int y = 62 * row + 51, top = 62 * row + 38, bottom = 62 * row + 64;
    for (int k = 0; k < m_nContacts; ++k) {
        const char letter = text[4 * k];
        if (!IsElementLetter(letter) && letter != '-')
            continue;
        // The state table ends at SIM_LINES, so later lines are drawn as not energised instead of
        // being read from beyond it.
        m_dc->SelectObject(StatePen(line < SIM_LINES ? m_p.m_CellStateTable[line][k] : 0));
        // The first contact starts at the left rail. Each later one starts where the one before it
        // ended: for k = 1, -49 + 124 equals the 75 that ends k = 0.
        const int a = k == 0 ? m_x0 - 18 : m_x0 - 49 + 124 * k;
        const int b = m_x0 + 7 + 124 * k, e = m_x0 + 75 + 124 * k;
        if (letter == '-') {
            Line(a, y, e, y);
            continue;
        }
        if (!IsOpenLetter(letter) && !IsClosedLetter(letter))
            continue;
        Line(a, y, b, y);
        Line(b + 10, y, e, y);
        Line(b, top, b, bottom);
        Line(b + 10, top, b + 10, bottom);
        // A lower-case letter is a closed contact, marked by a diagonal between its two bars.
        if (IsClosedLetter(letter))
            Line(b, bottom, b + 10, top);
    }
}

void CLadderPainter::PaintCoil(int row, int line)
{
    // Points at the prefix, the first of the line's last four bytes; the letter follows it.
    const char* coil = LineText(line) + m_p.m_nLineWidth - 4;
    const char prefix = coil[0], letter = coil[1];
    const int a = m_x0 + (m_bFive ? 571 : 323);
    const int y = 62 * row + 51, top = 62 * row + 38, bottom = 62 * row + 64;
    // The coil's state follows those of the contacts, at index m_nContacts.
    m_dc->SelectObject(StatePen(line < SIM_LINES ? m_p.m_CellStateTable[line][m_nContacts] : 0));
    if (IsClosedLetter(letter)) {
        Line(a, y, a + 56, y);
        Line(a + 66, y, a + 93, y);
        Line(a + 56, top, a + 56, bottom);
        Line(a + 66, top, a + 66, bottom);
        Line(a + 56, bottom, a + 66, top);
    } else if (letter == '-') {
        Line(a, y, a + 124, y);
    } else if (IsOpenLetter(letter)) {
        // With the null brush the circle stays hollow, so a highlight under the cell shows
        // through.
        CBrush* oldBrush = static_cast<CBrush*>(m_dc->SelectStockObject(NULL_BRUSH));
        m_dc->Ellipse(a + 53, 62 * row + 40, a + 80, 62 * row + 67);
        m_dc->SelectObject(oldBrush);
        Line(a, y, a + 53, y);
        Line(a + 79, y, a + 93, y);
        const int xc = a + 66;
        // The prefix picks the mark inside the circle: P as a letter, 0xE2 as an up arrow, 0xE3 as
        // a down arrow. Other prefixes leave it empty.
        if (prefix == 'P' && letter != 'I') {
            Text(a + 64, 62 * row + 47, "P");
        } else if (BYTE(prefix) == 0xE2) {
            Line(xc, 62 * row + 50, xc, 62 * row + 60);
            Line(xc, 62 * row + 50, xc - 3, 62 * row + 53);
            Line(xc, 62 * row + 50, xc + 3, 62 * row + 53);
        } else if (BYTE(prefix) == 0xE3) {
            Line(xc, 62 * row + 50, xc, 62 * row + 60);
            Line(xc, 62 * row + 60, xc - 3, 62 * row + 57);
            Line(xc, 62 * row + 60, xc + 3, 62 * row + 57);
        }
    }
}

// Joins the line to the program line above it, across any comment rows between. For row 5 with two
// comment rows above, the link runs from 62 * 3 - 10 = 176, just under row 2's wire at 175, to row
// 5's own wire at 361.
void CLadderPainter::PaintVerticalLinks(int row, int commentsAbove, int line)
{
    const int upper = row - commentsAbove;
    const char* attr = m_p.m_CellAttr + line * m_p.m_nLineWidth;
    // The colour follows the mode alone, not the power on the link.
    m_dc->SelectObject(m_p.m_bMonitoring ? &m_penMagenta : m_p.m_bSimulating ? &m_penGreen : &m_penBlue);
    for (int k = 0; k < m_nContacts; ++k) {
        // The attributes run parallel to the text; a 3 at the third byte of a contact's cell marks
        // a link at its right end.
        if (attr[4 * k + 2] != 3)
            continue;
        const int x = m_x0 + 75 + 124 * k;
        Line(x, 62 * upper - 10, x, 62 * row + 52);
    }
}
