// The validating edit's shared handling and the base of its format objects.
// A format holds the character rules of one kind of value; the model holds
// the edit's text, selection and the base's cut, clear, paste and set-text
// handling, which re-filter the text through the active format.
#pragma once

#include "controls/CEditModel.h"

class CEditFormat;

// Which of a class's messages go to its format; the others get the edit
// control's own handling (cut, clear and set-text the base's unless noted).
struct EditMessageMap {
    bool charToFormat = true;
    bool keyDownToFormat = true;
    bool pasteToFormat = false;
    bool filterSetText = true;
    bool killFocusToFormat = false;
};

class CValidEditModel : public CEditModel {
public:
    // The active format (not owned) and the message map of the edit class.
    void SetFormat(CEditFormat* pFormat, const EditMessageMap& map);
    void SetActiveFormat(CEditFormat* pFormat) { m_pFormat = pFormat; }
    CEditFormat* GetFormat() const { return m_pFormat; }

    // The text in its valid form: the active format's, else the text itself.
    CString GetValidText() const;
    // Re-filters the text when there is a window.
    void Redraw();
    // The hook asked before each character is entered; every edit accepts.
    bool CanAcceptChar(unsigned) const { return true; }
    // The base's paste: paste, then the valid form with the old selection back.
    long BasePaste();

protected:
    long OnKeyDownMsg(unsigned vk) override;
    long OnCharMsg(unsigned c) override;
    long OnSetTextMsg(const CString& text) override;
    long OnPasteMsg() override;
    long OnCutMsg() override;
    long OnClearMsg() override;
    long OnKillFocusMsg() override;

private:
    CEditFormat* m_pFormat = nullptr;
    EditMessageMap m_map;
};

class CEditFormat {
public:
    virtual ~CEditFormat() = default;

    virtual CString GetValidText() const = 0;
    virtual void OnChar(unsigned c) = 0;
    // Default: the edit control's own handling of the key.
    virtual void OnKeyDown(unsigned vk);
    // Default: the base's paste.
    virtual long OnPaste();
    virtual void OnKillFocus() {}

    void SetOwner(CValidEditModel* pOwner) { m_pOwner = pOwner; }
    CValidEditModel& Owner() const { return *m_pOwner; }

protected:
    void RedrawOwner();
    bool OwnerCanAcceptChar(unsigned c) const { return m_pOwner->CanAcceptChar(c); }
    // The edit control inserts the character at the caret itself.
    void PassCharToOwner(unsigned c) { m_pOwner->DefChar(c); }
    // Selects (start, end) and replaces the selection with one character.
    void ReplaceRange(int nStart, int nEnd, unsigned c);

private:
    CValidEditModel* m_pOwner = nullptr;
};
