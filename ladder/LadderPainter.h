// The painter of the ladder diagram: grid, rails, headings, legend, row
// numbers, cells, comment rows, highlights and the function-block boxes,
// drawn at logical coordinates into any device context (the view's
// off-screen bitmap, a test's memory image, later the printer). It reads the
// program and a copy of the view's display state and keeps nothing itself.
#pragma once

#include "ladder/CLadderProgram.h"
#include "platform/CDC.h"

enum : int {
    LADDER_ROW_HEIGHT = 62,
    LADDER_GRID_TOP = 20,
    LADDER_SEL_COLUMNS = 11,
    LADDER_BOX_SHIFT_THREE = -248, // boxes of three-contact stations
};

// The cell selection of the view, [column][display row].
typedef int LadderSelection[LADDER_SEL_COLUMNS][LADDER_MAX_ROWS];

// What the painter reads of the view.
struct LadderPaintState {
    const CLadderProgram* program = nullptr;
    const LadderSelection* selection = nullptr;
    int left = 0;  // left edge and width of the widest client area seen
    int width = 0;
    CPoint scroll; // the logical point at the window's top-left corner
    int showLegend = 1;
    int showCapacity = 1;
    int showOperands = 1;
    int showSymbols = 1;
    int showBlockBoxes = 1;
    int markStartSet = 0;
    int markEndSet = 0;
    int markStartRow = -1;
    int markEndRow = -1;
};

// The two-letter block kinds whose coil cell starts with the kind's first
// letter: AS, AR, MD, MX, MU, PI, DR, LG.
bool IsTwoLetterBlockCoil(char prefix, char letter);

// The x of the grid origin for a view of that left edge and width.
int LadderGridOrigin(int left, int width, BOOL fiveContact);

class CLadderPainter {
public:
    CLadderPainter(CDC* dc, const LadderPaintState& state);

    // The whole diagram over the logical area (white background first).
    void PaintDiagram(const CRect& area);
    // Highlights, cells, operand names, symbols, comment rows and links.
    void PaintCells();
    // The function-block boxes of hovered and pinned rows.
    void PaintBlockBoxes();

    int Origin() const { return m_x0; }

private:
    struct BoxRow;

    // ---- diagram parts ----
    void PaintRailsAndGrid(int rows);
    void PaintHeadingLabels();
    void PaintSelectedElement();
    void PaintLegend();
    void PaintRowNumbers(int rows);
    void PaintHeadingStrip();
    // ---- cells ----
    void PaintHighlights();
    void PaintOperandNames(int row, int line);
    void PaintSymbols(int row, int line);
    void PaintCommentRow(int row);
    void PaintContacts(int row, int line);
    void PaintCoil(int row, int line);
    void PaintVerticalLinks(int row, int commentsAbove, int line);
    CPen* StatePen(int state);
    // ---- boxes ----
    void PaintBoxOutline(const BoxRow& b);
    void PaintSecondBox(const BoxRow& b, const CString& label);
    void PaintBoxContents(const BoxRow& b);
    void PaintTimerBox(const BoxRow& b);
    void PaintTimerPreset(const BoxRow& b, const BYTE* r, int number, int base, int x, int y);
    void PaintTimerCurrent(const BoxRow& b, int value, int base, int x, int y);
    void PaintCounterBox(const BoxRow& b);
    void PaintClockBox(const BoxRow& b);
    void PaintComparatorBox(const BoxRow& b);
    void PaintFilterBox(const BoxRow& b);
    void PaintPwmBox(const BoxRow& b);
    void PaintIoLinkBox(const BoxRow& b);
    void PaintShiftBox(const BoxRow& b);
    void PaintArithmeticBox(const BoxRow& b, BOOL addSub);
    void PaintPidBox(const BoxRow& b);
    void PaintMuxBox(const BoxRow& b);
    void PaintRampBox(const BoxRow& b);
    void PaintRampLive(const BoxRow& b, int mode);
    void PaintRampStored(const BoxRow& b, const BYTE* r, int mode);
    void PaintRegisterBox(const BoxRow& b, BOOL log);
    void PaintModbusBox(const BoxRow& b);
    void BoxText(const BoxRow& b, int x, int y, const CString& text, BOOL live = FALSE);
    void BoxLine(const BoxRow& b, int x1, int y1, int x2, int y2);
    void InputMark(const BoxRow& b, int y, int x1 = 693, int x2 = 697);
    void OutputMark(const BoxRow& b, BOOL second = FALSE);

    // ---- helpers ----
    BOOL Visible(int top, int bottom) const;
    void Text(int x, int y, const CString& text);
    void Line(int x1, int y1, int x2, int y2);
    const char* LineText(int line) const;
    BOOL IsCommentRow(int row) const;
    int RowCount() const;
    int LineCount() const;

    CDC* m_dc;
    const LadderPaintState& m_s;
    const CLadderProgram& m_p;
    BOOL m_bFive;
    int m_x0;
    int m_nRight;       // right rail offset from x0
    int m_nContacts;    // contact cells per line
    int m_nCoilColumn;  // grid column of the coil
    BOOL m_bLive;       // monitored or simulated
    CRect m_clip;
    CPen m_penBlue;
    CPen m_penMagenta;
    CPen m_penGreen;
};
