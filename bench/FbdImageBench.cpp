// The program image of a 500-block diagram: chains of gates, timers and
// arithmetic blocks, every block fed by the one before it and the analog
// inputs wired to the arithmetic blocks' values. Each run encodes every
// block frame; the budget is 5 ms.
#include "bench/BenchMain.h"
#include "bench/FbdBenchPins.h"
#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "fbd/image/FbdImage.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int kBlocks = 500;

void AddElement(CFBDProgram& p, int type, const CString& name)
{
    CItemBase* item = CreateElementOfType(type);
    item->SetName(name);
    p.m_ItemList.Add(item);
}

std::unique_ptr<CFBDProgram> MixedDiagram()
{
    static const int kTypes[] = {ELEM_AND, ELEM_OR, ELEM_TIMER, ELEM_AS, ELEM_DR};
    auto p = std::make_unique<CFBDProgram>();
    AddElement(*p, ELEM_INPUT, "I01");
    AddElement(*p, ELEM_AINPUT, "Ai01");
    CString previous = "I01";
    for (int i = 1; i <= kBlocks; ++i) {
        CString name;
        name.Format("B%03d", i);
        const int type = kTypes[i % 5];
        AddElement(*p, type, name);
        p->Connect(BenchPinOf(*p, previous, 0, PIN_OUTPUT), BenchPinOf(*p, name, 1, PIN_INPUT), 1);
        if (type == ELEM_AS)
            p->Connect(BenchPinOf(*p, "Ai01", 0, PIN_OUTPUT), BenchPinOf(*p, name, 2, PIN_INPUT), 1);
        previous = name;
    }
    return p;
}

void BM_EncodeFiveHundredBlocks(benchmark::State& state)
{
    const std::unique_ptr<CFBDProgram> p = MixedDiagram();
    for (auto _ : state) {
        const CFbdImage image = EncodeFbdImage(*p, 1);
        if (image.frames.size() != size_t(kBlocks))
            state.SkipWithError("blocks left unsent");
        benchmark::DoNotOptimize(image.frames.data());
    }
}
BENCHMARK(BM_EncodeFiveHundredBlocks)->Unit(benchmark::kMillisecond);

} // namespace

HX5_BENCHMARK_MAIN()
