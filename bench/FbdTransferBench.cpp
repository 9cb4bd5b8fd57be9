// The FBD program image over the wire: an HX5 station with every element
// kind (three of each block kind, the blocks chained output to input), its
// whole download and upload against the relay emulator paced at 19,200
// baud in both directions, reported as elapsed time over the wire time with
// the software's time per exchange beside it (bench/PacedLine.h), and the
// upload's block records read back each in one exchange. Each transfer then
// shows it did its work: what a Read brings back is what was written, less
// what no record carries (of the 101 elements, 69 come back; see
// kNoRecordWhenUnwired and kNoRecord).
#include "bench/BenchMain.h"
#include "bench/FbdBenchPins.h"
#include "bench/PacedLine.h"
#include "fbd/BlockNumbers.h"
#include "fbd/CFBDProgram.h"
#include "fbd/CItemBase.h"
#include "fbd/CWire.h"
#include "fbd/ElementFactory.h"
#include "fbd/image/FbdTransfer.h"
#include "link/AppGlobals.h"
#include "platform/ProgramDir.h"
#include "tests/fbd_model/FbdStationFixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const int BAUD = 19200;
const int kRounds = 3;

// Kinds a Read brings back only when wired: the inputs and constants
// travel as source names in the records of the blocks they feed, and the
// outputs, markers, coil-like blocks (HMI, PWM, shift, I/O link) and analog
// outputs come back only with something driving them.
const std::set<int> kNoRecordWhenUnwired = {
    ELEM_INPUT,  ELEM_AINPUT, ELEM_HSINPUT, ELEM_XINPUT, ELEM_ZINPUT, ELEM_VINPUT, ELEM_AT,
    ELEM_JINPUT, ELEM_NAINPUT, ELEM_HIGH,   ELEM_LOW,    ELEM_OUTPUT, ELEM_YOUTPUT, ELEM_MARKER,
    ELEM_NMARKER, ELEM_KOUTPUT, ELEM_AQ,    ELEM_NAQ,    ELEM_LG,     ELEM_HMI,    ELEM_PWM,
    ELEM_SHIFT,  ELEM_LINK,
};
// Kinds no record carries even when wired: the edge blocks and the wire
// split points. They and their wires do not come back; the block they fed
// keeps their name on an unwired input.
const std::set<int> kNoRecord = { ELEM_DIF, ELEM_DDIF, ELEM_SPLIT };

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

// A station as a Read starts from: the program's first HX5 model, nothing
// placed.
std::unique_ptr<CFBDProgram> EmptyStation()
{
    auto p = std::make_unique<CFBDProgram>();
    g_strProgramDir = GetProgramDir();
    p->m_nModel = 0;
    p->LoadModelTables();
    return p;
}

void LinkStation(CFBDProgram& p, const PacedLine& line)
{
    p.m_serial = line.connection;
    p.m_bLinked = TRUE;
}

// A linked station closes its line when it goes; the line outlives the
// stations read into.
void DropStation(std::unique_ptr<CFBDProgram>& p)
{
    if (p)
        p->m_bLinked = FALSE;
    p.reset();
}

// The emulator on the FBD side, as the station's model and ID 01.
bool OpenFbdLine(PacedLine& line, CFBDProgram& p)
{
    line.controller.SetFbdSide(true);
    line.controller.SetStationId(1);
    if (!line.Open(p.GetModelCode(p.m_nModel), BAUD))
        return false;
    LinkStation(p, line);
    line.link.m_nStationId = 1;
    return true;
}

std::set<std::string> ElementNames(const CFBDProgram& p)
{
    std::set<std::string> names;
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i)
        names.insert(p.m_ItemList.GetAt(i)->m_strName.GetString());
    return names;
}

// Each wire as "source/output>target/input".
std::set<std::string> WireEnds(const CFBDProgram& p)
{
    auto number = [&p](int id) {
        const int at = p.m_PinList.FindIndexById(id);
        return at < 0 ? std::string("?") : std::string(p.m_PinList.GetAt(at).m_strPinNumber.GetString());
    };
    std::set<std::string> ends;
    for (int w = 0; w < p.m_WireList.GetCount(); ++w) {
        const CWire& wire = p.m_WireList.GetAt(w);
        ends.insert(std::string(wire.m_strSourceName.GetString()) + "/" + number(wire.m_nSourcePin) + ">" +
                    wire.m_strTargetName.GetString() + "/" + number(wire.m_nTargetPin));
    }
    return ends;
}

// Frame `i` as text, its control bytes dropped; "none" past the end.
std::string FrameText(const std::vector<std::vector<BYTE>>& frames, size_t i)
{
    if (i >= frames.size())
        return "none";
    std::string text;
    for (BYTE b : frames[i])
        if (b >= 0x20 && b < 0x7F)
            text += char(b);
    return "\"" + text + "\"";
}

bool IsWired(const CFBDProgram& p, const std::string& name)
{
    for (int i = 0; i < p.m_PinList.GetCount(); ++i) {
        const CItemPin& pin = p.m_PinList.GetAt(i);
        if (pin.m_strElemName == name.c_str() && (pin.m_bConnected || pin.m_nLinkCount > 0))
            return true;
    }
    return false;
}

// Where the station `read` brought back differs from `written`: the image
// it would send, its wires, and its elements, of which only the unwired
// operands that no record carries may be missing (see kNoRecordWhenUnwired).
// Empty when it is the program written.
// Where the station `read` differs from `expected`: its elements, its
// wires and the image it would send. Empty when nowhere.
std::string ReadBackDifference(const CFBDProgram& expected, const CFBDProgram& read)
{
    const std::set<std::string> want = ElementNames(expected), got = ElementNames(read);
    for (const std::string& name : want)
        if (!got.count(name))
            return "not read back: " + name;
    for (const std::string& name : got)
        if (!want.count(name))
            return "read back, never written: " + name;
    const std::set<std::string> wires = WireEnds(expected), back = WireEnds(read);
    for (const std::string& wire : wires)
        if (!back.count(wire))
            return "wire not read back: " + wire;
    for (const std::string& wire : back)
        if (!wires.count(wire))
            return "wire read back, never written: " + wire;
    const auto sent = fbd_station::DownloadFrames(expected);
    const auto image = fbd_station::DownloadFrames(read);
    for (size_t i = 0; i < std::max(sent.size(), image.size()); ++i)
        if (i >= sent.size() || i >= image.size() || sent[i] != image[i])
            return "image frame " + std::to_string(i) + " read back as " + FrameText(image, i) +
                   ", written as " + FrameText(sent, i);
    return std::string();
}

// What a Read of the written program brings back: the program less what
// travels in no record, and less the wires at the kinds that never do.
std::unique_ptr<CFBDProgram> AsReadBack(std::unique_ptr<CFBDProgram> p)
{
    std::set<std::string> gone;
    for (int i = 0; i < p->m_ItemList.GetCount(); ++i) {
        const CItemBase& item = *p->m_ItemList.GetAt(i);
        const std::string name = item.m_strName.GetString();
        if (kNoRecord.count(item.m_nType) || (!IsWired(*p, name) && kNoRecordWhenUnwired.count(item.m_nType)))
            gone.insert(name);
    }
    for (int w = p->m_WireList.GetCount() - 1; w >= 0; --w) {
        const CWire& wire = p->m_WireList.GetAt(w);
        if (gone.count(wire.m_strSourceName.GetString()) || gone.count(wire.m_strTargetName.GetString()))
            p->m_WireList.RemoveAt(w);
    }
    for (int k = p->m_PinList.GetCount() - 1; k >= 0; --k)
        if (gone.count(p->m_PinList.GetAt(k).m_strElemName.GetString()))
            p->m_PinList.RemoveAt(k);
    for (int i = p->m_ItemList.GetCount() - 1; i >= 0; --i)
        if (gone.count(p->m_ItemList.GetAt(i)->m_strName.GetString()))
            delete p->m_ItemList.RemoveAt(i);
    return p;
}

// The controller's image read back unpaced into an empty station.
std::string ControllerDifference(PacedLine& line, const CFBDProgram& expected)
{
    auto read = EmptyStation();
    LinkStation(*read, line);
    const EFbdTransferResult result = line.Unpaced([&] { return ReadFbdImage(*read, line.link, nullptr); });
    const std::string fault = result == FBD_TRANSFER_DONE ? ReadBackDifference(expected, *read)
                                                          : "read-back failed with " + std::to_string(result);
    DropStation(read);
    return fault;
}

// Into an empty controller; then the controller reads back as written.
void BM_FbdDownloadAt19200(benchmark::State& state)
{
    auto p = EveryKindProgram();
    const auto expected = AsReadBack(EveryKindProgram());
    PacedLine line;
    if (!OpenFbdLine(line, *p)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    TimePacedTransfers(state, line,
                       MakePacedTransfer([] {},
                                         [&] { return WriteFbdImage(*p, line.link, nullptr) == FBD_TRANSFER_DONE; },
                                         [&] { return ControllerDifference(line, *expected); }));
    state.counters["elements"] = p->m_ItemList.GetCount();
}

// Into an empty station each time; then the station read is the one written.
void BM_FbdUploadAt19200(benchmark::State& state)
{
    auto written = EveryKindProgram();
    const auto expected = AsReadBack(EveryKindProgram());
    PacedLine line;
    if (!OpenFbdLine(line, *written)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    if (WriteFbdImage(*written, line.link, nullptr) != FBD_TRANSFER_DONE) {
        state.SkipWithError("download failed");
        return;
    }
    std::unique_ptr<CFBDProgram> read;
    TimePacedTransfers(state, line,
                       MakePacedTransfer(
                           [&] {
                               DropStation(read);
                               read = EmptyStation();
                               LinkStation(*read, line);
                           },
                           [&] { return ReadFbdImage(*read, line.link, nullptr) == FBD_TRANSFER_DONE; },
                           [&] { return ReadBackDifference(*expected, *read); }));
    state.counters["elements_written"] = written->m_ItemList.GetCount();
    state.counters["elements_read"] = read ? read->m_ItemList.GetCount() : 0;
    DropStation(read);
}

} // namespace

// One transfer a run, three runs: the median stands against a busy machine.
BENCHMARK(BM_FbdDownloadAt19200)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();
BENCHMARK(BM_FbdUploadAt19200)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->UseRealTime();
HX5_BENCHMARK_MAIN()
