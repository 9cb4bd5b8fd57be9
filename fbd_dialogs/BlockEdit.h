// What the openers of the block dialogs share: the element being edited with
// its program, and the moves of names and numbers an OK makes. Each kind's
// opener (fill the dialog, run it, write the answers back) sits beside its
// dialog in <Dialog>_Edit.cpp; FbdBlockEditors.cpp maps kinds to openers.
#pragma once

#include "fbd/BlockNumbers.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "link/CBlockNameTable.h"

class CBlockNameDlg;
class CWnd;

namespace blockedit {

struct EditContext {
    CWnd* parent;
    CFBDProgram& program;
    CItemBase& item;
    BOOL& hmiNamesChanged;

    BOOL Simulating() const { return program.m_bSimulating != 0; }
    BOOL Live() const { return program.m_bSimulating || program.m_bMonitoring; }
    CBlockKindEntry* Kind() const
    {
        return program.m_pBlockNames ? BlockKindOf(*program.m_pBlockNames, item.m_nType) : nullptr;
    }
};

// The element takes the new name of its kind: pins and wires follow, the old
// number is given back and the new one taken.
void MoveName(EditContext& c, CBlockKindEntry* kind, int oldIndex, const CString& newName);
// The name dialog's common members from the element and the program.
void FillNameDialog(EditContext& c, CBlockNameDlg& d);
// A block number as the dialogs show it: two hex digits.
CString NumberText(int n);
// A numbered block gives back its numbers and takes the new ones.
void MoveNumbers(EditContext& c, const int* oldNumbers, int oldCount, const int* newNumbers, int newCount);
void MoveBlockNumber(EditContext& c, int& number, int newNumber);

// The openers, one a dialog: each answers the dialog's result.
int OpenOperand(EditContext& c);
int OpenMarker(EditContext& c);
int OpenNaq(EditContext& c);
int OpenHmi(EditContext& c);
int OpenHsInput(EditContext& c);
int OpenAinput(EditContext& c);
int OpenV(EditContext& c);
int OpenLogic(EditContext& c);
int OpenHigh(EditContext& c);
int OpenLow(EditContext& c);
int OpenBL(EditContext& c);
int OpenTimer(EditContext& c);
int OpenRtc(EditContext& c);
int OpenPwm(EditContext& c);
int OpenLg(EditContext& c);
int OpenLink(EditContext& c);
int OpenShift(EditContext& c);
int OpenFilter(EditContext& c);
int OpenCounter(EditContext& c);
int OpenDr(EditContext& c);
int OpenAs(EditContext& c);
int OpenMd(EditContext& c);
int OpenMx(EditContext& c);
int OpenPid(EditContext& c);
int OpenAq(EditContext& c);
int OpenCompare(EditContext& c);
int OpenMu(EditContext& c);
int OpenRamp(EditContext& c);

} // namespace blockedit
