// The transfer benchmarks' line: a station linked to the relay emulator over
// a pseudo-terminal, its replies paced at a baud rate, and the timing of
// whole transfers as elapsed time over the wire time of the paced replies
// (counter "elapsed_over_wire"; requests travel unpaced).
#pragma once

#include "link/CRelayLink.h"
#include "link/CSerialEx.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <benchmark/benchmark.h>

#include <chrono>

struct PacedLine {
    CRelayController controller;
    CRelayEmulator emulator{ controller };
    CSerialEx connection;
    CRelayLink link;

    bool Open(int modelCode, int baud)
    {
        controller.SetModelCode(modelCode);
        if (!emulator.StartPty() || connection.Open(emulator.PtyPath().c_str()) != 0)
            return false;
        emulator.SetBaudPace(baud);
        return true;
    }

    ~PacedLine()
    {
        connection.Close();
        emulator.Stop();
    }
};

// Runs `transfer` (true when it went through) once an iteration.
template <class Transfer>
void TimePacedTransfers(benchmark::State& state, PacedLine& line, int baud, Transfer transfer)
{
    double elapsed = 0;
    double wire = 0;
    for (auto _ : state) {
        const uint64_t before = line.emulator.SentBytes();
        const auto start = std::chrono::steady_clock::now();
        if (!transfer()) {
            state.SkipWithError("transfer failed");
            break;
        }
        elapsed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        wire += double(line.emulator.SentBytes() - before) * 10.0 / baud;
    }
    state.counters["elapsed_over_wire"] = wire > 0 ? elapsed / wire : 0;
    state.counters["wire_s"] = wire / double(state.iterations());
}
