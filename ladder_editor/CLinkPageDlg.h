// The L page: one of the eight I/O link blocks, which send a run of 1 to 8
// of the controller's bits to the link's W words (the run of words is the
// station's, by its module number) or receive a run of W bits into them.
#pragma once

#include "ladder_editor/CInstructionPage.h"

class CLinkPage : public CInstructionPage {
public:
    CLinkPage();

    int m_nMode = 0;  // the direction of the shown record

protected:
    BOOL OnInitDialog() override;
    void ShowRecord() override;
    std::vector<int> LockedControls() const override;

    void OnSelchangeMode();
    void OnSelchangeCoilNumber();
    void OnSelchangePointCount();
    void OnSelchangeFrom();
    void OnSelchangeTo();
    DECLARE_MESSAGE_MAP()

private:
    // Fills the operand-range list `id`, the point counts and the first
    // operands for the shown record.
    void FillOperandRanges(int id, int count);
    void FillWordRanges(int id, int count, int first, int words);
    BOOL Receiving() const;
    int Highest(char letter) const;
    void ShowAgain(int focus);

    BOOL m_bFilling = FALSE;
};
