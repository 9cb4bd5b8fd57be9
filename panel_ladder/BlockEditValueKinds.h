// The rows of the block pages' held values, one per kind, and what the
// kinds' rows share; the kinds' files hold the rows, BlockEditValues.cpp
// finds a page's row.
#pragma once

#include "panel_ladder/BlockEditValueForms.h"
#include "panel_ladder/BlockEditValues.h"

#include <vector>

typedef std::vector<PanelField> BlockFields;

struct BlockValueKind {
    char prefix; // ' ' the one-letter kinds; the data register page has no letter
    char letter;
    BlockFields (*load)(const BlockValueContext&);
    bool (*step)(PanelFieldEditor&, const BlockValueContext&, int p, int delta, bool& modeChanged);
    int (*sel)(PanelFieldEditor&, const BlockValueContext&, int p);
    void (*commit)(Edits&, const PanelFieldEditor&, const BlockValueContext&, int p);
};

// The rows of each family of pages.
std::vector<BlockValueKind> TimerCounterValueKinds();
std::vector<BlockValueKind> AnalogValueKinds();
std::vector<BlockValueKind> RegisterValueKinds();

// The columns of signed values' cells from the line's first cell: the
// sign, then five digits (-1 a cell the page does not show; a point
// between the digits).
inline constexpr int kPlainGroup[6] = {4, 5, 6, 7, 8, 9};
inline constexpr int kGainGroup[6] = {-1, -1, 5, 6, 8, 9};
inline constexpr int kRampTimeGroup[6] = {-1, 5, 6, 7, 8, 10};
inline constexpr int kDotAt9Group[6] = {4, 5, 6, 7, 8, 10};
inline constexpr int kDotAt8Group[6] = {4, 5, 6, 7, 9, 10};

// Three record bytes from a three-byte code.
inline void PutCode(Edits& out, int a, int b, int c, int code)
{
    PutByte(out, a, code >> 16);
    PutByte(out, b, code >> 8);
    PutByte(out, c, code);
}

// A value's form at page position p.
inline ValueForm Form(const BlockValueContext& c, int p, const char* constant) { return {c.base + p, constant}; }

inline bool HasField(const PanelFieldEditor& held, const BlockValueContext& c, int p)
{
    return held.FieldAt(c.base + p) != nullptr;
}

inline void Append(BlockFields& to, const BlockFields& more) { to.insert(to.end(), more.begin(), more.end()); }

// SEL on a kind whose fields have no source to switch.
inline int NoSel(PanelFieldEditor&, const BlockValueContext&, int p) { return p; }
