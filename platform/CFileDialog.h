// The open and save file dialogs, through the modal host. The filter is the
// "Desc|*.ext|...||" form; a saved name without extension gets the default one.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <functional>
#include <vector>

class CWnd;

enum : DWORD {
    OFN_READONLY = 0x0001,
    OFN_OVERWRITEPROMPT = 0x0002,
    OFN_HIDEREADONLY = 0x0004,
    OFN_PATHMUSTEXIST = 0x0800,
    OFN_FILEMUSTEXIST = 0x1000,
};

class CFileDialog {
public:
    CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr,
                const char* lpszFileName = nullptr, DWORD dwFlags = OFN_HIDEREADONLY,
                const char* lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    // IDOK or IDCANCEL.
    int DoModal();

    CString GetPathName() const { return m_strPathName; }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

    // Where the dialog opens: the folder given to it, else the folder of
    // the last file chosen in any file dialog; the file name is appended.
    void SetInitialFolder(const CString& folder) { m_strInitialFolder = folder; }
    CString GetStartPath() const;

    BOOL IsOpenDialog() const { return m_bOpen; }
    const CString& GetFilter() const { return m_strFilter; }
    const CString& GetDefExt() const { return m_strDefExt; }
    // Set by the host with the chosen path.
    void SetPathName(const CString& path) { m_strPathName = path; }

    struct {
        const char* lpstrTitle = nullptr;
        const char* lpstrInitialDir = nullptr;
        DWORD Flags = 0;
    } m_ofn;

private:
    BOOL m_bOpen;
    CString m_strDefExt;
    CString m_strFilter;
    CString m_strPathName;
    CString m_strInitialFolder;
};

// A detail column of the toolkit's own file dialog: its width and the width
// its header and entries need.
struct FileDialogColumn {
    CString title;
    int width = 0;
    int needed = 0;
};
// Tests look into the toolkit's own file dialog through this: called once
// its folder is listed, it returns the file to choose, or empty to cancel.
using FileDialogProbe = std::function<CString(const std::vector<FileDialogColumn>&)>;
void SetFileDialogProbe(FileDialogProbe probe);
