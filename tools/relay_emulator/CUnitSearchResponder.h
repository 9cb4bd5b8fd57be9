// Answers the network-unit search on UDP like a communication unit would,
// so the program's port dialog finds the emulator over loopback and links
// to its TCP listener. One thread; the reply carries a fixed MAC address.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

class CUnitSearchResponder {
public:
    CUnitSearchResponder() = default;
    ~CUnitSearchResponder();
    CUnitSearchResponder(const CUnitSearchResponder&) = delete;
    CUnitSearchResponder& operator=(const CUnitSearchResponder&) = delete;

    // Listens on every address at this UDP port (0: any free port), sharing
    // it with the program's own search socket on the same machine.
    bool Start(int port);
    void Stop();
    int Port() const { return m_port; }
    int Requests() const { return m_requests; }

    // The unit's MAC address as the search shows it.
    static const uint8_t kMac[6];

private:
    void Run();

    int m_fd = -1;
    int m_wake[2] = { -1, -1 };
    int m_port = 0;
    std::atomic<int> m_requests{ 0 };
    std::thread m_thread;
};
