// A network unit on loopback for the port dialog tests: it answers the UDP
// unit search with its MAC, as a communication module would.
#pragma once

#include "link/CSerialEx.h"
#include "platform/CUdpSocket.h"

#include <atomic>
#include <thread>

class LoopbackUnit {
public:
    explicit LoopbackUnit(const BYTE mac[6])
    {
        for (int i = 0; i < 6; ++i)
            m_mac[i] = mac[i];
        m_socket.Open("127.0.0.1", 0, FALSE);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoopbackUnit()
    {
        m_stop = true;
        m_thread.join();
    }
    int Port() const { return m_socket.LocalPort(); }
    int Requests() const { return m_requests; }

    // Search options that reach this unit only, with short waits.
    UnitSearchOptions Options() const
    {
        UnitSearchOptions options;
        options.broadcastAddress = "127.0.0.1";
        options.unitPort = Port();
        options.localPort = 0;
        options.initialWaitMs = 10;
        options.quietWindowMs = 300;
        return options;
    }

private:
    void Serve()
    {
        BYTE buffer[64];
        while (!m_stop) {
            BYTE from[16];
            CString ip;
            int n = m_socket.ReceiveFrom(buffer, sizeof buffer, 50, from, &ip);
            if (n != 4 || buffer[3] != 0xF6)
                continue;
            ++m_requests;
            BYTE reply[30] = {};
            reply[3] = UNIT_SEARCH_REPLY_TAG;
            for (int i = 0; i < 6; ++i)
                reply[24 + i] = m_mac[i];
            m_socket.SendTo(ip, (from[2] << 8) | from[3], reply, sizeof reply);
        }
    }

    BYTE m_mac[6];
    CUdpSocket m_socket;
    std::atomic<bool> m_stop{ false };
    std::atomic<int> m_requests{ 0 };
    std::thread m_thread;
};
