// UDP datagrams through POSIX sockets; waits are poll()s with a time-out.
#include "platform/CUdpSocket.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {

// Sends and receives IPv4 datagrams on one descriptor, m_fd, which is -1 while closed. Open binds
// it, SendTo and ReceiveFrom fail without it, and Close or the destructor releases it. MakeAddress
// builds the addresses to bind and send to; it takes dotted text and no host names, and an empty
// text becomes INADDR_ANY. Ports must fit in 16 bits.
BOOL MakeAddress(const CString& text, int port, sockaddr_in* addr)
{
    memset(addr, 0, sizeof *addr);
    addr->sin_family = AF_INET;
    addr->sin_port = htons(uint16_t(port));
    if (text.GetLength() == 0) {
        addr->sin_addr.s_addr = htonl(INADDR_ANY);
        return TRUE;
    }
    return inet_pton(AF_INET, text, &addr->sin_addr) == 1;
}

} // namespace

CUdpSocket::~CUdpSocket()
{
    Close();
}

BOOL CUdpSocket::Open(const CString& bindAddress, int port, BOOL allowBroadcast)
{
    // Reopening drops the former socket first, even if the new address then proves invalid.
    Close();
    sockaddr_in addr;
    if (!MakeAddress(bindAddress, port, &addr))
        return FALSE;
    m_fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return FALSE;
    int one = 1;
    // A search socket shares its port with a unit on the same machine
    // (the relay emulator), which binds the same well-known port.
    if (allowBroadcast) {
        // SO_REUSEADDR counts at bind time, so it must be set before the bind below.
        setsockopt(m_fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
        setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    }
    if (bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        Close();
        return FALSE;
    }
    return TRUE;
}

void CUdpSocket::Close()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

// Tells which port the system picked after Open with port 0.
int CUdpSocket::LocalPort() const
{
    sockaddr_in addr;
    socklen_t size = sizeof addr;
    if (m_fd < 0 || getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &size) != 0)
        return 0;
    return ntohs(addr.sin_port);
}

BOOL CUdpSocket::SendTo(const CString& address, int port, const BYTE* data, int length)
{
    sockaddr_in addr;
    if (m_fd < 0 || !MakeAddress(address, port, &addr))
        return FALSE;
    ssize_t n = sendto(m_fd, data, size_t(length), 0, reinterpret_cast<sockaddr*>(&addr),
                       sizeof addr);
    return n == length;
}

int CUdpSocket::ReceiveFrom(BYTE* buffer, int size, DWORD timeoutMs, BYTE from[16],
                            CString* fromIp)
{
    if (m_fd < 0)
        return -1;
    pollfd p = { m_fd, POLLIN, 0 };
    int ready;
    do {
        // A signal restarts the wait with the full time-out. A timeoutMs of 0xFFFFFFFF becomes -1,
        // which poll takes as no limit.
        ready = poll(&p, 1, int(timeoutMs));
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0)
        return -1;
    sockaddr_in addr;
    socklen_t addrSize = sizeof addr;
    ssize_t n = recvfrom(m_fd, buffer, size_t(size), 0, reinterpret_cast<sockaddr*>(&addr),
                         &addrSize);
    if (n < 0)
        return -1;
    if (from)
        memcpy(from, &addr, 16);
    if (fromIp) {
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &addr.sin_addr, text, sizeof text);
        *fromIp = text;
    }
    // 0 is an empty datagram and not a failure; a datagram longer than size is cut to it.
    return int(n);
}
