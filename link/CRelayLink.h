// The protocol base of every program object: builds the ASCII request
// frames, computes their checksum and runs the guarded request/reply
// exchange over the connection of the station it is given.
#pragma once

#include "link/CSerialEx.h"
#include "link/RelayCommandTable.h"
#include "link/RelayFrame.h"
#include "link/RelayReplyRules.h"
#include "platform/CString.h"
#include "platform/Types.h"

#include <atomic>
#include <string>

// Results of an exchange: 0 is failure, every other value success.
enum : int {
    EXCHANGE_FAILED = 0,
    EXCHANGE_DONE = 1,
    EXCHANGE_OK = 3,
    EXCHANGE_SKIP = 11,
};

constexpr int RELAY_ERROR_TEXT_COUNT = 10;
constexpr int RELAY_BUFFER_SIZE = 200;

// The controller's clock as last read or about to be written.
struct RelayClock {
    int year;       // 0-99
    int month;
    int day;
    int weekday;    // 0-6, Sunday 0
    int hour;
    int minute;
    int second;
};

// The clock read reply ("BRR", ETX at 23) into clock: each field that is
// two decimal digits within its range; *noClock from the RTC digit (byte
// 7). FALSE, with nothing taken, for a reply of another length.
BOOL ParseClockReply(const BYTE* reply, RelayClock& clock, int* noClock);

class CProgramBase;
class CRelayExchangeHost;

extern RelayClock RelayClockTime;
extern int g_bClockFlag;
extern CString g_relayErrorTexts[RELAY_ERROR_TEXT_COUNT];
// The ladder side reported a lost link while monitoring: set by the exchange
// on whichever thread lost it, cleared when monitoring starts.
extern std::atomic<int> g_bLinkLostPosted;

// One of the shared error texts, read under their lock.
CString RelayErrorText(int index);

class CRelayLink {
public:
    CRelayLink();
    virtual ~CRelayLink();

    static void AppendChecksum(BYTE* frame, int n) { RelayAppendChecksum(frame, n); }

    // Builders: each writes a complete request for its command index.
    void BuildCL(BYTE* frame);
    void BuildRU(BYTE* frame);
    void BuildST(BYTE* frame);
    void BuildMR(BYTE* frame);
    void BuildIR(BYTE* frame);
    void BuildIW(BYTE* frame, int id);
    // FALSE, buffer untouched, for a password outside 0-0xFFFF.
    BOOL BuildPA(BYTE* frame, int password);
    void BuildSR(BYTE* frame);
    void BuildSRValue(BYTE* frame, char value, int command = CMD_SR_VALUE);
    void BuildSW(BYTE* frame, int a, int b, int c, int d, int e, int f);
    void BuildSWMode(BYTE* frame, int a, int b, int c, int d, int e);
    void BuildSWExt(BYTE* frame, char value, int a, int b, int c, int d, int e, int f);
    void BuildSWM(BYTE* frame, int a, int b, int c, int d, int twoDigit, int e);
    void BuildSRM(BYTE* frame);
    // a holds a1-a16 in a[0]-a[15].
    void BuildSWN(BYTE* frame, const int a[16]);
    void BuildSRN(BYTE* frame);
    void BuildSWR(BYTE* frame, int a, int c, int b);
    void BuildSRR(BYTE* frame);
    void BuildXR(BYTE* frame);
    void BuildXW(BYTE* frame, int a, int b);
    void BuildER(BYTE* frame);
    void BuildAR(BYTE* frame, int selector);
    void BuildAWHeader(BYTE* frame);
    void BuildDRB(BYTE* frame, int value);
    // FALSE (and nothing written) for an index without a coil list letter.
    BOOL BuildOR(BYTE* frame, int command, int number);
    // selector 63 (NQ) or 263 (AQ); FALSE for another selector.
    BOOL BuildPR(BYTE* frame, int selector, int channel);
    void BuildSDW(BYTE* frame);
    void BuildSDR(BYTE* frame);
    void BuildSDC(BYTE* frame);
    void BuildSDU(BYTE* frame);
    void BuildSDValue(BYTE* frame, char value);
    void BuildSDA(BYTE* frame, char value);
    void BuildSWF(BYTE* frame, int flag);
    // "CW": the operand's first three characters ("I01", "M1F") forced on
    // ('1') or off ('0'), under the station kind's command index.
    void BuildCW(BYTE* frame, const CString& operand, int state, int command);
    // The network role: read, and written as 'M' (master) or 'S' (slave)
    // followed by seven bytes of value 0.
    void BuildSRS(BYTE* frame);
    void BuildSWS(BYTE* frame, BOOL master);
    // The four network addresses (IP, mask, gateway, master; 16 octets),
    // read, and written as 32 upper-case hexadecimal digits.
    void BuildSRI(BYTE* frame);
    void BuildSWI(BYTE* frame, const BYTE octets[16]);
    void BuildWR(BYTE* frame);
    // FALSE, buffer untouched, unless both passwords are 8 characters.
    BOOL BuildWW(BYTE* frame, const CString& first, const CString& second);

    // The clock exchanges ("BWR", "BRR") with RelayClockTime, for the host's station.
    int WriteClock(CRelayExchangeHost& host);
    int ReadClock(CRelayExchangeHost& host);

    // One guarded exchange for the station the host stands for: its
    // connection, kind and flags, and the boxes shown about it.
    int SendCommand(CRelayExchangeHost& host, const BYTE* request, int command, BYTE* reply);
    // The same for a station object, through its own host.
    int SendCommand(CProgramBase& station, const BYTE* request, int command, BYTE* reply);

    // Header, letters and data, finished with the checksum over the request
    // length of command; data that would not fit that length is left out.
    int Compose(BYTE* frame, const char* letters, const std::string& data, int command,
                int station) const;
    int Compose(BYTE* frame, const char* letters, const std::string& data, int command) const
    {
        return Compose(frame, letters, data, command, StationId());
    }

    // The controller's station number: held by the station (the program
    // base, where it is the module ID) and by a link that stands alone (a
    // probe, a test line); 1 at construction. A bound link ignores its own.
    int m_nStationId;
    CSerialEx m_serial;

    // The number written into every request: the bound station's, else this
    // link's own.
    int StationId() const { return m_pStation ? m_pStation->m_nStationId : m_nStationId; }
    // A link bound to this one's station: it reads the station's number
    // whenever it builds, and starts on the station's connection.
    CRelayLink BoundLink() const;
    // Binds this link to station (unbinds for null); the station must
    // outlive the binding.
    void BindTo(const CRelayLink* station);
    // Unbinds and addresses station: a controller that answers at a number
    // its station does not hold, while its module ID changes.
    void Readdress(int station)
    {
        m_pStation = nullptr;
        m_nStationId = station;
    }

    // Sends of one request before the last try's rules decide.
    static const int kTries = 3;

private:
    // The data fields of the builders: one digit (HexDigit), two decimal.
    static std::string Digit(int v);
    static std::string TwoDigits(int v);
    // Reads the controller's station ID into reply (bytes 7-8); 1 when a
    // valid "IR" reply arrived.
    int QueryModuleId(BYTE* reply);
    int RunExchange(const BYTE* request, int command, BYTE* reply, BOOL fbd, BOOL* keepLink);
    // Sends the request and reads the reply of the index; 0 when the
    // exchange ran (the reply may still be short).
    int SendAndRead(const BYTE* request, int requestLength, BYTE* reply, int index, BOOL fbd);
    int LadLastTry(const BYTE* reply);
    int FbdLastTry(const BYTE* reply, BOOL* keepLink);
    void ReportLinkLost(BOOL fbd);
    int Release(int result);

    // The host of the exchange in progress.
    CRelayExchangeHost* m_pHost = nullptr;
    // The station whose number this link writes; null for one standing alone.
    const CRelayLink* m_pStation = nullptr;
};
