// The power flow of a ladder program, column by column: lines joined by
// vertical links at the right end of a cell form one group whose output
// feeds every line of it, and the edge contacts of the next column take
// their states from the change of the power at their left end. The scan
// and the monitor's painting both use it; it runs every 400 ms over up to
// 600 lines, so the groups come from the program's scan plan.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderScanPlan.h"
#include "ladder/LadderSimScan.h"

#include <algorithm>
#include <utility>

namespace {

// The attribute byte of a cell's second digit holds this when the line is
// joined to the line above at the right end of the cell.
const char ATTR_JOINED = 3;

struct Column {
    CLadderProgram& p;
    int c;     // zero-based cell; its left node is c, its right node c + 1
    int width; // bytes per line
    int contacts;

    char Kind(int line, int cell) const { return p.m_LadderText[line * width + 4 * cell]; }
    BOOL LeftOn(int line) const { return p.m_PowerFlow[line][c].current == 1; }
    BOOL Conducts(int line) const { return p.m_CellStateTable[line][c] == 1; }
    BOOL FallingHere(int line) const { return c >= 1 && Kind(line, c) == 'd'; }

    // Whether the group t..b passes power to the right end of the cell.
    BOOL GroupOutput(int t, int b, BOOL topOn) const
    {
        if (topOn && Conducts(t))
            return TRUE;
        for (int l = t + 1; l <= b; ++l)
            if (LeftOn(l) && Conducts(l))
                return TRUE;
        if (!topOn)
            for (int l = t; l <= b; ++l)
                if (FallingHere(l) && Conducts(l))
                    return TRUE;
        return FALSE;
    }

    // An edge contact in the next cell sees the change of its left node.
    void SetNextEdgeState(int line, BOOL singleOff)
    {
        if (c + 1 >= contacts)
            return;
        const char kind = Kind(line, c + 1);
        if (kind != 'D' && kind != 'd')
            return;
        const SimPowerFlow& f = p.m_PowerFlow[line][c + 1];
        int& state = p.m_CellStateTable[line][c + 1];
        if (kind == 'D')
            state = !singleOff && f.previous == -1 && f.current == 1;
        else
            state = f.previous == 1 && f.current == -1;
    }

    void RunGroup(int t, int b)
    {
        const BOOL topOn = LeftOn(t);
        const int out = GroupOutput(t, b, topOn) ? 1 : -1;
        for (int l = t; l <= b; ++l) {
            SimPowerFlow& f = p.m_PowerFlow[l][c + 1];
            f.previous = f.current;
            f.current = out;
            // Under a powered top line a falling-edge contact passes only
            // its own pulse.
            if (topOn && FallingHere(l))
                f.current = Conducts(l) ? 1 : -1;
        }
        const BOOL singleOff = t == b && !topOn;
        for (int l = t; l <= b; ++l)
            SetNextEdgeState(l, singleOff);
    }

    // Most lines stand alone: their output is their own cell's.
    void RunSingle(int l)
    {
        const BOOL topOn = LeftOn(l);
        const BOOL conducts = Conducts(l);
        SimPowerFlow& f = p.m_PowerFlow[l][c + 1];
        f.previous = f.current;
        f.current = (topOn || FallingHere(l)) && conducts ? 1 : -1;
        SetNextEdgeState(l, !topOn);
    }

    void RunSpan(const LadderLineSpan& span)
    {
        if (span.top == span.bottom)
            RunSingle(span.top);
        else
            RunGroup(span.top, span.bottom);
    }
};

int SimulatedLines(const CLadderProgram& p)
{
    return std::min<int>(p.m_nLineCapacity, SIM_LINES);
}

// Whether line l is joined to the line above it at the right end of cell c.
BOOL JoinedAbove(const CLadderProgram& p, int l, int c)
{
    return l > 0 && p.m_CellAttr[l * p.m_nLineWidth + 4 * c + 2] == ATTR_JOINED;
}

BOOL JoinedInAnyColumn(const CLadderProgram& p, int l, int lines, int contacts)
{
    for (int c = 0; c < contacts; ++c)
        if (JoinedAbove(p, l, c) || (l + 1 < lines && JoinedAbove(p, l + 1, c)))
            return TRUE;
    return FALSE;
}

// An edge contact past the first cell: the power flow sets its state from
// the change at its left end, and a falling edge passes its own pulse.
BOOL HasEdgeContact(const CLadderProgram& p, int l, int contacts)
{
    const char* text = p.m_LadderText + l * p.m_nLineWidth;
    for (int c = 1; c < contacts; ++c)
        if (text[4 * c] == 'D' || text[4 * c] == 'd')
            return TRUE;
    return FALSE;
}

// A plain lone line: what RunSingle does where no cell is an edge contact.
inline int PassPower(SimPowerFlow& f, int left, int conducts)
{
    const int out = (left == 1) & (conducts == 1) ? 1 : -1;
    f.previous = f.current;
    f.current = out;
    return out;
}

// The contact count is fixed per layout, so each layout's line is unrolled.
// The left rail of each line is set here too, in the pass that reads it.
template <size_t... C>
void RunPlainLines(CLadderProgram& p, const std::vector<int>& lines, std::index_sequence<C...>)
{
    for (int l : lines) {
        SimPowerFlow* f = p.m_PowerFlow[l];
        const int* conducts = p.m_CellStateTable[l];
        f[0] = SimPowerFlow{ 1, 1 };
        int left = 1;
        ((left = PassPower(f[C + 1], left, conducts[C])), ...);
    }
}

void RunPlainLines(CLadderProgram& p, const std::vector<int>& lines, int contacts)
{
    if (contacts == 3)
        return RunPlainLines(p, lines, std::make_index_sequence<3>());
    if (contacts == 5)
        return RunPlainLines(p, lines, std::make_index_sequence<5>());
    for (int l : lines) {
        p.m_PowerFlow[l][0] = SimPowerFlow{ 1, 1 };
        int left = 1;
        for (int c = 0; c < contacts; ++c)
            left = PassPower(p.m_PowerFlow[l][c + 1], left, p.m_CellStateTable[l][c]);
    }
}

} // namespace

// A lone line's power depends on its own cells only, so it runs along the
// line; the joined lines run column by column in their groups, as before.
void BuildLineSpans(const CLadderProgram& p, LadderScanPlan& plan)
{
    const int contacts = p.CellsPerLine() - 1;
    const int lines = SimulatedLines(p);
    std::vector<char> lone(size_t(std::max(0, lines)), 0);
    plan.loneLines.clear();
    plan.plainLines.clear();
    plan.railLines.clear();
    for (int l = 0; l < lines; ++l) {
        if (!JoinedInAnyColumn(p, l, lines, contacts)) {
            lone[size_t(l)] = 1;
            if (!HasEdgeContact(p, l, contacts)) {
                plan.plainLines.push_back(l);
                continue;
            }
            plan.loneLines.push_back(l);
        }
        plan.railLines.push_back(l);
    }
    plan.joinedSpans.assign(size_t(std::max(0, contacts)), {});
    for (int c = 0; c < contacts; ++c)
        for (int t = 0; t < lines;) {
            int b = t;
            while (b + 1 < lines && JoinedAbove(p, b + 1, c))
                ++b;
            if (!lone[size_t(t)])
                plan.joinedSpans[size_t(c)].push_back(LadderLineSpan{ t, b });
            t = b + 1;
        }
}

void WorkOutPowerFlow(CLadderProgram& p)
{
    p.m_ScanPlan.Refresh(p);
    const int contacts = p.CellsPerLine() - 1;
    for (int l : p.m_ScanPlan.railLines)
        p.m_PowerFlow[l][0] = SimPowerFlow{ 1, 1 }; // the left rail
    RunPlainLines(p, p.m_ScanPlan.plainLines, contacts);
    for (int l : p.m_ScanPlan.loneLines)
        for (int c = 0; c < contacts; ++c)
            Column{ p, c, p.m_nLineWidth, contacts }.RunSingle(l);
    for (int c = 0; c < contacts; ++c) {
        Column column{ p, c, p.m_nLineWidth, contacts };
        for (const LadderLineSpan& span : p.m_ScanPlan.joinedSpans[size_t(c)])
            column.RunSpan(span);
    }
}

int CoilPower(const CLadderProgram& p, int line)
{
    return p.m_PowerFlow[line][p.CellsPerLine() - 1].current == 1;
}

HexDigitTable::HexDigitTable()
{
    for (int c = 0; c < 256; ++c)
        value[c] = HexDigitValue(char(c));
}

const HexDigitTable g_hexDigits;
