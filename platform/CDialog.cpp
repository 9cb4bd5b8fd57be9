// Dialogs from templates: the window and its controls in dialog units, the
// modal run through the host, OK and Cancel by id, keys Enter and Escape,
// and the dialog-item helpers.
#include "platform/CDialog.h"

#include "platform/CButton.h"
#include "platform/CDC.h"
#include "platform/CDataExchange.h"
#include "platform/CWinApp.h"
#include "platform/ModalHost.h"
#include "platform/Resources.h"
#include "platform/qt/ControlFactory.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

// Builds dialogs from templates and runs them. DoModal and Create look up the template, let
// BuildWindow make the widget and its controls, and then call OnInitDialog, which loads the
// members into the controls. Enter, Escape and the close box become WM_COMMAND messages with an id
// or a click on a button; OnCmdMsg passes unclaimed OK and Cancel commands to OnOK and OnCancel.
// Those finish through EndDialog, which stores the result and stops the loop started by
// RunModalLoop or, for a modeless dialog, hides the window.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

// Enter presses the focused or default button, else means OK; Escape and the
// close box mean Cancel, all as commands to the dialog.
class DialogWidget : public QDialog {
public:
    DialogWidget(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

protected:
    // Null once the dialog's window is destroyed (the widget's deletion pending).
    CDialog* Owner() const { return dynamic_cast<CDialog*>(CWnd::Impl::FromWidget(this)); }

    void keyPressEvent(QKeyEvent* e) override
    {
        CDialog* owner = Owner();
        if (!owner) {
            QDialog::keyPressEvent(e);
            return;
        }
        // Handled here and not passed on, so that Escape takes the same command path as the Cancel
        // button.
        if (e->key() == Qt::Key_Escape) {
            owner->SendMessage(WM_COMMAND, IDCANCEL, 0);
            return;
        }
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            // A focused push button wins over the default one, so Enter on Cancel cancels.
            auto* focused = qobject_cast<QPushButton*>(focusWidget());
            if (focused) {
                focused->click();
                return;
            }
            // A disabled default button is passed over; if no other qualifies, the dialog gets
            // IDOK.
            for (QPushButton* b : findChildren<QPushButton*>())
                if (b->isDefault() && b->isEnabled()) {
                    b->click();
                    return;
                }
            owner->SendMessage(WM_COMMAND, IDOK, 0);
            return;
        }
        QDialog::keyPressEvent(e);
    }
    // Qt calls this when the user closes the window. The base version isn't called, so the dialog
    // stays open until a handler ends it.
    void reject() override
    {
        if (CDialog* owner = Owner())
            owner->SendMessage(WM_COMMAND, IDCANCEL, 0);
    }
    // The dialog paints like any window: OnPaint into the retained surface.
    void paintEvent(QPaintEvent*) override
    {
        CDialog* owner = Owner();
        if (!owner || !owner->GetImpl()->retained)
            return;
        // The surface is brought up to date before it is copied to the widget, or the old picture
        // would be shown.
        owner->GetImpl()->PaintDirty();
        QPainter p(this);
        p.drawImage(0, 0, owner->GetImpl()->surface);
    }
};

}  // namespace

// Doubling both sides and adding half the divisor rounds to nearest in integers: 10 units across
// at 9 points give (1260 + 36) / 72 = 18. Each edge is rounded by itself, so a width can depend on
// its position: 1 to 11 becomes 2 to 19, which is 17 pixels, while 0 to 10 gives 18. A font size
// of 0 or less counts as 9.
CRect DialogUnitsToPixels(const CRect& r, int fontPoints)
{
    int pts = fontPoints > 0 ? fontPoints : 9;
    // x: dlu * 7 / 4, y: dlu * 14 / 8, at 9 points; rounded to nearest.
    auto px = [pts](int v, int base, int div) { return (v * base * pts * 2 + div * 9) / (div * 9 * 2); };
    return CRect(px(r.left, 7, 4), px(r.top, 14, 8), px(r.right, 7, 4), px(r.bottom, 14, 8));
}

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    // The window goes before the control objects, the same order as at the end of DoModal.
    if (IsWindow())
        DestroyWindow();
    DestroyControls();
}

void CDialog::DestroyControls()
{
    m_controls.clear();
}

// A dialog has its place before OnInitDialog, as the program may read and
// grow its window rectangle there. Children and dialogs with a position sit
// at their template point in the parent's client area; the others centre
// over the parent's window, or the screen without one, and stay on screen.
static void PlaceDialog(QWidget* w, const DialogTemplate& t)
{
    QWidget* parent = w->parentWidget();
    CRect pos = DialogUnitsToPixels(t.rect, t.fontSize);
    // A child dialog is placed relative to its parent and isn't held to the screen.
    if (!w->isWindow()) {
        w->move(pos.left, pos.top);
        return;
    }
    QScreen* screen = parent ? parent->screen() : w->screen();
    QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QPoint topLeft;
    // A template position of (0, 0) counts as no position and leads to centring, as does the
    // centre style.
    if ((t.rect.left || t.rect.top) && !(t.style & ResStyle::CenterOnParent)) {
        topLeft = (parent ? parent->mapToGlobal(QPoint(0, 0)) : work.topLeft()) + QPoint(pos.left, pos.top);
    } else {
        // A hidden parent gives no useful place, so the dialog is then centred in the screen's
        // work area.
        QRect over = parent && parent->window()->isVisible() ? parent->window()->frameGeometry() : work;
        topLeft = over.center() - QPoint(w->width() / 2, w->height() / 2);
    }
    // The right edge gets 1 added because QRect's right is the last pixel inside: 0 to 1919 with a
    // dialog 400 wide allows a left edge up to 1520. The qMax keeps the upper bound from dropping
    // below the lower one, so a dialog wider than the screen starts at the left edge.
    topLeft.setX(qBound(work.left(), topLeft.x(), qMax(work.left(), work.right() + 1 - w->width())));
    topLeft.setY(qBound(work.top(), topLeft.y(), qMax(work.top(), work.bottom() + 1 - w->height())));
    w->move(topLeft);
}

BOOL CDialog::BuildWindow(const DialogTemplate& t, CWnd* pParentWnd, bool modal)
{
    // Without a given parent the dialog belongs to the application's main window.
    QWidget* parent = Impl::WidgetOf(pParentWnd ? pParentWnd : AfxGetMainWnd());
    // A modal run ignores the child style, as it needs a top-level window.
    bool child = (t.style & ResStyle::Child) && !modal;
    QWidget* w;
    if (child) {
        w = new HostWidget(GetImpl(), parent);
    } else {
        // The customize hint turns off the default title bar buttons, so the close box appears
        // only when it is added below.
        Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
        if (!(t.style & ResStyle::NoCloseBox))
            flags |= Qt::WindowCloseButtonHint;
        // The frame is dropped only when the template has neither the caption style nor a caption
        // text. The flags are replaced, so the close box goes with it.
        if (!(t.style & ResStyle::Caption) && !t.caption.GetLength())
            flags = Qt::Dialog | Qt::FramelessWindowHint;
        auto* dw = new DialogWidget(parent, flags);
        dw->setModal(modal);
        w = dw;
    }
    GetImpl()->Attach(w);
    GetImpl()->retained = true;
    GetImpl()->background = ToQColor(GetSysColor(COLOR_BTNFACE));
    // Kept for MapDialogRect, which must scale by the same font as the controls.
    m_nFontSize = t.fontSize;
    w->setFont(DialogQFont(t.fontName, t.fontSize));
    w->setWindowTitle(ToQString(t.caption));
    // The size is converted from a rectangle at 0, so the rounding doesn't vary with the dialog's
    // position.
    CRect size = DialogUnitsToPixels(CRect(0, 0, t.rect.Width(), t.rect.Height()), t.fontSize);
    w->setFixedSize(size.Width(), size.Height());
    // Must follow the sizing: centring and the screen limits use the widget's width and height.
    PlaceDialog(w, t);
    for (const DialogItemTemplate& item : t.items) {
        auto control = CreateTemplateControl(item, w, DialogUnitsToPixels(item.rect, t.fontSize));
        if (control)
            m_controls.push_back(std::move(control));
    }
    GroupRadioButtons(w);
    return TRUE;
}

int CDialog::DoModal()
{
    const DialogTemplate* t = ResourceFindDialog(m_nIDTemplate);
    // -1 stands for a dialog that couldn't run, because its template is unknown or its window
    // already exists.
    if (!t || IsWindow())
        return -1;
    BuildWindow(*t, m_pParentWnd, true);
    m_bModal = true;
    // Reset before OnInitDialog, so that a call to EndDialog in there is remembered and the loop
    // below is skipped.
    m_bEnded = FALSE;
    m_nModalResult = -1;
    if (!IsWindow())
        return -1;
    OnInitDialog();
    if (!m_bEnded)
        m_nModalResult = ModalHost::Current()->RunDialog(this);
    m_bModal = false;
    // The window and control objects go, but the dialog's own members stay readable after the
    // return, and DoModal can be called again.
    DestroyWindow();
    DestroyControls();
    return m_nModalResult;
}

int CDialog::RunModalLoop()
{
    QWidget* w = GetImpl()->widget.data();
    // Covers a dialog ended before its loop starts; waiting then would have nothing to stop it.
    if (!w || m_bEnded)
        return m_nModalResult;
    ActiveWindowKeeper keeper(w->parentWidget());
    // Set before showing, as Qt doesn't apply a change of modality to a visible window.
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QEventLoop loop;
    // Lets EndDialog reach the loop. It is cleared right after, since the loop lives on this stack
    // frame.
    m_pLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    m_pLoop = nullptr;
    w->hide();
    return m_nModalResult;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    const DialogTemplate* t = ResourceFindDialog(nIDTemplate);
    if (!t || IsWindow())
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    // A null parent keeps the one given to the constructor.
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    BuildWindow(*t, m_pParentWnd, false);
    m_bEnded = FALSE;
    OnInitDialog();
    // Only child dialogs without the hidden style are shown here; other modeless dialogs stay
    // hidden until the program shows them.
    if (!(t->style & ResStyle::Hidden) && (t->style & ResStyle::Child))
        ShowWindow(SW_SHOW);
    return TRUE;
}

// The result and flag are set first, so they also count when no loop is running yet. A modeless
// dialog is hidden but not destroyed.
void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_bEnded = TRUE;
    if (m_pLoop)
        static_cast<QEventLoop*>(m_pLoop)->quit();
    if (!m_bModal)
        ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    // Loads the members into the controls; an override that skips the base version must do this
    // itself.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // If a value fails, the dialog stays open with the result untouched.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnClose()
{
    // Sent as a command instead of calling OnCancel, so a message map entry for IDCANCEL also
    // catches the close box.
    SendMessage(WM_COMMAND, IDCANCEL, 0);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    // Each call gets a fresh exchange, so an earlier failure doesn't block the next attempt.
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFail;
}

// OK and Cancel reach OnOK and OnCancel unless the map takes them.
BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra)
{
    // The message map comes first, so an entry for OK or Cancel replaces the default handling.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    if (nCode != CN_COMMAND || (nID != IDOK && nID != IDCANCEL))
        return FALSE;
    if (nID == IDOK)
        OnOK();
    else
        OnCancel();
    return TRUE;
}

// ---- controls by id ----

void CDialog::SetDlgItemText(int nID, const char* lpszString)
{
    if (CWnd* w = GetDlgItem(nID))
        w->SetWindowText(lpszString);
}

int CDialog::GetDlgItemText(int nID, CString& rString) const
{
    // Emptied first, so a missing control gives an empty string and length 0 instead of old text.
    rString.Empty();
    if (CWnd* w = GetDlgItem(nID))
        w->GetWindowText(rString);
    return rString.GetLength();
}

void CDialog::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString text;
    if (bSigned)
        text.Format("%d", int(nValue));
    else
        text.Format("%u", nValue);
    SetDlgItemText(nID, text);
}

// Stricter than the DDX parser: after trimming, only digits are allowed, with a leading minus in
// signed mode; "+5" fails. A signed -5 comes back as the UINT 4294967291, to be cast to int by the
// caller.
UINT CDialog::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    CString text;
    GetDlgItemText(nID, text);
    text.Trim();
    bool ok = !text.IsEmpty();
    int i = 0;
    if (ok && bSigned && text[0] == '-')
        i = 1;
    // Rejects a lone minus, where no digit follows.
    ok = ok && i < text.GetLength();
    for (int k = i; ok && k < text.GetLength(); k++)
        ok = text[k] >= '0' && text[k] <= '9';
    long long value = ok ? std::atoll(text) : 0;
    if (ok && (value > (bSigned ? 2147483647LL : 4294967295LL) || value < -2147483648LL))
        ok = false;
    // The only way to tell a real 0 from a failed read, as both return 0.
    if (lpTrans)
        *lpTrans = ok;
    return ok ? UINT(value) : 0;
}

void CDialog::CheckDlgButton(int nIDButton, UINT nCheck)
{
    if (auto* b = dynamic_cast<CButton*>(GetDlgItem(nIDButton)))
        b->SetCheck(int(nCheck));
}

UINT CDialog::IsDlgButtonChecked(int nIDButton) const
{
    auto* b = dynamic_cast<CButton*>(GetDlgItem(nIDButton));
    return b ? UINT(b->GetCheck()) : 0;
}

void CDialog::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    // The range includes both ends. An id to check outside it leaves the whole range unchecked.
    for (int id = nIDFirstButton; id <= nIDLastButton; id++)
        CheckDlgButton(id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
}

// Returns the lowest checked id in the range, or 0 if none is checked.
int CDialog::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    for (int id = nIDFirstButton; id <= nIDLastButton; id++)
        if (IsDlgButtonChecked(id))
            return id;
    return 0;
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl)
        pWndCtrl->SetFocus();
}

// Converts in place with the font size that BuildWindow took from the template, so controls placed
// by hand line up with the template's.
void CDialog::MapDialogRect(CRect* lpRect) const
{
    *lpRect = DialogUnitsToPixels(*lpRect, m_nFontSize);
}
