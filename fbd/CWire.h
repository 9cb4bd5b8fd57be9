// A wire from an element's output pin to another element's input pin. It
// names its pins by id; every drawing and hit test finds them in the pin
// list the caller passes. Route points run from the source end.
#pragma once

#include "fbd/DrawPlace.h"
#include "platform/CRect.h"
#include "platform/CString.h"

#include <vector>

class CDC;
class CFBDProgram;
class CItemPinList;

class CWire {
public:
    CWire();
    virtual ~CWire() = default;
    // Equal in what the station file keeps: names, pin ids and route.
    bool operator==(const CWire& other) const;

    // Clears the selection and the route and both pin ids.
    void Reset();

    // ---- drawing (CWire_Draw.cpp) ----
    void Draw(const CDrawPlace& where, const CItemPinList& pins);
    // The same with both pin points already found (the list's paint looks
    // them up once for all wires).
    void DrawBetween(const CDrawPlace& where, const CPoint& source, const CPoint& target);
    // Gives an unrouted wire four route points first.
    void PrintDraw(const CDrawPlace& where, const CItemPinList& pins);

    // ---- hit tests, diagram units ----
    BOOL HitTest(int x, int y, const CItemPinList& pins) const;
    static BOOL HitTestSegment(int px, int py, int ax, int ay, int bx, int by);
    BOOL IsInsideRect(const CRect& rect, const CItemPinList& pins) const;
    // The positions of both pins; FALSE when either id names no pin.
    BOOL FindEnds(const CItemPinList& pins, CPoint& source, CPoint& target) const;

    CString m_strSourceName;
    CString m_strTargetName;
    int m_bSelected;
    CPoint m_ptGrab[2];
    int m_nSourcePin;
    int m_nTargetPin;
    std::vector<CPoint> m_route;
    int m_nDrawPage;
    int m_nSourcePage;
    int m_nTargetPage;
    int m_bPaged;
    CSize m_sizePage;
    int m_nValue;
    int m_bSimulating;
    int m_bMonitoring;

private:
    void DrawPath(CDC* pDC, const CPoint& source, const CPoint& target, int xOffset, int yOffset,
                  int scrollX, int scrollY, float zoom) const;
    void RouteForPrint(const CItemPinList& pins, const CFBDProgram* program);
};
