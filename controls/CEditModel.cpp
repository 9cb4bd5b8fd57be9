// The edit control's own text handling on a text and a selection: insertion
// over the selection within the length limit, Backspace and Delete by whole
// GBK characters, caret keys with Shift, and the clipboard keys, which go
// through the class's cut, copy and paste entries as the control's do.
#include "controls/CEditModel.h"

#include "platform/CodePage.h"
#include "platform/Types.h"

#include <algorithm>

namespace {

// The control characters an edit control turns into clipboard messages.
const unsigned kCtrlC = 0x03;
const unsigned kCtrlV = 0x16;
const unsigned kCtrlX = 0x18;

}  // namespace

bool IsPrintableChar(unsigned c)
{
    return (c >= 0x20 && c < 0x7F) || (c >= 0x80 && c <= 0xFE);
}

bool IsDigitChar(unsigned c)
{
    return c >= '0' && c <= '9';
}

CEditModel::CEditModel() : m_pHost(&m_ownHost) {}

void CEditModel::GetSel(int& nStart, int& nEnd) const
{
    nStart = std::min(m_nAnchor, m_nCaret);
    nEnd = std::max(m_nAnchor, m_nCaret);
}

void CEditModel::SetSel(int nStart, int nEnd, bool)
{
    const int length = m_text.GetLength();
    if (nStart < 0) {
        // A start of -1 removes the selection, leaving the caret.
        m_nAnchor = m_nCaret;
        return;
    }
    m_nAnchor = std::min(nStart, length);
    m_nCaret = nEnd < 0 ? length : std::min(nEnd, length);
}

void CEditModel::ReplaceSel(const char* lpszText)
{
    DeleteSelection();
    CString insert(lpszText ? lpszText : "");
    if (m_nLimit > 0) {
        const int room = std::max(0, m_nLimit - m_text.GetLength());
        insert = insert.Left(room);
    }
    m_text.Insert(m_nCaret, insert);
    m_nCaret += insert.GetLength();
    m_nAnchor = m_nCaret;
}

void CEditModel::Load(const CString& text, int anchor, int caret)
{
    m_text = text;
    const int length = text.GetLength();
    m_nAnchor = std::clamp(anchor, 0, length);
    m_nCaret = std::clamp(caret, 0, length);
}

// ---- messages ----

long CEditModel::SendKeyDown(unsigned vk) { return OnKeyDownMsg(vk); }
long CEditModel::SendChar(unsigned c) { return OnCharMsg(c); }
long CEditModel::SendSetText(const CString& text) { return OnSetTextMsg(text); }
long CEditModel::SendPaste() { return OnPasteMsg(); }
long CEditModel::SendCut() { return OnCutMsg(); }
long CEditModel::SendCopy() { return OnCopyMsg(); }
long CEditModel::SendClear() { return OnClearMsg(); }
long CEditModel::SendKillFocus() { return OnKillFocusMsg(); }

void CEditModel::Type(unsigned vk, unsigned c)
{
    SendKeyDown(vk);
    if (c)
        SendChar(c);
    DeliverPosted();
}

void CEditModel::DeliverPosted()
{
    // A posted key is a plain key press: no modifier stays down for it.
    while (!m_posted.empty()) {
        const unsigned vk = m_posted.front();
        m_posted.pop_front();
        SetModifiers(false, false);
        SendKeyDown(vk);
        if (IsPrintableChar(vk))
            SendChar(vk);
    }
}

void CEditModel::Beep()
{
    ++m_nBeeps;
    m_pHost->Beep();
}

// ---- the edit control's own processing ----

int CEditModel::CharBefore(int pos) const
{
    if (pos <= 0)
        return 0;
    // Walk from the start: a trail byte alone cannot tell what it is.
    int i = 0;
    int last = 1;
    while (i < pos) {
        last = IsLeadByte(BYTE(m_text[i])) && i + 1 < m_text.GetLength() ? 2 : 1;
        i += last;
    }
    return last;
}

int CEditModel::CharAt(int pos) const
{
    if (pos >= m_text.GetLength())
        return 0;
    return IsLeadByte(BYTE(m_text[pos])) && pos + 1 < m_text.GetLength() ? 2 : 1;
}

void CEditModel::DeleteSelection()
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (end > start)
        m_text.Delete(start, end - start);
    m_nAnchor = m_nCaret = start;
}

void CEditModel::MoveCaret(int pos)
{
    m_nCaret = std::clamp(pos, 0, m_text.GetLength());
    if (!m_bShift)
        m_nAnchor = m_nCaret;
}

long CEditModel::DefKeyDown(unsigned vk)
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    const bool bSelection = end > start;
    switch (vk) {
    case VK_DELETE:
        if (m_bShift)
            return SendCut();
        if (!bSelection)
            m_nCaret = m_nCaret + CharAt(m_nCaret);
        DeleteSelection();
        break;
    case VK_INSERT:
        if (m_bShift)
            return SendPaste();
        if (m_bControl)
            return SendCopy();
        break;
    case VK_LEFT:
        if (bSelection && !m_bShift)
            MoveCaret(start);
        else
            MoveCaret(m_nCaret - CharBefore(m_nCaret));
        break;
    case VK_RIGHT:
        if (bSelection && !m_bShift)
            MoveCaret(end);
        else
            MoveCaret(m_nCaret + CharAt(m_nCaret));
        break;
    case VK_HOME: MoveCaret(0); break;
    case VK_END: MoveCaret(m_text.GetLength()); break;
    default: break;
    }
    return 0;
}

long CEditModel::DefChar(unsigned c)
{
    switch (c) {
    case kCtrlC: return SendCopy();
    case kCtrlV: return SendPaste();
    case kCtrlX: return SendCut();
    case VK_BACK: {
        int start = 0;
        int end = 0;
        GetSel(start, end);
        if (end == start)
            m_nAnchor = m_nCaret - CharBefore(m_nCaret);
        DeleteSelection();
        return 0;
    }
    default: break;
    }
    if (!IsPrintableChar(c))
        return 0;
    const char text[2] = { char(c), 0 };
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (m_nLimit > 0 && m_text.GetLength() - (end - start) >= m_nLimit) {
        Beep();
        return 0;
    }
    ReplaceSel(text);
    return 0;
}

long CEditModel::DefSetText(const CString& text)
{
    m_text = text;
    m_nAnchor = m_nCaret = 0;
    return 1;
}

long CEditModel::DefPaste()
{
    CString clip = m_pHost->GetClipboard();
    // A single-line edit takes the clipboard's text up to its first line end.
    const int lineEnd = clip.FindOneOf("\r\n");
    if (lineEnd >= 0)
        clip = clip.Left(lineEnd);
    ReplaceSel(clip);
    return 0;
}

long CEditModel::DefCut()
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (end > start) {
        m_pHost->SetClipboard(m_text.Mid(start, end - start));
        DeleteSelection();
    }
    return 0;
}

long CEditModel::DefCopy()
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (end > start)
        m_pHost->SetClipboard(m_text.Mid(start, end - start));
    return 0;
}

long CEditModel::DefClear()
{
    DeleteSelection();
    return 0;
}
