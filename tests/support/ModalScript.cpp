// The scripted modal host: answers in order, each checked against what asks.
#include "tests/support/ModalScript.h"

#include "platform/CButton.h"
#include "platform/CDialog.h"
#include "platform/CFileDialog.h"
#include "platform/CFrameWnd.h"
#include "platform/CMenu.h"
#include "platform/CPrintInfo.h"
#include "platform/CPrintPreview.h"

#include <gtest/gtest.h>

namespace {
// Feeds prepared replies to code that opens modals, so a test can run such a command without a
// user. The chainable builder methods each append one Answer to a single first-in, first-out
// queue, and the ModalHost overrides later take from its front through Next. What was shown is
// recorded before the queue is consulted, so even an unscripted modal leaves its trace. A request
// that finds no matching answer reports a test failure and returns the cancelling value, which
// lets the calling command unwind.
const char* KindName(int kind)
{
    // Indexed by the value of Kind, so the order must follow that enum; a new kind needs its name
    // at the same position.
    static const char* const names[] = { "dialog", "message box", "file dialog", "popup menu",
                                          "print dialog", "print preview" };
    return names[kind];
}
}  // namespace

ModalScript::ModalScript() : m_pPrevious(ModalHost::Install(this)) {}

ModalScript::~ModalScript()
{
    // Puts back the host found at construction, so nested scripts must be destroyed in reverse
    // order of creation.
    ModalHost::Install(m_pPrevious);
    for (const Answer& a : m_answers)
        ADD_FAILURE() << "scripted " << KindName(int(a.kind)) << " answer never asked for"
                      << (a.templateId ? " (dialog " + std::to_string(a.templateId) + ")" : "");
}

ModalScript& ModalScript::Dialog(UINT templateId, int pressId, std::function<void(CDialog&)> action)
{
    Answer a;
    a.kind = Kind::Dialog;
    a.templateId = templateId;
    a.result = pressId;
    a.action = std::move(action);
    m_answers.push_back(std::move(a));
    return *this;
}

ModalScript& ModalScript::MessageBox(int answer)
{
    Answer a;
    a.kind = Kind::MessageBox;
    a.result = answer;
    m_answers.push_back(std::move(a));
    return *this;
}

ModalScript& ModalScript::FileDialog(const CString& path)
{
    Answer a;
    a.kind = Kind::FileDialog;
    a.path = path;
    m_answers.push_back(std::move(a));
    return *this;
}

ModalScript& ModalScript::PopupMenu(UINT command)
{
    Answer a;
    a.kind = Kind::PopupMenu;
    a.result = int(command);
    m_answers.push_back(std::move(a));
    return *this;
}

ModalScript& ModalScript::PrintDialog(const CString& pdfPath, int fromPage, int toPage)
{
    Answer a;
    a.kind = Kind::PrintDialog;
    a.path = pdfPath;
    a.result = fromPage;
    a.toPage = toPage;
    m_answers.push_back(std::move(a));
    return *this;
}

ModalScript& ModalScript::PrintPreview(int answer, std::function<void(CPrintPreview&)> action)
{
    Answer a;
    a.kind = Kind::PrintPreview;
    a.result = answer;
    a.previewAction = std::move(action);
    m_answers.push_back(std::move(a));
    return *this;
}

// Looks only at the front, so order across kinds counts: a message box arriving while a dialog
// answer is first fails. On failure the answer stays queued and out keeps its defaults; on success
// it is removed.
bool ModalScript::Next(Kind kind, const char* what, Answer& out)
{
    if (m_answers.empty() || m_answers.front().kind != kind) {
        ADD_FAILURE() << "unexpected " << KindName(int(kind)) << ": " << what;
        return false;
    }
    out = std::move(m_answers.front());
    m_answers.pop_front();
    return true;
}

int ModalScript::RunDialog(CDialog* pDlg)
{
    UINT id = pDlg->GetTemplateId();
    dialogsShown.push_back(id);
    Answer a;
    std::string what = "template " + std::to_string(id);
    // A wrong template id is found only after Next has consumed the answer. When Next itself
    // fails, a.templateId is still 0, so the inner test doesn't report a second failure.
    if (!Next(Kind::Dialog, what.c_str(), a) || (a.templateId && a.templateId != id)) {
        if (a.templateId && a.templateId != id)
            ADD_FAILURE() << "expected dialog " << a.templateId << ", got " << id;
        pDlg->EndDialog(IDCANCEL);
        return IDCANCEL;
    }
    if (a.action)
        a.action(*pDlg);
    if (!pDlg->HasEnded()) {
        // An enabled button is clicked; any other id, including one with no control in the dialog,
        // is sent as a plain WM_COMMAND.
        auto* button = dynamic_cast<CButton*>(pDlg->GetDlgItem(a.result));
        if (button && button->IsWindowEnabled())
            button->Click();
        else
            pDlg->SendMessage(WM_COMMAND, WPARAM(a.result), 0);
    }
    // A handler may refuse to close, for example on invalid input; ending the dialog here turns
    // that into a failure with a result.
    if (!pDlg->HasEnded()) {
        ADD_FAILURE() << "dialog " << id << " stayed open after pressing " << a.result;
        pDlg->EndDialog(IDCANCEL);
    }
    return pDlg->GetModalResult();
}

int ModalScript::MessageBox(const CString& text, const CString&, UINT nType)
{
    messageTexts.push_back(text);
    messageTypes.push_back(nType);
    Answer a;
    if (!Next(Kind::MessageBox, text.GetString(), a))
        return IDCANCEL;
    return a.result;
}

int ModalScript::RunFileDialog(CFileDialog* pDlg)
{
    fileDialogStarts.push_back(pDlg->GetStartPath());
    Answer a;
    if (!Next(Kind::FileDialog, pDlg->GetFilter().GetString(), a) || a.path.IsEmpty())
        return IDCANCEL;
    pDlg->SetPathName(a.path);
    return IDOK;
}

int ModalScript::RunPrintDialog(CPrintDialog* pDlg)
{
    Answer a;
    if (!Next(Kind::PrintDialog, "print", a) || a.path.IsEmpty())
        return IDCANCEL;
    PRINTDLG& pd = pDlg->m_pd;
    pd.pDevNames->strDevice = kPdfPrinter;
    pd.pDevNames->strOutput = a.path;
    // The first page travels in result: PrintDialog(path, 2, 3) sets PD_PAGENUMS with pages 2 to
    // 3, while the default 0 leaves flags and range as the caller set them.
    if (a.result > 0) {
        pd.Flags |= PD_PAGENUMS;
        pd.nFromPage = a.result;
        pd.nToPage = a.toPage;
    }
    return IDOK;
}

int ModalScript::RunPrintPreview(CPrintPreview* pPreview)
{
    Answer a;
    if (!Next(Kind::PrintPreview, "preview", a))
        return IDCANCEL;
    if (a.previewAction)
        a.previewAction(*pPreview);
    return a.result;
}

UINT ModalScript::TrackPopupMenu(CMenu* pPopup, CPoint screenPoint, CWnd* pOwner)
{
    // As the toolkit's host: the owner's frame brings the items up to date.
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(pOwner);
    if (!frame && pOwner)
        frame = pOwner->GetParentFrame();
    // Has to run before the states are read below, or popupEnabled would hold outdated graying.
    if (frame && pPopup)
        frame->OnInitMenuPopup(pPopup, 0, FALSE);
    popupPoints.push_back(screenPoint);
    std::vector<UINT> enabled;
    // Ids 0 and UINT(-1) stand for separators and submenus, which carry no command. A null popup
    // records an empty list, keeping popupEnabled in step with popupPoints.
    for (UINT i = 0; pPopup && i < pPopup->GetMenuItemCount(); ++i) {
        const UINT id = pPopup->GetMenuItemID(int(i));
        if (id != 0 && id != UINT(-1) && !(pPopup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED))
            enabled.push_back(id);
    }
    popupEnabled.push_back(enabled);
    Answer a;
    if (!Next(Kind::PopupMenu, "popup", a))
        return 0;
    return UINT(a.result);
}

// Takes nothing from the queue: the path is only recorded and success reported.
BOOL ModalScript::OpenDocument(const CString& path)
{
    documentsOpened.push_back(path);
    return TRUE;
}
