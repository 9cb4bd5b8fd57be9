// The write of a block changed on the panel to a monitored controller: one
// "PW" request with the block's letter and number and its preset as the
// controller takes it (digits right-aligned behind '0's, or the text of the
// block, register or channel the preset refers to, blank-filled).
#include "panel_ladder/LadderPanelStation.h"

#include "ladder/CLadderProgram.h"
#include "ladder/CoilRecords.h"
#include "ladder/LadderLines.h"
#include "link/CRelayLink.h"
#include "link/DigitConverters.h"
#include "link/ParamText.h"

#include <cstdio>
#include <string>

namespace {

// The command indices of the block writes: timer, counter (modes 0-7 and
// from 8), clock switch (modes 1, 2 and 4; mode 3) and comparator.
enum : int { CMD_PW_T = 51, CMD_PW_C = 53, CMD_PW_C8 = 55, CMD_PW_R = 56, CMD_PW_R3 = 57, CMD_PW_G = 58 };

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
    return HexDigitChar(number);
}

std::string HexPair(int value)
{
    return std::string(1, HexDigitChar((value >> 4) & 15)) + HexDigitChar(value & 15);
}

std::string HexDigit(int value) { return HexPair(value).substr(1); }

// A clock switch's fields: the weekdays (modulo 7) and the times as two
// hexadecimal digits of their BCD bytes; mode 3 the six date bytes.
bool ClockData(const BYTE* r, std::string& data, int& command)
{
    const int mode = RecordMode(r);
    if (mode == 1 || mode == 2) {
        data = HexDigit(r[2] % 7) + HexDigit(r[3] % 7) + HexPair(r[4]) + HexPair(r[5]) + HexPair(r[6]) + HexPair(r[7]);
        command = CMD_PW_R;
    } else if (mode == 3) {
        for (int k = 2; k <= 7; ++k)
            data += HexPair(r[k]);
        command = CMD_PW_R3;
    } else if (mode == 4) {
        data = "0" + HexDigit(r[3] % 7) + HexPair(r[4]) + HexPair(r[5]) + "00" + HexPair(r[7]);
        command = CMD_PW_R;
    } else {
        return false;
    }
    return true;
}

// A comparator input as three characters: a one-letter source and its
// number, else zeros.
std::string CompareInput(BYTE high, BYTE low)
{
    const CString prefix = GetParamSourcePrefix(high & 15);
    if (high > 0x9F && prefix.GetLength() == 2 && prefix[0] == ' ')
        return std::string(1, prefix[1]) + HexPair(low);
    return "000";
}

std::string CompareValue(const BYTE* r)
{
    const int high = r[2] >> 4;
    if (r[2] <= 0xA0) {
        char text[8];
        std::snprintf(text, sizeof text, "%04d", BcdToInt(r[2]) * 100 + BcdToInt(r[3]));
        return text;
    }
    static const char* const kinds[] = {"A0", "T0", "C0", "D0"};
    return high >= 0xA && high <= 0xD ? std::string(kinds[high - 0xA]) + HexDigit(r[2]) + " " : "0000";
}

} // namespace

// Timers, counters, clock switches and comparators; the other kinds'
// parameters are written with the program.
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
    } else if (edit.table == BLOCK_C) {
        BYTE interval[3]; // a reference's number is the table's extra byte
        GetCounterCell(m_p.m_CounterParams, edit.number - 1, COUNTER_CELL_INTERVAL, interval);
        const BYTE on[3] = {r[2], r[3], r[6]};
        const BYTE off[3] = {r[4], r[5], r[7]};
        out.command = CMD_PW_C8;
        data = "C0" + std::string(1, NumberChar(edit.number)) + PresetField(interval, 4, 5) + PresetField(on, 6, 6)
               + PresetField(off, 6, 6);
    } else if (edit.table == BLOCK_R) {
        std::string fields;
        if (!ClockData(r, fields, out.command))
            return false;
        data = "R0" + std::string(1, NumberChar(edit.number)) + fields;
    } else if (edit.table == BLOCK_G) {
        out.command = CMD_PW_G;
        data = "G0" + std::string(1, NumberChar(edit.number)) + CompareInput(r[6], r[4]) + CompareInput(r[7], r[5])
               + CompareValue(r);
    } else {
        return false;
    }
    out.bytes.assign(RELAY_BUFFER_SIZE, 0);
    const int length = m_p.Compose(out.bytes.data(), "PW", data, out.command);
    out.bytes.resize(size_t(length));
    return length > 0;
}
