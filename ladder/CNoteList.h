// The comments (symbol texts) of one operand kind of a station, sorted by
// operand number, with the archive form they are stored in.
#pragma once

#include "platform/CString.h"

#include <vector>

class CArchive;

// Kind codes of the comment lists (the table's own numbering).
enum ENoteType : int {
    NOTE_I = 1, NOTE_X = 2, NOTE_Z = 3, NOTE_Q = 4, NOTE_Y = 5, NOTE_M = 6, NOTE_N = 7,
    NOTE_T = 8, NOTE_C = 9, NOTE_R = 10, NOTE_G = 11, NOTE_H = 12, NOTE_P = 13, NOTE_L = 14,
    NOTE_AS = 20, NOTE_MD = 21, NOTE_PI = 22, NOTE_MX = 23, NOTE_AR = 24, NOTE_S = 25,
    NOTE_DR = 26, NOTE_MU = 27, NOTE_AT = 28, NOTE_AQ = 29, NOTE_A = 30, NOTE_V = 31,
    NOTE_F = 32, NOTE_LG = 33, NOTE_J = 34, NOTE_K = 35, NOTE_NI = 36, NOTE_NQ = 37,
};

enum : int {
    NOTE_TEXT_MAX = 1999,          // longer stored texts load cut to this
    NOTE_STORED_TEXT_LIMIT = 1 << 16, // a longer stored length is corruption
    NOTE_ENTRY_LIMIT = 1 << 16,
};

struct CNoteEntry {
    int m_nNumber; // operand number - 1 (Q01 is 0)
    CString m_strText;
};

class CNoteList {
public:
    explicit CNoteList(int type) : m_nType(type) {}
    virtual ~CNoteList() = default;

    // An empty text removes the number's entry and gives 0; otherwise the
    // entry is replaced or inserted in order and 1 is returned.
    int SetNote(int number, const CString& text);
    void RemoveNote(int number);
    // Empty when the number has no entry.
    CString GetNote(int number) const;

    // Entry count, kind, then per entry number, text length and text bytes.
    void Store(CArchive& ar) const;
    // Reads one list in that form (the kind replaces this list's); FALSE for
    // a short or corrupt archive, keeping what was read before the fault.
    BOOL Load(CArchive& ar);

    int m_nType;
    std::vector<CNoteEntry> m_Entries; // ascending numbers, no empty text
};
