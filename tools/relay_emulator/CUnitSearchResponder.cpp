// The unit search as a unit answers it: a four-byte request ending in 0xF6
// gets a 30-byte reply tagged 0xF7 with the MAC address at offset 24, sent
// back to the asking socket.
#include "tools/relay_emulator/CUnitSearchResponder.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace {

const uint8_t SEARCH_REQUEST_TAG = 0xF6;
const uint8_t SEARCH_REPLY_TAG = 0xF7;
const int SEARCH_REPLY_LENGTH = 30;
const int SEARCH_REPLY_MAC_OFFSET = 24;
const char kLoopbackDevice[] = "lo";

void CloseFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

} // namespace

const uint8_t CUnitSearchResponder::kMac[6] = { 0x00, 0x20, 0x4a, 0xe0, 0x00, 0x01 };

CUnitSearchResponder::~CUnitSearchResponder()
{
    Stop();
}

bool CUnitSearchResponder::Start(int port, bool everyInterface)
{
    if (m_thread.joinable())
        return false;
    m_fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    // The program binds the same port to hear the replies; both sides
    // share it. A wildcard bind hears the search broadcast over loopback;
    // tied to the loopback interface it hears nothing from the network.
    // Where the interface cannot be named, the loopback address is bound
    // (unicast searches to 127.0.0.1 only).
    int one = 1;
    setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    setsockopt(m_fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one);
    const bool onLoopback = !everyInterface
        && setsockopt(m_fd, SOL_SOCKET, SO_BINDTODEVICE, kLoopbackDevice, sizeof kLoopbackDevice) == 0;
    sockaddr_in addr;
    memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(everyInterface || onLoopback ? INADDR_ANY : INADDR_LOOPBACK);
    socklen_t size = sizeof addr;
    if (bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &size) != 0
        || pipe(m_wake) != 0) {
        CloseFd(m_fd);
        return false;
    }
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread(&CUnitSearchResponder::Run, this);
    return true;
}

std::string CUnitSearchResponder::BoundTo() const
{
    char device[32] = {};
    socklen_t length = sizeof device;
    if (getsockopt(m_fd, SOL_SOCKET, SO_BINDTODEVICE, device, &length) == 0 && device[0])
        return device;
    sockaddr_in addr;
    socklen_t size = sizeof addr;
    if (getsockname(m_fd, reinterpret_cast<sockaddr*>(&addr), &size) == 0
        && addr.sin_addr.s_addr == htonl(INADDR_LOOPBACK))
        return "127.0.0.1";
    return std::string();
}

void CUnitSearchResponder::Stop()
{
    if (m_thread.joinable()) {
        char c = 0;
        if (write(m_wake[1], &c, 1) < 0) {
        }
        m_thread.join();
    }
    CloseFd(m_fd);
    CloseFd(m_wake[0]);
    CloseFd(m_wake[1]);
}

void CUnitSearchResponder::Run()
{
    for (;;) {
        pollfd fds[2] = { { m_wake[0], POLLIN, 0 }, { m_fd, POLLIN, 0 } };
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        if (fds[0].revents)
            return;
        if (!fds[1].revents)
            continue;
        uint8_t request[64];
        sockaddr_in from;
        socklen_t size = sizeof from;
        ssize_t n = recvfrom(m_fd, request, sizeof request, 0,
                             reinterpret_cast<sockaddr*>(&from), &size);
        // Our own replies come back on the shared port; only requests count.
        if (n != 4 || request[3] != SEARCH_REQUEST_TAG)
            continue;
        ++m_requests;
        uint8_t reply[SEARCH_REPLY_LENGTH] = {};
        reply[3] = SEARCH_REPLY_TAG;
        memcpy(reply + SEARCH_REPLY_MAC_OFFSET, kMac, sizeof kMac);
        sendto(m_fd, reply, sizeof reply, 0, reinterpret_cast<sockaddr*>(&from), size);
    }
}
