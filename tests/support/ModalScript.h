// The scripted modal host of GUI tests: queued answers for the next dialogs,
// message boxes, file dialogs and popup menus, so commands that ask run
// headless. A modal that nobody scripted fails the test instead of blocking,
// and answers left over at the end fail it too.
#pragma once

#include "platform/CRect.h"
#include "platform/CString.h"
#include "platform/ModalHost.h"

#include <deque>
#include <functional>
#include <vector>

class CDialog;
class CPrintPreview;

class ModalScript : public ModalHost {
public:
    // Installs itself for the object's lifetime.
    ModalScript();
    ~ModalScript() override;

    // The next dialog, of template id `templateId` (0: any): run `action` on
    // it (set controls by id...), then press the button `pressId` (IDOK,
    // IDCANCEL or any control id) unless the action already ended it.
    ModalScript& Dialog(UINT templateId, int pressId,
                        std::function<void(CDialog&)> action = nullptr);
    // The next message box answers `answer` (IDOK, IDYES, IDNO, IDCANCEL...).
    ModalScript& MessageBox(int answer);
    // The next file dialog answers this path, or cancels when it is empty.
    ModalScript& FileDialog(const CString& path);
    // The next print dialog chooses the PDF writer with this file (empty:
    // cancels) and, with fromPage > 0, the pages fromPage to toPage.
    ModalScript& PrintDialog(const CString& pdfPath, int fromPage = 0, int toPage = 0);
    // The next print preview: run `action` on it (turn pages, zoom, look at
    // a page), then close it (IDCANCEL) or press its Print button (IDOK).
    ModalScript& PrintPreview(int answer, std::function<void(CPrintPreview&)> action = nullptr);
    // The next popup menu chooses this command (0: dismissed).
    ModalScript& PopupMenu(UINT command);

    // What was shown, in order.
    std::vector<UINT> dialogsShown;
    std::vector<CString> messageTexts;
    std::vector<UINT> messageTypes;
    std::vector<CString> documentsOpened;
    std::vector<CString> fileDialogStarts;  // where each file dialog opened
    std::vector<CPoint> popupPoints;  // screen points popups were opened at
    // The command ids of each popup as it opened, grayed ones left out.
    std::vector<std::vector<UINT>> popupEnabled;

    int RunDialog(CDialog* pDlg) override;
    int MessageBox(const CString& text, const CString& caption, UINT nType) override;
    int RunFileDialog(CFileDialog* pDlg) override;
    int RunPrintDialog(CPrintDialog* pDlg) override;
    int RunPrintPreview(CPrintPreview* pPreview) override;
    UINT TrackPopupMenu(CMenu* pPopup, CPoint screenPoint, CWnd* pOwner) override;
    BOOL OpenDocument(const CString& path) override;

private:
    enum class Kind { Dialog, MessageBox, FileDialog, PopupMenu, PrintDialog, PrintPreview };
    struct Answer {
        Kind kind = Kind::Dialog;
        UINT templateId = 0;
        int result = 0;
        int toPage = 0;
        CString path;
        std::function<void(CDialog&)> action;
        std::function<void(CPrintPreview&)> previewAction;
    };
    bool Next(Kind kind, const char* what, Answer& out);

    std::deque<Answer> m_answers;
    ModalHost* m_pPrevious;
};
