// A ladder program for simulation and check tests, with a fake simulation
// host: a settable clock and counter, recorded frame timers and captured
// check messages. Records and coils are written by helpers so that each
// test shows only the bytes it is about.
#pragma once

#include "ladder/CLadderProgram.h"
#include "ladder/LadderSimBlocks.h"
#include "ladder/LadderSimHost.h"
#include "ladder/LadderSimScan.h"
#include "link/SimClock.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class FakeSimHost : public CLadderSimHost, public CSimClock {
public:
    void ShowCheckMessage(const CString& text, BOOL infoIcon) override
    {
        messages.push_back(text);
        icons.push_back(infoIcon);
    }
    void SetFrameTimer(int id, int ms) override { timers[id] = ms; }
    void KillFrameTimer(int id) override { timers.erase(id); }
    LocalTime Now() override { return now; }
    LONGLONG Counter() override { return counterMs; }
    LONGLONG Frequency() override { return 1000; }
    void RefreshLinkBits() override { ++linkRefreshes; }

    std::vector<CString> messages;
    std::vector<BOOL> icons;
    std::map<int, int> timers;
    LocalTime now = { 2024, 6, 3, 1, 12, 0, 0, 0 };
    LONGLONG counterMs = 100000;
    int linkRefreshes = 0;
};

class SimFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLadderSimHost(&host);
        SetSimClock(&host);
        p = std::make_unique<CLadderProgram>();
        p->m_nSeries = 0;
        p->m_bFiveContact = 0;
        p->m_nModelCode = 0x80 | 0x04 | 0x20;
        p->ApplyLayoutLimits();
        p->m_strFirmware = "3.5";
        p->m_fFirmwareVersion = 3.5f;
        p->ResetSimulationState();
    }
    void TearDown() override
    {
        SetLadderSimHost(nullptr);
        SetSimClock(nullptr);
    }

    BYTE* Record(EBlockTable table, int n) { return p->BlockRecord(table, n); }
    void Put(EBlockTable table, int n, std::initializer_list<std::pair<int, int>> bytes)
    {
        BYTE* r = Record(table, n);
        for (auto b : bytes)
            r[b.first] = BYTE(b.second);
    }
    void Line(int line, const char* text)
    {
        std::memcpy(p->m_LadderText + line * p->m_nLineWidth, text, size_t(p->m_nLineWidth));
    }
    int& Slot(int first, int index) { return p->m_StatusImage[first + index]; }
    // Runs a block coil as the scan does: enable pair, block, state slot.
    int Coil(char prefix, char letter, int index, int power, int& enable, int* enablePrev = nullptr)
    {
        if (enablePrev)
            *enablePrev = enable;
        enable = power;
        return p->SimulateLineCoil(prefix, letter, index);
    }
    void Tick(int times = 1)
    {
        for (int k = 0; k < times; ++k)
            AdvanceSimClock(*p);
    }

    FakeSimHost host;
    std::unique_ptr<CLadderProgram> p;
};
