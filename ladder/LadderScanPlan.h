// The lines of a ladder program decoded once for the scans that read them
// every 400 ms: the status slot behind each contact and coil, and which
// lines no vertical link joins to another. Kept by the program and made
// again whenever its text, attributes, row flags or layout change.
#pragma once

#include "ladder/LadderParamCache.h"
#include "platform/Types.h"

#include <cstdint>
#include <vector>

class CLadderProgram;
struct SimPowerFlow;

// How one cell of the state table is set: add + mul * the status slot, so
// a plain read is (0, 1), an inverted one (1, -1) and a constant (c, 0).
// Small fields: the state passes walk some 2400 of them twice a scan.
struct LadderCellRead {
    short cell; // index into the flattened cell state table
    short slot;
    signed char mul;
    signed char add;
};

// What a line's coil does with the power that reaches it: a bit coil (and
// H) writes its status slot by its action; a block coil runs its block.
enum ELadderCoilAction : char {
    COIL_FOLLOWS,  // the slot takes the power
    COIL_TOGGLES,  // on a rising edge, or under power in the first scan
    COIL_SETS,
    COIL_RESETS,
    COIL_RUNS_BLOCK,
};

// What a block routine runs on: the block's number - 1, its record (null
// where the table has no such number) and the entry its constant
// parameters are kept in (null where it has none to keep). A coil step
// finds them once, as the plan is made, in place of every scan.
struct LadderBlockCall {
    int index = 0;
    const BYTE* record = nullptr;
    LadderParamEntry* kept = nullptr;
};

// A block coil's routine and the places it writes are found as the plan is
// made: they point into the program that holds the plan, which is never
// copied or moved.
struct LadderCoilStep {
    short line;
    char action; // ELadderCoilAction
    char prefix; // a block coil's prefix and letter
    char letter;
    short slot;  // a bit coil's status slot
    short index; // the coil's number - 1
    int (*simulate)(CLadderProgram&, const LadderBlockCall&) = nullptr;
    LadderBlockCall block = LadderBlockCall();
    const SimPowerFlow* power = nullptr; // into the coil's cell
    int* enable = nullptr;
    int* enablePrev = nullptr;
    int* state = nullptr;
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
    void Refresh(CLadderProgram& p);

    // A simulation scan changes no line: its passes share one check, made
    // as the hold starts, in place of one compare of the lines each.
    class Hold {
    public:
        Hold(LadderScanPlan& plan, CLadderProgram& p);
        ~Hold() { m_plan.m_bHeld = FALSE; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        LadderScanPlan& m_plan;
    };

    // Every cell the state pass writes, in line order: the ones that read
    // a status slot as it is (mul 1) or inverted (add 1, mul -1), each pass
    // a plain copy, and the ones that hold a constant (mul 0), which the
    // coils of a scan never change.
    std::vector<LadderCellRead> cellPlainReads;
    std::vector<LadderCellRead> cellInvertedReads;
    std::vector<LadderCellRead> cellConstants;
    // Lines joined to no other line in any column: their power flows cell
    // by cell along the line alone. The plain ones hold no edge contact
    // past their first cell, so a cell passes power where it conducts and
    // its left end is powered, nothing more.
    std::vector<int> loneLines;
    std::vector<int> plainLines;
    // The other lines, whose left rail the plain pass does not set.
    std::vector<int> railLines;
    // Per column, the spans of the other lines, top to bottom.
    std::vector<std::vector<LadderLineSpan>> joinedSpans;
    // The coils that act, in line order; a bit coil whose number its kind
    // does not have does nothing and has no step.
    std::vector<LadderCoilStep> coils;
    // The constant blocks' parameters, checked against their records.
    LadderParamCache params;
    // Each analog input (1-12) in hundredths, by the bits of the value it
    // was worked out from: a changed input never meets its old key.
    struct AnalogMemo {
        std::uint64_t key[13] = {};
        int hundredths[13] = {};
    };
    mutable AnalogMemo analogInputs;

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

// Builders, each beside the pass it serves (CLadderProgram_Cells.cpp,
// LadderSimPower.cpp and CLadderProgram_Scan.cpp).
void BuildCellReads(const CLadderProgram& p, LadderScanPlan& plan);
void BuildLineSpans(const CLadderProgram& p, LadderScanPlan& plan);
void BuildCoilSteps(CLadderProgram& p, LadderScanPlan& plan);
