// The gestures of the select and place tools the view keeps: the select
// tool's marquee and group drag, the place tool's element being placed.
#pragma once

#include "platform/CRect.h"

#include <vector>

struct CFbdSelectTool {
    // The marquee's corners, logical points.
    CPoint marqueeFrom;
    CPoint marqueeTo;
    // A group drag: comment and element positions less the press point
    // (diagram units), then their drawn far corners and positions less the
    // logical press point.
    std::vector<CPoint> dragLists[4];
    CPoint dragMin;
    CPoint dragMax;
};

struct CFbdPlaceTool {
    // An element tool is in hand: the next press places an element.
    int placing = 0;
    // Where the last element was placed, diagram units.
    CPoint lastPlace;
};
