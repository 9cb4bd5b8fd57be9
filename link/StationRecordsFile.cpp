// Station records shared by the ladder and FBD station bodies; see
// StationRecordsFile.h.
#include "link/StationRecordsFile.h"

#include "link/CProgramBase.h"
#include "link/ProgramBaseUi.h"
#include "link/StationTimers.h"
#include "platform/CArchive.h"

#include "resource.h"

#include <algorithm>
#include <utility>

namespace {

void SerializeIp(CArchive& ar, BYTE* ip)
{
    if (ar.IsStoring())
        ar.Write(ip, 4);
    else
        ar.Read(ip, 4);
}

void SerializeInt(CArchive& ar, int& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

void SerializeText(CArchive& ar, CString& text)
{
    if (ar.IsStoring())
        ar << text;
    else
        ar >> text;
}

// Eight numbers and three texts of at least their length byte.
const UINT kLeastSimRuleBytes = 8 * 4 + 3;

} // namespace

BOOL HasUnreadData(CArchive& ar)
{
    if (ar.IsFailed())
        return FALSE;
    CFile* file = ar.GetFile();
    return !ar.IsBufferEmpty() || file->GetPosition() < file->GetLength();
}

void SerializeSimRule(CArchive& ar, CSimRule& r)
{
    for (int* field : {&r.m_bAnd, &r.m_nField6, &r.m_nField7, &r.m_nField1, &r.m_nField3,
                       &r.m_nField2, &r.m_nField4, &r.m_nField5})
        SerializeInt(ar, *field);
    for (CString* text : {&r.m_strText3, &r.m_strText1, &r.m_strText2})
        SerializeText(ar, *text);
}

void StoreSimRules(CArchive& ar, const std::vector<CSimRule>& rules)
{
    ar << int(rules.size());
    for (CSimRule rule : rules)
        SerializeSimRule(ar, rule);
}

void LoadSimRules(CArchive& ar, std::vector<CSimRule>& rules)
{
    int count = 0;
    ar >> count;
    rules.clear();
    if (count <= 0 || !ar.CanHold(ULONGLONG(count), kLeastSimRuleBytes))
        return;
    rules.reserve(size_t(std::min(count, int(SIM_RULE_LIMIT))));
    // Rules beyond the simulator's 256 are read past, not kept.
    for (int i = 0; i < count && !ar.IsFailed(); ++i) {
        CSimRule rule;
        SerializeSimRule(ar, rule);
        if (!ar.IsFailed() && i < SIM_RULE_LIMIT)
            rules.push_back(std::move(rule));
    }
}

void SerializeMapEntry(CArchive& ar, CNetMapEntry& e)
{
    SerializeIp(ar, e.m_ip);
    SerializeInt(ar, e.m_nType);
    SerializeInt(ar, e.m_nNumber);
    SerializeText(ar, e.m_strText);
    SerializeText(ar, e.m_strIp);
}

void SerializeIpEntry(CArchive& ar, CIpEntry& e)
{
    SerializeInt(ar, e.m_nValue);
    SerializeIp(ar, e.m_ip);
    SerializeText(ar, e.m_strIp);
}

// A stored port the controller cannot take (it gets four hexadecimal
// digits) is said and replaced by the usual mail port; 0 stays "never set".
void RefuseIllegalMailPort(CMailServerSettings& m)
{
    if (m.m_nPort >= 0 && m.m_nPort <= MAIL_PORT_MAX)
        return;
    m.m_nPort = MAIL_PORT_USUAL;
    ProgramBaseUi().ShowMessage(LoadText(IDS_MAIL_FILE_PORT_ILLEGAL));
}

void SerializeMailServer(CArchive& ar, CMailServerSettings& m)
{
    SerializeIp(ar, m.m_serverIp);
    SerializeText(ar, m.m_strServerIp);
    SerializeInt(ar, m.m_nPort);
    if (!ar.IsStoring() && !ar.IsFailed())
        RefuseIllegalMailPort(m);
    for (CString* text : {&m.m_strSender, &m.m_strPassword, &m.m_strReceiver})
        SerializeText(ar, *text);
}

void StoreMailUrl(CArchive& ar, const CMailUrlSettings& u)
{
    ar << u.m_nMode << u.m_strUrl;
    ar.Write(u.m_resolvedIp, 4);
    ar << u.m_nValue1 << int(u.m_ResolvedAddresses.size());
    for (const CString& text : u.m_ResolvedAddresses)
        ar << text;
}

// A count the rest of the file cannot hold (each text takes at least its
// length byte) fails the read before any text; one it can hold is room
// enough for the list, which then grows only by texts actually read.
void LoadMailUrl(CArchive& ar, CMailUrlSettings& u)
{
    ar >> u.m_nMode >> u.m_strUrl;
    ar.Read(u.m_resolvedIp, 4);
    int count = 0;
    ar >> u.m_nValue1 >> count;
    u.m_ResolvedAddresses.clear();
    if (count <= 0 || !ar.CanHold(ULONGLONG(count), 1))
        return;
    u.m_ResolvedAddresses.reserve(size_t(count));
    for (int i = 0; i < count && !ar.IsFailed(); ++i) {
        CString text;
        ar >> text;
        if (!ar.IsFailed())
            u.m_ResolvedAddresses.push_back(std::move(text));
    }
}

void SerializeNetworkAddresses(CArchive& ar, CProgramBase& p)
{
    for (int* field : {&p.m_nNetSetting2, &p.m_nNetSetting1, &p.m_nNetSetting3})
        SerializeInt(ar, *field);
    for (BYTE* ip : {p.m_ipAddress, p.m_ipGateway, p.m_ipMask, p.m_ipMaster})
        SerializeIp(ar, ip);
}

void SerializeMappingTables(CArchive& ar, CProgramBase& p)
{
    for (CNetMapEntry& e : p.m_NetInputs)
        SerializeMapEntry(ar, e);
    for (CNetMapEntry& e : p.m_NetOutputs)
        SerializeMapEntry(ar, e);
    for (CNetMapEntry& e : p.m_NetAnalogInputs)
        SerializeMapEntry(ar, e);
    for (CNetMapEntry& e : p.m_NetAnalogOutputs)
        SerializeMapEntry(ar, e);
}

void SerializeNetModeGroup(CArchive& ar, CProgramBase& p)
{
    SerializeInt(ar, p.m_nNetMode);
    for (CIpEntry& e : p.m_IpEntries)
        SerializeIpEntry(ar, e);
    SerializeMailServer(ar, p.m_mailUser);
}
