// Network adapters from getifaddrs: the first IPv4 address of each
// interface that is up.
#include "platform/NetAdapters.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <set>
#include <string>

// Walks the getifaddrs list in order and turns the first IPv4 entry of each interface name into
// one NetAdapter; a failed call gives an empty vector.
std::vector<NetAdapter> ListNetAdapters()
{
    std::vector<NetAdapter> adapters;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return adapters;
    std::set<std::string> seen;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_addr || a->ifa_addr->sa_family != AF_INET || !(a->ifa_flags & IFF_UP))
            continue;
        // The name is recorded only after the address test above, so an IPv6 entry that comes
        // first does not use up its interface's one place.
        if (!seen.insert(a->ifa_name).second)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        const sockaddr_in* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
        if (!inet_ntop(AF_INET, &in->sin_addr, text, sizeof text))
            continue;
        adapters.push_back({ CString(text), CString(a->ifa_name) });
    }
    freeifaddrs(list);
    return adapters;
}
