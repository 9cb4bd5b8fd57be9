// The window side of the validating edits: input goes to the model with the
// window's text and selection, and the model's result goes back to the
// window. Tab, Enter and Escape stay the dialog's.
#include "controls/CValidEdit.h"

#include "platform/Shell.h"

#include <cstdlib>

namespace {

// The control characters of Ctrl+C, Ctrl+V and Ctrl+X.
unsigned ClipboardChar(UINT vk)
{
    // A letter's key code is its capital in ASCII and its control character is 0x40 less: 'V' is
    // 0x56, so Ctrl+V is 0x16. 0 means no clipboard key.
    switch (vk) {
    case 'C': return 0x03;
    case 'V': return 0x16;
    case 'X': return 0x18;
    default: return 0;
    }
}

}  // namespace

CValidEdit::CValidEdit()
{
    m_model.SetHost(this);
}

void CValidEdit::UseFormat(CEditFormat* pFormat, const EditMessageMap& map)
{
    // Format and model point at each other from here on. The derived classes pass themselves, so
    // both ends live exactly as long as the control.
    pFormat->SetOwner(&m_model);
    m_model.SetFormat(pFormat, map);
}

CString CValidEdit::GetText() const
{
    // Until there is a window the model alone holds the text.
    if (!IsWindow())
        return m_model.GetWindowText();
    CString text;
    GetWindowText(text);
    return text;
}

void CValidEdit::SetText(const CString& text)
{
    SetWindowText(text);
    Redraw();
}

void CValidEdit::Redraw()
{
    m_model.Redraw();
}

void CValidEdit::SetBackgroundColor(COLORREF color)
{
    m_background = color;
    Invalidate();
}

void CValidEdit::SetTextColor(COLORREF color)
{
    m_textColor = color;
    Invalidate();
}

// ---- input ----

void CValidEdit::EnterModel()
{
    // Only the outermost call loads the window's state; a nested one would overwrite what the
    // model has changed so far. The count goes up even without a window, so each call needs its
    // LeaveModel.
    if (m_nDepth++ > 0 || !IsWindow())
        return;
    CString text;
    GetWindowText(text);
    int anchor = 0;
    int caret = 0;
    GetSelAnchor(anchor, caret);
    m_model.Load(text, anchor, caret);
}

void CValidEdit::LeaveModel()
{
    // Posted work runs while the depth is still 1, so calls it makes back into the control nest
    // instead of reloading the old window text.
    if (m_nDepth == 1)
        m_model.DeliverPosted();
    if (--m_nDepth > 0 || !IsWindow())
        return;
    CString shown;
    GetWindowText(shown);
    // The text is written only when it differs, but the selection is set each time, since a key
    // may move just the caret. It comes after the text because setting an edit's text resets the
    // selection.
    if (shown != m_model.GetWindowText())
        DefSetWindowText(m_model.GetWindowText());
    SetSel(m_model.GetAnchor(), m_model.GetCaret());
}

bool CValidEdit::IsDialogKey(UINT nChar) const
{
    // Tab, Enter and Escape have the same values as key codes and as characters (9, 13, 27), so
    // one test serves OnKeyDown and OnChar.
    return nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE;
}

void CValidEdit::OnKeyDown(UINT nChar, UINT, UINT)
{
    // Cleared on every key, so that a mark left by an earlier shortcut cannot swallow a later
    // character.
    m_bClipboardKeyDone = false;
    if (IsDialogKey(nChar)) {
        Default();
        return;
    }
    const bool bControl = GetKeyState(VK_CONTROL) < 0;
    // Ctrl+A selects the whole text, so that what is typed next replaces it.
    if (bControl && nChar == 'A') {
        SetSel(0, -1);
        m_bClipboardKeyDone = true;
        return;
    }
    m_model.SetModifiers(GetKeyState(VK_SHIFT) < 0, bControl);
    const unsigned clip = bControl ? ClipboardChar(nChar) : 0;
    // Key and control character share one Forward, so the model keeps its state between them and
    // the window is updated once.
    Forward([&] {
        m_model.SendKeyDown(nChar);
        // Ctrl+C, V and X act through their control characters as the edit's do.
        if (clip)
            m_model.SendChar(clip);
    });
    m_bClipboardKeyDone = clip != 0;
}

void CValidEdit::OnChar(UINT nChar, UINT, UINT)
{
    if (IsDialogKey(nChar)) {
        Default();
        return;
    }
    // The key down has already done the work of this control character; passing on the 0x16 that
    // follows Ctrl+V would paste a second time.
    if (m_bClipboardKeyDone && nChar < 0x20) {
        m_bClipboardKeyDone = false;
        return;
    }
    Forward([&] { m_model.SendChar(nChar); });
}

void CValidEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    Forward([&] { m_model.SendKillFocus(); });
}

BOOL CValidEdit::OnSetText(const char* lpszText)
{
    Forward([&] { m_model.SendSetText(lpszText); });
    return TRUE;
}

// Messages handled here return the model's own answer, which is read after LeaveModel has updated
// the window. The rest go to CEdit.
LRESULT CValidEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    switch (message) {
    case WM_KEYDOWN: Forward([&] { result = m_model.SendKeyDown(UINT(wParam)); }); return result;
    case WM_CHAR: Forward([&] { result = m_model.SendChar(UINT(wParam)); }); return result;
    case WM_CUT: Forward([&] { result = m_model.SendCut(); }); return result;
    case WM_COPY: Forward([&] { result = m_model.SendCopy(); }); return result;
    case WM_PASTE: Forward([&] { result = m_model.SendPaste(); }); return result;
    case WM_CLEAR: Forward([&] { result = m_model.SendClear(); }); return result;
    case WM_SETTEXT:
        Forward([&] { result = m_model.SendSetText(reinterpret_cast<const char*>(lParam)); });
        return result;
    default: return CEdit::WindowProc(message, wParam, lParam);
    }
}

// ---- the model's window side ----

void CValidEdit::Beep()
{
    MessageBeep(MB_ICONWARNING);
}

void CValidEdit::ShowMessage(const CString& text)
{
    AfxMessageBox(text, MB_ICONWARNING);
}

void CValidEdit::TakeFocus()
{
    SetFocus();
}

CString CValidEdit::GetClipboard() const
{
    return GetClipboardText();
}

void CValidEdit::SetClipboard(const CString& text)
{
    SetClipboardText(text);
}

// ---- the edits ----

CMaskEdit::CMaskEdit(const CString& mask) : CMaskFormat(mask)
{
    // Called from the constructor's body, when the model in CValidEdit and the format part are
    // both constructed.
    UseFormat(this, EditMessageMap());
}

CDecimalMaskEdit::CDecimalMaskEdit(const CString& mask) : CDecimalMaskFormat(mask)
{
    UseFormat(this, EditMessageMap());
}

CHexMaskEdit::CHexMaskEdit(const CString& mask) : CHexMaskFormat(mask)
{
    EditMessageMap map;
    map.filterSetText = false;
    UseFormat(this, map);
}

void CHexMaskEdit::SetText(const CString& text)
{
    // Leaves out the Redraw of CValidEdit::SetText, which would filter the text again. It hides
    // that method without overriding it, so a call through a CValidEdit reference still redraws.
    SetWindowText(text);
}

CNumberEdit::CNumberEdit(int maxWhole, int maxDecimals)
    : CNumberEdit(maxWhole, maxDecimals, EditMessageMap())
{
}

CNumberEdit::CNumberEdit(int maxWhole, int maxDecimals, const EditMessageMap& map)
    : CNumberFormat(maxWhole, maxDecimals)
{
    UseFormat(this, map);
}

namespace {

EditMessageMap IntegerMap()
{
    EditMessageMap map;
    map.keyDownToFormat = false;
    return map;
}

}  // namespace

CIntegerEdit::CIntegerEdit(int maxWhole) : CNumberEdit(maxWhole, 0, IntegerMap()) {}

long CIntegerEdit::GetNumber() const
{
    // atol stops at the first character that is not part of the number: "1,234" would give 1.
    return atol(GetText());
}

CCurrencyEdit::CCurrencyEdit() : CNumberEdit(9, 4)
{
    UseCurrencySettings();
}

CAlnumEdit::CAlnumEdit(int maxLength, const CString& refused) : CAlnumFormat(maxLength, refused)
{
    EditMessageMap map;
    map.keyDownToFormat = false;
    UseFormat(this, map);
}

namespace {

EditMessageMap DateMap()
{
    EditMessageMap map;
    map.pasteToFormat = true;
    map.killFocusToFormat = true;
    return map;
}

}  // namespace

CDateEdit::CDateEdit()
{
    UseFormat(this, DateMap());
}

DateYMD CDateEdit::GetDate()
{
    // Loads the window's present text before the format reads it. The pair must stay matched: a
    // missing LeaveModel would leave the depth raised and later input would no longer reach the
    // window.
    EnterModel();
    const DateYMD date = CDateFormat::GetDate();
    LeaveModel();
    return date;
}
