// One FBD station's print job: the program printed, the listing order the
// job planned and the range of the listing page being printed. The listing
// and HMI pages are drawn from it (FbdPrintListing.cpp, FbdPrintHmi.cpp).
#pragma once

#include "platform/CRect.h"

#include <vector>

class CDC;
class CFBDProgram;

class CFbdPrintJob {
public:
    CFBDProgram* program = nullptr;
    // The listing order: positions in the element list.
    std::vector<int> printList;
    // The listing page being printed: entries listFrom up to listTo of printList.
    int listFrom = 0;
    int listTo = 0;

    // A listing page; margins and the printable area in page pixels, scale
    // in page pixels per diagram unit.
    void PrintBlockParameters(CDC* pDC, int marginR, int marginL, int marginT, int marginB, CRect area,
                              float scale) const;
    // The HMI page: screens H01 to H10 in four rows of four boxes.
    void PrintHMIScreens(CDC* pDC, int page, int marginR, int marginL, int marginT, int marginB, CRect area,
                         float scale) const;
};
