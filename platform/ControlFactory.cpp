// Template items as widgets: each kind its widget, window object and
// notifications (clicks, edit changes, user selection changes), sent to the
// parent window as WM_COMMAND with the control id and code.
#include "platform/qt/ControlFactory.h"

#include "platform/CButton.h"
#include "platform/CComboBox.h"
#include "platform/CEdit.h"
#include "platform/CIPAddressCtrl.h"
#include "platform/CSliderCtrl.h"
#include "platform/CSpinButtonCtrl.h"
#include "platform/CTabCtrl.h"
#include "platform/CListBox.h"
#include "platform/CProgressCtrl.h"
#include "platform/CStatic.h"
#include "platform/CTreeCtrl.h"
#include "platform/Resources.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>

#include <algorithm>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

// The id goes in the low word, the code in the high word and the window object in LPARAM. The
// receiver is the nearest ancestor that has a window object. SendMessage runs the handler before
// the signal returns. A widget without a window object sends nothing.
void NotifyParent(QWidget* control, UINT code)
{
    CWnd* wnd = CWnd::Impl::FromWidget(control);
    CWnd* parent = CWnd::Impl::FromWidgetOrAncestor(control->parentWidget());
    if (!wnd || !parent)
        return;
    parent->SendMessage(WM_COMMAND, WPARAM(MAKELONG(WORD(wnd->GetDlgCtrlID()), WORD(code))),
                        LPARAM(wnd));
}

namespace {

// Center is tested first, so it wins when both style bits are set.
Qt::Alignment TextAlignment(DWORD style)
{
    if (style & ResStyle::Center)
        return Qt::AlignHCenter | Qt::AlignTop;
    if (style & ResStyle::Right)
        return Qt::AlignRight | Qt::AlignTop;
    return Qt::AlignLeft | Qt::AlignTop;
}

// Which entries are enabled is fixed when the menu opens. Cut, copy, paste and delete go through
// the window object as messages, not straight to the line edit, so that a control class can apply
// its own rules.
void ShowEditMenu(QLineEdit* e, const QPoint& globalAt)
{
    CWnd* wnd = CWnd::Impl::FromWidget(e);
    if (!wnd)
        return;
    QMenu menu;
    const bool bSelection = e->hasSelectedText();
    const bool bWritable = !e->isReadOnly();
    const struct {
        const char* text;
        UINT message;
        bool enabled;
    } items[] = {
        { "Cu&t", WM_CUT, bSelection && bWritable },
        { "&Copy", WM_COPY, bSelection },
        { "&Paste", WM_PASTE, bWritable },
        { "&Delete", WM_CLEAR, bSelection && bWritable },
    };
    for (const auto& item : items) {
        QAction* action = menu.addAction(QString::fromLatin1(item.text));
        action->setEnabled(item.enabled);
        const UINT message = item.message;
        QObject::connect(action, &QAction::triggered, e, [e, message]() {
            // Looked up again when the entry is chosen, so no window pointer from the time the
            // menu was built is used.
            if (CWnd* target = CWnd::Impl::FromWidget(e))
                target->SendMessage(message);
        });
    }
    menu.addSeparator();
    QObject::connect(menu.addAction(QStringLiteral("Select &All")), &QAction::triggered, e,
                     [e]() { e->selectAll(); });
    // exec() returns only when the menu closes, which is why the menu can live on the stack.
    menu.exec(globalAt);
}

QWidget* MakeEdit(const DialogItemTemplate& item, QWidget* parent)
{
    if (item.style & ResStyle::Multiline) {
        auto* e = new QPlainTextEdit(parent);
        e->setPlainText(ToQTextLines(item.text));
        e->setReadOnly(item.style & ResStyle::ReadOnly);
        // Connected after the text is set, so the initial text raises no EN_CHANGE.
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [e]() { NotifyParent(e, EN_CHANGE); });
        return e;
    }
    auto* e = new QLineEdit(ToQString(item.text), parent);
    e->setReadOnly(item.style & ResStyle::ReadOnly);
    if (item.style & ResStyle::Password)
        e->setEchoMode(QLineEdit::Password);
    // The mask drops the top alignment that TextAlignment adds for labels; a one-line edit keeps
    // its text centred vertically.
    e->setAlignment(TextAlignment(item.style) & Qt::AlignHorizontal_Mask);
    QObject::connect(e, &QLineEdit::textChanged, e, [e]() { NotifyParent(e, EN_CHANGE); });
    QObject::connect(e, &QLineEdit::editingFinished, e, [e]() { NotifyParent(e, EN_KILLFOCUS); });
    // Clipboard commands reach the control as messages, so a control with
    // rules of its own sees them; nothing is dropped in behind its back.
    e->setAcceptDrops(false);
    // Without this policy Qt shows its own menu, whose commands act on the line edit directly and
    // bypass the window messages.
    e->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(e, &QWidget::customContextMenuRequested, e,
                     [e](const QPoint& at) { ShowEditMenu(e, e->mapToGlobal(at)); });
    return e;
}

QWidget* MakeButton(const DialogItemTemplate& item, QWidget* parent)
{
    QAbstractButton* b;
    if (item.kind == ControlKind::Check)
        b = new QCheckBox(ToQString(item.text), parent);
    else if (item.kind == ControlKind::Radio)
        b = new QRadioButton(ToQString(item.text), parent);
    else {
        auto* pb = new QPushButton(ToQString(item.text), parent);
        // Qt makes push buttons in a dialog auto-default, so the focused one would take over
        // Enter. Here only the template's DefButton style decides.
        pb->setAutoDefault(false);
        pb->setDefault((item.style & ResStyle::DefButton) != 0);
        b = pb;
    }
    // clicked is not emitted by setChecked(), so a check or radio state set by the program sends
    // no BN_CLICKED.
    QObject::connect(b, &QAbstractButton::clicked, b, [b]() { NotifyParent(b, BN_CLICKED); });
    return b;
}

namespace {

// The dropped list takes the keyboard; a key typed there is offered first
// to the combo's own pre-translation, as it is where the list stays a part
// of the combo, and goes on to the list when nobody takes it.
class ComboListKeys : public QObject {
public:
    // The combo is the filter's parent, so the filter is deleted with it and m_combo does not
    // outlive its target.
    explicit ComboListKeys(QComboBox* combo) : QObject(combo), m_combo(combo) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, e);
        CWnd* owner = CWnd::Impl::FromWidget(m_combo);
        // True stops the key before the list sees it; false, also when the combo has no window
        // object, lets it go on to the list.
        return owner && WndBridge::OfferKeyDown(owner, static_cast<QKeyEvent*>(e));
    }

private:
    QComboBox* m_combo;
};

} // namespace

QWidget* MakeCombo(const DialogItemTemplate& item, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    // The DropDown style is the combo with an edit field; without it the user can only pick from
    // the list.
    c->setEditable((item.style & ResStyle::DropDown) != 0);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->view()->installEventFilter(new ComboListKeys(c));
    // Only the user's choices notify, as on Windows.
    QObject::connect(c, QOverload<int>::of(&QComboBox::activated), c,
                     [c]() { NotifyParent(c, CBN_SELCHANGE); });
    if (c->isEditable())
        QObject::connect(c, &QComboBox::editTextChanged, c, [c]() {
            // editTextChanged also fires when the program or a selection changes the text.
            // Requiring focus in the edit field leaves out changes made while the user is
            // elsewhere. The null test covers a combo made non-editable later.
            if (c->lineEdit() && c->lineEdit()->hasFocus())
                NotifyParent(c, CBN_EDITCHANGE);
        });
    return c;
}

QWidget* MakeList(QWidget* parent)
{
    auto* l = new QListWidget(parent);
    // itemClicked comes from the mouse, so a selection set by the program sends no LBN_SELCHANGE.
    QObject::connect(l, &QListWidget::itemClicked, l, [l]() { NotifyParent(l, LBN_SELCHANGE); });
    QObject::connect(l, &QListWidget::itemDoubleClicked, l, [l]() { NotifyParent(l, LBN_DBLCLK); });
    return l;
}

QWidget* MakePicture(const DialogItemTemplate& item, QWidget* parent)
{
    auto* label = new QLabel(parent);
    const PixelImage* image = item.pictureIsIcon ? ResourceLoadIcon(item.pictureId)
                                                 : ResourceLoadBitmap(item.pictureId);
    // A picture that is not found leaves an empty label, so the control still exists with its id
    // and place.
    if (image)
        label->setPixmap(QPixmap::fromImage(ToQImage(*image)));
    return label;
}

// Builds only the widget, owned by its parent; position, visibility and window object are the
// caller's work. A kind added here needs its matching class in MakeWindowObject, since the two are
// chosen separately and then attached to each other.
QWidget* MakeWidget(const DialogItemTemplate& item, QWidget* parent)
{
    switch (item.kind) {
    case ControlKind::Static: {
        // A QLabel without a buddy would show the mnemonic mark as text, so "&Name:" becomes
        // "Name:".
        auto* label = new QLabel(ToQTextLines(item.text).remove(QLatin1Char('&')), parent);
        label->setAlignment(TextAlignment(item.style));
        label->setWordWrap(true);
        if (item.style & (ResStyle::Border | ResStyle::Sunken))
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return label;
    }
    case ControlKind::Edit:
    case ControlKind::RichEdit: return MakeEdit(item, parent);
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio: return MakeButton(item, parent);
    case ControlKind::GroupBox: {
        auto* g = new QGroupBox(ToQString(item.text), parent);
        // The box is a sibling of the controls drawn inside it, not their parent, so it must let
        // mouse events through to whatever lies beneath.
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        return g;
    }
    case ControlKind::ComboBox: return MakeCombo(item, parent);
    case ControlKind::ListBox: return MakeList(parent);
    case ControlKind::Progress: {
        auto* p = new QProgressBar(parent);
        p->setRange(0, 100);
        p->setValue(0);
        p->setTextVisible(false);
        return p;
    }
    case ControlKind::Picture: return MakePicture(item, parent);
    case ControlKind::Tree: return NewTreeWidget(parent);
    case ControlKind::IpAddress: return NewIpAddressWidget(parent);
    case ControlKind::Tab: return NewTabWidget(parent);
    case ControlKind::Spin: return NewSpinWidget(parent);
    case ControlKind::Slider: return NewSliderWidget(parent);
    default: {
        // Kinds built by later window classes: a plain window that holds the place.
        auto* w = new QWidget(parent);
        return w;
    }
    }
}

// Pairs with MakeWidget: the class returned must suit the widget built for the same kind. Group
// boxes are buttons, as on Windows, and kinds not listed get a plain CWnd.
std::unique_ptr<CWnd> MakeWindowObject(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Static:
    case ControlKind::Picture: return std::make_unique<CStatic>();
    case ControlKind::Edit:
    case ControlKind::RichEdit: return std::make_unique<CEdit>();
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio:
    case ControlKind::GroupBox: return std::make_unique<CButton>();
    case ControlKind::ComboBox: return std::make_unique<CComboBox>();
    case ControlKind::ListBox: return std::make_unique<CListBox>();
    case ControlKind::Progress: return std::make_unique<CProgressCtrl>();
    case ControlKind::Tree: return std::make_unique<CTreeCtrl>();
    case ControlKind::IpAddress: return std::make_unique<CIPAddressCtrl>();
    case ControlKind::Tab: return std::make_unique<CTabCtrl>();
    case ControlKind::Spin: return std::make_unique<CSpinButtonCtrl>();
    case ControlKind::Slider: return std::make_unique<CSliderCtrl>();
    default: return std::make_unique<CWnd>();
    }
}

}  // namespace

// Builds the widget completely before attaching the window object. NotifyParent finds no window
// object until then, so signals raised by the setup never reach the parent as WM_COMMAND. The
// caller owns the returned object.
std::unique_ptr<CWnd> CreateTemplateControl(const DialogItemTemplate& item, QWidget* parent,
                                            const CRect& pixels)
{
    QWidget* w = MakeWidget(item, parent);
    QRect rect = ToQRect(pixels);
    // A combo box template's height is that of its dropped-down list; the
    // box itself is one line high.
    if (item.kind == ControlKind::ComboBox)
        rect.setHeight(std::min(rect.height(), w->sizeHint().height()));
    w->setGeometry(rect);
    // These enclose other controls, so they go to the bottom of the stacking order, where they
    // cannot cover controls created before them.
    if (item.kind == ControlKind::GroupBox || item.kind == ControlKind::Tab)
        w->lower();
    w->setEnabled(!(item.style & ResStyle::Disabled));
    w->setVisible(!(item.style & ResStyle::Hidden));
    // Kept on the widget for GroupRadioButtons, which starts a new group at each radio button that
    // has it.
    w->setProperty("hx5Group", bool(item.style & ResStyle::Group));
    std::unique_ptr<CWnd> wnd = MakeWindowObject(item.kind);
    wnd->GetImpl()->Attach(w);
    wnd->GetImpl()->ctrlId = int(item.id);
    wnd->GetImpl()->style = item.style;
    wnd->GetImpl()->text = item.text;
    return wnd;
}

// Needs the dialog's controls to exist already, since it walks the children in order. Radio
// buttons A (Group), B, C (Group), D become two groups, A with B and C with D, and one choice can
// be made in each.
void GroupRadioButtons(QWidget* dialog)
{
    QButtonGroup* group = nullptr;
    // A copy: each new button group becomes a child of the dialog, which
    // would grow the list under the loop.
    const QObjectList children = dialog->children();
    for (QObject* child : children) {
        auto* radio = qobject_cast<QRadioButton*>(child);
        if (!radio) {
            // Any other control between radio buttons ends the group, so the next radio button
            // starts a new one even without the Group style. Children that are not widgets, such
            // as button groups, do not count.
            if (child->isWidgetType())
                group = nullptr;
            continue;
        }
        if (!group || radio->property("hx5Group").toBool()) {
            group = new QButtonGroup(dialog);
            group->setExclusive(true);
        }
        // Qt's automatic mode treats all radio buttons of one parent as a single set; switched
        // off, only the button group decides which ones exclude each other.
        radio->setAutoExclusive(false);
        group->addButton(radio);
    }
}

// Creates a control for a window object the caller already has, where CreateTemplateControl makes
// both. It returns FALSE before building anything if the object is null or already has a window,
// or if the parent has no widget.
BOOL CreateControlWindow(CWnd* pWnd, ControlKind kind, DWORD dwStyle, DWORD resStyle,
                         const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    QWidget* parent = CWnd::Impl::WidgetOf(pParentWnd);
    if (!pWnd || pWnd->IsWindow() || !parent)
        return FALSE;
    DialogItemTemplate item;
    item.kind = kind;
    item.id = nID;
    // Two sets of style bits are in play: resStyle holds the ResStyle bits that MakeWidget reads,
    // while dwStyle holds the WS_ bits that decide enabling and visibility below and are stored as
    // the window's style.
    item.style = resStyle;
    QWidget* w = MakeWidget(item, parent);
    w->setGeometry(ToQRect(rect));
    // A combo box is one line high; the rectangle's height is its list's.
    if (kind == ControlKind::ComboBox)
        w->resize(w->width(), std::min(w->height(), w->sizeHint().height()));
    w->setEnabled(!(dwStyle & WS_DISABLED));
    // A control created at run time goes above its existing siblings.
    w->raise();
    w->setVisible((dwStyle & WS_VISIBLE) != 0);
    CWnd::Impl* impl = pWnd->GetImpl();
    // Attached last, as in CreateTemplateControl, so the setup above notifies nobody; the id must
    // be in place before the first notification, which carries it.
    impl->Attach(w);
    impl->ctrlId = int(nID);
    impl->style = dwStyle;
    return TRUE;
}
