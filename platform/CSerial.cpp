// The connection over POSIX: termios for serial ports and pseudo-terminals,
// a client socket for network units. Every wait goes through poll() with a
// deadline, so a dead line or unit ends in a time-out, never a hang.
#include "platform/CSerial.h"

#include "platform/Sync.h"

#include <arpa/inet.h>
#include <mutex>
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>

// Carries request and reply traffic over one shared descriptor, which is either a tty or a TCP
// socket. Open picks the kind by device name and stores the descriptor in the Connection that
// copies of a CSerial share, so opening or closing through one copy shows in the others. Read,
// Write and CommandSend take the connection mutex and then run ReadBytes or WriteBytes, which
// expect it to be held already. Those two try the descriptor, wait in WaitFor and recompute the
// time left from a deadline on each turn. The TCP address, port and last error belong to each
// copy, not to the Connection.
const char* const CSerial::TcpIpDevice = "TCPIP";

namespace {

// Guards g_linkTimeouts, which is several words long; the setter and getter copy it whole under
// this lock, so a reader never sees half of an update.
std::mutex g_linkTimeoutsMutex;
LinkTimeouts g_linkTimeouts;

} // namespace

void SetLinkTimeouts(const LinkTimeouts& timeouts)
{
    std::lock_guard<std::mutex> lock(g_linkTimeoutsMutex);
    g_linkTimeouts = timeouts;
}

LinkTimeouts GetLinkTimeouts()
{
    std::lock_guard<std::mutex> lock(g_linkTimeoutsMutex);
    return g_linkTimeouts;
}

struct CSerial::Connection {
    CRecursiveMutex mutex;
    int fd = -1;
    bool tcp = false;
    // A snapshot taken when the CSerial is constructed, not when it opens: a later SetLinkTimeouts
    // leaves an existing object as it is, and SetupReadTimeouts has to change it.
    SerialTimeouts timeouts = GetLinkTimeouts().line;
};

namespace {

// Steady rather than wall-clock time, so setting the system clock can neither stretch nor cut a
// deadline.
typedef std::chrono::steady_clock Clock;

// The most a purge drops beyond what was waiting when it began.
const long kPurgeBytes = 4096;

// The clamp to 0 matters because poll() takes a negative time-out as "wait without limit"; a
// deadline already past must turn into a poll that returns at once.
int MillisecondsLeft(Clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return int(std::max<long long>(0, left.count()));
}

Clock::time_point DeadlineAfter(DWORD ms)
{
    return Clock::now() + std::chrono::milliseconds(ms);
}

// One poll for the event; 1 ready, 0 time-out, -1 error or hang-up.
int WaitFor(int fd, short event, int timeoutMs)
{
    pollfd p = { fd, event, 0 };
    for (;;) {
        int n = poll(&p, 1, timeoutMs);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n;
        // The wanted event is tested before hang-up and error flags, so bytes that arrived ahead
        // of a hang-up are still read.
        if (p.revents & event)
            return 1;
        return -1;
    }
}

// 19200 and any rate not listed give B19200, so an unsupported rate is not reported as an error.
speed_t BaudConstant(DWORD baud)
{
    switch (baud) {
    case 9600: return B9600;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B19200;
    }
}

// Turns a Windows port name into a device path, counting from 0 where COM counts from 1:
// "\\.\COM3" loses its four-character prefix, gives number 3 and becomes /dev/ttyS2. Names without
// a positive number after COM, such as "COM0", pass through unchanged, as do ordinary paths. Null
// gives an empty path.
std::string PortPath(const char* device)
{
    std::string name = device ? device : "";
    if (name.rfind("\\\\.\\", 0) == 0)
        name = name.substr(4);
    if (name.size() > 3 && (name.compare(0, 3, "COM") == 0 || name.compare(0, 3, "com") == 0)) {
        int number = atoi(name.c_str() + 3);
        if (number > 0)
            return "/dev/ttyS" + std::to_string(number - 1);
    }
    return name;
}

LONG ErrorFromErrno(int error)
{
    if (error == ENOENT || error == ENODEV || error == ENXIO)
        return SERIAL_ERROR_FILE_NOT_FOUND;
    if (error == EACCES || error == EBUSY || error == EPERM)
        return SERIAL_ERROR_ACCESS_DENIED;
    return SERIAL_ERROR_READ_FAULT;
}

BOOL ApplyRawMode(int fd, DWORD baud)
{
    termios tio;
    if (tcgetattr(fd, &tio) != 0)
        return FALSE;
    cfmakeraw(&tio);
    // CLOCAL ignores the modem control lines, so a cable without carrier detect still works; CREAD
    // turns the receiver on.
    tio.c_cflag |= CLOCAL | CREAD;
    // With both at 0 the driver does no waiting of its own; the timing rests with poll() and the
    // deadlines in ReadBytes.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, BaudConstant(baud));
    cfsetospeed(&tio, BaudConstant(baud));
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

// Adds the directory's entries whose names start with prefix, or all but "." and ".." when prefix
// is null. A directory that can't be opened adds nothing.
void AppendMatches(std::vector<std::string>& ports, const char* dir, const char* prefix)
{
    DIR* d = opendir(dir);
    if (!d)
        return;
    std::vector<std::string> found;
    while (dirent* entry = readdir(d)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        if (prefix && name.rfind(prefix, 0) != 0)
            continue;
        found.push_back(std::string(dir) + "/" + name);
    }
    closedir(d);
    // readdir() returns entries in no set order. Only this batch is sorted, so ports added earlier
    // keep their place; the order is by text, with ttyS10 before ttyS2.
    std::sort(found.begin(), found.end());
    ports.insert(ports.end(), found.begin(), found.end());
}

// Moves the first STX to the front and returns the bytes kept: 15 02 30 becomes 02 30 and returns
// 2. Without an STX it returns 0, so noise takes up no room in the reply. Once the STX is in
// front, later calls move nothing.
DWORD DropBeforeStx(BYTE* buffer, DWORD got)
{
    DWORD start = 0;
    while (start < got && buffer[start] != 0x02)
        ++start;
    if (start > 0)
        memmove(buffer, buffer + start, got - start);
    return got - start;
}

// An error reply ('%') has no fixed length; it ends at its first ETX.
bool IsCompleteErrorFrame(const BYTE* buffer, DWORD got)
{
    // The length test comes first, so buffer[1] and buffer[got - 1] are read only when those bytes
    // have arrived.
    return got >= 7 && buffer[1] == '%' && buffer[got - 1] == 0x03;
}

} // namespace

CSerial::CSerial() : m_connection(std::make_shared<Connection>()) {}

// Copies the shared pointer, so both objects use the same descriptor, mutex and time-outs, while
// the TCP address, port and last error are duplicated and may differ afterwards.
CSerial::CSerial(const CSerial& other) = default;

CSerial& CSerial::operator=(const CSerial& other) = default;

CSerial::~CSerial() = default;

namespace {
std::atomic<int> g_defaultTcpPort{ SERIAL_DEFAULT_TCP_PORT };
}

void CSerial::SetDefaultTcpPort(int port)
{
    // 0, negative values and anything above 65535, such as 70000, restore the built-in port.
    g_defaultTcpPort = port > 0 && port <= 65535 ? port : SERIAL_DEFAULT_TCP_PORT;
}

int CSerial::DefaultTcpPort()
{
    return g_defaultTcpPort;
}

BOOL CSerial::SetTcpIpAddress(const char* ip, int port)
{
    sockaddr_in addr;
    memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    // inet_pton() takes dotted IPv4 text only, not host names. A bad address returns before
    // anything is stored, so the previous one stays in force.
    if (!ip || inet_pton(AF_INET, ip, &addr.sin_addr) != 1)
        return FALSE;
    memcpy(m_tcpAddress, &addr, sizeof m_tcpAddress);
    // The port is kept apart from the address bytes and checked for 0 only in OpenTcpIp, so a
    // default port set in between still counts.
    m_nTcpPort = port;
    return TRUE;
}

// The two queue sizes are ignored, and baud has no effect on a TCP connection. The descriptor is
// stored only after each setup step has succeeded, so a failed open leaves the connection closed.
CSerial::ErrType CSerial::Open(const char* device, DWORD baud, DWORD, DWORD)
{
    CSingleLock lock(&m_connection->mutex, TRUE);
    if (m_connection->fd >= 0)
        return m_dwLastError = SERIAL_ERROR_ALREADY_OPEN;
    if (device && strcmp(device, TcpIpDevice) == 0)
        return m_dwLastError = OpenTcpIp();
    std::string path = PortPath(device);
    int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return m_dwLastError = ErrorFromErrno(errno);
    // The lock belongs to this open descriptor, so a second separate open of the port fails here,
    // even within the same process, if it takes the same lock. LOCK_NB makes it fail at once
    // instead of waiting for the holder.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return m_dwLastError = SERIAL_ERROR_ACCESS_DENIED;
    }
    if (!ApplyRawMode(fd, baud)) {
        close(fd);
        return m_dwLastError = SERIAL_ERROR_FILE_NOT_FOUND;
    }
    // Drops bytes left over from before the open, which could otherwise be taken for the start of
    // the first reply.
    tcflush(fd, TCIOFLUSH);
    m_connection->fd = fd;
    m_connection->tcp = false;
    return m_dwLastError = SERIAL_OK;
}

CSerial::ErrType CSerial::OpenTcpIp()
{
    sockaddr_in addr;
    memcpy(&addr, m_tcpAddress, sizeof addr);
    addr.sin_family = AF_INET;
    // The port and family are always written here, so of the stored address only the IPv4 bytes
    // take effect. A port of 0 or less selects the default.
    addr.sin_port = htons(uint16_t(m_nTcpPort > 0 ? m_nTcpPort : DefaultTcpPort()));
    memset(addr.sin_zero, 0, sizeof addr.sin_zero);
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return SERIAL_ERROR_FILE_NOT_FOUND;
    int rc = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // A non-blocking connect normally reports EINPROGRESS. The socket turns writable when the
    // attempt ends, whether it worked or not, so SO_ERROR has to be read to tell success from
    // refusal.
    if (rc != 0 && errno == EINPROGRESS) {
        int error = 0;
        socklen_t size = sizeof error;
        if (WaitFor(fd, POLLOUT, int(m_connection->timeouts.connectMs)) == 1
            && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
            rc = 0;
    }
    if (rc != 0) {
        close(fd);
        return SERIAL_ERROR_FILE_NOT_FOUND;
    }
    int one = 1;
    // Sends small requests at once instead of letting TCP hold them back to merge with later data.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    m_connection->fd = fd;
    m_connection->tcp = true;
    return SERIAL_OK;
}

CSerial::ErrType CSerial::Setup(EBaudrate baud, EDataBits dataBits, EParity parity,
                                EStopBits stopBits)
{
    CSingleLock lock(&m_connection->mutex, TRUE);
    int fd = m_connection->fd;
    if (fd < 0)
        return SERIAL_ERROR_INVALID_HANDLE;
    termios tio;
    if (m_connection->tcp)
        return SERIAL_OK;  // a network unit has no line settings
    if (tcgetattr(fd, &tio) != 0)
        return SERIAL_ERROR_READ_FAULT;
    cfsetispeed(&tio, BaudConstant(DWORD(baud)));
    cfsetospeed(&tio, BaudConstant(DWORD(baud)));
    // CS7 and CS8 are values of one bit field, so the field is cleared before one is set. Even
    // parity is PARENB alone; odd needs PARODD as well.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
    tio.c_cflag |= dataBits == EData7 ? CS7 : CS8;
    if (parity != EParNone)
        tio.c_cflag |= parity == EParOdd ? (PARENB | PARODD) : PARENB;
    if (stopBits == EStop2)
        tio.c_cflag |= CSTOPB;
    return tcsetattr(fd, TCSANOW, &tio) == 0 ? SERIAL_OK : SERIAL_ERROR_WRITE_FAULT;
}

CSerial::ErrType CSerial::SetupHandshaking(EHandshake handshake)
{
    CSingleLock lock(&m_connection->mutex, TRUE);
    int fd = m_connection->fd;
    if (fd < 0)
        return SERIAL_ERROR_INVALID_HANDLE;
    termios tio;
    if (m_connection->tcp)
        return SERIAL_OK;  // a network unit has no line settings
    if (tcgetattr(fd, &tio) != 0)
        return SERIAL_ERROR_READ_FAULT;
    // Both kinds of flow control are cleared first, so changing from one to the other doesn't
    // leave the two active together.
    tio.c_cflag &= ~CRTSCTS;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (handshake == EHandshakeHardware)
        tio.c_cflag |= CRTSCTS;
    else if (handshake == EHandshakeSoftware)
        tio.c_iflag |= IXON | IXOFF;
    return tcsetattr(fd, TCSANOW, &tio) == 0 ? SERIAL_OK : SERIAL_ERROR_WRITE_FAULT;
}

CSerial::ErrType CSerial::SetupReadTimeouts(const SerialTimeouts& timeouts)
{
    CSingleLock lock(&m_connection->mutex, TRUE);
    m_connection->timeouts = timeouts;
    return SERIAL_OK;
}

SerialTimeouts CSerial::GetTimeouts() const
{
    return m_connection->timeouts;
}

CSerial::ErrType CSerial::Close()
{
    CSingleLock lock(&m_connection->mutex, TRUE);
    if (m_connection->fd >= 0) {
        close(m_connection->fd);
        // Copies see the port closed through this value, and a second Close finds nothing to do
        // and still returns SERIAL_OK.
        m_connection->fd = -1;
    }
    return SERIAL_OK;
}

BOOL CSerial::IsOpen() const
{
    return m_connection->fd >= 0;
}

BOOL CSerial::IsTcpIp() const
{
    // The tcp flag keeps its value after Close, so it counts only while a descriptor is open.
    return m_connection->fd >= 0 && m_connection->tcp;
}

// The caller must hold the connection mutex. On failure *written stays 0 even if some bytes went
// out, so it can't be used to resume a partial send.
CSerial::ErrType CSerial::WriteBytes(const BYTE* data, DWORD length, DWORD* written,
                                     DWORD timeoutMs)
{
    int fd = m_connection->fd;
    if (written)
        *written = 0;
    if (fd < 0)
        return SERIAL_ERROR_INVALID_HANDLE;
    Clock::time_point deadline = DeadlineAfter(timeoutMs);
    DWORD sent = 0;
    while (sent < length) {
        // Sending is tried before waiting, so data that fits the buffer goes out even with a
        // time-out of 0. MSG_NOSIGNAL makes a closed peer show up as an error instead of a SIGPIPE
        // that would end the process.
        ssize_t n = m_connection->tcp ? send(fd, data + sent, length - sent, MSG_NOSIGNAL)
                                      : write(fd, data + sent, length - sent);
        if (n > 0) {
            sent += DWORD(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return SERIAL_ERROR_WRITE_FAULT;
        int ready = WaitFor(fd, POLLOUT, MillisecondsLeft(deadline));
        if (ready == 0)
            return SERIAL_ERROR_TIMEOUT;
        if (ready < 0)
            return SERIAL_ERROR_CONNECTION_LOST;
    }
    if (written)
        *written = sent;
    return SERIAL_OK;
}

CSerial::ErrType CSerial::Write(const void* data, DWORD length, DWORD* written, void*,
                                DWORD timeoutMs)
{
    CSingleLock lock(&m_connection->mutex, TRUE);
    if (timeoutMs == INFINITE_WAIT)
        timeoutMs = m_connection->timeouts.writeTotalMs;
    return m_dwLastError = WriteBytes(static_cast<const BYTE*>(data), length, written, timeoutMs);
}

// Reads into buffer until length bytes, the deadline, or a gap longer than
// the interval after the first byte. For a reply frame, bytes before its
// STX are dropped and a complete error frame ends the read. The deadline
// holds whatever arrives: a peer that never stops sending (bytes without
// an STX among them) ends the read there all the same.
CSerial::ErrType CSerial::ReadBytes(BYTE* buffer, DWORD length, DWORD* count,
                                    DWORD timeoutMs, bool syncToFrame)
{
    int fd = m_connection->fd;
    *count = 0;
    if (fd < 0)
        return SERIAL_ERROR_INVALID_HANDLE;
    const DWORD interval = m_connection->timeouts.readIntervalMs;
    Clock::time_point deadline = DeadlineAfter(timeoutMs);
    DWORD got = 0;
    for (bool first = true; got < length; first = false) {
        Clock::time_point limit = deadline;
        // With a 1000 ms deadline and a 100 ms interval, a byte at 200 ms moves the limit to 300
        // ms. For a frame, got falls back to 0 while only noise has come, so the gap rule starts
        // with the STX.
        if (got > 0)
            limit = std::min(deadline, DeadlineAfter(interval));
        // poll() reports ready even with no time left while bytes are waiting, so the clock must
        // be checked here to stop a constant sender. The first pass skips the check, which lets a
        // time-out of 0 still collect what has already arrived.
        if (!first && Clock::now() >= limit)
            break;
        int ready = WaitFor(fd, POLLIN, MillisecondsLeft(limit));
        // Running out of time isn't an error: the read returns SERIAL_OK with a short or zero
        // count, and the caller must check how much came.
        if (ready == 0)
            break;
        ssize_t n = ready > 0 ? read(fd, buffer + got, length - got) : -1;
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0) {
            *count = got;
            return SERIAL_ERROR_CONNECTION_LOST;
        }
        got += DWORD(n);
        if (syncToFrame)
            got = DropBeforeStx(buffer, got);
        if (syncToFrame && IsCompleteErrorFrame(buffer, got))
            break;
    }
    *count = got;
    return SERIAL_OK;
}

CSerial::ErrType CSerial::Read(void* data, DWORD length, DWORD* read, void*, DWORD timeoutMs)
{
    CSingleLock lock(&m_connection->mutex, TRUE);
    const SerialTimeouts& t = m_connection->timeouts;
    // With the default time-outs, a read of 50 bytes may take 1000 + 1 * 50 = 1050 ms.
    if (timeoutMs == INFINITE_WAIT)
        timeoutMs = t.readTotalConstantMs + t.readTotalMultiplierMs * length;
    DWORD count = 0;
    LONG rc = ReadBytes(static_cast<BYTE*>(data), length, &count, timeoutMs, false);
    if (read)
        *read = count;
    return m_dwLastError = rc;
}

CSerial::ErrType CSerial::CommandSend(const BYTE* request, int requestLength, BYTE* reply,
                                      int replyLength)
{
    // Held across both the write and the read, so another thread using the same connection can't
    // slip its request in between or take this reply.
    CSingleLock lock(&m_connection->mutex, TRUE);
    // Checked before the casts to DWORD, where a negative length would become a huge one.
    if (requestLength <= 0 || replyLength <= 0)
        return m_dwLastError = SERIAL_ERROR_WRITE_FAULT;
    const SerialTimeouts& t = m_connection->timeouts;
    LONG rc = WriteBytes(request, DWORD(requestLength), nullptr, t.writeTotalMs);
    if (rc != SERIAL_OK)
        return m_dwLastError = rc;
    DWORD count = 0;
    DWORD timeout = t.readTotalConstantMs + t.readTotalMultiplierMs * DWORD(replyLength);
    // The byte count is not passed on, and the reply buffer isn't cleared beforehand. After a
    // short reply its tail is not reply data, so callers must judge the frame by its content.
    return m_dwLastError = ReadBytes(reply, DWORD(replyLength), &count, timeout, true);
}

CSerial::ErrType CSerial::clear()
{
    CSingleLock lock(&m_connection->mutex, TRUE);
    int fd = m_connection->fd;
    if (fd < 0)
        return SERIAL_ERROR_INVALID_HANDLE;
    if (!m_connection->tcp)
        tcflush(fd, TCIFLUSH);
    // What waits now goes, and at most a few KB more: a peer that keeps
    // sending would otherwise hold the purge, and the connection, for ever.
    int waiting = 0;
    if (ioctl(fd, FIONREAD, &waiting) != 0 || waiting < 0)
        waiting = 0;
    // With 100 bytes waiting the budget is 4096; with 10000 waiting it is 10000. The zero time-out
    // below ends the loop as soon as nothing more is there.
    long budget = std::max(long(waiting), kPurgeBytes);
    BYTE scratch[256];
    while (budget > 0 && WaitFor(fd, POLLIN, 0) == 1) {
        const ssize_t n = ::read(fd, scratch, size_t(std::min<long>(budget, sizeof scratch)));
        if (n <= 0)
            break;
        budget -= n;
    }
    return SERIAL_OK;
}

// 0 means open with nothing waiting; -1 also covers a failed query, so test for a negative value
// before using the count.
int CSerial::ReceiveQueueCount() const
{
    int fd = m_connection->fd;
    int waiting = 0;
    if (fd < 0 || ioctl(fd, FIONREAD, &waiting) != 0)
        return -1;
    return waiting;
}

// Gives the constant part only, without the per-byte multiplier that Read and CommandSend add. On
// failure *timeoutMs is left untouched.
BOOL CSerial::GetReadTotalTimeout(DWORD* timeoutMs)
{
    if (m_connection->fd < 0) {
        m_dwLastError = SERIAL_ERROR_INVALID_HANDLE;
        return FALSE;
    }
    *timeoutMs = m_connection->timeouts.readTotalConstantMs;
    return TRUE;
}

// Giving a unit a new address needs the unit's configuration protocol,
// which this connection does not speak: report that honestly.
BOOL CSerial::setIPAddress(const CString&, const CString&)
{
    m_dwLastError = SERIAL_ERROR_FILE_NOT_FOUND;
    return FALSE;
}

// Lets a caller keep several exchanges together. The other methods lock the same recursive mutex,
// so the owner can go on calling them; each successful lock needs its own UnlockConnection.
BOOL CSerial::LockConnection()
{
    return m_connection->mutex.Lock();
}

BOOL CSerial::TryLockConnection(DWORD timeoutMs)
{
    return m_connection->mutex.Lock(timeoutMs);
}

BOOL CSerial::UnlockConnection()
{
    return m_connection->mutex.Unlock();
}

BOOL CSerial::IsConnectionOwnedByCurrentThread() const
{
    return m_connection->mutex.IsOwnedByCurrentThread();
}

// The by-id entries come first because those names stay with an adapter when its ttyUSB number
// changes. They are links, so one adapter can be listed twice, by id and by its tty name.
std::vector<std::string> CSerial::ListPorts()
{
    std::vector<std::string> ports;
    AppendMatches(ports, "/dev/serial/by-id", nullptr);
    AppendMatches(ports, "/dev", "ttyS");
    AppendMatches(ports, "/dev", "ttyUSB");
    AppendMatches(ports, "/dev", "ttyACM");
    return ports;
}
