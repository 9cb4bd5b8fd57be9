// The page runs of a printout: which kind each page is and its number within
// its run, with empty runs left out and pages outside the printout refused.
#include "print/PrintPageRuns.h"

#include <gtest/gtest.h>

namespace {

enum { DIAGRAM, LISTING, HMI };

TEST(PrintPageRunsTest, PagesFallIntoTheirRunsInPrintOrder)
{
    // One diagram page, three listing pages, one HMI page; an empty run between.
    PrintPageRuns runs;
    runs.Add(DIAGRAM, 1);
    runs.Add(7, 0);
    runs.Add(LISTING, 3);
    runs.Add(HMI, 1);
    EXPECT_EQ(5, runs.PageCount());
    struct Case {
        int page, kind, number;
    };
    const Case cases[] = {
        {1, DIAGRAM, 1}, {2, LISTING, 1}, {4, LISTING, 3}, {5, HMI, 1}, {6, -1, 0}, {0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        int number = 0;
        EXPECT_EQ(c.kind, runs.KindOf(c.page, number));
        if (c.kind >= 0) {
            EXPECT_EQ(c.number, number);
        }
    }
}

} // namespace
