/*
 * Keeps page runs in the order added and finds a page by walking them.
 */
#include "print/PrintPageRuns.h"

void PrintPageRuns::Add(int kind, int count)
{
    if (count > 0)
        m_runs.push_back({kind, count});
}

int PrintPageRuns::PageCount() const
{
    int count = 0;
    for (const Run& run : m_runs)
        count += run.count;
    return count;
}

int PrintPageRuns::KindOf(int page, int& numberInKind) const
{
    if (page < 1)
        return -1;
    for (const Run& run : m_runs) {
        if (page <= run.count) {
            numberInKind = page;
            return run.kind;
        }
        // With runs of 3 and 2, page 4 becomes page 1 of the second.
        page -= run.count;
    }
    return -1;
}
