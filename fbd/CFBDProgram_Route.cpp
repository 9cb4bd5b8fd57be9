// The four route points of a wire, computed once from the positions of its
// end pins: inputs of one block are staggered 10 units apart, backward
// wires keep 20 units clear of the pins, and a second wire from an output
// shares the first segments of the first one.
#include "fbd/CFBDProgram.h"

#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"

#include <cstdlib>

namespace {

const int kStagger = 10;
const int kClearance = 20;
const int kShortBack = 5;

// Corners in order from the wire's S end to its T end; the pins themselves are not stored. A wire
// with fewer bends repeats points, so there are four in every case.
struct Route {
    CPoint p[4];
};

Route Bend(const CPoint& p1, const CPoint& p2, const CPoint& p3, const CPoint& p4)
{
    return Route{{p1, p2, p3, p4}};
}

// A wire stored with its ends swapped (S the input end); never aligned.
Route SwappedRoute(int xS, int yS, int xT, int yT, int off)
{
    const int xs = xS - off, mx = (xS + xT) / 2, my = (yS + yT) / 2;
    if (xs == xT)
        return Bend({xs, yS}, {xs, yS}, {xT, yT}, {xT, yT});
    if (yS == yT)
        return Bend({mx, yS}, {mx, yS}, {mx, yS}, {mx, yS});
    if (xs < xT)
        return Bend({xs, yS}, {mx, yS}, {mx, yT}, {mx, yT});
    // S=(200,50), T=(100,90), off 10 gives xs=190 and my=70: corners (190,50), (190,70), (100,70),
    // (100,90).
    return Bend({xs, yS}, {xs, my}, {xT, my}, {xT, yT});
}

Route OrdinaryRoute(int xS, int yS, int xT, int yT, int off)
{
    const int xt = xT - off, my = (yS + yT) / 2;
    // Tested before the equal heights, so a target whose staggered x falls on the source takes
    // this route even on a level line.
    if (xt == xS)
        return Bend({xS, yS}, {xS, yS}, {xt, yT}, {xt, yT});
    if (yS == yT && xS <= xT) {
        const CPoint m((xS + xT) / 2, yS);
        return Bend(m, m, m, m);
    }
    if (yS == yT)
        return Bend({xS, yS}, {xS, yS}, {xT - kShortBack, yT}, {xT - kShortBack, yT});
    // The staggered x decides what is backward: with xS=100, xT=105 and off 10, xt is 95 and the
    // wire loops round although the pin lies to the right. S=(100,40), T=(60,80), off 10 gives
    // (120,40), (120,60), (30,60), (30,80).
    if (xt < xS)
        return Bend({xS + kClearance, yS}, {xS + kClearance, my}, {xt - kClearance, my},
                    {xt - kClearance, yT});
    // Halving also halves the stagger: from x 100 to x 200, pin 1 bends at 150 and pin 2 at 145.
    const int mx = (xS + xt) / 2;
    return Bend({mx, yS}, {mx, yS}, {mx, yT}, {mx, yT});
}

// The sibling W: its route Q, its source (wxS, wyS) and target (wxT, wyT).
struct Sibling {
    CPoint q[4];
    int wxS, wyS, wxT, wyT;
};

void AlignToStraightSibling(Route& r, const Sibling& w, int xS, int yS, int xT, int yT)
{
    if (xS == xT || yS == yT)
        return;
    const bool bent = r.p[0] != r.p[1] && r.p[2] != r.p[3];
    const int mx = (xS + w.wxT) / 2, my = (yS + yT) / 2;
    // Negative only when the two targets lie on different sides of the source's height; a sibling
    // target level with the source gives 0 and does not count.
    const bool opposite = (yT - yS) * (w.wyT - yS) < 0;
    if (!bent) {
        if (xS < w.q[0].x) {
            r = Bend({xT, yS}, {xT, yS}, {xT, yT}, {xT, yT});
            if (w.wyT != yT)
                r = Bend({mx, yS}, {mx, yS}, {mx, yT}, {mx, yT});
        }
        return;
    }
    if (opposite || yT == w.wyT) {
        r = Bend({mx, yS}, {mx, my}, {xT, my}, {xT, yT});
        return;
    }
    // Only x is taken for the second corner: its own y must stay level with p[2], or the middle
    // run would slant.
    r.p[0] = w.q[0];
    r.p[1].x = w.q[1].x;
}

void AlignToBentSibling(Route& r, const Sibling& w, int xS, int yS, int xT, int yT)
{
    if (xS == xT || yS == yT)
        return;
    const CPoint* q = w.q;
    const int my = (yS + yT) / 2, half = (yS + w.wyT) / 2;
    const bool opposite = (yT - yS) * (w.wyT - yS) < 0;
    if (xS < xT) {
        if (xT < q[0].x) {
            r = Bend({xS, yS}, {xS, yS}, {xS, yT}, {xS, yT});
            return;
        }
        // Folds the route into one vertical on the sibling's first x; the two height copies below
        // make each pair of corners coincide.
        for (CPoint& p : r.p)
            p.x = q[0].x;
        r.p[1].y = r.p[0].y;
        r.p[3].y = r.p[2].y;
        return;
    }
    // From here on the target lies left of the source. This one sits level with the middle of the
    // sibling's height span, so the wire crosses at its own middle height and drops onto the pin
    // at xT.
    if (yT == half) {
        r = Bend(q[0], {q[0].x, my}, {xT, my}, {xT, yT});
        return;
    }
    if (opposite && (xT <= q[3].x || w.wyT != yT)) {
        r = Bend({xS, yS}, {xS, my}, {xT, my}, {xT, yT});
        return;
    }
    // Right of the sibling's last vertical: with a different target height the wire follows three
    // of its corners, then leaves that vertical at yT.
    if (xT > q[3].x) {
        r = w.wyT == yT ? Bend(q[0], {q[0].x, half}, {w.wxT, half}, {w.wxT, w.wyT})
                        : Bend(q[0], q[1], q[2], {q[2].x, yT});
        return;
    }
    // The target is no further right than the sibling's last vertical, so the shared run simply
    // continues to this wire's own p[2].x.
    r.p[0] = q[0];
    r.p[1] = q[1];
    r.p[2].y = q[2].y;
}

} // namespace

// The first wire at the source pin, when it has a full route and its own
// ends lie on no common line; FALSE otherwise (then nothing is aligned).
BOOL CFBDProgram::FindSibling(int sourceId, int& index) const
{
    // The first match in list order decides, even when it has no route yet. A wire that is itself
    // first at its pin finds itself with an empty route and gets FALSE, so it is never aligned to
    // itself.
    for (int i = 0; i < m_WireList.GetCount(); ++i) {
        const CWire& w = m_WireList.GetAt(i);
        if (w.m_nSourcePin == sourceId || w.m_nTargetPin == sourceId) {
            index = i;
            return w.m_route.size() >= 4;
        }
    }
    return FALSE;
}

void CFBDProgram::RouteWire(int index)
{
    if (index < 0 || index >= m_WireList.GetCount())
        return;
    CWire& wire = m_WireList.GetAt(index);
    const int si = m_PinList.FindIndexById(wire.m_nSourcePin);
    const int ti = m_PinList.FindIndexById(wire.m_nTargetPin);
    // An existing route is kept, so m_route must be emptied before a moved wire can be routed
    // again.
    if (!wire.m_route.empty() || si < 0 || ti < 0)
        return;
    const CItemPin& S = m_PinList.GetAt(si);
    const CItemPin& T = m_PinList.GetAt(ti);
    const CItemPin& input = S.m_nDirection == PIN_OUTPUT ? T : S;
    const int p = std::atoi(input.m_strPinNumber.GetString());
    const int n = InputPinCount(m_ItemList.FindByName(input.m_strElemName));
    // Pin 1 gets 0, pin 3 gets 20; a number above the block's input count gets no stagger.
    const int off = p <= n ? (p - 1) * kStagger : 0;
    const int xS = S.m_ptPos.x, yS = S.m_ptPos.y, xT = T.m_ptPos.x, yT = T.m_ptPos.y;
    Route r;
    if (S.m_nDirection != PIN_OUTPUT) {
        r = SwappedRoute(xS, yS, xT, yT, off);
    } else {
        r = OrdinaryRoute(xS, yS, xT, yT, off);
        int w = -1;
        if (S.m_nLinkCount > 1 && FindSibling(S.m_nId, w)) {
            const CWire& sib = m_WireList.GetAt(w);
            const int wsi = m_PinList.FindIndexById(sib.m_nSourcePin);
            const int wti = m_PinList.FindIndexById(sib.m_nTargetPin);
            if (wsi >= 0 && wti >= 0) {
                const CPoint ws = m_PinList.GetAt(wsi).m_ptPos, wt = m_PinList.GetAt(wti).m_ptPos;
                Sibling s{{sib.m_route[0], sib.m_route[1], sib.m_route[2], sib.m_route[3]},
                          ws.x, ws.y, wt.x, wt.y};
                // A sibling with its ends on one vertical or horizontal line offers no segments to
                // share, so the ordinary route stands.
                if (ws.x != wt.x && ws.y != wt.y) {
                    const bool bent = s.q[0] != s.q[1] && s.q[2] != s.q[3];
                    (bent ? AlignToBentSibling : AlignToStraightSibling)(r, s, xS, yS, xT, yT);
                }
            }
        }
    }
    // Four points are what FindSibling asks for before a later wire may align to this one.
    wire.m_route.assign(r.p, r.p + 4);
}
