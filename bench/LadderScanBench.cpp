// One simulation scan of the largest ladder program the limits allow: 600
// three-contact lines with every block kind present, coils driven by
// contacts and links so that every block runs each scan, I01 switched
// between scans. After its runs each case checks what the program says the
// last scan must leave: the first line copies I01 to M10, the middle one
// its inverse to M11, and the last line sets M12 from M10 and not M11 as
// the scan found them at its start, which is I01 of the scan before.
#include "bench/BenchMain.h"
#include "ladder/CLadderProgram.h"
#include "ladder/LadderLines.h"
#include "ladder/LadderSimScan.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

const char* const kCoils[] = {
    " T01", " C01", " R01", "DR01", "AR01", " G01", "LG01", "AS01", " S01", "MD01",
    "PI01", "MX01", "MU01", " F01", " P01", " L01", " Q01", " M01", " N01", " H01",
};

std::unique_ptr<CLadderProgram> LargestProgram()
{
    auto p = std::make_unique<CLadderProgram>();
    p->m_nSeries = 0;
    p->m_bFiveContact = 0;
    p->m_nModelCode = 0x80 | 0x04 | 0x20;
    p->ApplyLayoutLimits();
    const int kinds = int(sizeof kCoils / sizeof kCoils[0]);
    for (int line = 0; line < p->m_nLineCapacity; ++line) {
        char* text = p->m_LadderText + line * p->m_nLineWidth;
        std::memcpy(text, line % 3 ? "I01-" : "i02-", 4);
        std::memcpy(text + 4, line % 5 ? "----" : "M03\x03", 4);
        std::memcpy(text + 8, "----", 4);
        char coil[5];
        std::memcpy(coil, kCoils[line % kinds], 5);
        const int n = line / kinds % 15 + 1;
        coil[2] = "0123456789ABCDEF"[n / 16];
        coil[3] = "0123456789ABCDEF"[n % 16];
        if (coil[1] == 'S' && coil[0] == ' ')
            std::memcpy(coil, line < kinds ? " S01" : "    ", 4);
        if (coil[1] == 'P' || coil[1] == 'L')
            coil[3] = line < 2 * kinds ? "12"[line / kinds] : ' ';
        if (coil[3] == ' ')
            std::memcpy(coil, " Q02", 4);
        std::memcpy(text + 12, coil, 4);
    }
    const int last = p->m_nLineCapacity - 1;
    const struct { int line; const char* text; } witnesses[] = {
        { 0, "I01--------- M10" }, { last / 2, "i01--------- M11" }, { last, "M10-m11----- M12" },
    };
    for (const auto& w : witnesses)
        std::memcpy(p->m_LadderText + w.line * p->m_nLineWidth, w.text, 16);
    p->m_nRowCount = p->m_nLineCapacity;
    p->ResetSimulationState();
    p->m_StatusImage[STATUS_I] = 1;
    return p;
}

const int kWitnesses[] = { 0x10 - 1, 0x11 - 1 }; // M10, M11

// M10 and M11 both on, which no scan leaves: a run that scanned nothing
// cannot pass for one that did.
void SetImpossibleWitnesses(CLadderProgram& p)
{
    for (int index : kWitnesses)
        WriteSlot(p, StatusRange('M'), index, 1);
}

// What the last of `scans` scans left on the witness markers against I01's
// value in it; empty when the program's answer. M12 follows M10 and M11 as
// the last scan found them: after a single scan, both on.
std::string WitnessFault(const CLadderProgram& p, int i01, int64_t scans)
{
    const SlotRange markers = StatusRange('M');
    const struct { const char* name; int index; int value; } expected[] = {
        { "M10", 0x10 - 1, i01 }, { "M11", 0x11 - 1, !i01 }, { "M12", 0x12 - 1, scans > 1 && !i01 },
    };
    for (const auto& e : expected)
        if ((ReadSlot(p, markers, e.index) != 0) != (e.value != 0))
            return std::string(e.name) + " is not " + std::to_string(e.value) + " after the last scan";
    return std::string();
}

void BM_LadderScan(benchmark::State& state)
{
    auto p = LargestProgram();
    p->m_bFirstScan = TRUE;
    RunSimulationScan(*p);
    SetImpossibleWitnesses(*p);
    int& i01 = p->m_StatusImage[STATUS_I];
    for (auto _ : state) {
        i01 = !i01;
        RunSimulationScan(*p);
        AdvanceSimClock(*p);
        benchmark::ClobberMemory();
    }
    const std::string fault = WitnessFault(*p, i01, int64_t(state.iterations()));
    if (!fault.empty())
        state.SkipWithError(fault.c_str());
}
BENCHMARK(BM_LadderScan)->Unit(benchmark::kMicrosecond);
// A fixed number of scans, for instruction counts that compare across
// builds (valgrind --tool=callgrind ... --benchmark_filter=Fixed).
BENCHMARK(BM_LadderScan)->Name("BM_LadderScanFixed200")->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace

HX5_BENCHMARK_MAIN()
