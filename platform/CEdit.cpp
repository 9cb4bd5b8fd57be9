// Edit controls; selections count GBK bytes, as the system's texts do.
#include "platform/CEdit.h"

#include "platform/qt/ControlFactory.h"
#include "platform/qt/QtBridge.h"
#include "platform/qt/WndImpl.h"

#include <QLineEdit>
#include <QPlainTextEdit>

// Carries edit calls over to the Qt widget behind the window, a QLineEdit or a QPlainTextEdit.
// Callers count GBK bytes while Qt counts UTF-16 units, so SetSel and GetSel convert through the
// two helpers below. Selection, length limit and the clipboard messages act on QLineEdit only;
// ReplaceSel and SetReadOnly serve both kinds.
IMPLEMENT_DYNAMIC(CEdit, CWnd)

BOOL CEdit::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    DWORD resStyle = 0;
    // Centre is tested first and wins when both alignment bits are set.
    if (dwStyle & ES_CENTER)
        resStyle |= ResStyle::Center;
    else if (dwStyle & ES_RIGHT)
        resStyle |= ResStyle::Right;
    return CreateControlWindow(this, ControlKind::Edit, dwStyle, resStyle, rect, pParentWnd, nID);
}

namespace {

// Character index of a GBK byte offset and back, over the widget's text.
int CharIndexOf(const QString& text, int bytes)
{
    if (bytes < 0)
        return int(text.size());
    int used = 0;
    for (int i = 0; i < text.size(); i++) {
        // ASCII counts one byte, anything else two. For a letter, a Chinese character and a
        // letter, offset 3 gives index 2; offset 2, inside the double-byte character, also moves
        // on to 2. Offsets past the end give the text's length.
        if (used >= bytes)
            return i;
        used += text[i].unicode() < 0x80 ? 1 : 2;
    }
    return int(text.size());
}

int ByteOffsetOf(const QString& text, int chars)
{
    return FromQString(text.left(chars)).GetLength();
}

}  // namespace

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL)
{
    auto* e = qobject_cast<QLineEdit*>(Impl::WidgetOf(this));
    if (!e)
        return;
    QString text = e->text();
    int start = CharIndexOf(text, nStartChar);
    int end = CharIndexOf(text, nEndChar);
    // When the end lies before the start the length is negative, and Qt then puts the caret at the
    // lower end.
    e->setSelection(start, end - start);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    nStartChar = nEndChar = 0;
    auto* e = qobject_cast<QLineEdit*>(Impl::WidgetOf(this));
    if (!e)
        return;
    QString text = e->text();
    // QLineEdit reports -1 as the selection start when nothing is selected, so the caret stands in
    // for an empty range.
    int start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
    int length = e->hasSelectedText() ? int(e->selectedText().size()) : 0;
    nStartChar = ByteOffsetOf(text, start);
    nEndChar = ByteOffsetOf(text, start + length);
}

void CEdit::ReplaceSel(const char* lpszNewText, BOOL)
{
    QWidget* w = Impl::WidgetOf(this);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->insert(ToQString(lpszNewText));
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
        pe->insertPlainText(ToQTextLines(lpszNewText));
}

void CEdit::SetLimitText(UINT nMax)
{
    // Zero brings back 32767, QLineEdit's own default.
    if (auto* e = qobject_cast<QLineEdit*>(Impl::WidgetOf(this)))
        e->setMaxLength(nMax ? int(nMax) : 32767);
}

void CEdit::GetSelAnchor(int& nAnchor, int& nCaret) const
{
    nAnchor = nCaret = 0;
    auto* e = qobject_cast<QLineEdit*>(Impl::WidgetOf(this));
    if (!e)
        return;
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // GetSel returns the range in ascending order, so the direction comes from the cursor. In
    // ASCII text, 2 to 5 selected backwards has the cursor at 2, giving anchor 5 and caret 2.
    const bool caretAtStart = e->hasSelectedText() && e->cursorPosition() == e->selectionStart();
    nAnchor = caretAtStart ? end : start;
    nCaret = caretAtStart ? start : end;
}

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* e = qobject_cast<QLineEdit*>(Impl::WidgetOf(this));
    switch (message) {
    case WM_CUT: if (e) e->cut(); return 0;
    case WM_COPY: if (e) e->copy(); return 0;
    case WM_PASTE: if (e) e->paste(); return 0;
    case WM_CLEAR: if (e) e->del(); return 0;
    case WM_SETTEXT: SetWindowText(reinterpret_cast<const char*>(lParam)); return TRUE;
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

BOOL CEdit::SetReadOnly(BOOL bReadOnly)
{
    // FALSE means that there is no widget of either kind, not that the state was unchanged.
    QWidget* w = Impl::WidgetOf(this);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(bReadOnly);
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
        pe->setReadOnly(bReadOnly);
    else
        return FALSE;
    return TRUE;
}
