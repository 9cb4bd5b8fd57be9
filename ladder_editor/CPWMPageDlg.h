// The P page: a pulse output block P01 or P02. In the pulse width modes
// (1, 3) it edits one of eight pairs T, t and the three inputs that choose
// the active pair; in the pulse train modes (2, 4, 5) the frequency PF and
// the pulse count PN. Each value is a constant or an operand reference.
#pragma once

#include "controls/CValidEdit.h"
#include "ladder_editor/CInstructionPage.h"
#include "ladder_editor/COperandTypeCombo.h"

class CPWMPage : public CInstructionPage {
public:
    CPWMPage();

    // Stores the constants as typed, so Enter keeps what the edits show.
    BOOL TakeRecord() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowRecord() override;
    std::vector<int> LockedControls() const override;
    int ModePicture() override;
    void ShowLiveValues() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnSelchangeMode();
    void OnSelchangePair();
    void OnSelchangeSourceType(int column);
    void OnChangeOperandNumber(int column);
    void OnChangeConstant(int column);
    void OnKillfocusConstant(int column);
    void OnSelchangeInput(int input);
    void OnChangeInputNumber(int input);
    afx_msg LRESULT OnSourceChosenLeft(WPARAM, LPARAM);
    afx_msg LRESULT OnSourceChosenRight(WPARAM, LPARAM);
    afx_msg LRESULT OnAnalogChoiceLeft(WPARAM, LPARAM);
    afx_msg LRESULT OnAnalogChoiceRight(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    int ShownPair() const;
    BYTE* Cell(int column);
    void FillModes();
    void ShowColumn(int column);
    void ShowInput(int input);
    void OnAnalogChoice(int column);
    BOOL StoreConstant(int column);
    void PutBack(int id, const CString& text);

    COperandTypeCombo m_sources[2];
    CMaskEdit m_constants[2];
    CString m_strConstants[2];  // the last accepted texts
    BOOL m_bFilling = FALSE;
};
