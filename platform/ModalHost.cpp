// The toolkit modal host: dialogs in a nested loop, message boxes, file
// dialogs, popup menus and the desktop's handler for documents.
#include "platform/ModalHost.h"

#include "platform/CDialog.h"
#include "platform/CFileDialog.h"
#include "platform/CFrameWnd.h"
#include "platform/CMenu.h"
#include "platform/CPrintInfo.h"
#include "platform/CPrintPreview.h"
#include "platform/CWinApp.h"
#include "platform/Shell.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/MenuBridge.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

namespace {

// The mask keeps the icon bits and drops the button bits: MB_ICONWARNING | MB_YESNO is 0x34, and
// 0x30 remains.
QMessageBox::Icon IconOf(UINT nType)
{
    switch (nType & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The buttons of a message box and the one that Escape stands for. NoButton as escape means that
// MessageBox sets none and leaves the matter to the toolkit.
struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton escape;
};

ButtonSet ButtonsOf(UINT nType)
{
    switch (nType & 0x0F) {
    case MB_OKCANCEL: return { QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel };
    case MB_YESNOCANCEL:
        return { QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel };
    case MB_YESNO: return { QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton };
    case MB_RETRYCANCEL: return { QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel };
    default: return { QMessageBox::Ok, QMessageBox::Ok };
    }
}

// Whatever is not one of the four named buttons counts as cancel.
int ResultOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Retry: return IDRETRY;
    default: return IDCANCEL;
    }
}

QString FilterOf(const CString& filter)
{
    // "Desc|*.a;*.b|Desc2|*.c||" -> "Desc (*.a *.b);;Desc2 (*.c)"
    QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // The closing "||" splits into empty parts: "A|*.a||" gives "A", "*.a", "", "", so the
        // loop stops at index 2.
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already ends in its patterns shows them once.
        if (parts[i].endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')))
            out << parts[i];
        else
            out << parts[i] + QLatin1String(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QLatin1String(";;"));
}

// One probe shared by all file dialogs, created on first use. It is empty until SetFileDialogProbe
// fills it, and an empty probe leaves the dialogs to the user.
FileDialogProbe& Probe()
{
    static FileDialogProbe probe;
    return probe;
}

// The toolkit's own dialog sizes its detail columns for short texts and
// cuts sizes, types and dates: they follow their contents instead.
void FitDetailColumns(QTreeView* tree)
{
    // Starts at 1, so column 0, the file name, keeps its own sizing.
    for (int column = 1; column < tree->model()->columnCount(); ++column)
        tree->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

std::vector<FileDialogColumn> DetailColumnsOf(QTreeView* tree)
{
    std::vector<FileDialogColumn> columns;
    QHeaderView* header = tree->header();
    // QTreeView makes sizeHintForColumn protected, while its base class has it public; the call
    // still reaches the tree's version.
    auto* view = static_cast<QAbstractItemView*>(tree);
    for (int column = 1; column < tree->model()->columnCount(); ++column) {
        // The wider of the cells and the header: with hints of 80 and 95 the column needs 95. The
        // probe can compare this with the actual width beside it.
        int needed = qMax(view->sizeHintForColumn(column), header->sectionSizeHint(column));
        columns.push_back({ FromQString(tree->model()->headerData(column, Qt::Horizontal).toString()),
                            header->sectionSize(column), needed });
    }
    return columns;
}

// Hands the dialog to the test probe once its folder is listed; the probe
// chooses a file or cancels.
void ProbeWhenListed(QFileDialog& dialog, QTreeView* tree)
{
    if (!Probe())
        return;
    // A child of the dialog, so it ends with the dialog. Polling is needed because the file model
    // lists the folder in the background while exec runs.
    auto* poll = new QTimer(&dialog);
    QObject::connect(poll, &QTimer::timeout, &dialog, [&dialog, tree, poll] {
        // No rows can mean that the listing is still under way, so it waits. A folder that stays
        // empty never reaches the probe.
        if (!dialog.isVisible() || tree->model()->rowCount(tree->rootIndex()) == 0)
            return;
        // Stopped before the probe is called, so it is asked once per dialog even if it runs an
        // event loop.
        poll->stop();
        QString chosen = ToQString(Probe()(DetailColumnsOf(tree)));
        if (chosen.isEmpty()) {
            dialog.reject();
            return;
        }
        // As a user would: the name typed into the file name box, then accept.
        if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(chosen);
        // accept is protected in QFileDialog but public in QDialog. It is virtual, so the file
        // dialog's own checks still run.
        static_cast<QDialog&>(dialog).accept();
    });
    poll->start(20);
}

// Returns the chosen path, or an empty string when the dialog was cancelled; RunFileDialog turns
// the empty string into IDCANCEL.
QString RunToolkitFileDialog(QWidget* parent, CFileDialog* pDlg)
{
    QString title = ToQString(pDlg->m_ofn.lpstrTitle ? CString(pDlg->m_ofn.lpstrTitle) : CString());
    QFileDialog dialog(parent, title, ToQString(pDlg->GetStartPath()), FilterOf(pDlg->GetFilter()));
    // Open picks an existing file; save any name, asking before overwriting.
    dialog.setAcceptMode(pDlg->IsOpenDialog() ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(pDlg->IsOpenDialog() ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Without a detail tree, both the column fitting and the probe are skipped and the dialog runs
    // as it is.
    if (auto* tree = dialog.findChild<QTreeView*>()) {
        FitDetailColumns(tree);
        ProbeWhenListed(dialog, tree);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

// Must be set before the dialog opens, because ProbeWhenListed checks for a probe before exec. An
// empty probe turns the feature off.
void SetFileDialogProbe(FileDialogProbe probe)
{
    Probe() = std::move(probe);
}

namespace {

// The host that ModalHost::Current returns when no other is installed. Dialogs and print previews
// run their own loops; the rest is done here with toolkit dialogs.
class ToolkitModalHost : public ModalHost {
public:
    int RunDialog(CDialog* pDlg) override { return pDlg->RunModalLoop(); }

    int MessageBox(const CString& text, const CString& caption, UINT nType) override
    {
        ButtonSet set = ButtonsOf(nType);
        QMessageBox box(IconOf(nType), ToQString(caption), ToQTextLines(text), set.buttons,
                        CWnd::Impl::WidgetOf(AfxGetMainWnd()));
        if (set.escape != QMessageBox::NoButton)
            box.setEscapeButton(set.escape);
        ActiveWindowKeeper keeper(box.parentWidget());
        return ResultOf(box.exec());
    }

    int RunFileDialog(CFileDialog* pDlg) override
    {
        QWidget* parent = CWnd::Impl::WidgetOf(AfxGetMainWnd());
        ActiveWindowKeeper keeper(parent);
        QString chosen = RunToolkitFileDialog(parent, pDlg);
        // The record gets a path only on acceptance, so a cancelled dialog leaves the earlier one
        // in place.
        if (chosen.isEmpty())
            return IDCANCEL;
        pDlg->SetPathName(FromQString(chosen));
        return IDOK;
    }

    // The toolkit's print dialog over a printer made from the record; the
    // choices go back into the record.
    int RunPrintDialog(CPrintDialog* pDlg) override
    {
        PRINTDLG& pd = pDlg->m_pd;
        // MakePrinter may return null for the recorded device; the PDF printer then stands in,
        // with the same output name and device mode.
        std::unique_ptr<QPrinter> printer =
            MakePrinter(pd.pDevNames->strDevice, pd.pDevNames->strOutput, pd.pDevMode);
        if (!printer)
            printer = MakePrinter(CString(kPdfPrinter), pd.pDevNames->strOutput, pd.pDevMode);
        // The upper page is capped, so a maximum of 65535 becomes 9999. The same cap is used for
        // the dialog's limits below, which keeps the preset range within them.
        printer->setFromTo(pd.nMinPage, qMin(pd.nMaxPage, 9999));
        QWidget* parent = CWnd::Impl::WidgetOf(pDlg->m_pParentWnd ? pDlg->m_pParentWnd
                                                                  : AfxGetMainWnd());
        QPrintDialog dialog(printer.get(), parent);
        dialog.setMinMax(pd.nMinPage, qMin(pd.nMaxPage, 9999));
        ActiveWindowKeeper keeper(parent);
        // A cancel returns here, ahead of all the writes to the record below.
        if (dialog.exec() != QDialog::Accepted)
            return IDCANCEL;
        bool pdf = printer->outputFormat() == QPrinter::PdfFormat;
        // PDF output is recorded under kPdfPrinter, the name used for the fallback above, instead
        // of the printer's own name.
        pd.pDevNames->strDevice = pdf ? CString(kPdfPrinter) : FromQString(printer->printerName());
        pd.pDevNames->strOutput = FromQString(printer->outputFileName());
        pd.pDevMode->dmOrientation = printer->pageLayout().orientation() == QPageLayout::Landscape
                                         ? DMORIENT_LANDSCAPE
                                         : DMORIENT_PORTRAIT;
        // Only Letter is told apart; every other page size is recorded as A4.
        pd.pDevMode->dmPaperSize = printer->pageLayout().pageSize().id() == QPageSize::Letter
                                       ? DMPAPER_LETTER
                                       : DMPAPER_A4;
        bool range = printer->printRange() == QPrinter::PageRange;
        // Without a page range the flag is cleared and nFromPage and nToPage keep their old
        // values, so they count only when PD_PAGENUMS is set.
        pd.Flags = range ? (pd.Flags | PD_PAGENUMS) : (pd.Flags & ~DWORD(PD_PAGENUMS));
        if (range) {
            pd.nFromPage = printer->fromPage();
            pd.nToPage = printer->toPage();
        }
        return IDOK;
    }

    int RunPrintPreview(CPrintPreview* pPreview) override { return pPreview->RunWindow(); }

    // Returns the chosen command id, or 0 when the menu is dismissed, and sends no command itself.
    // The update handlers run on the owner's frame before the fill, so the popup shows current
    // states.
    UINT TrackPopupMenu(CMenu* pPopup, CPoint screenPoint, CWnd* pOwner) override
    {
        CFrameWnd* frame = dynamic_cast<CFrameWnd*>(pOwner);
        if (!frame && pOwner)
            frame = pOwner->GetParentFrame();
        if (frame)
            frame->OnInitMenuPopup(pPopup, 0, FALSE);
        QMenu menu;
        UINT chosen = 0;
        FillPopup(&menu, frame, pPopup, pOwner, &chosen);
        // Blocks until the menu closes, so the local chosen outlives every action that points to
        // it.
        menu.exec(ToQPoint(screenPoint));
        return chosen;
    }

    BOOL OpenDocument(const CString& path) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
    }
};

// Null selects the toolkit host. The pointer is not owned, so whoever installs a host must keep it
// alive until it is replaced.
ModalHost* g_pHost = nullptr;

}  // namespace

ModalHost* ModalHost::Current()
{
    static ToolkitModalHost toolkit;
    return g_pHost ? g_pHost : &toolkit;
}

// Returns the previous host so that the caller can put it back later. That may be null, and
// passing null restores the toolkit host.
ModalHost* ModalHost::Install(ModalHost* pHost)
{
    ModalHost* old = g_pHost;
    g_pHost = pHost;
    return old;
}
