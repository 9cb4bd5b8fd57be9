// One simulation scan of a full FBD program: 500 function blocks of the
// common kinds, each fed from the blocks before it and from the inputs,
// driving markers and outputs, with the timer clock between scans and I01
// switched between scans. After its runs each case checks what the program
// says the last scan must leave: a chain of twelve NOT blocks spread
// through the program carries I01 to marker M66 and, after five of them,
// its inverse to M65. A scan that skipped work leaves them stale.
#include "bench/BenchMain.h"
#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/ElementFactory.h"
#include "fbd/sim/CFBDSimulator.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const int kBlocks = 500;
// A witness NOT block after every this many blocks.
const int kWitnessEvery = kBlocks / 12;
const int kKinds[] = { ELEM_AND, ELEM_OR, ELEM_TIMER, ELEM_COUNTER, ELEM_XOR, ELEM_RS,
                       ELEM_DIF, ELEM_AS, ELEM_MX, ELEM_DR, ELEM_ANALOG_COMPARE, ELEM_FILTER };

class CProgramBuilder {
public:
    explicit CProgramBuilder(CFBDProgram& p) : m_p(p) {}

    void Add(int type, const CString& name, int inputs)
    {
        CItemBase* item = CreateElementOfType(type);
        item->SetName(name);
        m_p.m_ItemList.Add(item);
        Pin(name, 0, PIN_OUTPUT);
        for (int n = 1; n <= inputs; ++n)
            Pin(name, n, PIN_INPUT);
    }
    void Join(const CString& source, const CString& target, int input)
    {
        CItemPin* from = Find(source, 0, PIN_OUTPUT);
        CItemPin* to = Find(target, input, PIN_INPUT);
        to->m_bConnected = 1;
        to->m_strSource = source;
        to->m_nPeerId = from->m_nId;
        ++from->m_nLinkCount;
        CWire wire;
        wire.m_strSourceName = source;
        wire.m_strTargetName = target;
        wire.m_nSourcePin = from->m_nId;
        wire.m_nTargetPin = to->m_nId;
        m_p.m_WireList.Add(wire);
    }

private:
    void Pin(const CString& element, int number, int direction)
    {
        CItemPin pin;
        pin.m_nId = ++m_nLastId;
        pin.m_strElemName = element;
        pin.m_strPinNumber.Format("%d", number);
        pin.m_nDirection = direction;
        m_p.m_PinList.Add(pin);
    }
    CItemPin* Find(const CString& element, int number, int direction)
    {
        CString text;
        text.Format("%d", number);
        for (int k = m_p.m_PinList.GetCount() - 1; k >= 0; --k) {
            CItemPin& pin = m_p.m_PinList.GetAt(k);
            if (pin.m_strElemName == element && pin.m_nDirection == direction && pin.m_strPinNumber == text)
                return &pin;
        }
        return nullptr;
    }

    CFBDProgram& m_p;
    int m_nLastId = 0;
};

CString Name(const char* format, int n)
{
    CString name;
    name.Format(format, n);
    return name;
}

std::unique_ptr<CFBDProgram> FullProgram()
{
    auto p = std::make_unique<CFBDProgram>();
    CProgramBuilder b(*p);
    for (int i = 1; i <= 12; ++i)
        b.Add(ELEM_INPUT, Name("I%.2X", i), 0);
    const int kinds = int(sizeof kKinds / sizeof kKinds[0]);
    CString witness = "I01";
    for (int i = 0; i < kBlocks; ++i) {
        const CString name = Name("B%.3d", i + 1);
        b.Add(kKinds[i % kinds], name, 4);
        for (int n = 1; n <= 3; ++n) {
            const int from = i - n * 7;
            b.Join(from >= 0 ? Name("B%.3d", from + 1) : Name("I%.2X", (i + n) % 12 + 1), name, n);
        }
        if (i % kWitnessEvery == kWitnessEvery - 1) {
            const int k = i / kWitnessEvery + 1;
            const CString not_ = Name("W%.2d", k);
            b.Add(ELEM_NOT, not_, 1);
            b.Join(witness, not_, 1);
            witness = not_;
            if (k == 5 || k == 12) {
                const CString marker = Name("M%.2X", k == 5 ? 0x65 : 0x66);
                b.Add(ELEM_MARKER, marker, 1);
                b.Join(witness, marker, 1);
            }
        }
    }
    for (int m = 1; m <= 100; ++m) {
        const CString name = Name("M%.2X", m);
        b.Add(ELEM_MARKER, name, 1);
        b.Join(Name("B%.3d", kBlocks - m + 1), name, 1);
    }
    for (int q = 1; q <= 8; ++q) {
        const CString name = Name("Q%.2X", q);
        b.Add(ELEM_OUTPUT, name, 1);
        b.Join(Name("B%.3d", kBlocks - 100 - q), name, 1);
    }
    return p;
}

// What the last scan left on the witness markers against I01's value in
// it; empty when the program's answer.
std::string WitnessFault(const CFBDProgram& p, int i01)
{
    const struct { const char* name; int value; } expected[] = { { "M65", !i01 }, { "M66", i01 } };
    for (const auto& e : expected) {
        const CItemBase* marker = p.m_ItemList.FindByName(e.name);
        if (!marker || (marker->m_nValue != 0) != (e.value != 0))
            return std::string(e.name) + " is not " + std::to_string(e.value) + " after the last scan";
    }
    return std::string();
}

void BM_FbdScan(benchmark::State& state)
{
    auto p = FullProgram();
    CFBDSimulator sim(*p);
    sim.Start();
    // The first scan clears the markers; the runs start after it, from the
    // witnesses both on, which no scan leaves.
    sim.RunScan();
    for (const char* witness : { "M65", "M66" })
        p->m_ItemList.FindByName(witness)->m_nValue = 1;
    int i01 = 0;
    for (auto _ : state) {
        i01 = !i01;
        sim.SetInput("I01", i01);
        sim.AdvanceTimers();
        sim.RunScan();
        benchmark::ClobberMemory();
    }
    const std::string fault = WitnessFault(*p, i01);
    if (!fault.empty())
        state.SkipWithError(fault.c_str());
    sim.Stop();
    p->m_ItemList.DeleteAll();
}
BENCHMARK(BM_FbdScan)->Unit(benchmark::kMicrosecond);
// A fixed number of scans, for instruction counts that compare across
// builds (valgrind --tool=callgrind --toggle-collect='CFBDSimulator::RunScan()'
// --toggle-collect='CFBDSimulator::AdvanceTimers()' ... --benchmark_filter=Fixed).
BENCHMARK(BM_FbdScan)->Name("BM_FbdScanFixed200")->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace

HX5_BENCHMARK_MAIN()
