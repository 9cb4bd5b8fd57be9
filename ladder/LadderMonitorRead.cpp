// Reading the live operand states of a monitored ladder station: one
// "CR" request per operand area, chosen by the model, copied into the
// status image only when every request of the cycle succeeded.
#include "ladder/LadderMonitorRead.h"

#include "ladder/CLadderProgram.h"
#include "ladder/LadderLines.h"
#include "ladder/LadderSimHost.h"
#include "ladder/LadderSimScan.h"
#include "link/ProgramBaseUi.h"
#include "link/RelayCommandTable.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

CEvent g_monitorCycleEvent;

namespace {

std::mutex g_liveValuesMutex;
// How often this thread holds the lock: only the outermost holder locks.
thread_local int t_liveValuesDepth = 0;

const int MODEL_HAS_PWM = 0x04;
const int MODEL_HAS_IO_LINK = 0x20;

// One area read: "CR" + letter + "FF" under an index, and how many of the
// reply's state characters go to the letter's slots (0: the first
// `count` slots are cleared instead of read).
struct AreaRead {
    char letter;
    int command;
    int count;
    BOOL cleared;
};

std::vector<AreaRead> AreaReads(const CLadderProgram& p)
{
    const BOOL wide = !p.IsNarrowModel() && !p.IsSeries3();
    const BOOL pwm = (p.m_nModelCode & MODEL_HAS_PWM) != 0;
    std::vector<AreaRead> reads = { { 'I', 49, 12, FALSE }, { 'Q', 48, 8, FALSE } };
    if (wide) {
        for (char letter : { 'M', 'H', 'T', 'C', 'G', 'R' })
            reads.push_back({ letter, 124, 15, FALSE });
        reads.push_back({ 'N', 0, 15, TRUE });
        if (pwm)
            reads.push_back({ 'P', 125, 1, FALSE });
    } else {
        const int markers = p.IsNarrowModel() ? 63 : 127;
        const int command = p.IsNarrowModel() ? 126 : 289;
        reads.push_back({ 'M', command, markers, FALSE });
        reads.push_back({ 'N', command, markers, FALSE });
        if (!p.IsNarrowModel()) {
            reads.push_back({ 'J', 294, 63, FALSE });
            reads.push_back({ 'K', 294, 63, FALSE });
        }
        for (char letter : { 'H', 'T', 'C', 'G' })
            reads.push_back({ letter, 47, 31, FALSE });
        if (p.IsSeries3())
            reads.push_back({ 'F', 47, 31, FALSE });
        reads.push_back({ 'R', 47, 31, FALSE });
        reads.push_back({ 'S', 123, 0, FALSE });
        if (pwm)
            reads.push_back({ 'P', 46, 1, FALSE });
    }
    for (char letter : { 'X', 'Z', 'Y' })
        reads.push_back({ letter, letter == 'Z' ? 71 : 49, letter == 'Z' ? 4 : 12, FALSE });
    if (p.m_nModelCode & MODEL_HAS_IO_LINK)
        reads.push_back({ 'L', 48, 8, FALSE });
    return reads;
}

int StateOf(BYTE c)
{
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void StoreArea(CLadderProgram& p, const AreaRead& area, const BYTE* reply, int replyLength)
{
    const SlotRange range = StatusRange(area.letter);
    for (int i = 0; i < area.count; ++i) {
        if (area.cleared)
            WriteSlot(p, range, i, 0);
        else if (7 + i < replyLength - 3)
            WriteSlot(p, range, i, StateOf(reply[7 + i]));
    }
}

} // namespace

CLiveValuesLock::CLiveValuesLock()
{
    if (t_liveValuesDepth++ == 0)
        g_liveValuesMutex.lock();
}

CLiveValuesLock::~CLiveValuesLock()
{
    if (--t_liveValuesDepth == 0)
        g_liveValuesMutex.unlock();
}

CLiveValuesRelease::CLiveValuesRelease() : m_nHeld(t_liveValuesDepth)
{
    if (m_nHeld > 0) {
        t_liveValuesDepth = 0;
        g_liveValuesMutex.unlock();
    }
}

CLiveValuesRelease::~CLiveValuesRelease()
{
    if (m_nHeld > 0) {
        g_liveValuesMutex.lock();
        t_liveValuesDepth = m_nHeld;
    }
}

int FirstVisibleLine(const CLadderProgram& p)
{
    return p.m_MonitorValues[0];
}

int VisibleLineEnd(const CLadderProgram& p)
{
    return p.m_MonitorValues[1];
}

std::string HexNumber(int number)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02X", unsigned(number) & 0xFF);
    return text;
}

int ReplyDecimal(const BYTE* reply, int pos, int digits, BOOL isSigned)
{
    int value = 0;
    for (int k = 0; k < digits; ++k) {
        const BYTE c = reply[pos + k];
        value = value * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return isSigned && pos > 0 && reply[pos - 1] == '-' ? -value : value;
}

int MonitorRequest(CLadderProgram& p, const char* letters, const std::string& data, int command,
                   BYTE* reply)
{
    const int n = RelayRequestLength(command);
    if (n < RELAY_FRAME_OVERHEAD || n > RELAY_BUFFER_SIZE)
        return EXCHANGE_FAILED;
    BYTE request[RELAY_BUFFER_SIZE] = {};
    request[0] = RELAY_STX;
    request[RELAY_POS_STATUS] = RELAY_REQUEST;
    request[RELAY_POS_STATION] = BYTE('0' + p.m_nLinkStation / 10 % 10);
    request[RELAY_POS_STATION + 1] = BYTE('0' + p.m_nLinkStation % 10);
    request[RELAY_POS_ID] = g_strFrameId.GetLength() > 0 ? BYTE(g_strFrameId[0]) : BYTE('1');
    const std::string body = std::string(letters) + data;
    for (int i = RELAY_POS_LETTERS; i < n - 3; ++i)
        request[i] = size_t(i - RELAY_POS_LETTERS) < body.size() ? BYTE(body[size_t(i - RELAY_POS_LETTERS)]) : BYTE('0');
    CRelayLink::AppendChecksum(request, n);
    CLiveValuesRelease waiting;
    return p.SendCommand(p, request, command, reply);
}

int ReadRealtimeStates(CLadderProgram& p)
{
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    if (!MonitorRequest(p, "MR", "", CMD_MR, reply))
        return 0;
    const int running = reply[7] != '0';
    if (!running) {
        // The controller was switched to STOP: the main frame ends the
        // monitoring on the GUI thread.
        p.m_bRelayRunning = 0;
        ProgramBaseUi().PostLinkLost();
        return 0;
    }
    const std::vector<AreaRead> reads = AreaReads(p);
    std::vector<std::vector<BYTE>> replies(reads.size());
    for (size_t k = 0; k < reads.size(); ++k) {
        if (reads[k].cleared)
            continue;
        const char letters[4] = { 'C', 'R', reads[k].letter, '\0' };
        std::memset(reply, '0', sizeof reply);
        if (!MonitorRequest(p, letters, "FF", reads[k].command, reply))
            return 0;
        replies[k].assign(reply, reply + RelayReplyLength(reads[k].command));
    }
    BYTE brp[RELAY_BUFFER_SIZE] = {};
    const BOOL widePwm = !p.IsNarrowModel() && !p.IsSeries3() && (p.m_nModelCode & MODEL_HAS_PWM);
    if (widePwm && !MonitorRequest(p, "BRP", "01", CMD_BRP_STATE, brp))
        return 0;
    p.m_bRelayRunning = running;
    for (size_t k = 0; k < reads.size(); ++k)
        StoreArea(p, reads[k], replies[k].data(), int(replies[k].size()));
    if (widePwm)
        WriteSlot(p, StatusRange('P'), 0, StateOf(brp[7]));
    g_monitorCycleEvent.SetEvent();
    p.UpdateCellStates(2);
    WorkOutPowerFlow(p);
    LadderSimHost().RepaintFrame();
    return 1;
}
