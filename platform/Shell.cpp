// Message boxes and the desktop's document handler through the modal host.
#include "platform/Shell.h"

#include "platform/CWinApp.h"
#include "platform/ModalHost.h"
#include "platform/qt/QtBridge.h"

#include <QApplication>
#include <QClipboard>

// Forwards message boxes and document opening to the current ModalHost, and beeps and clipboard
// access to the Qt application. The overload taking a string id loads the text and calls the text
// overload, so both carry the application's title. A null text or path is passed on as an empty
// string.
int AfxMessageBox(const char* lpszText, UINT nType, UINT)
{
    return ModalHost::Current()->MessageBox(lpszText ? lpszText : "", AfxGetAppTitle(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType);
}

BOOL ShellOpenDocument(const char* lpszPath)
{
    return ModalHost::Current()->OpenDocument(lpszPath ? lpszPath : "");
}

static int g_beeps = 0;

void MessageBeep(UINT)
{
    ++g_beeps;
    QApplication::beep();
}

int MessageBeepCount()
{
    return g_beeps;
}

CString GetClipboardText()
{
    QClipboard* clipboard = QApplication::clipboard();
    return clipboard ? FromQString(clipboard->text()) : CString();
}

BOOL SetClipboardText(const char* lpszText)
{
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard)
        return FALSE;
    clipboard->setText(ToQString(lpszText ? lpszText : ""));
    return TRUE;
}
