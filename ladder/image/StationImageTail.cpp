// The shared tail of the program image, one exchange at a time.
#include "ladder/image/StationImageTail.h"

#include "ladder/image/ImageFrame.h"
#include "ladder/image/ImageProgress.h"
#include "ladder/image/SettingsImage.h"
#include "link/CProgramBase.h"
#include "resource.h"

namespace {

// Writes and reads the last records of a station's program image over a relay link. Each public
// function builds one CTailExchange and reuses its two buffers throughout: a builder fills frame,
// Send passes it on under a command index, and on a read a decoder takes reply into the program. A
// reply therefore has to be decoded before the next Send. The first failure ends the function with
// FALSE, and nothing exchanged before it is undone.
const int MAPPING_BAR = 176;

class CTailExchange : public CProgressSteps {
public:
    CTailExchange(CProgramBase& program, CRelayLink& link, CImageProgress* progress)
        : CProgressSteps(progress), m_p(program), m_link(link), m_station(link.StationId())
    {
    }

    // Sends whatever frame holds, so the frame must be built first. Any result but EXCHANGE_FAILED
    // counts as success; judging the reply's content is left to the decoders.
    BOOL Send(int command)
    {
        return m_link.SendCommand(m_p, frame, command, reply) != EXCHANGE_FAILED;
    }

    CProgramBase& m_p;
    CRelayLink& m_link;
    int m_station;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    BYTE reply[RELAY_BUFFER_SIZE] = {};
};

} // namespace

BOOL SendNetworkImage(CProgramBase& p, CRelayLink& link)
{
    // Having nothing to send counts as success.
    if (!p.IsSeries3())
        return TRUE;
    CTailExchange x(p, link, nullptr);
    for (int t = 0; t < MAPPING_TABLES; ++t) {
        if (IsMappingTableSkipped(p, t))
            continue;
        for (int i = 0; i < MappingTableSize(t); ++i) {
            if (!IsMappingEntrySent(p, t, i))
                continue;
            EncodeMappingEntry(p, t, i, x.m_station, x.frame);
            if (!x.Send(CMD_GWNI))
                return FALSE;
        }
    }
    const float v = p.m_fFirmwareVersion;
    if (IsMailSent(v)) {
        EncodeUnitTable(p, x.m_station, x.frame);
        if (!x.Send(CMD_SWB))
            return FALSE;
        EncodeMailSettings(p, x.m_station, x.frame);
        if (!x.Send(CMD_SWA))
            return FALSE;
    }
    if (IsNetAddressSent(v)) {
        EncodeNetAddresses(p, x.m_station, x.frame);
        if (!x.Send(CMD_SWI))
            return FALSE;
    }
    return TRUE;
}

BOOL SendEndAndGlyphs(CProgramBase& p, CRelayLink& link, CImageProgress* progress,
                      int endCommand, int glyphCommand)
{
    CTailExchange x(p, link, progress);
    EncodeEndOfWrite(x.m_station, x.frame);
    // A failed end frame returns before the glyph stage starts.
    if (!x.Send(endCommand))
        return FALSE;
    x.Stage(IDS_WRITE_GLYPHS, USER_GLYPH_COUNT);
    for (int i = 0; i < USER_GLYPH_COUNT; ++i) {
        x.Step(i);
        EncodeUserGlyph(p, i, x.m_station, x.frame);
        if (!x.Send(glyphCommand))
            return FALSE;
    }
    return TRUE;
}

BOOL ReadNetworkImage(CProgramBase& p, CRelayLink& link, CImageProgress* progress)
{
    if (!p.IsSeries3())
        return TRUE;
    CTailExchange x(p, link, progress);
    // First bar position of each table: entry 5 of table 2 stands at 128 + 5 = 133.
    static const int kBarFirst[MAPPING_TABLES] = { 0, 63, 128, 160 };
    x.Stage(IDS_READ_BLOCKS, MAPPING_BAR);
    for (int t = 0; t < MAPPING_TABLES; ++t) {
        for (int i = 0; i < MappingTableSize(t); ++i) {
            x.Step(kBarFirst[t] + i);
            BuildMappingRead(t, i, x.m_station, x.frame);
            // The || keeps the decoder away from the reply of a failed exchange.
            if (!x.Send(CMD_GRNI) || !DecodeMappingEntry(p, t, i, x.reply))
                return FALSE;
        }
    }
    BuildImageRead(x.frame, x.m_station, "SRI", "", CMD_SRI);
    if (!x.Send(CMD_SRI) || !DecodeNetAddresses(p, x.reply))
        return FALSE;
    if (!IsMailSent(p.m_fFirmwareVersion))
        return TRUE;
    BuildImageRead(x.frame, x.m_station, "SRB", "", CMD_SRB);
    if (!x.Send(CMD_SRB) || !DecodeUnitTable(p, x.reply))
        return FALSE;
    BuildImageRead(x.frame, x.m_station, "SRA", "", CMD_SRA);
    return x.Send(CMD_SRA) && DecodeMailSettings(p, x.reply);
}

BOOL ReadUserGlyphs(CProgramBase& p, CRelayLink& link, CImageProgress* progress, int count,
                    int command)
{
    CTailExchange x(p, link, progress);
    x.Stage(IDS_READ_GLYPHS, count);
    // The smaller of the two limits ends the loop, so a large count cannot index past the last
    // glyph; a count of 0 reads nothing and returns TRUE.
    for (int i = 0; i < count && i < USER_GLYPH_COUNT; ++i) {
        x.Step(i);
        BuildUserGlyphRead(i, x.m_station, x.frame);
        if (!x.Send(command) || !DecodeUserGlyph(p, i, x.reply))
            return FALSE;
    }
    return TRUE;
}
