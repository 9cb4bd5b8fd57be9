// Dialogs built from resource templates by id: modal through the modal host,
// modeless, or as a child inside another window. Controls are made from the
// template items and reached by id; notifications go to the map by id.
#pragma once

#include "platform/CWnd.h"

#include <memory>
#include <vector>

class CDataExchange;
struct DialogTemplate;

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // ---- life cycle ----
    // Builds the dialog, runs OnInitDialog and the modal host; the window is
    // gone when it returns. -1 when the template does not exist.
    virtual int DoModal();
    // Modeless (or child, when the template says so) dialog.
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Ends a modal dialog with a result; a modeless one is hidden.
    void EndDialog(int nResult);
    BOOL HasEnded() const { return m_bEnded; }
    int GetModalResult() const { return m_nModalResult; }
    UINT GetTemplateId() const { return m_nIDTemplate; }
    // The toolkit host's loop: shows the dialog and waits for EndDialog.
    int RunModalLoop();

    // ---- data exchange ----
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // ---- controls by id ----
    void SetDlgItemText(int nID, const char* lpszString);
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    // The text as a number; *lpTrans FALSE (and 0) when it is not one.
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    // Dialog units to pixels with the template's font size.
    void MapDialogRect(CRect* lpRect) const;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;

protected:
    // The base moves data to the controls (UpdateData(FALSE)); TRUE: default focus.
    virtual BOOL OnInitDialog();
    // The base takes the data (UpdateData(TRUE)) and ends with IDOK when it is valid.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    void OnClose() override;

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

private:
    BOOL BuildWindow(const DialogTemplate& t, CWnd* pParentWnd, bool modal);
    void DestroyControls();

    int m_nModalResult = -1;
    BOOL m_bEnded = FALSE;
    bool m_bModal = false;
    int m_nFontSize = 9;
    void* m_pLoop = nullptr;
    std::vector<std::unique_ptr<CWnd>> m_controls;
};

// Dialog units to pixels: fixed base units so a template looks the same on
// every machine. At the 9-point template font one unit is 1.75 pixels both
// ways (base units 7 x 14); other sizes scale in proportion.
CRect DialogUnitsToPixels(const CRect& rect, int fontPoints);
