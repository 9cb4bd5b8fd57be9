// The FBD view's page format command, through the installed printer.
#include "fbd/CFBDView_Print.h"

#include "fbd/CFBDView.h"
#include "resource.h"

namespace {

CFBDViewPrinter* g_pFbdPrinter = nullptr;

} // namespace

void SetFBDViewPrinter(CFBDViewPrinter* printer)
{
    g_pFbdPrinter = printer;
}

CFBDViewPrinter* GetFBDViewPrinter()
{
    return g_pFbdPrinter;
}

void CFBDView::OnPageFormat()
{
    // An open window goes before the next one opens on the current station.
    m_pageFormatDlg.reset();
    if (!g_pFbdPrinter) {
        OnNotBuilt(ID_PAGE_FORMAT);
        return;
    }
    m_pageFormatDlg = g_pFbdPrinter->OpenPageFormat(*this);
}

// The station's program to print, or null; without an installed printer
// the command answers that it is not built.
CFBDProgram* CFBDView::ProgramToPrint(UINT nID)
{
    m_pProgram = GetProgram();
    if (g_pFbdPrinter)
        return m_pProgram;
    OnNotBuilt(nID);
    return nullptr;
}

void CFBDView::OnPrintStation()
{
    if (ProgramToPrint(ID_PRINT_FBD_STATION))
        OnFilePrint();
}

// The pages as the printout will show them, from File > Print Preview.
void CFBDView::OnPrintPreview()
{
    if (ProgramToPrint(ID_FILE_PRINT_PREVIEW))
        OnFilePrintPreview();
}

BOOL CFBDView::OnPreparePrinting(CPrintInfo* pInfo)
{
    m_pProgram = GetProgram();
    return g_pFbdPrinter && m_pProgram ? g_pFbdPrinter->PreparePrinting(*this, pInfo) : FALSE;
}

void CFBDView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (g_pFbdPrinter && m_pProgram)
        g_pFbdPrinter->PrintPage(*this, pDC, pInfo);
}
