// Element type codes to block name table kinds, and the taking and giving
// back of numbers. Timers, counters, clocks and comparators are numbered
// only: their names are formed here from the kind letter and the number.
#include "fbd/BlockNumbers.h"

#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "link/CBlockNameTable.h"

CBlockKindEntry* BlockKindOf(CBlockNameTable& t, int type)
{
    const CElementKind* kind = FindElementKind(type);
    return kind && kind->slot ? &(t.*(kind->slot)) : nullptr;
}

int* BlockNumberField(CItemBase& item)
{
    return item.NumberField();
}

namespace {

// The kind letter of the numbered-only kinds, or 0.
char NumberedOnlyLetter(int type)
{
    const CElementKind* kind = FindElementKind(type);
    return kind ? kind->letter : 0;
}

} // namespace

BOOL TakeBlockNumber(CBlockNameTable& table, CItemBase& item)
{
    CBlockKindEntry* entry = BlockKindOf(table, item.m_nType);
    if (!entry)
        return FALSE;
    const int index = CBlockNameTable::TakeNumber(*entry);
    if (index < 0)
        return FALSE;
    if (const char letter = NumberedOnlyLetter(item.m_nType))
        item.SetName(CString(letter) + FormatBlockNumber(index + 1));
    else
        item.SetName(entry->m_names[size_t(index)]);
    if (int* number = BlockNumberField(item))
        *number = index + 1;
    return TRUE;
}

BOOL ReleaseBlockNumber(CBlockNameTable& table, CItemBase& item)
{
    CBlockKindEntry* entry = BlockKindOf(table, item.m_nType);
    if (!entry)
        return FALSE;
    if (NumberedOnlyLetter(item.m_nType))
        return CBlockNameTable::ReleaseNumber(*entry, *BlockNumberField(item));
    return CBlockNameTable::ReleaseName(*entry, item.m_strName);
}

BOOL MarkBlockNumberUsed(CBlockNameTable& table, CItemBase& item)
{
    CBlockKindEntry* entry = BlockKindOf(table, item.m_nType);
    if (!entry)
        return FALSE;
    if (NumberedOnlyLetter(item.m_nType))
        return CBlockNameTable::MarkUsed(*entry, *BlockNumberField(item));
    for (size_t i = 0; i < entry->m_names.size(); ++i)
        if (entry->m_names[i] == item.m_strName)
            return CBlockNameTable::MarkUsed(*entry, int(i) + 1);
    return FALSE;
}

int CountUnusedNumbers(const CBlockKindEntry& entry)
{
    int free = 0;
    for (BYTE used : entry.m_used)
        free += used == 0;
    return free;
}
