// Behaviour of the station setting records; see StationSettings.h.
#include "link/StationSettings.h"

#include <cctype>

// Parses dotted addresses and keeps bit access within 1 to 64; ParseIpv4 gathers its bytes
// locally, so a break at any part leaves out all zero, never half filled.
BOOL ParseIpv4(const char* text, BYTE out[4])
{
    BYTE bytes[4] = {0, 0, 0, 0};
    const char* p = text ? text : "";
    for (int k = 0; k < 4; ++k) {
        if (k > 0 && *p++ != '.')
            break;
        int value = 0;
        int digits = 0;
        // Taking up to four digits lets the check below reject "0001" as too long, while value
        // stays at most 9999 and cannot overflow.
        while (std::isdigit(static_cast<unsigned char>(*p)) && digits < 4) {
            value = value * 10 + (*p++ - '0');
            ++digits;
        }
        if (digits == 0 || digits > 3 || value > 255)
            break;
        bytes[k] = BYTE(value);
        if (k == 3 && *p == '\0') {
            for (int i = 0; i < 4; ++i)
                out[i] = bytes[i];
            return TRUE;
        }
    }
    for (int i = 0; i < 4; ++i)
        out[i] = 0;
    return FALSE;
}

BOOL CNetMapEntry::IsEmpty() const
{
    return m_ip[0] == 0 && m_ip[1] == 0 && m_ip[2] == 0 && m_ip[3] == 0;
}

CLinkBitTable::CLinkBitTable()
{
    for (int i = 0; i < LINK_BIT_COUNT; ++i) {
        m_Bits[i] = 0;
        m_Extra[i] = -1;
    }
}

int CLinkBitTable::GetBit(int number) const
{
    return (number >= 1 && number <= LINK_BIT_COUNT) ? m_Bits[number - 1] : 0;
}

void CLinkBitTable::SetBit(int number, int value)
{
    // Other numbers are ignored; SetBit(64, 5) stores 1 in m_Bits[63].
    if (number >= 1 && number <= LINK_BIT_COUNT)
        m_Bits[number - 1] = value ? 1 : 0;
}
