// Gain (1-999) and offset (-50..+50) of the analog inputs A1-A8 of a station:
// shown from the program, kept valid as they are typed, stored on OK and, on
// a linked station, written to the controller channel by channel. A ladder
// station keeps them as BCD records, an FBD station as integers.
#pragma once

#include "link/CRelayLink.h"
#include "platform/CDialog.h"
#include "platform/CString.h"

class CFBDProgram;
class CLadderProgram;
class CProgramBase;

enum : int { ANALOG_SET_CHANNELS = 8 };

class CAnalogSetDlg : public CDialog, public CRelayLink {
public:
    explicit CAnalogSetDlg(CWnd* pParentWnd = nullptr);

    // '0'..'9' for 0-9, 'A' onwards above.
    static char DigitChar(int v) { return v < 0 ? char('0' + v) : HexDigitChar(v); }
    // Whether a typed offset text may stand (empty, a sign, or up to three
    // characters of a signed or unsigned number without leading zero).
    static BOOL IsOffsetTextAccepted(const CString& text);
    // The channels a controller of this firmware version text takes.
    static int ChannelCount(const CString& firmware);
    // The "AW" request of channel n (1-8) from its table record.
    void BuildAnalogRequest(BYTE* frame, int n, const BYTE* record);
    // The same from an FBD station's integers of channel n (1-8).
    void BuildFbdAnalogRequest(BYTE* frame, int n, const CFBDProgram& program);

    // The ladder station (m_bLadderStation set) or the FBD station (clear).
    CLadderProgram* m_pProgram = nullptr;
    CFBDProgram* m_pFbdProgram = nullptr;
    int m_bLadderStation = 1;
    int m_nGain[ANALOG_SET_CHANNELS];
    CString m_strOffset[ANALOG_SET_CHANNELS];

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    afx_msg void OnChangeBox(UINT nID);

private:
    void OnChangeGain(int channel);
    void OnChangeOffset(int channel);
    CProgramBase* Station() const;
    void LoadFromTable();
    void LoadFromFbd();
    void StoreInTable();
    void StoreInFbd();
    void SendChannels();
    void SendFbdChannels();

    // Set while the data exchange writes the boxes.
    BOOL m_bExchanging = FALSE;

    DECLARE_MESSAGE_MAP()
};
