// The ladder view's print entry points: command 34003 runs the standard
// print command and File > Print Preview the standard preview, whose
// preparation and pages the installed printer does.
#include "ladder/CLADView_Print.h"

#include "controls/CommandNotBuilt.h"
#include "ladder/CLADView.h"
#include "platform/CPrintInfo.h"
#include "resource.h"

namespace {

CLadderViewPrinter* g_printer = nullptr;

// Without an installed printer the command says it is not built.
bool PrinterInstalled(UINT nID)
{
    if (!g_printer)
        ReportCommandNotBuilt(nID);
    return g_printer != nullptr;
}

} // namespace

void SetLadderViewPrinter(CLadderViewPrinter* printer)
{
    g_printer = printer;
}

CLadderViewPrinter* GetLadderViewPrinter()
{
    return g_printer;
}

void CLADView::OnPrintStation()
{
    m_pProgram = GetProgram();
    if (PrinterInstalled(ID_PRINT_LADDER_STATION))
        OnFilePrint();
}

void CLADView::OnPrintPreview()
{
    m_pProgram = GetProgram();
    if (PrinterInstalled(ID_FILE_PRINT_PREVIEW))
        OnFilePrintPreview();
}

BOOL CLADView::OnPreparePrinting(CPrintInfo* pInfo)
{
    m_pProgram = GetProgram();
    return g_printer ? g_printer->PreparePrinting(*this, pInfo) : FALSE;
}

void CLADView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (g_printer && m_pProgram)
        g_printer->PrintPage(*this, pDC, pInfo);
}
