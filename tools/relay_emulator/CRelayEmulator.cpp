// The emulator's line: POSIX pseudo-terminal and sockets, one poll loop.
#include "tools/relay_emulator/CRelayEmulator.h"

#include "link/RelayFrame.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {

// A frame longer than any command is noise; start over.
const size_t MAX_PENDING = 512;

void CloseFd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

void SetRaw(int fd)
{
    termios tio;
    if (tcgetattr(fd, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(fd, TCSANOW, &tio);
    }
}

bool WriteAll(int fd, const uint8_t* data, size_t count)
{
    while (count > 0) {
        ssize_t n = send(fd, data, count, MSG_NOSIGNAL);
        if (n < 0 && errno == ENOTSOCK)
            n = write(fd, data, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            pollfd p = { fd, POLLOUT, 0 };
            if (poll(&p, 1, 1000) <= 0)
                return false;
            continue;
        }
        if (n <= 0)
            return false;
        data += n;
        count -= size_t(n);
    }
    return true;
}

long long MonotonicNs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Sleeps until `at` on the monotonic clock; a late wake-up is made up by
// the next byte, whose time is reckoned from the reply's start.
void PauseUntil(long long at)
{
    timespec t = { time_t(at / 1000000000LL), long(at % 1000000000LL) };
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

} // namespace

CRelayEmulator::CRelayEmulator(CRelayController& controller) : m_controller(controller) {}

CRelayEmulator::~CRelayEmulator()
{
    Stop();
}

bool CRelayEmulator::StartPty()
{
    if (m_thread.joinable())
        return false;
    // A stopped or dropped emulator starts afresh.
    m_stop = false;
    m_dropped = false;
    m_ptyMaster = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_ptyMaster < 0 || grantpt(m_ptyMaster) != 0 || unlockpt(m_ptyMaster) != 0) {
        CloseFd(m_ptyMaster);
        return false;
    }
    m_ptyPath = ptsname(m_ptyMaster);
    // Holding the slave open keeps the master readable while no client is
    // there, and raw mode keeps the line discipline off the frames.
    m_ptySlave = open(m_ptyPath.c_str(), O_RDWR | O_NOCTTY);
    if (m_ptySlave < 0) {
        CloseFd(m_ptyMaster);
        return false;
    }
    SetRaw(m_ptySlave);
    SetRaw(m_ptyMaster);
    if (pipe(m_wake) != 0)
        return false;
    m_thread = std::thread(&CRelayEmulator::Run, this);
    return true;
}

bool CRelayEmulator::StartTcp(int port)
{
    if (m_thread.joinable())
        return false;
    m_stop = false;
    m_dropped = false;
    m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listen < 0)
        return false;
    int one = 1;
    setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr;
    memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof addr;
    if (bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0
        || listen(m_listen, 4) != 0
        || getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &size) != 0) {
        CloseFd(m_listen);
        return false;
    }
    m_tcpPort = ntohs(addr.sin_port);
    if (pipe(m_wake) != 0)
        return false;
    m_thread = std::thread(&CRelayEmulator::Run, this);
    return true;
}

void CRelayEmulator::Stop()
{
    if (m_thread.joinable()) {
        m_stop = true;
        char c = 0;
        if (write(m_wake[1], &c, 1) < 0) {
        }
        m_thread.join();
    }
    CloseFd(m_client);
    CloseFd(m_listen);
    CloseFd(m_ptySlave);
    CloseFd(m_ptyMaster);
    CloseFd(m_wake[0]);
    CloseFd(m_wake[1]);
}

void CRelayEmulator::Run()
{
    // The pace's sleeps end on time: the kernel's default slack of tens of
    // microseconds a wake-up would add to every paced reply.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    while (!m_stop) {
        pollfd fds[3];
        int n = 0;
        fds[n++] = { m_wake[0], POLLIN, 0 };
        int line = m_ptyMaster >= 0 ? m_ptyMaster : m_client;
        if (line >= 0)
            fds[n++] = { line, POLLIN, 0 };
        if (m_listen >= 0)
            fds[n++] = { m_listen, POLLIN, 0 };
        if (poll(fds, nfds_t(n), -1) < 0 && errno != EINTR)
            return;
        if (fds[0].revents)
            continue;
        for (int i = 1; i < n; ++i) {
            if (!fds[i].revents)
                continue;
            if (fds[i].fd == m_listen) {
                CloseFd(m_client);
                m_client = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
                int one = 1;
                if (m_client >= 0)
                    setsockopt(m_client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                m_pending.clear();
                continue;
            }
            uint8_t buffer[512];
            ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0)
                ServeBytes(fds[i].fd, buffer, int(got), MonotonicNs());
            else if (got == 0 || (errno != EAGAIN && errno != EINTR))
                DropLink(fds[i].fd);
        }
    }
}

// Ten bits a byte on the line: start, eight data, stop.
long long CRelayEmulator::SlotNs() const
{
    const int baud = m_baud;
    return baud > 0 ? 10LL * 1000000000LL / baud : 0;
}

// Bytes read at `readAt` left the sender then at the earliest, one after
// the other; a frame is answered once its last byte is in.
void CRelayEmulator::ServeBytes(int fd, const uint8_t* data, int count, long long readAt)
{
    m_receivedBytes += uint64_t(count);
    const long long slot = SlotNs();
    for (int i = 0; i < count; ++i) {
        uint8_t byte = data[i];
        if (slot > 0)
            m_requestFreeAt = std::max(readAt, m_requestFreeAt) + slot;
        if (m_pending.empty() && byte != RELAY_STX)
            continue;
        m_pending.push_back(byte);
        if (m_pending.size() > MAX_PENDING)
            m_pending.clear();
        if (byte != RELAY_ETX)
            continue;
        std::vector<uint8_t> frame;
        frame.swap(m_pending);
        if (slot > 0)
            PauseUntil(m_requestFreeAt);
        const long long answerAt = slot > 0 ? m_requestFreeAt : MonotonicNs();
        RelayAnswer answer = m_controller.Answer(frame.data(), int(frame.size()));
        if (answer.action == RelayAnswer::Silent)
            continue;
        ++m_replies;
        bool sent = Send(fd, answer.bytes, answerAt);
        if (!sent || answer.action == RelayAnswer::Drop) {
            DropLink(fd);
            return;
        }
    }
}

// A reply starts at `answerAt` (when its request was in, on the line's own
// clock: a late wake-up of this thread does not stretch the line) or once
// the line is free; each byte is handed over when its last bit is on the
// line, so the program meets it no earlier than a receiver at that baud
// rate would.
bool CRelayEmulator::Send(int fd, const std::vector<uint8_t>& bytes, long long answerAt)
{
    const long long slot = SlotNs();
    m_sentBytes += bytes.size();
    if (slot <= 0)
        return WriteAll(fd, bytes.data(), bytes.size());
    long long due = std::max(answerAt, m_lineFreeAt);
    for (uint8_t byte : bytes) {
        due += slot;
        PauseUntil(due);
        if (!WriteAll(fd, &byte, 1))
            return false;
    }
    m_lineFreeAt = due;
    return true;
}

void CRelayEmulator::DropLink(int fd)
{
    m_pending.clear();
    if (fd == m_client) {
        CloseFd(m_client);
        return;
    }
    if (fd == m_ptyMaster) {
        m_dropped = true;
        CloseFd(m_ptySlave);
        CloseFd(m_ptyMaster);
    }
}
