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
        program.m_serial.Close();
        emulator.Stop();
        ClearActiveStation();
    }

    // The controller answers only at its own ID, which is not 01: every
    // request must be addressed to the station's linked ID.
    void Link()
    {
        controller.SetStationId(kLinkedId);
        program.m_nStationId = kLinkedId;
        ASSERT_TRUE(emulator.StartTcp());
        ASSERT_TRUE(OpenOnEmulator(program.m_serial, emulator, true));
        program.m_bLinked = 1;
    }

    static constexpr int kLinkedId = 12;
    Program program;
    CRelayController controller;
    CRelayEmulator emulator{ controller };
};
