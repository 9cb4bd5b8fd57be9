// The module system window: the station's controller ID, remote I/O role,
// expansion I/O, retention, backlight, RS485 format, register sign and
// state memory. OK stores them in the station and, online, writes them to
// the controller (after stopping a running one on the user's consent).
#pragma once

#include "link/CRelayLink.h"
#include "platform/CDialog.h"

class CProgramBase;

class CModuleSystemSetDlg : public CDialog {
public:
    CModuleSystemSetDlg();

    // The number of markers the state memory keeps for a choice and range.
    static int RememberedMarkers(int stateMemory, int memoryRange);
    // The data register constants converted for a new sign: unsigned
    // clears negative constants, signed caps constants at 32767.
    static void ConvertRegisterSigns(BYTE* table, int toSigned);

    CRelayLink m_link;
    CProgramBase* m_program = nullptr;
    // The station's view, repainted when a setting changes the panel.
    CWnd* m_pView = nullptr;
    int m_currentId = 0;
    int m_newId = 0;
    // The ID the controller answers at: the station's until a new one is
    // stored and not yet written to the controller.
    int m_nControllerId = 1;
    int m_ioAlarm = 0;
    int m_remoteIo = -1;
    int m_mRetain = 0;
    int m_cRetain = 0;
    int m_backlight = 0;
    int m_zSet = 0;
    int m_rs485Format = -1;
    int m_rs485Baud = -1;
    int m_inputFilter = -1;
    int m_drSign = -1;
    int m_watchdog = -1;
    int m_scanTime = 0;
    int m_scanTimeMode = -1;
    int m_stateMemory = -1;
    int m_memoryRange = -1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    afx_msg void OnMemoryNone();
    afx_msg void OnMemoryMarkers();
    afx_msg void OnSelChangeMemoryRange();
    afx_msg void OnScanTimeNo();
    afx_msg void OnScanTimeUser();

private:
    void FillLists();
    void LoadFromProgram();
    void StoreInProgram();
    void ShowRememberedMarkers();
    void RepaintPanel();
    // FALSE when an exchange failed and the window should stay open.
    BOOL WriteToController();
    BOOL Exchange(BYTE* frame, int command);

    BYTE m_reply[RELAY_BUFFER_SIZE] = {};

    DECLARE_MESSAGE_MAP()
};
