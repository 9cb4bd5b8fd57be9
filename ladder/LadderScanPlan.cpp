// The scan plan's check against the program it was made from: a byte
// compare of the simulated lines, far cheaper than decoding them again.
#include "ladder/LadderScanPlan.h"

#include "ladder/CLadderProgram.h"

#include <algorithm>
#include <cstring>

namespace {

int PlanLines(const CLadderProgram& p)
{
    return std::max(0, std::min<int>(p.m_nLineCapacity, SIM_LINES));
}

size_t TextBytes(const CLadderProgram& p)
{
    const size_t bytes = size_t(PlanLines(p)) * size_t(std::max(0, p.m_nLineWidth));
    return std::min<size_t>(bytes, LADDER_TEXT_BYTES);
}

// The size is compared first, so memcmp never reads past the kept bytes.
BOOL SameBytes(const std::vector<char>& kept, const char* now, size_t bytes)
{
    return kept.size() == bytes && std::memcmp(kept.data(), now, bytes) == 0;
}

} // namespace

// A new plan never matches, because its line count starts at -1 and PlanLines is never negative.
BOOL LadderScanPlan::Matches(const CLadderProgram& p) const
{
    const size_t bytes = TextBytes(p);
    return m_nWidth == p.m_nLineWidth && m_nLines == PlanLines(p) && m_nCells == p.CellsPerLine()
        && SameBytes(m_Text, p.m_LadderText, bytes) && SameBytes(m_Attr, p.m_CellAttr, bytes)
        && SameBytes(m_RowFlags, p.m_RowFlags, LADDER_MAX_ROWS);
}

// Must keep everything Matches compares; a value left out here would have the plan rebuilt at each
// check.
void LadderScanPlan::Remember(const CLadderProgram& p)
{
    const size_t bytes = TextBytes(p);
    m_nWidth = p.m_nLineWidth;
    m_nLines = PlanLines(p);
    m_nCells = p.CellsPerLine();
    m_Text.assign(p.m_LadderText, p.m_LadderText + bytes);
    m_Attr.assign(p.m_CellAttr, p.m_CellAttr + bytes);
    m_RowFlags.assign(p.m_RowFlags, p.m_RowFlags + LADDER_MAX_ROWS);
}

void LadderScanPlan::Refresh(CLadderProgram& p)
{
    // The hold is tested first, which also saves the byte compare.
    if (m_bHeld || Matches(p))
        return;
    Remember(p);
    BuildCellReads(p, *this);
    BuildLineSpans(p, *this);
    BuildCoilSteps(p, *this);
}

// The refresh must come before the flag, since a held plan ignores it. The flag is no counter, so
// holds must not nest: the inner one's end would release the outer.
LadderScanPlan::Hold::Hold(LadderScanPlan& plan, CLadderProgram& p) : m_plan(plan)
{
    plan.Refresh(p);
    plan.m_bHeld = TRUE;
}
