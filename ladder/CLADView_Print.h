// The door from the ladder view to its printout, which sits in a layer above
// it: the view's print entry points hand the job to the installed printer.
// Without one the view prints nothing and says so.
#pragma once

#include "platform/Types.h"

class CDC;
class CLADView;
class CPrintInfo;

class CLadderViewPrinter {
public:
    virtual ~CLadderViewPrinter() = default;
    // Plans the job (page count, lists, glyphs) and runs the print dialog;
    // FALSE ends the job without printing.
    virtual BOOL PreparePrinting(CLADView& view, CPrintInfo* pInfo) = 0;
    // Draws the page pInfo->m_nCurPage of the planned job.
    virtual void PrintPage(CLADView& view, CDC* pDC, CPrintInfo* pInfo) = 0;
};

void SetLadderViewPrinter(CLadderViewPrinter* printer);
CLadderViewPrinter* GetLadderViewPrinter();
