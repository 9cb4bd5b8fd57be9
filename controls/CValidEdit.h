// The validating edit controls of the parameter dialogs. Each is an edit
// control whose rules live in a model of its text and selection (see
// CEditFormat.h): the window forwards every key, character, clipboard
// command and text set to the model and shows what the model leaves.
#pragma once

#include "controls/CAlnumFormat.h"
#include "controls/CDateFormat.h"
#include "controls/CEditFormat.h"
#include "controls/CMaskFormat.h"
#include "controls/CNumberFormat.h"
#include "platform/CEdit.h"

class CValidEdit : public CEdit, protected CEditModelHost {
public:
    CValidEdit();

    CString GetText() const;
    // Sets the window text (through the set-text filter), then Redraw.
    void SetText(const CString& text);
    // Re-filters the text to its valid form when there is a window.
    virtual void Redraw();
    virtual CString GetValidText() const { return m_model.GetValidText(); }

    void SetBackgroundColor(COLORREF color);
    COLORREF GetBackgroundColor() const { return m_background; }
    void SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }

    CValidEditModel& Model() { return m_model; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    BOOL OnSetText(const char* lpszText) override;

    // Binds a format part of the derived class to the model.
    void UseFormat(CEditFormat* pFormat, const EditMessageMap& map);

    // ---- the model's window side ----
    bool HasWindow() const override { return IsWindow(); }
    bool IsEnabled() const override { return IsWindowEnabled(); }
    void Beep() override;
    void ShowMessage(const CString& text) override;
    void TakeFocus() override;
    CString GetClipboard() const override;
    void SetClipboard(const CString& text) override;
    void EnterModel() override;
    void LeaveModel() override;

private:
    // Copies the window's text and selection in, runs, and shows the result.
    template <class F> void Forward(F&& run)
    {
        EnterModel();
        run();
        LeaveModel();
    }
    bool IsDialogKey(UINT nChar) const;

    CValidEditModel m_model;
    int m_nDepth = 0;
    bool m_bClipboardKeyDone = false;
    COLORREF m_background = RGB(255, 255, 255);
    COLORREF m_textColor = 0;
};

class CMaskEdit : public CValidEdit, public CMaskFormat {
public:
    explicit CMaskEdit(const CString& mask = CString());
    using CMaskFormat::GetValidText;
};

class CDecimalMaskEdit : public CValidEdit, public CDecimalMaskFormat {
public:
    explicit CDecimalMaskEdit(const CString& mask = CString());
    using CDecimalMaskFormat::GetValidText;
};

class CHexMaskEdit : public CValidEdit, public CHexMaskFormat {
public:
    explicit CHexMaskEdit(const CString& mask = CString());
    using CHexMaskFormat::GetValidText;
    // Shows the text unchanged: a hexadecimal edit does not filter set text.
    void SetText(const CString& text);
};

class CNumberEdit : public CValidEdit, public CNumberFormat {
public:
    explicit CNumberEdit(int maxWhole = 9, int maxDecimals = 4);
    using CNumberFormat::GetValidText;
    using CNumberFormat::SetMask;

protected:
    CNumberEdit(int maxWhole, int maxDecimals, const EditMessageMap& map);
};

// Integers: the Delete key is the edit control's own.
class CIntegerEdit : public CNumberEdit {
public:
    explicit CIntegerEdit(int maxWhole = 9);
    // The text's leading number with an optional sign; 0 when there is none.
    long GetNumber() const;
};

// Amounts: a number edit of 9 whole digits set up from the locale's
// currency settings; no dialog uses one yet.
class CCurrencyEdit : public CNumberEdit {
public:
    CCurrencyEdit();
};

// Free text of a maximum length without the refused characters; the keys
// are the edit control's own.
class CAlnumEdit : public CValidEdit, public CAlnumFormat {
public:
    explicit CAlnumEdit(int maxLength = 0, const CString& refused = CString());
    using CAlnumFormat::GetValidText;
};

// Dates with the checks of the format's flags when the edit loses the focus.
class CDateEdit : public CValidEdit, public CDateFormat {
public:
    CDateEdit();
    using CDateFormat::GetValidText;
    // The date of the window's text (its valid form while it is not valid).
    DateYMD GetDate();
};
