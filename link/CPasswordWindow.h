// What the password windows share: their own link object addressed to the
// station they serve, the exchange on that station's connection, and the
// typing filter that keeps a password edit to hexadecimal digits.
#pragma once

#include "link/CRelayLink.h"
#include "platform/CDialog.h"

class CDocument;
class CProgramBase;

// A text change of a password edit of a dialog: a character that is not a
// hexadecimal digit brings back the last valid text, which is kept.
void KeepHexPasswordText(CDialog& dlg, int nID, CString& lastValid);

class CPasswordWindow : public CDialog {
public:
    explicit CPasswordWindow(UINT nIDTemplate);

    CRelayLink m_link;
    // The station whose controller the window talks to (set by the frame).
    CProgramBase* m_program = nullptr;
    // The project marked modified when the station's password changes.
    CDocument* m_pDocument = nullptr;

protected:
    // The window's link addressed to the number the station's link uses now
    // (a new ID given since the window opened included): build requests on it.
    CRelayLink& Link();
    // One exchange with the station's controller; the reply lands in
    // m_reply. FALSE when it failed (the link layer has told).
    BOOL Exchange(const BYTE* frame, int command);
    // Sends "PA" with a password; FALSE when the exchange failed.
    BOOL SendPassword(int password);
    // The controller refused the last "PA".
    BOOL PasswordRefused() const;
    void KeepHexText(int nID, CString& lastValid) { KeepHexPasswordText(*this, nID, lastValid); }

    BYTE m_reply[RELAY_BUFFER_SIZE] = {};
};
