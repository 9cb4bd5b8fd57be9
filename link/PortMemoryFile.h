// The port memory file voqcomfile.ini: the port entry of the last
// successful link, and the names of the network units the last search
// found, so the port dialog can offer the same choice next time.
#pragma once

#include "platform/CString.h"

#include <string>
#include <vector>

#define PORT_MEMORY_FILE_NAME "voqcomfile.ini"

// Counts beyond this are a damaged file, not a list of units.
constexpr int PORT_MEMORY_MAX_UNITS = 1024;

struct PortMemoryUnit {
    CString m_strMac;
    CString m_strName;
};

struct PortMemory {
    CString m_strPort;   // line 1: the port entry's text
    CString m_strUnit;   // line 2, only when line 1 is exactly "TCPIP"
    std::vector<PortMemoryUnit> m_units;
};

// Reads the user's copy in the config directory, else the program
// directory's; FALSE when neither can be read. A damaged unit list is
// dropped, the port line kept.
BOOL ReadPortMemory(PortMemory& memory);
// Writes to the config directory; FALSE when the file cannot be written.
BOOL WritePortMemory(const PortMemory& memory);

// The file's text, CR LF line ends; an empty name is a line with one space.
std::string FormatPortMemory(const PortMemory& memory);
BOOL ParsePortMemory(const std::string& text, PortMemory& memory);
