// One simulation scan of the largest ladder program the limits allow: 600
// three-contact lines with every block kind present, coils driven by
// contacts and links so that every block runs each scan.
#include "ladder/CLadderProgram.h"
#include "ladder/LadderSimScan.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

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
    p->m_nRowCount = p->m_nLineCapacity;
    p->ResetSimulationState();
    p->m_StatusImage[STATUS_I] = 1;
    return p;
}

void BM_LadderScan(benchmark::State& state)
{
    auto p = LargestProgram();
    p->m_bFirstScan = TRUE;
    RunSimulationScan(*p);
    for (auto _ : state) {
        RunSimulationScan(*p);
        AdvanceSimClock(*p);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LadderScan)->Unit(benchmark::kMicrosecond);
// A fixed number of scans, for instruction counts that compare across
// builds (valgrind --tool=callgrind ... --benchmark_filter=Fixed).
BENCHMARK(BM_LadderScan)->Name("BM_LadderScanFixed200")->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
