// Settings frames of the ladder Write. Firmware versions are single
// precision; the language gates compare them widened with the double
// constants 3.1 and 3.2, so a version read as 3.10 is below 3.1.
#include "ladder/image/LadderSettingsFrames.h"

#include "ladder/CLadderProgram.h"
#include "link/LinkSequence.h"
#include "ladder/image/ImageField.h"
#include "ladder/image/SettingsReplies.h"
#include "link/RelayCommandTable.h"
#include "link/ReplyDigits.h"


namespace {

const int LANGUAGE_POLISH = 8;
// Row of m_DaylightRules that holds the user rule, the last of the three rows sent in "SWN".
const int USER_RULE = 2;

// True only when version, brand and language all match. A version read as 3.20 widens to slightly
// more than 3.2 and so counts as having the language, while 3.19 does not. The brand "YRO" is
// exempt at any version.
BOOL LacksPolish(const CProgramBase& p)
{
    return double(p.m_fFirmwareVersion) < 3.2 && p.m_strRelayBrand != "YRO"
        && p.m_nMenuLanguage == LANGUAGE_POLISH;
}

BOOL Send(CProgramBase& p, CRelayLink& link, const BYTE* frame, int command)
{
    // The reply is received and dropped; callers here need only the outcome of the exchange.
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    return link.SendCommand(p, frame, command, reply) != EXCHANGE_FAILED;
}

// Two digits read as decimal: '1' and '2' give 1 * 10 + 2 = 12, where a hexadecimal reading would
// give 18.
int Decimal(const BYTE* at) { return ImageNibble(at[0]) * 10 + ImageNibble(at[1]); }

// "SW" + 'U', to the controllers that take it.
BOOL SendExtendedSettings(CProgramBase& p, CRelayLink& link, BOOL conversion,
                          const CSettingsCommands& commands)
{
    // A controller without these settings counts as success, so the caller's sequence goes on.
    if (!HasExtendedSettings(p))
        return TRUE;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    link.BuildSWExt(frame, 'U', commands.extendedLanguage(p, conversion), p.m_nCharSet, 0,
                    p.m_nSysSetting5, 0, 0);
    return Send(p, link, frame, commands.swExt);
}

} // namespace

int SystemFrameLanguage(const CProgramBase& p, BOOL conversion)
{
    if (conversion || p.IsSeries3())
        return p.m_nMenuLanguage;
    // The brand exemption covers only language 8. At version 3.10, which is below 3.1 once
    // widened, language 9 becomes 0 for every brand, language 8 becomes 0 except for "YRO", and
    // language 5 goes out unchanged.
    const BOOL lacks = LacksPolish(p)
                    || (double(p.m_fFirmwareVersion) < 3.1 && p.m_nMenuLanguage > LANGUAGE_POLISH);
    return lacks ? 0 : p.m_nMenuLanguage;
}

int ExtendedFrameLanguage(const CProgramBase& p, BOOL conversion)
{
    // Both conditions are needed here, unlike in SystemFrameLanguage where either is enough. A
    // series 3 controller outside the conversion still goes through the Polish test.
    if (conversion && p.IsSeries3())
        return p.m_nMenuLanguage;
    return LacksPolish(p) ? 0 : p.m_nMenuLanguage;
}

namespace {

// An FBD station's "SW" always carries the menu language.
int FbdSystemFrameLanguage(const CProgramBase& p, BOOL)
{
    return p.m_nMenuLanguage;
}

// Its extended settings take 0 for Polish where the firmware lacks it, save
// the final settings of an HX5 controller, which take the menu language.
int FbdExtendedFrameLanguage(const CProgramBase& p, BOOL modeSwitch)
{
    if (!modeSwitch && p.IsSeries3())
        return p.m_nMenuLanguage;
    return LacksPolish(p) ? 0 : p.m_nMenuLanguage;
}

} // namespace

// Filled by position: seven command indices, the flag for the place of the extended settings, then
// the two language rules. The indices are plain ints, so a changed field order in
// CSettingsCommands would still compile and send frames under the wrong commands.
const CSettingsCommands kLadderSettingsCommands = {
    CMD_SW, CMD_SWM, CMD_SWN, CMD_SWR, CMD_SW_EXT, CMD_CL, CMD_XW, FALSE,
    SystemFrameLanguage, ExtendedFrameLanguage};
const CSettingsCommands kFbdSettingsCommands = {
    CMD_FBD_SW, CMD_FBD_SWM, CMD_FBD_SWN, CMD_SWR, CMD_FBD_SW_EXT, CMD_FBD_CL, CMD_FBD_XW, TRUE,
    FbdSystemFrameLanguage, FbdExtendedFrameLanguage};

BOOL HasExtendedSettings(const CProgramBase& p)
{
    // The bound lies just under 3.1 so that a version read as 3.10, stored as about 3.0999999,
    // passes. Such a controller gets the extended settings although SystemFrameLanguage treats it
    // as older than 3.1.
    return p.IsSeries3() || p.m_fFirmwareVersion > 3.099f;
}

BOOL SendLadderSettings(CProgramBase& p, CRelayLink& link, BOOL conversion,
                        const CSettingsCommands& commands)
{
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    link.BuildSW(frame, commands.systemLanguage(p, conversion), p.m_nKind, p.m_nSysSetting1,
                 p.m_nSysSetting2, p.m_nSysSetting3, p.m_nSysSetting4);
    if (!Send(p, link, frame, commands.sw))
        return FALSE;
    // The flag picks one of two places for the extended settings: here when it is TRUE, otherwise
    // in the final return.
    if (commands.extendedAfterSystem && !SendExtendedSettings(p, link, conversion, commands))
        return FALSE;
    link.BuildSWM(frame, p.m_nSysSetting10, p.m_nSysSetting11, p.m_nSysSetting7, p.m_bFiveContact,
                  p.m_nSysSetting9, p.m_nRegisterType);
    if (!Send(p, link, frame, commands.swm))
        return FALSE;
    // This points into the station itself, so the values raised below stay in the program after
    // the Write and are not limited to the frame.
    int* rule = p.m_DaylightRules[USER_RULE];
    if (!conversion) {
        for (int field : { 0, 2, 3 }) // summer month, summer hour, winter month
            if (rule[field] == 0)
                rule[field] = 1;
    }
    // Element 0 is the daylight-saving choice, followed by three rules of five values. Rule r,
    // field i lands at 1 + 5 * r + i, so the user rule fills elements 11 to 15.
    int block[16] = { p.m_nDaylightSaving };
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 5; ++i)
            block[1 + 5 * r + i] = p.m_DaylightRules[r][i];
    link.BuildSWN(frame, block);
    if (!Send(p, link, frame, commands.swn))
        return FALSE;
    if (p.IsSeries3()) {
        link.BuildSWR(frame, p.m_nNetSetting2, p.m_nNetSetting3, p.m_nNetSetting1);
        if (!Send(p, link, frame, commands.swr))
            return FALSE;
    }
    // With the flag set the frame has already gone out, and the short circuit keeps it from being
    // sent twice.
    return commands.extendedAfterSystem || SendExtendedSettings(p, link, conversion, commands);
}

BOOL ClearRelayProgram(CProgramBase& p, CRelayLink& link, const CSettingsCommands& commands)
{
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    link.BuildCL(frame);
    return Send(p, link, frame, commands.cl);
}

BOOL SendExpansionSettings(CProgramBase& p, CRelayLink& link, const CSettingsCommands& commands)
{
    // I/O alarm off in the low bit, the panel keys as inputs above it.
    const int alarmAndKeys = p.m_nSysSetting15 + 2 * p.m_nSysSetting12;
    // Comes before BuildXW so that the frame carries m_nSysSetting6 as it stands after this call.
    // The other value is already computed: both settings at 1 give 1 + 2 * 1 = 3.
    if (!EnsureExpansionCount(p, link))
        return FALSE;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    link.BuildXW(frame, p.m_nSysSetting6, alarmAndKeys);
    return Send(p, link, frame, commands.xw);
}

void DecodeExtendedSettings(CProgramBase& p, const BYTE* reply)
{
    p.m_nMenuLanguage = Decimal(reply + 8);
    p.m_nCharSet = Decimal(reply + 10);
    p.m_nSysSetting5 = Decimal(reply + 14); // state memory
}

BOOL AdoptReadController(CProgramBase& p, CRelayLink& link, int modelCode, const BYTE* settings)
{
    // The model is applied first because HasExtendedSettings, asked during the adoption, depends
    // on the station's series. If the adoption then fails, the new model stays in place.
    p.ApplyModelCode(modelCode, TRUE);
    p.SetModel(p.m_nLinkedModel, p.m_nStationId);
    return AdoptSystemSettings(p, link, settings);
}

BOOL AdoptSystemSettings(CProgramBase& p, CRelayLink& link, const BYTE* settings)
{
    // A reply the upload's own settings read would refuse changes nothing here either.
    const int language = HexDigitValue(char(settings[SR_LANGUAGE]), -1, true);
    // Both digits are taken or neither is. A refused reply is not a failure: the station keeps its
    // values and the extended read below still runs.
    if (language >= 0 && HasSystemDigits(settings)) {
        p.m_nMenuLanguage = language;
        p.m_nSysSetting1 = settings[SR_M_KEEP] - '0';
    }
    if (!HasExtendedSettings(p))
        return TRUE;
    BYTE frame[RELAY_BUFFER_SIZE] = {};
    BYTE reply[RELAY_BUFFER_SIZE] = {};
    link.BuildSRValue(frame, 'U', CMD_SR_VALUE);
    if (link.SendCommand(p, frame, CMD_SR_VALUE, reply) == EXCHANGE_FAILED)
        return FALSE;
    // The language decoded here replaces the one taken from the hexadecimal digit above.
    // BuildCharMap follows so that it works with the new language and character set.
    DecodeExtendedSettings(p, reply);
    p.BuildCharMap();
    return TRUE;
}
