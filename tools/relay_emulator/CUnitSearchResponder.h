// Answers the network-unit search on UDP like a communication unit would,
// so the program's port dialog finds the emulator over loopback and links
// to its TCP listener. One thread; the reply carries a fixed MAC address.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

class CUnitSearchResponder {
public:
    CUnitSearchResponder() = default;
    ~CUnitSearchResponder();
    CUnitSearchResponder(const CUnitSearchResponder&) = delete;
    CUnitSearchResponder& operator=(const CUnitSearchResponder&) = delete;

    // Listens at this UDP port (0: any free port), sharing it with the
    // program's own search socket on the same machine: on the loopback
    // interface only (its broadcasts included), or on every interface when
    // asked, which answers searches from the network as well.
    bool Start(int port, bool everyInterface = false);
    void Stop();
    int Port() const { return m_port; }
    int Requests() const { return m_requests; }
    // What the socket is tied to: "lo" (the interface) or "127.0.0.1" (the
    // address, where the interface cannot be named); empty for every
    // interface.
    std::string BoundTo() const;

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
