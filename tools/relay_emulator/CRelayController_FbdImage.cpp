// The controller's store of a written FBD program image: a record is read
// back as it was written, at the same columns from 7 on, under the read's
// own letters; numbers never written answer as a cleared controller's.
#include "tools/relay_emulator/CRelayController.h"

#include "link/CRelayLink.h"
#include "link/RelayCommandTable.h"
#include "link/RelayFrame.h"

#include <cstdio>
#include <cstring>

namespace {

const int kBlockNumbers = 260;
const int kMapDigits = 65;
const size_t RELAY_BUFFER_SIZE_PROBE = 200;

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

} // namespace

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
            const int digit = (map[k] <= '9' ? map[k] - '0' : map[k] - 'A' + 10) | 1 << ((n - 1) % 4);
            map[k] = "0123456789ABCDEF"[digit];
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
    } else if ((letters == "PRAQ" || letters == "PRNQ") && request.size() >= 2 && m_fbdSide) {
        name = letters.substr(2) + request.substr(0, 2);
        empty = name + "0000000000";
    } else {
        return false;
    }
    const std::string* w = Written("fbd:" + name);
    const std::string echo = letters.substr(0, 2);
    if (w) {
        *reply = Framed(frame, echo + *w, w->size() + 10);
        // A block record goes back at the length its kind's read has,
        // which the link tells from the record itself.
        if (letters == "DRB") {
            std::vector<uint8_t> probe = *reply;
            probe.resize(RELAY_BUFFER_SIZE_PROBE, 0);
            const int index = FbdBlockRecordIndex(probe.data());
            if (index > 0 && size_t(g_cmdReplyLength[index]) != reply->size())
                *reply = Framed(frame, echo + *w, size_t(g_cmdReplyLength[index]));
        }
    }
    else
        *reply = Framed(frame, echo + empty, size_t(letters == "DRB" ? 28 : g_cmdReplyLength[ReadIndexOf(letters)]));
    return true;
}
