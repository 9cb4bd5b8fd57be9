// The controller's store of a written ladder program image, as the upload
// reads it back: each record under its write letters and number, served to
// its read twin; records never written (or cleared by "CL") answer as a
// cleared controller holds them: blank lines, glyphs and block records.
#include "tools/relay_emulator/CRelayController.h"

#include "link/RelayCommandTable.h"

#include <cstdio>
#include <cstring>

namespace {

// The data after the number of a block record the controller holds by
// default, by read letters.
struct DefaultRecord {
    const char* letters;
    const char* tail;
};

const char* const kTrainPairs = "000000000001000000000001000000000001000000000001"
                                "000000000001000000000001000000000001000000000001";

const DefaultRecord kDefaults[] = {
    { "FRT", "011   00000000" "00" },
    { "FRC", "01      0000000" },
    { "FRG", "0121A0101A02000000" },
    { "FRF", "0110000000000" },
    { "FRR", "01000000000000" },
    { "FRL", "11I0101" },
    { "GRMU", "01000011000100001" },
    { "FRS", "   1Q01" },
    { "GRAS", "000000000000000000000   " },
    { "GRMD", "000000100000010000001   " },
    { "GRPI", "000000000000000000001000001000001000001   " },
    { "GRMX", "0      0000000000000000000000000000" },
    { "GRAR", "0      0000000000000000001000000000000010000100" "0000000   " },
    { "GRLG", "1000000" },
    { "FRP", "" },
    { "FRH", "2                                                                " },
    { "GRNI", "" }, { "GRNQ", "" }, { "GRAI", "" }, { "GRAQ", "" },
};

const char* DefaultTail(const std::string& letters)
{
    for (const DefaultRecord& d : kDefaults)
        if (letters == d.letters)
            return d.tail;
    return nullptr;
}

// The write twin of a read: "FRT" -> "FWT", "LR" -> "LW", "GRNI" -> "GWNI".
std::string WriteLetters(const std::string& read)
{
    std::string write = read;
    write[1] = 'W';
    return write;
}

std::string TwoHex(int value)
{
    char text[8];
    snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}

// A line block of a cleared controller: blank cells, no links, no coils.
std::string BlankLineBlock(int contacts)
{
    std::string data;
    for (int c = 0; c < contacts; ++c)
        data += std::string(12, ' ') + "0";
    return data + std::string(16, ' ');
}

} // namespace

void CRelayController::NoteImageWrite(const std::string& letters, const std::string& request)
{
    // Calibration frames carry a one-digit channel.
    if (letters == "AW" && !request.empty())
        m_written["AW" + request.substr(0, 1)] = request;
    // FBD records are kept by the name they carry: a block "B001", a coil
    // "Q01", an analog output "AQ01".
    if (letters == "DW" && request.size() >= 4)
        m_written["fbd:" + request.substr(0, 4)] = request;
    if (letters == "OW" && request.size() >= 3)
        m_written["fbd:" + request.substr(0, 3)] = request;
    if (letters == "PW" && request.size() >= 4)
        m_written["fbd:" + request.substr(0, 4)] = request;
    // The system digits and the extended settings share the letters "SW".
    if (letters == "SW")
        m_written[!request.empty() && request[0] == 'U' ? "SW:U" : "SW:system"] = request;
}

const std::string* CRelayController::Written(const std::string& key) const
{
    auto it = m_written.find(key);
    return it == m_written.end() ? nullptr : &it->second;
}

bool CRelayController::ImageReadData(const std::string& letters, const std::string& request,
                                     std::string* data) const
{
    const std::string number = request.substr(0, 2);
    if (letters == "SR" && (request.empty() || request == "U")) {
        const std::string* w = Written(request.empty() ? "SW:system" : "SW:U");
        if (w)
            *data = *w;
        return w != nullptr;
    }
    if (letters == "AR") {
        const std::string* w = Written("AW" + request.substr(0, 1));
        *data = w ? w->substr(1) : "010+00";
        return true;
    }
    if (letters == "HRDR") {
        const std::string* w = Written("HWDR" + number);
        if (w)
            *data = *w;
        return w != nullptr;
    }
    if (letters == "PRDR") {
        const int n = int(strtol(number.c_str(), nullptr, 16));
        *data = request;
        for (int k = 0; k < 16; ++k) {
            const std::string* w = Written("GWDR" + TwoHex(16 * (n - 1) + k + 1));
            *data += w && w->size() >= 9 ? w->substr(2, 7) : "0000000";
        }
        return true;
    }
    // A glyph never written is blank: the code as sent, then 32 zero bytes.
    if (letters == "UR") {
        const std::string* w = Written("UW" + number);
        *data = w ? *w : number + std::string(64, '0');
        return true;
    }
    if (letters == "LR" || letters == "lR") {
        const std::string* w = Written(WriteLetters(letters) + number);
        *data = w ? *w : number + BlankLineBlock(letters == "LR" ? 3 : 5);
        return true;
    }
    const char* tail = DefaultTail(letters);
    if (!tail)
        return false;
    const std::string* w = Written(WriteLetters(letters) + number);
    if (w) {
        *data = *w;
    } else {
        *data = number + tail;
        if (letters == "FRP")
            *data = number + "1" + std::string(1, char('0' + (number == "02" ? 2 : 1))) + "1"
                  + std::string(9, ' ') + kTrainPairs;
    }
    return true;
}

// Counters in mode 8 and PWM blocks outside the pulse-train modes answer
// with their own reply lengths.
int CRelayController::ImageReplyIndex(const std::string& letters, const std::string& request,
                                      int index) const
{
    if (letters != "FRC" && letters != "FRP")
        return index;
    const std::string* w = Written(WriteLetters(letters) + request.substr(0, 2));
    if (letters == "FRC")
        return w && w->size() > 3 && (*w)[3] == '8' ? CMD_FRC_LONG : index;
    if (!w || w->size() < 3)
        return index;
    return (*w)[2] == '1' || (*w)[2] == '3' ? CMD_FRP_LONG : CMD_FRP;
}
