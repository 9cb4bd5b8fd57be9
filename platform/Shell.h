// Message boxes and opening documents with the desktop, all through the
// modal host so tests answer them.
#pragma once

#include "platform/CString.h"

enum : UINT {
    MB_OK = 0x00,
    MB_OKCANCEL = 0x01,
    MB_YESNOCANCEL = 0x03,
    MB_YESNO = 0x04,
    MB_RETRYCANCEL = 0x05,
    MB_ICONERROR = 0x10,
    MB_ICONHAND = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONASTERISK = 0x40,
    MB_DEFBUTTON2 = 0x100,
};

// The caption is the application's title; returns IDOK, IDYES, IDNO, IDCANCEL...
int AfxMessageBox(const char* lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The text of a string resource.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);

// Opens a file (a help file) with the desktop's handler; FALSE when that fails.
BOOL ShellOpenDocument(const char* lpszPath);

// The desktop's warning sound (MB_ICONWARNING and the like pick the sound).
void MessageBeep(UINT uType);
// The beeps sounded since the program started (tests hear them this way).
int MessageBeepCount();
// The clipboard's plain text in GBK; empty when it holds none.
CString GetClipboardText();
BOOL SetClipboardText(const char* lpszText);
