// Fuzz target: any bytes as the controller's replies to an upload. The first
// byte picks the reader (every record kind of a ladder Read, or the FBD
// records), the second the record number, the rest is the reply as it lies
// in the link's 200-byte buffer (shorter input leaves zeros, as a short
// reply does). Nothing may crash or read outside the buffer, and a reader
// that refuses its reply must leave the station as it was.
#include "fbd/CFBDProgram.h"
#include "fbd/image/FbdImage.h"
#include "ladder/CLadderProgram.h"
#include "ladder/image/BlockImage.h"
#include "ladder/image/HmiImage.h"
#include "ladder/image/LadderSettingsFrames.h"
#include "ladder/image/LineImage.h"
#include "ladder/image/SettingsImage.h"
#include "ladder/image/SettingsReplies.h"
#include "link/CRelayLink.h"
#include "platform/CFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The station as its file holds it.
std::string Saved(CLadderProgram& program)
{
    const CString path = FuzzScratchPath();
    CFile out;
    if (!out.Open(path, CFile::modeCreate | CFile::modeWrite) || !program.Save(&out))
        return std::string();
    out.Close();
    CFile in;
    if (!in.Open(path, CFile::modeRead))
        return std::string();
    std::string bytes(size_t(in.GetLength()), '\0');
    in.Read(&bytes[0], UINT(bytes.size()));
    return bytes;
}

std::string Saved(CFBDProgram& program)
{
    const CString path = FuzzScratchPath();
    CFile out;
    if (!out.Open(path, CFile::modeCreate | CFile::modeWrite) || !program.Save(&out))
        return std::string();
    out.Close();
    CFile in;
    if (!in.Open(path, CFile::modeRead))
        return std::string();
    std::string bytes(size_t(in.GetLength()), '\0');
    in.Read(&bytes[0], UINT(bytes.size()));
    return bytes;
}

enum EReader : int {
    READ_LINE = IMG_BLOCK_COUNT, READ_HMI, READ_ANALOG, READ_REGISTER, READ_AQ_TABLE, READ_NQ_TABLE,
    READ_PRESETS, READ_MAPPING, READ_UNITS, READ_MAIL, READ_NET, READ_GLYPH, READ_EXTENDED,
    READ_FBD, READ_SYSTEM, READ_BLOCK_M, READ_DAYLIGHT, READ_TIME_ZONE, READ_EXPANSION,
    READ_ERROR_STATE, READ_COUNT,
};

// One ladder reader on the reply; FALSE when it refused it. The reader
// without a verdict takes what it understands and always "succeeds".
BOOL ReadLadder(CLadderProgram& p, int reader, int n, const BYTE* reply)
{
    switch (reader) {
    case READ_LINE: return DecodeLineBlock(p, n, reply);
    case READ_HMI: return DecodeHmiScreen(p, n, reply);
    case READ_ANALOG: return DecodeAnalogChannel(p, n % 8 + 1, reply);
    case READ_REGISTER: return DecodeRegisterRead(p, n, reply);
    case READ_AQ_TABLE: return DecodeOutputTable(p, FALSE, reply);
    case READ_NQ_TABLE: return DecodeOutputTable(p, TRUE, reply);
    case READ_PRESETS: return DecodePresetFrame(p, n, reply);
    case READ_MAPPING: return DecodeMappingEntry(p, n % MAPPING_TABLES, n / MAPPING_TABLES, reply);
    case READ_UNITS: return DecodeUnitTable(p, reply);
    case READ_MAIL: return DecodeMailSettings(p, reply);
    case READ_NET: return DecodeNetAddresses(p, reply);
    case READ_GLYPH: return DecodeUserGlyph(p, n, reply);
    case READ_EXTENDED: DecodeExtendedSettings(p, reply); return TRUE;
    case READ_SYSTEM: return DecodeSystemDigits(p, reply);
    case READ_BLOCK_M: return DecodeBlockM(p, reply, n & 1);
    case READ_DAYLIGHT: return DecodeDaylightRule(p, reply);
    case READ_TIME_ZONE: return DecodeTimeZone(p, reply);
    case READ_EXPANSION: return DecodeExpansionDigits(p, reply);
    case READ_ERROR_STATE: return DecodeErrorState(p, reply);
    default: {
        const EImageBlock kind = EImageBlock(reader);
        const int count = ImageBlockCount(kind);
        if (count <= 0)
            return TRUE;
        ImageContext context;
        context.hx5 = n & 1;
        context.firmware = n & 2 ? 3.5f : 2.0f;
        return DecodeImageBlock(p, kind, n / 4 % count + 1, context, reply);
    }
    }
}

void FuzzLadder(int reader, int n, const BYTE* reply)
{
    static std::unique_ptr<CLadderProgram> program(new CLadderProgram);
    const std::string before = Saved(*program);
    if (!ReadLadder(*program, reader, n, reply) && Saved(*program) != before)
        std::abort(); // a refused reply changed the station
}

// The FBD upload's records: each as the Read keeps it, from STX up to its
// ETX, with the block record letters put back.
void FuzzFbd(const BYTE* data, size_t size)
{
    std::vector<CFbdFrame> records;
    size_t start = 0;
    for (size_t i = 0; i < size && records.size() < 64; ++i) {
        if (data[i] != RELAY_ETX)
            continue;
        CFbdFrame record;
        record.bytes.assign(data + start, data + std::min(i + 1, start + RELAY_BUFFER_SIZE));
        if (record.bytes.size() < 8)
            record.bytes.resize(8, '0');
        record.bytes[5] = 'D';
        record.bytes[6] = 'R';
        BYTE padded[RELAY_BUFFER_SIZE] = {};
        std::memcpy(padded, record.bytes.data(), record.bytes.size());
        const int index = FbdBlockRecordIndex(padded);
        record.command = index > 0 ? index : CMD_DRB;
        records.push_back(std::move(record));
        start = i + 1;
    }
    static std::unique_ptr<CFBDProgram> program(new CFBDProgram);
    const std::string before = Saved(*program);
    if (!DecodeFbdImage(records, *program) && Saved(*program) != before)
        std::abort(); // refused records changed the program
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzSetUpOnce();
    if (size < 2)
        return 0;
    const int reader = data[0] % READ_COUNT;
    const int n = data[1];
    if (reader == READ_FBD) {
        FuzzFbd(data + 2, size - 2);
        return 0;
    }
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    std::memcpy(reply, data + 2, std::min(size - 2, sizeof reply));
    FuzzLadder(reader, n, reply);
    return 0;
}
