// The modeless "Input Status Tool" of a station frame: shows the I, Q, X, Y
// and Z operands and one range of M and N markers from the station's status
// image, and lets the user switch inputs, keys and markers while the station
// is simulated or monitored.
#pragma once

#include "platform/CDialog.h"
#include "settings/ToolStation.h"

class CFBDFrame;
class CLadderFrame;
class CLadderProgram;
class CProgramBase;

enum : int {
    IST_INPUT_COUNT = 12,
    IST_OUTPUT_COUNT = 8,
    IST_YOUTPUT_COUNT = 12,
    IST_KEY_COUNT = 4,
    IST_ROW_COLUMNS = 16,
    IST_RANGE_COUNT = 8,
};

class CInputStatusToolDlg : public CDialog {
public:
    // The station frame and program the window works on.
    ToolStation m_station;
    explicit CInputStatusToolDlg(CWnd* pParentWnd = nullptr);

    // Bind to the station frame and refresh every button and picture; nothing
    // happens while the window does not exist.
    void UpdateFromLadder(CLadderFrame* pFrame);
    void UpdateFromFBD(CFBDFrame* pFrame);
    // The FBD element named prefix + two hex digits of index + 1 takes the
    // state (an analog input its channel's voltage too).
    void SetFBDInputState(const char* prefix, int index, int state);

    int m_mRange = 0;
    int m_nRange = 0;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Enter and Escape neither close nor hide the window.
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnSelchangeMRange();
    afx_msg void OnSelchangeNRange();

private:
    enum ERow { ROW_NONE, ROW_I, ROW_X, ROW_Z, ROW_M, ROW_N };
    struct Operand {
        ERow row;
        int index; // zero-based operand number
    };

    Operand OperandOfButton(UINT nID) const;
    static int StatusSlot(const Operand& op);
    static char OperandLetter(ERow row);
    int PlainInputCount(int flags) const;
    void Refresh(const CProgramBase& program);
    void ShowButton(UINT nID, int state);
    void ShowRowButtons(UINT firstId, int range, int firstSlot, const CProgramBase& program);
    void ShowRangeColumnZero(UINT firstId, int range);
    void DisableInputsByFlags(int flags);
    // What a click on an operand button does to the station; returns nothing.
    void ClickLadder(CLadderProgram& program, UINT nID, const Operand& op);
    void ClickFbd(CProgramBase& program, UINT nID, const Operand& op);
    // The I09..I0C terminals; FALSE when the click is left to default handling.
    BOOL ClickSharedInput(CProgramBase& program, UINT nID, const Operand& op);
    int Flip(CProgramBase& program, UINT nID, const Operand& op);
    void ForceFbdOperand(const CString& operand, int state);

    CLadderFrame* m_pLadderFrame = nullptr;
    CFBDFrame* m_pFbdFrame = nullptr;

    DECLARE_MESSAGE_MAP()
};

// Sends the force command of one operand bit ("I01", "M2A" ...) to a linked
// ladder station; the exchange's result.
int ForceLadderOperand(CLadderProgram& program, const char* operand, int state);
