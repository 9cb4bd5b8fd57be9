// Coil cells by kind: the letters each kind is written with and the table
// that holds its parameters.
#include "ladder/LadderCoilCells.h"

#include "ladder/CLadderProgram.h"
#include "link/DigitConverters.h"
#include "link/OperandKind.h"

namespace {

// One table row ties a coil kind to its letters, the form of its high digit and its block table.
// WriteCoilCell and BlockTableOfKind both find that row through FindCoilKind, so a kind without a
// row can neither be written nor lead to a table. CoilKindOfCell goes the opposite way, from
// characters to kind, with its own switch, so a kind added to the table needs a case there as
// well.
struct CoilKind {
    int kind;
    char first;      // 0: the action character goes first
    char letter;
    BOOL hexHigh;    // the high digit in hexadecimal (else '0' + n / 16)
    int table;
};

const CoilKind kCoilKinds[] = {
    {OPKIND_Q, 0, 'Q', FALSE, -1},          {OPKIND_Y, 0, 'Y', FALSE, -1},
    {OPKIND_M, 0, 'M', FALSE, -1},          {OPKIND_T, 0, 'T', FALSE, BLOCK_T},
    {OPKIND_C, 0, 'C', FALSE, BLOCK_C},     {OPKIND_R, 0, 'R', FALSE, BLOCK_R},
    {OPKIND_G, 0, 'G', FALSE, BLOCK_G},     {OPKIND_H, 0, 'H', FALSE, BLOCK_H},
    {OPKIND_P, 0, 'P', FALSE, BLOCK_P},     {OPKIND_L, 0, 'L', FALSE, BLOCK_L},
    {OPKIND_N, 0, 'N', FALSE, -1},          {OPKIND_F, 0, 'F', FALSE, BLOCK_F},
    {OPKIND_K, 0, 'K', FALSE, -1},          {OPKIND_AS, 'A', 'S', FALSE, BLOCK_AS},
    {OPKIND_MD, 'M', 'D', FALSE, BLOCK_MD}, {OPKIND_PI, 'P', 'I', FALSE, BLOCK_PI},
    {OPKIND_MX, 'M', 'X', FALSE, BLOCK_MX}, {OPKIND_AR, 'A', 'R', FALSE, BLOCK_AR},
    {OPKIND_DR, 'D', 'R', TRUE, BLOCK_DR},  {OPKIND_MU, 'M', 'U', TRUE, BLOCK_MU},
    {OPKIND_LG, 'L', 'G', TRUE, BLOCK_LG},  {OPKIND_S, 0, 'S', FALSE, BLOCK_S},
};

const CoilKind* FindCoilKind(int kind)
{
    for (const CoilKind& k : kCoilKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

} // namespace

// The letter alone decides, except for G, R and S, which several kinds share; there the action
// character picks one. 'A','R' gives OPKIND_AR, 'D','R' gives OPKIND_DR, and R after another
// character gives OPKIND_R.
int CoilKindOfCell(const char* cell)
{
    const char action = cell[0];
    switch (cell[1]) {
    case ' ': return COIL_KIND_EMPTY;
    case 'C': return OPKIND_C;
    case 'D': return OPKIND_MD;
    case 'F': return OPKIND_F;
    case 'G': return action == 'L' ? OPKIND_LG : OPKIND_G;
    case 'H': return OPKIND_H;
    case 'I': return OPKIND_PI;
    case 'K': return OPKIND_K;
    case 'L': return OPKIND_L;
    case 'M': return OPKIND_M;
    case 'N': return OPKIND_N;
    case 'P': return OPKIND_P;
    case 'Q': return OPKIND_Q;
    case 'R': return action == 'A' ? OPKIND_AR : action == 'D' ? OPKIND_DR : OPKIND_R;
    case 'S': return action == 'A' ? OPKIND_AS : OPKIND_S;
    case 'T': return OPKIND_T;
    case 'U': return OPKIND_MU;
    case 'X': return OPKIND_MX;
    case 'Y': return OPKIND_Y;
    default: return 0;
    }
}

BOOL WriteCoilCell(char* cell, int kind, int action, int number)
{
    const CoilKind* k = FindCoilKind(kind);
    if (!k)
        return FALSE;
    if (kind == OPKIND_S)
        number = 1;
    // A two-letter kind needs the action position for its own first letter, so `action` is ignored
    // for it.
    cell[0] = k->first ? k->first : char(action);
    cell[1] = k->letter;
    // Both forms agree below 160. For 240 the hexadecimal form gives 'F', while '0' + 15 would
    // give '?'.
    cell[2] = k->hexHigh ? HexDigitChar(number / 16) : char('0' + number / 16);
    cell[3] = HexDigitChar(number % 16);
    return TRUE;
}

int BlockTableOfKind(int kind)
{
    const CoilKind* k = FindCoilKind(kind);
    return k ? k->table : -1;
}
