// Reading and writing voqcomfile.ini: lines ended by CR LF (a bare LF is
// taken too), the count and pairs after the port line checked against what
// the file really holds.
#include "link/PortMemoryFile.h"

#include "platform/ProgramDir.h"
#include "platform/Settings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Converts the port memory between a struct and lines of text. Reading loads the whole file,
// splits it here and lets ParsePortMemory take the lines strictly in order; writing goes through
// FormatPortMemory, so both must keep the same order. The line after "TCPIP" is written even for
// an empty unit, since only its position tells it from the count.
std::vector<CString> SplitLines(const std::string& text)
{
    std::vector<CString> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(CString(line.c_str()));
    }
    return lines;
}

BOOL ParseCount(const CString& text, int& count)
{
    CString t = text;
    t.Trim();
    if (t.IsEmpty())
        return FALSE;
    char* end = nullptr;
    long value = strtol(t.GetString(), &end, 10);
    // Trailing text such as "12x" stops strtol early and is refused, as are negative counts and
    // counts above the limit.
    if (*end != '\0' || value < 0 || value > PORT_MEMORY_MAX_UNITS)
        return FALSE;
    count = int(value);
    return TRUE;
}

} // namespace

BOOL ParsePortMemory(const std::string& text, PortMemory& memory)
{
    memory = PortMemory();
    std::vector<CString> lines = SplitLines(text);
    if (lines.empty())
        return FALSE;
    size_t next = 0;
    memory.m_strPort = lines[next++];
    // A text this short, such as "1" with CR LF, is taken as the port line alone.
    if (text.size() <= 3)
        return TRUE;
    if (memory.m_strPort == "TCPIP" && next < lines.size())
        memory.m_strUnit = lines[next++];
    int count = 0;
    if (next >= lines.size() || !ParseCount(lines[next++], count))
        return TRUE;
    // The list is all or nothing: a count of 2 needs four more lines, and with three left no unit
    // is taken.
    if (lines.size() - next < size_t(count) * 2)
        return TRUE;
    for (int i = 0; i < count; ++i) {
        PortMemoryUnit unit;
        unit.m_strMac = lines[next++];
        unit.m_strName = lines[next++];
        // Turns the single space that stands for an empty name back into an empty name.
        unit.m_strName.Trim();
        memory.m_units.push_back(unit);
    }
    return TRUE;
}

std::string FormatPortMemory(const PortMemory& memory)
{
    std::string text = std::string(memory.m_strPort.GetString()) + "\r\n";
    if (memory.m_strPort == "TCPIP")
        text += std::string(memory.m_strUnit.GetString()) + "\r\n";
    if (memory.m_units.empty())
        return text;
    text += std::to_string(memory.m_units.size()) + "\r\n";
    for (const PortMemoryUnit& unit : memory.m_units) {
        text += std::string(unit.m_strMac.GetString()) + "\r\n";
        text += std::string(unit.m_strName.IsEmpty() ? " " : unit.m_strName.GetString()) + "\r\n";
    }
    return text;
}

BOOL ReadPortMemory(PortMemory& memory)
{
    memory = PortMemory();
    CString path = FindDataFileForRead(PORT_MEMORY_FILE_NAME);
    std::ifstream in(OsPath(path), std::ios::binary);
    if (!in)
        return FALSE;
    std::ostringstream text;
    text << in.rdbuf();
    return ParsePortMemory(text.str(), memory);
}

BOOL WritePortMemory(const PortMemory& memory)
{
    CString path = DataFilePathForWrite(PORT_MEMORY_FILE_NAME);
    // Binary mode keeps the CR LF already in the text from being expanded again on Windows.
    std::ofstream out(OsPath(path), std::ios::binary | std::ios::trunc);
    if (!out)
        return FALSE;
    out << FormatPortMemory(memory);
    // Closing flushes the buffer, so a late write error still shows in good() below.
    out.close();
    return out.good() ? TRUE : FALSE;
}
