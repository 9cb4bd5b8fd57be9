// The controller's store of a written FBD program image: a record is read
// back at the same columns from 7 on as it was written, under the read's
// own letters, a block in the length of its kind's read; numbers never
// written answer as a cleared controller's.
#include "tools/relay_emulator/CRelayController.h"

#include "link/CRelayLink.h"
#include "link/RelayCommandTable.h"
#include "link/RelayFrame.h"
#include "platform/CString.h"

#include <cstdio>
#include <cstring>

namespace {

const int kBlockNumbers = 260;
const int kMapDigits = 65;

std::vector<uint8_t> Framed(const uint8_t* request, const std::string& body, size_t length)
{
    std::vector<uint8_t> reply(length, '0');
    reply[0] = RELAY_STX;
    reply[1] = RELAY_ACK;
    reply[2] = request[2];
    reply[3] = request[3];
    reply[4] = request[4];
    for (size_t i = 0; i < body.size() && i + 5 < length - 3; ++i)
        reply[i + 5] = uint8_t(body[i]);
    RelayAppendChecksum(reply.data(), int(length));
    return reply;
}

// The index whose reply length an unused coil or output record has.
int ReadIndexOf(const std::string& letters)
{
    static const char* const kLetters = "QKYMNHLOSP";
    static const int kIndices[] = {223, 223, 258, 259, 260, 261, 264, 265, 265, 266};
    if (letters[0] == 'P')
        return 263;
    const char* at = std::strchr(kLetters, letters[2]);
    return at ? kIndices[at - kLetters] : 223;
}

// The length of the controller's block read reply by the record's family
// and kind (columns 11, 12). The controller answers a block in its own read
// form, which is not always the length it was written in: a timer of the
// short layout (written in 34 bytes) comes back in 38, its data at the
// written columns and '0' after them.
size_t BlockReadLength(const std::string& record)
{
    struct CReadLength {
        char family;
        char kind;
        int length;
    };
    static const CReadLength kLengths[] = {
        {'0', 'B', 36}, {'1', 'T', 38}, {'1', 'R', 36}, {'1', 'G', 40}, {'1', 'F', 35},
        {'2', 'S', 43}, {'2', 'D', 43}, {'2', 'I', 61}, {'2', 'X', 59}, {'2', 'A', 77},
        {'2', 'R', 29}, {'3', 'U', 39},
    };
    // Columns 11, 12 and 20 of the frame are 4, 5 and 13 of the stored data.
    const char family = record.size() > 4 ? record[4] : 0;
    const char kind = record.size() > 5 ? record[5] : 0;
    if (family == '1' && kind == 'C')
        return record.size() > 13 && record[13] == '8' ? 47 : 39;
    for (const CReadLength& l : kLengths)
        if (l.family == family && l.kind == kind)
            return size_t(l.length);
    return 28;
}

} // namespace

bool CRelayController::InFbdEditMode() const
{
    const std::string* settings = Written("SW:system");
    return settings && settings->size() >= 2 ? (*settings)[1] == '1' : m_fbdSide;
}

bool CRelayController::FbdImageReply(const std::string& letters, const std::string& request,
                                     const uint8_t* frame, std::vector<uint8_t>* reply) const
{
    if (letters == "DRB" && request.substr(0, 3) == "999") {
        std::string map(kMapDigits, '0');
        for (int n = 1; n <= kBlockNumbers; ++n) {
            char name[8];
            snprintf(name, sizeof name, "B%03d", n);
            if (!Written(std::string("fbd:") + name))
                continue;
            const int k = (n - 1) / 4;
            map[k] = HexDigitChar(HexDigitValue(map[k]) | 1 << ((n - 1) % 4));
        }
        *reply = Framed(frame, "DR" + map, size_t(g_cmdReplyLength[277]));
        return true;
    }
    std::string name;
    std::string empty;
    if (letters == "DRB") {
        name = "B" + request.substr(0, 3);
        empty = name + "00";
    } else if (letters.size() == 3 && letters[0] == 'O' && letters[1] == 'R' && request.size() >= 2) {
        name = letters.substr(2) + request.substr(0, 2);
        empty = name + std::string(11, ' ');
    } else if ((letters == "PRAQ" || letters == "PRNQ") && request.size() >= 2 && InFbdEditMode()) {
        name = letters.substr(2) + request.substr(0, 2);
        empty = name + "0000000000";
    } else {
        return false;
    }
    const std::string* w = Written("fbd:" + name);
    const std::string echo = letters.substr(0, 2);
    if (w && letters == "DRB")
        *reply = Framed(frame, echo + *w, BlockReadLength(*w));
    else if (w)
        *reply = Framed(frame, echo + *w, w->size() + 10);
    else
        *reply = Framed(frame, echo + empty, size_t(letters == "DRB" ? 28 : g_cmdReplyLength[ReadIndexOf(letters)]));
    return true;
}
