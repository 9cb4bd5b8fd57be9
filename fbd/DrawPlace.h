// The context of one FBD drawing.
#pragma once

class CDC;
class CFBDProgram;

// The drawing context of every element, wire and comment drawing: the DC,
// where the diagram lands (device point = zoom x diagram point - scroll +
// offset, truncated) and the program drawn. The lists that draw hand it to
// each piece, so a paint writes nothing of the program into the pieces.
struct CDrawPlace {
    CDC* pDC;
    int xOffset;
    int yOffset;
    int scrollX;
    int scrollY;
    float zoom;
    // The program being drawn (page layout, live-display flag, value
    // tables, the elements a wire joins); null for a piece drawn alone.
    const CFBDProgram* program = nullptr;
    // The printed page being drawn, from 1: each piece moves to the corner
    // of the page it is drawn on. -1 on the screen.
    int page = -1;
    // Selection handles belong to the screen; paper leaves them out.
    bool handles = true;

    // The context of a list's drawing: page -1 the screen, else that
    // printed page.
    static CDrawPlace Of(CDC* pDC, int page, int xOffset, int yOffset, int scrollX, int scrollY,
                         float zoom, const CFBDProgram* program)
    {
        return {pDC, xOffset, yOffset, scrollX, scrollY, zoom, program, page, page == -1};
    }

    int X(int x) const { return int(zoom * x - scrollX + xOffset); }
    int Y(int y) const { return int(zoom * y - scrollY + yOffset); }
    int Size(int units) const { return int(zoom * units); }
};
