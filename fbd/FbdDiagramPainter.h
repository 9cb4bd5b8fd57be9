// The painter of an FBD diagram: page borders, comment boxes, elements,
// wires, the caption of the element under the mouse, pin marks with their
// labels, the wiring rubber band, junction dots, margins and the selection
// marquee, on any CDC (the view's off-screen bitmap, a test image, paper).
// It knows nothing of windows: the caller gives it the geometry and the
// editing state to show.
#pragma once

#include "platform/CRect.h"
#include "platform/CString.h"

#include <unordered_map>
#include <vector>

class CDC;
class CFBDProgram;
class CItemBase;

// The diagram's place in a client area of cw x ch pixels at zoom z and
// scroll position (sx, sy): a diagram point (x, y) lands at
// (x z - sx + ox, y z - sy + oy), truncated.
struct FbdDiagramLayout {
    float zoom = 1.0f;
    int clientWidth = 0;
    int clientHeight = 0;
    int scrollX = 0;
    int scrollY = 0;
    int offsetX = 0;
    int offsetY = 0;
    double width = 0;  // the whole diagram in pixels
    double height = 0;
    // Smaller than one page both ways: no grey frame, white all over.
    bool small = false;

    static FbdDiagramLayout Of(const CFBDProgram& program, int clientWidth, int clientHeight,
                               CPoint scroll);
    int X(double x) const { return int(x * zoom - scrollX + offsetX); }
    int Y(double y) const { return int(y * zoom - scrollY + offsetY); }
    // The bitmap that holds one paint.
    CSize BitmapSize() const;
};

// What only the editor knows and the painter shows.
struct FbdEditorMarks {
    int tool = 0;
    int hoverItem = -1;   // element whose caption shows, -1 none
    int hoverPin = 0;     // pin id under the mouse while wiring, > 0 one
    BOOL wireRubber = FALSE;
    BOOL reattachWire = FALSE;
    CPoint wireFrom;      // rubber band: view point; re-attach: diagram point
    CPoint wireTo;        // view point
    CPoint marqueeFrom;
    CPoint marqueeTo;
};

enum : int { FBD_JUNCTION_LISTS = 9 };
enum : int { FBD_TOOL_SELECT = 0, FBD_TOOL_COMMENT = 1, FBD_TOOL_WIRE = 35, FBD_TOOL_SPLIT = 36 };

class CFbdDiagramPainter {
public:
    CFbdDiagramPainter(CFBDProgram& program, const FbdDiagramLayout& layout);

    // The whole diagram in the view's order, background and margins
    // included.
    void Paint(CDC* pDC, const FbdEditorMarks& marks);
    // The pages (and kept values) of the elements and the pages of the
    // wires at this layout: what a printout picks its pieces by.
    void LayOutElementsAndWires();

    void DrawBackground(CDC* pDC) const;
    void DrawPageBorders(CDC* pDC) const;
    void DrawElementCaption(CDC* pDC, int index) const;
    void DrawPinMark(CDC* pDC, int pinId) const;
    void DrawInputPinLabel(CDC* pDC, int pinIndex) const;
    void DrawOutputPinLabel(CDC* pDC, int pinIndex) const;
    // Draws a dot where wires leaving one output part, and lists each dot
    // (diagram units) by the page row it lies in; the last list holds the
    // rest.
    void DrawJunctionDots(CDC* pDC);
    // The same dots listed without drawing.
    void CollectJunctionDots();
    void DrawMargins(CDC* pDC) const;

    const std::vector<CPoint>& JunctionDots(int row) const { return m_junctions[row]; }

    // The type caption of an element type code ("New" for an unknown code,
    // empty for a split point).
    static CString ElementCaption(int type);
    // The label of input `n` (from 1) or output `n` of an element.
    static CString InputPinLabel(const CItemBase& owner, int n);
    static CString OutputPinLabel(const CItemBase& owner, int n);
    // True when the point lies on the segment within the editor's tolerance:
    // the box test keeps the start edges and drops the far ones.
    static BOOL HitTestSegment(int px, int py, int x1, int y1, int x2, int y2);

private:
    void DrawLabelBox(CDC* pDC, int x, int y, const CString& text) const;
    void DrawElementsAndCaption(CDC* pDC, const FbdEditorMarks& marks) const;
    void LayOut(CDC* pDC);
    void DrawComments(CDC* pDC) const;
    void DrawWires(CDC* pDC) const;
    void DrawEditingMarks(CDC* pDC, const FbdEditorMarks& marks) const;
    void DrawMarquee(CDC* pDC, const FbdEditorMarks& marks) const;
    CPoint JunctionOf(int wire, int earlier) const;
    CPoint PinPosition(int id) const;

    CFBDProgram& m_program;
    FbdDiagramLayout m_layout;
    std::vector<CPoint> m_junctions[FBD_JUNCTION_LISTS];
    std::vector<CPoint> m_dots; // every dot, in drawing order
    // Pin positions by id while the junction dots are worked out.
    std::unordered_map<int, CPoint> m_pinAt;
};

// The stored mode of the blocks whose pins and labels follow a mode (timer,
// counter, clock, comparator, ramp, filter); 0 for every other element.
int FbdBlockMode(const CItemBase& item);
