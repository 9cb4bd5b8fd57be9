// The print dialog's record and the application's printer settings: the
// system's default printer when there is one, else the PDF writer with a
// file in the user's documents; A4 portrait until a view asks otherwise.
#include "platform/CPrintInfo.h"

#include "platform/CDC.h"
#include "platform/CWinApp.h"
#include "platform/ModalHost.h"
#include "platform/qt/QtBridge.h"

#include <QPrinterInfo>
#include <QStandardPaths>

// Keeps one process-wide set of paper, orientation and printer choices and hands it out in two
// ways. A print dialog starts from copies, so changes made there stay with that job;
// AfxGetPrinterDeviceDefaults instead points a record at the shared set, so writes through it
// reach later jobs. The printer DC is made from whichever set the record points at.
const char* const kPdfPrinter = "PDF";

namespace {

struct PrinterDefaults {
    DEVMODE mode;
    DEVNAMES names;
    PrinterDefaults()
    {
        QString device = QPrinterInfo::defaultPrinterName();
        names.strDevice = device.isEmpty() ? CString(kPdfPrinter) : FromQString(device);
        QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        names.strOutput = FromQString(docs + QStringLiteral("/print.pdf"));
    }
};

PrinterDefaults& AppPrinter()
{
    // Built on first use, so the default printer is looked up then and not again; a later change
    // of the system default goes unnoticed.
    static PrinterDefaults defaults;
    return defaults;
}

}  // namespace

BOOL AfxGetPrinterDeviceDefaults(PRINTDLG* pPrintDlg)
{
    if (!pPrintDlg)
        return FALSE;
    pPrintDlg->pDevMode = &AppPrinter().mode;
    pPrintDlg->pDevNames = &AppPrinter().names;
    return TRUE;
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg)
{
    return AfxGetPrinterDeviceDefaults(pPrintDlg);
}

CPrintDialog::CPrintDialog(CWnd* pParentWnd) : m_pParentWnd(pParentWnd)
{
    m_devMode = AppPrinter().mode;
    m_devNames = AppPrinter().names;
    // The record points into this object's own members, so a memberwise copy of the dialog would
    // still refer to the first one's settings.
    m_pd.pDevMode = &m_devMode;
    m_pd.pDevNames = &m_devNames;
}

int CPrintDialog::DoModal()
{
    return ModalHost::Current()->RunPrintDialog(this);
}

int CPrintDialog::GetFromPage() const
{
    // The entered range counts only while PD_PAGENUMS is set; otherwise the job runs from nMinPage
    // to nMaxPage.
    return PrintRange() ? m_pd.nFromPage : m_pd.nMinPage;
}

int CPrintDialog::GetToPage() const
{
    return PrintRange() ? m_pd.nToPage : m_pd.nMaxPage;
}

BOOL CPrintDialog::CreatePrinterDC(CDC& dc) const
{
    return dc.CreateDC(nullptr, GetDeviceName(), GetPortName(), GetDevMode());
}

CPrintInfo::CPrintInfo() : m_pPD(std::make_unique<CPrintDialog>()) {}

CPrintInfo::~CPrintInfo() = default;
