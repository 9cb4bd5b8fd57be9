// The transfer benchmarks' line: a station linked to the relay emulator over
// a pseudo-terminal, both directions paced at a baud rate, each byte handed
// over at the end of its ten-bit slot. A whole transfer is timed against its
// wire time, the slots of every request and reply byte (counter
// "elapsed_over_wire"); beside it stands the software's own time per
// exchange, the same transfer timed with the pace off
// ("software_us_per_exchange"), and what the paced run spent beyond the wire
// per exchange ("beyond_wire_us_per_exchange"), which should come close to
// it: the instrument sees the software's time instead of hiding it in the
// line's slots.
#pragma once

#include "link/CRelayLink.h"
#include "link/CSerialEx.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

struct PacedLine {
    CRelayController controller;
    CRelayEmulator emulator{ controller };
    CSerialEx connection;
    CRelayLink link;
    int baud = 0;

    bool Open(int modelCode, int lineBaud)
    {
        controller.SetModelCode(modelCode);
        if (!emulator.StartPty() || connection.Open(emulator.PtyPath().c_str()) != 0)
            return false;
        baud = lineBaud;
        emulator.SetBaudPace(baud);
        return true;
    }

    uint64_t LineBytes() const { return emulator.SentBytes() + emulator.ReceivedBytes(); }

    // What `work` returns, done with the pace off.
    template <class Work>
    auto Unpaced(Work work)
    {
        emulator.SetBaudPace(0);
        auto result = work();
        emulator.SetBaudPace(baud);
        return result;
    }

    ~PacedLine()
    {
        connection.Close();
        emulator.Stop();
    }
};

// What a transfer benchmark runs: `prepare` untimed before each transfer
// (a fresh station for a Read), `transfer` (true when it went through), and
// `check`, which judges what the transfers left once they are done: an
// empty text, or what is wrong, which fails the run.
template <class Prepare, class Transfer, class Check>
struct PacedTransfer {
    Prepare prepare;
    Transfer transfer;
    Check check;
};

template <class Prepare, class Transfer, class Check>
PacedTransfer<Prepare, Transfer, Check> MakePacedTransfer(Prepare prepare, Transfer transfer, Check check)
{
    return { prepare, transfer, check };
}

// One transfer timed: its seconds, its line bytes and its exchanges; false
// when it did not go through or exchanged nothing.
template <class T>
bool TimeOneTransfer(PacedLine& line, T& run, double& seconds, double& bytes, double& exchanges)
{
    run.prepare();
    const uint64_t bytesBefore = line.LineBytes();
    const uint64_t repliesBefore = line.emulator.Replies();
    const auto start = std::chrono::steady_clock::now();
    if (!run.transfer())
        return false;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    bytes = double(line.LineBytes() - bytesBefore);
    exchanges = double(line.emulator.Replies() - repliesBefore);
    return exchanges > 0;
}

// The median seconds per exchange of `runs` transfers with the pace off;
// negative when one of them failed.
template <class T>
double UnpacedSecondsPerExchange(PacedLine& line, T& run, int runs)
{
    std::vector<double> perExchange = line.Unpaced([&] {
        std::vector<double> each;
        double seconds = 0, bytes = 0, exchanges = 0;
        for (int i = 0; i < runs && TimeOneTransfer(line, run, seconds, bytes, exchanges); ++i)
            each.push_back(seconds / exchanges);
        return each;
    });
    if (int(perExchange.size()) < runs)
        return -1;
    std::nth_element(perExchange.begin(), perExchange.begin() + long(perExchange.size() / 2),
                     perExchange.end());
    return perExchange[perExchange.size() / 2];
}

// Runs the transfer once an iteration, paced, then five times unpaced for
// the software time, then its check.
template <class T>
void TimePacedTransfers(benchmark::State& state, PacedLine& line, T run)
{
    double elapsed = 0, wire = 0, exchanges = 0;
    for (auto _ : state) {
        double seconds = 0, bytes = 0, count = 0;
        if (!TimeOneTransfer(line, run, seconds, bytes, count)) {
            state.SkipWithError("transfer failed or exchanged nothing");
            return;
        }
        elapsed += seconds;
        wire += bytes * 10.0 / line.baud;
        exchanges += count;
    }
    const double software = UnpacedSecondsPerExchange(line, run, 5);
    const std::string fault = software < 0 ? "transfer failed unpaced" : run.check();
    if (!fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    const double transfers = double(state.iterations());
    state.counters["elapsed_over_wire"] = wire > 0 ? elapsed / wire : 0;
    state.counters["wire_s"] = wire / transfers;
    state.counters["exchanges"] = exchanges / transfers;
    state.counters["software_us_per_exchange"] = software * 1e6;
    state.counters["beyond_wire_us_per_exchange"] = exchanges > 0 ? (elapsed - wire) / exchanges * 1e6 : 0;
}
