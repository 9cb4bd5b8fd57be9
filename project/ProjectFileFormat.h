// Reading and writing project files (*.hxp): a 16-byte file header, then per
// station a 264-byte header and the station's body. The headers are
// scrambled (CProjectFile); the bodies are stored plain, byte for byte the
// station export files. A read either gives every station or none.
#pragma once

#include "project/ProjectStations.h"

enum : int {
    PROJECT_FILE_MAGIC = 0xFEFC,
    PROJECT_FILE_VERSION = 0x101,
    PROJECT_BRAND_DEFAULT = 1,
    PROJECT_BRAND_ZUL = 17,
    PROJECT_BRAND_TALVIR = 33,
    PROJECT_FILE_HEADER_BYTES = 16,
    PROJECT_STATION_HEADER_BYTES = 264,
    PROJECT_STATION_NAME_BYTES = 256,
    PROJECT_OLD_FORM_MAX_STATIONS = 32,
    // A station per station number (00 to 99) at most.
    PROJECT_MAX_STATIONS = 100,
};

// The brand flag a project file stores for a brand word: "ZUL" 17,
// "TALVIR" 33, any other 1.
int ProjectBrandFlag(const CString& brandWord);

// Writes the stations in list order. FALSE when the file cannot be created
// or any part of it cannot be written. A name longer than 256 bytes is
// stored cut to 256 and *pNameCut is set (the caller shows "ERROR5").
BOOL WriteProjectFile(const CString& path, const ProjectStationList& stations, int brandFlag,
                      BOOL* pNameCut = nullptr);

// The project's save: the file is created anew beside `path` (never through
// a file or link already there), written to the disk and renamed over the
// project at the end, so a save that fails half way or a crash leaves the
// last saved project as it was (and a failed save leaves nothing beside it).
// The new file keeps the permission bits of the project it replaces.
BOOL ReplaceProjectFile(const CString& path, const ProjectStationList& stations, int brandFlag,
                        BOOL* pNameCut = nullptr);

// Reads a project file, also the older form that starts with the station
// count. On success `stations` receives the new stations (the caller takes
// ownership of their programs) and *pBrandFlag the stored flag (the default
// for the older form). On any failure (cannot open, unknown start, a station
// count above PROJECT_MAX_STATIONS or more than the rest of the file can
// hold, a station kind other than ladder or FBD, a header refused or a body
// cut short) nothing is handed over and FALSE is returned.
BOOL ReadProjectFile(const CString& path, ProjectStationList& stations, int* pBrandFlag = nullptr);
