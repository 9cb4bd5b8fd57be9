// Project file reader and writer. Integers are 32-bit little-endian. Every
// station is read into a list of its own, handed to the caller only when the
// whole file has been read, so a failed open leaves the open project alone.
#include "project/ProjectFileFormat.h"

#include "project/CProjectFile.h"
#include "platform/Settings.h"
#include "fbd/CFBDProgram.h"
#include "ladder/CLadderProgram.h"

#include <algorithm>
#include <cstring>

namespace {

void PutInt(BYTE* out, int value)
{
    const DWORD v = DWORD(value);
    for (int i = 0; i < 4; ++i)
        out[i] = BYTE(v >> (8 * i));
}

int GetInt(const BYTE* in)
{
    DWORD v = 0;
    for (int i = 0; i < 4; ++i)
        v |= DWORD(in[i]) << (8 * i);
    return int(v);
}

BOOL ReadScrambledInt(CProjectFile& file, int& value)
{
    BYTE bytes[4];
    if (file.ReadScrambled(bytes, 4) != 4)
        return FALSE;
    value = GetInt(bytes);
    return TRUE;
}

BOOL WriteStationHeader(CProjectFile& file, const ProjectStation& station, BOOL* pNameCut)
{
    BYTE record[PROJECT_STATION_HEADER_BYTES] = {};
    PutInt(record, station.nIndex);
    const int length = station.strName.GetLength();
    if (length > PROJECT_STATION_NAME_BYTES && pNameCut)
        *pNameCut = TRUE;
    std::memcpy(record + 4, station.strName.GetString(), std::min<int>(length, PROJECT_STATION_NAME_BYTES));
    PutInt(record + 4 + PROJECT_STATION_NAME_BYTES, station.nKind);
    return file.WriteScrambled(record, sizeof record);
}

BOOL WriteStationBody(CProjectFile& file, const ProjectStation& station)
{
    if (!station.pProgram)
        return FALSE;
    if (station.nKind == STATION_LADDER)
        return static_cast<CLadderProgram*>(station.pProgram)->Save(&file) != 0;
    if (station.nKind == STATION_FBD)
        return static_cast<CFBDProgram*>(station.pProgram)->Save(&file) != 0;
    return FALSE;
}

// The program of one station body, or null when the body cannot be read.
CProgramBase* ReadStationBody(CProjectFile& file, int kind)
{
    if (kind == STATION_LADDER) {
        auto* program = new CLadderProgram(CLadderProgram::ForLoading{});
        if (program->Load(&file, LADDER_LOAD_OPENING) == LADDER_LOAD_OK)
            return program;
        delete program;
    } else if (kind == STATION_FBD) {
        auto* program = new CFBDProgram;
        if (program->Load(&file))
            return program;
        delete program;
    }
    return nullptr;
}

BOOL ReadStation(CProjectFile& file, ProjectStation& station)
{
    BYTE record[PROJECT_STATION_HEADER_BYTES];
    if (file.ReadScrambled(record, sizeof record) != sizeof record)
        return FALSE;
    station.nIndex = GetInt(record);
    const char* name = reinterpret_cast<const char*>(record + 4);
    station.strName = CString(name, int(strnlen(name, PROJECT_STATION_NAME_BYTES)));
    station.nKind = GetInt(record + 4 + PROJECT_STATION_NAME_BYTES);
    station.pProgram = ReadStationBody(file, station.nKind);
    return station.pProgram != nullptr;
}

// The station count after the file header, in either form.
BOOL ReadFileHeader(CProjectFile& file, int& count, int& brandFlag)
{
    int first = 0;
    if (!ReadScrambledInt(file, first))
        return FALSE;
    brandFlag = PROJECT_BRAND_DEFAULT;
    if (first >= 0 && first <= PROJECT_OLD_FORM_MAX_STATIONS) {
        count = first;
        return TRUE;
    }
    int version = 0;
    return first == PROJECT_FILE_MAGIC && ReadScrambledInt(file, version)
        && ReadScrambledInt(file, brandFlag) && ReadScrambledInt(file, count) && count >= 0;
}

// The fewest bytes a station body takes: a ladder body's 14 header
// characters and its model byte (an FBD body that ends after its header
// takes 37).
const ULONGLONG kSmallestBody = 15;

// A count the project may hold, and whose headers and smallest bodies the
// rest of the file holds: a program object is made per station before its
// body is read, so a count the file cannot back is refused first.
BOOL IsStationCountBacked(const CProjectFile& file, int count)
{
    if (count < 0 || count > PROJECT_MAX_STATIONS)
        return FALSE;
    const ULONGLONG length = file.GetLength();
    const ULONGLONG position = file.GetPosition();
    const ULONGLONG left = length > position ? length - position : 0;
    return ULONGLONG(count) * (PROJECT_STATION_HEADER_BYTES + kSmallestBody) <= left;
}

} // namespace

void DeleteStationPrograms(ProjectStationList& stations)
{
    for (ProjectStation& station : stations)
        delete station.pProgram;
    stations.clear();
}

int ProjectBrandFlag(const CString& brandWord)
{
    if (brandWord == "ZUL")
        return PROJECT_BRAND_ZUL;
    if (brandWord == "TALVIR")
        return PROJECT_BRAND_TALVIR;
    return PROJECT_BRAND_DEFAULT;
}

namespace {

BOOL WriteProjectTo(CProjectFile& file, const ProjectStationList& stations, int brandFlag,
                    BOOL* pNameCut)
{
    if (pNameCut)
        *pNameCut = FALSE;
    BYTE header[PROJECT_FILE_HEADER_BYTES];
    PutInt(header, PROJECT_FILE_MAGIC);
    PutInt(header + 4, PROJECT_FILE_VERSION);
    PutInt(header + 8, brandFlag);
    PutInt(header + 12, int(stations.size()));
    BOOL ok = file.WriteScrambled(header, sizeof header);
    for (size_t i = 0; ok && i < stations.size(); ++i)
        ok = WriteStationHeader(file, stations[i], pNameCut) && WriteStationBody(file, stations[i]);
    return ok;
}

} // namespace

BOOL WriteProjectFile(const CString& path, const ProjectStationList& stations, int brandFlag,
                      BOOL* pNameCut)
{
    CProjectFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) {
        if (pNameCut)
            *pNameCut = FALSE;
        return FALSE;
    }
    const BOOL ok = WriteProjectTo(file, stations, brandFlag, pNameCut);
    const BOOL written = file.Finish();
    return ok && written;
}

BOOL ReplaceProjectFile(const CString& path, const ProjectStationList& stations, int brandFlag,
                        BOOL* pNameCut)
{
    if (pNameCut)
        *pNameCut = FALSE;
    CProjectFile file;
    return CFile::ReplaceWith(path, file, [&](CFile&) {
        return WriteProjectTo(file, stations, brandFlag, pNameCut);
    });
}

BOOL ReadProjectFile(const CString& path, ProjectStationList& stations, int* pBrandFlag)
{
    // Every station asks the same settings and model files: read them once.
    CSettingsReadScope settingsOnce;
    CProjectFile file;
    if (!file.Open(path, CFile::modeRead))
        return FALSE;
    int count = 0;
    int brandFlag = PROJECT_BRAND_DEFAULT;
    if (!ReadFileHeader(file, count, brandFlag) || !IsStationCountBacked(file, count))
        return FALSE;
    ProjectStationList loaded;
    for (int i = 0; i < count; ++i) {
        ProjectStation station;
        if (!ReadStation(file, station)) {
            DeleteStationPrograms(loaded);
            return FALSE;
        }
        loaded.push_back(station);
    }
    stations.insert(stations.end(), loaded.begin(), loaded.end());
    if (pBrandFlag)
        *pBrandFlag = brandFlag;
    return TRUE;
}
