// The FBD program image over the wire: an HX5 station with every element
// kind (three of each block kind, the blocks chained output to input), its
// whole download and upload against the relay emulator paced at 19,200
// baud, reported as elapsed time over the wire time of the paced replies
// (counter "elapsed_over_wire"; requests travel unpaced), and the upload's
// block records read back each in one exchange.
#include "bench/FbdBenchPins.h"
#include "bench/PacedLine.h"
#include "fbd/BlockNumbers.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/image/FbdTransfer.h"
#include "link/AppGlobals.h"
#include "platform/ProgramDir.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int BAUD = 19200;
const int kRounds = 3;

// Every kind the palette offers; the blocks ("B" names) each feed the next
// block's first input, and the numbered kinds are numbered by round.
std::unique_ptr<CFBDProgram> EveryKindProgram()
{
    auto p = std::make_unique<CFBDProgram>();
    // The models the program ships with, its first HX5 model chosen.
    g_strProgramDir = GetProgramDir();
    p->m_nModel = 0;
    p->LoadModelTables();
    int count = 0;
    const int* types = ElementTypes(&count);
    CString previous;
    for (int round = 0; round < kRounds; ++round)
        for (int i = 0; i < count; ++i) {
            const CString prefix = CFBDProgram::GetTypePrefix(types[i]);
            if (round > 0 && prefix != "B")
                continue;
            CItemBase* item = CreateElementOfType(types[i]);
            if (!item)
                continue;
            // Blocks are numbered as placing numbers them; every other kind
            // takes its first number.
            item->SetName(prefix == "B" ? p->MakeUniqueName(prefix) : prefix + "01");
            if (int* number = BlockNumberField(*item))
                *number = round + 1;
            p->m_ItemList.Add(item);
            if (prefix != "B")
                continue;
            if (!previous.IsEmpty())
                p->Connect(BenchPinOf(*p, previous, 0, PIN_OUTPUT), BenchPinOf(*p, item->m_strName, 1, PIN_INPUT), 1);
            previous = item->m_strName;
        }
    return p;
}

// The emulator on the FBD side, as the station's model and ID 01.
bool OpenFbdLine(PacedLine& line, CFBDProgram& p)
{
    line.controller.SetFbdSide(true);
    line.controller.SetStationId(1);
    if (!line.Open(p.GetModelCode(p.m_nModel), BAUD))
        return false;
    p.m_serial = line.connection;
    p.m_bLinked = TRUE;
    line.link.m_nStationId = 1;
    return true;
}

template <class Transfer>
void RunPaced(benchmark::State& state, Transfer transfer)
{
    auto p = EveryKindProgram();
    PacedLine line;
    if (!OpenFbdLine(line, *p)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    if (WriteFbdImage(*p, line.link, nullptr) != FBD_TRANSFER_DONE) {
        state.SkipWithError("download failed");
        return;
    }
    const size_t logged = line.controller.RequestLog().size();
    TimePacedTransfers(state, line, BAUD, [&] { return transfer(*p, line.link) == FBD_TRANSFER_DONE; });
    state.counters["requests"] = double(line.controller.RequestLog().size() - logged) / double(state.iterations());
    state.counters["elements"] = p->m_ItemList.GetCount();
}

void BM_FbdDownloadAt19200(benchmark::State& state)
{
    RunPaced(state, [](CFBDProgram& p, CRelayLink& link) { return WriteFbdImage(p, link, nullptr); });
}

void BM_FbdUploadAt19200(benchmark::State& state)
{
    RunPaced(state, [](CFBDProgram& p, CRelayLink& link) { return ReadFbdImage(p, link, nullptr); });
}

} // namespace

// One transfer a run, three runs: the median stands against a busy machine.
BENCHMARK(BM_FbdDownloadAt19200)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_FbdUploadAt19200)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK_MAIN();
