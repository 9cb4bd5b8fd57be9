// The write of a block changed on the panel to a monitored controller: one
// "PW" request with the block's letter and number and its preset as the
// controller takes it (digits right-aligned behind '0's, or the text of the
// block, register or channel the preset refers to, blank-filled).
#include "panel/LadderPanelStation.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/LadderLines.h"
#include "link/CRelayLink.h"
#include "link/ParamText.h"

#include <string>

namespace {

// The command indices of the block writes: timer and counter (modes 0-7).
enum : int { CMD_PW_T = 51, CMD_PW_C = 53 };

std::string PresetField(const BYTE cell[3], int shownWidth, int width)
{
    std::string text(FormatParam(cell, shownWidth, 1).GetString());
    const size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits) {
        text.resize(size_t(width), ' ');
        return text;
    }
    if (int(text.size()) > width)
        return text.substr(text.size() - size_t(width));
    return std::string(size_t(width) - text.size(), '0') + text;
}

char NumberChar(int number)
{
    return char(number < 10 ? '0' + number : 'A' + number - 10);
}

} // namespace

// Timers and counters up to mode 7 so far; the other kinds' parameters are
// written with the program.
bool LadderPanelStation::ParameterWriteFrame(const PanelEdit& edit, PanelFrame& out) const
{
    const BYTE* r = edit.table >= 0 && edit.table < BLOCK_TABLE_COUNT
                        ? m_p.BlockRecord(EBlockTable(edit.table), edit.number) : nullptr;
    if (!r || edit.number < 1 || edit.number > 35)
        return false;
    std::string data;
    if (edit.table == BLOCK_T) {
        const BYTE cell[3] = {r[TIMER_PRESET], r[TIMER_PRESET + 1], r[TIMER_BLOCK]};
        out.command = CMD_PW_T;
        data = "T0" + std::string(1, NumberChar(edit.number)) + PresetField(cell, 4, 5);
    } else if (edit.table == BLOCK_C && RecordMode(r) < COUNTER_MODE_HS_COMPARE) {
        BYTE cell[3];
        GetCounterCell(m_p.m_CounterParams, edit.number - 1, COUNTER_CELL_PRESET, cell);
        out.command = CMD_PW_C;
        data = "C0" + std::string(1, NumberChar(edit.number)) + PresetField(cell, 6, 6);
    } else {
        return false;
    }
    CRelayLink link;
    out.bytes.assign(RELAY_BUFFER_SIZE, 0);
    const int length = link.Compose(out.bytes.data(), "PW", data, out.command, m_p.m_nStationId);
    out.bytes.resize(size_t(length));
    return length > 0;
}
