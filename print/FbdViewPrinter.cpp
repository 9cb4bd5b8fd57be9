// An FBD station prints as one job on landscape A4 (the application's
// default printer keeps that choice for later jobs): its diagram pages, its
// block listing and one HMI page. The view's page format window comes from
// here too; the view keeps it.
#include "print/FbdViewPrinter.h"

#include "fbd/CFBDView.h"
#include "fbd/CFBDView_Print.h"
#include "platform/CDC.h"
#include "platform/CPrintInfo.h"
#include "platform/Shell.h"
#include "print/CPageFormatDlg.h"
#include "print/FbdPagePrinter.h"
#include "print/FbdPrintJob.h"
#include "print/PrintAllStop.h"

namespace {

// A printer the default settings name but that is not there ends the job
// before the print dialog, saying which printer failed. The PDF writer is
// always there.
bool PrinterAnswers(const DEVNAMES& names)
{
    if (names.strDevice.IsEmpty() || names.strDevice == kPdfPrinter)
        return true;
    CDC test;
    if (test.CreateDC(nullptr, names.strDevice, names.strOutput, nullptr))
        return true;
    CString text;
    text.Format("Printing could not start: the printer \"%s\" is not available.", names.strDevice.GetString());
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    return false;
}

class FbdViewPrinter : public CFBDViewPrinter {
public:
    std::unique_ptr<CDialog> OpenPageFormat(CFBDView& view) override
    {
        return OpenPageFormatWindow(view);
    }

    BOOL PreparePrinting(CFBDView& view, CPrintInfo* pInfo) override
    {
        m_plan = FbdPrintPlan{};
        m_job = CFbdPrintJob{};
        PRINTDLG& pd = pInfo->m_pPD->m_pd;
        if (!AfxGetPrinterDeviceDefaults(&pd))
            return view.DoPreparePrinting(pInfo);
        pd.pDevMode->dmOrientation = DMORIENT_LANDSCAPE;
        pd.pDevMode->dmPaperSize = DMPAPER_A4;
        PlanFbdPrint(*view.m_pProgram, m_plan);
        m_job.program = view.m_pProgram;
        m_job.printList = m_plan.printList;
        if (!PrinterAnswers(*pd.pDevNames))
            return FALSE;
        pInfo->SetMaxPage(UINT(m_plan.runs.PageCount()));
        ClearPrintAllStop();
        if (view.DoPreparePrinting(pInfo))
            return TRUE;
        StopPrintAll();
        return FALSE;
    }

    void PrintPage(CFBDView& view, CDC* pDC, CPrintInfo* pInfo) override
    {
        m_job.program = view.m_pProgram;
        FbdPageRequest request;
        request.dc = pDC;
        request.job = &m_job;
        request.program = view.m_pProgram;
        request.plan = &m_plan;
        request.page = int(pInfo->m_nCurPage);
        request.printable = pInfo->m_rectDraw;
        int number = 0;
        if (m_plan.runs.KindOf(request.page, number) == FBD_PRINT_LISTING)
            m_plan.ListRange(number, m_job.listFrom, m_job.listTo);
        PrintFbdPage(request);
    }

private:
    FbdPrintPlan m_plan;
    CFbdPrintJob m_job;
};

FbdViewPrinter g_printer;

} // namespace

CFBDViewPrinter* FbdPagesPrinter()
{
    return &g_printer;
}
