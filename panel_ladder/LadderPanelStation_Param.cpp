// The ladder adapter's side of the block parameter pages: which block table
// a kind keeps, the stored record, the pages drawn with the station's
// records view, and the edit door for the several bytes one OK stores.
#include "panel_ladder/LadderPanelStation.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "panel_ladder/CLadderPanel.h"
#include "panel_ladder/ParamPageRules.h"
#include "panel_ladder/ParamPages.h"

#include <algorithm>
#include <vector>

namespace {

struct KindTable {
    char letter;
    char prefix; // 0 any
    EBlockTable table;
};

// First match; R names the ramp with the prefix A and the register page
// with D.
const KindTable kKindTables[] = {
    {'R', 'A', BLOCK_AR}, {'R', 'D', BLOCK_DR}, {'R', 0, BLOCK_R}, {'G', 'L', BLOCK_LG}, {'G', 0, BLOCK_G},
    {'S', 'A', BLOCK_AS}, {'S', 0, BLOCK_S}, {'C', 0, BLOCK_C}, {'T', 0, BLOCK_T}, {'F', 0, BLOCK_F},
    {'D', 0, BLOCK_MD}, {'X', 0, BLOCK_MX}, {'I', 0, BLOCK_PI}, {'L', 0, BLOCK_L}, {'P', 0, BLOCK_P},
    {'U', 0, BLOCK_MU}, {'H', 0, BLOCK_H},
};

// The byte an edit writes: a record byte, or a counter's interval third
// byte in the counter table's extra bytes.
BYTE* EditedByte(CLadderProgram& p, const PanelEdit& e)
{
    if (e.table < 0 || e.table >= BLOCK_TABLE_COUNT || e.value < 0 || e.value > 255)
        return nullptr;
    BYTE* record = p.BlockRecord(EBlockTable(e.table), e.number);
    if (!record)
        return nullptr;
    if (e.table == BLOCK_C && e.field == PARAM_FIELD_COUNTER_INTERVAL_LOW) {
        BYTE* bytes[3];
        CounterCellBytes(p.m_CounterParams, e.number - 1, COUNTER_CELL_INTERVAL, bytes);
        return bytes[2];
    }
    return e.field >= 0 && e.field < kBlockTableShapes[e.table].recordBytes ? record + e.field : nullptr;
}

} // namespace

int LadderPanelStation::BlockTableOf(char prefix, char letter) const
{
    for (const KindTable& k : kKindTables)
        if (k.letter == letter && (k.prefix == 0 || k.prefix == prefix))
            return k.table;
    return -1;
}

const unsigned char* LadderPanelStation::BlockRecordOf(char prefix, char letter, int number) const
{
    const int table = BlockTableOf(prefix, letter);
    return table < 0 ? nullptr : m_p.BlockRecord(EBlockTable(table), number);
}

bool LadderPanelStation::BlockCellBeside(char prefix, char letter, int number, unsigned char* cell) const
{
    if (BlockTableOf(prefix, letter) != BLOCK_C || !BlockRecordOf(prefix, letter, number))
        return false;
    BYTE* bytes[3];
    CounterCellBytes(const_cast<BYTE*>(m_p.m_CounterParams), number - 1, COUNTER_CELL_INTERVAL, bytes);
    for (int i = 0; i < 3; ++i)
        cell[i] = *bytes[i];
    return true;
}

void LadderPanelStation::LcdShowParameterPage(CPanelLcd& lcd, char prefix, char letter, int number)
{
    CLadderPanel panel(m_p, lcd);
    panel.m_pcClock = m_pcClock;
    ::LcdShowParameterPage(panel, prefix, letter, number);
}

void LadderPanelStation::LcdShowStoredParameterPage(CPanelLcd& lcd, char prefix, char letter, int number)
{
    CLadderPanel panel(m_p, lcd);
    panel.m_pcClock = m_pcClock;
    ::LcdShowParameterPage(panel, prefix, letter, number, false);
}

void LadderPanelStation::LcdShowBlockPage(CPanelLcd& lcd, char prefix, char letter, int number)
{
    CLadderPanel panel(m_p, lcd);
    panel.m_pcClock = m_pcClock;
    const int cursor = m_p.m_nPanelCursor;
    panel.LcdShowFunctionBlockPage(prefix, letter, number);
    m_p.m_nPanelCursor = cursor;
}

void LadderPanelStation::LcdRedrawBlockPage(CPanelLcd& lcd)
{
    CLadderPanel panel(m_p, lcd);
    panel.m_pcClock = m_pcClock;
    const int cursor = m_p.m_nPanelCursor;
    panel.RedisplayBlockPage();
    m_p.m_nPanelCursor = cursor;
}

namespace {

// The mode change of a block record as its instruction page makes it.
void ChangeMode(EBlockTable table, BYTE* r, int mode)
{
    switch (table) {
    case BLOCK_T: SetTimerMode(r, mode); break;
    case BLOCK_C: ChangeCounterMode(r, mode); break;
    case BLOCK_R: SetRtcMode(r, mode); break;
    case BLOCK_AR: SetRampMode(r, mode); break;
    case BLOCK_G: r[1] = BYTE(mode << 4); break;
    case BLOCK_L: SetLinkMode(r, mode); break; // the mode is the low nibble
    case BLOCK_P: SetPwmMode(r, mode); break;
    default: r[1] = BYTE((mode << 4) | (r[1] & 0x0F)); break;
    }
}

void Fill(BYTE* r, int first, int last, BYTE value) { std::fill(r + first, r + last + 1, value); }
void PutLow(BYTE* r, int at) { r[at] = 'L', r[at + 1] = 'o'; }

// The operands a block's new mode starts with when the mode is changed on
// its page: the presets cleared, the inputs Low, the comparator's inputs
// the analog pair.
void ResetOperands(EBlockTable table, BYTE* r, int mode)
{
    switch (table) {
    case BLOCK_T:
        Fill(r, TIMER_PRESET, TIMER_PRESET + 1, 0);
        PutLow(r, TIMER_RESET);
        break;
    case BLOCK_C:
        if (mode == COUNTER_MODE_HS || mode == COUNTER_MODE_HS_COMPARE)
            r[COUNTER_MODE_INPUT] = BYTE(mode << 4 | 1);
        Fill(r, COUNTER_PRESET, COUNTER_PRESET + 1, 0);
        Fill(r, COUNTER_PRESET_LAST, COUNTER_PRESET_LAST + 1, 0);
        PutLow(r, COUNTER_DIRECTION);
        PutLow(r, COUNTER_RESET);
        if (mode == COUNTER_MODE_HS)
            Fill(r, COUNTER_DIRECTION, COUNTER_DIRECTION + 1, ' ');
        else if (mode == COUNTER_MODE_HS_COMPARE)
            Fill(r, COUNTER_DIRECTION, COUNTER_RESET + 1, 0);
        break;
    case BLOCK_G:
        r[CMP_MODE_BASE] = BYTE(mode << 4);
        Fill(r, CMP_REF, CMP_REF + 1, 0);
        r[CMP_AX_LOW] = 1, r[CMP_AY_LOW] = 2;
        r[CMP_AX_HIGH] = r[CMP_AY_HIGH] = 0xF3; // A01 and A02
        break;
    case BLOCK_R:
        if (mode <= 2) {
            Fill(r, RTC_ON_WEEKDAY, RTC_OFF_WEEKDAY, 7);
            Fill(r, RTC_ON_HOUR, RTC_OFF_MINUTE, 0);
        } else if (mode == 3) {
            Fill(r, RTC_ON_WEEKDAY, RTC_OFF_HOUR, 1);
        } else if (mode == 4) {
            Fill(r, RTC_ON_WEEKDAY, RTC_OFF_HOUR, 0);
            r[RTC_OFF_WEEKDAY] = 7;
        }
        break;
    case BLOCK_AR:
        Fill(r, RAMP_CELLS, 19, 0);
        if (mode == 1)
            Fill(r, 20, 22, 0);
        PutLow(r, RAMP_SEL);
        PutLow(r, RAMP_ST);
        break;
    default:
        break;
    }
}

// A mode changed on a block page: the instruction page's change, then the
// operands the new mode starts with.
void ChangeModeOnPage(EBlockTable table, BYTE* r, int mode)
{
    if (table == BLOCK_AR)
        r[RAMP_MODE] = BYTE(mode << 4); // the reset gives its values
    else
        ChangeMode(table, r, mode);
    ResetOperands(table, r, mode);
}

} // namespace

void LadderPanelStation::LcdShowBlockPageForMode(CPanelLcd& lcd, char prefix, char letter, int number, int mode)
{
    const int table = BlockTableOf(prefix, letter);
    BYTE* r = table < 0 ? nullptr : m_p.BlockRecord(EBlockTable(table), number);
    if (!r)
        return;
    // Drawn from the record in the new mode, then the record put back: the
    // change is the page's until OK.
    const int size = kBlockTableShapes[table].recordBytes;
    std::vector<BYTE> saved(r, r + size);
    ChangeModeOnPage(EBlockTable(table), r, mode);
    LcdShowBlockPage(lcd, prefix, letter, number);
    std::copy(saved.begin(), saved.end(), r);
}

bool LadderPanelStation::ApplyBlockMode(char prefix, char letter, int number, int mode)
{
    const int table = BlockTableOf(prefix, letter);
    BYTE* r = table < 0 ? nullptr : m_p.BlockRecord(EBlockTable(table), number);
    if (!r || mode < 0 || mode > 15)
        return false;
    ChangeModeOnPage(EBlockTable(table), r, mode);
    if (table == BLOCK_C) {
        BYTE* interval[3];
        CounterCellBytes(m_p.m_CounterParams, number - 1, COUNTER_CELL_INTERVAL, interval);
        *interval[2] = 0; // the interval's third byte, kept beside the record
    }
    m_p.PushUndoSnapshot();
    MarkModified();
    return true;
}

int LadderPanelStation::StoredParameter(const PanelEdit& where) const
{
    const BYTE* byte = EditedByte(m_p, where);
    return byte ? *byte : -1;
}

std::vector<unsigned char> LadderPanelStation::BlockRecordInMode(char prefix, char letter, int number, int mode,
                                                                 const std::vector<PanelEdit>& held) const
{
    const int table = BlockTableOf(prefix, letter);
    const BYTE* r = table < 0 ? nullptr : m_p.BlockRecord(EBlockTable(table), number);
    if (!r || mode < 0 || mode > 15)
        return {};
    std::vector<unsigned char> copy(r, r + kBlockTableShapes[table].recordBytes);
    for (const PanelEdit& e : held)
        if (e.field >= 0 && e.field < int(copy.size()) && e.value >= 0 && e.value <= 255)
            copy[size_t(e.field)] = BYTE(e.value);
    ChangeModeOnPage(EBlockTable(table), copy.data(), mode);
    return copy;
}

bool LadderPanelStation::SignedRegisters() const { return m_p.m_nRegisterType != 0; }

int LadderPanelStation::StationNumber() const { return m_p.m_nStationId; }

bool LadderPanelStation::ApplyParameters(const std::vector<PanelEdit>& edits)
{
    if (edits.empty())
        return false;
    for (const PanelEdit& e : edits)
        if (!EditedByte(m_p, e))
            return false;
    for (const PanelEdit& e : edits)
        *EditedByte(m_p, e) = BYTE(e.value);
    m_p.PushUndoSnapshot();
    MarkModified();
    return true;
}
