// The FBD station's settings as its menu pages show and commit them: the
// module system settings (the members the Module System window edits), the
// analog calibration (the Analog Set window's integers and its "AW"
// sending), the menu language and the password, and the exchanges with a
// linked controller.
#include "panel_fbd/FbdPanelStation.h"

#include "fbd/CFBDProgram.h"
#include "fbd/FbdAnalogRequest.h"
#include "ladder/image/SettingsReplies.h"
#include "link/CModelType.h"
#include "link/CRelayLink.h"
#include "link/StationExchange.h"
#include "link/StationSettingFields.h"
#include "panel/PanelSettingsCommit.h"

namespace {

int Digit(const BYTE* reply, int pos) { return reply[pos] - '0'; }
bool IsDecimal(BYTE c) { return c >= '0' && c <= '9'; }
int Decimal2(const BYTE* reply, int pos) { return Digit(reply, pos) * 10 + Digit(reply, pos + 1); }

} // namespace

FbdSystemSettings FbdPanelStation::System() const
{
    CFBDProgram& p = m_p;
    FbdSystemSettings s;
    s.moduleId = ModuleId(p);
    s.remoteIo = RemoteIoMode(p);
    s.backlight = BacklightOn(p);
    s.mRetainOff = MRetainOff(p);
    s.expansion = ExpansionIoCount(p);
    s.ioAlarmOff = IoAlarmOff(p);
    s.cRetain = CRetainOn(p);
    s.zKeys = ZSetOn(p);
    s.rs485Format = Rs485FormatIndex(p);
    s.rs485Baud = Rs485BaudIndex(p);
    s.signedRegisters = SignedDataRegisters(p);
    s.stateMemory = StateMemoryCode(p);
    return s;
}

void FbdPanelStation::SetSystem(const FbdSystemSettings& s)
{
    CFBDProgram& p = m_p;
    if (s.moduleId != ModuleId(p)) {
        ModuleId(p) = s.moduleId;
        p.UpdateLinkCoils();
    }
    RemoteIoMode(p) = s.remoteIo;
    BacklightOn(p) = s.backlight;
    MRetainOff(p) = s.mRetainOff;
    if (s.expansion != ExpansionIoCount(p)) {
        ExpansionIoCount(p) = s.expansion;
        p.m_bExpansionCountKnown = TRUE;
    }
    IoAlarmOff(p) = s.ioAlarmOff;
    CRetainOn(p) = s.cRetain;
    ZSetOn(p) = s.zKeys;
    Rs485FormatIndex(p) = s.rs485Format;
    Rs485BaudIndex(p) = s.rs485Baud;
    SignedDataRegisters(p) = s.signedRegisters;
    StateMemoryCode(p) = s.stateMemory;
}

void FbdPanelStation::ReadSystem()
{
    CFBDProgram& p = m_p;
    CStationExchange x(p);
    if (x.Send(&CRelayLink::BuildIR, CMD_IR) && IsDecimal(x.reply[7]) && IsDecimal(x.reply[8]))
        x.SetStation(Decimal2(x.reply, 7));
    // A reply with anything but digits where they are read is passed over.
    if (x.Send(&CRelayLink::BuildSR, CMD_SR))
        DecodeSystemDigits(p, x.reply);
    if (x.Send(&CRelayLink::BuildSRM, CMD_SRM))
        DecodeFbdBlockM(p, x.reply);
    if (x.Send(&CRelayLink::BuildXR, CMD_XR))
        DecodeExpansionDigits(p, x.reply);
    // The state memory is the fourth field of the 'U' block.
    if (x.SendBuilt([](CRelayLink& l, BYTE* f) { l.BuildSRValue(f, 'U', CMD_SR_VALUE); }, CMD_SR_VALUE)
        && IsDecimal(x.reply[14]) && IsDecimal(x.reply[15]))
        StateMemoryCode(p) = Decimal2(x.reply, 14);
}

int FbdPanelStation::WriteSystem(int subPage, int cell)
{
    return SendSystemSettingLine(m_p, FBD_SETTINGS_COMMIT, subPage, cell, ModuleId(m_p));
}

FbdAnalogChannel FbdPanelStation::Analog(int channel) const
{
    FbdAnalogChannel c;
    if (channel < 1 || channel > FBD_ANALOG_CHANNELS)
        return c;
    c.gain = m_p.m_nAnalogGain[channel];
    c.offset = m_p.m_nAnalogOffset[channel];
    c.plus = m_p.m_nAnalogSetFlag[channel] ? 1 : 0;
    return c;
}

void FbdPanelStation::SetAnalog(int channel, const FbdAnalogChannel& c)
{
    if (channel < 1 || channel > FBD_ANALOG_CHANNELS)
        return;
    m_p.m_nAnalogGain[channel] = c.gain;
    m_p.m_nAnalogOffset[channel] = c.offset;
    m_p.m_nAnalogSetFlag[channel] = c.plus;
}

void FbdPanelStation::ReadAnalog()
{
    CStationExchange x(m_p);
    for (int c = 1; c <= FBD_ANALOG_CHANNELS; ++c) {
        // A channel answered with anything but its digits and sign keeps
        // what the station holds.
        FbdAnalogChannel value;
        if (!x.SendBuilt([c](CRelayLink& l, BYTE* f) { l.BuildAR(f, c); }, CMD_AR)
            || !DecodeFbdAnalogReply(x.reply, &value.gain, &value.offset))
            continue;
        value.plus = x.reply[10] == '+' ? 1 : 0;
        SetAnalog(c, value);
    }
}

int FbdPanelStation::WriteAnalog()
{
    CRelayLink link = m_p.BoundLink();
    return SendFbdAnalogChannels(link, m_p);
}

int FbdPanelStation::AnalogInputCount() const
{
    return m_p.m_pCurModelType ? m_p.m_pCurModelType->m_nAnalogInputs : 0;
}

int FbdPanelStation::Language() const
{
    return m_p.m_nMenuLanguage;
}

// Languages 9 and 10 are the controller's one "other" language in its two
// character sets.
void FbdPanelStation::SetLanguage(int language)
{
    if (language < 1 || language > FBD_LANGUAGES)
        return;
    m_p.m_nMenuLanguage = language;
    if (language >= FBD_LANGUAGES - 1)
        m_p.m_nCharSet = language - (FBD_LANGUAGES - 1);
    m_p.BuildCharMap();
}

int FbdPanelStation::LanguageExtra() const
{
    return m_p.m_nCharSet == 1 ? 1 : 0;
}

void FbdPanelStation::SetPassword(int password)
{
    m_p.m_nPassword = password;
}

void FbdPanelStation::ClearProgram()
{
    FbdSelection all;
    for (int i = 0; i < m_p.m_ItemList.GetCount(); ++i)
        all.items.push_back(i);
    for (int i = 0; i < m_p.m_CommentList.GetCount(); ++i)
        all.comments.push_back(i);
    for (int i = 0; i < m_p.m_WireList.GetCount(); ++i)
        all.wires.push_back(i);
    m_p.DeleteSelection(all);
    m_p.m_nPassword = 0;
    MarkModified();
}
