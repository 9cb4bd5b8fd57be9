// Serves a CRelayController over a pseudo-terminal pair or a TCP listener
// on 127.0.0.1, from one thread: collects request frames (STX to ETX),
// answers them, and carries out the controller's faults on the line.
#pragma once

#include "tools/relay_emulator/CRelayController.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

class CRelayEmulator {
public:
    explicit CRelayEmulator(CRelayController& controller);
    ~CRelayEmulator();
    CRelayEmulator(const CRelayEmulator&) = delete;
    CRelayEmulator& operator=(const CRelayEmulator&) = delete;

    // Opens a pseudo-terminal pair; the program opens PtyPath().
    bool StartPty();
    // Listens on 127.0.0.1 (port 0: any free port; see TcpPort()).
    bool StartTcp(int port = 0);
    void Stop();

    std::string PtyPath() const { return m_ptyPath; }
    int TcpPort() const { return m_tcpPort; }
    // Paces both directions as a line at this baud rate would (0: no pace):
    // a request byte is read, and a reply byte handed over, at the end of
    // its ten-bit slot.
    void SetBaudPace(int baud) { m_baud = baud; }
    // Reply bytes put on the line so far.
    uint64_t SentBytes() const { return m_sentBytes; }
    // Request bytes taken off the line so far.
    uint64_t ReceivedBytes() const { return m_receivedBytes; }
    // Requests answered so far.
    uint64_t Replies() const { return m_replies; }
    // A dropped link closed the pseudo-terminal for good; TCP listens on.
    bool IsLinkDropped() const { return m_dropped; }

private:
    void Run();
    void ServeBytes(int fd, const uint8_t* data, int count, long long readAt);
    long long SlotNs() const;
    bool Send(int fd, const std::vector<uint8_t>& bytes, long long answerAt);
    void DropLink(int fd);

    CRelayController& m_controller;
    std::thread m_thread;
    std::atomic<bool> m_stop{ false };
    std::atomic<bool> m_dropped{ false };
    std::atomic<int> m_baud{ 0 };
    std::atomic<uint64_t> m_sentBytes{ 0 };
    std::atomic<uint64_t> m_receivedBytes{ 0 };
    std::atomic<uint64_t> m_replies{ 0 };
    long long m_lineFreeAt = 0;    // monotonic ns the last reply byte is off the line
    long long m_requestFreeAt = 0; // monotonic ns the last request byte is in
    int m_wake[2] = { -1, -1 };
    int m_ptyMaster = -1;
    int m_ptySlave = -1;
    int m_listen = -1;
    int m_client = -1;
    std::string m_ptyPath;
    int m_tcpPort = 0;
    std::vector<uint8_t> m_pending;
};
