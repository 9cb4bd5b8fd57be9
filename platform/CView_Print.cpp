// The print command of views: the dialog through the modal host, one printer
// DC for the job, and the page loop over the view's print entry points. A
// job that cannot start is reported and nothing is half-written.
#include "platform/CView.h"

#include "platform/CDC.h"
#include "platform/CDocument.h"
#include "platform/CPrintInfo.h"
#include "platform/CPrintPreview.h"
#include "platform/ModalHost.h"
#include "platform/Shell.h"

namespace {

const char* const kPrintNotStarted =
    "Printing could not start: the printer or its output file is not available.";
const char* const kPrintFailed = "Printing failed: the pages were not all printed.";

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
    if (!info.m_pPD->CreatePrinterDC(dc) || dc.StartDoc(title) <= 0) {
        AfxMessageBox(kPrintNotStarted, MB_ICONEXCLAMATION);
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
    if (failed)
        dc.AbortDoc();
    else
        failed = dc.EndDoc() <= 0;
    OnEndPrinting(&dc, &info);
    if (failed)
        AfxMessageBox(kPrintFailed, MB_ICONEXCLAMATION);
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
