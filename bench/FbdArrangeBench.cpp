// Automatic arrangement of diagrams made of chains of ten blocks (an input,
// eight NOT blocks, an output), each wrapping into a second band of rows:
// 20 chains (200 blocks) fill the 8 pages down to row 39; 50 chains (500
// blocks, 50 to a column, the most one column takes) reach row 99 and
// overflow the pages, which the arrangement refuses. Each run arranges a
// fresh copy.
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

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

std::unique_ptr<CFBDProgram> ChainsDiagram(int chains)
{
    auto p = std::make_unique<CFBDProgram>();
    int index = 0;
    for (int c = 0; c < chains; ++c) {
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

// Arranges `chains` chains per run; the result and the rows reached must be
// the ones expected, or the run reports an error.
void ArrangeChains(benchmark::State& state, int chains, int result, int lastRow)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CFBDProgram> p = ChainsDiagram(chains);
        state.ResumeTiming();
        const int arranged = p->AutoArrange();
        benchmark::DoNotOptimize(arranged);
        state.PauseTiming();
        if (arranged != result || p->m_nArrangeNextRow != lastRow) {
            const std::string got = "the layout ended with " + std::to_string(arranged) +
                                    " at row " + std::to_string(p->m_nArrangeNextRow);
            state.SkipWithError(got.c_str());
            break;
        }
        p.reset();
        state.ResumeTiming();
    }
}

void BM_ArrangeTwoHundredBlocksThatFit(benchmark::State& state)
{
    ArrangeChains(state, 20, 1, 40);
}
BENCHMARK(BM_ArrangeTwoHundredBlocksThatFit)->Unit(benchmark::kMillisecond);

// Laid out whole (row 99), then refused: 20 pages down.
void BM_ArrangeFiveHundredBlocksThatOverflow(benchmark::State& state)
{
    ArrangeChains(state, 50, 0, 100);
}
BENCHMARK(BM_ArrangeFiveHundredBlocksThatOverflow)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
