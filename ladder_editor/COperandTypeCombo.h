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
    BOOL IsPopupShown() const { return m_pAIMode->m_bShown || m_pATAQMode->m_bShown; }
    // The operand the shown popup stands for: the source (an
    // OperandSourceNames index: A, AT, AQ or DR) and its number; the A popup
    // before the AT/AQ one. FALSE when none is shown or its choice is unknown.
    BOOL PopupChoice(int& source, int& number) const;
    // Repaints the shown popup after the page took its choice.
    void RefreshPopups();

protected:
    BOOL OnReflectedNotify(UINT nCode) override;

private:
    CPoint PopupPoint() const;
};
