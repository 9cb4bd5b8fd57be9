// The records both station bodies (ladder and FBD) store in the same form:
// simulation rules, network mapping entries, IP entries, the mail server
// and mail URL records, and the network groups of the program base. Each
// function serves both directions or says which one it is.
#pragma once

#include "platform/Types.h"

#include <vector>

class CArchive;
class CIpEntry;
class CMailServerSettings;
class CMailUrlSettings;
class CNetMapEntry;
class CProgramBase;
class CSimRule;

// TRUE while the archive has data left before the end of its file.
BOOL HasUnreadData(CArchive& ar);

void SerializeSimRule(CArchive& ar, CSimRule& rule);
// A count, then the rules. A count the rest of the file cannot hold fails
// the read before any rule; else the reader appends only rules read whole.
void StoreSimRules(CArchive& ar, const std::vector<CSimRule>& rules);
void LoadSimRules(CArchive& ar, std::vector<CSimRule>& rules);
void SerializeMapEntry(CArchive& ar, CNetMapEntry& entry);
void SerializeIpEntry(CArchive& ar, CIpEntry& entry);
void SerializeMailServer(CArchive& ar, CMailServerSettings& mail);
void StoreMailUrl(CArchive& ar, const CMailUrlSettings& url);
void LoadMailUrl(CArchive& ar, CMailUrlSettings& url);

// The time zone words and the module's four IPv4 addresses.
void SerializeNetworkAddresses(CArchive& ar, CProgramBase& p);
// The NI, NQ, NAI and NAQ mapping tables.
void SerializeMappingTables(CArchive& ar, CProgramBase& p);
// The Modbus channel, the eight IP entries and the mail server.
void SerializeNetModeGroup(CArchive& ar, CProgramBase& p);
