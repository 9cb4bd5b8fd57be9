// The system's own connection class: every connection object is a
// CSerialEx. It limits reads to what a reply can hold and adds the UDP
// search for network communication units.
#pragma once

#include "platform/CSerial.h"
#include "platform/CString.h"

#include <vector>

class CUdpSocket;

constexpr int UNIT_SEARCH_PORT = 30718;
constexpr BYTE UNIT_SEARCH_REPLY_TAG = 0xF7;
constexpr DWORD SERIAL_EX_READ_LIMIT = 160;

// One network unit that answered the search.
struct CSearchResult {
    CString m_strMac;   // "%.2x-%.2x-%.2x-%.2x-%.2x-%.2x"
    CString m_strIp;    // the sender's IPv4 address
    CString m_strName;  // empty from the search
    BYTE m_addr[16] = {};   // the sender's socket address as received
};

// Where and how long the search listens. The defaults are the units'
// protocol; tests point it at loopback with short waits.
struct UnitSearchOptions {
    CString broadcastAddress = "255.255.255.255";
    int unitPort = UNIT_SEARCH_PORT;     // where the request goes
    int localPort = UNIT_SEARCH_PORT;    // where the search listens
    DWORD initialWaitMs = 1000;
    DWORD quietWindowMs = 1000;
    // However many answers come, the search ends this long after its
    // request or once this many units are listed.
    DWORD overallLimitMs = 5000;
    size_t maxUnits = 64;
};

// What the search shows the user; the application sets it, tests leave it.
typedef void (*UnitSearchMessageFn)(const char* text);

class CSerialEx : public CSerial {
public:
    CSerialEx();
    CSerialEx(const CSerialEx& other);
    CSerialEx& operator=(const CSerialEx& other);
    ~CSerialEx() override;

    // A network unit's port, unless the connection names one: the
    // environment variable HX5_UNIT_PORT, else the setting Link/UnitTcpPort,
    // else the built-in default.
    ErrType Open(const char* device, DWORD baud = 19200, DWORD inQueue = 2048,
                 DWORD outQueue = 2048) override;
    static int ConfiguredUnitTcpPort();

    // Over 160 bytes: purges the receive buffer and returns 0 unread.
    ErrType Read(void* data, DWORD length, DWORD* read = nullptr,
                 void* overlapped = nullptr, DWORD timeoutMs = INFINITE_WAIT) override;

    // On entry at most one element, whose m_strIp names the adapter to
    // search from; on return the units found, in the order of their first
    // replies, each unit (MAC address) once.
    virtual void SearchDevices(std::vector<CSearchResult>& results);
    void SearchDevices(std::vector<CSearchResult>& results,
                       const UnitSearchOptions& options);

    static void SetSearchMessageHandler(UnitSearchMessageFn handler);

    // The link library is built in; the handle marks a loaded object.
    void* m_hModule = nullptr;

private:
    static void ListenForUnits(CUdpSocket& socket, const UnitSearchOptions& options,
                               std::vector<CSearchResult>& results);
};
