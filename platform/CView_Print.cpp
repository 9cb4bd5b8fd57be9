// The print command of views: the dialog through the modal host, one printer
// DC for the job, and the page loop over the view's print entry points. A
// job that cannot start or fails is reported, naming the printer, the file
// or the page, and nothing is half-written.
#include "platform/CView.h"

#include "platform/CDC.h"
#include "platform/CDocument.h"
#include "platform/CPrintInfo.h"
#include "platform/CPrintPreview.h"
#include "platform/ModalHost.h"
#include "platform/Shell.h"

namespace {

bool PrintsToFile(const CPrintDialog& dlg)
{
    return dlg.GetDeviceName().IsEmpty() || dlg.GetDeviceName() == kPdfPrinter;
}

// What kept the job from starting: the printer that is not there, the PDF
// writer without a file, or the file that cannot be written.
CString NotStartedText(const CPrintDialog& dlg, bool deviceMade)
{
    CString text;
    if (PrintsToFile(dlg) && dlg.GetPortName().IsEmpty())
        text = "Printing could not start: no file was chosen for the PDF.";
    else if (PrintsToFile(dlg))
        text.Format("Printing could not start: the file \"%s\" cannot be written.",
                    dlg.GetPortName().GetString());
    else if (!deviceMade)
        text.Format("Printing could not start: the printer \"%s\" is not available.",
                    dlg.GetDeviceName().GetString());
    else
        text.Format("Printing could not start: the printer \"%s\" did not take the job.",
                    dlg.GetDeviceName().GetString());
    return text;
}

// A page the printer refused (0: the job could not be finished).
CString FailedText(UINT page, const CPrintDialog& dlg)
{
    const CString where = PrintsToFile(dlg) ? dlg.GetPortName() : dlg.GetDeviceName();
    CString text;
    if (page)
        text.Format("Printing failed at page %u on \"%s\": the job was cancelled.", page,
                    where.GetString());
    else
        text.Format("Printing failed: \"%s\" could not be finished.", where.GetString());
    return text;
}

}  // namespace

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

// No resources to make for the job in a plain view.
void CView::OnBeginPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

// Nothing made in OnBeginPrinting to release.
void CView::OnEndPrinting(CDC*, CPrintInfo*)
{
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (!pInfo)
        return FALSE;
    CPrintDialog& dlg = *pInfo->m_pPD;
    dlg.m_pParentWnd = this;
    if (pInfo->m_bDirect || pInfo->m_bPreview)
        return AfxGetPrinterDeviceDefaults(&dlg.m_pd);
    return dlg.DoModal() == IDOK;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    if (!OnPreparePrinting(&info))
        return;
    CDC dc;
    CString title = m_pDocument ? m_pDocument->GetTitle() : CString();
    const bool deviceMade = info.m_pPD->CreatePrinterDC(dc);
    if (!deviceMade || dc.StartDoc(title) <= 0) {
        AfxMessageBox(NotStartedText(*info.m_pPD, deviceMade), MB_ICONEXCLAMATION);
        return;
    }
    OnBeginPrinting(&dc, &info);
    bool failed = false;
    UINT last = info.GetToPage();
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= last; info.m_nCurPage++) {
        OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        if (dc.StartPage() <= 0) {
            failed = true;
            break;
        }
        info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        dc.DPtoLP(&info.m_rectDraw);
        OnPrint(&dc, &info);
        if (dc.EndPage() <= 0) {
            failed = true;
            break;
        }
    }
    UINT failedPage = failed ? info.m_nCurPage : 0;
    if (failed)
        dc.AbortDoc();
    else
        failed = dc.EndDoc() <= 0;
    OnEndPrinting(&dc, &info);
    if (failed)
        AfxMessageBox(FailedText(failedPage, *info.m_pPD), MB_ICONEXCLAMATION);
}

void CView::OnFilePrintPreview()
{
    BOOL print = FALSE;
    {
        CPrintInfo info;
        info.m_bPreview = TRUE;
        if (!OnPreparePrinting(&info))
            return;
        CDC dc;
        OnBeginPrinting(&dc, &info);
        CPrintPreview preview(this, &info);
        print = ModalHost::Current()->RunPrintPreview(&preview) == IDOK;
        OnEndPrinting(&dc, &info);
    }
    if (print)
        OnFilePrint();
}
