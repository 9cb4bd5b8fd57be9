// The G page: an analog comparator's mode and its operands Ax, Ay (each a
// constant dd.dd or a reference) and Ref (a packed cell, or in the max/min
// mode the choice of maximum, minimum or current value).
#pragma once

#include "controls/CValidEdit.h"
#include "ladder_editor/CInstructionPage.h"
#include "ladder_editor/COperandTypeCombo.h"

class CAnalogComparePage : public CInstructionPage {
public:
    CAnalogComparePage();

    // The mode and base are copies of the record's nibbles, replaced at each ShowRecord; changes
    // go to the record first.
    int m_nMode = 1;
    int m_nBase = 2;
    // 0 maximum, 1 minimum, 2 current value, as stored in the first byte of Ref.
    int m_nMaxMin = 0;
    CString m_strPreset = "00.00";
    CString m_strAxNumber, m_strAyNumber, m_strSettingNumber;
    CString m_strAxValue = "0000", m_strAyValue = "0000";
    // Empty unless the station runs; Ay's also stays empty from mode 4 on.
    CString m_strAxCurrent, m_strAyCurrent;
    CRect m_rcPicture;

    void SelectNumber(int n) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowRecord() override;
    std::vector<int> LockedControls() const override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;

    void OnSelchangeMode();
    void OnSelchangeBase();
    void OnChangeOperandNumber(int operand);
    void OnChangeOperandValue(int operand);
    void OnMaxMin(int choice);
    // These handlers ignore the message parameters: the message number alone tells the operand.
    LRESULT OnSelchangeAxType(WPARAM, LPARAM) { return OnSourceChange(AX); }
    LRESULT OnSelchangeAyType(WPARAM, LPARAM) { return OnSourceChange(AY); }
    LRESULT OnSelchangeSettingType(WPARAM, LPARAM) { return OnSourceChange(REF); }
    LRESULT OnAxPopup(WPARAM, LPARAM) { return OnPopupResult(AX); }
    LRESULT OnAyPopup(WPARAM, LPARAM) { return OnPopupResult(AY); }
    LRESULT OnSettingPopup(WPARAM, LPARAM) { return OnPopupResult(REF); }
    DECLARE_MESSAGE_MAP()

private:
    // Used as indexes into the control tables, m_sources and m_values, so the values must stay 0
    // to 2 in this order.
    enum { AX = 0, AY = 1, REF = 2 };
    LRESULT OnSourceChange(int operand);
    LRESULT OnPopupResult(int operand);
    void ShowReference();
    void ShowOperand(int operand);
    void ApplyModeRules();
    // Called at the end of ShowRecord, so its live preset replaces the stored one.
    void ShowLiveValues();
    void WriteReference(int source, int number);
    CString* NumberText(int operand);
    BOOL Series3() const;

    // Attached to their controls in DoDataExchange, one per operand.
    COperandTypeCombo m_sources[3];
    CDecimalMaskEdit m_values[3];
};
