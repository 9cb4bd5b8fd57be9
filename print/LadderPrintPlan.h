// What a ladder printout holds, fixed before its first page: the rows to
// print, the pages of each kind and the block parameter lists.
#pragma once

#include "print/LadderPrintLists.h"
#include "print/PrintPageRuns.h"

class CLadderProgram;

enum : int {
    PRINT_ROWS_PER_PAGE = 12,
    PRINT_LIST_LINES_PER_PAGE = 45,
    PRINT_HMI_PAGES = 4,
};

enum ELadderPageKind { PAGE_LADDER, PAGE_LISTING, PAGE_HMI };

struct LadderPrintPlan {
    int lastRow = 0;        // display rows to print, from row 1
    int ladderPages = 0;
    int listingPages = 0;
    int pageCount = PRINT_HMI_PAGES;
    LadderPrintLists lists;
    PrintPageRuns runs;

    // The kind of a page (from 1) and its number among the pages of that
    // kind; -1 outside the printout.
    int KindOf(int page, int& numberInKind) const { return runs.KindOf(page, numberInKind); }
};

// The last display row that is a comment row or holds an element, plus 1;
// 0 for an empty program.
int LastPrintedRow(const CLadderProgram& program);
void PlanLadderPrint(const CLadderProgram& program, LadderPrintPlan& plan);
