// The plan of an FBD station's printout: its diagram pages, then the block
// parameter listing (the blocks in name order, cut into pages of at most 22
// lines), then one HMI page.
#pragma once

#include "print/FbdPrintGrid.h"
#include "platform/CString.h"
#include "print/PrintPageRuns.h"

#include <vector>

class CFBDProgram;
class CItemBase;

enum : int { FBD_PRINT_DIAGRAM = 0, FBD_PRINT_LISTING = 1, FBD_PRINT_HMI = 2 };

struct FbdPrintPlan {
    // Positions in the program's element list, in listing order.
    std::vector<int> printList;
    // Per listing page, the position in printList of its last entry.
    std::vector<int> listPageEnds;
    PrintPageRuns runs;

    int ListPages() const { return int(listPageEnds.size()); }
    // The print-list range [first, end) of listing page k (from 1).
    void ListRange(int k, int& first, int& end) const;
};

// The name an element of that type and number bears ("I0A", "HS-I01").
CString FbdBlockName(int type, int number);
// The first element of that exact name that is not a split point, -1 none.
int FindFbdBlock(const CFBDProgram& program, const CString& name);
// Listing lines of one block: a base by type plus one per started 60 bytes
// of symbol text.
int FbdListingLines(const CItemBase& item);
void BuildFbdPrintOrder(const CFBDProgram& program, std::vector<int>& order);
void PaginateFbdBlocks(const CFBDProgram& program, const std::vector<int>& order,
                       std::vector<int>& pageEnds);
void PlanFbdPrint(const CFBDProgram& program, FbdPrintPlan& plan);
