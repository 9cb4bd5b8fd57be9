// Block numbers of FBD elements from the station's block name table: a new
// element takes the first free number of its kind within the model's
// capacity, a deleted one gives it back, a loaded one marks it used.
#pragma once

#include "platform/Types.h"

class CBlockNameTable;
class CItemBase;
struct CBlockKindEntry;

// The kind that numbers elements of the type code, or null for the kinds
// without numbers (gates, edges, pulse, RS, BL, constants, split points).
CBlockKindEntry* BlockKindOf(CBlockNameTable& table, int type);
// The element's own number field (the block number of timers, counters,
// clocks, comparators, AS, MD, PID, MX, AR, MU, F and DR), or null.
int* BlockNumberField(CItemBase& item);

// Names a new element with the first free number of its kind and writes the
// number into its number field; FALSE, the element unchanged, when the kind
// has no numbers or none is free.
BOOL TakeBlockNumber(CBlockNameTable& table, CItemBase& item);
// Gives a deleted element's number back.
BOOL ReleaseBlockNumber(CBlockNameTable& table, CItemBase& item);
// Marks a loaded or uploaded element's number used.
BOOL MarkBlockNumberUsed(CBlockNameTable& table, CItemBase& item);
// The numbers of the kind not marked used.
int CountUnusedNumbers(const CBlockKindEntry& entry);
