// The FBD program image over the wire: an HX5 station with every element
// kind (three of each block kind, the blocks chained output to input), its
// whole download and upload against the relay emulator paced at 19,200
// baud, reported as elapsed time over the wire time of the paced replies
// (counter "elapsed_over_wire"; requests travel unpaced), and the upload's
// block records read back each in one exchange.
#include "fbd/BlockNumbers.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/ElementFactory.h"
#include "fbd/image/FbdTransfer.h"
#include "link/AppGlobals.h"
#include "link/CRelayLink.h"
#include "platform/ProgramDir.h"
#include "tools/relay_emulator/CRelayEmulator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

const int BAUD = 19200;
const int kRounds = 3;

CItemPin& PinOf(CFBDProgram& p, const CString& element, int number, int direction)
{
    int index = p.FindPin(element, number, direction);
    if (index < 0) {
        CItemPin pin;
        pin.m_nId = p.m_PinList.GetMaxId() + 1;
        pin.m_strElemName = element;
        pin.m_strPinNumber.Format("%d", number);
        pin.m_nDirection = direction;
        p.m_PinList.Add(pin);
        index = p.m_PinList.GetCount() - 1;
    }
    return p.m_PinList.GetAt(index);
}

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
                p->Connect(PinOf(*p, previous, 0, PIN_OUTPUT), PinOf(*p, item->m_strName, 1, PIN_INPUT), 1);
            previous = item->m_strName;
        }
    return p;
}

struct PacedLine {
    CRelayController controller;
    CRelayEmulator emulator{ controller };
    CSerialEx connection;
    CRelayLink link;

    bool Open(CFBDProgram& p)
    {
        controller.SetFbdSide(true);
        controller.SetModelCode(p.GetModelCode(p.m_nModel));
        controller.SetStationId(1);
        if (!emulator.StartPty() || connection.Open(emulator.PtyPath().c_str()) != 0)
            return false;
        emulator.SetBaudPace(BAUD);
        p.m_serial = connection;
        p.m_bLinked = TRUE;
        link.m_nFrameStation = 1;
        return true;
    }

    ~PacedLine()
    {
        connection.Close();
        emulator.Stop();
    }
};

template <class Transfer>
void RunPaced(benchmark::State& state, Transfer transfer)
{
    auto p = EveryKindProgram();
    PacedLine line;
    if (!line.Open(*p)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    const EFbdTransferResult written = WriteFbdImage(*p, line.link, nullptr);
    if (written != FBD_TRANSFER_DONE) {
        state.SkipWithError("download failed");
        return;
    }
    double elapsed = 0;
    double wire = 0;
    size_t requests = 0;
    for (auto _ : state) {
        const size_t logged = line.controller.RequestLog().size();
        const uint64_t before = line.emulator.SentBytes();
        const auto start = std::chrono::steady_clock::now();
        const EFbdTransferResult r = transfer(*p, line.link);
        if (r != FBD_TRANSFER_DONE) {
            state.SkipWithError("transfer failed");
            break;
        }
        elapsed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        wire += double(line.emulator.SentBytes() - before) * 10.0 / BAUD;
        requests += line.controller.RequestLog().size() - logged;
    }
    state.counters["elapsed_over_wire"] = wire > 0 ? elapsed / wire : 0;
    state.counters["wire_s"] = wire / double(state.iterations());
    state.counters["requests"] = double(requests) / double(state.iterations());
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

BENCHMARK(BM_FbdDownloadAt19200)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_FbdUploadAt19200)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK_MAIN();
