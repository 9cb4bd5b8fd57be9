// The setting records a station carries for its controller's network, mail,
// I/O link and simulation control: plain data that the settings dialogs edit,
// the station bodies store and the frames copy to and from the controller.
#pragma once

#include "platform/CString.h"

#include <vector>

// "a.b.c.d" as four bytes in network order, as inet_addr gives them; FALSE
// (and 0.0.0.0) for text that is not a dotted IPv4 address.
BOOL ParseIpv4(const char* text, BYTE out[4]);

// One entry of a network I/O mapping table.
class CNetMapEntry {
public:
    BOOL IsEmpty() const;
    void CopyFrom(const CNetMapEntry& other) { *this = other; }

    CString m_strIp = "0.0.0.0";
    BYTE m_ip[4] = {0, 0, 0, 0};
    int m_nType = 0;   // 1 I, 4 Q, 6 M, 7 T, 8 C, 26 N, 31 DR, 40 LG
    int m_nNumber = 1; // from 1
    CString m_strText;
};

// One further IP entry of the network settings.
class CIpEntry {
public:
    int m_nValue = 0;
    CString m_strIp = "0.0.0.0";
    BYTE m_ip[4] = {0, 0, 0, 0};
};

// The ports a mail server account may name; 0 in an account never set.
constexpr int MAIL_PORT_MIN = 1;
constexpr int MAIL_PORT_MAX = 65535;
// The port taken where a stored one is refused.
constexpr int MAIL_PORT_USUAL = 587;

// A mail server account.
class CMailServerSettings {
public:
    CString m_strServerIp = "0.0.0.0";
    BYTE m_serverIp[4] = {0, 0, 0, 0};
    int m_nPort = 0;
    CString m_strSender;
    CString m_strPassword; // password or authorization code
    CString m_strReceiver;
};

// A mail server given by URL.
class CMailUrlSettings {
public:
    int m_nMode = 0; // 0 server by IP, other by URL
    CString m_strUrl;
    BYTE m_resolvedIp[4] = {0, 0, 0, 0};
    int m_nValue1 = 0;
    int m_nValue2 = 0;
    std::vector<CString> m_ResolvedAddresses;
};

// One rule of the simulation control list.
class CSimRule {
public:
    int m_nField1 = 0;
    CString m_strText1 = "1";
    int m_nField2 = 0;
    int m_bAnd = 0;
    int m_nField3 = 0;
    CString m_strText2 = "1";
    int m_nField4 = 0;
    int m_nField5 = 0;
    int m_nField6 = 0;
    CString m_strText3 = "1";
    int m_nField7 = 0;
};

// The 64 I/O-link bits of a program object, addressed 1 to 64.
class CLinkBitTable {
public:
    CLinkBitTable();
    virtual ~CLinkBitTable() = default;

    enum { LINK_BIT_COUNT = 64 };
    // 0 for a bit number outside 1..64.
    int GetBit(int number) const;
    void SetBit(int number, int value);

    int m_Bits[LINK_BIT_COUNT];
    int m_Extra[LINK_BIT_COUNT];
};
