// The text and selection of a single-line edit control with the control's own
// handling of keys, characters and the clipboard, kept apart from any window:
// the validating edits' rules run on it and are tested on it directly, and
// the window only copies its text and selection in before and out after.
#pragma once

#include "platform/CString.h"

#include <deque>

// What the model asks of the window it stands for; without one it records.
class CEditModelHost {
public:
    virtual ~CEditModelHost() = default;
    virtual bool HasWindow() const { return true; }
    virtual bool IsEnabled() const { return true; }
    virtual void Beep() {}
    virtual void ShowMessage(const CString&) {}
    virtual void TakeFocus() {}
    virtual CString GetClipboard() const { return CString(); }
    virtual void SetClipboard(const CString&) {}
    // Brackets a change made from outside the window's input (a new mask, a
    // date set): the window copies its text in before and shows it after.
    virtual void EnterModel() {}
    virtual void LeaveModel() {}
};

// Messages handled by the model, with the numbers of their window messages.
enum : unsigned {
    EM_MSG_SETTEXT = 0x000C,
    EM_MSG_KILLFOCUS = 0x0008,
    EM_MSG_KEYDOWN = 0x0100,
    EM_MSG_CHAR = 0x0102,
    EM_MSG_CUT = 0x0300,
    EM_MSG_COPY = 0x0301,
    EM_MSG_PASTE = 0x0302,
    EM_MSG_CLEAR = 0x0303,
};

class CEditModel {
public:
    CEditModel();
    virtual ~CEditModel() = default;

    // ---- state (byte positions; a selection runs from anchor to caret) ----
    const CString& GetWindowText() const { return m_text; }
    int GetWindowTextLength() const { return m_text.GetLength(); }
    void GetSel(int& nStart, int& nEnd) const;
    int GetAnchor() const { return m_nAnchor; }
    int GetCaret() const { return m_nCaret; }
    // -1 as an end means the end of the text.
    void SetSel(int nStart, int nEnd, bool bNoScroll = false);
    void ReplaceSel(const char* lpszText);
    void SetLimitText(int nMax) { m_nLimit = nMax; }
    // Loads text and selection as the window holds them (no handler runs).
    void Load(const CString& text, int anchor, int caret);

    // ---- messages, handled at once by the class's handlers ----
    long SendKeyDown(unsigned vk);
    long SendChar(unsigned c);
    long SendSetText(const CString& text);
    long SendPaste();
    long SendCut();
    long SendCopy();
    long SendClear();
    long SendKillFocus();
    // A typed key: key down, then its character when it has one.
    void Type(unsigned vk, unsigned c);
    // A key press placed in the input queue, delivered after the handler returns.
    void PostKey(unsigned vk) { m_posted.push_back(vk); }
    // Delivers queued key presses until none is left.
    void DeliverPosted();
    bool HasPosted() const { return !m_posted.empty(); }

    // ---- modifiers of the key being handled ----
    void SetModifiers(bool bShift, bool bControl)
    {
        m_bShift = bShift;
        m_bControl = bControl;
    }
    bool IsShiftDown() const { return m_bShift; }
    bool IsControlDown() const { return m_bControl; }

    // ---- the window's side ----
    void SetHost(CEditModelHost* pHost) { m_pHost = pHost ? pHost : &m_ownHost; }
    CEditModelHost& Host() const { return *m_pHost; }
    void Beep();
    int BeepCount() const { return m_nBeeps; }

    // ---- the edit control's own processing ----
    long DefKeyDown(unsigned vk);
    long DefChar(unsigned c);
    long DefSetText(const CString& text);
    long DefPaste();
    long DefCut();
    long DefCopy();
    long DefClear();

protected:
    // The class's message entries; the model's are the edit control's own.
    virtual long OnKeyDownMsg(unsigned vk) { return DefKeyDown(vk); }
    virtual long OnCharMsg(unsigned c) { return DefChar(c); }
    virtual long OnSetTextMsg(const CString& text) { return DefSetText(text); }
    virtual long OnPasteMsg() { return DefPaste(); }
    virtual long OnCutMsg() { return DefCut(); }
    virtual long OnCopyMsg() { return DefCopy(); }
    virtual long OnClearMsg() { return DefClear(); }
    virtual long OnKillFocusMsg() { return 0; }

private:
    void DeleteSelection();
    // Byte length of the character before or at a position (GBK pairs).
    int CharBefore(int pos) const;
    int CharAt(int pos) const;
    void MoveCaret(int pos);

    CString m_text;
    int m_nAnchor = 0;
    int m_nCaret = 0;
    int m_nLimit = 0;
    bool m_bShift = false;
    bool m_bControl = false;
    int m_nBeeps = 0;
    std::deque<unsigned> m_posted;
    CEditModelHost m_ownHost;
    CEditModelHost* m_pHost;
};

// Printable in the sense of the run-time library's multibyte test: a byte of
// a double-byte character counts as printable.
bool IsPrintableChar(unsigned c);
bool IsDigitChar(unsigned c);
