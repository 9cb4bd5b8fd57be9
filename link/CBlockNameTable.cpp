// Construction of the block name table; see CBlockNameTable.h.
#include "link/CBlockNameTable.h"

namespace {

void SizeEntry(CBlockKindEntry& entry, int capacity)
{
    const size_t n = capacity > 0 ? size_t(capacity) : 0;
    entry.m_used.assign(n, 0);
    entry.m_freeCount = int(n);
}

void BuildNamed(CBlockKindEntry& entry, int capacity, const char* prefix)
{
    SizeEntry(entry, capacity);
    entry.m_names.clear();
    for (size_t i = 0; i < entry.m_used.size(); ++i)
        entry.m_names.push_back(CString(prefix) + FormatBlockNumber(int(i) + 1));
}

} // namespace

CString FormatBlockNumber(int n)
{
    CString text;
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
        m_I.m_names[6] = "I09";
        m_I.m_names[7] = "I0A";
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
    BuildNamed(m_Z, z != 0 ? 4 : 0, "Z");
    BuildNamed(m_H, h, "H");
    BuildNamed(m_L, l, "L");
    BuildNamed(m_M, markers, "M");
    BuildNamed(m_N, nMarkers, "N");
    BuildNamed(m_P, pwm, "P");
    BuildNamed(m_S, shift, "S");
    BuildNamed(m_HSI, highSpeedInputs, "HS-I");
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
