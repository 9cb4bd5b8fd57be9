// The Link command's exchanges and the link watch's keep-alive as model
// procedures: they identify the controller, adopt its model and version and
// keep the station's link state, and ask the station frame (CLinkUi) only
// for its dialogs, boxes, panes and timers. Every reply byte that becomes a
// number or an index is checked first; a reply no controller sends is a
// communication error.
#pragma once

#include "link/ReplyDigits.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CProgramBase;
class CRelayLink;

// The port dialog's answer.
struct LinkPortChoice {
    int nMode = 0;      // 0 single station, 1 find the ID in a range
    int nFirstId = 0;   // the find-ID range, in the order typed
    int nLastId = 0;
    BOOL bTcpIp = FALSE;
};

// What the Link sequence asks of the station frame.
class CLinkUi {
public:
    virtual ~CLinkUi() = default;
    // The port dialog; TRUE when it ended with OK over an open port (the
    // station's connection is then the opened one).
    virtual BOOL ChoosePort(CProgramBase& program, LinkPortChoice& choice) = 0;
    // The station search over first..last (first <= last); TRUE when one
    // answered, its number then being the station's frame station.
    virtual BOOL SearchStation(CProgramBase& program, int first, int last) = 0;
    // CErrorDlg with a string of the table; a plain box with a text.
    virtual void ShowErrorString(UINT stringId) = 0;
    virtual void ShowMessage(const CString& text) = 0;
    // Status panes by number: 0 version, 2 link, 3 model, 4 ID.
    virtual void SetPane(int pane, const CString& text) = 0;
    virtual void RecalcLayout() = 0;
    // The controller runs: monitoring starts (the frame's Monitor).
    virtual void StartMonitor() = 0;
    // Kills the link watch and, while the station is linked, sets it again.
    virtual void RestartLinkWatch(CProgramBase& program) = 0;
    virtual void Repaint() = 0;
};

// The model read's reply ("MR"), checked.
struct ModelReply {
    BOOL bRunning = FALSE;
    int nMajor = 0;
    int nMinor = 0;
    int nModelCode = 0;
    BOOL bUnitBrand = FALSE; // a unit of the brand "YRO"
    BOOL bPassword = FALSE;  // the controller has a password
};

// FALSE unless the run digit is '0' or '1', the firmware digits are
// decimal and the model code is two upper-case hexadecimal digits.
BOOL ParseModelReply(const BYTE* reply, ModelReply& out);
// The station number of the ID reply ("IR"): two decimal digits; -1 else.
int ParseStationReply(const BYTE* reply);
// The version reply's digits x, y (decimal) and z (decimal or 'A'-'F').
BOOL ParseVersionReply(const BYTE* reply, char digits[3]);

// "x.yz", or "x.yZ" with a letter in the third place.
CString VersionDigitsText(const char digits[3]);

// The whole Link: the port dialog (unless a re-link after a model change
// is pending), the identification, the model and version, the panes and
// the monitor or link watch. TRUE when the station ended linked by it.
BOOL RunLinkSequence(CProgramBase& program, CLinkUi& ui);

// The link watch's exchanges while the station is idle.
enum ELinkWatch : int {
    LINK_WATCH_ALIVE = 0,
    LINK_WATCH_LOST = 1,
};
// Clock read, then model read: the run state, the version text and the
// model follow the controller (`modelChanged` tells whether the model code
// changed). A failed clock read or a failed or impossible model reply
// closes the connection and unlinks the station.
int KeepLinkAlive(CProgramBase& program, BOOL& modelChanged);

// The controller's expansion count into the station ("XR", as the upload
// reads it) unless the user or the controller gave it since the station was
// opened; FALSE when it had to be read and could not be.
BOOL EnsureExpansionCount(CProgramBase& program, CRelayLink& link);
// The count the user chose, marked as given when it differs from the one
// the station holds (a dialog left at an unknown count gives nothing).
void TakeExpansionCount(CProgramBase& program, int count);

// The storage card's progress (timer 102): "SDA" with the operation digit
// (1-5). The reply's three decimal digits: SD_CARD_BUSY, SD_CARD_DONE or
// a card error code; -1 when the exchange failed or the digits are not
// decimal.
enum : int { SD_CARD_BUSY = 0, SD_CARD_DONE = 100 };
int PollSdCard(CProgramBase& program, int operation);
// The message for a card error code: codes above SD_CARD_DONE are the card
// file system's, the others the card's own; both name the code.
CString SdCardErrorText(int status);
