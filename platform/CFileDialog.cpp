// File dialogs through the modal host, with the default extension rule.
#include "platform/CFileDialog.h"

#include "platform/ModalHost.h"

#include <algorithm>

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName,
                         DWORD dwFlags, const char* lpszFilter, CWnd*)
    : m_bOpen(bOpenFileDialog), m_strDefExt(lpszDefExt ? lpszDefExt : ""),
      m_strFilter(lpszFilter ? lpszFilter : ""), m_strPathName(lpszFileName ? lpszFileName : "")
{
    m_ofn.Flags = dwFlags;
}

int CFileDialog::DoModal()
{
    int result = ModalHost::Current()->RunFileDialog(this);
    if (result != IDOK)
        return IDCANCEL;
    if (!m_bOpen && !m_strDefExt.IsEmpty() && GetFileExt().IsEmpty())
        m_strPathName += CString(".") + m_strDefExt;
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    int slash = std::max(m_strPathName.ReverseFind('/'), m_strPathName.ReverseFind('\\'));
    return m_strPathName.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}
