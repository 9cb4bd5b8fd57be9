// The door from the FBD view to its printer, which sits in a layer above
// it: command 32918 hands the view to the installed printer, which opens the
// page format window (the view keeps it); command 34004 runs the standard
// print command, whose preparation, pages and end the printer does. Without
// one the view answers that the command is not built.
#pragma once

#include "platform/Types.h"

#include <memory>

class CDC;
class CDialog;
class CPrintInfo;
class CFBDView;

class CFBDViewPrinter {
public:
    virtual ~CFBDViewPrinter() = default;
    // A shown modeless page format window over the view's program.
    virtual std::unique_ptr<CDialog> OpenPageFormat(CFBDView& view) = 0;
    // Plans the job (page count, listing order) and runs the print dialog;
    // FALSE ends the job without printing.
    virtual BOOL PreparePrinting(CFBDView& view, CPrintInfo* pInfo) = 0;
    // Draws the page pInfo->m_nCurPage of the planned job.
    virtual void PrintPage(CFBDView& view, CDC* pDC, CPrintInfo* pInfo) = 0;
};

void SetFBDViewPrinter(CFBDViewPrinter* printer);
CFBDViewPrinter* GetFBDViewPrinter();
