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
    void Draw(const CDrawPlace& where, const CItemPinList& pins) const;
    // The same with both pin points already found (the list's paint looks
    // them up once for all wires).
    void DrawBetween(const CDrawPlace& where, const CPoint& source, const CPoint& target) const;
    // Prints an unrouted wire along four route points of its own, leaving
    // the wire unrouted.
    void PrintDraw(const CDrawPlace& where, const CItemPinList& pins) const;
    // The pages of both ends, in the program's page layout.
    void LayOutPages(const CPoint& source, const CPoint& target, const CFBDProgram* program);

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
    // The pages of the ends at the last layout, 0 before any.
    int m_nSourcePage;
    int m_nTargetPage;
    CSize m_sizePage;
    int m_nValue;
    int m_bSimulating;
    int m_bMonitoring;

private:
    void DrawPath(const CDrawPlace& place, const CPoint& source, const CPoint& target,
                  const std::vector<CPoint>& route) const;
    std::vector<CPoint> RouteForPrint(const CItemPinList& pins, const CFBDProgram* program) const;
};
