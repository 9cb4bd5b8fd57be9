// The connection to a controller: a serial port (termios) or a TCP client
// socket to a network unit. Copies share one open port and one recursive
// connection mutex, and every wait on the line is bounded by a time-out, so
// no call can hang on a dead port or unit.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <memory>
#include <string>
#include <vector>

// Result codes of the connection, numbered as callers test them.
enum : LONG {
    SERIAL_OK = 0,
    SERIAL_ERROR_FILE_NOT_FOUND = 2,
    SERIAL_ERROR_ACCESS_DENIED = 5,        // port in use by another process
    SERIAL_ERROR_INVALID_HANDLE = 6,       // not open
    SERIAL_ERROR_WRITE_FAULT = 29,
    SERIAL_ERROR_READ_FAULT = 30,
    SERIAL_ERROR_TIMEOUT = 1460,
    SERIAL_ERROR_ALREADY_OPEN = 1247,      // this connection is already open
    SERIAL_ERROR_CONNECTION_LOST = 1236,
};

// The TCP port of a network unit unless the connection or the application
// names another (see docs/LINK.md).
constexpr int SERIAL_DEFAULT_TCP_PORT = 20001;

// Time-outs in milliseconds. A reply must start within the total constant
// plus the multiplier per expected byte; a gap longer than the interval
// after the first byte ends the read.
struct SerialTimeouts {
    DWORD readIntervalMs = 100;
    DWORD readTotalConstantMs = 1000;
    DWORD readTotalMultiplierMs = 1;
    DWORD writeTotalMs = 800;
    DWORD connectMs = 3000;
};

// Every wait of the link in one place: the line's time-outs that each new
// connection starts with, the wait for a connection another thread is
// using, the controller ID query's own waits, the pause before a request
// is re-read under its real length, and how long monitoring's end waits
// for the monitor worker. The program keeps the defaults; tests set them
// to tens of milliseconds so that fault cases do not wait protocol time.
struct LinkTimeouts {
    SerialTimeouts line;
    DWORD connectionWaitMs = 10000;
    DWORD queryWriteMs = 800;
    DWORD queryReplyMs = 1000;
    DWORD queryPollMs = 30;
    DWORD switchedIndexPauseMs = 50;
    DWORD workerEndMs = 20000;
};
// Set before connections open; connections open later start with `line`.
void SetLinkTimeouts(const LinkTimeouts& timeouts);
LinkTimeouts GetLinkTimeouts();

class CSerial {
public:
    typedef LONG ErrType;
    enum EBaudrate { EBaud9600 = 9600, EBaud19200 = 19200, EBaud38400 = 38400,
                     EBaud57600 = 57600, EBaud115200 = 115200 };
    enum EDataBits { EData7 = 7, EData8 = 8 };
    enum EParity { EParNone = 0, EParOdd = 1, EParEven = 2 };
    enum EStopBits { EStop1 = 0, EStop2 = 2 };
    enum EHandshake { EHandshakeOff = 0, EHandshakeHardware = 1, EHandshakeSoftware = 2 };

    // The device name that opens the TCP/IP connection instead of a port.
    static const char* const TcpIpDevice;

    CSerial();
    CSerial(const CSerial& other);
    CSerial& operator=(const CSerial& other);
    virtual ~CSerial();

    // A port path (/dev/ttyUSB0, a pseudo-terminal path, "COM3" for
    // /dev/ttyS2, "\\.\" prefix ignored) or TcpIpDevice. 0 = open.
    virtual ErrType Open(const char* device, DWORD baud = 19200,
                         DWORD inQueue = 2048, DWORD outQueue = 2048);
    virtual ErrType Setup(EBaudrate baud, EDataBits dataBits, EParity parity,
                          EStopBits stopBits);
    virtual ErrType SetupHandshaking(EHandshake handshake);
    virtual ErrType SetupReadTimeouts(const SerialTimeouts& timeouts);
    virtual ErrType Close();

    // Sends all bytes within timeoutMs (INFINITE: the write time-out).
    virtual ErrType Write(const void* data, DWORD length, DWORD* written = nullptr,
                          void* overlapped = nullptr, DWORD timeoutMs = INFINITE_WAIT);
    // Reads up to length bytes; stops at the time-out (INFINITE_WAIT: the
    // read time-outs, never unbounded) or at a gap after the first byte.
    virtual ErrType Read(void* data, DWORD length, DWORD* read = nullptr,
                         void* overlapped = nullptr, DWORD timeoutMs = INFINITE_WAIT);

    // One request and its reply. Bytes before the reply's STX are dropped;
    // the read ends when replyLength bytes are in, when an error reply
    // ('%') is complete, or at the read time-out. 0 = the exchange ran (the
    // reply may be short or empty: the caller checks it); other = the port
    // is closed, or a write or read failed, or the link dropped.
    virtual ErrType CommandSend(const BYTE* request, int requestLength,
                                BYTE* reply, int replyLength);
    // Drops what waits in the receive buffer when called, and at most a few
    // KB more of what keeps arriving meanwhile.
    virtual ErrType clear();
    // Asks the unit at the TCP address to take ip; nonzero when it did.
    virtual BOOL setIPAddress(const CString& ip, const CString& mac);

    // The connection mutex shared by all copies: recursive, owned per
    // thread, waited for without limit. A release by a thread that does not
    // own it does nothing and returns FALSE.
    BOOL LockConnection();
    BOOL UnlockConnection();
    // TRUE once owned within the time-out.
    BOOL TryLockConnection(DWORD timeoutMs);
    BOOL IsConnectionOwnedByCurrentThread() const;

    BOOL IsOpen() const;
    BOOL IsTcpIp() const;
    // Bytes waiting in the receive buffer, -1 when not open.
    int ReceiveQueueCount() const;
    // The total read time-out constant; FALSE (and m_dwLastError set) when
    // the port's time-outs cannot be read.
    BOOL GetReadTotalTimeout(DWORD* timeoutMs);
    SerialTimeouts GetTimeouts() const;

    // Serial ports this system offers, as paths: /dev/serial/by-id entries,
    // then /dev/ttyS*, /dev/ttyUSB*, /dev/ttyACM* that exist.
    static std::vector<std::string> ListPorts();

    // Sets the unit's IPv4 address and the TCP port (0: the default port)
    // for the next Open with TcpIpDevice; FALSE for a bad address.
    BOOL SetTcpIpAddress(const char* ip, int port = 0);
    // The port of connections that name none; out of range gives the
    // built-in default.
    static void SetDefaultTcpPort(int port);
    static int DefaultTcpPort();

    static const DWORD INFINITE_WAIT = 0xFFFFFFFF;

    DWORD m_dwLastError = 0;
    // Written before Open with TcpIpDevice: mode 1, kind 3 and the unit's
    // IPv4 socket address (family, port, address, eight zero bytes).
    BYTE m_nTcpMode = 0;
    WORD m_nTcpKind = 0;
    BYTE m_tcpAddress[16] = {};
    // The unit's TCP port; 0 takes the configured port.
    int m_nTcpPort = 0;

protected:
    struct Connection;
    ErrType OpenTcpIp();
    ErrType WriteBytes(const BYTE* data, DWORD length, DWORD* written, DWORD timeoutMs);
    ErrType ReadBytes(BYTE* buffer, DWORD length, DWORD* count, DWORD timeoutMs,
                      bool syncToFrame);

    std::shared_ptr<Connection> m_connection;
};
