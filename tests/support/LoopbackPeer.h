// A peer of the test's own on 127.0.0.1, standing where a network unit
// would: it listens on a free port, takes one connection and serves it on
// a thread of its own. Each request frame it receives (STX to ETX) is
// counted and answered with what the test's answer function gives; a
// streaming peer also sends bytes without an STX without pause, as a unit
// that never stops talking would. Header-only, so the fuzz targets use it too.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>

class LoopbackPeer {
public:
    // The answer to request n (from 0): bytes to send (empty: silence), or
    // nullopt to hang up.
    using Answer = std::function<std::optional<std::string>(int n, const std::string& frame)>;

    LoopbackPeer()
    {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof addr;
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&addr), size) != 0
            || listen(m_listener, 4) != 0
            || getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &size) != 0)
            return;
        m_port = ntohs(addr.sin_port);
    }
    ~LoopbackPeer()
    {
        Stop();
        if (m_listener >= 0)
            close(m_listener);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    // 0 when the listener could not be set up.
    int Port() const { return m_port; }
    int Requests() const { return m_requests; }

    // Serves the next connection until the client closes it, the peer hangs
    // up or Stop.
    void Serve(Answer answer, bool stream = false)
    {
        Stop();
        m_stop = false;
        m_requests = 0;
        m_thread = std::thread([this, answer, stream] { Run(answer, stream); });
    }
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    void Run(const Answer& answer, bool stream)
    {
        pollfd wait = { m_listener, POLLIN, 0 };
        int fd = -1;
        while (!m_stop && fd < 0)
            if (poll(&wait, 1, 20) == 1)
                fd = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            return;
        const std::string noise(4096, 'A');
        std::string pending;
        while (!m_stop) {
            pollfd p = { fd, short(POLLIN | (stream ? POLLOUT : 0)), 0 };
            if (poll(&p, 1, 20) < 0)
                break;
            if (p.revents & POLLIN) {
                char buffer[512];
                const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                pending.append(buffer, size_t(n));
                if (!AnswerFrames(fd, pending, answer))
                    break;
            } else if (p.revents & (POLLERR | POLLHUP)) {
                break;
            }
            if (stream && (p.revents & POLLOUT))
                send(fd, noise.data(), noise.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        close(fd);
    }

    // FALSE once the answer is to hang up.
    bool AnswerFrames(int fd, std::string& pending, const Answer& answer)
    {
        for (;;) {
            const size_t stx = pending.find('\x02');
            const size_t etx = stx == std::string::npos ? stx : pending.find('\x03', stx);
            if (etx == std::string::npos)
                return true;
            const std::string frame = pending.substr(stx, etx + 1 - stx);
            pending.erase(0, etx + 1);
            const std::optional<std::string> reply = answer(m_requests++, frame);
            if (!reply)
                return false;
            if (!reply->empty())
                send(fd, reply->data(), reply->size(), MSG_NOSIGNAL);
        }
    }

    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{ true };
    std::atomic<int> m_requests{ 0 };
    std::thread m_thread;
};
