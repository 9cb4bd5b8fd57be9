// Element type codes to block name table kinds, and the taking and giving
// back of numbers. Timers, counters, clocks and comparators are numbered
// only: their names are formed here from the kind letter and the number.
#include "fbd/BlockNumbers.h"

#include "fbd/AllElements.h"
#include "link/CBlockNameTable.h"

CBlockKindEntry* BlockKindOf(CBlockNameTable& t, int type)
{
    switch (type) {
    case ELEM_INPUT: return &t.m_I;
    case ELEM_AINPUT: return &t.m_Ai;
    case ELEM_VINPUT: return &t.m_V;
    case ELEM_AT: return &t.m_AT;
    case ELEM_AQ: return &t.m_AQ;
    case ELEM_DR: return &t.m_DR;
    case ELEM_AS: return &t.m_AS;
    case ELEM_OUTPUT: return &t.m_Q;
    case ELEM_XINPUT: return &t.m_X;
    case ELEM_YOUTPUT: return &t.m_Y;
    case ELEM_ZINPUT: return &t.m_Z;
    case ELEM_HMI: return &t.m_H;
    case ELEM_LINK: return &t.m_L;
    case ELEM_MARKER: return &t.m_M;
    case ELEM_NMARKER: return &t.m_N;
    case ELEM_PWM: return &t.m_P;
    case ELEM_SHIFT: return &t.m_S;
    case ELEM_HSINPUT: return &t.m_HSI;
    case ELEM_TIMER: return &t.m_T;
    case ELEM_COUNTER: return &t.m_C;
    case ELEM_RTC: return &t.m_R;
    case ELEM_ANALOG_COMPARE: return &t.m_G;
    case ELEM_MD: return &t.m_MD;
    case ELEM_PID: return &t.m_PID;
    case ELEM_MX: return &t.m_MX;
    case ELEM_AR: return &t.m_AR;
    case ELEM_MU: return &t.m_MU;
    case ELEM_FILTER: return &t.m_F;
    case ELEM_JINPUT: return &t.m_J;
    case ELEM_KOUTPUT: return &t.m_K;
    case ELEM_NAINPUT: return &t.m_NI;
    case ELEM_NAQ: return &t.m_NQ;
    case ELEM_LG: return &t.m_LG;
    default: return nullptr;
    }
}

int* BlockNumberField(CItemBase& item)
{
    switch (item.m_nType) {
    case ELEM_TIMER: return &static_cast<CTimer&>(item).m_nNumber;
    case ELEM_COUNTER: return &static_cast<CCounter&>(item).m_nNumber;
    case ELEM_RTC: return &static_cast<CRTC&>(item).m_nNumber;
    case ELEM_ANALOG_COMPARE: return &static_cast<CAnalogCompare&>(item).m_nNumber;
    case ELEM_AS: return &static_cast<CAS&>(item).m_nNumber;
    case ELEM_MD: return &static_cast<CMD&>(item).m_nNumber;
    case ELEM_PID: return &static_cast<CPID&>(item).m_nNumber;
    case ELEM_MX: return &static_cast<CMX&>(item).m_nNumber;
    case ELEM_AR: return &static_cast<CAR&>(item).m_nNumber;
    case ELEM_MU: return &static_cast<CMU&>(item).m_nBlock;
    case ELEM_FILTER: return &static_cast<CFilter&>(item).m_nNumber;
    case ELEM_DR: return &static_cast<CDR&>(item).m_nRegister;
    default: return nullptr;
    }
}

namespace {

// The kind letter of the numbered-only kinds, or 0.
char NumberedOnlyLetter(int type)
{
    switch (type) {
    case ELEM_TIMER: return 'T';
    case ELEM_COUNTER: return 'C';
    case ELEM_RTC: return 'R';
    case ELEM_ANALOG_COMPARE: return 'G';
    default: return 0;
    }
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
