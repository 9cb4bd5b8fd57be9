// The password windows of a station frame, ladder and FBD alike: Password
// opens the window that changes the controller's password when it has one,
// or the one that sets it; the module password command runs the module code
// dialog. The windows do their own exchanges with the station's controller
// and close with the station they serve.
#pragma once

#include "platform/Types.h"

#include <memory>

class CDocument;
class CFrameWnd;
class CPasswordChangeDlg;
class CPasswordSetDlg;
class CPasswordWindow;
class CProgramBase;
class CWnd;

// What a password the user types when the station's own was refused is
// kept as: the station's password (Read, Monitor, Compare), the password
// of the SD copy only, or nothing (Write, whose closing "PA" sends the
// station's own).
enum EPasswordUse : int {
    PASSWORD_STORED,
    PASSWORD_ENTERED,
    PASSWORD_UNLOCKS,
};

class CStationPasswordWindows {
public:
    CStationPasswordWindows();
    ~CStationPasswordWindows();
    CStationPasswordWindows(const CStationPasswordWindows&) = delete;
    CStationPasswordWindows& operator=(const CStationPasswordWindows&) = delete;

    // The change or the set window, made afresh for the station and placed
    // over the frame.
    void Show(CWnd& frame, CProgramBase& station, CDocument* document, BOOL hasPassword);
    void RunModulePasswords(CProgramBase& station);
    // Before a command that needs the controller unlocked: the stored
    // password when the controller has one, else the one the user types
    // (the link watch waits meanwhile). FALSE when an exchange failed, the
    // user cancelled or the typed password was refused too (told). What
    // becomes of a typed password depends on the command (EPasswordUse).
    BOOL Settle(CFrameWnd& frame, CProgramBase& station, BOOL hasPassword,
                int use = PASSWORD_STORED);
    void Destroy();

    std::unique_ptr<CPasswordChangeDlg> m_pPasswordChangeDlg;
    std::unique_ptr<CPasswordSetDlg> m_pPasswordSetDlg;

private:
    template <class Window>
    void ShowWindow(std::unique_ptr<Window>& window, UINT nIDTemplate, CWnd& frame,
                    CProgramBase& station, CDocument* document);
};
