// The menu language of the controller's LCD for the current station: stored
// in the station's program object (which also picks the emulated display's
// character map) and, on a linked station, written to the controller.
#pragma once

#include "link/CRelayLink.h"
#include "platform/CDialog.h"

class CProgramBase;

enum : int {
    LANGUAGE_RADIO_OTHER = 8,   // the radio beside the Russian/Turkish list
    LANGUAGE_FIRST_OTHER = 9,   // Russian; Turkish is 10
};

class CLanguageDlg : public CDialog {
public:
    explicit CLanguageDlg(CWnd* pParentWnd = nullptr);

    CRelayLink m_link;
    CProgramBase* m_pProgram = nullptr;
    int m_nLanguageRadio = 0;
    int m_nLanguageCombo = -1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    // TRUE when every write reached the controller.
    BOOL WriteLanguageToRelay();
    BOOL Exchange(int command);

    BYTE m_frame[RELAY_BUFFER_SIZE] = {};
    BYTE m_reply[RELAY_BUFFER_SIZE] = {};
};
