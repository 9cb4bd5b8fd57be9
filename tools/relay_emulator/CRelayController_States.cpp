// The controller's answers to the monitor's reads: operand states and live
// block values, laid out where the program reads them. A controller knows
// its own state areas, so the length of a state read's reply follows from
// its model; a value read's from what the request asks for (one value or
// four, a counter with or without a gate).
#include "tools/relay_emulator/CRelayController.h"

#include "link/RelayCommandTable.h"
#include "link/RelayFrame.h"
#include "platform/CString.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {


enum StateLayout { NARROW_AREAS, WIDE_AREAS, HX5_AREAS };

bool IsStateLetters(const std::string& letters)
{
    return letters.size() == 3 && letters.compare(0, 2, "CR") == 0;
}

bool IsHrValueRead(const std::string& letters)
{
    static const char* const kinds[] = { "AS", "MD", "PI", "MX", "AR", "DR", "AT", "AQ", "NQ" };
    if (letters.size() != 4 || letters.compare(0, 2, "HR") != 0)
        return false;
    for (const char* kind : kinds)
        if (letters.compare(2, 2, kind) == 0)
            return true;
    return false;
}

bool IsBrValueRead(const std::string& letters)
{
    return letters == "BRG" || letters == "BRT" || letters == "BRF" || letters == "BRC"
        || letters == "BRP";
}

// The block number of a request: its first two characters, hexadecimal.
int HexNumber(const std::string& request)
{
    if (request.size() < 2 || !isxdigit(uint8_t(request[0])) || !isxdigit(uint8_t(request[1])))
        return -1;
    return int(strtol(request.substr(0, 2).c_str(), nullptr, 16));
}

void Put(std::string& image, size_t pos, const std::string& text)
{
    for (size_t i = 0; i < text.size() && pos + i < image.size(); ++i)
        image[pos + i] = text[i];
}

std::string Digits(int value, int count)
{
    char text[16];
    int limit = 1;
    for (int i = 0; i < count; ++i)
        limit *= 10;
    snprintf(text, sizeof text, "%0*d", count, (value < 0 ? -value : value) % limit);
    return text;
}

std::string Key(const std::string& kind, int number)
{
    return kind + ":" + std::to_string(number);
}

} // namespace

bool CRelayController::IsStateRead(const std::string& letters)
{
    return IsStateLetters(letters) || IsHrValueRead(letters) || IsBrValueRead(letters);
}

// States and analog inputs start at byte 7: those replies echo two letters.
std::string CRelayController::ReplyEcho(const std::string& letters)
{
    if (IsStateLetters(letters) || letters == "BRR" || letters == "BRG" || letters == "BRP")
        return letters.substr(0, 2);
    return letters;
}

int CRelayController::ReplyIndex(const Command& command, const std::string& request) const
{
    const std::string letters = command.letters;
    if (IsStateLetters(letters))
        return StateReadIndex(letters[2], command.index);
    if (IsHrValueRead(letters) && (command.index == CMD_HR_ONE || command.index == CMD_HR_FOUR)
        && request.size() >= 4) {
        const std::string count = request.substr(2, 2);
        if (count == "01")
            return CMD_HR_ONE;
        if (count == "04")
            return CMD_HR_FOUR;
    }
    // The FBD register read of four values (the program image's presets).
    if (letters == "HRDR" && command.index == 271 && request.size() >= 4
        && request.substr(2, 2) == "04")
        return 272;
    if (letters == "BRC" && command.index == CMD_BRC
        && (m_alternateCounterShapes ? m_longCounterShape : m_counterGates.count(HexNumber(request)) > 0))
        return CMD_BRC_GATE;
    // An FBD counter of the timed mode answers its fixed time before the
    // count; the request looks the same for every counter.
    if (letters == "BRC" && (command.index == CMD_FBD_BRC || command.index == CMD_FBD_BRC_TIME))
        return m_counterGates.count(HexNumber(request)) ? CMD_FBD_BRC_TIME : CMD_FBD_BRC;
    return command.index;
}

// The index whose reply length this controller's area of `letter` has.
int CRelayController::StateReadIndex(char letter, int asked) const
{
    const StateLayout layout = m_modelCode < 0x80 ? NARROW_AREAS
                             : m_hx4             ? WIDE_AREAS
                                                 : HX5_AREAS;
    if (asked >= CMD_FBD_BASE) {
        if (letter == 'M' || letter == 'N')
            return layout == HX5_AREAS ? 301 : 268;
        return asked;
    }
    switch (letter) {
    case 'I': case 'X': case 'Y': return 49;
    case 'Q': case 'L': return 48;
    case 'Z': return 71;
    case 'S': return 123;
    case 'J': case 'K': return 294;
    case 'P': return layout == WIDE_AREAS ? 125 : 46;
    case 'M': case 'N':
        return layout == WIDE_AREAS ? 124 : layout == NARROW_AREAS ? 126 : 289;
    default:
        return layout == WIDE_AREAS ? 124 : 47;
    }
}

std::string CRelayController::AreaStates(char letter, int count) const
{
    std::string states(size_t(count > 0 ? count : 0), '0');
    auto it = m_states.find(letter);
    if (it != m_states.end())
        Put(states, 0, it->second.substr(0, states.size()));
    return states;
}

int CRelayController::Value(const std::string& kind, int number) const
{
    auto it = m_values.find(Key(kind, number));
    return it == m_values.end() ? 0 : it->second;
}

// The data after the echoed letters, built as the whole reply up to its
// checksum so that every field lands at the byte the program reads.
std::string CRelayController::BlockValueReply(const std::string& letters,
                                              const std::string& request,
                                              int replyIndex) const
{
    const int replyLength = g_cmdReplyLength[replyIndex];
    std::string image(size_t(replyLength > 3 ? replyLength - 3 : 0), '0');
    const int number = HexNumber(request);
    Put(image, RELAY_POS_LETTERS, letters);
    Put(image, RELAY_POS_LETTERS + letters.size(), request);
    if (letters == "CRB") {
        Put(image, 7, BlockOutputDigits());
    } else if (letters == "BRP" && replyIndex == CMD_FBD_BRP && number >= 1) {
        // The FBD PWM status: the active pair (from '1'), period and width.
        image[10] = char('1' + Value("PP", number) % 9);
        Put(image, 11, Digits(Value("PT", number), 4));
        Put(image, 15, Digits(Value("PW", number), 4));
    } else if (IsStateLetters(letters)) {
        Put(image, 7, AreaStates(letters[2], replyLength - 10));
    } else if (letters == "BRG") {
        for (int k = 0; k < 8; ++k)
            Put(image, size_t(7 + 4 * k), Digits(Value("AI", k + 1), 4));
    } else if (letters == "BRT" || letters == "BRF") {
        Put(image, 11, Digits(Value(letters.substr(2), number), 4));
    } else if (letters == "BRC") {
        auto gate = m_counterGates.find(number);
        if (replyLength > 19) {
            Put(image, 10, Digits(gate == m_counterGates.end() ? 0 : gate->second, 4));
            Put(image, 14, Digits(Value("C", number), 6));
        } else {
            Put(image, 10, Digits(Value("C", number), 6));
        }
    } else if (letters == "BRP" && number >= 1) {
        Put(image, 7, AreaStates('P', number).substr(size_t(number - 1)));
    } else if (IsHrValueRead(letters)) {
        for (int k = 0; 19 + 6 * k <= int(image.size()); ++k) {
            const int value = Value(letters.substr(2), number + k);
            Put(image, size_t(13 + 6 * k), (value < 0 ? "-" : "0") + Digits(value, 5));
        }
    }
    return image.substr(RELAY_POS_LETTERS + ReplyEcho(letters).size());
}

// Blocks 1-260 on or off, four to a hexadecimal digit, the lowest first.
std::string CRelayController::BlockOutputDigits() const
{
    const std::string states = AreaStates('B', 260);
    std::string digits(65, '0');
    for (size_t k = 0; k < digits.size(); ++k) {
        int digit = 0;
        for (size_t bit = 0; bit < 4; ++bit)
            digit |= (states[4 * k + bit] != '0') << bit;
        digits[k] = HexDigitChar(digit);
    }
    return digits;
}

void CRelayController::SetHx4Series(bool hx4)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_hx4 = hx4;
}

void CRelayController::SetOperandState(char letter, int number, int state)
{
    std::lock_guard<std::mutex> l(m_mutex);
    if (number < 1 || number > RELAY_MAX_FRAME)
        return;
    std::string& states = m_states[letter];
    if (states.size() < size_t(number))
        states.resize(size_t(number), '0');
    states[size_t(number - 1)] = char('0' + (state >= 0 && state <= 9 ? state : 0));
}

void CRelayController::SetBlockValue(const std::string& kind, int number, int value)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_values[Key(kind, number)] = value;
}

void CRelayController::SetCounterGate(int number, int gate)
{
    std::lock_guard<std::mutex> l(m_mutex);
    m_counterGates[number] = gate;
}
