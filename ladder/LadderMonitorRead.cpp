// Reading the live operand states of a monitored ladder station: one
// "CR" request per operand area, chosen by the model, copied into the
// status image only when every request of the cycle succeeded.
#include "ladder/LadderMonitorRead.h"

#include "ladder/CLadderProgram.h"
#include "ladder/LadderLines.h"
#include "ladder/LadderSimScan.h"
#include "link/ProgramBaseUi.h"
#include "link/RelayCommandTable.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// AreaReads turns the model into a list of operand areas, and PlanRealtimeStates adds a request to
// the caller's cycle for each area that is not simply cleared. The decode steps only park the
// reply bytes in buffers they share. A closing local step then moves them into the status image
// through StoreArea and refreshes the cell states and the power flow. PlanMonitorRequest builds
// the frames, also for ExchangeMonitorRequest, which runs a cycle of one request on the spot.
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
    // Wide models are those neither narrow nor series 3. They get 15 slots for each of M, H, T, C,
    // G and R, where the others read 31 or more.
    const BOOL wide = !p.IsNarrowModel() && !p.IsSeries3();
    const BOOL pwm = (p.m_nModelCode & MODEL_HAS_PWM) != 0;
    std::vector<AreaRead> reads = { { 'I', CMD_CR_STATES_12, 12, FALSE },
                                    { 'Q', CMD_CR_STATES_8, 8, FALSE } };
    if (wide) {
        for (char letter : { 'M', 'H', 'T', 'C', 'G', 'R' })
            reads.push_back({ letter, CMD_CR_STATES_15, 15, FALSE });
        // No request is sent for N here; its first 15 slots are set to 0 when the cycle is
        // applied, so no earlier states linger.
        reads.push_back({ 'N', 0, 15, TRUE });
        if (pwm)
            reads.push_back({ 'P', CMD_CR_STATES_1_WIDE, 1, FALSE });
    } else {
        const int markers = p.IsNarrowModel() ? 63 : 127;
        const int command = p.IsNarrowModel() ? CMD_CR_STATES_63 : CMD_CR_STATES_127;
        reads.push_back({ 'M', command, markers, FALSE });
        reads.push_back({ 'N', command, markers, FALSE });
        if (!p.IsNarrowModel()) {
            reads.push_back({ 'J', CMD_CR_STATES_63_JK, 63, FALSE });
            reads.push_back({ 'K', CMD_CR_STATES_63_JK, 63, FALSE });
        }
        for (char letter : { 'H', 'T', 'C', 'G' })
            reads.push_back({ letter, CMD_CR_STATES_31, 31, FALSE });
        if (p.IsSeries3())
            reads.push_back({ 'F', CMD_CR_STATES_31, 31, FALSE });
        reads.push_back({ 'R', CMD_CR_STATES_31, 31, FALSE });
        // With a count of 0 the request is still exchanged, and its failure counts like that of
        // the other areas, but no slot is written.
        reads.push_back({ 'S', CMD_CR_STATES_1, 0, FALSE });
        if (pwm)
            reads.push_back({ 'P', CMD_CR_STATES_2, 1, FALSE });
    }
    for (char letter : { 'X', 'Z', 'Y' }) {
        const BOOL z = letter == 'Z';
        reads.push_back({ letter, z ? CMD_CR_STATES_4 : CMD_CR_STATES_12, z ? 4 : 12, FALSE });
    }
    if (p.m_nModelCode & MODEL_HAS_IO_LINK)
        reads.push_back({ 'L', CMD_CR_STATES_8, 8, FALSE });
    return reads;
}

int StateOf(BYTE c)
{
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The states start at reply byte 7 and the last three bytes of the reply are not states, so 12
// states need a reply of at least 22 bytes. Slots beyond a shorter reply keep their values. A
// cleared area comes with an empty reply, which is why `cleared` is tested before the bytes are
// touched.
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
    // Only the low byte is shown: 10 gives "0A", and 300 (0x12C) gives "2C".
    char text[8];
    std::snprintf(text, sizeof text, "%02X", unsigned(number) & 0xFF);
    return text;
}

// A character that is not a digit still holds its decimal place, so "1 3" reads as 103. The sign
// lies outside the counted digits: for "-0123" the caller passes the position of the first 0 and 4
// digits, and gets -123.
int ReplyDecimal(const BYTE* reply, int pos, int digits, BOOL isSigned)
{
    int value = 0;
    for (int k = 0; k < digits; ++k) {
        const BYTE c = reply[pos + k];
        value = value * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return isSigned && pos > 0 && reply[pos - 1] == '-' ? -value : value;
}

void PlanMonitorRequest(CMonitorCycle& cycle, const CLadderProgram& p, const char* letters,
                        const std::string& data, int command, int group, EMonitorStepRule rule,
                        CMonitorCycle::Decode decode)
{
    const int n = RelayRequestLength(command);
    // A command without a usable frame length adds no step, so its decode never runs and the
    // caller is not told.
    if (n < RELAY_FRAME_OVERHEAD || n > RELAY_BUFFER_SIZE)
        return;
    BYTE request[RELAY_BUFFER_SIZE] = {};
    WriteRequestHeader(request, p.m_nStationId);
    const std::string body = std::string(letters) + data;
    // Body bytes run up to the last three of the frame: a short body is padded with '0', a long
    // one is cut. The checksum has to be appended after this loop, once the body is final.
    for (int i = RELAY_POS_LETTERS; i < n - 3; ++i)
        request[i] = size_t(i - RELAY_POS_LETTERS) < body.size() ? BYTE(body[size_t(i - RELAY_POS_LETTERS)]) : BYTE('0');
    CRelayLink::AppendChecksum(request, n);
    cycle.Request(request, command, group, rule, std::move(decode));
}

int ExchangeMonitorRequest(CLadderProgram& p, const char* letters, const std::string& data, int command,
                           BYTE* reply)
{
    CMonitorCycle cycle(p);
    // This value stands if no request could be planned; `reply` is then left untouched.
    int result = EXCHANGE_FAILED;
    PlanMonitorRequest(cycle, p, letters, data, command, MONITOR_GROUP_VALUES, STEP_FAIL_GOES_ON,
                       [&](int r, const BYTE* bytes) {
                           result = r;
                           std::memcpy(reply, bytes, RELAY_BUFFER_SIZE);
                       });
    // The decode refers to locals of this function, so the replies must be applied before it
    // returns.
    cycle.Exchange();
    cycle.ApplyLinkOutcome(p);
    cycle.ApplyReplies();
    return result;
}

void PlanRealtimeStates(CMonitorCycle& cycle, CLadderProgram& p)
{
    // The steps keep this pointer, so the program must outlive the cycle.
    CLadderProgram* program = &p;
    PlanMonitorRequest(cycle, p, "MR", "", CMD_MR, MONITOR_GROUP_STATES, STEP_RUNNING_OR_END,
                       [program](int result, const BYTE* reply) {
                           if (result == EXCHANGE_FAILED || reply[7] != '0')
                               return;
                           // The controller was switched to STOP: the main
                           // frame ends the monitoring.
                           program->m_bRelayRunning = 0;
                           ProgramBaseUi().PostLinkLost();
                       });
    const std::vector<AreaRead> reads = AreaReads(p);
    // The decode steps run after this function has returned, so they share ownership of the
    // buffers. Each fills the entry with its area's index, and a cleared area's entry stays empty.
    auto replies = std::make_shared<std::vector<std::vector<BYTE>>>(reads.size());
    for (size_t k = 0; k < reads.size(); ++k) {
        if (reads[k].cleared)
            continue;
        const char letters[4] = { 'C', 'R', reads[k].letter, '\0' };
        const int length = RelayReplyLength(reads[k].command);
        PlanMonitorRequest(cycle, p, letters, "FF", reads[k].command, MONITOR_GROUP_STATES,
                           STEP_FAIL_ENDS_CYCLE, [replies, k, length](int, const BYTE* reply) {
                               (*replies)[k].assign(reply, reply + length);
                           });
    }
    const BOOL widePwm = !p.IsNarrowModel() && !p.IsSeries3() && (p.m_nModelCode & MODEL_HAS_PWM);
    auto pwmState = std::make_shared<int>(0);
    if (widePwm)
        PlanMonitorRequest(cycle, p, "BRP", "01", CMD_BRP_STATE, MONITOR_GROUP_STATES, STEP_FAIL_ENDS_CYCLE,
                           [pwmState](int, const BYTE* reply) { *pwmState = StateOf(reply[7]); });
    // The forces as they stand at planning time. If they have changed by the time the replies are
    // applied, the states read under the old ones are dropped and the status image stays as it is.
    const unsigned forces = p.m_nMonitorForces;
    cycle.Local(MONITOR_GROUP_STATES, [program, reads, replies, widePwm, pwmState, forces](int, const BYTE*) {
        CLadderProgram& q = *program;
        // Set ahead of the forces check, so the run flag is updated even when the states are
        // dropped.
        q.m_bRelayRunning = 1;
        if (forces != q.m_nMonitorForces)
            return;
        for (size_t k = 0; k < reads.size(); ++k)
            StoreArea(q, reads[k], (*replies)[k].data(), int((*replies)[k].size()));
        // This must follow the loop: the P area has just written the same slot, and the BRP state
        // is the one to keep.
        if (widePwm)
            WriteSlot(q, StatusRange('P'), 0, *pwmState);
        // Cell states and power flow come last, after the areas are stored, so that they do not
        // mix old and new slots.
        q.UpdateCellStates(2);
        WorkOutPowerFlow(q);
    });
}
