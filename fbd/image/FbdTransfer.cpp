// The FBD program image over the link, one exchange at a time. The download
// sends what EncodeFbdImage lays out, with the register presets and the
// analog output records in their places, then the tail every station kind
// sends. The upload collects the records first and decodes them only when
// every read went through, so a broken link changes nothing.
#include "fbd/image/FbdTransfer.h"

#include "fbd/BlockNumbers.h"
#include "fbd/CFBDProgram.h"
#include "fbd/EElemType.h"
#include "fbd/FbdAnalogRequest.h"
#include "fbd/image/FbdImage.h"
#include "ladder/image/ImageField.h"
#include "ladder/image/ImageFrame.h"
#include "ladder/image/ImageProgress.h"
#include "ladder/image/SettingsImage.h"
#include "ladder/image/SettingsReplies.h"
#include "ladder/image/StationImageTail.h"
#include "ladder/image/UploadSnapshot.h"
#include "link/CBlockNameTable.h"
#include "link/RelayCommandTable.h"
#include "link/RelayFrame.h"
#include "resource.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Command indices of the FBD side.
enum : int {
    FBD_MR = 151,
    FBD_IW = 149,
    FBD_PA = 155,
    FBD_EW = 152,
    FBD_UW = 240,
    FBD_UR = 212,
    FBD_AR = 209,
    FBD_SR = 207,
    FBD_SRM = 244,
    FBD_SRN = 243,
    FBD_XR = 216,
    FBD_HWDR = 278,
    FBD_HRDR = 272,
    FBD_DRB_MAP = 277,
    FBD_PR = 263,
    FBD_PR_NQ_SELECTOR = 63,
};

const int REGISTER_FIRST = 0xD0;
const int REGISTER_FRAMES = 5;
const int REGISTERS_PER_FRAME = 4;
const int REGISTER_REPEAT = 0xD4;
const int UPLOADED_GLYPHS = FBD_USER_GLYPHS;

// One coil list the upload reads: the element kind, the letter the read
// names, the index its request is built with and the one it is sent
// with, the most numbers any model has and whether column 13 tells use too.
struct CCoilList {
    int type;
    int buildIndex;
    int sendIndex;
    int range;
    BOOL wide;
};
const CCoilList kCoilLists[] = {
    {ELEM_OUTPUT, CMD_FBD_ORQ, CMD_FBD_ORQ, 12, FALSE},
    {ELEM_KOUTPUT, CMD_AR, CMD_FBD_ORQ, 63, FALSE},
    {ELEM_YOUTPUT, CMD_FBD_ORY, CMD_FBD_ORY, 12, FALSE},
    {ELEM_MARKER, CMD_FBD_ORM, CMD_FBD_ORM, 63, FALSE},
    {ELEM_NMARKER, CMD_FBD_ORN, CMD_FBD_ORN, 63, FALSE},
    {ELEM_HMI, CMD_FBD_ORH, CMD_FBD_ORH, 31, FALSE},
    {ELEM_LINK, CMD_FBD_ORL, CMD_FBD_ORL, 8, FALSE},
    {ELEM_PWM, CMD_FBD_ORP, CMD_FBD_ORP, 2, FALSE},
    {ELEM_LG, CMD_UR, CMD_FBD_ORS, 15, TRUE},
    {ELEM_SHIFT, CMD_FBD_ORS, CMD_FBD_ORS, 1, TRUE},
};

// The numbers of a kind the station's model has, within the list's range.
int ModelCount(CFBDProgram& p, int type, int range)
{
    CBlockKindEntry* entry = p.m_pBlockNames ? BlockKindOf(*p.m_pBlockNames, type) : nullptr;
    return entry ? std::min(range, int(entry->m_used.size())) : range;
}

int DecimalField(const BYTE* at, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (at[i] - '0');
    return value;
}

// Four registers, each a sign character and five digits.
BOOL IsRegisterReply(const BYTE* reply)
{
    if (!IsImageReply(reply, FBD_HRDR))
        return FALSE;
    for (int k = 0; k < REGISTERS_PER_FRAME; ++k) {
        const BYTE* at = reply + 13 + 6 * k;
        const BOOL sign = std::isdigit(at[0]) || at[0] == '-' || at[0] == '+';
        if (!sign || !AreDecimalChars(at + 1, 5))
            return FALSE;
    }
    return TRUE;
}

class CFbdExchange : public CProgressSteps {
public:
    CFbdExchange(CFBDProgram& program, CRelayLink& link, CImageProgress* progress)
        : CProgressSteps(progress), m_p(program), m_link(link), m_station(link.StationId())
    {
    }

protected:
    BOOL Send(int command)
    {
        m_result = m_link.SendCommand(m_p, m_frame, command, m_reply);
        return m_result != EXCHANGE_FAILED;
    }

    CFBDProgram& m_p;
    CRelayLink& m_link;
    int m_station;
    int m_result = EXCHANGE_DONE;
    BYTE m_frame[RELAY_BUFFER_SIZE] = {};
    BYTE m_reply[RELAY_BUFFER_SIZE] = {};
};

// ---- download ----

class CFbdDownload : public CFbdExchange {
public:
    using CFbdExchange::CFbdExchange;
    EFbdTransferResult Run();

private:
    BOOL SendFrames(const CFbdImage& image, size_t& next, char letter, UINT text);
    BOOL SendRegisters(int first, int frames, char negativeSign);
    BOOL SendAnalogCalibration();
};

// The frames from `next` on whose letters begin with `letter`.
BOOL CFbdDownload::SendFrames(const CFbdImage& image, size_t& next, char letter, UINT text)
{
    size_t end = next;
    while (end < image.frames.size() && image.frames[end].bytes[5] == BYTE(letter))
        ++end;
    Stage(text, int(end - next));
    for (size_t i = next; i < end; ++i) {
        Step(int(i - next));
        const CFbdFrame& f = image.frames[i];
        std::memcpy(m_frame, f.bytes.data(), std::min(f.bytes.size(), sizeof m_frame));
        if (!Send(f.command))
            return FALSE;
    }
    next = end;
    return TRUE;
}

// Four registers a frame, each a sign and five digits. The first frames
// send a negative value only when signed values are allowed; the repeat of
// the HX5 marks it with '1' and always sends it.
BOOL CFbdDownload::SendRegisters(int first, int frames, char negativeSign)
{
    const BOOL repeat = negativeSign != '-';
    for (int f = 0; f < frames; ++f) {
        const int base = first + REGISTERS_PER_FRAME * f;
        BeginImageFrame(m_frame, m_station, "HWDR");
        std::snprintf(reinterpret_cast<char*>(m_frame + 9), 5, "%02X04", base & 0xFF);
        for (int k = 0; k < REGISTERS_PER_FRAME; ++k) {
            int value = m_p.ImageRegister(base - REGISTER_FIRST + k);
            if (value < 0 && !repeat && !m_p.m_nRegisterType)
                value = 0;
            char digits[16];
            std::snprintf(digits, sizeof digits, "%.6d", value < 0 ? -value : value);
            BYTE* at = m_frame + 13 + 6 * k;
            at[0] = BYTE(value < 0 ? negativeSign : '0');
            std::memcpy(at + 1, digits + std::strlen(digits) - 5, 5);
        }
        FinishImageFrame(m_frame, FBD_HWDR);
        if (!Send(FBD_HWDR))
            return FALSE;
    }
    return TRUE;
}

// Gain (three digits), offset sign and two digits of every channel.
BOOL CFbdDownload::SendAnalogCalibration()
{
    for (int c = 1; c <= CFBDProgram::ANALOG_CHANNELS; ++c) {
        BeginImageFrame(m_frame, m_station, "AW");
        const int gain = std::clamp(m_p.m_nAnalogGain[c], 0, 999);
        const int offset = std::min(std::abs(m_p.m_nAnalogOffset[c]), 99);
        char text[16];
        std::snprintf(text, sizeof text, "%X%03d%c%02d", c, gain,
                      m_p.m_nAnalogOffset[c] < 0 ? '-' : '+', offset);
        std::memcpy(m_frame + 7, text, 7);
        FinishImageFrame(m_frame, CMD_AW);
        if (!Send(CMD_AW))
            return FALSE;
    }
    return TRUE;
}

EFbdTransferResult CFbdDownload::Run()
{
    const CFbdImage image = EncodeFbdImage(m_p, m_station);
    if (!image.unsent.empty())
        return FBD_TRANSFER_UNSENT_BLOCK;
    size_t next = 0;
    const BOOL hx5 = m_p.IsSeries3();
    const BOOL sent = SendFrames(image, next, 'D', IDS_READ_BLOCKS)
        && SendRegisters(REGISTER_FIRST, REGISTER_FRAMES, '-')
        && SendFrames(image, next, 'P', IDS_WRITE_AQ)
        && (!(hx5 || m_p.m_fFirmwareVersion > 3.09f) || SendRegisters(REGISTER_REPEAT, 1, '1'))
        && SendFrames(image, next, 'O', IDS_WRITE_LG) && next == image.frames.size()
        && SendNetworkImage(m_p, m_link)
        && SendEndAndGlyphs(m_p, m_link, m_progress, FBD_EW, FBD_UW);
    if (!sent)
        return FBD_TRANSFER_LINK_FAILED;
    // The controller keeps the number the link addresses it by.
    m_link.BuildIW(m_frame, m_station);
    if (!Send(FBD_IW) || !SendAnalogCalibration())
        return FBD_TRANSFER_LINK_FAILED;
    if (!m_link.BuildPA(m_frame, m_p.m_nPassword & 0xFFFF) || !Send(FBD_PA))
        return FBD_TRANSFER_LINK_FAILED;
    return FBD_TRANSFER_DONE;
}

// ---- upload ----

struct CUploadedValues {
    int registers[CFBDProgram::AQ_REGISTERS] = {};
    int gain[CFBDProgram::ANALOG_CHANNELS + 1] = {};
    int offset[CFBDProgram::ANALOG_CHANNELS + 1] = {};
    BOOL analogRead[CFBDProgram::ANALOG_CHANNELS + 1] = {};
};

class CFbdUpload : public CFbdExchange {
public:
    using CFbdExchange::CFbdExchange;
    EFbdTransferResult Run();

private:
    EFbdTransferResult ReadRecords();
    BOOL ReadBlockMap(std::vector<int>& numbers);
    BOOL ReadBlocks();
    BOOL ReadRegisters();
    BOOL ReadAnalogOutputs(BOOL nq);
    BOOL ReadCoils(const CCoilList& list);
    void ReadAnalogCalibration();
    BOOL ReadSettings();
    // The reply as the record the download wrote: its frame letters put
    // back, up to its ETX.
    void KeepRecord(const char* letters);
    void Apply();

    std::vector<CFbdFrame> m_records;
    CUploadedValues m_values;
    BOOL m_badData = FALSE;
};

void CFbdUpload::KeepRecord(const char* letters)
{
    int end = 7;
    while (end < RELAY_BUFFER_SIZE - 1 && m_reply[end] != RELAY_ETX)
        ++end;
    CFbdFrame record;
    record.bytes.assign(m_reply, m_reply + end + 1);
    record.bytes[5] = BYTE(letters[0]);
    record.bytes[6] = BYTE(letters[1]);
    m_records.push_back(std::move(record));
}

// Digit k of the map marks blocks 4k+1 to 4k+4, bit 0 the first.
BOOL CFbdUpload::ReadBlockMap(std::vector<int>& numbers)
{
    m_link.BuildDRB(m_frame, 999);
    if (!Send(FBD_DRB_MAP))
        return FALSE;
    for (int k = 0; 4 * k < FBD_BLOCK_NUMBERS; ++k) {
        const int digit = HexDigitValue(char(m_reply[7 + k]));
        if (digit < 0) {
            m_badData = TRUE;
            return FALSE;
        }
        for (int bit = 0; bit < 4; ++bit)
            if ((digit >> bit) & 1)
                numbers.push_back(4 * k + bit + 1);
    }
    return TRUE;
}

// What a block record's family and kind (columns 11, 12) make of it: a
// kind of families 1 to 3 this program does not know is passed over, as is
// a family outside 0 to 3; a gate family record of no known kind is bad
// data.
enum ERecordUse : int { RECORD_KEPT, RECORD_SKIPPED, RECORD_BAD };
ERecordUse BlockRecordUse(char family, char kind)
{
    if (family < '0' || family > '3')
        return RECORD_SKIPPED;
    if (FbdBlockTypeOf(family, kind))
        return RECORD_KEPT;
    return family == '0' ? RECORD_BAD : RECORD_SKIPPED;
}

BOOL CFbdUpload::ReadBlocks()
{
    std::vector<int> numbers;
    if (!ReadBlockMap(numbers))
        return FALSE;
    Stage(IDS_READ_BLOCKS, FBD_BLOCK_NUMBERS);
    for (int n : numbers) {
        Step(n);
        m_link.BuildDRB(m_frame, n);
        if (!Send(CMD_DRB))
            return FALSE;
        // An empty number answers with kind '0' and nothing after it.
        if (m_reply[12] == '0')
            continue;
        char name[8];
        std::snprintf(name, sizeof name, "B%03d", n);
        if (std::memcmp(m_reply + 7, name, 4) != 0) {
            m_badData = TRUE;
            return FALSE;
        }
        switch (BlockRecordUse(char(m_reply[11]), char(m_reply[12]))) {
        case RECORD_KEPT: KeepRecord("DR"); break;
        case RECORD_SKIPPED: break;
        case RECORD_BAD: m_badData = TRUE; return FALSE;
        }
    }
    return TRUE;
}

BOOL CFbdUpload::ReadRegisters()
{
    for (int f = 0; f < REGISTER_FRAMES; ++f) {
        const int first = REGISTER_FIRST + REGISTERS_PER_FRAME * f;
        char selector[8];
        std::snprintf(selector, sizeof selector, "%02X04", first);
        BuildImageRead(m_frame, m_station, "HRDR", selector, FBD_HRDR);
        if (!Send(FBD_HRDR))
            return FALSE;
        if (!IsRegisterReply(m_reply)) {
            m_badData = TRUE;
            return FALSE;
        }
        for (int k = 0; k < REGISTERS_PER_FRAME; ++k) {
            const BYTE* at = m_reply + 13 + 6 * k;
            const int value = DecimalField(at + 1, 5);
            // The HX5 repeat marks a negative value with '1'.
            const BOOL negative = at[0] == '-' || at[0] == '1';
            m_values.registers[first - REGISTER_FIRST + k] = negative ? -value : value;
        }
    }
    return TRUE;
}

// Channel records with a constant of 0 hold no element.
BOOL CFbdUpload::ReadAnalogOutputs(BOOL nq)
{
    const int type = nq ? ELEM_NAQ : ELEM_AQ;
    const int count = ModelCount(m_p, type, nq ? FBD_NQ_CHANNELS : FBD_AQ_CHANNELS);
    Stage(nq ? IDS_READ_NQ : IDS_READ_AQ, count);
    for (int c = 0; c < count; ++c) {
        Step(c);
        m_link.BuildPR(m_frame, nq ? FBD_PR_NQ_SELECTOR : FBD_PR, c);
        if (!Send(FBD_PR))
            return FALSE;
        char name[8];
        std::snprintf(name, sizeof name, "%s0%X", nq ? "NQ" : "AQ", c + 1);
        if (std::memcmp(m_reply + 7, name, 4) != 0) {
            m_badData = TRUE;
            return FALSE;
        }
        if (m_reply[13] == '0' && std::memcmp(m_reply + 15, "00000", 5) == 0)
            continue;
        KeepRecord("PW");
    }
    return TRUE;
}

BOOL CFbdUpload::ReadCoils(const CCoilList& list)
{
    const int count = ModelCount(m_p, list.type, list.range);
    Stage(IDS_READ_BLOCKS, count);
    for (int k = 1; k <= count; ++k) {
        Step(k - 1);
        m_link.BuildOR(m_frame, list.buildIndex, k);
        if (!Send(list.sendIndex))
            return FALSE;
        if (m_reply[8] != m_frame[8] || m_reply[9] != m_frame[9] || m_reply[7] != m_frame[7]) {
            m_badData = TRUE;
            return FALSE;
        }
        if (m_reply[10] == ' ' && (!list.wide || m_reply[13] == ' '))
            continue;
        KeepRecord("OW");
    }
    return TRUE;
}

// A channel that does not answer, or answers with anything but its digits
// and sign, keeps its calibration.
void CFbdUpload::ReadAnalogCalibration()
{
    const int channels = std::min(AnalogChannelCount(m_p), int(CFBDProgram::ANALOG_CHANNELS));
    for (int c = 1; c <= channels; ++c) {
        m_link.BuildAR(m_frame, c);
        int gain = 0;
        int offset = 0;
        if (!Send(FBD_AR) || !DecodeFbdAnalogReply(m_reply, &gain, &offset))
            continue;
        m_values.gain[c] = gain;
        m_values.offset[c] = offset;
        m_values.analogRead[c] = TRUE;
    }
}

// Each settings read that fails or is refused leaves its fields as they were.
BOOL CFbdUpload::ReadSettings()
{
    m_link.BuildSR(m_frame);
    if (Send(FBD_SR))
        DecodeSystemDigits(m_p, m_reply);
    m_link.BuildSRM(m_frame);
    if (Send(FBD_SRM))
        DecodeFbdBlockM(m_p, m_reply);
    m_link.BuildSRN(m_frame);
    if (Send(FBD_SRN))
        DecodeDaylightRule(m_p, m_reply);
    m_link.BuildSRR(m_frame);
    if (m_p.IsSeries3() && Send(CMD_SRR))
        DecodeTimeZone(m_p, m_reply);
    m_link.BuildXR(m_frame);
    if (Send(FBD_XR))
        DecodeExpansionDigits(m_p, m_reply);
    return TRUE;
}

EFbdTransferResult CFbdUpload::ReadRecords()
{
    m_link.BuildMR(m_frame);
    BOOL read = Send(FBD_MR) && ReadBlocks() && ReadRegisters() && ReadAnalogOutputs(FALSE) &&
                ReadAnalogOutputs(TRUE);
    for (const CCoilList& list : kCoilLists)
        read = read && ReadCoils(list);
    if (read) {
        ReadAnalogCalibration();
        read = ReadNetworkImage(m_p, m_link, m_progress) &&
               ReadUserGlyphs(m_p, m_link, m_progress, UPLOADED_GLYPHS, FBD_UR) && ReadSettings();
    }
    if (read)
        return FBD_TRANSFER_DONE;
    return m_badData ? FBD_TRANSFER_BAD_DATA : FBD_TRANSFER_LINK_FAILED;
}

void CFbdUpload::Apply()
{
    for (int r = 0; r < CFBDProgram::AQ_REGISTERS; ++r)
        m_p.SetImageRegister(r, m_values.registers[r]);
    for (int c = 1; c <= CFBDProgram::ANALOG_CHANNELS; ++c) {
        if (!m_values.analogRead[c])
            continue;
        m_p.m_nAnalogGain[c] = m_values.gain[c];
        m_p.m_nAnalogOffset[c] = m_values.offset[c];
    }
}

EFbdTransferResult CFbdUpload::Run()
{
    const CStationSettingsSnapshot before(m_p);
    EFbdTransferResult result = ReadRecords();
    if (result == FBD_TRANSFER_DONE && !DecodeFbdImage(m_records, m_p))
        result = FBD_TRANSFER_BAD_DATA;
    if (result != FBD_TRANSFER_DONE) {
        before.Restore(m_p);
        return result;
    }
    Apply();
    return FBD_TRANSFER_DONE;
}

} // namespace

CString UnsentFbdElements(const CFBDProgram& program, int station)
{
    const CFbdImage image = EncodeFbdImage(program, station);
    CString names;
    for (const CString& name : image.unsent)
        names += (names.IsEmpty() ? "" : ", ") + (name.IsEmpty() ? CString("?") : name);
    return names;
}

EFbdTransferResult WriteFbdImage(CFBDProgram& program, CRelayLink& link, CImageProgress* progress)
{
    return CFbdDownload(program, link, progress).Run();
}

EFbdTransferResult ReadFbdImage(CFBDProgram& program, CRelayLink& link, CImageProgress* progress)
{
    return CFbdUpload(program, link, progress).Run();
}
