// A controller on the line for the link tests: the relay emulator over a
// pseudo-terminal or TCP on 127.0.0.1, an open connection to it, and an
// exchange host that records what the exchange did to the station.
#pragma once

#include "link/CProgramBase.h"
#include "link/CRelayLink.h"
#include "tests/support/RecordingExchangeHost.h"
#include "tests/support/TestSupport.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <gtest/gtest.h>

#include <vector>

// Short time-outs keep the no-reply cases quick: the tests' link waits.
inline SerialTimeouts ShortTimeouts()
{
    return TestLinkTimeouts().line;
}

// Opens serial on the emulator's line.
inline BOOL OpenOnEmulator(CSerial& serial, CRelayEmulator& emulator, bool tcp)
{
    if (tcp) {
        serial.SetTcpIpAddress("127.0.0.1", emulator.TcpPort());
        serial.m_nTcpMode = 1;
        serial.m_nTcpKind = 3;
        if (serial.Open(CSerial::TcpIpDevice) != 0)
            return FALSE;
    } else if (serial.Open(emulator.PtyPath().c_str()) != 0) {
        return FALSE;
    }
    serial.SetupReadTimeouts(ShortTimeouts());
    return TRUE;
}

// The relay emulator over TCP with a station program linked straight to it
// (no Link command): the controller answers only at the station's ID.
struct TcpLinkedController {
    CRelayController controller;
    CRelayEmulator emulator{ controller };

    // FALSE when the emulator did not start or the line did not open.
    BOOL Link(CProgramBase& program, int id)
    {
        controller.SetStationId(id);
        program.m_nStationId = id;
        if (!emulator.StartTcp() || !OpenOnEmulator(program.m_serial, emulator, true))
            return FALSE;
        program.m_bLinked = 1;
        return TRUE;
    }
    void Unlink(CProgramBase& program)
    {
        program.m_serial.Close();
        emulator.Stop();
    }
};

// Parameter: true runs over TCP, false over the pseudo-terminal.
class RelayLinkFixture : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        bool started = GetParam() ? emulator.StartTcp() : emulator.StartPty();
        ASSERT_TRUE(started);
        ASSERT_TRUE(OpenOnEmulator(host.connection, emulator, GetParam()));
        g_bLinkLostPosted = 0;
    }

    void TearDown() override
    {
        host.connection.Close();
        emulator.Stop();
    }

    int Send(void (CRelayLink::*build)(BYTE*), int command)
    {
        (link.*build)(request);
        return link.SendCommand(host, request, command, reply);
    }

    CRelayController controller;
    CRelayEmulator emulator{ controller };
    RecordingExchangeHost host;
    CRelayLink link;
    BYTE request[RELAY_BUFFER_SIZE] = {};
    BYTE reply[RELAY_BUFFER_SIZE] = {};
};

inline std::string TransportName(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "Tcp" : "Pty";
}
