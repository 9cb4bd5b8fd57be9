// The lines of a ladder program decoded once for the scans that read them
// every 400 ms: the status slot behind each contact and coil, and which
// lines no vertical link joins to another. Kept by the program and made
// again whenever its text, attributes, row flags or layout change.
#pragma once

#include "platform/Types.h"

#include <vector>

class CLadderProgram;

// How one cell of the state table is set: add + mul * the status slot, so
// a plain read is (0, 1), an inverted one (1, -1) and a constant (c, 0).
// Small fields: the state passes walk some 2400 of them twice a scan.
struct LadderCellRead {
    short cell; // index into the flattened cell state table
    short slot;
    signed char mul;
    signed char add;
};

// Lines t..b joined into groups within one column of the power flow.
struct LadderLineSpan {
    int top;
    int bottom;
};

class LadderScanPlan {
public:
    // Makes the plan again when the program's lines differ from the ones
    // it was made from; cheap when nothing changed, and nothing at all while
    // a scan holds the plan.
    void Refresh(const CLadderProgram& p);

    // A simulation scan changes no line: its passes share one check, made
    // as the hold starts, in place of one compare of the lines each.
    class Hold {
    public:
        Hold(LadderScanPlan& plan, const CLadderProgram& p);
        ~Hold() { m_plan.m_bHeld = FALSE; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        LadderScanPlan& m_plan;
    };

    // Every cell the state pass writes, in line order.
    std::vector<LadderCellRead> cellReads;
    // Lines joined to no other line in any column: their power flows cell
    // by cell along the line alone.
    std::vector<int> loneLines;
    // Per column, the spans of the other lines, top to bottom.
    std::vector<std::vector<LadderLineSpan>> joinedSpans;

private:
    BOOL Matches(const CLadderProgram& p) const;
    void Remember(const CLadderProgram& p);

    BOOL m_bHeld = FALSE;
    int m_nWidth = -1;
    int m_nLines = -1;
    int m_nCells = -1;
    std::vector<char> m_Text;
    std::vector<char> m_Attr;
    std::vector<char> m_RowFlags;
};

// Builders, each beside the pass it serves (CLadderProgram_Cells.cpp and
// LadderSimPower.cpp).
void BuildCellReads(const CLadderProgram& p, std::vector<LadderCellRead>& reads);
void BuildLineSpans(const CLadderProgram& p, LadderScanPlan& plan);
