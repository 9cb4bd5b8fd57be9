// Fuzz target: any bytes as a controller's replies while linked. The first
// byte picks the reader: a monitor cycle of a ladder or an FBD station (each
// planned step takes its result and reply from the input in turn), or the
// model, station ID, version, module code, and clock reply parsers. Replies
// lie in the link's 200-byte buffer; shorter input leaves zeros. Nothing may
// crash or read outside the buffer.
#include "fbd/CFBDProgram.h"
#include "ladder/CLadderProgram.h"
#include "link/CRelayLink.h"
#include "link/LinkSequence.h"
#include "link/MonitorCycle.h"
#include "link/PasswordText.h"
#include "platform/CFile.h"
#include "platform/ProgramDir.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The input, handed out piece by piece to the planned steps.
struct ReplySource {
    const uint8_t* data;
    size_t size;
    size_t next = 0;

    BYTE Byte() { return next < size ? data[next++] : 0; }

    // A result (failed, done, ok, skipped) and a reply of up to the
    // buffer's length.
    int Answer(BYTE* reply)
    {
        static const int results[] = { EXCHANGE_FAILED, EXCHANGE_DONE, EXCHANGE_OK, EXCHANGE_SKIP };
        const int result = results[Byte() % 4];
        const size_t length = std::min<size_t>(Byte(), RELAY_BUFFER_SIZE);
        const size_t take = std::min(length, size - std::min(next, size));
        std::memset(reply, 0, RELAY_BUFFER_SIZE);
        if (take)
            std::memcpy(reply, data + next, take);
        next += take;
        return result;
    }
};

CLadderProgram& MonitoredLadder()
{
    static std::unique_ptr<CLadderProgram> program;
    if (!program) {
        program.reset(new CLadderProgram);
        CFile file;
        if (file.Open(FromOsPath(HX5_FUZZ_LADDER_STATION), CFile::modeRead))
            program->Load(&file, LADDER_LOAD_OPENING);
        program->m_bMonitoring = 1;
        program->m_MonitorValues[0] = 0;
        program->m_MonitorValues[1] = program->m_nLineCapacity;
    }
    return *program;
}

CFBDProgram& MonitoredFbd()
{
    static std::unique_ptr<CFBDProgram> program;
    if (!program) {
        program.reset(new CFBDProgram);
        CFile file;
        if (file.Open(FromOsPath(HX5_FUZZ_FBD_STATION), CFile::modeRead))
            program->Load(&file);
        program->m_bMonitoring = 1;
    }
    return *program;
}

void RunCycle(CProgramBase& station, ReplySource& source)
{
    std::unique_ptr<CMonitorCycle> cycle = station.PlanMonitorCycle();
    if (!cycle)
        return;
    cycle->Replay([&](int, BYTE* reply) { return source.Answer(reply); });
    cycle->ApplyReplies();
}

void RunParsers(ReplySource& source)
{
    BYTE reply[RELAY_BUFFER_SIZE];
    source.Answer(reply);
    ModelReply model;
    ParseModelReply(reply, model);
    ParseStationReply(reply);
    char digits[3];
    if (ParseVersionReply(reply, digits))
        VersionDigitsText(digits);
    ModuleCodeAt(reply, 7);
    ModuleCodeAt(reply, 15);
    RelayClock clock = { 0, 1, 1, 0, 0, 0, 0 };
    int noClock = 0;
    if (ParseClockReply(reply, clock, &noClock)
        && (clock.hour > 23 || clock.minute > 59 || clock.second > 59 || clock.month > 12 || clock.day > 31))
        std::abort(); // a field out of its range was taken
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUpOnce();
    if (size < 1)
        return 0;
    ReplySource source{ data + 1, size - 1 };
    switch (data[0] % 3) {
    case 0: RunCycle(MonitoredLadder(), source); break;
    case 1: RunCycle(MonitoredFbd(), source); break;
    default: RunParsers(source); break;
    }
    return 0;
}
