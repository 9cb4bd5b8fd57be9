// The numbered blocks whose dialog is a typed number, the current value and
// a column of integer presets: add/subtract AS, multiply/divide MD, the
// multiplexer MX and the PID block. A preset whose input is wired is shown
// but cannot be edited. The four differ only in their row of the shapes.
#pragma once

#include "fbd_dialogs/BlockNumberField.h"
#include "fbd_dialogs/CBlockDlg.h"

struct CBlockKindEntry;

enum { PRESET_FIELDS_MAX = 6 };

struct PresetFieldShape {
    int editId;
    ValueFieldRule rule;
};

struct PresetBlockShape {
    UINT templateId;
    int numberLimit;          // the highest number the edit takes
    const char* refusalPrefix;  // nullptr: "Timer %.2X double used!"
    BOOL hasDecimals;         // the hidden decimal-places list 1404
    int fieldCount;
    PresetFieldShape fields[PRESET_FIELDS_MAX];
};

class CPresetBlockDlg : public CBlockDlg {
public:
    CPresetBlockDlg(const PresetBlockShape& shape, CWnd* pParentWnd);

    int m_bNameEnabled = 1;
    int m_nOldNumber = 0;
    int m_nCurrent = 0;
    int m_nDecimals = 0;
    CString m_strNumber, m_strSymbol;
    CString m_strValue[PRESET_FIELDS_MAX];
    int m_bLinked[PRESET_FIELDS_MAX] = {};
    CBlockKindEntry* m_pKind = nullptr;  // the kind's numbers in the block name table

    const PresetBlockShape& Shape() const { return m_shape; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnChangeNumber();
    void OnChangeValue(int field);

private:
    const PresetBlockShape& m_shape;
};

class CASBlockDlg : public CPresetBlockDlg {
public:
    explicit CASBlockDlg(CWnd* pParentWnd = nullptr);
};

class CMDBlockDlg : public CPresetBlockDlg {
public:
    explicit CMDBlockDlg(CWnd* pParentWnd = nullptr);
};

class CMXBlockDlg : public CPresetBlockDlg {
public:
    explicit CMXBlockDlg(CWnd* pParentWnd = nullptr);
};

class CPIDBlockDlg : public CPresetBlockDlg {
public:
    explicit CPIDBlockDlg(CWnd* pParentWnd = nullptr);
};
