// The block parameter lists of a ladder printout: one ordered list of text
// lines per block kind, each line "name;mode;rest" composed from the block's
// record for every coil of the program that names a block.
#pragma once

#include "platform/CString.h"

#include <vector>

class CLadderProgram;

enum { PRINT_LIST_KINDS = 14 };

class LadderPrintLists {
public:
    // Empties the lists and files the lines of every block coil; the
    // number of lines added.
    int Build(const CLadderProgram& program);
    // The position in a kind's list of the last line whose block number is
    // the largest not above the number; -1 when none or for another kind.
    int FindPrintListLine(int kind, int number) const;
    // The lines of a kind (EOperandKind code); empty for another code.
    const std::vector<CString>& Lines(int kind) const;
    int Total() const;

private:
    void File(int kind, int number, const CString& line);
    int ListIndex(int kind) const;

    std::vector<CString> m_lists[PRINT_LIST_KINDS];
};

// The kinds' prefixes (1 or 2 letters) by EOperandKind code; null for others.
const char* PrintListPrefix(int kind);
