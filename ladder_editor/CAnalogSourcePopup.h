// The small popups beside an operand-type combo for the analog sources: the
// analog input "A" (10-bit input, 12-bit value or current value) and the
// analog temperature "AT" / analog output "AQ" (plain or in a data
// register). A choice is posted to the page that owns the combo.
#pragma once

#include "platform/CDialog.h"
#include "resources/WindowMessages.h"

#include <vector>

class CAnalogSourcePopup : public CDialog {
public:
    CAnalogSourcePopup(UINT nIDTemplate, int ordinal);

    BYTE m_bShown = 0;
    int m_nIndex = 0;       // the chosen entry of the list
    int m_nOrdinal = 1;     // the owning combo's ordinal on its page
    CWnd* m_pPage = nullptr;

    // Shows the popup (starting at its first option and entry) as a window
    // of its own over the page, its top-left corner at the screen point or
    // moved as little as needed to show it whole on the screen; or hides it.
    void ShowAt(CWnd* page, CPoint at);
    void Hide();
    BOOL OwnsWindow(const CWnd* wnd) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override { Hide(); }
    // A raised frame round the popup, which has no window frame.
    void OnPaint() override;

    // The chosen option, from 1; the texts of the options and of the list.
    virtual int Option() const = 0;
    virtual void SetOption(int option) = 0;
    virtual std::vector<CString> OptionTexts() const = 0;
    virtual std::vector<CString> ListTexts(int option) const = 0;
    virtual CString LabelText(int option, int index) const = 0;

    void OnOption1() { ChooseOption(1); }
    void OnOption2() { ChooseOption(2); }
    void OnOption3() { ChooseOption(3); }
    void OnSelchangeList();

    DECLARE_MESSAGE_MAP()

private:
    void ChooseOption(int option);
    void ShowOptions();
    void FillList();
    void NotifyPage();
};

class CAIModeDlg : public CAnalogSourcePopup {
public:
    enum { READING_10BIT = 1, READING_12BIT = 2, READING_CURRENT = 3 };
    explicit CAIModeDlg(int ordinal = 1);
    int m_nReading = READING_10BIT;

protected:
    int Option() const override { return m_nReading; }
    void SetOption(int option) override { m_nReading = option; }
    std::vector<CString> OptionTexts() const override;
    std::vector<CString> ListTexts(int option) const override;
    CString LabelText(int option, int index) const override;
};

class CATAQModeDlg : public CAnalogSourcePopup {
public:
    enum { KIND_AT = 1, KIND_AQ = 2 };
    explicit CATAQModeDlg(int ordinal = 1);
    int m_nKind = KIND_AT;
    int m_nOption = 1;

protected:
    int Option() const override { return m_nOption; }
    void SetOption(int option) override { m_nOption = option; }
    std::vector<CString> OptionTexts() const override;
    std::vector<CString> ListTexts(int option) const override;
    CString LabelText(int option, int index) const override;
};
