// The FBD diagram painter: layout, painting order, captions, pin labels,
// junction dots and the editor's segment hit test.
#include "fbd/FbdDiagramPainter.h"

#include "fbd/CAR.h"
#include "fbd/CAnalogCompare.h"
#include "fbd/CCounter.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CFilter.h"
#include "fbd/CItemBase.h"
#include "fbd/CRTC.h"
#include "fbd/CTimer.h"
#include "fbd/ElementFactory.h"
#include "platform/CDC.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kLabelGreen = RGB(0, 200, 0);
const COLORREF kPinMarkBlue = RGB(0, 0, 255);

struct CaptionRow {
    int type;
    const char* text;
};

// Unique types are expected here: ElementCaption takes the first row that matches and answers
// "New" for a type without one. The split point's empty text has a purpose, since DrawLabelBox
// draws no box for an empty string.
const CaptionRow kCaptions[] = {
    {ELEM_INPUT, "Input"}, {ELEM_AINPUT, "Analog Input"}, {ELEM_HSINPUT, "1KHz Input"},
    {ELEM_OUTPUT, "Output"}, {ELEM_XINPUT, "X Input"}, {ELEM_YOUTPUT, "Y Output"},
    {ELEM_MARKER, "Marker"}, {ELEM_NMARKER, "N marker"}, {ELEM_HMI, "HMI"}, {ELEM_PWM, "PWM"},
    {ELEM_SHIFT, "Shift"}, {ELEM_LINK, "Link"}, {ELEM_HIGH, "High"}, {ELEM_LOW, "Low"},
    {ELEM_PULSE, "Pulse"}, {ELEM_RS, "RS Trigger"}, {ELEM_DIF, "D"}, {ELEM_DDIF, "d"},
    {ELEM_TIMER, "Timer"}, {ELEM_COUNTER, "Counter"}, {ELEM_RTC, "RTC"},
    {ELEM_ANALOG_COMPARE, "Analog"}, {ELEM_AND, "AND"}, {ELEM_AND_EDGE, "AND(Edge)"},
    {ELEM_NAND, "NAND"}, {ELEM_NAND_EDGE, "NAND(Edge)"}, {ELEM_OR, "OR"}, {ELEM_NOR, "NOR"},
    {ELEM_XOR, "XOR"}, {ELEM_NOT, "NOT"}, {ELEM_ZINPUT, "Z Input"}, {ELEM_VINPUT, "V Input"},
    {ELEM_SPLIT, ""}, {ELEM_AT, "AT Input"}, {ELEM_AQ, "AQ Output"}, {ELEM_DR, "DR"},
    {ELEM_AS, "AS"}, {ELEM_MD, "MD"}, {ELEM_PID, "PID"}, {ELEM_MX, "MX"}, {ELEM_AR, "AR"},
    {ELEM_MU, "MU"}, {ELEM_BL, "BL"}, {ELEM_FILTER, "Filter"}, {ELEM_JINPUT, "J Input"},
    {ELEM_KOUTPUT, "K Output"}, {ELEM_NAINPUT, "Net Analog Input"},
    {ELEM_NAQ, "Network AQ Output"}, {ELEM_LG, "Log"},
};

CString Text(UINT id) { return LoadLabel(id); }
CString TextWith(UINT id, const char* suffix) { return LoadLabel(id) + suffix; }

// A label from a list by pin number (from 1); the last entry serves beyond.
CString Pick(int n, std::initializer_list<CString> labels)
{
    // An empty list must be turned away first, because the clamp below would otherwise give index
    // -1.
    if (labels.size() == 0)
        return CString();
    // The number is held between 1 and the list's size before it becomes an index. With three
    // labels, pin 5 gives index 2, the last label, and pin 0 gives index 0. Callers that want no
    // label beyond the list must test the number themselves or end the list with an empty string.
    const int index = std::min<int>(std::max(n, 1), int(labels.size())) - 1;
    return *(labels.begin() + index);
}

CString TimerInputLabel(int mode, int n)
{
    switch (n) {
    // Mode 6 names its first three pins trigger, "1" preset and "2" preset. The other modes start
    // with enable, and their second pin is a preset in modes 0, 4 and 7 and a reset in the rest.
    case 1: return mode == 6 ? Text(IDS_FBD_PIN_TRIG) : Text(IDS_FBD_PIN_EN);
    case 2:
        if (mode == 0 || mode == 4 || mode == 7)
            return Text(IDS_FBD_PIN_PRE);
        return mode == 6 ? TextWith(IDS_FBD_PIN_PRE, "1") : Text(IDS_FBD_PIN_RES);
    case 3:
        if (mode == 6)
            return TextWith(IDS_FBD_PIN_PRE, "2");
        // Mode 8 has its pause pin here, which moves its preset to pin 4, where the default case
        // below labels it.
        return mode == 8 ? Text(IDS_FBD_PIN_PAU) : Text(IDS_FBD_PIN_PRE);
    default: return Text(IDS_FBD_PIN_PRE);
    }
}

CString CounterInputLabel(int mode, int n)
{
    const CString en = Text(IDS_FBD_PIN_EN), res = Text(IDS_FBD_PIN_RES), pre = Text(IDS_FBD_PIN_PRE);
    const CString cnt = Text(IDS_FBD_PIN_CNT);
    switch (mode) {
    // The modes treat a pin number past the list differently. Modes 6 and the default test for
    // more than four pins and show nothing, while modes 7 and 9 let Pick repeat their last label.
    case 6: return n > 4 ? CString() : Pick(n, {cnt, en, res, pre});
    case 7: return Pick(n, {cnt, en, CString("T"), Text(IDS_FBD_PIN_UP), Text(IDS_FBD_PIN_LOW)});
    // The label of one space is not the same as an empty one: DrawLabelBox skips an empty text but
    // draws a small green box around a space.
    case 8: return n == 1 ? en : n <= 4 ? CString(" ") : CString();
    case 9: return Pick(n, {en, res, pre});
    default: return n > 4 ? CString() : Pick(n, {cnt, Text(IDS_FBD_PIN_DIR), res, pre});
    }
}

CString RampInputLabel(int mode, int n)
{
    const CString level = Text(IDS_FBD_LEVEL), sel = Text(IDS_FBD_PIN_SEL);
    if (mode == 1) {
        const CString labels[] = {Text(IDS_FBD_PIN_EN), sel, Text(IDS_FBD_PIN_ST), level + "1",
                                  level + "2", Text(IDS_FBD_PIN_MAXL), Text(IDS_FBD_PIN_STSP),
                                  Text(IDS_FBD_PIN_RATE), Text(IDS_FBD_PIN_GAIN),
                                  Text(IDS_FBD_PIN_OFFSET)};
        // The range test guards the array index. A pin number that is not numeric arrives from
        // atoi as 0 and so gets an empty label here. The array has ten entries, so the limit must
        // change together with it; the same holds for the nine entries below.
        return n >= 1 && n <= 10 ? labels[n - 1] : CString();
    }
    const CString labels[] = {Text(IDS_FBD_PIN_EN), sel + "1", sel + "2", level + "0", level + "1",
                              level + "2", level + "3", Text(IDS_FBD_PIN_MAXL), CString("Ta")};
    return n >= 1 && n <= 9 ? labels[n - 1] : CString();
}

// A list of fixed labels by pin number; none past its end.
CString Fixed(int n, std::initializer_list<const char*> labels)
{
    // Unlike Pick, this does not clamp: with four labels, pins 0 and 5 both give an empty string,
    // so no box is drawn for them.
    return n >= 1 && n <= int(labels.size()) ? CString(*(labels.begin() + n - 1)) : CString();
}

// Route point i of a wire; an unrouted wire runs straight to its target.
CPoint RoutePoint(const CWire& wire, int i, CPoint target)
{
    // Missing route points fall on the target, which lets the rest of the code count on a full
    // path. A wire with two stored points gets the target as its third and fourth, and the
    // segments between them have no length.
    return i < int(wire.m_route.size()) ? wire.m_route[size_t(i)] : target;
}

// The polyline of a wire: its source, four route points and its target.
struct WirePath {
    // Index 0 is the source, 1 to 4 are the route points and 5 is the target, so route point i, as
    // R(i) gives it, sits at p[i + 1]. JunctionOf fills all six before any test is made.
    CPoint p[6];
    bool Holds(CPoint at) const
    {
        // Six points make five segments. Those without length still count, and hold a point that
        // lies practically on them.
        for (int i = 0; i < 5; ++i)
            if (CFbdDiagramPainter::HitTestSegment(at.x, at.y, p[i].x, p[i].y, p[i + 1].x, p[i + 1].y))
                return true;
        return false;
    }
    CPoint R(int i) const { return p[i + 1]; }
    CPoint T() const { return p[5]; }
};

// True when the two points are in line neither across nor down, within one unit. From (100,100), a
// target at (200,140) is apart, but one at (200,100) is not, since a straight line can join them.
bool Apart(CPoint a, CPoint b) { return std::abs(a.x - b.x) > 1 && std::abs(a.y - b.y) > 1; }

bool OnSegment(CPoint at, CPoint a, CPoint b)
{
    return CFbdDiagramPainter::HitTestSegment(at.x, at.y, a.x, a.y, b.x, b.y);
}

// The junction of two wires leaving one source S, by the first rule that
// applies, W being the later wire.
CPoint JunctionBetween(const WirePath& W, const WirePath& X, CPoint S)
{
    // The tests run from the route point nearest the target back to the first, W's before X's at
    // each step, so the dot lands at the farthest bend one wire still shares with the other. Take
    // S (0,0), W through (50,0) and (50,50) to (100,50), and X straight to (100,0). The tests fail
    // until W.R(0), which lies on X, and the dot goes to (50,0). Changing the order changes which
    // shared bend wins.
    const CPoint WT = W.T(), XT = X.T();
    // A target in line with S needs care, because the wire may have no real bend. Then the dot
    // goes where X turns off the straight line, if its first bend lies on it, and else to W's own
    // target. With W straight from (0,0) to (100,0) and X first turning at (150,0), X passes over
    // W's end and the dot is at (100,0).
    if (X.Holds(W.R(3)))
        return Apart(WT, S) ? W.R(3) : OnSegment(X.R(0), S, WT) ? X.R(0) : WT;
    if (W.Holds(X.R(3)))
        return Apart(XT, S) ? X.R(3) : OnSegment(W.R(0), S, XT) ? W.R(0) : XT;
    // After the swap in JunctionOf, an X target left of the source means that W's target is not
    // right of it either. For that side the bend itself is taken, even when W's target is in line
    // with S.
    if (X.Holds(W.R(2)))
        return Apart(WT, S) || XT.x < S.x ? W.R(2) : WT;
    if (W.Holds(X.R(2)))
        return Apart(XT, S) ? X.R(2) : S.x < WT.x ? XT : X.R(2);
    // Same idea one bend earlier, but the fallback again looks for X's first bend on the straight
    // line from S before settling for W's target.
    if (X.Holds(W.R(1))) {
        if (Apart(WT, S) || XT.x < S.x)
            return W.R(1);
        return OnSegment(X.R(0), S, WT) ? X.R(0) : WT;
    }
    if (W.Holds(X.R(1))) {
        if (Apart(XT, S) || WT.x >= S.x)
            return X.R(1);
        return OnSegment(W.R(0), S, XT) ? W.R(0) : XT;
    }
    if (X.Holds(W.R(0))) {
        const CPoint w0 = W.R(0);
        // A first bend within one unit of the source is no real bend, so X's first bend is tried
        // instead, and the source pin itself is the last resort.
        if (std::abs(w0.x - S.x) > 1 || std::abs(w0.y - S.y) > 1)
            return w0;
        return W.Holds(X.R(0)) ? X.R(0) : S;
    }
    // Reached when none of W's route points lies on X, nor X's later ones on W. Wires that part
    // right at the pin get their dot on the source.
    return W.Holds(X.R(0)) ? X.R(0) : S;
}

} // namespace

int FbdBlockMode(const CItemBase& item)
{
    return item.BlockMode();
}

// ---- layout ---------------------------------------------------------------

FbdDiagramLayout FbdDiagramLayout::Of(const CFBDProgram& program, int cw, int ch, CPoint scroll)
{
    FbdDiagramLayout l;
    l.zoom = program.m_fZoom;
    l.clientWidth = cw;
    l.clientHeight = ch;
    l.scrollX = scroll.x;
    l.scrollY = scroll.y;
    // Width and height cover all the pages at the current zoom, and stay fractional so that
    // rounding happens once, where a coordinate is needed.
    l.width = double(FBD_PAGE_WIDTH) * l.zoom * program.m_nPagesAcross;
    l.height = double(FBD_PAGE_HEIGHT) * l.zoom * program.m_nPagesDown;
    // The window must be smaller than one page in both directions, not just one. The page count
    // plays no part here.
    l.small = cw < FBD_PAGE_WIDTH * l.zoom && ch < FBD_PAGE_HEIGHT * l.zoom;
    if (!l.small) {
        // Diagrams narrower than the window are centred: a window of 800 and a width of 600 give
        // an offset of 100. Wider ones start at the edge, and the two directions are settled
        // separately.
        l.offsetX = cw > l.width ? int((cw - l.width) / 2) : 0;
        l.offsetY = ch > l.height ? int((ch - l.height) / 2) : 0;
    }
    return l;
}

CSize FbdDiagramLayout::BitmapSize() const
{
    if (small)
        return CSize(clientWidth + 1, clientHeight + 1);
    // One page at least, even where the window is smaller in that direction; the number of pages
    // does not enter.
    return CSize(std::max(clientWidth, int(FBD_PAGE_WIDTH * zoom)),
                 std::max(clientHeight, int(FBD_PAGE_HEIGHT * zoom)));
}

// ---- painting order -------------------------------------------------------

CFbdDiagramPainter::CFbdDiagramPainter(CFBDProgram& program, const FbdDiagramLayout& layout)
    : m_program(program), m_layout(layout)
{
}

void CFbdDiagramPainter::Paint(CDC* pDC, const FbdEditorMarks& marks)
{
    // Layout comes first because it updates the comment boxes and pages that the drawing steps
    // then read.
    LayOut(pDC);
    DrawBackground(pDC);
    // The hollow brush keeps shapes drawn with the device context's own brush from being filled
    // over what lies beneath. Steps that need a filled shape select their brush and put the old
    // one back.
    pDC->SelectStockObject(HOLLOW_BRUSH);
    DrawPageBorders(pDC);
    if (m_layout.small) {
        DrawElementsAndCaption(pDC, FbdEditorMarks());
        DrawComments(pDC);
        DrawWires(pDC);
        // The hover caption waits until after the wires in this branch, so they do not cross its
        // text.
        if (marks.hoverItem >= 0)
            DrawElementCaption(pDC, marks.hoverItem);
    } else {
        DrawComments(pDC);
        DrawElementsAndCaption(pDC, marks);
        DrawWires(pDC);
    }
    DrawEditingMarks(pDC, marks);
    // The margins come after the diagram and the editing marks, so they cover whatever ran outside
    // the pages. The marquee follows them and stays visible over the grey.
    DrawMargins(pDC);
    DrawMarquee(pDC, marks);
}

void CFbdDiagramPainter::DrawBackground(CDC* pDC) const
{
    const FbdDiagramLayout& l = m_layout;
    const CRect all(-1, -1, l.clientWidth + 2, l.clientHeight + 2);
    // When the window is smaller than a page no grey surround is needed, so one white fill is
    // enough.
    if (l.small) {
        pDC->FillSolidRect(all, kWhite);
        return;
    }
    pDC->FillSolidRect(all, kGrey);
    CBrush white(kWhite);
    CBrush* oldBrush = pDC->SelectObject(&white);
    CPen frame(PS_SOLID, 1, kBlack);
    CPen* oldPen = pDC->SelectObject(&frame);
    pDC->Rectangle(l.offsetX - 1, l.offsetY - 1, int(l.width + l.offsetX), int(l.height + l.offsetY));
    // The old pen and brush go back before the local ones are destroyed at the end of the
    // function; a GDI object must not be deleted while it is still selected. The other drawing
    // methods keep the same order.
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
}

void CFbdDiagramPainter::DrawElementsAndCaption(CDC* pDC, const FbdEditorMarks& marks) const
{
    const FbdDiagramLayout& l = m_layout;
    if (m_program.m_ItemList.GetCount() > 0)
        m_program.m_ItemList.DrawAll(pDC, -1, l.offsetX, l.offsetY, l.scrollX, l.scrollY, l.zoom,
                                     &m_program);
    if (marks.hoverItem >= 0)
        DrawElementCaption(pDC, marks.hoverItem);
}

// The comment boxes the editor measures and the file keeps, and the pages
// of the elements and wires, follow the screen as the user sees it; the
// drawing after it only reads.
void CFbdDiagramPainter::LayOut(CDC* pDC)
{
    const FbdDiagramLayout& l = m_layout;
    m_program.m_CommentList.LayOutAll(
        {pDC, l.offsetX, l.offsetY, l.scrollX, l.scrollY, l.zoom, &m_program});
    LayOutElementsAndWires();
}

void CFbdDiagramPainter::LayOutElementsAndWires()
{
    const FbdDiagramLayout& l = m_layout;
    // The device context is null, so this part of the layout can run without a screen, unlike that
    // of the comment boxes.
    m_program.m_ItemList.LayOutAll(
        {nullptr, l.offsetX, l.offsetY, l.scrollX, l.scrollY, l.zoom, &m_program});
    m_program.m_WireList.LayOutPages(m_program.m_PinList, &m_program);
}

void CFbdDiagramPainter::DrawComments(CDC* pDC) const
{
    const FbdDiagramLayout& l = m_layout;
    if (m_program.m_CommentList.GetCount() > 0)
        m_program.m_CommentList.DrawAll(pDC, -1, l.offsetX, l.offsetY, l.scrollX, l.scrollY, l.zoom,
                                        &m_program);
}

void CFbdDiagramPainter::DrawWires(CDC* pDC) const
{
    const FbdDiagramLayout& l = m_layout;
    if (m_program.m_WireList.GetCount() > 0)
        m_program.m_WireList.DrawAll(pDC, -1, l.offsetX, l.offsetY, m_program.m_PinList, l.scrollX,
                                     l.scrollY, l.zoom, &m_program);
}

// Pin marks, junction dots and the lines of a wire being drawn or moved.
void CFbdDiagramPainter::DrawEditingMarks(CDC* pDC, const FbdEditorMarks& marks) const
{
    const FbdDiagramLayout& l = m_layout;
    // The hover pin is a pin id, looked up in DrawPinMark, whereas the hover item is an index into
    // the element list. The two must not be mixed up.
    if ((marks.tool == FBD_TOOL_WIRE || marks.reattachWire) && marks.hoverPin > 0)
        DrawPinMark(pDC, marks.hoverPin);
    // Collecting the dots refills the painter's own lists and its map of pin places, which is why
    // the const has to be cast away here.
    const_cast<CFbdDiagramPainter*>(this)->DrawJunctionDots(pDC);
    if (marks.wireRubber) {
        // Both ends of this line already include the zoom, so only the scroll position is taken
        // off: an x of 300 with a scroll of 100 is drawn at 200.
        pDC->MoveTo(marks.wireFrom.x - l.scrollX, marks.wireFrom.y - l.scrollY);
        pDC->LineTo(marks.wireTo.x - l.scrollX, marks.wireTo.y - l.scrollY);
    }
    if (marks.reattachWire) {
        // Here the fixed end is a diagram point and goes through X and Y as a pin's place does,
        // while the moving end below has only the scroll taken off.
        pDC->MoveTo(l.X(marks.wireFrom.x), l.Y(marks.wireFrom.y));
        const int x = marks.wireTo.x - l.scrollX, y = marks.wireTo.y - l.scrollY;
        pDC->LineTo(x, y);
        // The handle at the loose end grows with the zoom: it reaches 4 pixels from its centre at
        // zoom 1 and 8 at zoom 2.
        const int r = int(4 * l.zoom);
        pDC->Rectangle(x - r, y - r, x + r, y + r);
    }
}

void CFbdDiagramPainter::DrawMargins(CDC* pDC) const
{
    const FbdDiagramLayout& l = m_layout;
    const int cw = l.clientWidth, ch = l.clientHeight;
    const int bottom = int(l.offsetY + m_program.m_nPagesDown * FBD_PAGE_HEIGHT * l.zoom);
    // The strips are left, right, top and bottom. In a window 800 wide with a diagram 600 wide,
    // the offset is 100 and the right strip runs from 700 to 801.
    const CRect margins[] = {CRect(0, 0, l.offsetX, ch), CRect(int(l.offsetX + l.width), 0, cw + 1, ch),
                             CRect(0, 0, cw, l.offsetY), CRect(0, bottom, cw, ch + 1)};
    for (const CRect& r : margins)
        if (r.right > r.left && r.bottom > r.top)
            pDC->FillSolidRect(r, kGrey);
}

void CFbdDiagramPainter::DrawMarquee(CDC* pDC, const FbdEditorMarks& marks) const
{
    CPen dotted(PS_DOT, 1, kBlack);
    CPen* oldPen = pDC->SelectObject(&dotted);
    pDC->SelectStockObject(HOLLOW_BRUSH);
    pDC->Rectangle(marks.marqueeFrom.x, marks.marqueeFrom.y - m_layout.scrollY, marks.marqueeTo.x,
                   marks.marqueeTo.y);
    pDC->SelectObject(oldPen);
}

void CFbdDiagramPainter::DrawPageBorders(CDC* pDC) const
{
    const FbdDiagramLayout& l = m_layout;
    const int across = m_program.m_nPagesAcross, down = m_program.m_nPagesDown;
    CPen pen(PS_SOLID, 2, kBlack);
    CPen* oldPen = pDC->SelectObject(&pen);
    const int left = l.offsetX - l.scrollX, top = l.offsetY - l.scrollY;
    // Lines are drawn just for more than one page in that direction. Counting from 1 up to the
    // page count puts a line at the end of each page, the last included: three pages down give
    // lines at one, two and three page heights.
    if (down > 1)
        for (int i = 1; i <= down; ++i) {
            const int y = int(i * FBD_PAGE_HEIGHT * l.zoom - l.scrollY + l.offsetY);
            pDC->MoveTo(left, y);
            pDC->LineTo(int(left + FBD_PAGE_WIDTH * l.zoom * across), y);
        }
    if (across > 1)
        for (int j = 1; j <= across; ++j) {
            const int x = int(left + j * FBD_PAGE_WIDTH * l.zoom);
            pDC->MoveTo(x, top);
            pDC->LineTo(x, int(top + l.height));
        }
    pDC->SelectObject(oldPen);
}

// ---- captions and pin labels ----------------------------------------------

CString CFbdDiagramPainter::ElementCaption(int type)
{
    for (const CaptionRow& row : kCaptions)
        if (row.type == type)
            return row.text;
    return "New";
}

void CFbdDiagramPainter::DrawLabelBox(CDC* pDC, int x, int y, const CString& text) const
{
    // This is how a pin or element without a label shows nothing: callers pass the empty string on
    // and need no test of their own.
    if (text.IsEmpty())
        return;
    CElementFont font(pDC, m_layout.zoom, ELEM_FONT_SCREEN);
    const CSize size = pDC->GetTextExtent(text);
    CBrush green(kLabelGreen);
    CBrush* oldBrush = pDC->SelectObject(&green);
    // x and y are already window coordinates. The box leaves one pixel around the text, so an
    // extent of 30 by 12 makes a box of 32 by 14; this border does not grow with the zoom.
    pDC->Rectangle(x, y, x + size.cx + 2, y + size.cy + 2);
    pDC->SelectObject(oldBrush);
    // With an opaque background the text would paint its own rectangle over the green.
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->TextOut(x + 1, y + 1, text);
    pDC->SetBkMode(oldMode);
}

void CFbdDiagramPainter::DrawElementCaption(CDC* pDC, int index) const
{
    if (index < 0 || index >= m_program.m_ItemList.GetCount())
        return;
    const CItemBase& item = *m_program.m_ItemList.GetAt(index);
    const CElementKind* kind = FindElementKind(item.m_nType);
    const bool tall = kind && kind->cy == ELEM_TALL_CELL;
    // The caption's distance below the element is in diagram units and so follows the zoom. A type
    // without a known kind is treated as an ordinary, not a tall, cell.
    const CPoint at(item.m_ptPos.x, item.m_ptPos.y + (tall ? 110 : 50));
    DrawLabelBox(pDC, m_layout.X(at.x), m_layout.Y(at.y), ElementCaption(item.m_nType));
}

namespace {

using InputLabeler = CString (*)(int mode, int n);

CString NumberLabel(int, int n)
{
    CString number;
    number.Format("%d", n);
    return number;
}
CString SetResetLabel(int, int n) { return n == 1 ? Text(IDS_FBD_PIN_SET) : Text(IDS_FBD_PIN_RESET); }
CString EnablePresetLabel(int, int n) { return n == 1 ? Text(IDS_FBD_PIN_EN) : Text(IDS_FBD_PIN_PRE); }
CString EnableLabel(int, int) { return Text(IDS_FBD_PIN_EN); }
CString NoLabel(int, int) { return CString(); }

CString FilterLabel(int, int n)
{
    return n == 1 ? Text(IDS_FBD_PIN_EN) : n == 2 || n == 3 ? Text(IDS_FBD_PIN_PRE) : CString();
}

CString PwmLabel(int, int n)
{
    if (n == 1)
        return Text(IDS_FBD_PIN_EN);
    // The switch inputs are numbered one less than their pins: pin 2 shows suffix "1" and pin 4
    // shows "3".
    return n >= 2 && n <= 4 ? TextWith(IDS_FBD_PIN_SW, n == 2 ? "1" : n == 3 ? "2" : "3") : CString();
}

CString ShiftLabel(int, int n)
{
    return n == 1 ? Text(IDS_FBD_PIN_EN) : n == 2 ? Text(IDS_FBD_PIN_CLK) : CString();
}

CString CompareLabel(int mode, int n)
{
    // In these four modes the third pin is a preset; in the others it is the second value, "Ay".
    // The list ends with an empty label, which Pick repeats, so pins from 5 on show nothing.
    const bool preThird = mode == 3 || mode == 4 || mode == 6 || mode == 7;
    return Pick(std::min(n, 5), {Text(IDS_FBD_PIN_EN), CString("Ax"),
                                 preThird ? Text(IDS_FBD_PIN_PRE) : CString("Ay"), Text(IDS_FBD_PIN_PRE),
                                 CString()});
}

CString ArithLabel(int, int n) { return Fixed(n, {"En", "V1", "V2", "V3"}); }
CString MuxLabel(int, int n) { return Fixed(n, {"En", "S1", "S2", "V1", "V2", "V3", "V4"}); }

CString PidLabel(int, int n)
{
    return n == 1 ? Text(IDS_FBD_PIN_EN)
                  : n >= 2 && n <= 7 ? Text(IDS_FBD_PIN_TARGET + UINT(n - 2)) : CString();
}

// The labels of each kind's input pins, one row per kind; kinds without a
// row show none.
const struct {
    // The labelers share one signature so that they fit this table; many of them ignore the mode.
    // A new kind needs a row here, or its pins fall back to NoLabel.
    int type;
    InputLabeler label;
} kInputLabels[] = {
    {ELEM_OUTPUT, NumberLabel},   {ELEM_YOUTPUT, NumberLabel},   {ELEM_MARKER, NumberLabel},
    {ELEM_NMARKER, NumberLabel},  {ELEM_PULSE, NumberLabel},     {ELEM_DIF, NumberLabel},
    {ELEM_DDIF, NumberLabel},     {ELEM_AQ, NumberLabel},        {ELEM_NAQ, NumberLabel},
    {ELEM_BL, NumberLabel},       {ELEM_AND, NumberLabel},       {ELEM_AND_EDGE, NumberLabel},
    {ELEM_NAND, NumberLabel},     {ELEM_NAND_EDGE, NumberLabel}, {ELEM_OR, NumberLabel},
    {ELEM_NOR, NumberLabel},      {ELEM_XOR, NumberLabel},       {ELEM_NOT, NumberLabel},
    {ELEM_RS, SetResetLabel},     {ELEM_DR, EnablePresetLabel},  {ELEM_FILTER, FilterLabel},
    {ELEM_HMI, EnableLabel},      {ELEM_LINK, EnableLabel},      {ELEM_RTC, EnableLabel},
    {ELEM_MU, EnableLabel},       {ELEM_KOUTPUT, EnableLabel},   {ELEM_LG, EnableLabel},
    {ELEM_PWM, PwmLabel},         {ELEM_SHIFT, ShiftLabel},      {ELEM_TIMER, TimerInputLabel},
    {ELEM_COUNTER, CounterInputLabel}, {ELEM_ANALOG_COMPARE, CompareLabel},
    {ELEM_AS, ArithLabel},        {ELEM_MD, ArithLabel},         {ELEM_MX, MuxLabel},
    {ELEM_PID, PidLabel},         {ELEM_AR, RampInputLabel},
};

} // namespace

CString CFbdDiagramPainter::InputPinLabel(const CItemBase& owner, int n)
{
    InputLabeler label = NoLabel;
    // The loop does not stop at a match, so if a type had two rows the later one would win.
    for (const auto& row : kInputLabels)
        if (row.type == owner.m_nType)
            label = row.label;
    return label(FbdBlockMode(owner), n);
}

CString CFbdDiagramPainter::OutputPinLabel(const CItemBase& owner, int n)
{
    // Output pins are named just for timers with two times; for the others the empty string keeps
    // DrawLabelBox from drawing.
    if (!IsTwoTimeTimer(owner))
        return CString();
    return n == 1 ? CString("On Time") : n == 2 ? CString("Off Time") : CString();
}

void CFbdDiagramPainter::DrawInputPinLabel(CDC* pDC, int pinIndex) const
{
    const CItemPin& pin = m_program.m_PinList.GetAt(pinIndex);
    // A pin knows its element by name, not by index, so the owner is searched for; if the list has
    // none by that name, no label is drawn.
    const CItemBase* owner = m_program.m_ItemList.FindByName(pin.m_strElemName.GetString());
    if (!owner)
        return;
    // The pin number is stored as text, and atoi turns text without a leading number into 0.
    const CString text = InputPinLabel(*owner, std::atoi(pin.m_strPinNumber.GetString()));
    DrawLabelBox(pDC, m_layout.X(pin.m_ptPos.x - 40), m_layout.Y(pin.m_ptPos.y + 20), text);
}

void CFbdDiagramPainter::DrawOutputPinLabel(CDC* pDC, int pinIndex) const
{
    const CItemPin& pin = m_program.m_PinList.GetAt(pinIndex);
    const CItemBase* owner = m_program.m_ItemList.FindByName(pin.m_strElemName.GetString());
    if (!owner)
        return;
    const CString text = OutputPinLabel(*owner, std::atoi(pin.m_strPinNumber.GetString()));
    DrawLabelBox(pDC, m_layout.X(pin.m_ptPos.x + 20), m_layout.Y(pin.m_ptPos.y + 10), text);
}

void CFbdDiagramPainter::DrawPinMark(CDC* pDC, int pinId) const
{
    const CItemPinList& pins = m_program.m_PinList;
    if (pins.GetCount() == 0)
        return;
    int index = 0;
    for (int i = 0; i < pins.GetCount(); ++i)
        if (pins.GetAt(i).m_nId == pinId) {
            index = i;
            break;
        }
    const CItemPin& pin = pins.GetAt(index);
    if (pin.m_nDirection == PIN_OUTPUT)
        DrawOutputPinLabel(pDC, index);
    else
        DrawInputPinLabel(pDC, index);
    CPen blue(PS_SOLID, 1, kPinMarkBlue);
    CPen* oldPen = pDC->SelectObject(&blue);
    // Hollow again, so the blue square frames the pin without hiding it.
    pDC->SelectStockObject(HOLLOW_BRUSH);
    pDC->Rectangle(m_layout.X(pin.m_ptPos.x - 8), m_layout.Y(pin.m_ptPos.y - 8),
                   m_layout.X(pin.m_ptPos.x + 8), m_layout.Y(pin.m_ptPos.y + 8));
    pDC->SelectObject(oldPen);
}

// ---- junction dots ----------------------------------------------------------

CPoint CFbdDiagramPainter::PinPosition(int id) const
{
    // The map is filled by CollectJunctionDots, which must have run for the current pins. An id
    // that is not in it gives a default point.
    const auto found = m_pinAt.find(id);
    return found != m_pinAt.end() ? found->second : CPoint();
}

CPoint CFbdDiagramPainter::JunctionOf(int w, int x) const
{
    const CWire& a = m_program.m_WireList.GetAt(w);
    const CWire& b = m_program.m_WireList.GetAt(x);
    // The source of wire a serves for both paths, so the two wires must leave the same pin.
    // CollectJunctionDots ensures this by pairing wires from one fan.
    const CPoint S = PinPosition(a.m_nSourcePin);
    WirePath W, X;
    W.p[0] = X.p[0] = S;
    W.p[5] = PinPosition(a.m_nTargetPin);
    X.p[5] = PinPosition(b.m_nTargetPin);
    // Four route points are read per wire, the number WirePath has room for.
    for (int i = 0; i < 4; ++i) {
        W.p[i + 1] = RoutePoint(a, i, W.p[5]);
        X.p[i + 1] = RoutePoint(b, i, X.p[5]);
    }
    // When the targets lie on opposite sides of the source, W is made the wire going left. The
    // side tests in JunctionBetween rely on this.
    if (X.T().x < S.x && S.x < W.T().x)
        std::swap(W, X);
    return JunctionBetween(W, X, S);
}

void CFbdDiagramPainter::DrawJunctionDots(CDC* pDC)
{
    CollectJunctionDots();
    CBrush black(kBlack);
    CBrush* oldBrush = pDC->SelectObject(&black);
    for (const CPoint& P : m_dots)
        pDC->Ellipse(m_layout.X(P.x - 3), m_layout.Y(P.y - 3), m_layout.X(P.x + 3),
                     m_layout.Y(P.y + 3));
    pDC->SelectObject(oldBrush);
}

void CFbdDiagramPainter::CollectJunctionDots()
{
    // The painter may be used for several paints, so the results of the last one are dropped
    // first; otherwise the dots would pile up.
    m_dots.clear();
    for (std::vector<CPoint>& list : m_junctions)
        list.clear();
    const CItemPinList& pins = m_program.m_PinList;
    const CWireList& wires = m_program.m_WireList;
    // The wires of every source pin and the pins' places, in one pass each.
    std::unordered_map<int, std::vector<int>> fans;
    for (int w = 0; w < wires.GetCount(); ++w)
        fans[wires.GetAt(w).m_nSourcePin].push_back(w);
    // The places must be known before the pairs are worked out below, since JunctionOf reads them
    // through PinPosition.
    m_pinAt.clear();
    for (int p = 0; p < pins.GetCount(); ++p)
        m_pinAt[pins.GetAt(p).m_nId] = pins.GetAt(p).m_ptPos;
    for (int p = 0; p < pins.GetCount(); ++p) {
        const CItemPin& pin = pins.GetAt(p);
        // Junctions arise at outputs with more than one wire. The pin's stored link count decides
        // this, so it has to agree with the wire list.
        if (pin.m_nDirection != PIN_OUTPUT || pin.m_nLinkCount <= 1)
            continue;
        const auto wired = fans.find(pin.m_nId);
        if (wired == fans.end())
            continue;
        const std::vector<int>& fan = wired->second;
        // Each pair of the fan is taken once, with the later wire first, as JunctionBetween
        // expects. Three wires give the pairs (1,0), (2,0) and (2,1), hence three dots, which may
        // fall on the same place.
        for (size_t i = 1; i < fan.size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                const CPoint P = JunctionOf(fan[i], fan[j]);
                m_dots.push_back(P);
                const int row = P.y / FBD_PAGE_HEIGHT;
                // Dots are also sorted by page row: rows 0 to 7 have a list each, and the ninth
                // list takes the rest. A dot 10 units into the second page goes to list 1.
                m_junctions[row >= 0 && row < 8 ? row : 8].push_back(P);
            }
    }
}

BOOL CFbdDiagramPainter::HitTestSegment(int px, int py, int x1, int y1, int x2, int y2)
{
    // The box around the segment is tested first, so a point on the line's extension does not
    // count. It reaches one unit further to the left and top than to the right and bottom.
    if (px < std::min(x1, x2) - 1 || px > std::max(x1, x2) || py < std::min(y1, y2) - 1 ||
        py > std::max(y1, y2))
        return FALSE;
    const double L = std::hypot(double(x2 - x1), double(y2 - y1));
    // Both ends are the same point, and the division by L below would fail; having passed the box
    // test is enough here.
    if (L == 0.0)
        return TRUE;
    const double d = std::hypot(double(px - x1), double(py - y1));
    const double p = double(x2 - x1) * (px - x1) / L + double(y2 - y1) * (py - y1) / L;
    // The point's distance from the first end equals its projection on the segment just when it
    // lies on the line. On (0,0) to (60,80), point (36,38) has distance 52.35 and projection 52, a
    // hit; (40,30) has 50 and 48, a miss. The sideways tolerance grows away from the first end, so
    // swapping the ends can change the answer.
    return std::fabs(p - d) < 1.0;
}
