// The operand-type combo of an operand row on the instruction pages: a new
// source is posted to the page by the combo's ordinal, and for the analog
// sources "A", "AT" and "AQ" a popup beside the combo asks for the reading.
#pragma once

#include "ladder_editor/CAnalogSourcePopup.h"
#include "platform/CComboBox.h"

#include <memory>

class COperandTypeCombo : public CComboBox {
public:
    COperandTypeCombo();
    ~COperandTypeCombo() override;

    int m_nOrdinal = 1;  // set by the page before the first selection
    std::unique_ptr<CAIModeDlg> m_pAIMode;
    std::unique_ptr<CATAQModeDlg> m_pATAQMode;

    // The user's new selection: show or hide the popups, tell the page.
    void OnSelchange();
    // The focus left the combo for `pNewWnd`: hide the popups unless it went
    // into one of them.
    void OnKillFocus(CWnd* pNewWnd) override;
    void HidePopups();
    // The operand a shown popup's choice names, as a source index of the
    // page's list (A, AT, AQ, or DR for the readings kept in a register) and
    // its number; FALSE when no popup is shown or the choice names none.
    BOOL ChosenOperand(int& source, int& number) const;

protected:
    BOOL OnReflectedNotify(UINT nCode) override;

private:
    CPoint PopupPoint() const;
};
