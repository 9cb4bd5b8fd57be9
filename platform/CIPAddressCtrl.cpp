// The IP address control as four small line edits in one frame, each taking
// at most three digits of a value up to 255.
#include "platform/CIPAddressCtrl.h"

#include "platform/qt/ControlFactory.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

// Presents an address as four line edits in a frame, which NewIpAddressWidget builds and the
// control's methods find again by object name. Typed keys pass first through the FieldKeys event
// filter, which moves between fields or replaces text, and what it lets through is edited by the
// field under its OctetValidator. The field texts are the sole store of the value: reading
// converts them on each call, and a changed text notifies the parent with EN_CHANGE. Without a
// widget the setters do nothing and the getters report a blank address.
IMPLEMENT_DYNAMIC(CIPAddressCtrl, CWnd)

namespace {

// Fields are looked up by this name, so the widget builder and the lookups must use the same one.
// The search returns them in creation order, which makes index 0 the leftmost field.
const char kFieldName[] = "hx5IpField";

// Empty, or one to three digits of a value up to 255; nothing else.
class OctetValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Invalid makes the line edit refuse the keystroke, so "25" followed by "6" stays "25".
    // isDigit also accepts digits of other scripts, hence the extra comparison with '9'. Leading
    // zeros pass: "007" is acceptable.
    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return Acceptable;
        if (input.size() > 3)
            return Invalid;
        for (QChar c : input)
            if (!c.isDigit() || c.unicode() > '9')
                return Invalid;
        return input.toInt() <= 255 ? Acceptable : Invalid;
    }
};

// Moves between the fields the way a dotted address is typed: a digit
// replaces a field's placeholder "0", a fourth digit goes on into the next
// field, and "." after a filled field moves on once.
class FieldKeys : public QObject {
public:
    FieldKeys(QList<QLineEdit*> fields, QObject* parent) : QObject(parent), m_fields(fields) {}

    // True swallows the key, false hands it to the line edit. The cast below relies on the filter
    // being installed on the fields alone.
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* field = static_cast<QLineEdit*>(obj);
        const int index = int(m_fields.indexOf(field));
        auto* ke = static_cast<QKeyEvent*>(e);
        const bool atStart = field->cursorPosition() == 0 && !field->hasSelectedText();
        const bool atEnd = field->cursorPosition() == field->text().size();
        const QString text = ke->text();
        if (text.size() == 1 && text[0].isDigit() && text[0].unicode() <= '9')
            return TypeDigit(index, text[0]);
        // A field just entered (its text selected whole) stays: one point moves once.
        if (text == QLatin1String(".") || ke->key() == Qt::Key_Space) {
            if (!field->text().isEmpty() && field->selectedText() != field->text())
                Focus(index + 1, 0);
            // Swallowed whether or not the focus moved, so neither key ever reaches the field's
            // text.
            return true;
        }
        // At the start of a field Backspace just steps to the end of the previous one; no digit is
        // deleted by the same press.
        if (ke->key() == Qt::Key_Backspace && atStart)
            return Focus(index - 1, -1);
        if (ke->key() == Qt::Key_Left && atStart)
            return Focus(index - 1, -1);
        if (ke->key() == Qt::Key_Right && atEnd)
            return Focus(index + 1, 0);
        return false;
    }

private:
    // The digit into field `index`; a full field hands it to the next one.
    bool TypeDigit(int index, QChar digit)
    {
        QLineEdit* field = m_fields[index];
        // An empty field also matches, as its text and its selection are both empty. setText does
        // not consult the validator, but a single digit is valid anyway.
        const bool replaceAll = field->text() == QLatin1String("0")
                             || field->selectedText() == field->text();
        if (replaceAll) {
            field->setText(QString(digit));
            return true;
        }
        const bool full = field->text().size() >= 3 && !field->hasSelectedText()
                       && field->cursorPosition() == field->text().size();
        if (full) {
            if (index + 1 < m_fields.size()) {
                Focus(index + 1, 0);
                // Focus has just selected the next field's whole text, so this call takes the
                // replaceAll branch and the recursion ends after one step: "1" typed after "192"
                // replaces the next field with "1". In the last field the digit is dropped.
                TypeDigit(index + 1, digit);
            }
            return true;
        }
        return false;  // the field's own editing, judged by its validator
    }

    bool Focus(int index, int cursor)
    {
        // A move past either end still counts as handled, so the key is swallowed and the cursor
        // stays where it is.
        if (index < 0 || index >= m_fields.size())
            return true;
        QLineEdit* next = m_fields[index];
        next->setFocus(Qt::OtherFocusReason);
        // A negative cursor means the end of the text, for moving back; otherwise the whole text
        // is selected, so that the next digit typed replaces it.
        if (cursor < 0)
            next->setCursorPosition(int(next->text().size()));
        else
            next->selectAll();
        return true;
    }

    QList<QLineEdit*> m_fields;
};

QList<QLineEdit*> FieldsOf(const CWnd* wnd)
{
    QWidget* w = CWnd::Impl::WidgetOf(wnd);
    return w ? w->findChildren<QLineEdit*>(kFieldName) : QList<QLineEdit*>();
}

}  // namespace

QWidget* NewIpAddressWidget(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    frame->setAutoFillBackground(true);
    frame->setBackgroundRole(QPalette::Base);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    QList<QLineEdit*> fields;
    for (int i = 0; i < 4; i++) {
        if (i > 0)
            layout->addWidget(new QLabel(QStringLiteral("."), frame));
        auto* field = new QLineEdit(frame);
        field->setObjectName(kFieldName);
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setValidator(new OctetValidator(field));
        field->setAcceptDrops(false);
        field->setContextMenuPolicy(Qt::NoContextMenu);
        layout->addWidget(field, 1);
        fields.append(field);
    }
    // Created after the loop because the filter takes its own copy of the list, which must hold
    // all four fields by then. The frame is its parent and deletes it.
    auto* keys = new FieldKeys(fields, frame);
    for (QLineEdit* field : fields) {
        field->installEventFilter(keys);
        // textChanged also fires for setText, so SetAddress can notify the parent up to four
        // times, once for each field whose text really changes.
        QObject::connect(field, &QLineEdit::textChanged, frame, [frame]() { NotifyParent(frame, EN_CHANGE); });
    }
    // Focus given to the control as a whole goes to its first field.
    frame->setFocusProxy(fields[0]);
    return frame;
}

BOOL CIPAddressCtrl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControlWindow(this, ControlKind::IpAddress, dwStyle, 0, rect, pParentWnd, nID);
}

void CIPAddressCtrl::SetAddress(BYTE nField0, BYTE nField1, BYTE nField2, BYTE nField3)
{
    const BYTE values[4] = { nField0, nField1, nField2, nField3 };
    const QList<QLineEdit*> fields = FieldsOf(this);
    for (int i = 0; i < fields.size() && i < 4; i++)
        fields[i]->setText(QString::number(values[i]));
}

void CIPAddressCtrl::SetAddress(DWORD dwAddress)
{
    // The first field is the highest byte: 0x01020304 sets 1, 2, 3 and 4 from left to right.
    SetAddress(BYTE(dwAddress >> 24), BYTE(dwAddress >> 16), BYTE(dwAddress >> 8), BYTE(dwAddress));
}

// An empty field yields 0 but is not counted, so the result tells a blank from a typed zero: "1",
// "", "3", "4" gives 1, 0, 3, 4 and returns 3.
int CIPAddressCtrl::GetAddress(BYTE& nField0, BYTE& nField1, BYTE& nField2, BYTE& nField3) const
{
    BYTE* out[4] = { &nField0, &nField1, &nField2, &nField3 };
    const QList<QLineEdit*> fields = FieldsOf(this);
    int filled = 0;
    for (int i = 0; i < 4; i++) {
        const QString text = i < fields.size() ? fields[i]->text() : QString();
        *out[i] = BYTE(text.toInt());
        filled += text.isEmpty() ? 0 : 1;
    }
    return filled;
}

int CIPAddressCtrl::GetAddress(DWORD& dwAddress) const
{
    BYTE f[4];
    const int filled = GetAddress(f[0], f[1], f[2], f[3]);
    // The bytes are widened before shifting; a BYTE would be promoted to signed int, and 128 or
    // more shifted by 24 does not fit there.
    dwAddress = (DWORD(f[0]) << 24) | (DWORD(f[1]) << 16) | (DWORD(f[2]) << 8) | f[3];
    return filled;
}

BOOL CIPAddressCtrl::IsBlank() const
{
    BYTE f[4];
    // Four typed zeros are an address, not a blank, because filled fields are counted and not
    // their values.
    return GetAddress(f[0], f[1], f[2], f[3]) == 0;
}

void CIPAddressCtrl::ClearAddress()
{
    for (QLineEdit* field : FieldsOf(this))
        field->clear();
}

void CIPAddressCtrl::SetFieldFocus(WORD nField)
{
    const QList<QLineEdit*> fields = FieldsOf(this);
    // nField is unsigned, so this one test covers the range; a number past the last field is
    // ignored.
    if (nField < fields.size()) {
        fields[nField]->setFocus(Qt::OtherFocusReason);
        fields[nField]->selectAll();
    }
}

BOOL CIPAddressCtrl::ParseDotted(const char* lpszText, BYTE out[4])
{
    const QStringList parts = QString::fromLatin1(lpszText ? lpszText : "").split(QLatin1Char('.'));
    if (parts.size() != 4)
        return FALSE;
    BYTE values[4];
    for (int i = 0; i < 4; i++) {
        bool ok = false;
        const int value = parts[i].toInt(&ok);
        // split keeps empty parts, so "1..3.4" does have four and fails here on the second. The
        // length test rejects "0001", which toInt would accept as 1.
        if (!ok || parts[i].isEmpty() || parts[i].size() > 3 || value < 0 || value > 255)
            return FALSE;
        values[i] = BYTE(value);
    }
    // Copied only once all four parts have passed, so a failed parse leaves the caller's array
    // untouched.
    std::copy(values, values + 4, out);
    return TRUE;
}

// ---- window text of the control, for the window base ----

bool IpAddressWindowText(QWidget* w, CString& text)
{
    const QList<QLineEdit*> fields = w->findChildren<QLineEdit*>(kFieldName);
    // False means the widget is not an address control and text is left alone; true means the text
    // was produced here.
    if (fields.size() != 4)
        return false;
    text.Empty();
    for (int i = 0; i < 4; i++)
        text.AppendFormat(i ? ".%d" : "%d", fields[i]->text().toInt());
    return true;
}

bool IpAddressSetWindowText(QWidget* w, const CString& text)
{
    const QList<QLineEdit*> fields = w->findChildren<QLineEdit*>(kFieldName);
    // False again means a different kind of widget. A refused text returns true all the same,
    // since the control has dealt with it.
    if (fields.size() != 4)
        return false;
    BYTE values[4];
    // A text that is no address leaves the fields as they were.
    if (!CIPAddressCtrl::ParseDotted(text, values))
        return true;
    for (int i = 0; i < 4; i++)
        fields[i]->setText(QString::number(values[i]));
    return true;
}
