// The one door of every modal interaction: dialogs run modally, message
// boxes, file dialogs, context menus and opening documents with the
// desktop. The toolkit host shows them; tests install a scripted host that
// answers without blocking (tests/support/ModalScript.h).
#pragma once

#include "platform/CRect.h"
#include "platform/CString.h"

class CDialog;
class CFileDialog;
class CMenu;
class CPrintDialog;
class CPrintPreview;
class CWnd;

class ModalHost {
public:
    virtual ~ModalHost() = default;

    // Runs a dialog that is built and initialised until EndDialog; returns
    // the dialog's result.
    virtual int RunDialog(CDialog* pDlg) = 0;
    // MB_ flags in nType; returns IDOK, IDCANCEL, IDYES, IDNO...
    virtual int MessageBox(const CString& text, const CString& caption, UINT nType) = 0;
    // IDOK after SetPathName on the dialog, or IDCANCEL.
    virtual int RunFileDialog(CFileDialog* pDlg) = 0;
    // IDOK with the chosen printer, paper and pages in the dialog's record, or IDCANCEL.
    virtual int RunPrintDialog(CPrintDialog* pDlg) = 0;
    // IDOK when the preview's Print was pressed, IDCANCEL when it was closed.
    virtual int RunPrintPreview(CPrintPreview* pPreview) = 0;
    // The command chosen from a popup menu at a screen point, 0 when none.
    virtual UINT TrackPopupMenu(CMenu* pPopup, CPoint screenPoint, CWnd* pOwner) = 0;
    // Opens a file (a help file) with the desktop's handler.
    virtual BOOL OpenDocument(const CString& path) = 0;

    static ModalHost* Current();
    // Installs a host and returns the one it replaces; null restores the toolkit host.
    static ModalHost* Install(ModalHost* pHost);
};
