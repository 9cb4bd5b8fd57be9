// A station program for the device settings dialog tests, linked on demand
// to the relay emulator over TCP; torn down with the link closed.
#pragma once

#include "link/RelayExchangeHost.h"
#include "tests/app/ModelDialogFixture.h"
#include "tests/support/RelayLinkFixture.h"

template <class Program>
class LinkedStationTest : public ModelDialogTest {
protected:
    void TearDown() override
    {
        line.Unlink(program);
        ClearActiveStation();
    }

    // The controller answers only at its own ID, which is not 01: every
    // request must be addressed to the station's linked ID.
    void Link()
    {
        ASSERT_TRUE(line.Link(program, kLinkedId));
    }

    static constexpr int kLinkedId = 12;
    Program program;
    TcpLinkedController line;
    CRelayController& controller = line.controller;
    CRelayEmulator& emulator = line.emulator;
};
