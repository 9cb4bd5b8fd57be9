// Cursor resources of the FBD diagram's tools, shown over the diagram and
// on a press with the tool.
#pragma once

#include "platform/Types.h"

constexpr UINT kCursorWire = 158;
constexpr UINT kCursorComment = 248;
constexpr UINT kCursorElement = 249;
constexpr UINT kCursorSplit = 576;
