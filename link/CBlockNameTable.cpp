// Construction of the block name table; see CBlockNameTable.h.
#include "link/CBlockNameTable.h"

namespace {

// Keeps, for each kind of block, which numbers are taken, how many are free and, for most kinds,
// the name of each number. The constructor sizes the entries from the model's capacities, with a
// negative capacity counting as none. Taking, marking and releasing then change a flag and the
// free count together, so the count always matches the flags. Flags and names share a zero-based
// index, where index i stands for block number i + 1.
void SizeEntry(CBlockKindEntry& entry, int capacity)
{
    const size_t n = capacity > 0 ? size_t(capacity) : 0;
    entry.m_used.assign(n, 0);
    entry.m_freeCount = int(n);
}

// Names are the prefix and the hex number: a capacity of 16 with "M" gives M01 to M10.
void BuildNamed(CBlockKindEntry& entry, int capacity, const char* prefix)
{
    SizeEntry(entry, capacity);
    // A kind the model does not offer has no names: no list is made for it
    // (every station starts with a table of such kinds).
    if (entry.m_used.empty())
        return;
    std::vector<CString> names;
    names.reserve(entry.m_used.size());
    for (size_t i = 0; i < entry.m_used.size(); ++i)
        names.push_back(CString(prefix) + FormatBlockNumber(int(i) + 1));
    entry.m_names = CSharedTexts(std::move(names));
}

} // namespace

// Takes the lowest free number but returns its zero-based index, so 0 means block 1, while
// MarkUsed and ReleaseNumber expect the number itself. -1 when all are taken.
int CBlockNameTable::TakeNumber(CBlockKindEntry& entry)
{
    for (size_t i = 0; i < entry.m_used.size(); ++i) {
        if (entry.m_used[i] == 0) {
            entry.m_used[i] = 1;
            --entry.m_freeCount;
            return int(i);
        }
    }
    return -1;
}

// Marking a number already in use succeeds without lowering the free count again; only a number
// outside 1 to the capacity fails.
BOOL CBlockNameTable::MarkUsed(CBlockKindEntry& entry, int number)
{
    if (number < 1 || size_t(number) > entry.m_used.size())
        return FALSE;
    if (entry.m_used[size_t(number) - 1] == 0) {
        entry.m_used[size_t(number) - 1] = 1;
        --entry.m_freeCount;
    }
    return TRUE;
}

// A number that is already free is refused, which keeps the free count from rising twice.
BOOL CBlockNameTable::ReleaseNumber(CBlockKindEntry& entry, int number)
{
    if (number < 1 || size_t(number) > entry.m_used.size() ||
        entry.m_used[size_t(number) - 1] == 0)
        return FALSE;
    entry.m_used[size_t(number) - 1] = 0;
    ++entry.m_freeCount;
    return TRUE;
}

BOOL CBlockNameTable::ReleaseName(CBlockKindEntry& entry, const CString& name)
{
    // The position in the list decides the number, not the digits in the name: where input 7 is
    // named "I09", releasing "I09" frees number 7. An entry without names finds nothing.
    for (size_t i = 0; i < entry.m_names.size() && i < entry.m_used.size(); ++i)
        if (entry.m_names[i] == name && entry.m_used[i] != 0)
            return ReleaseNumber(entry, int(i) + 1);
    return FALSE;
}

// CarryUsedFrom pairs two tables by position in this list, so a kind left out of it would lose its
// used numbers there.
std::vector<CBlockKindEntry*> CBlockNameTable::Entries()
{
    return {&m_I,  &m_Ai, &m_V,  &m_AT, &m_AQ, &m_DR,  &m_AS, &m_Q,  &m_X,  &m_Y,  &m_Z,
            &m_H,  &m_L,  &m_M,  &m_N,  &m_P,  &m_S,   &m_HSI, &m_T, &m_C,  &m_R,  &m_G,
            &m_MD, &m_PID, &m_MX, &m_AR, &m_MU, &m_F,  &m_J,  &m_K,  &m_NI, &m_NQ, &m_LG};
}

void CBlockNameTable::CarryUsedFrom(const CBlockNameTable& old)
{
    std::vector<CBlockKindEntry*> entries = Entries();
    // The cast is only needed because Entries is not const; the old table is just read.
    std::vector<CBlockKindEntry*> previous = const_cast<CBlockNameTable&>(old).Entries();
    for (size_t k = 0; k < entries.size(); ++k) {
        CBlockKindEntry& entry = *entries[k];
        const CBlockKindEntry& before = *previous[k];
        int free = 0;
        for (size_t i = 0; i < entry.m_used.size(); ++i) {
            // Numbers beyond the old capacity keep their own flag, and old numbers beyond the new
            // capacity are dropped.
            if (i < before.m_used.size())
                entry.m_used[i] = before.m_used[i];
            free += entry.m_used[i] == 0;
        }
        // Recounted from the flags, since the two capacities may differ.
        entry.m_freeCount = free;
    }
}

CString FormatBlockNumber(int n)
{
    CString text;
    // Upper-case hex with at least two digits: 10 gives "0A", 31 gives "1F".
    text.Format("%.2X", unsigned(n));
    return text;
}

CBlockNameTable::CBlockNameTable(int inputs, int analogInputs, int at, int aq, int dr,
                                 int outputs, int x, int y, int h, int highSpeedInputs,
                                 int l, int markers, int nMarkers, int pwm, int shift,
                                 int timers, int counters, int rtc, int comparators, int z,
                                 int as, int md, int pid, int mx, int ar, int mu, int f,
                                 int j, int k, int ni, int nq, int lg)
{
    BuildNamed(m_I, inputs, "I");
    // Eight inputs beside analog inputs: inputs 7 and 8 are the terminals
    // numbered 9 and 10.
    if (inputs == 8 && analogInputs != 0) {
        // Must follow BuildNamed, which replaces the whole list; only the names change, the
        // indexes stay 6 and 7.
        m_I.m_names.Edit()[6] = "I09";
        m_I.m_names.Edit()[7] = "I0A";
    }
    BuildNamed(m_Ai, analogInputs, "Ai");
    BuildNamed(m_V, analogInputs, "V");
    BuildNamed(m_AT, at, "AT");
    BuildNamed(m_AQ, aq, "AQ");
    BuildNamed(m_DR, dr, "DR");
    BuildNamed(m_AS, as, "AS");
    BuildNamed(m_Q, outputs, "Q");
    BuildNamed(m_X, x, "X");
    BuildNamed(m_Y, y, "Y");
    // Any non-zero z gives four names, Z01 to Z04.
    BuildNamed(m_Z, z != 0 ? 4 : 0, "Z");
    BuildNamed(m_H, h, "H");
    BuildNamed(m_L, l, "L");
    BuildNamed(m_M, markers, "M");
    BuildNamed(m_N, nMarkers, "N");
    BuildNamed(m_P, pwm, "P");
    BuildNamed(m_S, shift, "S");
    BuildNamed(m_HSI, highSpeedInputs, "HS-I");
    // These four kinds get numbers only; their name lists stay empty.
    SizeEntry(m_T, timers);
    SizeEntry(m_C, counters);
    SizeEntry(m_R, rtc);
    SizeEntry(m_G, comparators);
    BuildNamed(m_MD, md, "MD");
    BuildNamed(m_PID, pid, "PID");
    BuildNamed(m_MX, mx, "MX");
    BuildNamed(m_AR, ar, "AR");
    BuildNamed(m_MU, mu, "MU");
    BuildNamed(m_F, f, "F");
    BuildNamed(m_J, j, "J");
    BuildNamed(m_K, k, "K");
    BuildNamed(m_NI, ni, "NI");
    BuildNamed(m_NQ, nq, "NQ");
    BuildNamed(m_LG, lg, "LG");
}
