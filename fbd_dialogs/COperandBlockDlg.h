// The dialogs of the operand elements (inputs, outputs, markers, keys,
// network points, H, the high-speed, analog and temperature inputs): a
// name list of the element's kind and the symbol, one row per kind; five
// kinds add one value of their own.
#pragma once

#include "controls/CValidEdit.h"
#include "fbd_dialogs/CBlockNameDlg.h"

struct OperandDlgRow {
    int type;          // EElemType
    UINT templateId;
    int symbolId;
    BOOL rebuildsHmi;  // the HMI screens may show names of the kind
};

// The row of an operand element type, or null.
const OperandDlgRow* FindOperandDlgRow(int type);

class COperandBlockDlg : public CBlockNameDlg {
public:
    explicit COperandBlockDlg(const OperandDlgRow& row, CWnd* pParentWnd = nullptr);
};

// M: the special markers M31-M3F are described below the list.
class CMarkerBlockDlg : public COperandBlockDlg {
public:
    using COperandBlockDlg::COperandBlockDlg;
    CString m_strNote;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void AfterSelchange() override;
    BOOL OnInitDialog() override;
};

// NQ: the preset value 0-9999, fixed while its input is wired.
class CNAQBlockDlg : public COperandBlockDlg {
public:
    using COperandBlockDlg::COperandBlockDlg;
    CMaskEdit m_editPreset;
    int m_nPreset = 0;
    int m_bInputConnected = 0;
    CString m_strPreset;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void AfterSelchange() override;
    BOOL ReadOwnFields() override;
    void OnChangePreset();
    DECLARE_MESSAGE_MAP()
};

// H: whether the screen is shown (mode 0) or not (mode 1).
class CHMIBlockDlg : public COperandBlockDlg {
public:
    using COperandBlockDlg::COperandBlockDlg;
    CComboBox m_cbMode;
    int m_nMode = 0;
    CString m_strModeText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitOwnControls() override;
    void OnSelchangeMode();
    DECLARE_MESSAGE_MAP()
};

// HS-I: the set-point 1-1000.
class CHSInputBlockDlg : public COperandBlockDlg {
public:
    using COperandBlockDlg::COperandBlockDlg;
    CMaskEdit m_editSetpoint;
    int m_nSetpoint = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitOwnControls() override;
    BOOL ReadOwnFields() override;
};

// Ai: the input value in volts and where the channel's raw data are kept.
class CAnalogInputBlockDlg : public COperandBlockDlg {
public:
    using COperandBlockDlg::COperandBlockDlg;
    CMaskEdit m_editValue;
    CString m_strInfo;
    float m_fValue = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitOwnControls() override;
    void AfterSelchange() override;
    BOOL ReadOwnFields() override;
};
