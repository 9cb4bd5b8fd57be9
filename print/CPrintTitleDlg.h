// The Print Title dialog: the eight texts of a station's print title, each
// held to the length its field in the station keeps. The page text shows
// but is not edited here.
#pragma once

#include "platform/CDialog.h"

struct PrintTitleRecord;

class CPrintTitleDlg : public CDialog {
public:
    explicit CPrintTitleDlg(CWnd* pParentWnd = nullptr);

    // The texts from and back into the station's record.
    void TakeRecord(const PrintTitleRecord& record);
    void StoreRecord(PrintTitleRecord& record) const;

    CString m_strTitle;
    CString m_strVersion;
    CString m_strCompany;
    CString m_strDate;
    CString m_strProgrammer;
    CString m_strRemark1;
    CString m_strRemark2;
    CString m_strRemark3;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
