// The numbers of each operand and block kind that a station's model offers:
// per kind the used flags, the names (kind prefix + two hex digits) and the
// count still free. The program base owns one, built from its current model.
// Placing a block takes the first free number of its kind, deleting it
// gives the number back, and a new model's table takes over the numbers in
// use that it still offers.
#pragma once

#include "link/SharedTexts.h"
#include "link/UsedFlags.h"
#include "platform/CString.h"

#include <vector>

// n in upper-case hexadecimal with at least two digits ("%.2X").
CString FormatBlockNumber(int n);

struct CBlockKindEntry {
    CUsedFlags m_used;            // index number - 1; 1 = in use
    CSharedTexts m_names;         // empty for the numbered-only kinds
    int m_freeCount = 0;
};

class CBlockNameTable {
public:
    // Capacities in the model tables' order: Input, Analog input, AT, AQ,
    // DR, Output, X, Y, H, 1KHz Input, L, Marker, N Marker, PWM, Shift,
    // Timer, Counter, RTC, Comparator Analog, Z, AS, MD, PID, MX, AR, MU, F,
    // J, K, NI, NQ, LG.
    CBlockNameTable(int inputs, int analogInputs, int at, int aq, int dr, int outputs,
                    int x, int y, int h, int highSpeedInputs, int l, int markers,
                    int nMarkers, int pwm, int shift, int timers, int counters, int rtc,
                    int comparators, int z, int as, int md, int pid, int mx, int ar,
                    int mu, int f, int j, int k, int ni, int nq, int lg);
    virtual ~CBlockNameTable() = default;

    // The first free number's index (number - 1) of the kind, marked used, or
    // -1 when every number the model offers is taken.
    static int TakeNumber(CBlockKindEntry& entry);
    // Marks a number (1-based) in use, as loading and uploading do; FALSE
    // when the model does not offer it.
    static BOOL MarkUsed(CBlockKindEntry& entry, int number);
    // Gives a number (1-based) back; FALSE when it was not in use, and then
    // the free count stays as it is.
    static BOOL ReleaseNumber(CBlockKindEntry& entry, int number);
    // Gives back the number whose name this is; FALSE when no number in use
    // has that name.
    static BOOL ReleaseName(CBlockKindEntry& entry, const CString& name);
    // Takes over the used numbers of the table of the previous model, for the
    // numbers both offer; each free count then counts what is left free.
    void CarryUsedFrom(const CBlockNameTable& old);
    // The 33 kinds in declaration order.
    std::vector<CBlockKindEntry*> Entries();

    CBlockKindEntry m_I, m_Ai, m_V, m_AT, m_AQ, m_DR, m_AS, m_Q, m_X, m_Y, m_Z, m_H,
        m_L, m_M, m_N, m_P, m_S, m_HSI;
    CBlockKindEntry m_T, m_C, m_R, m_G; // numbers only
    CBlockKindEntry m_MD, m_PID, m_MX, m_AR, m_MU, m_F, m_J, m_K, m_NI, m_NQ, m_LG;
};
