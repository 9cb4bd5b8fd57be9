// File dialogs through the modal host, with the default extension rule.
#include "platform/CFileDialog.h"

#include "platform/ModalHost.h"

#include <algorithm>

// Runs a file dialog through the modal host and derives name, extension and title from one path
// string. That string holds the suggested name before DoModal and the chosen path after it, so the
// getters depend on when they are called.
CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName,
                         DWORD dwFlags, const char* lpszFilter, CWnd*)
    : m_bOpen(bOpenFileDialog), m_strDefExt(lpszDefExt ? lpszDefExt : ""),
      m_strFilter(lpszFilter ? lpszFilter : ""), m_strPathName(lpszFileName ? lpszFileName : "")
{
    m_ofn.Flags = dwFlags;
}

namespace {

// The folder of the last file chosen, shared by every file dialog.
CString& LastFolder()
{
    static CString folder;
    return folder;
}

int LastSlash(const CString& path)
{
    // ReverseFind gives -1 when nothing is found, so the larger value is the last separator of
    // either kind, or -1.
    return std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
}

} // namespace

CString CFileDialog::GetStartPath() const
{
    CString folder = m_ofn.lpstrInitialDir ? CString(m_ofn.lpstrInitialDir) : m_strInitialFolder;
    if (folder.IsEmpty())
        folder = LastFolder();
    // A suggested name that already has a folder is used unchanged.
    if (folder.IsEmpty() || LastSlash(m_strPathName) >= 0)
        return m_strPathName;
    return m_strPathName.IsEmpty() ? folder : folder + "/" + m_strPathName;
}

int CFileDialog::DoModal()
{
    int result = ModalHost::Current()->RunFileDialog(this);
    if (result != IDOK)
        return IDCANCEL;
    const int slash = LastSlash(m_strPathName);
    // "/data/a.txt" stores "/data"; a file directly under the root would store an empty folder, so
    // it is skipped.
    if (slash > 0)
        LastFolder() = m_strPathName.Left(slash);
    // Saving "report" with default "txt" gives "report.txt"; "report.dat" stays.
    if (!m_bOpen && !m_strDefExt.IsEmpty() && GetFileExt().IsEmpty())
        m_strPathName += CString(".") + m_strDefExt;
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    int slash = LastSlash(m_strPathName);
    return m_strPathName.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    // Only the last dot counts: "a.tar.gz" has extension "gz" and title "a.tar".
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}
