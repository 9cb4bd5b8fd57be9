// Automatic arrangement of diagrams made of chains of blocks (an input, NOT
// blocks, an output), by the editor's command and as a Read arranges what it
// brought back. Each run arranges a fresh copy and then checks the outcome:
// the result, the rows reached, every wire joined again, every element on
// the pages.
#include "bench/BenchMain.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/CWire.h"
#include "fbd/ElementFactory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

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

// `chains` chains of `length` blocks: an input, NOT blocks, an output.
std::unique_ptr<CFBDProgram> ChainsDiagram(int chains, int length)
{
    auto p = std::make_unique<CFBDProgram>();
    int index = 0;
    for (int c = 0; c < chains; ++c) {
        std::vector<CString> names(static_cast<size_t>(length));
        for (int k = 0; k < length; ++k) {
            names[size_t(k)].Format("B%03d", c * length + k + 1);
            const int type = k == 0 ? ELEM_INPUT : k == length - 1 ? ELEM_OUTPUT : ELEM_NOT;
            AddElement(*p, type, names[size_t(k)], index++);
        }
        for (int k = 1; k < length; ++k)
            Join(*p, names[size_t(k - 1)], names[size_t(k)], 1);
    }
    return p;
}

// As a Read's decoding leaves the diagram for its arrangement: every input
// knows its source by name and pin, no wire is drawn and nothing is placed.
void AsUploaded(CFBDProgram& p)
{
    p.m_WireList.RemoveAll();
    for (int i = 0; i < p.m_PinList.GetCount(); ++i) {
        CItemPin& pin = p.m_PinList.GetAt(i);
        pin.m_bConnected = 0;
        pin.m_nLinkCount = 0;
        pin.m_ptPos = CPoint(0, 0);
    }
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
        p.m_ItemList.GetAt(i)->m_ptPos = CPoint(0, 0);
}

// Whether the wire's drawn route leaves at its source pin's height and
// arrives at its target pin's, where they now are (a wire of one link, as
// every wire here).
bool RouteMeetsPins(const CFBDProgram& p, const CWire& wire)
{
    const int s = p.m_PinList.FindIndexById(wire.m_nSourcePin);
    const int t = p.m_PinList.FindIndexById(wire.m_nTargetPin);
    if (s < 0 || t < 0 || wire.m_route.size() != 4)
        return false;
    return wire.m_route.front().y == p.m_PinList.GetAt(s).m_ptPos.y &&
           wire.m_route.back().y == p.m_PinList.GetAt(t).m_ptPos.y;
}

struct Expected {
    int result;    // what the arrangement returns
    int lastRow;   // the row it reached (m_nArrangeNextRow)
    bool onPages;  // every element placed on the 8 by 8 pages
};

// What the arrangement left against what it should have: its result, the
// rows reached, every wire there and, where the diagram was laid out anew,
// drawn to its pins' new places, and every element placed within the
// pages. Empty when all holds.
std::string ArrangeFault(const CFBDProgram& p, int arranged, int wires, const Expected& e)
{
    std::string fault;
    if (arranged != e.result || p.m_nArrangeNextRow != e.lastRow)
        fault = "the layout ended with " + std::to_string(arranged) + " at row " +
                std::to_string(p.m_nArrangeNextRow);
    else if (p.m_WireList.GetCount() != wires)
        fault = std::to_string(p.m_WireList.GetCount()) + " wires of " + std::to_string(wires);
    for (int w = 0; w < p.m_WireList.GetCount() && e.onPages && fault.empty(); ++w)
        if (!RouteMeetsPins(p, p.m_WireList.GetAt(w)))
            fault = "a wire from " + std::string(p.m_WireList.GetAt(w).m_strSourceName.GetString()) +
                    " misses its pins";
    for (int i = 0; i < p.m_ItemList.GetCount() && e.onPages && fault.empty(); ++i) {
        const CItemBase& item = *p.m_ItemList.GetAt(i);
        if (!item.m_bArranged && e.result)
            fault = std::string(item.m_strName.GetString()) + " was not arranged";
        else if (item.m_ptPos.x + 64 >= 8 * FBD_PAGE_WIDTH || item.m_ptPos.y + 64 >= 8 * FBD_PAGE_HEIGHT)
            fault = std::string(item.m_strName.GetString()) + " lies beyond the pages";
    }
    return fault;
}

// Arranges a fresh copy of the diagram each run, with the editor's command
// (`upload` false) or as the Read does; a run whose result is not the one
// expected reports an error.
void ArrangeChains(benchmark::State& state, int chains, int length, bool upload, const Expected& e)
{
    const int wires = chains * (length - 1);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CFBDProgram> p = ChainsDiagram(chains, length);
        if (upload)
            AsUploaded(*p);
        state.ResumeTiming();
        const int arranged = upload ? p->ArrangeUpload() : p->AutoArrange();
        benchmark::DoNotOptimize(arranged);
        state.PauseTiming();
        const std::string fault = ArrangeFault(*p, arranged, wires, e);
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
        p.reset();
        state.ResumeTiming();
    }
    state.counters["blocks"] = chains * length;
}

// Chains of ten wrap into a second band of rows: 20 of them fill the pages
// down to row 39.
void BM_ArrangeTwoHundredBlocksThatFit(benchmark::State& state)
{
    ArrangeChains(state, 20, 10, false, { 1, 40, true });
}
BENCHMARK(BM_ArrangeTwoHundredBlocksThatFit)->Unit(benchmark::kMillisecond);

// The most the layout puts on the pages: 44 chains of eight fill the eight
// columns down to row 43, the last row on the eighth page down (the grid
// holds 8 x 44 = 352 blocks, so no diagram of 500 fits it).
void BM_ArrangeMostBlocksThatFit(benchmark::State& state)
{
    ArrangeChains(state, 44, 8, false, { 1, 44, true });
}
BENCHMARK(BM_ArrangeMostBlocksThatFit)->Unit(benchmark::kMillisecond);

// Laid out whole (row 99), then refused: 20 pages down, the diagram as it was.
void BM_ArrangeFiveHundredBlocksThatOverflow(benchmark::State& state)
{
    ArrangeChains(state, 50, 10, false, { 0, 100, false });
}
BENCHMARK(BM_ArrangeFiveHundredBlocksThatOverflow)->Unit(benchmark::kMillisecond);

// The Read's path for a large diagram: wired from the labels, laid out,
// refused, what lies beyond the pages put on the last page and wired again.
void BM_ReadArrangesFiveHundredBlocks(benchmark::State& state)
{
    ArrangeChains(state, 50, 10, true, { 0, 100, true });
}
BENCHMARK(BM_ReadArrangesFiveHundredBlocks)->Unit(benchmark::kMillisecond);

// The Read's path for the most blocks that fit.
void BM_ReadArrangesMostBlocksThatFit(benchmark::State& state)
{
    ArrangeChains(state, 44, 8, true, { 1, 44, true });
}
BENCHMARK(BM_ReadArrangesMostBlocksThatFit)->Unit(benchmark::kMillisecond);

} // namespace

HX5_BENCHMARK_MAIN()
