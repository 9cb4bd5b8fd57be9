// Automatic arrangement of a 500-block diagram: 50 chains of ten blocks
// (an input, eight NOT blocks, an output), so every column of the layout
// holds 50 blocks, the most one column may take, and the chains wrap into
// a second band. Each run arranges a fresh copy.
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int kChains = 50;
const int kChainLength = 10;

void AddElement(CFBDProgram& p, int type, const CString& name, int index)
{
    CItemBase* item = CreateElementOfType(type);
    item->SetName(name);
    item->m_ptPos = CPoint(70 * (index % 15), 90 * (index / 15));
    p.BuildPanelPinList(item);
    for (int i = 0; i < p.m_PanelPins.GetCount(); ++i)
        p.m_PinList.Add(p.m_PanelPins.GetAt(i));
    p.m_ItemList.Add(item);
}

void Join(CFBDProgram& p, const CString& from, const CString& to, int input)
{
    p.Connect(p.m_PinList.GetAt(p.FindPin(from, 0, PIN_OUTPUT)),
              p.m_PinList.GetAt(p.FindPin(to, input, PIN_INPUT)), 1);
}

std::unique_ptr<CFBDProgram> ChainsDiagram()
{
    auto p = std::make_unique<CFBDProgram>();
    int index = 0;
    for (int c = 0; c < kChains; ++c) {
        CString names[kChainLength];
        for (int k = 0; k < kChainLength; ++k) {
            names[k].Format("B%03d", c * kChainLength + k + 1);
            const int type = k == 0 ? ELEM_INPUT : k == kChainLength - 1 ? ELEM_OUTPUT : ELEM_NOT;
            AddElement(*p, type, names[k], index++);
        }
        for (int k = 1; k < kChainLength; ++k)
            Join(*p, names[k - 1], names[k], 1);
    }
    return p;
}

void BM_ArrangeFiveHundredBlocks(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CFBDProgram> p = ChainsDiagram();
        state.ResumeTiming();
        benchmark::DoNotOptimize(p->AutoArrange());
        state.PauseTiming();
        // Laid out whole: the second band ends in row 99.
        if (p->m_nArrangeNextRow != 100)
            state.SkipWithError("the layout stopped early");
        p.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArrangeFiveHundredBlocks)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
