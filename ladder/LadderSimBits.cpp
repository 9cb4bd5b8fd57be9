// The simulated blocks that act on bits: the PWM and pulse-train outputs
// P01-P02 on Q01 and Q02, the sequencer S stepping through a range of
// outputs, and the I/O link blocks L01-L08 copying bits to and from the 64
// link bits. Ranges from the records are checked: nothing beyond a kind's
// slots or the link bits is read or written.
#include "ladder/CLadderProgram.h"

#include "ladder/LadderLines.h"
#include "ladder/LadderSimBlocks.h"
#include "ladder/LadderSimHost.h"
#include "link/OperandKind.h"

namespace {

// Drives outputs and link bits from block records, with state kept in the program between scans.
// The pulse blocks measure time in m_PwmPhaseTime, which this code reads and resets but never
// advances, and they start and stop the host's frame timer as the enable changes. The sequencer
// only moves its position, and the link block copies bits one way per call.
int PhaseTimer(int block)
{
    return block == 0 ? TIMER_SIM_ELAPSED_A : TIMER_SIM_ELAPSED_B;
}

int SelectedSet(const CLadderProgram& p, const BYTE* r)
{
    // The three operands form a binary number plus one: first and third on give 1 + 1 + 4 = 6, so
    // the set runs from 1 to 8.
    int k = 1;
    for (int s = 0; s < 3; ++s)
        if (p.GetOperandState(char(r[50 + 2 * s]), r[51 + 2 * s] - 1))
            k += 1 << s;
    return k;
}

int PulseWidth(CLadderProgram& p, int i, const BYTE* r)
{
    SimPwmState& s = p.m_SimPwm[i];
    const int k = SelectedSet(p, r);
    if (k != s.selection)
        p.m_PwmPhaseTime[i] = 0;
    // Zero matches no set, so the phase keeps being cleared while the block is disabled and a new
    // enable starts from zero.
    s.selection = s.enable ? k : 0;
    // The 0.1 keeps truncation from losing a millisecond when a float lies just below a whole
    // value, as 0.29 does.
    const int t = TruncToInt(p.m_PwmPhaseTime[i] * 1000.0 + 0.1);
    if (s.enable && !s.enablePrev)
        LadderSimHost().SetFrameTimer(PhaseTimer(i), PERIOD_SIM_ELAPSED);
    else if (!s.enable && s.enablePrev)
        LadderSimHost().KillFrameTimer(PhaseTimer(i));
    int out = 0;
    // With width 300 and period 1000 the output is on for t 0 to 299 and off from 300; past 1000
    // the phase restarts, and this scan still gives 0.
    if (s.enable && s.width < s.period) {
        if (t > s.period)
            p.m_PwmPhaseTime[i] = 0;
        else
            out = t < s.width;
    } else if (s.enable) {
        out = 1;
        if (t >= s.period)
            p.m_PwmPhaseTime[i] = 0;
    }
    WriteSlot(p, StatusRange('Q'), i, out);
    return out;
}

int PulseTrain(CLadderProgram& p, int i)
{
    SimPwmState& s = p.m_SimPwm[i];
    // The pulse train uses phase 0 and timer A whatever the block index.
    float& phase = p.m_PwmPhaseTime[0];
    if (s.enable && !s.enablePrev) {
        phase = 0;
        p.m_nPulseTrainCount = 0;
        LadderSimHost().SetFrameTimer(TIMER_SIM_ELAPSED_A, PERIOD_SIM_ELAPSED);
    }
    if (!s.enable) {
        if (s.enablePrev) {
            LadderSimHost().KillFrameTimer(TIMER_SIM_ELAPSED_A);
            s.pulses = 0;
        }
        return 0;
    }
    if (phase > 0) {
        // Here period acts as a rate: 100 at phase 0.5 makes 50 pulses due. A positive width caps
        // that number; zero means no cap.
        s.pulses = TruncToInt(double(s.period) * phase);
        if (s.width > 0 && s.width < s.pulses)
            s.pulses = s.width;
        if (s.pulses > 0)
            p.m_nPulseOutputTotal += s.pulses - s.pulsesPrev;
        s.pulsesPrev = s.pulses;
    }
    if (p.m_nPulseTrainCount < s.pulses) {
        int* q = StatusSlot(p, StatusRange('Q'), i);
        *q = !*q;
        // Only the switch to on adds 1, so a pulse takes two scans.
        p.m_nPulseTrainCount += *q;
    }
    return 1;
}

} // namespace

int SimulatePwm(CLadderProgram& p, const LadderBlockCall& block)
{
    const int i = block.index;
    const BYTE* r = block.record;
    if (!r)
        return 0;
    p.ResolveBlockParams(OPKIND_P, block);
    const int mode = RecordMode(r);
    if (mode == 2)
        return PulseTrain(p, i);
    if (mode == 1 || mode == 3)
        return PulseWidth(p, i, r);
    return 0;
}

int SimulateSequencer(CLadderProgram& p)
{
    const BYTE* r = p.BlockRecord(BLOCK_S, 1);
    SimSequencerState& s = p.m_SimSequencer;
    if (!r)
        return 0;
    if (!s.enable) {
        s.position = 1;
        return 0;
    }
    s.triggerPrev = s.trigger;
    // The trigger is sampled only while enabled, so one that came on in the meantime steps the
    // position at the first enabled scan.
    s.trigger = p.GetOperandState(char(r[4]), r[5] - 1);
    if (s.trigger && !s.triggerPrev)
        s.position = s.position >= r[1] ? 1 : s.position + 1;
    return s.enable;
}

int SimulateLinkBlock(CLadderProgram& p, const LadderBlockCall& block)
{
    const int i = block.index;
    const BYTE* r = block.record;
    if (!r || i >= SIM_LINK_COUNT)
        return 0;
    if (!p.m_SimLinkEnable[i])
        return 0;
    const int count = r[1] >> 4;
    const char kind = char(r[2]);
    // Another kind gets an empty range, which skips the copy loop below.
    const SlotRange range = kind == 'I' || kind == 'X' || kind == 'Q' || kind == 'Y' || kind == 'M'
                          ? StatusRange(kind) : SlotRange{ 0, 0 };
    const int first = r[3] - 1;
    const BOOL sending = (r[1] & 0x0F) == 1;
    // A sender's bits start at its station's group of eight: station 3 starts at bit 25. A
    // receiver takes its first bit from the record.
    const int bit = sending ? (p.m_nStationId % 8) * 8 + 1 : BcdToInt(r[4]);
    CLinkBitTable* bits = p.m_pLadderLinkBits;
    for (int j = 0; j < count && bits && range.count > 0; ++j) {
        if (bit + j < 1 || bit + j > CLinkBitTable::LINK_BIT_COUNT || !StatusSlot(p, range, first + j))
            continue;
        if (sending)
            bits->SetBit(bit + j, ReadSlot(p, range, first + j));
        else
            WriteSlot(p, range, first + j, bits->GetBit(bit + j));
    }
    if (!sending)
        LadderSimHost().RefreshInputStatus();
    LadderSimHost().RefreshLinkBits();
    return 1;
}
