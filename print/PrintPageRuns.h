// The pages of a printout as runs of one kind each, in print order. A
// station's printer fills the runs when it plans the job (a ladder station:
// ladder pages, listing pages, four HMI/Text pages; an FBD station: its
// diagram pages, listing pages, one HMI page) and asks each page's kind
// when it prints it.
#pragma once

#include <vector>

class PrintPageRuns {
public:
    void Clear() { m_runs.clear(); }
    // A run of `count` pages of a kind; nothing when count is not positive.
    void Add(int kind, int count);
    int PageCount() const;
    // The kind of a page (from 1) and its number (from 1) within its run;
    // -1 for a page outside the printout.
    int KindOf(int page, int& numberInKind) const;

private:
    struct Run {
        int kind;
        int count;
    };
    std::vector<Run> m_runs;
};
