// Fuzz target: any bytes as a controller's replies while linked. The first
// byte picks the reader: a monitor cycle of a ladder or an FBD station that
// plans every kind of read, the counter and PWM reads among them (each
// planned step takes its result and reply from the input in turn), or the
// model, station ID, version, module code, and clock reply parsers. Replies
// lie in the link's 200-byte buffer; shorter input leaves zeros. Nothing may
// crash or read outside the buffer.
#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "ladder/CLadderProgram.h"
#include "ladder/LadderLines.h"
#include "link/CModelType.h"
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

// A block coil of each kind the cycle reads a value for, on the first lines.
void PutEveryReadCoil(CLadderProgram& p)
{
    static const char kCoils[][5] = { " T01", " C01", " P01", " F01", "AS01",
                                      " D01", " I01", " X01", "AR01", "DR01" };
    const int lines = std::min<int>(p.m_nLineCapacity, int(sizeof kCoils / sizeof kCoils[0]));
    for (int line = 0; line < lines; ++line)
        std::memcpy(const_cast<char*>(CoilCell(p, line)), kCoils[line], 4);
}

CLadderProgram& MonitoredLadder()
{
    static std::unique_ptr<CLadderProgram> program;
    if (!program) {
        program.reset(new CLadderProgram);
        CFile file;
        if (file.Open(FromOsPath(HX5_FUZZ_LADDER_STATION), CFile::modeRead))
            program->Load(&file, LADDER_LOAD_OPENING);
        PutEveryReadCoil(*program);
        program->m_bMonitoring = 1;
        program->m_MonitorValues[0] = 0;
        program->m_MonitorValues[1] = program->m_nLineCapacity;
    }
    return *program;
}

// An element of each kind the cycle reads something for, both forms of the
// counter read, both ranges of the PID table, and a model with every
// operand area, the PWM status among them.
void PlaceEveryReadKind(CFBDProgram& p)
{
    if (CModelType* model = p.m_pCurModelType.get())
        model->m_nPWM = model->m_nLG = model->m_nJ = model->m_nL = model->m_nShift = 2;
    static const int kKinds[] = { ELEM_TIMER, ELEM_COUNTER, ELEM_COUNTER, ELEM_FILTER, ELEM_ANALOG_COMPARE,
                                  ELEM_AT, ELEM_AQ, ELEM_NAQ, ELEM_PID, ELEM_PID, ELEM_AR, ELEM_DR,
                                  ELEM_AS, ELEM_MD, ELEM_MX, ELEM_NAINPUT, ELEM_PWM, ELEM_AINPUT };
    int placedCount = 0;
    for (int type : kKinds) {
        CItemBase* placed = nullptr;
        const CPoint at(60 + 130 * (placedCount % 7), 700 + 120 * (placedCount / 7));
        if (p.PlaceElement(type, at, {}, &placed) != FBD_PLACE_DONE || !placed)
            continue;
        ++placedCount;
        if (auto* counter = dynamic_cast<CCounter*>(placed); counter && counter->m_nNumber == 2)
            counter->m_nMode = COUNTER_MODE_HS_COMPARE;
        if (auto* pid = dynamic_cast<CPID*>(placed); pid && pid->m_nNumber == 2)
            pid->m_nNumber = 16;
    }
}

CFBDProgram& MonitoredFbd()
{
    static std::unique_ptr<CFBDProgram> program;
    if (!program) {
        program.reset(new CFBDProgram);
        CFile file;
        if (file.Open(FromOsPath(HX5_FUZZ_FBD_STATION), CFile::modeRead))
            program->Load(&file);
        PlaceEveryReadKind(*program);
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
