// A UDP socket over POSIX for the network-unit search and its tests:
// bind, send a datagram (broadcasts allowed), receive with a time-out.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CUdpSocket {
public:
    CUdpSocket() = default;
    ~CUdpSocket();
    CUdpSocket(const CUdpSocket&) = delete;
    CUdpSocket& operator=(const CUdpSocket&) = delete;

    // Binds to the IPv4 address (empty: any address) and port (0: any).
    BOOL Open(const CString& bindAddress, int port, BOOL allowBroadcast);
    void Close();
    BOOL IsOpen() const { return m_fd >= 0; }
    int LocalPort() const;

    BOOL SendTo(const CString& address, int port, const BYTE* data, int length);
    // The datagram's length, or -1 when none came within the time-out.
    // from receives the sender's 16-byte socket address (family, port,
    // IPv4 address, eight zero bytes), fromIp its dotted address.
    int ReceiveFrom(BYTE* buffer, int size, DWORD timeoutMs, BYTE from[16], CString* fromIp);

private:
    int m_fd = -1;
};
