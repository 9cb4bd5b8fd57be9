// A ladder station prints as one job: its ladder pages, its block listing
// and four HMI/Text pages, on A4 portrait unless the print dialog changes it.
#include "print/LadderViewPrinter.h"

#include "ladder/CLADView.h"
#include "ladder/CLADView_Print.h"
#include "platform/CPrintInfo.h"
#include "print/LadderPagePrinter.h"

namespace {

class LadderViewPrinter : public CLadderViewPrinter {
public:
    BOOL PreparePrinting(CLADView& view, CPrintInfo* pInfo) override
    {
        PRINTDLG& pd = pInfo->m_pPD->m_pd;
        // Without printer defaults or a program the dialog is opened with no new plan, and m_plan
        // keeps what it held before.
        if (!AfxGetPrinterDeviceDefaults(&pd) || !view.m_pProgram)
            return view.DoPreparePrinting(pInfo);
        pd.pDevMode->dmPaperSize = DMPAPER_A4;
        pd.pDevMode->dmOrientation = DMORIENT_PORTRAIT;
        // The plan has to be made before SetMaxPage, which takes its page count, and both come
        // before DoPreparePrinting.
        PlanLadderPrint(*view.m_pProgram, m_plan);
        ClearHmiGlyphs(view.m_hmiGlyphs);
        view.BuildHmiGlyphs();
        pInfo->SetMaxPage(UINT(m_plan.pageCount));
        return view.DoPreparePrinting(pInfo);
    }

    void PrintPage(CLADView& view, CDC* pDC, CPrintInfo* pInfo) override
    {
        LadderPageRequest request;
        request.dc = pDC;
        request.program = view.m_pProgram;
        request.plan = &m_plan;
        request.page = int(pInfo->m_nCurPage);
        request.lastPageOfRange = int(pInfo->GetToPage());
        request.printableBottom = pInfo->m_rectDraw.bottom;
        PrintLadderPage(view, request);
    }

private:
    // Filled by PreparePrinting and read by each PrintPage call through the request's pointer. The
    // single g_printer holds it, so a second job prepared before the first has finished would
    // replace its plan.
    LadderPrintPlan m_plan;
};

LadderViewPrinter g_printer;

} // namespace

CLadderViewPrinter* LadderPagesPrinter()
{
    return &g_printer;
}
