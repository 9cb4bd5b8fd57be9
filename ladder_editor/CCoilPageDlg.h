// The plain coil pages Q, Y, M, N and K: a number and an output type
// ("-[", "Set", "Reset", "P"), no parameter table. They differ only in
// template, kind and how many numbers the station has.
#pragma once

#include "ladder_editor/CInstructionPage.h"

class CCoilPage : public CInstructionPage {
public:
    CCoilPage(UINT nIDTemplate, int kind, int largest);
    BOOL HasOutputType() const override { return TRUE; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<int> LockedControls() const override;
    afx_msg void OnOutputType(UINT id);
    DECLARE_MESSAGE_MAP()
};

// The number of M and N coils: 63 on a narrow model, else 127.
int MarkerCoilCount(const CLadderProgram* program);

class CQCoilPage : public CCoilPage {
public:
    CQCoilPage();
};
class CYCoilPage : public CCoilPage {
public:
    CYCoilPage();
};
class CKCoilPage : public CCoilPage {
public:
    CKCoilPage();
};
// M and N lists follow the station's model, read when the page opens. The
// special markers M31 to M3F are described under the number.
class CMCoilPage : public CCoilPage {
public:
    explicit CMCoilPage(const CLadderProgram* program);
    void SelectNumber(int n) override;
};
class CNCoilPage : public CCoilPage {
public:
    explicit CNCoilPage(const CLadderProgram* program);
};
