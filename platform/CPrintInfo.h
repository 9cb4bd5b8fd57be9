// Printing: the printer settings the application keeps as its default, the
// print dialog (through the modal host) and the print information a view's
// print entry points receive. The printer is an installed printer or the
// PDF writer (device "PDF"), whose output is the file it writes.
#pragma once

#include "platform/CRect.h"
#include "platform/CString.h"

#include <memory>

class CDC;
class CWnd;

enum : short { DMPAPER_LETTER = 1, DMPAPER_A4 = 9 };
enum : short { DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2 };

// Paper and orientation of a print job.
struct DEVMODE {
    short dmPaperSize = DMPAPER_A4;
    short dmOrientation = DMORIENT_PORTRAIT;
};

// Which printer: the device is a printer name or kPdfPrinter; the output
// is the file the PDF writer writes.
struct DEVNAMES {
    CString strDevice;
    CString strOutput;
};
extern const char* const kPdfPrinter;

enum : DWORD {
    PD_ALLPAGES = 0x0000,
    PD_PAGENUMS = 0x0002,
    PD_NOSELECTION = 0x0004,
};

// What the print dialog shows and returns. The settings point at the
// dialog's own copies until GetPrinterDeviceDefaults points them at the
// application's, so a change made there stays for later jobs.
struct PRINTDLG {
    DWORD Flags = PD_ALLPAGES | PD_NOSELECTION;
    int nFromPage = 1;
    int nToPage = 0xFFFF;
    int nMinPage = 1;
    int nMaxPage = 0xFFFF;
    DEVMODE* pDevMode = nullptr;
    DEVNAMES* pDevNames = nullptr;
};

class CPrintDialog {
public:
    explicit CPrintDialog(CWnd* pParentWnd = nullptr);
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    // IDOK or IDCANCEL, through the modal host.
    int DoModal();
    CString GetDeviceName() const { return m_pd.pDevNames->strDevice; }
    CString GetPortName() const { return m_pd.pDevNames->strOutput; }
    DEVMODE* GetDevMode() const { return m_pd.pDevMode; }
    BOOL PrintAll() const { return !(m_pd.Flags & PD_PAGENUMS); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    int GetFromPage() const;
    int GetToPage() const;
    // A printer DC for the chosen printer and paper; FALSE when it cannot be made.
    BOOL CreatePrinterDC(CDC& dc) const;

    PRINTDLG m_pd;
    CWnd* m_pParentWnd;

private:
    DEVMODE m_devMode;
    DEVNAMES m_devNames;
};

// Handed to a view's print entry points: the page being printed, the page
// range and the drawing rectangle of the page in device units.
class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT nMinPage) { m_pPD->m_pd.nMinPage = int(nMinPage); }
    void SetMaxPage(UINT nMaxPage) { m_pPD->m_pd.nMaxPage = int(nMaxPage); }
    UINT GetMinPage() const { return UINT(m_pPD->m_pd.nMinPage); }
    // 0xFFFF while the page count is unknown.
    UINT GetMaxPage() const { return UINT(m_pPD->m_pd.nMaxPage); }
    UINT GetFromPage() const { return UINT(m_pPD->GetFromPage()); }
    UINT GetToPage() const { return UINT(m_pPD->GetToPage()); }

    std::unique_ptr<CPrintDialog> m_pPD;
    // Print with the application's default printer, without the dialog.
    BOOL m_bDirect = FALSE;
    BOOL m_bPreview = FALSE;
    // A view clears it in OnPrepareDC to end the job after the page before.
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    CRect m_rectDraw;
    void* m_lpUserData = nullptr;
};

// The printer settings of the application (one set for the program's life):
// points the record at them and returns TRUE when a printer is there to
// print on (the PDF writer always is).
BOOL AfxGetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
