// The printer DC over the toolkit's printer: an installed printer or the PDF
// writer, a job of pages in device dots (600 per inch on the PDF writer),
// the printable area as the device's size.
#include "platform/CDC.h"

#include "platform/CPrintInfo.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/QtBridge.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

namespace {

const int kPdfResolution = 600;

bool IsPdfWriter(const CString& device)
{
    return device.IsEmpty() || device == kPdfPrinter;
}

}  // namespace

std::unique_ptr<QPrinter> MakePrinter(const CString& device, const CString& output,
                                      const DEVMODE* mode)
{
    std::unique_ptr<QPrinter> printer;
    if (IsPdfWriter(device)) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setResolution(kPdfResolution);
    } else {
        QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(device));
        if (info.isNull())
            return nullptr;
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }
    if (!output.IsEmpty())
        printer->setOutputFileName(ToQString(output));
    DEVMODE paper = mode ? *mode : DEVMODE();
    printer->setPageSize(QPageSize(paper.dmPaperSize == DMPAPER_LETTER ? QPageSize::Letter
                                                                       : QPageSize::A4));
    printer->setPageOrientation(paper.dmOrientation == DMORIENT_LANDSCAPE
                                    ? QPageLayout::Landscape
                                    : QPageLayout::Portrait);
    // The PDF writer prints the whole sheet: page coordinates start at its corner.
    if (IsPdfWriter(device))
        printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    return printer;
}

BOOL CDC::CreateDC(const char*, const char* lpszDeviceName, const char* lpszOutput,
                   const DEVMODE* lpInitData)
{
    DeleteDC();
    CString device(lpszDeviceName ? lpszDeviceName : "");
    CString output(lpszOutput ? lpszOutput : "");
    if (IsPdfWriter(device) && output.IsEmpty())
        return FALSE;
    std::unique_ptr<QPrinter> printer = MakePrinter(device, output, lpInitData);
    if (!printer)
        return FALSE;
    m_pImpl->printer = std::move(printer);
    m_pImpl->printing = true;
    m_pImpl->pagesStarted = 0;
    m_pImpl->SelectFont(m_pImpl->font);
    return TRUE;
}

int CDC::StartDoc(const char* lpszDocName)
{
    Impl& d = *m_pImpl;
    if (!d.printer || d.painter)
        return SP_ERROR;
    d.printer->setDocName(QString::fromUtf8(lpszDocName ? lpszDocName : ""));
    // The painter opens the output; an unwritable file fails here.
    d.BeginDevice(d.printer.get());
    if (!d.painter->isActive()) {
        d.End();
        return SP_ERROR;
    }
    d.pagesStarted = 0;
    return 1;
}

// The toolkit starts the first page with the job and each later one on request.
int CDC::StartPage()
{
    Impl& d = *m_pImpl;
    if (!d.printer || !d.painter)
        return SP_ERROR;
    if (d.pagesStarted > 0 && !d.printer->newPage())
        return SP_ERROR;
    d.pagesStarted++;
    return 1;
}

int CDC::EndPage()
{
    return m_pImpl->printer && m_pImpl->painter ? 1 : SP_ERROR;
}

int CDC::EndDoc()
{
    Impl& d = *m_pImpl;
    if (!d.printer || !d.painter)
        return SP_ERROR;
    bool written = d.painter->end();
    d.End();
    return written ? 1 : SP_ERROR;
}

int CDC::AbortDoc()
{
    Impl& d = *m_pImpl;
    if (!d.printer || !d.painter)
        return SP_ERROR;
    d.printer->abort();
    d.End();
    QString file = d.printer->outputFileName();
    if (d.printer->outputFormat() == QPrinter::PdfFormat && !file.isEmpty())
        QFile::remove(file);
    return 1;
}
