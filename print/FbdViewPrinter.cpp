// An FBD station prints as one job on landscape A4 (the application's
// default printer keeps that choice for later jobs): its diagram pages, its
// block listing and one HMI page. The view's page format window comes from
// here too; the view keeps it.
#include "print/FbdViewPrinter.h"

#include "fbd/CFBDView.h"
#include "fbd/CFBDView_Print.h"
#include "platform/CPrintInfo.h"
#include "print/CPageFormatDlg.h"
#include "print/FbdPagePrinter.h"

namespace {

class FbdViewPrinter : public CFBDViewPrinter {
public:
    std::unique_ptr<CDialog> OpenPageFormat(CFBDView& view) override
    {
        return OpenPageFormatWindow(view);
    }

    BOOL PreparePrinting(CFBDView& view, CPrintInfo* pInfo) override
    {
        m_plan = FbdPrintPlan{};
        PRINTDLG& pd = pInfo->m_pPD->m_pd;
        if (!AfxGetPrinterDeviceDefaults(&pd))
            return view.DoPreparePrinting(pInfo);
        pd.pDevMode->dmOrientation = DMORIENT_LANDSCAPE;
        pd.pDevMode->dmPaperSize = DMPAPER_A4;
        PlanFbdPrint(*view.m_pProgram, m_plan);
        view.m_nPrintListPages = m_plan.ListPages();
        pInfo->SetMaxPage(UINT(m_plan.runs.PageCount()));
        return view.DoPreparePrinting(pInfo);
    }

    void PrintPage(CFBDView& view, CDC* pDC, CPrintInfo* pInfo) override
    {
        FbdPageRequest request;
        request.dc = pDC;
        request.program = view.m_pProgram;
        request.plan = &m_plan;
        request.page = int(pInfo->m_nCurPage);
        request.printable = pInfo->m_rectDraw;
        int number = 0;
        if (m_plan.runs.KindOf(request.page, number) == FBD_PRINT_LISTING)
            m_plan.ListRange(number, view.m_nPrintListFrom, view.m_nPrintListTo);
        PrintFbdPage(request);
    }

    void EndPrinting(CFBDView& view) override
    {
        ClearFbdPagedMarks(*view.m_pProgram);
    }

private:
    FbdPrintPlan m_plan;
};

FbdViewPrinter g_printer;

} // namespace

CFBDViewPrinter* FbdPagesPrinter()
{
    return &g_printer;
}
