// Preview pages are drawn by the view's own print entry points on a DC that
// stands for the job's printer (its page in its dots, its resolution), scaled
// onto an image at the screen's zoom: pens and fonts sized in printer dots
// keep their size on the paper.
#include "platform/CPrintPreview.h"

#include "platform/CDC.h"
#include "platform/CDocument.h"
#include "platform/CPrintInfo.h"
#include "platform/CView.h"
#include "platform/CWinApp.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPageLayout>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// Turns a prepared print job into page images and a modal window for leafing through them. Page
// and zoom live in CPrintPreview; the window's buttons and keys change them there, then redraw
// from that state. Each redraw makes a new printer object, runs the view's OnPrepareDC and OnPrint
// on an image-backed DC and shows the result. Drawing writes the page number and rectangle into
// the caller's CPrintInfo, so that record and the view must outlive the preview. These zoom steps
// must stay in ascending order for the binary searches in ZoomIn and ZoomOut.
const int kZoomSteps[] = {25, 50, 75, 100, 150, 200, 300};
const int kScreenDpi = 96;

// The job's printer as the print command would make it (the PDF writer
// when the printer is not installed): its printable area and resolution.
std::unique_ptr<QPrinter> JobPrinter(const CPrintInfo& info)
{
    const PRINTDLG& pd = info.m_pPD->m_pd;
    const CString device = pd.pDevNames ? pd.pDevNames->strDevice : CString(kPdfPrinter);
    std::unique_ptr<QPrinter> printer = MakePrinter(device, CString(), pd.pDevMode);
    return printer ? std::move(printer) : MakePrinter(CString(kPdfPrinter), CString(), pd.pDevMode);
}

}  // namespace

CPrintPreview::CPrintPreview(CView* view, CPrintInfo* info) : m_pView(view), m_pInfo(info) {}

int CPrintPreview::GetPageCount() const
{
    const UINT last = m_pInfo->GetMaxPage();
    // 0xFFFF means an open count and gives 1. Otherwise both ends count: pages 3 to 7 give 7 - 3 +
    // 1 = 5, and a maximum below the minimum still gives 1 instead of wrapping round.
    return last == 0xFFFF ? 1 : int(std::max(last, m_pInfo->GetMinPage()) - m_pInfo->GetMinPage() + 1);
}

void CPrintPreview::SetCurrentPage(int page)
{
    // The page counts from 1 within the job, whatever number the job's first page has.
    m_nPage = std::clamp(page, 1, GetPageCount());
}

void CPrintPreview::SetZoom(int percent)
{
    m_nZoom = std::clamp(percent, int(kMinZoom), int(kMaxZoom));
}

void CPrintPreview::ZoomIn()
{
    // Finds the first step above the zoom, so 75 goes to 100, and an in-between 80 goes to 100 as
    // well.
    const int* next = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), m_nZoom);
    SetZoom(next == std::end(kZoomSteps) ? kMaxZoom : *next);
}

void CPrintPreview::ZoomOut()
{
    // Finds the first step not below the zoom and takes the one before it: 100 goes to 75, and so
    // does 80.
    const int* at = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), m_nZoom);
    SetZoom(at == std::begin(kZoomSteps) ? kMinZoom : *(at - 1));
}

namespace {

// One page of the job: the printer's page in its own dots, drawn scaled
// onto a white image of the resolution.
QImage DrawPage(CView& view, CPrintInfo& info, int page, int dotsPerInch)
{
    std::unique_ptr<QPrinter> printer = JobPrinter(info);
    const int printerDpi = printer->resolution();
    const QSize dots = printer->pageLayout().paintRectPixels(printerDpi).size();
    // Scales printer dots to the wanted resolution: 4800 x 6600 dots at 600 dpi become 768 x 1056
    // pixels at 96.
    QImage image(dots * dotsPerInch / printerDpi, QImage::Format_RGB32);
    // An inch is 0.0254 m, so 96 dpi is stored as 3780 dots per metre.
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    CDC dc;
    dc.GetImpl()->BeginSheet(&image, dots, printerDpi);
    // Set before both view calls, so the view can tell from the record which page it is preparing
    // and drawing.
    info.m_nCurPage = UINT(page);
    view.OnPrepareDC(&dc, &info);
    // Measured after OnPrepareDC, because the view may change the mapping there and DPtoLP
    // converts through it.
    info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    dc.DPtoLP(&info.m_rectDraw);
    view.OnPrint(&dc, &info);
    dc.GetImpl()->End();
    return image;
}

}  // namespace

BOOL CPrintPreview::RenderPage(int page, int dotsPerInch, PixelImage& image)
{
    if (page < 1 || page > GetPageCount() || dotsPerInch <= 0)
        return FALSE;
    // Turns the preview's page into the job's own number: with a first page of 3, preview page 2
    // is job page 4.
    const int jobPage = int(m_pInfo->GetMinPage()) + page - 1;
    image = FromQImage(DrawPage(*m_pView, *m_pInfo, jobPage, dotsPerInch));
    return TRUE;
}

BOOL CPrintPreview::RenderCurrentPage(PixelImage& image)
{
    // At the starting zoom of 75 this asks for 96 * 75 / 100 = 72 dots per inch.
    return RenderPage(m_nPage, kScreenDpi * m_nZoom / 100, image);
}

// ---- the window ----

namespace {

class PreviewWindow : public QDialog {
public:
    PreviewWindow(CPrintPreview& preview, QWidget* parent) : QDialog(parent), m_preview(preview)
    {
        CDocument* doc = preview.GetView()->GetDocument();
        setWindowTitle(QStringLiteral("Print Preview") +
                       (doc ? QStringLiteral(" - ") + ToQString(doc->GetTitle()) : QString()));
        auto* bar = new QHBoxLayout;
        // Only ends the dialog as accepted, which RunWindow returns as IDOK; the printing is left
        // to the caller.
        m_print = AddButton(bar, "&Print...", [this] { done(QDialog::Accepted); });
        m_prev = AddButton(bar, "Pre&vious Page", [this] { Go(&CPrintPreview::PrevPage); });
        m_next = AddButton(bar, "&Next Page", [this] { Go(&CPrintPreview::NextPage); });
        m_pageText = new QLabel;
        bar->addWidget(m_pageText);
        bar->addSpacing(16);
        m_zoomOut = AddButton(bar, "Zoom &Out", [this] { Go(&CPrintPreview::ZoomOut); });
        m_zoomIn = AddButton(bar, "Zoom &In", [this] { Go(&CPrintPreview::ZoomIn); });
        m_zoomText = new QLabel;
        bar->addWidget(m_zoomText);
        bar->addStretch();
        AddButton(bar, "&Close", [this] { done(QDialog::Rejected); });

        m_picture = new QLabel;
        m_picture->setAlignment(Qt::AlignCenter);
        m_area = new QScrollArea;
        m_area->setBackgroundRole(QPalette::Dark);
        m_area->setAlignment(Qt::AlignCenter);
        m_area->setWidget(m_picture);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(bar);
        layout->addWidget(m_area, 1);
        Refresh();
    }

protected:
    // Page Up/Down and the arrows turn pages, + and - zoom.
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_PageDown: case Qt::Key_Right: Go(&CPrintPreview::NextPage); return;
        case Qt::Key_PageUp: case Qt::Key_Left: Go(&CPrintPreview::PrevPage); return;
        case Qt::Key_Plus: case Qt::Key_Equal: Go(&CPrintPreview::ZoomIn); return;
        case Qt::Key_Minus: Go(&CPrintPreview::ZoomOut); return;
        default: QDialog::keyPressEvent(event);
        }
    }

private:
    template <class F>
    QPushButton* AddButton(QHBoxLayout* bar, const char* text, F clicked)
    {
        auto* button = new QPushButton(QString::fromUtf8(text));
        // Push buttons in a QDialog are auto-default, so without this the Return key could press
        // one of them.
        button->setAutoDefault(false);
        QObject::connect(button, &QPushButton::clicked, this, clicked);
        bar->addWidget(button);
        return button;
    }

    // Runs one step and redraws, so picture, texts and button states stay in line. Keys still get
    // here on the first or last page, where the clamp in the setter keeps the page unchanged.
    void Go(void (CPrintPreview::*step)())
    {
        (m_preview.*step)();
        Refresh();
    }

    void Refresh()
    {
        PixelImage page;
        m_preview.RenderCurrentPage(page);
        m_picture->setPixmap(QPixmap::fromImage(ToQImage(page)));
        // The scroll area does not resize its widget by default, so the label must take each new
        // pixmap's size itself for the scroll bars to fit.
        m_picture->adjustSize();
        const int n = m_preview.GetCurrentPage(), count = m_preview.GetPageCount();
        m_pageText->setText(QStringLiteral("Page %1 of %2").arg(n).arg(count));
        m_zoomText->setText(QStringLiteral("%1%").arg(m_preview.GetZoom()));
        m_prev->setEnabled(n > 1);
        m_next->setEnabled(n < count);
        m_zoomOut->setEnabled(m_preview.GetZoom() > CPrintPreview::kMinZoom);
        m_zoomIn->setEnabled(m_preview.GetZoom() < CPrintPreview::kMaxZoom);
    }

    CPrintPreview& m_preview;
    QPushButton* m_print = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_zoomOut = nullptr;
    QPushButton* m_zoomIn = nullptr;
    QLabel* m_pageText = nullptr;
    QLabel* m_zoomText = nullptr;
    QLabel* m_picture = nullptr;
    QScrollArea* m_area = nullptr;
};

}  // namespace

int CPrintPreview::RunWindow()
{
    QWidget* parent = CWnd::Impl::WidgetOf(AfxGetMainWnd());
    PreviewWindow window(*this, parent);
    window.resize(parent ? parent->size() * 9 / 10 : QSize(900, 1000));
    ActiveWindowKeeper keeper(parent);
    return window.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

PixelImage CPrintPreview::SnapWindow(int width, int height)
{
    PreviewWindow window(*this, nullptr);
    // Lets show() lay the window out without putting it on the screen, so grab() captures it at
    // the requested size.
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(width, height);
    window.show();
    return FromQImage(window.grab().toImage());
}
