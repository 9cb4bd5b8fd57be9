// The upload sequence: one request and one reply at a time, stage by stage,
// every decoded value written into the station as it arrives. A snapshot
// taken first puts the station back when any read fails, so the user's
// program is never left half replaced.
#include "ladder/image/LadderUpload.h"

#include "ladder/CLadderProgram.h"
#include "ladder/image/BlockImage.h"
#include "ladder/image/HmiImage.h"
#include "ladder/image/ImageField.h"
#include "ladder/image/ImageFrame.h"
#include "ladder/image/ImageProgress.h"
#include "ladder/image/LadderDownload.h"
#include "ladder/image/LineImage.h"
#include "ladder/image/SettingsImage.h"
#include "ladder/image/SettingsReplies.h"
#include "ladder/image/StationImageTail.h"
#include "ladder/image/UploadSnapshot.h"
#include "resource.h"

namespace {

// The bar constants are display ranges only. How many requests go out depends on LineBlockCount,
// ImageBlockCount and the like, so changing a range does not change what is read.
const int LINE_BAR_THREE = 150;
const int LINE_BAR_FIVE = 100;
const int TIMER_BAR = 50;
const int ARITH_BAR = 30;
const int PRESET_BAR = 16;

// State of one upload. A stage builds its request in m_frame, Exchange puts the answer in m_reply,
// and the matching decoder must run before the next Exchange overwrites it. Decoded values go
// straight into m_p, so a run that fails leaves old and new data mixed; putting the station back
// is left to ReadLadderImage.
class CUpload : public CProgressSteps {
public:
    CUpload(CLadderProgram& program, CRelayLink& link, CImageProgress* progress)
        : CProgressSteps(progress), m_p(program), m_link(link)
    {
    }

    BOOL Run();

private:
    BOOL Exchange(int command);
    BOOL ReadBlockM(BOOL final);
    BOOL ReadLines();
    BOOL ReadBlocks(EImageBlock kind, UINT text, int range);
    BOOL ReadScreens();
    BOOL ReadAnalog();
    BOOL ReadRegisters();
    BOOL ReadNetwork();
    BOOL ReadGlyphs();
    BOOL ReadSettings();

    CLadderProgram& m_p;
    CRelayLink& m_link;
    ImageContext m_context;
    // Placeholder until Run takes the link's station number, which the image requests are built
    // with.
    int m_station = 1;
    BYTE m_frame[RELAY_BUFFER_SIZE] = {};
    BYTE m_reply[RELAY_BUFFER_SIZE] = {};
};

BOOL CUpload::Exchange(int command)
{
    return m_link.SendCommand(m_p, m_frame, command, m_reply) != EXCHANGE_FAILED;
}

// Called twice per upload: Run reads the block before anything else with final FALSE, and
// ReadSettings reads it again with TRUE. A reply the decoder refuses fails just like a lost one.
BOOL CUpload::ReadBlockM(BOOL final)
{
    m_link.BuildSRM(m_frame);
    return Exchange(CMD_SRM) && DecodeBlockM(m_p, m_reply, final);
}

BOOL CUpload::ReadLines()
{
    Stage(IDS_READ_LADDER, m_p.m_bFiveContact ? LINE_BAR_FIVE : LINE_BAR_THREE);
    const int blocks = LineBlockCount(m_p);
    for (int b = 1; b <= blocks; ++b) {
        Step(b);
        int command = 0;
        BuildLineBlockRead(m_p, b, m_station, m_frame, &command);
        if (!Exchange(command))
            return FALSE;
        // The old text is cleared only once the first block has arrived, so a controller that does
        // not answer leaves it untouched. It has to happen before the decoding below, or the first
        // block would be wiped again.
        if (b == 1)
            ClearLadderTextForUpload(m_p);
        if (!DecodeLineBlock(m_p, b, m_reply))
            return FALSE;
    }
    // Needs the complete new text, so it waits for the last block. ReadBlocks afterwards asks
    // IsImageBlockUsed which records to fetch.
    m_p.MarkUsedBlocks();
    return TRUE;
}

// Only blocks in use are requested, and the bar moves only for those: with blocks 2 and 5 used,
// two requests go out and the bar goes from 2 to 5. A kind with no used block succeeds without an
// exchange.
BOOL CUpload::ReadBlocks(EImageBlock kind, UINT text, int range)
{
    Stage(text, range);
    for (int n = 1; n <= ImageBlockCount(kind); ++n) {
        if (!IsImageBlockUsed(m_p, kind, n))
            continue;
        Step(n);
        int command = 0;
        BuildImageBlockRead(kind, n, m_station, m_frame, &command);
        if (!Exchange(command) || !DecodeImageBlock(m_p, kind, n, m_context, m_reply))
            return FALSE;
    }
    return TRUE;
}

BOOL CUpload::ReadScreens()
{
    Stage(IDS_READ_HMI, HMI_IMAGE_SCREENS);
    for (int n = 1; n <= HMI_IMAGE_SCREENS; ++n) {
        Step(n);
        BuildHmiScreenRead(n, m_station, m_frame);
        if (!Exchange(CMD_FRH) || !DecodeHmiScreen(m_p, n, m_reply))
            return FALSE;
    }
    return TRUE;
}

BOOL CUpload::ReadAnalog()
{
    const int channels = AnalogChannelCount(m_p);
    Stage(IDS_READ_ANALOG, channels);
    for (int n = 1; n <= channels; ++n) {
        Step(n);
        BuildAnalogChannelRead(n, m_station, m_frame);
        if (!Exchange(CMD_AR) || !DecodeAnalogChannel(m_p, n, m_reply))
            return FALSE;
    }
    // Channels the model does not have are never requested. Resetting them keeps settings of the
    // previous program from surviving in the station; with all ANALOG_CHANNELS present the loop
    // does nothing.
    for (int n = channels + 1; n <= ANALOG_CHANNELS; ++n)
        ResetAnalogChannel(m_p, n);
    return TRUE;
}

// Data registers, the AQ cells, the register presets and the NQ cells.
BOOL CUpload::ReadRegisters()
{
    Stage(IDS_READ_DR, REGISTER_READS);
    for (int n = 1; n <= REGISTER_READS; ++n) {
        Step(n);
        BuildRegisterRead(n, m_station, m_frame);
        if (!Exchange(CMD_PRDR) || !DecodeRegisterRead(m_p, n, m_reply))
            return FALSE;
    }
    Stage(IDS_READ_AQ, AQ_OUTPUTS);
    // One request brings the whole table, so the bar is set just once although its range is
    // AQ_OUTPUTS.
    Step(1);
    BuildOutputTableRead(FALSE, m_station, m_frame);
    if (!Exchange(CMD_PRAQ) || !DecodeOutputTable(m_p, FALSE, m_reply))
        return FALSE;
    Stage(IDS_WRITE_DR, PRESET_BAR);
    for (int i = 0; i < PRESET_FRAMES; ++i) {
        const int first = PRESET_FIRST_REGISTER + PRESET_FRAME_REGISTERS * i;
        // The position is the register offset, not the frame number: 0 for the first frame,
        // PRESET_FRAME_REGISTERS for the second.
        Step(first - PRESET_FIRST_REGISTER);
        BuildPresetRead(first, m_station, m_frame);
        if (!Exchange(CMD_HRDR) || !DecodePresetFrame(m_p, first, m_reply))
            return FALSE;
    }
    // Only series 3 controllers are asked for the NQ cells; for the others the register stage is
    // complete here.
    if (!m_p.IsSeries3())
        return TRUE;
    Stage(IDS_READ_NQ, 1);
    Step(1);
    BuildOutputTableRead(TRUE, m_station, m_frame);
    return Exchange(CMD_PRNQ) && DecodeOutputTable(m_p, TRUE, m_reply);
}

BOOL CUpload::ReadNetwork()
{
    return ReadNetworkImage(m_p, m_link, m_progress);
}

BOOL CUpload::ReadGlyphs()
{
    return ReadUserGlyphs(m_p, m_link, m_progress, USER_GLYPH_COUNT, CMD_UR);
}

// The settings read at the end. The daylight-saving rule and the time zone
// are optional: their failure, or a reply refused, leaves the values as
// they were.
BOOL CUpload::ReadSettings()
{
    m_link.BuildSR(m_frame);
    // The system digits are decoded before ReadBlockM, whose exchange reuses m_reply.
    if (!Exchange(CMD_SR) || !DecodeSystemDigits(m_p, m_reply) || !ReadBlockM(TRUE))
        return FALSE;
    m_link.BuildSRN(m_frame);
    if (Exchange(CMD_SRN))
        DecodeDaylightRule(m_p, m_reply);
    m_link.BuildSRR(m_frame);
    // The series is tested before the exchange, so other controllers never receive this request.
    // The frame built for it is then simply overwritten by the next one.
    if (m_p.IsSeries3() && Exchange(CMD_SRR))
        DecodeTimeZone(m_p, m_reply);
    m_link.BuildXR(m_frame);
    if (!Exchange(CMD_XR) || !DecodeExpansionDigits(m_p, m_reply))
        return FALSE;
    m_link.BuildER(m_frame);
    return Exchange(CMD_ER) && DecodeErrorState(m_p, m_reply);
}

BOOL CUpload::Run()
{
    m_station = m_link.StationId();
    m_context.hx5 = m_p.IsSeries3();
    // The version is the one the station already holds; this sequence sends no version request of
    // its own.
    m_context.firmware = m_p.m_fFirmwareVersion;
    if (!ReadBlockM(FALSE))
        return FALSE;
    const BOOL hx5 = m_p.IsSeries3();
    // Series and model code are read once, after the first block M, so nothing decoded later can
    // change which stages run.
    const int flags = m_p.m_nModelCode;
    // Lines come first because the used marks they produce steer each ReadBlocks call. A stage the
    // model lacks yields TRUE and is passed over: model code 0x20 outside series 3 reads IMG_L and
    // IMG_MU but not IMG_F, IMG_P or IMG_LG. The settings close the chain, so a failure even there
    // makes the whole upload fail.
    return ReadLines() && ReadBlocks(IMG_T, IDS_READ_TIMERS, TIMER_BAR)
        && ReadBlocks(IMG_C, IDS_READ_COUNTERS, 31) && ReadBlocks(IMG_G, IDS_READ_COMPARES, 31)
        && (!hx5 || ReadBlocks(IMG_F, IDS_READ_COMPARES, 31))
        && ReadBlocks(IMG_R, IDS_READ_CLOCKS, 31) && ReadScreens() && ReadAnalog()
        && (!(flags & MODEL_FLAG_PWM) || ReadBlocks(IMG_P, IDS_READ_PWM, 2))
        && (!(flags & MODEL_FLAG_IO_LINK) || ReadBlocks(IMG_L, IDS_READ_IO_LINK, 8))
        && (!(hx5 || (flags & MODEL_FLAG_IO_LINK)) || ReadBlocks(IMG_MU, IDS_READ_MU, 15))
        && ReadBlocks(IMG_S, IDS_READ_SHIFT, 1) && ReadBlocks(IMG_AS, IDS_READ_AS, ARITH_BAR)
        && ReadBlocks(IMG_MD, IDS_READ_MD, ARITH_BAR) && ReadBlocks(IMG_PI, IDS_READ_PID, 15)
        && ReadBlocks(IMG_MX, IDS_READ_MX, 15) && ReadBlocks(IMG_AR, IDS_READ_AR, 15)
        && (!hx5 || ReadBlocks(IMG_LG, IDS_READ_LG, 15)) && ReadRegisters() && ReadNetwork()
        && ReadGlyphs() && ReadSettings();
}

} // namespace

BOOL ReadLadderImage(CLadderProgram& program, CRelayLink& link, CImageProgress* progress)
{
    // Has to be taken before Run, which writes into the program from its first decoded reply on.
    // After a success it is simply discarded.
    const CUploadSnapshot before(program);
    CUpload upload(program, link, progress);
    if (upload.Run())
        return TRUE;
    before.Restore(program);
    return FALSE;
}
