// The ladder-like sheet: one pen, one brush and two fonts made per call, as
// a view's painter does, and every cell drawn with lines, a box and texts.
#include "tests/support/LadderSheet.h"

#include "platform/CDC.h"

#include <algorithm>
#include <cstdio>

namespace {

// Works out a sheet's geometry in unscaled screen pixels and draws it in device units, converting
// each coordinate through Scaler at the moment of drawing. ContactRect, NameRect and SymbolRect
// all derive from CellRect, so a change of origin or cell size moves everything together. Scaler
// keeps a reference to the sheet, which must outlive it.
struct Scaler {
    const LadderSheet& s;
    // Multiplying before dividing keeps fractional scales: 62 at 3/2 gives 93, while 3/2 worked
    // out first would be 1 and give 62.
    int operator()(int v) const { return v * s.scaleNum / s.scaleDen; }
    CRect operator()(const CRect& r) const
    {
        return CRect((*this)(r.left), (*this)(r.top), (*this)(r.right), (*this)(r.bottom));
    }
};

}  // namespace

CRect LadderSheet::CellRect(int column, int row) const
{
    return CRect(CPoint(origin.x + column * cell, origin.y + row * cell), CSize(cell, cell));
}

CRect LadderSheet::ContactRect(int column, int row) const
{
    CRect r = CellRect(column, row);
    // With the default cell of 62 a third is 20, so the box of the first cell runs from 40 to 62
    // both ways, leaving bands for the name above and the symbol below.
    return CRect(r.left + cell / 3, r.top + cell / 3, r.right - cell / 3, r.bottom - cell / 3);
}

CRect LadderSheet::NameRect(int column, int row) const
{
    CRect r = CellRect(column, row);
    return CRect(r.left + 2, r.top + 2, r.right - 2, r.top + cell / 3 - 2);
}

CRect LadderSheet::SymbolRect(int column, int row) const
{
    CRect r = CellRect(column, row);
    return CRect(r.left + 2, r.bottom - cell / 3 + 2, r.right - 2, r.bottom - 2);
}

CSize LadderSheet::Size() const
{
    // The right rail already includes the left margin, so one more is added: the default sheet is
    // 272 + 20 = 292 wide and 40 + 310 = 350 high.
    return CSize(RightRailX() + origin.x, origin.y * 2 + rows * cell);
}

void DrawLadderSheet(CDC* pDC, const LadderSheet& sheet, int first, int last)
{
    Scaler k{ sheet };
    if (last <= 0 || last > sheet.rows)
        last = sheet.rows;
    // A scale below one would round the pen width to 0, so it is held at 1 or more.
    CPen wire(PS_SOLID, std::max(1, k(1)), LadderSheet::kWire);
    CBrush contact(LadderSheet::kContact);
    CFont name;
    name.CreateFont(-k(12), 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Courier New");
    CFont symbol;
    symbol.CreateFont(-k(11), 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "System");
    CPen* oldPen = pDC->SelectObject(&wire);
    CBrush* oldBrush = pDC->SelectObject(&contact);
    CFont* oldFont = pDC->SelectObject(&name);
    pDC->SetBkMode(TRANSPARENT);
    // Rows keep their place on the whole sheet: with the defaults, first = 5 starts at 330, not at
    // the top margin.
    int top = sheet.CellRect(0, first).top;
    int bottom = sheet.CellRect(0, last - 1).bottom;
    for (int x : { sheet.LeftRailX(), sheet.RightRailX() }) {
        pDC->MoveTo(k(x), k(top));
        pDC->LineTo(k(x), k(bottom));
    }
    char text[16];
    for (int row = first; row < last; row++) {
        int mid = sheet.CellRect(0, row).CenterPoint().y;
        pDC->MoveTo(k(sheet.LeftRailX()), k(mid));
        pDC->LineTo(k(sheet.RightRailX()), k(mid));
        for (int column = 0; column < sheet.columns; column++) {
            // The filled box is drawn after the rung and covers the wire behind it.
            pDC->Rectangle(k(sheet.ContactRect(column, row)));
            // The remainder keeps names to two digits, so cell 100 is I00 again.
            std::snprintf(text, sizeof text, "I%02d", (row * sheet.columns + column) % 100);
            pDC->SelectObject(&name);
            pDC->SetTextColor(LadderSheet::kWire);
            CRect nameRect = k(sheet.NameRect(column, row));
            pDC->DrawText(text, &nameRect, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
            pDC->SelectObject(&symbol);
            pDC->SetTextColor(LadderSheet::kSymbol);
            CRect symbolRect = k(sheet.SymbolRect(column, row));
            pDC->DrawText("Pump", &symbolRect, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    // The old objects go back before the local pen, brush and fonts are destroyed, so the DC is
    // not left holding them.
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
    pDC->SelectObject(oldFont);
}
