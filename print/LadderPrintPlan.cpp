/*
 * Works out the page counts of a ladder printout. The lists are built first because their line
 * count decides the listing pages, and the runs are then added in print order.
 */
#include "print/LadderPrintPlan.h"

#include "ladder/CLadderProgram.h"

#include <algorithm>

int LastPrintedRow(const CLadderProgram& program)
{
    const int rows = std::min(program.m_nRowCount, int(LADDER_MAX_ROWS));
    for (int r = rows - 1; r >= 0; --r)
        if (program.m_RowFlags[r] == 1 || !program.IsRowEmpty(r))
            return r + 1;
    return 0;
}

void PlanLadderPrint(const CLadderProgram& program, LadderPrintPlan& plan)
{
    plan.lastRow = LastPrintedRow(program);
    // Rounds up: 13 rows at 12 a page give 24 / 12 = 2 pages.
    plan.ladderPages = (plan.lastRow + PRINT_ROWS_PER_PAGE - 1) / PRINT_ROWS_PER_PAGE;
    const int lines = plan.lists.Build(program);
    plan.listingPages = (lines + PRINT_LIST_LINES_PER_PAGE - 1) / PRINT_LIST_LINES_PER_PAGE;
    plan.runs.Clear();
    plan.runs.Add(PAGE_LADDER, plan.ladderPages);
    plan.runs.Add(PAGE_LISTING, plan.listingPages);
    plan.runs.Add(PAGE_HMI, PRINT_HMI_PAGES);
    plan.pageCount = plan.runs.PageCount();
}
