// The download sequence: every frame of the image in its fixed order, one
// stage text and bar range per stage, the first failed exchange ending it.
// Steps whose record is not selected still move the bar.
#include "ladder/image/LadderDownload.h"

#include "link/AppGlobals.h"
#include "ladder/CLadderProgram.h"
#include "ladder/image/BlockImage.h"
#include "ladder/image/HmiImage.h"
#include "ladder/image/ImageProgress.h"
#include "ladder/image/LineImage.h"
#include "link/ReplyDigits.h"
#include "ladder/image/SettingsImage.h"
#include "ladder/image/StationImageTail.h"
#include "resource.h"

namespace {

// First register of the single preset frame that SendOutputTables sends after the two output
// tables.
const int PRESET_REPEAT_FIRST = 212;

// State of one download. Each stage encodes a record into m_frame, Send exchanges it and the
// answer lands in m_reply. Both buffers are shared by all stages, so a value wanted from a reply
// has to be taken before the next Send. The program and the link are held by reference and must
// outlive the object.
class CDownload : public CProgressSteps {
public:
    CDownload(CLadderProgram& program, CRelayLink& link, CImageProgress* progress)
        : CProgressSteps(progress), m_p(program), m_link(link)
    {
        // Only the series is known this early. The firmware field is filled in Run, after
        // ReadVersion has had its chance to change the version.
        m_context.hx5 = program.IsSeries3();
    }

    BOOL Run();

private:
    BOOL Send(int command);
    BOOL ReadVersion();
    BOOL SendLines();
    BOOL SendBlocks(EImageBlock kind, UINT text);
    BOOL SendHmiScreens();
    BOOL SendAnalogChannels();
    BOOL SendPwm();
    BOOL SendRegisters();
    BOOL SendPresets(int first, int frames);
    BOOL SendOutputTables();
    BOOL SendNetwork();
    BOOL SendClosing();

    CLadderProgram& m_p;
    CRelayLink& m_link;
    ImageContext m_context;
    BYTE m_frame[RELAY_BUFFER_SIZE] = {};
    BYTE m_reply[RELAY_BUFFER_SIZE] = {};
};

BOOL CDownload::Send(int command)
{
    // EXCHANGE_FAILED is the one result that ends the download; any other lets the next frame go
    // out.
    return m_link.SendCommand(m_p, m_frame, command, m_reply) != EXCHANGE_FAILED;
}

BOOL CDownload::ReadVersion()
{
    // Outside series 3 a stored version of 3.0 or lower skips the request and keeps the stored
    // value, which still counts as success. A stored 3.1 is above the bound, so the controller is
    // asked.
    if (!m_p.IsSeries3() && !(double(m_p.m_fFirmwareVersion) > 3.0))
        return TRUE;
    m_link.BuildSRValue(m_frame, 'V', CMD_SR_VERSION);
    if (!Send(CMD_SR_VERSION))
        return FALSE;
    // The three version digits sit at bytes 8 to 10 of the reply. The result replaces the
    // station's own version, so later tests of m_fFirmwareVersion follow the connected controller.
    m_p.m_fFirmwareVersion = VersionDigitsToFloat(char(m_reply[8]), char(m_reply[9]), char(m_reply[10]));
    return TRUE;
}

BOOL CDownload::SendLines()
{
    const int blocks = LineBlockCount(m_p);
    Stage(IDS_WRITE_LADDER, blocks);
    for (int b = 1; b <= blocks; ++b) {
        Step(b);
        if (IsLineBlockEmpty(m_p, b))
            continue;
        // The encoder fills in the command along with the frame. Send needs exactly that one,
        // because the command also decides the frame's length.
        int command = 0;
        EncodeLineBlock(m_p, b, m_link.StationId(), m_frame, &command);
        if (!Send(command))
            return FALSE;
    }
    return TRUE;
}

// Shared by the block tables that differ only in kind and stage text. Blocks count from 1, and one
// that is not selected is passed over without an exchange, so a table with nothing selected
// succeeds without sending.
BOOL CDownload::SendBlocks(EImageBlock kind, UINT text)
{
    const int count = ImageBlockCount(kind);
    Stage(text, count);
    for (int n = 1; n <= count; ++n) {
        Step(n);
        if (!IsImageBlockSent(m_p, kind, n))
            continue;
        int command = 0;
        EncodeImageBlock(m_p, kind, n, m_context, m_link.StationId(), m_frame, &command);
        if (!Send(command))
            return FALSE;
    }
    return TRUE;
}

BOOL CDownload::SendHmiScreens()
{
    Stage(IDS_WRITE_HMI, HMI_IMAGE_SCREENS);
    for (int n = 1; n <= HMI_IMAGE_SCREENS; ++n) {
        Step(n);
        if (!IsHmiScreenSent(m_p, n))
            continue;
        EncodeHmiScreen(m_p, n, m_link.StationId(), m_frame);
        if (!Send(CMD_FWH))
            return FALSE;
    }
    return TRUE;
}

BOOL CDownload::SendAnalogChannels()
{
    const int channels = AnalogChannelCount(m_p);
    Stage(IDS_WRITE_ANALOG, channels);
    for (int n = 1; n <= channels; ++n) {
        Step(n);
        if (!IsAnalogChannelSent(m_p, n))
            continue;
        EncodeAnalogChannel(m_p, n, m_link.StationId(), m_frame);
        if (!Send(CMD_AW))
            return FALSE;
    }
    return TRUE;
}

// The PWM stage loads its text before every step.
BOOL CDownload::SendPwm()
{
    const int count = ImageBlockCount(IMG_P);
    for (int n = 1; n <= count; ++n) {
        Stage(IDS_WRITE_PWM, count);
        Step(n);
        if (!IsImageBlockSent(m_p, IMG_P, n))
            continue;
        int command = 0;
        EncodeImageBlock(m_p, IMG_P, n, m_context, m_link.StationId(), m_frame, &command);
        if (!Send(command))
            return FALSE;
    }
    return TRUE;
}

BOOL CDownload::SendPresets(int first, int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Frame i starts PRESET_FRAME_REGISTERS * i registers after first, so a call with frames =
        // 1 sends only the frame at first itself.
        EncodePresetFrame(m_p, first + PRESET_FRAME_REGISTERS * i, m_link.StationId(), m_frame);
        if (!Send(CMD_HWDR))
            return FALSE;
    }
    return TRUE;
}

BOOL CDownload::SendRegisters()
{
    return SendBlocks(IMG_DR, IDS_WRITE_DR) && SendPresets(PRESET_FIRST_REGISTER, PRESET_FRAMES);
}

BOOL CDownload::SendOutputTables()
{
    // FALSE stands for the AQ table and TRUE for NQ, in that order. A table that is not set is
    // skipped, and the preset frame after the loop goes out all the same.
    for (BOOL nq : { FALSE, TRUE }) {
        Stage(nq ? IDS_WRITE_NQ : IDS_WRITE_AQ, 1);
        Step(1);
        if (!IsOutputTableSet(m_p, nq))
            continue;
        EncodeOutputTable(m_p, nq, m_link.StationId(), m_frame);
        if (!Send(nq ? CMD_PWNQ : CMD_PWAQ))
            return FALSE;
    }
    return SendPresets(PRESET_REPEAT_FIRST, 1);
}

BOOL CDownload::SendNetwork()
{
    return SendNetworkImage(m_p, m_link);
}

BOOL CDownload::SendClosing()
{
    if (!SendEndAndGlyphs(m_p, m_link, m_progress, CMD_CL, CMD_UW))
        return FALSE;
    // The password is cut to its low 16 bits, so 0x12345 goes out as 0x2345. When BuildPA returns
    // FALSE the download fails here without an exchange, and the station number is not sent.
    if (!m_link.BuildPA(m_frame, m_p.m_nPassword & 0xFFFF) || !Send(CMD_PA))
        return FALSE;
    // The controller keeps the number the link addresses it by: a station
    // number read from a file would re-address it and lose the link.
    m_link.BuildIW(m_frame, m_link.StationId());
    return Send(CMD_IW);
}

BOOL CDownload::Run()
{
    if (!ReadVersion())
        return FALSE;
    // Copied only now because ReadVersion may have replaced the version; the block encoders get it
    // through m_context.
    m_context.firmware = m_p.m_fFirmwareVersion;
    const BOOL hx5 = m_p.IsSeries3();
    const int flags = m_p.m_nModelCode;
    // The && chain fixes the order of the stages and stops at the first FALSE. A term of the form
    // !condition || stage yields TRUE when the model lacks the feature, so the chain moves on.
    // Model code 0x20 outside series 3 skips the filters and PWM but sends IMG_L and IMG_MU; 0x04
    // sends PWM and skips those two.
    return SendLines() && SendBlocks(IMG_T, IDS_WRITE_TIMERS)
        && SendBlocks(IMG_C, IDS_WRITE_COUNTERS) && SendBlocks(IMG_G, IDS_WRITE_COMPARES)
        && (!hx5 || SendBlocks(IMG_F, IDS_WRITE_FILTERS)) && SendBlocks(IMG_R, IDS_WRITE_CLOCKS)
        && SendHmiScreens() && SendAnalogChannels()
        && (!(flags & MODEL_FLAG_PWM) || SendPwm())
        && (!(flags & MODEL_FLAG_IO_LINK) || SendBlocks(IMG_L, IDS_WRITE_IO_LINK))
        && (!(hx5 || (flags & MODEL_FLAG_IO_LINK)) || SendBlocks(IMG_MU, IDS_WRITE_MU))
        && SendBlocks(IMG_S, IDS_WRITE_SHIFT) && SendBlocks(IMG_AS, IDS_WRITE_AS)
        && SendBlocks(IMG_MD, IDS_WRITE_MD) && SendBlocks(IMG_PI, IDS_WRITE_PID)
        && SendBlocks(IMG_MX, IDS_WRITE_MX) && SendBlocks(IMG_AR, IDS_WRITE_AR)
        && SendBlocks(IMG_LG, IDS_WRITE_LG) && SendRegisters() && SendOutputTables()
        && SendNetwork() && SendClosing();
}

} // namespace

// Frames acknowledged before a failure stay in the controller, since nothing here takes them back.
// The station's version may have changed by then too.
BOOL WriteLadderImage(CLadderProgram& program, CRelayLink& link, CImageProgress* progress)
{
    CDownload download(program, link, progress);
    return download.Run();
}
