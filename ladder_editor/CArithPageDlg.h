// The AS and MD pages: one value block of three operands V1, V2, V3, each a
// constant or a reference, and an error coil. AS gives V1 + V2 - V3, MD
// V1 * V2 / V3; the two pages differ only in their template, kind, the
// constant a fresh operand takes and where their live values are kept.
#pragma once

#include "ladder/LadderSimState.h"
#include "ladder_editor/CInstructionPage.h"
#include "ladder_editor/OperandRows.h"

class CArithPage : public CInstructionPage {
protected:
    CArithPage(UINT nIDTemplate, int kind, int constantOnN);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void ShowRecord() override;
    std::vector<int> LockedControls() const override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The shown block's values while the station runs.
    virtual const SimArithState& LiveValues() const = 0;

private:
    void ShowLiveValues();

    COperandRows m_rows;
};

class CASPage : public CArithPage {
public:
    CASPage();

protected:
    const SimArithState& LiveValues() const override;
};

class CMDPage : public CArithPage {
public:
    CMDPage();

protected:
    const SimArithState& LiveValues() const override;
};
