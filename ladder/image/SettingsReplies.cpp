// Settings replies of a Read, ladder and FBD: every place read is checked
// first, so a refused reply leaves the station as it was.
#include "ladder/image/SettingsReplies.h"

#include "ladder/CLadderProgram.h"
#include "ladder/image/ImageField.h"
#include "ladder/image/ImageFrame.h"
#include "link/RelayCommandTable.h"

#include <algorithm>

namespace {

int Digit(const BYTE* reply, int at) { return reply[at] - '0'; }
int TwoDigits(const BYTE* reply, int at) { return Digit(reply, at) * 10 + Digit(reply, at + 1); }

BOOL HasDigits(const BYTE* reply, int command, int first, int count)
{
    return IsImageReply(reply, command) && AreDecimalChars(reply + first, count);
}

void TakeBlockM(CProgramBase& p, const BYTE* r, int five)
{
    p.m_nSysSetting10 = Digit(r, 8); // RS-485 format
    p.m_nSysSetting11 = Digit(r, 9); // RS-485 rate
    p.m_nSysSetting7 = Digit(r, 10); // watchdog
    p.m_bFiveContact = five;
    p.m_nSysSetting9 = TwoDigits(r, 12); // scan time, ms
    p.m_nRegisterType = Digit(r, 14);
}

} // namespace

BOOL HasSystemDigits(const BYTE* reply)
{
    return HasDigits(reply, CMD_SR, 9, 4);
}

BOOL DecodeSystemDigits(CProgramBase& p, const BYTE* r)
{
    if (!HasSystemDigits(r))
        return FALSE;
    p.m_nSysSetting1 = Digit(r, 9);  // M markers kept off
    p.m_nSysSetting2 = Digit(r, 10); // remote I/O mode
    p.m_nSysSetting3 = Digit(r, 11); // backlight
    p.m_nSysSetting4 = Digit(r, 12); // counters kept
    return TRUE;
}

BOOL DecodeBlockM(CLadderProgram& p, const BYTE* r, BOOL final)
{
    if (!HasDigits(r, CMD_SRM, 8, 7) || Digit(r, 11) > 1)
        return FALSE;
    const int five = Digit(r, 11);
    const int before = p.m_bFiveContact;
    TakeBlockM(p, r, five);
    if (final || before != five) {
        p.ApplyLayoutLimits();
        if (!final)
            p.m_nRowCount = p.m_nLineCapacity;
    }
    return TRUE;
}

BOOL DecodeFbdBlockM(CProgramBase& p, const BYTE* r)
{
    if (!HasDigits(r, CMD_SRM, 8, 7))
        return FALSE;
    TakeBlockM(p, r, std::min(Digit(r, 11), 1));
    return TRUE;
}

BOOL DecodeDaylightRule(CProgramBase& p, const BYTE* r)
{
    if (!HasDigits(r, CMD_SRN, 25, 8))
        return FALSE;
    int* rule = p.m_DaylightRules[2];
    rule[0] = TwoDigits(r, 25); // summer month
    rule[1] = Digit(r, 27);     // summer week
    rule[3] = TwoDigits(r, 28); // winter month
    rule[4] = Digit(r, 30);     // winter week
    rule[2] = TwoDigits(r, 31); // summer hour
    return TRUE;
}

BOOL DecodeTimeZone(CProgramBase& p, const BYTE* r)
{
    if (!HasDigits(r, CMD_SRR, 8, 4))
        return FALSE;
    p.m_nNetSetting2 = Digit(r, 8);     // time zone sign
    p.m_nNetSetting3 = TwoDigits(r, 9); // time zone hours
    p.m_nNetSetting1 = Digit(r, 11);    // time zone on
    return TRUE;
}

BOOL DecodeExpansionDigits(CProgramBase& p, const BYTE* r)
{
    if (!HasDigits(r, CMD_XR, 7, 2))
        return FALSE;
    const int alarmZ = Digit(r, 8);
    p.m_nSysSetting6 = Digit(r, 7); // expansion units
    p.m_bExpansionCountKnown = TRUE;
    p.m_nSysSetting15 = alarmZ % 2; // I/O alarm off
    p.m_nSysSetting12 = alarmZ / 2; // panel keys as inputs
    return TRUE;
}

BOOL DecodeErrorState(CLadderProgram& p, const BYTE* r)
{
    if (!HasDigits(r, CMD_ER, 8, 1))
        return FALSE;
    p.m_nSysSetting13 = Digit(r, 8);
    return TRUE;
}
