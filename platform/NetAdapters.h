// The machine's network adapters as the port dialog offers them: each
// interface that is up with its first IPv4 address and its name. Plain
// POSIX (getifaddrs); nothing here knows what the list is for.
#pragma once

#include "platform/CString.h"

#include <vector>

struct NetAdapter {
    CString address;      // dotted IPv4
    CString description;  // the interface name
};

// In the system's order; empty when the list cannot be read.
std::vector<NetAdapter> ListNetAdapters();
