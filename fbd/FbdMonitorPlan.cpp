// One monitor cycle of an FBD station. The plan reads the program on the
// GUI thread and turns it into request frames; each frame carries the step
// that applies its reply. The steps find their element again by index,
// kind and name when they run, so an edit between plan and apply only
// drops the values of what changed.
#include "fbd/FbdMonitorPlan.h"

#include "fbd/AllElements.h"
#include "fbd/CFBDProgram.h"
#include "fbd/KindTable.h"
#include "fbd/sim/CFBDSimulator.h"
#include "link/MonitorCycle.h"
#include "link/ProgramBaseUi.h"
#include "link/RelayCommandTable.h"
#include "platform/CString.h"
#include "resource.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

void FormatHexField(int value, char* buffer, int width)
{
    unsigned v = unsigned(value);
    for (int k = width - 1; k >= 0; --k) {
        buffer[k] = HexDigitChar(int(v & 0xFu));
        v >>= 4;
    }
}

int ReplyNumber(const BYTE* reply, int first, int last)
{
    char text[32] = {};
    const int n = std::min(last - first + 1, int(sizeof text) - 1);
    for (int k = 0; k < n; ++k)
        text[k] = char(reply[first + k]);
    return std::atoi(text);
}

BOOL ReplyDecimal(const BYTE* reply, int first, int last, int* value)
{
    int k = first;
    while (k <= last && reply[k] == ' ')
        ++k;
    const BOOL negative = k <= last && reply[k] == '-';
    if (k <= last && (reply[k] == '-' || reply[k] == '+'))
        ++k;
    if (k > last)
        return FALSE;
    int n = 0;
    for (; k <= last; ++k) {
        if (reply[k] < '0' || reply[k] > '9' || n > 99999999)
            return FALSE;
        n = n * 10 + (reply[k] - '0');
    }
    *value = negative ? -n : n;
    return TRUE;
}

void DecodeBlockOutputs(const BYTE* reply, int table[FBD_BLOCK_TABLE])
{
    std::fill(table, table + FBD_BLOCK_TABLE, 0);
    int n = 1;
    for (int pos = 7; pos <= 71; ++pos) {
        const BYTE c = reply[pos];
        const int digit = HexDigitValue(char(c), -1, true);
        if (digit < 0)
            continue;
        for (int bit = 0; bit < 4; ++bit)
            table[n++] = (digit >> bit) & 1;
    }
}

FbdPwmStatus DecodePwmStatus(const BYTE* reply)
{
    FbdPwmStatus s;
    // Pairs '1'-'8'; '0' or any other byte names the first, so no reply
    // can point the PWM arrays past their eight pairs.
    s.pair = reply[10] >= '1' && reply[10] <= '8' ? reply[10] - '1' : 0;
    if (reply[21] == RELAY_ETX) {
        s.period = ReplyNumber(reply, 11, 14);
        s.width = ReplyNumber(reply, 15, 18);
    } else {
        s.width = ReplyNumber(reply, 11, 15);
        s.period = ReplyNumber(reply, 16, 20);
    }
    return s;
}

namespace {

using Decode = CMonitorCycle::Decode;

// What one cycle's steps share, on the GUI thread.
struct CycleState {
    int blocks[FBD_BLOCK_TABLE] = {};
    FbdPwmStatus pwm[2];
    bool pwmTaken[2] = {};
    unsigned forces = 0;
    // The pin-value queries over the diagram as it is when applied.
    std::unique_ptr<CFBDSimulator> pins;
    CFBDSimulator& Pins(CFBDProgram& p)
    {
        if (!pins) {
            pins = std::make_unique<CFBDSimulator>(p);
            pins->Refresh();
        }
        return *pins;
    }
};

// A block read whose reply failed its check leaves the block as it was.
BOOL HasBlockValue(int result)
{
    return result != EXCHANGE_FAILED && result != EXCHANGE_SKIP;
}

float ByTimeBase(int value, int base)
{
    if (base == TIMEBASE_10MS)
        return float(value / 100.0);
    if (base == TIMEBASE_100MS)
        return float(value / 10.0);
    return float(value);
}

int BlockNumberOf(CItemBase& e)
{
    const int* field = e.NumberField();
    return field ? *field : CFBDProgram::GetElementNumber(e.m_strName);
}

std::string Hex2(int number)
{
    char text[3] = {};
    FormatHexField(number, text, 2);
    return text;
}

// The element a step was planned for, if it is still there.
template <class T>
T* Still(CFBDProgram& p, int index, int type, const CString& name)
{
    if (index < 0 || index >= p.m_ItemList.GetCount())
        return nullptr;
    CItemBase* e = p.m_ItemList.GetAt(index);
    return e->IsKind(type) && e->m_strName == name ? static_cast<T*>(e) : nullptr;
}

// Where each kind's state comes from: an area letter, '1' always on, '0'
// always off; kinds without a row take a block output when named "B...".
const KindRow<char> kStateRows[] = {
    {ELEM_INPUT, 'I'},  {ELEM_OUTPUT, 'Q'}, {ELEM_XINPUT, 'X'}, {ELEM_YOUTPUT, 'Y'},
    {ELEM_MARKER, 'M'}, {ELEM_NMARKER, 'N'}, {ELEM_HMI, 'H'},   {ELEM_PWM, 'P'},
    {ELEM_SHIFT, 'S'},  {ELEM_LINK, 'L'},   {ELEM_ZINPUT, 'Z'}, {ELEM_JINPUT, 'J'},
    {ELEM_KOUTPUT, 'K'}, {ELEM_LG, 'O'},    {ELEM_HIGH, '1'},   {ELEM_LOW, '0'},
};
const KindTable<char> kStateArea(kStateRows);

// The single value field of the blocks that show one.
using ValueField = int* (*)(CItemBase&);
template <class T>
int* CurrentOf(CItemBase& e)
{
    return &static_cast<T&>(e).m_nCurrent;
}
int* OutputOfPid(CItemBase& e)
{
    return &static_cast<CPID&>(e).m_nMV;
}
const KindRow<ValueField> kValueRows[] = {
    {ELEM_DR, CurrentOf<CDR>},       {ELEM_AS, CurrentOf<CAS>},     {ELEM_MD, CurrentOf<CMD>},
    {ELEM_MX, CurrentOf<CMX>},       {ELEM_AR, CurrentOf<CAR>},     {ELEM_PID, OutputOfPid},
    {ELEM_COUNTER, CurrentOf<CCounter>}, {ELEM_FILTER, CurrentOf<CFilter>},
    {ELEM_AT, CurrentOf<CAT>},       {ELEM_NAINPUT, CurrentOf<CNAinput>},
};
const KindTable<ValueField> kValueField(kValueRows);

// The program table a block's value is monitored into, and its last number:
// the temperatures', the PID outputs' or (any other) the blocks' values.
struct ValueTable {
    const int* (*values)(const CFBDProgram&);
    int last;
};
const ValueTable kTemperatures{[](const CFBDProgram& p) -> const int* { return p.m_nAtValue; },
                               int(CFBDProgram::ANALOG_CHANNELS)};
const ValueTable kPidValues{[](const CFBDProgram& p) -> const int* { return p.m_nPiValue; },
                            int(CFBDProgram::MONITOR_TABLE)};
const ValueTable kBlockValues{[](const CFBDProgram& p) -> const int* { return p.m_nArValue; },
                              int(CFBDProgram::MONITOR_TABLE)};
const KindRow<const ValueTable*> kValueTableRows[] = {
    {ELEM_AT, &kTemperatures}, {ELEM_NAINPUT, &kTemperatures}, {ELEM_PID, &kPidValues},
};
const KindTable<const ValueTable*> kValueTableOf(kValueTableRows);

// The blocks whose value is read one at a time with "HR" + letters.
const KindRow<const char*> kHrRows[] = {
    {ELEM_DR, "HRDR"}, {ELEM_AS, "HRAS"}, {ELEM_MD, "HRMD"}, {ELEM_MX, "HRMX"},
};
const KindTable<const char*> kHrLetters(kHrRows);

// Each element its state: from its area, always on or off, or for a block
// from the block output table; then the status image, split points and
// wires. A PWM block also shows its pair, period and width.
void ApplyStates(CFBDProgram& p, const CycleState& s)
{
    p.m_bRelayRunning = 1;
    for (int i = 0; i < p.m_ItemList.GetCount(); ++i) {
        CItemBase& e = *p.m_ItemList.GetAt(i);
        const int n = CFBDProgram::GetElementNumber(e.m_strName);
        const char area = kStateArea[e.m_nType];
        int state = 0;
        if (area == '1' || area == '0')
            state = area - '0';
        else if (area)
            state = p.MonitorAreaState(area, n);
        else if (!e.m_strName.IsEmpty() && e.m_strName[0] == 'B')
            state = n >= 1 && n < FBD_BLOCK_TABLE ? s.blocks[n] : 0;
        else
            continue;
        e.m_nPrevValue = e.m_nValue;
        e.m_nValue = state;
        e.m_bSimulating = 0;
        e.m_bMonitoring = 1;
        // A PWM status not taken this cycle leaves the block's last one.
        if (CPWM* pwm = dynamic_cast<CPWM*>(&e); pwm && s.pwmTaken[n == 1 ? 0 : 1]) {
            const FbdPwmStatus& status = s.pwm[n == 1 ? 0 : 1];
            pwm->m_nLivePeriod = status.period;
            pwm->m_nLivePulse = status.width;
            pwm->m_nSelPair = status.pair;
        }
    }
    const struct {
        char area;
        int first;
        int count;
    } image[] = {
        {'Q', STATUS_Q, 8},  {'I', STATUS_I, 12}, {'X', STATUS_X, 12}, {'Y', STATUS_Y, 12},
        {'Z', STATUS_Z, 4},  {'M', STATUS_M, 63}, {'N', STATUS_N, 63},
    };
    for (const auto& row : image)
        for (int k = 1; k <= row.count; ++k)
            p.m_StatusImage[row.first + k - 1] = p.MonitorAreaState(row.area, k);
    p.UpdateSplitPoints();
    p.ShowMonitoredWires();
}

class CFbdMonitorPlanner {
public:
    CFbdMonitorPlanner(CMonitorCycle& cycle, CFBDProgram& p)
        : m_cycle(cycle), m_p(p), m_s(std::make_shared<CycleState>())
    {
        m_s->forces = p.m_nMonitorForces;
    }

    void PlanStates();
    void PlanValues();
    void PlanPresets();

private:
    typedef void (CFbdMonitorPlanner::*ElementPlan)(int index, CItemBase& e);

    void Send(const char* letters, const std::string& data, int command, int group, EMonitorStepRule rule,
              Decode decode);
    void PlanArea(char letter, int command);
    void PlanPwmStatus(int k);
    // The first pass: reads and values per kind.
    void PlanTimer(int index, CItemBase& e);
    void PlanTimerValue(int index, const CString& name, int number, BOOL second);
    void PlanCounter(int index, CItemBase& e);
    void PlanFilter(int index, CItemBase& e);
    void PlanCompare(int index, CItemBase& e);
    // The value tables a kind needs read: the AT, AQ, NQ tables; the PID
    // and AR ranges, low (1 to 15) or high.
    void NoteAtTable(int, CItemBase&) { m_bAt = TRUE; }
    void NoteAqTable(int, CItemBase&) { m_bAq = TRUE; }
    void NoteNaqTable(int, CItemBase&) { m_bNaq = TRUE; }
    void NotePidRange(int, CItemBase& e) { NoteRange(e, m_bPidLow, m_bPidHigh); }
    void NoteArRange(int, CItemBase& e) { NoteRange(e, m_bArLow, m_bArHigh); }
    static void NoteRange(CItemBase& e, BOOL& low, BOOL& above);
    // The value tables, then the second pass.
    void PlanTables();
    void PlanTable(const char* letters, const char* range, int first, int count, int* table, int size);
    void PlanHrValue(int index, CItemBase& e);
    void PlanTableValue(int index, CItemBase& e);
    BOOL NetworkOutputsReadable() const;

    CMonitorCycle& m_cycle;
    CFBDProgram& m_p;
    std::shared_ptr<CycleState> m_s;
    BOOL m_bAt = FALSE, m_bAq = FALSE, m_bNaq = FALSE;
    BOOL m_bPidLow = FALSE, m_bPidHigh = FALSE, m_bArLow = FALSE, m_bArHigh = FALSE;
};

void CFbdMonitorPlanner::Send(const char* letters, const std::string& data, int command, int group,
                              EMonitorStepRule rule, Decode decode)
{
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    if (m_p.Compose(frame, letters, data, command))
        m_cycle.Request(frame, command, group, rule, std::move(decode));
}

void CFbdMonitorPlanner::PlanArea(char letter, int command)
{
    CFBDProgram* p = &m_p;
    const char letters[4] = {'C', 'R', letter, '\0'};
    const int length = std::min(int(CFBDProgram::MONITOR_AREA_BYTES), RelayReplyLength(command));
    Send(letters, "FF", command, FBD_MONITOR_STATES, STEP_FAIL_ENDS_CYCLE,
         [p, letter, length](int result, const BYTE* reply) {
             if (result == EXCHANGE_FAILED)
                 return;
             const int area = letter - 'A';
             std::memcpy(p->m_MonitorAreas[area], reply, size_t(length));
             p->m_MonitorAreaLength[area] = length;
         });
}

void CFbdMonitorPlanner::PlanPwmStatus(int k)
{
    std::shared_ptr<CycleState> s = m_s;
    Send("BRP", k == 0 ? "01" : "02", CMD_FBD_BRP, FBD_MONITOR_STATES, STEP_FAIL_ENDS_CYCLE,
         [s, k](int result, const BYTE* reply) {
             if (HasBlockValue(result)) {
                 s->pwm[k] = DecodePwmStatus(reply);
                 s->pwmTaken[k] = true;
             }
         });
}

// The run state, the block outputs and the operand areas the model has,
// then the step that gives them to the elements and the status image.
void CFbdMonitorPlanner::PlanStates()
{
    CFBDProgram* p = &m_p;
    Send("MR", "", CMD_MR, FBD_MONITOR_STATES, STEP_RUNNING_OR_END, [p](int result, const BYTE* reply) {
        if (result == EXCHANGE_FAILED || reply[7] != '0')
            return;
        // The controller was switched to STOP: monitoring ends without a
        // stop command of its own.
        p->m_bRelayRunning = 0;
        p->m_bLinkLost = 1;
        ProgramBaseUi().PostLinkLost();
    });
    std::shared_ptr<CycleState> s = m_s;
    Send("CRB", "FF", CMD_FBD_CRBF, FBD_MONITOR_STATES, STEP_FAIL_ENDS_CYCLE, [s](int result, const BYTE* reply) {
        if (result != EXCHANGE_FAILED)
            DecodeBlockOutputs(reply, s->blocks);
    });
    const int markers = m_p.IsSeries3() ? CMD_FBD_CRMF3 : CMD_FBD_CRMF;
    const struct {
        char letter;
        int command;
    } always[] = {
        {'I', CMD_FBD_CRIF}, {'Q', CMD_FBD_CRQF}, {'M', markers},      {'N', markers},
        {'H', CMD_FBD_CRHF}, {'X', CMD_FBD_CRIF}, {'Z', CMD_FBD_CRZF}, {'Y', CMD_FBD_CRIF},
    };
    for (const auto& read : always)
        PlanArea(read.letter, read.command);
    const CModelType* model = m_p.m_pCurModelType.get();
    if (model && model->m_nL > 0)
        PlanArea('L', CMD_FBD_CRQF);
    if (model && model->m_nLG > 0)
        PlanArea('O', CMD_FBD_CROF);
    if (model && model->m_nShift > 0)
        PlanArea('S', CMD_FBD_CRSF);
    if (model && model->m_nJ > 0) {
        PlanArea('J', CMD_FBD_CRJF);
        PlanArea('K', CMD_FBD_CRJF);
    }
    if (model && model->m_nPWM > 0) {
        PlanArea('P', CMD_FBD_CRPF);
        PlanPwmStatus(0);
        PlanPwmStatus(1);
    }
    m_cycle.Local(FBD_MONITOR_STATES, [p, s](int, const BYTE*) {
        // A force sent after the plan: these states are older than it.
        if (s->forces == p->m_nMonitorForces)
            ApplyStates(*p, *s);
    });
}

// The first pass over the elements: the reads each kind needs and the
// values it takes from the analog inputs; the kinds read from a table are
// noted. Then the tables and the second pass.
void CFbdMonitorPlanner::PlanValues()
{
    CFBDProgram* p = &m_p;
    Send("BRG", "01", CMD_FBD_BRG, FBD_MONITOR_VALUES, STEP_FAIL_ENDS_GROUP, [p](int result, const BYTE* reply) {
        int hundredths[CFBDProgram::ANALOG_CHANNELS + 1] = {};
        if (result == EXCHANGE_FAILED)
            return;
        for (int i = 1; i <= CFBDProgram::ANALOG_CHANNELS; ++i)
            if (!ReplyDecimal(reply, 7 + 4 * (i - 1), 10 + 4 * (i - 1), &hundredths[i]))
                return;
        for (int i = 1; i <= CFBDProgram::ANALOG_CHANNELS; ++i) {
            const float volts = float(hundredths[i] / 100.0);
            p->m_AnalogValues[i] = volts;
            p->m_fAiValue[i] = volts;
        }
    });
    static const KindRow<ElementPlan> kFirstRows[] = {
        {ELEM_TIMER, &CFbdMonitorPlanner::PlanTimer},
        {ELEM_COUNTER, &CFbdMonitorPlanner::PlanCounter},
        {ELEM_FILTER, &CFbdMonitorPlanner::PlanFilter},
        {ELEM_ANALOG_COMPARE, &CFbdMonitorPlanner::PlanCompare},
        {ELEM_AT, &CFbdMonitorPlanner::NoteAtTable},
        {ELEM_AQ, &CFbdMonitorPlanner::NoteAqTable},
        {ELEM_NAQ, &CFbdMonitorPlanner::NoteNaqTable},
        {ELEM_PID, &CFbdMonitorPlanner::NotePidRange},
        {ELEM_AR, &CFbdMonitorPlanner::NoteArRange},
    };
    static const KindTable<ElementPlan> kFirst(kFirstRows);
    static const KindRow<ElementPlan> kSecondRows[] = {
        {ELEM_DR, &CFbdMonitorPlanner::PlanHrValue},     {ELEM_AS, &CFbdMonitorPlanner::PlanHrValue},
        {ELEM_MD, &CFbdMonitorPlanner::PlanHrValue},     {ELEM_MX, &CFbdMonitorPlanner::PlanHrValue},
        {ELEM_AT, &CFbdMonitorPlanner::PlanTableValue},  {ELEM_NAINPUT, &CFbdMonitorPlanner::PlanTableValue},
        {ELEM_PID, &CFbdMonitorPlanner::PlanTableValue}, {ELEM_AR, &CFbdMonitorPlanner::PlanTableValue},
    };
    static const KindTable<ElementPlan> kSecond(kSecondRows);
    const int count = m_p.m_ItemList.GetCount();
    for (int i = 0; i < count; ++i) {
        CItemBase& e = *m_p.m_ItemList.GetAt(i);
        if (const ElementPlan plan = kFirst[e.m_nType])
            (this->*plan)(i, e);
    }
    PlanTables();
    for (int i = 0; i < count; ++i) {
        CItemBase& e = *m_p.m_ItemList.GetAt(i);
        if (const ElementPlan plan = kSecond[e.m_nType])
            (this->*plan)(i, e);
    }
}

void CFbdMonitorPlanner::PlanTimerValue(int index, const CString& name, int number, BOOL second)
{
    CFBDProgram* p = &m_p;
    Send("BRT", Hex2(number), CMD_FBD_BRT, FBD_MONITOR_VALUES, STEP_FAIL_ENDS_GROUP,
         [p, index, name, second](int result, const BYTE* reply) {
             CTimer* t = Still<CTimer>(*p, index, ELEM_TIMER, name);
             int value = 0;
             if (!t || !HasBlockValue(result) || !ReplyDecimal(reply, 11, 14, &value))
                 return;
             if (second)
                 t->m_fCurrent2 = ByTimeBase(value, t->m_nBase2);
             else
                 t->m_fCurrent1 = ByTimeBase(value, t->m_nBase1);
         });
}

void CFbdMonitorPlanner::PlanTimer(int index, CItemBase& e)
{
    const CTimer& t = static_cast<const CTimer&>(e);
    PlanTimerValue(index, e.m_strName, t.m_nNumber, FALSE);
    if (t.m_nMode == TIMER_MODE_FLASH2)
        PlanTimerValue(index, e.m_strName, t.m_nNumber2, TRUE);
}

// A counter of the 1 kHz comparison mode answers the longer timed read:
// its fixed time first, then the count.
void CFbdMonitorPlanner::PlanCounter(int index, CItemBase& e)
{
    CFBDProgram* p = &m_p;
    const CString name = e.m_strName;
    const BOOL timed = static_cast<const CCounter&>(e).m_nMode == COUNTER_MODE_HS_COMPARE;
    Send("BRC", Hex2(BlockNumberOf(e)), timed ? CMD_FBD_BRC_TIME : CMD_FBD_BRC, FBD_MONITOR_VALUES,
         STEP_FAIL_ENDS_GROUP, [p, index, name, timed](int result, const BYTE* reply) {
             CCounter* c = Still<CCounter>(*p, index, ELEM_COUNTER, name);
             if (!c || !HasBlockValue(result))
                 return;
             const BYTE* end = std::find(reply, reply + 20, BYTE(RELAY_ETX));
             const BOOL plain = end - reply == 18;
             int fixed = 0;
             int count = 0;
             if ((timed && !ReplyDecimal(reply, 10, 13, &fixed))
                 || !ReplyDecimal(reply, plain ? 10 : 14, plain ? 15 : 19, &count))
                 return;
             if (timed)
                 c->m_fCurFixedTime = float(fixed / 100.0);
             c->m_nCurrent = count;
         });
}

void CFbdMonitorPlanner::PlanFilter(int index, CItemBase& e)
{
    CFBDProgram* p = &m_p;
    const CString name = e.m_strName;
    Send("BRF", Hex2(BlockNumberOf(e)), CMD_FBD_BRT, FBD_MONITOR_VALUES, STEP_FAIL_ENDS_GROUP,
         [p, index, name](int result, const BYTE* reply) {
             CFilter* f = Still<CFilter>(*p, index, ELEM_FILTER, name);
             int value = 0;
             if (f && HasBlockValue(result) && ReplyDecimal(reply, 10, 14, &value))
                 f->m_nCurrent = value;
         });
}

// The comparator shows the values reaching its inputs, or its constants
// for inputs not wired.
void CFbdMonitorPlanner::PlanCompare(int index, CItemBase& e)
{
    CFBDProgram* p = &m_p;
    std::shared_ptr<CycleState> s = m_s;
    const CString name = e.m_strName;
    m_cycle.Local(FBD_MONITOR_VALUES, [p, s, index, name](int, const BYTE*) {
        CAnalogCompare* g = Still<CAnalogCompare>(*p, index, ELEM_ANALOG_COMPARE, name);
        if (!g)
            return;
        CFBDSimulator& pins = s->Pins(*p);
        auto input = [&](int pin, float constant) {
            if (!pins.IsPinConnected(name, pin))
                return constant;
            return float(std::max(0, std::min(9999, pins.GetPinAnalogValue(name, pin, 4))) / 100.0);
        };
        if (g->HasSecondInput()) {
            g->m_fAx = input(2, g->m_fPresetAx);
            g->m_fAy = input(3, g->m_fPresetAy);
        } else if (pins.IsPinConnected(name, 2)) {
            g->m_fAx = float(pins.GetPinAnalogValue(name, 2, 4) / 100.0);
        }
    });
}

void CFbdMonitorPlanner::NoteRange(CItemBase& e, BOOL& low, BOOL& above)
{
    (BlockNumberOf(e) > 15 ? above : low) = TRUE;
}

// Older controllers of one brand have no network output table before
// firmware 0.3.
BOOL CFbdMonitorPlanner::NetworkOutputsReadable() const
{
    CString brand;
    brand.LoadString(IDS_BRAND);
    return brand != "TALVIR" || std::atof(m_p.m_strFirmware.GetString()) >= 0.3;
}

void CFbdMonitorPlanner::PlanTable(const char* letters, const char* range, int first, int count, int* table,
                                   int size)
{
    const int command = count == 4 ? CMD_FBD_HRAT : CMD_FBD_HRPI;
    Send(letters, range, command, FBD_MONITOR_VALUES, STEP_FAIL_ENDS_GROUP,
         [table, size, first, count](int result, const BYTE* reply) {
             int values[15] = {};
             if (result == EXCHANGE_FAILED || count > 15)
                 return;
             for (int q = 0; q < count; ++q)
                 if (!ReplyDecimal(reply, 13 + 6 * q, 18 + 6 * q, &values[q]))
                     return;
             for (int q = 0; q < count && first + q < size; ++q)
                 table[first + q] = values[q];
         });
}

void CFbdMonitorPlanner::PlanTables()
{
    CFBDProgram& p = m_p;
    const int analog = CFBDProgram::ANALOG_CHANNELS + 1, range = CFBDProgram::MONITOR_TABLE + 1;
    if (m_bAt)
        PlanTable("HRAT", "0104", 1, 4, p.m_nAtValue, analog);
    if (m_bAq)
        PlanTable("HRAQ", "0104", 1, 4, p.m_nAqValue, analog);
    if (m_bPidLow)
        PlanTable("HRPI", "010F", 1, 15, p.m_nPiValue, range);
    if (m_bPidHigh)
        PlanTable("HRPI", "100F", 16, 15, p.m_nPiValue, range);
    if (m_bArLow)
        PlanTable("HRAR", "010F", 1, 15, p.m_nArValue, range);
    if (m_bArHigh)
        PlanTable("HRAR", "100F", 16, 15, p.m_nArValue, range);
    if (m_bNaq && NetworkOutputsReadable())
        PlanTable("HRNQ", "010F", 1, 15, p.m_nNaqValue, CFBDProgram::NET_ANALOG_OUTPUTS + 1);
}

void CFbdMonitorPlanner::PlanHrValue(int index, CItemBase& e)
{
    CFBDProgram* p = &m_p;
    const CString name = e.m_strName;
    const int type = e.m_nType;
    Send(kHrLetters[type], Hex2(BlockNumberOf(e)) + "01", CMD_FBD_HRDR, FBD_MONITOR_VALUES, STEP_FAIL_ENDS_GROUP,
         [p, index, name, type](int result, const BYTE* reply) {
             CItemBase* block = Still<CItemBase>(*p, index, type, name);
             int value = 0;
             if (block && result != EXCHANGE_FAILED && ReplyDecimal(reply, 13, 18, &value))
                 *kValueField[type](*block) = value;
         });
}

// The blocks whose value came with a table: AT and NAI from the
// temperature table, PID and AR from theirs.
void CFbdMonitorPlanner::PlanTableValue(int index, CItemBase& e)
{
    CFBDProgram* p = &m_p;
    const CString name = e.m_strName;
    const int type = e.m_nType;
    m_cycle.Local(FBD_MONITOR_VALUES, [p, index, name, type](int, const BYTE*) {
        CItemBase* block = Still<CItemBase>(*p, index, type, name);
        if (!block)
            return;
        const int n = BlockNumberOf(*block);
        const ValueTable* table = kValueTableOf[type] ? kValueTableOf[type] : &kBlockValues;
        if (n >= 1 && n <= table->last)
            *kValueField[type](*block) = table->values(*p)[n];
    });
}

// The presets that blocks take from the values reaching their inputs,
// after a run-state read that keeps the link busy as the controller
// expects.
void CFbdMonitorPlanner::PlanPresets()
{
    Send("MR", "", CMD_MR, FBD_MONITOR_PRESETS, STEP_FAIL_ENDS_GROUP, Decode());
    CFBDProgram* p = &m_p;
    std::shared_ptr<CycleState> s = m_s;
    m_cycle.Local(FBD_MONITOR_PRESETS, [p, s](int, const BYTE*) {
        CFBDSimulator& pins = s->Pins(*p);
        for (int i = 0; i < p->m_ItemList.GetCount(); ++i)
            pins.RefreshMonitoredPresets(*p->m_ItemList.GetAt(i));
    });
}

} // namespace

std::unique_ptr<CMonitorCycle> CFBDProgram::PlanMonitorCycle()
{
    auto cycle = std::make_unique<CMonitorCycle>(*this);
    CFbdMonitorPlanner planner(*cycle, *this);
    planner.PlanStates();
    planner.PlanValues();
    planner.PlanPresets();
    return cycle;
}

